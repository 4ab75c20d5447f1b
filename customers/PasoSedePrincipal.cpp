/*
 * Gives a saved customer its main branch and then ends the card's transaction. A failure of either
 * step rolls everything back, so the customer is not saved without the branch.
 */
#include "PasoSedePrincipal.h"

#include "clsDB.h"
#include "sedes/SedesCliente.h"

bool PasoSedePrincipal::Asegurar(clsDB& db, const QString& idCliente, QString* error) {
  // The card shows the error once its own transaction has ended.
  SedesCliente sedes(db);
  if (sedes.AsegurarSedePrincipalCliente(idCliente, false, false)) return true;
  if (error) *error = sedes.UltimoError().text();
  return false;
}

bool PasoSedePrincipal::AsegurarYConfirmar(clsDB& db, const QString& idCliente, QString* error) {
  QString motivo;
  if (!Asegurar(db, idCliente, &motivo)) {
    db.vRollBackTrans();
    if (error) *error = motivo;
    return false;
  }
  if (!db.vCommitTrans(false)) {
    // The reason is copied before the rollback runs on the same connection.
    motivo = db.UltimoError().text();
    db.vRollBackTrans();
    if (error) *error = motivo;
    return false;
  }
  return true;
}
