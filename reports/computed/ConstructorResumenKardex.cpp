#include "computed/ConstructorResumenKardex.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QVariant>
#include <QVector>

#include <memory>
#include <optional>

#include "IAplicacion.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/CantidadesInicialesTemporal.h"
#include "computed/ContextoReporteTemporal.h"
#include "computed/FuncionesReporteTemporal.h"
#include "computed/ProgresoReporteTemporal.h"
#include "engine/AyudasDialogosReporte.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "numeros/Monto.h"

namespace {

// Sums are kept exactly, in units of 1e-12: the ledger's quantities and
// costs have four decimals, a composite's component quantity is the
// product of two of them and its cost the product of three. Each column
// is rounded once, half to even, when the row is written.
__extension__ typedef __int128 Exacto;
constexpr qint64 kDeMonto = 100000000;        // ten-thousandths to 1e-12
constexpr qint64 kDeProducto = 10000;         // 1e-8 to 1e-12
constexpr qint64 kUnidad = 1000000000000LL;  // one unit in 1e-12

// The twelve sums of a row, in the order the row is written.
enum Columna {
  Entradas,
  Entradas_C,
  TrasladosD,
  TrasladosD_C,
  Devoluciones,
  Devoluciones_C,
  Salidas,
  Salidas_C,
  Ventas,
  Ventas_C,
  TrasladosH,
  TrasladosH_C,
  kColumnas
};
const char* const kNombreColumna[kColumnas] = {"Entradas",       "Entradas_C", "TrasladosD", "TrasladosD_C",
                                               "Devoluciones",   "Devoluciones_C", "Salidas", "Salidas_C",
                                               "Ventas",         "Ventas_C",   "TrasladosH", "TrasladosH_C"};

struct Sumas {
  Exacto v[kColumnas] = {};
  bool desborde = false;
  void sumar(Columna col, Exacto x) {
    if (__builtin_add_overflow(v[col], x, &v[col])) desborde = true;
  }
  void restar(Columna col, Exacto x) {
    if (__builtin_sub_overflow(v[col], x, &v[col])) desborde = true;
  }
};

Exacto DeMonto(const Monto& m) { return static_cast<Exacto>(m.diezmilesimas()) * kDeMonto; }

// n / d rounded half to even (d > 0).
Exacto DividirPar(Exacto n, Exacto d) {
  Exacto q = n / d;
  const Exacto r = n % d;
  if (r != 0) {
    const Exacto r2 = (r < 0 ? -r : r) * 2;
    if (r2 > d || (r2 == d && q % 2 != 0)) q += n < 0 ? -1 : 1;
  }
  return q;
}

std::optional<Monto> AMonto(Exacto v) {
  const Exacto d = DividirPar(v, kDeMonto);
  if (d > INT64_MAX || d < INT64_MIN) return std::nullopt;
  return Monto::desdeDiezmilesimas(static_cast<qint64>(d));
}

std::optional<qint32> AEntero32(Exacto v) {
  const Exacto e = DividirPar(v, kUnidad);
  if (e > INT32_MAX || e < INT32_MIN) return std::nullopt;
  return static_cast<qint32>(e);
}

// One run of the summary: its values, its statements prepared once for
// every row, and what the fiscal checks already found out.
struct Corrida {
  Corrida(ContextoReporteTemporal& contexto, bool esFiscal, const QString& nombreTabla)
      : c(contexto), fiscal(esFiscal), tabla(nombreTabla) {}
  ContextoReporteTemporal& c;
  bool fiscal;
  QString tabla;
  QDateTime fechaPartida;
  QDateTime hasta;  // fiscal: the first moment of the next month
  std::unique_ptr<clsSentenciaPreparada> ajuste, movimientos, trasladosH, compuestos, escribir, escribirAjuste;
  QHash<qint64, bool> compras;
  QHash<qint32, bool> documentos;
  QHash<QString, bool> principales;
};

// What a failed step leaves: its error noted, the run's result empty.
QString Falla(ContextoReporteTemporal& c, const QString& que) {
  FuncionesReporteTemporal::AnotarError(c, que);
  return {};
}

void Nota(ContextoReporteTemporal& c, const QString& texto) {
  if (!c.Errores.contains(texto)) c.Errores << texto;
}

QString CondicionesComunes(const clsSQLSyntaxEngine& s, const QString& alias) {
  return QStringLiteral(" AND ") + alias + QStringLiteral("Valido = ") + s.sTrue() + QStringLiteral(" AND ") + alias +
         QStringLiteral("Anulado = ") + s.sFalse() + QStringLiteral(" AND ") + alias + QStringLiteral("Quitado = ") +
         s.sFalse();
}

void PrepararSentencias(Corrida& r) {
  clsDB& db = r.c.db;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString comunes = CondicionesComunes(s, QString());
  const QString comunesMI = CondicionesComunes(s, QStringLiteral("MI."));
  const QString fin = r.fiscal ? QStringLiteral(" AND Fecha < ?") : QString();
  const QString finMI = r.fiscal ? QStringLiteral(" AND MI.Fecha < ?") : QString();
  const QString deposito = r.fiscal ? QString() : QStringLiteral(" AND idDeposito = ?");
  const QString depositoMI = r.fiscal ? QString() : QStringLiteral(" AND MI.idDeposito = ?");

  struct Sentencia {
    std::unique_ptr<clsSentenciaPreparada>* destino;
    QString sql;
  };
  QVector<Sentencia> sentencias;
  if (!r.fiscal) {
    // The latest stock adjustment of the row's item, unit and warehouse
    // after its start (ties on the time: the last one posted).
    sentencias.push_back(
        {&r.ajuste,
         s.LimitarRegistrosSQL(1, QStringLiteral("SELECT MI.Tipo, MI.Fecha, MI.Cant, MI.idUnidad FROM "
                                                 "MovimientoInventario_A MI WHERE MI.Inv = ? AND MI.idItem = ? AND "
                                                 "MI.idDeposito = ?") +
                                      comunesMI +
                                      QStringLiteral(" AND (MI.Tipo = 5 OR MI.Tipo = 6) AND MI.Fecha > ? AND "
                                                     "MI.idUnidad = ? ORDER BY MI.Fecha DESC, "
                                                     "MI.idMovimientoInventario DESC"))});
    sentencias.push_back({&r.trasladosH, QStringLiteral("SELECT Cant, DiferenciaAjuste, CostoTotalNeto, Tipo FROM "
                                                        "MovimientoInventario_A WHERE Inv = ? AND idItem = ? AND "
                                                        "idDepositoAnterior = ?") +
                                             comunes +
                                             QStringLiteral(" AND Tipo = 4 AND Fecha > ? AND idUnidad = ?")});
  }
  sentencias.push_back({&r.movimientos, QStringLiteral("SELECT idVenta, idIngreso, idEgreso, CostoTotalNeto, Cant, "
                                                       "DiferenciaAjuste, Tipo FROM MovimientoInventario_A WHERE "
                                                       "Inv = ? AND idItem = ?") +
                                            deposito + comunes + QStringLiteral(" AND Tipo <> 7 AND Fecha > ?") + fin +
                                            QStringLiteral(" AND idUnidad = ?")});
  sentencias.push_back(
      {&r.compuestos,
       QStringLiteral("SELECT MI.idVenta, MI.idIngreso, MI.idEgreso, MI.Cant AS CantCompuesto, MICD.Cant AS "
                      "CantComponente, MICD.CostoUnitario AS CostoComponente, MI.Tipo FROM "
                      "MovimientoInventario_CompuestoDetalle_A MICD INNER JOIN MovimientoInventario_A MI ON "
                      "MICD.idMovimientoInventario = MI.idMovimientoInventario WHERE MI.Inv = ? AND MICD.idItem = ?") +
           depositoMI + comunesMI + QStringLiteral(" AND MI.Tipo <> 7 AND MI.Fecha > ?") + finMI});

  QString columnas;
  for (int i = 0; i < kColumnas; ++i) columnas += QString::fromLatin1(kNombreColumna[i]) + QStringLiteral(" = ?, ");
  const QString resto = columnas + QStringLiteral("Variacion = ?, TieneMovimientos = ? WHERE idRenglon = ? AND "
                                                  "idInstancia = ?");
  sentencias.push_back({&r.escribir, QStringLiteral("UPDATE ") + r.tabla + QStringLiteral(" SET ") + resto});
  if (!r.fiscal)
    sentencias.push_back({&r.escribirAjuste, QStringLiteral("UPDATE ") + r.tabla +
                                                 QStringLiteral(" SET CantidadInicial = ?, OrigenInicial = ?, "
                                                                "Fecha = ?, ") +
                                                 resto});
  // A statement that cannot be prepared fails where it is first run, on
  // the row that needs it.
  for (Sentencia& x : sentencias) *x.destino = db.Preparar(x.sql, false);
}

// Fiscal: the goods entry (0) or exit (1) belongs to a purchase.
bool EsCompra(Corrida& r, qint32 id, qint32 tipo, bool& exito) {
  const qint64 clave = (static_cast<qint64>(id) << 1) | (tipo & 1);
  const auto i = r.compras.constFind(clave);
  if (i != r.compras.constEnd()) return *i;
  const bool si = FuncionesReporteTemporal::EsMovimientoDeCompra(r.c, id, tipo, &exito);
  if (exito) r.compras.insert(clave, si);
  return si;
}

// Fiscal: the sale is on an invoice or a credit note.
bool EsFacturada(Corrida& r, qint32 idVenta, bool& exito) {
  const auto i = r.documentos.constFind(idVenta);
  if (i != r.documentos.constEnd()) return *i;
  const bool si = FuncionesReporteTemporal::HayRegistros(
      r.c, QStringLiteral("SELECT idVenta FROM Documentos WHERE (Tipo = 0 OR Tipo = 6) AND idVenta = ") +
               QString::number(idVenta),
      &exito);
  if (exito) r.documentos.insert(idVenta, si);
  return si;
}

// One ledger row (or a component of a composite row) added to the sums by
// its kind. False when a fiscal check could not run.
bool Clasificar(Corrida& r, Sumas& s, qint32 tipo, qint32 idVenta, qint32 idIngreso, qint32 idEgreso, Exacto cant,
                Exacto costo, Exacto diferencia, bool componente) {
  bool exito = true;
  switch (tipo) {
    case 0:
      if (r.fiscal && !EsCompra(r, idIngreso, 0, exito)) return exito;
      s.sumar(Entradas, cant);
      s.sumar(Entradas_C, costo);
      return true;
    case 1:
      if (r.fiscal && !EsCompra(r, idEgreso, 1, exito)) return exito;
      s.sumar(Salidas, cant);
      // Exit rows carry their cost negative; a component's is computed
      // from its unit cost and comes positive.
      if (componente)
        s.sumar(Salidas_C, costo);
      else
        s.restar(Salidas_C, costo);
      return true;
    case 2:
      if (r.fiscal && !EsFacturada(r, idVenta, exito)) return exito;
      if (cant >= 0) {
        s.sumar(Ventas, cant);
        s.sumar(Ventas_C, costo);
      } else {
        s.restar(Devoluciones, cant);
        s.restar(Devoluciones_C, costo);
      }
      return true;
    case 4:
      if (componente || r.fiscal) return true;
      s.sumar(TrasladosD, diferencia);
      s.sumar(TrasladosD_C, costo);
      return true;
    case 8:
      if (componente) return true;
      s.sumar(Entradas, cant);
      s.sumar(Entradas_C, costo);
      return true;
    case 9:
      if (componente) return true;
      s.sumar(Salidas, cant);
      s.restar(Salidas_C, costo);
      return true;
    default:
      return true;
  }
}

bool Fallo(QString& que, const QString& paso) {
  que = paso;
  return false;
}

struct Fila {
  qint32 idRenglon = 0;
  QString idItem, idUnidad, idDeposito;
  QDateTime fecha;
};

// The sums of one run row, written back. False when a step failed: `que`
// names the statement whose database error is to be noted, or is left
// empty when the reason was noted already.
bool ProcesarFila(Corrida& r, const Fila& f, QString& que) {
  ContextoReporteTemporal& c = r.c;
  Sumas s;
  bool conAjuste = false;
  bool tieneMovimientos = false;
  Monto cantidadAjuste;
  QDateTime inicio = r.fiscal ? r.fechaPartida : f.fecha;
  clsRecordset rs;

  if (!r.fiscal) {
    if (!r.ajuste->Abrir(rs, {c.Inventario, f.idItem, f.idDeposito, f.fecha, f.idUnidad}))
      return Fallo(que, QStringLiteral("Ajustes posteriores al punto de partida"));
    if (!rs.Eof()) {
      inicio = rs.FechaHora(QStringLiteral("Fecha"));
      cantidadAjuste = rs.MontoCampo(QStringLiteral("Cant"));
      conAjuste = tieneMovimientos = true;
    }
  }

  QVariantList valores{c.Inventario, f.idItem};
  if (!r.fiscal) valores << f.idDeposito;
  valores << inicio;
  if (r.fiscal) valores << r.hasta;
  valores << f.idUnidad;
  if (!r.movimientos->Abrir(rs, valores)) return Fallo(que, QStringLiteral("Movimientos del renglón"));
  for (; !rs.Eof(); rs.MoveNext()) {
    if (!Clasificar(r, s, rs.Entero(QStringLiteral("Tipo")), rs.Entero(QStringLiteral("idVenta")),
                    rs.Entero(QStringLiteral("idIngreso")), rs.Entero(QStringLiteral("idEgreso")),
                    DeMonto(rs.MontoCampo(QStringLiteral("Cant"))),
                    DeMonto(rs.MontoCampo(QStringLiteral("CostoTotalNeto"))),
                    DeMonto(rs.MontoCampo(QStringLiteral("DiferenciaAjuste"))), false))
      return false;  // noted by the look-up
  }

  if (!r.fiscal) {
    if (!r.trasladosH->Abrir(rs, {c.Inventario, f.idItem, f.idDeposito, inicio, f.idUnidad}))
      return Fallo(que, QStringLiteral("Traslados desde el depósito"));
    for (; !rs.Eof(); rs.MoveNext()) {
      if (rs.Entero(QStringLiteral("Tipo")) != 4) continue;
      s.sumar(TrasladosH, DeMonto(rs.MontoCampo(QStringLiteral("DiferenciaAjuste"))));
      s.sumar(TrasladosH_C, DeMonto(rs.MontoCampo(QStringLiteral("CostoTotalNeto"))));
    }
  }

  // The components that composite items moved count on the component's
  // main unit only.
  const QString clave = f.idItem + QChar(0) + f.idUnidad;
  auto principal = r.principales.constFind(clave);
  if (principal == r.principales.constEnd()) {
    bool exito = false;
    const bool si = FuncionesReporteTemporal::EsUnidadPrincipal(c, f.idItem, f.idUnidad, &exito);
    if (!exito) return false;  // noted by the look-up
    principal = r.principales.insert(clave, si);
  }
  if (*principal) {
    QVariantList v{c.Inventario, f.idItem};
    if (!r.fiscal) v << f.idDeposito;
    v << inicio;
    if (r.fiscal) v << r.hasta;
    if (!r.compuestos->Abrir(rs, v)) return Fallo(que, QStringLiteral("Componentes de compuestos"));
    for (; !rs.Eof(); rs.MoveNext()) {
      const qint64 a = rs.MontoCampo(QStringLiteral("CantCompuesto")).diezmilesimas();
      const qint64 b = rs.MontoCampo(QStringLiteral("CantComponente")).diezmilesimas();
      const qint64 u = rs.MontoCampo(QStringLiteral("CostoComponente")).diezmilesimas();
      Exacto ab = 0, cant = 0, costo = 0;
      if (__builtin_mul_overflow(static_cast<Exacto>(a), static_cast<Exacto>(b), &ab) ||
          __builtin_mul_overflow(ab, static_cast<Exacto>(kDeProducto), &cant) ||
          __builtin_mul_overflow(ab, static_cast<Exacto>(u), &costo)) {
        s.desborde = true;
        break;
      }
      if (!Clasificar(r, s, rs.Entero(QStringLiteral("Tipo")), rs.Entero(QStringLiteral("idVenta")),
                      rs.Entero(QStringLiteral("idIngreso")), rs.Entero(QStringLiteral("idEgreso")), cant, costo, 0,
                      true))
        return false;  // noted by the look-up
    }
  }

  if (!tieneMovimientos)
    for (Columna col : {Ventas, Salidas, TrasladosH, Devoluciones, Entradas, TrasladosD})
      if (s.v[col] != 0) tieneMovimientos = true;

  Exacto variacion = 0;
  for (Columna col : {Entradas, Devoluciones, TrasladosD})
    if (__builtin_add_overflow(variacion, s.v[col], &variacion)) s.desborde = true;
  for (Columna col : {Salidas, TrasladosH, Ventas})
    if (__builtin_sub_overflow(variacion, s.v[col], &variacion)) s.desborde = true;
  const std::optional<qint32> entera = AEntero32(variacion);

  QVariantList escribir;
  if (conAjuste) escribir << QVariant::fromValue(cantidadAjuste) << QStringLiteral("Ajust") << inicio;
  for (int i = 0; i < kColumnas && !s.desborde; ++i) {
    const std::optional<Monto> m = AMonto(s.v[i]);
    if (!m) s.desborde = true;
    escribir << QVariant::fromValue(m.value_or(Monto()));
  }
  if (s.desborde || !entera) {
    Nota(c, QStringLiteral("Las cantidades del item ") + f.idItem + QStringLiteral(" (") + f.idUnidad +
                QStringLiteral(") exceden el rango del reporte"));
    return false;
  }
  escribir << *entera << static_cast<int>(c.db.Sintaxis().BoolOLEDBRs(tieneMovimientos)) << f.idRenglon
           << c.IdInstancia;
  qint32 afectadas = 0;
  clsSentenciaPreparada& sentencia = conAjuste ? *r.escribirAjuste : *r.escribir;
  if (!sentencia.Ejecutar(escribir, &afectadas)) return Fallo(que, QStringLiteral("Escritura del renglón"));
  if (afectadas != 1) {
    Nota(c, QStringLiteral("No se pudo escribir el renglón del item ") + f.idItem);
    return false;
  }
  return true;
}

}  // namespace

QString ConstructorResumenKardex::TextoSinPuntoDePartida() {
  return QStringLiteral("El resumen de movimientos parte de una instantánea de la existencia del inventario, y "
                        "este inventario todavía no tiene ninguna que registre existencia.\r\n\r\nEl programa toma la "
                        "instantánea de cada día al iniciarse por primera vez ese día: cuando el inventario tenga "
                        "existencia, el reporte podrá generarse a partir de la instantánea del día siguiente.");
}

bool ConstructorResumenKardex::Preparar(IAplicacion& aplicacion, ContextoReporteTemporal& c) {
  c.Eleccion.clear();
  if (fiscal_) return true;
  // Without a snapshot to start from there is nothing to choose: the user
  // is told what the report needs instead of an empty list.
  if (AyudasDialogosReporte::HayInstantaneasInventario(aplicacion, c.Inventario) == false) {
    ServicioMensajes::MsgBox(TextoSinPuntoDePartida(), vb::OKOnly | vb::Exclamation, clsZelVuzazir().NombreProducto());
    return false;
  }
  QDateTime fecha;
  c.Eleccion = AyudasDialogosReporte::SeleccionarInstantaneaInventario(aplicacion, c.Inventario, fecha);
  return !c.Eleccion.isEmpty();
}

QString ConstructorResumenKardex::Ejecutar(ContextoReporteTemporal& c) {
  return fiscal_ ? GenerarResumenKardex(c, true, c.opciones.Mes, c.opciones.Anno)
                 : GenerarResumenKardex(c, false, 0, 0);
}

QString ConstructorResumenKardex::GenerarResumenKardex(ContextoReporteTemporal& c, bool Fiscal, qint32 Mes,
                                                       qint32 Anno) {
  Corrida r(c, Fiscal, CantidadesInicialesTemporal::TablaDeLaCorrida(c));
  if (r.tabla.isEmpty() || c.IdInstancia.isEmpty()) return {};
  clsDB& db = c.db;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  QString codigo;

  // 1-2. The starting point.
  if (Fiscal) {
    const QDate desde(Anno, Mes >= 1 && Mes <= 12 ? Mes : 1, 1);
    if (Mes < 1 || Mes > 12 || Anno < 1 || !desde.isValid()) {
      Nota(c, QStringLiteral("Mes o año no válido"));
      return {};
    }
    const QDate siguiente = desde.addMonths(1);
    r.hasta = QDateTime(siguiente, QTime(0, 0));
    c.Descriptor = FormatoValores::nombreMes(Mes) + u' ' + QString::number(Anno);
    // The first snapshot of the current inventory taken in the month, the
    // whole first day of the next month included.
    const QString sql = s.LimitarRegistrosSQL(
        1, QStringLiteral("SELECT Codigo, Fecha FROM InstantaneasInventario WHERE Fecha >= ? AND Fecha < ? AND "
                          "Inv = ? ORDER BY Fecha ASC, Codigo ASC"));
    if (!db.AbrirRsParam(rs, sql,
                         {QDateTime(desde, QTime(0, 0)), QDateTime(siguiente.addDays(1), QTime(0, 0)), c.Inventario},
                         {.avisarError = false}))
      return Falla(c, QStringLiteral("Instantánea del período"));
    if (rs.Eof()) return {};
    r.fechaPartida = rs.FechaHora(QStringLiteral("Fecha"));
    codigo = QString::number(rs.Largo(QStringLiteral("Codigo")));
  } else {
    codigo = c.Eleccion.trimmed();
    bool numero = false;
    const qint64 n = codigo.toLongLong(&numero);
    if (codigo.isEmpty() || !numero || n < 0) return {};
    if (!db.AbrirRsParam(rs, QStringLiteral("SELECT Fecha FROM InstantaneasInventario WHERE Codigo = ?"), {n},
                         {.avisarError = false}))
      return Falla(c, QStringLiteral("Instantánea de partida"));
    if (rs.Eof()) return {};
    r.fechaPartida = rs.FechaHora(QStringLiteral("Fecha"));
    if (!r.fechaPartida.isValid()) return {};
    c.Descriptor = QStringLiteral("Movimientos desde: ") + FormatoValores::formatear(r.fechaPartida, c.MascaraFecha);
  }
  rs.Close();

  // 3. The rows with their quantities now and at the start.
  if (!CantidadesInicialesTemporal::PrepararCantidadesIniciales(c, c.IdInstancia, r.fechaPartida, codigo, Fiscal))
    return {};
  if (c.progreso.Cancelado()) return {};

  // 4. The run's rows.
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT idRenglon, idItem, idUnidad, idDeposito, Fecha FROM ") + r.tabla +
                           QStringLiteral(" WHERE idInstancia = ? ORDER BY idRenglon"),
                       {c.IdInstancia}, {.avisarError = false}))
    return Falla(c, QStringLiteral("Renglones del reporte"));
  QVector<Fila> filas;
  filas.reserve(rs.RecordCount());
  for (; !rs.Eof(); rs.MoveNext())
    filas.push_back({rs.Entero(QStringLiteral("idRenglon")), rs.Texto(QStringLiteral("idItem")),
                     rs.Texto(QStringLiteral("idUnidad")), rs.Texto(QStringLiteral("idDeposito")),
                     rs.FechaHora(QStringLiteral("Fecha"))});
  rs.Close();
  PrepararSentencias(r);

  // 5. Every row's sums.
  c.progreso.Titulo(QStringLiteral("Generando reporte:"));
  c.progreso.PrenderProgreso(1, qMax(1, static_cast<int>(filas.size())), 1);
  for (const Fila& f : filas) {
    if (c.progreso.Cancelado()) {
      c.progreso.ApagarProgreso();
      return {};
    }
    QString que;
    if (!ProcesarFila(r, f, que)) {
      c.progreso.ApagarProgreso();
      if (!que.isEmpty()) FuncionesReporteTemporal::AnotarError(c, que);
      return {};
    }
    c.progreso.EstadoProgreso(1, true);
  }
  c.progreso.ApagarProgreso();

  // 6. The rows the user did not ask for.
  struct Descarte {
    bool incluir;
    const char* condicion;
  };
  for (const Descarte& d : {Descarte{c.opciones.IncluirSinMovimiento, " AND TieneMovimientos = 0"},
                            Descarte{c.opciones.IncluirSinVariacion, " AND Variacion = 0"}}) {
    if (d.incluir) continue;
    if (!db.EjecutarSQLParam(QStringLiteral("DELETE FROM ") + r.tabla + QStringLiteral(" WHERE idInstancia = ?") +
                                 QString::fromLatin1(d.condicion),
                             nullptr, {c.IdInstancia}, {.avisarError = false}))
      return Falla(c, QStringLiteral("Renglones descartados"));
  }
  if (c.progreso.Cancelado()) return {};
  return c.IdInstancia;
}
