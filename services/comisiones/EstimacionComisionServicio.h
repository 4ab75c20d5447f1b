#pragma once
#include "ordenes/IEstimacionComisionServicio.h"

// The commission of a service line of an order as its save leaves it: an
// estimate on every instalment when the order is saved, and the
// commission regenerated when a saved line's supplies change. The line
// collection must be the service lines' own (clsRenglonServicio).
class EstimacionComisionServicio : public IEstimacionComisionServicio {
 public:
  bool EstimarRenglon(clsDB& db, const DatosOrdenServicio& orden, const IRenglonesOrdenServicio& renglones, qint32 i,
                      bool soloEstimar, QString& razon) override;
};
