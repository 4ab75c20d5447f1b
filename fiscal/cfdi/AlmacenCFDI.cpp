/*
 * Looks up the electronic-invoice rows of DocumentosExt, which join Documentos by idFactura, while
 * Documentos carries the idVenta. IdFacturaCFDIVenta turns a sale into a document number, the key
 * that Leer takes to fill a RegistroCFDI; CanceladoVenta goes from the sale straight to the
 * cancelled flag. All three queries filter on RegistroCFDI::kTipo, so rows of another kind are
 * passed over. Each call uses a recordset of its own over the shared db_.
 */
#include "cfdi/AlmacenCFDI.h"

#include "clsDB.h"
#include "clsRecordset.h"

namespace {
constexpr qint32 kTipoNotaCredito = 6;
}  // namespace

qint32 AlmacenCFDI::IdFacturaCFDIVenta(qint32 idVenta) {
  clsRecordset rs;
  // The ascending order decides which row the limit of one keeps: if documents 40 and 57 both
  // qualify, the answer is 40.
  const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT DE.idFactura FROM Documentos D INNER JOIN DocumentosExt DE ON D.idFactura = "
                        "DE.idFactura WHERE DE.Tipo = ? AND D.idVenta = ? AND D.Tipo <> ? ORDER BY D.idFactura"));
  // The credit note that annulled the sale has an invoice of its own; what
  // is cancelled is the sale's.
  if (!db_.AbrirRsParam(rs, sql, {RegistroCFDI::kTipo, idVenta, kTipoNotaCredito}, {.soloAvance = true, .avisarError = false}))
    return 0;
  return rs.Eof() ? 0 : rs.Entero(QStringLiteral("idFactura"));
}

bool AlmacenCFDI::Leer(qint32 idFactura, RegistroCFDI& r, QString* error) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM DocumentosExt WHERE idFactura = ? AND Tipo = ?"),
                        {idFactura, RegistroCFDI::kTipo}, {.soloAvance = true, .avisarError = false})) {
    if (error) *error = db_.UltimoError().text();
    return false;
  }
  if (rs.Eof()) {
    if (error) *error = QStringLiteral("El documento %1 no tiene un CFDI registrado.").arg(idFactura);
    return false;
  }
  // Fields are fetched by name, so the column order behind SELECT * does not matter, but a renamed
  // column has to be changed here too.
  const auto t = [&rs](const char* c) { return rs.Texto(QString::fromLatin1(c)); };
  const auto f = [&rs](const char* c) { return rs.FechaHora(QString::fromLatin1(c)); };
  // The record is blanked only once a row is known to exist: a failed read leaves the caller's r
  // as it was, and a good one carries nothing over from earlier use.
  r = RegistroCFDI{};
  r.idDocumentoExt = rs.Entero(QStringLiteral("idDocumentoExt"));
  r.idFactura = rs.Entero(QStringLiteral("idFactura"));
  r.Tipo = t("Tipo");
  r.ValorBinario = rs.Bytes(QStringLiteral("ValorBinario"));
  r.FechaTimbrado = f("FechaTimbrado");
  r.IdentificadorFiscal = t("IdentificadorFiscal");
  r.FechaExpedicion = f("FechaExpedicion");
  r.SelloEmisor = t("SelloEmisor");
  r.SelloSAT = t("SelloSAT");
  r.CertificadoEmisor = t("CertificadoEmisor");
  r.CertificadoSAT = t("CertificadoSAT");
  r.FormaDePago = t("FormaDePago");
  r.MetodoPago = t("MetodoPago");
  r.LugarExpedicion = t("LugarExpedicion");
  r.NumeroCuentaPago = t("NumeroCuentaPago");
  r.Regimen = t("Regimen");
  r.CadenaOriginal = t("CadenaOriginal");
  r.QR = t("QR");
  r.CanceladoConExito = rs.Logico(QStringLiteral("CanceladoConExito"));
  r.FechaCancelacion = f("FechaCancelacion");
  r.IntentosCancelacion = rs.Entero(QStringLiteral("IntentosCancelacion"));
  r.RespuestaUltimoIntentoCancelacion = rs.Entero(QStringLiteral("RespuestaUltimoIntentoCancelacion"));
  r.Enviado = rs.Logico(QStringLiteral("Enviado"));
  r.EnviadoFecha = f("EnviadoFecha");
  r.RFCReceptor = t("RFCReceptor");
  return true;
}

// An existence test, for which one row is enough. A query that fails also answers false, so false
// alone does not prove that the invoice still stands.
bool AlmacenCFDI::CanceladoVenta(qint32 idVenta) {
  clsRecordset rs;
  const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT V.idVenta FROM Ventas V INNER JOIN Documentos D ON D.idVenta = V.idVenta "
                        "INNER JOIN DocumentosExt DE ON D.idFactura = DE.idFactura "
                        "WHERE V.idVenta = ? AND DE.Tipo = ? AND DE.CanceladoConExito = ?"));
  if (!db_.AbrirRsParam(rs, sql, {idVenta, RegistroCFDI::kTipo, db_.Sintaxis().BoolOLEDBRs(true)},
                        {.soloAvance = true, .avisarError = false}))
    return false;
  return !rs.Eof();
}
