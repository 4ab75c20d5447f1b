#pragma once
#include <QString>

#include "numeros/Monto.h"
#include "renglones/typeInstalacionServicio.h"

class QObject;
class clsDB;

// The installation templates of composite services and the dialog that
// prices a measured installation from them. The catalogue's installation
// templates install it; until they do no item has a template, so the line
// editor never enters its installation mode.
class IOpcionesInstalacion {
 public:
  virtual ~IOpcionesInstalacion() = default;
  // The item has an installation template.
  virtual bool TieneDefinicionInstalacion(clsDB& db, const QString& idItem);
  // The options dialog over `padre` for the item, restoring `previa` when
  // asked, for `cantidad`. True when it gave at least one installation
  // line: `resultado` holds them and `piezas` the quantity of the line.
  virtual bool PedirOpciones(QObject* padre, clsDB& db, const QString& idItem, bool restaurar,
                             const typeInstalacionServicio& previa, const Monto& cantidad,
                             typeInstalacionServicio& resultado, Monto& piezas);
};
