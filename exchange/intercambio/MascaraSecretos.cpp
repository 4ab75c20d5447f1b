#include "intercambio/MascaraSecretos.h"

#include <algorithm>
#include <sstream>

namespace {
const char* const kPartesSecretas[] = {"sesion", "clave", "token", "password", "passwd", "contrase", "llave", "key",
                                       "secret"};
}  // namespace

bool MascaraSecretos::EsNombreSecreto(const char* nombre) {
  const QString n = QString::fromUtf8(nombre).toLower();
  for (const char* p : kPartesSecretas)
    if (n.contains(QLatin1String(p))) return true;
  return false;
}

void MascaraSecretos::EnmascararDocumento(pugi::xml_node raiz) {
  // Iterative walk: an answer may be nested deep.
  pugi::xml_node n = raiz;
  while (n) {
    if (n.type() == pugi::node_element && EsNombreSecreto(n.name()) && n.text()) {
      // Only an element that holds text: grouping elements keep their children.
      bool soloTexto = true;
      for (pugi::xml_node h = n.first_child(); h; h = h.next_sibling())
        if (h.type() == pugi::node_element) soloTexto = false;
      if (soloTexto) n.text().set(Marca().toUtf8().constData());
    }
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && n != raiz && !n.next_sibling()) n = n.parent();
    if (!n || n == raiz) break;
    n = n.next_sibling();
  }
}

QByteArray MascaraSecretos::EnmascararXML(const QByteArray& xml) {
  pugi::xml_document d;
  // The default parse never reads a DTD's entities; one is refused here.
  const pugi::xml_parse_result r =
      d.load_buffer(xml.constData(), static_cast<size_t>(xml.size()), pugi::parse_default | pugi::parse_doctype);
  if (!r || !d.document_element()) return {};
  for (pugi::xml_node h = d.first_child(); h; h = h.next_sibling())
    if (h.type() == pugi::node_doctype) return {};
  EnmascararDocumento(d.document_element());
  std::ostringstream s;
  d.save(s, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  const std::string t = s.str();
  return QByteArray(t.data(), static_cast<qsizetype>(t.size()));
}

void MascaraSecretos::Agregar(const QString& valor) {
  if (valor.trimmed().size() < 4 || valores_.contains(valor)) return;
  valores_ << valor;
  // The longest first, so that a value inside another is not masked half.
  std::sort(valores_.begin(), valores_.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

QString MascaraSecretos::Aplicar(QString texto) const {
  for (const QString& v : valores_) texto.replace(v, Marca());
  return texto;
}
