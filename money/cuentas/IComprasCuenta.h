#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// What the ledger asks of purchases when a supplier movement that comes
// from a purchase is deleted: the purchase goes through purchases, with its
// own rights and checks, inside the ledger's transaction. Until purchases
// install their own, every such deletion is refused with the reason.
class IComprasCuenta {
 public:
  virtual ~IComprasCuenta() = default;

  // Before the transaction: whether the purchase may be deleted by this
  // user (its rights, its state); false with the reason.
  virtual bool PuedeEliminarCompra(qint32 idCompra, QString& motivo);
  // Inside the caller's open transaction: the purchase and everything it
  // owns; false with the reason, and the caller rolls back.
  virtual bool EliminarCompra(clsDB& db, qint32 idCompra, QString& motivo);

  // "La eliminación de compras no está disponible en esta instalación."
  static QString TextoNoDisponible();
};
