#pragma once
#include <QString>
#include <QtGlobal>

// How the insurer windows take what the user types: fee-schedule codes and
// the insurer's keys are trimmed, upper-cased and stripped of every blank;
// the descriptions of the fee schedule are upper-cased and kept on one line.
class CodigosAseguradora {
 public:
  // The columns' widths.
  static constexpr qint32 kLargoCodigo = 50;
  static constexpr qint32 kLargoClave = 50;
  static constexpr qint32 kLargoDescripcion = 255;

  // Upper case, without any blank (spaces, tabs, line breaks).
  static QString NormalizarCodigo(const QString& texto);
  // The insurer's authorisation key, as a code.
  static QString NormalizarClave(const QString& texto) { return NormalizarCodigo(texto); }
  // Upper case and trimmed; every line break (CR, LF or the pair) removed,
  // the lines joined without a separator.
  static QString NormalizarDescripcion(const QString& texto);

  // A list that needs a choice opens with a placeholder entry, except when
  // it holds exactly one real entry (which is then chosen at once).
  static bool LlevaMarcador(qsizetype entradas) { return entradas != 1; }
};
