/*
 * Keeps the lists of one search and returns them only while the database object, search key and
 * change counter all match.
 */
#include "precios/ListasVigentes.h"

std::atomic<quint64> ListasVigentes::generacionListas_{0};

const QList<ListaCandidata>* ListasVigentes::Buscar(const clsDB& db, const Clave& clave) const {
  if (!clave_ || db_ != &db || generacion_ != Marca() || !(*clave_ == clave))
    return nullptr;
  // The pointer leads into this object, so a later Guardar or Renovar changes what it shows.
  return &listas_;
}

void ListasVigentes::Guardar(const clsDB& db, const Clave& clave, const QList<ListaCandidata>& listas,
                             quint64 marca) {
  db_ = &db;
  clave_ = clave;
  generacion_ = marca;
  listas_ = listas;
}

void ListasVigentes::Renovar() {
  clave_.reset();
  db_ = nullptr;
  listas_.clear();
}

void ListasVigentes::AvisarCambioListas() { generacionListas_.fetch_add(1, std::memory_order_acq_rel); }
