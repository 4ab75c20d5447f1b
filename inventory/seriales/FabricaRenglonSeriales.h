#pragma once
#include "servicios/IFabricaRenglonSeriales.h"

// The serial set of a new sale's line collection: the line serial
// collection of a sale (document kind 2), with the entry window the
// windows' library installed.
class FabricaRenglonSeriales : public IFabricaRenglonSeriales {
 public:
  std::shared_ptr<IRenglonSeriales> Crear() override;

  // What the documents need from the serials module, installed once at
  // start-up: this factory for the sales, the serials' store of every
  // document (IAlmacenSeriales), the serial lines of stock checks
  // (ISerialesChequeo) and of goods and transfer documents
  // (SerialesMercancia::Fabrica). The entry window is the windows' library's to
  // install (IFabricaVentanaSeriales).
  static void Instalar();
  // Back to the defaults that refuse serialised lines (tests).
  static void Retirar();
};
