#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "venta/ICobrosVenta.h"

// What the withholdings and the payments on account of a stored sale ask
// of cash and receivables, answered by the cash box and the ledger
// themselves: the box's state read now, the sale's invoice or receivable,
// the sum of its cash movements and its further payments written into the
// open box. The windows (withholdings, payment entry, amounts) stay those
// of the installation.
class CobrosVenta : public ICobrosVenta {
 public:
  using FuenteBase = std::function<clsDB*()>;
  using FuenteSesion = std::function<SesionCaja()>;

  // With no database or session given, the application's.
  explicit CobrosVenta(FuenteBase base = {}, FuenteSesion sesion = {}, CacheCaja& cache = CacheCaja::Proceso());

  bool CajaAbierta() override;
  bool VentaTieneFacturaOCuenta(clsDB& db, qint32 idVenta, bool& tiene) override;
  bool MontoPagadoVenta(clsDB& db, qint32 idVenta, Monto& pagado) override;
  // One cash movement a payment line, in the company's currency, into
  // this workstation's box, which must be open now.
  bool GuardarPagosVenta(clsDB& db, const PagosVenta& pagos, qint32 idVenta, QString& motivo) override;
  // The income-tax calculator for a natural, resident payee; the rate as a
  // fraction. Nothing while no calculator is installed.
  std::optional<bool> PrepararRetencionISLR(const Monto& montoTotalRestanteAPagar, bool pedirMontoInicial,
                                            RetencionISLRVenta& valores) override;

 private:
  FuenteBase base_;
  FuenteSesion sesion_;
  CacheCaja& cache_;
};
