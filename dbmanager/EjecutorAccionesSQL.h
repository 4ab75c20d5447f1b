#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QSqlDatabase>
#include <QString>

#include "enumSintaxisSQL.h"

class IPresentacionAcciones;

// Runs the script files of the database on an open connection handed to it:
// the creation of a new database from "schema.cm" and the "defaults" series,
// and the upgrade from "updates.cm", with their log, error report and
// transactions. It never opens or closes the connection.
class ZEL_DBCNXMANAGER_EXPORT EjecutorAccionesSQL {
 public:
  // Above this many statements a script with version markers records and
  // commits each version on the way.
  static constexpr int kScriptLargo = 30;

  EjecutorAccionesSQL(QSqlDatabase db, const QString& carpetaScripts);

  static enumSintaxisSQL SintaxisDeConexion(const QSqlDatabase& db);

  void EstablecerPresentacion(IPresentacionAcciones* p) { presentacion_ = p; }
  void SintaxisSQL(enumSintaxisSQL s) { sintaxis_ = s; }
  enumSintaxisSQL SintaxisSQL() const { return sintaxis_; }
  const QString& CarpetaScripts() const { return carpeta_; }
  QSqlDatabase Conexion() const { return db_; }

  // Settings of a run.
  QString NombreDB;
  bool EsDatabaseMSJET = false;
  bool DatabaseEstaCreadaYEnBlanco = false;
  bool MostrarErrores = false;
  // Errors only go to the log, never to a message box.
  bool Desatendido = false;

  // How an upgrade keeps what it did on the way.
  enum class PuntosDeControl {
    // Long scripts commit at each version marker they pass.
    PorLongitud,
    // Every version is recorded as soon as its statements ran: a server that
    // commits each DDL statement at once (MariaDB) always knows where the
    // upgrade stopped, and the next run starts with the version it broke in.
    CadaVersion,
    // Nothing is committed before the end: the whole upgrade, the defaults
    // that follow it included, is one transaction (SQLite).
    Ninguno,
  };
  PuntosDeControl ModoPuntosDeControl = PuntosDeControl::PorLongitud;

  // --- Steps.
  void AgregarLinea(const QString& texto, bool nuevaLinea = true);
  void AgregarResultado(bool exito);
  bool EjecutarPaso(const QString& mensaje, const QString& comando);
  // A column added "IF NOT EXISTS" is added only where missing, on every
  // engine.
  bool EjecutarComando(const QString& comando);
  bool EjecutarComandoSincrono(const QString& comando) { return EjecutarComando(comando); }
  bool IniciarTransaccion(bool conMensaje);
  bool FinalizarTransaccion(bool confirmar, bool conMensaje);
  int NivelTransaccion() const { return nivel_; }

  // Runs one script file. A missing or empty file is no error of the runner:
  // false and no log line; the caller decides.
  bool EjecutarArchivoScript(const QString& ruta, bool defaults, bool updates, int& version, bool& ejecutado,
                             bool mantenimiento, bool transaccion);

  // --- Creation and upgrade.
  bool CrearBaseDeDatos(QString& descripcion);
  bool CrearYAbrirBD(const QString& nombre, bool crear);
  bool ActualizarBaseDeDatos();
  int LeerVersionDB();
  bool GuardarVersionDB(int version, bool intermedio);
  bool GuardarContenido();
  // What the rest of the program adds to a database just created
  // (IComplementoBaseCreada), logged; its failure leaves the database as
  // the scripts made it.
  void Completar();

  bool HuboError() const { return huboError_; }
  bool HuboComandoEjecutado = false;
  const QString& Log() const { return log_; }
  // Summary and detail of the last failure, secrets left out.
  const QString& UltimoError() const { return ultimoError_; }

 // A failure found by a step itself (a statement that ran but reported a
  // fault): logged, and shown when MostrarErrores.
  void ReportarError(const QString& resumen, const QString& detalle);

 private:
  QString IdentificadorBD(const QString& nombre) const;
  QString DescripcionServidor();
  bool ExisteTabla(const QString& tabla);
  bool BaseTieneTablas(const QString& nombre, bool& existe);
  bool GuardarPuntoDeControl(const QString& marcador);
  void mostrarLog();

  QSqlDatabase db_;
  QString carpeta_;
  enumSintaxisSQL sintaxis_ = esSQL_SQLite;
  IPresentacionAcciones* presentacion_ = nullptr;
  bool huboError_ = false;
  int nivel_ = 0;
  QString comandoActual_;
  QString log_;
  QString ultimoError_;
};
