/*
 * Looks up a currency's exchange factor and builds starting import cost records. The query in the
 * TasaImpuesto overload also serves the Monto overload and CostoImportacionVacio. A factor of 0,
 * whether stored or passed in, becomes 1, so an amount multiplied by it is kept.
 */
#include "monedas/LectorMonedas.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

bool LectorMonedas::ObtenerFactorCambio(QString& codigo, Monto& factor, bool buscarLocal, QString& simbolo,
                                        bool& esLocal, bool buscarExtranjera, bool& esExtranjera) {
  TasaImpuesto t = TasaImpuesto::desdeMonto(factor);
  const bool encontrada = ObtenerFactorCambio(codigo, t, buscarLocal, simbolo, esLocal, buscarExtranjera, esExtranjera);
  factor = t.aMonto();
  // A rate holds finer fractions than the four decimals of Monto: 0.00001 passes the zero check of
  // the other overload, becomes 0 here and is set to 1.
  if (factor.esCero()) factor = Monto(1);
  return encontrada;
}

bool LectorMonedas::ObtenerFactorCambio(QString& codigo, TasaImpuesto& factor, bool buscarLocal, QString& simbolo,
                                        bool& esLocal, bool buscarExtranjera, bool& esExtranjera) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString sql = QStringLiteral("SELECT idMoneda, FactorConversion, Simbolo, MonedaLocal, MonedaExtranjera FROM Monedas");
  // The local flag wins over the foreign one, and either makes the search ignore codigo. The code
  // order decides which row is taken when several match.
  if (buscarLocal) sql += QStringLiteral(" WHERE MonedaLocal = ") + s.sTrue();
  else if (buscarExtranjera) sql += QStringLiteral(" WHERE MonedaExtranjera = ") + s.sTrue();
  else sql += QStringLiteral(" WHERE idMoneda = ") + s.Strg(codigo, false);
  sql += QStringLiteral(" ORDER BY idMoneda");
  clsRecordset rs;
  bool encontrada = false;
  // When nothing is found or the reading fails, the outputs keep the caller's values, except that
  // a factor of 0 still becomes 1.
  if (db_.AbrirRs(rs, sql) && !rs.Eof()) {
    codigo = rs.Texto(QStringLiteral("idMoneda"));
    factor = TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("FactorConversion"))).value_or(TasaImpuesto());
    simbolo = rs.Texto(QStringLiteral("Simbolo"));
    esLocal = rs.Logico(QStringLiteral("MonedaLocal"));
    esExtranjera = rs.Logico(QStringLiteral("MonedaExtranjera"));
    encontrada = true;
  }
  if (factor.esCero()) factor = TasaImpuesto::desdeEntero(1);
  return encontrada;
}

typeCostoImportacion LectorMonedas::CostoImportacionSinMoneda() {
  typeCostoImportacion c;
  c.Ext_FactorCambioDEF = TasaImpuesto::desdeEntero(1);
  c.Ext_FactorCambio = TasaImpuesto::desdeEntero(1);
  c.Imp_PctArancel = TasaImpuesto();
  // 500000 hundred-millionths are 0.005, so the percentages are held as fractions of 1.
  c.Imp_PctNac = TasaImpuesto::desdeCienMillonesimas(500000);  // 0.5 %
  c.Imp_PctNac2 = TasaImpuesto::desdeCienMillonesimas(500000);
  c.EsImportado = false;
  return c;
}

typeCostoImportacion LectorMonedas::CostoImportacionVacio(const QString& moneda) {
  typeCostoImportacion c = CostoImportacionSinMoneda();
  if (moneda.isEmpty()) return c;
  c.Ext_Moneda = moneda;
  // A copy, because the lookup replaces it with the code as stored; Ext_Moneda keeps the text that
  // was passed in.
  QString codigo = moneda;
  QString simbolo;
  bool esLocal = false;
  bool esExtranjera = false;
  TasaImpuesto factor = TasaImpuesto::desdeEntero(1);
  // The result is not checked: an unknown currency keeps the factor of 1 set above.
  ObtenerFactorCambio(codigo, factor, false, simbolo, esLocal, false, esExtranjera);
  c.Ext_FactorCambioDEF = factor;
  c.Ext_FactorCambio = factor;
  return c;
}
