#include "taxes/CamposReporteImpuestos.h"

#include <QLocale>

#include "IDatosMonedas.h"
#include "clsSQLSyntaxEngine.h"
#include "taxes/clsImpuesto.h"

namespace {

const char* const kNulos[] = {"cpoIMPUESTO_SIG1_",  "cpoIMPUESTO_SIG2_",  "cpoIMPUESTO_SIG3_", "cpoIMPUESTO_SIG_ADICIONAL_",
                              "cpoIMPUESTO_ALIC1_", "cpoIMPUESTO_ALIC2_", "cpoIMPUESTO_ALIC3_", "cpoIMPUESTO_BI_",
                              "cpoIMPUESTO_EXE_",   "cpoIMPUESTO_IMP_",   "cpoIMPUESTO_ADICIONAL_", "cpoIMPUESTORET_SIG1_",
                              "cpoIMPUESTORET_RET_"};

}  // namespace

QString CamposReporteImpuestos::Componer(clsImpuesto& motor, const clsSQLSyntaxEngine& sql,
                                         const IDatosMonedas* monedas, const OpcionesCamposReporte& o) {
  motor.Totalizar();
  const QLocale locale;
  const qint64 s = o.cambiarSigno ? -1 : 1;
  const auto numero = [&](const Monto& m) { return sql.CampoMonedaMoneda(m.diezmilesimas()); };
  const auto formato = [&](const Monto& m) { return monedas ? monedas->Formato(m) : m.toStringFijo(); };
  QString r;
  const auto item = [&](const QString& expresion, const char* alias, const QString& sufijo) {
    r += expresion + u' ' + QLatin1String(alias) + sufijo;
  };
  const qint32 ultima = o.enBlanco ? qMin(1, motor.NumeroImpuestos()) : motor.NumeroImpuestos();
  qint32 n = 0;
  for (qint32 p = 1; p <= ultima; ++p) {
    const ImpuestoDocumento* i = motor.Posicion(p);
    if (i->ocurrencias() <= 0) continue;
    const QString sufijo = QStringLiteral("%1").arg(++n, 3, 10, QLatin1Char('0')) + sql.Sep();
    if (o.enBlanco || i->fila.idImpuesto == QStringLiteral("N/A")) {
      for (const char* alias : kNulos) item(QStringLiteral("Null"), alias, sufijo);
      continue;
    }
    const QString& siglas = i->fila.siglas;
    const TasaImpuesto desglose = i->fila.desglosarAdicional;
    const TasaImpuesto propia = i->fila.alicuota - desglose;
    const QString pct = propia.textoPorcentaje(locale);
    const QString pctSql = TasaImpuesto::desdeCienMillonesimas(propia.cienMillonesimas() * 100).toString();
    item(sql.Strg(siglas), "cpoIMPUESTO_SIG1_", sufijo);
    item(sql.Strg(siglas + QStringLiteral(" (") + pct + QStringLiteral("%):")), "cpoIMPUESTO_SIG2_", sufijo);
    item(sql.Strg(siglas + QStringLiteral(" (") + pct + QStringLiteral("% SOBRE ") + formato(i->totalBaseImponible) +
                  QStringLiteral("):")),
         "cpoIMPUESTO_SIG3_", sufijo);
    item(propia.toString(), "cpoIMPUESTO_ALIC1_", sufijo);
    item(pctSql, "cpoIMPUESTO_ALIC2_", sufijo);
    item(sql.Strg(pct + u'%'), "cpoIMPUESTO_ALIC3_", sufijo);
    const Monto base = i->totalBaseImponible * s, exento = i->totalExento * s;
    if (desglose.cienMillonesimas() <= 0) {
      item(QStringLiteral("Null"), "cpoIMPUESTO_SIG_ADICIONAL_", sufijo);
      item(QStringLiteral("Null"), "cpoIMPUESTO_ADICIONAL_", sufijo);
      item(numero(base), "cpoIMPUESTO_BI_", sufijo);
      item(numero(exento), "cpoIMPUESTO_EXE_", sufijo);
      item(numero(i->totalImpuesto * s), "cpoIMPUESTO_IMP_", sufijo);
    } else {
      // The rate holds an additional tax the document shows apart.
      item(sql.Strg(i->fila.denominacionDesgloseAdicional + u':'), "cpoIMPUESTO_SIG_ADICIONAL_", sufijo);
      item(numero(base), "cpoIMPUESTO_BI_", sufijo);
      item(numero(exento), "cpoIMPUESTO_EXE_", sufijo);
      item(numero(propia.aplicar(base).value_or(Monto())), "cpoIMPUESTO_IMP_", sufijo);
      item(numero(desglose.aplicar(base).value_or(Monto())), "cpoIMPUESTO_ADICIONAL_", sufijo);
    }
    if (!i->montoRetencion.esCero()) {
      item(sql.Strg(siglas + QStringLiteral(" RETENIDO:")), "cpoIMPUESTORET_SIG1_", sufijo);
      item(numero(i->montoRetencion * s), "cpoIMPUESTORET_RET_", sufijo);
    } else {
      item(QStringLiteral("Null"), "cpoIMPUESTORET_SIG1_", sufijo);
      item(QStringLiteral("Null"), "cpoIMPUESTORET_RET_", sufijo);
    }
  }
  const QString sep = sql.Sep();
  if (!o.retencionISLR.esCero()) {
    item(sql.Strg(o.siglasISLR + QStringLiteral(" RETENIDO:")), "cpoIMPUESTORET_ISLR_SIG1", sep);
    item(numero(o.retencionISLR * s), "cpoIMPUESTORET_ISLR", sep);
  } else {
    item(QStringLiteral("Null"), "cpoIMPUESTORET_ISLR_SIG1", sep);
    item(QStringLiteral("Null"), "cpoIMPUESTORET_ISLR", sep);
  }
  const Monto t1 = motor.MontoTotalConImpuestosAplicados(o.incluirRedondeo, true, o.retencionISLR);
  const Monto t2 = motor.MontoTotalConImpuestosAplicados(o.incluirRedondeo, false, o.retencionISLR);
  const Monto t3 = motor.MontoTotalConImpuestosAplicados(o.incluirRedondeo, false, Monto());
  item(numero(t1), "cpoIMPUESTO_TOTALGENERAL_RETIVA_RETISLR", sep);
  item(numero(t2), "cpoIMPUESTO_TOTALGENERAL_RETISLR", sep);
  item(numero(t3), "cpoIMPUESTO_TOTALGENERAL", sep);
  const auto letras = [&](const Monto& m) {
    return sql.Strg(monedas ? monedas->EnLetras(m.absoluto().value_or(m)) : QString());
  };
  item(letras(t1), "cpoIMPUESTO_TOTALGENERAL_RETIVA_RETISLR_LETRAS", sep);
  item(letras(t2), "cpoIMPUESTO_TOTALGENERAL_RETISLR_LETRAS", sep);
  item(letras(t3), "cpoIMPUESTO_TOTALGENERAL_LETRAS", sep);
  item(letras(t3), "cpoLETRASTOTALGENERAL", sep);
  return o.adicionar.isEmpty() ? r : o.adicionar + sep + r;
}
