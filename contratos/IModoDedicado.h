#pragma once
#include <QString>

#include <functional>
#include <memory>

class clsDB;

// The dedicated mode, in which the program takes the place of the desktop.
// The start-up owns it; the options window creates its own instance through
// the factory the start-up installs. Until one is installed, the mode reads
// as off, switching it says it is not available, and the wallpaper path is
// kept in database variable "DEDWP" all the same.
class IModoDedicado {
 public:
  using Fabrica = std::function<std::unique_ptr<IModoDedicado>(clsDB* db)>;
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

  static std::unique_ptr<IModoDedicado> crear(clsDB* db);
  // An empty factory goes back to the built-in one.
  static void establecerFabrica(Fabrica fabrica);
};
