/*
 * Builds the tax columns of a report's select list from the totals held by the tax engine.
 * Columnas does the work: it has the engine total the document, orders the taxes, and appends
 * alias and value pairs for the taxes in use, followed by the income-tax withholding and the
 * document totals. Componer writes that same list out as SQL through Literal, so the typed and the
 * text form cannot drift apart. A field without content is still listed, as Null, so that the
 * report finds its column.
 */
#include "taxes/CamposReporteImpuestos.h"

#include <QLocale>

#include <algorithm>
#include <vector>

#include "IDatosMonedas.h"
#include "numeros/TasaImpuesto.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/ImpuestosPais.h"
#include "taxes/clsImpuesto.h"

namespace {

// The same aliases that a taxed row gets in Columnas, though in another order, so they are to be
// matched by name and not by position. A field added there must be added here too, or rows of no
// tax would lack the column.
const char* const kNulos[] = {"cpoIMPUESTO_SIG1_",  "cpoIMPUESTO_SIG2_",  "cpoIMPUESTO_SIG3_", "cpoIMPUESTO_SIG_ADICIONAL_",
                              "cpoIMPUESTO_ALIC1_", "cpoIMPUESTO_ALIC2_", "cpoIMPUESTO_ALIC3_", "cpoIMPUESTO_BI_",
                              "cpoIMPUESTO_EXE_",   "cpoIMPUESTO_IMP_",   "cpoIMPUESTO_ADICIONAL_", "cpoIMPUESTORET_SIG1_",
                              "cpoIMPUESTORET_RET_"};

}  // namespace

CamposReporteImpuestos::Lista CamposReporteImpuestos::Columnas(clsImpuesto& motor, const IDatosMonedas* monedas,
                                                               const OpcionesCamposReporte& o) {
  // Must come first: the totals, adjustments and occurrences read below are those this call leaves
  // in the engine.
  motor.Totalizar();
  const QLocale locale;
  // Applied to the numeric amounts only; the base quoted inside the SIG3 text and the totals at
  // the end keep their sign.
  const qint64 s = o.cambiarSigno ? -1 : 1;
  const auto formato = [&](const Monto& m) { return monedas ? monedas->Formato(m) : m.toStringFijo(); };
  const QVariant nulo;
  const auto monto = [](const Monto& m) { return QVariant::fromValue(m); };
  const auto tasa = [](const TasaImpuesto& t) { return QVariant::fromValue(t); };
  Lista r;
  // A text of blanks only is Null, as the dialect's text literal writes it.
  const auto item = [&](const QVariant& valor, const char* alias, const QString& sufijo) {
    QVariant v = valor;
    if (v.typeId() == QMetaType::QString) {
      const QString t = v.toString();
      // True for an empty text as well, so amounts in words become Null when there is no monedas
      // to spell them.
      if (std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c == u' '; })) v = QVariant();
    }
    r.append({QLatin1String(alias) + sufijo, v});
  };
  // The classes in the order the document prints them: the table's in
  // Venezuela; elsewhere the country's own class order, general first (a
  // Panamanian invoice reads 7, 10 and 15 %), the row of no tax last.
  std::vector<qint32> orden;
  // Positions in the engine count from 1.
  for (qint32 p = 1; p <= motor.NumeroImpuestos(); ++p) orden.push_back(p);
  if (!ImpuestosPais::PalabrasVenezolanas({})) {
    const auto clase = [&motor](qint32 p) {
      const FilaImpuesto& f = motor.Posicion(p)->fila;
      // Rows of no tax and rows without a class share the value kClases, which puts them behind
      // the numbered classes.
      return (f.idImpuesto == QStringLiteral("N/A") || f.indiceClase < 0) ? ImpuestosPais::kClases : f.indiceClase;
    };
    // Stable, so that rows of the same class keep the table's order.
    std::stable_sort(orden.begin(), orden.end(), [&clase](qint32 a, qint32 b) { return clase(a) < clase(b); });
  }
  // Cut before the check for use below: if this first tax has no occurrences, a blank form gets no
  // numbered fields.
  if (o.enBlanco && orden.size() > 1) orden.resize(1);
  qint32 n = 0;
  for (const qint32 p : orden) {
    const ImpuestoDocumento* i = motor.Posicion(p);
    if (i->ocurrencias() <= 0) continue;
    // The number advances only for taxes in use, so the suffixes have no gaps: with positions 1
    // and 3 used, the fields end in 001 and 002.
    const QString sufijo = QStringLiteral("%1").arg(++n, 3, 10, QLatin1Char('0'));
    // A row of no tax still takes up a number, with all its fields Null.
    if (o.enBlanco || i->fila.idImpuesto == QStringLiteral("N/A")) {
      for (const char* alias : kNulos) item(nulo, alias, sufijo);
      continue;
    }
    const QString& siglas = i->fila.siglas;
    const TasaImpuesto desglose = i->fila.desglosarAdicional;
    // The rate without its additional part: for 31 % of which 15 % is additional, the texts and
    // rate fields show 16 %.
    const TasaImpuesto propia = i->fila.alicuota - desglose;
    const QString pct = propia.textoPorcentaje(locale);
    item(siglas, "cpoIMPUESTO_SIG1_", sufijo);
    item(QString(siglas + QStringLiteral(" (") + pct + QStringLiteral("%):")), "cpoIMPUESTO_SIG2_", sufijo);
    // With the rounding, each figure is the one the document was stored
    // with: its tax is what the customer was charged.
    const Monto baseDocumento = i->totalBaseImponible + (o.incluirRedondeo ? i->redBI : Monto());
    const Monto exentoDocumento = i->totalExento + (o.incluirRedondeo ? i->redExento : Monto());
    const Monto impuestoDocumento = i->totalImpuesto + (o.incluirRedondeo ? i->redImpuesto : Monto());
    item(QString(siglas + QStringLiteral(" (") + pct + QStringLiteral("% SOBRE ") + formato(baseDocumento) +
                 QStringLiteral("):")),
         "cpoIMPUESTO_SIG3_", sufijo);
    item(tasa(propia), "cpoIMPUESTO_ALIC1_", sufijo);
    // ALIC1 is the fraction and ALIC2 the percent figure: 0.16 and 16 for a rate of 16 %.
    item(tasa(TasaImpuesto::desdeCienMillonesimas(propia.cienMillonesimas() * 100)), "cpoIMPUESTO_ALIC2_", sufijo);
    item(QString(pct + u'%'), "cpoIMPUESTO_ALIC3_", sufijo);
    const Monto base = baseDocumento * s, exento = exentoDocumento * s;
    // Without an additional part the tax is the stored total, not a new product of base and rate,
    // which could differ from it by the rounding.
    if (desglose.cienMillonesimas() <= 0) {
      item(nulo, "cpoIMPUESTO_SIG_ADICIONAL_", sufijo);
      item(nulo, "cpoIMPUESTO_ADICIONAL_", sufijo);
      item(monto(base), "cpoIMPUESTO_BI_", sufijo);
      item(monto(exento), "cpoIMPUESTO_EXE_", sufijo);
      item(monto(impuestoDocumento * s), "cpoIMPUESTO_IMP_", sufijo);
    } else {
      // The rate holds an additional tax the document shows apart.
      item(QString(i->fila.denominacionDesgloseAdicional + u':'), "cpoIMPUESTO_SIG_ADICIONAL_", sufijo);
      item(monto(base), "cpoIMPUESTO_BI_", sufijo);
      item(monto(exento), "cpoIMPUESTO_EXE_", sufijo);
      // The stored tax joins both parts, so each is worked out again from the base: 100 at 31 %
      // gives 16 here and 15 as the additional. The base already carries the sign, so s is not
      // applied again. A product that overflows is shown as 0.
      item(monto(propia.aplicar(base).value_or(Monto())), "cpoIMPUESTO_IMP_", sufijo);
      item(monto(desglose.aplicar(base).value_or(Monto())), "cpoIMPUESTO_ADICIONAL_", sufijo);
    }
    if (!i->montoRetencion.esCero()) {
      item(QString(siglas + QStringLiteral(" RETENIDO:")), "cpoIMPUESTORET_SIG1_", sufijo);
      item(monto(i->montoRetencion * s), "cpoIMPUESTORET_RET_", sufijo);
    } else {
      item(nulo, "cpoIMPUESTORET_SIG1_", sufijo);
      item(nulo, "cpoIMPUESTORET_RET_", sufijo);
    }
  }
  // From here on the fields belong to the whole document and occur once, without a number.
  const QString sinSufijo;
  if (!o.retencionISLR.esCero()) {
    item(QString(o.siglasISLR + QStringLiteral(" RETENIDO:")), "cpoIMPUESTORET_ISLR_SIG1", sinSufijo);
    item(monto(o.retencionISLR * s), "cpoIMPUESTORET_ISLR", sinSufijo);
  } else {
    item(nulo, "cpoIMPUESTORET_ISLR_SIG1", sinSufijo);
    item(nulo, "cpoIMPUESTORET_ISLR", sinSufijo);
  }
  const Monto t1 = motor.MontoTotalConImpuestosAplicados(o.incluirRedondeo, true, o.retencionISLR);
  const Monto t2 = motor.MontoTotalConImpuestosAplicados(o.incluirRedondeo, false, o.retencionISLR);
  // An empty Monto in place of the withholding leaves the income tax out of this total; the first
  // two totals differ only in the flag before it.
  const Monto t3 = motor.MontoTotalConImpuestosAplicados(o.incluirRedondeo, false, Monto());
  item(monto(t1), "cpoIMPUESTO_TOTALGENERAL_RETIVA_RETISLR", sinSufijo);
  item(monto(t2), "cpoIMPUESTO_TOTALGENERAL_RETISLR", sinSufijo);
  item(monto(t3), "cpoIMPUESTO_TOTALGENERAL", sinSufijo);
  const auto letras = [&](const Monto& m) {
    // Spelled without the sign. Should the absolute value not be representable, the amount is
    // passed as it is.
    return QVariant(monedas ? monedas->EnLetras(m.absoluto().value_or(m)) : QString());
  };
  item(letras(t1), "cpoIMPUESTO_TOTALGENERAL_RETIVA_RETISLR_LETRAS", sinSufijo);
  item(letras(t2), "cpoIMPUESTO_TOTALGENERAL_RETISLR_LETRAS", sinSufijo);
  item(letras(t3), "cpoIMPUESTO_TOTALGENERAL_LETRAS", sinSufijo);
  // The same words as the field before, under a second alias.
  item(letras(t3), "cpoLETRASTOTALGENERAL", sinSufijo);
  return r;
}

// Amounts and rates are told apart by their exact type, and whatever else arrives is quoted as
// text. A new kind of value in Columnas needs its own branch here, or it would reach the query as
// a string.
QString CamposReporteImpuestos::Literal(const QVariant& valor, const clsSQLSyntaxEngine& sql) {
  if (!valor.isValid()) return QStringLiteral("Null");
  if (valor.metaType() == QMetaType::fromType<Monto>())
    return sql.CampoMonedaMoneda(valor.value<Monto>().diezmilesimas());
  if (valor.metaType() == QMetaType::fromType<TasaImpuesto>()) return valor.value<TasaImpuesto>().toString();
  return sql.Strg(valor.toString());
}

QString CamposReporteImpuestos::Componer(clsImpuesto& motor, const clsSQLSyntaxEngine& sql,
                                         const IDatosMonedas* monedas, const OpcionesCamposReporte& o) {
  // One walk for both forms: the text is the typed list written out.
  QString r;
  // Each item is written as value, blank, alias and separator, so the fragment ends in a separator
  // and the caller must add something after it.
  for (const auto& [alias, valor] : Columnas(motor, monedas, o))
    r += Literal(valor, sql) + u' ' + alias + sql.Sep();
  // o.adicionar must come without a trailing separator, as one is added here.
  return o.adicionar.isEmpty() ? r : o.adicionar + sql.Sep() + r;
}
