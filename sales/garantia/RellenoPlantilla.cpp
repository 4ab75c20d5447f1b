/*
 * Fills the fields of a Word or OpenDocument text template and writes the result as an ordinary
 * document without macros. Cargar must succeed first: it keeps the package's parts in memory and
 * finds the format. Escribir then has RellenarParte fill the text parts, cleans the parts that
 * describe the package, drops the macro parts and gives the list to PaqueteZip::Escribir. Within a
 * part, {{name}} markers are filled paragraph by paragraph, then the format's own named fields.
 * The loaded parts are never changed, so one template can be written several times.
 */
#include "garantia/RellenoPlantilla.h"

#include <QRegularExpression>
#include <QSet>
#include <cstring>
#include <pugixml.hpp>
#include <vector>

namespace {

using Formato = RellenoPlantilla::Formato;

// Blank-only text has to be kept, or a text element holding just the space between two words would
// be lost. The XML declaration is kept so that it is saved again.
constexpr unsigned kLectura = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata;

// Collects what pugixml saves: the output arrives in chunks, each appended to the byte array,
// which must outlive the writer.
struct Escritor : pugi::xml_writer {
  QByteArray& destino;
  explicit Escritor(QByteArray& d) : destino(d) {}
  void write(const void* datos, size_t n) override {
    destino.append(static_cast<const char*>(datos), static_cast<qsizetype>(n));
  }
};

bool cargar(pugi::xml_document& doc, const QByteArray& xml) {
  return doc.load_buffer(xml.constData(), static_cast<size_t>(xml.size()), kLectura, pugi::encoding_utf8);
}

// Raw format adds no indentation or line ends, which a reader could take for text of the document.
QByteArray guardar(const pugi::xml_document& doc) {
  QByteArray r;
  Escritor w(r);
  doc.save(w, "", pugi::format_raw, pugi::encoding_utf8);
  return r;
}

// Compares the name as written, prefix included; namespaces are not resolved. A null node has an
// empty name, so it simply does not match.
bool es(pugi::xml_node n, const char* nombre) { return std::strcmp(n.name(), nombre) == 0; }

bool esParrafo(pugi::xml_node n, Formato f) {
  if (n.type() != pugi::node_element) return false;
  if (f == Formato::Word) return es(n, "w:p");
  return es(n, "text:p") || es(n, "text:h");
}

// The nodes that hold a paragraph's text, in reading order: Word's text
// elements, OpenDocument's character data. A paragraph inside this one (a
// text box) is a paragraph of its own.
void recogerPiezas(pugi::xml_node padre, Formato f, std::vector<pugi::xml_node>& piezas) {
  for (pugi::xml_node h = padre.first_child(); h; h = h.next_sibling()) {
    if (h.type() == pugi::node_element) {
      if (esParrafo(h, f)) continue;
      if (f == Formato::Word && es(h, "w:t")) {
        piezas.push_back(h);
        continue;
      }
      recogerPiezas(h, f, piezas);
    } else if (f == Formato::OpenDocument && (h.type() == pugi::node_pcdata || h.type() == pugi::node_cdata)) {
      piezas.push_back(h);
    }
  }
}

// Goes on into the paragraphs it finds, so a text box's paragraphs get entries of their own.
// recogerPiezas skips those same nested paragraphs, which leaves each text node to one paragraph
// and its fields filled once.
void recogerParrafos(pugi::xml_node n, Formato f, std::vector<pugi::xml_node>& parrafos) {
  for (pugi::xml_node h = n.first_child(); h; h = h.next_sibling()) {
    if (h.type() != pugi::node_element) continue;
    if (esParrafo(h, f)) parrafos.push_back(h);
    recogerParrafos(h, f, parrafos);
  }
}

// For Word the node is the w:t element and the text is inside it; for OpenDocument the node is the
// character data itself.
QString texto(pugi::xml_node n, Formato f) {
  return QString::fromUtf8(f == Formato::Word ? n.text().get() : n.value());
}

void ponerTexto(pugi::xml_node n, Formato f, const QString& t) {
  const QByteArray u = t.toUtf8();
  if (f == Formato::OpenDocument) {
    n.set_value(u.constData());
    return;
  }
  n.text().set(u.constData());
  // Word drops leading and trailing blanks of a text element without it.
  pugi::xml_attribute a = n.attribute("xml:space");
  if (!a) a = n.append_attribute("xml:space");
  a.set_value("preserve");
}

// A value as the document writes it: text, line breaks and, in
// OpenDocument (which collapses a run of blanks into one), counted blanks.
struct Token {
  enum Tipo { Texto, Salto, Espacios } tipo;
  QString texto;
  int n = 0;
};

// "A\r\nB" becomes text A, a break and text B. An empty value gives no tokens, so filling with it
// just removes the marker.
std::vector<Token> tokens(QString valor, Formato f) {
  // Pairs go first: were each CR changed before this, a CR LF would count as two breaks.
  valor.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  valor.replace(u'\r', u'\n');
  std::vector<Token> r;
  const QStringList lineas = valor.split(u'\n');
  for (qsizetype l = 0; l < lineas.size(); ++l) {
    if (l > 0) r.push_back({Token::Salto, {}, 0});
    const QString& linea = lineas[l];
    if (f == Formato::Word) {
      if (!linea.isEmpty()) r.push_back({Token::Texto, linea, 0});
      continue;
    }
    QString actual;
    for (qsizetype i = 0; i < linea.size();) {
      // A run of blanks is split into one real blank and a count for the rest. In "a   b" the run
      // starts at 1 and k stops at 4, so the tokens are "a ", two counted blanks and "b".
      if (linea[i] == u' ' && i + 1 < linea.size() && linea[i + 1] == u' ') {
        qsizetype k = i + 1;
        while (k < linea.size() && linea[k] == u' ') ++k;
        actual += u' ';
        r.push_back({Token::Texto, actual, 0});
        actual.clear();
        r.push_back({Token::Espacios, {}, static_cast<int>(k - i - 1)});
        i = k;
        continue;
      }
      actual += linea[i++];
    }
    if (!actual.isEmpty()) r.push_back({Token::Texto, actual, 0});
  }
  return r;
}

// Puts a node of the token's kind right after `despues`, in the same
// parent, and returns it.
pugi::xml_node insertar(pugi::xml_node despues, Formato f, const Token& t) {
  pugi::xml_node padre = despues.parent();
  switch (t.tipo) {
    case Token::Salto:
      return padre.insert_child_after(f == Formato::Word ? "w:br" : "text:line-break", despues);
    case Token::Espacios: {
      pugi::xml_node s = padre.insert_child_after("text:s", despues);
      s.append_attribute("text:c") = t.n;
      return s;
    }
    case Token::Texto:
      break;
  }
  pugi::xml_node n = f == Formato::Word ? padre.insert_child_after("w:t", despues)
                                        : padre.insert_child_after(pugi::node_pcdata, despues);
  ponerTexto(n, f, t.texto);
  return n;
}

// A marker found in the joined text of a paragraph, from desde up to but not including hasta, with
// the value that replaces it.
struct Hallazgo {
  qsizetype desde;
  qsizetype hasta;
  QString valor;
};

// Replaces one marker, which may be spread over several text nodes because word processors split
// text at formatting changes. The value goes into the node where the marker starts and so takes
// its formatting. Take the pieces "A {{", "X" and "}} B", starting at 0, 4 and 5, with the marker
// at 2 to 7: the first keeps "A " and gets the value, the second is emptied and the third keeps "
// B".
void reemplazar(const std::vector<pugi::xml_node>& piezas, const std::vector<qsizetype>& inicio,
                const std::vector<qsizetype>& largo, Formato f, const Hallazgo& h) {
  auto pieza = [&](qsizetype pos) {
    // Empty pieces are passed over, since they share their start with the next one and hold no
    // character.
    for (size_t k = 0; k < piezas.size(); ++k)
      if (largo[k] > 0 && pos >= inicio[k] && pos < inicio[k] + largo[k]) return k;
    return piezas.size() - 1;
  };
  const size_t i = pieza(h.desde);
  // hasta is one past the marker, so its last character is at hasta - 1; using hasta itself could
  // pick the piece after it.
  const size_t j = pieza(h.hasta - 1);
  // Text before a field is never changed by filling the fields after it,
  // so the offsets read before any filling still hold here.
  const QString ti = texto(piezas[i], f);
  const QString antes = ti.left(h.desde - inicio[i]);
  QString cola;
  // With the marker inside one node, the text after it must be taken now, because that node is
  // about to be rewritten. Otherwise that text stays in the last node, and cola remains empty.
  if (i == j) {
    cola = ti.mid(h.hasta - inicio[i]);
  } else {
    for (size_t k = i + 1; k < j; ++k) ponerTexto(piezas[k], f, QString());
    ponerTexto(piezas[j], f, texto(piezas[j], f).mid(h.hasta - inicio[j]));
  }
  std::vector<Token> ts = tokens(h.valor, f);
  size_t primero = 0;
  QString inicial = antes;
  // Leading text joins what stood before the marker in the existing node; only what follows needs
  // nodes of its own.
  if (!ts.empty() && ts[0].tipo == Token::Texto) {
    inicial += ts[0].texto;
    primero = 1;
  }
  // A value without breaks or counted blanks, or an empty one, ends here with the node count
  // unchanged.
  if (primero == ts.size()) {
    ponerTexto(piezas[i], f, inicial + cola);
    return;
  }
  // For "A {{X}} B" and a value of two lines, 1 and 2, the node keeps "A 1" and is followed by a
  // break, "2" and " B".
  ponerTexto(piezas[i], f, inicial);
  pugi::xml_node actual = piezas[i];
  for (size_t k = primero; k < ts.size(); ++k) actual = insertar(actual, f, ts[k]);
  if (!cola.isEmpty()) insertar(actual, f, {Token::Texto, cola, 0});
}

// Searches the paragraph's pieces joined into one string, so a marker is found however its text is
// split. inicio and largo lead from a position in that string back to its piece. The search is
// done before any filling, so a value that itself contains {{...}} is not expanded.
void rellenarParrafo(pugi::xml_node p, Formato f, const RellenoPlantilla::Campos& campos, QStringList* usados) {
  std::vector<pugi::xml_node> piezas;
  recogerPiezas(p, f, piezas);
  if (piezas.empty()) return;
  QString todo;
  std::vector<qsizetype> inicio, largo;
  for (pugi::xml_node n : piezas) {
    const QString t = texto(n, f);
    inicio.push_back(todo.size());
    largo.push_back(t.size());
    todo += t;
  }
  if (!todo.contains(QStringLiteral("{{"))) return;
  // Blanks inside the braces are allowed: {{ Cliente }} and {{Cliente}} name the same field.
  static const QRegularExpression campo(QStringLiteral(R"(\{\{\s*([A-Za-z0-9_]+)\s*\}\})"));
  std::vector<Hallazgo> hallados;
  for (auto it = campo.globalMatch(todo); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString nombre = m.captured(1);
    // Case is ignored and the first matching key wins. A marker with no matching key stays in the
    // document as it was typed.
    for (const auto& [clave, valor] : campos) {
      if (clave.compare(nombre, Qt::CaseInsensitive) != 0) continue;
      hallados.push_back({m.capturedStart(), m.capturedEnd(), valor});
      if (usados && !usados->contains(clave)) usados->append(clave);
      break;
    }
  }
  // Last to first, so each field's offsets are read before anything
  // before them moves.
  for (auto k = hallados.rbegin(); k != hallados.rend(); ++k) reemplazar(piezas, inicio, largo, f, *k);
}

// A value written over a text node: the first text in it, the rest (line
// breaks and further text) after it.
void escribirValor(pugi::xml_node n, Formato f, const QString& valor) {
  std::vector<Token> ts = tokens(valor, f);
  size_t primero = 0;
  QString inicial;
  if (!ts.empty() && ts[0].tipo == Token::Texto) {
    inicial = ts[0].texto;
    primero = 1;
  }
  ponerTexto(n, f, inicial);
  pugi::xml_node actual = n;
  for (size_t k = primero; k < ts.size(); ++k) actual = insertar(actual, f, ts[k]);
}

// Word's own text form fields (a field of kind FORMTEXT whose form data
// names it): the field's result, between its separator and its end, takes
// the value.
void rellenarCamposFormularioWord(pugi::xml_node raiz, const RellenoPlantilla::Campos& campos, QStringList* usados,
                                  QSet<QString>* yaLlenos) {
  // The starting marks are gathered before anything is filled. Children are stacked last to first,
  // so runs are visited in document order, which decides which field counts as the first of its
  // name.
  std::vector<pugi::xml_node> inicios;
  std::vector<pugi::xml_node> pendientes{raiz};
  while (!pendientes.empty()) {
    pugi::xml_node n = pendientes.back();
    pendientes.pop_back();
    for (pugi::xml_node h = n.last_child(); h; h = h.previous_sibling()) {
      if (h.type() != pugi::node_element) continue;
      if (es(h, "w:fldChar") && std::strcmp(h.attribute("w:fldCharType").value(), "begin") == 0 && h.child("w:ffData"))
        inicios.push_back(h);
      pendientes.push_back(h);
    }
  }
  for (pugi::xml_node inicio : inicios) {
    const QString nombre = QString::fromUtf8(inicio.child("w:ffData").child("w:name").attribute("w:val").value());
    const QString* valor = nullptr;
    QString clave;
    for (const auto& [c, v] : campos)
      if (c.compare(nombre, Qt::CaseInsensitive) == 0) {
        valor = &v;
        clave = c;
        break;
      }
    if (!valor) continue;
    // Names are kept in lower case, to match the case-blind comparison above.
    if (yaLlenos && yaLlenos->contains(nombre.toLower())) continue;
    pugi::xml_node corrida = inicio.parent();
    // Counts the fields opened inside this one, so that their separators, ends and texts are not
    // taken for its own.
    int profundidad = 0;
    bool enResultado = false;
    bool terminado = false;
    pugi::xml_node separador;
    std::vector<pugi::xml_node> textos;
    // Only the siblings after the starting run are walked, so the field has to end under the same
    // parent.
    for (pugi::xml_node r = corrida.next_sibling(); r && !terminado; r = r.next_sibling()) {
      for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling()) {
        if (es(c, "w:fldChar")) {
          const char* tipo = c.attribute("w:fldCharType").value();
          if (std::strcmp(tipo, "begin") == 0) {
            ++profundidad;
          } else if (std::strcmp(tipo, "separate") == 0) {
            if (profundidad == 0) {
              enResultado = true;
              separador = r;
            }
          } else if (std::strcmp(tipo, "end") == 0) {
            if (profundidad == 0) {
              terminado = true;
              break;
            }
            --profundidad;
          }
        } else if (enResultado && profundidad == 0 && es(c, "w:t")) {
          textos.push_back(c);
        }
      }
    }
    // A field without a separator or an end in reach is left untouched and is not reported as
    // used.
    if (!terminado || !separador) continue;
    // An empty result has no text to write over, so a run is made right after the separator's. The
    // formatting is copied before the text is added because w:rPr has to come first in a run.
    if (textos.empty()) {
      pugi::xml_node nueva = separador.parent().insert_child_after("w:r", separador);
      if (pugi::xml_node formato = corrida.child("w:rPr")) nueva.append_copy(formato);
      textos.push_back(nueva.append_child("w:t"));
    }
    escribirValor(textos[0], Formato::Word, *valor);
    // The old result may span several runs; the remaining ones are emptied so that none of it
    // shows after the value.
    for (size_t k = 1; k < textos.size(); ++k) ponerTexto(textos[k], Formato::Word, QString());
    if (usados && !usados->contains(clave)) usados->append(clave);
    if (yaLlenos) yaLlenos->insert(nombre.toLower());
  }
}

// OpenDocument's named fields: an input field by its description and a
// user field by its name become the value as plain text (the document is
// final), and the user field's declaration takes the value too.
void rellenarCamposOpenDocument(pugi::xml_node raiz, const RellenoPlantilla::Campos& campos, QStringList* usados,
                                QSet<QString>* yaLlenos) {
  auto buscar = [&](const char* nombre, QString& clave) -> const QString* {
    for (const auto& [c, v] : campos)
      if (c.compare(QString::fromUtf8(nombre), Qt::CaseInsensitive) == 0) {
        clave = c;
        return &v;
      }
    return nullptr;
  };
  // The fields in the order of the document: children are stacked last to
  // first, so the first one comes off first.
  std::vector<pugi::xml_node> campo;
  std::vector<pugi::xml_node> pendientes;
  for (pugi::xml_node h = raiz.last_child(); h; h = h.previous_sibling()) pendientes.push_back(h);
  while (!pendientes.empty()) {
    pugi::xml_node h = pendientes.back();
    pendientes.pop_back();
    if (h.type() != pugi::node_element) continue;
    // Nothing inside a found field is visited, so removing the field later cannot invalidate
    // another node on the list.
    if (es(h, "text:text-input") || es(h, "text:user-field-get") || es(h, "text:user-field-decl")) {
      campo.push_back(h);
      continue;
    }
    for (pugi::xml_node c = h.last_child(); c; c = c.previous_sibling()) pendientes.push_back(c);
  }
  for (pugi::xml_node h : campo) {
    const bool entrada = es(h, "text:text-input");
    const QString nombre = QString::fromUtf8(h.attribute(entrada ? "text:description" : "text:name").value());
    QString clave;
    const QString* valor = buscar(h.attribute(entrada ? "text:description" : "text:name").value(), clave);
    if (!valor) continue;
    // Filling the first field of a name only: the declaration keeps its
    // value, so the later fields of that name keep showing theirs.
    if (yaLlenos && (es(h, "text:user-field-decl") || yaLlenos->contains(nombre.toLower()))) continue;
    if (usados && !usados->contains(clave)) usados->append(clave);
    if (yaLlenos) yaLlenos->insert(nombre.toLower());
    if (es(h, "text:user-field-decl")) {
      pugi::xml_attribute a = h.attribute("office:string-value");
      if (!a) a = h.append_attribute("office:string-value");
      a.set_value(valor->toUtf8().constData());
      continue;
    }
    // The field marks the place until the end: the text goes before it, any further nodes of the
    // value land between the two, and only then is the field removed.
    pugi::xml_node texto = h.parent().insert_child_before(pugi::node_pcdata, h);
    escribirValor(texto, Formato::OpenDocument, *valor);
    h.parent().remove_child(h);
  }
}

// Word's template and macro-enabled kinds of the main part.
bool esTipoPrincipalWord(const char* tipo) {
  return std::strstr(tipo, "wordprocessingml.template.main+xml") ||
         std::strstr(tipo, "ms-word.document.macroEnabled") || std::strstr(tipo, "ms-word.template.macroEnabled");
}

// Compares by prefix, so companions of word/vbaProject.bin are caught too. Dropping these parts
// goes with the cleaning of content types, relationships and manifest, which would otherwise name
// parts that are gone.
bool esParteMacros(const QString& nombre, Formato f) {
  if (f == Formato::Word)
    return nombre.startsWith(QLatin1String("word/vbaProject"), Qt::CaseInsensitive) ||
           nombre.startsWith(QLatin1String("word/vbaData"), Qt::CaseInsensitive) ||
           nombre.startsWith(QLatin1String("word/_rels/vbaProject"), Qt::CaseInsensitive);
  return nombre.startsWith(QLatin1String("Basic/")) || nombre.startsWith(QLatin1String("Scripts/"));
}

// Removes the macro declarations and declares the main part as a plain document, because the
// output is named docx even when the template was a Word template or macro-enabled. The XML is
// replaced only if it could be parsed.
bool limpiarTiposWord(QByteArray& xml) {
  pugi::xml_document doc;
  if (!cargar(doc, xml)) return false;
  pugi::xml_node tipos = doc.child("Types");
  for (pugi::xml_node n = tipos.first_child(); n;) {
    // Taken before the node may be removed, since a removed node no longer leads to its sibling.
    pugi::xml_node siguiente = n.next_sibling();
    const char* tipo = n.attribute("ContentType").value();
    const QString parte = QString::fromUtf8(n.attribute("PartName").value());
    if (std::strstr(tipo, "ms-office.vbaProject") || std::strstr(tipo, "ms-word.vbaData") ||
        parte.startsWith(QLatin1String("/word/vba"), Qt::CaseInsensitive))
      tipos.remove_child(n);
    else if (es(n, "Override") && esTipoPrincipalWord(tipo))
      n.attribute("ContentType")
          .set_value("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    n = siguiente;
  }
  xml = guardar(doc);
  return true;
}

// Drops the main document's link to the macro project, whose part is not written.
bool limpiarRelacionesWord(QByteArray& xml) {
  pugi::xml_document doc;
  if (!cargar(doc, xml)) return false;
  pugi::xml_node rels = doc.child("Relationships");
  for (pugi::xml_node n = rels.first_child(); n;) {
    pugi::xml_node siguiente = n.next_sibling();
    if (std::strstr(n.attribute("Type").value(), "vbaProject")) rels.remove_child(n);
    n = siguiente;
  }
  xml = guardar(doc);
  return true;
}

const char kTipoTexto[] = "application/vnd.oasis.opendocument.text";
const char kTipoPlantillaTexto[] = "application/vnd.oasis.opendocument.text-template";

// Brings the manifest into line with what Escribir writes: no macro entries, and the root entry
// "/" changed from template to document, the same type put in the mimetype part.
bool limpiarManifiesto(QByteArray& xml) {
  pugi::xml_document doc;
  if (!cargar(doc, xml)) return false;
  pugi::xml_node m = doc.child("manifest:manifest");
  for (pugi::xml_node n = m.first_child(); n;) {
    pugi::xml_node siguiente = n.next_sibling();
    const QString ruta = QString::fromUtf8(n.attribute("manifest:full-path").value());
    if (esParteMacros(ruta, Formato::OpenDocument))
      m.remove_child(n);
    else if (ruta == QLatin1String("/") &&
             std::strcmp(n.attribute("manifest:media-type").value(), kTipoPlantillaTexto) == 0)
      n.attribute("manifest:media-type").set_value(kTipoTexto);
    n = siguiente;
  }
  xml = guardar(doc);
  return true;
}

// The document's own event bindings name macros that are no longer there.
void quitarEventos(pugi::xml_node n) {
  for (pugi::xml_node h = n.first_child(); h;) {
    pugi::xml_node siguiente = h.next_sibling();
    if (h.type() == pugi::node_element && es(h, "office:event-listeners"))
      n.remove_child(h);
    else
      quitarEventos(h);
    h = siguiente;
  }
}

// In OpenDocument the page headers and footers are in styles.xml. In Word they are parts of their
// own, such as word/header1.xml.
bool parteConCampos(const QString& nombre, Formato f) {
  if (f == Formato::OpenDocument)
    return nombre == QLatin1String("content.xml") || nombre == QLatin1String("styles.xml");
  static const QRegularExpression partes(QStringLiteral(R"(^word/(document|header\d*|footer\d*)\.xml$)"));
  return partes.match(nombre).hasMatch();
}

}  // namespace

bool RellenoPlantilla::RellenarParte(QByteArray& xml, Formato formato, const Campos& campos, QStringList* usados,
                                     QSet<QString>* yaLlenos) {
  pugi::xml_document doc;
  if (!cargar(doc, xml)) return false;
  std::vector<pugi::xml_node> parrafos;
  recogerParrafos(doc, formato, parrafos);
  // Markers come before named fields, so a value put into a named field is never searched for
  // markers. yaLlenos is not passed here: filling only the first of a name applies to named
  // fields, while markers are filled wherever they appear.
  for (pugi::xml_node p : parrafos) rellenarParrafo(p, formato, campos, usados);
  if (formato == Formato::Word) rellenarCamposFormularioWord(doc, campos, usados, yaLlenos);
  if (formato == Formato::OpenDocument) {
    rellenarCamposOpenDocument(doc, campos, usados, yaLlenos);
    quitarEventos(doc);
  }
  xml = guardar(doc);
  return true;
}

// Follows the format, not the template's own extension: a dotx template gives docx.
QString RellenoPlantilla::Extension() const {
  switch (formato_) {
    case Formato::Word:
      return QStringLiteral("docx");
    case Formato::OpenDocument:
      return QStringLiteral("odt");
    case Formato::Desconocido:
      break;
  }
  return {};
}

bool RellenoPlantilla::Rellenar(const QString& plantilla, const QString& destino, const Campos& campos) {
  return Cargar(plantilla) && Escribir(destino, campos);
}

// The format is reset first, so after a failed load Escribir refuses to run instead of using an
// earlier template.
bool RellenoPlantilla::Cargar(const QString& plantilla) {
  formato_ = Formato::Desconocido;
  usados_.clear();
  motivo_.clear();
  partes_.clear();
  if (!PaqueteZip::Leer(plantilla, partes_, motivo_)) return false;
  for (const PaqueteZip::Parte& p : partes_) {
    if (p.nombre == QLatin1String("word/document.xml")) formato_ = Formato::Word;
    // The prefix also matches the template type, which begins with the document type.
    if (p.nombre == QLatin1String("mimetype") && p.datos.startsWith(kTipoTexto)) formato_ = Formato::OpenDocument;
  }
  if (formato_ == Formato::Desconocido) {
    motivo_ = QStringLiteral("no es un documento de texto de OpenDocument ni de Word");
    partes_.clear();
    return false;
  }
  return true;
}

// Any part that cannot be parsed stops the work before PaqueteZip::Escribir is called, so an
// existing file at destino stays as it was.
bool RellenoPlantilla::Escribir(const QString& destino, const Campos& campos) {
  usados_.clear();
  motivo_.clear();
  if (formato_ == Formato::Desconocido) {
    motivo_ = QStringLiteral("no hay plantilla cargada");
    return false;
  }
  std::vector<PaqueteZip::Parte> salida;
  salida.reserve(partes_.size());
  // With the first field of a name only, the main text is filled before
  // the headers and footers, wherever the package keeps it.
  QSet<QString> yaLlenos;
  QSet<QString>* primeros = soloPrimerCampo_ ? &yaLlenos : nullptr;
  const QString principal =
      formato_ == Formato::Word ? QStringLiteral("word/document.xml") : QStringLiteral("content.xml");
  std::vector<QByteArray> rellenos(partes_.size());
  // Marks the filled parts, so the second loop takes their new text and not the template's.
  std::vector<char> rellenado(partes_.size(), 0);
  for (int vuelta = 0; vuelta < 2; ++vuelta)
    for (size_t i = 0; i < partes_.size(); ++i) {
      const PaqueteZip::Parte& p = partes_[i];
      // Round 0 takes the main part alone and round 1 the other parts with fields; results are
      // kept by index, so the package order is not affected.
      if ((p.nombre == principal) != (vuelta == 0) || esParteMacros(p.nombre, formato_) ||
          !parteConCampos(p.nombre, formato_))
        continue;
      rellenos[i] = p.datos;
      if (!RellenarParte(rellenos[i], formato_, campos, &usados_, primeros)) {
        motivo_ = QStringLiteral("la parte %1 no es XML válido").arg(p.nombre);
        return false;
      }
      rellenado[i] = 1;
    }
  for (size_t i = 0; i < partes_.size(); ++i) {
    // A copy, so the cleaning below does not alter the loaded template.
    PaqueteZip::Parte p = partes_[i];
    if (esParteMacros(p.nombre, formato_)) continue;
    bool ok = true;
    if (rellenado[i])
      p.datos = std::move(rellenos[i]);
    else if (formato_ == Formato::Word && p.nombre == QLatin1String("[Content_Types].xml"))
      ok = limpiarTiposWord(p.datos);
    else if (formato_ == Formato::Word && p.nombre == QLatin1String("word/_rels/document.xml.rels"))
      ok = limpiarRelacionesWord(p.datos);
    else if (formato_ == Formato::OpenDocument && p.nombre == QLatin1String("META-INF/manifest.xml"))
      ok = limpiarManifiesto(p.datos);
    else if (formato_ == Formato::OpenDocument && p.nombre == QLatin1String("mimetype"))
      p.datos = kTipoTexto;
    if (!ok) {
      motivo_ = QStringLiteral("la parte %1 no es XML válido").arg(p.nombre);
      return false;
    }
    // Parts keep the template's order, so a mimetype part that came first is still first.
    salida.push_back(std::move(p));
  }
  return PaqueteZip::Escribir(destino, salida, motivo_);
}
