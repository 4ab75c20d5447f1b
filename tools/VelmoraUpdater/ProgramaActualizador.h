#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "actualizacion/VersionPrograma.h"

class clsDB;
class clsFileLog;
class clsZelVuzazir;

// VelmoraUpdater's run, without a window. Without arguments (a dedicated
// station, before every start of the program) it brings the installed
// program up to the version the database publishes: it reads the installed
// version, asks the update engine, extracts and checks the published
// package and has the root helper install it. With
//
//   --instalar <package> --firma <signature file>
//
// (the program hands over a package it has already checked, then ends) it
// waits, for a bounded time, until the system's programs have ended and
// has the helper install that package. Every step is one line of
// "Velmora_UpdaterLog.txt" in the user's documents, appended as it
// happens; no credential is ever written there. The exit status tells the
// outcome (CodigosSalidaActualizador).
class ProgramaActualizador {
 public:
  static const QString kArchivoLog;  // "Velmora_UpdaterLog.txt"
  static const QString kSufijoMarca; // "Updater"

  struct Entorno {
    // The installed program's version; empty: ExtraerVersion's.
    std::function<std::optional<VersionPrograma>()> leerVersion;
    // Opens the database (the connection list's default connection, no
    // picker) for the common-functions object; nullptr when it does not
    // open. The object stays the caller's; cerrarBaseDatos lets it go.
    std::function<clsDB*(clsZelVuzazir&)> abrirBaseDatos;
    std::function<void()> cerrarBaseDatos;
    QString pkexec = QStringLiteral("/usr/bin/pkexec");
    QString ayudante;
    // How long a handed-over package waits for the programs to end.
    int esperaProgramasMs = 120000;
    int intervaloMs = 500;
  };

  explicit ProgramaActualizador(Entorno entorno);
  ~ProgramaActualizador();

  int Ejecutar(const QStringList& argumentos);

  // Where the log goes.
  static QString RutaLog();

 private:
  void AgregarLog(const QString& texto);
  int distribucion();
  int objetosYVersion(QString& paquete);
  int instalar(const QString& paquete, const QString& archivoFirma);
  bool hayProgramas() const;
  bool esperarProgramas();

  Entorno entorno_;
  std::unique_ptr<clsFileLog> log_;
};
