#pragma once
#include <QString>

#include <map>

// One item of a list view of payment lines: its key ("_" and the line
// number), its text (the payment form), the texts of the sub-items the
// window chose for the bank, card, number and amount, and whether it is
// a recorded line (every sub-item in red) or not (the window's text colour).
struct ItemListaFormaDePago {
  QString Clave;
  QString Texto;
  std::map<int, QString> SubItems;
  bool Registrado = false;
};
