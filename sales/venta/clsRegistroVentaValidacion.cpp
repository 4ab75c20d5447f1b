#include <exception>

#include "RegistroServicios.h"
#include "clientes/ClientesVenta.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "cobros/CuentaConsumidorFinal.h"
#include "cobros/DestinoDevolucionVenta.h"
#include "dialogos/DialogosInstalados.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "preguntas/IDialogosVenta.h"
#include "venta/IPedidoWebVenta.h"
#include "venta/IPosteoVenta.h"
#include "venta/IVentanaVenta.h"
#include "venta/ServiciosValidacionVenta.h"
#include "venta/VentaConsumidorFinal.h"
#include "ServiciosCompania.h"
#include "venta/clsRegistroVenta.h"
#include "venta/TotalesDocumentoVenta.h"

namespace {

const QString kDEF = QStringLiteral("DEF");

std::shared_ptr<ServiciosValidacionVenta> Servicios() {
  return RegistroServicios::obtener<ServiciosValidacionVenta>();
}

// What a return that names no invoice does, as the cashier is asked it:
// given back through the box, kept on the account of customer `cliente`
// (named), or either when the cashier may choose (the choice follows).
QString TextoDevolucionSinFactura(const clsRenglonFactura& renglones, const Monto& total, bool contado, bool aCuenta,
                                  bool nota, const QString& cliente) {
  Monto unidades;
  for (qint32 i = 1; i <= renglones.Renglones(); ++i) {
    const LineaVenta& l = renglones.Linea(i);
    if (!l.Quitado && l.Cant.esNegativo() && !l.EsServicio) unidades += -l.Cant;
  }
  const QString monto = FormatoValores::formatear(total.esNegativo() ? -total : total, QStringLiteral("#,##0.00"));
  const QString piezas = FormatoValores::formatear(
      unidades, unidades.redondear(0) == unidades ? QStringLiteral("#,##0") : QStringLiteral("#,##0.00"));
  QString que = nota ? QStringLiteral("Se emitirá una nota de crédito por ") + monto + QStringLiteral(", s")
                     : QStringLiteral("S");
  const QString cuenta = QStringLiteral("a la cuenta del cliente ") + cliente;
  if (contado && aCuenta)
    que += QStringLiteral("e devolverán ") + monto + QStringLiteral(" por caja o se abonarán ") + cuenta +
           QStringLiteral(", según se elija,");
  else if (contado)
    que += QStringLiteral("e devolverán ") + monto + QStringLiteral(" por caja");
  else
    que += QStringLiteral("e abonarán ") + monto + QLatin1Char(' ') + cuenta;
  return QStringLiteral("Esta venta es una devolución sin factura asociada.\r\n\r\n") + que +
         QStringLiteral(" y entrarán ") + piezas + QStringLiteral(" unidades al inventario.\r\n\r\n") +
         Core::CargarTextoRecurso(35282);
}

// The customer's name as the cashier knows it, else its code.
QString nombreCliente(clsDB* db, const QString& codigo) {
  clsRecordset rs;
  if (db && db->AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?"), {codigo},
                             {.avisarError = false}) &&
      !rs.Eof() && !rs.Texto(QStringLiteral("Descripcion")).trimmed().isEmpty())
    return rs.Texto(QStringLiteral("Descripcion")).trimmed();
  return codigo.trimmed();
}

}  // namespace

void clsRegistroVenta::AvisarUsuario(const QString& texto, int estilo) const {
  ServicioMensajes::MsgBox(texto, estilo, entorno_->NombreProducto());
}

bool clsRegistroVenta::RequiereSeriales() const {
  for (qint32 i = 1; i <= renglones_->Renglones(); ++i) {
    const LineaVenta& l = renglones_->Linea(i);
    if (!l.Quitado && (l.RequiereSeriales || l.RequiereSerialesCompuesto)) return true;
  }
  return false;
}

bool clsRegistroVenta::ValidarNuevaVenta(PagosVenta& RFP, IVentanaVenta& F, bool& Agregar, bool Preguntar,
                                         bool& Contado, bool SoloPagoEfectivo, bool& DefinirCobroAdelantado,
                                         bool& PreguntarContadoOCredito, bool EmitirComanda) {
  try {
    auto servicios = Servicios();
    bool HuboComa = false;
    RFP.LimpiarTodo();

    // A line the stock cannot give is refused first, before the cashier is
    // asked anything or takes any money (the quick cash, the payment
    // window, a charge in advance): the posting's own check under its lock
    // is left for stock another station sells meanwhile.
    if (!encabezado_.VentaRealizada && !encabezado_.Anulado && !ExistenciaAntesDelCobro(DefinirCobroAdelantado))
      return false;

    // ---- web-shop orders: a linked order is checked against the sale
    // before any payment is asked. When the order carries the payment the
    // sale goes to the customer's receivable, which the order's online
    // payments pay inside the save; unlinked, it is asked like any sale.
    bool pagaElPedido = false;
    if (!encabezado_.ecPedido.isEmpty()) {
      bool pedirPago = true, pedidoWeb = false;
      QString motivo;
      if (!RegistroServicios::obtener<IPedidoWebVenta>()->VerificarPedidoWebVenta(
              encabezado_, TotalesVentaParaRepintar().Total, pedirPago, pedidoWeb, motivo)) {
        if (!motivo.isEmpty()) AvisarUsuario(motivo, vb::Exclamation);
        return false;
      }
      pagaElPedido = !pedirPago;
    }

    // A sale that already took payments on account is settled as cash,
    // never through the quick cash payment.
    if (encabezado_.idVenta > 0 && !encabezado_.CobroAdelantado) {
      QString motivo;
      const std::optional<Monto> pagado = servicios->MontoPagadoVenta(encabezado_.idVenta, motivo);
      if (!pagado) {
        if (!motivo.isEmpty()) AvisarUsuario(motivo, vb::Exclamation);
        return false;
      }
      if (!pagado->esCero()) {
        Contado = true;
        SoloPagoEfectivo = false;
        // Paid on account beyond what the sale now comes to (lines moved
        // to another account or taken off): no payment is asked for and
        // the posting hands the rest back as change, which the cashier
        // would otherwise learn of only from the customer's display.
        const Monto total = TotalesDocumentoVenta::EnCentimos(TotalesVentaParaRepintar().Total);
        if (!EsDevolucion() && total < *pagado) {
          const auto dinero = [](const Monto& m) { return FormatoValores::formatear(m, QStringLiteral("#,##0.00")); };
          AvisarUsuario(QStringLiteral("Lo abonado a esta venta (%1) supera su total (%2): entregue al cliente %3 "
                                       "de vuelto.")
                            .arg(dinero(*pagado), dinero(total), dinero(*pagado - total)),
                        vb::Information);
        }
      }
    }

    const EncabezadoVenta cabecera = encabezado_;
    if (cabecera.CobroAdelantado) {
      // Paid when it was charged in advance.
      PreguntarContadoOCredito = false;
      Contado = false;
    } else if (pagaElPedido) {
      // ---- web-shop orders: on the receivable, nothing asked.
      PreguntarContadoOCredito = false;
      SoloPagoEfectivo = false;
      Contado = false;
    } else if (!Contado) {
      if (PreguntarContadoOCredito && PermitirVentaCredito()) {
        const qint32 opcion =
            DialogosInstalados::PromptOpciones(mTipoVentanaVenta == 2, 2, 1, QStringLiteral("Seleccione Modalidad de Venta"),
                                               QStringLiteral("Venta de Contado"), QStringLiteral("Venta a Crédito"));
        if (opcion == 1)
          Contado = true;
        else if (opcion == 2)
          Contado = false;
        else
          return false;
      } else {
        Contado = true;
      }
    }

    if (!servicios->VentaSinImpuestoOK()) return false;
    if (!servicios->PrecioPorDebajoDelCostoOK(*renglones_)) return false;
    if (!ClienteYVendedorOK(F, false)) return false;
    if (DefinirCobroAdelantado && !RequiereSeriales()) DefinirCobroAdelantado = false;
    F.ActualizarVisor();
    if (encabezado_.VentaRealizada || encabezado_.Anulado) return false;

    // A return needs its right before the cashier is asked anything about
    // its money.
    const bool devolucion = EsDevolucion();
    const bool sinFactura = devolucion && encabezado_.idVentaAfectada == 0 && !DefinirCobroAdelantado;
    if (devolucion && !PermitirDevolucion()) {
      AvisarUsuario(QStringLiteral("No se permiten las devoluciones"), vb::Exclamation);
      return false;
    }
    // One that names no invoice gives its money back through the box only
    // with the right to refund by the box; with the right to credit the
    // customer's account instead, the amount stays there as the customer's
    // credit; with neither it is not validated.
    const bool reintegro = sinFactura && Contado && !encabezado_.EsNota;
    // The final consumer's account keeps no credit: its return goes back
    // through the box, or is made out to the customer it belongs to.
    const QString cliente = F.TextoCMBCodigo().trimmed().isEmpty() ? encabezado_.idCliente : F.TextoCMBCodigo();
    const bool consumidorFinal = CuentaConsumidorFinal::Es(cliente);
    const bool aLaCuenta = !Contado && !cabecera.CobroAdelantado && !pagaElPedido;
    if (sinFactura && consumidorFinal &&
        (aLaCuenta || (reintegro && !PermisoDevolverPorCaja() && PermisoCreditoCuenta()))) {
      AvisarUsuario(CuentaConsumidorFinal::TextoSinCredito(CuentaConsumidorFinal::Nombre(BaseVentas(), cliente)),
                    vb::Exclamation);
      return false;
    }
    if (reintegro && !PermisoDevolverPorCaja()) {
      if (!PermisoCreditoCuenta()) {
        // The refusal says why; nothing after it, which would blame the
        // sale's total instead of the cashier's rights.
        ServicioMensajes::MsgBox(DestinoDevolucionVenta::TextoSinDerechos(entorno_->Usuario()), vb::Exclamation,
                                 DestinoDevolucionVenta::TituloSinDerechos());
        return false;
      }
      Contado = false;
      SoloPagoEfectivo = false;
    }

    // What the issue at once gives is told before any money is taken: a
    // sale issued as something other than the invoice the customer expects
    // is given up with nothing written.
    const bool teniaDocumento = encabezado_.Documentos[EncabezadoVenta::DocFactura].Existe ||
                                encabezado_.Documentos[EncabezadoVenta::DocNotaCredito].Existe;
    if ((EmitirFacturaAutoSiempre() || EmitirFacturaAuto()) && !teniaDocumento && !F.AvisarEmisionAntesDelCobro())
      return false;

    if (Contado) {
      std::optional<bool> abierta = servicios->EstadoCaja();
      if (!abierta) {
        AvisarUsuario(IPosteoVenta::NoDisponible(QStringLiteral("La consulta del estado de la caja")), vb::Exclamation);
        return false;
      }
      if (!*abierta) {
        // The tills hold the program while a sale is charged: the register
        // window is out of reach, so its opening is offered here, before
        // anything of the sale is written. Declined, the sale stays as it
        // was.
        const std::optional<bool> ofrecida = servicios->OfrecerAperturaCaja(
            QStringLiteral("Actualmente la caja está cerrada. ¿Desea realizar ahora la apertura de caja para "
                           "continuar con este cobro?"),
            entorno_->NombreProducto());
        if (!ofrecida) {
          AvisarUsuario(Core::CargarTextoRecurso(35296), vb::Exclamation);
          return false;
        }
        if (!*ofrecida) return false;
        abierta = servicios->EstadoCaja();
        if (!abierta || !*abierta) return false;
      }
      if (!DefinirCobroAdelantado && !servicios->LoopSerialesValidados(*renglones_)) return false;
      const bool soloEfectivo = SoloPagoEfectivo && servicios->CajaRecibeEfectivo() &&
                                !servicios->ClienteTieneEsquemaRetencion(F.TextoCMBCodigo());
      // The drawer gives back no more cash than it holds: a refund it
      // cannot give is refused now, before its quick cash or its payment
      // window, unless another form of the box may still give it back.
      if (reintegro) {
        const Monto devolver = -TotalesDocumentoVenta::EnCentimos(MontoNetoAPagar());
        const ResultadoPasoVenta r =
            RegistroServicios::obtener<IPosteoVenta>()->EfectivoAntesDelCobro(encabezado_, devolver, soloEfectivo);
        if (!r.Ok) {
          AvisarUsuario(r.Motivo, vb::Exclamation);
          return false;
        }
      }
      if (soloEfectivo) {
        Monto recibido;
        // Asked as the total is shown and stored: to the cent.
        if (!servicios->PedirEfectivo(TotalesDocumentoVenta::EnCentimos(MontoNetoAPagar()), recibido, HuboComa))
          return false;
        RFP.SetMontoSoloEfectivo(recibido);
        RFP.SetProcesarSoloEfectivo(true);
      }
    } else if (!DefinirCobroAdelantado) {
      if (!servicios->LoopSerialesValidados(*renglones_)) return false;
    }

    // A return that names no invoice is asked about whatever key validated
    // it, and told what it refunds and takes back into stock, before any
    // payment is asked.
    // A return of another sale that has a line sold in it is an exchange:
    // it is saved as a sale, and the clerk is told so whatever key
    // validated it.
    const bool cambio = !devolucion && encabezado_.idVentaAfectada > 0 && !DefinirCobroAdelantado;
    if (Preguntar || sinFactura || cambio) {
      QString texto;
      if (cambio) {
        texto = QStringLiteral(
            "Este documento ya no es solo una devolución: además de devolver, vende artículos, y se guardará "
            "como una venta. ¿Seguro desea validar esta venta?");
      } else if (devolucion) {
        if (!entorno_->Permiso(458, false, true)) return false;
        if (sinFactura) {
          // Where its money goes, as the posting settles it with the
          // cashier's rights: the box, the account, or the cashier's choice.
          const bool caja = entorno_->Permiso(DestinoDevolucionVenta::kPermisoDevolverPorCaja, false, false);
          const bool cuenta = !consumidorFinal &&
                              entorno_->Permiso(DestinoDevolucionVenta::kPermisoCreditoCuenta, false, false);
          texto = TextoDevolucionSinFactura(*renglones_, TotalesVentaParaRepintar().Total,
                                            Contado && (caja || !cuenta), Contado && caja && cuenta,
                                            EmitirFacturaAutoSiempre() || EmitirFacturaAuto(),
                                            nombreCliente(BaseVentas(), cliente));
        } else {
          texto = DefinirCobroAdelantado ? QStringLiteral("¿Seguro desea cobrar/facturar esta devolución?")
                                         : Core::CargarTextoRecurso(35282);
        }
      } else {
        texto = DefinirCobroAdelantado ? QStringLiteral("¿Seguro desea cobrar/facturar esta venta?")
                                       : QStringLiteral("¿Seguro desea validar esta venta?");
      }
      if (ServicioMensajes::MsgBox(texto, vb::OKCancel | vb::Exclamation, entorno_->NombreProducto()) != vb::OK)
        return false;
    }

    F.PrepararDatosVenta(false);
    // Whether the sale had its document before this save: the posting
    // numbers the one it lacked, and that one still has to reach the
    // cashier.
    const bool yaTeniaDocumento = encabezado_.Documentos[EncabezadoVenta::DocFactura].Existe ||
                                  encabezado_.Documentos[EncabezadoVenta::DocNotaCredito].Existe;
    const bool guardado = GuardarYValidar(F, Contado, RFP, DefinirCobroAdelantado);
    Agregar = !guardado;
    if (!guardado) return false;

    // Outside the save's transaction: a failure here does not undo it.
    const qint32 idVenta = encabezado_.idVenta;
    if (encabezado_.DocumentoPreestablecido)
      servicios->RegistrarDocumentoVenta(idVenta, encabezado_.TipoDocumentoPreestablecido,
                                         encabezado_.DatosDocumentoPreestablecido, F);
    servicios->ActualizarAbonadosVenta(idVenta, EsDevolucion(), F.CodigoPlanillaHalvex());
    F.AccionDespuesDeValidarNuevaVentaAntesDeAbrir(true);
    const bool emitirAhora = (EmitirFacturaAutoSiempre() || EmitirFacturaAuto()) && !yaTeniaDocumento;
    // The stored sale is announced as soon as it is stored, before it is
    // opened and issued: once issued the window has cleared itself for
    // the next customer, and a notice then would speak of a sale no longer
    // on screen. A document that cannot be issued tells its own reason.
    if (mTipoVentanaVenta != 2) {
      AvisarUsuario(Core::CargarTextoRecurso(10025), vb::Information);
      F.AbrirRegistro(-1, idVenta);
    }
    // Whoever the customer is, issuing the document needs its right.
    if (emitirAhora && PermisoEmitirDocumento(EsDevolucion() ? 6 : 0)) F.EmitirFacturaDeVenta(HuboComa);
    // The issue after the save is over, whatever it did: what it left
    // unissued was told now, and is not issued again at the next opening.
    RegistroServicios::obtener<IPosteoVenta>()->DocumentoFiscalAtendido(idVenta);
    OfrecerDocumentoGarantia();
    if (EmitirComanda) servicios->ImprimirComandasVenta(idVenta);
    F.AccionDespuesDeValidarNuevaVenta(true);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool clsRegistroVenta::ExistenciaAntesDelCobro(bool CobroAdelantado) {
  SolicitudPosteoVenta s;
  s.Encabezado = encabezado_;
  s.Lineas.reserve(static_cast<size_t>(renglones_->Renglones()));
  for (qint32 i = 1; i <= renglones_->Renglones(); ++i) s.Lineas.push_back(renglones_->Linea(i));
  s.EsNueva = encabezado_.idVenta == 0;
  s.CobroAdelantado = CobroAdelantado;
  const ResultadoPasoVenta r = RegistroServicios::obtener<IPosteoVenta>()->ExistenciaAntesDelCobro(s);
  if (r.Ok) return true;
  AvisarUsuario(r.Motivo.isEmpty() ? QStringLiteral("La existencia de los artículos de la venta no alcanza.") : r.Motivo,
                vb::Exclamation);
  return false;
}

bool clsRegistroVenta::ConsumidorFinalSinIdentificar() const {
  clsDB* db = BaseVentas();
  auto compania = RegistroServicios::obtener<ServiciosCompania>();
  if (!db || !compania) return false;
  return VentaConsumidorFinal::SinIdentificar(*db, compania->DatosCompania().idPais, TotalesVentaParaRepintar().Total,
                                              QDate::currentDate());
}

bool clsRegistroVenta::ClienteYVendedorOK(IVentanaVenta& F, bool ParaAnular) {
  try {
    // A return of an invoice is the invoice's customer's, the counter
    // customer's too: nobody else is asked for.
    const bool devolucionDeFactura = !ParaAnular && EsDevolucion() && encabezado_.idVentaAfectada > 0;
    if ((ParaAnular || !PermisoVenderADef()) && !devolucionDeFactura && F.TextoCMBCodigo() == kDEF &&
        (ParaAnular || !ConsumidorFinalSinIdentificar())) {
      F.SolicitarDatosCliente(ParaAnular);
      if (F.TextoCMBCodigo() == kDEF) {
        AvisarUsuario(Core::CargarTextoRecurso(36712) + kDEF, vb::Exclamation);
        return false;
      }
    }
    if (!ParaAnular && !PermisoValidarVendedorDef() && F.TieneVariosVendedores() && F.TextoCMBVendedor() == kDEF) {
      const QString sql = Servicios()->ConsultaVendedores();
      if (!sql.isEmpty()) {
        QString elegido = kDEF;
        if (RegistroServicios::obtener<IDialogosVenta>()->PedirVendedor(sql, elegido) && !elegido.isEmpty())
          F.FijarVendedor(elegido);
      }
      if (F.TextoCMBVendedor() == kDEF) {
        F.FocoCampoVendedor();
        AvisarUsuario(Core::CargarTextoRecurso(36996), vb::Exclamation);
        return false;
      }
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool clsRegistroVenta::ClienteDeLaFacturaDevuelta() {
  if (!EsDevolucion() || encabezado_.idVentaAfectada <= 0) return true;
  clsDB* db = BaseVentas();
  if (!db) return false;
  clsRecordset rs;
  if (!db->AbrirRsParam(rs, QStringLiteral("SELECT idCliente, idSede FROM Ventas WHERE idVenta = ?"),
                        {encabezado_.idVentaAfectada}) ||
      rs.Eof())
    return false;
  const QString cliente = rs.Texto(QStringLiteral("idCliente"));
  if (cliente.isEmpty()) return false;
  encabezado_.idCliente = cliente;
  encabezado_.idSede = rs.Texto(QStringLiteral("idSede"));
  return true;
}

bool clsRegistroVenta::Postear(IVentanaVenta& F, bool Contado, const PagosVenta& pagos, bool SoloGuardar,
                               bool CobroAdelantado, bool PermitirRenglonVacio, bool& conflicto) {
  // A return of an invoice is that invoice's customer's, whichever customer
  // the window was given since.
  if (!ClienteDeLaFacturaDevuelta()) return false;
  // The branch the goods go to, chosen before anything is written; the
  // customer keeps whether it is active.
  if (clsDB* db = BaseVentas(); db && !ClientesVenta(*db).AsegurarSedeEntregaVenta(encabezado_)) return false;
  // A return is held to what its sale has left now: another station may
  // have returned some of it since the return was prepared.
  if (restoDevuelta_ && !encabezado_.VentaRealizada) {
    LeerRestoVentaDevuelta();
    if (descuentoDevuelta_ || ClasesDevolucion()) AplicarDescuentoGlobal(DescuentoGlobal());
  }
  SolicitudPosteoVenta s;
  s.Encabezado = encabezado_;
  // The save stores the figures the window showed.
  const TotalesVenta t = TotalesVentaParaRepintar();
  s.Encabezado.SubTotal = t.TotalImporte;
  s.Encabezado.Descuentos = t.TotalDescuento;
  s.Encabezado.OtroDescuento = t.DescuentoGlobal;
  s.Encabezado.Impuestos = t.Impuesto;
  s.Encabezado.GranTotal = t.Total;
  if (s.Encabezado.RetencionISLR.AplicaRetISLR) {
    s.Encabezado.RetencionISLR.RetISLR_Base = t.BaseImponible;
    s.Encabezado.RetencionISLR.RetISLR_Monto = t.RetencionISLR;
  }
  s.Lineas.reserve(static_cast<size_t>(renglones_->Renglones()));
  for (qint32 i = 1; i <= renglones_->Renglones(); ++i) s.Lineas.push_back(renglones_->Linea(i));
  s.Quitados = renglones_->RenglonesQuitados();
  s.Sello = sello_;
  s.Pagos = pagos;
  s.Contado = Contado;
  s.EsNueva = encabezado_.idVenta == 0;
  s.SoloGuardar = SoloGuardar;
  s.CobroAdelantado = CobroAdelantado;
  s.PermitirRenglonVacio = PermitirRenglonVacio;
  s.NumerarDocumento = NumerarDocumentoSistema && !SoloGuardar;
  s.DentroDeLaTransaccion = CompaneroGuardado;
  // The serials are stored with the lines that carry them.
  if (renglones_->TieneRenglonesConSeriales()) s.Seriales = &renglones_->SerialesRenglones();
  // The service lines make their orders with the sale; the orders it
  // invoices whole are closed with it.
  s.Servicios = renglones_->EditorServicios();
  s.OrdenesCargadas = renglones_->OrdenesServicioCargadas();
  // The layaway rows loaded into the lines are taken by the sale.
  s.ClienteApartado = renglones_->ClienteApartado();
  s.ApartadosCargados = renglones_->ApartadosCargados();

  const ResultadoPosteoVenta r = RegistroServicios::obtener<IPosteoVenta>()->GuardarVenta(s, &F);
  conflicto = r.ConflictoConcurrencia;
  if (!r.Guardado) {
    // The posting has rolled back: the controller keeps the document as
    // the user left it, so the save can be tried again.
    if (!r.Motivo.isEmpty()) AvisarUsuario(r.Motivo, vb::Exclamation);
    return false;
  }
  encabezado_ = r.Encabezado;
  sello_ = r.Sello;
  {
    auto& cargadas = renglones_->OrdenesServicioCargadasParaSellar();
    for (size_t i = 0; i < cargadas.size() && i < r.SellosOrdenes.size(); ++i)
      if (r.SellosOrdenes[i] > 0) cargadas[i].Sello.AdoptarSello(QVariant(r.SellosOrdenes[i]));
  }
  // The sale is stored; what could not be tidied after it is still told.
  if (!r.Aviso.isEmpty()) AvisarUsuario(r.Aviso, vb::Information);
  if (static_cast<qint32>(r.Lineas.size()) == renglones_->Renglones())
    for (qint32 i = 1; i <= renglones_->Renglones(); ++i)
      renglones_->LineaEditable(i) = r.Lineas[static_cast<size_t>(i - 1)];
  return true;
}

bool clsRegistroVenta::GuardarYValidar(IVentanaVenta& F, bool Contado, PagosVenta& RFP, bool CobroAdelantado) {
  huboConflicto_ = false;
  return Postear(F, Contado, RFP, false, CobroAdelantado, false, huboConflicto_);
}

bool clsRegistroVenta::Guardar(IVentanaVenta& F) {
  huboConflicto_ = false;
  try {
    return Postear(F, false, PagosVenta{}, true, false, false, huboConflicto_);
  } catch (const std::exception&) {
    return false;
  }
}

bool clsRegistroVenta::RefrescarServicioCuenta() {
  QString motivo;
  try {
    if (Servicios()->RefrescarTip(*renglones_, PorcentajeTipActual(), motivo)) return true;
  } catch (const std::exception&) {
  }
  AvisarUsuario(motivo.isEmpty() ? QStringLiteral("No se pudo calcular el servicio de la cuenta") : motivo,
                vb::Exclamation);
  return false;
}

bool clsRegistroVenta::GuardarCuentaRestaurant(IVentanaVenta& F, bool& ConflictoConcurrencia,
                                               bool PermitirRenglonVacio, bool IncluirPorcentajeTip) {
  try {
    if (IncluirPorcentajeTip) {
      QString motivo;
      if (!Servicios()->RefrescarTip(*renglones_, PorcentajeTipActual(), motivo)) {
        if (!motivo.isEmpty()) AvisarUsuario(motivo, vb::Exclamation);
        return false;
      }
    }
    const bool ok = Postear(F, false, PagosVenta{}, true, false, PermitirRenglonVacio, ConflictoConcurrencia);
    huboConflicto_ = ConflictoConcurrencia;
    return ok;
  } catch (const std::exception&) {
    return false;
  }
}

void clsRegistroVenta::OfrecerDocumentoGarantia() {
  if (!RequiereSeriales() || !CargadoDB() || !encabezado_.VentaRealizada || !entorno_->EstacionImprimeGarantia())
    return;
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Desea emitir el documento de garantía?"), vb::YesNo | vb::Question,
                               entorno_->NombreProducto()) == vb::Yes)
    Servicios()->EmitirDocumentoGarantia(encabezado_.idVenta);
}

bool clsRegistroVenta::PermisoEmitirDocumento(qint32 tipo) {
  if (tipo == 0) return entorno_->Permiso(174, false, true);
  if (tipo == 6) return entorno_->Permiso(409, false, true);
  return true;
}

bool clsRegistroVenta::EmitirFacturaNumeroDocumento(qint32 NumeroDocumento) {
  try {
    auto servicios = Servicios();
    const ServiciosValidacionVenta::VentaDocumento v = servicios->VentaDeDocumento(NumeroDocumento);
    if (v.idVenta <= 0) return false;
    // A reprint is an issue too: the same right, for any customer.
    if (!PermisoEmitirDocumento(v.tipo)) return false;
    if (!Abrir(v.idVenta, false)) return false;
    QString motivo;
    if (servicios->ImprimirFacturaVenta(v.idVenta, v.tipo, motivo)) return true;
    if (!motivo.isEmpty()) AvisarUsuario(motivo, vb::Exclamation);
    return false;
  } catch (const std::exception&) {
    return false;
  }
}
