#pragma once
#include <QtGlobal>

#include <functional>

// Whether a line with a typed unit price or a typed discount may be added
// to an office sale. A typed price needs right 154 and a typed discount
// right 257 when the user lacks them as standing rights (changing prices,
// 154; the global discount, 266); a line with both asks both, each of
// which a supervisor may authorise, so a discount never rides on the
// authorisation of a price.
class AutorizacionRenglonOficina {
 public:
  static constexpr qint32 kPermisoPrecio = 154;
  static constexpr qint32 kPermisoDescuento = 257;

  struct Linea {
    bool precioEditado = false;
    bool descuentoEditado = false;
  };
  struct Derechos {
    // The user's standing rights, read with the document.
    bool cambiarPrecio = false;
    bool descuentoGlobal = false;
  };
  // Asks a right with the supervisor prompt and the refusal shown.
  using Verificar = std::function<bool(qint32 permiso)>;

  static bool Autorizar(const Linea& l, const Derechos& d, const Verificar& verificar);
};
