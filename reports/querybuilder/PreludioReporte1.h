#pragma once
#include <QString>

// What builder I reads once at the start of every call, for its branches:
// the current user's group (the event log compares it with "ADMIN"), the
// salesperson assigned to the user (empty when none: the sales reports are
// then not limited to one salesperson), the current company's code, and
// that code as the dialect's text literal for the few fragments that
// cannot take a bound value. The user's name is not kept.
struct PreludioReporte1 {
  QString GrupoUsuario;
  QString VendedorAsignado;
  QString CodigoCompania;
  QString LiteralCompania;
  // The key as the call received it.
  QString Clave;
};
