#pragma once
#include <QString>

#include <optional>

#include "actualizacion/VersionPrograma.h"

// The one rule by which every version decision of the system compares two
// program versions.
class ComparadorVersiones {
 public:
  // True exactly when version 1 is strictly greater than version 2: Majors,
  // then Minors, then Revisions decide; equal versions give false.
  static bool EsVersionMayor(int Major1, int Minor1, int Revision1, int Major2, int Minor2, int Revision2);
  static bool EsVersionMayor(const VersionPrograma& v1, const VersionPrograma& v2);

  // A version written as "Major.Minor.Revision". Missing trailing parts
  // count as 0 ("2" is 2.0.0), leading zeros are ignored ("1.02" is 1.2.0).
  // Nothing when the text is empty, has more than three parts, or a part
  // that is not a non-negative whole number.
  static std::optional<VersionPrograma> LeerVersion(const QString& texto);

  // Version texts compared as above. A text that cannot be read is never
  // newer, nor is anything newer than it: an unreadable version must not
  // be taken for an update.
  static bool EsVersionMayor(const QString& v1, const QString& v2);
};
