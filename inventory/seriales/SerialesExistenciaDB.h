#pragma once
#include "mercancia/SerialesExistencia.h"

// The serials an inventory holds, read from their rows: every serial with
// an open row that counts as stock (not missing, on a valid line that is
// not annulled, neither a stock check nor a transfer), in the warehouse
// that row names, oldest stay first (the older ledger row first when two
// share a date).
class SerialesExistenciaDB : public SerialesExistencia {
 public:
  bool Disponibles(clsDB& db, const QString& inventario, QList<Serial>& seriales, QString& error) override;
};
