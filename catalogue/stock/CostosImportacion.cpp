/*
 * Works out the customs value, tariff and national taxes of imported goods, and carries
 * import-cost records between structs and recordset rows. Reads go through Lector and writes
 * through Escritor; both keep the first problem, so a method names its columns in a row and asks
 * once, at the end, whether all went well. A read fills a local record and hands it over only on
 * success, while a failed write leaves the columns already set as they are. Document headers use a
 * single column list for both directions. Cost rows get their customs figures from the
 * calculation, ledger rows bring theirs stored.
 */
#include "stock/CostosImportacion.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosDinero.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// A product out of range is a fault of the figures, as in money arithmetic.
Monto exigir(const std::optional<Monto>& m) {
  // The exception passes straight through CalcularCostoImportacion, so a caller asking for rounded
  // figures gets either a complete record or none.
  if (!m) throw std::overflow_error("CostosImportacion: desbordamiento");
  return *m;
}

// Reads the current row's columns into the record; the first problem is kept.
class Lector {
 public:
  // Only a reference is kept: the recordset must outlive the reader and stay on the same row until
  // the last column is read, or the record would mix two rows.
  explicit Lector(const clsRecordset& rs) : rs_(rs) {}

  std::optional<Monto> monto(const QString& c) const {
    // A column the query did not select and a Null give the same empty answer; opcional and
    // requerido decide whether that matters. Existence is tested first, so EsNulo is asked only
    // about columns that are there.
    if (!rs_.ExisteCampo(c) || rs_.EsNulo(c)) return std::nullopt;
    return rs_.MontoCampo(c);
  }
  // A factor or a fraction with every decimal its column keeps.
  std::optional<TasaImpuesto> tasa(const QString& c) const {
    if (!rs_.ExisteCampo(c) || rs_.EsNulo(c)) return std::nullopt;
    // A value that does not convert comes back empty too, and so is treated like a missing one.
    return TasaImpuesto::desdeVariant(rs_.Valor(c));
  }
  // A setting the row may lack: left as it was when missing or unreadable.
  void opcional(const char* c, Monto& destino) const {
    // The target is assigned only when there is a value. This is what lets defaults placed in the
    // record beforehand survive a row without the setting.
    if (auto v = monto(QString::fromLatin1(c))) destino = *v;
  }
  void opcional(const char* c, TasaImpuesto& destino) const {
    if (auto v = tasa(QString::fromLatin1(c))) destino = *v;
  }
  void requerido(const char* c, TasaImpuesto& destino) {
    if (auto v = tasa(QString::fromLatin1(c)))
      destino = *v;
    else
      falta(c);
  }
  // Integers are read as money and then narrowed; a value that does not fit a 32-bit integer
  // leaves the default, just like a missing one.
  void opcional(const char* c, qint32& destino) const {
    if (auto v = monto(QString::fromLatin1(c)); v && v->aEntero32()) destino = *v->aEntero32();
  }
  void requerido(const char* c, Monto& destino) {
    // A failure does not stop the reading: the field keeps its value, the column is noted, and
    // ok() later turns the whole record down.
    if (auto v = monto(QString::fromLatin1(c)))
      destino = *v;
    else
      falta(c);
  }
  void requerido(const char* c, qint32& destino) {
    auto v = monto(QString::fromLatin1(c));
    if (v && v->aEntero32())
      destino = *v->aEntero32();
    else
      falta(c);
  }
  void logico(const char* c, bool& destino) {
    // Only exactly 1 is true; 0, 2 or -1 read as false without an error. A missing or Null flag is
    // false as well, but falta() has then been called for it.
    qint32 n = 0;
    requerido(c, n);
    destino = n == 1;
  }
  void texto(const char* c, QString& destino) {
    const QString n = QString::fromLatin1(c);
    // Laxer than the numbers: a Null text is accepted, and only a column absent from the row is a
    // problem.
    if (!rs_.ExisteCampo(n))
      falta(c);
    else
      destino = rs_.Texto(n);  // Null reads as empty
  }
  bool ok(QString* error) const {
    // The caller's string is touched only on failure, so it must not be read as a result after a
    // true.
    if (error && !error_.isEmpty()) *error = error_;
    return error_.isEmpty();
  }

 private:
  void falta(const char* c) {
    // Later problems do not replace the first, so the message names the first bad column in
    // reading order.
    if (error_.isEmpty()) error_ = QStringLiteral("La columna %1 falta o no tiene un valor válido").arg(QLatin1String(c));
  }
  const clsRecordset& rs_;
  QString error_;
};

// Sets columns on the current row of a recordset. After the first problem further calls do
// nothing, and the typed overloads all end in the QVariant one, where the checks are.
class Escritor {
 public:
  explicit Escritor(clsRecordset& rs) : rs_(rs) {
    // Noted as a problem at once, which turns every later poner into a no-op; the writing methods
    // therefore need no test of their own for a closed row.
    if (!rs_.EstaAbierto()) error_ = QStringLiteral("La fila no está abierta");
  }
  void poner(const char* c, const QVariant& v) {
    if (!error_.isEmpty()) return;
    const QString n = QString::fromLatin1(c);
    if (!rs_.ExisteCampo(n)) {
      error_ = QStringLiteral("La fila no tiene la columna %1").arg(n);
      return;
    }
    rs_.EstablecerValor(n, v);
  }
  // Wrapped as Monto itself rather than passed as a floating-point number, which could not hold
  // every decimal amount exactly.
  void poner(const char* c, const Monto& m) { poner(c, QVariant::fromValue(m)); }
  void poner(const char* c, const TasaImpuesto& t) { poner(c, t.aVariant()); }
  // Written as 1 or 0 to agree with Lector::logico, which takes nothing but 1 for true.
  void poner(const char* c, bool b) { poner(c, QVariant(b ? 1 : 0)); }
  void poner(const char* c, qint32 i) { poner(c, QVariant(i)); }
  void textoONulo(const char* c, const QString& t) { poner(c, t.isEmpty() ? QVariant() : QVariant(t)); }
  bool ok(QString* error) const {
    if (error && !error_.isEmpty()) *error = error_;
    return error_.isEmpty();
  }

 private:
  clsRecordset& rs_;
  QString error_;
};

// The unit cost's make-up, kept alike in a movement row and in a cost row.
void ponerComponentesCosto(Escritor& e, const typeCostoImportacion& r) {
  // The unit cost is left to the callers because its column differs: Ext_CostoUnitario in a
  // movement row, Ext_CostoUnitarioCIF in a cost row.
  e.poner("Ext_CostoModalidad", r.Ext_CostoModalidad);
  e.poner("Ext_CostoUnitarioFOB", r.Ext_CostoUnitarioFOB);
  e.poner("Ext_CostoUnitarioFlete", r.Ext_CostoUnitarioFlete);
  e.poner("Ext_CostoUnitarioSeguro", r.Ext_CostoUnitarioSeguro);
  e.poner("Ext_CostoUnitarioOtros", r.Ext_CostoUnitarioOtros);
}

// The customs figures worked out from the unit cost.
void ponerMontosAduana(Escritor& e, const typeCostoImportacion& r) {
  // Amounts only. The percentages they come from are written to the item unit row and to the
  // document header.
  e.poner("Imp_ValorAduana", r.Imp_ValorAduana);
  e.poner("Imp_MontoArancel", r.Imp_MontoArancel);
  e.poner("Imp_MontoNac", r.Imp_MontoNac);
  e.poner("Imp_MontoNac2", r.Imp_MontoNac2);
  e.poner("Imp_Comisiones", r.Imp_Comisiones);
}

// Marks the one text column whose empty value is stored as null.
struct NuloSiVacio {};

// The columns of a stored import settlement, in the order they are read and
// written; `f` is called with each column's name and field.
template <class Datos, class F>
void columnasDatosImportacion(Datos& d, F&& f) {
  // Datos is deduced as const when writing and as non-const when reading, so one list serves both.
  // A column added here becomes required in every header read and in every header written.
  auto& q = d.Liquidacion;
  auto& a = d.Agente;
  f("Imp_NumeroPlanilla", d.NumeroPlanilla);
  // The tag selects the overload that stores an empty code as Null; the untagged
  // Imp_NumeroPlanilla is stored as an empty text.
  f("Imp_CodigoAgenteAduanal", a.CodigoAgenteAduanal, NuloSiVacio{});
  f("Imp_ComisionAgenteAduanal", a.ComisionAgenteAduanal);
  f("Imp_PctComisionAgenteAduanal", a.PctComisionAgenteAduanal);
  f("Imp_GastoAdmAgente", a.GastoAdmAgente);
  f("Imp_PctGastoAdmAgente", a.PctGastoAdmAgente);
  f("Imp_GastoTranspTerrestreAgente", a.GastoTranspTerrestreAgente);
  f("Imp_OtrosGastosImponiblesAgente", a.OtrosGastosImponiblesAgente);
  f("Imp_OtrosGastosExentos", a.OtrosGastosExentos);
  f("Ext_CostoModalidad", q.Ext_CostoModalidad);
  f("Ext_CostoUnitarioFOB", q.Ext_CostoUnitarioFOB);
  f("Ext_CostoUnitarioFlete", q.Ext_CostoUnitarioFlete);
  f("Ext_CostoUnitarioSeguro", q.Ext_CostoUnitarioSeguro);
  f("Ext_PorcentajeSeguro", q.Ext_PorcentajeSeguro);
  f("Ext_CostoUnitarioOtros", q.Ext_CostoUnitarioOtros);
  f("Ext_FactorCambioDEF", q.Ext_FactorCambioDEF);
  f("Imp_ValorAduana", q.Imp_ValorAduana);
  f("Imp_PctArancel", q.Imp_PctArancel);
  f("Imp_MontoArancel", q.Imp_MontoArancel);
  f("Imp_PctNac", q.Imp_PctNac);
  f("Imp_MontoNac", q.Imp_MontoNac);
  f("Imp_PctNac2", q.Imp_PctNac2);
  f("Imp_MontoNac2", q.Imp_MontoNac2);
  f("Imp_ClaseILiquidacion", d.LiquidacionClaseI);
  f("Imp_LiquidacionExento", d.LiquidacionExento);
  f("Imp_AACR_Activo", a.AACR_Activo);
  f("Imp_AACR_Calculados", a.AACR_Calculados);
  f("Imp_AACR_Almacen", a.AACR_Almacen);
  f("Imp_AACR_TimbreFiscal", a.AACR_TimbreFiscal);
  f("Imp_AACR_Otros", a.AACR_Otros);
}

// Every settlement column is required.
struct LeerColumna {
  // Held by reference, so problems found while the list is walked are still there when
  // LeerDatosImportacionRs asks ok().
  Lector& l;
  void operator()(const char* c, Monto& v) const { l.requerido(c, v); }
  void operator()(const char* c, TasaImpuesto& v) const { l.requerido(c, v); }
  void operator()(const char* c, qint32& v) const { l.requerido(c, v); }
  void operator()(const char* c, bool& v) const { l.logico(c, v); }
  void operator()(const char* c, QString& v) const { l.texto(c, v); }
  void operator()(const char* c, QString& v, NuloSiVacio) const { l.texto(c, v); }
};

// Writing counterpart of LeerColumna. Numbers and flags reach the poner overload of their own type
// through the template; text is written as it stands, even empty, unless tagged.
struct PonerColumna {
  Escritor& e;
  template <class T>
  void operator()(const char* c, const T& v) const { e.poner(c, v); }
  void operator()(const char* c, const QString& v) const { e.poner(c, QVariant(v)); }
  void operator()(const char* c, const QString& v, NuloSiVacio) const { e.textoONulo(c, v); }
};

}  // namespace

// Works on a copy and replaces just the four customs figures; cost parts, percentages, factors and
// commissions come back as they were given. Figures already in the record do not influence the
// result, so it may be run again after a cost or factor changes.
typeCostoImportacion CostosImportacion::CalcularCostoImportacion(const typeCostoImportacion& r, bool sinRedondeo,
                                                                 int decimalesMoneda) {
  typeCostoImportacion c = r;
  if (sinRedondeo) {
    // The customs value must come first, since the other three are taken from it. With unit cost
    // 10.55, factor 36.5, tariff 0.10 and Imp_PctNac 0.02 it is 385.075, the tariff 38.5075 and
    // the tax 7.7015.
    c.Imp_ValorAduana = c.Ext_CostoUnitario * c.Ext_FactorCambioDEF;
    c.Imp_MontoArancel = c.Imp_ValorAduana * c.Imp_PctArancel;
    c.Imp_MontoNac = c.Imp_ValorAduana * c.Imp_PctNac;
    c.Imp_MontoNac2 = c.Imp_ValorAduana * c.Imp_PctNac2;
    return c;
  }
  // Each figure is the exact product rounded once: rounding it first to the
  // four decimals of money and then to cents could move the last cent.
  const int decimales = std::clamp(decimalesMoneda, 0, Monto::kDecimales);
  // The decimals are held between 0 and what Monto can keep. The customs value is rounded before
  // the rest is taken from it: 10.55 at 36.53 is 385.3915, kept as 385.39 with two decimals, and a
  // tariff of 0.10 on that is 38.539, kept as 38.54.
  c.Imp_ValorAduana = exigir(c.Ext_FactorCambioDEF.aplicar(c.Ext_CostoUnitario, decimales));
  c.Imp_MontoArancel = exigir(c.Imp_PctArancel.aplicar(c.Imp_ValorAduana, decimales));
  // The taxes are cut, not rounded, and at two decimals whatever the currency uses: 0.02 of 385.39
  // is 7.7078 and gives 7.70, where rounding would give 7.71.
  c.Imp_MontoNac = exigir(c.Imp_PctNac.aplicarTruncado(c.Imp_ValorAduana, 2));
  c.Imp_MontoNac2 = exigir(c.Imp_PctNac2.aplicarTruncado(c.Imp_ValorAduana, 2));
  return c;
}

// Only the foreign unit cost is converted; tariff and taxes are added as the record holds them, so
// they must have been worked out before. Cost 10 at factor 36 with a tariff of 36 and taxes of
// 7.20 and 0 gives 403.20.
Monto CostosImportacion::CostoNacionalizado(const typeCostoImportacion& r, bool usarFactorAduana,
                                            TasaImpuesto* factorUsado) {
  const TasaImpuesto factor = usarFactorAduana ? r.Ext_FactorCambioDEF : r.Ext_FactorCambio;
  if (factorUsado) *factorUsado = factor;
  return r.Ext_CostoUnitario * factor + r.Imp_MontoArancel + r.Imp_MontoNac2 + r.Imp_MontoNac;
}

Monto CostosImportacion::TotalImpuestosImportacion(const typeCostoImportacion& r) {
  return r.Imp_MontoArancel + r.Imp_MontoNac2 + r.Imp_MontoNac;
}

// Starts from the stored customs value, which may be rounded, so it can differ by a fraction from
// CostoNacionalizado at the customs factor: 385.39 against 385.3915 before tariff and taxes.
Monto CostosImportacion::CostoAduanaTotal(const typeCostoImportacion& r) {
  return r.Imp_ValorAduana + TotalImpuestosImportacion(r);
}

// The agent's commission, administrative and transport expenses are not in this sum, and
// AACR_Activo is not consulted.
Monto CostosImportacion::TotalConceptosReembolsables(const typeDatosAgenteAduanal& a) {
  return a.AACR_Calculados + a.AACR_Otros + a.AACR_Almacen + a.AACR_TimbreFiscal;
}

typeCostoImportacion CostosImportacion::CostoImportacionItem(const QString& item, const QString& unidad,
                                                            const QString& capa, clsDB& db,
                                                            const QString& inventario) {
  const QString inv = inventario.isEmpty() ? Servicio<ServiciosCompania>()->DatosCompania().Inv : inventario;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  // One row is read once, hence the forward-only cursor. Eof() is asked only after the query
  // opened, because || stops at the first true.
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT I.OrigenItem, I.FactorCambioUtilizado, I.MonedaExtranjera, V.* FROM "
                                      "VistaItemsUnidadesCapas V INNER JOIN Items I ON (I.idItem = V.idItem) WHERE "
                                      "V.idItem = ? AND V.Inv = ? AND V.idUnidad = ? AND V.ItemCapaCodigo = ?"),
                       {s.ValorStrg(item, false), s.ValorStrg(inv, false), s.ValorStrg(unidad, false),
                        s.ValorStrg(capa, false)},
                       {.soloAvance = true}) ||
      rs.Eof())
    return {};
  // Must be ready before the row is read: the row is not asked for a customs factor, so the one in
  // this record is what converts its unit cost.
  const typeCostoImportacion vacio =
      Servicio<ServiciosDinero>()->CostoImportacionVacio(rs.Texto(QStringLiteral("MonedaExtranjera")));
  typeCostoImportacion r;
  // No error string is passed, so a lot row without a readable Ext_CostoModalidad looks to the
  // caller just like a lot that does not exist.
  if (!LeerCostoImportacionRenglonRs(rs, false, vacio, r)) return {};
  // Set after the read, which replaces r as a whole and would wipe out earlier values. The
  // purchase factor does not touch the customs figures, already worked out at the customs factor.
  r.EsImportado = rs.Entero(QStringLiteral("OrigenItem")) == 1;
  r.Ext_FactorCambio =
      TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("FactorCambioUtilizado"))).value_or(TasaImpuesto());
  return r;
}

// Everything is gathered in a copy of the empty record, so r is untouched when the answer is
// false.
bool CostosImportacion::LeerCostoImportacionRenglonRs(const clsRecordset& rs, bool esMovimiento,
                                                      const typeCostoImportacion& vacio, typeCostoImportacion& r,
                                                      QString* error) {
  typeCostoImportacion c = vacio;
  Lector l(rs);
  if (esMovimiento) {
    // Only a ledger row is asked for origin, purchase factor and currency; for a cost row they
    // stay as in the empty record unless the caller fills them in.
    l.logico("EsImportado", c.EsImportado);
    l.requerido("Ext_CostoUnitario", c.Ext_CostoUnitario);
    l.requerido("Ext_FactorCambio", c.Ext_FactorCambio);
    l.logico("Ext_CostoModificadoManual", c.Ext_CostoModificadoManual);
    l.texto("Ext_Moneda", c.Ext_Moneda);
  } else {
    // The unit cost goes by another column name here and may be missing, which keeps the empty
    // record's cost.
    l.opcional("CostoActual_Ext", c.Ext_CostoUnitario);
  }
  // The one column both kinds of row must have; for a cost row it is the only one.
  l.requerido("Ext_CostoModalidad", c.Ext_CostoModalidad);
  l.opcional("Ext_CostoUnitarioFOB", c.Ext_CostoUnitarioFOB);
  l.opcional("Ext_CostoUnitarioFlete", c.Ext_CostoUnitarioFlete);
  l.opcional("Ext_CostoUnitarioSeguro", c.Ext_CostoUnitarioSeguro);
  l.opcional("Ext_CostoUnitarioOtros", c.Ext_CostoUnitarioOtros);
  l.opcional("Imp_Comisiones", c.Imp_Comisiones);
  l.opcional("Imp_PctArancel", c.Imp_PctArancel);
  l.opcional("Imp_PctNac", c.Imp_PctNac);
  l.opcional("Imp_PctNac2", c.Imp_PctNac2);
  l.opcional("Ext_PorcentajeSeguro", c.Ext_PorcentajeSeguro);
  l.opcional("Ext_ModoCalculoFlete", c.Ext_ModoCalculoFlete);
  l.opcional("Ext_FactorCalculoFlete", c.Ext_FactorCalculoFlete);
  l.opcional("PesoEnGramos", c.PesoEnGramos);
  if (esMovimiento) {
    // Taken as stored, not worked out again, so a document line keeps the rounding and the factor
    // it was saved with.
    l.requerido("Imp_ValorAduana", c.Imp_ValorAduana);
    l.requerido("Imp_MontoArancel", c.Imp_MontoArancel);
    l.requerido("Imp_MontoNac", c.Imp_MontoNac);
    l.requerido("Imp_MontoNac2", c.Imp_MontoNac2);
    l.requerido("Ext_FactorCambioDEF", c.Ext_FactorCambioDEF);
  } else {
    // A cost row keeps no customs figures of its own: they follow from its
    // unit cost at the empty record's customs factor.
    c = CalcularCostoImportacion(c, true);
  }
  // Asked after the calculation, which has then run on defaults if a column was missing; that
  // result is dropped here.
  if (!l.ok(error)) return false;
  r = c;
  return true;
}

// Rows are set in the order movement, cost, item unit, and the first failure ends the call. Rows
// set before it keep their new values, so after a false none of them should be saved.
bool CostosImportacion::EscribirCostoImportacionRenglonRs(clsRecordset* unidadItem, clsRecordset* costo,
                                                          clsRecordset* movimiento, const typeCostoImportacion& r,
                                                          const Monto& cantidad, QString* error) {
  if (movimiento) {
    Escritor e(*movimiento);
    e.poner("EsImportado", r.EsImportado);
    e.poner("Ext_CostoModificadoManual", r.Ext_CostoModificadoManual);
    e.textoONulo("Ext_Moneda", r.Ext_Moneda);
    e.poner("Ext_FactorCambio", r.Ext_FactorCambio);
    ponerComponentesCosto(e, r);
    e.poner("Ext_CostoUnitario", r.Ext_CostoUnitario);
    // The total follows the quantity passed in, not one held by the row, so the caller must give
    // the line's current quantity.
    e.poner("Ext_CostoTotalNeto", r.Ext_CostoUnitario * cantidad);
    e.poner("Ext_FactorCambioDEF", r.Ext_FactorCambioDEF);
    ponerMontosAduana(e, r);
    if (!e.ok(error)) return false;
  }
  if (costo) {
    Escritor e(*costo);
    ponerComponentesCosto(e, r);
    // The cost row holds the same two values under other names: the unit cost as CIF and the
    // customs factor as CostoTasaDeCambio.
    e.poner("Ext_CostoUnitarioCIF", r.Ext_CostoUnitario);
    e.poner("CostoTasaDeCambio", r.Ext_FactorCambioDEF);
    ponerMontosAduana(e, r);
    if (!e.ok(error)) return false;
  }
  if (unidadItem) {
    Escritor e(*unidadItem);
    // The item unit keeps settings rather than amounts; its row needs no unit cost or customs
    // figure.
    e.poner("Imp_PctArancel", r.Imp_PctArancel);
    e.poner("Imp_PctNac", r.Imp_PctNac);
    e.poner("Imp_PctNac2", r.Imp_PctNac2);
    e.poner("Ext_PorcentajeSeguro", r.Ext_PorcentajeSeguro);
    e.poner("Ext_ModoCalculoFlete", r.Ext_ModoCalculoFlete);
    e.poner("Ext_FactorCalculoFlete", r.Ext_FactorCalculoFlete);
    e.poner("PesoEnGramos", r.PesoEnGramos);
    if (!e.ok(error)) return false;
  }
  return true;
}

bool CostosImportacion::LeerDatosImportacionRs(const clsRecordset& rs, typeDatosImportacion& d, QString* error) {
  typeDatosImportacion x;
  // Zeros throughout, not the empty record's factors and percentages.
  Lector l(rs);
  // Each listed column has to be there, and each number and flag must also hold a value: a single
  // Null amount rejects the header.
  columnasDatosImportacion(x, LeerColumna{l});
  if (!l.ok(error)) return false;
  typeCostoImportacion& q = x.Liquidacion;
  // Currency, purchase factor and commissions travel with the header where
  // the row keeps them.
  l.opcional("Ext_FactorCambio", q.Ext_FactorCambio);
  l.opcional("Imp_Comisiones", q.Imp_Comisiones);
  // Tested here instead of calling texto(), which would report a row without the column as an
  // error.
  if (rs.ExisteCampo(QStringLiteral("Ext_Moneda"))) q.Ext_Moneda = rs.Texto(QStringLiteral("Ext_Moneda"));
  // The unit cost is not read but summed from its four parts, so it agrees with them: 100 + 12 +
  // 1.50 + 0.50 gives 114.
  q.Ext_CostoUnitario = q.Ext_CostoUnitarioFOB + q.Ext_CostoUnitarioFlete + q.Ext_CostoUnitarioSeguro +
                        q.Ext_CostoUnitarioOtros;
  // The caller's record is replaced whole; whatever it held in fields without a column here is
  // lost.
  d = x;
  return true;
}

bool CostosImportacion::EscribirDatosImportacionRs(clsRecordset& rs, const typeDatosImportacion& d, QString* error) {
  Escritor e(rs);
  columnasDatosImportacion(d, PonerColumna{e});
  const typeCostoImportacion& q = d.Liquidacion;
  // poner counts an absent column as a failure, so the columns a header may lack are tested first.
  // The reader treats the same three as optional.
  if (rs.ExisteCampo(QStringLiteral("Ext_FactorCambio"))) e.poner("Ext_FactorCambio", q.Ext_FactorCambio);
  if (rs.ExisteCampo(QStringLiteral("Imp_Comisiones"))) e.poner("Imp_Comisiones", q.Imp_Comisiones);
  if (rs.ExisteCampo(QStringLiteral("Ext_Moneda"))) e.textoONulo("Ext_Moneda", q.Ext_Moneda);
  return e.ok(error);
}
