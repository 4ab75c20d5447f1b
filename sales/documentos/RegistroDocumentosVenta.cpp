/*
 * Prepares, numbers and inserts the rows of Documentos, and counts their reprints. Preparar does
 * the reading and asking and leaves its decisions in the request (Preparada, idFacturaReimpresion,
 * UsaSerie, Correlativo); Registrar follows them without deciding again, so the request must not
 * be altered between the two calls. Registrar either hands over to Reimpresion for an existing row
 * or takes a number and inserts a new one. Both fill the caller's result only after their last
 * statement succeeded, and on failure they return false with the reason in motivo, leaving the
 * rollback to the caller.
 */
#include "documentos/RegistroDocumentosVenta.h"

#include <QSqlError>
#include <QVariant>

#include "RegistroServicios.h"
#include "RestriccionesSQL.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "cfdi/LectorCFDI.h"
#include "cfdi/RegistroCFDI.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/CorrelativosSede.h"
#include "companias/FormatoNumeroDocumento.h"
#include "companias/TextosPais.h"
#include "eventos/EventosZel.h"
#include "eventos/TiposEvento.h"
#include "mensajes/ServicioMensajes.h"
#include "numeracion/SeriesCorrelativo.h"
#include "seguridad/Seguridad.h"

namespace {

const QString kSerieDef = QStringLiteral("DEF");

// Empty text and invalid dates are bound as Nulls that still carry their type, so the driver knows
// what kind of parameter it gets.
QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }
QVariant fechaONula(const QDateTime& f) {
  return f.isValid() ? QVariant(f) : QVariant(QMetaType(QMetaType::QDateTime));
}

QString preguntaEmision(qint32 tipo) {
  switch (tipo) {
    case SolicitudDocumentoVenta::Factura:
      return QStringLiteral("¿Seguro desea emitir factura?");
    case SolicitudDocumentoVenta::NotaEntrega:
      // Named as the country prints it ("Nota de Remisión" in Mexico).
      return QStringLiteral("Seguro desea emitir esta ") + TextosPais::TituloNotaEntrega().toLower();
    case SolicitudDocumentoVenta::Presupuesto:
      return QStringLiteral("¿Seguro desea emitir este presupuesto?");
    case SolicitudDocumentoVenta::Devolucion:
      return QStringLiteral("¿Seguro desea emitir esta devolución?");
    case SolicitudDocumentoVenta::Pedido:
      return QStringLiteral("¿Seguro desea emitir este pedido?");
    case SolicitudDocumentoVenta::NotaDebito:
    case SolicitudDocumentoVenta::NotaDebitoCuenta:
      return QStringLiteral("¿Seguro desea emitir esta Nota de Débito?");
    case SolicitudDocumentoVenta::NotaCredito:
    case SolicitudDocumentoVenta::NotaCreditoCuenta:
      return QStringLiteral("¿Seguro desea emitir esta Nota de Crédito?");
    default:
      // A kind the system does not issue gets a plain question rather than
      // an empty box.
      return QStringLiteral("¿Seguro desea emitir este documento?");
  }
}

// The taxpayer type of the document's customer, as its card stores it (a
// Null reads as a non-taxpayer); none for a customer not found and for the
// account notes, whose key is no sale. False when it could not be read.
bool tipoCliente(clsDB& db, const SolicitudDocumentoVenta& s, std::optional<qint32>& tipo, QString& motivo) {
  tipo.reset();
  // An account note's key could equal the idVenta of an unrelated sale, and the join below would
  // then return that sale's customer.
  const bool deCuenta =
      s.Tipo == SolicitudDocumentoVenta::NotaDebitoCuenta || s.Tipo == SolicitudDocumentoVenta::NotaCreditoCuenta;
  clsRecordset rs;
  bool ok = true;
  // A customer named in the request wins over the one stored on the sale. With neither to look up,
  // the type stays unset and the result is still true: an unknown type is an answer, not an error.
  if (!s.idCliente.trimmed().isEmpty())
    ok = db.AbrirRsParam(rs, QStringLiteral("SELECT TipoCliente FROM Clientes WHERE idCliente = ?"),
                         {s.idCliente.trimmed()}, {.soloAvance = true, .avisarError = false});
  else if (s.idVenta > 0 && !deCuenta)
    ok = db.AbrirRsParam(rs,
                         QStringLiteral("SELECT C.TipoCliente FROM Ventas V INNER JOIN Clientes C ON C.idCliente = "
                                        "V.idCliente WHERE V.idVenta = ?"),
                         {s.idVenta}, {.soloAvance = true, .avisarError = false});
  else
    return true;
  if (!ok) {
    motivo = QStringLiteral("No se pudo leer el cliente del documento: ") + db.UltimoError().text();
    return false;
  }
  if (!rs.Eof()) tipo = rs.Entero(QStringLiteral("TipoCliente"));
  return true;
}

// The country of the company when its documents of the kind go by fiscal
// voucher series (CorrelativosSede::ExigeComprobante), empty for any
// other. False when it could not be read.
bool paisComprobantes(clsDB& db, const QString& idCompania, qint32 tipo, QString& pais, QString& motivo) {
  pais.clear();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idPais FROM Companias WHERE idCompania = ?"), {idCompania},
                       {.soloAvance = true, .avisarError = false})) {
    motivo = QStringLiteral("No se pudo leer el país de la compañía: ") + db.UltimoError().text();
    return false;
  }
  // A company that is not found is answered like one without vouchers: empty country, successful
  // read.
  if (rs.Eof()) return true;
  // Normalized before the comparison, so a stored " mx " is tested and returned as "MX".
  const QString codigo = rs.Texto(QStringLiteral("idPais")).trimmed().toUpper();
  if (CorrelativosSede::ExigeComprobante(codigo, tipo)) pais = codigo;
  return true;
}

}  // namespace

// Documents are dated by the server's clock, which the stations share; the workstation's own clock
// serves only when the server gives no valid time.
QDateTime RegistroDocumentosVenta::Ahora() const {
  const QDateTime servidor = RegistroServicios::obtener<ServiciosSeguridad>()->FechaHoraServidor(false);
  return servidor.isValid() ? servidor : QDateTime::currentDateTime();
}

bool RegistroDocumentosVenta::ConfirmarEmision(qint32 tipo) {
  return ServicioMensajes::actual().MsgBox(preguntaEmision(tipo), vb::YesNo | vb::Exclamation,
                                           Seguridad::NombreProducto()) == vb::Yes;
}

// Old decisions are cleared first, so a request can be prepared again after a failure; Preparada
// turns true only on the two successful exits, and Registrar refuses a request without it.
// NumeroFiscal is not cleared: a number typed in a first call stays in the request, and a second
// call does not ask for it again.
bool RegistroDocumentosVenta::Preparar(SolicitudDocumentoVenta& s, QString& motivo) {
  motivo.clear();
  s.Preparada = false;
  s.idFacturaReimpresion = 0;
  s.UsaSerie = false;
  // Only idCompania is tested. A caller that names a company must name its branch too, because
  // idSedeCompania is then left as it came.
  if (s.idCompania.isEmpty()) {
    const auto datos = Servicio<ServiciosCompania>()->DatosCompania();
    s.idCompania = datos.idCompania;
    s.idSedeCompania = datos.idCompaniaSede;
  }

  // Two documents of one kind already make the next one a new document
  // whatever the caller asked: which of them would be reprinted is unknown.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idFactura FROM Documentos WHERE idVenta = ? AND Tipo = ?"),
                        {s.idVenta, s.Tipo}, {.soloAvance = true, .avisarError = false})) {
    motivo = QStringLiteral("No se pudo leer los documentos de la venta: ") + db_.UltimoError().text();
    return false;
  }
  // id ends up holding the last row read, so it means something only when the count is 1. Rows 15
  // and 22 give a count of 2 and the request goes on as a new document; row 15 alone with
  // Reimprimir set becomes a reprint of 15.
  qint32 encontrados = 0, id = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    ++encontrados;
    id = rs.Entero(QStringLiteral("idFactura"));
  }
  if (encontrados == 1 && s.Reimprimir) {
    // A reprint is settled here, before any number is asked for or any series prepared, because
    // the existing row keeps its own.
    s.idFacturaReimpresion = id;
    s.Preparada = true;
    return true;
  }

  if (s.NumeroFiscal == -1) {
    // The number the printer gave, typed now: nothing waits for it inside
    // the transaction. A number that is not a whole number above zero
    // issues nothing (number 0 or -1 would be stored as if real).
    QString texto = QStringLiteral("0");
    ServicioMensajes::actual().InputBox(QStringLiteral("Introduzca el código del documento fiscal generado"),
                                        Seguridad::NombreProducto(), texto);
    bool ok = false;
    // Text such as "12A" fails the conversion, and the proposed "0" fails the test for a positive
    // number, so accepting the box untouched issues nothing.
    const qint32 n = texto.trimmed().toInt(&ok);
    if (!ok || n <= 0) {
      motivo = QStringLiteral("No se indicó el número del documento fiscal generado.");
      return false;
    }
    s.NumeroFiscal = n;
  }
  // With NumeroFiscal 0 the series supplies the number. With 350 and AvanzarSerie the document
  // keeps 350 and the series receives it as a given number. With 350 alone no series takes part,
  // and the row keeps the default series "DEF".
  s.UsaSerie = s.NumeroFiscal == 0 || s.AvanzarSerie;
  if (s.UsaSerie) {
    PedidoCorrelativo& p = s.Correlativo;
    // Starts from a fresh order so that nothing from an earlier preparation, such as a given
    // number, slips into this one.
    p = PedidoCorrelativo{};
    p.idDocumento = s.Tipo;
    p.idCompania = s.idCompania;
    p.idSedeCompania = s.idSedeCompania;
    if (s.NumeroFiscal != 0) {
      // A number issued elsewhere carries its own control number.
      p.NumeroDado = true;
      p.Numero = s.NumeroFiscal;
      p.SinControl = true;
    } else {
      p.ForzarManual = s.NumeroManual;
    }
    // The customer's type is looked up before the series is prepared, because it travels in the
    // order that PrepararCorrelativo receives.
    if (!tipoCliente(db_, s, p.TipoCliente, motivo)) return false;
    // Where every invoice and note carries a fiscal voucher, one the system
    // numbers is numbered in a voucher series; a printer's number is its
    // own.
    if (!p.NumeroDado && !paisComprobantes(db_, s.idCompania, s.Tipo, p.PaisComprobante, motivo)) return false;
    SeriesCorrelativo series(db_);
    if (!series.PrepararCorrelativo(p, motivo)) return false;
  }
  s.Preparada = true;
  return true;
}

// The update runs first and its row count shows that the document still exists; only then is the
// row read back. Number, series, control number, date and legend are returned as stored, since a
// reprint changes none of them.
bool RegistroDocumentosVenta::Reimpresion(const SolicitudDocumentoVenta& s, DocumentoVentaRegistrado& r,
                                          QString& motivo) {
  // Counted by the database itself: two stations reprinting at once both
  // count.
  qint32 cambiadas = 0;
  // With ContarImpresion off the count grows by 0: a document printed 3 times stays at 3, while
  // user, reprint date and footer are still replaced. An empty footer in the request overwrites
  // the stored one with Null.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Documentos SET NumeroImpresiones = NumeroImpresiones + ?, "
                                           "UltimoUsuario = ?, FechaUltimaReImpresion = ?, PieDocumento = ?, "
                                           "Reimpreso = ? WHERE idFactura = ?"),
                            &cambiadas,
                            {s.ContarImpresion ? 1 : 0, textoONulo(UsuarioActual::nombre()), Ahora(),
                             textoONulo(s.PieDocumento),
                             db_.Sintaxis().BoolOLEDBRs(false), s.idFacturaReimpresion},
                            {.avisarError = false})) {
    motivo = QStringLiteral("No se pudo registrar la reimpresión del documento: ") + db_.UltimoError().text();
    return false;
  }
  if (cambiadas != 1) {
    motivo = QStringLiteral("El documento a reimprimir ya no existe.");
    return false;
  }
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Numero, PrefijoNumero, Serie, TieneControl, NumeroControl, "
                                       "PrefijoNumeroControl, Fecha, ResolucionTexto FROM Documentos WHERE "
                                       "idFactura = ?"),
                        {s.idFacturaReimpresion}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof()) {
    motivo = QStringLiteral("No se pudo leer el documento reimpreso: ") + db_.UltimoError().text();
    return false;
  }
  DocumentoVentaRegistrado d;
  d.idFactura = s.idFacturaReimpresion;
  d.Reimpresion = true;
  d.Numero = rs.Entero(QStringLiteral("Numero"));
  d.PrefijoNumero = rs.Texto(QStringLiteral("PrefijoNumero"));
  d.Serie = rs.Texto(QStringLiteral("Serie"));
  d.TieneControl = rs.Logico(QStringLiteral("TieneControl"));
  d.NumeroControl = rs.Entero(QStringLiteral("NumeroControl"));
  d.PrefijoNumeroControl = rs.Texto(QStringLiteral("PrefijoNumeroControl"));
  d.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
  d.ResolucionTexto = rs.Texto(QStringLiteral("ResolucionTexto"));
  r = d;
  return true;
}

// Changes nothing but the counter and needs no open transaction. It pairs with a registration made
// with ContarImpresion off, which stores 0 so that the first print brings it to 1; after one made
// with it on, the row already starts at 1.
bool RegistroDocumentosVenta::ContarImpresion(qint32 idFactura, QString& motivo) {
  qint32 cambiadas = 0;
  if (!db_.EjecutarSQLParam(
          QStringLiteral("UPDATE Documentos SET NumeroImpresiones = NumeroImpresiones + 1 WHERE idFactura = ?"),
          &cambiadas, {idFactura}, {.avisarError = false})) {
    motivo = QStringLiteral("No se pudo contar la impresión del documento: ") + db_.UltimoError().text();
    return false;
  }
  if (cambiadas != 1) {
    motivo = QStringLiteral("El documento impreso ya no existe.");
    return false;
  }
  return true;
}

bool RegistroDocumentosVenta::Registrar(const SolicitudDocumentoVenta& s, DocumentoVentaRegistrado& r,
                                        QString& motivo) {
  motivo.clear();
  if (!s.Preparada) {
    motivo = QStringLiteral("El documento de la venta no fue preparado.");
    return false;
  }
  // Checked ahead of the reprint branch too, so a reprint is also counted only inside a
  // transaction.
  if (db_.NivelTransaccion() == 0) {
    // The number and the row are one piece of work only inside the
    // posting's transaction.
    motivo = QStringLiteral("El documento de la venta se registra dentro de la transacción de su venta.");
    return false;
  }
  if (s.idFacturaReimpresion > 0) return Reimpresion(s, r, motivo);

  DocumentoVentaRegistrado d;
  NumeroCorrelativo n;
  // Without a series n keeps its initial values, and the control and resolution branches further
  // down are then decided by those.
  if (s.UsaSerie) {
    SeriesCorrelativo series(db_);
    if (!series.ObtenerCorrelativo(s.Correlativo, n, motivo)) return false;
    d.Serie = n.Serie;
  }
  // A fiscal number wins over the series' own and is stored without a prefix. With NumeroFiscal
  // 350 and AvanzarSerie, Numero is 350 and PrefijoNumero is empty, yet Serie is the one the
  // series returned.
  if (s.NumeroFiscal != 0) {
    d.Numero = s.NumeroFiscal;
  } else {
    d.Numero = n.Numero;
    d.PrefijoNumero = n.Prefijo;
  }
  // A control number in the request comes before the series' and sets the flag even when the
  // series requires none. Number and prefix are taken from the same source, so they are not mixed.
  d.TieneControl = s.NumeroControl != 0 || n.RequiereControl;
  if (s.NumeroControl != 0) {
    d.NumeroControl = s.NumeroControl;
    d.PrefijoNumeroControl = s.PrefijoNumeroControl;
  } else if (n.RequiereControl) {
    d.NumeroControl = n.NumeroControl;
    d.PrefijoNumeroControl = n.PrefijoControl;
  }
  // The moment is fixed once and reused for Fecha, Dia and PeriodoLibro; reading the clock for
  // each could split a document registered at midnight between two days or two months.
  d.Fecha = s.Fecha.isValid() ? s.Fecha : Ahora();
  const QDate dia = d.Fecha.date();
  if (n.ResolucionActiva)
    d.ResolucionTexto =
        TextoResolucion(n.ResolucionNumero, n.ResolucionFecha, d.PrefijoNumero, n.ResolucionDesde, n.ResolucionHasta);

  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  QList<clsSQLSyntaxEngine::ColumnaValor> columnas;
  QVariantList valores;
  // Adds a column and its value together. The placeholders are positional, so a value pushed
  // without its column would shift those after it. A column not passed here is left out of the
  // INSERT and gets whatever the table gives it by default.
  auto poner = [&](const char* columna, const QVariant& v) {
    columnas.push_back({QLatin1String(columna), QStringLiteral("?")});
    valores.push_back(v);
  };
  // A key of 0 or below is stored as Null, so the row does not point to a sale that cannot exist.
  poner("idVenta", s.idVenta > 0 ? QVariant(s.idVenta) : QVariant(QMetaType(QMetaType::Int)));
  poner("Tipo", s.Tipo);
  poner("Numero", d.Numero);
  poner("PrefijoNumero", textoONulo(d.PrefijoNumero));
  poner("NumeroImpresiones", s.ContarImpresion ? 1 : 0);
  poner("UltimoUsuario", textoONulo(UsuarioActual::nombre()));
  poner("Serie", d.Serie);
  poner("idCompania", s.idCompania);
  poner("idSedeCompania", s.idSedeCompania);
  poner("NaturalezaTransaccionS", QStringLiteral("01-Reg."));
  poner("Fecha", d.Fecha);
  // The book period is the first day of the document's month at midnight: a document of the 17th
  // at 15:40 gets the 1st at 00:00 here, and the 17th at 00:00 in Dia.
  poner("PeriodoLibro", QDateTime(QDate(dia.year(), dia.month(), 1), QTime(0, 0)));
  poner("Dia", QDateTime(dia, QTime(0, 0)));
  poner("PieDocumento", textoONulo(s.PieDocumento));
  poner("Reimpreso", sx.BoolOLEDBRs(false));
  // The document belongs to the closing that follows the last one made: UltimoZ 41 stores Z 42.
  // The value -1 stands for no closing given and leaves the column out.
  if (s.UltimoZ != -1) poner("Z", s.UltimoZ + 1);
  if (s.NumeroFiscal != 0) {
    poner("NumeroFiscalDia", s.NumeroFiscalDia);
    poner("SerialImpresoraFiscal", textoONulo(s.SerialImpresoraFiscal));
    // The printer's own numbers are its series.
    const QString serial = s.SerialImpresoraFiscal.trimmed();
    poner("SerialNumeracion", serial.isEmpty() ? QStringLiteral("") : serial);
  }
  poner("TieneControl", sx.BoolOLEDBRs(d.TieneControl));
  // The same condition that set TieneControl, so the flag and the two control columns agree.
  // Change them together.
  if (s.NumeroControl != 0 || n.RequiereControl) {
    poner("NumeroControl", d.NumeroControl);
    poner("PrefijoNumeroControl", textoONulo(d.PrefijoNumeroControl));
  }
  // The resolution is copied into the row, so a reprint reads the legend from the document itself
  // and keeps it even if the series later moves to another resolution.
  if (n.ResolucionActiva) {
    poner("ResolucionActiva", sx.BoolOLEDBRs(true));
    poner("ResolucionNumero", textoONulo(n.ResolucionNumero));
    poner("ResolucionFecha", fechaONula(n.ResolucionFecha));
    poner("ResolucionDesde", n.ResolucionDesde);
    poner("ResolucionHasta", n.ResolucionHasta);
    poner("ResolucionTexto", d.ResolucionTexto);
  }
  const QString insertar = sx.SentenciaInsertar(QStringLiteral("Documentos"), columnas);
  if (!db_.EjecutarSQLParam(insertar, nullptr, valores, {.avisarError = false})) {
    // A duplicate key gets its own message. With a printer's serial it means that this printed
    // document is already stored; otherwise the series number was taken, and the user is told to
    // try again. Other errors pass on the database's text.
    const auto tipo = RestriccionesSQL::Clasificar(db_.UltimoError(), sx.SintaxisSQL() == esSQL_MySQL, insertar);
    const QString serial = s.NumeroFiscal != 0 ? s.SerialImpresoraFiscal.trimmed() : QString();
    motivo = tipo == RestriccionesSQL::Tipo::YaExiste && !serial.isEmpty()
                 ? QStringLiteral("El documento número %1 de la impresora fiscal %2 ya fue registrado.")
                       .arg(QString::number(d.Numero), serial)
             : tipo == RestriccionesSQL::Tipo::YaExiste
                 ? QStringLiteral("El documento número %1 de la serie %2 ya fue emitido; intente de nuevo.")
                       .arg(FormatoNumeroDocumento::Texto(d.PrefijoNumero, d.Numero), d.Serie)
                 : QStringLiteral("No se pudo registrar el documento de la venta: ") + db_.UltimoError().text();
    return false;
  }
  // Read before the attachment's INSERT, which runs on the same connection and could replace the
  // last inserted key.
  d.idFactura = static_cast<qint32>(db_.UltimoIdInsertado());
  if (d.idFactura <= 0) {
    motivo = QStringLiteral("No se pudo leer la clave del documento registrado.");
    return false;
  }

  if (s.ConAdjunto) {
    // A blank class is stored as "DEF". The class also decides whether the file is parsed for its
    // receiver, so other attachments get a Null RFCReceptor.
    const QString clase = s.ClaseAdjunto.trimmed().isEmpty() ? kSerieDef : s.ClaseAdjunto.trimmed();
    // An electronic invoice also names its receiver for the lists that
    // show it without opening every file.
    const QString rfc = clase == RegistroCFDI::kTipo ? LectorCFDI::RFCReceptor(s.Adjunto) : QString();
    // Shares the transaction with the document: when the attachment fails, the caller's rollback
    // also removes the row inserted above and gives the number back.
    if (!db_.EjecutarSQLParam(
            QStringLiteral("INSERT INTO DocumentosExt (idFactura, Tipo, ValorBinario, RFCReceptor) VALUES (?, ?, ?, ?)"),
            nullptr, {d.idFactura, clase, s.Adjunto, textoONulo(rfc)}, {.avisarError = false})) {
      motivo = QStringLiteral("No se pudo adjuntar el archivo al documento: ") + db_.UltimoError().text();
      return false;
    }
  }
  r = d;
  return true;
}

// Call it after the rollback. The machine's log gets the reason when there is one, while the
// business event holds only the fixed text with the sale's key. If a transaction is still open,
// the service receives null in place of this connection.
void RegistroDocumentosVenta::AnotarFallo(qint32 idVenta, const QString& motivo) {
  const QString texto = QStringLiteral("No se pudo registrar correlativo de la venta %1").arg(idVenta);
  EventosZel::Eventos_RegistrarMensaje(Seguridad::NombreProducto(), LogError,
                                       motivo.isEmpty() ? texto : texto + QStringLiteral(": ") + motivo);
  // Written through this connection only once its transaction is gone:
  // inside it the entry would roll back with the document.
  RegistroServicios::obtener<ServiciosSeguridad>()->RegistrarEvento(-1, QStringLiteral("MCERR"), texto, 0, {}, 0,
                                                                    db_.NivelTransaccion() == 0 ? &db_ : nullptr);
}

// With several order documents the one with the lowest idFactura counts. A failed read returns
// before the UPDATE and leaves the sale as it was, whereas a successful read without rows writes
// Null over both columns.
bool RegistroDocumentosVenta::ActualizarNumeroPedidoVenta(qint32 idVenta) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        db_.Sintaxis().LimitarRegistrosSQL(
                            1, QStringLiteral("SELECT Numero, Fecha FROM Documentos WHERE Tipo = ? AND idVenta = ? "
                                              "ORDER BY idFactura")),
                        {qint32(SolicitudDocumentoVenta::Pedido), idVenta}, {.soloAvance = true, .avisarError = false}))
    return false;
  // Both start as typed Nulls and are replaced separately: a number such as "P-12" leaves
  // NumeroPedido Null while a valid date is still stored.
  QVariant numero{QMetaType(QMetaType::Int)}, fecha{QMetaType(QMetaType::QDateTime)};
  if (!rs.Eof()) {
    // The order's number is bound as a whole number; a number that is not
    // one (a prefix typed into it, say) leaves the sale without one rather
    // than turning into SQL or into a wrong number.
    bool entero = false;
    const qint32 n = rs.Texto(QStringLiteral("Numero")).trimmed().toInt(&entero);
    if (entero) numero = n;
    const QDateTime f = rs.FechaHora(QStringLiteral("Fecha"));
    // The time is cut to midnight, so FechaPedido holds the day alone.
    if (f.isValid()) fecha = QDateTime(f.date(), QTime(0, 0));
  }
  // The result is closed before the next statement, because some drivers refuse a second one on a
  // connection with a forward-only result still open.
  rs.Close();
  return db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET NumeroPedido = ?, FechaPedido = ? WHERE idVenta = ?"),
                              nullptr, {numero, fecha, idVenta}, {.avisarError = false});
}

// Builds the legend in a fixed order: number, date, prefix, range. Prefix "FE" with 1 and 5000
// ends in "PREFIJO FE NUMERO DEL 1 AL 5000"; without a prefix that part is skipped along with its
// label.
QString RegistroDocumentosVenta::TextoResolucion(const QString& numero, const QDateTime& fecha,
                                                 const QString& prefijo, qint32 desde, qint32 hasta) {
  QString t = QStringLiteral("RESOLUCION FACTURACION SISTEMA POS No. ") + numero + QStringLiteral(" FECHA ") +
              fecha.date().toString(QStringLiteral("dd/MM/yyyy"));
  if (!prefijo.isEmpty()) t += QStringLiteral(" PREFIJO ") + prefijo;
  t += QStringLiteral(" NUMERO DEL ") + QString::number(desde) + QStringLiteral(" AL ") + QString::number(hasta);
  // The cut falls on the right, so an overlong resolution number or prefix costs the end of the
  // range first.
  return t.left(200);
}
