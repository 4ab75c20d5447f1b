#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "catalogo/ParametrosServicio.h"

class clsDB;
class clsRecordset;

// The service parameters an item keeps instead of its department's: at most
// one row of ItemServicios per item. A replacement is one statement in a
// transaction of its own (the row written over, or removed so that the item
// follows its department again): a failure keeps the row as it was.
class AlmacenParametrosServicio {
 public:
  enum class Lectura { Leido, NoExiste, Error };

  explicit AlmacenParametrosServicio(clsDB& db) : db_(db) {}

  // The item's own row.
  Lectura LeerItem(const QString& idItem, ParametrosServicio& p);
  // The department's columns, whether or not it is a service department.
  Lectura LeerDepartamento(const QString& idDepartamento, ParametrosServicio& p);
  // What a service line works with: the item's row when it has one (propios
  // true), else its department's when that one is a service department.
  Lectura Efectivos(const QString& idItem, ParametrosServicio& p, bool& propios);

  // Why `p` cannot be kept (empty: it can).
  static QString Rechazo(const ParametrosServicio& p);
  // Writes the item's own parameters, or with null removes them so that
  // the item follows its department. False with the reason when nothing
  // changed (refused values, or a statement that failed: the database's
  // error is part of the reason; nothing is shown inside the transaction).
  bool Guardar(const QString& idItem, const ParametrosServicio* propios, QString& razon);

  // Run after the statement and before the commit; false undoes the save.
  std::function<bool()> AntesDeConfirmar;

  // The lists the window offers: staff who may serve (only the user's own
  // code when the user is bound to one; "DEF" when nobody), active roles,
  // masks; each in its key's order.
  QStringList Servidores(const QString& personalUsuario);
  QStringList Roles();
  QStringList Mascaras();

 private:
  Lectura leer(const QString& sql, const QString& clave, ParametrosServicio& p);
  static ParametrosServicio deFila(const clsRecordset& rs);

  clsDB& db_;
};
