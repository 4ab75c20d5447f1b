#include "ServiciosEtiquetas.h"

#include "ServicioVecino.h"

bool ServiciosEtiquetas::VentanaImprimirEtiquetas(QWidget*, Opciones&, qint32, bool) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La impresión de etiquetas"));
}
