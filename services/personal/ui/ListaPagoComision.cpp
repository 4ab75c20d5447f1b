/*
 * Keeps the lines in load order, with a hash from code to position so that marking by code needs
 * no search. Agregar updates lines, hash and running total together, and Limpiar resets all three.
 */
#include "personal/ui/ListaPagoComision.h"

void ListaPagoComision::Limpiar() {
  renglones_.clear();
  indices_.clear();
  total_ = Monto();
}

void ListaPagoComision::Agregar(qint32 codigo, const Monto& monto) {
  // The position is taken before the append, so the first line gets 0. A repeated code replaces
  // its entry: the hash then finds the later line, while both count in the total.
  indices_.insert(codigo, static_cast<qint32>(renglones_.size()));
  renglones_.append(Renglon{codigo, monto, false});
  total_ += monto;
}

qint32 ListaPagoComision::indice(qint32 codigo) const {
  return indices_.value(codigo, -1);
}

bool ListaPagoComision::Marcar(qint32 codigo, bool marcado) {
  const qint32 i = indice(codigo);
  if (i < 0) return false;
  renglones_[i].Marcado = marcado;
  return true;
}

void ListaPagoComision::MarcarTodo(bool marcado) {
  for (Renglon& r : renglones_) r.Marcado = marcado;
}

bool ListaPagoComision::Marcado(qint32 codigo) const {
  const qint32 i = indice(codigo);
  return i >= 0 && renglones_.at(i).Marcado;
}

Monto ListaPagoComision::TotalMarcado() const {
  Monto t;
  for (const Renglon& r : renglones_)
    if (r.Marcado) t += r.Monto;
  return t;
}

bool ListaPagoComision::HayMarcados() const {
  for (const Renglon& r : renglones_)
    if (r.Marcado) return true;
  return false;
}

QList<qint32> ListaPagoComision::Marcados() const {
  QList<qint32> codigos;
  for (const Renglon& r : renglones_)
    if (r.Marcado) codigos << r.Codigo;
  return codigos;
}
