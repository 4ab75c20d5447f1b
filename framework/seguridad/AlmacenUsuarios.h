#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "seguridad/DatosUsuarioFicha.h"
#include "seguridad/EntradaMarcable.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// What the users card reads and writes: the row of Usuarios, the branches
// the user is restricted to and the web-service points assigned to him.
//
// A save is one transaction: the user row, the initial password of a new
// user, the branch and point rows and the change record go in together or
// not at all. Database errors are shown by the database object once the
// transaction has ended.
class AlmacenUsuarios {
 public:
  static const QString kUsuarioDEF;             // "DEF"
  static const QString kGrupoAdministradores;  // "ADMIN"

  explicit AlmacenUsuarios(clsDB& db) : db_(db) {}

  static bool EsDEF(const QString& codigo);

  // The user of that code into d (its lists too). When adding, d gets the
  // code and the access flag and group of the first stored user, the rest
  // empty.
  LecturaFicha Leer(const QString& codigo, bool agregar, DatosUsuarioFicha& d);
  // Every group the card offers (all but the administrators').
  bool LeerGrupos(QStringList& grupos);
  // Every staff code; an installation without the staff table has none.
  bool LeerVendedores(QStringList& vendedores);
  // Every branch of every company and every web-service point, marked when
  // it belongs to the user. A list that cannot be read stays empty.
  void LeerSucursalesPuntos(const QString& codigo, QList<EntradaMarcable>& sucursales,
                            QList<EntradaMarcable>& puntos);
  // The defined size of the name column (0 when unknown).
  int LongitudDescripcion();

  // Stores d, new or not. False when nothing was stored: DEF, an empty
  // name, a group the card does not offer, a new user without a valid first
  // password, or any failed step.
  bool Guardar(const DatosUsuarioFicha& d, bool nuevo);
  // Deletes the user (not DEF); false when nothing was deleted.
  bool Eliminar(const QString& codigo);

 private:
  bool guardarEnTransaccion(const DatosUsuarioFicha& d, bool nuevo);
  bool grupoGuardado(const QString& codigo, QString& grupo, bool& existe);

  clsDB& db_;
};
