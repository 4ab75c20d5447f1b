#pragma once
#include <optional>
#include <string>

// A program version Major.Minor.Revision as the helper reads it: from a
// version file ("Velmora 0.11.1328", the same line `Velmora --version`
// prints) or from a Debian package's Version field ("0.11.1328-1").
struct VersionPaquete {
  long Major = 0;
  long Minor = 0;
  long Revision = 0;

  // "Velmora <version>" with an optional line end.
  static std::optional<VersionPaquete> DeLineaVersion(const std::string& texto);
  // A Debian version: an optional "<epoch>:" is refused, anything after the
  // three numbers ("-1", "~rc1") is ignored.
  static std::optional<VersionPaquete> DeVersionDebian(const std::string& texto);

  bool MasRecienteQue(const VersionPaquete& otra) const;
  std::string Texto() const;
};
