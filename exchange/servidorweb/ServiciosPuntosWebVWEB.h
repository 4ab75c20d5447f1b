#pragma once
#include "ServiciosPuntosWeb.h"

// The marks of items modified for the web points, written on the caller's
// connection (inside its transaction) for the logged-in user. Installed by
// the program.
class ServiciosPuntosWebVWEB : public ServiciosPuntosWeb {
 public:
  static void Instalar();

  bool MarcarItemModificadoPuntos(const QString& idItem, clsDB& db) override;
};
