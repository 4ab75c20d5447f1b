/*
 * Draws numbered pictures from one shared table and hands them out as PNG bytes, as files in a
 * temporary folder, or as icons. Two fixed number lists decide what may be served: some numbers,
 * such as 50, exist only as icons, and others, such as 102, only as files. Each request draws
 * afresh; only the paths of written files are remembered, per gallery. Icon widths come from the
 * screen's dots per inch, turned into a percentage and applied to a base of 16 or 32.
 */
#include "clsDrawableGaleria.h"

#include <cmath>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>

namespace {
// Rounds to the nearest whole number, a half to the even neighbour.
int redondeoPar(double x) { return static_cast<int>(std::nearbyint(x)); }

// The size drawn is the entry's own tamano, so callers wanting another size change it in their
// copy first.
QImage dibujo(const TablaImagenes::Entrada& e) { return TablaImagenes::componer(e, TablaImagenes::Forma::Alfa); }
}  // namespace

clsDrawableGaleria::clsDrawableGaleria()
    : carpeta_(std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velmora-iconos-XXXXXX"))) {
  // A null pointer is the one sign of having no folder. PNG bytes and icons still work without it.
  if (!carpeta_->isValid()) carpeta_.reset();
}

// The temporary folder takes its files with it; nothing to report if it
// cannot.
clsDrawableGaleria::~clsDrawableGaleria() = default;

QString clsDrawableGaleria::Carpeta() const { return carpeta_ ? carpeta_->path() : QString(); }

const TablaImagenes& clsDrawableGaleria::Tabla() {
  static const TablaImagenes tabla(QStringLiteral(":/zel_drawable/iconos.tsv"));
  return tabla;
}

const QList<int>& clsDrawableGaleria::IdsIconos() {
  static const QList<int> ids{
      10,    50,    51,    52,    53,    54,    55,    56,    57,    58,    70,    71,    72,    73,
      101,   108,   400,   401,   402,   408,   409,   410,   411,   412,   413,   414,   415,   416,
      417,   418,   419,   20001, 20005, 20007, 20011, 20013, 20019, 20031, 20033, 20035, 20045, 20057,
      20061, 20063, 20065, 20069, 20071, 20073, 20075, 20094, 25009, 25026, 26059, 26084, 26086, 26120,
      26122, 26134, 26136, 26158, 26160, 26162, 26164, 26166, 26168, 26170, 26172, 26174, 26176};
  return ids;
}

const QList<int>& clsDrawableGaleria::IdsArchivos() {
  static const QList<int> ids{
      10,    101,   102,   400,   401,   402,   403,   404,   405,   406,   407,   408,   409,   410,
      411,   412,   413,   414,   415,   416,   417,   418,   419,   20001, 20003, 20005, 20007, 20011,
      20013, 20019, 20021, 20031, 20033, 20035, 20045, 20057, 20061, 20063, 20065, 20069, 20071, 20073,
      20075, 20077, 20090, 20094, 25009, 25011, 25026, 26002, 26007, 26014, 26016, 26059, 26073, 26084,
      26086, 26100, 26120, 26122, 26132, 26134, 26136, 26150, 26151, 26154, 26156, 26158, 26160, 26162,
      26164, 26166, 26168, 26170, 26172, 26174, 26176, 26182};
  return ids;
}

const QList<int>& clsDrawableGaleria::TamanosIcono() {
  static const QList<int> lados{16, 24, 32, 48, 64};
  return lados;
}

QByteArray clsDrawableGaleria::CargarRecursoDrawable(int Numero) const {
  if (!IdsArchivos().contains(Numero) || !Tabla().contiene(Numero)) return {};
  const QImage img = dibujo(Tabla().entrada(Numero));
  if (img.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!img.save(&buffer, "PNG")) return {};
  return bytes;
}

QString clsDrawableGaleria::RutaArchivoPNG(int id) {
  // A remembered path is returned without looking at the disk, so the files must stay in place
  // while the gallery lives.
  if (const auto it = escritos_.constFind(id); it != escritos_.constEnd()) return *it;
  if (!carpeta_) return {};
  const QByteArray bytes = CargarRecursoDrawable(id);
  if (bytes.isEmpty()) return {};
  const QString ruta = QDir(carpeta_->path()).filePath(QString::number(id) + QStringLiteral(".png"));
  QFile f(ruta);
  // A short write counts as a failure, and the flush brings out errors still hidden in the buffer,
  // such as a full disk. The partial file is removed and the number not remembered, so the next
  // call starts over.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()) {
    f.close();
    QFile::remove(ruta);
    return {};
  }
  f.close();
  escritos_.insert(id, ruta);
  return ruta;
}

int clsDrawableGaleria::FactorDesdeTwips(double twipsPorPixel) {
  // Written as a negated comparison so that NaN is turned away along with zero and negatives.
  if (!(twipsPorPixel > 0) || !std::isfinite(twipsPorPixel)) return 0;
  const int dpi = redondeoPar(1440.0 / twipsPorPixel);
  // Rounding twice can change the result: 13 twips give 110.77, so 111 dots and 116 percent, where
  // a single rounding would give 115.
  return redondeoPar(dpi / 96.0 * 100.0);
}

int clsDrawableGaleria::AnchoPara(int factor, TamanoBaseIcono Tamano) {
  const int base = Tamano != TamanoBaseIcono16 ? 32 : 16;
  if (factor <= 0) return base;
  // At 125 percent the bases 16 and 32 become 20 and 40.
  return redondeoPar(factor / 100.0 * base);
}

int clsDrawableGaleria::FactorDPIActual() const {
  // The cast gives null both without an application and with a console one, so the screen is asked
  // for only when a GUI application exists.
  const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  const QScreen* pantalla = app ? QGuiApplication::primaryScreen() : nullptr;
  if (!pantalla) return 0;
  const double dpi = pantalla->logicalDotsPerInchX();
  if (!(dpi > 0)) return 0;
  return FactorDesdeTwips(1440.0 / dpi);
}

int clsDrawableGaleria::AnchoImagen(TamanoBaseIcono Tamano) const { return AnchoPara(FactorDPIActual(), Tamano); }

void clsDrawableGaleria::AgregarIconos(QHash<int, QIcon>& iconos) const {
  for (int id : IdsIconos()) {
    if (!Tabla().contiene(id)) continue;
    // A copy, because its size is overwritten below and the table is shared by all galleries.
    TablaImagenes::Entrada e = Tabla().entrada(id);
    QIcon icono;
    for (int lado : TamanosIcono()) {
      e.tamano = QSize(lado, lado);
      icono.addPixmap(QPixmap::fromImage(dibujo(e)));
    }
    iconos.insert(id, icono);
  }
}

QIcon clsDrawableGaleria::ObtenerIcono(int Puntero, TamanoBaseIcono Tamano) const {
  if (!IdsIconos().contains(Puntero) || !Tabla().contiene(Puntero)) return {};
  TablaImagenes::Entrada e = Tabla().entrada(Puntero);
  const int ancho = AnchoImagen(Tamano);
  e.tamano = QSize(ancho, ancho);
  QIcon icono(QPixmap::fromImage(dibujo(e)));
  // On a high-density screen the same logical width in its real pixels, so
  // Qt's scaling draws it sharp.
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  const qreal razon = pantalla ? pantalla->devicePixelRatio() : 1.0;
  if (razon > 1.0) {
    // Rounded up so the picture never falls short of the real pixels: width 18 at ratio 1.25 needs
    // 22.5, so 23 are drawn.
    const int lado = static_cast<int>(std::ceil(ancho * razon));
    e.tamano = QSize(lado, lado);
    QPixmap px = QPixmap::fromImage(dibujo(e));
    // Must come before addPixmap; without the ratio the icon would take this for a picture of a
    // larger logical size.
    px.setDevicePixelRatio(razon);
    icono.addPixmap(px);
  }
  return icono;
}
