#pragma once
#include <QString>

// What the options window needs of the point-of-sale hub: the valid range of
// each button slot of its layout and the names of the hub's tasks.
class DisposicionPuntoDeVenta {
 public:
  // Slots 1 to 4 are sale buttons (0 shop, 1 touch menu); 10 and 11 the F11
  // and F12 task buttons (tasks 0 to 5).
  static constexpr int kSlotTareaF11 = 10;
  static constexpr int kSlotTareaF12 = 11;
  static constexpr int kNumeroTareas = 6;

  // Keeps Valor when it lies in its slot's range, else replaces it by
  // PorDefecto.
  static void ValidarDisposicion(int Slot, int& Valor, int PorDefecto);
  // "Precios", "Entrada", "Compras", "Servicios", "Cuentas", "VelmoraWeb";
  // empty for any other index.
  static QString NombreTarea(int Indice);
};
