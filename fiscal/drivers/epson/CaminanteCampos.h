#pragma once
#include <QString>

// Walks the fields of a text split by delimiter characters. A run of
// delimiters counts as one, so a field is never empty. Each walker keeps its
// own text and place: two walks, or two printers on two threads, never lose
// each other's place.
class CaminanteCampos {
 public:
  // A non-empty text starts a new walk of it; an empty one goes on with
  // the current walk. Every character of `delimitadores` ends a field. An
  // empty result means the walk is over.
  QString SiguienteCampo(const QString& texto, const QString& delimitadores);

 private:
  QString texto_;
  qsizetype posicion_ = 0;  // next character to look at, from 0
};
