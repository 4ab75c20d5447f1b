#pragma once
#include <QByteArray>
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
  // "||version|UUID|FechaTimbrado|selloCFD|noCertificadoSAT||"
  QString cadenaOriginal;
};

// Reads the stamp back out of a stamped CFDI by XPath (libxml2).
class CapturaTimbre {
 public:
  // Nothing when the file is not whole XML, lacks the stamp, the issuer or
  // the receiver, lacks a required attribute, holds a date that does not
  // read, or has a RegimenFiscal without its Regimen.
  static std::optional<DatosTimbreCFDI> CapturarTimbre(const QByteArray& cfdi);

  // The stamp's original string (see DatosTimbreCFDI); empty without one.
  static QString CadenaOriginalTimbre(const QByteArray& cfdi);

  // True when the CFDI carries a TimbreFiscalDigital with a UUID.
  static bool TieneTimbre(const QByteArray& cfdi);

  // "2014-03-05T10:20:30" with or without a zone designator after the
  // seconds ("Z", "-06:00"), which leaves the time as written. Nothing when
  // the 11th character is not "T" or the fields do not make a date.
  static std::optional<QDateTime> InternetTimeToVbLocalTime(const QString& texto);

  // The QR data: "?re=" issuer "&rr=" receiver "&tt=" total (ten integer
  // digits, the point, six decimals) "&id=" UUID. RFCs trimmed and in
  // upper case, an "&" of an RFC written "&amp;". Nothing for a total that
  // is not a plain non-negative number.
  static std::optional<QString> DatosQR(const QString& rfcEmisor, const QString& rfcReceptor, const QString& total,
                                        const QString& uuid);
};
