#pragma once

// The code of the built-in designs of fiscal books, Z reports, withholding vouchers and the VAT return: hooks added by design
// name at start-up.
class EventosFiscales {
 public:
  static void Registrar();
};
