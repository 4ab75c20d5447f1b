#pragma once
#include <QDateTime>
#include <QString>

#include <functional>

#include "stock/ContextoAjusteSistema.h"

class clsDB;

// The warehouse the goods of a return go back to: one of the branch
// inventory's warehouses kept for returns whose waiting days the returned
// sale has already passed.
class DepositoDevolucion {
 public:
  explicit DepositoDevolucion(clsDB& db, ContextoAjusteSistema contexto = ContextoAjusteSistema::Actual());

  // The warehouse chosen for a return of a sale of fechaVenta: empty when
  // none qualifies or the user cancelled; with a single one it is taken
  // without asking.
  QString SeleccionarDepositoDevolucion(const QDateTime& fechaVenta);
  // The warehouses (key, then description) that take a return of a sale
  // `dias` calendar days old.
  QString SQLDepositosDevolucion(qint64 dias) const;

  // The server's date and time; tests set their own.
  std::function<QDateTime()> Ahora;
  // The pick-one list (Core's by default): true with the chosen key.
  std::function<bool(const QString& sql, QString& clave)> Elegir;

 private:
  clsDB& db_;
  ContextoAjusteSistema contexto_;
};
