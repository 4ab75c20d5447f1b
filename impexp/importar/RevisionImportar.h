#pragma once
#include <functional>

class IClaseImportar;

// The seam between an importer and its review window: the window library
// installs how the review is shown; the importer calls Revisar() after
// reading and matching. Without a window installed (batch runs, tests that
// install none) nothing is shown and nothing is posted.
class RevisionImportar {
 public:
  // Shows the review of `importador` modally; true when the user proceeded
  // and the posting was committed.
  using Mostrar = std::function<bool(IClaseImportar& importador)>;
  static void Instalar(Mostrar mostrar);
  static bool Instalada();
  static bool Revisar(IClaseImportar& importador);
};
