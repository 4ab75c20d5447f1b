#pragma once
#include <functional>

#include "EntornoTraslado.h"
#include "fichas/FabricaFichas.h"

class frmTraslado;

// Installs the transfer windows: card 40 (its normal variant; the quick
// transfer window is the lite variant, installed by its own part) and card
// 94, the same window in request mode.
class RegistroFichasTraslado {
 public:
  static constexpr qint32 kFichaTraslado = 40;
  static constexpr qint32 kFichaSolicitudes = 94;

  static void Registrar();
  static void Quitar();
  // The window of card 40's normal variant (or of card 94) on an
  // environment.
  static frmTraslado* Crear(EntornoTraslado entorno, bool diferido);
  // Card 40's lite variant; unset: not available.
  static void EstablecerFabricaRapida(FabricaFichas::Fabrica fabrica);
  // Where the windows take their environment from; unset: the
  // application's.
  static void EstablecerEntorno(std::function<EntornoTraslado()> entorno);
  // Wires the parts that work inside a new window (export, approval).
  using Preparar = std::function<void(frmTraslado& ventana)>;
  static void EstablecerPreparacion(Preparar preparar);
};
