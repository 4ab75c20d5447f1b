#pragma once
#include <QString>

// The staff member the session user sells as (Usuarios.AsignarVendedor of
// the user who logged in); empty when the user is not limited to one. Only a
// successful log-in sets it; an authorisation by another user never does.
class VendedorAsignado {
 public:
  static QString codigo();
  static void establecer(const QString& codigo);
};
