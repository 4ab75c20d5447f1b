#pragma once
#include "ZelVuzazirExport.h"

#include <vector>

#include "json/ValorJSON.h"

// A JSON array: its values in order of appearance, counted from 1.
class ZEL_VUZAZIR_EXPORT ListaJSON {
 public:
  int Count() const { return static_cast<int>(valores_.size()); }
  // The value at 1-based posicion; the empty value outside 1..Count().
  ValorJSON Item(int posicion) const;
  void Agregar(ValorJSON valor) { valores_.push_back(std::move(valor)); }

 private:
  std::vector<ValorJSON> valores_;
};
