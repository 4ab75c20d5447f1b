#pragma once
#include <QString>

#include "seguridad/LecturaFicha.h"

class clsDB;

// The brands of table Marcas, as the brands card reads and writes them.
// The default brand "DEF" is never deleted here.
class AlmacenMarcas {
 public:
  static const QString kPredeterminada;  // "DEF"

  explicit AlmacenMarcas(clsDB& db) : db_(db) {}

  // The brand's description; with agregar only the column's size is read.
  LecturaFicha Leer(const QString& codigo, bool agregar, QString& descripcion);
  // The defined size of Descripcion, 0 when unknown.
  int LongitudDescripcion() const { return longitud_; }
  // An empty code or description stores nothing; the description is stored
  // trimmed and in upper case.
  bool Guardar(const QString& codigo, const QString& descripcion, bool nuevo);
  bool Eliminar(const QString& codigo);

 private:
  clsDB& db_;
  int longitud_ = 0;
};
