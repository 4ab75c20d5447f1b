/*
 * Compiles a text catalogue of report designs into DisenoReporte objects and writes them out as
 * .vrd files with an index. Leer splits each line into words and collects them in a DisenoFuente;
 * when the next design starts or the text ends, a fresh Maquetador turns that source into a
 * finished layout. The layout runs in a fixed order: page size, target sections for the standard
 * controls, Detail columns, then every section from top to bottom. Column positions are computed
 * first because headings and totals in other sections line up with them. Errors travel back as
 * text with the line they belong to, and Leer puts the path in front. Escribir works on whatever
 * designs the earlier Leer calls have gathered.
 */
#include "GeneradorDisenos.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRectF>
#include <QSaveFile>
#include <QSet>

#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"

namespace {

// ---- Words of a line: spaces part them, double quotes keep spaces (with
// \" and \\ inside), and a word "key=value" is an attribute when the "="
// comes before any quote.

struct Palabra {
  // Quotes and escapes are already resolved here, so a quoted word cannot be told from a bare one
  // afterwards.
  QString texto;  // the value of an attribute, or the word itself
  QString clave;  // an attribute's key; empty for a plain word
};

// Splits one line into words and reports an unclosed quote as an error. Traced on: campo Total
// "Monto \"neto\"" ancho=900 it yields the plain words campo, Total and Monto "neto", then the key
// ancho with the text 900. A pair of empty quotes yields an empty word, which keeps its position
// among the others.
bool partir(const QString& linea, QList<Palabra>& r, QString& error) {
  r.clear();
  int i = 0;
  const int n = int(linea.size());
  while (i < n) {
    while (i < n && linea[i].isSpace()) ++i;
    if (i >= n) break;
    // A # counts only where a word would start; inside a word, as in formato=#,##0, it is an
    // ordinary character.
    if (linea[i] == QLatin1Char('#')) break;  // the rest is a comment
    Palabra p;
    QString actual;
    bool comillas = false, huboComillas = false;
    while (i < n && (comillas || !linea[i].isSpace())) {
      const QChar c = linea[i];
      // The backslash escapes whatever character follows it, but only between quotes; outside them
      // it is plain text.
      if (comillas && c == QLatin1Char('\\') && i + 1 < n) {
        actual += linea[i + 1];
        i += 2;
        continue;
      }
      if (c == QLatin1Char('"')) {
        comillas = !comillas;
        huboComillas = true;
        ++i;
        continue;
      }
      // Only the first = of a word splits it: a=b=c gives key a and text b=c. A word that begins
      // with = has nothing to use as a key and stays plain.
      if (c == QLatin1Char('=') && !comillas && !huboComillas && p.clave.isEmpty() && !actual.isEmpty()) {
        p.clave = actual;
        actual.clear();
        ++i;
        continue;
      }
      actual += c;
      ++i;
    }
    if (comillas) {
      error = QStringLiteral("comillas sin cerrar");
      return false;
    }
    p.texto = actual;
    r << p;
  }
  return true;
}

// One line of a section: what it adds, its plain words and attributes.
struct Orden {
  QString verbo;
  // Plain words after the verb, with the flags taken out, so their positions do not shift when a
  // flag such as negrita stands between them.
  QStringList palabras;
  QSet<QString> banderas;
  QHash<QString, QString> atributos;
  // The line in the catalogue, counted from 1, kept for error messages raised later during layout.
  int linea = 0;

  bool Tiene(const char* bandera) const { return banderas.contains(QString::fromLatin1(bandera)); }
  QString Atributo(const char* clave) const { return atributos.value(QString::fromLatin1(clave)); }
  bool TieneAtributo(const char* clave) const { return atributos.contains(QString::fromLatin1(clave)); }
};

// A section as read: the report section it will become, the orders still to be laid out and the
// least height asked for with alto=.
struct SeccionFuente {
  SeccionReporte seccion;
  QList<Orden> ordenes;
  double altoMinimo = 0;
  int linea = 0;
};

struct DisenoFuente {
  QString nombre;
  QList<int> reportes;
  QString titulo;
  QString papel = QStringLiteral("carta");
  bool horizontal = false;
  // Negative means not given; Maquetar then picks the margin from the paper, so an explicit margin
  // of 0 stays possible.
  double margen = -1;
  QString familia = QStringLiteral("Arial");
  double puntos = 8;
  QStringList estandar;
  bool sinDatos = false;
  QList<SeccionFuente> secciones;
  int linea = 0;
};

bool numero(const QString& t, double& v) {
  bool ok = false;
  v = t.toDouble(&ok);
  return ok && std::isfinite(v);
}

// "Forma de Pago" -> "FormadePago", "Clientes.Descripcion" -> "ClientesDescripcion".
QString limpio(const QString& columna) {
  // Accented letters stay. Two columns can end up with the same result ("A B" and "AB"), and
  // Agregar then reports the repeated control name.
  QString r;
  for (const QChar c : columna)
    if (c.isLetterOrNumber() || c == QLatin1Char('_')) r += c;
  return r;
}

// A format with a 0 or # marks a figure. The result decides the default width, the alignment and
// whether a column may be widened, so a change here moves whole layouts.
bool esNumerico(const QString& formato) {
  return formato.contains(QLatin1Char('0')) || formato.contains(QLatin1Char('#'));
}
bool esFecha(const QString& formato) {
  // Figures are ruled out first, so a numeric format that also contains one of the date letters is
  // not taken for a date. An empty format is neither, which makes the column a text.
  if (esNumerico(formato)) return false;
  const QString f = formato.toLower();
  return f.contains(QLatin1Char('d')) || f.contains(QLatin1Char('y')) || f.contains(QLatin1Char('m'));
}

// Width in twips for a column without ancho=. The format is looked at before the name: "#,##0"
// gives 1300 even for a column called NOMBRE, "dd/mm/yyyy" gives 1100, and the same with a
// lower-case hh gives 1700. Without a format, a name containing one of the listed words gives 3000
// and any other 1500.
double anchoPredeterminado(const QString& columna, const QString& formato) {
  if (esNumerico(formato)) return 1300;
  if (esFecha(formato)) return formato.contains(QLatin1Char('h')) ? 1700 : 1100;
  const QString c = columna.toUpper();
  for (const char* largo : {"DESCRIPCION", "NOMBRE", "CONCEPTO", "DIRECCION", "OBSERVACION", "DETALLE_NOMBRE", "CLIENTE"})
    if (c.contains(QString::fromLatin1(largo))) return 3000;
  return 1500;
}

// The values coincide with Qt::AlignLeft, AlignRight, AlignHCenter and AlignVCenter; styles
// combine one horizontal bit with kMedio.
constexpr int kIzquierda = 0x0001, kDerecha = 0x0002, kCentro = 0x0004, kMedio = 0x0080;
// The room left between two columns and between a caption and what stands
// beside it, in twips.
constexpr double kCanal = 60;

// ---- The layout of one design.

class Maquetador {
 public:
  // Keeps references to both arguments, so they must outlive the object. Names, columns and
  // headings pile up in the members, which is why each design gets its own Maquetador.
  Maquetador(const DisenoFuente& f, QString& error) : f_(f), error_(error) {}

  std::shared_ptr<DisenoReporte> Maquetar();

 private:
  // A Detail column's place; fila counts from 0 and grows when the columns do not fit on one row.
  struct Columna {
    double x = 0, ancho = 0;
    int fila = 0;
  };
  // The row being filled in a section: its top, its height and the spans
  // taken in it.
  struct Fila {
    double y = 0, alto = 0;
    QList<QPair<double, double>> ocupado;
  };

  // The false it returns lets callers report and leave in one statement. The text starts with the
  // line number because Leer puts the path and a colon in front of it.
  bool Falla(int linea, const QString& motivo) {
    error_ = QStringLiteral("%1: %2").arg(linea).arg(motivo);
    return false;
  }

  // The design's base style, adjusted by the order's own attributes. Generated controls pass
  // nullptr and get the base style alone. A puntos= that is no positive number is ignored, not
  // reported.
  EstiloTexto Estilo(const Orden* o) const {
    EstiloTexto e;
    e.familia = f_.familia;
    e.puntos = f_.puntos;
    e.alineacion = kIzquierda | kMedio;
    if (o) {
      double p = 0;
      if (o->TieneAtributo("puntos") && numero(o->Atributo("puntos"), p) && p > 0) e.puntos = p;
      if (o->Tiene("negrita")) e.negrita = true;
      // One line that runs to the box's edge (a cheque's protective fill).
      if (o->Tiene("sin-ajustar")) e.ajustar = false;
    }
    return e;
  }
  // Points times 20 give twips, times 1.4 for the line, rounded up to a multiple of 15 and at
  // least 240. For 12 points: 336 becomes 345; for 8 points: 224 becomes 225 and is raised to 240.
  double AltoLinea(double puntos) const { return std::max(240.0, std::ceil(puntos * 20 * 1.4 / 15) * 15); }

  // Reads c.formato, so the format has to be set before the call. Figures go right and the rest
  // left unless alinear= names one of the three known sides; another value changes nothing.
  void Alinear(ControlReporte& c, const Orden& o) const {
    const QString a = o.Atributo("alinear");
    int h = esNumerico(c.formato) ? kDerecha : kIzquierda;
    if (a == QLatin1String("izquierda")) h = kIzquierda;
    else if (a == QLatin1String("derecha")) h = kDerecha;
    else if (a == QLatin1String("centro")) h = kCentro;
    c.estilo.alineacion = h | kMedio;
  }

  // Starts a new row under the current one.
  void NuevaFila(Fila& fila) {
    // On a row without height only the spans are dropped and y stays, so repeated calls add no
    // blank space.
    fila.y += fila.alto;
    fila.alto = 0;
    fila.ocupado.clear();
  }
  // The half twip of tolerance lets neighbours touch: with 0 to 1500 taken, a span starting at
  // 1500 is free, while one starting at 1400 is not.
  bool Libre(const Fila& fila, double x, double ancho) const {
    for (const auto& [a, b] : fila.ocupado)
      if (x < b - 0.5 && a < x + ancho - 0.5) return false;
    return true;
  }
  // Places a span in the current row, or in a new one when it is taken;
  // answers the row's top.
  double Colocar(Fila& fila, double x, double ancho, double alto) {
    // The span is recorded after the possible row change, so it lands in the row whose top is
    // returned. The row grows to its tallest member.
    if (!Libre(fila, x, ancho)) NuevaFila(fila);
    fila.ocupado.append({x, x + ancho});
    fila.alto = std::max(fila.alto, alto);
    return fila.y;
  }

  // Copies the measures that are present and leaves the others as the caller set them, so defaults
  // must be assigned before the call. The position counts as fixed only with both x= and y=. A
  // negative or unreadable measure ends the design with an error.
  bool Geometria(const Orden& o, ControlReporte& c, bool& fija) {
    fija = o.TieneAtributo("x") && o.TieneAtributo("y");
    for (const char* clave : {"x", "y", "ancho", "alto"}) {
      if (!o.TieneAtributo(clave)) continue;
      double v = 0;
      if (!numero(o.Atributo(clave), v) || v < 0)
        return Falla(o.linea, QStringLiteral("%1 no es una medida: %2").arg(QString::fromLatin1(clave), o.Atributo(clave)));
      if (qstrcmp(clave, "x") == 0) c.izquierda = v;
      if (qstrcmp(clave, "y") == 0) c.arriba = v;
      if (qstrcmp(clave, "ancho") == 0) c.ancho = v;
      if (qstrcmp(clave, "alto") == 0) c.alto = v;
    }
    if (o.Atributo("visible") == QLatin1String("no")) c.visible = false;
    return true;
  }

  // Control names are unique across the whole design, ignoring case, because nombres_ is not
  // cleared between sections. The same column shown in two sections therefore needs nombre= on one
  // of them.
  bool Agregar(SeccionReporte& s, ControlReporte c, int linea) {
    const QString clave = c.nombre.toLower();
    if (c.nombre.isEmpty()) return Falla(linea, QStringLiteral("control sin nombre"));
    if (nombres_.contains(clave)) return Falla(linea, QStringLiteral("el nombre %1 ya está en el diseño (use nombre=)").arg(c.nombre));
    nombres_.insert(clave);
    s.controles << std::move(c);
    return true;
  }

  bool ColumnasDetalle(const SeccionFuente& detalle);
  bool Estandar(SeccionReporte& s, Fila& fila, bool arriba);
  bool Seccion(const SeccionFuente& fuente, SeccionReporte& s);
  bool Encabezados(const QString& seccion, SeccionReporte& s, Fila& fila);

  const DisenoFuente& f_;
  QString& error_;
  double ancho_ = 0;      // printable width
  double altoLinea_ = 240;
  QSet<QString> nombres_;
  QHash<QString, Columna> columnas_;   // the Detail's columns by column name (lower case)
  int reglas_ = 0;
  // A column heading that waits until the section named in seccion is laid out; campo is the
  // Detail column it belongs to.
  struct Encabezado {
    QString seccion, campo, titulo;
    Columna col;
  };
  QList<Encabezado> encabezados_;
  // Section names chosen by Maquetar, compared ignoring case in Seccion; they receive the upper
  // standard controls, the date and page numbers, and the headings that name no section.
  QString seccionArriba_, seccionPaginas_, seccionEncabezados_;
  QList<QRectF> fijos_;  // the section's controls placed by the catalogue, visible ones
};

// Shares the printable width among the Detail's fields that have no fixed position, and fills
// columnas_ and encabezados_. It must finish before any call to Seccion, since a header laid out
// ahead of the Detail already needs the headings.
bool Maquetador::ColumnasDetalle(const SeccionFuente& detalle) {
  struct Pendiente {
    const Orden* o;
    double ancho;
  };
  QList<Pendiente> campos;
  for (const Orden& o : detalle.ordenes) {
    if (o.verbo != QLatin1String("campo") || (o.TieneAtributo("x") && o.TieneAtributo("y"))) continue;
    double a = anchoPredeterminado(o.palabras.value(0), o.Atributo("formato"));
    if (o.TieneAtributo("ancho") && !numero(o.Atributo("ancho"), a))
      return Falla(o.linea, QStringLiteral("ancho no es una medida"));
    campos << Pendiente{&o, a};
  }
  // The columns stop short of a control the Detail places itself on the
  // right (a box to write the count in).
  double limite = ancho_;
  // Only a visible control starting in the right half limits the columns. With 10800 printable,
  // one at x=9000 sets the limit to 8940, and one at x=5000 is passed over.
  for (const Orden& o : detalle.ordenes) {
    double x = 0;
    if (!o.TieneAtributo("x") || !o.TieneAtributo("y") || o.Atributo("visible") == QLatin1String("no")) continue;
    if (o.verbo != QLatin1String("campo") && o.verbo != QLatin1String("texto") && o.verbo != QLatin1String("etiqueta")) continue;
    if (numero(o.Atributo("x"), x) && x > ancho_ / 2) limite = std::min(limite, x - kCanal);
  }
  double total = 0;
  for (const auto& p : campos) total += p.ancho;
  // A row narrower than the page widens its text columns to fill it.
  if (total < limite && !campos.isEmpty()) {
    double textos = 0;
    for (const auto& p : campos)
      if (!p.o->TieneAtributo("ancho") && !esNumerico(p.o->Atributo("formato")) && !esFecha(p.o->Atributo("formato")))
        textos += p.ancho;
    // Each text column without its own width gets a share of the spare room in proportion to its
    // width. With a limit of 10800 and widths 3000 (text), 1300 (figure) and 1500 (text), the
    // spare 5000 makes them 6333, 1300 and 3166. Rounding down keeps the sum, 10799, within the
    // limit.
    if (textos > 0) {
      const double extra = limite - total;
      for (auto& p : campos)
        if (!p.o->TieneAtributo("ancho") && !esNumerico(p.o->Atributo("formato")) && !esFecha(p.o->Atributo("formato")))
          p.ancho += std::floor(extra * p.ancho / textos);
      total = 0;
      for (const auto& p : campos) total += p.ancho;
    }
  }
  // Up to half as much again as the limit is squeezed onto one row; beyond that the widths stay
  // and the columns wrap. With 10800, a total of 13500 is scaled by 0.8, while 16300 goes onto
  // further rows.
  const bool ajustar = total > limite && total <= limite * 1.5;
  const double factor = ajustar ? limite / total : 1.0;
  // Narrowed to the page, no column gets narrower than the longest word of
  // its heading (in bold): the room comes from the widest column, a text
  // that may take more lines.
  std::vector<double> anchos;
  // Capped at the limit, so one column alone cannot be wider than a row.
  for (const auto& p : campos) anchos.push_back(std::min(p.ancho * factor, limite));
  if (!campos.isEmpty()) {
    double falta = 0;
    for (qsizetype i = 0; i < campos.size(); ++i) {
      qsizetype letras = 0;
      for (const QString& w : campos[i].o->palabras.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        letras = std::max(letras, w.size());
      // Room for the longest word at 13 twips per letter and point, rounded up to a multiple of
      // 15, plus the gutter. Eleven letters at 8 points need 1155 + 60 = 1215. A field without
      // heading needs just the 60.
      const double minimo = std::ceil(letras * f_.puntos * 13 / 15) * 15 + kCanal;
      if (anchos[static_cast<size_t>(i)] < minimo) {
        falta += minimo - anchos[static_cast<size_t>(i)];
        anchos[static_cast<size_t>(i)] = minimo;
      }
    }
    double suma = 0;
    for (double a : anchos) suma += a;
    // Takes back no more than was added above, and only the part that goes past the limit. With a
    // limit of 10800, 300 added and a sum of 11000, the widest column gives up 200. For columns
    // that wrap anyway, their own total takes the limit's place.
    const double sobra = std::min(falta, suma - std::max(total * factor, limite));
    const auto ancha = std::max_element(anchos.begin(), anchos.end());
    // If paying would leave the widest column under 1000, nothing is taken and the placement below
    // wraps the row instead.
    if (sobra > 0 && *ancha - sobra >= 1000) *ancha -= sobra;
  }
  double x = 0;
  int fila = 0;
  for (const auto& p : campos) {
    // The element's address gives its index in anchos, which runs parallel to campos; the list
    // must not change during this loop.
    const double a = anchos[static_cast<size_t>(&p - campos.data())];
    // Half a twip of slack keeps the fractions left by scaling from pushing the last column onto a
    // new row.
    if (x + a > limite + 0.5) {
      x = 0;
      ++fila;
    }
    // A gutter between neighbouring columns, so a figure aligned right
    // never runs into the text of the next column.
    const bool ultima =
        &p == &campos.last() || x + a + anchos[static_cast<size_t>(&p - campos.data()) + 1] > limite + 0.5;
    // Every column but the last of its row gives up the 60 twips of the gutter from its own width;
    // x still advances by the full width below.
    Columna c{std::floor(x), std::floor(a) - (ultima ? 0 : kCanal), fila};
    const QString columna = p.o->palabras.value(0);
    // The first field of a column fixes the position that totals look up later; a repeated one
    // does not move it.
    if (!columnas_.contains(columna.toLower())) columnas_.insert(columna.toLower(), c);
    const QString titulo = p.o->palabras.value(1);
    if (!titulo.isEmpty()) {
      QString destino = p.o->Atributo("encabezado");
      // Stays empty when the design has neither a PageHeader nor a ReportHeader; Maquetar then
      // stops and asks for encabezado=.
      if (destino.isEmpty()) destino = seccionEncabezados_;
      encabezados_ << Encabezado{destino, columna, titulo, c};
    }
    x += a;
  }
  return true;
}

// Puts the headings assigned to this section under everything placed so far and draws a rule below
// them. A section without headings is left untouched, rule included.
bool Maquetador::Encabezados(const QString& seccion, SeccionReporte& s, Fila& fila) {
  bool alguno = false;
  int filaActual = -1;
  for (const Encabezado& e : encabezados_) {
    if (e.seccion.compare(seccion, Qt::CaseInsensitive) != 0) continue;
    if (!alguno) {
      NuevaFila(fila);
      alguno = true;
    }
    // Headings follow the wrapping of the Detail: when the columns take two rows, so do their
    // titles.
    if (filaActual >= 0 && e.col.fila != filaActual) NuevaFila(fila);
    filaActual = e.col.fila;
    ControlReporte c;
    c.nombre = QStringLiteral("lbl") + limpio(e.campo);
    c.tipo = TipoControl::Label;
    c.texto = e.titulo;
    c.estilo = Estilo(nullptr);
    c.estilo.negrita = true;
    c.izquierda = e.col.x;
    c.ancho = e.col.ancho;
    c.alto = altoLinea_;
    // A heading wider than its column takes a second line.
    c.puedeCrecer = true;
    // Headings of figures stand over the figures.
    const auto* campo = [&]() -> const Orden* {
      // Searches every Detail for the field, because the heading keeps the column's name but not
      // its format, and the format decides the alignment.
      for (const SeccionFuente& sf : f_.secciones)
        for (const Orden& o : sf.ordenes)
          if (sf.seccion.tipo == TipoSeccion::Detail && o.verbo == QLatin1String("campo") && o.palabras.value(0) == e.campo)
            return &o;
      return nullptr;
    }();
    if (campo && esNumerico(campo->Atributo("formato"))) c.estilo.alineacion = kDerecha | kMedio;
    c.arriba = Colocar(fila, c.izquierda, c.ancho, c.alto);
    // Generated controls have no order of their own, so their errors point at the line where the
    // design starts.
    if (!Agregar(s, c, f_.linea)) return false;
  }
  if (alguno) {
    // A rule under the headings.
    NuevaFila(fila);
    ControlReporte r;
    r.nombre = QStringLiteral("linEncabezados") + limpio(s.nombre);
    r.tipo = TipoControl::Line;
    r.x1 = 0;
    r.x2 = ancho_;
    // The rule lies 15 below the top of its row, which takes 45 in all, leaving 30 of air before
    // whatever follows.
    r.y1 = r.y2 = fila.y + 15;
    r.izquierda = 0;
    r.arriba = r.y1;
    r.ancho = ancho_;
    r.alto = 0;
    fila.alto = 45;
    if (!Agregar(s, r, f_.linea)) return false;
  }
  return true;
}

// Builds the controls named by the estandar line. With arriba it stacks company, title and filter,
// otherwise it sets the date and page numbers on one row if they fit. Seccion calls it for the
// sections chosen in Maquetar, after filling fijos_.
bool Maquetador::Estandar(SeccionReporte& s, Fila& fila, bool arriba) {
  const auto quiere = [&](const char* n) { return f_.estandar.contains(QString::fromLatin1(n)); };
  auto etiqueta = [&](const char* nombre, const QString& texto, double x, double ancho, double puntos, bool negrita, int alinear) {
    ControlReporte c;
    c.nombre = QString::fromLatin1(nombre);
    c.tipo = TipoControl::Label;
    c.texto = texto;
    c.estilo = Estilo(nullptr);
    c.estilo.puntos = puntos;
    c.estilo.negrita = negrita;
    c.estilo.alineacion = alinear | kMedio;
    c.izquierda = x;
    c.ancho = ancho;
    c.alto = AltoLinea(puntos);
    return c;
  };
  // A row across the width gives way to the controls the section places
  // itself beside it (a page number on the right); a centred one keeps its
  // centre.
  auto libre = [&](ControlReporte& c, bool centrado) {
    // Needs c.arriba, so it runs after Colocar. With 10800 printable and a fixed control from 8600
    // on the same height, the right edge becomes 8540. A centred row also gives up 2260 on the
    // left and spans 2260 to 8540, still centred on 5400. The row keeps its whole span reserved in
    // fila, so nothing flows in beside it.
    double l = 0, r = ancho_;
    for (const QRectF& f : fijos_) {
      // Controls entirely above or below the row take no room from it.
      if (f.top() >= c.arriba + c.alto - 0.5 || f.bottom() <= c.arriba + 0.5) continue;
      if (f.center().x() >= ancho_ / 2) r = std::min(r, f.left() - kCanal);
      else l = std::max(l, f.right() + kCanal);
    }
    if (centrado) {
      const double m = std::max(l, ancho_ - r);
      l = m;
      r = ancho_ - m;
    }
    if (r - l < ancho_ / 3) return;  // no room beside them: the row stays whole
    c.izquierda = l;
    c.ancho = r - l;
  };
  if (arriba) {
    if (quiere("compania")) {
      ControlReporte c = etiqueta("lblCompania", QStringLiteral("(Nombre Compañía)"), 0, ancho_, f_.puntos + 2, true, kIzquierda);
      c.arriba = Colocar(fila, 0, ancho_, c.alto);
      libre(c, false);
      if (!Agregar(s, c, f_.linea)) return false;
    }
    if (quiere("titulo")) {
      ControlReporte c = etiqueta("lblTitulo", QStringLiteral("(Titulo Reporte)"), 0, ancho_, f_.puntos + 4, true, kCentro);
      c.arriba = Colocar(fila, 0, ancho_, c.alto);
      libre(c, true);
      if (!Agregar(s, c, f_.linea)) return false;
    }
    if (quiere("filtro") || quiere("filtro-lbl")) {
      ControlReporte c;
      // When both kinds are listed, the text box wins and just one filter control is made.
      c.nombre = quiere("filtro") ? QStringLiteral("fldFiltro") : QStringLiteral("lblCondicionFiltro01");
      c.tipo = quiere("filtro") ? TipoControl::TextBox : TipoControl::Label;
      c.estilo = Estilo(nullptr);
      c.estilo.cursiva = true;
      c.puedeCrecer = true;
      c.ancho = ancho_;
      c.alto = altoLinea_;
      c.arriba = Colocar(fila, 0, ancho_, c.alto);
      if (!Agregar(s, c, f_.linea)) return false;
    }
    return true;
  }
  // The print date on the left, the page numbers on the right.
  if (quiere("fecha")) {
    ControlReporte c = etiqueta("lblFechaImpresion", QStringLiteral("(Fecha Impresión)"), 0, ancho_ / 2, f_.puntos, false, kIzquierda);
    c.arriba = Colocar(fila, 0, c.ancho, c.alto);
    if (!Agregar(s, c, f_.linea)) return false;
  }
  auto numeroPagina = [&](const char* nombre, NumeroPagina n, double x, double ancho, bool visible) {
    ControlReporte c;
    c.nombre = QString::fromLatin1(nombre);
    c.tipo = TipoControl::TextBox;
    c.numeroPagina = n;
    c.visible = visible;
    c.estilo = Estilo(nullptr);
    c.estilo.alineacion = kCentro | kMedio;
    c.izquierda = x;
    c.ancho = ancho;
    c.alto = altoLinea_;
    return c;
  };
  // The two page styles exclude each other; paginas-a wins when both are listed.
  if (quiere("paginas-a")) {
    const double x = ancho_ / 2;
    ControlReporte l = etiqueta("lbNumeracionPaginas", QString(), x, ancho_ / 2, f_.puntos, false, kDerecha);
    const double y = Colocar(fila, x, l.ancho, l.alto);
    l.arriba = y;
    // The two counters stay hidden: the page text is built from them.
    ControlReporte d = numeroPagina("lbNPDesde", NumeroPagina::Actual, x, 600, false);
    ControlReporte h = numeroPagina("lbNPHasta", NumeroPagina::Total, x + 600, 600, false);
    d.arriba = h.arriba = y;
    if (!Agregar(s, d, f_.linea) || !Agregar(s, h, f_.linea) || !Agregar(s, l, f_.linea)) return false;
  } else if (quiere("paginas-b")) {
    const double x = ancho_ - 2200;
    // Shares the date's row when the width allows. With 10800 printable it starts at 8600, clear
    // of a date ending at 5400. On a ticket with 4195 printable it starts at 1995, inside the
    // date's 2097.5, and so moves to a new row.
    const double y = Colocar(fila, x, 2200, altoLinea_);
    ControlReporte a = etiqueta("lblPaginaNumero", QStringLiteral("Página"), x, 700, f_.puntos, false, kDerecha);
    ControlReporte b = numeroPagina("fldPagina", NumeroPagina::Actual, x + 700, 600, true);
    ControlReporte c = etiqueta("lblPaginaDe", QStringLiteral("de"), x + 1300, 300, f_.puntos, false, kCentro);
    ControlReporte d = numeroPagina("fldTotalPaginas", NumeroPagina::Total, x + 1600, 600, true);
    // The four pieces sit side by side, 700 + 600 + 300 + 600 = 2200, which is the span reserved
    // above.
    a.arriba = b.arriba = c.arriba = d.arriba = y;
    for (ControlReporte* p : {&a, &b, &c, &d})
      if (!Agregar(s, *p, f_.linea)) return false;
  }
  return true;
}

// Lays out one section. The cursor fila hands out positions to controls that flow, while fixed
// ones and Detail columns bypass it; fondo follows the lowest bottom edge of them all, and the
// section's height comes from both.
bool Maquetador::Seccion(const SeccionFuente& fuente, SeccionReporte& s) {
  Fila fila;
  double fondo = 0;
  const bool detalle = s.tipo == TipoSeccion::Detail;
  // Collected before anything is placed, because the standard rows laid out first have to make way
  // for controls that come later in the orders.
  fijos_.clear();
  for (const Orden& o : fuente.ordenes) {
    if (o.Atributo("visible") == QLatin1String("no") || !o.TieneAtributo("x") || !o.TieneAtributo("y")) continue;
    if (o.verbo != QLatin1String("campo") && o.verbo != QLatin1String("texto") && o.verbo != QLatin1String("total") &&
        o.verbo != QLatin1String("etiqueta"))
      continue;
    double x = 0, y = 0, a = 0, h = altoLinea_;
    // The results are not checked here; a malformed measure is reported when Geometria reads the
    // same order further down.
    numero(o.Atributo("x"), x);
    numero(o.Atributo("y"), y);
    if (!o.TieneAtributo("ancho") || !numero(o.Atributo("ancho"), a)) a = 0;
    if (o.TieneAtributo("alto")) numero(o.Atributo("alto"), h);
    // A fixed control without a width of its own is left out, so it does not narrow the standard
    // rows.
    if (a > 0) fijos_ << QRectF(x, y, a, h);
  }
  if (s.nombre.compare(seccionArriba_, Qt::CaseInsensitive) == 0 && !Estandar(s, fila, true)) return false;
  // In a header the date and page numbers come before the section's own controls. Footers are
  // excluded here and get them at the end, under their content.
  if (s.nombre.compare(seccionPaginas_, Qt::CaseInsensitive) == 0 && s.tipo != TipoSeccion::PageFooter &&
      s.tipo != TipoSeccion::ReportFooter && !Estandar(s, fila, false))
    return false;
  if (fila.alto > 0) NuevaFila(fila);
  const double baseDetalle = fila.y;
  bool enColumnas = false;
  const double mitad = std::floor(ancho_ / 2);

  for (int i = 0; i < fuente.ordenes.size(); ++i) {
    const Orden& o = fuente.ordenes[i];
    ControlReporte c;
    c.estilo = Estilo(&o);
    c.alto = AltoLinea(c.estilo.puntos);
    c.ancho = 0;
    bool fija = false;
    const QString v = o.verbo;
    if (v == QLatin1String("salto")) {
      // Ends the current row only; on an empty row it has no effect, so several in a row do not
      // stack blank lines.
      NuevaFila(fila);
      continue;
    }
    if (v == QLatin1String("columnas")) {
      if (fila.alto > 0) NuevaFila(fila);
      // Holds for the rest of the section; no order switches back to caption and value pairs.
      enColumnas = true;
      continue;
    }
    if (v == QLatin1String("campo") || v == QLatin1String("texto") || v == QLatin1String("total")) {
      c.tipo = TipoControl::TextBox;
      QString columna;
      if (v == QLatin1String("total")) {
        static const QHash<QString, FuncionResumen> funciones = {
            {QStringLiteral("suma"), FuncionResumen::Suma},       {QStringLiteral("cuenta"), FuncionResumen::Cuenta},
            {QStringLiteral("minimo"), FuncionResumen::Minimo},   {QStringLiteral("maximo"), FuncionResumen::Maximo},
            {QStringLiteral("suma-distinta"), FuncionResumen::SumaDistinta}};
        if (!funciones.contains(o.palabras.value(0)) || o.palabras.value(1).isEmpty())
          return Falla(o.linea, QStringLiteral("total <suma|cuenta|minimo|maximo|suma-distinta> <columna>"));
        c.resumen.funcion = funciones.value(o.palabras[0]);
        columna = o.palabras[1];
        c.campo = columna;
        // A group given with grupo= takes precedence over the flag pagina. With neither, the scope
        // stays at its default.
        if (o.TieneAtributo("grupo")) {
          c.resumen.ambito = AmbitoResumen::Grupo;
          c.resumen.grupo = o.Atributo("grupo");
        } else if (o.Tiene("pagina")) {
          c.resumen.ambito = AmbitoResumen::Pagina;
        }
        if (c.resumen.funcion == FuncionResumen::SumaDistinta) {
          c.resumen.campoDistinto = o.Atributo("distinto");
          if (c.resumen.campoDistinto.isEmpty()) return Falla(o.linea, QStringLiteral("suma-distinta necesita distinto=<columna>"));
        }
        // The scope is part of the name, so totals of one column at several levels can coexist:
        // Monto gives fldTotMonto_Cliente by group, fldPagMonto by page and fldTotMonto otherwise.
        // A sum and a count of the same column in the same scope collide and need nombre=.
        c.nombre = c.resumen.ambito == AmbitoResumen::Grupo ? QStringLiteral("fldTot%1_%2").arg(limpio(columna), limpio(c.resumen.grupo))
                   : c.resumen.ambito == AmbitoResumen::Pagina ? QStringLiteral("fldPag") + limpio(columna)
                                                              : QStringLiteral("fldTot") + limpio(columna);
        c.estilo.negrita = true;
      } else if (v == QLatin1String("campo")) {
        columna = o.palabras.value(0);
        if (columna.isEmpty()) return Falla(o.linea, QStringLiteral("campo sin columna"));
        c.campo = columna;
        c.nombre = QStringLiteral("fld") + limpio(columna);
      } else {
        c.nombre = o.palabras.value(0);
      }
      // Replaces the derived name before the captions below are named after it.
      if (o.TieneAtributo("nombre")) c.nombre = o.Atributo("nombre");
      c.formato = o.Atributo("formato");
      c.puedeCrecer = o.Tiene("crecer");
      Alinear(c, o);
      if (!Geometria(o, c, fija)) return false;
      // The first case that applies decides the place: fixed coordinates, the Detail's own column,
      // a total under its column, the columnas mode, and last the caption and value pairs. A total
      // with ancho= skips its column and flows.
      if (fija) {
        if (c.ancho <= 0) c.ancho = anchoPredeterminado(columna, c.formato);
      } else if (detalle && v == QLatin1String("campo") && columnas_.contains(columna.toLower())) {
        const Columna col = columnas_.value(columna.toLower());
        c.izquierda = col.x;
        c.ancho = col.ancho;
        // Wrapped columns go one text line down per row: with 8 points, row 1 lies 240 below row
        // 0. This bypasses fila, so the bottom edge is noted in fondo at once.
        c.arriba = baseDetalle + col.fila * altoLinea_;
        fondo = std::max(fondo, c.arriba + c.alto);
      } else if (v == QLatin1String("total") && columnas_.contains(columna.toLower()) && !o.TieneAtributo("ancho")) {
        const Columna col = columnas_.value(columna.toLower());
        c.izquierda = col.x;
        c.ancho = col.ancho;
        c.arriba = Colocar(fila, c.izquierda, c.ancho, c.alto);
      } else if (enColumnas) {
        // Consecutive fields of a section laid out as columns.
        double a = c.ancho > 0 ? c.ancho : anchoPredeterminado(columna, c.formato);
        a = std::min(a, ancho_);
        double x = 0;
        // Rows in this mode fill from left to right, so the end of the last span is where the next
        // field starts.
        if (!fila.ocupado.isEmpty()) x = fila.ocupado.last().second;
        if (x + a > ancho_ + 0.5) {
          NuevaFila(fila);
          x = 0;
        }
        const QString titulo = v == QLatin1String("campo") ? o.palabras.value(1) : QString();
        c.izquierda = x;
        c.ancho = a;
        c.arriba = Colocar(fila, x, a, c.alto);
        if (!titulo.isEmpty()) {
          ControlReporte l;
          // Drops the first three characters, normally fld: fldMonto becomes lblMonto. A name
          // given with nombre= loses its first three letters too.
          l.nombre = QStringLiteral("lbl") + limpio(c.nombre.mid(3));
          l.tipo = TipoControl::Label;
          l.texto = titulo;
          l.estilo = Estilo(nullptr);
          l.estilo.negrita = true;
          l.estilo.alineacion = c.estilo.alineacion;
          l.izquierda = x;
          l.ancho = a;
          l.alto = c.alto;
          // The caption takes the top first, then the value moves one height down. At 8 points a
          // row starting at 0 has the caption at 0, the value at 240 and a height of 480.
          l.arriba = c.arriba;
          c.arriba += c.alto;
          fila.alto = std::max(fila.alto, c.alto * 2);
          if (!Agregar(s, l, o.linea)) return false;
        }
      } else {
        // "Caption: value" pairs, two a row; a wide one takes the row.
        const QString titulo = v == QLatin1String("campo") ? o.palabras.value(1)
                               : v == QLatin1String("total") ? QStringLiteral("Total:")
                                                             : QString();
        // The width covers caption and value together. With 10800 printable, none given means
        // 5400, 4000 stays 4000, and 6000 exceeds the half and takes the whole row.
        const double par = c.ancho > mitad ? ancho_ : (c.ancho > 0 ? c.ancho : mitad);
        double x = 0;
        // Tries the left half, then the right half if the pair fits there, and only then a new
        // row; the pair on the right starts at the middle even when the left one is narrower.
        if (!Libre(fila, 0, par)) {
          if (par <= mitad && Libre(fila, mitad, par)) x = mitad;
          else NuevaFila(fila);
        }
        const double y = Colocar(fila, x, par, c.alto);
        // The caption as wide as its text (about half an em a letter).
        const double anchoTitulo =
            titulo.isEmpty() ? 0
                             : std::min(std::floor(par * 0.4),
                                        std::max(900.0, std::ceil((titulo.size() + 2) * c.estilo.puntos * 12 / 15) * 15));
        if (!titulo.isEmpty()) {
          ControlReporte l;
          l.nombre = QStringLiteral("lbl") + limpio(c.nombre.mid(3));
          l.tipo = TipoControl::Label;
          l.texto = titulo.endsWith(QLatin1Char(':')) ? titulo : titulo + QLatin1Char(':');
          l.estilo = Estilo(nullptr);
          l.estilo.negrita = true;
          l.izquierda = x;
          l.arriba = y;
          l.ancho = anchoTitulo;
          l.alto = c.alto;
          if (!Agregar(s, l, o.linea)) return false;
        }
        c.izquierda = x + anchoTitulo;
        c.arriba = y;
        // The pair on the left keeps clear of the caption of the one beside it.
        c.ancho = par - anchoTitulo - (x + par < ancho_ - 0.5 ? kCanal : 0);
      }
    } else if (v == QLatin1String("etiqueta")) {
      c.tipo = TipoControl::Label;
      c.nombre = o.palabras.value(0);
      c.texto = o.palabras.value(1);
      c.puedeCrecer = o.Tiene("crecer");
      Alinear(c, o);
      if (!Geometria(o, c, fija)) return false;
      if (!fija) {
        if (c.ancho <= 0) c.ancho = ancho_;
        // With x= alone the label keeps that left edge and takes its top from the row.
        c.arriba = Colocar(fila, c.izquierda, c.ancho, c.alto);
      }
    } else if (v == QLatin1String("linea")) {
      c.tipo = TipoControl::Line;
      c.nombre = o.palabras.value(0);
      // The counter runs through the whole design, so unnamed rules in different sections do not
      // repeat a name.
      if (c.nombre.isEmpty()) c.nombre = QStringLiteral("linRegla%1").arg(++reglas_);
      // Giving one coordinate makes all four compulsory: a missing one reads as empty text, which
      // is no number, and the design fails.
      const bool coordenadas = o.TieneAtributo("x1") || o.TieneAtributo("y1") || o.TieneAtributo("x2") || o.TieneAtributo("y2");
      if (coordenadas) {
        double* destino[] = {&c.x1, &c.y1, &c.x2, &c.y2};
        const char* claves[] = {"x1", "y1", "x2", "y2"};
        for (int k = 0; k < 4; ++k) {
          if (!numero(o.Atributo(claves[k]), *destino[k]))
            return Falla(o.linea, QStringLiteral("la línea necesita x1= y1= x2= y2="));
        }
      } else {
        // A rule across the width, on a thin row of its own.
        if (fila.alto > 0) NuevaFila(fila);
        c.x1 = 0;
        c.x2 = ancho_;
        // The rule runs through the middle of a band 60 high; the cursor then stands below it on
        // an empty row.
        c.y1 = c.y2 = fila.y + 30;
        fila.y += 60;
        fila.alto = 0;
        fila.ocupado.clear();
      }
      // The box is derived from the end points, in whichever direction the line was given, because
      // the section's height is worked out from arriba and alto.
      c.izquierda = std::min(c.x1, c.x2);
      c.arriba = std::min(c.y1, c.y2);
      c.ancho = std::abs(c.x2 - c.x1);
      c.alto = std::abs(c.y2 - c.y1);
      fija = true;
    } else if (v == QLatin1String("subreporte") || v == QLatin1String("codigo") || v == QLatin1String("imagen") ||
               v == QLatin1String("grafico")) {
      c.nombre = o.palabras.value(0);
      if (v == QLatin1String("subreporte")) {
        c.tipo = TipoControl::SubReport;
        c.ancho = ancho_;
        c.alto = 300;
      } else if (v == QLatin1String("codigo")) {
        c.tipo = TipoControl::Barcode;
        c.campo = o.palabras.value(1);
        c.ancho = 2880;
        c.alto = 720;
        if (o.TieneAtributo("simbologia")) {
          bool ok = false;
          c.simbologia = o.Atributo("simbologia").toInt(&ok);
          if (!ok) return Falla(o.linea, QStringLiteral("simbologia no es un número"));
        }
        c.mostrarTextoCodigo = !o.Tiene("sin-texto");
      } else if (v == QLatin1String("imagen")) {
        c.tipo = TipoControl::Image;
        c.campo = o.Atributo("campo");
        c.ancho = 1440;
        c.alto = 1440;
        c.estirar = o.Tiene("estirar");
      } else {
        c.tipo = TipoControl::Chart;
        c.campo = o.Atributo("categoria");
        c.series = o.Atributo("series").split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Any tipo= other than lineas, or none, draws bars.
        c.tipoGrafico = o.Atributo("tipo") == QLatin1String("lineas") ? TipoGrafico::Lineas : TipoGrafico::Barras;
        c.tituloGrafico = o.Atributo("titulo");
        c.ancho = ancho_;
        c.alto = 4320;
      }
      // Comes after the default sizes of each kind, so ancho= and alto= replace them. Without both
      // coordinates the control goes onto a row of its own, below the current one.
      if (!Geometria(o, c, fija)) return false;
      if (!fija) {
        if (fila.alto > 0) NuevaFila(fila);
        c.arriba = Colocar(fila, c.izquierda, c.ancho, c.alto);
      }
    } else {
      return Falla(o.linea, QStringLiteral("orden desconocida: %1").arg(v));
    }
    if (c.nombre.isEmpty()) return Falla(o.linea, QStringLiteral("%1 sin nombre").arg(v));
    fondo = std::max(fondo, c.arriba + c.alto);
    if (!Agregar(s, c, o.linea)) return false;
  }
  // The headings follow the section's own controls, so in a PageHeader they end up directly above
  // the Detail's rows.
  if (!Encabezados(s.nombre, s, fila)) return false;
  if (s.nombre.compare(seccionPaginas_, Qt::CaseInsensitive) == 0 &&
      (s.tipo == TipoSeccion::PageFooter || s.tipo == TipoSeccion::ReportFooter)) {
    if (fila.alto > 0) NuevaFila(fila);
    if (!Estandar(s, fila, false)) return false;
  }
  // A caption placed over where a total under its column ended up stands
  // just before that total instead.
  for (ControlReporte& l : s.controles) {
    if (l.tipo != TipoControl::Label) continue;
    for (const ControlReporte& t : s.controles) {
      // Only visible boxes with a summary function count as totals; an ordinary field may overlap
      // a caption without moving it.
      if (t.tipo != TipoControl::TextBox || t.resumen.funcion == FuncionResumen::Ninguna || !t.visible) continue;
      const QRectF a(l.izquierda, l.arriba, l.ancho, l.alto), b(t.izquierda, t.arriba, t.ancho, t.alto);
      if (!a.intersects(b) || a.intersected(b).width() < 1 || a.intersected(b).height() < 1) continue;
      // With a total at 4000 and a caption 1500 wide, the caption moves to 2440 and ends 60 short
      // of the total. With the total at 1000 it would start left of the page, so it starts at 0
      // and is cut to 940.
      l.izquierda = std::max(0.0, t.izquierda - kCanal - l.ancho);
      l.ancho = std::min(l.ancho, t.izquierda - kCanal - l.izquierda);
      l.estilo.alineacion = kDerecha | kMedio;
    }
  }
  // Every Detail gets this zero-sized control unless the design says sin-datos. The name is fixed,
  // so a second Detail in such a design fails as a repeated name.
  if (detalle && !f_.sinDatos) {
    ControlReporte d;
    d.nombre = QStringLiteral("DataControl1");
    d.tipo = TipoControl::DataControl;
    d.ancho = 0;
    d.alto = 0;
    if (!Agregar(s, d, fuente.linea)) return false;
  }
  // Hidden controls count as well, so the section keeps room for them.
  for (const ControlReporte& c : s.controles)
    if (c.visible || c.tipo != TipoControl::DataControl) fondo = std::max(fondo, c.arriba + c.alto);
  fondo = std::max(fondo, fila.y + fila.alto);
  // Adds 30 below the lowest edge, but alto= can ask for more: a bottom at 480 gives 510, or 600
  // with alto=600. A section with nothing in it has just its minimum, 0 by default.
  s.alto = std::max(fuente.altoMinimo, fondo > 0 ? fondo + 30 : 0.0);
  return true;
}

// Runs the whole layout and returns nullptr, with the reason in error_, at the first thing that
// does not fit. The steps depend on one another: printable width, section names, columns, then
// sections.
std::shared_ptr<DisenoReporte> Maquetador::Maquetar() {
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = f_.nombre;
  d->titulo = f_.titulo.isEmpty() ? f_.nombre : f_.titulo;
  ConfiguracionPagina& p = d->pagina;
  // Sizes in twips, 1440 to the inch, before horizontal swaps them: carta is 8.5 by 11 inches.
  static const QHash<QString, QPair<double, double>> papeles = {
      {QStringLiteral("carta"), {12240, 15840}},      {QStringLiteral("oficio"), {12240, 20160}},
      {QStringLiteral("media-carta"), {12240, 7920}}, {QStringLiteral("a4"), {11906, 16838}},
      {QStringLiteral("ticket"), {4535, 15840}}};
  if (!papeles.contains(f_.papel)) {
    Falla(f_.linea, QStringLiteral("papel desconocido: %1").arg(f_.papel));
    return nullptr;
  }
  const auto [ancho, alto] = papeles.value(f_.papel);
  p.ancho = f_.horizontal ? alto : ancho;
  p.alto = f_.horizontal ? ancho : alto;
  p.orientacion = f_.horizontal ? 2 : 1;
  const double margen = f_.margen >= 0 ? f_.margen : (f_.papel == QLatin1String("ticket") ? 170 : 720);
  p.margenIzquierdo = p.margenDerecho = p.margenSuperior = p.margenInferior = margen;
  // For carta with the default margin, 12240 - 2 * 720 = 10800; turned horizontal it is 15840 -
  // 1440 = 14400.
  ancho_ = p.ancho - 2 * margen;
  altoLinea_ = AltoLinea(f_.puntos);

  // Where the standard controls and the headings go.
  auto primera = [&](TipoSeccion t) -> QString {
    for (const SeccionFuente& s : f_.secciones)
      if (s.seccion.tipo == t) return s.seccion.nombre;
    return {};
  };
  // The first section of a type in catalogue order is taken, with fallbacks: the upper controls go
  // to the PageHeader or else the ReportHeader, and the page row to the PageFooter, PageHeader or
  // ReportFooter, in that order.
  seccionArriba_ = primera(TipoSeccion::PageHeader);
  if (seccionArriba_.isEmpty()) seccionArriba_ = primera(TipoSeccion::ReportHeader);
  seccionPaginas_ = primera(TipoSeccion::PageFooter);
  if (seccionPaginas_.isEmpty()) seccionPaginas_ = primera(TipoSeccion::PageHeader);
  if (seccionPaginas_.isEmpty()) seccionPaginas_ = primera(TipoSeccion::ReportFooter);
  const bool arriba = f_.estandar.contains(QStringLiteral("titulo")) || f_.estandar.contains(QStringLiteral("compania")) ||
                      f_.estandar.contains(QStringLiteral("filtro")) || f_.estandar.contains(QStringLiteral("filtro-lbl"));
  // Without this check the standard controls would silently be missing, since no section's name
  // would match the empty one.
  if (arriba && seccionArriba_.isEmpty()) {
    Falla(f_.linea, QStringLiteral("el título, la compañía o el filtro necesitan un PageHeader o un ReportHeader"));
    return nullptr;
  }
  const bool abajo = f_.estandar.contains(QStringLiteral("fecha")) || f_.estandar.contains(QStringLiteral("paginas-a")) ||
                     f_.estandar.contains(QStringLiteral("paginas-b"));
  if (abajo && seccionPaginas_.isEmpty()) {
    Falla(f_.linea, QStringLiteral("la fecha y las páginas necesitan un PageFooter, PageHeader o ReportFooter"));
    return nullptr;
  }
  seccionEncabezados_ = primera(TipoSeccion::PageHeader);
  if (seccionEncabezados_.isEmpty()) seccionEncabezados_ = primera(TipoSeccion::ReportHeader);

  const SeccionFuente* detalle = nullptr;
  // With several Details the last one supplies the columns.
  for (const SeccionFuente& s : f_.secciones)
    if (s.seccion.tipo == TipoSeccion::Detail) detalle = &s;
  if (!detalle) {
    Falla(f_.linea, QStringLiteral("el diseño no tiene Detail"));
    return nullptr;
  }
  if (!ColumnasDetalle(*detalle)) return nullptr;
  // Catches a misspelt encabezado= as well as a missing header; otherwise the heading would simply
  // not appear.
  for (const Encabezado& e : encabezados_) {
    bool existe = false;
    for (const SeccionFuente& s : f_.secciones) existe = existe || s.seccion.nombre.compare(e.seccion, Qt::CaseInsensitive) == 0;
    if (!existe) {
      Falla(f_.linea, QStringLiteral("los títulos de %1 no tienen sección donde ir (encabezado=)").arg(e.campo));
      return nullptr;
    }
  }
  for (const SeccionFuente& sf : f_.secciones) {
    // Works on a copy, so the source stays as it was read while the copy receives its controls.
    SeccionReporte s = sf.seccion;
    if (!Seccion(sf, s)) return nullptr;
    d->secciones << s;
  }
  QString motivo;
  if (!d->Validar(motivo)) {
    Falla(f_.linea, QStringLiteral("el diseño %1 no es válido: %2").arg(f_.nombre, motivo));
    return nullptr;
  }
  return d;
}

}  // namespace

// ---- Reading a catalogue file.

bool GeneradorDisenos::Leer(const QString& ruta, const QByteArray& texto, QString& error) {
  const QString grupo = QFileInfo(ruta).completeBaseName();
  // Lines ending in CR LF work too: the carriage return left by the split counts as a space in
  // partir.
  const QStringList lineas = QString::fromUtf8(texto).split(QLatin1Char('\n'));
  DisenoFuente actual;
  bool hay = false;
  QString motivo;
  QSet<QString> vistos;
  // Designs from catalogues read earlier count too, so a name is unique over all Leer calls,
  // ignoring case.
  for (const Diseno& d : disenos_) vistos.insert(d.diseno->nombre.toLower());

  auto fallo = [&](int linea, const QString& m) {
    error = QStringLiteral("%1:%2: %3").arg(ruta).arg(linea).arg(m);
    return false;
  };
  // Lays out the design being read, if there is one, and stores it with its report numbers and
  // group. Needed both when the next design begins and at the end of the text. A failure stops the
  // reading, but designs already stored stay in disenos_.
  auto cerrar = [&]() -> bool {
    if (!hay) return true;
    QString e;
    Maquetador m(actual, e);
    std::shared_ptr<DisenoReporte> d = m.Maquetar();
    if (!d) {
      error = QStringLiteral("%1:%2 (%3)").arg(ruta, e, actual.nombre);
      return false;
    }
    disenos_ << Diseno{d, actual.reportes, grupo};
    hay = false;
    return true;
  };

  for (int i = 0; i < lineas.size(); ++i) {
    const int n = i + 1;
    QList<Palabra> palabras;
    if (!partir(lineas[i], palabras, motivo)) return fallo(n, motivo);
    if (palabras.isEmpty()) continue;
    Orden o;
    o.verbo = palabras[0].texto;
    o.linea = n;
    if (!palabras[0].clave.isEmpty()) return fallo(n, QStringLiteral("se esperaba una orden"));
    for (int k = 1; k < palabras.size(); ++k) {
      static const QSet<QString> banderas = {QStringLiteral("negrita"), QStringLiteral("crecer"),   QStringLiteral("estirar"),
                                             QStringLiteral("sin-texto"), QStringLiteral("repetir"), QStringLiteral("pagina"),
                                             QStringLiteral("horizontal"), QStringLiteral("sin-ajustar")};
      // The quotes are gone by now, so even a quoted "negrita" is taken as a flag and not as text.
      // Attributes are kept whatever their key, and a repeated key keeps its last value.
      if (palabras[k].clave.isEmpty() && banderas.contains(palabras[k].texto)) o.banderas.insert(palabras[k].texto);
      else if (palabras[k].clave.isEmpty()) o.palabras << palabras[k].texto;
      else o.atributos.insert(palabras[k].clave, palabras[k].texto);
    }
    const QString& v = o.verbo;
    if (v == QLatin1String("diseno")) {
      // The previous design must be laid out before actual is reset, otherwise it would be lost.
      if (!cerrar()) return false;
      actual = DisenoFuente();
      actual.nombre = o.palabras.value(0);
      actual.linea = n;
      if (actual.nombre.isEmpty()) return fallo(n, QStringLiteral("diseno sin nombre"));
      if (vistos.contains(actual.nombre.toLower())) return fallo(n, QStringLiteral("el diseño %1 ya existe").arg(actual.nombre));
      vistos.insert(actual.nombre.toLower());
      hay = true;
      continue;
    }
    if (!hay) return fallo(n, QStringLiteral("%1 fuera de un diseño").arg(v));
    const bool cabecera = actual.secciones.isEmpty();
    if (v == QLatin1String("reportes") || v == QLatin1String("titulo") || v == QLatin1String("pagina") ||
        v == QLatin1String("fuente") || v == QLatin1String("estandar") || v == QLatin1String("sin-datos")) {
      // The header orders apply to the whole design, hence their place before its first section.
      if (!cabecera) return fallo(n, QStringLiteral("%1 va antes de las secciones").arg(v));
      if (v == QLatin1String("reportes")) {
        for (const QString& p : o.palabras) {
          // A dash stands for no number, so a design can be listed without belonging to any
          // report.
          if (p == QLatin1String("-")) continue;
          bool ok = false;
          const int r = p.toInt(&ok);
          if (!ok || r < 0) return fallo(n, QStringLiteral("número de reporte no válido: %1").arg(p));
          actual.reportes << r;
        }
      } else if (v == QLatin1String("titulo")) {
        actual.titulo = o.palabras.value(0);
      } else if (v == QLatin1String("pagina")) {
        // The paper has to be named and is checked later, in Maquetar: with "pagina horizontal"
        // the name stays empty and the layout rejects it.
        actual.papel = o.palabras.value(0);
        actual.horizontal = o.Tiene("horizontal");
        if (o.TieneAtributo("margenes") && !numero(o.Atributo("margenes"), actual.margen))
          return fallo(n, QStringLiteral("margenes no es una medida"));
      } else if (v == QLatin1String("fuente")) {
        actual.familia = o.palabras.value(0, actual.familia);
        if (o.palabras.size() > 1 && (!numero(o.palabras[1], actual.puntos) || actual.puntos <= 0))
          return fallo(n, QStringLiteral("puntos no válidos"));
      } else if (v == QLatin1String("estandar")) {
        static const QStringList conocidos = {QStringLiteral("titulo"),    QStringLiteral("compania"),
                                              QStringLiteral("filtro"),    QStringLiteral("filtro-lbl"),
                                              QStringLiteral("fecha"),     QStringLiteral("paginas-a"),
                                              QStringLiteral("paginas-b")};
        for (const QString& p : o.palabras) {
          if (!conocidos.contains(p)) return fallo(n, QStringLiteral("control estándar desconocido: %1").arg(p));
          actual.estandar << p;
        }
      } else {
        actual.sinDatos = true;
      }
      continue;
    }
    if (v == QLatin1String("seccion")) {
      SeccionFuente s;
      s.linea = n;
      s.seccion.nombre = o.palabras.value(0);
      if (s.seccion.nombre.isEmpty()) return fallo(n, QStringLiteral("seccion sin nombre"));
      // A section named after its type needs no tipo=; any other name does.
      const QString tipo = o.TieneAtributo("tipo") ? o.Atributo("tipo") : s.seccion.nombre;
      if (!DisenoReporte::TipoDesdeNombre(tipo, s.seccion.tipo))
        return fallo(n, QStringLiteral("tipo de sección desconocido: %1 (use tipo=)").arg(tipo));
      s.seccion.campoGrupo = o.Atributo("grupo");
      if (s.seccion.tipo == TipoSeccion::GroupHeader && s.seccion.campoGrupo.isEmpty())
        return fallo(n, QStringLiteral("el encabezado de grupo %1 necesita grupo=<columna>").arg(s.seccion.nombre));
      s.seccion.repetirEnCadaPagina = o.Tiene("repetir");
      const QString np = o.Atributo("nueva-pagina");
      if (np == QLatin1String("antes")) s.seccion.nuevaPagina = NuevaPagina::Antes;
      else if (np == QLatin1String("despues")) s.seccion.nuevaPagina = NuevaPagina::Despues;
      else if (np == QLatin1String("ambas")) s.seccion.nuevaPagina = NuevaPagina::AntesYDespues;
      else if (!np.isEmpty()) return fallo(n, QStringLiteral("nueva-pagina=antes|despues|ambas"));
      if (o.TieneAtributo("alto") && !numero(o.Atributo("alto"), s.altoMinimo))
        return fallo(n, QStringLiteral("alto no es una medida"));
      s.seccion.controles.clear();
      actual.secciones << s;
      continue;
    }
    static const QStringList controles = {
        QStringLiteral("campo"),  QStringLiteral("total"),      QStringLiteral("etiqueta"), QStringLiteral("texto"),
        QStringLiteral("linea"),  QStringLiteral("subreporte"), QStringLiteral("codigo"),   QStringLiteral("imagen"),
        QStringLiteral("grafico"), QStringLiteral("columnas"),  QStringLiteral("salto")};
    if (!controles.contains(v)) return fallo(n, QStringLiteral("orden desconocida: %1").arg(v));
    if (cabecera) return fallo(n, QStringLiteral("%1 antes de la primera sección").arg(v));
    // There is a section to append to, because the check on cabecera has just ruled out the empty
    // list.
    actual.secciones.last().ordenes << o;
  }
  return cerrar();
}

// Brings the folder in line with the designs read: changed files first, then the removal of
// leftovers, the index last. A failed save returns before anything is deleted, so the previous
// index is still there.
bool GeneradorDisenos::Escribir(const QString& carpeta, QString& error) const {
  if (!QDir().mkpath(carpeta)) {
    error = QStringLiteral("no se puede crear %1").arg(carpeta);
    return false;
  }
  QSet<QString> escritos;
  QByteArray indice;
  for (const Diseno& d : disenos_) {
    const QString ruta = carpeta + QLatin1Char('/') + d.diseno->nombre + QStringLiteral(".vrd");
    const QByteArray texto = ArchivoDiseno::Texto(*d.diseno);
    // Untouched files keep their time, so nothing that reads them rebuilds.
    QFile viejo(ruta);
    // A file that does not exist yet cannot be opened, counts as different and is written.
    const bool igual = viejo.open(QIODevice::ReadOnly) && viejo.readAll() == texto;
    viejo.close();
    if (!igual && !ArchivoDiseno::Guardar(*d.diseno, ruta, error)) return false;
    escritos.insert(d.diseno->nombre + QStringLiteral(".vrd"));
    QStringList numeros;
    for (int r : d.reportes) numeros << QString::number(r);
    // One line per design, tab separated: name, report numbers parted by spaces, group. A design
    // Ventas with reports 12 and 40 from ventas.txt gives Ventas, "12 40" and ventas.
    indice += (d.diseno->nombre + QLatin1Char('\t') + numeros.join(QLatin1Char(' ')) + QLatin1Char('\t') + d.grupo + QLatin1Char('\n')).toUtf8();
  }
  // Removes every .vrd file that matches no current design, whoever put it there, so the folder
  // must hold only generated designs.
  for (const QString& viejo : QDir(carpeta).entryList({QStringLiteral("*.vrd")}, QDir::Files))
    if (!escritos.contains(viejo)) QFile::remove(carpeta + QLatin1Char('/') + viejo);
  // The index is replaced only by commit; if writing fails, the old one remains whole.
  QSaveFile f(carpeta + QStringLiteral("/indice.tsv"));
  if (!f.open(QIODevice::WriteOnly) || f.write(indice) != indice.size() || !f.commit()) {
    error = QStringLiteral("no se puede escribir el índice en %1").arg(carpeta);
    return false;
  }
  return true;
}
