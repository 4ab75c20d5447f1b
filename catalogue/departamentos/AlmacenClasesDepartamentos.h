#pragma once
#include <QString>

#include "seguridad/LecturaFicha.h"

class clsDB;

// The department classes: a code and a required description.
class AlmacenClasesDepartamentos {
 public:
  explicit AlmacenClasesDepartamentos(clsDB& db) : db_(db) {}

  LecturaFicha Leer(const QString& codigo, bool agregar, QString& descripcion);
  // False when nothing was stored (empty description or a failed statement).
  bool Guardar(const QString& codigo, const QString& descripcion, bool nuevo);
  // Never "DEF"; a class that departments still name is refused by the
  // database, so no department is left pointing at nothing.
  bool Eliminar(const QString& codigo);

 private:
  clsDB& db_;
};
