#pragma once
#include <QString>
#include <QtGlobal>

#include "ordenes/DatosOrdenServicio.h"

class clsDB;
class IRenglonesOrdenServicio;

// The commission engine's estimate for one service line of an order, with
// no sale. Until that engine is installed every estimate is refused, so an
// order with service lines is not saved without its servers' share.
class IEstimacionComisionServicio {
 public:
  virtual ~IEstimacionComisionServicio() = default;

  static QString NoDisponible();

  // Line i (1-based) of the collection, in the caller's transaction, never
  // asking. soloEstimar: estimate only. False with the reason.
  virtual bool EstimarRenglon(clsDB& db, const DatosOrdenServicio& orden, const IRenglonesOrdenServicio& renglones,
                              qint32 i, bool soloEstimar, QString& razon);
};
