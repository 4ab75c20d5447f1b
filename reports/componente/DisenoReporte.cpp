/*
 * Finds sections and controls in a report design, checks that the design is consistent, and
 * converts section and control kinds to and from their names. Validar goes through the page, then
 * the sections in order, then the controls, and stops at the first fault. The controls wait for a
 * second pass because their totals may name group headers that the first pass collects. The name
 * tables serve both directions, so a name given by NombreTipo is recognised by TipoDesdeNombre.
 */
#include "DisenoReporte.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

struct NombreSeccion {
  TipoSeccion tipo;
  const char* nombre;
};
// Searched from start to end by kind or by name, so the order of the rows here has no effect; the
// order of sections comes from the enum values through orden.
constexpr NombreSeccion kSecciones[] = {
    {TipoSeccion::ReportHeader, "ReportHeader"}, {TipoSeccion::PageHeader, "PageHeader"},
    {TipoSeccion::GroupHeader, "GroupHeader"},   {TipoSeccion::Detail, "Detail"},
    {TipoSeccion::GroupFooter, "GroupFooter"},   {TipoSeccion::PageFooter, "PageFooter"},
    {TipoSeccion::ReportFooter, "ReportFooter"},
};

struct NombreControl {
  TipoControl tipo;
  const char* nombre;
};
constexpr NombreControl kControles[] = {
    {TipoControl::Label, "Label"},         {TipoControl::TextBox, "TextBox"},
    {TipoControl::Line, "Line"},           {TipoControl::Shape, "Shape"},
    {TipoControl::DataControl, "DataControl"}, {TipoControl::SubReport, "SubReport"},
    {TipoControl::Barcode, "Barcode"},     {TipoControl::Image, "Image"},
    {TipoControl::Chart, "Chart"},
};

// Larger than any paper: a number past it is a damaged design.
constexpr double kMedidaMaxima = 1440.0 * 200;

// The limit is 288000 twips, or 200 inches. A value that is not a number fails both comparisons,
// so it is refused too.
bool medidaValida(double v) { return v >= 0 && v <= kMedidaMaxima; }
// Positions may be negative, unlike sizes, but are bounded equally on both sides.
bool coordenadaValida(double v) { return v >= -kMedidaMaxima && v <= kMedidaMaxima; }

// The place of a kind in the order of a design's sections.
int orden(TipoSeccion t) { return static_cast<int>(t); }

// Lowers only A to Z, for instance 'A' (65) to 'a' (97); other characters come back unchanged.
// That is enough because names with non-ASCII characters never reach the comparison.
char16_t minuscula(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

bool igualesAscii(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (minuscula(a[i].unicode()) != minuscula(b[i].unicode())) return false;
  return true;
}

// Whether the names of the design's sections and controls are all plain
// ASCII and no two of them are equal without regard to case (for such
// names that is what comparing their lowered copies finds). The names are
// sorted by a hash of their lowered letters; those of equal hash are then
// compared.
bool nombresAsciiDistintos(const DisenoReporte& d) {
  // The names are views into the design's own strings, so the keys are good only while the design
  // stays unchanged.
  struct Clave {
    quint64 hash;
    QStringView nombre;
  };
  std::vector<Clave> claves;
  qsizetype total = d.secciones.size();
  for (const auto& s : d.secciones) total += s.controles.size();
  claves.reserve(size_t(total));
  // A false here means only that a name is not plain ASCII. The whole function then returns false,
  // and Validar falls back to lowered copies, which may still find the names distinct.
  const auto agregar = [&claves](QStringView n) {
    quint64 h = 1469598103934665603ull;  // FNV-1a
    for (const QChar c : n) {
      if (c.unicode() >= 0x80) return false;
      // Hashing the lowered letter gives "Detail" and "DETAIL" the same hash, so the sort brings
      // them together.
      h = (h ^ minuscula(c.unicode())) * 1099511628211ull;
    }
    claves.push_back({h, n});
    return true;
  };
  for (const auto& s : d.secciones) {
    if (!agregar(s.nombre)) return false;
    for (const auto& c : s.controles)
      if (!agregar(c.nombre)) return false;
  }
  std::sort(claves.begin(), claves.end(), [](const Clave& a, const Clave& b) { return a.hash < b.hash; });
  // Each key is compared with all later ones of the same hash, not just its neighbour: different
  // names can share a hash, and two equal names might have such a name between them.
  for (size_t i = 0; i < claves.size(); ++i)
    for (size_t j = i + 1; j < claves.size() && claves[j].hash == claves[i].hash; ++j)
      if (igualesAscii(claves[i].nombre, claves[j].nombre)) return false;
  return true;
}

}  // namespace

// Returns the first match, or null when there is none. The pointer leads into the design's own
// list, so it should not be kept across changes to that list.
SeccionReporte* DisenoReporte::Seccion(const QString& n) {
  for (auto& s : secciones)
    if (s.nombre.compare(n, Qt::CaseInsensitive) == 0) return &s;
  return nullptr;
}

const SeccionReporte* DisenoReporte::Seccion(const QString& n) const {
  return const_cast<DisenoReporte*>(this)->Seccion(n);
}

// Searches section by section and returns the first match. In a design that passed Validar,
// control names are unique across all sections, so there is no other.
ControlReporte* DisenoReporte::Control(const QString& n) {
  for (auto& s : secciones)
    for (auto& c : s.controles)
      if (c.nombre.compare(n, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

const ControlReporte* DisenoReporte::Control(const QString& n) const {
  return const_cast<DisenoReporte*>(this)->Control(n);
}

// Group headers can occur several times; for them this gives the first in the design's order, or
// null if no section has the kind.
const SeccionReporte* DisenoReporte::SeccionDeTipo(TipoSeccion tipo) const {
  for (const auto& s : secciones)
    if (s.tipo == tipo) return &s;
  return nullptr;
}

bool DisenoReporte::Validar(QString& error) const {
  // Stores the reason and returns false, so each failed check is a single return.
  const auto mal = [&](const QString& texto) {
    error = texto;
    return false;
  };
  if (nombre.trimmed().isEmpty()) return mal(QStringLiteral("El diseño no tiene nombre."));
  // Written as a negated range so that a size that is not a number is refused; zero is refused as
  // well, though margins may be zero.
  if (!(pagina.ancho > 0 && pagina.ancho <= kMedidaMaxima && pagina.alto > 0 && pagina.alto <= kMedidaMaxima))
    return mal(QStringLiteral("El tamaño de página del diseño no es válido."));
  for (double m : {pagina.margenIzquierdo, pagina.margenDerecho, pagina.margenSuperior, pagina.margenInferior})
    if (!medidaValida(m)) return mal(QStringLiteral("Los márgenes del diseño no son válidos."));
  if (!medidaValida(anchoImpresion)) return mal(QStringLiteral("El ancho de impresión del diseño no es válido."));

  // Names are compared without regard to case. When every name is plain
  // ASCII and no two are the same, which a sound design always shows, one
  // sort of the names says so and no lowered copy of each is made;
  // otherwise the names are checked one by one below, in order, so that the
  // first fault found is the one reported.
  const bool nombresDistintos = nombresAsciiDistintos(*this);
  // Stays empty when the names are already known to be distinct, so the lookups in it then find
  // nothing. Otherwise it gathers the lowered names of sections and controls alike, and a control
  // cannot take a section's name.
  QSet<QString> nombres;
  QStringList gruposAbiertos;  // names of the group headers, outermost first
  QSet<QString> encabezadosGrupo;
  int ultimo = -1;
  int pies = 0;
  bool hayDetalle = false;
  for (const auto& s : secciones) {
    // The lowered name is needed only to look for it among the others, and
    // for a group header's, which the summaries name.
    const bool conClave = !nombresDistintos || s.tipo == TipoSeccion::GroupHeader;
    // An empty key stands for "not lowered"; the blank-name check below then looks at the original
    // name instead.
    const QString clave = conClave ? s.nombre.toLower() : QString();
    if (conClave ? clave.trimmed().isEmpty() : QStringView(s.nombre).trimmed().isEmpty())
      return mal(QStringLiteral("Una sección del diseño no tiene nombre."));
    if (nombres.contains(clave)) return mal(QStringLiteral("El nombre \"%1\" está repetido en el diseño.").arg(s.nombre));
    if (!nombresDistintos) nombres.insert(clave);
    if (!medidaValida(s.alto)) return mal(QStringLiteral("La altura de la sección \"%1\" no es válida.").arg(s.nombre));
    const int o = orden(s.tipo);
    const bool repetible = s.tipo == TipoSeccion::GroupHeader || s.tipo == TipoSeccion::GroupFooter;
    // Places may not go down, and only group headers and group footers may repeat: two GroupHeader
    // sections in a row pass, a second Detail is refused.
    if (o < ultimo || (o == ultimo && !repetible))
      return mal(QStringLiteral("La sección \"%1\" está fuera de orden en el diseño.").arg(s.nombre));
    ultimo = o;
    if (s.tipo == TipoSeccion::GroupHeader) {
      if (s.campoGrupo.trimmed().isEmpty())
        return mal(QStringLiteral("El grupo \"%1\" no indica la columna por la que agrupa.").arg(s.nombre));
      // Nothing is taken off this list when a footer comes; after the loop only its size and
      // whether it is empty are used.
      gruposAbiertos << s.nombre;
      encabezadosGrupo.insert(clave);
    } else if (s.tipo == TipoSeccion::GroupFooter) {
      ++pies;
    } else if (s.tipo == TipoSeccion::Detail) {
      hayDetalle = true;
    }
  }
  // Only the numbers are compared: two headers with one footer are refused, whatever their names.
  if (pies != gruposAbiertos.size())
    return mal(QStringLiteral("Los encabezados y pies de grupo del diseño no se corresponden."));
  if (!gruposAbiertos.isEmpty() && !hayDetalle)
    return mal(QStringLiteral("El diseño agrupa pero no tiene sección de detalle."));

  // Runs after all sections are known, so a total in an early section can name a group declared
  // further on.
  for (const auto& s : secciones) {
    for (const auto& c : s.controles) {
      // With distinct names already proved, only blank ones remain to be refused.
      if (nombresDistintos) {
        if (QStringView(c.nombre).trimmed().isEmpty())
          return mal(QStringLiteral("Un control de la sección \"%1\" no tiene nombre.").arg(s.nombre));
      } else {
        const QString clave = c.nombre.toLower();
        if (clave.trimmed().isEmpty())
          return mal(QStringLiteral("Un control de la sección \"%1\" no tiene nombre.").arg(s.nombre));
        if (nombres.contains(clave))
          return mal(QStringLiteral("El nombre \"%1\" está repetido en el diseño.").arg(c.nombre));
        nombres.insert(clave);
      }
      for (double v : {c.ancho, c.alto, c.grosor, c.radio})
        if (!medidaValida(v)) return mal(QStringLiteral("La medida del control \"%1\" no es válida.").arg(c.nombre));
      for (double v : {c.izquierda, c.arriba, c.x1, c.y1, c.x2, c.y2})
        if (!coordenadaValida(v)) return mal(QStringLiteral("La medida del control \"%1\" no es válida.").arg(c.nombre));
      // Zero is refused and 1000 points is still accepted; the negated form also refuses a size
      // that is not a number.
      if (!(c.estilo.puntos > 0 && c.estilo.puntos <= 1000))
        return mal(QStringLiteral("El tamaño de letra del control \"%1\" no es válido.").arg(c.nombre));
      if (c.resumen.funcion != FuncionResumen::Ninguna) {
        // A count may go without a column; the other summary functions need one.
        if (c.campo.isEmpty() && c.resumen.funcion != FuncionResumen::Cuenta)
          return mal(QStringLiteral("El total \"%1\" no indica la columna que suma.").arg(c.nombre));
        if (c.resumen.funcion == FuncionResumen::SumaDistinta && c.resumen.campoDistinto.isEmpty())
          return mal(QStringLiteral("La suma distinta \"%1\" no indica su segunda columna.").arg(c.nombre));
        // The set holds lowered header names whichever way the names were checked, so a total
        // naming "GRUPO1" finds a header called "Grupo1".
        if (c.resumen.ambito == AmbitoResumen::Grupo && !encabezadosGrupo.contains(c.resumen.grupo.toLower()))
          return mal(QStringLiteral("El total \"%1\" nombra un grupo que el diseño no tiene.").arg(c.nombre));
      }
    }
  }
  error.clear();
  return true;
}

// Gives a null string for a kind that is not in the table.
QString DisenoReporte::NombreTipo(TipoSeccion tipo) {
  for (const auto& n : kSecciones)
    if (n.tipo == tipo) return QString::fromLatin1(n.nombre);
  return {};
}

QString DisenoReporte::NombreTipo(TipoControl tipo) {
  for (const auto& n : kControles)
    if (n.tipo == tipo) return QString::fromLatin1(n.nombre);
  return {};
}

// The match is exact, so "detail" is not taken for "Detail", unlike the lookups of sections and
// controls by name. When nothing matches, tipo keeps the value it had.
bool DisenoReporte::TipoDesdeNombre(const QString& nombre, TipoSeccion& tipo) {
  for (const auto& n : kSecciones)
    if (nombre == QLatin1String(n.nombre)) {
      tipo = n.tipo;
      return true;
    }
  return false;
}

bool DisenoReporte::TipoDesdeNombre(const QString& nombre, TipoControl& tipo) {
  for (const auto& n : kControles)
    if (nombre == QLatin1String(n.nombre)) {
      tipo = n.tipo;
      return true;
    }
  return false;
}

// Same exact match for a Latin-1 view, which spares the caller from building a QString.
bool DisenoReporte::TipoDesdeNombre(QLatin1StringView nombre, TipoSeccion& tipo) {
  for (const auto& n : kSecciones)
    if (nombre == QLatin1StringView(n.nombre)) {
      tipo = n.tipo;
      return true;
    }
  return false;
}

// As with the other overloads, tipo is written only on a match, so callers must check the result
// before using it.
bool DisenoReporte::TipoDesdeNombre(QLatin1StringView nombre, TipoControl& tipo) {
  for (const auto& n : kControles)
    if (nombre == QLatin1StringView(n.nombre)) {
      tipo = n.tipo;
      return true;
    }
  return false;
}
