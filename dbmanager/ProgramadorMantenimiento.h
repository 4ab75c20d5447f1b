#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>
#include <QStringList>

// Switches the scheduled maintenance on or off: pkexec runs the program's
// root helper (velmora-mantenimiento-programado) with the one word
// "activar" or "quitar", and the helper installs or removes a systemd timer
// that runs this program with "/mantenimientodb2" every 15 minutes as the
// user who asked. Nothing the caller gives reaches the helper; its exit
// code decides the result.
class ZEL_DBCNXMANAGER_EXPORT ProgramadorMantenimiento {
 public:
  enum class Accion { Activar, Quitar };
  static const QString kAyudante;  // "velmora-mantenimiento-programado"

  ProgramadorMantenimiento();

  // pkexec itself (environment VELMORA_PKEXEC, else found on PATH) and the
  // helper (environment VELMORA_AYUDANTE_MANTENIMIENTO, else the installed
  // one). Tests put recording stand-ins there.
  QString RutaPkexec;
  QString RutaAyudante;
  // The helper must belong to root and be writable by nobody else, as
  // pkexec runs it as root; stand-ins named by the environment are not
  // checked.
  bool ComprobarAyudante = true;
  // How long the person at the screen has to answer the password request.
  int EsperaMs = 10 * 60 * 1000;

  // True when the helper ended with 0; mensaje says what happened in either
  // case, for the window to show.
  bool Ejecutar(Accion accion, QString& mensaje) const;

  QStringList Argumentos(Accion accion) const;
  // Beside the program (libexec/velmora), else the system's folders.
  static QString AyudanteInstalado();
  static bool ArchivoDeRoot(const QString& ruta);
  // The helper's exit code in words.
  static QString TextoSalida(int codigo);
};
