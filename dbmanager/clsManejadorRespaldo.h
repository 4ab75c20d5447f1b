#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

#include "IManejadorRespaldo.h"

// The one way every program of the system backs up or restores a database:
// the embedded SQLite file (online backup API) or a MariaDB database
// (mariadb-dump --single-transaction), each packed into one zip archive.
//
// The caller gives the company and product names, the user's rights and the
// connection; then either shows the backup window (VentanaRespaldoDB without
// an unattended archive) or runs one operation unattended. Unattended runs
// (an archive set through ArchivoRespaldoAutomatico, or Respaldar/Restaurar
// called directly) never ask anything and never build a widget: they log
// and answer with the real outcome.
//
// A restore never touches the working database until the archive has been
// checked (this product's database, of this engine, not damaged) and a
// safety copy of the working database has been written; the archive is
// restored beside the working database and only then put in its place, so a
// restore that fails or is killed half-way leaves the previous database
// working.
//
// Creating the object shows nothing: a backup folder that cannot be made is
// reported when a backup needs it.
class ZEL_DBCNXMANAGER_EXPORT clsManejadorRespaldo : public IManejadorRespaldo {
 public:
  // The database behind the connection, as far as backups care.
  enum class Motor { Ninguno, SQLite, MariaDB };
  // Unattended operation.
  enum Tipo : int { tRespaldo = 0, tRestauracion = 1 };

  clsManejadorRespaldo();
  ~clsManejadorRespaldo() override;
  clsManejadorRespaldo(const clsManejadorRespaldo&) = delete;
  clsManejadorRespaldo& operator=(const clsManejadorRespaldo&) = delete;

  // --- As every caller uses it (create, DatosCompania, SetPermisos,
  // SetCadenaConexion, then the window or the unattended properties).
  void DatosCompania(const QString& NombreCompania, const QString& NombreProducto) override;
  // Stores the connection and its catalogue and tests the connection; true
  // when it opens on an engine that has a backup.
  bool SetCadenaConexion(const QString& Cadena, const QString& Catalogo) override;
  // The connection opens and its engine has a backup; otherwise the user is
  // told (logged when unattended) and the answer is false.
  bool Implementado() override;
  // True when the connection does not open: the backup then waits for the
  // next start, before the program opens the database itself.
  bool RequiereReiniciarParaBackup() override;
  void SetPermisos(bool Respaldo, bool Restaurar) override;
  // Interactive (no unattended archive): the backup window of the engine;
  // true when a backup or restore was done in it. Unattended: the operation
  // of TipoRespaldoAutomatico on ArchivoRespaldoAutomatico; true exactly
  // when it succeeded. vNuevoPassword, when not empty, is the archive
  // password as given; otherwise the one kept in the settings.
  bool VentanaRespaldoDB(const QString& vNuevoPassword = QString(), bool alIniciar = false) override;

  void ArchivoRespaldoAutomatico(const QString& v) { archivoAutomatico_ = v; }
  QString ArchivoRespaldoAutomatico() const { return archivoAutomatico_; }
  // 0 backup, 1 restore; any other value leaves the previous one.
  void TipoRespaldoAutomatico(int v);
  int TipoRespaldoAutomatico() const { return tipoAutomatico_; }
  void AvisarRespaldoOK(bool v) { avisarOK_ = v; }
  void AvisarRespaldoError(bool v) { avisarError_ = v; }
  bool AvisarRespaldoOK() const { return avisarOK_; }
  bool AvisarRespaldoError() const { return avisarError_; }

  // --- Direct operations, for the program's own backups (before an
  // upgrade, the scheduled maintenance): no window, no question. Each needs
  // its right (SetPermisos) and a usable connection. Respaldar writes the
  // archive (an empty name: a dated name in the backup folder of the
  // engine); Restaurar replaces the working database by the archive's,
  // after a safety copy of it (copiaPrevia false only where the caller has
  // just made one, as the upgrade's backup). Both answer the real outcome;
  // UltimoError() says why not.
  bool Respaldar(const QString& archivo = QString());
  bool Restaurar(const QString& archivo, bool copiaPrevia = true);
  // The archive the last operation wrote or read, the safety copy written
  // before the last restore (none when it failed leaving the database as it
  // was), and the reason of the last failure.
  QString UltimoArchivo() const { return ultimoArchivo_; }
  QString UltimaCopiaSeguridad() const { return copiaSeguridad_; }
  QString UltimoError() const { return ultimoError_; }
  // The last restore did not run because the person said so (an archive of
  // another database, declined): UltimoError tells what was not done, and
  // it is no error.
  bool RestauracionDeclinada() const { return declinada_; }

  // Archive password for the direct operations and the window (used in
  // lower case, as every archive of the system); empty means none.
  void Password(const QString& v);
  QString Password() const { return password_; }
  // The archive password kept in this computer's settings (sealed with the
  // installation key), and keeping one.
  static QString PasswordGuardado();
  static void GuardarPassword(const QString& password);
  // Who made the backup, for the archive comment ("(Automatico)" when
  // unattended).
  void Autor(const QString& v) { autor_ = v; }
  // Who is at the program when no author was given: the program installs
  // the logged-in user and the workstation at start-up.
  static void AutorPredeterminado(std::function<QString()> autor);
  // The author that goes into the comment and the manifest.
  QString AutorRespaldo() const;

  // The archive holds a database of this product and engine, undamaged in
  // its entry names and its manifest; the entry holding it in *entrada, or
  // why not in *motivo. Restaurar checks the same before anything else.
  bool ComprobarArchivo(const QString& archivo, QString* entrada = nullptr, QString* motivo = nullptr);

  // Which database an archive or the working connection holds: its
  // identity row (InstanciaDB) and its companies' names. Empty for an
  // archive of an earlier version or a database without them.
  struct Procedencia {
    QString idBaseDatos;
    QStringList companias;
  };
  Procedencia ProcedenciaArchivo(const QString& archivo);
  Procedencia ProcedenciaActual();
  // The question a restore asks before anything changes when the archive
  // holds another database than the working one (another company, or the
  // same name on another installation); empty when it is this database's
  // own archive or either side does not say.
  QString AvisoOtraBase(const QString& archivo);

  // The other stations working on this server database now (from the
  // server's list of sessions; this program's own sessions left out): one
  // line each, the computer's address and how many sessions it has. A
  // restore ends their sessions when it starts and keeps them out until it
  // ends (RestauracionEnCurso). Empty on the embedded database.
  QStringList EstacionesConectadas();
  // What the restore's confirmation says of them; empty when there are none.
  QString AvisoEstacionesConectadas();

  // Progress of a long operation: the fraction done and the number of the
  // text saying what is being done; false asks to stop where stopping
  // leaves everything as it was.
  using Avance = std::function<bool(double fraccion, int texto)>;
  void EstablecerAvance(Avance a);
  // Seconds a restore waits for other connections' open work before it
  // gives up, leaving the database as it was.
  void EsperaBloqueo(int segundos) { esperaBloqueoSegundos_ = segundos; }
  // Deflate level of new archives: 1 (the default: a backup of a large
  // database is taken several times faster, for archives about a fifth
  // larger) to 9.
  void NivelCompresion(int nivel) { nivel_ = nivel; }

  // --- What the window and the callers read.
  Motor MotorConexion() const { return motor_; }
  bool ConexionUtilizable() const { return utilizable_; }
  bool PuedeRespaldar() const { return permisoRespaldo_; }
  bool PuedeRestaurar() const { return permisoRestauracion_; }
  QString CadenaConexion() const { return cadena_; }
  QString Catalogo() const { return catalogo_; }
  // The folder where backups of this engine were last kept (the settings),
  // else the default backup folder.
  QString RutaRespaldo() const;
  // The same for an engine, without a connection (where the wizard looks
  // for an archive to restore).
  static QString CarpetaRespaldos(Motor motor);
  void RutaRespaldo(const QString& carpeta);
  // "Respaldo_<product>_SQLITE_2024_03_05_140709.zip" ("_MARIADB_" for the
  // server) for that moment.
  QString NombreArchivoRespaldo(const QDateTime& momento) const;
  // The archive comment: product, author, date and time.
  QString TextoInformacion(const QDateTime& momento) const;

  // How many safety copies (taken before each restore, "_previo" in their
  // names) a backup folder keeps: the setting "Copias Previas Restauracion",
  // 3 when unset; the oldest go first. Never fewer than one.
  static int CopiasPreviasAConservar();
  static void CopiasPreviasAConservar(int cantidad);
  // The safety copies in a folder, newest first (apart from the backups).
  static QStringList CopiasPrevias(const QString& carpeta);

  // What a restore of a server database killed half-way left on the server
  // (RespaldoMariaDB::LimpiarRestos), found and removed through the login
  // that restores (on the server computer, the daily login's backup
  // login); the names removed, with what the connections this process
  // opened removed since the last call (each finishes or undoes what it
  // finds: RestauracionEnCurso). Nothing for the embedded database.
  // *revisado is false when the server did not answer.
  static QStringList LimpiarRestauracionesInterrumpidas(const QString& cadena, const QString& catalogo,
                                                        bool* revisado = nullptr);
  // What the start tells of a restore interrupted half-way: what this
  // start (or a connection it opened) finished or undid, and, when the
  // restore was this computer's, that it was interrupted even if another
  // station put the database right meanwhile. Empty when there is nothing
  // to tell; each thing is told once. While the server does not answer
  // nothing is told (*revisado false): what became of the restore is not
  // known yet, and it is told at the first start that reaches the server.
  static QString AvisoRestauracionInterrumpida(const QString& cadena, const QString& catalogo,
                                               bool* revisado = nullptr);

  // The default backup folder: the setting "DB"/"Ruta Respaldos", else
  // "Respaldos" in the common data folder.
  static QString CarpetaRespaldosPredeterminada();

 private:
  // LimpiarRestauracionesInterrumpidas; *sinDesenlace gets the names no
  // outcome of a restore was told with.
  static QStringList limpiarInterrumpidas(const QString& cadena, const QString& catalogo, bool* revisado,
                                          QStringList* sinDesenlace);
  bool ProbarConexion();
  bool AvisarNoImplementado();
  bool falla(const QString& texto);
  bool escribirRespaldo(const QString& destino, const QDateTime& momento);
  bool escribirArchivo(const QString& destino, const QDateTime& momento);
  bool avanzar(double fraccion, int texto) const;
  // The stretch of the whole progress that the part of the work now
  // running reports into.
  void tramo(double inicio, double fin);

  QString cadena_;
  // The connection the server's backups and restores run on (the backup
  // login on the server computer).
  QString cadenaServidor_;
  // The connection's own login holds data rights only (a daily login).
  bool soloDatos_ = false;
  QString catalogo_;
  bool utilizable_ = false;
  Motor motor_ = Motor::Ninguno;
  bool permisoRespaldo_ = false;
  bool permisoRestauracion_ = false;
  QString archivoAutomatico_;
  int tipoAutomatico_ = tRespaldo;
  bool avisarOK_ = true;
  bool avisarError_ = true;
  QString password_;
  QString autor_;
  QString archivoSQLite_;
  Avance avance_;
  double tramoInicio_ = 0;
  double tramoFin_ = 1;
  mutable double avanceMostrado_ = 0;
  int esperaBloqueoSegundos_ = 30;
  int nivel_ = 1;
  QString ultimoArchivo_;
  QString copiaSeguridad_;
  QString ultimoError_;
  bool declinada_ = false;
};
