#pragma once
#include <QString>

#include "IModoDedicado.h"

class clsDB;

// The dedicated mode of a station, for the user account that turns it on:
// the user's session runs the launcher "VelmoraShell" of the program folder
// instead of a desktop (see core/shell/sesion), and the task manager is off.
// The mode is kept as the user's "Shell" value under the Winlogon key of
// the program's registry, which the launcher and the dedicated session
// read; it lasts across logons until switched off and takes effect at the
// next logon. The background picture of dedicated stations is kept per
// database, in variable "DEDWP".
//
// Creating one reads the state; when the user's shell names another program
// the launcher is registered in its place, and CerrarWindows becomes true.
class clsModoShell : public IModoDedicado {
 public:
  static const QString kClaveWinlogon;   // "Software\Microsoft\Windows NT\CurrentVersion\Winlogon"
  static const QString kClavePoliticas;  // "Software\Microsoft\Windows\CurrentVersion\Policies\System"
  static const QString kNombreLanzador;  // "VelmoraShell"

  // db may be null where only the mode is asked (the command line); the
  // wallpaper then reads as empty and cannot be stored. `carpetaPrograma`
  // empty means the running program's folder.
  explicit clsModoShell(clsDB* db = nullptr, const QString& producto = QStringLiteral("Velmora"),
                        bool enEntornoDesarrollo = false, const QString& carpetaPrograma = QString());

  // A "Shell" value exists for the user and is not empty (any program).
  bool Configurado() const { return configurado_; }
  bool Activado() const override { return configurado_; }

  void Activar();
  void Desactivar();
  // Desactivar when configured, else Activar; false when the state did not
  // change (the user has been told why).
  bool Toggle() override;

  // Stores the path in "DEDWP" and, when the mode is on (or in the
  // development environment), shows it at once. False when it could not be
  // stored.
  bool EstablecerWallPaper(const QString& ruta) override;
  // The text of "DEDWP"; empty when missing.
  QString ArchivoWallPaper() override;
  // Shows the stored picture, when there is one.
  void RefrescarWallPaper();

  // The session must end with the program: the mode is configured and this
  // reading had to put the launcher back in place of another program.
  bool CerrarWindows() const { return configurado_ && shellReescrito_; }

  bool ShellReescrito() const { return shellReescrito_; }
  // The launcher's path in double quotes, as it is registered.
  const QString& ShellDedicado() const { return shellDedicado_; }

  // What the end of the program does in dedicated mode: nothing unless
  // ApagarAlSalir; in the development environment only the notice "Windows
  // Apagandose"; otherwise the computer is switched off (IApagadoEquipo).
  static void ApagarAlTerminar(bool apagarAlSalir, bool enEntornoDesarrollo,
                               const QString& producto = QStringLiteral("Velmora"));

  // Makes the options window use this class for the dedicated mode.
  static void InstalarEnOpciones(const QString& producto = QStringLiteral("Velmora"),
                                 bool enEntornoDesarrollo = false);

 private:
  void LeerEstado(bool avisar);
  void RegistrarShell();

  clsDB* db_;
  QString producto_;
  bool enEntornoDesarrollo_;
  QString carpetaPrograma_;
  QString shellDedicado_;
  bool configurado_ = false;
  bool shellReescrito_ = false;
};
