/*
 * Runs the parameterised queries that bring the tax unit and the withholding concepts into plain
 * structures. Both concept readers extend one shared SELECT with their own filters and pass each
 * row through leerFila, which finds the columns by name. Values are bound in the order of their
 * question marks, so a condition and its value must be added together. A query that fails is
 * reported apart from one that finds nothing, and since avisarError is false it is the caller who
 * must act on it.
 */
#include "taxes/TablasRetencionISLR.h"

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

TablasRetencionISLR::Concepto leerFila(const clsRecordset& rs) {
  TablasRetencionISLR::Concepto c;
  c.codigo = rs.Texto(QStringLiteral("idRetencion"));
  c.idPais = rs.Texto(QStringLiteral("idPais"));
  c.descripcion = rs.Texto(QStringLiteral("Descripcion"));
  // A base that cannot be converted keeps the default of the structure, the full scale, while an
  // unreadable withholding rate becomes a default TasaImpuesto.
  c.porcentajeBase = TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("BaseRetencion"))).value_or(c.porcentajeBase);
  c.porcentajeRetencion = TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("PorcentajeRetencion"))).value_or(TasaImpuesto());
  c.codigoXML = rs.Entero(QStringLiteral("CodigoParaXML"));
  c.tipoXML = rs.Entero(QStringLiteral("TipoXML"));
  return c;
}

// Ends in the ON condition, so each reader adds its text starting with a space and WHERE. The
// inner join drops concepts that have no detail row.
const QString kColumnas = QStringLiteral(
    "SELECT R.idRetencion, R.idPais, R.Descripcion, D.BaseRetencion, D.PorcentajeRetencion, D.CodigoParaXML, "
    "D.TipoXML FROM TablaRetencionesDetalle D INNER JOIN TablaRetenciones R ON D.idRetencion = R.idRetencion");

}  // namespace

TablasRetencionISLR::Lectura TablasRetencionISLR::LeerUnidadTributaria(const QDate& dia, UnidadTributaria& ut) {
  if (!db_.ExisteTabla(QStringLiteral("TablaValoresLey"))) return Lectura::NoEncontrado;
  clsRecordset rs;
  // Descending order with a limit of one gives the newest row. For 15 March the bound value is 16
  // March: a row stamped 15 March 10:00 counts, one stamped 16 March 00:00 does not.
  const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT Valor, Descripcion, FechaVigencia FROM TablaValoresLey WHERE idPais = 'VE' AND "
                        "Clase = 'UT' AND FechaVigencia < ? ORDER BY FechaVigencia DESC"));
  // Rows are dated by day: every one dated before the next day is in force.
  if (!db_.AbrirRsParam(rs, sql, {dia.addDays(1)}, {.soloAvance = true, .avisarError = false})) return Lectura::Error;
  if (rs.Eof()) return Lectura::NoEncontrado;
  const auto valor = Monto::desdeVariant(rs.Valor(QStringLiteral("Valor")));
  // ut is filled only past this point, so the caller's structure is untouched unless the result is
  // Encontrado.
  if (!valor) return Lectura::Error;
  ut.valor = *valor;
  ut.descripcion = rs.Texto(QStringLiteral("Descripcion"));
  ut.vigencia = rs.FechaHora(QStringLiteral("FechaVigencia")).date();
  return Lectura::Encontrado;
}

std::optional<QVector<TablasRetencionISLR::Concepto>> TablasRetencionISLR::Conceptos(const QString& idPais,
                                                                                     qint32 persona, qint32 domicilio,
                                                                                     const QString& buscar) {
  QString sql = kColumnas + QStringLiteral(" WHERE R.idPais = ? AND D.PersoneriaBeneficiario = ? AND "
                                           "D.DomicilioBeneficiario = ? AND R.Activo = ") +
                db_.Sintaxis().sTrue();
  // A search of blanks only is trimmed to nothing and lists every concept that meets the other
  // filters.
  const QString texto = buscar.trimmed();
  if (!texto.isEmpty()) sql += QStringLiteral(" AND ") + db_.Sintaxis().CondicionLike(QStringLiteral("R.Descripcion"), texto);
  sql += QStringLiteral(" ORDER BY D.CodigoParaXML, R.idRetencion");
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {idPais, persona, domicilio}, {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  QVector<Concepto> r;
  for (; !rs.Eof(); rs.MoveNext()) r.push_back(leerFila(rs));
  return r;
}

TablasRetencionISLR::Lectura TablasRetencionISLR::LeerConcepto(const QString& codigo, qint32 persona,
                                                               qint32 domicilio, Concepto& c,
                                                               const std::optional<QString>& soloActivoDePais) {
  QString sql = kColumnas + QStringLiteral(" WHERE D.idRetencion = ? AND D.PersoneriaBeneficiario = ? AND "
                                           "D.DomicilioBeneficiario = ?");
  QVariantList valores{codigo, persona, domicilio};
  if (soloActivoDePais) {
    sql += QStringLiteral(" AND R.idPais = ? AND R.Activo = ") + db_.Sintaxis().sTrue();
    // The country goes last because its question mark is the last one in the text.
    valores << *soloActivoDePais;
  }
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) return Lectura::Error;
  if (rs.Eof()) return Lectura::NoEncontrado;
  c = leerFila(rs);
  return Lectura::Encontrado;
}
