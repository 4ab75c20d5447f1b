#pragma once
#include <functional>

class FichaRegistro;

// Where card 0 finds its full variant (the customer card with every
// column): the full card's own registration installs its creator here, so
// the registry of card 0 does not depend on it. Until one is installed the
// short card stands in for it.
class FichaClientesCompleta {
 public:
  using Creador = std::function<FichaRegistro*()>;

  static void Instalar(Creador creador);
  // A new full card (owned by the caller), or nullptr without a creator.
  static FichaRegistro* Crear();
};
