#pragma once

// Puts the income-tax withholding declaration window in the card registry
// as card 79.
class InstalacionXMLISLR {
 public:
  static void Instalar();
};
