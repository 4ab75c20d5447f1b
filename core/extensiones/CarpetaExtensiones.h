#pragma once
#include <QString>

// The one folder extension modules are loaded from: "extensiones" beside the
// running program. No setting, variable or database row can move it, so a
// module name can never bring in a library from anywhere else.
class CarpetaExtensiones {
 public:
  static QString Ruta();
};
