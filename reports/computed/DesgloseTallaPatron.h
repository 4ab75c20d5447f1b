#pragma once
#include <QString>
#include <QtGlobal>
#include <array>

// The readable size breakdown of a sales row whose lines carry a size
// pattern: the pattern's title, a blank, then each size with a quantity as
// "caption:sum", joined by ", ", and a full stop ("Calzado 38:2, 40:1.").
// Sizes whose sum is 0 are left out; a row without sizes still reads the
// title, the blank and the full stop.
class DesgloseTallaPatron {
 public:
  static constexpr int kTallas = 36;

  // A pattern of CantidadesPatrones: its title and the captions T01-T36.
  struct Patron {
    QString Titulo;
    std::array<QString, kTallas> Tallas;
  };
  // The sums SC01-SC36 of one row.
  using Sumas = std::array<qint64, kTallas>;

  static QString Texto(const Patron& patron, const Sumas& sumas);

  // "01" to "36": the suffix of the columns of size n (1 based).
  static QString Sufijo(int n);
};
