#pragma once
#include <QtGlobal>

#include <functional>

#include "aplicacion/DependenciasAplicacion.h"

// The entry of the main program, after its presence marks: creates the one
// application object (whose start-up decides everything else), then hands
// the process to the fiscal print queue, to a batch job that runs once the
// calendar is ready, or to the start screen of the user's group and the
// main window.
class EntradaPrograma {
 public:
  struct Ganchos {
    // The start screen of the session user's group (a card number); -1
    // for none.
    std::function<qint32()> pantallaInicioGrupo;
    // Creates the main window and shows it (for the start screen given, or
    // -1); false when no window could be shown.
    std::function<bool(qint32 fichaInicio)> mostrarVentanaPrincipal;
  };

  // The process entry. True when a window now owns the session and the
  // event loop must run; the application object stays alive until the
  // program releases it (AplicacionActual::liberar). False when the process
  // ends now: everything has been released and CodigoSalida says how it
  // went.
  bool Main(DependenciasAplicacion dependencias, const Ganchos& ganchos);

  int CodigoSalida() const { return codigoSalida_; }

 private:
  bool terminar(int codigo);

  int codigoSalida_ = 0;
};
