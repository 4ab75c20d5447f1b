#pragma once

// Which credentials a provider asks for.
struct CamposProveedorTimbrado {
  bool usuario = false;
  bool clave = false;
  bool rfcCliente = false;
  bool rfcTI = false;
};
