#pragma once
#include <QHash>
#include <QString>

class clsDB;

// The names the lists of codes show beside them: the staff who sell, the
// warehouses of an inventory, the departments, by code. Nothing (no names)
// when they cannot be read: the lists still hold their codes.
class NombresCodigos {
 public:
  explicit NombresCodigos(clsDB& db) : db_(db) {}

  QHash<QString, QString> Vendedores();
  QHash<QString, QString> Depositos(const QString& inventario);
  QHash<QString, QString> Departamentos();

 private:
  clsDB& db_;
};
