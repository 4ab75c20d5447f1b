#pragma once
#include <memory>

#include "ordenes/IRenglonesOrdenServicio.h"

class clsDB;

// Makes the line collection of a service order, which the services module
// owns. Until that module installs itself there is none (null), and what
// needs one refuses.
class IFabricaRenglonesOrdenServicio {
 public:
  virtual ~IFabricaRenglonesOrdenServicio() = default;
  // A new, empty, unbound collection working on db.
  virtual std::unique_ptr<IRenglonesOrdenServicio> Crear(clsDB& db);
};
