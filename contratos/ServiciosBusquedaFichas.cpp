/*
 * Fallbacks for the search and card windows: those that would open a window warn the user, while
 * the look-up query comes back empty with just a note to the watcher.
 */
#include "ServiciosBusquedaFichas.h"

#include "ObservadorRespaldos.h"
#include "ServicioVecino.h"

// The outputs are reset first so a caller never reads a key or count left from an earlier search;
// numeroRegistros may be null.
bool ServiciosBusquedaFichas::MostrarVentanaBusqueda(const PeticionBusqueda&, QString& resultado,
                                                     qint32* numeroRegistros) {
  resultado.clear();
  if (numeroRegistros) *numeroRegistros = 0;
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de búsqueda"));
}

bool ServiciosBusquedaFichas::FormPedirElemento(const PeticionElemento&, QString& codigo) {
  codigo.clear();
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La selección de elementos"));
}

void ServiciosBusquedaFichas::AbrirFichaCombo(const PeticionFichaCombo& peticion) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ficha número %1").arg(peticion.ficha));
}

QString ServiciosBusquedaFichas::CadenaBusquedaFicha(qint32, const QString&, bool, const QString&, const QVariant&,
                                                     const QVariant&, const QVariant&, const QVariant&) {
  ObservadorRespaldos::anotar("ServiciosBusquedaFichas::CadenaBusquedaFicha");
  return {};
}
