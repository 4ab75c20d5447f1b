/*
 * Turns the lines of a picture table into entries and an entry into an image of its listed size.
 * Reading happens once, in the constructor; a file that does not open leaves the table empty, so
 * lookups then give null images. Drawing happens on each request, with no caching: the theme icon
 * is tried first, then the plain drawing, and both arrive with alpha before the requested form is
 * applied.
 */
#include "recursos/TablaImagenes.h"

#include <algorithm>

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "graficos/Graficos.h"

namespace {
bool hayInterfaz() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// Gives a null image when there is no icon name, no GUI application or no such icon, which sends
// componer to the plain drawing.
QImage delTema(const TablaImagenes::Entrada& e) {
  if (e.icono.isEmpty() || !hayInterfaz()) return {};
  const QIcon icono = QIcon::fromTheme(e.icono);
  if (icono.isNull()) return {};
  const QPixmap px = icono.pixmap(e.tamano, 1.0);
  if (px.isNull()) return {};
  // The theme may give a smaller pixmap than asked, so it is centred on a canvas of the full size:
  // a 16x16 icon in a 24x24 entry lands at (4, 4).
  QImage lienzo(e.tamano, QImage::Format_ARGB32_Premultiplied);
  lienzo.fill(Qt::transparent);
  QPainter p(&lienzo);
  const QImage img = px.toImage();
  p.drawImage((e.tamano.width() - img.width()) / 2, (e.tamano.height() - img.height()) / 2, img);
  p.end();
  return lienzo.convertToFormat(QImage::Format_ARGB32);
}
}  // namespace

TablaImagenes::TablaImagenes(const QString& recurso) {
  QFile f(recurso);
  if (f.open(QIODevice::ReadOnly)) entradas_ = leer(f.readAll());
}

QImage TablaImagenes::imagen(int numero, Forma forma) const {
  const auto it = entradas_.constFind(numero);
  if (it == entradas_.constEnd()) return {};
  return componer(*it, forma);
}

QHash<int, TablaImagenes::Entrada> TablaImagenes::leer(const QByteArray& contenido) {
  QHash<int, Entrada> out;
  for (const QString& linea : QString::fromUtf8(contenido).split(QLatin1Char('\n'))) {
    QString l = linea;
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (l.isEmpty() || l.startsWith(QLatin1Char('#'))) continue;
    const QStringList c = l.split(QLatin1Char('\t'));
    if (c.size() < 3) continue;
    bool ok = false;
    const int numero = c[0].trimmed().toInt(&ok);
    if (!ok) continue;
    const QStringList wh = c[2].trimmed().split(QLatin1Char('x'));
    bool okW = false, okH = false;
    const int w = wh.value(0).toInt(&okW), h = wh.value(1).toInt(&okH);
    // A malformed size drops the whole line. "16x" fails because its second part is an empty
    // string, which toInt rejects.
    if (!okW || !okH || w < 1 || h < 1) continue;
    Entrada e;
    e.icono = c[1].trimmed();
    e.tamano = QSize(w, h);
    if (c.size() > 3 && c[3].trimmed().toInt() > 0) e.bitsPorPixel = c[3].trimmed().toInt();
    e.color = QColor(c.size() > 4 ? c[4].trimmed() : QString());
    if (!e.color.isValid()) e.color = QColor(0x55, 0x57, 0x53);
    if (c.size() > 5) e.glifo = c[5].trimmed();
    // A number listed twice keeps its last line.
    out.insert(numero, e);
  }
  return out;
}

QImage TablaImagenes::componer(const Entrada& e, Forma forma) {
  QImage alfa = delTema(e);
  if (alfa.isNull()) alfa = dibujoSencillo(e);
  return forma == Forma::Alfa ? alfa : Graficos::aBitmap(alfa);
}

QImage TablaImagenes::dibujoSencillo(const Entrada& e) {
  QImage img(e.tamano, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  // Hard edges: a keyed bitmap must not blend its outline into the key colour.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(e.color);
  const int w = e.tamano.width(), h = e.tamano.height();
  QRect figura;
  // Long shapes fill the whole rectangle, others get a centred circle. 48x16 is long, as 48 > 24;
  // 20x16 is not, so its circle has side 16 and starts at x = 2.
  if (w > h * 3 / 2 || h > w * 3 / 2) {
    figura = QRect(0, 0, w, h);
    p.drawRect(figura);
  } else {
    const int d = std::min(w, h);
    figura = QRect((w - d) / 2, (h - d) / 2, d, d);
    p.drawEllipse(figura.adjusted(0, 0, -1, -1));
  }
  if (!e.glifo.isEmpty() && hayInterfaz()) {
    QFont f;
    f.setBold(true);
    // Two thirds of the shorter side, but at least 6 pixels: 16 gives 10, while 8 would give 5 and
    // is raised to 6.
    f.setPixelSize(std::max(6, std::min(figura.width(), figura.height()) * 2 / 3));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(figura, Qt::AlignCenter, e.glifo);
  }
  p.end();
  return img;
}

const TablaImagenes& TablaImagenes::zelVuzazir() {
  static const TablaImagenes tabla(QStringLiteral(":/zel_vuzazir/imagenes.tsv"));
  return tabla;
}
