#include "SerialesTemporal.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <memory>

#include "DesgloseSerialMovimiento.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsReporteTemporal.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"

namespace {

using Fila = DesgloseSerialMovimiento::FilaSerial;

struct Renglon {
  qint32 idMovimiento = 0;
  QString idItem;
  QString rotulo;
  QList<Fila> seriales;
};

// The lines of the sale that require serials (of their own item or of a
// composite item's components).
QString CondicionRenglones(const clsSQLSyntaxEngine& s) {
  return QStringLiteral(" WHERE (MI.RequiereSeriales = ") + s.sTrue() +
         QStringLiteral(" OR MI.RequiereSerialesCompuesto = ") + s.sTrue() + QStringLiteral(") AND MI.idVenta = ?");
}

// The lines with the serial label of their item's department. The
// department is looked up by a join, so a line without item or department
// tells itself by the missing department code.
bool LeerRenglones(clsDB& db, qint32 idVenta, QList<Renglon>& renglones, QHash<qint32, qsizetype>& posicion) {
  clsRecordset rs;
  const QString sql = QStringLiteral(
                          "SELECT MI.idMovimientoInventario, MI.idItem, D.idDepartamento AS DepartamentoRotulo, "
                          "D.RotuloSerial FROM MovimientoInventario_A MI "
                          "LEFT JOIN Items I ON I.idItem = MI.idItem "
                          "LEFT JOIN Departamentos D ON D.idDepartamento = I.idDepartamento") +
                      CondicionRenglones(db.Sintaxis()) + QStringLiteral(" ORDER BY MI.idMovimientoInventario");
  if (!db.AbrirRsParam(rs, sql, {idVenta}, {.soloAvance = true})) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Renglon r;
    r.idMovimiento = rs.Entero(QStringLiteral("idMovimientoInventario"));
    r.idItem = rs.Texto(QStringLiteral("idItem"));
    r.rotulo = DesgloseSerialMovimiento::RotuloSerialItem(!rs.EsNulo(QStringLiteral("DepartamentoRotulo")),
                                                          rs.Texto(QStringLiteral("RotuloSerial")));
    posicion.insert(r.idMovimiento, renglones.size());
    renglones.append(r);
  }
  return true;
}

// Every serial of those lines in one query, in print order: by line, then
// by the serial's item (the components of a composite line together), then
// by serial.
bool LeerSeriales(clsDB& db, qint32 idVenta, QList<Renglon>& renglones, const QHash<qint32, qsizetype>& posicion) {
  clsRecordset rs;
  const QString sql =
      QStringLiteral(
          "SELECT MS.idMovimientoInventario, I.ReferenciaFabrica AS Modelo, M.Descripcion AS Marca, "
          "C.Descripcion AS Color, MS.Serial, MS.Hex, ISER.T01, ISER.V01, ISER.T02, ISER.V02, ISER.T03, "
          "ISER.V03, ISER.T04, ISER.V04, ISER.T05, ISER.V05, ISER.Alterno01, ISER.Formato, "
          "MS.idItemCompuesto FROM MovimientoInventario_A MI "
          "INNER JOIN MovimientoInventario_Seriales_A MS ON MS.idMovimientoInventario = "
          "MI.idMovimientoInventario "
          "LEFT JOIN InfoSeriales ISER ON ISER.Serial = MS.Serial "
          "LEFT JOIN Items I ON I.idItem = MS.idItemCompuesto "
          "LEFT JOIN Marcas M ON M.idMarca = I.idMarca "
          "LEFT JOIN Colores C ON C.idColor = I.Color") +
      CondicionRenglones(db.Sintaxis()) +
      QStringLiteral(" ORDER BY MS.idMovimientoInventario, MS.idItemCompuesto, MS.Serial");
  if (!db.AbrirRsParam(rs, sql, {idVenta}, {.soloAvance = true})) return false;
  static const QString kTitulos[] = {QStringLiteral("T01"), QStringLiteral("T02"), QStringLiteral("T03"),
                                     QStringLiteral("T04"), QStringLiteral("T05")};
  static const QString kValores[] = {QStringLiteral("V01"), QStringLiteral("V02"), QStringLiteral("V03"),
                                     QStringLiteral("V04"), QStringLiteral("V05")};
  for (; !rs.Eof(); rs.MoveNext()) {
    const auto p = posicion.constFind(rs.Entero(QStringLiteral("idMovimientoInventario")));
    // A line written between the two reads is not in this run.
    if (p == posicion.cend()) continue;
    Fila f;
    f.Modelo = rs.Texto(QStringLiteral("Modelo"));
    f.Marca = rs.Texto(QStringLiteral("Marca"));
    f.Color = rs.Texto(QStringLiteral("Color"));
    f.Serial = rs.Texto(QStringLiteral("Serial"));
    f.Hex = rs.Texto(QStringLiteral("Hex"));
    for (std::size_t k = 0; k < f.Titulos.size(); ++k) {
      f.Titulos[k] = rs.Texto(kTitulos[k]);
      f.Valores[k] = rs.Texto(kValores[k]);
    }
    f.Alterno01 = rs.Texto(QStringLiteral("Alterno01"));
    f.Formato = rs.Entero(QStringLiteral("Formato"));
    f.idItemCompuesto = rs.Texto(QStringLiteral("idItemCompuesto"));
    renglones[*p].seriales.append(f);
  }
  return true;
}

}  // namespace

SerialesTemporal::SerialesTemporal(clsDB& db, clsReporteTemporal& temporal, qint32 modoSerial)
    : db_(db), temporal_(temporal), modoSerial_(modoSerial) {}

QString SerialesTemporal::rTemp_MovimientoInventarioSeriales(qint32 idVenta) {
  const QString id = temporal_.NuevoID(clsReporteTemporal::TablaTemporal::Seriales);
  if (id.isEmpty()) return {};
  // Registered before any row exists: whatever is written under it goes
  // when the report object ends.
  temporal_.RegistrarInstancia(id, clsReporteTemporal::TablaTemporal::Seriales);
  return Llenar(db_, id, idVenta, modoSerial_) ? id : QString();
}

bool SerialesTemporal::Llenar(clsDB& db, const QString& IdInstancia, qint32 idVenta, qint32 modoSerial) {
  if (IdInstancia.isEmpty()) return false;
  QList<Renglon> renglones;
  QHash<qint32, qsizetype> posicion;
  if (!LeerRenglones(db, idVenta, renglones, posicion)) return false;
  if (!LeerSeriales(db, idVenta, renglones, posicion)) return false;

  QStringList textos;
  textos.reserve(renglones.size());
  for (const Renglon& r : renglones) {
    // A line without serials gets its row with an empty (not NULL) text.
    const QString t = DesgloseSerialMovimiento::Texto(r.idItem, r.rotulo, r.seriales, modoSerial);
    textos << (t.isNull() ? QStringLiteral("") : t);
  }
  if (renglones.isEmpty()) return true;

  const auto fin = db.EjecutarTransaccion([&] {
    const std::unique_ptr<clsSentenciaPreparada> insertar =
        db.Preparar(QStringLiteral("INSERT INTO RptTemporal_Seriales (idInstancia, idMovimientoInventario, "
                                   "DesgloseSerial) VALUES (?, ?, ?)"));
    if (!insertar || !insertar->Preparada()) return false;
    for (qsizetype i = 0; i < renglones.size(); ++i)
      if (!insertar->Ejecutar({IdInstancia, renglones[i].idMovimiento, textos[i]})) return false;
    return true;
  });
  return fin == clsDB::FinTransaccion::Confirmada;
}
