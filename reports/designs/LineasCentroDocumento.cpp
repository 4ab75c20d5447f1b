/*
 * Stretches the vertical separators to the Detail band's height each time that band is formatted,
 * the first line leading and the others copying its end.
 */
#include "LineasCentroDocumento.h"

#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"

QString LineasCentroDocumento::Linea(int numero) {
  return QStringLiteral("LineaCentro%1").arg(numero, 2, 10, QLatin1Char('0'));
}

void LineasCentroDocumento::AlFormatear(ReporteGrafico& r, const QString& seccion) {
  const SeccionReporte* detalle = r.Diseno().SeccionDeTipo(TipoSeccion::Detail);
  if (!detalle || seccion.compare(detalle->nombre, Qt::CaseInsensitive) != 0) return;
  const QVariant alto = r.Propiedad(detalle->nombre, QStringLiteral("Alto"));
  if (!r.FijarPropiedad(Linea(1), QStringLiteral("Y2"), alto)) return;
  // Read back from the first line, so the others take the value it holds.
  const QVariant fin = r.Propiedad(Linea(1), QStringLiteral("Y2"));
  for (int n = 2; n <= kLineas; ++n) r.FijarPropiedad(Linea(n), QStringLiteral("Y2"), fin);
}
