#pragma once
#include <QHash>
#include <QString>

class clsDB;

// The names the office's lists show beside their codes: the staff who
// sell and the warehouses of an inventory, by code. Nothing (no names)
// when they cannot be read: the lists still hold their codes.
class NombresCodigos {
 public:
  explicit NombresCodigos(clsDB& db) : db_(db) {}

  QHash<QString, QString> Vendedores();
  QHash<QString, QString> Depositos(const QString& inventario);

 private:
  clsDB& db_;
};
