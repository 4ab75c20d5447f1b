#pragma once
// What an extension module offers the program. Extension authors include
// this header and IFabricaModulos.h only; neither needs the program's
// libraries. A module reaches back into the program by itself, through the
// module connector; the loader hands it nothing.
//
// Errors: a member may throw (std::exception or anything derived from it);
// the program stops the operation that called it and passes the error on.
#include <QString>
#include <QVariant>

class IModuloExtension {
 public:
  virtual ~IModuloExtension() = default;

  // Called before the module is used for a menu, a tool bar or a command
  // (never when the program only checks at start-up that it loads).
  virtual void Activar() = 0;

  // True keeps the object alive after a menu or tool-bar pass, until the
  // program ends; otherwise it is created again whenever it is needed.
  virtual bool PermanecerCargado() const { return false; }

  virtual bool TieneMenu() const { return false; }
  // Adds the module's menu entries.
  virtual void CargarMenu() {}

  virtual bool TieneToolBar() const { return false; }
  // Adds the module's tool-bar buttons.
  virtual void CargarToolBar() {}

  // Runs one of the module's menu commands; the result goes back to the
  // caller as it is.
  virtual QVariant ComandoMenu(QString& vPrefijo, QString& vTag) = 0;
};
