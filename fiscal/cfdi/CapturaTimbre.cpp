/*
 * Parses a stamped CFDI 3.2 with libxml2 and extracts the data of its stamp, together with the QR
 * text and the stamp's original string built from it. The functions that take the document's bytes
 * parse them anew through Documento, which owns the tree, so a node pointer is usable only while
 * that object lives. Atributo turns a missing node or attribute into an empty optional, and
 * CapturarTimbre gives up at the first required value that is absent instead of returning a
 * half-filled record. It relies on InternetTimeToVbLocalTime for both dates, and on DatosQR and
 * Cadena for the composed strings.
 */
#include "cfdi/CapturaTimbre.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <QRegularExpression>

namespace {
const xmlChar* X(const char* t) { return reinterpret_cast<const xmlChar*>(t); }

struct Documento {
  xmlDocPtr doc = nullptr;
  xmlXPathContextPtr ctx = nullptr;
  explicit Documento(const QByteArray& datos) {
    // Without a recovery option libxml2 returns null for XML that is not well formed. NONET
    // forbids fetching anything over the network, and the other two flags keep parser messages off
    // the error output.
    doc = xmlReadMemory(datos.constData(), static_cast<int>(datos.size()), "cfdi.xml", nullptr,
                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return;
    ctx = xmlXPathNewContext(doc);
    // XPath matches these by namespace URI, so the document itself may use other prefixes; the
    // names registered here only serve the expressions in this file.
    xmlXPathRegisterNs(ctx, X("cfdi"), X("http://www.sat.gob.mx/cfd/3"));
    xmlXPathRegisterNs(ctx, X("tfd"), X("http://www.sat.gob.mx/TimbreFiscalDigital"));
  }
  ~Documento() {
    // The context refers to the document, so it is released first.
    if (ctx) xmlXPathFreeContext(ctx);
    if (doc) xmlFreeDoc(doc);
  }
  // The first node the expression selects.
  xmlNodePtr Nodo(const char* xpath) const {
    // After a failed parse there is no context, and each search then finds nothing, so callers can
    // go on to test the node alone.
    if (!ctx) return nullptr;
    xmlXPathObjectPtr o = xmlXPathEvalExpression(X(xpath), ctx);
    xmlNodePtr n = nullptr;
    if (o && o->nodesetval && o->nodesetval->nodeNr > 0) n = o->nodesetval->nodeTab[0];
    // This frees the result set, not the nodes in it: they belong to the document, so n stays
    // usable until the Documento is destroyed.
    xmlXPathFreeObject(o);
    return n;
  }
};

// An attribute that is present but empty gives an empty string, not nullopt, so a check for a
// required attribute accepts it. xmlGetProp hands over an allocated copy, which has to be released
// with xmlFree.
std::optional<QString> Atributo(xmlNodePtr n, const char* nombre) {
  if (!n) return std::nullopt;
  xmlChar* v = xmlGetProp(n, X(nombre));
  if (!v) return std::nullopt;
  QString t = QString::fromUtf8(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return t;
}

// Upper case comes before the replacement, otherwise the entity would turn into "&AMP;". For
// example " a&b010101ab1 " becomes "A&amp;B010101AB1".
QString NormalizarRFC(const QString& rfc) {
  return rfc.trimmed().toUpper().replace(u'&', QStringLiteral("&amp;"));
}
}  // namespace

std::optional<QDateTime> CapturaTimbre::InternetTimeToVbLocalTime(const QString& texto) {
  const QString t = texto.trimmed();
  // 19 is the length of "2014-03-05T10:20:30"; testing it first also keeps the access to t[10]
  // within the text.
  if (t.size() < 19 || t[10] != u'T') return std::nullopt;
  // The pattern has no end anchor, so fractions of a second or a zone after the seconds are
  // ignored.
  static const QRegularExpression forma(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})"));
  const auto m = forma.match(t);
  if (!m.hasMatch()) return std::nullopt;
  const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  const QTime h(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
  // The pattern lets through digits such as month 13 or hour 25; these validity tests refuse them.
  if (!d.isValid() || !h.isValid()) return std::nullopt;
  return QDateTime(d, h);
}

std::optional<QString> CapturaTimbre::DatosQR(const QString& rfcEmisor, const QString& rfcReceptor,
                                              const QString& total, const QString& uuid) {
  // One to ten integer digits with an optional fraction: "12." passes, while "-5", "1,160.00" and
  // an eleven-digit amount do not. The limit of ten means the padding below never meets a longer
  // number.
  static const QRegularExpression numero(QStringLiteral("^(\\d{1,10})(?:\\.(\\d*))?$"));
  const auto m = numero.match(total.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  const QString entero = m.captured(1).rightJustified(10, u'0');
  // Extra decimals are cut, not rounded: "1.2345678" gives "234567". A total of "1160.5" ends up
  // as "0000001160.500000".
  const QString decimales = m.captured(2).leftJustified(6, u'0', true);
  return QStringLiteral("?re=") + NormalizarRFC(rfcEmisor) + QStringLiteral("&rr=") + NormalizarRFC(rfcReceptor) +
         QStringLiteral("&tt=") + entero + u'.' + decimales + QStringLiteral("&id=") + uuid;
}

namespace {
// Joins the attributes as the stamp writes them. A missing one leaves its field empty but keeps
// its bars, so the positions of the others do not shift.
QString Cadena(xmlNodePtr timbre) {
  auto a = [&](const char* n) { return Atributo(timbre, n).value_or(QString()); };
  return QStringLiteral("||") + a("version") + u'|' + a("UUID") + u'|' + a("FechaTimbrado") + u'|' + a("selloCFD") +
         u'|' + a("noCertificadoSAT") + QStringLiteral("||");
}
}  // namespace

QString CapturaTimbre::CadenaOriginalTimbre(const QByteArray& cfdi) {
  const Documento d(cfdi);
  xmlNodePtr timbre = d.Nodo("//cfdi:Complemento//tfd:TimbreFiscalDigital");
  return timbre ? Cadena(timbre) : QString();
}

bool CapturaTimbre::TieneTimbre(const QByteArray& cfdi) {
  const Documento d(cfdi);
  // Unreadable XML, a missing stamp and a missing attribute all arrive here as nullopt and so
  // count as not stamped, as does a UUID of blanks.
  const auto uuid = Atributo(d.Nodo("//cfdi:Complemento//tfd:TimbreFiscalDigital"), "UUID");
  return uuid && !uuid->trimmed().isEmpty();
}

std::optional<DatosTimbreCFDI> CapturaTimbre::CapturarTimbre(const QByteArray& cfdi) {
  const Documento d(cfdi);
  if (!d.doc) return std::nullopt;
  // The root element's name is not checked; its attributes are simply read as those of the
  // voucher.
  xmlNodePtr raiz = xmlDocGetRootElement(d.doc);
  xmlNodePtr timbre = d.Nodo("//cfdi:Complemento//tfd:TimbreFiscalDigital");
  xmlNodePtr emisor = d.Nodo("//cfdi:Emisor");
  xmlNodePtr receptor = d.Nodo("//cfdi:Receptor");
  xmlNodePtr regimen = d.Nodo("//cfdi:Emisor//cfdi:RegimenFiscal");
  // A missing regimen is not tested here because it is the one optional node; it is dealt with
  // further down.
  if (!timbre || !emisor || !receptor) return std::nullopt;

  // Limits the descriptive fields to 100 characters; seals, certificate numbers and the UUID are
  // kept whole.
  auto cien = [](const QString& t) { return t.left(100); };
  DatosTimbreCFDI r;
  const auto uuid = Atributo(timbre, "UUID");
  if (!uuid || uuid->trimmed().isEmpty()) return std::nullopt;
  QString u = uuid->trimmed();
  // Braces go only as a pair: "{ab-1}" becomes "AB-1", while a lone brace stays.
  if (u.startsWith(u'{') && u.endsWith(u'}')) u = u.mid(1, u.size() - 2);
  r.uuid = u.toUpper();

  const auto fecha = Atributo(raiz, "fecha");
  const auto fechaTimbrado = Atributo(timbre, "FechaTimbrado");
  if (!fecha || !fechaTimbrado) return std::nullopt;
  const auto expedicion = InternetTimeToVbLocalTime(*fecha);
  const auto timbrado = InternetTimeToVbLocalTime(*fechaTimbrado);
  if (!expedicion || !timbrado) return std::nullopt;
  r.fechaExpedicion = *expedicion;
  r.fechaTimbrado = *timbrado;

  const auto selloCFD = Atributo(timbre, "selloCFD");
  const auto selloSAT = Atributo(timbre, "selloSAT");
  const auto certSAT = Atributo(timbre, "noCertificadoSAT");
  const auto certEmisor = Atributo(raiz, "noCertificado");
  const auto forma = Atributo(raiz, "formaDePago");
  if (!selloCFD || !selloSAT || !certSAT || !certEmisor || !forma) return std::nullopt;
  r.selloEmisor = *selloCFD;
  r.selloSAT = *selloSAT;
  r.certificadoSAT = *certSAT;
  r.certificadoEmisor = *certEmisor;
  r.formaDePago = cien(*forma);
  // The default stands in only for an absent attribute; one that is present but empty stays empty.
  r.metodoPago = cien(Atributo(raiz, "metodoDePago").value_or(QStringLiteral("NO IDENTIFICADO")));
  r.lugarExpedicion = cien(Atributo(raiz, "LugarExpedicion").value_or(QString()));
  r.numeroCuentaPago = cien(Atributo(raiz, "NumCtaPago").value_or(QStringLiteral("NO IDENTIFICADO")));
  if (regimen) {
    const auto valor = Atributo(regimen, "Regimen");
    if (!valor) return std::nullopt;
    r.regimen = cien(*valor);
  }

  const auto total = Atributo(raiz, "total");
  const auto rfcEmisor = Atributo(emisor, "rfc");
  const auto rfcReceptor = Atributo(receptor, "rfc");
  if (!total || !rfcEmisor || !rfcReceptor) return std::nullopt;
  // The QR takes the cleaned UUID, whereas Cadena reads the attribute again, so the original
  // string keeps the stamp's own spelling.
  const auto qr = DatosQR(*rfcEmisor, *rfcReceptor, *total, r.uuid);
  if (!qr) return std::nullopt;
  r.qr = *qr;
  r.cadenaOriginal = Cadena(timbre);
  return r;
}
