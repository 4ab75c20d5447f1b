/*
 * Answers what withholdings and later payments ask of cash and receivables by handing each
 * question to the class that owns it. The session is taken anew for each call that needs it, while
 * the box cache is shared. Writing payments follows a fixed order: lot, workstation's box, hold on
 * the box, then the lines. The methods given a connection work on that one; the others take the
 * configured database.
 */
#include "cobros/CobrosVenta.h"

#include <stdexcept>

#include "caja/BloqueoCaja.h"
#include "caja/CajaVentas.h"
#include "caja/MovimientosCaja.h"
#include "clsDB.h"
#include "cobros/CreditoCliente.h"
#include "nucleo/Core.h"
#include "RegistroServicios.h"
#include "taxes/ICalculadoraRetencionISLR.h"
#include "taxes/clsRetencionISLR.h"

CobrosVenta::CobrosVenta(FuenteBase base, FuenteSesion sesion, CacheCaja& cache)
    : base_(base ? std::move(base) : FuenteBase(&Core::BaseDatosAplicacion)),
      sesion_(sesion ? std::move(sesion) : FuenteSesion(&SesionCaja::DeLaAplicacion)),
      cache_(cache) {}

bool CobrosVenta::CajaAbierta() {
  clsDB* db = base_();
  if (!db || !db->EstaAbierta()) return false;
  // A state that could not be read counts as closed, so no money is taken on a doubt.
  return CajaVentas(*db, sesion_(), cache_).EstadoCajaActual(QString()).value_or(false);
}

bool CobrosVenta::VentaTieneFacturaOCuenta(clsDB& db, qint32 idVenta, bool& tiene) {
  bool leido = false;
  // The ledger check answers false both for "none" and for a failed read; the flag separates them,
  // so `tiene` means something only when this returns true.
  tiene = CreditoCliente(db).VentaTieneFacturaOCuenta(idVenta, false, &leido);
  return leido;
}

bool CobrosVenta::MontoPagadoVenta(clsDB& db, qint32 idVenta, Monto& pagado) {
  return MovimientosCaja(db, sesion_(), cache_).MontoPagadoVenta(idVenta, pagado);
}

bool CobrosVenta::GuardarPagosVenta(clsDB& db, const PagosVenta& pagos, qint32 idVenta, QString& motivo) {
  SesionCaja s = sesion_();
  // One lot for every row of the payment.
  const qint32 lote = s.LoteAbierto(db);
  // From here the session answers with the lot already read, whichever connection asks. It must be
  // replaced before the session is handed to the box, the lock and the lines below.
  s.loteAbierto = [lote](clsDB&) { return lote; };
  CajaVentas caja(db, s, cache_);
  const QString idCaja = caja.CajaEstacion(false);
  // An empty text means the box was taken; anything else is the reason for refusing, and no line
  // has been written yet.
  motivo = BloqueoCaja(db, s, cache_).Tomar(idCaja);
  if (!motivo.isEmpty()) return false;
  // A further payment on the sale: its lines become rows of the sale
  // beside those already there. Lines given without an amount to pay pay
  // what they bring.
  PagosVenta lineas = pagos;
  if (lineas.APagar().esCero()) lineas.SetMontoAPagar(lineas.TotalImporte());
  lineas.SetSesion(s);
  lineas.SetCacheCaja(&cache_);
  QString enCaja = idCaja;
  try {
    // A payment without lines succeeds with nothing written, but only after the box was taken, so
    // a refused box still fails it.
    if (lineas.Lineas().empty()) return true;
    if (lineas.AgregarRenglonesVenta(db, idVenta, enCaja, true, true)) return true;
  } catch (const std::exception&) {
    // Exceptions stop here and become a reason, so callers need to test only the result. This
    // method itself neither begins nor ends a transaction.
    motivo = QStringLiteral("Monto fuera de rango");
    return false;
  }
  motivo = lineas.UltimoMotivo();
  return false;
}

std::optional<bool> CobrosVenta::PrepararRetencionISLR(const Monto& montoTotalRestanteAPagar, bool pedirMontoInicial,
                                                       RetencionISLRVenta& valores) {
  clsDB* db = base_();
  // Three outcomes: nothing without a database or calculator, false when the preparation did not
  // go through, true with the values filled.
  if (!db || !RegistroServicios::Instalado<ICalculadoraRetencionISLR>()) return std::nullopt;
  clsRetencionISLR r(*db);
  if (!r.Preparar(montoTotalRestanteAPagar, 0, 0, pedirMontoInicial)) return false;
  const typeRetencionISLR v = r.Valores();
  // Filled apart and assigned at the end, so the caller's values change only on success.
  RetencionISLRVenta e;
  e.AplicaRetISLR = true;
  e.RetISLR_idRetencion = v.CodigoRetencion;
  e.RetISLR_Concepto = v.Concepto;
  e.RetISLR_PersoneriaBeneficiario = v.Persona;
  e.RetISLR_DomicilioBeneficiario = v.Domicilio;
  e.RetISLR_Base = v.Base;
  // The sale keeps its rate to four decimals, as its column does.
  e.RetISLR_Alicuota = v.Porcentaje.aMonto();
  e.RetISLR_Monto = v.Retencion;
  e.RetISLR_Sustraendo = v.Sustraendo;
  valores = e;
  return true;
}
