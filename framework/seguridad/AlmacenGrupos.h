#pragma once
#include <QString>
#include <QStringList>

#include "seguridad/DatosGrupoFicha.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// What the groups card reads and writes: the row of Grupos and the group's
// start screen of the main module in GruposPantallas. A save is one
// transaction; the start screens of other modules are never touched.
class AlmacenGrupos {
 public:
  static const QString kGrupoAdministradores;  // "ADMIN"
  static const QString kModuloPrincipal;        // "VELMORA"

  explicit AlmacenGrupos(clsDB& db) : db_(db) {}

  static bool EsAdministradores(const QString& codigo);

  LecturaFicha Leer(const QString& codigo, bool agregar, DatosGrupoFicha& d);
  // The screens of the main module a group may be limited to.
  bool LeerPantallas(QStringList& pantallas);

  // False when nothing was stored (an empty description or a failed step).
  bool Guardar(const DatosGrupoFicha& d, bool nuevo);
  // Deletes only the group's row (never "ADMIN"); what refers to it goes by
  // the database's own rules. False when nothing was deleted.
  bool Eliminar(const QString& codigo);

 private:
  clsDB& db_;
};
