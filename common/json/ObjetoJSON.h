#pragma once
#include "ZelVuzazirExport.h"

#include <QHash>
#include <QString>
#include <utility>
#include <vector>

#include "json/ValorJSON.h"

// A JSON object: text keys mapped to values in the order they were read.
// Keys compare exactly; each occurs once. Looking up an absent key is no
// failure: it gives the empty value.
class ZEL_VUZAZIR_EXPORT ObjetoJSON {
 public:
  int Count() const { return static_cast<int>(miembros_.size()); }
  bool Existe(const QString& clave) const { return buscar(clave) >= 0; }
  ValorJSON Item(const QString& clave) const;
  // The key and the value of the 1-based posicion (an empty key and the
  // empty value outside 1..Count()).
  QString Clave(int posicion) const;
  ValorJSON ItemEn(int posicion) const;

  // False, and nothing added, when the key is already there.
  bool Agregar(const QString& clave, ValorJSON valor);

 private:
  // Objects of a few members are searched in order; larger ones get an index.
  static constexpr int kConIndice = 16;
  int buscar(const QString& clave) const;

  std::vector<std::pair<QString, ValorJSON>> miembros_;
  QHash<QString, int> indice_;
};
