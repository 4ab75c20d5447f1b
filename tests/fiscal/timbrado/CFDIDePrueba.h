/*
 * Builds invoice XML as UTF-8 bytes by joining fixed text with the few values a test wants to
 * vary. The second function takes the output of the first and inserts the stamp just before the
 * closing root tag, so a stamped text differs from its issued one only by that complement. Nothing
 * is shared or kept between calls, and the seals are plain placeholder words, not computed
 * signatures.
 */
#pragma once
// CFDI 3.2 texts for the stamping tests: an issued (sealed, not stamped)
// invoice, and the same with the stamp a provider adds.
#include <QByteArray>
#include <QString>

namespace cfdi_prueba {

// Arguments go in without XML escaping, so an ampersand or quote must arrive already escaped.
// extraRaiz lands inside the root's opening tag and has to be whole attributes, while regimen is
// child markup of the issuer and may be empty. Only total varies: the subtotal of 1000.00 and
// taxes of 160.00 are fixed, so they add up just with the default 1160.00.
inline QByteArray Emitido(const QString& rfcEmisor = QStringLiteral("AAA010101AAA"),
                          const QString& rfcReceptor = QStringLiteral("XAXX010101000"),
                          const QString& total = QStringLiteral("1160.00"), const QString& extraRaiz = {},
                          const QString& regimen = QStringLiteral("<cfdi:RegimenFiscal Regimen=\"General de Ley\"/>"),
                          const QString& fecha = QStringLiteral("2014-03-05T10:20:30")) {
  return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<cfdi:Comprobante xmlns:cfdi=\"http://www.sat.gob.mx/cfd/3\" version=\"3.2\" fecha=\"") +
          fecha +
          QStringLiteral("\" sello=\"SELLOEMISOR\" formaDePago=\"PAGO EN UNA SOLA EXHIBICION\" noCertificado="
                         "\"30001000000300023708\" certificado=\"MIIB\" subTotal=\"1000.00\" total=\"") +
          total + QStringLiteral("\" tipoDeComprobante=\"ingreso\" ") + extraRaiz +
          QStringLiteral(">\n<cfdi:Emisor rfc=\"") + rfcEmisor +
          QStringLiteral("\" nombre=\"EMISOR SA\">") + regimen + QStringLiteral("</cfdi:Emisor>\n<cfdi:Receptor rfc=\"") +
          rfcReceptor +
          QStringLiteral("\"/>\n<cfdi:Conceptos><cfdi:Concepto cantidad=\"1\" unidad=\"PZA\" descripcion=\"A\" "
                         "valorUnitario=\"1000.00\" importe=\"1000.00\"/></cfdi:Conceptos>\n"
                         "<cfdi:Impuestos totalImpuestosTrasladados=\"160.00\"/>\n</cfdi:Comprobante>\n"))
      .toUtf8();
}

// The CFDI with a TimbreFiscalDigital added as its complement.
inline QByteArray Timbrado(const QByteArray& emitido, const QString& uuid,
                           const QString& fechaTimbrado = QStringLiteral("2014-03-05T10:21:00"),
                           const QString& extraTimbre = {}) {
  // The tfd prefix is declared here because the root declares only cfdi. selloCFD repeats the
  // sello that Emitido writes, so stamp and invoice match. extraTimbre goes inside the tag, as
  // attributes.
  const QByteArray timbre =
      (QStringLiteral("<cfdi:Complemento><tfd:TimbreFiscalDigital xmlns:tfd=\"http://www.sat.gob.mx/"
                      "TimbreFiscalDigital\" version=\"1.0\" UUID=\"") +
       uuid + QStringLiteral("\" FechaTimbrado=\"") + fechaTimbrado +
       QStringLiteral("\" selloCFD=\"SELLOEMISOR\" noCertificadoSAT=\"20001000000100005761\" selloSAT=\"SELLOSAT\" ") +
       extraTimbre + QStringLiteral("/></cfdi:Complemento>"))
          .toUtf8();
  QByteArray r = emitido;
  // Works on a copy, so the caller keeps the unstamped text. Without a closing root tag nothing is
  // replaced and the input comes back unchanged.
  r.replace("</cfdi:Comprobante>", timbre + "</cfdi:Comprobante>");
  return r;
}

}  // namespace cfdi_prueba
