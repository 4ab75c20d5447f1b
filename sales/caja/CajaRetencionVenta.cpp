/*
 * Turns a withholding difference into one cash movement, after taking the register's lock in the
 * caller's transaction. The register is looked up once, so that the lock and the movement name the
 * same one.
 */
#include "caja/CajaRetencionVenta.h"

#include "caja/BloqueoCaja.h"
#include "caja/CajaVentas.h"
#include "caja/MovimientosCaja.h"
#include "clsDB.h"

CajaRetencionVenta::CajaRetencionVenta(FuenteSesion sesion, CacheCaja& cache)
    : sesion_(sesion ? std::move(sesion) : FuenteSesion(&SesionCaja::DeLaAplicacion)), cache_(cache) {}

bool CajaRetencionVenta::AsentarDiferencia(clsDB& db, qint32 idVenta, const Monto& diferencia, QString& motivo) {
  // No difference needs no movement, so it succeeds even with the register closed.
  if (diferencia.esCero()) return true;
  const SesionCaja s = sesion_();
  const QString caja = CajaVentas(db, s, cache_).CajaEstacion(false);
  // The lock first: a closed register refuses the movement with its reason.
  motivo = BloqueoCaja(db, s, cache_).Tomar(caja);
  if (!motivo.isEmpty()) return false;
  // The sign picks the direction: 15 is an ABORET entry, -15 a DEVRET exit, and the amount is
  // handed on with its sign.
  const bool entrada = !diferencia.esNegativo();
  if (MovimientosCaja(db, s, cache_)
          .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QStringLiteral("RETENCIONES VENTA ") + QString::number(idVenta),
                                 entrada, entrada ? QStringLiteral("ABORET") : QStringLiteral("DEVRET"), diferencia,
                                 QString(), 0, caja))
    return true;
  motivo = QStringLiteral("No se pudo registrar el movimiento de caja de la retención.");
  return false;
}
