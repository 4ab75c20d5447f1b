#include "posteo/CobroPosteoVenta.h"

#include <QStringList>

#include <stdexcept>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "caja/BloqueoCaja.h"
#include "caja/CajaVentas.h"
#include "caja/MovimientosCaja.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "cobros/CuentaConsumidorFinal.h"
#include "cobros/CuentaPorCobrarVenta.h"
#include "cobros/IVentanasCobro.h"
#include "cobros/ImpuestosCuentaVenta.h"
#include "cobros/ReglasFormaDePago.h"
#include "dialogos/DialogosInstalados.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "venta/TotalesDocumentoVenta.h"

CobroPosteoVenta::CobroPosteoVenta(FuenteSesion sesion, CacheCaja& cache)
    : fuente_(std::move(sesion)), cache_(cache) {}

SesionCaja CobroPosteoVenta::sesion(clsDB& db, const EncabezadoVenta& e) const {
  SesionCaja s = fuente_ ? fuente_() : SesionCaja::DeLaAplicacion();
  // One reading of the clock and of the lot for the whole posting: the
  // sale is dated before its transaction, and asking again inside it would
  // cost a statement a row.
  const QDateTime fecha = e.FechaCreacion.isValid() ? e.FechaCreacion : s.Ahora();
  s.ahora = [fecha] { return fecha; };
  const qint32 lote = s.LoteAbierto(db);
  s.loteAbierto = [lote](clsDB&) { return lote; };
  return s;
}

std::function<QStringList()> CobroPosteoVenta::otrasFormas(clsDB& db, const SesionCaja& s, const EncabezadoVenta& e) {
  // The payment window of a return offers the box's forms: a refund in it
  // goes back through the box (the customer's account was its own choice,
  // made before the window), so that is not offered to the cashier.
  return [&db, &s, &e] {
    return ReglasFormaDePago(db, s).FormasSinEfectivo(-e.GranTotal, e.PuntoDeVenta ? 1 : 0);
  };
}

bool CobroPosteoVenta::LineasPago(const PagosVenta& pagos, const Monto& total, PagosVenta& lineas,
                                  QString& motivo) {
  try {
    lineas = pagos;
    lineas.SetMontoAPagar(total);
    if (pagos.ProcesarSoloEfectivo() || pagos.Lineas().empty()) {
      // The quick cash amount (or no line at all) pays the total in cash;
      // what was tendered above it goes back as change.
      // The amount typed is compared with the total to the cent, as it was
      // shown and as the sale stores it.
      const bool tecleado = pagos.ProcesarSoloEfectivo() && !total.esNegativo();
      if (tecleado && pagos.MontoSoloEfectivo() < TotalesDocumentoVenta::EnCentimos(total)) {
        motivo = QStringLiteral("El efectivo recibido no cubre el total de la venta.");
        return false;
      }
      lineas = PagosVenta();
      lineas.SetMontoAPagar(total);
      LineaFormaDePago efectivo;
      efectivo.idFormaDePago = CajaVentas::FormaDePagoEfectivo();
      efectivo.Monto = tecleado ? pagos.MontoSoloEfectivo() : total;
      lineas.AgregarLinea(efectivo);
    }
    if (!lineas.Listo()) {
      motivo = QStringLiteral("Los pagos no cubren el total de la venta.");
      return false;
    }
    if (!lineas.IngresarVueltoSilencioso()) {
      motivo = lineas.UltimoMotivo();
      return false;
    }
    return true;
  } catch (const std::exception&) {
    motivo = QStringLiteral("Monto fuera de rango");
    return false;
  }
}

bool CobroPosteoVenta::FilasPago(const PagosVenta& pagos, const Monto& total, std::vector<Fila>& filas,
                                 QString& motivo) {
  filas.clear();
  PagosVenta lineas;
  if (!LineasPago(pagos, total, lineas, motivo)) return false;
  for (const LineaFormaDePago& l : lineas.Lineas())
    filas.push_back({l.idFormaDePago.trimmed(), l.RequiereBanco ? l.idBanco.trimmed() : QString(),
                     l.RequiereNumero ? l.Numero.trimmed() : QString(), l.Monto});
  return true;
}

ResultadoPasoVenta CobroPosteoVenta::RegistrarPagos(clsDB& db, const EncabezadoVenta& e, const PagosVenta& pagos,
                                                    bool ventaNueva) {
  PagosVenta lineas;
  QString motivo;
  if (!LineasPago(pagos, e.GranTotal, lineas, motivo)) return {false, motivo};
  const SesionCaja s = sesion(db, e);
  MovimientosCaja movimientos(db, s, cache_);
  // A stored sale whose payments are already in the box is not paid twice.
  // A new sale has none, and is spared the look. Lines that come with the
  // sale's recorded payments loaded are the rest of its payment: the new
  // ones are written and the recorded ones skipped, never dropped.
  bool grabadas = false;
  bool nuevas = false;
  for (const LineaFormaDePago& l : lineas.Lineas()) (l.idMovimiento > 0 ? grabadas : nuevas) = true;
  if (!ventaNueva && !(grabadas && nuevas)) {
    const std::optional<bool> pagada = movimientos.VentaTieneMovimientos(e.idVenta);
    if (!pagada) return {false, QStringLiteral("No se pudieron leer los pagos de la venta.")};
    if (*pagada) return {true, {}};
  }
  // The box as it is now, on this transaction: another station may have
  // closed it since this one last looked.
  CajaVentas caja(db, s, cache_);
  QString idCaja = caja.CajaEstacion(false);
  // The register's lock, in this transaction: a closing of another
  // station waits for this sale or sees it and starts over.
  const QString cerrada = BloqueoCaja(db, s, cache_).Tomar(idCaja);
  if (!cerrada.isEmpty()) return {false, cerrada};
  // A refund takes from the drawer no more cash than it holds, read under
  // the register's lock.
  if (const QString corto = caja.MotivoEfectivoInsuficiente(
          idCaja, e.GranTotal.esNegativo() ? EfectivoDevuelto(lineas) : Monto(), otrasFormas(db, s, e), false);
      !corto.isEmpty())
    return {false, corto};
  lineas.SetSesion(s);
  lineas.SetCacheCaja(&cache_);
  if (!lineas.AgregarRenglonesVenta(db, e.idVenta, idCaja, true, true)) return {false, lineas.UltimoMotivo()};
  return {true, {}};
}

Monto CobroPosteoVenta::EfectivoDevuelto(const PagosVenta& lineas) {
  Monto efectivo;
  for (const LineaFormaDePago& l : lineas.Lineas()) {
    const QString forma = l.idFormaDePago.trimmed();
    if (forma.compare(CajaVentas::FormaDePagoEfectivo(), Qt::CaseInsensitive) == 0 ||
        forma.compare(CajaVentas::FormaDePagoVuelto(), Qt::CaseInsensitive) == 0)
      efectivo += l.Monto;
  }
  return efectivo.esNegativo() ? -efectivo : Monto();
}

ResultadoPasoVenta CobroPosteoVenta::EfectivoAlcanza(clsDB& db, const EncabezadoVenta& e, const PagosVenta& pagos,
                                                     const Monto& total, bool aCuentaDelCliente) {
  if (!total.esNegativo()) return {true, {}};
  PagosVenta lineas;
  QString motivo;
  if (!LineasPago(pagos, total, lineas, motivo)) return {false, motivo};
  const SesionCaja s = sesion(db, e);
  CajaVentas caja(db, s, cache_);
  const QString corto = caja.MotivoEfectivoInsuficiente(caja.CajaEstacion(false), EfectivoDevuelto(lineas),
                                                        otrasFormas(db, s, e), aCuentaDelCliente);
  return {corto.isEmpty(), corto};
}

ResultadoPasoVenta CobroPosteoVenta::DestinoDevolucion(const EncabezadoVenta& e, const Monto&, bool touch,
                                                       DestinoDevolucionVenta::Destino& destino) {
  auto seguridad = RegistroServicios::obtener<ServiciosSeguridad>();
  DestinoDevolucionVenta::Derechos d;
  d.consumidorFinal = CuentaConsumidorFinal::Es(e.idCliente);
  d.caja = seguridad->VerificarPermiso(DestinoDevolucionVenta::kPermisoDevolverPorCaja, QString(), QString(), false,
                                       false);
  d.cuenta =
      seguridad->VerificarPermiso(DestinoDevolucionVenta::kPermisoCreditoCuenta, QString(), QString(), false, false);
  const bool tactil = touch || Servicio<IVentanasCobro>()->SoportaTouch();
  QString sinDerechos, motivo;
  destino = DestinoDevolucionVenta::Elegir(
      d, (fuente_ ? fuente_() : SesionCaja::DeLaAplicacion()).usuario,
      [tactil](const QString& titulo, const QString& caja, const QString& cuenta) {
        return DialogosInstalados::PromptOpciones(tactil, 2, 1, titulo, caja, cuenta);
      },
      sinDerechos, motivo, e.DescripcionCliente.trimmed().isEmpty() ? e.idCliente : e.DescripcionCliente);
  if (!sinDerechos.isEmpty())
    ServicioMensajes::MsgBox(sinDerechos, vb::Exclamation, DestinoDevolucionVenta::TituloSinDerechos());
  return {destino != DestinoDevolucionVenta::Destino::Ninguno, motivo};
}

ResultadoPasoVenta CobroPosteoVenta::EfectivoParaDevolver(clsDB& db, const EncabezadoVenta& e, const Monto& devolver,
                                                          bool soloEfectivo) {
  const SesionCaja s = sesion(db, e);
  CajaVentas caja(db, s, cache_);
  // The forms are read only when the drawer is short: they tell the
  // cashier what may still give the money back.
  QStringList formas;
  const QString corto = caja.MotivoEfectivoInsuficiente(
      caja.CajaEstacion(false), devolver,
      [&] {
        formas = ReglasFormaDePago(db, s).FormasSinEfectivo(devolver, e.PuntoDeVenta ? 1 : 0);
        return formas;
      },
      false);
  if (corto.isEmpty()) return {true, {}};
  return {!soloEfectivo && !formas.isEmpty(), corto};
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
  const bool ok = CuentaPorCobrarVenta(db, sesion(db, e)).Generar(e, acuerdo, deLaVenta, id, motivo);
  return {ok, motivo};
}

QString CobroPosteoVenta::DetallesPago(const PagosVenta& pagos, const QString& separador) {
  return pagos.DetallesTransaccion(separador, QString());
}
