// The text writers of the export: one HTML page, a character grid, rich text.
#include <QBuffer>
#include <QMap>
#include <QStringList>
#include <algorithm>

#include "ExportacionArchivo.h"
#include "GuardadoArchivo.h"

namespace {

// ---- HTML

QString pt(double twips) { return QString::number(twips / 20.0, 'f', 2) + QStringLiteral("pt"); }

// An invalid colour means none and is written as transparent. Alpha goes from 0 to 1 with three
// places: red with alpha 128 gives rgba(255,0,0,0.502).
QString colorCss(const QColor& c) {
  if (!c.isValid()) return QStringLiteral("transparent");
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(c.red())
      .arg(c.green())
      .arg(c.blue())
      .arg(QString::number(c.alphaF(), 'f', 3));
}

// A font family inside a quoted CSS value in an attribute: only what a
// family name is made of.
QString familiaCss(const QString& familia) {
  QString r;
  for (const QChar c : familia)
    if (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') r += c;
  // With nothing left of the name, a generic family keeps the CSS value from being empty.
  return r.isEmpty() ? QStringLiteral("sans-serif") : r;
}

QString textoHtml(const QString& texto) {
  // Escaping comes first: done later, it would turn the entities and the br tags added below into
  // visible text. A CR LF pair becomes one LF before the breaks are made, so it gives a single
  // break.
  QString r = texto.toHtmlEscaped();
  r.replace(u'\'', QStringLiteral("&#39;"));
  r.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  r.replace(u'\n', QStringLiteral("<br>"));
  return r;
}

// Places an element from the top left corner of its page, which the style sheet makes the origin:
// a left of 1440 twips becomes 72.00pt.
QString cajaCss(const QRectF& r) {
  return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
      .arg(pt(r.left()), pt(r.top()), pt(r.width()), pt(r.height()));
}

// Appends the markup of one element to h. The elements follow each other in the page's own order,
// so a later one lies over an earlier one, as when drawn.
void elementoHtml(QString& h, const ElementoPagina& e) {
  switch (e.tipo) {
    case ElementoPagina::Tipo::Texto: {
      const EstiloTexto& s = e.estilo;
      const int a = s.alineacion;
      const QString horizontal = (a & Qt::AlignRight)     ? QStringLiteral("right")
                                 : (a & Qt::AlignHCenter) ? QStringLiteral("center")
                                 : (a & Qt::AlignJustify) ? QStringLiteral("justify")
                                                          : QStringLiteral("left");
      // The text box is a flex column, so its vertical place is set by justify-content, while the
      // horizontal one goes to text-align on the inner span.
      const QString vertical = (a & Qt::AlignBottom)    ? QStringLiteral("flex-end")
                               : (a & Qt::AlignVCenter) ? QStringLiteral("center")
                                                        : QStringLiteral("flex-start");
      // One call fills the nine marks %1 to %9 and a second one %10. The text itself is joined on
      // after both, so a "%1" inside it stays as written.
      h += QStringLiteral("<div class=\"t\" style=\"") + cajaCss(e.caja) +
           QStringLiteral("justify-content:%1;font-family:'%2';font-size:%3pt;color:%4;background:%5;"
                          "font-weight:%6;font-style:%7;text-decoration:%8;white-space:%9\"><span style=\""
                          "text-align:%10\">")
               .arg(vertical, familiaCss(s.familia), QString::number(s.puntos, 'f', 1), colorCss(s.color),
                    colorCss(s.fondo), s.negrita ? QStringLiteral("bold") : QStringLiteral("normal"),
                    s.cursiva ? QStringLiteral("italic") : QStringLiteral("normal"),
                    s.subrayado ? QStringLiteral("underline") : QStringLiteral("none"),
                    s.ajustar ? QStringLiteral("pre-wrap") : QStringLiteral("pre"))
               .arg(horizontal) +
           textoHtml(e.texto) + QStringLiteral("</span></div>\n");
      break;
    }
    case ElementoPagina::Tipo::Linea: {
      // A line may run upwards or to the left. The picture starts at the top left of its
      // normalized box, and both ends are measured from there.
      const QRectF r = QRectF(e.caja.topLeft(), e.caja.bottomRight()).normalized();
      const auto rel = [&](double v, double o) { return QString::number((v - o) / 20.0, 'f', 2); };
      // The line's coordinates in points, the unit of the box: the view box
      // says so.
      const double w = qMax(1.0, r.width()), hh = qMax(1.0, r.height());
      // A level or upright line has a box with no height or no width; the minimum of one twip
      // keeps the view box from being empty. The inline overflow overrides the hidden one of the
      // style sheet, so the stroke's thickness is not cut off.
      h += QStringLiteral("<svg style=\"left:%1;top:%2;overflow:visible\" width=\"%3\" height=\"%4\" "
                          "viewBox=\"0 0 %5 %6\">")
               .arg(pt(r.left()), pt(r.top()), pt(w), pt(hh), QString::number(w / 20.0, 'f', 2),
                    QString::number(hh / 20.0, 'f', 2)) +
           QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/></svg>\n")
               .arg(rel(e.caja.left(), r.left()), rel(e.caja.top(), r.top()), rel(e.caja.right(), r.left()),
                    rel(e.caja.bottom(), r.top()), colorCss(e.colorLinea),
                    QString::number(qMax(1.0, e.grosor) / 20.0, 'f', 2));
      break;
    }
    case ElementoPagina::Tipo::Rectangulo:
      // With border-box the border is drawn inside the given size, so a thick border does not make
      // the box larger than the layout says.
      h += QStringLiteral("<div style=\"") + cajaCss(e.caja) +
           QStringLiteral("box-sizing:border-box;border:%1 solid %2;background:%3\"></div>\n")
               .arg(pt(qMax(0.0, e.grosor)), colorCss(e.colorLinea), colorCss(e.estilo.fondo));
      break;
    case ElementoPagina::Tipo::Imagen: {
      if (e.imagen.isNull()) break;
      QByteArray png;
      QBuffer b(&png);
      b.open(QIODevice::WriteOnly);
      e.imagen.save(&b, "PNG");
      // The picture travels inside the page as base64, so the HTML needs no other file beside it.
      h += QStringLiteral("<img alt=\"\" style=\"") + cajaCss(e.caja) + QStringLiteral("\" src=\"data:image/png;base64,") +
           QString::fromLatin1(png.toBase64()) + QStringLiteral("\">\n");
      break;
    }
  }
}

// ---- text grid

constexpr double kTwipsColumna = 144;  // 10 characters an inch
constexpr double kTwipsLinea = 240;    // 6 lines an inch

// A position or size on the grid, within a page's reach whatever the
// layout gave (a damaged design may give anything, not a number included).
int enRejilla(double twips, double paso, int minimo) {
  constexpr double kMaximo = 100 * 1440;  // a hundred inches
  if (!(twips == twips)) return minimo;     // NaN
  // The value is bounded before the division, so the rounding stays within an int even for an
  // infinite size. A top of 2000 twips on lines of 240 gives row 8; the bound itself gives row 600
  // or column 1000.
  return qMax(minimo, qRound(qBound(0.0, twips, kMaximo) / paso));
}

// The lines a text takes in its box, wrapped by words at the box's width.
QStringList lineasTexto(const ElementoPagina& e, int ancho) {
  // The width must be at least 1, which enRejilla's minimum gives: with 0 the piece cut from a
  // long word would be empty and the loop would not end.
  QStringList r;
  QString t = e.texto;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (QString parrafo : t.split(u'\n')) {
    parrafo.replace(u'\t', u' ');
    // A paragraph that fits, or that may not wrap, keeps its spaces as they are; one that is
    // wrapped has its runs of spaces reduced to one.
    if (!e.estilo.ajustar || parrafo.size() <= ancho) {
      r << parrafo;
      continue;
    }
    QString linea;
    for (const QString& palabra : parrafo.split(u' ', Qt::SkipEmptyParts)) {
      QString resto = palabra;
      while (!resto.isEmpty()) {
        // With a width of 5, "ab cdefghi" gives "ab", "cdefg" and "hi": the line so far is put
        // away first, then the long word is cut, and its rest starts the next line.
        const QString prueba = linea.isEmpty() ? resto : linea + u' ' + resto;
        if (prueba.size() <= ancho) {
          linea = prueba;
          resto.clear();
        } else if (linea.isEmpty()) {  // a word longer than the box
          r << resto.left(ancho);
          resto = resto.mid(ancho);
        } else {
          r << linea;
          linea.clear();
        }
      }
    }
    r << linea;
  }
  return r;
}

// ---- RTF

QString escaparRtf(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (const QChar c : texto) {
    const ushort u = c.unicode();
    // The backslash and the braces are RTF's own marks, so they get a backslash before them. The
    // space after \line and \tab below ends the control word and does not print.
    if (c == u'\\' || c == u'{' || c == u'}') {
      r += u'\\';
      r += c;
    } else if (c == u'\n') {
      r += QStringLiteral("\\line ");
    } else if (c == u'\t') {
      r += QStringLiteral("\\tab ");
    } else if (u == u'\r' || u < 0x20) {
      // other control characters have no place in a text
    } else if (u < 0x80) {
      r += c;
    } else {
      // Every UTF-16 unit as a signed 16-bit number, "?" for readers
      // without Unicode.
      r += QStringLiteral("\\u%1?").arg(static_cast<qint16>(u));
    }
  }
  return r;
}

// Texts of a page in reading order: by line (tops closer than this are one
// line), then from the left.
constexpr double kToleranciaLinea = 60;

// The pointers lead into the page's own elements, so the page must outlive the list. A null
// pointer ends each line.
QList<const ElementoPagina*> textosEnOrden(const PaginaReporte& pagina) {
  QList<const ElementoPagina*> t;
  for (const ElementoPagina& e : pagina.elementos)
    if (e.tipo == ElementoPagina::Tipo::Texto && !e.texto.isEmpty()) t << &e;
  std::stable_sort(t.begin(), t.end(), [](const ElementoPagina* a, const ElementoPagina* b) {
    return a->caja.top() < b->caja.top();
  });
  // Lines: a run of texts whose tops stay within the tolerance of the first.
  QList<const ElementoPagina*> r;
  // The distance is measured from the first text of the line, not from the one before: tops of
  // 100, 150 and 170 give one line of the first two, and 170 starts another, being 70 below 100.
  for (int i = 0; i < t.size();) {
    int j = i + 1;
    while (j < t.size() && t[j]->caja.top() - t[i]->caja.top() <= kToleranciaLinea) ++j;
    QList<const ElementoPagina*> linea = t.mid(i, j - i);
    std::stable_sort(linea.begin(), linea.end(), [](const ElementoPagina* a, const ElementoPagina* b) {
      return a->caja.left() < b->caja.left();
    });
    r << linea;
    r << nullptr;  // end of line
    i = j;
  }
  return r;
}

}  // namespace

namespace ExportacionArchivo {

bool EscribirHTML(const DocumentoReporte& documento, const QString& ruta, QString* error) {
  const double ancho = documento.pagina.ancho, alto = documento.pagina.alto;
  QString h;
  // Each page is a positioned box that cuts off what goes beyond it, and its elements are placed
  // absolutely inside it.
  h += QStringLiteral(
           "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n<style>\n"
           "body{background:#808080;margin:0;padding:12pt 0}\n"
           ".pagina{position:relative;background:#fff;margin:0 auto 12pt auto;overflow:hidden}\n"
           ".pagina>div,.pagina>svg,.pagina>img{position:absolute;overflow:hidden}\n"
           ".t{display:flex;flex-direction:column}\n.t>span{display:block;width:100%}\n"
           "</style></head><body>\n")
           .arg(textoHtml(documento.nombre));
  for (const PaginaReporte& p : documento.paginas) {
    h += QStringLiteral("<div class=\"pagina\" style=\"width:%1;height:%2\">\n").arg(pt(ancho), pt(alto));
    for (const ElementoPagina& e : p.elementos) elementoHtml(h, e);
    h += QStringLiteral("</div>\n");
  }
  h += QStringLiteral("</body></html>\n");
  return GuardarArchivoEntero(ruta, h.toUtf8(), error);
}

// Puts each text at a row and column of a character grid. The map keeps just the rows in use,
// sorted by number, and a form feed parts the pages.
bool EscribirTexto(const DocumentoReporte& documento, const QString& ruta, QString* error,
                   const QString& separadorTexto) {
  QString salida;
  for (int np = 0; np < documento.paginas.size(); ++np) {
    QMap<int, QString> filas;
    const PaginaReporte& pagina = documento.paginas.at(np);
    QList<const ElementoPagina*> textos;
    for (const ElementoPagina& e : pagina.elementos)
      if (e.tipo == ElementoPagina::Tipo::Texto && !e.texto.isEmpty()) textos << &e;
    // A row can only grow at its end, so the texts are taken from left to right.
    std::stable_sort(textos.begin(), textos.end(), [](const ElementoPagina* a, const ElementoPagina* b) {
      return a->caja.left() < b->caja.left();
    });
    for (const ElementoPagina* e : textos) {
      const int fila = enRejilla(e->caja.top(), kTwipsLinea, 0);
      const int columna = enRejilla(e->caja.left(), kTwipsColumna, 0);
      const int ancho = enRejilla(e->caja.width(), kTwipsColumna, 1);
      const int alto = enRejilla(e->caja.height(), kTwipsLinea, 1);
      const QStringList lineas = lineasTexto(*e, ancho);
      // Lines beyond the height of the box are dropped, so a long text does not run into the rows
      // below it.
      for (int i = 0; i < lineas.size() && i < qMax(alto, 1); ++i) {
        QString linea = lineas.at(i);
        // Alignment is done with spaces before the text: four characters in a box of ten get six
        // when right aligned and three when centred.
        if (linea.size() < ancho) {
          const int sobra = ancho - int(linea.size());
          if (e->estilo.alineacion & Qt::AlignRight)
            linea = QString(sobra, u' ') + linea;
          else if (e->estilo.alineacion & Qt::AlignHCenter)
            linea = QString(sobra / 2, u' ') + linea;
        }
        while (linea.endsWith(u' ')) linea.chop(1);
        if (linea.trimmed().isEmpty()) continue;
        QString& f = filas[fila + i];
        while (f.endsWith(u' ')) f.chop(1);
        // With 3 characters in the row and a text for column 8, five spaces are added.
        if (f.size() < columna)
          f += QString(columna - f.size(), u' ');
        else if (!f.isEmpty())
          f += separadorTexto;  // the place is taken: after what is there
        f += linea;
      }
    }
    if (np > 0) salida += u'\f';
    int ultima = -1;
    for (auto it = filas.cbegin(); it != filas.cend(); ++it) {
      // The empty rows in between become empty lines: with rows 2 and 5 in use, two empty lines
      // come before each of them.
      salida += QString(it.key() - ultima - 1, u'\n');
      salida += it.value();
      salida += u'\n';
      ultima = it.key();
    }
  }
  return GuardarArchivoEntero(ruta, salida.toUtf8(), error);
}

bool EscribirRTF(const DocumentoReporte& documento, const QString& ruta, QString* error) {
  // The font table: every family the texts use, in order of appearance.
  QStringList familias{QStringLiteral("Arial")};
  for (const PaginaReporte& p : documento.paginas)
    for (const ElementoPagina& e : p.elementos)
      if (e.tipo == ElementoPagina::Tipo::Texto && !familias.contains(e.estilo.familia)) familias << e.estilo.familia;
  QString r = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
  for (int i = 0; i < familias.size(); ++i) {
    QString f = familias.at(i);
    // A semicolon ends an entry of the font table, so it cannot stand inside a name.
    f.remove(u';');
    r += QStringLiteral("{\\f%1 %2;}").arg(i).arg(escaparRtf(f));
  }
  r += QStringLiteral("}\n{\\info{\\title %1}}\n").arg(escaparRtf(documento.nombre));
  // RTF measures paper and margins in twips, as the design does, so rounding is enough.
  const auto papel = [](double twips) { return qRound(twips); };
  r += QStringLiteral("\\paperw%1\\paperh%2\\margl%3\\margr%4\\margt%5\\margb%6\n")
           .arg(papel(documento.pagina.ancho))
           .arg(papel(documento.pagina.alto))
           .arg(papel(documento.pagina.margenIzquierdo))
           .arg(papel(documento.pagina.margenDerecho))
           .arg(papel(documento.pagina.margenSuperior))
           .arg(papel(documento.pagina.margenInferior));
  for (int np = 0; np < documento.paginas.size(); ++np) {
    if (np > 0) r += QStringLiteral("\\page\n");
    bool inicioLinea = true;
    for (const ElementoPagina* e : textosEnOrden(documento.paginas.at(np))) {
      if (!e) {
        r += QStringLiteral("\\par\n");
        inicioLinea = true;
        continue;
      }
      // Texts on the same line are parted by a tab, since their exact places are not kept.
      if (!inicioLinea) r += QStringLiteral("\\tab ");
      inicioLinea = false;
      const EstiloTexto& s = e->estilo;
      // The size goes in half points, so 10.5 points is written as 21. The space before the text
      // ends the last control word, and the braces keep the format from reaching the next text.
      // The text is filled in last, so that no later call takes a percent sign in it for a mark.
      r += QStringLiteral("{\\f%1\\fs%2%3%4%5 %6}")
               .arg(familias.indexOf(s.familia))
               .arg(qMax(2, qRound(s.puntos * 2)))
               .arg(s.negrita ? QStringLiteral("\\b") : QString())
               .arg(s.cursiva ? QStringLiteral("\\i") : QString())
               .arg(s.subrayado ? QStringLiteral("\\ul") : QString())
               .arg(escaparRtf(e->texto));
    }
  }
  r += QStringLiteral("}\n");
  // Everything above is ASCII.
  return GuardarArchivoEntero(ruta, r.toLatin1(), error);
}

}  // namespace ExportacionArchivo
