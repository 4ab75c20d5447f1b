#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;

// What the keyboard point of sale reads to prepare itself and to open a
// sale: the salespeople and warehouses it offers and whether a customer
// code exists. The customer code is outside input: it goes into the query
// as the dialect's text literal.
class ConsultasPos01 {
 public:
  explicit ConsultasPos01(clsDB& db) : db_(db) {}

  // The salespeople to offer: visible staff, only those who may sell while
  // a sale is open, only `vendedorAsignado` when the user is bound to one;
  // "DEF" when there is none. `seleccion` the entry to select. False when
  // the list cannot be read.
  bool Vendedores(const QString& vendedorAsignado, bool ventaAbierta, QStringList& codigos, qint32& seleccion);
  // The warehouses of inventory `inv` the user may use that serve the point
  // of sale and are of the ordinary kind. False when they cannot be read.
  bool Depositos(const QString& usuario, const QString& inv, QStringList& codigos, QString& seleccion);
  // The customer `idCliente` exists. False when the query cannot be opened.
  bool ClienteExiste(const QString& idCliente, bool& existe);
  // The query of the customer, as sent.
  QString SQLCliente(const QString& idCliente) const;

 private:
  clsDB& db_;
};
