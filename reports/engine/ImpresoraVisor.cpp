/*
 * Overlays the configured printer, paper, orientation, quality and copies on a report's page
 * settings, changing them in place. Paper is applied before orientation, because the orientation
 * step may swap the sides the paper step has just set.
 */
#include "ImpresoraVisor.h"

#include <utility>

#include <QPageSize>

bool ImpresoraVisor::Aplicar(const typeConfiguracionReporte& config, bool impresoraInstalada,
                             ConfiguracionPagina& pagina) {
  if (impresoraInstalada && !config.NombreImpresora_Windows.isEmpty()) {
    pagina.impresora = config.NombreImpresora_Windows;
    if (config.PreferirBandeja_Windows > 0) pagina.bandeja = config.PreferirBandeja_Windows;
    if (config.PreferirTamanoPapel_Windows > 0) {
      const QPageSize::PageSizeId id = QPageSize::id(config.PreferirTamanoPapel_Windows);
      // A paper number Qt does not know gives Custom, and the design's own size then stays.
      if (id != QPageSize::Custom) {
        const QSizeF puntos = QPageSize(id).size(QPageSize::Point);
        const bool apaisada = pagina.ancho > pagina.alto;
        pagina.papel = config.PreferirTamanoPapel_Windows;
        // Points become twips at 20 each, keeping the page's current orientation: A4, 595 x 842
        // points, gives 11900 x 16840, or 16840 x 11900 on a landscape page.
        pagina.ancho = (apaisada ? puntos.height() : puntos.width()) * 20.0;
        pagina.alto = (apaisada ? puntos.width() : puntos.height()) * 20.0;
      }
    }
    if (config.PreferirOrientacion_Windows == 1 || config.PreferirOrientacion_Windows == 2) {
      const bool apaisada = config.PreferirOrientacion_Windows == 2;
      // The sides are swapped only when the page does not already lie the wanted way.
      if (apaisada != (pagina.ancho > pagina.alto)) std::swap(pagina.ancho, pagina.alto);
      pagina.orientacion = config.PreferirOrientacion_Windows;
    }
  } else {
    pagina.impresora.clear();
  }
  if (config.CalidadImpresion_Windows <= -1 && config.CalidadImpresion_Windows >= -4)
    pagina.calidad = config.CalidadImpresion_Windows;
  pagina.copias = config.NumeroCopias_Windows > 0 ? config.NumeroCopias_Windows : 1;
  return config.CopiasIntercaladas_Windows;
}
