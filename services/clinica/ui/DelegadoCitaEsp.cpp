/*
 * Fetches a block's text from consecutive item roles: block 2 reads Qt::UserRole + 3, the
 * activity.
 */
#include "clinica/ui/DelegadoCitaEsp.h"

#include "clinica/CitasEsp.h"

QString DelegadoCitaEsp::Texto(const QModelIndex& indice, int bloque) {
  return CitasEsp::SaltosDeLinea(indice.data(Qt::UserRole + 1 + bloque).toString());
}
