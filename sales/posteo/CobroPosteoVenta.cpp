#include "posteo/CobroPosteoVenta.h"

#include <QStringList>

#include <stdexcept>

#include "caja/CajaVentas.h"
#include "caja/MovimientosCaja.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "cobros/CuentaPorCobrarVenta.h"
#include "cobros/ImpuestosCuentaVenta.h"
#include "formato/FormatoValores.h"

namespace {

bool esEfectivo(const QString& forma) {
  return forma.trimmed().compare(CajaVentas::FormaDePagoEfectivo(), Qt::CaseInsensitive) == 0;
}

}  // namespace

CobroPosteoVenta::CobroPosteoVenta(FuenteSesion sesion, CacheCaja& cache)
    : fuente_(std::move(sesion)), cache_(cache) {}

SesionCaja CobroPosteoVenta::sesion(const EncabezadoVenta& e) const {
  SesionCaja s = fuente_ ? fuente_() : SesionCaja::DeLaAplicacion();
  // One reading of the clock and of the lot for the whole posting: the
  // sale is dated before its transaction, and asking again inside it would
  // cost a statement a row.
  const QDateTime fecha = e.FechaCreacion.isValid() ? e.FechaCreacion : s.Ahora();
  s.ahora = [fecha] { return fecha; };
  const qint32 lote = s.LoteAbierto();
  s.loteAbierto = [lote] { return lote; };
  return s;
}

bool CobroPosteoVenta::FilasPago(const PagosVenta& pagos, const Monto& total, std::vector<Fila>& filas,
                                 QString& motivo) {
  filas.clear();
  try {
    if (pagos.ProcesarSoloEfectivo || pagos.Pagos.empty()) {
      // The quick cash amount (or no line at all) pays the total in cash;
      // what was tendered above it went back as change.
      if (pagos.ProcesarSoloEfectivo && !total.esNegativo() && pagos.MontoSoloEfectivo < total) {
        motivo = QStringLiteral("El efectivo recibido no cubre el total de la venta.");
        return false;
      }
      filas.push_back({CajaVentas::FormaDePagoEfectivo(), {}, {}, total});
      return true;
    }
    Monto pagado;
    for (const PagoVenta& p : pagos.Pagos) {
      const Monto m = MovimientosCaja::MontoLocal(p);
      pagado += m;
      filas.push_back({p.idFormaPago.trimmed(), p.Banco.trimmed(), p.Referencia.trimmed(), m});
    }
    // A sale is paid up to its total; a return gives back all of it.
    const Monto vuelto = pagado - total;
    if (total.esNegativo() ? vuelto > Monto() : vuelto < Monto()) {
      motivo = QStringLiteral("Los pagos no cubren el total de la venta.");
      filas.clear();
      return false;
    }
    if (vuelto.esCero()) return true;
    for (Fila& f : filas)
      if (esEfectivo(f.idFormaDePago)) {
        f.Monto -= vuelto;
        return true;
      }
    filas.push_back({CajaVentas::FormaDePagoEfectivo(), {}, {}, -vuelto});
    return true;
  } catch (const std::exception&) {
    motivo = QStringLiteral("Monto fuera de rango");
    filas.clear();
    return false;
  }
}

ResultadoPasoVenta CobroPosteoVenta::RegistrarPagos(clsDB& db, const EncabezadoVenta& e, const PagosVenta& pagos,
                                                    bool ventaNueva) {
  std::vector<Fila> filas;
  QString motivo;
  if (!FilasPago(pagos, e.GranTotal, filas, motivo)) return {false, motivo};
  const SesionCaja s = sesion(e);
  MovimientosCaja movimientos(db, s, cache_);
  // A stored sale whose payments are already in the box is not paid twice.
  if (!ventaNueva) {
    const std::optional<bool> pagada = movimientos.VentaTieneMovimientos(e.idVenta);
    if (!pagada) return {false, QStringLiteral("No se pudieron leer los pagos de la venta.")};
    if (*pagada) return {true, {}};
  }
  // The box as it is now, on this transaction: another station may have
  // closed it since this one last looked.
  CajaVentas caja(db, s, cache_);
  const QString idCaja = caja.CajaEstacion(false);
  const QString cerrada = caja.MotivoCajaNoDisponible(idCaja);
  if (!cerrada.isEmpty()) return {false, cerrada};
  for (const Fila& f : filas)
    if (!movimientos.AgregarPagoVenta(e.idVenta, f.idFormaDePago, f.idBanco, f.Documento, f.Monto, idCaja))
      return {false, QStringLiteral("No se pudo registrar el pago ") + f.idFormaDePago +
                         QStringLiteral(" de la venta: ") + db.UltimoError().text()};
  return {true, {}};
}

ResultadoPasoVenta CobroPosteoVenta::PrepararCuentaPorCobrar(clsDB& db, const EncabezadoVenta& e,
                                                             AcuerdoCreditoVenta& acuerdo) {
  QString motivo;
  const bool ok =
      CuentaPorCobrarVenta(db, fuente_ ? fuente_() : SesionCaja::DeLaAplicacion())
          .Preparar(e, ClienteFijo, Preestablecido, acuerdo, motivo);
  return {ok, motivo};
}

ResultadoPasoVenta CobroPosteoVenta::RegistrarCuentaPorCobrar(clsDB& db, EncabezadoVenta& e,
                                                              const AcuerdoCreditoVenta& acuerdo,
                                                              clsImpuesto& impuestos) {
  ImpuestosCuentaVenta deLaVenta(impuestos);
  qint32 id = 0;
  QString motivo;
  const bool ok = CuentaPorCobrarVenta(db, sesion(e)).Generar(e, acuerdo, deLaVenta, id, motivo);
  return {ok, motivo};
}

QString CobroPosteoVenta::DetallesPago(const PagosVenta& pagos, const QString& separador) {
  const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
  QStringList partes;
  for (const PagoVenta& p : pagos.Pagos) {
    QString t = p.idFormaPago.trimmed().left(3);
    if (!p.Banco.trimmed().isEmpty()) t += QLatin1Char(' ') + p.Banco.trimmed().left(5);
    if (!p.Referencia.trimmed().isEmpty()) t += QLatin1Char(' ') + p.Referencia.trimmed();
    t += QStringLiteral(": ") + FormatoValores::formatear(p.MontoPago, mascara);
    partes << t;
  }
  QString texto = partes.join(separador).trimmed();
  while (texto.contains(QStringLiteral("  "))) texto.replace(QStringLiteral("  "), QStringLiteral(" "));
  return texto;
}
