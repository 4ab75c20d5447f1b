#pragma once
#include <QString>
#include <QtGlobal>

// The code mask of a chart of accounts: a sequence of level patterns, each
// ending in ".", where every digit position is written "[0-9]". The mask
// fixes how many levels the plan's accounts have, the regular expression a
// shown code of each level must match and the pattern the user is shown
// ("9.99" for the second level of "[0-9].[0-9][0-9].[0-9][0-9][0-9].").
class MascaraPlanCuentas {
 public:
  // How a new shown code stands against its level and required prefix.
  enum class Validez { Valido, FueraDePatron, FueraDePrefijo };

  explicit MascaraPlanCuentas(const QString& mascara = {});

  const QString& Mascara() const { return mascara_; }
  // The number of "." of the mask.
  qint32 Niveles() const { return niveles_; }
  // "^" + the mask up to level k without its final "." + "$"; empty for a
  // level the mask does not have.
  QString ExpresionNivel(qint32 nivel) const;
  // The same part of the mask with each "[0-9]" written "9".
  QString PatronNivel(qint32 nivel) const;
  // A shown code offered for level k under the prefix: trimmed, it must
  // match the level's expression as a whole, then begin with the prefix
  // (case-sensitive).
  Validez ValidarCodigo(const QString& codigo, qint32 nivel, const QString& prefijo) const;

 private:
  // The part of the mask before the k-th "."; false for a level it lacks.
  bool parteNivel(qint32 nivel, QString& parte) const;

  QString mascara_;
  qint32 niveles_ = 0;
};
