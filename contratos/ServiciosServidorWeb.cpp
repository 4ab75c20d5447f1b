#include "ServiciosServidorWeb.h"

#include "ServicioVecino.h"

bool ServiciosServidorWeb::AsignarListasDePreciosPunto(const QString&, QWidget*) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La asignación de listas de precios a los puntos"));
}
