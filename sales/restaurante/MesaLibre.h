#pragma once
#include <QString>

// A table a waiter may take: active and not held by another user's open
// account.
struct MesaLibre {
  QString idAmbiente;
  QString idMesa;
  QString Descripcion;
};
