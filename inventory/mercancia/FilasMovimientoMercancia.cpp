/*
 * Loads the stored rows of a goods entry or exit into a line collection, and marks those rows
 * valid or void. CargarRenglones reads the main rows first, noting which line each row id became,
 * and then attaches pattern cells, components, serials and taxes through those ids. Everything
 * gathers in local lists, and the collection changes once all reads and the tax check have passed.
 * The collection then receives the lines before the taxes and serials that refer to them by
 * number. EstablecerEstado works directly on the tables, and both paths ask conSeriales before
 * touching the serials table.
 */
#include "FilasMovimientoMercancia.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "mercancia/clsRenglonESInventario.h"

namespace {

// The name is spliced into the SQL text, since a column cannot be bound as a parameter; it is one
// of two fixed words. It goes together with Tipo, 0 for an entry and 1 for an exit, in the
// conditions below.
QString campoId(bool entrada) { return entrada ? QStringLiteral("idIngreso") : QStringLiteral("idEgreso"); }

// A value that cannot be read as a rate gives a default-built TasaImpuesto instead of failing the
// load.
TasaImpuesto tasaDe(const QVariant& v) { return TasaImpuesto::desdeVariant(v).value_or(TasaImpuesto()); }

// A stored amount. SQLite hands a decimal column back as a whole number or,
// when it has a fraction, as a double: a double that is exactly the nearest
// one to an amount of four decimals is that amount (below 1e11 no two such
// amounts share a double). Both are taken at once; anything else is read as
// the record set reads it.
Monto montoDe(const QVariant& v) {
  // Null reads as zero, so a caller that must tell "no value" from 0, as with SaldoExistencia, has
  // to test for null before calling.
  if (v.isNull()) return Monto();
  if (v.metaType().id() == QMetaType::LongLong) return Monto::desdeEnteroComprobado(v.toLongLong()).value_or(Monto());
  if (v.metaType().id() == QMetaType::Double) {
    const double d = v.toDouble();
    // The finite test must come first, because llround has no defined result for NaN or infinity.
    // Below 1e11 the scaled figure stays under 1e15, where a double still holds whole numbers
    // exactly.
    if (std::isfinite(d) && std::fabs(d) < 1e11) {
      const qint64 x = std::llround(d * static_cast<double>(Monto::kEscala));
      // Dividing back proves that nothing was lost: 12.35 scales to 123500 and returns to 12.35,
      // so it is taken; 0.12345 has a fifth decimal, does not come back equal, and goes to
      // MontoDe.
      if (static_cast<double>(x) / static_cast<double>(Monto::kEscala) == d) return Monto::desdeDiezmilesimas(x);
    }
  }
  return clsRecordset::MontoDe(v);
}

// The document's rows joined to a table hanging from them: "FROM <tabla>
// X INNER JOIN MovimientoInventario_A M ON ... WHERE M.<clave> = ? AND
// M.Tipo = ?".
QString deDocumento(const QString& tablaHija, bool entrada) {
  // The text ends inside the WHERE clause, so callers can append " AND ..." or " ORDER BY ..."
  // directly. Its two markers take the document key and then Tipo, which lets every query of a
  // load share one parameter list. Child tables are reached through M because the document key is
  // looked up there.
  return QStringLiteral(" FROM ") + tablaHija +
         QStringLiteral(" X INNER JOIN MovimientoInventario_A M ON M.idMovimientoInventario = "
                        "X.idMovimientoInventario WHERE M.") +
         campoId(entrada) + QStringLiteral(" = ? AND M.Tipo = ?");
}

}  // namespace

// A failure at any point returns before the collection or the members are touched, so Seriales()
// and PrimeraFilaValida() also keep the values of the previous load.
bool FilasMovimientoMercancia::CargarRenglones(clsRenglonESInventario& coleccion, qint32 clave, bool entrada,
                                               QString* error) {
  // Every failure leaves through here; the caller may pass no error pointer.
  const auto fallar = [&](const QString& motivo) {
    if (error) *error = motivo;
    return false;
  };
  // Bound to all the queries of the load, in the order of their markers: key, then Tipo.
  const QVariantList documento{clave, entrada ? 0 : 1};
  QList<LineaMovimientoInventario> lineas;
  QList<qint32> ids;
  // From a row's idMovimientoInventario to its index in lineas; the later queries use it to find
  // the line that a child row belongs to.
  QHash<qint32, qsizetype> posicion;
  bool primera = false;
  // The left join keeps lines whose item no longer exists in Items. Sorting by the row id gives
  // the lines the order in which they were numbered, and fixes which one counts as the first.
  bool ok = db_.SentenciaReutilizable(
                   QStringLiteral(
                       "SELECT M.idMovimientoInventario, M.idItem, M.idDeposito, M.ClaseI, M.idUnidad, "
                       "M.AlicuotaImpuesto, M.Cant, M.CostoModificadoManual, M.CostoUnitario, M.CostoTotalNeto, "
                       "M.DescuentoUnitario, M.DescuentoTotalNeto, M.Impuesto, M.SaldoExistencia, M.ItemCapaCodigo, "
                       "M.Exento, M.RequiereSeriales, M.Valido, M.idLista, M.EsImportado, M.Ext_Moneda, "
                       "M.Ext_FactorCambio, M.Ext_FactorCambioDEF, M.Ext_CostoModificadoManual, M.Ext_CostoModalidad, "
                       "M.Ext_CostoUnitarioFOB, M.Ext_CostoUnitarioFlete, M.Ext_CostoUnitarioSeguro, "
                       "M.Ext_CostoUnitarioOtros, M.Ext_CostoUnitario, M.Imp_ValorAduana, M.Imp_MontoArancel, "
                       "M.Imp_MontoNac, M.Imp_MontoNac2, M.Imp_Comisiones, I.Descripcion FROM MovimientoInventario_A "
                       "M LEFT JOIN Items I ON M.idItem = I.idItem WHERE M.") +
                   campoId(entrada) + QStringLiteral(" = ? AND M.Tipo = ? ORDER BY M.idMovimientoInventario"))
                .Recorrer(documento, [&](const QSqlQuery& q) {
                  // These helpers take a column's position in the SELECT, from 0 to 35; a column
                  // inserted in the middle of that list shifts all the numbers after it.
                  const auto monto = [&](int k) { return montoDe(q.value(k)); };
                  const auto logico = [&](int k) { return clsRecordset::LogicoDe(q.value(k)); };
                  const auto texto = [&](int k) { return clsRecordset::TextoDe(q.value(k)); };
                  LineaMovimientoInventario l;
                  l.idItem = texto(1);
                  l.idDeposito = texto(2);
                  l.ClaseI = clsRecordset::EnteroDe(q.value(3));
                  l.idUnidad = texto(4);
                  l.AlicuotaImpuesto = monto(5);
                  l.Cant = monto(6);
                  l.CostoModificadoManual = logico(7);
                  // An exit's row keeps its costs negative.
                  l.CostoUnitario = entrada ? monto(8) : -monto(8);
                  // The sign is turned so that the line carries its cost as a positive figure: an
                  // exit stored with a net total of -12.50 loads as 12.50, while an entry keeps
                  // its stored sign.
                  l.CostoTotal = entrada ? monto(9) : -monto(9);
                  l.DescuentoUnitario = monto(10);
                  l.DescuentoTotal = monto(11);
                  l.Impuesto = monto(12);
                  // A null balance means that none was recorded, which differs from a balance of
                  // 0; the flag keeps the two apart.
                  l.TieneSaldoExistencia = !q.value(13).isNull();
                  if (l.TieneSaldoExistencia) l.SaldoExistencia = monto(13);
                  l.ItemCapaCodigo = texto(14);
                  l.Exento = logico(15);
                  l.RequiereSeriales = logico(16);
                  // The list is still empty while the first row is read, so primera holds that
                  // row's flag and later rows do not change it.
                  if (lineas.isEmpty()) primera = logico(17);
                  l.idLista = texto(18);
                  typeCostoImportacion& c = l.CostoImportacion;
                  c.EsImportado = logico(19);
                  c.Ext_Moneda = texto(20);
                  c.Ext_FactorCambio = tasaDe(q.value(21));
                  c.Ext_FactorCambioDEF = tasaDe(q.value(22));
                  c.Ext_CostoModificadoManual = logico(23);
                  c.Ext_CostoModalidad = clsRecordset::EnteroDe(q.value(24));
                  c.Ext_CostoUnitarioFOB = monto(25);
                  c.Ext_CostoUnitarioFlete = monto(26);
                  c.Ext_CostoUnitarioSeguro = monto(27);
                  c.Ext_CostoUnitarioOtros = monto(28);
                  c.Ext_CostoUnitario = monto(29);
                  c.Imp_ValorAduana = monto(30);
                  c.Imp_MontoArancel = monto(31);
                  c.Imp_MontoNac = monto(32);
                  c.Imp_MontoNac2 = monto(33);
                  c.Imp_Comisiones = monto(34);
                  l.Descripcion = texto(35);
                  l.Entrada = entrada;
                  // The pattern's total starts from the line's quantity, or from 0 when that gives
                  // no 32-bit whole number; the cells come from the next query.
                  l.Patron.Cantidad = l.Cant.aEntero32().value_or(0);
                  const qint32 id = clsRecordset::EnteroDe(q.value(0));
                  // Must run before the line is appended, while the size of the list is still the
                  // index the line will get.
                  posicion.insert(id, lineas.size());
                  ids << id;
                  lineas << l;
                });
  if (!ok) return fallar(QStringLiteral("No se pudieron leer los renglones del documento ") + QString::number(clave));
  // A document without rows is a success. The members are reset too, so nothing of an earlier load
  // lingers, and the child tables are not queried.
  if (lineas.isEmpty()) {
    coleccion.ReemplazarRenglonesGuardados({});
    seriales_.clear();
    primeraValida_ = false;
    return true;
  }

  // The pattern cells each line moved, with their text.
  ok = db_.SentenciaReutilizable(QStringLiteral("SELECT X.*") + deDocumento(QStringLiteral("MovimientoInventario_Patrones_A"), entrada) +
                                 QStringLiteral(" AND X.TipoCantidad = 1"))
           .Recorrer(documento, [&](const QSqlQuery& q) {
             // Columns are read by name here because "SELECT X.*" promises no fixed positions.
             const auto p = posicion.constFind(clsRecordset::EnteroDe(q.value(QStringLiteral("idMovimientoInventario"))));
             if (p == posicion.constEnd()) return;
             LineaMovimientoInventario& l = lineas[*p];
             l.Patron.idPatron = clsRecordset::TextoDe(q.value(QStringLiteral("idPatron")));
             // The cell columns are numbered from 1 with two digits, so k = 7 reads "C07" and k =
             // 12 reads "C12".
             for (int k = 1; k <= DatosPatron::kCeldas; ++k)
               l.Patron.celda(k) =
                   clsRecordset::EnteroDe(q.value(QStringLiteral("C%1").arg(k, 2, 10, QLatin1Char('0'))));
             l.DescripcionPatron = clsRecordset::TextoDe(q.value(QStringLiteral("Descripcion")));
           });
  if (!ok) return fallar(QStringLiteral("No se pudieron leer las celdas del documento ") + QString::number(clave));

  // The components each composite line moved.
  ok = db_.SentenciaReutilizable(QStringLiteral("SELECT X.idMovimientoInventario, X.idItem, X.Cant, X.idUnidad, X.EsMP, "
                                                "X.SaldoExistencia") +
                                 deDocumento(QStringLiteral("MovimientoInventario_CompuestoDetalle_A"), entrada) +
                                 QStringLiteral(" ORDER BY X.idMovimientoInventario, X.idItem, X.idUnidad"))
           .Recorrer(documento, [&](const QSqlQuery& q) {
             // Components are appended in the order of the query, so a line's list comes back
             // sorted by item and then by unit.
             const auto p = posicion.constFind(clsRecordset::EnteroDe(q.value(0)));
             if (p == posicion.constEnd()) return;
             ComponenteMercancia c;
             c.idItem = clsRecordset::TextoDe(q.value(1));
             c.Cant = montoDe(q.value(2));
             c.idUnidad = clsRecordset::TextoDe(q.value(3));
             c.EsMP = clsRecordset::LogicoDe(q.value(4));
             // As on the lines, a missing balance is kept apart from a balance of zero.
             c.TieneSaldoExistencia = !q.value(5).isNull();
             if (c.TieneSaldoExistencia) c.SaldoExistencia = montoDe(q.value(5));
             lineas[*p].Componentes << c;
           });
  if (!ok) return fallar(QStringLiteral("No se pudieron leer los componentes del documento ") + QString::number(clave));

  // The serials, where the installation keeps them.
  QList<QStringList> seriales(lineas.size());
  // Without the table the query would fail and take the whole load with it. The list already has
  // one empty entry per line, so its indexes match the lines whether or not serials are read.
  if (conSeriales()) {
    ok = db_.SentenciaReutilizable(QStringLiteral("SELECT X.idMovimientoInventario, X.Serial") +
                                   deDocumento(QStringLiteral("MovimientoInventario_Seriales_A"), entrada) +
                                   QStringLiteral(" ORDER BY X.idMovimientoInventario, X.Serial"))
             .Recorrer(documento, [&](const QSqlQuery& q) {
               const auto p = posicion.constFind(clsRecordset::EnteroDe(q.value(0)));
               if (p != posicion.constEnd()) seriales[*p] << clsRecordset::TextoDe(q.value(1));
             });
    if (!ok) return fallar(QStringLiteral("No se pudieron leer los seriales del documento ") + QString::number(clave));
  }

  // The tax rows, as they were stored; every tax must be one the
  // collection's rate table knows.
  struct ImpuestoGuardado {
    // Counted from 0, as in lineas; the collection counts its lines from 1.
    qsizetype linea;
    QString id;
    Monto exento, base, impuesto;
  };
  // Tax rows are held back rather than loaded as they are read, since an unknown tax must be found
  // before the collection changes.
  QList<ImpuestoGuardado> impuestos;
  ok = db_.SentenciaReutilizable(QStringLiteral("SELECT X.idMovimientoInventario, X.idImpuesto, X.Exento, "
                                                "X.BaseImponible, X.Impuesto") +
                                 deDocumento(QStringLiteral("MovimientoInventario_Impuestos_A"), entrada) +
                                 QStringLiteral(" ORDER BY X.idMovimientoInventario_Impuesto"))
           .Recorrer(documento, [&](const QSqlQuery& q) {
             const auto p = posicion.constFind(clsRecordset::EnteroDe(q.value(0)));
             if (p == posicion.constEnd()) return;
             impuestos << ImpuestoGuardado{*p, clsRecordset::TextoDe(q.value(1)), montoDe(q.value(2)),
                                       montoDe(q.value(3)), montoDe(q.value(4))};
           });
  if (!ok) return fallar(QStringLiteral("No se pudieron leer los impuestos del documento ") + QString::number(clave));
  for (const ImpuestoGuardado& f : impuestos) {
    // The call gets a copy, so f.id stays as stored for the message and for the loading further
    // down.
    QString id = f.id;
    if (!coleccion.IVARenglon().ValoresImpuesto(id, -1))
      return fallar(QStringLiteral("El impuesto ") + f.id + QStringLiteral(" del documento ") + QString::number(clave) +
                    QStringLiteral(" no está en la tabla de impuestos."));
  }

  coleccion.ReemplazarRenglonesGuardados(lineas);
  for (const ImpuestoGuardado& f : impuestos)
    coleccion.IVARenglon().CargarDetalleGuardado(static_cast<qint32>(f.linea + 1), f.id, lineas[f.linea].Cant, f.base,
                                                 f.exento, f.impuesto);
  coleccion.CargarSerialesGuardados(seriales);
  // Stored together with primeraValida_ once the load has succeeded, so both describe the same
  // document.
  seriales_ = seriales;
  primeraValida_ = primera;
  return true;
}

bool FilasMovimientoMercancia::EstablecerEstado(qint32 idMovimiento, bool entrada, bool valido, bool anulado,
                                                bool eliminarSeriales) {
  // The true and false literals come from the connection's SQL dialect and are spliced into the
  // text; the key and Tipo are bound.
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  qint32 n = 0;
  const bool ok = db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoInventario_A SET Valido = ") +
                                           (valido ? s.sTrue() : s.sFalse()) + QStringLiteral(", Anulado = ") +
                                           (anulado ? s.sTrue() : s.sFalse()) + QStringLiteral(" WHERE ") +
                                           campoId(entrada) + QStringLiteral(" = ? AND Tipo = ?"),
                                       &n, {idMovimiento, entrada ? 0 : 1}, {.avisarError = false});
  // The serials hang from row ids, not from the document, so the subquery first finds the
  // document's rows. Where the table does not exist the step is skipped.
  if (eliminarSeriales && conSeriales())
    db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoInventario_Seriales_A WHERE idMovimientoInventario IN "
                                        "(SELECT idMovimientoInventario FROM MovimientoInventario_A WHERE ") +
                             campoId(entrada) + QStringLiteral(" = ? AND Tipo = ?)"),
                         nullptr, {idMovimiento, entrada ? 0 : 1}, {.avisarError = false});
  // An update that runs without error but matches no row also gives false, so a key without rows
  // is not taken for a marked document.
  return ok && n > 0;
}

bool FilasMovimientoMercancia::conSeriales() {
  // The answer is kept for the life of this object, whether yes or no; a table created afterwards
  // goes unnoticed until a new object asks.
  if (!conSeriales_) conSeriales_ = db_.ExisteTabla(QStringLiteral("MovimientoInventario_Seriales_A"));
  return *conSeriales_;
}
