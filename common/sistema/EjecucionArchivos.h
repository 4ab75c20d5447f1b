#pragma once
#include "ZelVuzazirExport.h"
#include "sistema/EjecutorComandos.h"
#include "sistema/IdentidadProceso.h"

#include <QString>
#include <QStringList>

// Handing work to the desktop: running or opening a file, the administrator
// test and ending the session. The product name titles the messages.
class ZEL_VUZAZIR_EXPORT EjecucionArchivos {
 public:
  // Session-ending flags, numbered as the callers know them.
  enum FlagApagado : int {
    kCerrarSesion = 0, kApagar = 1, kReiniciar = 2, kForzar = 4, kDesconectar = 8, kForzarSiColgado = 0x10,
  };
  // How long opening a document or address waits for xdg-open's answer;
  // one still busy then is taken as accepted.
  static constexpr int kEsperaAbrir = 10000;
  static constexpr int kEsperaLogind = 30000;

  explicit EjecucionArchivos(QString producto = QStringLiteral("Velmora"),
                             IEjecutorComandos& ejecutor = EjecutorComandos::actual(),
                             IdentidadProceso identidad = IdentidadProceso::delProceso());

  // Runs an executable (directly, or elevated with HabilitarRunAs), or opens
  // a document, folder or address with the desktop's program. Argumentos is
  // split into separate arguments as a command line would be (double quotes
  // group), never through a shell; a document gets none. With Esperar it
  // returns once the program has ended (for a document, once the desktop has
  // handed it over). vHWND is accepted and ignored. True when started.
  bool EjecutarArchivo(const QString& Ruta, const QString& Argumentos = QString(), qint32 vHWND = 0,
                       bool Esperar = false, bool HabilitarRunAs = false);
  // The same with the arguments already separated.
  bool ejecutarArchivo(const QString& ruta, const QStringList& argumentos, bool esperar, bool elevado);

  // Root, or a member of an administrators' group (see IdentidadProceso):
  // someone who can carry out administrative steps, if need be through the
  // system's password request. Warns when not, unless told not to.
  bool EsAdministrador(bool AvisarSiNoEs = true, const QString& MensajeAvisarSiNoEs = QString());

  // Ends the session through logind (Tipo 0 log off, 1 shut down, 2 restart,
  // 3 power off, anything else logs off). logind always ends every program
  // of the session, so the force flags change nothing. False, and a warning
  // in the log, when logind could not be asked or refused.
  bool ApagarWindows(int Tipo = 0, bool Forzar = false, bool ForzarSiEstaColgado = false);

  static int flagsApagado(int Tipo, bool Forzar, bool ForzarSiEstaColgado);
  // busctl's arguments for the session-ending flags.
  static QStringList argumentosLogind(int flags);

 private:
  bool abrirConEscritorio(const QString& destino, bool esperar);
  bool ejecutarPrograma(const QString& programa, const QStringList& argumentos, bool esperar, bool elevado,
                        bool& avisar);
  void avisarError(const QString& ruta) const;

  QString producto_;
  IEjecutorComandos& ejecutor_;
  IdentidadProceso identidad_;
};
