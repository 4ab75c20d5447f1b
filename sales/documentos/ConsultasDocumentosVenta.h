#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;
class IDatosMonedas;
class clsRenglonFactura;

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

 private:
  clsDB& db_;
};
