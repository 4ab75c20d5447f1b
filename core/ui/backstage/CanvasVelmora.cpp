/*
 * Assembles the illustration and the two logos as SVG Tiny 1.2 markup, despite the Xaml in the
 * method names. Small helpers turn geometry into path data, contorno and relleno wrap that data in
 * path elements, and the construir functions append them in painting order, so later shapes cover
 * earlier ones. The public methods keep finished drawings in static strings, where empty means not
 * built yet. A call to XamlLogotipo with SinCache empties the stored logo, and the next call
 * without it chooses again by date.
 */
#include "ui/backstage/CanvasVelmora.h"

#include <QPointF>
#include <QVector>

#include <array>
#include <cmath>

#include "texto/cStringBuilder.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Colours of the drawings.
const QString kTrazoIlustracion = QStringLiteral("#05301f");
const QString kRellenoHoja = QStringLiteral("#cde5c0");
const QString kVerdeLogo = QStringLiteral("#00301d");
const QString kTintaNavidad = QStringLiteral("#231f20");

QString n(double v) { return QString::number(v, 'f', 3); }

// The first point moves the pen, the rest draw lines, and Z closes the shape back to the first
// point.
QString poligono(const QVector<QPointF>& puntos) {
  QString d;
  for (qsizetype i = 0; i < puntos.size(); ++i)
    d += (i == 0 ? QStringLiteral("M ") : QStringLiteral(" L ")) + n(puntos[i].x()) + QLatin1Char(' ') +
         n(puntos[i].y());
  return d + QStringLiteral(" Z");
}

// A leaf from its base to its tip, as wide as asked at its middle.
QString hoja(QPointF base, QPointF punta, double ancho) {
  const QPointF medio = (base + punta) / 2.0;
  const QPointF dir = punta - base;
  const double largo = std::hypot(dir.x(), dir.y());
  // A leaf of no length gets a null normal, which avoids dividing by zero and collapses the shape
  // to a point.
  const QPointF normal = largo > 0 ? QPointF(-dir.y() / largo, dir.x() / largo) : QPointF();
  // A quadratic curve passes its middle only half way to the control point, so an offset of ancho
  // on each side makes the leaf ancho wide in all: 11 gives 5.5 either side.
  const QPointF c1 = medio + normal * ancho;
  const QPointF c2 = medio - normal * ancho;
  return QStringLiteral("M %1 %2 Q %3 %4 %5 %6 Q %7 %8 %1 %2 Z")
      .arg(n(base.x()), n(base.y()), n(c1.x()), n(c1.y()), n(punta.x()), n(punta.y()), n(c2.x()), n(c2.y()));
}

// Drawn as two half arcs, from the leftmost point to the rightmost and back, because an SVG arc
// whose ends coincide draws nothing.
QString circulo(double cx, double cy, double r) {
  return QStringLiteral("M %1 %2 A %3 %3 0 1 0 %4 %2 A %3 %3 0 1 0 %1 %2 Z").arg(n(cx - r), n(cy), n(r), n(cx + r));
}

QString estrella(double cx, double cy, double r) {
  QVector<QPointF> p;
  // Ten corners 36 degrees apart alternate between the outer and the inner radius, 7 and 2.94 for
  // a star of radius 7. The first is at -90 degrees, which points up because y grows downwards in
  // SVG.
  for (int i = 0; i < 10; ++i) {
    const double radio = i % 2 == 0 ? r : r * 0.42;
    const double a = -kPi / 2 + i * kPi / 5;
    p << QPointF(cx + radio * std::cos(a), cy + radio * std::sin(a));
  }
  return poligono(p);
}

QString contorno(const QString& d, const QString& trazo, const QString& grosor) {
  return QStringLiteral("<path d=\"%1\" stroke=\"%2\" stroke-width=\"%3\" stroke-linecap=\"round\" fill=\"%4\"/>")
      .arg(d, trazo, grosor, kRellenoHoja);
}

QString relleno(const QString& d, const QString& color, const QString& transformacion = QString()) {
  QString t;
  // The leading space is part of the attribute, so an element without a transformation gets no
  // stray gap.
  if (!transformacion.isEmpty()) t = QStringLiteral(" transform=\"%1\"").arg(transformacion);
  return QStringLiteral("<path d=\"%1\" fill=\"%2\"%3/>").arg(d, color, t);
}

// Leaves the svg element open; the caller must append the closing tag. The viewBox repeats the
// width and height, so the coordinates of the drawings are in the same units as the size.
void abrir(cStringBuilder& sb, const char* ancho, const char* alto) {
  sb.Append(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
                           "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">")
                .arg(QLatin1String(ancho), QLatin1String(alto)));
}

// The name of the program in seven letters of three strokes each, every
// letter drawn in a box 26 wide and 40 high.
const std::array<std::array<const char*, 3>, 7>& letras() {
  static const std::array<std::array<const char*, 3>, 7> l = {{
      // V
      {"M 0 0 L 6 0 L 15 40 L 11 40 Z", "M 20 0 L 26 0 L 15 40 L 11 40 Z", "M 10 35 L 16 35 L 15 40 L 11 40 Z"},
      // E
      {"M 0 0 L 26 0 L 26 6 L 6 6 L 6 40 L 0 40 Z", "M 6 17 L 22 17 L 22 23 L 6 23 Z",
       "M 6 34 L 26 34 L 26 40 L 6 40 Z"},
      // L
      {"M 0 0 L 6 0 L 6 40 L 0 40 Z", "M 6 34 L 26 34 L 26 40 L 6 40 Z", "M 0 0 L 12 0 L 12 5 L 0 5 Z"},
      // M
      {"M 0 0 L 6 0 L 6 40 L 0 40 Z", "M 20 0 L 26 0 L 26 40 L 20 40 Z",
       "M 6 0 L 13 18 L 20 0 L 20 9 L 13 27 L 6 9 Z"},
      // O
      {"M 0 20 A 13 20 0 0 1 26 20 L 20 20 A 7 14 0 0 0 6 20 Z",
       "M 26 20 A 13 20 0 0 1 0 20 L 6 20 A 7 14 0 0 0 20 20 Z", "M 13 14 Q 17 20 13 26 Q 9 20 13 14 Z"},
      // R
      {"M 0 0 L 6 0 L 6 40 L 0 40 Z", "M 6 0 L 14 0 A 10 11 0 0 1 14 22 L 6 22 L 6 16 L 14 16 A 4 5 0 0 0 14 6 L 6 6 Z",
       "M 10 22 L 17 22 L 26 40 L 19 40 Z"},
      // A
      {"M 11 0 L 15 0 L 6 40 L 0 40 Z", "M 11 0 L 15 0 L 26 40 L 20 40 Z", "M 6 25 L 20 25 L 21.5 31 L 4.5 31 Z"},
  }};
  return l;
}

void agregarLetras(cStringBuilder& sb, const QString& color, double x0, double paso, double y0, double escala) {
  for (size_t i = 0; i < letras().size(); ++i) {
    // SVG applies the scale first and the move second, so paso counts in units of the whole
    // drawing, not of the letter. At scale 1.35 a 26 wide letter takes 35.1, and a step of 44
    // leaves a gap of 8.9.
    const QString t = QStringLiteral("translate(%1 %2) scale(%3)").arg(n(x0 + static_cast<double>(i) * paso), n(y0),
                                                                      n(escala));
    for (const char* d : letras()[i]) sb.Append(relleno(QString::fromLatin1(d), color, t));
  }
}

// Six leaves round a centre, the emblem of the logo.
void agregarEmblema(cStringBuilder& sb, QPointF centro, double radio, const QString& trazo, const QString& grosor) {
  // The leaves stand 60 degrees apart, the first pointing up. With a radius of 44 each runs from
  // 5.28 to 44 from the centre, which leaves a small opening in the middle.
  for (int i = 0; i < 6; ++i) {
    const double a = -kPi / 2 + i * kPi / 3;
    const QPointF base = centro + QPointF(std::cos(a), std::sin(a)) * (radio * 0.12);
    const QPointF punta = centro + QPointF(std::cos(a), std::sin(a)) * radio;
    sb.Append(contorno(hoja(base, punta, radio * 0.22), trazo, grosor));
  }
}

QString construirIlustracion() {
  cStringBuilder sb;
  abrir(sb, CanvasVelmora::kAnchoIlustracion, CanvasVelmora::kAltoIlustracion);
  sb.Append(QStringLiteral("<g>"));
  // The stem, then five leaves from the bottom up, alternating sides.
  sb.Append(contorno(QStringLiteral("M 33.5 287 C 28 200 40 120 34 14 L 38 14 C 44 120 32 200 37.5 287 Z"),
                     kTrazoIlustracion, QStringLiteral("3.0")));
  // Heights where the leaves meet the stem. Each tip lies 38 higher, so the top leaf goes from 62
  // to 24 and stays below the stem's end at 14.
  const double alturas[] = {245, 200, 155, 110, 62};
  for (int i = 0; i < 5; ++i) {
    const bool izquierda = i % 2 == 0;
    const QPointF base(36, alturas[i]);
    const QPointF punta(izquierda ? 5 : 66, alturas[i] - 38);
    sb.Append(contorno(hoja(base, punta, 11), kTrazoIlustracion, QStringLiteral("3.0")));
  }
  sb.Append(QStringLiteral("</g></svg>"));
  return sb.ToString();
}

QString construirLogoNormal() {
  cStringBuilder sb;
  abrir(sb, CanvasVelmora::kAnchoLogo, CanvasVelmora::kAltoLogo);
  sb.Append(QStringLiteral("<g><g>"));
  agregarEmblema(sb, QPointF(49.2, 49.2), 44, kVerdeLogo, QStringLiteral("4.0"));
  sb.Append(QStringLiteral("</g><g>"));
  // Letters 40 high starting at 29.2 have their middle at 49.2, level with the centre of the
  // emblem.
  agregarLetras(sb, kVerdeLogo, 108, 32, 29.2, 1.0);
  sb.Append(QStringLiteral("</g></g></svg>"));
  return sb.ToString();
}

struct Degradado {
  QString de, a;
};

QString construirLogoNavidad() {
  cStringBuilder sb;
  abrir(sb, CanvasVelmora::kAnchoLogoNavidad, CanvasVelmora::kAltoLogoNavidad);

  // Baubles, holly leaves and ribbon pieces, six of each, with their shading.
  const double bolasX[] = {180, 230, 280, 330, 380, 430};
  const Degradado bolas[] = {{"#ff6b6b", "#a40000"}, {"#ffd86b", "#b07800"}, {"#7fb2ff", "#12408f"},
                             {"#ff6b6b", "#a40000"}, {"#9be58f", "#1f6b14"}, {"#ffd86b", "#b07800"}};
  sb.Append(QStringLiteral("<defs>"));
  // The gradients are numbered 1 to 18 in blocks of six: baubles, holly leaves, ribbon pieces. The
  // shapes below take them in this same order. Only the first block reads bolas, which has just
  // six entries.
  for (int i = 0; i < 18; ++i) {
    const int tipo = i / 6;
    QString de, a;
    if (tipo == 0) {
      de = bolas[i].de;
      a = bolas[i].a;
    } else if (tipo == 1) {
      de = QStringLiteral("#5fbf4a");
      a = QStringLiteral("#0d4a1c");
    } else {
      de = QStringLiteral("#ff4d4d");
      a = QStringLiteral("#8a0000");
    }
    // The first two stops share a colour, so the fill stays flat up to 55 percent and only then
    // shades towards the darker one.
    sb.Append(QStringLiteral("<linearGradient id=\"navidad%1\" x1=\"0.2\" y1=\"0.1\" x2=\"0.8\" y2=\"0.9\">"
                             "<stop offset=\"0\" stop-color=\"%2\"/><stop offset=\"0.55\" stop-color=\"%3\"/>"
                             "<stop offset=\"1\" stop-color=\"%4\"/></linearGradient>")
                  .arg(i + 1)
                  .arg(de, de, a));
  }
  sb.Append(QStringLiteral("</defs><g>"));

  sb.Append(QStringLiteral("<g>"));
  agregarLetras(sb, kTintaNavidad, 150, 44, 92, 1.35);
  sb.Append(QStringLiteral("</g>"));

  int degradado = 1;
  // Each call uses up the next gradient, so the three loops below must keep the order and the
  // counts of the definitions; a nineteenth call would refer to a gradient that isn't defined.
  auto conDegradado = [&](const QString& d) {
    sb.Append(QStringLiteral("<path d=\"%1\" fill=\"url(#navidad%2)\"/>").arg(d).arg(degradado++));
  };
  for (int i = 0; i < 6; ++i) conDegradado(circulo(bolasX[i], i % 2 == 0 ? 40 : 56, 14));
  for (int i = 0; i < 6; ++i) {
    // The angles run from 1.05 to 1.95 times pi, where the sine is negative, so the leaves fan out
    // upwards from their common base; the factor 0.45 flattens the fan.
    const double a = kPi * (1.05 + i * 0.18);
    const QPointF base(70, 166);
    conDegradado(hoja(base, base + QPointF(std::cos(a), std::sin(a) * 0.45) * 34, 7));
  }
  for (int i = 0; i < 6; ++i) {
    const double x = 160 + i * 50;
    // An arrowhead pointing right, 20 wide, with a notch 4 deep in its left side.
    conDegradado(poligono({QPointF(x, 160), QPointF(x + 20, 168), QPointF(x, 176), QPointF(x + 4, 168)}));
  }
  // Solid: the caps of the baubles and three holly berries.
  for (int i = 0; i < 6; ++i) {
    // The top edge of the bauble, 26 for one centred at 40. The cap then spans 20 to 27 and
    // overlaps the bauble by one unit, so no gap shows.
    const double y = (i % 2 == 0 ? 40 : 56) - 14;
    sb.Append(relleno(poligono({QPointF(bolasX[i] - 5, y - 6), QPointF(bolasX[i] + 5, y - 6),
                                QPointF(bolasX[i] + 5, y + 1), QPointF(bolasX[i] - 5, y + 1)}),
                      QStringLiteral("#c8a032")));
  }
  // The berries come after the holly leaves, so they lie over the point where the leaves meet; the
  // middle one sits 4 higher than its neighbours.
  for (int i = 0; i < 3; ++i)
    sb.Append(relleno(circulo(62 + i * 8, i == 1 ? 160 : 164, 4), QStringLiteral("#c40018")));

  sb.Append(QStringLiteral("<g>"));
  agregarEmblema(sb, QPointF(70, 92), 58, kTrazoIlustracion, QStringLiteral("3.0"));
  sb.Append(QStringLiteral("</g>"));

  sb.Append(QStringLiteral("<g>"));
  const QPointF estrellas[] = {{150, 18}, {205, 10}, {258, 22}, {306, 8}, {356, 20}, {405, 9}, {455, 24}};
  for (const QPointF& p : estrellas) sb.Append(relleno(estrella(p.x(), p.y(), 7), QStringLiteral("#8fbbe0")));
  sb.Append(QStringLiteral("</g>"));

  sb.Append(QStringLiteral("</g></svg>"));
  return sb.ToString();
}

// Returns a reference to the stored string, so the caller fills it in place.
QString& ilustracionGuardada() {
  static QString s;
  return s;
}

QString& logoGuardado() {
  static QString s;
  return s;
}

}  // namespace

QString CanvasVelmora::XamlIlustracionCompania() {
  QString& s = ilustracionGuardada();
  if (s.isEmpty()) s = construirIlustracion();
  return s;
}

QString CanvasVelmora::XamlLogotipo(bool SinCache) { return XamlLogotipo(SinCache, QDate::currentDate()); }

// The date counts only when no logo is stored: once chosen, the logo stays the same even if a
// later call passes a date in another season. With SinCache the date isn't used.
QString CanvasVelmora::XamlLogotipo(bool SinCache, const QDate& hoy) {
  QString& guardado = logoGuardado();
  if (SinCache) {
    // The splash never shows the seasonal logo, and leaves the choice to the
    // start page that follows it.
    guardado.clear();
    return construirLogoNormal();
  }
  if (guardado.isEmpty()) guardado = EsTemporadaNavidad(hoy) ? construirLogoNavidad() : construirLogoNormal();
  return guardado;
}

bool CanvasVelmora::EsTemporadaNavidad() { return EsTemporadaNavidad(QDate::currentDate()); }

// True from 13 to 31 December: the 12th and 1 January both give false, as does an invalid date,
// whose month is 0.
bool CanvasVelmora::EsTemporadaNavidad(const QDate& hoy) { return hoy.month() == 12 && hoy.day() > 12; }

QString CanvasVelmora::EscaparTextoXaml(const QString& texto) {
  QString s = texto;
  // The ampersand must go first, since every later replacement brings in ampersands of its own
  // that would otherwise be escaped a second time.
  s.replace(QLatin1Char('&'), QStringLiteral("&#x26;"));
  // A carriage return and line feed pair becomes a single line break reference; either character
  // on its own passes through unchanged.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("&#x0a;"));
  s.replace(QLatin1Char('\''), QStringLiteral("&#x27;"));
  s.replace(QLatin1Char('"'), QStringLiteral("&#x22;"));
  // Text from the database must never open or close an element of the page.
  s.replace(QLatin1Char('<'), QStringLiteral("&#x3c;"));
  s.replace(QLatin1Char('>'), QStringLiteral("&#x3e;"));
  return s;
}
