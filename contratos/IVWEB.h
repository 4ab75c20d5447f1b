#pragma once

#include "ServicioArranque.h"

// The web-exchange object (clsVWEB), created by the start-up.
class IVWEB : public ServicioArranque {
 public:
  // This installation is the web-exchange server.
  virtual bool EsServidorVWeb() const = 0;
};
