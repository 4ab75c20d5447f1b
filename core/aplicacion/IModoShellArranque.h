#pragma once

class clsDB;
class clsZelVuzazir;

// What the start-up and the termination ask of dedicated (kiosk) mode,
// behind this interface so that mode plugs in without the start-up knowing
// it. The defaults are those of a workstation without dedicated mode: no
// styles to start, no background, and the session is never ended.
class IModoShellArranque {
 public:
  virtual ~IModoShellArranque();

  // The visual styles, first thing of the start-up.
  virtual void IniciarEstilosVisuales();
  // "/shell": whether the session ends when the program ends (the
  // CerrarWindows setting of dedicated mode).
  virtual bool CerrarWindows();
  // Shows the background picture of dedicated mode.
  virtual void RefrescarWallPaper(clsDB& db);
  // Ends the user's session at the end of a dedicated run.
  virtual void TerminarSesion(clsZelVuzazir& zel);

  // The instance the start-up uses when none is given.
  static IModoShellArranque& ninguno();
};
