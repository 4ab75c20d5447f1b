#pragma once
#include <QString>

#include <optional>

#include "actualizacion/VersionPrograma.h"

// The version of the installed main program, as it tells it itself:
// "<program> --version" prints "Velmora <Major>.<Minor>.<Revision>" and
// ends before it opens any window or database.
class ExtraerVersion {
 public:
  static constexpr int kEsperaMs = 15000;

  // The main program beside this one ("Velmora" in the same folder).
  static QString RutaProgramaPrincipal();
  static std::optional<VersionPrograma> VersionProgramaPrincipal();
  // Any failure (missing file, no answer in time, another exit status, a
  // text of another form) gives nothing.
  static std::optional<VersionPrograma> VersionArchivo(const QString& ruta);
  // The one line "Velmora 0.11.1328" (a trailing line break allowed).
  static std::optional<VersionPrograma> LeerRespuesta(const QByteArray& salida);
};
