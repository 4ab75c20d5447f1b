#pragma once

#include "ServicioArranque.h"

// The extension loader as the start-up sees it: created in its place, asked
// once whether the program may go on, released first at the end. Without a
// loader there are no extensions and nothing stops the start-up.
class IExtensionesArranque : public ServicioArranque {
 public:
  virtual bool ModulosOK() const = 0;
};
