/*
 * Resolves a code in a single step: a replacement is not itself looked up again.
 */
#include "intercambio/AliasCodigos.h"

bool AliasCodigos::Buscar(QString& codigo) const {
  for (const auto& p : pares_)
    if (p.first == codigo) {
      codigo = p.second;
      return true;
    }
  return false;
}
