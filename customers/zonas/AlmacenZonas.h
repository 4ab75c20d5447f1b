#pragma once
#include "fichas/AlmacenCodigoDescripcion.h"

// The sales zones of table Zonas, as the zones card reads and writes them.
// The default zone "DEF" is never deleted, and a zone that customers or
// their branches still name is refused by the database's own keys.
class AlmacenZonas : public AlmacenCodigoDescripcion {
 public:
  explicit AlmacenZonas(clsDB& db) : AlmacenCodigoDescripcion(db, "Zonas", "idZona") {}
};
