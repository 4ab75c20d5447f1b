#pragma once
#include <QString>
#include <QtGlobal>

// The printer models of the Epson family this system tells apart, and the
// widths of the texts each one prints.
class ModeloEpson {
 public:
  enum Modelo { PF220, PT100, PF300 };

  // Trimmed and upper-cased: "PF300" and "PT100" name theirs, anything
  // else is a PF220.
  static Modelo Desde(const QString& texto);
  static QString Nombre(Modelo m);

  // The customer's name in the document header; `modo` is the operating
  // mode (0 the old decree, 1 the 2008 rules).
  static int AnchoNombre(Modelo m, qint32 modo);
  // An item's description and its discount text.
  static int AnchoDescripcion(Modelo m);
  // Free-text lines inside a fiscal document: columns and line count.
  static int ColumnasTextoLibre(Modelo m);
  static int LineasTextoLibre(Modelo m);
  // A line of a non-fiscal document.
  static int AnchoNoFiscal(Modelo m);
  static constexpr int kAnchoRIF = 14;
};
