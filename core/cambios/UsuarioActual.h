#pragma once
#include <QString>

// The name of the user logged in to this process. The login sets it; the
// services that stamp rows with the user (change tracking) read it. Empty
// until someone logs in.
class UsuarioActual {
 public:
  static QString nombre();
  static void establecer(const QString& nombre);
};
