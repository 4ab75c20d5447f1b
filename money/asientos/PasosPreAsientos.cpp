/*
 * Builds the list of steps a generation runs, without running any of them. Each step is a text and
 * a lambda that forwards to a method of the generator it is handed, and the entry number travels
 * by reference, so a step goes on from the number the one before it left.
 */
#include "asientos/PasosPreAsientos.h"

#include "asientos/GeneradorPreAsientos.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"

// These texts are set at program start, so Estandar() must not be called from another file's
// static initialiser, where they could still be empty.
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

// The advances of one ledger account: the movements that came from an
// advance ("ADELANTO"), on the account's side of the entry.
bool anticipos(GeneradorPreAsientos& g, qint32& n, const char* cuenta, qint32 lado, const char* tipo) {
  const QString condicion =
      QStringLiteral("idOrigenMovimientoCuenta=") + g.BaseDatos().Sintaxis().Strg(QStringLiteral("ADELANTO"));
  // The side is 0 for PERSONAL and CXPAGAR and 1 for CXCOBRAR; the event type is paired with the
  // subtype DEF, so staff advances go out as ANPE/DEF.
  return g.AgregarAnticipos(n, QString::fromLatin1(cuenta), condicion, false, lado,
                            typeTipoHecho{QString::fromLatin1(tipo), QStringLiteral("DEF")}, false);
}

}  // namespace

// Each step calls one source of the generator, in this order.
ListaPasosPreAsientos PasosPreAsientos::Estandar() {
  // The lambdas capture nothing, so the list may outlive this call and serve different generators.
  // Both sales steps share AgregarVentas, with true for the register and false for credit.
  return {
      {kAnticiposPersonal, [](GeneradorPreAsientos& g, qint32& n) { return anticipos(g, n, "PERSONAL", 0, "ANPE"); }},
      {kAnticiposProveedor, [](GeneradorPreAsientos& g, qint32& n) { return anticipos(g, n, "CXPAGAR", 0, "ANP"); }},
      {kDocumentosCompra, [](GeneradorPreAsientos& g, qint32& n) { return g.AgregarDocumentosCompra(n); }},
      {kAnticiposCliente, [](GeneradorPreAsientos& g, qint32& n) { return anticipos(g, n, "CXCOBRAR", 1, "ANC"); }},
      {kVentasCaja, [](GeneradorPreAsientos& g, qint32& n) { return g.AgregarVentas(n, true); }},
      {kVentasCredito, [](GeneradorPreAsientos& g, qint32& n) { return g.AgregarVentas(n, false); }},
      {kJornadasCaja, [](GeneradorPreAsientos& g, qint32& n) { return g.AgregarDepositosEfectivo(n); }},
      {kGastosPersonal, [](GeneradorPreAsientos& g, qint32& n) { return g.AgregarGastosPersonal(n); }},
      {kCobrosPagosCuenta, [](GeneradorPreAsientos& g, qint32& n) { return g.AgregarCobrosPagosCuenta(n); }},
      // The balancing numbers no entry.
      {kAjustandoDecimales, [](GeneradorPreAsientos& g, qint32&) { return g.AjustarDecimales(); }},
  };
}

// Handed out apart from the list because it takes no running number and belongs after the commit.
PasoReordenarPreAsientos PasosPreAsientos::Reordenar() {
  return [](GeneradorPreAsientos& g) { return g.ReordenarAsientos(); };
}
