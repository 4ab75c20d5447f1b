#include "computed/CantidadesInicialesTemporal.h"

#include <QVariant>

#include "clsDB.h"
#include "computed/ContextoReporteTemporal.h"
#include "computed/FuncionesReporteTemporal.h"
#include "computed/ProgresoReporteTemporal.h"
#include "computed/clsReporteTemporal.h"

namespace {

// A snapshot code is a whole number; anything else is refused before it
// reaches a statement.
bool CodigoDeInstantanea(const QString& texto, qint64& codigo) {
  bool ok = false;
  codigo = texto.trimmed().toLongLong(&ok);
  return ok && codigo >= 0;
}

}  // namespace

QString CantidadesInicialesTemporal::TablaDeLaCorrida(ContextoReporteTemporal& c) {
  using Tabla = clsReporteTemporal::TablaTemporal;
  if (!c.TablaTemporal.isEmpty() &&
      clsReporteTemporal::TablaDeNombre(c.TablaTemporal) != Tabla::ResumenKardexInventario) {
    const QString nota = QStringLiteral("Tabla temporal no válida para el resumen de movimientos: ") + c.TablaTemporal;
    if (!c.Errores.contains(nota)) c.Errores << nota;
    return {};
  }
  return clsReporteTemporal::NombreTabla(Tabla::ResumenKardexInventario);
}

bool CantidadesInicialesTemporal::PrepararCantidadesIniciales(ContextoReporteTemporal& c, const QString& idInstancia,
                                                              const QDateTime& FechaPartida,
                                                              const QString& CodigoInstantanea, bool General) {
  const QString tabla = TablaDeLaCorrida(c);
  if (tabla.isEmpty() || idInstancia.isEmpty()) return false;
  qint64 codigo = 0;
  if (!CodigoDeInstantanea(CodigoInstantanea, codigo)) {
    const QString nota = QStringLiteral("Código de instantánea no válido: ") + CodigoInstantanea;
    if (!c.Errores.contains(nota)) c.Errores << nota;
    return false;
  }
  if (c.progreso.Cancelado()) return false;

  c.progreso.Titulo(QStringLiteral("Reuniendo información, favor esperar..."));
  c.progreso.PrenderProgreso(1, 100, 1);

  // The stock on hand now, one row per item and unit (and warehouse): the
  // current inventory's rows only, and the cost layers of one item, unit
  // and warehouse added into one row rather than giving a row each.
  const QString deposito = General ? QStringLiteral("? AS idDeposito") : QStringLiteral("C.idDeposito");
  const QString grupo = General ? QStringLiteral(" GROUP BY C.idItem, C.idUnidad")
                                : QStringLiteral(" GROUP BY C.idItem, C.idUnidad, C.idDeposito");
  const QString insertar =
      QStringLiteral("INSERT INTO ") + tabla +
      QStringLiteral(
          " ( idInstancia, idItem, idUnidad, idDeposito, Fecha, OrigenInicial, CantidadActual ) SELECT "
          "? AS CodigoInstancia, C.idItem, C.idUnidad, ") +
      deposito +
      QStringLiteral(
          ", ? AS FechaPartida, ? AS Instan, SUM(C.Cantidad) AS Cantidad FROM Cantidades C INNER JOIN "
          "Items I ON (C.idItem = I.idItem) WHERE C.Inv = ?") +
      grupo;
  QVariantList valores{idInstancia};
  if (General) valores << QStringLiteral("GEN");
  valores << FechaPartida << QStringLiteral("Def") << c.Inventario;
  const bool insertado = c.db.EjecutarSQLParam(insertar, nullptr, valores, {.avisarError = false});
  if (!insertado) FuncionesReporteTemporal::AnotarError(c, QStringLiteral("Cantidades actuales"));
  c.progreso.EstadoProgreso(100, false);
  c.progreso.ApagarProgreso();
  if (!insertado || c.progreso.Cancelado()) return false;

  // The snapshot's quantities, on the rows it has lines for. A line counts
  // only where the current inventory still holds a stock row of its item,
  // unit and warehouse; the lines of one item, unit and warehouse (its cost
  // layers) are added, and merged runs add every warehouse's.
  c.progreso.Titulo(QStringLiteral("Preparando información:"));
  c.progreso.PrenderProgreso(0, 1, 0);
  const QString mismoDeposito =
      General ? QString() : QStringLiteral(" AND IID.idDeposito = ") + tabla + QStringLiteral(".idDeposito");
  const QString lineas =
      QStringLiteral(" FROM InstantaneasInventario_Detalle IID WHERE IID.Codigo = ? AND IID.idItem = ") + tabla +
      QStringLiteral(".idItem AND IID.idUnidad = ") + tabla + QStringLiteral(".idUnidad") + mismoDeposito +
      QStringLiteral(
          " AND EXISTS (SELECT 1 FROM Cantidades C WHERE C.Inv = ? AND C.idItem = "
          "IID.idItem AND C.idUnidad = IID.idUnidad AND C.idDeposito = IID.idDeposito)");
  const QString actualizar = QStringLiteral("UPDATE ") + tabla +
                             QStringLiteral(
                                 " SET Fecha = (SELECT II.Fecha FROM InstantaneasInventario II WHERE II.Codigo = ?), "
                                 "OrigenInicial = ?, CantidadInicial = (SELECT SUM(IID.Cantidad)") +
                             lineas + QStringLiteral(") WHERE idInstancia = ? AND EXISTS (SELECT 1") + lineas +
                             QStringLiteral(")");
  const QVariantList valoresInstantanea{codigo,      QStringLiteral("Inst"), codigo, c.Inventario, idInstancia, codigo,
                                        c.Inventario};
  const bool aplicado = c.db.EjecutarSQLParam(actualizar, nullptr, valoresInstantanea, {.avisarError = false});
  if (!aplicado) FuncionesReporteTemporal::AnotarError(c, QStringLiteral("Cantidades de la instantánea"));
  c.progreso.EstadoProgreso(1, false);
  c.progreso.ApagarProgreso();
  return aplicado && !c.progreso.Cancelado();
}
