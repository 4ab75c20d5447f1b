#include "LogoEnDiseno.h"

#include <cmath>

#include "ImagenesEnDB.h"
#include "componente/ReporteGrafico.h"

namespace {

// 96 dots an inch.
constexpr double kPuntosPorMetroPredeterminados = 96.0 / 0.0254;

// What a picture read without a resolution of its own reports.
int puntosPorMetroSinResolucion() {
  static const int n = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
  return n;
}

int centesimas(int pixeles, int puntosPorMetro) {
  const double ppm =
      puntosPorMetro <= 0 || puntosPorMetro == puntosPorMetroSinResolucion() ? kPuntosPorMetroPredeterminados
                                                                              : puntosPorMetro;
  return static_cast<int>(std::lround(pixeles * 100000.0 / ppm));
}

}  // namespace

QSize LogoEnDiseno::CentesimasDeMilimetro(const QImage& imagen) {
  if (imagen.isNull()) return {};
  return {centesimas(imagen.width(), imagen.dotsPerMeterX()), centesimas(imagen.height(), imagen.dotsPerMeterY())};
}

QSize LogoEnDiseno::TamanoDibujo(QSize c) {
  const qint64 w = c.width(), h = c.height();
  if (w < 1 || h < 1) return {};
  if (w > h) {
    if (w <= kLadoMaximo) return c;
    return {kLadoMaximo, static_cast<int>(h * kLadoMaximo / w)};
  }
  if (h <= kLadoMaximo) return c;
  return {static_cast<int>(w * kLadoMaximo / h), kLadoMaximo};
}

QSize LogoEnDiseno::AjustarACaja(QSize d, QSize caja) {
  if (d.isEmpty() || caja.isEmpty()) return d;
  const qint64 w = d.width(), h = d.height(), cw = caja.width(), ch = caja.height();
  if (w <= cw && h <= ch) return d;
  // The side that overflows most gives the scale.
  if (w * ch >= h * cw) return {caja.width(), static_cast<int>(h * cw / w)};
  return {static_cast<int>(w * ch / h), caja.height()};
}

bool LogoEnDiseno::Aplicar(ReporteGrafico& reporte, clsDB* db, const QString& compania, const QString& imagen,
                           const QStringList& etiquetasNombre) {
  if (!db || !reporte.ExisteControl(imagen)) return false;
  QImage logo;
  QByteArray bytes;
  // An empty company code matches no row, as a NULL key would.
  const QVariant clave = compania.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(compania);
  if (!ImagenesEnDB::CargarImagenBD(*db, QStringLiteral("SELECT Imagen FROM Imagenes WHERE Origen = 400 AND idOrigen = ?"),
                                    {clave}, QStringLiteral("Imagen"), logo, &bytes))
    return false;
  const QSize caja(reporte.Propiedad(imagen, QStringLiteral("Ancho")).toInt(),
                   reporte.Propiedad(imagen, QStringLiteral("Alto")).toInt());
  const QSize t = AjustarACaja(TamanoDibujo(CentesimasDeMilimetro(logo)), caja);
  if (t.isEmpty()) return false;
  if (!reporte.FijarPropiedad(imagen, QStringLiteral("Imagen"), bytes)) return false;
  reporte.FijarPropiedad(imagen, QStringLiteral("Ancho"), t.width());
  reporte.FijarPropiedad(imagen, QStringLiteral("Alto"), t.height());
  reporte.FijarVisible(imagen, true);
  for (const QString& e : etiquetasNombre) reporte.FijarVisible(e, false);
  return true;
}
