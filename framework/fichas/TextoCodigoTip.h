#pragma once
#include <QString>

// The texts of the hint under a card's code box while no record is loaded:
// type a code and press Enter, or press Space to search.
class TextoCodigoTip {
 public:
  // ' de "<nombre>"', or empty for an empty name.
  static QString Fragmento(const QString& nombre);
  // The markup for a label that shows it: a rounded grey frame with the
  // fragment in bold and the keys in italics. The fragment goes in as it is
  // (it comes from the string table).
  static QString TextoTipCodigo(const QString& fragmento);
  // The plain sentence for a label without markup.
  static QString TextoPlano(const QString& fragmento);
};
