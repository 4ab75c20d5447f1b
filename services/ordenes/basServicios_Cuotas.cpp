// Paying the instalments of an order's financed lines, by invoice or by a
// customer's advance (a receipt), covering them by an insurer, and
// reversing a receipt. A receipt and everything it changes on the order
// (the instalment's link, the plan re-split for a different amount, the
// lines' paid amounts, the order's flags and event) are stored in the
// advance's one transaction, under the order's stamp: of two stations
// paying one order one wins and the other stores nothing.
#include <QMetaType>
#include <algorithm>

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "ServiciosCuentas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "cobros/CuentaConsumidorFinal.h"
#include "fichas/ArgumentosAbrirFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/EntornoServicios.h"
#include "ordenes/FacturacionServicio.h"
#include "ordenes/IVentanaServicio.h"
#include "ordenes/VentanaFacturacionServicio.h"
#include "ordenes/basServicios.h"
#include "ordenes/typeFacturacionServicio.h"
#include "renglones/clsRenglonServicio.h"

namespace {

// Longest text stored as a receipt's concept or a reversal's event. Longer text is cut at the end,
// so in a concept a long description loses its tail while the instalment and order numbers in
// front of it stay.
constexpr qsizetype kLargoConcepto = 255;
// The currency's smallest amount, in which an instalment is billed.
const Monto kMinimoMoneda = clsRenglonServicio::MinimoMoneda();

// Open means neither paid nor covered. FacturarCuotaServicio compares this before and after the
// sale window to learn whether a re-split plan was settled in the meantime.
bool pendiente(const typeCuotaServicio& c) { return !c.Pagada() && !c.Cubierta(); }

// What the plan asks at position k: the initial payment is the plan's own.
Monto montoCuota(const typeFinanciamientoServicio& f, qint32 k) {
  // No range check is made here: k has to be a valid position, which the callers test against
  // NumeroCuotas() beforehand.
  return k == 0 ? f.MontoInicial : f.Cuotas[static_cast<size_t>(k)].MontoCuotaMasImpuesto;
}

// Amounts closer than the currency's least amount are the same.
bool mismoMonto(const Monto& a, const Monto& b) {
  // With no IDatosMonedas installed the comparison falls back to exact equality.
  if (const auto monedas = RegistroServicios::instalado<IDatosMonedas>()) {
    Monto x = a;
    return monedas->IgualMonto(x, b, false);
  }
  return a == b;
}

// Whether two plans owe the same amounts, instalment by instalment.
bool mismosMontos(const typeFinanciamientoServicio& a, const typeFinanciamientoServicio& b) {
  // The size test also keeps the loop inside b. The amounts are compared exactly, unlike in
  // mismoMonto, because putting a plan in cents moves them by less than the smallest amount and
  // even that shift has to be stored before the sale. MontoInicial is not compared.
  if (a.Cuotas.size() != b.Cuotas.size()) return false;
  for (size_t k = 0; k < a.Cuotas.size(); ++k)
    if (a.Cuotas[k].MontoCuotaMasImpuesto != b.Cuotas[k].MontoCuotaMasImpuesto ||
        a.Cuotas[k].MontoCuota != b.Cuotas[k].MontoCuota)
      return false;
  return true;
}

QString claveFila(qint32 renglon, qint32 cuota) {
  return u'_' + QString::number(renglon) + u'_' + QString::number(cuota);
}

// True as soon as one supply of a service line has no stock issue yet (idSalida is 0). Lines are
// numbered from 1, and lines that are not services are skipped.
bool hayInsumosSinSalida(const clsRenglonServicio& r) {
  for (qint32 i = 1; i <= r.Renglones(); ++i) {
    const typeLineaServicio* l = r.Linea(i);
    if (!l || !l->EsServicio()) continue;
    for (const typeInsumoServicio& s : l->Insumos)
      if (s.idSalida == 0) return true;
  }
  return false;
}

// Whether a sale kept to be realised later bills instalment cuota of
// service line detalle: it bills the amount the plan holds now.
bool cuotaEnVentaEnEspera(clsDB& db, qint32 detalle, qint32 cuota) {
  // The true and false literals come from the connection's own syntax engine and are joined into
  // the text, while the two ids are bound as parameters.
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  return db.AbrirRsParam(rs,
                         QStringLiteral("SELECT C.idMovimientoInventario FROM MovimientoInventario_A_ServicioCuota C "
                                        "INNER JOIN MovimientoInventario_A M ON M.idMovimientoInventario = "
                                        "C.idMovimientoInventario INNER JOIN Ventas V ON V.idVenta = M.idVenta WHERE "
                                        "C.idOrdenServicioDetalle = ? AND C.idCuota = ? AND V.Borrador = ") +
                             s.sTrue() + QStringLiteral(" AND V.Anulado = ") + s.sFalse(),
                         {detalle, cuota}, {.avisarError = false}) &&
         !rs.Eof();
}

}  // namespace

QString basServicios::TextoNoFinanciado() {
  return QStringLiteral("Este servicio no tiene financiamiento. Para emitir la factura haga clic en el botón "
                        "\"Facturar\"");
}
QString basServicios::TextoCuotaFacturada() {
  return QStringLiteral("Esta cuota ya fue facturada, a continuación se mostrará la venta");
}
QString basServicios::TextoCuotaAbonada() {
  return QStringLiteral("Esta cuota ya tiene un abono registrado. Seleccione una cuota que no tenga abono.");
}
QString basServicios::TextoSinCuotaElegida() {
  return QStringLiteral("Seleccione en la lista la cuota que desea pagar.");
}

QString basServicios::TextoCuotaCubierta() {
  return QStringLiteral("Esta cuota ya está asignada a un plan de cobertura. Seleccione una cuota que no tenga plan "
                        "de cobertura");
}
QString basServicios::TextoCostosSinDefinir() {
  return QStringLiteral("No se puede facturar esta cuota/servicio porque no se han terminado de definir los costos de "
                        "los insumos.\r\n\r\nFavor termine de definir los costos de insumos o pruebe a realizar un "
                        "recibo.");
}
QString basServicios::TextoMezclaCuotas() {
  return QStringLiteral("No se puede mezclar cuotas abonadas con cuotas facturadas en un mismo plan de "
                        "financiamiento.\r\n\r\nSi desea finiquitar todo el servicio con una factura haga clic en el "
                        "botón \"Facturar\".");
}
QString basServicios::TextoSigueConFactura() {
  return QStringLiteral("Este servicio ya tiene cuotas facturadas, así que esta cuota también se facturará: en un "
                        "mismo plan de financiamiento no se mezclan cuotas facturadas con cuotas abonadas.");
}
QString basServicios::TextoSigueConRecibo() {
  return QStringLiteral("Este servicio ya tiene cuotas abonadas, así que esta cuota también se registrará con un "
                        "recibo: en un mismo plan de financiamiento no se mezclan cuotas abonadas con cuotas "
                        "facturadas.");
}
// conRecibos chooses the way out that is offered. An order that already has receipts may not bill
// a single instalment, since that would mix both ways in one plan, so only invoicing the whole
// order is suggested; without receipts the instalment itself can be invoiced.
QString basServicios::TextoReciboConsumidorFinal(bool conRecibos) {
  QString t = QStringLiteral(
      "Esta orden es del consumidor final, cuya cuenta no guarda saldo a favor de nadie: su cuota no puede pagarse "
      "con un recibo a cuenta, porque ese dinero no podría aplicarse después a nadie.\r\n\r\nIndique en la orden "
      "el cliente real que la paga y registre el recibo a su nombre");
  if (conRecibos)
    t += QStringLiteral(", o facture la orden completa con el botón \"Facturar\": los recibos que ya tiene se "
                        "aplican a esa factura.");
  else
    t += QStringLiteral(", o facture la cuota.");
  return t;
}
QString basServicios::TextoSinPago() { return QStringLiteral("Esta cuota no tiene ningun pago o abono registrado"); }
QString basServicios::TextoVentaDeCuota() {
  return QStringLiteral("Actualmente no se puede anular una venta originada desde esta cuota. A continuación se "
                        "mostrará la venta.");
}
// A numero of 0 or less means no document number is known: 120 ends the text with "(documento N°
// 120).", and 0 ends it with a plain full stop.
QString basServicios::TextoCuotaFacturadaEnPunto(qint32 numero) {
  return QStringLiteral("Esta cuota ya fue facturada en el punto de venta") +
         (numero > 0 ? QStringLiteral(" (documento N° ") + QString::number(numero) + QStringLiteral(").")
                     : QStringLiteral("."));
}
QString basServicios::TextoVentaDeCuotaEnPunto(qint32 numero) {
  return QStringLiteral("Actualmente no se puede anular una venta originada desde esta cuota. ") +
         TextoCuotaFacturadaEnPunto(numero);
}
QString basServicios::TextoCuotaSinMonto() {
  return QStringLiteral("Esta cuota no tiene monto a pagar y su servicio no tiene otra cuota pendiente.");
}
QString basServicios::TextoReciboEliminado() { return QStringLiteral("Recibo o adelanto eliminado con éxito"); }
QString basServicios::TextoReciboDesvinculado() {
  return QStringLiteral("Se desvinculó la cuota del recibo generado, sin embargo no se pudo eliminar el recibo porque "
                        "el mismo está relacionado con otros movimientos");
}

// For order 57 and description LIMPIEZA, instalment 0 gives "ABONO INICIAL SERVICIO 57 (LIMPIEZA)"
// and instalment 3 gives "ABONO CUOTA 3 SERVICIO 57 (LIMPIEZA)". With a different amount it is
// "ABONO A SERVICIO 57 (LIMPIEZA)", naming no instalment. The initial payment is tested first, so
// MontoDistinto has no effect on it.
QString basServicios::ConceptoReciboCuota(qint32 cuota, bool MontoDistinto, qint32 idOrden,
                                          const QString& descripcion) {
  const QString orden = QString::number(idOrden);
  QString c;
  if (cuota == 0)
    c = QStringLiteral("ABONO INICIAL SERVICIO ") + orden;
  else if (MontoDistinto)
    c = QStringLiteral("ABONO A SERVICIO ") + orden;
  else
    c = QStringLiteral("ABONO CUOTA ") + QString::number(cuota) + QStringLiteral(" SERVICIO ") + orden;
  return (c + QStringLiteral(" (") + descripcion + u')').left(kLargoConcepto);
}

// Hook for making a chosen step fail: when fallarCuota is set it is asked about the step, and a
// false answer ends the work as a real error would. With it unset the step passes.
bool basServicios::pasoCuota(PasoCuota p) {
  if (fallarCuota && !fallarCuota(p)) return fallo(QStringLiteral("Falla simulada."));
  return true;
}

// Opens the sale for looking only, with editing, deleting and adding switched off.
void basServicios::mostrarVenta(IVentanaServicio& v, qint32 idVenta) {
  ArgumentosAbrirFicha a;
  a.Ficha = kFichaVenta;
  a.Clave = QStringLiteral(" ") + QString::number(idVenta);
  a.RegistroUnico = true;
  a.PermitirEdicion = a.PermitirEliminar = a.PermitirAgregar = false;
  a.InfoAdic01 = true;
  a.TransparenciaFondo = true;
  v.AbrirFicha(a);
}

// A sale made at the point of sale is only told by a message, worded by motivo, and no window
// opens. Any other sale is opened after its message; for OrdenFacturada it opens with no message
// at all.
void basServicios::MostrarVentaCuota(IVentanaServicio& v, qint32 idVenta, MotivoVentaCuota motivo) {
  qint32 numero = 0;
  if (FacturacionServicio::VentaDePunto(db_, idVenta, numero)) {
    switch (motivo) {
      case MotivoVentaCuota::Revertir:
        avisar(TextoVentaDeCuotaEnPunto(numero), vb::Information);
        break;
      case MotivoVentaCuota::OrdenFacturada:
        avisar(FacturacionServicio::TextoFacturadoEnPunto(numero), vb::Information);
        break;
      default:
        avisar(TextoCuotaFacturadaEnPunto(numero), vb::Information);
    }
    return;
  }
  if (motivo == MotivoVentaCuota::Pagar) avisar(TextoCuotaFacturada(), vb::Information);
  if (motivo == MotivoVentaCuota::Revertir) avisar(TextoVentaDeCuota(), vb::Information);
  mostrarVenta(v, idVenta);
}

// The order's stamp moved on db, only while it is the one the window
// loaded; cambiada tells a row another station changed (or removed).
bool basServicios::moverSelloEn(clsDB& db, IVentanaServicio& v, bool& cambiada) {
  // Two kinds of false leave this method: with cambiada true the order is no longer the one
  // loaded, and with cambiada false a step or the SQL failed and the reason was given to fallo.
  // Callers need the difference to report a conflict or an error.
  cambiada = false;
  const typeDatosServicio d = v.DatosServicio();
  // A stamp that was not captured, or a window whose data belong to another order than NumeroCC(),
  // is treated as a changed order before any SQL runs. So is a stamp that does not read as a
  // number, because toLongLong writes its outcome into the same ok.
  bool ok = d.Sello.Capturado() && d.idOrden == v.NumeroCC() && v.NumeroCC() > 0;
  const qint64 sello = ok ? d.Sello.Sello().toLongLong(&ok) : 0;
  if (!ok) {
    cambiada = true;
    return false;
  }
  if (!pasoCuota(PasoCuota::Sello)) return false;
  const QString usuario = entorno_->UsuarioActual();
  qint32 n = 0;
  // The stamp is both tested and raised in one statement. If two stations loaded stamp 7, the
  // first update leaves 8; the second still asks for 7, matches no row and gets n = 0. An empty
  // user name is stored as NULL.
  if (!db.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServicios SET ModificadoPor = ?, RWVS = RWVS + 1 WHERE idOrden "
                                          "= ? AND RWVS = ?"),
                           &n,
                           {usuario.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(usuario),
                            v.NumeroCC(), sello},
                           {.avisarError = false}))
    return fallo(QStringLiteral("No se pudo actualizar la orden de servicio: ") + db.UltimoError().text());
  if (n != 1) {
    cambiada = true;
    return false;
  }
  return true;
}

// Returns kPagoFactura, kPagoRecibo or 0; any other answer from the dialog becomes 0, which
// PagarCuotaServicio takes as nothing chosen. The receipt is the preselected option when an
// instalment of this plan already has one.
qint32 basServicios::PreguntarFormaPagoCuota(const typeFinanciamientoServicio& plan) {
  const bool conRecibo = std::any_of(plan.Cuotas.begin(), plan.Cuotas.end(),
                                     [](const typeCuotaServicio& c) { return c.idMovimientoCuenta != 0; });
  const qint32 r = entorno_->PromptOpciones(QStringLiteral("¿Cómo desea registrar el pago?"),
                                            {QStringLiteral("Facturar monto"), QStringLiteral("Generar un recibo")},
                                            conRecibo ? kPagoRecibo : kPagoFactura);
  return r == kPagoFactura || r == kPagoRecibo ? r : 0;
}

// Settles which instalment is paid and for how much. cuota, plan and the line held in renglones
// may all be changed here, in memory only, and this can have happened even when the result is
// false. The caller must therefore keep a copy of the line and put it back when it does not go on.
bool basServicios::PedirMontoCuota(qint32 renglon, qint32& cuota, clsRenglonServicio& renglones,
                                   typeFinanciamientoServicio& plan, bool& MontoDistinto, Monto& monto,
                                   IVentanaServicio& v) {
  MontoDistinto = false;
  // Both ends are valid: 0 is the initial payment and NumeroCuotas() the last instalment, so a
  // plan of 12 instalments accepts 0 to 12.
  if (cuota < 0 || cuota > plan.NumeroCuotas()) return false;
  if (cuota > 0) {
    // A plan stored in ten-thousandths is first put in cents: the amount
    // billed or paid is then the instalment itself, and the plan stored
    // with it owes what the invoice says.
    const typeLineaServicio* l = renglones.Linea(renglon);
    // The conversion works on a copy, and the line in renglones is replaced only when
    // CuotasEnMinimos returns true. An absent line leaves an empty copy that is not used.
    typeLineaServicio enCentimos = l ? *l : typeLineaServicio();
    if (l && clsRenglonServicio::CuotasEnMinimos(enCentimos.Financiamiento, kMinimoMoneda)) {
      renglones.EstablecerLineaServicioT(renglon, enCentimos);
      plan = enCentimos.Financiamiento;
      v.RepintarLV(kPestanaFinanciamiento);
      v.SeleccionarFilaFinanciamiento(claveFila(renglon, cuota));
    }
  }
  const Monto propuesto = montoCuota(plan, cuota);
  monto = propuesto;
  // The initial payment is taken as the plan has it: its amount is not asked, so it is not
  // re-split either.
  if (cuota == 0) return true;
  Monto tecleado = propuesto;
  if (!entorno_->PedirMonto(QStringLiteral("Favor confirme el monto a procesar"), tecleado)) return false;
  if (tecleado <= Monto()) {
    avisar(QStringLiteral("Favor teclee un monto mayor a cero"), vb::Exclamation);
    return false;
  }
  // With 100.00 proposed, typing 80.00 sets MontoDistinto and re-splits the plan. A difference too
  // small for the currency counts as no change, and monto then stays the proposed amount rather
  // than the typed one.
  MontoDistinto = !mismoMonto(tecleado, propuesto);
  if (!MontoDistinto) return true;
  // The re-split may give the payment another position, so the index is passed in nueva and read
  // back. From here on cuota names the instalment that carries the typed amount.
  qint32 nueva = cuota;
  if (!renglones.ReorganizarRestante(renglon, tecleado, nueva)) return false;
  cuota = nueva;
  monto = tecleado;
  v.RepintarLV(kPestanaFinanciamiento);
  v.SeleccionarFilaFinanciamiento(claveFila(renglon, cuota));
  // plan is the caller's own copy and would still hold the amounts from before the re-split.
  if (const typeLineaServicio* l = renglones.Linea(renglon)) plan = l->Financiamiento;
  return true;
}

void basServicios::AsignarCoberturaCuota(const QString& idCliente, const QString& idPaciente, IVentanaServicio& v,
                                         qint32 renglon, qint32 cuota, const typeCuotaServicio& datos) {
  // A false answer from the window is taken to mean that this installation cannot assign coverage.
  if (!v.AsignarClaveAseguradora(idCliente, idPaciente, renglon, cuota, datos))
    avisar(QStringLiteral("La asignación de coberturas de aseguradoras no está disponible en esta instalación."),
           vb::Exclamation);
}

// Bills one instalment through the sale window. The checks and the amount come first, then a
// changed plan is stored, the window opened and the order reloaded; whether a sale was made is
// read from the reloaded instalment and not from the window. plan may be changed on the way, but a
// new position of cuota stays local.
basServicios::Resultado basServicios::FacturarCuotaServicio(qint32 renglon, qint32 cuota,
                                                            clsRenglonServicio& renglones,
                                                            typeFinanciamientoServicio& plan, IVentanaServicio& v) {
  if (!renglones.RenglonTieneCostosDefinidosOK(renglon)) {
    avisar(TextoCostosSinDefinir(), vb::Exclamation);
    return Resultado::Cancelado;
  }
  if (renglones.Indicadores().TieneCuotasAbonadas) {
    avisar(TextoMezclaCuotas(), vb::Exclamation);
    return Resultado::Cancelado;
  }
  const typeLineaServicio* actual = renglones.Linea(renglon);
  if (!actual) return Resultado::Cancelado;
  // A full copy, not the pointer, because PedirMontoCuota rewrites the line in place. Each exit
  // after that and before the window opens has to put this copy back, or the screen would keep a
  // plan that was not stored.
  const typeLineaServicio antes = *actual;
  bool distinto = false;
  Monto monto;
  if (!PedirMontoCuota(renglon, cuota, renglones, plan, distinto, monto, v)) {
    // A re-split the user went no further with is forgotten.
    renglones.EstablecerLineaServicioT(renglon, antes);
    return Resultado::Cancelado;
  }
  // Re-split for another amount, or put in cents: stored before the sale.
  const typeLineaServicio* pedida = renglones.Linea(renglon);
  // Conversion to cents changes the plan without setting distinto, so the amounts are compared as
  // well. pedida is fetched again because the line may have been replaced since actual was taken.
  const bool planCambiado = distinto || (pedida && !mismosMontos(antes.Financiamiento, pedida->Financiamiento));
  // An order already billed as a whole has no instalment left to bill on its own: its sale is
  // shown instead.
  const qint32 idVenta = IdVentaServicio(v);
  if (idVenta != 0) {
    renglones.EstablecerLineaServicioT(renglon, antes);
    MostrarVentaCuota(v, idVenta, MotivoVentaCuota::OrdenFacturada);
    return Resultado::Cancelado;
  }
  const qint32 ficha = v.FichaFacturacionDestino();
  if (ficha <= 0) {
    renglones.EstablecerLineaServicioT(renglon, antes);
    avisar(VentanaFacturacionServicio::TextoSinVentana(), vb::Exclamation);
    return Resultado::Cancelado;
  }
  // The sale window loads the instalment from the stored plan: a re-split
  // is stored first, and put back when no sale took it.
  if (planCambiado && !renglones.GuardarPlanRenglon(renglon)) {
    // Taken before the line is restored and the order reopened, so that neither can replace the
    // reason of the failed save.
    const QString motivo = renglones.Motivo();
    renglones.EstablecerLineaServicioT(renglon, antes);
    v.ReAbrir(false);
    avisar(motivo.isEmpty() ? QStringLiteral("No se pudo guardar el plan de pagos.") : motivo, vb::Exclamation);
    return Resultado::Fallo;
  }
  // The request names the order, the line and the instalment but carries no amount, which is why
  // the stored plan must already hold the amount agreed with the user.
  typeFacturacionServicio f;
  f.DatosServicio = v.DatosServicio();
  f.OrdenCompleta = false;
  f.Renglon = renglon;
  f.Cuota = cuota;
  ArgumentosAbrirFicha a;
  a.Ficha = ficha;
  a.RegistroUnico = false;
  a.PermitirEdicion = a.PermitirEliminar = a.PermitirAgregar = true;
  a.InfoAdic03 = FacturacionServicio::SolicitudVenta(f);
  a.TransparenciaFondo = true;
  v.AbrirFicha(a);

  v.ReAbrir(false);
  // Fetched again after the reload. The reloaded plan may also be shorter than before, hence the
  // bound test ahead of the index below.
  const typeLineaServicio* ahora = renglones.Linea(renglon);
  const bool facturada = ahora && cuota <= ahora->Financiamiento.NumeroCuotas() &&
                         ahora->Financiamiento.Cuotas[static_cast<size_t>(cuota)].idVenta != 0;
  // Comparing idOrdenServicioDetalle makes sure that this position still holds the same stored
  // line; otherwise the old plan would be written over another line.
  if (planCambiado && !facturada && ahora && ahora->idOrdenServicioDetalle == antes.idOrdenServicioDetalle &&
      !cuotaEnVentaEnEspera(db_, antes.idOrdenServicioDetalle, cuota)) {
    // No sale took the re-split instalment, not even one kept to be
    // realised later: the plan goes back to what it was, while nothing it
    // re-split was paid meanwhile.
    const std::vector<typeCuotaServicio>& previas = antes.Financiamiento.Cuotas;
    const std::vector<typeCuotaServicio>& cuotas = ahora->Financiamiento.Cuotas;
    bool intacta = true;
    // Positions settled before the sale are skipped. One that was open, or did not exist in the
    // old plan, and is settled now stops the restore: if instalment 2 was open and has since been
    // paid, putting the old plan back would lose that payment.
    for (size_t k = 0; k < cuotas.size(); ++k)
      if ((k >= previas.size() || pendiente(previas[k])) && !pendiente(cuotas[k])) intacta = false;
    if (intacta) {
      // Built on the reloaded line and not on antes, so only the plan goes back and other changes
      // made to the line meanwhile are kept.
      typeLineaServicio devuelta = *ahora;
      devuelta.Financiamiento = antes.Financiamiento;
      renglones.EstablecerLineaServicioT(renglon, devuelta);
      renglones.GuardarPlanRenglon(renglon);
      v.ReAbrir(false);
    }
    return Resultado::Cancelado;
  }
  if (!facturada) return Resultado::Cancelado;
  // The sale is already stored at this point, so a failure to issue the supplies is only shown to
  // the user and the result is still Hecho.
  if (hayInsumosSinSalida(renglones)) {
    if (!renglones.SalidaInsumos(true)) avisar(renglones.Motivo(), vb::Exclamation);
    v.ReAbrir(false);
  }
  return Resultado::Hecho;
}

// Pays one instalment with a receipt. The checks and the amount come first; then AdelantoCliente
// runs the accounts' dialog and calls dentro inside its transaction, where the order's changes are
// written. Afterwards the pending payment in renglones must be confirmed or discarded, whichever
// way it ended.
basServicios::Resultado basServicios::ReciboCuotaServicio(qint32 renglon, qint32 cuota,
                                                          clsRenglonServicio& renglones,
                                                          typeFinanciamientoServicio& plan, IVentanaServicio& v) {
  // The final consumer's account keeps nothing in anyone's favour: refused
  // before the amount is asked.
  if (CuentaConsumidorFinal::Es(v.DatosServicio().idCliente)) {
    avisar(TextoReciboConsumidorFinal(renglones.Indicadores().TieneCuotasAbonadas), vb::Exclamation,
           QStringLiteral("Pagar Cuota"));
    return Resultado::Cancelado;
  }
  // One plan is paid one way: receipts are not mixed with invoices.
  if (renglones.Indicadores().TieneCuotasFacturadas) {
    avisar(TextoMezclaCuotas(), vb::Exclamation);
    return Resultado::Cancelado;
  }
  const typeLineaServicio* actual = renglones.Linea(renglon);
  if (!actual) return Resultado::Cancelado;
  const typeLineaServicio antes = *actual;
  // The concept names the instalment chosen, before any re-split.
  const qint32 elegida = cuota;
  bool distinto = false;
  Monto monto;
  if (!PedirMontoCuota(renglon, cuota, renglones, plan, distinto, monto, v)) {
    renglones.EstablecerLineaServicioT(renglon, antes);
    return Resultado::Cancelado;
  }
  const qint32 id = v.NumeroCC();
  // A line with no description is named by its idItem.
  const QString descripcion = antes.Descripcion.isEmpty() ? antes.idItem : antes.Descripcion;
  const QString concepto = ConceptoReciboCuota(elegida, distinto, id, descripcion);
  // These flags tell the endings apart. corrido says that dentro was called at all, and cambiada
  // that the order's stamp no longer matched. With both false the advance ended before touching
  // the order, which is reported as Cancelado with no message.
  bool cambiada = false, corrido = false;
  motivo_.clear();
  // All the work in here has to go through the db it is given, which belongs to the advance's
  // transaction; db_ must not be used. A false result refuses the advance as well. The stamp goes
  // first, so a station that lost the order writes nothing else. Locals are captured by reference,
  // including cuota, which by now is the re-split position.
  const ServiciosCuentas::DentroAdelanto dentro = [&](clsDB& db, qint32 idMovimientoCuenta) {
    corrido = true;
    motivo_.clear();
    if (!moverSelloEn(db, v, cambiada)) return false;
    if (!pasoCuota(PasoCuota::Pago)) return false;
    // The advance pays the instalment only for its amount (the accounts'
    // dialog lets the user change it); its card flag is that of its money.
    clsRecordset rs;
    // Reads back the advance as the accounts have just stored it and, in the same query, counts
    // its cash movements made by card.
    if (!db.AbrirRsParam(rs,
                         QStringLiteral("SELECT M.Monto, (SELECT COUNT(*) FROM MovimientoCaja C WHERE "
                                        "C.idMovimientoCuenta = M.idMovimientoCuenta AND C.idFormaDePago IN "
                                        "('TCREDITO', 'TDEBITO')) AS N FROM MovimientoCuenta M WHERE "
                                        "M.idMovimientoCuenta = ?"),
                         {idMovimientoCuenta}, {.avisarError = false}) ||
        rs.Eof())
      return fallo(QStringLiteral("No se pudo leer el abono: ") + db.UltimoError().text());
    const Monto abonado = rs.MontoCampo(QStringLiteral("Monto"));
    // If 80.00 was agreed and the dialog was changed to 100.00, the payment is refused here.
    // Otherwise the instalment would be linked to a receipt of another amount.
    if (!mismoMonto(abonado, monto))
      return fallo(QStringLiteral("El monto del abono (") + clsRenglonServicio::FormatoMonedaLV(abonado).mid(1) +
                   QStringLiteral(") no es el de la cuota (") + clsRenglonServicio::FormatoMonedaLV(monto).mid(1) +
                   QStringLiteral("); no se registró el pago."));
    // One card movement is enough: 50.00 in cash plus 30.00 by TDEBITO gives N = 1 and marks the
    // payment as made by card.
    const bool tarjeta = rs.Entero(QStringLiteral("N")) > 0;
    if (!renglones.GuardarPagoCuota(db, renglon, cuota, idMovimientoCuenta, tarjeta))
      return fallo(renglones.Motivo().isEmpty() ? QStringLiteral("No se pudo registrar el abono en la cuota.")
                                                : renglones.Motivo());
    // Runs after the instalment is linked and on the same db, so that the paid amounts can take in
    // this payment before it is committed.
    if (!pasoCuota(PasoCuota::Montos) || !clsRenglonServicio::ActualizarMontosPagados(db, id))
      return fallo(QStringLiteral("No se pudieron actualizar los montos pagados: ") + db.UltimoError().text());
    if (!pasoCuota(PasoCuota::Evento)) return false;
    // The event carries the same text as the receipt's concept, so the two can be matched. The
    // user name is put in upper case, or stored as NULL when empty.
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO OrdenServiciosEventos (idOrden, Fecha, Tipo, Descripcion, "
                                            "RealizadoPor) VALUES (?, ?, ?, ?, ?)"),
                             nullptr,
                             {id, entorno_->FechaHoraServidor(), 0, concepto,
                              entorno_->UsuarioActual().isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                                                  : QVariant(entorno_->UsuarioActual().toUpper())},
                             {.avisarError = false}))
      return fallo(QStringLiteral("No se pudo registrar el evento del servicio: ") + db.UltimoError().text());
    return pasoCuota(PasoCuota::Confirmar);
  };
  const AdelantoCuenta a =
      Servicio<ServiciosCuentas>()->AdelantoCliente(v.DatosServicio().idCliente, monto, concepto, v.VentanaDueno(), dentro);
  // Both are required: an advance saved without dentro having run would not have paid the
  // instalment.
  if (a.Guardado() && corrido) {
    renglones.PagoCuotaConfirmado();
    v.PintarLVEventos();
    return Resultado::Hecho;
  }
  renglones.PagoCuotaDescartado();
  // Nothing was stored: the plan as it is stored.
  renglones.EstablecerLineaServicioT(renglon, antes);
  // Tested before corrido, which is also true after a conflict; in the other order a conflict
  // would be reported as an ordinary failure.
  if (cambiada) {
    conflicto(v);
    return Resultado::Conflicto;
  }
  if (corrido) {
    avisar(motivo_.isEmpty() ? QStringLiteral("No se pudo registrar el abono.") : motivo_, vb::Exclamation);
    return Resultado::Fallo;
  }
  return Resultado::Cancelado;
}

// Entry point for paying or covering the instalment selected in the list. It turns away
// instalments already settled, moves on from one that owes nothing, picks the way of payment and
// hands over to the billing, receipt or coverage method. It then reloads the order as that path
// requires.
void basServicios::PagarCuotaServicio(clsRenglonServicio& renglones, qint32 Pestana, IVentanaServicio& v,
                                      bool AplicarCobertura) {
  if (!VerificarSello(v)) return;
  // Coverage is let through without financing; only payment needs a plan.
  if (!renglones.HayFinanciamiento() && !AplicarCobertura) {
    avisar(TextoNoFinanciado(), vb::Information, QStringLiteral("Servicio no financiado"));
    return;
  }
  qint32 renglon = -1, cuota = -1;
  if (Pestana != kPestanaFinanciamiento) return;
  const typeLineaServicio* l = nullptr;
  // DobleClaveLV fills renglon and cuota from the selected row. If it fails or gives no line, l
  // stays null and the test below reports that nothing is selected.
  if (v.DobleClaveLV(renglon, cuota) && renglon > 0) l = renglones.Linea(renglon);
  if (!l || !l->EsServicio() || cuota < 0 || cuota > l->Financiamiento.NumeroCuotas()) {
    // The button pressed with no instalment row chosen.
    avisar(TextoSinCuotaElegida(), vb::Information, AplicarCobertura ? QStringLiteral("Aplicar Cobertura")
                                                                        : QStringLiteral("Pagar Cuota"));
    return;
  }
  // A copy, because the payment methods may replace the line that l points to.
  typeFinanciamientoServicio plan = l->Financiamiento;
  typeCuotaServicio c = plan.Cuotas[static_cast<size_t>(cuota)];
  if (c.idVenta != 0) {
    MostrarVentaCuota(v, c.idVenta, MotivoVentaCuota::Pagar);
    v.ReAbrir(true);
    return;
  }
  if (c.idMovimientoCuenta != 0) {
    avisar(TextoCuotaAbonada(), vb::Information);
    return;
  }
  if (c.Cubierta()) {
    avisar(TextoCuotaCubierta(), vb::Information);
    return;
  }
  // An instalment of nothing (the initial payment of a plan composed
  // without one) is not billed nor receipted: the line's first instalment
  // that owes something is paid instead, and shown selected.
  if (!clsRenglonServicio::CuotaPorCobrar(plan, cuota)) {
    const qint32 siguiente = clsRenglonServicio::PrimeraCuotaPorCobrar(plan);
    if (siguiente < 0) {
      avisar(TextoCuotaSinMonto(), vb::Information,
             AplicarCobertura ? QStringLiteral("Aplicar Cobertura") : QStringLiteral("Pagar Cuota"));
      return;
    }
    cuota = siguiente;
    // c has to follow cuota, as the coverage branch passes it on; the old copy would describe the
    // instalment that owes nothing.
    c = plan.Cuotas[static_cast<size_t>(cuota)];
    v.SeleccionarFilaFinanciamiento(claveFila(renglon, cuota));
  }
  // recargar says whether the order is reopened and tocar is what ReAbrir is given. Billing and
  // coverage keep both true, a receipt clears tocar, and a payment that was not started clears
  // recargar.
  bool recargar = true, tocar = true;
  if (AplicarCobertura) {
    const typeDatosServicio d = v.DatosServicio();
    AsignarCoberturaCuota(d.idCliente, d.idPaciente, v, renglon, cuota, c);
  } else {
    const clsRenglonServicio::IndicadoresOrden f = renglones.Indicadores();
    // Receipts are looked at first. Should the order hold both kinds, the receipt way is taken and
    // ReciboCuotaServicio then refuses the mix. The user is asked only when the order has neither.
    const qint32 forma = f.TieneCuotasAbonadas     ? kPagoRecibo
                         : f.TieneCuotasFacturadas ? kPagoFactura
                                                   : PreguntarFormaPagoCuota(plan);
    // A plan is paid one way throughout: when the order already settled
    // instalments, the person is told which way this one goes before it
    // goes on, instead of being asked.
    const bool sinRecibo = forma == kPagoRecibo && CuentaConsumidorFinal::Es(v.DatosServicio().idCliente);
    if (sinRecibo)
      avisar(TextoReciboConsumidorFinal(f.TieneCuotasAbonadas), vb::Exclamation, QStringLiteral("Pagar Cuota"));
    else if (f.TieneCuotasAbonadas)
      avisar(TextoSigueConRecibo(), vb::Information, QStringLiteral("Pagar Cuota"));
    else if (f.TieneCuotasFacturadas)
      avisar(TextoSigueConFactura(), vb::Information, QStringLiteral("Pagar Cuota"));
    if (sinRecibo) {
      recargar = false;
    } else if (forma == kPagoFactura) {
      FacturarCuotaServicio(renglon, cuota, renglones, plan, v);
    } else if (forma == kPagoRecibo && PuedeModificarServicio(v, false)) {
      ReciboCuotaServicio(renglon, cuota, renglones, plan, v);
      // The receipt moved the order's stamp in its own transaction.
      tocar = false;
    } else {
      recargar = false;
    }
  }
  if (recargar) v.ReAbrir(tocar);
  if (v.CerrarAlGuardar()) {
    // The caller's window gets the line as it stands after the payment, not the copy taken before
    // it.
    const typeLineaServicio ultimo = renglones.DevolverLineaServicioT(renglon);
    v.UltimoRenglonProcesadoPorPago(ultimo);
    // The plan may have become shorter, and a position changed by a re-split does not come back
    // here. If instalment 5 was chosen and the plan now has 4, then 4 is reported, which keeps the
    // index valid.
    v.UltimoIndiceGiroProcesadoPorPago(std::min(cuota, ultimo.Financiamiento.NumeroCuotas()));
    v.Ocultar();
  }
}

// Unlinks the receipt from the order and deletes it when nothing else depends on it. True with
// ReciboEliminado false means unlinked but kept. It opens no transaction of its own:
// RevertirPagoCuota calls it inside cambiarOrden, so that a false result does not leave half of
// the work stored.
bool basServicios::EliminarReciboCuota(qint32 idMovimientoCuenta, bool& ReciboEliminado) {
  ReciboEliminado = false;
  if (!pasoCuota(PasoCuota::Desvincular)) return false;
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idMovimientoCuenta = NULL WHERE "
                                           "idMovimientoCuenta = ?"),
                            &n, {idMovimientoCuenta}, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudo desvincular el abono de la cuota: ") + db_.UltimoError().text());
  // No row matched, so the link was already gone, for instance because another station reversed it
  // first.
  if (n < 1) return fallo(QStringLiteral("La cuota ya no tiene ese abono."));
  // The advance goes with its money, or both stay: applied to something,
  // with cash of a closed shift, with a bank movement or a clinic visit
  // that names it, it is kept whole.
  clsRecordset rs;
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral(
              "SELECT M.Cancelado, (SELECT COUNT(*) FROM MovimientoCaja C WHERE C.idMovimientoCuenta = "
              "M.idMovimientoCuenta AND C.idJornada IS NOT NULL) AS Cerradas, (SELECT COUNT(*) FROM MovimientoBancos "
              "B WHERE B.idCuenta = M.idMovimientoCuenta) AS Bancos, (SELECT COUNT(*) FROM AtencionClientePaciente A "
              "WHERE A.idMovimientoCuenta = M.idMovimientoCuenta) AS Visitas FROM MovimientoCuenta M WHERE "
              "M.idMovimientoCuenta = ?"),
          {idMovimientoCuenta}, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudo leer el abono: ") + db_.UltimoError().text());
  // With no movement row there is nothing to delete; the unlinking stands and ReciboEliminado
  // stays false.
  if (rs.Eof()) return true;
  // All four must hold. A receipt of 100.00 with 30.00 in Cancelado, or with one cash movement
  // that has an idJornada, is kept.
  const bool libre = rs.MontoCampo(QStringLiteral("Cancelado")).esCero() && rs.Entero(QStringLiteral("Cerradas")) == 0 &&
                     rs.Entero(QStringLiteral("Bancos")) == 0 && rs.Entero(QStringLiteral("Visitas")) == 0;
  if (!libre) return true;
  if (!pasoCuota(PasoCuota::Caja)) return false;
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoCaja WHERE idMovimientoCuenta = ? AND idJornada IS "
                                           "NULL"),
                            nullptr, {idMovimientoCuenta}, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudo eliminar el movimiento de caja del abono: ") + db_.UltimoError().text());
  if (!pasoCuota(PasoCuota::Movimiento)) return false;
  n = 0;
  // Cancelado = 0 is asked again in the delete itself, because the receipt could be applied after
  // it was read above. In that case n is 0 and the failure also takes back the cash deletion made
  // just before.
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoCuenta WHERE idMovimientoCuenta = ? AND Cancelado = "
                                           "0"),
                            &n, {idMovimientoCuenta}, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudo eliminar el abono: ") + db_.UltimoError().text());
  // Applied meanwhile: its cash cannot go without it.
  if (n != 1) return fallo(QStringLiteral("El abono fue aplicado mientras se revertía; intente de nuevo."));
  ReciboEliminado = true;
  return true;
}

// Reverses the receipt of the selected instalment after permission and confirmation. The
// unlinking, the new paid amounts and the authorised event are stored together through
// cambiarOrden or not at all.
void basServicios::RevertirPagoCuota(clsRenglonServicio& renglones, qint32 Pestana, IVentanaServicio& v) {
  if (!VerificarSello(v)) return;
  QString autorizadoPor;
  // autorizadoPor receives who granted the permission and is stored with the reversal's event.
  if (!entorno_->PermisoAutorizado(kPermisoRevertirPago, autorizadoPor)) return;
  qint32 renglon = -1, cuota = -1;
  if (Pestana != kPestanaFinanciamiento || !v.DobleClaveLV(renglon, cuota) || renglon <= 0) return;
  const typeLineaServicio* l = renglones.Linea(renglon);
  if (!l || !l->EsServicio() || cuota < 0 || cuota > l->Financiamiento.NumeroCuotas()) return;
  const typeFinanciamientoServicio plan = l->Financiamiento;
  const typeCuotaServicio c = plan.Cuotas[static_cast<size_t>(cuota)];
  if (c.idMovimientoCuenta == 0 && c.idVenta == 0) {
    avisar(TextoSinPago(), vb::Exclamation);
    return;
  }
  // A billed instalment is not reversed from here; its sale is shown and the order stays as it is.
  if (c.idVenta != 0) {
    MostrarVentaCuota(v, c.idVenta, MotivoVentaCuota::Revertir);
    return;
  }
  // The second button, No, is the default, so pressing Enter by reflex does not reverse a payment.
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea revertir este pago?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, producto()) != vb::Yes)
    return;
  const qint32 id = v.NumeroCC();
  // The receipt's number and amount are kept aside because the event text names them after the
  // receipt may have been deleted.
  const qint32 movimiento = c.idMovimientoCuenta;
  const Monto monto = montoCuota(plan, cuota);
  bool eliminado = false;
  const Resultado r = cambiarOrden(v, {}, [&] {
    if (!EliminarReciboCuota(movimiento, eliminado)) return false;
    // The flags need refreshing too: this may have been the order's last receipt, and
    // PagarCuotaServicio uses them to decide whether the next instalment must also go by receipt.
    if (!pasoCuota(PasoCuota::Montos) || !clsRenglonServicio::ActualizarMontosPagados(db_, id) ||
        !clsRenglonServicio::ActualizarIndicadoresPagos(db_, id))
      return fallo(QStringLiteral("No se pudieron actualizar los montos pagados: ") + db_.UltimoError().text());
    if (!pasoCuota(PasoCuota::EventoNegocio)) return false;
    const QString texto = QStringLiteral("Reverso Recibo No: ") + QString::number(movimiento) +
                          QStringLiteral(" Monto: ") + clsRenglonServicio::FormatoMonedaLV(monto).mid(1) + u' ' +
                          (eliminado ? QStringLiteral("Recibo eliminado") : QStringLiteral("Recibo NO eliminado")) +
                          QStringLiteral(" Servicio: ") + QString::number(id);
    // Written in the same unit of work as the reversal, so a payment cannot be reversed without a
    // record of who authorised it.
    if (!entorno_->RegistrarEventoAutorizado(db_, kTipoEventoReverso, QStringLiteral("SRVRE"), texto.left(kLargoConcepto),
                                             id, 0, autorizadoPor))
      return fallo(QStringLiteral("No se pudo registrar el evento del reverso: ") + db_.UltimoError().text());
    return pasoCuota(PasoCuota::Confirmar);
  });
  if (r != Resultado::Hecho) return;
  // The reversal moved the order's stamp itself.
  v.ReAbrir(false);
  avisar(eliminado ? TextoReciboEliminado() : TextoReciboDesvinculado(), vb::Information);
}
