#pragma once
#include <QString>

#include "RegistroServicios.h"
#include "numeros/Monto.h"

class QWidget;
class clsDB;

// The exchange of goods at the same price that the goods documents offer
// the point of sale: one item unit comes back into a warehouse and another
// goes out of one, in the same quantity, costed and posted by the
// inventory as an entry with its opposite exit in one transaction. Until
// the inventory installs it, the exchange says it is not available.
class ServiciosCambioMercancia {
 public:
  struct Lado {
    QString idItem;
    QString idUnidad;
    QString idDeposito;
  };

  virtual ~ServiciosCambioMercancia() = default;

  // False with the reason in `error` when nothing was posted.
  virtual bool CambiarMercanciaMismoPrecio(const Lado& entra, const Lado& sale, const Monto& cantidad, QWidget* dueno,
                                           clsDB& db, QString& error);
};
