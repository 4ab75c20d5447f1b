/*
 * Turns a DisenoReporte into XML text and back, and reads and saves that text as files. Leer and
 * LeerTexto both end in leerTexto, which checks the size and hands a writable buffer to leer; that
 * walks root, page, sections and controls, with a Lector for each element, and has Validar judge
 * the finished design. Optional values equal to those of a newly made object are left out when
 * writing, and an absent attribute leaves that object's value alone when reading, so both sides
 * depend on the same defaults. A fault while reading gives a null design and one message, not a
 * half-read design.
 */
#include "ArchivoDiseno.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string_view>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <pugixml.hpp>

#include "DisenoReporte.h"

namespace {

// The same version twice, as a number for Texto to write and as text for leer to compare. The two
// have to change together, or files just saved would be refused.
constexpr int kVersion = 1;
constexpr const char kTextoVersion[] = "1";

// ---- Values to text and back.

QString numero(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

// Callers take c_str() of the returned temporary within a single expression; pugixml copies the
// characters before it is gone.
std::string utf8(const QString& s) { return s.toStdString(); }
QString deUtf8(const char* s) { return QString::fromUtf8(s); }

// An invalid QColor means no colour and gets a word of its own, since name() would give it as
// plain black. Opaque red gives "#ffff0000".
QString color(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("ninguno"); }

struct NombreAlineacion {
  int bandera;
  const char* nombre;
};
constexpr NombreAlineacion kAlineaciones[] = {
    {Qt::AlignLeft, "Left"},       {Qt::AlignRight, "Right"},    {Qt::AlignHCenter, "HCenter"},
    {Qt::AlignJustify, "Justify"}, {Qt::AlignTop, "Top"},        {Qt::AlignBottom, "Bottom"},
    {Qt::AlignVCenter, "VCenter"},
};
// For the table above the union is 0xEF; Qt's absolute and baseline flags are not in it.
int banderasConocidas() {
  int t = 0;
  for (const auto& a : kAlineaciones) t |= a.bandera;
  return t;
}

// Names come out in the table's order, so Qt::AlignCenter becomes "HCenter|VCenter"; a bit without
// a name here is dropped. Zero needs the word "ninguna" because Lector::alineacion refuses an
// empty text.
QString alineacion(int banderas) {
  QStringList partes;
  for (const auto& a : kAlineaciones)
    if (banderas & a.bandera) partes << QString::fromLatin1(a.nombre);
  return partes.isEmpty() ? QStringLiteral("ninguna") : partes.join(QLatin1Char('|'));
}

// Pairs an enum value with its word in the file. The words are part of the file format: renaming
// one makes files that carry it unreadable, while the enum's own numbers may change freely.
template <typename E>
struct NombreEnum {
  E valor;
  const char* nombre;
};
constexpr NombreEnum<FuncionResumen> kFunciones[] = {
    {FuncionResumen::Ninguna, "Ninguna"}, {FuncionResumen::Suma, "Suma"},       {FuncionResumen::Cuenta, "Cuenta"},
    {FuncionResumen::Minimo, "Minimo"},   {FuncionResumen::Maximo, "Maximo"},   {FuncionResumen::SumaDistinta, "SumaDistinta"},
};
constexpr NombreEnum<AmbitoResumen> kAmbitos[] = {
    {AmbitoResumen::Reporte, "Reporte"}, {AmbitoResumen::Pagina, "Pagina"}, {AmbitoResumen::Grupo, "Grupo"}};
constexpr NombreEnum<NumeroPagina> kNumeros[] = {
    {NumeroPagina::Ninguno, "Ninguno"}, {NumeroPagina::Actual, "Actual"}, {NumeroPagina::Total, "Total"}};
constexpr NombreEnum<NuevaPagina> kNuevas[] = {{NuevaPagina::Ninguna, "Ninguna"},
                                               {NuevaPagina::Antes, "Antes"},
                                               {NuevaPagina::Despues, "Despues"},
                                               {NuevaPagina::AntesYDespues, "AntesYDespues"}};
constexpr NombreEnum<TipoGrafico> kGraficos[] = {{TipoGrafico::Barras, "Barras"}, {TipoGrafico::Lineas, "Lineas"}};

// A value missing from its table comes out under the table's first name, so a new enum value needs
// a row of its own before it can be saved as itself.
template <typename E, size_t N>
const char* nombreDe(const NombreEnum<E> (&tabla)[N], E v) {
  for (const auto& n : tabla)
    if (n.valor == v) return n.nombre;
  return tabla[0].nombre;
}

// ---- Writing: every value that differs from a new object's.

class Escritor {
 public:
  // Keeps a handle, not a copy: what is appended goes into the document's own tree.
  explicit Escritor(pugi::xml_node n) : n_(n) {}
  // A value equal to `def` leaves no attribute. An empty text whose default is not empty is still
  // written, and the reader tells it from an absent attribute because it gets "" and not a null
  // pointer.
  void texto(const char* a, const QString& v, const QString& def = {}) {
    if (v != def) n_.append_attribute(a).set_value(utf8(v).c_str());
  }
  void num(const char* a, double v, double def) {
    // -0.0 and 0.0 are equal for !=, so the sign bit is compared too: -0.0 over a default of 0 is
    // written, and entera reads it back with its sign. The "\x01" given as default is a text no
    // formatted number can equal, so texto writes without deciding again.
    if (v != def || std::signbit(v) != std::signbit(def)) texto(a, numero(v), QStringLiteral("\x01"));
  }
  void entero(const char* a, int v, int def) {
    if (v != def) texto(a, QString::number(v), QStringLiteral("\x01"));
  }
  void logico(const char* a, bool v, bool def) {
    if (v != def) texto(a, v ? QStringLiteral("true") : QStringLiteral("false"), QStringLiteral("\x01"));
  }
  void col(const char* a, const QColor& v, const QColor& def) {
    if (v != def) texto(a, color(v), QStringLiteral("\x01"));
  }
  template <typename E, size_t N>
  void enumerado(const char* a, const NombreEnum<E> (&tabla)[N], E v, E def) {
    if (v != def) texto(a, QString::fromLatin1(nombreDe(tabla, v)), QStringLiteral("\x01"));
  }
  // The style's fields become attributes of the control itself, not of a child element, which is
  // why their names stand in kNombresControl.
  void estilo(const EstiloTexto& e, const EstiloTexto& d) {
    texto("fuente", e.familia, d.familia);
    num("puntos", e.puntos, d.puntos);
    logico("negrita", e.negrita, d.negrita);
    logico("cursiva", e.cursiva, d.cursiva);
    logico("subrayado", e.subrayado, d.subrayado);
    col("color", e.color, d.color);
    col("fondo", e.fondo, d.fondo);
    if (e.alineacion != d.alineacion) texto("alineacion", alineacion(e.alineacion), QStringLiteral("\x01"));
    logico("ajustar", e.ajustar, d.ajustar);
  }

 private:
  pugi::xml_node n_;
};

// The compiler does not check these names against kNombresPagina. One written here and missing
// there makes soloAtributos refuse the saved file, so a new setting has to enter the name list,
// this function and leerPagina together. The same holds for controls and sections.
void escribirPagina(pugi::xml_node n, const ConfiguracionPagina& p) {
  const ConfiguracionPagina d;
  Escritor e(n);
  e.num("ancho", p.ancho, d.ancho);
  e.num("alto", p.alto, d.alto);
  e.num("izquierdo", p.margenIzquierdo, d.margenIzquierdo);
  e.num("derecho", p.margenDerecho, d.margenDerecho);
  e.num("superior", p.margenSuperior, d.margenSuperior);
  e.num("inferior", p.margenInferior, d.margenInferior);
  e.entero("orientacion", p.orientacion, d.orientacion);
  e.entero("bandeja", p.bandeja, d.bandeja);
  e.entero("papel", p.papel, d.papel);
  e.entero("copias", p.copias, d.copias);
  e.texto("impresora", p.impresora, d.impresora);
  e.entero("calidad", p.calidad, d.calidad);
}

// Every kind of control goes through the same list of attributes; the kind selects nothing here,
// and an optional value is written whenever it differs from a new control's.
void escribirControl(pugi::xml_node n, const ControlReporte& c) {
  const ControlReporte d;
  Escritor e(n);
  // The odd default forces name and kind out even when they are empty or equal to a new control's,
  // because leerControl requires both.
  e.texto("nombre", c.nombre, QStringLiteral("\x01"));
  e.texto("tipo", DisenoReporte::NombreTipo(c.tipo), QStringLiteral("\x01"));
  e.logico("visible", c.visible, d.visible);
  e.num("izquierda", c.izquierda, d.izquierda);
  e.num("arriba", c.arriba, d.arriba);
  e.num("ancho", c.ancho, d.ancho);
  e.num("alto", c.alto, d.alto);
  e.num("x1", c.x1, d.x1);
  e.num("y1", c.y1, d.y1);
  e.num("x2", c.x2, d.x2);
  e.num("y2", c.y2, d.y2);
  e.texto("texto", c.texto, d.texto);
  e.texto("campo", c.campo, d.campo);
  e.texto("formato", c.formato, d.formato);
  e.logico("puedeCrecer", c.puedeCrecer, d.puedeCrecer);
  e.logico("puedeEncoger", c.puedeEncoger, d.puedeEncoger);
  e.estilo(c.estilo, d.estilo);
  e.enumerado("resumen", kFunciones, c.resumen.funcion, d.resumen.funcion);
  e.enumerado("ambito", kAmbitos, c.resumen.ambito, d.resumen.ambito);
  e.texto("grupo", c.resumen.grupo, d.resumen.grupo);
  e.texto("campoDistinto", c.resumen.campoDistinto, d.resumen.campoDistinto);
  e.enumerado("numeroPagina", kNumeros, c.numeroPagina, d.numeroPagina);
  e.num("grosor", c.grosor, d.grosor);
  e.col("colorLinea", c.colorLinea, d.colorLinea);
  e.col("relleno", c.relleno, d.relleno);
  e.num("radio", c.radio, d.radio);
  e.entero("simbologia", c.simbologia, d.simbologia);
  e.logico("mostrarTextoCodigo", c.mostrarTextoCodigo, d.mostrarTextoCodigo);
  e.logico("estirar", c.estirar, d.estirar);
  e.enumerado("grafico", kGraficos, c.tipoGrafico, d.tipoGrafico);
  e.texto("tituloGrafico", c.tituloGrafico, d.tituloGrafico);
  // Series are child elements because their number varies and an attribute cannot be repeated.
  // They are read back in this order.
  for (const auto& s : c.series) n.append_child("serie").append_attribute("campo").set_value(utf8(s).c_str());
  // XML text cannot hold arbitrary bytes, so the picture goes as base64. An empty picture writes
  // no element, as leerControl refuses one that decodes to nothing.
  if (!c.imagen.isEmpty()) n.append_child("imagen").text().set(c.imagen.toBase64().constData());
}

void escribirSeccion(pugi::xml_node n, const SeccionReporte& s) {
  const SeccionReporte d;
  Escritor e(n);
  e.texto("nombre", s.nombre, QStringLiteral("\x01"));
  e.texto("tipo", DisenoReporte::NombreTipo(s.tipo), QStringLiteral("\x01"));
  e.num("alto", s.alto, d.alto);
  e.logico("visible", s.visible, d.visible);
  e.texto("campoGrupo", s.campoGrupo, d.campoGrupo);
  e.logico("repetirEnCadaPagina", s.repetirEnCadaPagina, d.repetirEnCadaPagina);
  e.logico("mantenerJunto", s.mantenerJunto, d.mantenerJunto);
  e.enumerado("nuevaPagina", kNuevas, s.nuevaPagina, d.nuevaPagina);
  e.col("fondo", s.fondo, d.fondo);
  // Controls are written in list order and leerSeccion appends them in file order, so their
  // sequence survives a save.
  for (const auto& c : s.controles) escribirControl(n.append_child("control"), c);
}

// ---- Reading: everything is checked; the first fault ends the reading.

// The attributes an element may carry, in the order they are read, with a
// table of their names' hashes made when compiling: an attribute of the
// file finds its place with one hash and one comparison, and the readings
// below take each place by its number, fixed when compiling too.
constexpr quint32 hashNombre(std::string_view n) {
  // Bytes are taken as unsigned so that a name hashes alike whether char is signed or not.
  // Lector::buscar repeats these steps at run time and must stay equal to them, or names placed
  // here would not be found there.
  quint32 h = 2166136261u;  // FNV-1a
  for (const char c : n) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

template <size_t N>
struct Esquema {
  // With fewer than 64 names in 128 places, more than half stay 0, so the search for an unknown
  // name meets an empty place and ends. The bound of 255 keeps place + 1 inside a quint8. The size
  // has to be a power of two, because kTabla - 1 serves as a mask.
  static constexpr size_t kTabla = 128;
  static_assert(N < kTabla / 2 && N < 255);
  std::array<const char*, N> nombres{};
  std::array<quint8, kTabla> tabla{};  // place + 1, 0 for none

  constexpr explicit Esquema(const char* const (&n)[N]) {
    for (size_t i = 0; i < N; ++i) {
      nombres[i] = n[i];
      // Where two names fall on the same place, the later one moves on to the next free place,
      // wrapping from 127 to 0.
      size_t k = hashNombre(n[i]) & (kTabla - 1);
      while (tabla[k]) k = (k + 1) & (kTabla - 1);
      tabla[k] = quint8(i + 1);
    }
  }
  // The place of a name the element admits; any other does not compile.
  consteval int operator[](std::string_view n) const {
    // Runs only while compiling, where reaching the throw is a compile error, so a mistyped name
    // in a reading cannot wait until run time to show.
    for (size_t i = 0; i < N; ++i)
      if (std::string_view(nombres[i]) == n) return int(i);
    throw "el elemento no admite ese atributo";
  }
};

// A name's position in its list is its place number. Readings ask by name, so a list may be
// reordered without touching them.
constexpr const char* kNombresRaiz[] = {"version", "nombre", "titulo", "anchoImpresion"};
constexpr Esquema kRaiz(kNombresRaiz);
constexpr const char* kNombresPagina[] = {"ancho",       "alto",    "izquierdo", "derecho", "superior", "inferior",
                                          "orientacion", "bandeja", "papel",     "copias",  "impresora", "calidad"};
constexpr Esquema kPagina(kNombresPagina);
constexpr const char* kNombresSeccion[] = {"nombre",        "tipo",        "alto", "visible", "campoGrupo",
                                           "repetirEnCadaPagina", "mantenerJunto", "nuevaPagina", "fondo"};
constexpr Esquema kSeccion(kNombresSeccion);
constexpr const char* kNombresControl[] = {
    "nombre",      "tipo",         "visible",     "izquierda",    "arriba",      "ancho",    "alto",
    "x1",          "y1",           "x2",          "y2",           "texto",       "campo",    "formato",
    "puedeCrecer", "puedeEncoger", "fuente",      "puntos",       "negrita",     "cursiva",  "subrayado",
    "color",       "fondo",        "alineacion",  "ajustar",      "resumen",     "ambito",   "grupo",
    "campoDistinto", "numeroPagina", "grosor",    "colorLinea",   "relleno",     "radio",    "simbologia",
    "mostrarTextoCodigo", "estirar", "grafico",   "tituloGrafico"};
constexpr Esquema kControl(kNombresControl);
constexpr const char* kNombresSerie[] = {"campo"};
constexpr Esquema kSerie(kNombresSerie);

// Reads one element. A reading returns true when it took the value or the attribute is absent,
// which leaves the target's default, and false after setting the message; chained with &&, the
// readings stop at the first fault. soloAtributos has to come before them: the constructor stops
// at a bad attribute, and those after it would look absent.
class Lector {
 public:
  // The element's attributes are taken once, each into its place; the
  // first that is repeated or not admitted is what soloAtributos reports.
  template <size_t N>
  Lector(pugi::xml_node n, QString& error, const Esquema<N>& e)
      : n_(n), error_(error), nombres_(e.nombres.data()) {
    static_assert(N <= kMaximo);
    // Only the first N places are cleared, though the array has room for the longest list. A place
    // taken from another element's larger schema would read an unset pointer.
    std::fill_n(valores_, N, nullptr);
    for (auto a : n.attributes()) {
      const char* nombre = a.name();
      int i = buscar(e, nombre);
      if (i < 0) {
        fallo_ = Fallo::NoValido;
        atributoMalo_ = nombre;
        break;
      }
      // pugixml gives "" for an empty value, not null, so a filled place also serves as the mark
      // that the attribute was already seen.
      if (valores_[i]) {
        fallo_ = Fallo::Repetido;
        atributoMalo_ = nombre;
        break;
      }
      // Only the pointer is kept; it points into the parsed text, which outlives this reader.
      valores_[i] = a.value();
    }
  }

  // Every attribute of the element is one it admits, and none repeated.
  bool soloAtributos() {
    // The constructor cannot refuse by a return value, so it notes the fault and the message is
    // made here, where the caller can stop.
    switch (fallo_) {
      case Fallo::Ninguno:
        return true;
      case Fallo::Repetido:
        return falla(QStringLiteral("el atributo \"%1\" está repetido en <%2>")
                         .arg(deUtf8(atributoMalo_), deUtf8(n_.name())));
      case Fallo::NoValido:
        break;
    }
    return falla(
        QStringLiteral("el atributo \"%1\" no es válido en <%2>").arg(deUtf8(atributoMalo_), deUtf8(n_.name())));
  }
  // The text of an attribute the element must carry, as it stands in the
  // file; nullptr, with the fault, when it is absent.
  const char* obligatorio(int i) {
    const char* t = valores_[i];
    if (!t) falla(QStringLiteral("falta el atributo \"%1\" en <%2>").arg(nombre(i), deUtf8(n_.name())));
    return t;
  }
  // With `requerido` an absent attribute is a fault, but an empty one passes: whether a name may
  // be blank is not decided here.
  bool texto(int i, QString& v, bool requerido = false) {
    const char* t = requerido ? obligatorio(i) : valores_[i];
    if (!t) return !requerido;
    v = deUtf8(t);
    return true;
  }
  bool num(int i, double& v) {
    const char* t = valores_[i];
    // Absence is no fault: `v` keeps what the caller put there.
    if (!t) return ok();
    // Most measures are whole twips: read exactly without the general parse.
    if (entera(t, v)) return true;
    bool bien = false;
    const double d = QByteArray::fromRawData(t, qsizetype(std::strlen(t))).toDouble(&bien);
    if (!bien || !std::isfinite(d)) return malValor(i, deUtf8(t));
    v = d;
    return true;
  }
  bool entero(int i, int& v) {
    const char* t = valores_[i];
    if (!t) return ok();
    bool bien = false;
    // toInt refuses fractions and numbers outside int, so "1.5" and "3000000000" both end in
    // malValor with `v` unchanged.
    const int x = QByteArray::fromRawData(t, qsizetype(std::strlen(t))).toInt(&bien);
    if (!bien) return malValor(i, deUtf8(t));
    v = x;
    return true;
  }
  bool logico(int i, bool& v) {
    const char* t = valores_[i];
    if (!t) return ok();
    // "1" and "0" are accepted besides the words that Escritor writes; "True" is not, since strcmp
    // tells case apart.
    if (std::strcmp(t, "true") == 0 || std::strcmp(t, "1") == 0) v = true;
    else if (std::strcmp(t, "false") == 0 || std::strcmp(t, "0") == 0) v = false;
    else return malValor(i, deUtf8(t));
    return true;
  }
  bool col(int i, QColor& v) {
    const char* t = valores_[i];
    if (!t) return ok();
    if (std::strcmp(t, "ninguno") == 0) {
      v = QColor();
      return true;
    }
    // "#RRGGBB" or "#AARRGGBB", nothing else.
    const size_t largo = std::strlen(t);
    // QColor::fromString would also take colour names and hex forms of other lengths, so length
    // and digits are checked first. "#FF0000" has 7 characters and comes out opaque; "#80FF0000"
    // has 9 and carries its alpha first.
    bool hex = t[0] == '#' && (largo == 7 || largo == 9);
    for (size_t k = 1; hex && k < largo; ++k) {
      const char c = t[k];
      hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }
    if (!hex) return malValor(i, deUtf8(t));
    v = QColor::fromString(QLatin1StringView(t, qsizetype(largo)));
    return v.isValid() || malValor(i, deUtf8(t));
  }
  template <typename E, size_t N>
  bool enumerado(int i, const NombreEnum<E> (&tabla)[N], E& v) {
    const char* t = valores_[i];
    if (!t) return ok();
    // An unknown word is refused, not replaced by the default, and case counts: "suma" is not
    // "Suma".
    for (const auto& n : tabla)
      if (std::strcmp(t, n.nombre) == 0) {
        v = n.valor;
        return true;
      }
    return malValor(i, deUtf8(t));
  }
  bool alineacion(int i, int& v) {
    const char* t = valores_[i];
    if (!t) return ok();
    if (std::strcmp(t, "ninguna") == 0) {
      v = 0;
      return true;
    }
    // The names joined by "|", each one of the known ones, read where they
    // stand in the element's text.
    int b = 0;
    // In "HCenter|VCenter" the first part ends at the bar with 7 characters and adds 0x04; the
    // second has no bar after it, adds 0x80 and ends the loop with 0x84. An empty part, as after a
    // final bar, has length 0, matches no name and is refused.
    for (const char* parte = t;;) {
      const char* fin = std::strchr(parte, '|');
      const size_t largo = fin ? size_t(fin - parte) : std::strlen(parte);
      bool hallada = false;
      // The lengths are compared as well, so that a mere beginning such as "Just" does not pass
      // for "Justify".
      for (const auto& al : kAlineaciones)
        if (std::strlen(al.nombre) == largo && std::strncmp(parte, al.nombre, largo) == 0) {
          b |= al.bandera;
          hallada = true;
        }
      if (!hallada) return malValor(i, deUtf8(t));
      if (!fin) break;
      parte = fin + 1;
    }
    v = b & banderasConocidas();
    return true;
  }
  // A control's text style.
  bool estilo(EstiloTexto& e) {
    // The places come from kControl, so this may be called only on a Lector built with that
    // schema; in another one the same numbers mean other attributes or none.
    return texto(kControl["fuente"], e.familia) && num(kControl["puntos"], e.puntos) &&
           logico(kControl["negrita"], e.negrita) && logico(kControl["cursiva"], e.cursiva) &&
           logico(kControl["subrayado"], e.subrayado) && col(kControl["color"], e.color) &&
           col(kControl["fondo"], e.fondo) && alineacion(kControl["alineacion"], e.alineacion) &&
           logico(kControl["ajustar"], e.ajustar);
  }
  // Returns false in every case, so a caller can set the message and refuse in one statement.
  bool falla(const QString& t) {
    error_ = t;
    return false;
  }

 private:
  // Sized by the controls' list, the longest with 39 names. A schema that outgrows it is stopped
  // by the static_assert in the constructor.
  static constexpr size_t kMaximo = std::size(kNombresControl);
  enum class Fallo { Ninguno, Repetido, NoValido };

  template <size_t N>
  static int buscar(const Esquema<N>& e, const char* a) {
    quint32 h = 2166136261u;
    for (const char* p = a; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
    // Starts at the hash's place and walks past other names until it meets this one or a 0.
    // Different names can share a starting place, so strcmp has the last word.
    for (size_t k = h & (Esquema<N>::kTabla - 1);; k = (k + 1) & (Esquema<N>::kTabla - 1)) {
      const int lugar = e.tabla[k];
      if (lugar == 0) return -1;
      if (std::strcmp(e.nombres[size_t(lugar - 1)], a) == 0) return lugar - 1;
    }
  }
  QString nombre(int i) const { return QString::fromLatin1(nombres_[i]); }
  bool ok() const { return error_.isEmpty(); }
  // Up to 15 digits with an optional minus sign, nothing else.
  static bool entera(const char* t, double& v) {
    const bool negativo = *t == '-';
    const char* p = negativo ? t + 1 : t;
    qint64 n = 0;
    int digitos = 0;
    for (; *p; ++p, ++digitos) {
      if (*p < '0' || *p > '9' || digitos == 15) return false;
      n = n * 10 + (*p - '0');
    }
    // "" and "-" have no digits; they are left to the general parse in num, which refuses them
    // with a message.
    if (digitos == 0) return false;
    // The minus is applied after the conversion to double so that "-0" gives -0.0; an integer has
    // no negative zero and would lose the sign.
    v = negativo ? -double(n) : double(n);
    return true;
  }
  bool malValor(int i, const QString& t) {
    // The quoted value is cut to 40 characters, so a damaged file cannot flood the message.
    return falla(QStringLiteral("el valor \"%1\" del atributo \"%2\" en <%3> no es válido")
                     .arg(t.left(40), nombre(i), deUtf8(n_.name())));
  }
  pugi::xml_node n_;
  // The caller's text, shared with the readers of nested elements, so the message of the innermost
  // fault is the one that comes out.
  QString& error_;
  const char* const* nombres_;
  const char* valores_[kMaximo];
  Fallo fallo_ = Fallo::Ninguno;
  const char* atributoMalo_ = nullptr;
};

bool leerPagina(pugi::xml_node n, ConfiguracionPagina& p, QString& error) {
  // A constexpr reference to the schema lets places such as e["ancho"] be worked out while
  // compiling.
  constexpr const auto& e = kPagina;
  Lector l(n, error, e);
  // Comments are kept in the tree, so even a comment inside the page element counts as content,
  // unlike in sections and controls, which skip them.
  if (n.first_child()) return l.falla(QStringLiteral("<pagina> no lleva contenido"));
  return l.soloAtributos() && l.num(e["ancho"], p.ancho) && l.num(e["alto"], p.alto) &&
         l.num(e["izquierdo"], p.margenIzquierdo) && l.num(e["derecho"], p.margenDerecho) &&
         l.num(e["superior"], p.margenSuperior) && l.num(e["inferior"], p.margenInferior) &&
         l.entero(e["orientacion"], p.orientacion) && l.entero(e["bandeja"], p.bandeja) &&
         l.entero(e["papel"], p.papel) && l.entero(e["copias"], p.copias) &&
         l.texto(e["impresora"], p.impresora) && l.entero(e["calidad"], p.calidad);
}

bool leerControl(pugi::xml_node n, ControlReporte& c, QString& error) {
  constexpr const auto& e = kControl;
  Lector l(n, error, e);
  // The name is taken first because the messages about the control's content quote it.
  if (!l.soloAtributos() || !l.texto(e["nombre"], c.nombre, true)) return false;
  // The kind is one of a few plain names: compared as it stands.
  const char* tipo = l.obligatorio(e["tipo"]);
  if (!tipo) return false;
  if (!DisenoReporte::TipoDesdeNombre(QLatin1StringView(tipo), c.tipo))
    return l.falla(QStringLiteral("el tipo de control \"%1\" no existe").arg(deUtf8(tipo).left(40)));
  if (!(l.logico(e["visible"], c.visible) && l.num(e["izquierda"], c.izquierda) && l.num(e["arriba"], c.arriba) &&
        l.num(e["ancho"], c.ancho) && l.num(e["alto"], c.alto) && l.num(e["x1"], c.x1) && l.num(e["y1"], c.y1) &&
        l.num(e["x2"], c.x2) && l.num(e["y2"], c.y2) && l.texto(e["texto"], c.texto) &&
        l.texto(e["campo"], c.campo) && l.texto(e["formato"], c.formato) &&
        l.logico(e["puedeCrecer"], c.puedeCrecer) && l.logico(e["puedeEncoger"], c.puedeEncoger) &&
        l.estilo(c.estilo) && l.enumerado(e["resumen"], kFunciones, c.resumen.funcion) &&
        l.enumerado(e["ambito"], kAmbitos, c.resumen.ambito) && l.texto(e["grupo"], c.resumen.grupo) &&
        l.texto(e["campoDistinto"], c.resumen.campoDistinto) &&
        l.enumerado(e["numeroPagina"], kNumeros, c.numeroPagina) && l.num(e["grosor"], c.grosor) &&
        l.col(e["colorLinea"], c.colorLinea) && l.col(e["relleno"], c.relleno) && l.num(e["radio"], c.radio) &&
        l.entero(e["simbologia"], c.simbologia) && l.logico(e["mostrarTextoCodigo"], c.mostrarTextoCodigo) &&
        l.logico(e["estirar"], c.estirar) && l.enumerado(e["grafico"], kGraficos, c.tipoGrafico) &&
        l.texto(e["tituloGrafico"], c.tituloGrafico)))
    return false;
  bool hayImagen = false;
  // Blanks and line breaks between elements do not reach this loop, since pugixml drops text made
  // only of them unless asked to keep it. Real text and CDATA do arrive, and are refused.
  for (auto h : n.children()) {
    if (h.type() == pugi::node_comment) continue;
    if (h.type() != pugi::node_element)
      return l.falla(QStringLiteral("el control \"%1\" lleva contenido que no es válido").arg(c.nombre.left(40)));
    if (std::strcmp(h.name(), "serie") == 0) {
      Lector ls(h, error, kSerie);
      QString campo;
      // The content test comes first and sets no message, so an error still empty here means that
      // it was the one that failed; the other two leave their own.
      if (h.first_child() || !ls.soloAtributos() || !ls.texto(kSerie["campo"], campo, true))
        return error.isEmpty() ? ls.falla(QStringLiteral("<serie> no lleva contenido")) : false;
      c.series << campo;
    } else if (std::strcmp(h.name(), "imagen") == 0) {
      if (hayImagen || h.first_attribute())
        return l.falla(QStringLiteral("la imagen del control \"%1\" no es válida").arg(c.nombre.left(40)));
      // Comments and CDATA are refused here too, so the text taken next is the element's whole
      // content.
      for (auto t : h.children())
        if (t.type() != pugi::node_pcdata)
          return l.falla(QStringLiteral("la imagen del control \"%1\" no es válida").arg(c.nombre.left(40)));
      // Trimming allows line breaks around the base64, as an indented file may have. A blank
      // inside it is a decoding error, because decoding stops at any foreign character.
      const QByteArray b64 = QByteArray(h.text().get()).trimmed();
      auto r = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
      if (!r || r.decoded.isEmpty())
        return l.falla(QStringLiteral("la imagen del control \"%1\" no es válida").arg(c.nombre.left(40)));
      c.imagen = r.decoded;
      hayImagen = true;
    } else {
      return l.falla(QStringLiteral("el elemento <%1> no es válido en un control").arg(deUtf8(h.name()).left(40)));
    }
  }
  return true;
}

bool leerSeccion(pugi::xml_node n, SeccionReporte& s, QString& error) {
  constexpr const auto& e = kSeccion;
  Lector l(n, error, e);
  if (!l.soloAtributos() || !l.texto(e["nombre"], s.nombre, true)) return false;
  const char* tipo = l.obligatorio(e["tipo"]);
  if (!tipo) return false;
  if (!DisenoReporte::TipoDesdeNombre(QLatin1StringView(tipo), s.tipo))
    return l.falla(QStringLiteral("el tipo de sección \"%1\" no existe").arg(deUtf8(tipo).left(40)));
  if (!(l.num(e["alto"], s.alto) && l.logico(e["visible"], s.visible) && l.texto(e["campoGrupo"], s.campoGrupo) &&
        l.logico(e["repetirEnCadaPagina"], s.repetirEnCadaPagina) &&
        l.logico(e["mantenerJunto"], s.mantenerJunto) && l.enumerado(e["nuevaPagina"], kNuevas, s.nuevaPagina) &&
        l.col(e["fondo"], s.fondo)))
    return false;
  for (auto h : n.children()) {
    if (h.type() == pugi::node_comment) continue;
    if (h.type() != pugi::node_element || std::strcmp(h.name(), "control") != 0)
      return l.falla(QStringLiteral("la sección \"%1\" lleva contenido que no es válido").arg(s.nombre.left(40)));
    // Done once, at the first control, for as many as the section has child nodes; comments can
    // make it slightly too many. It spares moving the controls already read as the list grows.
    if (s.controles.isEmpty()) s.controles.reserve(qsizetype(std::distance(n.begin(), n.end())));
    // Read in its place in the list: a design refused is dropped whole.
    if (!leerControl(h, s.controles.emplaceBack(), error)) return false;
  }
  return true;
}

// The text is parsed where it stands (it is the caller's copy and is
// changed by the parse) and must outlive nothing but the reading.
std::shared_ptr<DisenoReporte> leer(char* xml, size_t largo, QString& error) {
  pugi::xml_document doc;
  // Doctypes and processing instructions are kept in the tree only to be
  // refused; pugixml never resolves entities nor reads other files.
  const unsigned opciones = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_doctype | pugi::parse_pi |
                            pugi::parse_declaration | pugi::parse_comments;
  // The bytes are taken as UTF-8 whatever the declaration says, so no conversion is needed and the
  // parse can work in place. The offset told in the message counts bytes.
  const auto r = doc.load_buffer_inplace(xml, largo, opciones, pugi::encoding_utf8);
  if (!r) {
    error = QStringLiteral("no es un XML válido (%1, en la posición %2)").arg(deUtf8(r.description())).arg(r.offset);
    return nullptr;
  }
  pugi::xml_node raiz;
  // The loop goes on after the root is found, so a second root or an instruction behind it is
  // refused as well.
  for (auto n : doc.children()) {
    switch (n.type()) {
      case pugi::node_declaration:
      case pugi::node_comment:
        break;
      case pugi::node_element:
        if (raiz) {
          error = QStringLiteral("tiene más de un elemento raíz");
          return nullptr;
        }
        raiz = n;
        break;
      case pugi::node_doctype:
        error = QStringLiteral("declara un tipo de documento, que un diseño no admite");
        return nullptr;
      default:
        error = QStringLiteral("lleva instrucciones que un diseño no admite");
        return nullptr;
    }
  }
  if (!raiz || std::strcmp(raiz.name(), "diseno") != 0) {
    error = QStringLiteral("no es un diseño de reporte");
    return nullptr;
  }
  auto d = std::make_shared<DisenoReporte>();
  constexpr const auto& e = kRaiz;
  Lector l(raiz, error, e);
  if (!l.soloAtributos()) return nullptr;
  const char* version = l.obligatorio(e["version"]);
  if (!version) return nullptr;
  // Compared as text and before the sections are read: "1.0" or "01" counts as another version.
  if (std::strcmp(version, kTextoVersion) != 0) {
    error = QStringLiteral("es de una versión de diseño que este programa no conoce (%1)")
                .arg(deUtf8(version).left(20));
    return nullptr;
  }
  if (!l.texto(e["nombre"], d->nombre, true) || !l.texto(e["titulo"], d->titulo) ||
      !l.num(e["anchoImpresion"], d->anchoImpresion))
    return nullptr;
  bool hayPagina = false;
  for (auto h : raiz.children()) {
    if (h.type() == pugi::node_comment) continue;
    // At most one page, and ahead of the first section; a second or late one falls to the last
    // branch and is refused by its name. With no page the design keeps the values of a new
    // ConfiguracionPagina, which Texto relies on when it omits one.
    if (h.type() == pugi::node_element && std::strcmp(h.name(), "pagina") == 0 && !hayPagina &&
        d->secciones.isEmpty()) {
      if (!leerPagina(h, d->pagina, error)) return nullptr;
      hayPagina = true;
    } else if (h.type() == pugi::node_element && std::strcmp(h.name(), "seccion") == 0) {
      // The reference from emplaceBack is finished with before the next section is added, so the
      // list may move its elements as it grows.
      if (!leerSeccion(h, d->secciones.emplaceBack(), error)) return nullptr;
    } else {
      error = QStringLiteral("el diseño lleva contenido que no es válido (<%1>)").arg(deUtf8(h.name()).left(40));
      return nullptr;
    }
  }
  // Up to here each element was checked by itself; Validar gets the complete design, and its
  // message leaves through the same `error`.
  if (!d->Validar(error)) return nullptr;
  return d;
}

}  // namespace

namespace {

// The reading of a text of the caller's own, parsed where it stands.
std::shared_ptr<DisenoReporte> leerTexto(QByteArray& xml, QString& error) {
  error.clear();
  // Exactly kTamanoMaximo bytes pass and one more is refused, which is why the file readings ask
  // for a byte beyond what the file is said to hold.
  if (xml.size() > ArchivoDiseno::kTamanoMaximo) {
    error = QStringLiteral("El diseño no se pudo leer: es demasiado grande.");
    return nullptr;
  }
  QString motivo;
  // The text is parsed with the zero that ends it, as pugixml parses a copy
  // of its own: a damaged file's fault is told at the same place.
  char vacio[1] = {0};
  // QByteArray keeps a zero after its last byte, so size + 1 stays inside its memory. An empty
  // text goes in as a single zero and fails like any other text without a root element.
  auto d = xml.isEmpty() ? leer(vacio, 1, motivo) : leer(xml.data(), size_t(xml.size()) + 1, motivo);
  if (!d) {
    // The reason may be a sentence of its own, but here it follows a colon and gets a period:
    // "Falta algo." becomes "falta algo.", and one of the two periods is cut.
    motivo.replace(0, 1, motivo.left(1).toLower());
    error = QStringLiteral("El diseño no se pudo leer: %1.").arg(motivo);
    if (error.endsWith(QLatin1String(".."))) error.chop(1);
  }
  return d;
}

}  // namespace

std::shared_ptr<DisenoReporte> ArchivoDiseno::LeerTexto(const QByteArray& xml, QString& error) {
  // The parse changes the text it reads: it reads a copy of its own.
  QByteArray copia(xml.constData(), xml.size());
  return leerTexto(copia, error);
}

namespace {

// The bytes of a plain file, as much as it holds and one more (a byte more
// tells a file grown too large), read with one open and one look at its
// size. Nothing when it is no plain file, cannot be read or is larger than
// tope: the caller then finds out why with the device of its own.
std::optional<QByteArray> leerArchivoPlano(const QString& ruta, qint64 tope) {
#ifdef Q_OS_UNIX
  // O_CLOEXEC keeps the descriptor from passing to programs the process starts in the meantime.
  const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<QByteArray> r;
  struct stat st {};
  // fstat asks about the open descriptor, not the path, so the size belongs to the file being read
  // even if the path is replaced. A directory can be opened for reading too, and is turned away by
  // S_ISREG.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= tope) {
    QByteArray datos(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype leidos = 0;
    bool bien = true;
    // For a file of 3000 bytes the buffer has 3001: once 3000 have come in, the next read returns
    // 0 and ends the loop. A read may bring fewer bytes than asked, so it goes on from `leidos`.
    while (leidos < datos.size()) {
      const ssize_t n = ::read(fd, datos.data() + leidos, size_t(datos.size() - leidos));
      // A signal can interrupt the read before any byte arrives; that is tried again, not taken as
      // a failure.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) bien = false;
      if (n <= 0) break;
      leidos += n;
    }
    if (bien) {
      // Besides cutting the unused byte, truncate puts the closing zero after the last one read,
      // which leerTexto passes on to the parser.
      datos.truncate(leidos);
      r = std::move(datos);
    }
  }
  ::close(fd);
  return r;
#else
  // On other systems the empty result sends Leer to its reading through QFile.
  Q_UNUSED(ruta);
  Q_UNUSED(tope);
  return std::nullopt;
#endif
}

}  // namespace

std::shared_ptr<DisenoReporte> ArchivoDiseno::Leer(const QString& ruta, QString& error) {
  error.clear();
  // The built-in designs are read one after another at start: the plain
  // file's way first.
  if (auto datos = leerArchivoPlano(ruta, kTamanoMaximo)) {
    QString motivo;
    // Once the bytes are in hand, a fault in them is final: QFile would read the same content, so
    // it is not tried.
    auto d = leerTexto(*datos, motivo);
    if (!d) error = QStringLiteral("%1 (%2)").arg(motivo, ruta);
    return d;
  }
  QFile f(ruta);
  // One look at the file: what is opened is what is measured.
  // Read in one piece straight into the text: no buffer of the device's own.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || f.isSequential()) {
    // The path is looked at only after the failure, to choose the message. Something that exists
    // but is no regular file, such as a directory, gets the one for a missing file.
    const QFileInfo info(ruta);
    if (!info.isFile()) error = QStringLiteral("No existe el archivo de diseño \"%1\".").arg(ruta);
    else error = QStringLiteral("No se pudo abrir el archivo de diseño \"%1\": %2").arg(ruta, f.errorString());
    return nullptr;
  }
  // Tested before reading, so an oversized file costs no memory; leerTexto's own test catches one
  // that was at the limit and has grown since.
  if (f.size() > kTamanoMaximo) {
    error = QStringLiteral("El archivo de diseño \"%1\" es demasiado grande.").arg(ruta);
    return nullptr;
  }
  // As much as the file holds (a byte more tells a file grown too large),
  // not a buffer of the largest size for every small design.
  QByteArray datos = f.read(std::min<qint64>(kTamanoMaximo, f.size()) + 1);
  QString motivo;
  auto d = leerTexto(datos, motivo);
  if (!d) error = QStringLiteral("%1 (%2)").arg(motivo, ruta);
  return d;
}

// Builds the tree in memory and gives its bytes. It does not validate: a design with faults still
// becomes text, and Guardar checks before calling it.
QByteArray ArchivoDiseno::Texto(const DisenoReporte& diseno) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  auto raiz = doc.append_child("diseno");
  // Version and name go out unconditionally because leer requires both.
  raiz.append_attribute("version") = kVersion;
  raiz.append_attribute("nombre").set_value(utf8(diseno.nombre).c_str());
  Escritor e(raiz);
  e.texto("titulo", diseno.titulo);
  // The 0 stands for the width of a new DisenoReporte. When the attribute is missing leer keeps
  // that object's own value, so the two have to agree.
  e.num("anchoImpresion", diseno.anchoImpresion, 0);
  if (!(diseno.pagina == ConfiguracionPagina{})) escribirPagina(raiz.append_child("pagina"), diseno.pagina);
  for (const auto& s : diseno.secciones) escribirSeccion(raiz.append_child("seccion"), s);
  std::ostringstream salida;
  // The two-space indentation adds only blank text between elements, which the reader drops, so it
  // is not taken for content.
  doc.save(salida, "  ", pugi::format_default, pugi::encoding_utf8);
  const std::string t = salida.str();
  return QByteArray(t.data(), static_cast<qsizetype>(t.size()));
}

bool ArchivoDiseno::Guardar(const DisenoReporte& diseno, const QString& ruta, QString& error) {
  error.clear();
  // Checked before the file is opened, so refusing a design leaves an existing file as it was. It
  // is the same check that ends a reading.
  if (!diseno.Validar(error)) {
    error = QStringLiteral("El diseño no se guardó: %1").arg(error);
    return false;
  }
  // QSaveFile writes to a temporary file and puts it in the old one's place only at commit; a
  // return before that discards it.
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) {
    error = QStringLiteral("No se pudo escribir el archivo de diseño \"%1\": %2").arg(ruta, f.errorString());
    return false;
  }
  // The result of write needs no test here: QSaveFile remembers a failed write, and commit then
  // returns false and keeps the old file.
  f.write(Texto(diseno));
  if (!f.commit()) {
    error = QStringLiteral("No se pudo escribir el archivo de diseño \"%1\": %2").arg(ruta, f.errorString());
    return false;
  }
  return true;
}
