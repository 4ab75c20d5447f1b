#include "opciones/DisposicionPuntoDeVenta.h"

#include <array>

void DisposicionPuntoDeVenta::ValidarDisposicion(int Slot, int& Valor, int PorDefecto) {
  const int maximo = (Slot == kSlotTareaF11 || Slot == kSlotTareaF12) ? kNumeroTareas - 1 : 1;
  if (Valor < 0 || Valor > maximo) Valor = PorDefecto;
}

QString DisposicionPuntoDeVenta::NombreTarea(int Indice) {
  static const std::array<const char16_t*, kNumeroTareas> nombres = {u"Precios",   u"Entrada", u"Compras",
                                                                     u"Servicios", u"Cuentas", u"VelmoraWeb"};
  if (Indice < 0 || Indice >= kNumeroTareas) return {};
  return QString::fromUtf16(nombres[static_cast<std::size_t>(Indice)]);
}
