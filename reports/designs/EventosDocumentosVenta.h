#pragma once

// The code of the built-in designs of invoices, delivery notes, returns, kitchen orders, debit and credit notes: hooks added by design
// name at start-up.
class EventosDocumentosVenta {
 public:
  static void Registrar();
};
