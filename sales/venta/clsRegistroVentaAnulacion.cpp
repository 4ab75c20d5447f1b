#include "venta/clsRegistroVenta.h"
#include "devolucion/RestoDevolucionVenta.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <optional>

#include "RegistroServicios.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "campos/AjustesCampos.h"
#include "clsSentenciaPreparada.h"
#include "cuentas/PagosSaldoAFavorVenta.h"
#include "formato/FormatoValores.h"
#include "dialogos/DialogosInstalados.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "sedes/SedesCliente.h"
#include "servicios/IAlmacenSeriales.h"
#include "venta/ICobrosVenta.h"
#include "venta/IVentanaVenta.h"
#include "venta/TotalesDocumentoVenta.h"
#include "ServiciosCompania.h"
#include "lineas/TotalesVenta.h"

// ---- annulment, return and clone

namespace {

const char* const kFormatoFecha = "dd/MM/yyyy";

QString Texto(const char* utf8) { return QString::fromUtf8(utf8); }

// The rights that guard each annulment kind (none for putting on hold).
qint32 PermisoAnulacion(qint32 tipo) {
  switch (tipo) {
    case 1: return 270;
    case 2: return 529;
    case 3: return 457;
    default: return 0;
  }
}

// The realised returns of sale `id` that still stand (not annulled, and
// naming this database's sale): their keys joined by ", ", empty when
// there are none; nothing when they cannot be read. An annulled sale names
// itself as the sale it affects: that row is not a return.
std::optional<QString> DevolucionesVigentes(clsDB& db, qint32 id) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT idVenta FROM Ventas WHERE idVentaAfectada = ? AND idVenta <> ? AND "
                                      "Anulado = ") +
                           s.sFalse() + QStringLiteral(" AND (VentaAfectadaNoEnDB IS NULL OR VentaAfectadaNoEnDB = ") +
                           s.sFalse() + QStringLiteral(") AND (VentaRealizada = ") + s.sTrue() +
                           QStringLiteral(" OR CobroAdelantado = ") + s.sTrue() + QStringLiteral(") ORDER BY idVenta"),
                       {id, id}, {.avisarError = false}))
    return std::nullopt;
  QStringList claves;
  for (; !rs.Eof(); rs.MoveNext()) claves << QString::number(rs.Valor(0).toInt());
  return claves.join(QStringLiteral(", "));
}

QString MensajeConDevoluciones(const QString& claves) {
  return Texto("No se puede anular esta venta porque ya tiene devoluciones realizadas (") +
         (claves.contains(QLatin1Char(',')) ? QStringLiteral("ventas ") : QStringLiteral("venta ")) + claves +
         Texto("): la anulación devolvería otra vez la existencia y el dinero que ellas ya devolvieron. Si algo "
               "queda por devolver, se devuelve con una devolución parcial.");
}

}  // namespace

clsDB* clsRegistroVenta::BaseVentas() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

int clsRegistroVenta::Avisar(const QString& texto, int estilo, const QString& titulo) const {
  return ServicioMensajes::MsgBox(texto, estilo, titulo.isEmpty() ? entorno_->NombreProducto() : titulo);
}

bool clsRegistroVenta::RecargarVenta() {
  if (RecargarParaReversar) return RecargarParaReversar(*this);
  return ReAbrirOK();
}

bool clsRegistroVenta::SePuedeAnular() const {
  if (encabezado_.idVenta < 1) return false;
  if (renglones_->Renglones() < 1) return !encabezado_.Anulado && !EsDevolucion();
  return !encabezado_.Anulado;
}

qint32 clsRegistroVenta::PreguntarUsuarioReversar() {
  if (!SePuedeAnular()) return 0;
  if (!encabezado_.VentaRealizada) return 1;
  return DialogosInstalados::PromptOpciones(false, 3, 2, QStringLiteral("Opciones de Reverso"),
                                            QStringLiteral("Anular Venta"), Texto("Realizar devolución Completa"),
                                            Texto("Realizar devolución Parcial"));
}

qint32 clsRegistroVenta::TipoAnulacion() const {
  if (encabezado_.VentaRealizada) return 1;
  if (encabezado_.CobroAdelantado) return 2;
  if (encabezado_.Borrador) return 3;
  return 4;
}

bool clsRegistroVenta::Anular(bool& DevolucionSolicitada, bool& devolucionParcial, IVentanaVenta& F,
                              bool& ventaEliminada, bool NoSolicitarDevolucion) {
  DevolucionSolicitada = false;
  ventaEliminada = false;
  const qint32 eleccion = NoSolicitarDevolucion ? 1 : PreguntarUsuarioReversar();
  if (eleccion == 2 || eleccion == 3) {
    devolucionParcial = eleccion == 3;
    DevolucionSolicitada = true;
    return false;
  }
  if (eleccion != 1) return false;

  QString exito = Texto("Anulación realizada con éxito");
  bool rechazoExplicado = false;
  const auto anular = [&]() -> bool {
    if (!RecargarVenta()) return false;
    if (encabezado_.Anulado) {
      Avisar(QStringLiteral("Esta venta ya fue anulada el día ") +
                 encabezado_.FechaAnulacion.toString(QLatin1String(kFormatoFecha)),
             vb::Exclamation);
      return false;
    }
    const qint32 tipo = TipoAnulacion();
    // A sale its returns already took back from is refused before the
    // question, and that refusal says all there is to say.
    if (tipo <= 2) {
      clsDB* db = BaseVentas();
      if (!db) return false;
      const std::optional<QString> devoluciones = DevolucionesVigentes(*db, encabezado_.idVenta);
      if (!devoluciones) return false;
      if (!devoluciones->isEmpty()) {
        Avisar(MensajeConDevoluciones(*devoluciones), vb::Exclamation);
        rechazoExplicado = true;
        return false;
      }
    }
    if (tipo <= 3) {
      if (Avisar(Texto("¿Seguro desea proceder con la anulación de esta venta?"),
                 vb::YesNo | vb::Exclamation | vb::DefaultButton2) != vb::Yes)
        return false;
      if (!entorno_->Permiso(PermisoAnulacion(tipo), false, true)) return false;
    }
    if (!RecargarVenta()) return false;
    // The walk-in customer's sale is annulled as it stands, no customer
    // asked: an issued document keeps the customer it was issued to (the
    // card refuses to change it), so asking for another one only ever
    // stopped the annulment.
    if (!RecargarVenta() || encabezado_.Anulado) return false;
    // A sale whose state changed since the question is left alone.
    if (TipoAnulacion() != tipo) return false;
    switch (tipo) {
      case 1:
      case 2:
        return AnularVentaRealizada(F);
      case 3: {
        const ResultadoPasoVenta r = RegistroServicios::obtener<IPosteoVenta>()->EliminarVenta(encabezado_.idVenta);
        if (!r.Ok) {
          if (!r.Motivo.isEmpty()) Avisar(r.Motivo, vb::Exclamation);
          return false;
        }
        ventaEliminada = true;
        Limpiar();
        return true;
      }
      default: {
        clsDB* db = BaseVentas();
        if (!db) return false;
        qint32 n = 0;
        if (!db->EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET Borrador = 1 WHERE VentaRealizada = 0 AND "
                                                 "idVenta = ?"),
                                  &n, {encabezado_.idVenta}) ||
            n != 1)
          return false;
        encabezado_.Borrador = true;
        exito = QStringLiteral("Venta colocada en modo espera");
        return true;
      }
    }
  };
  const bool ok = anular();
  // A success is news, not a warning; a refusal already explained is not
  // followed by a second, vaguer one.
  if (ok)
    Avisar(exito, vb::Information);
  else if (!rechazoExplicado)
    Avisar(QStringLiteral("No se pudo anular la venta"), vb::Exclamation);
  return ok;
}

bool clsRegistroVenta::MarcarLoteTransporte(clsDB& db) {
  auto seguridad = RegistroServicios::obtener<ServiciosSeguridad>();
  const auto marcar = [&] {
    const qint32 lote = RegistroServicios::obtener<ServiciosNube>()->ObtenerLoteAbierto(
        db, seguridad->CodigoCompania(), seguridad->SedeCompania());
    // No exchange client: the row belongs to no batch.
    if (lote <= 0) return true;
    return db.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET idLoteTransporte = ? WHERE idVenta = ?"), nullptr,
                               {lote, encabezado_.idVenta}, {.avisarError = false});
  };
  // The lot is read and the row stamped in one transaction, so the lot
  // cannot be closed for an upload in between.
  if (db.NivelTransaccion() > 0) return marcar();
  return db.EjecutarTransaccion(marcar) == clsDB::FinTransaccion::Confirmada;
}

bool clsRegistroVenta::AnularVentaRealizada(IVentanaVenta& F) {
  if (EsDevolucion()) {
    Avisar(Texto("No se puede anular una devolución.\nPuede reversar la misma con una venta o una salida de artículos"),
           vb::Exclamation);
    return false;
  }
  clsDB* db = BaseVentas();
  if (!db) return false;
  const qint32 id = encabezado_.idVenta;
  // A sale its returns already took back from is not annulled: the
  // annulment would put its stock back and zero its cash a second time.
  // Read again once the sale's row is locked, for a return posted by
  // another station meanwhile.
  {
    const std::optional<QString> devoluciones = DevolucionesVigentes(*db, id);
    if (!devoluciones) return false;
    if (!devoluciones->isEmpty()) {
      Avisar(MensajeConDevoluciones(*devoluciones), vb::Exclamation);
      return false;
    }
  }
  // Payments on account and closed cash shifts are read only where their
  // parts keep tables: without them a sale has neither. What the sale paid
  // with its customer's credit balance is no such payment: the annulment
  // gives that credit back.
  if (db->ExisteTabla(QStringLiteral("PagosCuenta_Detalle")) && db->ExisteTabla(QStringLiteral("MovimientoCuenta"))) {
    const std::optional<bool> otros = PagosSaldoAFavorVenta(*db).OtrosPagos(id, false);
    if (!otros) {
      Avisar(QStringLiteral("No se pudieron leer los pagos de la venta."), vb::Exclamation);
      return false;
    }
    if (*otros) {
      Avisar(PagosSaldoAFavorVenta::TextoConPagos(), vb::Exclamation);
      return false;
    }
  }
  // Only a movement of a closed shift stops the annulment (a shift gets its
  // row when it closes): the money of an open shift is zeroed below.
  if (!encabezado_.GranTotal.esCero() && db->ExisteTabla(QStringLiteral("MovimientoCaja")) &&
      db->ExisteTabla(QStringLiteral("JornadaCaja"))) {
    clsRecordset rs;
    if (!db->AbrirRsParam(rs,
                          QStringLiteral("SELECT M.idVenta FROM MovimientoCaja AS M INNER JOIN JornadaCaja AS J ON "
                                         "M.idJornada = J.idJornada WHERE M.idVenta = ?"),
                          {id}))
      return false;
    if (!rs.Eof()) {
      Avisar(Texto("No se puede anular esta venta porque está relacionada a un movimiento de caja cuya jornada está "
                   "cerrada."),
             vb::Exclamation);
      return false;
    }
  }

  QDateTime ahora = RegistroServicios::obtener<ServiciosSeguridad>()->FechaHoraServidor(false);
  if (!ahora.isValid()) ahora = QDateTime::currentDateTime();
  const QString usuario = entorno_->Usuario();
  bool anuladaPorOtro = false;
  QString conDevoluciones;
  QString motivo;
  if (!db->vBeginTrans()) {
    Avisar(QStringLiteral("Error al anular movimiento"), vb::Exclamation);
    return false;
  }
  auto posteo = RegistroServicios::obtener<IPosteoVenta>();
  const auto paso = [&](const ResultadoPasoVenta& r) {
    if (!r.Ok) motivo = r.Motivo;
    return r.Ok;
  };
  const auto pasos = [&]() -> bool {
    qint32 n = 0;
    if (!db->EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET Anulado = 1, CobroAdelantado = 0, FechaAnulacion = "
                                             "?, AnuladoPor = ?, idVentaAfectada = idVenta WHERE idVenta = ? AND "
                                             "Anulado <> 1"),
                              &n, {ahora, usuario, id}, {.avisarError = false}))
      return false;
    if (n != 1) {
      anuladaPorOtro = true;
      return false;
    }
    // The row is locked now: a return another station posts waits for
    // this transaction, and one it posted before is seen here.
    const std::optional<QString> devoluciones = DevolucionesVigentes(*db, id);
    if (!devoluciones) return false;
    if (!devoluciones->isEmpty()) {
      conDevoluciones = *devoluciones;
      return false;
    }
    if (!MarcarLoteTransporte(*db)) return false;
    if (encabezado_.VentaRealizada) {
      if (!DevolverExistenciaAnulada)
        return paso({false, IPosteoVenta::NoDisponible(Texto("La devolución de existencia de una venta anulada"))});
      if (!paso(DevolverExistenciaAnulada(*db, encabezado_, *renglones_))) return false;
    }
    if (!db->EjecutarSQLParam(QStringLiteral("UPDATE MovimientoInventario_A SET Valido = 1, Anulado = 1 WHERE "
                                             "idVenta = ?"),
                              nullptr, {id}, {.avisarError = false}))
      return false;
    // The serials the sale took out of stock are there again.
    if (QString porque; !RegistroServicios::obtener<IAlmacenSeriales>()->DeshacerCiclosVenta(*db, id, porque)) {
      motivo = porque;
      return false;
    }
    if (!paso(posteo->AnularMovimientosCaja(*db, id))) return false;
    if (!paso(posteo->EliminarCuentaPorCobrar(*db, id))) return false;
    if (DesvincularServicios && !paso(DesvincularServicios(*db, encabezado_, *renglones_))) return false;
    return true;
  };
  bool ok = pasos();
  if (ok)
    ok = db->vCommitTrans(true);
  else
    db->vRollBackTrans();
  if (!ok && !conDevoluciones.isEmpty()) {
    Avisar(MensajeConDevoluciones(conDevoluciones), vb::Exclamation);
    return false;
  }
  if (!ok) {
    QString texto = anuladaPorOtro ? QStringLiteral("Este movimiento ya fue anulado")
                                   : QStringLiteral("Error al anular movimiento");
    if (!motivo.isEmpty()) texto += QStringLiteral("\n\n") + motivo;
    Avisar(texto, vb::Exclamation);
    return false;
  }
  encabezado_.Anulado = true;
  encabezado_.CobroAdelantado = false;
  encabezado_.FechaAnulacion = ahora;
  encabezado_.idVentaAfectada = id;
  RegistroServicios::obtener<ServiciosSeguridad>()->RegistrarEvento(
      9, QStringLiteral("ANVEN"), Texto("Código: ") + QString::number(id), id, {}, 0, db);
  if (VentaAmeritaImpresionNCPorAnulacion()) F.PrepararFacturaMaquinaFiscal();
  return true;
}

bool clsRegistroVenta::VentaAmeritaImpresionNCPorAnulacion() const {
  const auto& factura = encabezado_.Documentos[EncabezadoVenta::DocFactura];
  return encabezado_.Anulado && factura.Existe && factura.EsFiscal &&
         !encabezado_.Documentos[EncabezadoVenta::DocNotaCredito].Existe;
}

bool clsRegistroVenta::VentanaPrepararDevolucion(bool& Agregar, Monto& DescuentoGlobal, bool& PD, PagosVenta& RFP) {
  if (!encabezado_.VentaRealizada || encabezado_.Anulado) return false;
  if (EsDevolucion() || renglones_->EsCambio()) {
    Avisar(Texto("Solo se puede reversar una devolución con una venta"), vb::Exclamation);
    return false;
  }
  // A sale its earlier returns took back whole has nothing to return;
  // one returned in part offers what is left of it.
  std::optional<RestoDevolucionVenta::Cantidades> resto;
  if (clsDB* db = BaseVentas()) {
    resto = RestoDevolucionVenta(*db).Resto(encabezado_.idVenta, 0, false);
    if (resto && !resto->empty() && RestoDevolucionVenta::Agotada(*resto)) {
      Avisar(RestoDevolucionVenta::MensajeAgotada(RestoDevolucionVenta(*db).Referencia(encabezado_.idVenta)),
             vb::Exclamation);
      return false;
    }
  }
  if (PD)
    PD = Avisar(Texto("¿Desea realizar una devolución a partir de esta venta?"),
                vb::YesNo | vb::Question | vb::DefaultButton2) == vb::Yes;
  else
    PD = true;
  if (!PD) return false;

  const QString deposito =
      SeleccionarDepositoDevolucion ? SeleccionarDepositoDevolucion(encabezado_.FechaValidacion) : QString();
  // The net amount the sale's discount was spread over, before the turn.
  const Monto netoVenta = TotalesDocumentoVenta::NetoLineas(*renglones_);
  renglones_->ResetearSerialesParaAgregar();
  QString motivo;
  if (!renglones_->InvertirRenglones(true, deposito, true, motivo, resto && !resto->empty() ? &*resto : nullptr)) {
    Avisar(motivo, vb::Exclamation);
    return false;
  }
  // What the sale had removed was not sold: it is not returned either.
  renglones_->QuitarRenglonesQuitados();
  encabezado_.idVentaAfectada = encabezado_.idVenta;
  encabezado_.idVenta = 0;
  encabezado_.VentaRealizada = false;
  encabezado_.Documentos = {};
  // The sale's notes and payment details are the sale's: the return
  // records its own refund.
  encabezado_.Notas.clear();
  encabezado_.DetallesPago.clear();
  encabezado_.DescripcionModoPago.clear();
  sello_ = clsRegTS{};
  RFP.LimpiarTodo();
  Agregar = true;
  descuentoDevuelta_.reset();
  if (!DescuentoGlobal.esCero() && !netoVenta.esCero())
    descuentoDevuelta_ = DescuentoVentaDevuelta{DescuentoGlobal, netoVenta};
  // The return is held to what the sale has left, its earlier returns'
  // money taken off.
  LeerRestoVentaDevuelta();
  AplicarDescuentoGlobal(-DescuentoGlobal);
  DescuentoGlobal = -DescuentoGlobal;
  return true;
}

bool clsRegistroVenta::VentanaPrepararClonar(bool& Agregar, PagosVenta& RFP) {
  if (Agregar) return false;
  const int r = Avisar(Texto("¿Desea dejar al mismo cliente ") + encabezado_.DescripcionCliente + QStringLiteral("?"),
                       vb::YesNoCancel | vb::Question | vb::DefaultButton2, QStringLiteral("Clonar Venta"));
  if (r != vb::Yes && r != vb::No) return false;
  if (r == vb::No) {
    encabezado_.idCliente = QStringLiteral("DEF");
    encabezado_.DescripcionCliente = QStringLiteral("CONSUMIDOR FINAL");
    encabezado_.idSede = SedesCliente::Principal();
  }
  // A new sale: none of the stored one's state goes with it.
  encabezado_.VentaRealizada = false;
  encabezado_.Anulado = false;
  encabezado_.CobroAdelantado = false;
  encabezado_.Borrador = false;
  encabezado_.FechaAnulacion = {};
  encabezado_.FechaValidacion = {};
  encabezado_.idVentaAfectada = 0;
  encabezado_.idVenta = 0;
  encabezado_.Documentos = {};
  sello_ = clsRegTS{};
  renglones_->BlanquearRenglonesParaClonar();
  renglones_->BlanquearSerialesParaClonar();
  RFP.LimpiarTodo();
  Agregar = true;
  return true;
}

// ---- withholdings and payments on account

bool clsRegistroVenta::EsPaisCompania(const char* pais) const {
  return RegistroServicios::obtener<ServiciosCompania>()->DatosCompania().idPais.compare(QLatin1String(pais),
                                                                                        Qt::CaseInsensitive) == 0;
}

bool clsRegistroVenta::AplicarRetencionIVA() {
  if (encabezado_.Anulado) return false;
  auto cobros = RegistroServicios::obtener<ICobrosVenta>();
  clsDB* db = BaseVentas();
  if (!db) return false;
  qint32 permiso = 1608;
  if (encabezado_.VentaRealizada) {
    if (encabezado_.VentaACredito) {
      QString siglas = infoFiscal_ ? infoFiscal_->SiglasPredeterminadasIVA() : QString();
      if (siglas.isEmpty()) siglas = QStringLiteral("IVA");
      Avisar(Texto("Esta venta es a crédito. Favor establezca la retención ") + siglas +
                 QStringLiteral(" desde la ventana \"Cuentas por Cobrar\""),
             vb::Information);
      return false;
    }
    if (!cobros->CajaAbierta()) return false;
    bool tiene = false;
    if (!cobros->VentaTieneFacturaOCuenta(*db, encabezado_.idVenta, tiene)) return false;
    if (!tiene) {
      permiso = 1609;
    } else if (EsPaisCompania("mx")) {
      Avisar(Texto("No se puede alterar los valores de retención de IVA luego de haberse emitido el CFDI"),
             vb::Exclamation);
      return false;
    } else {
      permiso = 1610;
    }
  }
  if (!entorno_->Permiso(permiso, false, true)) return false;
  if (!cobros->EditarRetencionIVA(encabezado_.idVenta)) return false;
  MarcarLoteTransporte(*db);
  RecargarVenta();
  return true;
}

bool clsRegistroVenta::AplicarRetencionISLR() {
  if (encabezado_.Anulado) return false;
  QString siglas = infoFiscal_ ? infoFiscal_->SiglasPredeterminadasISLR() : QString();
  if (siglas.isEmpty()) siglas = QStringLiteral("ISLR");
  auto cobros = RegistroServicios::obtener<ICobrosVenta>();
  qint32 permiso = 1611;
  if (encabezado_.VentaRealizada) {
    if (encabezado_.VentaACredito) {
      Avisar(Texto("Esta venta es a crédito. Favor establezca la retención ") + siglas +
                 QStringLiteral(" desde la ventana \"Cuentas por Cobrar\""),
             vb::Information);
      return false;
    }
    clsDB* db = BaseVentas();
    bool tiene = false;
    if (!db || !cobros->VentaTieneFacturaOCuenta(*db, encabezado_.idVenta, tiene)) return false;
    if (!tiene) {
      permiso = 1612;
    } else if (EsPaisCompania("mx")) {
      Avisar(Texto("No se puede alterar los valores de retención de ") + siglas +
                 QStringLiteral(" luego de haberse emitido el CFDI"),
             vb::Exclamation);
      return false;
    } else {
      permiso = 1613;
    }
  }
  if (!entorno_->Permiso(permiso, false, true)) return false;

  const TotalesVenta t = TotalesVentaParaRepintar();
  const bool negativa = t.BaseImponible.esNegativo();
  RetencionISLRVenta valores;
  const std::optional<bool> elegida =
      cobros->PrepararRetencionISLR(negativa ? -t.BaseImponible : t.BaseImponible, EsPaisCompania("ve"), valores);
  if (!elegida) {
    Avisar(ICobrosVenta::CalculadoraNoDisponible(), vb::Exclamation);
    return false;
  }
  if (*elegida) {
    // A return withholds negative amounts.
    if (negativa) {
      valores.RetISLR_Base = -valores.RetISLR_Base;
      valores.RetISLR_Monto = -valores.RetISLR_Monto;
      valores.RetISLR_Sustraendo = -valores.RetISLR_Sustraendo;
    }
  } else {
    if (Avisar(Texto("¿Desea quitar la retención aplicada?"), vb::YesNo | vb::Question | vb::DefaultButton2,
               Texto("Quitar Retención")) != vb::Yes)
      return false;
    valores = RetencionISLRVenta{};
  }
  encabezado_.RetencionISLR = valores;
  return true;
}

void clsRegistroVenta::FormularioDesglosarImpuesto(bool Agregar) {
  if (!EsPaisCompania("ve")) return;
  const TotalesVenta t = TotalesVentaParaRepintar();
  // The lines' own engine, totalled on the document's taxable base.
  clsImpuesto* motor = nullptr;
  if (auto* impuestos = dynamic_cast<ImpuestoLineasMotor*>(&renglones_->IVARenglon())) {
    motor = &impuestos->Motor();
    motor->EstablecerMontoGlobal(t.BaseImponible, false);
    motor->Totalizar();
  }
  RegistroServicios::obtener<ICobrosVenta>()->MostrarDesgloseImpuesto(motor, t.BaseImponible,
                                                                      Agregar && renglones_->Renglones() == 0);
}

bool clsRegistroVenta::CalificaParaAbonarCaja() const {
  return encabezado_.GranTotal > Monto() && encabezado_.idVenta >= 1 && !encabezado_.Anulado &&
         !encabezado_.CobroAdelantado && !encabezado_.VentaRealizada;
}

bool clsRegistroVenta::MontoPagado(Monto& pagado) {
  clsDB* db = BaseVentas();
  return db && RegistroServicios::obtener<ICobrosVenta>()->MontoPagadoVenta(*db, encabezado_.idVenta, pagado);
}

bool clsRegistroVenta::AbonarCuentaAVenta(IVentanaVenta* FormOrigen) {
  auto cobros = RegistroServicios::obtener<ICobrosVenta>();
  if (!cobros->CajaAbierta()) return false;
  const auto fallo = [&]() {
    Avisar(Texto("No se completó el abono a cuenta"), vb::Exclamation, QStringLiteral("Abono a cuenta"));
    return false;
  };
  // The sale is read again before each stage: one validated, annulled or
  // paid meanwhile at another station is not paid here.
  const auto sigueAbierta = [&]() { return RecargarVenta() && CalificaParaAbonarCaja(); };
  if (!CalificaParaAbonarCaja() || !sigueAbierta()) return fallo();
  // Money on account is money for the account's lines: a line the stock
  // cannot give is refused before any amount is asked.
  if (!ExistenciaAntesDelCobro(false)) return false;
  Monto pagado;
  if (!MontoPagado(pagado)) return fallo();
  if (pagado >= encabezado_.GranTotal) {
    Avisar(QStringLiteral("El monto abonado ya supera el monto de la cuenta"), vb::Exclamation);
    return fallo();
  }
  const Monto restante = encabezado_.GranTotal - pagado;
  Monto monto = restante;
  if (!cobros->PedirMonto(QStringLiteral("Favor introduzca el monto a abonar"), monto)) return fallo();
  if (monto > restante) {
    Avisar(QStringLiteral("Favor introduzca un monto igual o menor al monto restante (") +
               FormatoValores::formatear(restante, AjustesCampos().sDefaultMascaraMoneda) +
               QStringLiteral(")"),
           vb::Exclamation);
    return fallo();
  }
  if (monto <= Monto()) return fallo();
  if (!sigueAbierta() || !MontoPagado(pagado)) return fallo();
  // Paid meanwhile at another station: what remains now is the limit.
  if (monto > encabezado_.GranTotal - pagado) return fallo();
  PagosVenta pagos;
  if (!cobros->SolicitarFormaDePago(FormOrigen, pagos, monto + pagado, mTipoVentanaVenta == 0 ? 0 : 1,
                                    encabezado_.idVenta))
    return fallo();
  if (!sigueAbierta()) return fallo();
  clsDB* db = BaseVentas();
  if (!db || !db->vBeginTrans()) return fallo();
  QString motivo;
  // The account's row is held for the payment and must still be open: an
  // account annulled, validated or removed at another station meanwhile
  // takes no money, and a station annulling it waits for this one and
  // then finds its stamp moved.
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  qint32 abierta = 0;
  bool ok = db->EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = ? AND "
                                                "VentaRealizada = ") +
                                     s.sFalse() + QStringLiteral(" AND Anulado = ") + s.sFalse(),
                                 &abierta, {encabezado_.idVenta}, {.avisarError = false}) &&
            abierta == 1;
  if (ok) ok = cobros->GuardarPagosVenta(*db, pagos, encabezado_.idVenta, motivo);
  if (ok)
    ok = db->vCommitTrans(true);
  else
    db->vRollBackTrans();
  if (!ok) {
    if (!motivo.isEmpty()) Avisar(motivo, vb::Exclamation);
    return fallo();
  }
  Avisar(Texto("Abono a cuenta realizado con éxito"), vb::Information, QStringLiteral("Abono a cuenta"));
  return true;
}
