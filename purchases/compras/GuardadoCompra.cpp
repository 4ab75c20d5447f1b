/*
 * Turns a filled-in purchase into database rows in three phases. Guardar settles the payment mode
 * and the refusals, opens the transaction and hands a working copy of the header to escribir. That
 * method writes in a fixed order, since the roundings, the receipt link and the customs note all
 * use the idCompra left in the copy by the posting. A failing step only returns false with a
 * reason in motivo_, and Guardar does the rollback. Once the commit succeeds, despues handles the
 * picture and the follow-up dialogs, which can no longer undo the purchase.
 */
#include "compras/GuardadoCompra.h"

#include <QVariant>

#include "aduana/NotaDebitoAduana.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "compras/IPreguntasGuardadoCompra.h"
#include "compras/ImpuestosDocumentoCompra.h"
#include "stock/CostosImportacion.h"

GuardadoCompra::GuardadoCompra(clsDB& db, IPreguntasGuardadoCompra& preguntas, Opciones opciones)
    : db_(db), p_(preguntas), o_(std::move(opciones)) {}

QString GuardadoCompra::TextoPagarAhora() {
  return QStringLiteral("Esta operación fue registrada en Cuentas por Pagar\n\n¿Desea registrar el pago en este "
                        "momento?");
}
QString GuardadoCompra::TextoRevisarComprobantes() {
  return QStringLiteral("Compra guardada con éxito, ¿Desea revisar los comprobantes de retención?");
}
QString GuardadoCompra::TextoExito() { return QStringLiteral("Transacción realizada con éxito"); }
QString GuardadoCompra::TextoEntradaTomada() {
  return QStringLiteral("La entrada de mercancía ya no está disponible: otra compra la tomó, o no está validada "
                        "en esta sede.");
}
// The caller passes the subject with its article, and the fixed ending supplies the leading space:
// "El pago a proveedores" becomes "El pago a proveedores no está disponible en esta instalación."
QString GuardadoCompra::TextoNoDisponible(const QString& que) {
  return que + QStringLiteral(" no está disponible en esta instalación.");
}

// Runs the optional hook just before a step. A false from it ends the purchase through the same
// path as a real failure, with a general reason.
bool GuardadoCompra::paso(Paso p) {
  if (o_.fallar && !o_.fallar(p)) return fallo(QStringLiteral("La compra no se pudo completar."));
  return true;
}

// Keeps the first reason, so a general message added further up cannot replace the specific one.
// It returns false so that callers can record and leave in one statement.
bool GuardadoCompra::fallo(const QString& motivo) {
  if (motivo_.isEmpty()) motivo_ = motivo;
  return false;
}

bool GuardadoCompra::Guardar(CompraAGuardar& c, bool avisar) {
  // fallo never overwrites a reason, so without this reset a second call on the same object would
  // report the failure of the first.
  motivo_.clear();
  idCompra_ = modo_ = idMovimiento_ = 0;
  const PosteoCompra::Opciones& po = o_.posteo;

  // Every question before the transaction.
  const bool efectivo = po.permiso && po.permiso(PosteoCompra::kPermisoEfectivo);
  // An unset permiso counts as a right not held, so with no callback the purchase is refused.
  const bool credito = po.permiso && po.permiso(PosteoCompra::kPermisoCuentasPorPagar);
  if (!efectivo && !credito) {
    if (avisar) p_.Avisar(PosteoCompra::TextoSinPermisos(), o_.tituloVentana);
    return fallo(PosteoCompra::TextoSinPermisos());
  }
  const bool importacion = c.fiscal && c.importacion.has_value();
  // An import with tax is never asked about: it goes on credit if that right is held, otherwise by
  // cash. Other purchases raise the question only when both rights are held; with a single right
  // the mode follows from it.
  qint32 modo = PosteoCompra::Ninguno;
  if (importacion)
    modo = credito ? PosteoCompra::CuentasPorPagar : PosteoCompra::Efectivo;
  else if (efectivo && credito)
    modo = p_.ElegirFormaPago(PosteoCompra::Devolucion(c.encabezado));
  else
    modo = efectivo ? PosteoCompra::Efectivo : PosteoCompra::CuentasPorPagar;
  // Any other answer means no mode was chosen. This leaves quietly, with Motivo() empty and no
  // message, so a caller can tell it from a refusal.
  if (modo != PosteoCompra::CuentasPorPagar && modo != PosteoCompra::Efectivo) return false;
  // An unset cajaAbierta counts as a closed box. Credit purchases skip this check.
  if (modo == PosteoCompra::Efectivo && !(po.cajaAbierta && po.cajaAbierta())) {
    if (avisar) p_.Avisar(PosteoCompra::TextoCajaCerrada(), o_.tituloVentana);
    return fallo(PosteoCompra::TextoCajaCerrada());
  }
  // Must come before the cash check and escribir, as both dereference motor when the purchase is
  // fiscal.
  if (c.fiscal && !c.motor) return fallo(QStringLiteral("La compra con impuesto requiere sus impuestos."));
  if (modo == PosteoCompra::Efectivo) {
    // A drawer short of the amount refuses it here, with nothing written;
    // the payment reads it again under the register's lock.
    std::optional<ImpuestosDocumentoCompra> impuestos;
    if (c.fiscal) impuestos.emplace(*c.motor, c.notaCredito);
    const QString corto =
        PosteoCompra(db_, po).EfectivoInsuficiente(c.encabezado, impuestos ? &*impuestos : nullptr, c.fiscal);
    // An empty text means the drawer covers the amount.
    if (!corto.isEmpty()) {
      if (avisar) p_.Avisar(corto, o_.tituloVentana);
      return fallo(corto);
    }
  }

  // The writing works on a copy, so a failed purchase leaves the caller's header as it was. It is
  // copied back only after the commit.
  RegistroCompra r = c.encabezado;
  r.OrigenCompra = importacion;
  // Cleared even if the caller filled it in; escribir sets it once the receipt has really been
  // linked.
  r.idEntrada = 0;
  // Set before escribir, which reads it as the answer to give the posting.
  modo_ = modo;
  bool ok = db_.vBeginTrans();
  if (!ok) fallo(QStringLiteral("No se pudo iniciar la transacción de la compra."));
  ok = ok && escribir(c, r) && paso(Paso::Confirmar);
  if (ok && !db_.vCommitTrans(false)) ok = fallo(QStringLiteral("No se pudo confirmar la compra."));
  if (!ok) {
    // The level is checked because the transaction may never have begun or may already be closed.
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    // escribir may have filled in the payable's id before a later step failed, and that row is
    // gone after the rollback.
    idCompra_ = idMovimiento_ = modo_ = 0;
    if (avisar && !motivo_.isEmpty()) p_.Avisar(motivo_, QStringLiteral("Error"));
    return false;
  }
  c.encabezado = r;
  idCompra_ = r.idCompra;
  despues(c);
  return true;
}

bool GuardadoCompra::escribir(CompraAGuardar& c, RegistroCompra& r) {
  if (!paso(Paso::Compra)) return false;
  std::optional<ImpuestosDocumentoCompra> impuestos;
  if (c.fiscal) {
    impuestos.emplace(*c.motor, c.notaCredito);
    if (!impuestos->Preparado()) return fallo(QStringLiteral("No se pudieron preparar los impuestos de la compra."));
  }
  PosteoCompra::Opciones po = o_.posteo;
  // Held in a local so the lambda captures the value rather than this object.
  const qint32 elegido = modo_;
  // Already asked and read: the posting runs inside this transaction.
  po.preguntarModo = [elegido] { return elegido; };
  po.cajaAbierta = [] { return true; };
  po.fallar = nullptr;
  // The posting writes the import header on the purchase row itself.
  r.DatosImportacion = c.importacion.value_or(typeDatosImportacion{});
  const typeDatosImportacion& datos = r.DatosImportacion;
  PosteoCompra posteo(db_, po);
  // Only receives the mode the posting reports; modo_ keeps the one chosen in Guardar.
  qint32 modo = 0;
  if (!posteo.ValidarCompra(r, impuestos ? &*impuestos : nullptr, false, c.fiscal, true, modo, idMovimiento_))
    return fallo(posteo.Motivo().isEmpty() ? QStringLiteral("No se pudo registrar la compra.") : posteo.Motivo());

  if (c.fiscal && c.guardarRedondeos) {
    if (!paso(Paso::Redondeos)) return false;
    if (!c.guardarRedondeos(db_, r.idCompra, c.notaCredito))
      return fallo(QStringLiteral("No se pudieron guardar los redondeos de la compra."));
  }

  if (c.idEntradaOrigen != 0) {
    if (!paso(Paso::Enlace)) return false;
    // Only a posted, valid receipt of this branch that no purchase has
    // taken: a second station creating from the same receipt finds it
    // taken once the first one commits.
    const SesionCaja& s = po.sesion;
    qint32 n = 0;
    // The receipt's row is taken first: a second station linking it waits
    // for this commit and then finds it linked (or changed since it was
    // chosen).
    QString toma = QStringLiteral(
        "UPDATE IngresoMercancia SET RWVS = RWVS + 1 WHERE idIngreso = ? AND idCompania = ? AND idSedeCompania = ? "
        "AND MovimientoRealizado = 1 AND Anulado = 0 AND NOT EXISTS (SELECT 1 FROM ComprasInventario CI WHERE "
        "CI.Tipo = 0 AND CI.idMovimiento = ?)");
    // The values follow the order of the question marks, so the receipt's id appears twice: for
    // the row and for the NOT EXISTS. The optional version has to be appended last, like its
    // condition.
    QList<QVariant> valoresToma{c.idEntradaOrigen, s.idCompania, s.idSedeCompania, c.idEntradaOrigen};
    if (c.rwvsEntradaOrigen >= 0) {
      toma += QStringLiteral(" AND RWVS = ?");
      valoresToma.push_back(c.rwvsEntradaOrigen);
    }
    if (!db_.EjecutarSQLParam(toma, &n, valoresToma, {.avisarError = false}))
      return fallo(PosteoCompra::TextoEnlaceEntrada());
    // No row changed means some condition failed. If the receipt was chosen at version 7 and
    // another station has since raised it to 8, "RWVS = 7" matches nothing, n is 0 and the whole
    // purchase is undone.
    if (n != 1) return fallo(TextoEntradaTomada());
    // The SELECT repeats the conditions of the taking, so it yields one row to insert or none. The
    // version is left out because the UPDATE above has just raised it.
    if (!db_.EjecutarSQLParam(
            QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) SELECT ?, idIngreso, 0 FROM "
                           "IngresoMercancia WHERE idIngreso = ? AND idCompania = ? AND idSedeCompania = ? AND "
                           "MovimientoRealizado = 1 AND Anulado = 0 AND NOT EXISTS (SELECT 1 FROM ComprasInventario "
                           "WHERE idMovimiento = ? AND Tipo = 0)"),
            &n, {r.idCompra, c.idEntradaOrigen, s.idCompania, s.idSedeCompania, c.idEntradaOrigen},
            {.avisarError = false}))
      return fallo(PosteoCompra::TextoEnlaceEntrada());
    if (n != 1) return fallo(TextoEntradaTomada());
    // The IS NULL condition keeps a receipt already set on the purchase from being replaced; in
    // that case n is 0 and the step fails.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Compras SET idEntrada = ? WHERE idCompra = ? AND idEntrada IS NULL"),
                              &n, {c.idEntradaOrigen, r.idCompra}, {.avisarError = false}) ||
        n != 1)
      return fallo(PosteoCompra::TextoEnlaceEntrada());
    r.idEntrada = c.idEntradaOrigen;
  }

  // A bill number made only of spaces counts as none, and the purchase is then posted without the
  // customs note.
  if (r.OrigenCompra && !c.agente.numero.trimmed().isEmpty() && !datos.Agente.CodigoAgenteAduanal.isEmpty()) {
    if (!paso(Paso::Aduana)) return false;
    NotaDebitoAduana::Opciones na;
    // Starts from the original options, not from po, so the fixed payment mode and the forced open
    // box do not carry over to the agent's purchase.
    na.compra = o_.posteo;
    na.compra.fallar = nullptr;
    NotaDebitoAduana nota(db_, na);
    if (!nota.GenerarNotaDebitoAduana(datos, c.agente.claseImpuesto, c.agente.numero, c.agente.control,
                                      c.agente.fecha, NotaDebitoAduana::DescripcionCompra(QString::number(r.idCompra)),
                                      0, false))
      return fallo(nota.Motivo().isEmpty() ? QStringLiteral("No se pudo registrar el servicio aduanal.")
                                           : nota.Motivo());
  }
  return true;
}

// Returns nothing because the purchase is already committed: a picture that fails is told and the
// remaining steps go on.
void GuardadoCompra::despues(const CompraAGuardar& c) {
  if (o_.guardarImagen && !o_.guardarImagen(idCompra_))
    p_.Avisar(QStringLiteral("La compra quedó registrada, pero no se pudo guardar la imagen del documento."),
              o_.tituloVentana);
  const auto& permiso = o_.posteo.permiso;
  // The question comes last in the condition, so it is put only for a credit purchase that is no
  // credit note and to a user holding at least one of the two payment rights.
  if (!c.notaCredito && modo_ == PosteoCompra::CuentasPorPagar && permiso &&
      (permiso(kPermisoPagoProveedor) || permiso(kPermisoPagoProveedor2)) &&
      p_.PreguntarSiNo(TextoPagarAhora(), QString(), true)) {
    if (o_.pagarAhora)
      o_.pagarAhora(idMovimiento_, c.encabezado.idProveedor);
    else
      p_.Avisar(TextoNoDisponible(QStringLiteral("El pago a proveedores")), o_.tituloVentana);
  }
  // The voucher question already says the purchase was saved, so the plain success message appears
  // only in the other branch.
  if (o_.retieneIVAAProveedores) {
    if (p_.PreguntarSiNo(TextoRevisarComprobantes(), o_.tituloPrograma, false)) {
      if (o_.abrirComprobantes)
        o_.abrirComprobantes();
      else
        p_.Avisar(TextoNoDisponible(QStringLiteral("La revisión de comprobantes de retención")), o_.tituloVentana);
    }
  } else {
    p_.Informar(TextoExito(), o_.tituloVentana);
  }
}
