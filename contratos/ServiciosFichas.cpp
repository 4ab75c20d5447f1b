/*
 * Opens neither cards nor browse lists; the notice names the card, so number 12 gives "La ficha
 * número 12".
 */
#include "ServiciosFichas.h"

#include "ServicioVecino.h"

bool ServiciosFichas::AbrirFichaPorNumero(const PeticionFicha& peticion, QString* claveDevuelta) {
  // The pointer is null by default, hence the check; clearing it keeps an earlier card's key from
  // reading as this one's.
  if (claveDevuelta) claveDevuelta->clear();
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La ficha número %1").arg(peticion.numero));
}

bool ServiciosFichas::RevisarFicha(qint32 numero, int, QObject*) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La lista de la ficha número %1").arg(numero));
}
