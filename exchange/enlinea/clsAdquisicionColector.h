#pragma once
#include <QString>

#include <functional>
#include <vector>

#include "enlinea/typeDatosAdquisicionColector.h"

class QWidget;

// The items read from a portable data collector. It takes the port number
// and speed from the system options when it is made, runs one acquisition
// in the collector window on request (VentanaAdquirir) and keeps every item
// the window hands it; a later acquisition on the same object appends to
// them.
class clsAdquisicionColector {
 public:
  // The window that runs one acquisition into `clase`, shown modally over
  // `propietario`; it returns true when the collector sent its end mark
  // and no acknowledgement after it. Installed by the windows' library.
  using Ventana = std::function<bool(clsAdquisicionColector& clase, QWidget* propietario)>;
  static void EstablecerVentana(Ventana ventana);

  // Port and speed from the options "Colector Puerto" and "Colector BPS".
  clsAdquisicionColector();
  // Port and speed given (a port below 1 is none).
  clsAdquisicionColector(qint32 puerto, qint32 bps);

  bool DatosRecolectados() const { return datosRecolectados_; }
  qint32 NumeroDatos() const { return static_cast<qint32>(datos_.size()) - 1; }

  // One acquisition. Without a configured port it warns and opens nothing.
  void VentanaAdquirir(QWidget* propietario = nullptr);
  void AgregarDatos(const QString& codigo, qint32 Cantidad);
  // The item at 1-based `indice`; an empty one outside 1..NumeroDatos.
  typeDatosAdquisicionColector DatoActual(qint32 indice) const;

  qint32 NumeroPuerto() const { return puerto_; }
  // The line for the port: the speed then ",n,8,1" ("9600,n,8,1").
  const QString& Ajustes() const { return ajustes_; }

 private:
  qint32 puerto_ = 0;
  QString ajustes_;
  bool datosRecolectados_ = false;
  // Position 0 is never used: the items are numbered from 1.
  std::vector<typeDatosAdquisicionColector> datos_{1};
};
