#pragma once
#include <QtGlobal>

class EntornoVenta;
struct EstadoEntradaPos;

// The rights a line typed in the keyboard sale window needs before it is
// added. A price changed by hand needs the right to change prices; a
// discount changed by hand needs the right to give a discount, and without
// it a supervisor may authorise a line discount. Each changed value asks
// for its own right: a line with both a new price and a new discount is
// added only when both are granted.
class AutorizacionEntradaPos {
 public:
  static constexpr qint32 kPermisoCambiarPrecio = 154;
  static constexpr qint32 kPermisoDescuentoGlobal = 266;
  static constexpr qint32 kPermisoDescuentoRenglon = 257;

  // permitirCambiarPrecio and descuentoConcedido are the rights the user
  // already holds (154 and 266, read without prompting); a missing one is
  // asked through the entorno with the authorisation prompt and the
  // refusal message. True when the line may be added.
  static bool Autorizar(const EstadoEntradaPos& estado, bool permitirCambiarPrecio, bool descuentoConcedido,
                        EntornoVenta& entorno);
};
