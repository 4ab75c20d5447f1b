#pragma once
#include <QString>
#include <QStringList>

// The case cycle of the free-text prompt (F3): upper case, then title case
// with the Spanish small words in lower case, then lower case, and again.
// Case follows the letters' own rules (accented letters and ñ change too).
class CicloMayusculas {
 public:
  // The step the next Aplicar takes: 0 upper, 1 title, 2 lower.
  int Estado() const { return estado_; }
  void Reiniciar() { estado_ = 0; }

  // The text after the next step; an empty text is left as it is and the
  // cycle does not move.
  QString Aplicar(const QString& texto);

  // Every word with its first letter in upper case and the rest in lower
  // case; words are separated by space, tab, line feed, vertical tab, form
  // feed, carriage return and NUL.
  static QString TipoTitulo(const QString& texto);
  // Each small word written with a capital between two spaces (" De ")
  // back in lower case (" de "), word by word in the order of the list,
  // matching case exactly, left to right without overlap. A word at the
  // start of the text or of a line, or at its end, keeps its capital.
  static QString PalabrasMenoresEnMinuscula(const QString& texto);
  // The 27 small words, in the order they are lowered.
  static const QStringList& PalabrasMenores();

 private:
  int estado_ = 0;
};
