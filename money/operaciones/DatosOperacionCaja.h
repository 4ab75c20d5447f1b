#pragma once
#include <QString>

// A kind of manual cash movement as users define it, and what the manual
// cash-in and cash-out cards must ask for.
struct DatosOperacionCaja {
  QString Descripcion;
  bool Entrada = false;
  bool RequiereBeneficiario = false;
  bool RequiereProveedor = false;
  bool RequiereInfo = true;  // a new kind asks for details
  bool RequiereDocumento = false;
};
