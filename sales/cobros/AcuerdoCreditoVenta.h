#pragma once
#include <QString>
#include <QtGlobal>

// How a sale goes on the customer's account, settled before the posting
// begins: a return becomes a credit note; a sale is charged to a customer
// for some credit days, with the concept and invoice-at-settlement answer
// of the charge-to-account window.
struct AcuerdoCreditoVenta {
  bool NotaCredito = false;
  QString idCliente;
  bool ClienteDiferente = false;
  qint32 DiasCredito = 0;  // never below 0
  QString Concepto;        // empty: the sale's own concept
  bool FacturarAlFinal = false;
};

// Credit terms agreed before the save, which spare the window. Nothing
// presets them yet; empty idCliente charges the sale's own customer.
struct CreditoPreestablecido {
  bool Activo = false;
  qint32 DiasCredito = 0;
  QString idCliente;
};
