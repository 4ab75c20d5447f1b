#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class clsDB;
struct EncabezadoVenta;

// The customer services the sale side shares: the main branch a customer
// always has, the branch a sale's goods go to, the name of a purchase's
// document kind and the customer's phone for text-message notices.
//
// None of them changes whether a customer is active: a customer someone
// deactivated stays so when it is saved, taken for a sale or created by a
// web-shop order.
class ClientesVenta {
 public:
  // The pick-one list over a query of branch code and description:
  // true with the chosen code, false when none was chosen.
  using ElegirSede = std::function<bool(const QString& sql, QString& clave)>;

  explicit ClientesVenta(clsDB& db);

  // Stands in for the shared pick-one list (a test's scripted choice).
  void EstablecerElegirSede(ElegirSede elegir) { elegir_ = std::move(elegir); }

  // The customer has its main branch "DEF" afterwards (two stations at
  // once end with one row). A failure is shown by the customer services
  // once no transaction is open; false then, and for an unknown customer.
  bool AsegurarSedePrincipalCliente(const QString& idCliente);

  // Before a sale is saved (never inside its transaction: it may ask):
  // the sale names the branch its goods go to, the user choosing one of
  // the customer's branches when it names none; a customer with one
  // branch gets it without a question. False when no branch was chosen,
  // and the save stops.
  bool AsegurarSedeEntregaVenta(EncabezadoVenta& encabezado);

  // The name of a document kind in the description of a purchase's payable.
  static QString NombreTipoDocumentoCompra(qint32 tipo);

  // The customer's phone as text-message notices take it: the stored text
  // without dashes and dots when what is left is exactly 11 digits; ""
  // for anything else, an unknown customer or a failed read.
  QString TelefonosCliente(const QString& idCliente);

 private:
  clsDB& db_;
  ElegirSede elegir_;
};
