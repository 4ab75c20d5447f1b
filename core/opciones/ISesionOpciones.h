#pragma once
#include <QString>

// Who is logged in and which company is open, as the options window needs
// them. The security layer installs the real one at login; until then
// nobody is logged in and no company is open.
class ISesionOpciones {
 public:
  virtual ~ISesionOpciones();

  // The name of the logged-in user; empty when nobody is.
  virtual QString UsuarioActual() const = 0;
  // The code of the selected company; empty when none is.
  virtual QString CodigoCompania() const = 0;

  // True when the logged-in user is DEF (without regard to case).
  bool EsUsuarioDEF() const;

  static ISesionOpciones& actual();
  // Not owned; nullptr goes back to the built-in one.
  static void establecer(ISesionOpciones* sesion);
};
