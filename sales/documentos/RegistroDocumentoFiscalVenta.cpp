/*
 * Turns what a fiscal printer reported into a document request, then runs Preparar and Registrar
 * one after the other on the connection it receives. The printer's data, the attached file and the
 * sale's company are settled first, so an unreadable file or sale stops the call before
 * registration starts.
 */
#include "documentos/RegistroDocumentoFiscalVenta.h"

#include <QFile>

#include "clsDB.h"
#include "clsRecordset.h"
#include "documentos/RegistroDocumentosVenta.h"

bool RegistroDocumentoFiscalVenta::RegistrarDocumentoVenta(clsDB& db, const Documento& documento, QString& motivo) {
  // Registered inside the transaction that also lets go of the pending
  // print, where nothing may be asked: a document without the printer's
  // number would need the series' questions.
  if (documento.NumeroFiscal <= 0 || documento.SerialImpresora.trimmed().isEmpty()) {
    motivo = QStringLiteral("El documento fiscal de la venta %1 no tiene el número o el serial de su impresora.")
                 .arg(documento.idVenta);
    return false;
  }
  SolicitudDocumentoVenta s;
  s.idVenta = documento.idVenta;
  s.Tipo = documento.Tipo;
  s.Reimprimir = true;
  s.NumeroFiscal = documento.NumeroFiscal;
  s.SerialImpresoraFiscal = documento.SerialImpresora.trimmed();
  s.UltimoZ = documento.UltimoZ;
  if (documento.UsarFecha && documento.Fecha.isValid()) s.Fecha = documento.Fecha;
  if (!documento.RutaArchivoBinario.isEmpty()) {
    QFile archivo(documento.RutaArchivoBinario);
    if (!archivo.open(QIODevice::ReadOnly)) {
      motivo = QStringLiteral("No se pudo leer el archivo del documento fiscal: ") + documento.RutaArchivoBinario;
      return false;
    }
    // The whole file is held in memory, because Registrar stores the bytes and not the path.
    s.ConAdjunto = true;
    s.Adjunto = archivo.readAll();
    s.ClaseAdjunto = documento.ClaseArchivoBinario;
  }
  // Numbered in the sale's own company and branch.
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idCompania, idSedeCompania FROM Ventas WHERE idVenta = ?"),
                       {documento.idVenta}, {.soloAvance = true, .avisarError = false})) {
    motivo = QStringLiteral("No se pudo leer la venta del documento fiscal: ") + db.UltimoError().text();
    return false;
  }
  if (!rs.Eof()) {
    s.idCompania = rs.Texto(QStringLiteral("idCompania")).trimmed();
    s.idSedeCompania = rs.Texto(QStringLiteral("idSedeCompania")).trimmed();
    // Company and branch are used as a pair. A sale without a branch drops its company too, since
    // Preparar tests only idCompania before filling in the current pair.
    if (s.idSedeCompania.isEmpty()) s.idCompania.clear();
  }
  RegistroDocumentosVenta registro(db);
  if (!registro.Preparar(s, motivo)) {
    // Preparar leaves the reason empty when a question was cancelled; a text is put in so that
    // this refusal is explained too.
    if (motivo.isEmpty()) motivo = QStringLiteral("No se pudo preparar el documento fiscal de la venta.");
    return false;
  }
  DocumentoVentaRegistrado r;
  return registro.Registrar(s, r, motivo);
}
