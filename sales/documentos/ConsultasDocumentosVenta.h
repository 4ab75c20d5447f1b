#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>

#include "numeros/Monto.h"

class clsDB;
class IDatosMonedas;
class clsRenglonFactura;
class IRutasEmisionFactura;

// Small look-ups around issued documents that other windows call: the code
// for a customer's new branch, the sale behind a document, whether a sale
// is a return, and the notice of a workstation without electronic invoices.
class ConsultasDocumentosVenta {
 public:
  explicit ConsultasDocumentosVenta(clsDB& db) : db_(db) {}

  // "DEF" when the customer has no such branch, else the first free of
  // "S000001", "S000002", ... Empty when a look-up failed.
  QString NuevoCodigoSedeCliente(const QString& idCliente);

  // The sale of a document (0 when there is none), with the document's kind
  // and the sale's total; both are left as they were for no row.
  qint32 VentaDeDocumento(qint32 idFactura, qint32& tipo, Monto& total);

  // A total below zero is a return; a total that is zero within the
  // currency's smallest amount is judged by the lines. The currency is the
  // one given, else the installed one; without either amounts compare
  // exactly.
  static bool EsDevolucionVenta(const Monto& total, const clsRenglonFactura& renglones,
                                const IDatosMonedas* monedas = nullptr);

  // The notice that electronic invoicing is not set up here; the caller
  // issues a delivery note instead.
  static void AvisarCFDINoConfigurado();
  // The same notice before a sale is charged, with the choice to give up
  // (Cancel): true when the user goes on.
  static bool ConfirmarCFDINoConfigurado();
  // Whether a sale about to be charged is issued as a delivery note for
  // want of a CFDI: a Mexican company without the fiscal issue on this
  // workstation. A return is issued as its credit note, never as a
  // delivery note, and is not told so.
  static bool NotaEnLugarDeCFDI(bool esMexico, bool emisionFiscal, bool esDevolucion);
  // The notice before a till charges a sale, when it applies: true when
  // the user goes on (or nothing was to be told). rutas: the till's issue
  // routes (the installed ones when null).
  static bool AvisarAntesDelCobroEnCaja(bool esDevolucion, std::shared_ptr<IRutasEmisionFactura> rutas = nullptr);

 private:
  clsDB& db_;
};
