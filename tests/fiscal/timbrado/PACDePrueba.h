/*
 * Plays the provider's side of stamping and cancelling for tests. Each request reaches
 * PACDePrueba::atender, where `modo` is looked at before the route, so silence, a fault or a
 * rejection applies to cancellations as well. In Timbrar mode the route decides: "timbrado" stamps
 * and remembers the result in `timbres`, and everything else is answered as a cancellation. Tests
 * set the public fields before a call and read the recorded requests afterwards.
 */
#pragma once
// A stand-in stamping provider on loopback over TLS: it reads the SOAP
// requests of the program's client, stamps what it is sent (a new UUID per
// document reference, the same stamp again with code 307 when a reference
// comes back), and answers cancellations with the status it is told.
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <QXmlStreamReader>

#include "CFDIDePrueba.h"
#include "CertificadoDePrueba.h"
#include "ServidorHTTPDePrueba.h"

namespace cfdi_prueba {

// Compares local names, so the namespace prefix the client picks does not matter. The text comes
// back with XML entities resolved. A parse error also ends the loop, and what was read until then
// is returned.
inline QStringList CamposSOAP(const QByteArray& sobre, const QString& nombre) {
  QStringList r;
  QXmlStreamReader x(sobre);
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == nombre) r << x.readElementText();
  }
  return r;
}
inline QString CampoSOAP(const QByteArray& sobre, const QString& nombre) {
  return CamposSOAP(sobre, nombre).value(0);
}

// An address nobody listens on.
inline QUrl DireccionCerrada() {
  // Port 0 lets the system pick a free port; once the server closes, that number has no listener
  // and a connection to it is refused.
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  const quint16 puerto = s.serverPort();
  s.close();
  return QUrl(QStringLiteral("https://127.0.0.1:%1/timbrado").arg(puerto));
}

class PACDePrueba {
 public:
  enum class Modo { Timbrar, Rechazar, Mudo, Error500 };

  // The handler captures `this`, so the object must stay at one address while its server runs;
  // tests hold it through a pointer.
  explicit PACDePrueba(const CertificadoDePrueba& c) : servidor(c.certificado, c.clave) {
    servidor.atenderCon([this](const ServidorHTTPDePrueba::Peticion& p) { return atender(p); });
  }

  QUrl Timbrado() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/timbrado").arg(servidor.puerto())); }
  QUrl Cancelacion() const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1/cancelacion").arg(servidor.puerto()));
  }
  // Counts requests on one route, written without a leading slash, as in "timbrado".
  qint32 Pedidos(const QByteArray& ruta) const {
    qint32 n = 0;
    for (const auto& p : servidor.peticiones()) n += p.ruta == ruta ? 1 : 0;
    return n;
  }

  ServidorHTTPDePrueba servidor;
  Modo modo = Modo::Timbrar;
  // Given for every UUID alike and independent of `cancelado`, so a test can pair 202 with false.
  qint32 estadoCancelacion = 201;
  bool cancelado = true;
  // When empty, the answer has no acuse element at all.
  QByteArray acuse = "<Acuse>cancelado</Acuse>";
  QString fechaTimbrado = QStringLiteral("2014-03-05T10:21:00");
  // Runs when a stamp is about to be given (a test that stops the run there).
  std::function<void()> alTimbrar;
  QMap<QString, QByteArray> timbres;  // by document reference

 private:
  static QByteArray Sobre(const QByteArray& cuerpo) {
    return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:t=\"urn:velmora:cfdi:timbrado:1\"><s:Body>" +
           cuerpo + "</s:Body></s:Envelope>";
  }
  ServidorHTTPDePrueba::Respuesta atender(const ServidorHTTPDePrueba::Peticion& p) {
    ServidorHTTPDePrueba::Respuesta r;
    r.tipo = "text/xml; charset=utf-8";
    if (modo == Modo::Mudo) {
      r.mudo = true;
      return r;
    }
    if (modo == Modo::Error500) {
      r.estado = 500;
      r.cuerpo = Sobre("<s:Fault><faultcode>s:Server</faultcode><faultstring>Falla interna</faultstring></s:Fault>");
      return r;
    }
    if (modo == Modo::Rechazar) {
      r.cuerpo = Sobre("<t:TimbrarRespuesta><t:codigo>301</t:codigo><t:mensaje>XML mal formado</t:mensaje>"
                       "</t:TimbrarRespuesta>");
      return r;
    }
    if (p.ruta == "timbrado") {
      const QString ref = CampoSOAP(p.cuerpo, QStringLiteral("referencia"));
      // Starts as the answer for a repeat and drops to 0 only when a stamp is made. A second
      // request with reference 125 skips the block and gets the stored bytes with 307, even if it
      // carries another CFDI.
      qint32 codigo = 307;
      if (!timbres.contains(ref)) {
        // Runs before the stamp is stored, so at this point the reference still counts as new.
        if (alTimbrar) alTimbrar();
        const QByteArray cfdi = QByteArray::fromBase64(CampoSOAP(p.cuerpo, QStringLiteral("cfdi")).toLatin1());
        timbres[ref] =
            cfdi_prueba::Timbrado(cfdi, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), fechaTimbrado);
        codigo = 0;
      }
      r.cuerpo = Sobre("<t:TimbrarRespuesta><t:codigo>" + QByteArray::number(codigo) +
                       "</t:codigo><t:mensaje>Timbrado</t:mensaje><t:cfdiTimbrado>" + timbres[ref].toBase64() +
                       "</t:cfdiTimbrado></t:TimbrarRespuesta>");
      return r;
    }
    // One folio per UUID, in the order they were sent.
    QByteArray folios;
    for (const QString& u : CamposSOAP(p.cuerpo, QStringLiteral("uuid")))
      folios += "<t:folio><t:uuid>" + u.toUtf8() + "</t:uuid><t:estado>" + QByteArray::number(estadoCancelacion) +
                "</t:estado><t:cancelado>" + (cancelado ? "true" : "false") + "</t:cancelado></t:folio>";
    r.cuerpo = Sobre("<t:CancelarRespuesta><t:codigo>0</t:codigo><t:mensaje>Procesado</t:mensaje>" + folios +
                     (acuse.isEmpty() ? QByteArray() : "<t:acuse>" + acuse.toBase64() + "</t:acuse>") +
                     "</t:CancelarRespuesta>");
    return r;
  }
};

// A catalogue of three providers, each pointed at its own address.
inline QByteArray CatalogoDePrueba() {
  // Position gives the provider number, from 1 to 3. Each one asks for more than the one before:
  // Dos adds rfcCliente and Tres also rfcTI.
  return R"({"proveedores": [
    {"nombre": "Uno", "descripcion": "d1", "certificadoSAT": "1", "sitioWeb": "https://uno.example",
     "campos": {"usuario": true, "clave": true}, "timbrado": "https://uno.example/t", "cancelacion": "https://uno.example/c"},
    {"nombre": "Dos", "descripcion": "d2", "certificadoSAT": "2", "sitioWeb": "https://dos.example",
     "campos": {"usuario": true, "clave": true, "rfcCliente": true}, "timbrado": "https://dos.example/t", "cancelacion": "https://dos.example/c"},
    {"nombre": "Tres", "descripcion": "d3", "certificadoSAT": "3", "sitioWeb": "https://tres.example",
     "campos": {"usuario": true, "clave": true, "rfcCliente": true, "rfcTI": true}, "timbrado": "https://tres.example/t", "cancelacion": "https://tres.example/c"}
  ]})";
}

}  // namespace cfdi_prueba
