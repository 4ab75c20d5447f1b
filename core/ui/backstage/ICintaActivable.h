#pragma once

// The main window's ribbon as the permission-activation switch needs it:
// every control made usable, and the backstage closed so the ribbon is in
// view. The security page receives it from the main window.
class ICintaActivable {
 public:
  virtual ~ICintaActivable() = default;
  virtual void habilitarTodosLosControles() = 0;
  virtual void cerrarBackstage() = 0;
};
