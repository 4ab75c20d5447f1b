#pragma once
#include <QByteArray>
#include <QString>

#include "perifericos/ResultadoPeriferico.h"

// A drawer or display reached through the workstation's OPOS devices, as
// DispositivoSerial drives it (port -3). Its members run on the devices'
// worker thread, each bounded by the device's own waits.
class IPuertoOPOS {
 public:
  virtual ~IPuertoOPOS() = default;
  // Claims the drawer with enabling, opens it (a serial drawer with
  // `apertura` when not empty) and releases it with disabling.
  virtual ResultadoPeriferico AbrirGaveta(const QByteArray& apertura) = 0;
  // Shows two lines; the display stays claimed between frames.
  virtual ResultadoPeriferico MostrarLineas(const QString& linea1, const QString& linea2) = 0;
  virtual int Columnas() const = 0;
};
