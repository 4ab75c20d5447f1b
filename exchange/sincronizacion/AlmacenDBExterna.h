#pragma once
#include <QString>
#include <QStringList>

#include "seguridad/LecturaFicha.h"
#include "sincronizacion/DatosDBExterna.h"

class clsDB;

// The external databases (table DBExterna) as their card reads and writes
// them. The connection string is stored sealed; the description trimmed and
// in upper case. One row at most is the database checked for program
// updates (Act): marking one clears the others in the same step, and the
// table's unique index refuses a second marked row whichever station writes.
// The built-in row "DEF" is never deleted.
class AlmacenDBExterna {
 public:
  static const QString kPredeterminado;  // "DEF"
  static constexpr int kLongitudCodigo = 12;

  enum class Eliminacion { Eliminado, Predeterminado, NoExiste, Fallido };

  explicit AlmacenDBExterna(clsDB& db) : db_(db) {}

  // Every code, in order; false when the table cannot be read.
  bool Codigos(QStringList& codigos);
  // The row of the code; with nuevo only an empty record is prepared.
  LecturaFicha Leer(const QString& codigo, bool nuevo, DatosDBExterna& d);

  static DatosDBExterna Normalizado(const DatosDBExterna& d);
  // Inserts or updates the row and applies its update flag, all in one
  // transaction. False for an empty code or description, a connection
  // string that is not one of this program's, a key that cannot seal it,
  // and when the database refuses or no row was changed (its complaint in
  // UltimoError).
  bool Guardar(const DatosDBExterna& d, bool nuevo);
  // The update flag of the row: with activa it is the only marked row
  // afterwards, without it only this row is cleared.
  bool MarcarActiva(const QString& codigo, bool activa);
  Eliminacion Eliminar(const QString& codigo);
  QString UltimoError() const { return error_; }

 private:
  bool marcar(const QString& codigo, bool activa);

  clsDB& db_;
  QString error_;
};
