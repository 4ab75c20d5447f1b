/*
 * Builds and runs one SQL statement that lists movement lines with their serials, turns each
 * record into a display row and, in report mode, stores those rows in a temporary table. Consultar
 * drives the run: Sentencia writes the text and its bound values, the row callback reads columns
 * by position through the Columna enum, and guardarReporte inserts the finished rows in one
 * transaction. Texts that repeat between rows are kept in hashes that live for a single run. A
 * query or a storing step that fails leaves exito false.
 */
#include "seriales/ConsultaSeriales.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "comunes/ConsultasDocumento.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"

namespace {

const QString kFinLinea = QStringLiteral("\r\n");
const QString kMascaraFechaCorta = QStringLiteral("dd-mmm-yy");

// Columns of the statement, by position.
enum Columna {
  // The values must follow the SELECT list of Sentencia exactly: V01 to V05 take 0 to 4, so
  // cIdItem is 5 and cCategoria, the last, is 24. A column added or moved there has to be added or
  // moved here too, or rows would be filled with a neighbour's value.
  cV01 = 0,
  cV05 = 4,
  cIdItem,
  cCant,
  cIdMovimiento,
  cDeposito,
  cDepositoMovimiento,
  cDepositoAnterior,
  cPvp,
  cCosto,
  cSerial,
  cHex,
  cIdIngreso,
  cIdEgreso,
  cIdVenta,
  cIdTraslado,
  cIdAjuste,
  cTipo,
  cFecha,
  cEstado,
  cIdCiclo,
  cCategoria,
};

QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Only the day is shown or stored. The stored text is read as it is, never
// through the local time zone: a time zone look-up for each row would cost
// more than the rest of the row.
QDate dia(const QVariant& v) {
  if (v.isNull()) return {};
  switch (v.metaType().id()) {
    case QMetaType::QDateTime:
      return v.toDateTime().date();
    case QMetaType::QDate:
      return v.toDate();
    default:
      break;
  }
  // SQLite's stored form, "YYYY-MM-DD HH:MM:SS".
  const QString t = v.toString();
  // The length is tested first because at() must stay inside the string. For "2024-03-07 15:20:00"
  // positions 4 and 7 are dashes and the parts read 2024, 3 and 7; the time is ignored.
  if (t.size() < 10 || t.at(4) != QLatin1Char('-') || t.at(7) != QLatin1Char('-')) return {};
  bool a = false, m = false, d = false;
  const QDate r(QStringView(t).mid(0, 4).toInt(&a), QStringView(t).mid(5, 2).toInt(&m),
                QStringView(t).mid(8, 2).toInt(&d));
  // Parts that are not numbers give an invalid date here; numbers out of range, such as month 13,
  // already make r invalid.
  return a && m && d ? r : QDate();
}

Monto monto(const QVariant& v) { return clsRecordset::MontoDe(v); }

// The document key column's value among the selected ones; types whose
// column is not selected (a return's idDevolucion) or that have none give
// nothing.
int columnaDocumento(const QString& campo) {
  static const QHash<QString, int> columnas{{QStringLiteral("idIngreso"), cIdIngreso},
                                            {QStringLiteral("idEgreso"), cIdEgreso},
                                            {QStringLiteral("idVenta"), cIdVenta},
                                            {QStringLiteral("idTraslado"), cIdTraslado},
                                            {QStringLiteral("idAjuste"), cIdAjuste}};
  // No column has position -1, so the caller can test for zero or more before it reads the value.
  return columnas.value(campo, -1);
}

// What a movement type shows, asked once per run and type (and sign, for a
// sale that is a return).
struct DatosTipo {
  QString origen;
  QString campoClave;
};

}  // namespace

QString ConsultaSeriales::TituloFiltro(qint32 tipoFiltro) {
  switch (tipoFiltro) {
    case kDisponibles:
      return QStringLiteral("Seriales ingresados y listos para vender:");
    case kVendidos:
      return QStringLiteral("Seriales Ingresados y Vendidos:");
    case kTrasladados:
      return QStringLiteral("Seriales trasladados");
    case kVendidosDescuento:
      return QStringLiteral("Seriales vendidos con descuento");
    case kIrregulares:
      return QStringLiteral("Seriales ingresados irregularmente:");
    // A number without a case gets the title of the unfiltered list, in step with Sentencia, whose
    // default adds no condition.
    default:
      return QStringLiteral("Todos los Seriales:");
  }
}

QString ConsultaSeriales::LineaTotales(qint32 filas, const QString& deposito, qint64 segundos) {
  QString t = QStringLiteral("Total Items: ") + QString::number(filas);
  if (!deposito.isEmpty()) t += QStringLiteral(" en depósito ") + deposito;
  // Zero seconds are left out: 5 rows with no warehouse give "Total Items: 5.", and after one
  // second "Total Items: 5. (1 segundo).".
  if (segundos <= 0) return t + QLatin1Char('.');
  return t + QStringLiteral(". (") + QString::number(segundos) +
         (segundos == 1 ? QStringLiteral(" segundo).") : QStringLiteral(" segundos)."));
}

// Each condition appends its text and its value together, so the order of valores equals the order
// of the question marks. Keep the pair together when adding a filter: a value out of place would
// be bound to another column. Old contents of valores are dropped.
QString ConsultaSeriales::Sentencia(const Peticion& p, QVariantList& valores) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  valores.clear();
  QString sql = QStringLiteral(
      "SELECT V01, V02, V03, V04, V05, MISE.idItemCompuesto AS idItem, MI.Cant CANTI, "
      "MISE.idMovimientoInventario IDV, MISE.DepositoActual DEP, MI.idDeposito DEPMI, "
      "MI.idDepositoAnterior DEPMIA, (MI.PrecioUnitario - MI.DescuentoUnitario) PVPI, MI.CostoUnitario CostoI, "
      "MISE.Serial, ");
  // The first alternate from InfoSeriales takes the place of the stored hexadecimal text when
  // there is one. The join to that table is a LEFT one, so a serial without a row there is still
  // listed.
  sql += s.sIIF(QStringLiteral("InfoSeriales.Alterno01 IS NOT NULL"), QStringLiteral("InfoSeriales.Alterno01"),
                QStringLiteral("MISE.Hex"));
  // At most one of the five document tables can match a row, since each join tests a different
  // MI.Tipo; COALESCE then picks that table's category. Transfers (type 4) match none and get a
  // Null category.
  sql += QStringLiteral(
      " Hex, MI.idIngreso, MI.idEgreso, MI.idVenta, MI.idTraslado, MI.idAjuste, MI.Tipo, MI.Fecha, MISE.Estado, "
      "MISE.idCiclo, COALESCE(ING.Categoria, EGR.Categoria, VEN.Categoria, DEV.Categoria, AJU.Categoria) CAT"
      " FROM MovimientoInventario_A AS MI"
      " INNER JOIN MovimientoInventario_Seriales_A AS MISE"
      " ON MI.idMovimientoInventario = MISE.idMovimientoInventario"
      " LEFT JOIN InfoSeriales ON MISE.Serial = InfoSeriales.Serial"
      // The category of each row's document, read with the rows: a return
      // names its sale through idDevolucion.
      " LEFT JOIN IngresoMercancia ING ON MI.Tipo = 0 AND ING.idIngreso = MI.idIngreso"
      " LEFT JOIN EgresoMercancia EGR ON MI.Tipo = 1 AND EGR.idEgreso = MI.idEgreso"
      " LEFT JOIN Ventas VEN ON MI.Tipo = 2 AND VEN.idVenta = MI.idVenta"
      " LEFT JOIN Ventas DEV ON MI.Tipo = 3 AND DEV.idVenta = MI.idDevolucion"
      " LEFT JOIN AjusteInventario AJU ON MI.Tipo = 5 AND AJU.idAjuste = MI.idAjuste"
      " WHERE MI.Inv = ?");
  valores << p.inventario;
  // In list mode the item condition is added even when idItem is empty, so a request without an
  // item cannot widen to the whole inventory.
  if (!p.modoReporte || !p.idItem.isEmpty()) {
    sql += QStringLiteral(" AND MISE.idItemCompuesto = ?");
    valores << p.idItem;
  }
  // Only valid lines that are not annulled (a line with no annulment mark is
  // not annulled), and never stock checks.
  sql += QStringLiteral(" AND MI.Valido = ") + s.sTrue() +
         QStringLiteral(" AND (MI.Anulado IS NULL OR MI.Anulado <> ") + s.sTrue() +
         QStringLiteral(") AND MI.Tipo <> 7");
  // This filter and the report's own further down exclude each other by mode, so DepositoActual is
  // limited at most once.
  if (!p.modoReporte && !p.deposito.isEmpty()) {
    sql += QStringLiteral(" AND MISE.DepositoActual = ?");
    valores << p.deposito;
  }
  // A Null idCiclo means the serial's stay is still open. Transfers (type 4) are taken out of the
  // open and closed filters and have one of their own, while kIrregulares and the unfiltered list
  // accept whatever types the conditions above let through.
  switch (p.tipoFiltro) {
    case kDisponibles:
      sql += QStringLiteral(" AND MISE.idCiclo IS NULL AND MI.Tipo <> 4");
      break;
    case kVendidos:
      sql += QStringLiteral(" AND MISE.idCiclo IS NOT NULL AND MI.Tipo <> 4");
      break;
    case kTrasladados:
      sql += QStringLiteral(" AND MI.Tipo = 4");
      break;
    case kVendidosDescuento:
      sql += QStringLiteral(" AND MISE.idCiclo IS NOT NULL AND MI.Tipo <> 4 AND MI.DescuentoTotalNeto <> 0");
      break;
    case kIrregulares:
      sql += QStringLiteral(" AND MISE.Estado <> 0");
      break;
    default:
      break;
  }
  if (!p.filtroSerial.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND MISE.Serial = ?");
    valores << p.filtroSerial;
  }
  if (p.modoReporte && !p.depositoReporte.isEmpty()) {
    sql += QStringLiteral(" AND MISE.DepositoActual = ?");
    valores << p.depositoReporte;
  }
  // Lines of the same moment keep one order, the newer line first.
  sql += QStringLiteral(" ORDER BY MI.Fecha DESC, MISE.idMovimientoInventario DESC, MISE.Serial");
  return sql;
}

// The title, description and SQL text are filled in even when the query fails, and milisegundos is
// set on every way out, so callers have to look at exito before they use the rows.
ConsultaSeriales::Resultado ConsultaSeriales::Consultar(const Peticion& p) {
  QElapsedTimer reloj;
  reloj.start();
  Resultado r;
  r.tituloFiltro = TituloFiltro(p.tipoFiltro);
  r.descripcion = r.tituloFiltro + kFinLinea;
  const QString filtroSerial = p.filtroSerial.trimmed();
  if (!filtroSerial.isEmpty()) r.descripcion += QStringLiteral("Serial: ") + p.filtroSerial + kFinLinea;
  if (p.modoReporte && !p.depositoReporte.isEmpty())
    r.descripcion += QStringLiteral("Depósito: ") + p.depositoReporte + kFinLinea;
  // Warehouses are gathered only when none was chosen, as a filtered run would meet just that one.
  const bool listarDepositos = !p.modoReporte && p.deposito.isEmpty();
  if (listarDepositos) r.depositos << TextoTodos();

  QVariantList valores;
  r.sql = Sentencia(p, valores);

  const QString mascaraMoneda = AjustesCampos().sDefaultMascaraMoneda;
  QHash<qint32, DatosTipo> tipos;
  QHash<qint32, QString> estados;
  // Many rows share a day and an amount: each is formatted once a run.
  QHash<QDate, QString> dias;
  QHash<qint64, QString> montos;
  // Returns a reference into the hash, which a later insert may invalidate, so the text has to be
  // copied before the next call, as the assignments below do. The key is an integer, so equal
  // amounts match exactly.
  auto enMoneda = [&](const Monto& m) -> const QString& {
    auto i = montos.find(m.diezmilesimas());
    if (i == montos.end()) i = montos.insert(m.diezmilesimas(), FormatoValores::formatear(m, mascaraMoneda));
    return *i;
  };
  std::unique_ptr<clsSentenciaPreparada> q = db_.Preparar(r.sql);
  qint32 numero = 0;
  // A statement that could not be prepared and a reading that failed both leave leido false.
  const bool leido = q && q->Recorrer(valores, [&](const QSqlQuery& f) {
    FilaConsultaSerial fila;
    fila.numero = ++numero;
    fila.tipo = f.value(cTipo).toInt();
    const Monto cantidad = monto(f.value(cCant));
    // A sale of a negative quantity reads as a return and keeps its sale.
    const qint32 claveTipo = fila.tipo == 2 && cantidad < Monto() ? -2 : fila.tipo;
    // The key -2 keeps returns apart from sales in the cache: type 2 with quantity -1 looks up -2
    // and passes -1 as the sign, while type 2 with quantity 3 looks up 2 and passes 1.
    auto t = tipos.find(claveTipo);
    if (t == tipos.end()) {
      DatosTipo d;
      QString tabla;
      d.origen =
          ConsultasDocumento::TablaMovimientoInventario(fila.tipo, d.campoClave, true, tabla, claveTipo == -2 ? -1 : 1);
      t = tipos.insert(claveTipo, d);
    }
    fila.origen = t->origen;
    fila.campoClave = t->campoClave;
    fila.idMovimientoInventario = f.value(cIdMovimiento).toInt();
    fila.idItem = texto(f.value(cIdItem));
    fila.serial = texto(f.value(cSerial));
    fila.estado = f.value(cEstado).toInt();
    auto e = estados.find(fila.estado);
    if (e == estados.end()) e = estados.insert(fila.estado, ConsultasDocumento::TextoEstadoSerial(fila.estado));
    fila.validacion = *e;
    fila.cicloCerrado = !f.value(cIdCiclo).isNull();
    fila.depositoSerial = texto(f.value(cDeposito));
    // A transfer from DEF to TDA reads "DEF>TDA". depositoActual stays empty for transfers and for
    // closed stays.
    if (fila.tipo == 4) {
      fila.depositoInicial = texto(f.value(cDepositoAnterior)) + QLatin1Char('>') + texto(f.value(cDepositoMovimiento));
    } else {
      fila.depositoInicial = texto(f.value(cDepositoMovimiento));
      if (!fila.cicloCerrado) fila.depositoActual = fila.depositoSerial;
    }
    fila.fecha = dia(f.value(cFecha));
    auto dt = dias.find(fila.fecha);
    if (dt == dias.end()) dt = dias.insert(fila.fecha, FormatoValores::formatear(fila.fecha, kMascaraFechaCorta));
    fila.fechaTexto = *dt;
    // A return's key column is not among the selected ones, so this gives -1 and documento stays
    // empty, which guardarReporte stores as Null.
    const int colDoc = columnaDocumento(fila.campoClave);
    if (colDoc >= 0) fila.documento = texto(f.value(colDoc));
    fila.costo = monto(f.value(cCosto));
    fila.pvp = monto(f.value(cPvp));
    if (fila.tipo >= 0 && fila.tipo <= 2) fila.costoTexto = enMoneda(fila.costo);
    if (fila.tipo == 2) fila.pvpTexto = enMoneda(fila.pvp);
    fila.categoria = texto(f.value(cCategoria));
    fila.hex = texto(f.value(cHex));
    fila.clave = QLatin1Char('_') + QString::number(fila.numero) + QLatin1Char('_') +
                 QString::number(fila.idMovimientoInventario) + QLatin1Char('_') + fila.campoClave;
    for (int c = cV01; c <= cV05; ++c) fila.valores << texto(f.value(c));
    if (listarDepositos && !r.depositos.contains(fila.depositoSerial)) r.depositos << fila.depositoSerial;
    // This has to stay the last step, since fila is moved from and its texts cannot be relied on
    // afterwards.
    r.filas << std::move(fila);
  });
  // Rows read before the failure are dropped, so a partial list cannot pass for a whole one.
  if (!leido) {
    r.filas.clear();
    if (listarDepositos) r.depositos = QStringList{TextoTodos()};
    r.milisegundos = reloj.elapsed();
    return r;
  }
  // Storing starts only after the whole query has been read. An empty result takes the same path
  // and gets an instance id too.
  if (p.modoReporte) {
    r.idInstancia = Core::NuevoGUID();
    // A report that could not store its rows did not run.
    if (!guardarReporte(r.idInstancia, r.filas)) {
      r.idInstancia.clear();
      r.milisegundos = reloj.elapsed();
      return r;
    }
  }
  r.exito = true;
  r.milisegundos = reloj.elapsed();
  return r;
}

// Gives true only for a confirmed transaction. The lambda returns false at the first statement
// that cannot be prepared or run, which ends the loop and reports the failure to
// EjecutarTransaccion.
bool ConsultaSeriales::guardarReporte(const QString& idInstancia, const QList<FilaConsultaSerial>& filas) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  auto textoONulo = [&s](const QString& t) { return s.ValorStrg(t, true); };
  const auto fin = db_.EjecutarTransaccion([&] {
    std::unique_ptr<clsSentenciaPreparada> ins = db_.Preparar(QStringLiteral(
        "INSERT INTO RptTemporal_SerialesMostrar (idInstancia, Serial, Hex, Origen, Deposito, Fecha, Codigo, "
        "Validacion, CostoPVP, Categoria, Ordenar, idItem, V01, V02, V03, V04, V05) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!ins || !ins->Preparada()) return false;
    for (const FilaConsultaSerial& f : filas) {
      // A sale shows its price, an entry or exit its cost; the rest nothing
      // (Null, as every empty text of the table).
      QString costoPvp;
      if (f.tipo == 2)
        costoPvp = f.pvpTexto;
      else if (f.tipo == 0 || f.tipo == 1)
        costoPvp = f.costoTexto;
      // Types whose document key is not read (returns, system moves) store
      // no document number.
      const QVariant codigo = f.documento.isEmpty() ? QVariant() : QVariant(f.documento.toLongLong());
      // The order follows the INSERT column list: twelve values here and V01 to V05 from the loop,
      // seventeen in all. The running number goes to Ordenar, which carries the query's order into
      // the table.
      QVariantList v{idInstancia,
                     textoONulo(f.serial),
                     textoONulo(f.hex),
                     textoONulo(f.origen),
                     textoONulo(f.depositoSerial),
                     f.fecha.isValid() ? QVariant(f.fecha) : QVariant(),
                     codigo,
                     textoONulo(f.validacion),
                     textoONulo(costoPvp),
                     textoONulo(f.categoria),
                     f.numero,
                     textoONulo(f.idItem)};
      // value(i) gives an empty text past the end of the list, so the statement receives its five
      // values even for a shorter one.
      for (int i = 0; i < 5; ++i) v << textoONulo(f.valores.value(i));
      if (!ins->Ejecutar(v)) return false;
    }
    return true;
  });
  return fin == clsDB::FinTransaccion::Confirmada;
}
