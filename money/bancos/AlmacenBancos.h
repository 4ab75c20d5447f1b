#pragma once
#include <QString>
#include <QStringList>

#include "bancos/DatosBanco.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// The banks of the installation (table Bancos) as their card reads and
// writes them. Texts are stored trimmed and in upper case, a blank address
// or telephone as NULL. The built-in bank "DEF" is never deleted; deleting
// a bank takes its cheque layout with it, in the same transaction; a bank
// that an account still names is refused by the database.
class AlmacenBancos {
 public:
  static const QString kPredeterminado;  // "DEF"
  static constexpr int kLongitudCodigo = 12;

  enum class Eliminacion { Eliminado, Predeterminado, NoExiste, Fallido };

  explicit AlmacenBancos(clsDB& db) : db_(db) {}

  // Every code, in order; false when the table cannot be read.
  bool Codigos(QStringList& codigos);
  // The bank of the code; with nuevo only the columns' sizes are read.
  LecturaFicha Leer(const QString& codigo, bool nuevo, DatosBanco& banco);
  // The defined sizes of the three texts (0 when unknown), as the last
  // read found them.
  int LongitudDescripcion() const { return longitudDescripcion_; }
  int LongitudDireccion() const { return longitudDireccion_; }
  int LongitudTelefonos() const { return longitudTelefonos_; }

  // The bank as it is to be stored: code and texts trimmed, upper case.
  static DatosBanco Normalizado(const DatosBanco& banco);
  // Inserts a new bank or updates an existing one. False for an empty code
  // or name, and when the database refuses or no row was changed; the
  // database's complaint is then in UltimoError.
  bool Guardar(const DatosBanco& banco, bool nuevo);
  Eliminacion Eliminar(const QString& codigo);
  QString UltimoError() const { return error_; }

 private:
  clsDB& db_;
  int longitudDescripcion_ = 0;
  int longitudDireccion_ = 0;
  int longitudTelefonos_ = 0;
  QString error_;
};
