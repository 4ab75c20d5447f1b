#include "asientos/PasosPreAsientos.h"

#include "asientos/GeneradorPreAsientos.h"

const QString PasosPreAsientos::kAnticiposPersonal = QStringLiteral("Agregar Anticipos Personal");
const QString PasosPreAsientos::kAnticiposProveedor = QStringLiteral("Agregar Anticipos Proveedor");
const QString PasosPreAsientos::kDocumentosCompra = QStringLiteral("Agregar Documentos de Compra");
const QString PasosPreAsientos::kAnticiposCliente = QStringLiteral("Agregar Anticipos Cliente");
const QString PasosPreAsientos::kVentasCaja = QStringLiteral("Agregar Ventas por Caja");
const QString PasosPreAsientos::kVentasCredito = QStringLiteral("Agregar Ventas a Crédito");
const QString PasosPreAsientos::kJornadasCaja = QStringLiteral("Agregar Jornadas de Caja");
const QString PasosPreAsientos::kGastosPersonal = QStringLiteral("Agregar Gastos de Personal");
const QString PasosPreAsientos::kCobrosPagosCuenta = QStringLiteral("Agregar Cobros y Pagos a Cuenta");
const QString PasosPreAsientos::kAjustandoDecimales = QStringLiteral("Ajustando Decimales");

namespace {

// A source this build does not have yet fails its step: a run never
// leaves a kind of movement out and calls the period generated.
bool sinFuente(GeneradorPreAsientos& g, const char* fuente) {
  (void)g;
  (void)fuente;
  return false;
}

}  // namespace

// Each step calls one method of the generator, in this order. The calls
// that are commented out wait for their sources; until then the step fails
// and the run rolls back.
ListaPasosPreAsientos PasosPreAsientos::Estandar() {
  return {
      {kAnticiposPersonal,
       [](GeneradorPreAsientos& g, qint32& n) {
         // return g.AgregarAnticipos(n, QStringLiteral("PERSONAL"), QStringLiteral("ANPE"));
         (void)n;
         return sinFuente(g, "AgregarAnticipos");
       }},
      {kAnticiposProveedor,
       [](GeneradorPreAsientos& g, qint32& n) {
         // return g.AgregarAnticipos(n, QStringLiteral("CXPAGAR"), QStringLiteral("ANP"));
         (void)n;
         return sinFuente(g, "AgregarAnticipos");
       }},
      {kDocumentosCompra,
       [](GeneradorPreAsientos& g, qint32& n) {
         // return g.AgregarDocumentosCompra(n);
         (void)n;
         return sinFuente(g, "AgregarDocumentosCompra");
       }},
      {kAnticiposCliente,
       [](GeneradorPreAsientos& g, qint32& n) {
         // return g.AgregarAnticipos(n, QStringLiteral("CXCOBRAR"), QStringLiteral("ANC"));
         (void)n;
         return sinFuente(g, "AgregarAnticipos");
       }},
      {kVentasCaja,
       [](GeneradorPreAsientos& g, qint32& n) {
         // return g.AgregarVentas(n, true);
         (void)n;
         return sinFuente(g, "AgregarVentas");
       }},
      {kVentasCredito,
       [](GeneradorPreAsientos& g, qint32& n) {
         // return g.AgregarVentas(n, false);
         (void)n;
         return sinFuente(g, "AgregarVentas");
       }},
      {kJornadasCaja,
       [](GeneradorPreAsientos& g, qint32& n) {
         // return g.AgregarDepositosEfectivo(n);
         (void)n;
         return sinFuente(g, "AgregarDepositosEfectivo");
       }},
      {kGastosPersonal,
       [](GeneradorPreAsientos& g, qint32& n) {
         // return g.AgregarGastosPersonal(n);
         (void)n;
         return sinFuente(g, "AgregarGastosPersonal");
       }},
      {kCobrosPagosCuenta,
       [](GeneradorPreAsientos& g, qint32& n) {
         // return g.AgregarCobrosPagosCuenta(n);
         (void)n;
         return sinFuente(g, "AgregarCobrosPagosCuenta");
       }},
      {kAjustandoDecimales,
       [](GeneradorPreAsientos& g, qint32& n) {
         // The balancing numbers no entry.
         // return g.AjustarDecimales();
         (void)n;
         return sinFuente(g, "AjustarDecimales");
       }},
  };
}

PasoReordenarPreAsientos PasosPreAsientos::Reordenar() {
  return [](GeneradorPreAsientos& g) {
    // return g.ReordenarAsientos();
    return sinFuente(g, "ReordenarAsientos");
  };
}
