#pragma once
#include <QString>

#include "seguridad/LecturaFicha.h"

class clsDB;

// A code table of two columns (its key and Descripcion), as a small card
// reads and writes it. The table and key names are the card's own, never
// what a user typed. The default row "DEF" is never deleted here; a row
// still named elsewhere is refused by the database's own keys.
class AlmacenCodigoDescripcion {
 public:
  static const QString kPredeterminada;  // "DEF"

  AlmacenCodigoDescripcion(clsDB& db, const char* tabla, const char* clave)
      : db_(db), tabla_(QLatin1String(tabla)), clave_(QLatin1String(clave)) {}

  // The row's description; with agregar only the column's size is read.
  LecturaFicha Leer(const QString& codigo, bool agregar, QString& descripcion);
  // The defined size of Descripcion, 0 when unknown.
  int LongitudDescripcion() const { return longitud_; }
  // An empty code or description stores nothing; the description is stored
  // trimmed and in upper case.
  bool Guardar(const QString& codigo, const QString& descripcion, bool nuevo);
  // False for "DEF" in any case, for a row in use (the database layer shows
  // its "in use" message) and for a code that is not there.
  bool Eliminar(const QString& codigo);
  // Whether the row exists (codes compare without regard to case).
  bool Existe(const QString& codigo, bool* exito = nullptr);

 protected:
  clsDB& db_;

 private:
  QString tabla_;
  QString clave_;
  int longitud_ = 0;
};
