#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "numeros/Monto.h"

class clsDB;
class clsRenglonServicio;
class EntornoServicios;
class IVentanaServicio;
struct typeDatosServicio;

// The actions both order windows offer on a loaded order beyond the shared
// order operations: the price of a service line, its servers, the clone,
// and the printing conditions of the installation budget. The windows
// choose the line; what is asked, checked and written is here.
class AccionesOrdenServicio {
 public:
  AccionesOrdenServicio(clsDB& db, std::shared_ptr<EntornoServicios> entorno);

  // New total price of service line `linea` of a stored order: refused on
  // an invoiced order, needs the right (a supervisor may grant it), asks
  // the amount, checks the stamp, lets the lines store it, reloads the
  // window touching the order and tells the user. True when stored.
  bool AjustarPrecioRenglon(IVentanaServicio& v, clsRenglonServicio& renglones, qint32 linea);

  // The servers of service line `linea` of a stored order (full window):
  // true when they changed (event written, window repaints).
  bool CambiarServidoresRenglon(IVentanaServicio& v, clsRenglonServicio& renglones, qint32 linea);
  // One server of the line exchanged for another (simplified window):
  // true when it changed (event written, order reloaded).
  bool IntercambiarServidorRenglon(IVentanaServicio& v, clsRenglonServicio& renglones, qint32 linea);

  // The right and the question before a clone; true to go on.
  bool ConfirmarClonServicio(IVentanaServicio& v);
  // The header of a clone: no number, no sale, not closed, not invoiced,
  // not valid yet, reopenable; everything else kept.
  static void PrepararClonServicio(typeDatosServicio& datos);

  // Down payment, delivery time and notes of the order's printed budget,
  // asked and stored in datos (the window's header) and, for a stored
  // order, in the database; the window reloads when something was written.
  // False when the first question was cancelled.
  bool PedirCondicionesServicio(IVentanaServicio& v, typeDatosServicio& datos);

 private:
  clsDB& db_;
  std::shared_ptr<EntornoServicios> entorno_;
};
