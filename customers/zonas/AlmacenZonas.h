#pragma once
#include <QString>

#include "seguridad/LecturaFicha.h"

class clsDB;

// The sales zones of table Zonas, as the zones card reads and writes them.
// The default zone "DEF" is never deleted, and a zone that customers or
// their branches still name is refused by the database's own keys.
class AlmacenZonas {
 public:
  static const QString kPredeterminada;  // "DEF"

  explicit AlmacenZonas(clsDB& db) : db_(db) {}

  // The zone's description; with agregar only the column's size is read.
  LecturaFicha Leer(const QString& codigo, bool agregar, QString& descripcion);
  // The defined size of Descripcion, 0 when unknown.
  int LongitudDescripcion() const { return longitud_; }
  // An empty code or description stores nothing; the description is stored
  // trimmed and in upper case.
  bool Guardar(const QString& codigo, const QString& descripcion, bool nuevo);
  // False for "DEF" in any case, for a zone in use (the database layer
  // shows its "in use" message) and for a code that is not there.
  bool Eliminar(const QString& codigo);
  // Whether the zone exists (codes compare without regard to case).
  bool Existe(const QString& codigo, bool* exito = nullptr);

 private:
  clsDB& db_;
  int longitud_ = 0;
};
