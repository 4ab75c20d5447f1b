#include "json/ObjetoJSON.h"

int ObjetoJSON::buscar(const QString& clave) const {
  if (!indice_.isEmpty()) return indice_.value(clave, -1);
  for (size_t i = 0; i < miembros_.size(); ++i)
    if (miembros_[i].first == clave) return static_cast<int>(i);
  return -1;
}

ValorJSON ObjetoJSON::Item(const QString& clave) const {
  const int i = buscar(clave);
  return i < 0 ? ValorJSON() : miembros_[static_cast<size_t>(i)].second;
}

QString ObjetoJSON::Clave(int posicion) const {
  if (posicion < 1 || posicion > Count()) return {};
  return miembros_[static_cast<size_t>(posicion - 1)].first;
}

ValorJSON ObjetoJSON::ItemEn(int posicion) const {
  if (posicion < 1 || posicion > Count()) return {};
  return miembros_[static_cast<size_t>(posicion - 1)].second;
}

bool ObjetoJSON::Agregar(const QString& clave, ValorJSON valor) {
  if (buscar(clave) >= 0) return false;
  miembros_.emplace_back(clave, std::move(valor));
  const int n = Count();
  if (n > kConIndice) {
    if (indice_.isEmpty()) {
      indice_.reserve(n * 2);
      for (int i = 0; i < n; ++i) indice_.insert(miembros_[static_cast<size_t>(i)].first, i);
    } else {
      indice_.insert(clave, n - 1);
    }
  }
  return true;
}
