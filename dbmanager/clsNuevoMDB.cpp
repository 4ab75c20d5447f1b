/*
 * Builds a temporary SQLite database, packs it into a zip to save or e-mail, and opens such a zip
 * back into a temporary database. ConexionNuevoMDB and RecuperarMDB both begin by discarding the
 * previous database, so the object holds one at a time; carpeta_ and nombreMDB_ track it and
 * borrarBase removes it. The caller fills the database through the returned connection string,
 * ends its work there and calls Finalizar, which asks for a destination, packs and deletes the
 * database.
 */
#include "clsNuevoMDB.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <cstdlib>

#include "ConstructorCadenaConexion.h"
#include "CadenasDBCnxManager.h"
#include "ArchivoZip.h"
#include "ConexionTemporal.h"
#include "EstadoDBCnxManager.h"
#include "IDestinoPaquete.h"
#include "RegistroDBCnxManager.h"
#include "UbicacionScripts.h"
#include "clsZelDBCnxManager.h"
#include "clsZelVuzazir.h"
#include "correo/clsMAPIEnviarEmail.h"
#include "mensajes/ServicioMensajes.h"

const QString clsNuevoMDB::kEntrada = QStringLiteral("Contenido.db");

namespace {
QString producto() { return EstadoDBCnxManager::actual().NombreProducto; }

void avisar(int id) { ServicioMensajes::MsgBox(CadenasDBCnxManager::TextoRecurso(id), vb::Exclamation, producto()); }
}  // namespace

// NombreDB belongs to the shared state, which clsZelDBCnxManager also reads when it loads its
// connections, so creating this object changes it there too.
clsNuevoMDB::clsNuevoMDB() { EstadoDBCnxManager::actual().NombreDB = QStringLiteral("VelmoraSystems"); }

clsNuevoMDB::~clsNuevoMDB() { borrarBase(); }

void clsNuevoMDB::DatosCompania(const QString& NombreCompania, const QString& NombreProducto) {
  auto& estado = EstadoDBCnxManager::actual();
  estado.NombreCompania = NombreCompania;
  estado.NombreProducto = NombreProducto;
  estado.Vuzazir().EstablecerDatosCompania(NombreCompania, NombreProducto);
}

// mkdtemp creates the folder and writes its name over the X's in the buffer, so plantilla holds
// the real path afterwards. The added slash lets callers append kEntrada directly; an empty result
// means failure.
QString clsNuevoMDB::nuevaCarpeta() {
  QByteArray plantilla = QFile::encodeName(QDir::tempPath() + QStringLiteral("/velmora-contenido-XXXXXX"));
  return mkdtemp(plantilla.data()) ? QFile::decodeName(plantilla) + u'/' : QString();
}

// Both members may be empty, so this can run repeatedly. With an empty name the suffixes alone
// would become relative paths such as "-wal" in the current directory. The files go first because
// rmdir removes only an empty folder.
void clsNuevoMDB::borrarBase() {
  if (!nombreMDB_.isEmpty()) {
    for (const char* sufijo : {"", "-wal", "-shm", "-journal"}) QFile::remove(nombreMDB_ + QLatin1String(sufijo));
  }
  if (!carpeta_.isEmpty()) QDir().rmdir(carpeta_);
  nombreMDB_.clear();
  carpeta_.clear();
}

// With NoConfirmar an existing file is neither asked about nor replaced: the answer is false.
// Otherwise the file is removed first, since CrearBaseEmbebida refuses a path that exists. cadena
// stays empty on every failure.
bool clsNuevoMDB::CrearMDBDesdePlantilla(const QString& ruta, QString& cadena, bool NoConfirmar) {
  cadena.clear();
  if (QFileInfo::exists(ruta)) {
    if (NoConfirmar ||
        ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(35059) + QStringLiteral("\r\n") + ruta +
                                     QStringLiteral("\r\n\r\n") + CadenasDBCnxManager::texto(35060),
                                 vb::OKCancel | vb::Question | vb::DefaultButton2, producto()) != vb::OK)
      return false;
    if (!QFile::remove(ruta)) {
      avisar(35058);
      return false;
    }
  }
  QString error;
  if (!clsZelDBCnxManager::CrearBaseEmbebida(ruta, UbicacionScripts::Carpeta(), &error)) {
    RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::TextoRecurso(35058), error, false);
    avisar(35058);
    return false;
  }
  cadena = ConstructorCadenaConexion::Embebida(ruta);
  return true;
}

QString clsNuevoMDB::ConexionNuevoMDB() {
  borrarBase();
  carpeta_ = nuevaCarpeta();
  if (carpeta_.isEmpty()) return {};
  nombreMDB_ = carpeta_ + kEntrada;
  QString cadena;
  // A fresh folder of our own holds nothing to ask about.
  if (!CrearMDBDesdePlantilla(nombreMDB_, cadena, true)) return {};
  return cadena;
}

bool clsNuevoMDB::EnUso() const {
  // Nobody else may be writing while the file is packed: an exclusive
  // transaction is refused while another connection works on it.
  ConexionTemporal cnx(QStringLiteral("nuevomdb"));
  // A database that cannot be opened counts as in use, so it is not packed.
  if (!cnx.Abrir(ConstructorCadenaConexion::Embebida(nombreMDB_), QString())) return true;
  QSqlQuery q(cnx.db());
  // With no waiting time, a held lock makes BEGIN EXCLUSIVE fail at once instead of stalling the
  // caller.
  q.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
  if (!q.exec(QStringLiteral("BEGIN EXCLUSIVE"))) return true;
  q.exec(QStringLiteral("ROLLBACK"));
  // Whatever sits in the write-ahead log goes into the file first.
  q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
  // ComprimirMDB packs the main file alone, so the database leaves write-ahead mode here. The
  // transaction has to be over by then: SQLite does not change out of WAL inside one.
  q.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
  return false;
}

bool clsNuevoMDB::ComprimirMDB(const QString& destino) {
  if (nombreMDB_.isEmpty() || !QFileInfo::exists(nombreMDB_)) return false;
  if (EnUso()) {
    ServicioMensajes::MsgBox(CadenasDBCnxManager::TextoRecurso(36534) + QStringLiteral("\r\n\r\n") +
                                 CadenasDBCnxManager::TextoRecurso(36535) + QStringLiteral("\r\n\r\n") +
                                 CadenasDBCnxManager::TextoRecurso(36536),
                             vb::Exclamation, producto());
    return false;
  }
  ArchivoZip zip;
  const int codigo = zip.Comprimir(destino, {ArchivoZip::Entrada{kEntrada, nombreMDB_, {}}});
  if (codigo != ArchivoZip::kExito) {
    RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::TextoRecurso(63953),
                                         ArchivoZip::Descripcion(codigo) + QStringLiteral("\r\n") + zip.DetalleError(),
                                         true);
    return false;
  }
  // Deleted only after packing succeeded; a failed attempt keeps the database, so Finalizar can be
  // called again.
  borrarBase();
  return true;
}

bool clsNuevoMDB::Finalizar() {
  QString ruta;
  int opcion = 1;
  if (!RegistroServicios::obtener<IDestinoPaquete>()->Elegir(ruta, opcion) || ruta.isEmpty()) return false;
  if (!ComprimirMDB(ruta)) return false;
  if (opcion != 2) return true;
  // For a package sent on 5 March 2024 at 14:07 the attachment name is
  // "Transporte_2024-03-05_14-07.velmora", independent of the file name in ruta.
  const QString adjunto = QStringLiteral("Transporte_") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm")) +
                          QStringLiteral(".velmora");
  if (clsMAPIEnviarEmail().EnviarAttachment(ruta, adjunto, true)) return true;
  // The package is the only copy of the content now: it stays, and the
  // user learns where.
  conservado_ = ruta;
  ServicioMensajes::MsgBox(CadenasDBCnxManager::TextoRecurso(63954) + QStringLiteral("\r\n") + ruta, vb::Exclamation,
                           producto());
  return false;
}

bool clsNuevoMDB::RecuperarMDB(const QString& ArchivoTransporte, QString* Conexion) {
  borrarBase();
  carpeta_ = nuevaCarpeta();
  if (carpeta_.isEmpty()) {
    avisar(36506);
    return false;
  }
  ArchivoZip zip;
  const int codigo = zip.Extraer(ArchivoTransporte, kEntrada, carpeta_ + kEntrada);
  if (codigo != ArchivoZip::kExito) {
    RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::TextoRecurso(35106),
                                         ArchivoTransporte + QStringLiteral("\r\n") + ArchivoZip::Descripcion(codigo),
                                         false);
    avisar(35106);
    QDir().rmdir(carpeta_);
    carpeta_.clear();
    return false;
  }
  // From here borrarBase covers the extracted file: one refused by the check below stays on disk
  // until the next call that starts a database, or until the object goes.
  nombreMDB_ = carpeta_ + kEntrada;
  const QString cadena = ConstructorCadenaConexion::Embebida(nombreMDB_);
  ConexionTemporal cnx(QStringLiteral("recuperar"));
  QString motivo;
  bool ok = cnx.Abrir(cadena, QString(), &motivo);
  if (ok) {
    // A file that is not a database opens too; the first read tells.
    QSqlQuery q(cnx.db());
    ok = q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
  }
  if (!ok) {
    avisar(35106);
    return false;
  }
  if (Conexion) *Conexion = cadena;
  return true;
}
