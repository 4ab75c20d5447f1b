#pragma once

// What the image store asks of the window whose picture box it serves: the
// record cards, the options window (the company logo) and the picture
// browser. A window that does not offer it allows nothing: no picture is
// chosen, dropped or loaded for a record it is adding.
class IVentanaConImagen {
 public:
  virtual ~IVentanaConImagen();

  // The window shows a new record being added: no stored picture is loaded.
  virtual bool Agregar() const = 0;
  // The user may work in the window.
  virtual bool PermisoOK() const = 0;
  // The record's fields are shown.
  virtual bool CampoMostrar() const = 0;
  // The record may be edited: the picture may be replaced.
  virtual bool PermitirEdicion() const = 0;
  // Called before the acquisition window opens, so the window can leave its
  // focus somewhere safe; nothing by default.
  virtual void FocoSafe(bool) {}
};
