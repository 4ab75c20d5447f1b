#pragma once
#include "fichas/AlmacenCodigoDescripcion.h"

// The brands of table Marcas, as the brands card reads and writes them.
// The default brand "DEF" is never deleted here.
class AlmacenMarcas : public AlmacenCodigoDescripcion {
 public:
  explicit AlmacenMarcas(clsDB& db) : AlmacenCodigoDescripcion(db, "Marcas", "idMarca") {}
};
