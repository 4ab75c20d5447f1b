#pragma once
#include <QString>
#include <QtGlobal>

// The fiscal print queue as a printing station sees it: a sale handed to
// the station that prints for the network. Installed through
// RegistroServicios by the queue; without it a queued sale is refused.
class IColaImpresionFiscal {
 public:
  virtual ~IColaImpresionFiscal() = default;
  // True when the sale is in the queue; the reason in *error otherwise.
  virtual bool EnviarVentaACola(qint32 idVenta, bool esAnulacion, QString* error) = 0;
  // The same, filed with the kind of document the sale prints as (0
  // invoice, 6 credit note: a returned sale, or an annulment), so that the
  // queue server settles and registers it under that kind.
  virtual bool EnviarDocumentoACola(qint32 idVenta, bool esAnulacion, qint32 tipoDocumento, QString* error) {
    (void)tipoDocumento;
    return EnviarVentaACola(idVenta, esAnulacion, error);
  }
};
