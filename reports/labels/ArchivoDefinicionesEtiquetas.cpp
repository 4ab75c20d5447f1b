/*
 * Keeps label definitions as a small XML document, either one graphic definition under id 1 or a
 * list of native ones whose id is their list index. Writing goes from Componer or ComponerN to
 * bytes, and Escribir puts those on disk. Reading takes the bytes, lets cargar check the layout
 * and index the elements by id, and then fills a copy of the caller's data attribute by attribute.
 * An absent attribute keeps the value the caller had, while a malformed number fails the whole
 * read and leaves the caller's data untouched.
 */
#include "ArchivoDefinicionesEtiquetas.h"

#include <pugixml.hpp>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#ifndef ZEL_REPORTES_VERSION
// Used when the build defines no version. It goes into the root element and out through Version();
// reading does not compare it.
#define ZEL_REPORTES_VERSION "1.0"
#endif

namespace {

constexpr const char* kRaiz = "ETIQUETAS";
constexpr const char* kDefinicion = "definicion_etiqueta";
// The default flags drop the declaration, doctype, comments and processing instructions. They are
// kept in the tree because cargar judges the layout by them; without parse_declaration it would
// reject every document.
constexpr unsigned kLectura = pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype |
                              pugi::parse_comments | pugi::parse_pi;

std::string utf8(const QString& t) { return t.toStdString(); }
std::string decimal(qint64 v) { return std::to_string(v); }

// A measure kept as a single is written as a whole number, halves to even
// (12.5 gives "12", 13.5 gives "14").
std::string medida(float v) {
  const double r = std::nearbyint(static_cast<double>(v)) + 0.0;  // + 0.0: never "-0"
  // Not a number and infinity become "0", because realDe would refuse their text and the saved
  // file could not be read again.
  if (!std::isfinite(r)) return "0";
  return QString::number(r, 'f', 0).toStdString();
}

// The whole text must be a decimal integer within the limits: " 12 " gives 12, while "", "12a" and
// "1.5" fail. salida is written only on success.
bool entero(const char* texto, qint64 minimo, qint64 maximo, qint64& salida) {
  bool ok = false;
  const qlonglong v = QByteArray(texto).trimmed().toLongLong(&ok, 10);
  if (!ok || v < minimo || v > maximo) return false;
  salida = v;
  return true;
}

template <typename T>
bool enteroDe(const pugi::xml_node& e, const char* nombre, T& campo) {
  const pugi::xml_attribute a = e.attribute(nombre);
  // An absent attribute is no error; the field keeps its value. The other attribute readers follow
  // the same rule.
  if (!a) return true;
  qint64 v = 0;
  // The limits are those of the field's own type, so the cast below cannot wrap: 40000 for a
  // signed 16-bit field fails. T must fit in a signed 64-bit integer.
  if (!entero(a.value(), std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v)) return false;
  campo = static_cast<T>(v);
  return true;
}

bool realDe(const pugi::xml_node& e, const char* nombre, float& campo) {
  const pugi::xml_attribute a = e.attribute(nombre);
  if (!a) return true;
  bool ok = false;
  const double v = QByteArray(a.value()).trimmed().toDouble(&ok);
  // The conversion accepts "inf" and "nan", so these are refused here. The range is checked before
  // the cast, since a double beyond the range of float has no defined result.
  if (!ok || !std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
  campo = static_cast<float>(v);
  return true;
}

// True for any number other than 0 and for the word true; false for 0 and
// the word false.
bool logicoDe(const pugi::xml_node& e, const char* nombre, bool& campo) {
  const pugi::xml_attribute a = e.attribute(nombre);
  if (!a) return true;
  // Case and surrounding blanks do not matter for the words. Componer writes true as "-1", which
  // takes the numeric path below.
  const QByteArray t = QByteArray(a.value()).trimmed().toLower();
  if (t == "true" || t == "false") {
    campo = t == "true";
    return true;
  }
  qint64 v = 0;
  if (!entero(t.constData(), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), v))
    return false;
  campo = v != 0;
  return true;
}

void textoDe(const pugi::xml_node& e, const char* nombre, QString& campo) {
  // An attribute that is present but empty does clear the field; only an absent one keeps it.
  // pugixml holds its text as UTF-8 whatever the encoding of the source.
  if (const pugi::xml_attribute a = e.attribute(nombre)) campo = QString::fromUtf8(a.value());
}

// The document's root when it keeps the layout: the declaration as the first
// top-level node, the root element next (nothing but comments and processing
// instructions after it), and under the root only elements that carry an
// "id". The definitions by "id" text, the first of each.
struct Definiciones {
  // The nodes here are handles into the pugi::xml_document given to cargar, so that document must
  // outlive this struct.
  pugi::xml_node raiz;
  // Counts every element under the root, repeated ids included, so it can be larger than porId.
  int cantidad = 0;
  QHash<QByteArray, pugi::xml_node> porId;
};

bool cargar(const QByteArray& contenido, pugi::xml_document& doc, Definiciones& d) {
  // The limit is checked here as well as in contenidoDe, because LeerContenido and LeerContenidoN
  // also take bytes that did not come from a file.
  if (contenido.isEmpty() || contenido.size() > ArchivoDefinicionesEtiquetas::kTamanoMaximo) return false;
  if (!doc.load_buffer(contenido.constData(), static_cast<size_t>(contenido.size()), kLectura, pugi::encoding_auto))
    return false;
  const pugi::xml_node declaracion = doc.first_child();
  if (declaracion.type() != pugi::node_declaration) return false;
  d.raiz = declaracion.next_sibling();
  // A comment or a doctype between the declaration and the root is a node of another type and
  // fails here.
  if (d.raiz.type() != pugi::node_element) return false;
  for (pugi::xml_node n = d.raiz.next_sibling(); n; n = n.next_sibling())
    if (n.type() != pugi::node_comment && n.type() != pugi::node_pi) return false;
  for (pugi::xml_node e = d.raiz.first_child(); e; e = e.next_sibling()) {
    // Comments and text under the root are refused. Indentation is no obstacle, since the parser
    // drops text made only of whitespace.
    if (e.type() != pugi::node_element) return false;
    const pugi::xml_attribute id = e.attribute("id");
    if (!id) return false;
    // The key is the exact text of the attribute: an element with id "01" is counted but not found
    // when buscar looks for 1.
    const QByteArray clave(id.value());
    if (!d.porId.contains(clave)) d.porId.insert(clave, e);
    ++d.cantidad;
  }
  return true;
}

// An id that is not there gives an empty node, which tests as false.
pugi::xml_node buscar(const Definiciones& d, int id) { return d.porId.value(QByteArray::number(id)); }

bool leerGrafica(const pugi::xml_node& e, typeModoImpresionEtiquetas& t) {
  // The chain stops at the first malformed attribute with earlier fields already changed, which is
  // why LeerContenido passes a copy. textoDe returns nothing, so the comma expression supplies the
  // true that keeps the chain going.
  return realDe(e, "AlturaImpresion", t.AlturaImpresion) && realDe(e, "AnchoImpresion", t.AnchoImpresion) &&
         enteroDe(e, "BandejaImpresora", t.BandejaImpresora) && enteroDe(e, "EsFormaContinua", t.EsFormaContinua) &&
         enteroDe(e, "MaxColumnasPorPagina", t.MaxColumnasPorPagina) &&
         enteroDe(e, "MaxFilasPorPagina", t.MaxFilasPorPagina) &&
         (textoDe(e, "NombreImpresora", t.NombreImpresora), true) && enteroDe(e, "Papel_Tamano", t.Papel_Tamano) &&
         realDe(e, "SeparacionHorizontal", t.SeparacionHorizontal) &&
         realDe(e, "SeparacionVertical", t.SeparacionVertical) &&
         logicoDe(e, "TrabajosSeparados", t.TrabajosSeparados) && realDe(e, "vOffSetX", t.vOffSetX) &&
         realDe(e, "vOffSetY", t.vOffSetY);
}

bool leerNativa(const pugi::xml_node& e, typeModoImpresionEtiquetasN& t) {
  textoDe(e, "Nombre", t.Nombre);
  textoDe(e, "Lenguaje", t.Lenguaje);
  textoDe(e, "Descripcion", t.Descripcion);
  // Only the exact text "1" means active; "-1" or "true" reads as false here, unlike in logicoDe.
  if (const pugi::xml_attribute a = e.attribute("Activo")) t.Activo = std::string(a.value()) == "1";
  textoDe(e, "Ancho", t.Ancho);
  textoDe(e, "Alto", t.Alto);
  textoDe(e, "UbicacionArchivo", t.UbicacionArchivo);
  textoDe(e, "Impresora", t.NombreImpresora);
  // The texts cannot fail, so Emulacion alone decides the result.
  return enteroDe(e, "Emulacion", t.Emulacion);
}

// The declaration and the root with its two attributes.
pugi::xml_node comenzar(pugi::xml_document& doc, int cantidad) {
  // The declaration is appended before the root because cargar demands it as the first node.
  pugi::xml_node declaracion = doc.append_child(pugi::node_declaration);
  declaracion.append_attribute("version").set_value("1.0");
  declaracion.append_attribute("encoding").set_value("UTF-8");
  pugi::xml_node raiz = doc.append_child(kRaiz);
  raiz.append_attribute("version").set_value(ZEL_REPORTES_VERSION);
  // Informative only: the readers count the elements themselves.
  raiz.append_attribute("cantidad").set_value(decimal(cantidad).c_str());
  return raiz;
}

QByteArray terminar(const pugi::xml_document& doc) {
  struct Escritor : pugi::xml_writer {
    QByteArray datos;
    // pugixml may deliver the document in several pieces, so each one is appended.
    void write(const void* d, size_t n) override { datos.append(static_cast<const char*>(d), static_cast<qsizetype>(n)); }
  } escritor;
  doc.save(escritor, "  ", pugi::format_default, pugi::encoding_utf8);
  return escritor.datos;
}

QByteArray contenidoDe(const QString& ruta, bool& ok) {
  ok = false;
  QFile f(ruta);
  // The size is checked before reading, so an oversized file is not loaded into memory.
  if (!f.open(QIODevice::ReadOnly) || f.size() > ArchivoDefinicionesEtiquetas::kTamanoMaximo) return {};
  QByteArray datos = f.readAll();
  // An empty file still counts as read here; cargar then rejects its empty content.
  ok = f.error() == QFileDevice::NoError;
  return datos;
}

}  // namespace

QString ArchivoDefinicionesEtiquetas::Version() { return QStringLiteral(ZEL_REPORTES_VERSION); }

QByteArray ArchivoDefinicionesEtiquetas::Componer(const typeModoImpresionEtiquetas& t) {
  pugi::xml_document doc;
  pugi::xml_node raiz = comenzar(doc, 1);
  pugi::xml_node e = raiz.prepend_child(kDefinicion);
  auto atributo = [&](const char* nombre, const std::string& valor) {
    e.append_attribute(nombre).set_value(valor.c_str());
  };
  // LeerContenido looks for exactly this id. The attribute names below must match those in
  // leerGrafica, except NombreEtiqueta, which is not read back.
  atributo("id", "1");
  atributo("NombreEtiqueta", "(Predeterminado)");
  // Measures lose their fraction on the way through the file: 12.5 is saved as "12" and read back
  // as 12.
  atributo("AlturaImpresion", medida(t.AlturaImpresion));
  atributo("AnchoImpresion", medida(t.AnchoImpresion));
  atributo("BandejaImpresora", decimal(t.BandejaImpresora));
  atributo("EsFormaContinua", decimal(t.EsFormaContinua));
  atributo("MaxColumnasPorPagina", decimal(t.MaxColumnasPorPagina));
  atributo("MaxFilasPorPagina", decimal(t.MaxFilasPorPagina));
  atributo("NombreImpresora", utf8(t.NombreImpresora));
  atributo("Papel_Tamano", decimal(t.Papel_Tamano));
  atributo("SeparacionHorizontal", medida(t.SeparacionHorizontal));
  atributo("SeparacionVertical", medida(t.SeparacionVertical));
  atributo("TrabajosSeparados", t.TrabajosSeparados ? "-1" : "0");
  atributo("vOffSetX", medida(t.vOffSetX));
  atributo("vOffSetY", medida(t.vOffSetY));
  return terminar(doc);
}

QByteArray ArchivoDefinicionesEtiquetas::ComponerN(const QList<typeModoImpresionEtiquetasN>& lista) {
  // Entry 0 of the list is no definition and is not saved: four entries give ids 1 to 3. An empty
  // list and one with entry 0 alone both give a root without elements.
  const int cantidad = lista.isEmpty() ? 0 : static_cast<int>(lista.size() - 1);
  pugi::xml_document doc;
  pugi::xml_node raiz = comenzar(doc, cantidad);
  // From the last down, each first: the elements end in ascending order.
  for (int id = cantidad; id >= 1; --id) {
    const typeModoImpresionEtiquetasN& t = lista.at(id);
    pugi::xml_node e = raiz.prepend_child(kDefinicion);
    auto atributo = [&](const char* nombre, const std::string& valor) {
      e.append_attribute(nombre).set_value(valor.c_str());
    };
    atributo("id", decimal(id));
    atributo("Nombre", utf8(t.Nombre));
    atributo("Lenguaje", utf8(t.Lenguaje));
    atributo("Descripcion", utf8(t.Descripcion));
    atributo("Activo", t.Activo ? "1" : "0");
    atributo("Ancho", utf8(t.Ancho));
    atributo("Alto", utf8(t.Alto));
    atributo("UbicacionArchivo", utf8(t.UbicacionArchivo));
    atributo("Emulacion", decimal(t.Emulacion));
    atributo("Impresora", utf8(t.NombreImpresora));
  }
  return terminar(doc);
}

bool ArchivoDefinicionesEtiquetas::LeerContenido(const QByteArray& contenido, typeModoImpresionEtiquetas& definicion) {
  pugi::xml_document doc;
  Definiciones d;
  if (!cargar(contenido, doc, d)) return false;
  const pugi::xml_node e = buscar(d, 1);
  // A valid document without id 1 is a success that leaves the definition as it was.
  if (!e) return true;
  typeModoImpresionEtiquetas leida = definicion;
  if (!leerGrafica(e, leida)) return false;
  definicion = leida;
  return true;
}

bool ArchivoDefinicionesEtiquetas::LeerContenidoN(const QByteArray& contenido,
                                                  QList<typeModoImpresionEtiquetasN>& lista) {
  pugi::xml_document doc;
  Definiciones d;
  if (!cargar(contenido, doc, d)) return false;
  // Without elements the list stays as it is and is not cut down to entry 0.
  if (d.cantidad == 0) return true;
  QList<typeModoImpresionEtiquetasN> leida = lista;
  // One more than the elements, so that the id can serve as index. Entry 0 and the entries that
  // remain keep the caller's values as defaults for absent attributes.
  leida.resize(d.cantidad + 1);
  // Ids are looked up from 1 to the number of elements: with two elements of ids 1 and 5 the list
  // has three entries, entry 2 keeps its earlier value and id 5 is not read.
  for (int id = 1; id <= d.cantidad; ++id)
    if (const pugi::xml_node e = buscar(d, id); e && !leerNativa(e, leida[id])) return false;
  lista = std::move(leida);
  return true;
}

bool ArchivoDefinicionesEtiquetas::Leer(const QString& ruta, typeModoImpresionEtiquetas& definicion) {
  bool ok = false;
  const QByteArray datos = contenidoDe(ruta, ok);
  return ok && LeerContenido(datos, definicion);
}

bool ArchivoDefinicionesEtiquetas::LeerN(const QString& ruta, QList<typeModoImpresionEtiquetasN>& lista) {
  bool ok = false;
  const QByteArray datos = contenidoDe(ruta, ok);
  return ok && LeerContenidoN(datos, lista);
}

bool ArchivoDefinicionesEtiquetas::Escribir(const QString& ruta, const QByteArray& datos, QString* error) {
  // error may be null when the caller wants only the result.
  auto fallar = [&](const QString& motivo) {
    if (error) *error = motivo;
    return false;
  };
  if (ruta.isEmpty()) return fallar(QStringLiteral("no hay ruta"));
  // Creates missing parent folders too, and succeeds when the folder already exists.
  if (!QDir().mkpath(QFileInfo(ruta).absolutePath())) return fallar(QStringLiteral("no se pudo crear la carpeta"));
  // Written into a new file beside the old one and renamed over it: whoever
  // reads the file sees the old one or the new one, never part of either.
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return fallar(f.errorString());
  // A short write counts as a failure; the new file is dropped and the old one stays in place.
  if (f.write(datos) != datos.size()) {
    f.cancelWriting();
    return fallar(f.errorString());
  }
  // The old file is replaced only here, so a failure in this step must be reported like one in
  // writing.
  if (!f.commit()) return fallar(f.errorString());
  return true;
}

// Only builds the message, with the path in the platform's own separators; showing it is left to
// the caller.
QString ArchivoDefinicionesEtiquetas::TextoFalloGuardar(const QString& ruta) {
  return QStringLiteral("No se pudo guardar la configuración de etiquetas.\n\n"
                        "Verifique que su usuario puede escribir en la carpeta de datos común del programa.\n\n") +
         QDir::toNativeSeparators(ruta);
}
