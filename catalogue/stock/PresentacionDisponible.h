#pragma once
#include <QString>

// A unit of an item that a kind of transaction may use, as the presentation
// picker lists it.
struct PresentacionDisponible {
  QString idUnidad;
  QString Descripcion;
};
