#include "enlinea/ValidadorEsquemaXML.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <climits>
#include <memory>

namespace {

// Both texts are read without a network, without loading a DTD and without
// substituting entities; the parser's own messages stay quiet.
constexpr int kOpciones = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
constexpr const char* kXSD = "http://www.w3.org/2001/XMLSchema";

struct LiberarDoc {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct LiberarParser {
  void operator()(xmlSchemaParserCtxt* c) const { xmlSchemaFreeParserCtxt(c); }
};
struct LiberarEsquema {
  void operator()(xmlSchema* s) const { xmlSchemaFree(s); }
};
struct LiberarValidador {
  void operator()(xmlSchemaValidCtxt* c) const { xmlSchemaFreeValidCtxt(c); }
};

std::unique_ptr<xmlDoc, LiberarDoc> leer(const QByteArray& bytes) {
  if (bytes.isEmpty() || bytes.size() > INT_MAX) return nullptr;
  return std::unique_ptr<xmlDoc, LiberarDoc>(
      xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr, kOpciones));
}

bool tieneDTD(const xmlDoc* d) { return d->intSubset || d->extSubset; }

const xmlChar* x(const char* texto) { return reinterpret_cast<const xmlChar*>(texto); }

// An include, import, redefine or override would make the schema parser
// read another file (or address).
bool llamaOtrosArchivos(const xmlNode* n) {
  for (; n; n = n->next) {
    if (n->type == XML_ENTITY_REF_NODE) return true;
    if (n->type != XML_ELEMENT_NODE) continue;
    if (n->ns && xmlStrEqual(n->ns->href, x(kXSD))) {
      for (const char* nombre : {"include", "import", "redefine", "override"})
        if (xmlStrEqual(n->name, x(nombre))) return true;
    }
    if (llamaOtrosArchivos(n->children)) return true;
  }
  return false;
}

void sinMensajes(void*, xmlErrorPtr) {}

void primerError(void* datos, xmlErrorPtr e) {
  auto* r = static_cast<ValidadorEsquemaXML::Resultado*>(datos);
  if (!e || r->codigo != 0) return;
  r->codigo = e->code;
  r->linea = e->line;
  r->razon = QString::fromUtf8(e->message ? e->message : "").trimmed();
}

}  // namespace

ValidadorEsquemaXML::Resultado ValidadorEsquemaXML::Validar(const QByteArray& esquema, const QByteArray& documento) {
  Resultado r;
  auto docEsquema = leer(esquema);
  if (!docEsquema || tieneDTD(docEsquema.get()) || llamaOtrosArchivos(xmlDocGetRootElement(docEsquema.get())))
    return r;
  // The schema parser reads the document where it is; it stays ours and
  // outlives every object made from it.
  std::unique_ptr<xmlSchemaParserCtxt, LiberarParser> parser(xmlSchemaNewDocParserCtxt(docEsquema.get()));
  if (!parser) return r;
  xmlSchemaSetParserStructuredErrors(parser.get(), sinMensajes, nullptr);
  std::unique_ptr<xmlSchema, LiberarEsquema> compilado(xmlSchemaParse(parser.get()));
  if (!compilado) return r;

  std::unique_ptr<xmlSchemaValidCtxt, LiberarValidador> validador(xmlSchemaNewValidCtxt(compilado.get()));
  if (!validador) return r;
  xmlSchemaSetValidStructuredErrors(validador.get(), primerError, &r);
  auto doc = leer(documento);
  if (!doc) {
    // A document that is not even well formed cannot be valid.
    r.verificado = true;
    r.razon = QStringLiteral("El documento no es un XML bien formado");
    r.codigo = -1;
    return r;
  }
  if (tieneDTD(doc.get())) return r;
  const int codigo = xmlSchemaValidateDoc(validador.get(), doc.get());
  if (codigo < 0) return Resultado();
  r.verificado = true;
  r.valido = codigo == 0;
  if (!r.valido && r.codigo == 0) r.codigo = codigo;
  return r;
}
