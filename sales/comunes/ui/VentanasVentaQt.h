#pragma once
#include "comunes/IVentanasVenta.h"

// The selling windows' one-answer windows, shown modally.
class VentanasVentaQt : public IVentanasVenta {
 public:
  qint32 MostrarEstadoDeCuentaVenta(const EstadoCuentaVenta& estado) override;
  QString PedirCodigoBarras(QObject* dueno) override;
  bool PedirComprobanteRetencionVenta(ComprobanteRetencionVenta& comprobante) override;
};
