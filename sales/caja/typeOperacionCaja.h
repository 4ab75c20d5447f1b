#pragma once
#include <QString>

// The rules of one kind of cash movement (a row of OperacionCaja).
struct typeOperacionCaja {
  QString idOperacionCaja;
  QString Descripcion;
  bool Entrada = false;  // money comes into the box, else it goes out
  bool Sistema = false;  // the system's own operation, not the user's
  bool RequiereProveedor = false;
  bool RequiereBeneficiario = false;
  bool RequiereInfo = false;
  bool RequiereDocumento = false;
};
