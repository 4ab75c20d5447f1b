#pragma once
#include <QString>

// What the numbering label of a sales window shows about a sale's issued
// documents: its caption, its tooltip and its text colour. The window
// copies it onto its label.
struct EtiquetaEmisionFiscal {
  enum class Color { Negro, Rojo, Azul };
  QString Texto;
  QString Ayuda;
  Color ColorTexto = Color::Negro;
};
