/*
 * Default answers for purchases: both the check and the deletion refuse, giving the same reason,
 * so the ledger stops before opening a transaction.
 */
#include "cuentas/IComprasCuenta.h"

#include "ServicioVecino.h"

QString IComprasCuenta::TextoNoDisponible() {
  return ServicioVecino::textoNoDisponible(QString::fromUtf8("La eliminación de compras"));
}

bool IComprasCuenta::PuedeEliminarCompra(qint32 /*idCompra*/, QString& motivo) {
  motivo = TextoNoDisponible();
  return false;
}

bool IComprasCuenta::EliminarCompra(clsDB& /*db*/, qint32 /*idCompra*/, QString& motivo) {
  motivo = TextoNoDisponible();
  return false;
}
