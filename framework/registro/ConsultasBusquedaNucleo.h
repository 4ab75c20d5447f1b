#pragma once

// The look-up queries of the cards over the core's own tables: the
// numbering of the documents of each branch (43) and the external
// databases (50). The core lies below the card registry and cannot reach
// it, so the framework registers them on its behalf at start-up.
class ConsultasBusquedaNucleo {
 public:
  static void Registrar();
};
