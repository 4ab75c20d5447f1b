/*
 * Carries a sale's income-tax withholding between its database row and the RetencionISLRVenta
 * structure. Leer goes from row to structure and asks ConceptosRetencionISLR whether the concept
 * is known. In the other direction Valores turns the structure into a list that Escribir pairs by
 * position with Columnas, so both lists must keep the same order and length.
 */
#include "retenciones/RetencionISLRFilaVenta.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "retenciones/ConceptosRetencionISLR.h"
#include "texto/TablaCadenas.h"

namespace {

// Builds a variant that is null yet keeps its type, so each empty column still says whether it is
// text or integer.
QVariant nulo(QMetaType::Type t) { return QVariant(QMetaType(t)); }

}  // namespace

bool RetencionISLRFilaVenta::Leer(clsDB& db, const clsRecordset& rs, RetencionISLRVenta& r, QString* motivo) {
  // The result is built in a local copy and assigned to r only on the successful exits, which is
  // what leaves r untouched when the lookup fails.
  RetencionISLRVenta v;
  // One Null among the three key columns is enough to read the row as a sale without withholding;
  // that counts as success, and r is reset to its defaults.
  if (rs.EsNulo(QStringLiteral("RetISLR_idRetencion")) || rs.EsNulo(QStringLiteral("RetISLR_PersoneriaBeneficiario")) ||
      rs.EsNulo(QStringLiteral("RetISLR_DomicilioBeneficiario"))) {
    r = v;
    return true;
  }
  const QString codigo = rs.Texto(QStringLiteral("RetISLR_idRetencion"));
  const qint32 persona = rs.Entero(QStringLiteral("RetISLR_PersoneriaBeneficiario"));
  const qint32 domicilio = rs.Entero(QStringLiteral("RetISLR_DomicilioBeneficiario"));
  QString concepto;
  switch (ConceptosRetencionISLR(db).Buscar(codigo, persona, domicilio, concepto)) {
    case ConceptosRetencionISLR::Resultado::Error:
      if (motivo) *motivo = TablaCadenas::zelVuzazir().texto(90367).arg(codigo);
      return false;
    case ConceptosRetencionISLR::Resultado::NoEncontrado:
      // An unknown concept is not a failure: the sale loads, but with the default structure, so
      // the base and amounts stored in the row are not read.
      r = v;
      return true;
    case ConceptosRetencionISLR::Resultado::Encontrado:
      break;
  }
  v.AplicaRetISLR = true;
  v.RetISLR_idRetencion = codigo;
  // The description may be empty here, because the lookup also answers Encontrado when the
  // withholding tables are absent or hold no concept.
  v.RetISLR_Concepto = concepto;
  v.RetISLR_PersoneriaBeneficiario = persona;
  v.RetISLR_DomicilioBeneficiario = domicilio;
  v.RetISLR_Base = rs.MontoCampo(QStringLiteral("RetISLR_Base"));
  v.RetISLR_Alicuota = rs.MontoCampo(QStringLiteral("RetISLR_Alicuota"));
  v.RetISLR_Monto = rs.MontoCampo(QStringLiteral("RetISLR_Monto"));
  v.RetISLR_Sustraendo = rs.MontoCampo(QStringLiteral("RetISLR_Sustraendo"));
  // With number 0 the voucher text is not read either, so number and text are filled in together
  // or both keep their defaults.
  if (rs.Entero(QStringLiteral("RetISLR_CorrelativoNumero")) != 0) {
    v.RetISLR_CorrelativoNumero = rs.Entero(QStringLiteral("RetISLR_CorrelativoNumero"));
    v.RetISLR_CorrelativoString = rs.Texto(QStringLiteral("RetISLR_CorrelativoString"));
  }
  r = v;
  return true;
}

const QStringList& RetencionISLRFilaVenta::Columnas() {
  static const QStringList c{QStringLiteral("RetISLR_idRetencion"),
                             QStringLiteral("RetISLR_PersoneriaBeneficiario"),
                             QStringLiteral("RetISLR_DomicilioBeneficiario"),
                             QStringLiteral("RetISLR_Base"),
                             QStringLiteral("RetISLR_Alicuota"),
                             QStringLiteral("RetISLR_Monto"),
                             QStringLiteral("RetISLR_Sustraendo"),
                             QStringLiteral("RetISLR_CorrelativoNumero"),
                             QStringLiteral("RetISLR_CorrelativoString")};
  return c;
}

QVariantList RetencionISLRFilaVenta::Valores(const RetencionISLRVenta& r) {
  // The sixth value is a zero amount and not a null; it falls on RetISLR_Monto, the sixth name in
  // Columnas. The other eight are nulls typed like their columns.
  if (!r.AplicaRetISLR)
    return {nulo(QMetaType::QString), nulo(QMetaType::Int),     nulo(QMetaType::Int),
            nulo(QMetaType::QString), nulo(QMetaType::QString), Monto().toStringFijo(),
            nulo(QMetaType::QString), nulo(QMetaType::Int),     nulo(QMetaType::QString)};
  return {r.RetISLR_idRetencion,
          r.RetISLR_PersoneriaBeneficiario,
          r.RetISLR_DomicilioBeneficiario,
          r.RetISLR_Base.toStringFijo(),
          r.RetISLR_Alicuota.toStringFijo(),
          r.RetISLR_Monto.toStringFijo(),
          r.RetISLR_Sustraendo.toStringFijo(),
          r.RetISLR_CorrelativoNumero,
          r.RetISLR_CorrelativoString};
}

void RetencionISLRFilaVenta::Escribir(clsRecordset& rs, const RetencionISLRVenta& r) {
  const QVariantList v = Valores(r);
  const QStringList& c = Columnas();
  // The loop runs over the names and indexes the values, so a column added to Columnas also needs
  // a value in both branches of Valores.
  for (qsizetype i = 0; i < c.size(); ++i) rs.EstablecerValor(c[i], v[i]);
}
