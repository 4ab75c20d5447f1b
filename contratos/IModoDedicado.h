#pragma once
#include <QString>

// The dedicated mode, in which the program takes the place of the desktop.
// The start-up owns it; the options window creates its own instance through
// the installed FabricaModoDedicado. Until the shell installs its own, the
// mode reads as off, switching it says it is not available, and the
// wallpaper path is kept in database variable "DEDWP" all the same.
class IModoDedicado {
 public:
  static const QString kVariableWallPaper;  // "DEDWP"

  virtual ~IModoDedicado();

  virtual bool Activado() const = 0;
  // "Activado" or "Desactivado".
  QString CaptionModo() const;
  // "Desactivar" when the mode is on, "Activar" when off.
  QString CaptionModoCambiar() const;
  // Switches the mode off when on and on when off; false when it could not
  // (the user has been told why).
  virtual bool Toggle() = 0;
  // The text of "DEDWP", empty when missing.
  virtual QString ArchivoWallPaper() = 0;
  // Stores the path as the text of "DEDWP"; false when the write failed.
  virtual bool EstablecerWallPaper(const QString& ruta) = 0;
};
