/*
 * Builds the SOAP requests for stamping and cancelling and reads the answers into plain structs.
 * Both requests go through Sobre, which writes the envelope while a lambda fills the operation
 * element; both readers go through Recorrer, which hands them the elements of the service's
 * namespace in document order. Binary values travel as Base64 in both directions. Nothing is kept
 * between calls, and a failed read shows as leida being false.
 */
#include "cfdi/MensajesTimbradoSOAP.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

const QString MensajesTimbradoSOAP::kEspacio = QStringLiteral("urn:velmora:cfdi:timbrado:1");

namespace {
const QString kSobre = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// The body callback runs while the operation element is open, so the fields it writes become that
// element's children. Both namespaces are declared before the first element and so land on
// Envelope, which gives s:Envelope, s:Body, t:Timbrar.
template <class F>
QByteArray Sobre(const QString& operacion, F cuerpo) {
  QByteArray salida;
  QXmlStreamWriter w(&salida);
  w.writeStartDocument();
  w.writeNamespace(kSobre, QStringLiteral("s"));
  w.writeNamespace(MensajesTimbradoSOAP::kEspacio, QStringLiteral("t"));
  w.writeStartElement(kSobre, QStringLiteral("Envelope"));
  w.writeStartElement(kSobre, QStringLiteral("Body"));
  w.writeStartElement(MensajesTimbradoSOAP::kEspacio, operacion);
  cuerpo(w);
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  return salida;
}

void Campo(QXmlStreamWriter& w, const QString& nombre, const QString& valor) {
  w.writeTextElement(MensajesTimbradoSOAP::kEspacio, nombre, valor);
}

// The requests call this as ::Credenciales because inside the class's methods the bare name finds
// the nested struct.
void Credenciales(QXmlStreamWriter& w, const MensajesTimbradoSOAP::Credenciales& c) {
  Campo(w, QStringLiteral("usuario"), c.usuario);
  Campo(w, QStringLiteral("clave"), c.clave);
  Campo(w, QStringLiteral("rfcCliente"), c.rfcCliente);
  Campo(w, QStringLiteral("rfcTI"), c.rfcTI);
}

// The whole trimmed text must be a number that fits: " 307 " gives 307, while an empty text, "12x"
// or an overflow gives siNo.
qint32 Entero(const QString& t, qint32 siNo) {
  bool ok = false;
  const qint32 n = t.trimmed().toInt(&ok);
  return ok ? n : siNo;
}

// Walks the answer: `elemento` sees each element of our namespace (local
// name and the reader, positioned at its start), and a SOAP fault's
// faultstring comes back in `falla`. False when the text is not XML.
template <class F>
bool Recorrer(const QByteArray& sobre, F elemento, bool& hayFalla, QString& falla) {
  QXmlStreamReader r(sobre);
  while (!r.atEnd()) {
    r.readNext();
    if (!r.isStartElement()) continue;
    if (r.namespaceUri() == MensajesTimbradoSOAP::kEspacio) {
      // The callback may consume an element's text, which leaves the reader on its end tag, and
      // the loop goes on from there. It must not do so for a container, whose child elements would
      // make readElementText fail.
      elemento(r.name().toString(), r);
    } else if (r.namespaceUri() == kSobre && r.name() == u"Fault") {
      hayFalla = true;
    } else if (hayFalla && r.name() == u"faultstring") {
      // SOAP 1.1 leaves faultstring without a namespace, so it is matched by local name, and only
      // once a Fault was seen.
      falla = r.readElementText();
    }
  }
  // Empty, truncated or malformed input ends here with an error, though the callback may already
  // have seen part of the answer.
  return !r.hasError();
}
}  // namespace

QByteArray MensajesTimbradoSOAP::PeticionTimbrar(const Credenciales& c, const QString& referencia,
                                                 const QByteArray& cfdi) {
  return Sobre(QStringLiteral("Timbrar"), [&](QXmlStreamWriter& w) {
    ::Credenciales(w, c);
    Campo(w, QStringLiteral("referencia"), referencia);
    // Base64 carries the voucher's exact bytes, its own XML declaration included, inside this
    // document.
    Campo(w, QStringLiteral("cfdi"), QString::fromLatin1(cfdi.toBase64()));
  });
}

QByteArray MensajesTimbradoSOAP::PeticionCancelar(const Credenciales& c, const QString& rfcEmisor,
                                                  const QStringList& uuids, const QByteArray& certificadoDer,
                                                  const QByteArray& firma) {
  return Sobre(QStringLiteral("Cancelar"), [&](QXmlStreamWriter& w) {
    ::Credenciales(w, c);
    Campo(w, QStringLiteral("rfcEmisor"), rfcEmisor);
    // TextoFirmaCancelacion joins the folios in list order too, so the same list has to serve the
    // request and the signed text.
    for (const QString& u : uuids) Campo(w, QStringLiteral("uuid"), u);
    Campo(w, QStringLiteral("certificado"), QString::fromLatin1(certificadoDer.toBase64()));
    Campo(w, QStringLiteral("firma"), QString::fromLatin1(firma.toBase64()));
  });
}

QByteArray MensajesTimbradoSOAP::TextoFirmaCancelacion(const QString& rfcEmisor, const QStringList& uuids) {
  QString t = rfcEmisor;
  for (const QString& u : uuids) t += u'|' + u;
  return t.toUtf8();
}

MensajesTimbradoSOAP::RespuestaTimbrado MensajesTimbradoSOAP::LeerTimbrado(const QByteArray& sobre) {
  RespuestaTimbrado r;
  bool vista = false;
  bool hayFalla = false;
  QString falla;
  const bool xml = Recorrer(
      sobre,
      [&](const QString& nombre, QXmlStreamReader& x) {
        if (nombre == u"TimbrarRespuesta") vista = true;
        else if (nombre == u"codigo") r.codigo = Entero(x.readElementText(), -1);
        else if (nombre == u"mensaje") r.mensaje = x.readElementText();
        else if (nombre == u"cfdiTimbrado") r.timbrado = QByteArray::fromBase64(x.readElementText().toLatin1());
      },
      hayFalla, falla);
  if (!xml) return {};
  if (hayFalla) {
    RespuestaTimbrado f;
    f.leida = true;
    f.mensaje = falla;
    return f;
  }
  // Well-formed XML without a TimbrarRespuesta stays unread, whatever fields were found in it.
  r.leida = vista;
  return r;
}

MensajesTimbradoSOAP::RespuestaCancelacion MensajesTimbradoSOAP::LeerCancelacion(const QByteArray& sobre) {
  RespuestaCancelacion r;
  bool vista = false;
  bool hayFalla = false;
  QString falla;
  bool hayFolio = false;
  const bool xml = Recorrer(
      sobre,
      [&](const QString& nombre, QXmlStreamReader& x) {
        if (nombre == u"CancelarRespuesta") {
          vista = true;
        } else if (nombre == u"folio") {
          // Each folio element opens a new entry, and the details that follow fill the last one;
          // hayFolio keeps last() from being called on an empty list.
          r.folios.append(Folio{});
          hayFolio = true;
        } else if (nombre == u"uuid" && hayFolio) {
          r.folios.last().uuid = x.readElementText().trimmed();
        } else if (nombre == u"estado" && hayFolio) {
          r.folios.last().estado = Entero(x.readElementText(), 0);
        } else if (nombre == u"cancelado" && hayFolio) {
          r.folios.last().cancelado = x.readElementText().trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
        } else if (nombre == u"texto" && hayFolio) {
          r.folios.last().texto = x.readElementText();
        } else if (nombre == u"codigo") {
          r.codigo = Entero(x.readElementText(), -1);
        } else if (nombre == u"mensaje") {
          r.mensaje = x.readElementText();
        } else if (nombre == u"acuse") {
          r.acuse = QByteArray::fromBase64(x.readElementText().toLatin1());
        }
      },
      hayFalla, falla);
  if (!xml) return {};
  if (hayFalla) {
    RespuestaCancelacion f;
    f.leida = true;
    f.mensaje = falla;
    return f;
  }
  r.leida = vista;
  return r;
}
