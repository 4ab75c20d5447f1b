#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "caja/SesionCaja.h"
#include "cuentas/IComprasCuenta.h"

class clsDB;

// How purchases answer the ledger when a supplier's statement deletes a
// movement that comes from a purchase: the purchase goes too, with its
// cash payments, change tracking and pictures, in the ledger's own
// transaction, under the same refusals as the purchase window's removal
// (an issued withholding voucher, a cash payment in a closed shift).
class EliminacionCompraCuenta : public IComprasCuenta {
 public:
  // The purchases card's permission, checked silently.
  static constexpr qint32 kPermisoCompras = 20073;

  // `base` gives the program's connection at the time of the question,
  // `sesion` the company, branch and user.
  EliminacionCompraCuenta(std::function<clsDB*()> base, std::function<SesionCaja()> sesion,
                          std::function<bool(clsDB&, const QString&, QString&)> eliminarImagenes = {});

  bool PuedeEliminarCompra(qint32 idCompra, QString& motivo) override;
  bool EliminarCompra(clsDB& db, qint32 idCompra, QString& motivo) override;

 private:
  std::function<clsDB*()> base_;
  std::function<SesionCaja()> sesion_;
  std::function<bool(clsDB&, const QString&, QString&)> eliminarImagenes_;
};
