#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;

// The lists of the transport file reception dialog: the salespeople the
// user may name, the warehouses of the current inventory available to
// office sales, every price list, and the two price rules. Customers are
// not listed: the dialog's customer box completes from the customer key.
class ListasRecepcionTransporte {
 public:
  struct Listas {
    QStringList Vendedores;
    QStringList Depositos;
    QStringList ListasPrecios;
  };
  // The entries of the price-source and missing-price questions.
  static QStringList OrigenesPrecio();
  static QStringList ReglasSinPrecio();

  ListasRecepcionTransporte(clsDB& db, QString usuario, QString vendedorAsignado, QString inventario)
      : db_(db),
        usuario_(std::move(usuario)),
        vendedorAsignado_(std::move(vendedorAsignado)),
        inventario_(std::move(inventario)) {}

  // Fills the lists in order, stopping at the first that cannot be read
  // (the later ones stay empty). An empty salesperson or warehouse list
  // holds "DEF" alone; no price list at all is a failure.
  bool Llenar(Listas& listas);

 private:
  clsDB& db_;
  QString usuario_;
  QString vendedorAsignado_;
  QString inventario_;
};
