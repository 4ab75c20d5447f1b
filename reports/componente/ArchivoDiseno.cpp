#include "ArchivoDiseno.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QVarLengthArray>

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

constexpr int kVersion = 1;

// ---- Values to text and back.

QString numero(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

std::string utf8(const QString& s) { return s.toStdString(); }
QString deUtf8(const char* s) { return QString::fromUtf8(s); }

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
int banderasConocidas() {
  int t = 0;
  for (const auto& a : kAlineaciones) t |= a.bandera;
  return t;
}

QString alineacion(int banderas) {
  QStringList partes;
  for (const auto& a : kAlineaciones)
    if (banderas & a.bandera) partes << QString::fromLatin1(a.nombre);
  return partes.isEmpty() ? QStringLiteral("ninguna") : partes.join(QLatin1Char('|'));
}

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

template <typename E, size_t N>
const char* nombreDe(const NombreEnum<E> (&tabla)[N], E v) {
  for (const auto& n : tabla)
    if (n.valor == v) return n.nombre;
  return tabla[0].nombre;
}

// ---- Writing: every value that differs from a new object's.

class Escritor {
 public:
  explicit Escritor(pugi::xml_node n) : n_(n) {}
  void texto(const char* a, const QString& v, const QString& def = {}) {
    if (v != def) n_.append_attribute(a).set_value(utf8(v).c_str());
  }
  void num(const char* a, double v, double def) {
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

void escribirControl(pugi::xml_node n, const ControlReporte& c) {
  const ControlReporte d;
  Escritor e(n);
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
  for (const auto& s : c.series) n.append_child("serie").append_attribute("campo").set_value(utf8(s).c_str());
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
  for (const auto& c : s.controles) escribirControl(n.append_child("control"), c);
}

// ---- Reading: everything is checked; the first fault ends the reading.

class Lector {
 public:
  // The element's attributes are taken once; every reading below looks
  // among those few instead of the element's list.
  Lector(pugi::xml_node n, QString& error) : n_(n), error_(error) {
    for (auto a : n.attributes()) {
      atributos_.push_back({a.name(), a.value(), nullptr});
      presentes_ |= bit(a.name());
    }
  }

  // Every attribute of the element must be one of these.
  bool soloAtributos(std::initializer_list<const char*> validos) {
    quint64 vistos = 0;
    for (qsizetype i = 0; i < atributos_.size(); ++i) {
      const char* a = atributos_[i].nombre;
      const quint64 b = bit(a);
      // Names compared only when their bits meet: most never do.
      if (vistos & b) {
        for (qsizetype j = 0; j < i; ++j)
          if (std::strcmp(a, atributos_[j].nombre) == 0)
            return falla(QStringLiteral("el atributo \"%1\" está repetido en <%2>").arg(deUtf8(a), deUtf8(n_.name())));
      }
      vistos |= b;
      bool ok = false;
      for (const char* v : validos)
        if (v[0] == a[0] && bit(v) == b && std::strcmp(a, v) == 0) {
          // The readings below ask by the same names: found by address.
          atributos_[i].valido = v;
          ok = true;
          break;
        }
      if (!ok) return falla(QStringLiteral("el atributo \"%1\" no es válido en <%2>").arg(deUtf8(a), deUtf8(n_.name())));
    }
    return true;
  }
  bool texto(const char* a, QString& v, bool obligatorio = false) {
    const char* t = valor(a);
    if (!t) return !obligatorio || falla(QStringLiteral("falta el atributo \"%1\" en <%2>").arg(deUtf8(a), deUtf8(n_.name())));
    v = deUtf8(t);
    return true;
  }
  bool num(const char* a, double& v) {
    const char* t = valor(a);
    if (!t) return ok();
    // Most measures are whole twips: read exactly without the general parse.
    if (entera(t, v)) return true;
    bool bien = false;
    const double d = QByteArray::fromRawData(t, qsizetype(std::strlen(t))).toDouble(&bien);
    if (!bien || !std::isfinite(d)) return malValor(a, deUtf8(t));
    v = d;
    return true;
  }
  bool entero(const char* a, int& v) {
    const char* t = valor(a);
    if (!t) return ok();
    bool bien = false;
    const int i = QByteArray::fromRawData(t, qsizetype(std::strlen(t))).toInt(&bien);
    if (!bien) return malValor(a, deUtf8(t));
    v = i;
    return true;
  }
  bool logico(const char* a, bool& v) {
    const char* t = valor(a);
    if (!t) return ok();
    if (std::strcmp(t, "true") == 0 || std::strcmp(t, "1") == 0) v = true;
    else if (std::strcmp(t, "false") == 0 || std::strcmp(t, "0") == 0) v = false;
    else return malValor(a, deUtf8(t));
    return true;
  }
  bool col(const char* a, QColor& v) {
    QString t;
    if (!valor(a)) return ok();
    texto(a, t);
    if (t == QLatin1String("ninguno")) {
      v = QColor();
      return true;
    }
    static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    if (!hex.match(t).hasMatch()) return malValor(a, t);
    v = QColor::fromString(t);
    return v.isValid() || malValor(a, t);
  }
  template <typename E, size_t N>
  bool enumerado(const char* a, const NombreEnum<E> (&tabla)[N], E& v) {
    const char* t = valor(a);
    if (!t) return ok();
    for (const auto& n : tabla)
      if (std::strcmp(t, n.nombre) == 0) {
        v = n.valor;
        return true;
      }
    return malValor(a, deUtf8(t));
  }
  bool alineacion(const char* a, int& v) {
    const char* t = valor(a);
    if (!t) return ok();
    if (std::strcmp(t, "ninguna") == 0) {
      v = 0;
      return true;
    }
    // The names joined by "|", each one of the known ones, read where they
    // stand in the element's text.
    int b = 0;
    for (const char* parte = t;;) {
      const char* fin = std::strchr(parte, '|');
      const size_t largo = fin ? size_t(fin - parte) : std::strlen(parte);
      bool hallada = false;
      for (const auto& al : kAlineaciones)
        if (std::strlen(al.nombre) == largo && std::strncmp(parte, al.nombre, largo) == 0) {
          b |= al.bandera;
          hallada = true;
        }
      if (!hallada) return malValor(a, deUtf8(t));
      if (!fin) break;
      parte = fin + 1;
    }
    v = b & banderasConocidas();
    return true;
  }
  bool estilo(EstiloTexto& e) {
    return texto("fuente", e.familia) && num("puntos", e.puntos) && logico("negrita", e.negrita) &&
           logico("cursiva", e.cursiva) && logico("subrayado", e.subrayado) && col("color", e.color) &&
           col("fondo", e.fondo) && alineacion("alineacion", e.alineacion) && logico("ajustar", e.ajustar);
  }
  bool falla(const QString& t) {
    error_ = t;
    return false;
  }

 private:
  struct Atributo {
    const char* nombre;
    const char* valor;
    const char* valido = nullptr;  // the name soloAtributos matched it with
  };
  // A bit for a name's first letter and length: most names asked for are
  // absent, and their bit says so without looking.
  static quint64 bit(const char* a) {
    const unsigned c0 = static_cast<unsigned char>(a[0]);
    const unsigned c1 = c0 ? static_cast<unsigned char>(a[1]) : 0u;
    return quint64(1) << ((c0 * 31u + c1) & 63u);
  }
  const char* valor(const char* a) const {
    if (!(presentes_ & bit(a))) return nullptr;
    for (const Atributo& x : atributos_)
      if (x.valido == a) return x.valor;
    for (const Atributo& x : atributos_)
      if (x.nombre[0] == a[0] && std::strcmp(x.nombre, a) == 0) return x.valor;
    return nullptr;
  }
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
    if (digitos == 0) return false;
    v = negativo ? -double(n) : double(n);
    return true;
  }
  bool malValor(const char* a, const QString& t) {
    return falla(QStringLiteral("el valor \"%1\" del atributo \"%2\" en <%3> no es válido")
                     .arg(t.left(40), deUtf8(a), deUtf8(n_.name())));
  }
  pugi::xml_node n_;
  QString& error_;
  QVarLengthArray<Atributo, 16> atributos_;
  quint64 presentes_ = 0;
};

bool leerPagina(pugi::xml_node n, ConfiguracionPagina& p, QString& error) {
  Lector l(n, error);
  if (n.first_child()) return l.falla(QStringLiteral("<pagina> no lleva contenido"));
  return l.soloAtributos({"ancho", "alto", "izquierdo", "derecho", "superior", "inferior", "orientacion", "bandeja",
                          "papel", "copias", "impresora", "calidad"}) &&
         l.num("ancho", p.ancho) && l.num("alto", p.alto) && l.num("izquierdo", p.margenIzquierdo) &&
         l.num("derecho", p.margenDerecho) && l.num("superior", p.margenSuperior) &&
         l.num("inferior", p.margenInferior) && l.entero("orientacion", p.orientacion) &&
         l.entero("bandeja", p.bandeja) && l.entero("papel", p.papel) && l.entero("copias", p.copias) &&
         l.texto("impresora", p.impresora) && l.entero("calidad", p.calidad);
}

bool leerControl(pugi::xml_node n, ControlReporte& c, QString& error) {
  Lector l(n, error);
  QString tipo;
  if (!l.soloAtributos({"nombre", "tipo", "visible", "izquierda", "arriba", "ancho", "alto", "x1", "y1", "x2", "y2",
                        "texto", "campo", "formato", "puedeCrecer", "puedeEncoger", "fuente", "puntos", "negrita",
                        "cursiva", "subrayado", "color", "fondo", "alineacion", "ajustar", "resumen", "ambito",
                        "grupo", "campoDistinto", "numeroPagina", "grosor", "colorLinea", "relleno", "radio",
                        "simbologia", "mostrarTextoCodigo", "estirar", "grafico", "tituloGrafico"}) ||
      !l.texto("nombre", c.nombre, true) || !l.texto("tipo", tipo, true))
    return false;
  if (!DisenoReporte::TipoDesdeNombre(tipo, c.tipo))
    return l.falla(QStringLiteral("el tipo de control \"%1\" no existe").arg(tipo.left(40)));
  if (!(l.logico("visible", c.visible) && l.num("izquierda", c.izquierda) && l.num("arriba", c.arriba) &&
        l.num("ancho", c.ancho) && l.num("alto", c.alto) && l.num("x1", c.x1) && l.num("y1", c.y1) &&
        l.num("x2", c.x2) && l.num("y2", c.y2) && l.texto("texto", c.texto) && l.texto("campo", c.campo) &&
        l.texto("formato", c.formato) && l.logico("puedeCrecer", c.puedeCrecer) &&
        l.logico("puedeEncoger", c.puedeEncoger) && l.estilo(c.estilo) &&
        l.enumerado("resumen", kFunciones, c.resumen.funcion) && l.enumerado("ambito", kAmbitos, c.resumen.ambito) &&
        l.texto("grupo", c.resumen.grupo) && l.texto("campoDistinto", c.resumen.campoDistinto) &&
        l.enumerado("numeroPagina", kNumeros, c.numeroPagina) && l.num("grosor", c.grosor) &&
        l.col("colorLinea", c.colorLinea) && l.col("relleno", c.relleno) && l.num("radio", c.radio) &&
        l.entero("simbologia", c.simbologia) && l.logico("mostrarTextoCodigo", c.mostrarTextoCodigo) &&
        l.logico("estirar", c.estirar) && l.enumerado("grafico", kGraficos, c.tipoGrafico) &&
        l.texto("tituloGrafico", c.tituloGrafico)))
    return false;
  bool hayImagen = false;
  for (auto h : n.children()) {
    if (h.type() == pugi::node_comment) continue;
    if (h.type() != pugi::node_element)
      return l.falla(QStringLiteral("el control \"%1\" lleva contenido que no es válido").arg(c.nombre.left(40)));
    if (std::strcmp(h.name(), "serie") == 0) {
      Lector ls(h, error);
      QString campo;
      if (h.first_child() || !ls.soloAtributos({"campo"}) || !ls.texto("campo", campo, true))
        return error.isEmpty() ? ls.falla(QStringLiteral("<serie> no lleva contenido")) : false;
      c.series << campo;
    } else if (std::strcmp(h.name(), "imagen") == 0) {
      if (hayImagen || h.first_attribute())
        return l.falla(QStringLiteral("la imagen del control \"%1\" no es válida").arg(c.nombre.left(40)));
      for (auto t : h.children())
        if (t.type() != pugi::node_pcdata)
          return l.falla(QStringLiteral("la imagen del control \"%1\" no es válida").arg(c.nombre.left(40)));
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
  Lector l(n, error);
  QString tipo;
  if (!l.soloAtributos({"nombre", "tipo", "alto", "visible", "campoGrupo", "repetirEnCadaPagina", "mantenerJunto",
                        "nuevaPagina", "fondo"}) ||
      !l.texto("nombre", s.nombre, true) || !l.texto("tipo", tipo, true))
    return false;
  if (!DisenoReporte::TipoDesdeNombre(tipo, s.tipo))
    return l.falla(QStringLiteral("el tipo de sección \"%1\" no existe").arg(tipo.left(40)));
  if (!(l.num("alto", s.alto) && l.logico("visible", s.visible) && l.texto("campoGrupo", s.campoGrupo) &&
        l.logico("repetirEnCadaPagina", s.repetirEnCadaPagina) && l.logico("mantenerJunto", s.mantenerJunto) &&
        l.enumerado("nuevaPagina", kNuevas, s.nuevaPagina) && l.col("fondo", s.fondo)))
    return false;
  for (auto h : n.children()) {
    if (h.type() == pugi::node_comment) continue;
    if (h.type() != pugi::node_element || std::strcmp(h.name(), "control") != 0)
      return l.falla(QStringLiteral("la sección \"%1\" lleva contenido que no es válido").arg(s.nombre.left(40)));
    if (s.controles.isEmpty()) s.controles.reserve(qsizetype(std::distance(n.begin(), n.end())));
    ControlReporte c;
    if (!leerControl(h, c, error)) return false;
    s.controles.append(std::move(c));
  }
  return true;
}

std::shared_ptr<DisenoReporte> leer(const QByteArray& xml, QString& error) {
  pugi::xml_document doc;
  // Doctypes and processing instructions are kept in the tree only to be
  // refused; pugixml never resolves entities nor reads other files.
  const unsigned opciones = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_doctype | pugi::parse_pi |
                            pugi::parse_declaration | pugi::parse_comments;
  const auto r = doc.load_buffer(xml.constData(), static_cast<size_t>(xml.size()), opciones, pugi::encoding_utf8);
  if (!r) {
    error = QStringLiteral("no es un XML válido (%1, en la posición %2)").arg(deUtf8(r.description())).arg(r.offset);
    return nullptr;
  }
  pugi::xml_node raiz;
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
  Lector l(raiz, error);
  QString version;
  if (!l.soloAtributos({"version", "nombre", "titulo", "anchoImpresion"}) || !l.texto("version", version, true))
    return nullptr;
  if (version != QString::number(kVersion)) {
    error = QStringLiteral("es de una versión de diseño que este programa no conoce (%1)").arg(version.left(20));
    return nullptr;
  }
  if (!l.texto("nombre", d->nombre, true) || !l.texto("titulo", d->titulo) ||
      !l.num("anchoImpresion", d->anchoImpresion))
    return nullptr;
  bool hayPagina = false;
  for (auto h : raiz.children()) {
    if (h.type() == pugi::node_comment) continue;
    if (h.type() == pugi::node_element && std::strcmp(h.name(), "pagina") == 0 && !hayPagina &&
        d->secciones.isEmpty()) {
      if (!leerPagina(h, d->pagina, error)) return nullptr;
      hayPagina = true;
    } else if (h.type() == pugi::node_element && std::strcmp(h.name(), "seccion") == 0) {
      SeccionReporte s;
      if (!leerSeccion(h, s, error)) return nullptr;
      d->secciones.append(std::move(s));
    } else {
      error = QStringLiteral("el diseño lleva contenido que no es válido (<%1>)").arg(deUtf8(h.name()).left(40));
      return nullptr;
    }
  }
  if (!d->Validar(error)) return nullptr;
  return d;
}

}  // namespace

std::shared_ptr<DisenoReporte> ArchivoDiseno::LeerTexto(const QByteArray& xml, QString& error) {
  error.clear();
  if (xml.size() > kTamanoMaximo) {
    error = QStringLiteral("El diseño no se pudo leer: es demasiado grande.");
    return nullptr;
  }
  QString motivo;
  auto d = leer(xml, motivo);
  if (!d) {
    motivo.replace(0, 1, motivo.left(1).toLower());
    error = QStringLiteral("El diseño no se pudo leer: %1.").arg(motivo);
    if (error.endsWith(QLatin1String(".."))) error.chop(1);
  }
  return d;
}

namespace {

// The bytes of a plain file, as much as it holds and one more (a byte more
// tells a file grown too large), read with one open and one look at its
// size. Nothing when it is no plain file, cannot be read or is larger than
// tope: the caller then finds out why with the device of its own.
std::optional<QByteArray> leerArchivoPlano(const QString& ruta, qint64 tope) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<QByteArray> r;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= tope) {
    QByteArray datos(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype leidos = 0;
    bool bien = true;
    while (leidos < datos.size()) {
      const ssize_t n = ::read(fd, datos.data() + leidos, size_t(datos.size() - leidos));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) bien = false;
      if (n <= 0) break;
      leidos += n;
    }
    if (bien) {
      datos.truncate(leidos);
      r = std::move(datos);
    }
  }
  ::close(fd);
  return r;
#else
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
  if (const auto datos = leerArchivoPlano(ruta, kTamanoMaximo)) {
    QString motivo;
    auto d = LeerTexto(*datos, motivo);
    if (!d) error = QStringLiteral("%1 (%2)").arg(motivo, ruta);
    return d;
  }
  QFile f(ruta);
  // One look at the file: what is opened is what is measured.
  // Read in one piece straight into the text: no buffer of the device's own.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || f.isSequential()) {
    const QFileInfo info(ruta);
    if (!info.isFile()) error = QStringLiteral("No existe el archivo de diseño \"%1\".").arg(ruta);
    else error = QStringLiteral("No se pudo abrir el archivo de diseño \"%1\": %2").arg(ruta, f.errorString());
    return nullptr;
  }
  if (f.size() > kTamanoMaximo) {
    error = QStringLiteral("El archivo de diseño \"%1\" es demasiado grande.").arg(ruta);
    return nullptr;
  }
  // As much as the file holds (a byte more tells a file grown too large),
  // not a buffer of the largest size for every small design.
  const QByteArray datos = f.read(std::min<qint64>(kTamanoMaximo, f.size()) + 1);
  QString motivo;
  auto d = LeerTexto(datos, motivo);
  if (!d) error = QStringLiteral("%1 (%2)").arg(motivo, ruta);
  return d;
}

QByteArray ArchivoDiseno::Texto(const DisenoReporte& diseno) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  auto raiz = doc.append_child("diseno");
  raiz.append_attribute("version") = kVersion;
  raiz.append_attribute("nombre").set_value(utf8(diseno.nombre).c_str());
  Escritor e(raiz);
  e.texto("titulo", diseno.titulo);
  e.num("anchoImpresion", diseno.anchoImpresion, 0);
  if (!(diseno.pagina == ConfiguracionPagina{})) escribirPagina(raiz.append_child("pagina"), diseno.pagina);
  for (const auto& s : diseno.secciones) escribirSeccion(raiz.append_child("seccion"), s);
  std::ostringstream salida;
  doc.save(salida, "  ", pugi::format_default, pugi::encoding_utf8);
  const std::string t = salida.str();
  return QByteArray(t.data(), static_cast<qsizetype>(t.size()));
}

bool ArchivoDiseno::Guardar(const DisenoReporte& diseno, const QString& ruta, QString& error) {
  error.clear();
  if (!diseno.Validar(error)) {
    error = QStringLiteral("El diseño no se guardó: %1").arg(error);
    return false;
  }
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) {
    error = QStringLiteral("No se pudo escribir el archivo de diseño \"%1\": %2").arg(ruta, f.errorString());
    return false;
  }
  f.write(Texto(diseno));
  if (!f.commit()) {
    error = QStringLiteral("No se pudo escribir el archivo de diseño \"%1\": %2").arg(ruta, f.errorString());
    return false;
  }
  return true;
}
