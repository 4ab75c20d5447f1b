/*
 * Fits a company's logo into the box of a design's Image control and swaps it for the name labels,
 * once the checks have passed.
 */
#include "LogoEnDiseno.h"

#include "LogoEmpresa.h"
#include "componente/ReporteGrafico.h"

// 4000 x 1500 in a 2000 x 1000 box: 4000 * 1000 >= 1500 * 2000, so the width rules and the result
// is 2000 x 750.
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
  const QImage logo = LogoEmpresa::Cargar(*db, compania);
  if (logo.isNull()) return false;
  // Read now, because the size set below replaces the box.
  const QSize caja(reporte.Propiedad(imagen, QStringLiteral("Ancho")).toInt(),
                   reporte.Propiedad(imagen, QStringLiteral("Alto")).toInt());
  const QSize t = AjustarACaja(LogoEmpresa::TamanoDibujo(LogoEmpresa::TamanoNatural(logo)), caja);
  if (t.isEmpty()) return false;
  if (!reporte.FijarPropiedad(imagen, QStringLiteral("Imagen"), logo)) return false;
  reporte.FijarPropiedad(imagen, QStringLiteral("Ancho"), t.width());
  reporte.FijarPropiedad(imagen, QStringLiteral("Alto"), t.height());
  reporte.FijarVisible(imagen, true);
  // Hidden last, so that a refused picture leaves the name showing.
  for (const QString& e : etiquetasNombre) reporte.FijarVisible(e, false);
  return true;
}
