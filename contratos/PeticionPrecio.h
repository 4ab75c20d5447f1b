#pragma once
#include <QString>

#include "numeros/Monto.h"

// The arguments of a price look-up as the libraries hand them to the price
// engine through the application object: what goes in, and what the engine
// leaves in the same members. The price choice dialog is never passed from
// outside: each look-up makes and unloads its own.
struct PeticionPrecio {
  // In.
  QString idItem;
  bool ForzarLista = false;             // search only idLista
  bool AvisarErrorAbriendo = false;
  bool AvisarErrorNoPrecio = true;
  bool PermitirAdicionManual = false;
  bool FixTeclaBug = false;
  bool CalcularExtranjero = false;
  QString ForzarDivisaExtranjera;       // accepted, no effect
  bool ForzarFactorCambio = false;      // accepted, no effect
  bool OverrideVigencia = false;
  bool ForzarExento = false;
  bool HabilitarSiemprePrecioManual = false;
  bool ChkGuardarPrecioSiempreHabilitado = false;
  bool PrecioVirtualForzarNoDesglosarComoDescuento = false;
  // Nobody to ask (a worker thread, a batch run): the preselected entry is
  // the price, and the engine opens no window and shows no message.
  bool Desatendido = false;

  // In and out.
  QString idLista;
  QString Unidad;                       // empty: the item's principal unit
  QString Capa;                         // lot code; empty: not known yet
  bool NoTienePrecioEnLista = false;

  // Out.
  Monto Precio;
  bool Exento = false;
  bool Importado = false;
  Monto PrecioExt;
  QString MonedaExt;
  Monto FactorCambio;
  bool PrecioManual = false;
  Monto DescuentoSugerido;
  QString TipoRetornado;
};
