#pragma once
#include "ZelVuzazirExport.h"
#include "sistema/EjecutorComandos.h"
#include "sistema/IdentidadProceso.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Starts programs with administrator rights (the updates' installers).
//
// Elevation always goes through pkexec: the system (polkit) asks the person
// at the screen for an administrator's password each time. No operating
// system password is ever stored, read back or passed on by the system, so
// the credentials a caller may hold are not used, and none is written.
class ZEL_VUZAZIR_EXPORT EjecucionAdministrador {
 public:
  enum class Elevacion {
    Iniciado,      // authorised and started
    Cancelado,     // the person dismissed the system's password request
    NoAutorizado,  // the system refused (wrong password, no right, no agent)
    NoIniciado,    // pkexec is missing or could not be started
  };

  // Line the elevated helper writes once polkit has authorised it, just
  // before it becomes the program.
  static const QByteArray kSenalIniciado;

  explicit EjecucionAdministrador(IEjecutorComandos& ejecutor = EjecutorComandos::actual(),
                                  IdentidadProceso identidad = IdentidadProceso::delProceso());

  // Starts ArchivoEXE with Argumentos (split into separate arguments as a
  // command line would be, double quotes grouping, never through a shell)
  // as root, without waiting for it. vHWND, vForzarUsuario and
  // vForzarContrasena are accepted for the callers' sake and ignored.
  // True when the program was started.
  bool EjecutarComoAdmin(qint32 vHWND, const QString& ArchivoEXE, const QString& Argumentos = QString(),
                         const QString& vForzarUsuario = QString(),
                         const QString& vForzarContrasena = QString());

  // The same with the arguments already separated.
  bool ejecutarComoAdmin(const QString& programa, const QStringList& argumentos);

  // Stores nothing: the system keeps no administrator credentials (see
  // motivoSinCredenciales). Always false.
  bool Registro_GuardarCredenciales(const QString& UsuarioEncriptado, const QString& ClaveEncriptada);

  // The running process may administer the machine (root, or a member of
  // an administrators' group).
  static bool EsMiembroAdministradores();

  // One elevation attempt of an executable given by its full path. With
  // esperar it returns once the program has ended.
  Elevacion elevar(const QString& programa, const QStringList& argumentos, bool esperar);

  // The arguments handed to pkexec: a fixed helper script for /bin/sh that
  // moves to the program's folder, writes kSenalIniciado and becomes the
  // program; the program and each argument follow as separate arguments the
  // script never interprets.
  static QStringList argumentosPkexec(const QString& programa, const QStringList& argumentos);

  // Why no administrator password is kept, in the users' words.
  static QString motivoSinCredenciales();

 private:
  IEjecutorComandos& ejecutor_;
  IdentidadProceso identidad_;
};
