#pragma once
#include "RegistroServicios.h"

#include <QString>

class clsDB;

// What the web-shop server administration keeps of the items its points
// publish. On the web-exchange server a change of an item's prices marks the
// item as modified for every point that publishes it, so that the next
// exchange sends it; the mark is written through db, inside the caller's
// transaction. Until that part is installed there are no points to mark.
class ServiciosPuntosWeb {
 public:
  virtual ~ServiciosPuntosWeb() = default;

  // basVWEB.MarcarItemModificadoPuntos; false when the mark could not be
  // written (the caller rolls back).
  virtual bool MarcarItemModificadoPuntos(const QString& idItem, clsDB& db) { return true; }
};
