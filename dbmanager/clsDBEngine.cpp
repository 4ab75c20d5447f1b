/*
 * Runs one database connection for its owner: AbrirDB opens it from the stored string, moves it to
 * the wanted catalogue, checks the schema and hands it to the inner clsDB, which then carries out
 * the queries, commands and transactions. The connection data must therefore be set before
 * AbrirDB. Two strings are kept, the caller's in cadena_ and the one db_ holds, and they differ
 * once a catalogue has been changed. Errors of the opening are held here, because db_ has no
 * connection left to ask after a failed one. Lists, commits and long fields get some extra
 * handling around the clsDB call.
 */
#include "clsDBEngine.h"

#include <QFileInfo>
#include <atomic>

#include "CadenasDBCnxManager.h"
#include "EstadoDBCnxManager.h"
#include "IProgresoCommit.h"
#include "RegistroServicios.h"
#include "ITransferenciaBLOB.h"
#include "TransferenciaBLOB.h"
#include "clsSchemaCheck.h"
#include "clsZelVuzazir.h"
#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "LecturaLista.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "archivos/FileTool.h"
#include "texto/TablaCadenas.h"

namespace {

// Numbers the Qt connection names across all instances and threads. Qt replaces a connection
// registered again under the same name, so two engines sharing one would break each other.
std::atomic<int> g_contador{0};

// VB's "Invalid procedure call or argument", for a refused catalogue name.
constexpr int kErrorArgumentoNoValido = 5;

// The product name set in the library's state wins; while that is empty, the one Vuzazir() knows
// is used.
QString nombreProductoLibreria() {
  EstadoDBCnxManager& e = EstadoDBCnxManager::actual();
  return e.NombreProducto.isEmpty() ? e.Vuzazir().NombreProducto() : e.NombreProducto;
}

}  // namespace

clsDBEngine::clsDBEngine()
    : db_(std::make_unique<clsDB>()),
      nombreConexionQt_(QStringLiteral("velmora_clsDBEngine_%1").arg(++g_contador)),
      nombreClase_(nombreProductoLibreria() + QStringLiteral(" - ") + TablaCadenas::zelVuzazir().texto(35001)) {}

// The order matters: Qt expects no QSqlDatabase copy to be in use when removeDatabase is called,
// so db_ goes first and conexion_ is emptied next. Validity is read before that, since the emptied
// object would always say it is invalid.
clsDBEngine::~clsDBEngine() {
  db_.reset();
  const bool existia = conexion_.isValid();
  if (conexion_.isOpen()) conexion_.close();
  conexion_ = QSqlDatabase();
  if (existia) QSqlDatabase::removeDatabase(nombreConexionQt_);
}

void clsDBEngine::CadenaDeConexion(const QString& v) {
  cadena_ = v;
  // A blank string is kept only in cadena_, where it makes AbrirDB return false; db_ stays with
  // the one it had.
  if (!v.trimmed().isEmpty()) db_->CadenaDeConexion(v);
}

void clsDBEngine::DatosConexion(const QString& Cadena, const QString& Catalogo, bool OptimizarConexionRemota) {
  // Read and written again rather than replacing ";;" in the text, so a
  // quoted value (a password) holding ";;" keeps its characters.
  const CadenaConexion c = CadenaConexion::leer(Cadena);
  // Empty data stays empty: a lone ";" would get past the blank test in AbrirDB. The catalogue
  // stored next is only used at the next opening.
  CadenaDeConexion(c.vacia() ? QString() : c.texto() + QLatin1Char(';'));
  rutaMDB_ = Catalogo;
  optimizarConexionRemota_ = OptimizarConexionRemota;
}

enumSintaxisSQL clsDBEngine::SintaxisSQL() const { return db_->SintaxisSQL(); }
void clsDBEngine::SintaxisSQL(enumSintaxisSQL v) { db_->SintaxisSQL(v); }
const clsSQLSyntaxEngine& clsDBEngine::Sintaxis() const { return db_->Sintaxis(); }

bool clsDBEngine::EstaAbierta() const { return db_->EstaAbierta(); }
QSqlDatabase clsDBEngine::Conexion() const { return db_->Conexion(); }
// Only db_ takes this connection. conexion_ is left alone, so the destructor and cerrar never
// close a connection given from outside; that remains with its owner.
void clsDBEngine::Conexion(const QSqlDatabase& C) { db_->Conexion(C); }

void clsDBEngine::avisar(const QString& texto) const {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, nombreClase_);
}

void clsDBEngine::cerrar() {
  // Whatever transaction the old connection had ends with it.
  db_->Conexion(QSqlDatabase());
  // The Qt connection name stays registered for the next AbrirDB; only the destructor removes it.
  if (conexion_.isOpen()) conexion_.close();
}

bool clsDBEngine::AbrirDB(bool AvisarError, bool SinAsistente) {
  // Returns before cerrar, so a connection already open survives a call with no string.
  if (cadena_.trimmed().isEmpty()) return false;
  cerrar();
  // Cleared so that UltimoError cannot report the failure of an earlier attempt.
  errorApertura_ = QSqlError();

  // Qt compares driver names by case, so " qmysql " has to become "QMYSQL" before it is looked up.
  const QString driver = CadenaConexion::leer(cadena_).proveedor().trimmed().toUpper();
  enumFormatoConexionOLEDB formato{};
  enumSintaxisSQL sintaxis{};
  // Two conditions share one message: the dialect must be known, and the Qt driver must be
  // available on this computer.
  if (!clsDB::DetectarSintaxisSQL(driver, formato, sintaxis) || !QSqlDatabase::isDriverAvailable(driver)) {
    avisar(CadenasDBCnxManager::TextoRecurso(36920));
    return false;
  }
  if (!AperturaConexion::abrir(conexion_, nombreConexionQt_, cadena_, &errorApertura_)) return false;
  // An earlier opening may have left db_ with a string naming another catalogue (see below), so
  // the caller's own is put back first.
  db_->CadenaDeConexion(cadena_);
  db_->Conexion(conexion_);

  // SQLite keeps one database per file: there is no catalogue to move to.
  if (!SinAsistente && sintaxis == esSQL_MySQL && !rutaMDB_.isEmpty() && rutaMDB_ != conexion_.databaseName()) {
    // Checked before any statement is built, because an identifier such as a catalogue name cannot
    // be bound as a parameter.
    if (!AperturaConexion::esNombreCatalogoSeguro(rutaMDB_)) {
      errorApertura_ = QSqlError(CadenasDBCnxManager::texto(36922), {}, QSqlError::StatementError);
      if (AvisarError)
        EstadoDBCnxManager::actual().Vuzazir().MostrarERRExt(kErrorArgumentoNoValido, nombreClase_,
                                                              CadenasDBCnxManager::texto(36922));
      // Closing does more than free the link: nothing can run on the wrong catalogue, and
      // UltimoError answers errorApertura_ only while the connection is closed.
      cerrar();
      return false;
    }
    QSqlError e;
    if (!AperturaConexion::cambiarCatalogo(conexion_, Sintaxis(), rutaMDB_, &e)) {
      errorApertura_ = e;
      if (AvisarError)
        EstadoDBCnxManager::actual().Vuzazir().MostrarERRExt(AperturaConexion::numeroError(e), nombreClase_,
                                                              AperturaConexion::textoError(e));
      cerrar();
      return false;
    }
    // A reconnection must land in the same catalogue, or the statements
    // that follow it would run on another database.
    CadenaConexion c = CadenaConexion::leer(cadena_);
    c.establecer(QStringLiteral("Database"), rutaMDB_);
    // Only the string in db_ names the new catalogue; cadena_, which the caller reads back, stays
    // as it was given.
    db_->CadenaDeConexion(c.texto());
  }

  // Comes after the change of catalogue, so the database checked is the one the work will run on.
  if (usarEsquema_ && !clsSchemaCheck::EsquemaOK(conexion_, true)) {
    cerrar();
    return false;
  }
  return true;
}

bool clsDBEngine::AbrirRs(clsRecordset& rs, const QString& vOrigen, const OpcionesRs& opciones) {
  return db_->AbrirRs(rs, vOrigen, opciones);
}

bool clsDBEngine::EjecutarSQL(const QString& vSQL, qint32* RegistrosAfectados, const OpcionesSQL& opciones) {
  return db_->EjecutarSQL(vSQL, RegistrosAfectados, opciones);
}

bool clsDBEngine::HayRegistrosSQL(const QString& vOrigen, bool* Exito) { return db_->HayRegistrosSQL(vOrigen, Exito); }

bool clsDBEngine::vGetRows(clsRecordset& rs, QVector<QVector<QVariant>>& Matriz, const QStringList& Campos,
                           qint32 numeroRegistros) {
  return db_->vGetRows(rs, Matriz, Campos, numeroRegistros);
}

bool clsDBEngine::LeerContenidoLista(const QString& vOrigen, ContenidoLista& contenido, bool UsarItemData,
                                     const QString& CampoItemData, qint32 LimiteListadoLlenar,
                                     bool NoLlenarSiTraspasaLimite) {
  // Emptied first, so a failed query leaves no texts of an earlier list.
  contenido = ContenidoLista();
  LecturaLista::Peticion p;
  p.origen = vOrigen;
  p.usarItemData = UsarItemData;
  p.campoItemData = CampoItemData;
  p.limite = LimiteListadoLlenar;
  p.noLlenarSiTraspasaLimite = NoLlenarSiTraspasaLimite;
  // Over the limit one row more than the limit is taken, so the list shows
  // that there is more.
  p.incluirExcedente = true;
  LecturaLista::Contenido c;
  // On a slow link a list that may be long is not filled at all.
  if (!LecturaLista::Leer(*db_, p, c, optimizarConexionRemota_)) return false;
  // A true result with consultado false means that nothing was asked, not that the list is empty.
  contenido.consultado = c.consultado;
  contenido.textos = c.textos;
  // Item data is always delivered as integers: NULL or text that is no number becomes 0.
  for (const QVariant& d : std::as_const(c.datos)) contenido.datos << QVariant(d.toInt());
  return true;
}

bool clsDBEngine::vBeginTrans() { return db_->vBeginTrans(); }

bool clsDBEngine::vCommitTrans(bool AvisarError) {
  // Input is held off by the database object itself around the real commit.
  const std::shared_ptr<IProgresoCommit> progreso =
      db_->NivelTransaccion() == 1 ? RegistroServicios::instalado<IProgresoCommit>() : nullptr;
  // With two vBeginTrans calls open, the first commit finds level 2 and shows nothing; the second
  // finds level 1 and shows progress. The level is read before the commit, which changes it.
  if (progreso) progreso->Iniciar(CadenasDBCnxManager::texto(36921));
  const bool ok = db_->vCommitTrans(AvisarError);
  if (progreso) progreso->Terminar();
  return ok;
}

void clsDBEngine::vRollBackTrans() { db_->vRollBackTrans(); }
int clsDBEngine::NivelTransaccion() const { return db_->NivelTransaccion(); }
bool clsDBEngine::TransaccionFallida() const { return db_->TransaccionFallida(); }

// Call it right after the insert and on the same connection: both engines keep the last key per
// connection, so inserts by other stations do not alter it, but a later one here does. A result of
// 0 also stands for a failed query.
qint32 clsDBEngine::LastInsertID(clsRecordset& rs, const QString& CampoClave) {
  const enumSintaxisSQL s = SintaxisSQL();
  if (s == esSQL_JetSQL || s == esSQL_MS) return rs.Entero(CampoClave);
  clsRecordset id;
  const QString sql = s == esSQL_SQLite ? QStringLiteral("SELECT last_insert_rowid() AS LastID;")
                                        : QStringLiteral("SELECT @@IDENTITY as LastID;");
  if (!AbrirRs(id, sql)) return 0;
  return id.Entero(QStringLiteral("LastID"));
}

bool clsDBEngine::Get_Variable(const QString& id, qint32& Tipo, QString& ValorTexto, qint32& ValorLargo,
                               const clsSQLSyntaxEngine* sintaxis) {
  Q_UNUSED(sintaxis);
  return db_->Get_Variable(id, Tipo, ValorTexto, ValorLargo);
}

bool clsDBEngine::BLOB_a_Archivo(clsRecordset& rs, const QString& Campo, QString& NombreArchivo) {
  // This engine's own transfer before the program's; without either, or for
  // a small field, the database object writes it directly.
  if (transferencia_ && rs.ExisteCampo(Campo)) {
    // The whole field is read into memory, since its size decides whether the transfer is used.
    const QByteArray datos = rs.Bytes(Campo);
    if (ITransferenciaBLOB* t = TransferenciaBLOB::Para(datos.size(), transferencia_)) {
      FileTool ft;
      // NombreArchivo works both ways: when empty it receives a new temporary name, which the
      // caller gets back.
      if (NombreArchivo.isEmpty() && !ft.NombreNuevoArchivoTemporal(NombreArchivo)) return false;
      return t->Descargar(datos, NombreArchivo);
    }
  }
  return db_->BLOB_a_Archivo(rs, Campo, NombreArchivo);
}

bool clsDBEngine::Archivo_A_BLOB(clsRecordset& rs, const QString& Campo, const QString& NombreArchivo,
                                 const QString& TituloVentana) {
  if (!(rs.Atributos(Campo) & clsRecordset::adFldLong)) return false;
  const QFileInfo archivo(NombreArchivo);
  // A missing file counts as size 0. TituloVentana only reaches the transfer; the direct load has
  // no use for it.
  if (ITransferenciaBLOB* t = TransferenciaBLOB::Para(archivo.exists() ? archivo.size() : 0, transferencia_))
    return t->Cargar(rs, Campo, NombreArchivo, TituloVentana);
  return db_->Archivo_A_BLOB(rs, Campo, NombreArchivo);
}

QSqlError clsDBEngine::UltimoError() const {
  // Once a connection is open again, even one set through Conexion, the errors of db_ take over.
  if (errorApertura_.type() != QSqlError::NoError && !db_->EstaAbierta()) return errorApertura_;
  return db_->UltimoError();
}

void clsDBEngine::MostrarErroresDB(qint32 vhwnd) { db_->MostrarErroresDB(vhwnd); }
QString clsDBEngine::RutaArchivoErrores() const { return db_->RutaArchivoErrores(); }
