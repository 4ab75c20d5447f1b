#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "DatosServidorSQL.h"
#include "FiltroVolcado.h"
#include "RestauracionEnCurso.h"

class FiltroVolcadoAlojado;
class QProcess;

// Backups of a MariaDB database as the text of mariadb-dump
// --single-transaction (one consistent state, read while others keep
// working), and restores through the mariadb client.
//
// The programs run through QProcess with an argument list; the login and
// its password travel in an option file that lives in memory alone (read
// by the program as /dev/fd/N), never on a disk, a command line or in the
// environment. Their paths may be set through
// VELMORA_MARIADB_DUMP and VELMORA_MARIADB_CLIENTE.
//
// A restore is loaded into a new database on the same server, checked to
// be a whole dump of a database of this system, and only then swapped in:
// every table of the working database and of the new one change places in
// one RENAME TABLE, which the server does all or nothing; views and
// triggers, which cannot move between databases, are made again around it.
// A login that may make no other database (a hosted one) loads the archive
// into the working database itself, under names of the restore's own, and
// swaps the same way (FiltroVolcadoAlojado). A restore that fails or whose
// client dies leaves the working database as it was; what it loaded is
// dropped (also by the next restore or start, should this process die too).
//
// The backup's text names no account as the maker of its triggers and
// views (FiltroVolcado), so its restore depends on no such account.
//
// The dump's triggers, views and routines are made by the login that
// restores (FiltroVolcado), so the program's own backup login restores
// without any administrator's right. What that login needs is granted
// where the logins are made (CuentaDiaria).
class ZEL_DBCNXMANAGER_EXPORT RespaldoMariaDB {
 public:
  RespaldoMariaDB(const QString& cadenaConexion, const QString& catalogo);
  ~RespaldoMariaDB();
  RespaldoMariaDB(const RespaldoMariaDB&) = delete;
  RespaldoMariaDB& operator=(const RespaldoMariaDB&) = delete;

  static QString ProgramaVolcado();
  static QString ProgramaCliente();

  // --- Backup: start the dump, read its text until 0 (-1: the dump
  // failed), then Terminar says whether it ended well.
  bool IniciarVolcado();
  qint64 LeerVolcado(char* buffer, qint64 maximo);
  bool TerminarVolcado();

  // --- Restore: start loading into a new database, write the dump's text,
  // then Terminar checks and swaps it in. Abandonar (or the destructor)
  // stops the client and drops what was loaded.
  bool IniciarRestauracion();
  bool EscribirRestauracion(const char* datos, qint64 n);
  bool TerminarRestauracion();
  void Abandonar();

  // Seconds the swap waits for other connections' open work on the
  // working tables before it gives up.
  void EsperaBloqueo(int segundos) { esperaBloqueo_ = segundos; }
  // A mark of this restore (hexadecimal digits) that the restored data
  // carries, in the comment of its Valores table, until the restore ends
  // well: a restore killed half-way and finished or undone by another
  // station then says which to the computer that was restoring.
  void MarcaRestauracion(const QString& marca) { marca_ = marca; }
  // The mark the working database's Valores carries; empty when none.
  static QString MarcaEnLaBase(QSqlDatabase db, const QString& catalogo);
  // DBVERSION of the database restored.
  qint64 VersionRestaurada() const { return version_; }
  QString UltimoError() const { return error_; }
  // The database a restore is loading into.
  QString BaseTemporal() const { return temporal_; }
  // After a failed restore: the working database could not be put back as
  // it was (only when the server failed half-way through the swap), or it
  // holds the restored data with what the next start finishes.
  bool BaseModificada() const { return modificada_; }
  // The restore loads into the working database itself: its login may make
  // no other database (a hosted one, FiltroVolcadoAlojado).
  bool EnLaMismaBase() const { return alojada_; }

  // The databases restores of `catalogo` left behind when their process
  // died (loading "<base>_rs_..." or set aside "<base>_rt_..."): each
  // restore holds a server lock of its own while it runs, which the server
  // frees when its session ends, so a database whose lock is free belongs
  // to nobody and is dropped; one whose restore still runs is left alone.
  // The names dropped; *error when the server could not be asked.
  // *desenlace tells what became of the data of those that had begun to
  // change the working database's tables: the restored data finished in
  // its place, or the data it had before put back.
  enum class Desenlace { Ninguno, Deshecha, Terminada };
  static QStringList LimpiarRestos(QSqlDatabase db, const QString& catalogo, QString* error = nullptr,
                                   Desenlace* desenlace = nullptr);
  // The same through a connection of its own; *revisado is false when the
  // server did not answer it, so nothing could be looked at.
  static QStringList LimpiarRestos(const QString& cadenaConexion, const QString& catalogo, QString* error = nullptr,
                                   Desenlace* desenlace = nullptr, bool* revisado = nullptr);
  // Whether the working database still waits for a swap to be finished or
  // undone (its views and triggers may be off it): no; its restore's
  // session still on the server; or left by a restore that is gone.
  static RestauracionEnCurso::Interrumpida EstadoIntercambio(QSqlDatabase db, const QString& catalogo);

  // The temporary folders with an option file that earlier versions left
  // when they were killed, in `carpeta` (the system's temporary folder when
  // empty), removed; how many.
  static int QuitarOpcionesAbandonadas(const QString& carpeta = QString());

  // Called at each step of a restore ("cargando", "cargada", "apartada",
  // "intercambiada", "terminada"): lets a test stop a process there.
  using Paso = std::function<void(const char* paso)>;
  static void EstablecerPaso(Paso paso);

 private:
  bool falla(const QString& texto);
  bool conectar();
  bool ejecutar(const QString& sql);
  bool archivoOpciones();
  // A new process for a program of the client, with the option file and
  // the file for its errors; `ademas` runs in the child before it starts.
  void prepararProceso(std::function<void()> ademas);
  QStringList argumentos(const QStringList& propios) const;
  QString errorProceso() const;
  void limpiarRestosAnteriores();
  static QString nombreBloqueo(const QString& catalogo, const QString& sufijo);
  static void paso(const char* nombre);
  bool prepararEnLaMisma();
  static QStringList limpiarRestosEnLaMisma(QSqlDatabase db, const QString& catalogo, QString* error,
                                            Desenlace* desenlace);
  static void quitarResto(QSqlDatabase db, const QString& catalogo, const QString& nombre, const QString& id,
                          QStringList& quitados, QString* error, Desenlace* desenlace);
  bool intercambiar();
  void cerrarEntrada();
  bool enviar(const QByteArray& datos);

  QString cadena_;
  QString catalogo_;
  // The login of the connection string, for the programs' option file.
  DatosServidorSQL servidor_;
  QString nombreConexion_;
  QSqlDatabase db_;
  // The option file and what the program says on its standard error, in
  // memory (memfd): descriptors of this process, -1 until made.
  int opciones_ = -1;
  int errores_ = -1;
  std::unique_ptr<QProcess> proceso_;
  int entrada_ = -1;  // the client's standard input, our end
  QString temporal_;
  // "<pid>_<moment>": names this restore's databases and its lock.
  QString sufijo_;
  qint64 version_ = 0;
  QString marca_;
  int esperaBloqueo_ = 30;
  bool fin_ = false;
  bool modificada_ = false;
  FiltroVolcado filtro_;
  // Loading into the working database itself: the restore's tables there
  // are named after id_ (6 hexadecimal digits), and so is a lock of its own.
  bool alojada_ = false;
  QString id_;
  std::unique_ptr<FiltroVolcadoAlojado> filtroAlojado_;
  // The backup's text, its definers taken out, not yet handed over.
  FiltroVolcado filtroVolcado_;
  QByteArray pendiente_;
  qint64 entregado_ = 0;
  QString error_;
};
