#pragma once
#include <QString>

// An article that may fill a category of an installation template, with
// its unit and its current description.
struct CandidatoInstalacion {
  QString idItem;
  QString idUnidad;
  QString Descripcion;

  bool operator==(const CandidatoInstalacion&) const = default;
};
