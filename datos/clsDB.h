#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "OpcionesRs.h"
#include "OpcionesSQL.h"
#include "VelmoraDatosExport.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "enumSintaxisSQL.h"

class IFuenteConexion;
class IDestinoOpcionesConexion;
class IRelojServidor;
class IBloqueoEntrada;
class IPanelActividad;
class clsFileLog;
class clsZelVuzazir;
class clsSentenciaPreparada;

// The kind of driver a connection string names.
enum enumFormatoConexionOLEDB : int { efcOLEDB_Jet4 = 0, efcOLEDB_SQLOLEDB = 1, efcOLEDB_ODBC_SQL = 2,
                                      efcQt_SQLite = 3, efcQt_MySQL = 4 };

// The program's way to a database: one instance owns one connection
// (SQLite or MariaDB through QtSql) and runs every query, command,
// transaction and variable of the windows and services that use it.
//
// Statements fail softly: false, and the error shown unless AvisarError is
// off. A lost link is reconnected and the failed statement run again only
// outside a transaction (once silently, then asking Retry/Cancel, bounded);
// inside one the transaction fails as a whole, is rolled back, and nothing
// of it is run again on the new connection.
//
// Transactions nest by count: only the outermost commit commits, and a
// rollback at any depth rolls the whole transaction back; the outer levels
// then fail until the outermost rollback or commit ends it.
class VELMORA_DATOS_EXPORT clsDB {
 public:
  // Bounds of the recovery from a lost link.
  static constexpr int kLimiteIntentosSilenciosos = 2;
  static constexpr int kLimiteRepeticionesSentencia = 3;

  clsDB();
  ~clsDB();
  clsDB(const clsDB&) = delete;
  clsDB& operator=(const clsDB&) = delete;

  // --- Connection data.
  QString CadenaDeConexion() const { return cadena_; }
  void CadenaDeConexion(const QString& v) { cadena_ = v; }
  QString RutaMDB() const { return rutaMDB_; }
  void RutaMDB(const QString& v) { rutaMDB_ = v; }
  QString NombreClase() const { return nombreClase_; }
  void NombreClase(const QString& v) { nombreClase_ = v; }
  QString CodigoDBExterna() const { return codigoDBExterna_; }
  void CodigoDBExterna(const QString& v) { codigoDBExterna_ = v; }
  bool EsPrimaria() const { return esPrimaria_; }
  void EsPrimaria(bool v) { esPrimaria_ = v; }
  bool OptimizarConexionRemota() const { return optimizarConexionRemota_; }
  void OptimizarConexionRemota(bool v) { optimizarConexionRemota_ = v; }

  enumSintaxisSQL SintaxisSQL() const { return sintaxis_; }
  void SintaxisSQL(enumSintaxisSQL v);
  // A builder of this connection's dialect, for the object's own statements
  // and for callers that have none yet.
  const clsSQLSyntaxEngine& Sintaxis() const { return sintaxisMotor_; }

  // --- Where connections come from and where they are recorded. Each hook
  // set on the object wins over the process-wide one; none is owned.
  void EstablecerFuenteConexion(IFuenteConexion* fuente) { fuente_ = fuente; }
  static void EstablecerFuenteConexionProceso(IFuenteConexion* fuente);
  void EstablecerDestinoOpciones(IDestinoOpcionesConexion* destino) { destino_ = destino; }
  static void EstablecerDestinoOpcionesProceso(IDestinoOpcionesConexion* destino);
  static void EstablecerRelojServidor(IRelojServidor* reloj);
  static void EstablecerBloqueoEntrada(IBloqueoEntrada* bloqueo);
  // True in the batch report modes: the connection source then takes the
  // first connection without asking.
  static void EstablecerModoDesatendidoConexion(bool v);
  // A connection worked from a background thread must never ask anyone:
  // when its link is lost and cannot be made again at once, the statement
  // simply fails (no Retry/Cancel question, nothing logged from there).
  void ReconexionSinPreguntar(bool v) { reconexionSinPreguntar_ = v; }
  bool ReconexionSinPreguntar() const { return reconexionSinPreguntar_; }
  // Nor may it show anything: with this set the errors its statements meet
  // are only kept (UltimoError) for whoever hands them over to the window's
  // thread; no box is shown, then or when its transaction ends.
  void ErroresSinMostrar(bool v) { erroresSinMostrar_ = v; }
  bool ErroresSinMostrar() const { return erroresSinMostrar_; }

  // Opens the connection: from the connection source unless SinAsistente,
  // else from CadenaDeConexion. False when there is none, when it cannot be
  // opened, or when the database reports an update in progress ("DBINTERM").
  bool AbrirDB(bool AvisarError = true, bool SinAsistente = false);
  bool EstaAbierta() const;
  // The connection itself (a handle; the object keeps owning it).
  QSqlDatabase Conexion() const { return db_; }
  // The open database has this table (names compare without case). Windows
  // that read tables of parts an installation may not have yet ask first.
  bool ExisteTabla(const QString& tabla) const { return db_.tables().contains(tabla, Qt::CaseInsensitive); }
  void ObtenerConexion(QSqlDatabase& C) const { C = db_; }
  // Works on that connection from now on (detects its dialect).
  void Conexion(const QSqlDatabase& C);
  // Id of the server session (MariaDB CONNECTION_ID()); 0 on SQLite.
  qint64 IdSesionServidor();
  // The server (host and port, or socket) and database the connection
  // string names, for a person to read; never its login or password.
  QString DescripcionConexion() const;

  void Barra(IPanelActividad* panel) { panel_ = panel; }
  // Writes the errors of the last failed statement to the error file
  // (temporary folder, product name, "_Errores_DB.txt") and opens it.
  void MostrarErroresDB(qint32 vHWND = 0);
  QString RutaArchivoErrores() const;
  QSqlError UltimoError() const { return ultimoError_; }
  // The last error in the shop's words (ErroresBaseDatos), for a message of
  // the caller's: never the driver's text. Empty when there is none.
  QString TextoUltimoError() const;
  // How many errors this object has shown the user so far: a window that
  // saw a store fail tells the user only when the database did not.
  qint64 ErroresMostrados() const { return erroresMostrados_; }

  // The dialect of a driver name; false when the driver is not one the
  // program opens.
  static bool DetectarSintaxisSQL(const QString& driver, enumFormatoConexionOLEDB& formato,
                                  enumSintaxisSQL& sintaxis);

  // --- Queries and commands, with their options named (OpcionesRs,
  // OpcionesSQL): db.AbrirRs(rs, sql, {.avisarError = false}).
  bool AbrirRs(clsRecordset& rs, const QString& vOrigen, const OpcionesRs& opciones = {});
  bool EjecutarSQL(const QString& vSQL, qint32* RegistrosAfectados = nullptr, const OpcionesSQL& opciones = {});
  // The same with the values of the statement's "?" placeholders bound in
  // order (they never become SQL text and never reach the trace).
  bool EjecutarSQLParam(const QString& vSQL, qint32* RegistrosAfectados, const QVariantList& Parametros,
                        const OpcionesSQL& opciones = {});
  // A query with bound "?" values opened into a recordset.
  bool AbrirRsParam(clsRecordset& rs, const QString& vSQL, const QVariantList& Parametros,
                    const OpcionesRs& opciones = {});
  // A statement prepared once and run many times (for loops of inserts).
  std::unique_ptr<clsSentenciaPreparada> Preparar(const QString& vSQL, bool AvisarError = true);
  // The statement of that text, prepared on its first run and kept by the
  // object for every later call, for the look-ups that run on each scan or
  // key typed. The text must be a fixed one with a "?" for each value. The
  // statement belongs to the object; its errors are shown.
  clsSentenciaPreparada& SentenciaReutilizable(const QString& vSQL);
  // The same kept statement with its errors left to the caller (a look-up
  // that tells a missing table from a value by its own means).
  clsSentenciaPreparada& SentenciaReutilizableSilenciosa(const QString& vSQL);

  bool HayRegistrosSQL(const QString& vOrigen, bool* Exito = nullptr);
  bool vGetRows(clsRecordset& rs, QVector<QVector<QVariant>>& Matriz, const QStringList& Campos = {},
                qint32 numeroRegistros = -1);

  // --- Transactions.
  bool vBeginTrans();
  bool vCommitTrans(bool AvisarError = true);
  void vRollBackTrans();
  int NivelTransaccion() const { return nivelTransaccion_; }
  // True once a statement, a lost link or an inner rollback has doomed the
  // open transaction; it can only be rolled back.
  bool TransaccionFallida() const { return transaccionFallida_; }
  // The number of the outermost transaction opened last on this object,
  // unique in the process (never reused by another object), so that what
  // is kept for one transaction is never taken for the next. Meaningful
  // while NivelTransaccion() > 0.
  quint64 SerieTransaccion() const { return serieTransaccion_; }

  // How a transaction run by EjecutarTransaccion ended.
  enum class FinTransaccion {
    Confirmada,
    // The body returned False (or a statement of it failed): rolled back.
    Fallida,
    NoIniciada,
    // The body succeeded and the commit did not: nothing was kept.
    NoConfirmada,
  };
  // A transaction the server undid is run again this many times in all.
  static constexpr int kIntentosTransaccion = 3;
  // Runs `cuerpo` in a transaction of its own and commits it; the body
  // returns False to roll back. A transaction the server undid (chosen as a
  // deadlock's victim, or its link dropped before the commit) is rolled back
  // and run again from the start, at most `intentos` times in all; one whose
  // lock was waited for in vain is refused at once. So the body must
  // start each time from the caller's copies: nothing of an undone attempt
  // is left. Inside a caller's transaction it runs once: undoing that one
  // is its owner's business.
  FinTransaccion EjecutarTransaccion(const std::function<bool()>& cuerpo, int intentos = kIntentosTransaccion);
  // The last failure undid (or doomed) the whole transaction on the server
  // (a deadlock, a lock waited for in vain, a lost link). Ask before the
  // rollback.
  bool TransaccionDeshechaPorServidor() const;
  // The server undid the transaction in a way another run may mend (a
  // deadlock, a lost link), not because a lock was waited for in vain.
  bool TransaccionRepetible() const;

  // Key of the row just inserted through rs (its key column when it has a
  // value), else the connection's last generated key; 0 when none.
  qint32 LastInsertID(clsRecordset& rs, const QString& CampoClave);
  qint64 UltimoIdInsertado() const { return ultimoId_; }
  // Statements sent to the engine through this object (text, bound and
  // prepared runs; not the transaction's own BEGIN and COMMIT), for the
  // benchmarks that hold a posting to its number of statements.
  qint64 SentenciasEnviadas() const { return sentenciasEnviadas_; }
  void ReiniciarSentenciasEnviadas() { sentenciasEnviadas_ = 0; }

  // --- Database variables (table Valores).
  bool Get_Variable(const QString& id, qint32& tipo, QString& ValorTexto, qint32& ValorLargo);
  bool Set_Variable(const QString& id, qint32 tipo, const QString& ValorTexto = {}, qint32 ValorLargo = 0);

  // --- Binary and long fields to and from files.
  bool BLOB_a_Archivo(clsRecordset& rs, const QString& Campo, QString& NombreArchivo);
  bool Archivo_A_BLOB(clsRecordset& rs, const QString& Campo, const QString& NombreArchivo);

  // --- The SQL trace: on with VELMORA_TRAZA_SQL=1 or when switched on here;
  // "Velmora_DB_Log.txt" in the documents folder.
  static bool TrazaActivadaPorEntorno();
  void ActivarTraza(bool activa);
  bool TrazaActiva() const { return traza_ != nullptr; }
  void EscribirTraza();

 private:
  friend class clsRecordset;
  friend class clsSentenciaPreparada;

  enum class Resultado { Ok, Fallo, Repetir };

  bool abrirConexion(QString* error);
  void cerrarConexion();
  void despuesDeConectar();
  bool ejecutar(const QString& sql, const QVariantList* parametros, qint32* afectados, bool AvisarError,
                const char* operacion);
  // Decides what a failed statement does next: shows it, reconnects, or
  // dooms the transaction.
  // sentencia is the statement that failed, for what a refusal by the
  // database's own rules means (RestriccionesSQL).
  Resultado trasError(const QSqlError& error, bool AvisarError, const QString& sentencia = QString());
  bool Reconectar(bool AvisarError);
  bool esEnlacePerdido(const QSqlError& error) const;
  // A refusal by the database's own rules shows the system's sentence for
  // it; any other error the engine's text and number.
  void mostrarError(const QSqlError& error, const QString& fuente, const QString& sentencia = QString()) const;
  void mostrarErrorPendiente();
  // Another station's or program's locks refused a statement nobody told
  // of: the person learns it (ErroresBaseDatos::AnunciarRechazoPorBloqueo).
  void anunciarRechazoPorBloqueo() const;
  // What the end of the outermost transaction tells: its kept error, and
  // a refusal for another station's locks, unless it is run again.
  void alTerminarTransaccion(bool confirmada);
  void contarTransaccion(bool abierta);
  struct ErrorPendiente {
    int numero;
    QString fuente;
    QString texto;
    QString restriccion;  // the system's sentence, when it was such a refusal
    QString textoServidor;  // what the server said, for the system log
  };
  void anotarError(const QSqlError& error, const QString& sentencia = QString());
  // The server's number of ultimoError_ when it came during (or after) the
  // transaction opened last; 0 for one left by an earlier transaction.
  int errorDeLaTransaccion() const;
  void mostrar(const ErrorPendiente& e) const;
  mutable std::optional<ErrorPendiente> errorPendiente_;
  mutable qint64 erroresMostrados_ = 0;
  void registrarTraza(const QString& texto);
  void actualizarPanel();
  QString nombreProducto() const;
  clsZelVuzazir& zel() const;
  bool abrirRsInterno(clsRecordset& rs, const QString& sql, const QVariantList* parametros, const OpcionesRs& opciones);
  bool leerVariable(const QString& id, qint32& tipo, QString& ValorTexto, qint32& ValorLargo, bool AvisarError);
  bool refusarEnTransaccionFallida(bool AvisarError);
  // A bound value in the form the engine stores: dates as one text on
  // SQLite, amounts as their fixed-point text.
  QVariant valorParaMotor(const QVariant& v) const;
  // Gives a prepared query its values, one for each "?" in order, as the
  // engine takes them (valorParaMotor).
  void asignarValores(QSqlQuery& q, const QVariantList& valores) const;
  // Runs a text statement, or prepares, binds and runs it when values are given.
  bool correr(QSqlQuery& q, const QString& sql, const QVariantList* parametros) const;
  // Runs the work that sends a statement through the connection: on a
  // server, from the windows' thread, while the windows stay painted
  // (EsperaSentencia).
  void enEspera(const std::function<void()>& trabajo) const;

  QSqlDatabase db_;
  QString nombreConexionQt_;
  QString cadena_;
  QString rutaMDB_;
  QString nombreClase_;
  QString codigoDBExterna_;
  bool esPrimaria_ = false;
  bool optimizarConexionRemota_ = false;
  bool reconexionSinPreguntar_ = false;
  bool erroresSinMostrar_ = false;
  enumSintaxisSQL sintaxis_ = esSQL_JetSQL;
  clsSQLSyntaxEngine sintaxisMotor_;

  IFuenteConexion* fuente_ = nullptr;
  IDestinoOpcionesConexion* destino_ = nullptr;
  IPanelActividad* panel_ = nullptr;

  int nivelTransaccion_ = 0;
  quint64 serieTransaccion_ = 0;
  bool transaccionFallida_ = false;
  bool enlacePerdidoEnTransaccion_ = false;
  bool transaccionDeshecha_ = false;
  // A statement of the transaction opened last was a deadlock's victim,
  // waited for a lock in vain or lost the link (kept past the rollback, for
  // the caller). A commit whose link dropped is not one: its outcome is
  // unknown.
  bool deshechaPorServidor_ = false;
  // A statement of the transaction waited for a lock until the session's
  // bound ran out.
  bool esperaAgotada_ = false;
  // A statement of the open transaction was refused for another station's
  // or program's locks.
  bool rechazoPorBloqueo_ = false;
  // EjecutarTransaccion runs the transaction again should the server undo
  // this attempt.
  bool repetirSiDeshecha_ = false;
  // The open transaction counts among those of the windows' thread.
  bool transaccionEnVentanas_ = false;
  int comandosEnCurso_ = 0;
  qint64 ultimoId_ = 0;
  mutable qint64 sentenciasEnviadas_ = 0;
  QSqlError ultimoError_;
  // The transaction (its number) during or after which ultimoError_ came:
  // an attempt the server undid leaves its error behind, and the attempt
  // run after it must not be taken for undone as well.
  quint64 serieUltimoError_ = 0;
  std::unique_ptr<clsFileLog> traza_;
  mutable std::unique_ptr<clsZelVuzazir> zel_;
  struct HashTexto {
    size_t operator()(const QString& t) const noexcept { return qHash(t); }
  };
  std::unordered_map<QString, std::unique_ptr<clsSentenciaPreparada>, HashTexto> reutilizables_;
};
