#pragma once
#include <QString>
#include <QtGlobal>

class QObject;
struct ComprobanteRetencionVenta;
struct EstadoCuentaVenta;

// The small modal windows the selling windows open for one answer: the
// summed items of a sale, the barcode of a ticket, the withholding voucher
// of a sale. The floor's windows install them; without them every window answers as
// closed, so unattended runs never block.
class IVentanasVenta {
 public:
  enum ResultadoEstadoCuenta : qint32 { Cerrado = 0, ImprimirConMonto = 1, ImprimirSinMonto = 2 };

  virtual ~IVentanasVenta() = default;

  // The summed items with "Imprimir con Monto", "Imprimir sin Monto" and
  // "Cerrar".
  virtual qint32 MostrarEstadoDeCuentaVenta(const EstadoCuentaVenta& /*estado*/) { return Cerrado; }
  // The code read from a ticket's barcode (its digits without the check
  // digit); empty when none was accepted.
  virtual QString PedirCodigoBarras(QObject* /*dueno*/) { return {}; }
  // The voucher, its period and the document's date as the user leaves
  // them; false when cancelled (the record is then as it came).
  virtual bool PedirComprobanteRetencionVenta(ComprobanteRetencionVenta& /*comprobante*/) { return false; }
};
