#pragma once
#include <QString>
#include <QStringList>

#include <optional>

#include "operaciones/DatosOperacionCaja.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// The users' kinds of cash movement. Only rows made by users (Usuario) are
// read, changed or deleted here: a system kind's code reads as unknown,
// and an insert under it is refused by its key.
class AlmacenOperacionesCaja {
 public:
  explicit AlmacenOperacionesCaja(clsDB& db) : db_(db) {}

  // The codes of the users' kinds; false when they could not be read.
  bool Codigos(QStringList& codigos);
  LecturaFicha Leer(const QString& codigo, bool agregar, DatosOperacionCaja& datos);
  // False when nothing was stored (empty code or description, a failed or
  // refused statement, or a code that is not a user kind when editing).
  bool Guardar(const QString& codigo, const DatosOperacionCaja& datos, bool nuevo);
  // Never "DEF" (in any case) nor a system kind.
  bool Eliminar(const QString& codigo);
  // The code is one of the system's own kinds (not a user's); nothing when
  // it could not be read.
  std::optional<bool> EsDelSistema(const QString& codigo);
  static bool EsPredeterminado(const QString& codigo);

 private:
  clsDB& db_;
};
