/*
 * Prints the fiscal document of a stored sale and records it, using a pending row to tell an
 * unprinted document from a printed one not yet registered. EmitirDocumentoFiscal prepares an
 * annulment and repeats GenerarDocumentoFiscal until it succeeds, aborts or the user gives up. The
 * row in DocumentosFiscalesPendientes goes from owed (kDebido) to taken (-1) to printed (the
 * number), and is deleted in the transaction that registers the document. It must be taken before
 * printing and numbered before registering; estado_ and numero_ tell how the last try ended.
 */
#include "fiscal/EmisionFiscalVenta.h"

#include <QDebug>
#include <QThread>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cfdi/AlmacenCFDI.h"
#include "cfdi/ITimbradoCFDI.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "fiscal/BloqueoEmisionVenta.h"
#include "fiscal/EmisionesPendientesVenta.h"
#include "impresora/TiposImpresoraFiscal.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "numeracion/ContadoresImpresoraFiscal.h"
#include "venta/EntornoVenta.h"

namespace {

// Both values are stored in the Tipo columns and used in the lock's file name, so they must stay
// as they are.
constexpr qint32 kFactura = 0;
constexpr qint32 kNotaCredito = 6;
constexpr int kIntentosRegistro = 5;

QVariant TextoONulo(const QString& s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }

// A number the printer reported moves its counter; a printer without a
// serial has none to move, which is no failure.
bool GuardarNumeroImpresora(ContadoresImpresoraFiscal& c, const QString& serial, qint32 tipo, qint32 numero) {
  return ContadoresImpresoraFiscal::SinSerial(serial) || c.GuardarCorrelativoDB(serial, tipo, numero);
}

}  // namespace

// Arguments left null are filled in: a plain EntornoVenta, and the printer and registrar found in
// RegistroServicios. Esperar and RegistrarMensaje get defaults that sleep and log; kind 1 is
// logged as critical, the rest as warnings.
EmisionFiscalVenta::EmisionFiscalVenta(clsDB& db, std::shared_ptr<EntornoVenta> entorno,
                                       std::shared_ptr<IImpresoraFiscalVenta> impresora,
                                       std::shared_ptr<IRegistroDocumentoFiscal> registro)
    : db_(db),
      entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoVenta>()),
      impresora_(impresora ? std::move(impresora) : RegistroServicios::obtener<IImpresoraFiscalVenta>()),
      registro_(registro ? std::move(registro) : RegistroServicios::obtener<IRegistroDocumentoFiscal>()) {
  Esperar = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
  RegistrarMensaje = [](int tipo, const QString& texto) {
    if (tipo == 1)
      qCritical().noquote() << texto;
    else
      qWarning().noquote() << texto;
  };
}

void EmisionFiscalVenta::Avisar(const QString& texto) const {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, entorno_->NombreProducto());
}

QString EmisionFiscalVenta::TextoNoEmitido(qint32 tipoImpresora, qint32 idVenta, const QString& motivo) {
  if (tipoImpresora == TipoImpresoraFiscal::kFacturaElectronica)
    return QStringLiteral("No se pudo generar el CFDI de la venta %1:\n\n%2\n\nLa venta quedó guardada sin su "
                          "comprobante, pendiente de emitir.")
        .arg(idVenta)
        .arg(motivo);
  return QStringLiteral("No se pudo emitir el documento fiscal de la venta %1:\n\n%2\n\nLa venta quedó guardada sin "
                        "su documento fiscal, pendiente de emitir.")
      .arg(idVenta)
      .arg(motivo);
}

// A document without a printer serial does not count as issued, whether the column is NULL or
// empty.
bool EmisionFiscalVenta::YaEmitido(qint32 idVenta, qint32 tipo) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idFactura FROM Documentos WHERE idVenta = ? AND Tipo = ? AND "
                                       "SerialImpresoraFiscal IS NOT NULL AND SerialImpresoraFiscal <> ''"),
                        {idVenta, tipo}, {.avisarError = false}))
    return false;
  return !rs.Eof();
}

// A row still owed does not count: LeerPendiente leaves kDebido out, so true means some station
// has taken or printed the document.
bool EmisionFiscalVenta::DocumentoPendiente(qint32 idVenta, qint32 tipo) {
  IRegistroDocumentoFiscal::Documento d;
  return LeerPendiente(idVenta, tipo, d);
}

// Tells the caller three cases apart: false for no taken row, true with NumeroFiscal -1 for one
// taken whose print is unknown, true with 0 or more for one printed. d is written only when a row
// is found.
bool EmisionFiscalVenta::LeerPendiente(qint32 idVenta, qint32 tipo, IRegistroDocumentoFiscal::Documento& d,
                                       qint32* antes) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT NumeroFiscal, SerialIF, UltimoZ, UsarFecha, Fecha, RutaArchivoBinario, "
                                       "ClaseArchivoBinario, RequiereTimbrado, UltimoImpresoAntes "
                                       "FROM DocumentosFiscalesPendientes WHERE idVenta = ? AND Tipo = ? AND "
                                       "NumeroFiscal <> ?"),
                        {idVenta, tipo, EmisionesPendientesVenta::kDebido}, {.avisarError = false}) ||
      rs.Eof())
    return false;
  d = {};
  d.idVenta = idVenta;
  d.Tipo = tipo;
  d.NumeroFiscal = rs.Entero(QStringLiteral("NumeroFiscal"));
  d.SerialImpresora = rs.Texto(QStringLiteral("SerialIF"));
  d.UltimoZ = rs.Entero(QStringLiteral("UltimoZ"));
  d.UsarFecha = rs.Logico(QStringLiteral("UsarFecha"));
  d.Fecha = rs.Valor(QStringLiteral("Fecha")).toDateTime();
  d.RutaArchivoBinario = rs.Texto(QStringLiteral("RutaArchivoBinario"));
  d.ClaseArchivoBinario = rs.Texto(QStringLiteral("ClaseArchivoBinario"));
  d.RequiereTimbrado = rs.Logico(QStringLiteral("RequiereTimbrado"));
  // 0 is a real reading of the printer's counter, so an unknown one is given as -1.
  if (antes)
    *antes = rs.EsNulo(QStringLiteral("UltimoImpresoAntes")) ? -1 : rs.Entero(QStringLiteral("UltimoImpresoAntes"));
  return true;
}

bool EmisionFiscalVenta::TomarPendiente(qint32 idVenta, qint32 tipo, const QString& serial, qint32 antes) {
  const QVariant previo = antes >= 0 ? QVariant(antes) : QVariant(QMetaType(QMetaType::Int));
  // The document the posting left owed is taken by one conditional update:
  // of two stations only one finds it still owed.
  qint32 n = 0;
  if (db_.EjecutarSQLParam(QStringLiteral("UPDATE DocumentosFiscalesPendientes SET NumeroFiscal = -1, SerialIF = ?, "
                                          "UltimoImpresoAntes = ? WHERE idVenta = ? AND Tipo = ? AND NumeroFiscal = ?"),
                           &n, {TextoONulo(serial), previo, idVenta, tipo, EmisionesPendientesVenta::kDebido},
                           {.avisarError = false}) &&
      n == 1)
    return true;
  // Reached when no owed row was updated. The caller treats a failed insert as a document taken by
  // another station.
  return db_.EjecutarSQLParam(
      QStringLiteral("INSERT INTO DocumentosFiscalesPendientes (idVenta, Tipo, NumeroFiscal, SerialIF, UltimoZ, "
                     "UsarFecha, RequiereTimbrado, UltimoImpresoAntes) VALUES (?, ?, -1, ?, 0, 0, 0, ?)"),
      nullptr, {idVenta, tipo, TextoONulo(serial), previo}, {.avisarError = false});
}

// Writes all that the printer told into the taken row; with no row to update it fails, and the
// caller's transaction rolls back together with the counter.
bool EmisionFiscalVenta::CompletarPendiente(const IRegistroDocumentoFiscal::Documento& d) {
  qint32 n = 0;
  return db_.EjecutarSQLParam(
             QStringLiteral("UPDATE DocumentosFiscalesPendientes SET NumeroFiscal = ?, SerialIF = ?, UltimoZ = ?, "
                            "UsarFecha = ?, Fecha = ?, RutaArchivoBinario = ?, ClaseArchivoBinario = ?, "
                            "RequiereTimbrado = ? WHERE idVenta = ? AND Tipo = ?"),
             &n,
             {d.NumeroFiscal, TextoONulo(d.SerialImpresora), d.UltimoZ, d.UsarFecha ? 1 : 0,
              d.Fecha.isValid() ? QVariant(d.Fecha) : QVariant(QMetaType(QMetaType::QDateTime)),
              TextoONulo(d.RutaArchivoBinario), TextoONulo(d.ClaseArchivoBinario), d.RequiereTimbrado ? 1 : 0,
              d.idVenta, d.Tipo},
             {.avisarError = false}) &&
         n == 1;
}

// Deletes only a row still at -1. A row that already has its number belongs to a printed document
// and must stay until Registrar removes it.
void EmisionFiscalVenta::SoltarPendiente(qint32 idVenta, qint32 tipo) {
  db_.EjecutarSQLParam(
      QStringLiteral("DELETE FROM DocumentosFiscalesPendientes WHERE idVenta = ? AND Tipo = ? AND NumeroFiscal = -1"),
      nullptr, {idVenta, tipo}, {.avisarError = false});
}

// Turns a taken row into a printed one and moves the counter in one transaction, so neither can
// hold the number without the other. The row must still be at -1; if another run numbered it
// first, n is 0 and all is undone.
bool EmisionFiscalVenta::AsignarNumeroPendiente(IRegistroDocumentoFiscal::Documento& d, qint32 numero) {
  ContadoresImpresoraFiscal correlativos(db_);
  d.NumeroFiscal = numero;
  qint32 n = 0;
  const bool ok = db_.vBeginTrans() &&
                  db_.EjecutarSQLParam(QStringLiteral("UPDATE DocumentosFiscalesPendientes SET NumeroFiscal = ? "
                                                      "WHERE idVenta = ? AND Tipo = ? AND NumeroFiscal = -1"),
                                       &n, {numero, d.idVenta, d.Tipo}, {.avisarError = false}) &&
                  n == 1 && GuardarNumeroImpresora(correlativos, d.SerialImpresora, d.Tipo, numero) &&
                  db_.vCommitTrans(false);
  // The chain stops at its first failing step, so a transaction may or may not be open here.
  if (!ok && db_.NivelTransaccion() > 0) db_.vRollBackTrans();
  return ok;
}

// The last step of each path that has a document to register. ImpresoSinRegistrar on failure is
// what makes the retry loop offer registration instead of paper advice.
bool EmisionFiscalVenta::RegistrarPendiente(const IRegistroDocumentoFiscal::Documento& d) {
  numero_ = d.NumeroFiscal;
  QString motivo;
  if (Registrar(d, motivo)) {
    estado_ = Estado::Registrado;
    return true;
  }
  estado_ = Estado::ImpresoSinRegistrar;
  Avisar(QStringLiteral("El documento fiscal %1 fue impreso pero no se pudo registrar.\n%2\n"
                        "Queda pendiente: al reintentar se registra sin imprimirlo de nuevo.")
             .arg(d.NumeroFiscal)
             .arg(motivo));
  return false;
}


// The document and the removal of its pending row share a transaction: a crash leaves either the
// row to retry from or the registered document, not both. If the row is already gone, quitadas is
// 0 and the new document is rolled back, which keeps two runs from registering it twice.
bool EmisionFiscalVenta::Registrar(const IRegistroDocumentoFiscal::Documento& d, QString& motivo) {
  for (int intento = 1; intento <= kIntentosRegistro; ++intento) {
    motivo.clear();
    bool ok = db_.vBeginTrans();
    if (ok) ok = registro_->RegistrarDocumentoVenta(db_, d, motivo);
    qint32 quitadas = 0;
    if (ok)
      ok = db_.EjecutarSQLParam(
               QStringLiteral("DELETE FROM DocumentosFiscalesPendientes WHERE idVenta = ? AND Tipo = ?"), &quitadas,
               {d.idVenta, d.Tipo}, {.avisarError = false}) &&
           quitadas == 1;
    if (ok) ok = db_.vCommitTrans(false);
    if (ok) {
      TimbrarSiCorresponde(d);
      return true;
    }
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    if (motivo.isEmpty()) motivo = QStringLiteral("No se pudo guardar el documento.");
    RegistrarMensaje(2, QStringLiteral("Error al registrar el documento fiscal %1 de la venta %2 (intento %3): %4")
                            .arg(d.NumeroFiscal)
                            .arg(d.idVenta)
                            .arg(intento)
                            .arg(motivo));
    // With the default Esperar, five failed tries take at least ten seconds, as the pause follows
    // the last one too.
    Esperar(2000);
  }
  return false;
}

void EmisionFiscalVenta::TimbrarSiCorresponde(const IRegistroDocumentoFiscal::Documento& d) {
  // Only once the document and its electronic invoice are committed: a
  // stamp is never asked for a document that could still roll back. A
  // stamp that fails leaves the invoice issued and unstamped, to be
  // stamped again from its record; the document stays registered.
  if (!d.RequiereTimbrado) return;
  // 0 means that the document has no electronic invoice; that case and a failed stamp both end in
  // the warning below and change nothing in the result.
  const qint32 idFactura = AlmacenCFDI(db_).IdFacturaCFDIDocumento(d.idVenta, d.Tipo);
  QString motivo;
  if (idFactura == 0)
    motivo = QStringLiteral("el documento no tiene un CFDI registrado");
  else if (RegistroServicios::obtener<ITimbradoCFDI>()->TimbrarCFDIDocumento(idFactura, motivo))
    return;
  RegistrarMensaje(2, QStringLiteral("No se timbró el CFDI del documento fiscal %1 de la venta %2: %3")
                          .arg(d.NumeroFiscal)
                          .arg(d.idVenta)
                          .arg(motivo));
}

// The return value and Abortar steer EmitirDocumentoFiscal: true ends the loop, false with Abortar
// ends it as failed, and false alone asks for another try. True is also given for a refusal
// already explained to the user, such as a sale already printed, so estado_ must be read to know
// whether a document was registered.
bool EmisionFiscalVenta::GenerarDocumentoFiscal(qint32 idVenta, const Monto& DescuentoGlobal, const QString& Notas,
                                                EncabezadoVenta& Encabezado, const clsRenglonFactura& Renglones,
                                                const Opciones& op, bool& Abortar) {
  Abortar = false;
  estado_ = Estado::Rechazado;
  numero_ = -1;
  IImpresoraFiscalVenta& impresora = *impresora_;

  // The totals as the save stores them: the lines' discounts in Descuentos,
  // the document's in OtroDescuento, each taken off once.
  Encabezado.SubTotal = Renglones.TotalImporte(true);
  Encabezado.Descuentos = Renglones.TotalDescuento();
  Encabezado.OtroDescuento = DescuentoGlobal;
  Encabezado.Impuestos = Renglones.TotalImpuesto();
  // SubTotal 100, line discounts 10, document discount 5 and tax 13.60 give 98.60.
  Encabezado.GranTotal =
      Encabezado.SubTotal - Encabezado.Descuentos - Encabezado.OtroDescuento + Encabezado.Impuestos;
  bool devolucion = Encabezado.GranTotal.esNegativo();
  const qint32 tipoImpresora = impresora.Tipo();
  if (tipoImpresora != -1 && Encabezado.GranTotal.esCero() && devolucion)
    devolucion = impresora.SoportaDevolucionMontoCero();
  // The kind chosen here selects the lock, the right, the pending row and the counter, so it must
  // be settled before any of them is used.
  const qint32 tipo = (devolucion || op.ParaAnular) ? kNotaCredito : kFactura;

  // One issue of this document at a time on this machine: another window
  // or run that took it first prints it, and this one would find its
  // pending row and print it again.
  BloqueoEmisionVenta bloqueo(db_.Conexion().hostName() + QLatin1Char('/') + db_.Conexion().databaseName(), idVenta,
                              tipo);
  // The lock lives as long as this call, so each retry takes it anew. SinCarpeta is let through,
  // and the pending row is then the guard that remains.
  if (bloqueo.Tomar() == BloqueoEmisionVenta::Toma::Ocupado) {
    Avisar(QStringLiteral("Esta venta se está imprimiendo en otra ventana de este equipo."));
    Abortar = true;
    return true;
  }
  if (YaEmitido(idVenta, tipo)) {
    Avisar(QStringLiteral("Esta venta ya tiene un documento fiscal emitido. No se permite reimpresión."));
    Abortar = true;
    return true;
  }
  // The right of the kind, whoever the customer is.
  if (!op.OmitirPermiso && !entorno_->Permiso(tipo == kNotaCredito ? 409 : 174, false, false)) {
    Abortar = true;
    if (!op.ServidorCola) Avisar(QStringLiteral("No se permite la impresión de este documento fiscal."));
    return true;
  }

  IRegistroDocumentoFiscal::Documento doc;
  qint32 antes = -1;
  const bool hayPendiente = LeerPendiente(idVenta, tipo, doc, &antes);
  // Printed before and not registered: register it, never print again.
  if (hayPendiente && doc.NumeroFiscal >= 0) return RegistrarPendiente(doc);

  if (tipoImpresora != -1) {
    // An unknown answer is a refusal too: only an optional holding true lets the discount through.
    if (!DescuentoGlobal.esCero() && impresora.PermiteDescuentoGlobal() != std::optional<bool>(true)) {
      Avisar(QStringLiteral("Esta impresora fiscal no soporta descuentos globales"));
      Abortar = true;
      return false;
    }
    if (Renglones.EsCambio() && !impresora.SoportaCambioMercancia()) {
      Avisar(QStringLiteral("Esta impresora fiscal no soporta cambios de mercancía"));
      Abortar = true;
      return false;
    }
  }
  // A credit note names the invoice it affects.
  if (tipo == kNotaCredito && Encabezado.idVentaAfectada <= 0) {
    Avisar(QStringLiteral("La nota de crédito debe indicar la venta afectada."));
    return true;
  }

  ContadoresImpresoraFiscal correlativos(db_);
  const QString serial = impresora.NumeroSerialImpresora();
  // Without a serial the printer's memory is not consulted, and an empty value here switches off
  // the comparisons that follow.
  const std::optional<qint32> ultimoImpreso =
      serial.trimmed().isEmpty() ? std::nullopt : impresora.UltimoNumeroImpreso(tipo);

  if (hayPendiente) {
    // Taken for printing and never told: another station's printer, or
    // this one's whose memory says whether it printed.
    if (doc.SerialImpresora != serial) {
      Avisar(QStringLiteral("Esta venta se está imprimiendo en la impresora fiscal %1.").arg(doc.SerialImpresora));
      Abortar = true;
      return true;
    }
    // With either reading missing there is nothing to compare, so the user must look at the
    // printer before anything is printed again.
    if (!ultimoImpreso || antes < 0) {
      estado_ = Estado::ImpresoSinRegistrar;
      Avisar(QStringLiteral("No se sabe si el documento de esta venta se imprimió en la impresora fiscal %1.\n"
                            "Verifique la impresora antes de imprimirlo de nuevo.")
                 .arg(serial));
      Abortar = true;
      return false;
    }
    // The first document after it was taken is this sale's.
    if (*ultimoImpreso > antes) {
      // Taken at 41 and now at 43, the printer gave this sale 42. Still at 41 means nothing was
      // printed, and the code goes on to print under the row it already has.
      if (!AsignarNumeroPendiente(doc, antes + 1)) {
        estado_ = Estado::ImpresoSinRegistrar;
        return false;
      }
      return RegistrarPendiente(doc);
    }
  } else if (ultimoImpreso) {
    // The printer's memory first: a number beyond the stored counter is a
    // print whose record was lost.
    bool leido = false;
    // leido separates a failed read, which stops here, from an empty value, which only skips the
    // comparison.
    const std::optional<qint32> guardado = correlativos.UltimoNumero(serial, tipo, &leido);
    if (!leido) return false;
    // A stored 120 against a printed 121 raises the question; equal numbers do not.
    if (guardado && *ultimoImpreso > *guardado) {
      numero_ = *ultimoImpreso;
      const QString texto = QStringLiteral(
                                "La impresora fiscal %1 tiene impreso el documento %2, que no fue registrado.\n"
                                "¿Es el documento de esta venta?")
                                .arg(serial)
                                .arg(*ultimoImpreso);
      // In these modes no question is shown: the text is logged and the try is given up without
      // printing.
      if (op.Directo || op.ServidorCola) {
        RegistrarMensaje(1, texto);
        estado_ = Estado::ImpresoSinRegistrar;
        Abortar = true;
        return false;
      }
      if (ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question | vb::DefaultButton2,
                                   entorno_->NombreProducto()) == vb::Yes) {
        doc = {};
        doc.idVenta = idVenta;
        doc.Tipo = tipo;
        doc.SerialImpresora = serial;
        // The print came before the taking, so the earlier counter is given as unknown (-1). The
        // row is taken first because AsignarNumeroPendiente updates only a row at -1.
        if (!TomarPendiente(idVenta, tipo, serial, -1) || !AsignarNumeroPendiente(doc, *ultimoImpreso)) {
          SoltarPendiente(idVenta, tipo);
          estado_ = Estado::ImpresoSinRegistrar;
          return false;
        }
        return RegistrarPendiente(doc);
      }
      // Another document's: the counter catches up and this one prints.
      if (!GuardarNumeroImpresora(correlativos, serial, tipo, *ultimoImpreso)) return false;
      // The number belonged to another document, so it must not be reported as this sale's.
      numero_ = -1;
    }
  }

  // Taken before printing: a second station finds it and does not print.
  if (!hayPendiente && !TomarPendiente(idVenta, tipo, serial, ultimoImpreso.value_or(-1))) {
    // Read again only to name the printer; with no row found the name stays blank.
    IRegistroDocumentoFiscal::Documento otro;
    const QString donde = LeerPendiente(idVenta, tipo, otro) ? otro.SerialImpresora : QString();
    Avisar(QStringLiteral("Esta venta se está imprimiendo en la impresora fiscal %1.").arg(donde));
    Abortar = true;
    return true;
  }
  // Checked again once taken: a station that registered the document
  // between the first check and the taking let go of its row in the same
  // transaction, so its document is seen now.
  if (!hayPendiente && YaEmitido(idVenta, tipo)) {
    SoltarPendiente(idVenta, tipo);
    Avisar(QStringLiteral("Esta venta ya tiene un documento fiscal emitido. No se permite reimpresión."));
    Abortar = true;
    return true;
  }

  IImpresoraFiscalVenta::Pedido pedido;
  pedido.Encabezado = Encabezado;
  pedido.Renglones = &Renglones;
  pedido.Notas = Notas;
  pedido.Vendedor = Encabezado.idUsuario;
  pedido.idCliente = Encabezado.idCliente;
  pedido.idSede = Encabezado.idSede;
  pedido.EsDevolucion = devolucion;
  pedido.EsNotaDeCreditoPorAnulacion = op.ParaAnular;
  pedido.ServidorCola = op.ServidorCola;
  pedido.Resetear = op.Resetear;
  pedido.Directo = op.Directo;
  // EmitirDocumentoFiscal calls Accion(-1) after every try, including one that returned before
  // this call.
  impresora.Accion(1);
  const IImpresoraFiscalVenta::Resultado r = impresora.Imprimir(pedido);

  if (!r.ImpresionFiscalOK) {
    // Nothing came out, so the row is given up and the next try can take it again.
    SoltarPendiente(idVenta, tipo);
    estado_ = Estado::NoImpreso;
    // A printer without a serial asks for every number anyway.
    const QString serialFallo = r.NumeroSerialImpresora.isEmpty() ? serial : r.NumeroSerialImpresora;
    // For a printer without automatic numbers, the failed print leaves its counter in doubt, so
    // the next number will be asked of the user.
    if (!impresora.CorrelativoAutomatico(tipo) && !ContadoresImpresoraFiscal::SinSerial(serialFallo))
      correlativos.MarcarSolicitarProximo(serialFallo, tipo);
    if (!r.PuedeReintentarImpresionFiscal) {
      Abortar = true;
      // Nothing tries it again: the reason is told now, or the sale would
      // pass for issued.
      if (!r.Motivo.isEmpty()) {
        const QString texto = TextoNoEmitido(tipoImpresora, idVenta, r.Motivo);
        if (op.ServidorCola || op.Directo)
          RegistrarMensaje(1, texto);
        else
          Avisar(texto);
      }
    }
    return false;
  }
  estado_ = Estado::SinRegistrar;
  // Skipped, or left to the queue server, which registers what it prints.
  if (r.FacturaSkipped || (impresora.Compartir() && !r.ServidorCola) || tipoImpresora == -1) {
    // True without a registered document: estado_ stays SinRegistrar and numero_ stays -1.
    SoltarPendiente(idVenta, tipo);
    return true;
  }

  qint32 numero = r.NumeroCF;
  doc = {};
  doc.idVenta = idVenta;
  doc.Tipo = tipo;
  // The serial returned with the print is used from here on, not the one read before it.
  doc.SerialImpresora = r.NumeroSerialImpresora;
  doc.UltimoZ = r.UltimoZ;
  doc.UsarFecha = r.FechaObtenida;
  doc.Fecha = r.Fecha;
  doc.RutaArchivoBinario = r.RutaArchivoBinario;
  doc.ClaseArchivoBinario = r.ClaseArchivoBinario;
  doc.RequiereTimbrado = r.RequiereTimbrado;

  // A printer that gave no number: the counter's next, or the user's
  // (asked with no transaction open).
  if (numero < 0) {
    RegistroServicios::obtener<ServiciosSeguridad>()->RegistrarEvento(
        31, QStringLiteral("CORX"),
        QStringLiteral("Impresora %1 no retornó correlativo en la venta %2").arg(r.NumeroSerialImpresora).arg(idVenta),
        idVenta, {}, 0, &db_);
    // Done before the transaction below because it may wait for the user; -1 comes back when no
    // number was obtained.
    numero = ObtenerNumeroSinImpresora(correlativos, r.NumeroSerialImpresora, tipo);
  }
  doc.NumeroFiscal = numero;
  // The number kept with the pending row before anything else, so that no
  // retry prints it again.
  bool guardado = db_.vBeginTrans();
  // A number from the printer and one from the counter or the user are stored by different calls.
  // With no number, or no serial on the second path, the counter is left alone.
  if (guardado && r.NumeroCF >= 0)
    guardado = GuardarNumeroImpresora(correlativos, r.NumeroSerialImpresora, tipo, numero);
  else if (guardado && numero >= 0 && !ContadoresImpresoraFiscal::SinSerial(r.NumeroSerialImpresora))
    guardado = correlativos.GuardarCorrelativoConfirmado(r.NumeroSerialImpresora, tipo, numero);
  // Counter and pending row commit together, so a retry finds in the row the number that the
  // counter already holds.
  if (guardado) guardado = CompletarPendiente(doc) && db_.vCommitTrans(false);
  if (!guardado && db_.NivelTransaccion() > 0) db_.vRollBackTrans();
  return RegistrarPendiente(doc);
}


// Takes the counter's number as it comes unless the counter asks for the user; then a positive one
// is proposed and otherwise the box starts blank. Cancel, text that is no number and negatives all
// give -1, while 0 is accepted. Nothing is stored here: the caller does it with the pending row.
qint32 EmisionFiscalVenta::ObtenerNumeroSinImpresora(ContadoresImpresoraFiscal& correlativos, const QString& serial,
                                                     qint32 tipo) {
  qint32 numero = 0;
  bool solicitar = false;
  if (!correlativos.ObtenerCorrelativoDB(serial, tipo, numero, solicitar)) return -1;
  if (!solicitar) return numero;
  QString texto = numero > 0 ? QString::number(numero) : QString();
  if (!ServicioMensajes::actual().InputBox(
          QStringLiteral("Favor introduzca el NUMERO que aparece en el ticket fiscal generado"), QString(), texto))
    return -1;
  bool ok = false;
  numero = texto.trimmed().toInt(&ok);
  return ok && numero >= 0 ? numero : -1;
}

// Both facts must be read from the database: the sale annulled and no credit note recorded. A
// query that fails gives false, so no note is issued on doubt.
bool EmisionFiscalVenta::VentaAnuladaSinNotaCredito(qint32 idVenta) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idVenta FROM Ventas WHERE idVenta = ? AND Anulado = ?"),
                        {idVenta, true}, {.avisarError = false}) ||
      rs.Eof())
    return false;
  clsRecordset nc;
  if (!db_.AbrirRsParam(nc, QStringLiteral("SELECT idFactura FROM Documentos WHERE idVenta = ? AND Tipo = ?"),
                        {idVenta, kNotaCredito}, {.avisarError = false}))
    return false;
  return nc.Eof();
}

// Has an effect besides its answer: on success for an annulment the lines are inverted and
// DescuentoGlobal changes sign, 5 becoming -5. It must therefore run once per issue, before the
// retry loop, since a second run would turn the discount's sign back.
bool EmisionFiscalVenta::AnulacionFiscalPermitida(qint32 idVenta, const EncabezadoVenta& Encabezado,
                                                  clsRenglonFactura& Renglones, bool ParaAnular, bool Silencioso,
                                                  Monto& DescuentoGlobal) {
  if (!ParaAnular) return true;
  if (Encabezado.GranTotal.esNegativo()) {
    if (!Silencioso) Avisar(QStringLiteral("No se puede emitir la anulación de una devolución"));
    return false;
  }
  if (VentaAnuladaSinNotaCredito(idVenta)) {
    QString motivo;
    if (!Renglones.InvertirRenglones(false, QString(), true, motivo)) {
      if (!Silencioso) Avisar(motivo);
      return false;
    }
    DescuentoGlobal = -DescuentoGlobal;
    return true;
  }
  if (!Silencioso)
    Avisar(QStringLiteral("No se puede emitir una nota de crédito para esta venta anulada.\n"
                          "Verifique si la misma fue emitida con anterioridad."));
  return false;
}

// Renglones and DescuentoGlobal come back inverted after an annulment, and Encabezado with the
// recalculated totals, whether or not the print succeeded.
bool EmisionFiscalVenta::EmitirDocumentoFiscal(qint32 idVenta, Monto& DescuentoGlobal, const QString& Notas,
                                               EncabezadoVenta& Encabezado, clsRenglonFactura& Renglones,
                                               const Opciones& op) {
  if (!AnulacionFiscalPermitida(idVenta, Encabezado, Renglones, op.ParaAnular, op.Directo, DescuentoGlobal))
    return false;
  bool resultado = false;
  // There is no fixed limit: the loop ends on success, on Abortar or on the user's No.
  for (int intento = 1;; ++intento) {
    bool abortar = false;
    resultado = GenerarDocumentoFiscal(idVenta, DescuentoGlobal, Notas, Encabezado, Renglones, op, abortar);
    impresora_->Accion(-1);
    if (resultado) break;
    if (abortar) {
      RegistrarMensaje(1, QStringLiteral("Error al intentar emitir documento fiscal después de %1 intentos.")
                              .arg(intento));
      break;
    }
    RegistrarMensaje(2, QStringLiteral("Error al intentar emitir documento fiscal. Intento %1").arg(intento));
    if (estado_ == Estado::ImpresoSinRegistrar) {
      // Printed: only the registration is retried, so the paper advice
      // does not apply.
      if (ServicioMensajes::MsgBox(QStringLiteral("El documento fiscal %1 ya fue impreso y queda pendiente de "
                                                  "registrar.\n¿Desea reintentar el registro ahora?")
                                       .arg(numero_),
                                   vb::YesNo | vb::Question, entorno_->NombreProducto()) != vb::Yes)
        break;
      // When the pending row holds the number, the next try goes straight to registering it.
      continue;
    }
    // The first two failures only show advice and try again; from the third on the user may stop.
    if (intento <= 2) {
      ServicioMensajes::MsgBox(QStringLiteral("Favor pruebe lo siguiente:\r\n\r\n"
                                              "1. Verifique si la impresora tiene papel\r\n"
                                              "2. Apague y encienda la impresora\r\n\r\n"
                                              "Luego haga clic para reintentar la impresión."),
                               vb::Exclamation, QStringLiteral("Reintentar Impresión fiscal"));
      continue;
    }
    if (ServicioMensajes::MsgBox(QStringLiteral("Intentar una vez más (No: abortar la impresión)"),
                                 vb::YesNo | vb::Question,
                                 QStringLiteral("No se pudo emitir impresión fiscal. (Intentos: %1)").arg(intento)) !=
        vb::Yes)
      break;
  }
  return resultado;
}
