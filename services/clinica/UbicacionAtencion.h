#pragma once
#include <QString>

// Where and by whom an attention is attended: set together, cleared
// together. Empty texts are written as NULL.
struct UbicacionAtencion {
  QString Ambiente;
  QString Mesa;
  QString Personal;
};
