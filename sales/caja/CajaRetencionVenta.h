#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "taxes/ICajaRetencionVenta.h"

// A cash sale's withholding difference as a cash movement of the
// workstation's register: an entry "ABORET" when less is withheld now (the
// customer pays it in), an exit "DEVRET" when more is (it is handed back),
// in cash, described "RETENCIONES VENTA " and the sale's key. The register
// must be open: its lock is taken first, in the caller's transaction.
class CajaRetencionVenta : public ICajaRetencionVenta {
 public:
  using FuenteSesion = std::function<SesionCaja()>;
  explicit CajaRetencionVenta(FuenteSesion sesion = {}, CacheCaja& cache = CacheCaja::Proceso());

  bool AsentarDiferencia(clsDB& db, qint32 idVenta, const Monto& diferencia, QString& motivo) override;

 private:
  FuenteSesion sesion_;
  CacheCaja& cache_;
};
