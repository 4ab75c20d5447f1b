/*
 * Orders program versions and reads them from text. The text and struct overloads both end in the
 * six-number comparison, so one ordering rule serves them all.
 */
#include "actualizacion/ComparadorVersiones.h"

#include <QStringList>

bool ComparadorVersiones::EsVersionMayor(int Major1, int Minor1, int Revision1, int Major2, int Minor2,
                                         int Revision2) {
  // The first part that differs decides: for 2.10.0 against 2.9.5 the Majors are equal, and 10 > 9
  // gives true without looking at the Revisions.
  if (Major1 != Major2) return Major1 > Major2;
  if (Minor1 != Minor2) return Minor1 > Minor2;
  return Revision1 > Revision2;
}

bool ComparadorVersiones::EsVersionMayor(const VersionPrograma& v1, const VersionPrograma& v2) {
  return EsVersionMayor(v1.Major, v1.Minor, v1.Revision, v2.Major, v2.Minor, v2.Revision);
}

std::optional<VersionPrograma> ComparadorVersiones::LeerVersion(const QString& texto) {
  const QString limpio = texto.trimmed();
  if (limpio.isEmpty()) return std::nullopt;
  const QStringList partes = limpio.split(QLatin1Char('.'));
  if (partes.size() > 3) return std::nullopt;
  int numeros[3] = {0, 0, 0};
  for (qsizetype i = 0; i < partes.size(); ++i) {
    const QString& p = partes[i];
    // Only digits: no sign, no blanks inside, no empty part ("1..2").
    if (p.isEmpty()) return std::nullopt;
    for (const QChar c : p)
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    const int n = p.toInt(&ok);
    // A part made only of digits can still overflow int, as 99999999999 does; the whole text is
    // then refused.
    if (!ok) return std::nullopt;
    numeros[i] = n;
  }
  return VersionPrograma{numeros[0], numeros[1], numeros[2]};
}

bool ComparadorVersiones::EsVersionMayor(const QString& v1, const QString& v2) {
  const auto a = LeerVersion(v1);
  const auto b = LeerVersion(v2);
  return a && b && EsVersionMayor(*a, *b);
}
