#pragma once

// The stamping providers' options of the electronic invoice, installed
// through RegistroServicios by the electronic-invoicing floor. The fiscal
// printer options window only opens it.
class IOpcionesProveedoresTimbrado {
 public:
  virtual ~IOpcionesProveedoresTimbrado() = default;
  // Loads the providers and shows their window modally; false when it could
  // not be prepared (and was not shown).
  virtual bool Mostrar() = 0;
};
