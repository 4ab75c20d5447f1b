#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

#include "ZelDBCnxManagerExport.h"
#include "OpcionesRs.h"
#include "OpcionesSQL.h"
#include "clsRecordset.h"
#include "TransferenciaBLOB.h"
#include "enumSintaxisSQL.h"

class clsDB;
class clsSQLSyntaxEngine;
class IProgresoCommit;
class ITransferenciaBLOB;

// The connection manager's own way to a database (SQLite or MariaDB): one
// instance owns one connection, opened from a connection string, and runs
// the recordsets, commands and transactions of the library's windows and
// routines. It shares nothing with the main program's connection.
//
// Statements, transactions and the recovery of a lost link are the ones of
// the program's database object, run on this instance's own connection: a
// lost link outside a transaction is reconnected and the statement run again
// (once silently, then asking Retry/Cancel; bounded); inside one the
// transaction fails as a whole and nothing of it runs again. Transactions
// nest by count; only the outermost commit commits.
class ZEL_DBCNXMANAGER_EXPORT clsDBEngine {
 public:
  // What LeerContenidoLista found for a combo or list box.
  struct ContenidoLista {
    // False when nothing was asked of the database (remote optimisation).
    bool consultado = false;
    QStringList textos;
    QVariantList datos;  // item data, one per text, when asked for
  };

  // Fields and files up to this size are moved at once; larger ones through
  // the transfer window (TransferenciaBLOB).
  static constexpr qint64 kMaximoCargaDirecta = TransferenciaBLOB::kMaximoDirecto;

  clsDBEngine();
  ~clsDBEngine();
  clsDBEngine(const clsDBEngine&) = delete;
  clsDBEngine& operator=(const clsDBEngine&) = delete;

  // --- Connection data.
  QString CadenaDeConexion() const { return cadena_; }
  // Also the string a lost link is reopened with.
  void CadenaDeConexion(const QString& v);
  QString RutaMDB() const { return rutaMDB_; }
  void RutaMDB(const QString& v) { rutaMDB_ = v; }
  void UsarEsquemaVelmoraSystems(bool v) { usarEsquema_ = v; }
  bool OptimizarConexionRemota() const { return optimizarConexionRemota_; }
  // The connection string with empty settings dropped and a final ";", the
  // catalogue to work on, and whether the link is a slow remote one.
  void DatosConexion(const QString& Cadena, const QString& Catalogo, bool OptimizarConexionRemota);

  QString NombreClase() const { return nombreClase_; }
  void NombreClase(const QString& v) { nombreClase_ = v; }
  bool EsPrimaria() const { return esPrimaria_; }
  void EsPrimaria(bool v) { esPrimaria_ = v; }
  QString CodigoDBExterna() const { return codigoDBExterna_; }
  void CodigoDBExterna(const QString& v) { codigoDBExterna_ = v; }

  enumSintaxisSQL SintaxisSQL() const;
  void SintaxisSQL(enumSintaxisSQL v);
  // A builder of the connection's dialect.
  const clsSQLSyntaxEngine& Sintaxis() const;

  // Opens the connection from CadenaDeConexion (a QSQLITE or QMYSQL
  // provider). Unless SinAsistente, a MariaDB connection then moves to the
  // catalogue RutaMDB when it is another one; a name that is not a plain
  // identifier is refused. With the schema check on, a database that is not
  // one of this system's is refused. False on any failure; the connection
  // errors are told only with AvisarError (the unknown provider, the bad
  // catalogue name and the schema always).
  bool AbrirDB(bool AvisarError = true, bool SinAsistente = false);
  bool EstaAbierta() const;
  QSqlDatabase Conexion() const;
  void ObtenerConexion(QSqlDatabase& C) const { C = Conexion(); }
  // Works on that connection from now on (detects its dialect).
  void Conexion(const QSqlDatabase& C);

  // --- Queries and commands, with their options named as clsDB names them.
  bool AbrirRs(clsRecordset& rs, const QString& vOrigen, const OpcionesRs& opciones = {});
  bool EjecutarSQL(const QString& vSQL, qint32* RegistrosAfectados = nullptr, const OpcionesSQL& opciones = {});
  bool HayRegistrosSQL(const QString& vOrigen, bool* Exito = nullptr);
  bool vGetRows(clsRecordset& rs, QVector<QVector<QVariant>>& Matriz, const QStringList& Campos = {},
                qint32 numeroRegistros = -1);

  // The first column of vOrigen for a combo or list box (LimiteListadoLlenar
  // below 1: no limit). With a limit and a remote link nothing is asked;
  // over the limit nothing is taken when NoLlenarSiTraspasaLimite, else
  // LimiteListadoLlenar + 1 rows. False when the query fails.
  bool LeerContenidoLista(const QString& vOrigen, ContenidoLista& contenido, bool UsarItemData = false,
                          const QString& CampoItemData = {}, qint32 LimiteListadoLlenar = 0,
                          bool NoLlenarSiTraspasaLimite = false);

  // --- Transactions.
  bool vBeginTrans();
  // The outermost commit holds off the user's input and shows its progress
  // until it returns.
  bool vCommitTrans(bool AvisarError = true);
  void vRollBackTrans();
  int NivelTransaccion() const;
  bool TransaccionFallida() const;

  // Key of the row just added. SQL Server and Access (never connected by
  // this program, only set as a dialect) read it from rs's key field; the
  // engines this program opens ask the connection for its last generated key.
  qint32 LastInsertID(clsRecordset& rs, const QString& CampoClave);

  // A row of Valores; the key is bound, never written into the statement,
  // so the builder of the caller is not needed for it.
  bool Get_Variable(const QString& id, qint32& Tipo, QString& ValorTexto, qint32& ValorLargo,
                    const clsSQLSyntaxEngine* sintaxis = nullptr);

  // --- Long fields and files.
  bool BLOB_a_Archivo(clsRecordset& rs, const QString& Campo, QString& NombreArchivo);
  bool Archivo_A_BLOB(clsRecordset& rs, const QString& Campo, const QString& NombreArchivo,
                      const QString& TituloVentana = {});
  // This engine's own transfer, used before the one installed for the
  // whole program.
  void EstablecerTransferenciaBLOB(ITransferenciaBLOB* t) { transferencia_ = t; }

  // --- Errors: the last one of the connection, and its listing written to
  // "<temporary folder>/<product>_Errores_DB.txt" and opened.
  QSqlError UltimoError() const;
  void MostrarErroresDB(qint32 vhwnd = 0);
  QString RutaArchivoErrores() const;

 private:
  void cerrar();
  void avisar(const QString& texto) const;

  std::unique_ptr<clsDB> db_;
  QString nombreConexionQt_;
  QSqlDatabase conexion_;
  QSqlError errorApertura_;
  QString cadena_;
  QString rutaMDB_;
  QString nombreClase_;
  QString codigoDBExterna_;
  bool esPrimaria_ = false;
  bool optimizarConexionRemota_ = false;
  bool usarEsquema_ = true;
  ITransferenciaBLOB* transferencia_ = nullptr;
};
