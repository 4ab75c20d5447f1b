/*
 * Builds the merge key of a goods line and gives it the equality and hash that a hashed container
 * needs. De copies the deciding values out of a line, operator== compares them all, and qHash
 * mixes a subset of them into one number. Equality and hash must stay in step: whatever qHash
 * reads, operator== has to compare too.
 */
#include "ClaveLineaMercancia.h"

#include <QHashFunctions>

#include <tuple>

#include "LineaMovimientoInventario.h"

namespace {

// The members of the import-cost record that shape a line's cost; the
// spare members are left out.
auto costo(const typeCostoImportacion& c) {
  // The tuple holds references, not copies, so it may only be used while the record lives, as
  // within one comparison. A new member that shapes the cost must be added here, or lines that
  // differ in it would compare equal.
  return std::tie(c.EsImportado, c.Ext_CostoModificadoManual, c.Ext_Moneda, c.Ext_FactorCambio, c.Ext_CostoModalidad,
                  c.Ext_CostoUnitarioFOB, c.Ext_ModoCalculoFlete, c.Ext_FactorCalculoFlete, c.PesoEnGramos,
                  c.Ext_CostoUnitarioFlete, c.Ext_CostoUnitarioSeguro, c.Ext_PorcentajeSeguro, c.Ext_CostoUnitarioOtros,
                  c.Ext_CostoUnitario, c.Ext_FactorCambioDEF, c.Imp_ValorAduana, c.Imp_MontoArancel, c.Imp_PctArancel,
                  c.Imp_MontoNac, c.Imp_PctNac, c.Imp_MontoNac2, c.Imp_PctNac2, c.Imp_Comisiones);
}

size_t mezclar(size_t h, qint64 v) { return qHashMulti(h, v); }

}  // namespace

// The key holds its own copies, so a later change to the line does not reach a key already taken
// and De has to be called again.
ClaveLineaMercancia ClaveLineaMercancia::De(const LineaMovimientoInventario& l) {
  ClaveLineaMercancia c;
  c.idItem = l.idItem;
  c.idUnidad = l.idUnidad;
  c.idDeposito = l.idDeposito;
  c.ItemCapaCodigo = l.ItemCapaCodigo;
  c.idPatron = l.Patron.idPatron;
  c.Entrada = l.Entrada;
  c.Exento = l.Exento;
  c.ClaseI = l.ClaseI;
  c.CostoUnitario = l.CostoUnitario;
  c.DescuentoUnitario = l.DescuentoUnitario;
  c.CostoImportacion = l.CostoImportacion;
  return c;
}

bool ClaveLineaMercancia::operator==(const ClaveLineaMercancia& o) const {
  return idItem == o.idItem && idUnidad == o.idUnidad && idDeposito == o.idDeposito &&
         ItemCapaCodigo == o.ItemCapaCodigo && idPatron == o.idPatron && Entrada == o.Entrada &&
         Exento == o.Exento && ClaseI == o.ClaseI && CostoUnitario == o.CostoUnitario &&
         DescuentoUnitario == o.DescuentoUnitario && costo(CostoImportacion) == costo(o.CostoImportacion);
}

// Rates, percentages, weight and the manual-cost flag are compared by operator== but not hashed.
// Keys that differ only there collide and are told apart by equality, while equal keys still hash
// alike.
size_t qHash(const ClaveLineaMercancia& c, size_t semilla) {
  size_t h = qHashMulti(semilla, c.idItem, c.idUnidad, c.idDeposito, c.ItemCapaCodigo, c.idPatron, c.Entrada, c.Exento,
                        c.ClaseI);
  h = mezclar(h, c.CostoUnitario.diezmilesimas());
  h = mezclar(h, c.DescuentoUnitario.diezmilesimas());
  const typeCostoImportacion& i = c.CostoImportacion;
  h = qHashMulti(h, i.EsImportado, i.Ext_Moneda, i.Ext_CostoModalidad, i.Ext_ModoCalculoFlete);
  for (const Monto* m : {&i.Ext_CostoUnitarioFOB, &i.Ext_CostoUnitario, &i.Ext_CostoUnitarioFlete,
                         &i.Ext_CostoUnitarioSeguro, &i.Ext_CostoUnitarioOtros, &i.Imp_MontoArancel, &i.Imp_MontoNac,
                         &i.Imp_MontoNac2})
    h = mezclar(h, m->diezmilesimas());
  return h;
}
