#pragma once
#include <QString>
#include <QStringList>

#include "depositos/DatosDeposito.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// The warehouses of one inventory: the ones the user keeps (never the
// system's own), the default one every inventory gets, and the delete that
// never lets stock lose its place.
class AlmacenDepositos {
 public:
  // The code of the default warehouse of every inventory.
  static QString Predeterminado() { return QStringLiteral("DEF"); }

  enum class Eliminacion { Eliminado, Predeterminado, ConExistencia, NoExiste, Error };

  explicit AlmacenDepositos(clsDB& db) : db_(db) {}

  // The codes of the inventory's warehouses, system ones left out, in order.
  bool Codigos(const QString& inv, QStringList& codigos);
  LecturaFicha Leer(const QString& inv, const QString& codigo, DatosDeposito& d);
  // One INSERT (nuevo) or one UPDATE of a non-system row. A normal
  // warehouse names no external one; a new one says "DEF" as its external
  // inventory and an existing one keeps what it had. False when nothing
  // was stored.
  bool Guardar(const QString& inv, const DatosDeposito& d, bool nuevo);
  // Refuses the default warehouse and a warehouse with any non-zero stock
  // row; otherwise its empty stock rows and the users' rights to it go
  // with it, all in one transaction of its own. The caller shows the
  // message after it returns.
  Eliminacion Eliminar(const QString& inv, const QString& codigo);
  // An inventory without any warehouse (system ones count) gets "DEF".
  // True when it was created.
  bool CrearPredeterminados(const QString& inv);
  // The description and group of the user whose code is the warehouse's,
  // empty when there is no such user.
  bool DatosUsuario(const QString& codigo, QString& descripcion, QString& grupo);
  // The codes of the external databases.
  QStringList BasesExternas();

  // On an external database: the inventories that have normal
  // warehouses, and the normal warehouses of one of them.
  QStringList InventariosNormales();
  QStringList DepositosNormales(const QString& inv);

  // The days box: empty is 0; anything but digits that fit is refused.
  static bool LeerDias(const QString& texto, qint32& dias);

 private:
  clsDB& db_;
};
