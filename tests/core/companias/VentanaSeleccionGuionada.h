#pragma once
// A company selection window whose user is scripted: it fills and fixes as
// the real one does and, when shown, moves to a line and accepts, cancels
// or closes. It tells the test whether it was shown and how the cancel
// button was left.
#include <memory>

#include "companias/SeleccionCompaniaSinVentana.h"

struct GuionSeleccion {
  enum class Accion { Aceptar, Cancelar, Cerrar };
  int fila = 0;
  Accion accion = Accion::Aceptar;
  // Filled in by the window.
  int vecesMostrada = 0;
  bool cancelarHabilitado = false;
  QStringList lineas;
};

class VentanaSeleccionGuionada : public SeleccionCompaniaSinVentana {
 public:
  explicit VentanaSeleccionGuionada(GuionSeleccion& guion) : guion_(guion) {}

  void HabilitarCancelar(bool habilitar) override { guion_.cancelarHabilitado = habilitar; }
  bool MostrarModal() override {
    ++guion_.vecesMostrada;
    guion_.lineas = lista().Lineas();
    lista().Seleccionar(guion_.fila);
    if (guion_.accion == GuionSeleccion::Accion::Cancelar && !guion_.cancelarHabilitado) return false;
    return guion_.accion == GuionSeleccion::Accion::Aceptar;
  }

  static IVentanaSeleccionarCompania::Fabrica fabrica(GuionSeleccion& guion) {
    return [&guion]() -> std::unique_ptr<IVentanaSeleccionarCompania> {
      return std::make_unique<VentanaSeleccionGuionada>(guion);
    };
  }

 private:
  GuionSeleccion& guion_;
};
