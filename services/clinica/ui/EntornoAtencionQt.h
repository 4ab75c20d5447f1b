#pragma once
#include "clinica/EntornoAtencion.h"

class QWidget;

// The reception's and the specialist's environment with the program's own
// windows: the service history window, and the order operations' dialogs
// over the window that owns them.
class EntornoAtencionQt : public EntornoAtencion {
 public:
  explicit EntornoAtencionQt(QWidget* dueno);
  bool MostrarHistorialServicios(const PeticionHistorial& p, RetornoHistorial& r, QObject* dueno) override;
  // The specialist's appointments window, modal over dueno.
  void CitasProgramadas(QObject* dueno) override;
};
