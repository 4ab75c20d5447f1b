/*
 * Maps block numbers onto consecutive item roles, block 0 being Qt::UserRole + 1, and passes the
 * text through CitasEspecialista::SaltosDeLinea.
 */
#include "clinica/ui/DelegadoCitaEspecialista.h"

#include "clinica/CitasEspecialista.h"

QString DelegadoCitaEspecialista::Texto(const QModelIndex& indice, int bloque) {
  return CitasEspecialista::SaltosDeLinea(indice.data(Qt::UserRole + 1 + bloque).toString());
}
