#pragma once

// Holds off the keyboard and mouse input of every window of the application
// for as long as it lives, with the wait cursor shown; the input comes back
// when it goes, whatever way the work ends (a return, an error). Guards
// nest: the input comes back with the last one.
class GuardiaBloqueoEntrada {
 public:
  GuardiaBloqueoEntrada();
  ~GuardiaBloqueoEntrada();
  GuardiaBloqueoEntrada(const GuardiaBloqueoEntrada&) = delete;
  GuardiaBloqueoEntrada& operator=(const GuardiaBloqueoEntrada&) = delete;

  // Input of the application is held off now (by a guard or by
  // ZelC_FuncionesControles::BloquearEntrada).
  static bool EntradaBloqueada();

 private:
  friend class ZelC_FuncionesControles;
  static void bloquear();
  static void desbloquear();
};
