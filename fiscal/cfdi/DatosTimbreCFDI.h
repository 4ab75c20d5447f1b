#pragma once
#include <QDateTime>
#include <QString>

#include <optional>

// What a stamped CFDI 3.2 tells of its stamp (TimbreFiscalDigital), read
// for the document's CFDI record.
struct DatosTimbreCFDI {
  QString uuid;  // as the stamp gives it, upper case, no braces
  QDateTime fechaExpedicion;
  QDateTime fechaTimbrado;
  QString selloEmisor;
  QString selloSAT;
  QString certificadoSAT;
  QString certificadoEmisor;
  QString formaDePago;
  QString metodoPago;
  QString lugarExpedicion;
  QString numeroCuentaPago;
  std::optional<QString> regimen;  // only when the issuer has a RegimenFiscal
  QString qr;
  // The receiver's RFC, trimmed and in upper case.
  QString rfcReceptor;
  // "||version|UUID|FechaTimbrado|selloCFD|noCertificadoSAT||"
  QString cadenaOriginal;
};
