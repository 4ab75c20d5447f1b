#pragma once
#include "entradas/PosteoEntradaSalida.h"

// How a goods entry of the ordinary kind records its supplier's purchase
// in its posting: with the purchase options of the session (rights, box,
// payables) and the taxes the purchase takes from the entry's own rows,
// read inside the posting's transaction under the current rates and the
// supplier's withholding.
class CompraEntradaMercancia {
 public:
  static PosteoEntradaSalida::Entorno::CompraDeEntrada Crear(PosteoCompra::Opciones opciones);
};
