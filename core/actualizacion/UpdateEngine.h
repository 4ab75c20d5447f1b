#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "actualizacion/LecturaVersionPublicada.h"
#include "actualizacion/ResultadoActualizacionInicio.h"
#include "actualizacion/ResultadoInstalacion.h"
#include "actualizacion/VersionPrograma.h"

class clsDB;
class clsZelVuzazir;
class ILanzadorActualizador;
class IPruebaConexion;

// Keeps every workstation on the program version its database publishes
// in table BinariosAct. At each interactive start the published version is
// compared with the program's; a newer one is extracted from the database,
// checked (the publisher's signature, then the published MD5 digest) and
// handed to the updater program, and start-up stops. A program newer than
// its database refuses to start unless a database update script is
// pending.
//
// No operating-system password is kept or used: the updater runs as the
// user, and only the installation helper it starts through pkexec runs as
// root.
class UpdateEngine {
 public:
  static const QString kValorPendiente;  // "ActualizacionPendiente"

  UpdateEngine(clsZelVuzazir& zel, clsDB& db, const VersionPrograma& versionPrograma);

  // The program's command line (not empty: a batch run, which never shows
  // messages and never installs), the pending database update script of
  // this run, and whether it runs in the development environment.
  QString LineaComandos;
  QString ArchivoActualizacionDB;
  bool EnEntornoDesarrollo = false;

  // Not owned; nullptr: the updater program beside this one.
  void EstablecerLanzador(ILanzadorActualizador* lanzador) { lanzador_ = lanzador; }
  // How the user is asked to close the system's other programs; empty: the
  // common library's waiting window.
  void EstablecerEsperaCierre(std::function<bool()> espera) { esperaCierre_ = std::move(espera); }
  // Not owned; nullptr: the real connection test.
  void EstablecerPruebaConexion(IPruebaConexion* prueba) { prueba_ = prueba; }

  // The start-up's one call: checks the published version and, when a
  // newer program is published, offers and starts its installation.
  ResultadoActualizacionInicio VerificarActualizacionInicio(const QString& lineaComandos,
                                                            const QString& archivoActualizacionDB);

  // True when start-up may go on. instalar: a newer program is published
  // and InstalarActualizacion should run (start-up then stops). A published
  // version that cannot be read is no update: start-up goes on.
  bool VerificarVersion(bool& instalar, bool forzarSilencio = false,
                        const std::optional<VersionPrograma>& versionDada = std::nullopt);

  // The published version on db (nullptr: the main connection), compared
  // with the program's version or the given one. Unless silent, a program
  // newer than its database is told so.
  LecturaVersionPublicada LeerVersionPublicada(clsDB* db = nullptr, bool silencioso = false,
                                               const std::optional<VersionPrograma>& versionDada = std::nullopt);

  // The program's (or the given) version is strictly newer than v.
  bool ProgramaEsMasReciente(const VersionPrograma& v,
                             const std::optional<VersionPrograma>& versionDada = std::nullopt) const;
  // v is strictly newer than the program's (or the given) version.
  bool CompararVersionPrograma(const VersionPrograma& v,
                               const std::optional<VersionPrograma>& versionDada = std::nullopt) const;

  // Not silent: asks, extracts, checks and hands the package and its
  // signature file to the updater. Silent: extracts and checks only, and
  // hands back the package path and its signature file (that path +
  // ".sig"). A package no one is going to install (refused, the other
  // programs left open, the updater not started) is deleted at once.
  ResultadoInstalacion InstalarActualizacion(bool silencioso, QString* rutaInstalador = nullptr,
                                             QString* rutaFirma = nullptr);

  // True when the package carries a valid signature of the publisher and
  // matches the published digest (MD5Hash as stored, enciphered; firma as
  // stored, base64). A package that fails either, or that has no digest
  // (refused without a message), is deleted with its signature file.
  bool VerificarInstalador(const QString& ruta, const QString& MD5Hash, const QString& firma, bool silencioso);

  // Deletes a verified package and its signature file from the data folder
  // once the installation helper holds its own copy: the updater calls it
  // when the helper has ended, whatever its outcome.
  static void BorrarPaqueteEntregado(const QString& rutaPaquete);

  // Runs a file with administrator rights through the system's password
  // request. Nothing in the development environment (it only shows what
  // would run).
  std::optional<bool> EjecutarComoAdministrador(const QString& archivo, qint32 vHWND, const QString& argumentos);

  // Always two empty texts: the system keeps no administrator account of
  // the computer. Any "EXU"/"EXC" left in the database is neither read nor
  // copied anywhere.
  void ObtenerCredencialesAdministrador(QString& usuario, QString& clave);

  bool ChequearActualizacionPendiente();
  void BorrarActualizacionPendiente();
  void MarcarActualizacionPendiente();
  int ValorActualizacionPendiente() const;

  // The checklist for a database server that cannot be reached, with its
  // connection test on the main connection string. True when the test
  // connected.
  bool AvisarSinAccesoServidor();
  static QString TextoSinAccesoServidor();

  // "DB/<product>_Act.exe" in the common data folder, and its signature.
  QString RutaInstalador();
  static QString RutaFirma(const QString& rutaPaquete);

  const QString& NombreProducto() const { return producto_; }
  // The publisher key packages are checked against (ClavePublicador).
  QByteArray ClavePublicaPublicador() const;
  // Asks the user to close the system's other programs; false when given up.
  bool EsperarCierreProgramas() const;

 private:
  enum class Verificacion { Valido, SinDigest, FirmaRechazada, DigestDistinto };
  Verificacion verificar(const QString& ruta, const QString& MD5Hash, const QString& firma, bool silencioso);
  ResultadoInstalacion entregarAlActualizador(const QString& paquete);
  void mostrarEnDesarrollo(const QString& archivo, const QString& argumentos);
  VersionPrograma comparada(const std::optional<VersionPrograma>& versionDada) const;
  QString tituloActualizacion() const;

  clsZelVuzazir& zel_;
  clsDB& db_;
  VersionPrograma version_;
  QString producto_;
  bool sinMensajes_ = false;
  ILanzadorActualizador* lanzador_ = nullptr;
  IPruebaConexion* prueba_ = nullptr;
  std::function<bool()> esperaCierre_;
};
