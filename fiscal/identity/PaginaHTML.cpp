/*
 * Parses a page once into a libxml2 tree, which the object owns until it is destroyed, and answers
 * each question by walking that tree again. Element queries go through elemento, and form queries
 * through formulario, which finds the form before campos gathers its fields. Both helpers return
 * null for an unread page or an unknown id, and the public methods turn that into false, an empty
 * text or an empty list.
 */
#include "identity/PaginaHTML.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

struct PaginaHTML::Documento {
  htmlDocPtr doc = nullptr;
  ~Documento() {
    if (doc) xmlFreeDoc(doc);
  }
};

namespace {
// libxml2 hands back an allocated copy of the attribute, so it is freed once converted. A missing
// attribute and an empty one both come out as an empty text; tieneAtributo tells them apart.
QString atributo(xmlNodePtr n, const char* nombre) {
  xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nombre));
  if (!v) return {};
  const QString r = QString::fromUtf8(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return r;
}

bool tieneAtributo(xmlNodePtr n, const char* nombre) {
  return xmlHasProp(n, reinterpret_cast<const xmlChar*>(nombre)) != nullptr;
}

bool es(xmlNodePtr n, const char* etiqueta) {
  return n && n->type == XML_ELEMENT_NODE && xmlStrcasecmp(n->name, reinterpret_cast<const xmlChar*>(etiqueta)) == 0;
}

// Looks at a node, then its children, then its next sibling, which is page order: when an id is
// repeated, the first element wins. The comparison is case-sensitive.
xmlNodePtr buscarId(xmlNodePtr n, const QByteArray& id) {
  for (; n; n = n->next) {
    if (n->type == XML_ELEMENT_NODE) {
      xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>("id"));
      const bool igual = v && id == reinterpret_cast<const char*>(v);
      if (v) xmlFree(v);
      if (igual) return n;
      if (xmlNodePtr h = buscarId(n->children, id)) return h;
    }
  }
  return nullptr;
}

QString texto(xmlNodePtr n) {
  xmlChar* c = xmlNodeGetContent(n);
  if (!c) return {};
  const QString r = QString::fromUtf8(reinterpret_cast<const char*>(c)).trimmed();
  xmlFree(c);
  return r;
}

// Walks the siblings from n and goes down into whatever is neither a named field nor a form, so
// fields inside tables or other wrappers are found in page order.
void campos(xmlNodePtr n, QList<std::pair<QString, QString>>& salida) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    const QString nombre = atributo(n, "name");
    if (es(n, "input") && !nombre.isEmpty()) {
      const QString tipo = atributo(n, "type").toLower();
      const bool boton = tipo == QLatin1String("submit") || tipo == QLatin1String("button") ||
                         tipo == QLatin1String("image") || tipo == QLatin1String("reset");
      const bool marca = tipo == QLatin1String("checkbox") || tipo == QLatin1String("radio");
      // A checkbox or radio counts by the presence of checked, whatever its value, since HTML lets
      // the attribute stand alone.
      if (!boton && (!marca || tieneAtributo(n, "checked"))) salida.append({nombre, atributo(n, "value")});
    } else if (es(n, "textarea") && !nombre.isEmpty()) {
      // Read directly and not through texto, which would trim blanks that belong to the field's
      // value.
      xmlChar* c = xmlNodeGetContent(n);
      salida.append({nombre, c ? QString::fromUtf8(reinterpret_cast<const char*>(c)) : QString()});
      if (c) xmlFree(c);
    } else if (es(n, "select") && !nombre.isEmpty()) {
      QString elegido;
      bool hay = false;
      for (xmlNodePtr o = n->children; o; o = o->next) {
        if (!es(o, "option")) continue;
        const QString v = tieneAtributo(o, "value") ? atributo(o, "value") : texto(o);
        // The first option stands until a selected one replaces it and ends the loop: with A, B
        // selected and C the value is B, with none selected it is A. A list without options sends
        // an empty value.
        if (!hay || tieneAtributo(o, "selected")) elegido = v;
        if (tieneAtributo(o, "selected")) break;
        hay = true;
      }
      salida.append({nombre, elegido});
    } else if (!es(n, "form")) {
      // A form the parser nested inside another (its end tag was lost in
      // an unclosed table) sends its own fields, not this one's.
      campos(n->children, salida);
    }
  }
}

xmlNodePtr primerFormulario(xmlNodePtr n) {
  for (; n; n = n->next) {
    if (es(n, "form")) return n;
    if (xmlNodePtr f = primerFormulario(n->children)) return f;
  }
  return nullptr;
}

// Starts at the node itself, so the id of the form element works as well as that of a field inside
// it; a null node gives null.
xmlNodePtr formularioDe(xmlNodePtr n) {
  for (; n; n = n->parent) {
    if (es(n, "form")) return n;
  }
  return nullptr;
}
}  // namespace

// The encoding passed here is used instead of any the page declares, so html has to be UTF-8 or
// its accented letters are misread.
PaginaHTML::PaginaHTML(const QByteArray& html) : doc_(std::make_unique<Documento>()) {
  // Pages are read as they come: no network for their references, no noise.
  doc_->doc = htmlReadMemory(html.constData(), static_cast<int>(html.size()), nullptr, "UTF-8",
                             HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
}

// Defined here because unique_ptr needs the complete Documento to delete it, and the header only
// declares that type.
PaginaHTML::~PaginaHTML() = default;

bool PaginaHTML::Leida() const { return doc_->doc != nullptr; }

namespace {
xmlNodePtr elemento(htmlDocPtr doc, const QString& id) {
  if (!doc || id.isEmpty()) return nullptr;
  return buscarId(xmlDocGetRootElement(doc), id.toUtf8());
}
}  // namespace

bool PaginaHTML::Existe(const QString& id) const { return elemento(doc_->doc, id) != nullptr; }

QString PaginaHTML::Valor(const QString& id) const {
  xmlNodePtr n = elemento(doc_->doc, id);
  return n ? atributo(n, "value") : QString();
}

QString PaginaHTML::Texto(const QString& id) const {
  xmlNodePtr n = elemento(doc_->doc, id);
  return n ? texto(n) : QString();
}

namespace {
xmlNodePtr formulario(htmlDocPtr doc, const QString& id) {
  if (!doc) return nullptr;
  if (id.isEmpty()) return primerFormulario(xmlDocGetRootElement(doc));
  return formularioDe(elemento(doc, id));
}
}  // namespace

QString PaginaHTML::Nombre(const QString& id) const {
  xmlNodePtr n = elemento(doc_->doc, id);
  return n ? atributo(n, "name") : QString();
}

bool PaginaHTML::ExisteFormulario(const QString& id) const { return formulario(doc_->doc, id) != nullptr; }

QString PaginaHTML::AccionDelFormulario(const QString& id) const {
  xmlNodePtr f = formulario(doc_->doc, id);
  return f ? atributo(f, "action") : QString();
}

QList<std::pair<QString, QString>> PaginaHTML::CamposDelFormulario(const QString& id) const {
  QList<std::pair<QString, QString>> salida;
  xmlNodePtr f = formulario(doc_->doc, id);
  // Starts from the form's children, since campos does not enter a form element it meets.
  if (f) campos(f->children, salida);
  return salida;
}
