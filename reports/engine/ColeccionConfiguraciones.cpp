/*
 * Keeps the configurations in one ordered list and finds them by a linear search on the key, which
 * every lookup by key goes through, so the case rule lives in a single place.
 */
#include "ColeccionConfiguraciones.h"

// Gives the position of the first match, or -1; positions are valid only until the list changes.
qsizetype ColeccionConfiguraciones::Indice(const QString& clave) const {
  for (qsizetype i = 0; i < entradas_.size(); ++i)
    if (entradas_[i].Clave.compare(clave, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool ColeccionConfiguraciones::Registrar(const typeConfiguracionReporte& nuevo, bool sustituir) {
  const qsizetype i = Indice(nuevo.Clave);
  if (!sustituir) {
    if (i >= 0) return false;
    entradas_.append(nuevo);
    return true;
  }
  // Removal comes first because prepending would shift the old entry to i + 1. With A, B, C
  // stored, replacing B leaves B, A, C.
  if (i >= 0) entradas_.removeAt(i);
  entradas_.prepend(nuevo);
  return true;
}

std::optional<typeConfiguracionReporte> ColeccionConfiguraciones::Buscar(const QString& clave) const {
  const qsizetype i = Indice(clave);
  if (i < 0) return std::nullopt;
  return entradas_[i];
}

bool ColeccionConfiguraciones::Contiene(const QString& clave) const { return Indice(clave) >= 0; }

bool ColeccionConfiguraciones::Quitar(const QString& clave) {
  const qsizetype i = Indice(clave);
  if (i < 0) return false;
  entradas_.removeAt(i);
  return true;
}

void ColeccionConfiguraciones::Vaciar() { entradas_.clear(); }

QStringList ColeccionConfiguraciones::Claves() const {
  QStringList claves;
  claves.reserve(entradas_.size());
  for (const auto& e : entradas_) claves.append(e.Clave);
  return claves;
}
