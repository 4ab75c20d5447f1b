#pragma once
#include <QString>
#include <QtGlobal>

#include "ordenes/BuscadorServicios.h"

class clsDB;
class QWidget;

// The order finder of the order windows: asks what the search needs (a
// customer in the touch search, a number, an order by its line details),
// lists the orders in the generic search window and lets the user pick.
class BuscadorServiciosQt {
 public:
  explicit BuscadorServiciosQt(clsDB& db);

  // The order number picked; 0 when a prompt was cancelled, nothing was
  // found (the search window warned) or the kind is not a search. ctx
  // comes in with the order shown and the preset customer and patient; the
  // customer, patient and number asked are written into it.
  qint32 Elegir(QWidget* dueno, BusquedaServicio b, ContextoBusquedaServicio& ctx, bool aplicaActor);

 private:
  clsDB& db_;
};
