#include "intercambio/DocumentoRespuesta.h"

#include "cifrado/clsEncriptor.h"
#include "intercambio/FormasValorIntercambio.h"

namespace {

QString texto(pugi::xml_node n) { return QString::fromUtf8(n.text().get()); }

}  // namespace

bool DocumentoRespuesta::Cargar(const QByteArray& bytes, QString* error) {
  doc_.reset();
  raiz_ = pugi::xml_node();
  // The document type declaration is kept as a node only to be found and
  // refused: pugixml never reads its entities nor any outside file.
  const unsigned opciones = pugi::parse_default | pugi::parse_doctype;
  const pugi::xml_parse_result r =
      doc_.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), opciones, pugi::encoding_auto);
  const auto fallar = [&](const QString& m) {
    doc_.reset();
    if (error) *error = m;
    return false;
  };
  if (!r) return fallar(QStringLiteral("La respuesta del servidor no es un documento XML válido: %1 (posición %2).")
                            .arg(QString::fromUtf8(r.description()))
                            .arg(r.offset));
  for (pugi::xml_node n = doc_.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_doctype)
      return fallar(QStringLiteral("La respuesta del servidor declara un tipo de documento (DTD); no se acepta."));
  raiz_ = doc_.document_element();
  if (!raiz_) return fallar(QStringLiteral("La respuesta del servidor no tiene elemento raíz."));
  return true;
}

pugi::xml_node DocumentoRespuesta::Nodo(const char* ruta) const {
  if (!raiz_) return {};
  return raiz_.first_element_by_path(ruta, '/');
}

bool DocumentoRespuesta::LeerEntero(const char* ruta, qint64& destino) const {
  const pugi::xml_node n = Nodo(ruta);
  if (!n) {
    destino = 0;
    return false;
  }
  if (const auto v = FormasValorIntercambio::LeerEntero(texto(n))) destino = *v;
  return true;
}

bool DocumentoRespuesta::Logico(const char* ruta) const {
  qint64 v = 0;
  LeerEntero(ruta, v);
  return v == 1;
}

Monto DocumentoRespuesta::Decimal(const char* ruta, bool* valido) const {
  const pugi::xml_node n = Nodo(ruta);
  const auto v = n ? FormasValorIntercambio::LeerDecimal(texto(n)) : std::nullopt;
  if (valido) *valido = v.has_value();
  return v.value_or(Monto());
}

bool DocumentoRespuesta::LeerFecha(const char* ruta, QDate& destino) const {
  const pugi::xml_node n = Nodo(ruta);
  if (!n) return false;
  const auto f = FormasValorIntercambio::LeerFecha(texto(n));
  if (!f) return false;
  destino = *f;
  return true;
}

QString DocumentoRespuesta::Texto(const char* ruta) const {
  const pugi::xml_node n = Nodo(ruta);
  return n ? texto(n) : QString();
}

QString DocumentoRespuesta::TextoCifrado(const char* ruta) const {
  QString t = Texto(ruta);
  if (t.isEmpty()) return {};
  bool exito = false;
  const QString r = clsEncriptor().Decrypt(t, exito);
  return exito ? r : QString();
}

qint64 DocumentoRespuesta::CodigoRespuesta() const {
  qint64 v = -1;
  if (!Nodo("meta/respuesta")) return -1;
  LeerEntero("meta/respuesta", v);
  return v;
}

QString DocumentoRespuesta::PrimerElementoFaltante() const {
  static const char* const kNecesarios[] = {"meta/respuesta", "meta/tipo",  "meta/Major",   "meta/Minor",
                                            "meta/Revision",  "meta/Ruta",  "meta/Servidor", "meta/MD5Hash"};
  for (const char* r : kNecesarios)
    if (!Nodo(r)) return QString::fromLatin1(r);
  return {};
}

bool DocumentoRespuesta::PaqueteCompleto() const {
  static const char* const kPunto[] = {"meta/punto/Compania", "meta/punto/Sede", "meta/punto/Inv",
                                       "meta/punto/InstanciaDB", "meta/guid"};
  for (const char* r : kPunto)
    if (Texto(r).trimmed().isEmpty()) return false;
  return true;
}

QStringList DocumentoRespuesta::MensajesError() const {
  QStringList r;
  if (!raiz_) return r;
  for (pugi::xml_node m = raiz_.child("meta").child("mensajeserror"); m; m = m.next_sibling("mensajeserror"))
    for (pugi::xml_node t = m.child("mensaje"); t; t = t.next_sibling("mensaje")) r << texto(t);
  return r;
}
