#pragma once

class GuardadoRenglones;

// The steps of the other areas of a sale that its line save runs: the
// service-order instalments still as loaded, the multi-line descriptions,
// the kitchen tickets of the new lines and the options text of composite
// lines. The posting installs them on the save it makes for a sale; a
// layaway's save goes without them.
class PasosGuardadoVenta {
 public:
  static void Instalar(GuardadoRenglones& guardado);
};
