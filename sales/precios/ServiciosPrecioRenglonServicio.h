#pragma once
#include <QString>
#include <QtGlobal>

#include "RegistroServicios.h"
#include "numeros/Monto.h"

class IEditorRenglonServicio;

// What a sale line that bills a service line tells the service lines when
// its price changes (the service lines of the sale install it). Until they
// do, the change is refused: a service line would keep another price than
// the sale line that bills it.
class ServiciosPrecioRenglonServicio {
 public:
  virtual ~ServiciosPrecioRenglonServicio() = default;
  // The service line `indice` of the sale's service lines takes the sale
  // line's new price; false with the reason when it could not.
  virtual bool CambiarPrecioDesdeRenglonVentas(IEditorRenglonServicio& servicios, qint32 indice, const Monto& precioUnitario,
                                               const Monto& descuentoUnitario, const Monto& cantidad, QString& error);
};
