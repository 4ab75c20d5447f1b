#include "clsManejadorRespaldo.h"

#include "RestauracionEnCurso.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QMutex>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>
#include <utility>

#include "ArchivoZip.h"
#include "CadenaConexion.h"
#include "CadenasDBCnxManager.h"
#include "ConexionTemporal.h"
#include "ConstructorCadenaConexion.h"
#include "CuentaDiaria.h"
#include "EstadoDBCnxManager.h"
#include "IVentanaRespaldo.h"
#include "RegistroDBCnxManager.h"
#include "ReconocimientoBaseDatos.h"
#include "RegistroServicios.h"
#include "RespaldoMariaDB.h"
#include "RespaldoSQLite.h"
#include "cifrado/SecretosInstalacion.h"
#include "cifrado/clsEncriptor.h"
#include "clsZelVuzazir.h"
#include "mensajes/ServicioMensajes.h"


namespace {
const QString kValorCopiasPrevias = QStringLiteral("Copias Previas Restauracion");
constexpr int kCopiasPreviasPredeterminadas = 3;

// Every archive names what it holds in this entry, so a restore can refuse
// an archive of another product or engine before it touches anything.
const QString kManifiesto = QStringLiteral("Respaldo.ini");
const QString kEntradaVolcado = QStringLiteral("RespaldoDB.sql");

QString seccion() { return QStringLiteral("Respaldo"); }

QString nombreMotor(clsManejadorRespaldo::Motor m) {
  switch (m) {
    case clsManejadorRespaldo::Motor::SQLite: return QStringLiteral("SQLITE");
    case clsManejadorRespaldo::Motor::MariaDB: return QStringLiteral("MARIADB");
    default: return QString();
  }
}

QString producto() { return EstadoDBCnxManager::actual().NombreProducto; }

// A name no file has yet: two archives made within the same second never
// overwrite one another.
QString nombreLibre(const QString& ruta) {
  if (!QFileInfo::exists(ruta)) return ruta;
  const QString base = ruta.left(ruta.size() - 4);
  for (int i = 2;; ++i) {
    const QString otro = base + QStringLiteral("_%1.zip").arg(i);
    if (!QFileInfo::exists(otro)) return otro;
  }
}

// "clave=valor" lines of the manifest.
QString valorManifiesto(const QByteArray& texto, const QString& clave) {
  for (const QByteArray& linea : texto.split('\n')) {
    const QString l = QString::fromUtf8(linea).trimmed();
    const int igual = l.indexOf(u'=');
    if (igual > 0 && l.left(igual).trimmed().compare(clave, Qt::CaseInsensitive) == 0) return l.mid(igual + 1).trimmed();
  }
  return QString();
}

// Archives hold every row of the database, password hashes among them:
// only their owner reads them, and the folders this manager makes for them.
constexpr QFile::Permissions kSoloDueno = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kCarpetaSoloDueno = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

bool prepararCarpeta(const QString& carpeta) {
  const bool nueva = !QFileInfo::exists(carpeta);
  if (nueva) QDir().mkpath(carpeta);
  if (!QFileInfo(carpeta).isDir()) return false;
  // A folder the user chose keeps its rights; the system's own does not.
  if (nueva || QDir::cleanPath(carpeta) == clsManejadorRespaldo::CarpetaRespaldosPredeterminada())
    QFile::setPermissions(carpeta, kCarpetaSoloDueno);
  return true;
}

// The connection a server backup runs on. The daily login reads and writes
// rows only; on the server computer its backup login, with the same
// password, does the backups and restores. Elsewhere, for a login that
// holds more than data rights, or where there is no such login, the
// connection's own login is used.
QString cadenaDeRespaldo(const QString& cadena, bool soloDatos) {
  if (!soloDatos) return cadena;
  const DatosServidorSQL d = ConstructorCadenaConexion::LeerServidor(cadena);
  const QString host = d.Servidor.trimmed().toLower();
  const bool local = !d.Socket.isEmpty() || host.isEmpty() || host == QLatin1String("localhost") ||
                     host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
  if (!local || d.Login.isEmpty() || d.Clave.isEmpty() || CuentaDiaria::EsLoginRespaldo(d.Login)) return cadena;
  CadenaConexion c = CadenaConexion::leer(cadena);
  for (const char* k : {"User ID", "Uid", "User"})
    if (!c.valor(QString::fromLatin1(k)).isEmpty()) c.establecer(QString::fromLatin1(k), CuentaDiaria::LoginRespaldo(d.Login));
  ConexionTemporal cnx(QStringLiteral("login_respaldo"));
  return cnx.Abrir(c.texto(), QString()) ? c.texto() : cadena;
}

// --- Restores interrupted half-way.

// What the clean-ups removed since they were last told, and the mutex of it.
QMutex& candadoQuitados() {
  static QMutex m;
  return m;
}
QStringList& quitadosPendientes() {
  static QStringList q;
  return q;
}
// Those of them whose clean-up told no outcome of the restore: the outcome
// told names the rest.
QStringList& quitadosSinDesenlace() {
  static QStringList q;
  return q;
}

QString textoDesenlace(const QString& base, RespaldoMariaDB::Desenlace d) {
  if (d == RespaldoMariaDB::Desenlace::Terminada)
    return QStringLiteral("Ya había puesto los datos del respaldo en su lugar: se terminó, y la base de datos %1 tiene "
                          "ahora los datos restaurados.")
        .arg(base);
  return QStringLiteral("Se deshizo: la base de datos %1 sigue con los datos que tenía antes de la restauración.")
      .arg(base);
}

// How the notice of a clean-up begins, for the stations that did not run
// the restore: the database's name between these two.
const QString kInicioInterrumpida = QStringLiteral("Una restauración de la base de datos ");
const QString kCausaInterrumpida = QStringLiteral(
    " se interrumpió antes de terminar (el programa que la hacía se cerró o el equipo se apagó). ");
QString textoInterrumpida(const QString& base) { return kInicioInterrumpida + base + kCausaInterrumpida; }

// What a clean-up did, for the person: kept until someone tells it.
void anotarDesenlace(const QString& base, RespaldoMariaDB::Desenlace d, const QStringList& quitados) {
  if (!quitados.isEmpty()) {
    RegistroDBCnxManager::RegistrarInformacion(
        QStringLiteral("Bases de datos de una restauración interrumpida eliminadas: ") + quitados.join(QStringLiteral(", ")));
    QMutexLocker l(&candadoQuitados());
    quitadosPendientes() += quitados;
    if (d == RespaldoMariaDB::Desenlace::Ninguno) quitadosSinDesenlace() += quitados;
  }
  if (d == RespaldoMariaDB::Desenlace::Ninguno) return;
  const QString texto = textoInterrumpida(base) + textoDesenlace(base, d) +
                        QStringLiteral("\r\n\r\nCompruebe los datos; si falta algo, restaure de nuevo el último "
                                       "respaldo.");
  RegistroDBCnxManager::RegistrarInformacion(texto);
  RestauracionEnCurso::GuardarAviso(texto);
}

// A connection just opened found a restore's tables in its database
// (RestauracionEnCurso): the restore is finished or undone here, through
// the connection's login or, where that cannot see it (a restore through
// databases of its own, made by the backup login on the server computer),
// through the backup login; the person is told once the program is idle.
RestauracionEnCurso::Interrumpida reanudarInterrumpida(QSqlDatabase& db, const QString& base, const QString& cadena) {
  RespaldoMariaDB::Desenlace desenlace = RespaldoMariaDB::Desenlace::Ninguno;
  QString error;
  // Another program's open work on a table does not hold the station
  // here: it is tried again at its next connection.
  QSqlQuery espera(db);
  const QVariant antes = espera.exec(QStringLiteral("SELECT @@SESSION.lock_wait_timeout")) && espera.next()
                             ? espera.value(0)
                             : QVariant();
  espera.exec(QStringLiteral("SET SESSION lock_wait_timeout = 5"));
  QStringList quitados = RespaldoMariaDB::LimpiarRestos(db, base, &error, &desenlace);
  RestauracionEnCurso::Interrumpida estado = RespaldoMariaDB::EstadoIntercambio(db, base);
  if (estado == RestauracionEnCurso::Interrumpida::SinTerminar && !cadena.isEmpty()) {
    const QString otra = cadenaDeRespaldo(cadena, true);
    if (otra != cadena) {
      quitados += RespaldoMariaDB::LimpiarRestos(otra, base, &error, &desenlace);
      estado = RespaldoMariaDB::EstadoIntercambio(db, base);
    }
  }
  // A swap made in the working database itself (a hosted database, by
  // this same login) is this login's to put right: when it is still not
  // done, another program's open work on a table held it, and the station
  // waits as for a restore under way instead of for the server computer.
  if (estado == RestauracionEnCurso::Interrumpida::SinTerminar) {
    QSqlQuery propia(db);
    propia.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND "
                                  "TABLE_NAME LIKE ?"));
    propia.addBindValue(base);
    propia.addBindValue(QStringLiteral("vrd%\\_definiciones"));
    if (propia.exec() && propia.next() && propia.value(0).toInt() > 0) estado = RestauracionEnCurso::Interrumpida::EnCurso;
  }
  if (antes.isValid()) espera.exec(QStringLiteral("SET SESSION lock_wait_timeout = %1").arg(antes.toLongLong()));
  if (!error.isEmpty())
    RegistroDBCnxManager::RegistrarError(QStringLiteral("No se pudo revisar lo que dejó una restauración interrumpida"),
                                         error, false);
  anotarDesenlace(base, desenlace, quitados);
  if (desenlace != RespaldoMariaDB::Desenlace::Ninguno && QCoreApplication::instance()) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
          const QString aviso = RestauracionEnCurso::TomarAviso();
          if (!aviso.isEmpty()) ServicioMensajes::MsgBox(aviso, vb::Information, producto());
        },
        Qt::QueuedConnection);
  }
  return estado;
}

const bool reparacionInstalada = [] {
  RestauracionEnCurso::EstablecerReparacion(&reanudarInterrumpida);
  return true;
}();

// A server restore under way on this computer: which archive, since when,
// on which database. Kept beside the backups until the restore returns, so
// that, killed, the next start says so even when another station put the
// database right meanwhile.
QString archivoRestauracionEnCurso() {
  return QDir(clsManejadorRespaldo::CarpetaRespaldosPredeterminada()).filePath(QStringLiteral(".restauracion-en-curso"));
}

// With the mark the restored data carries (RespaldoMariaDB::MarcaRestauracion),
// by which the next start tells whether that data took the working one's
// place.
class MarcaRestauracionLocal {
 public:
  MarcaRestauracionLocal(const QString& archivo, const QString& base) {
    prepararCarpeta(QFileInfo(ruta_).absolutePath());
    QSaveFile f(ruta_);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.setPermissions(kSoloDueno);
    f.write((QFileInfo(archivo).fileName() + u'\n' + QDateTime::currentDateTime().toString(Qt::ISODate) + u'\n' +
             base + u'\n' + marca_ + u'\n')
                .toUtf8());
    f.commit();
  }
  ~MarcaRestauracionLocal() { QFile::remove(ruta_); }
  MarcaRestauracionLocal(const MarcaRestauracionLocal&) = delete;
  MarcaRestauracionLocal& operator=(const MarcaRestauracionLocal&) = delete;
  const QString& Marca() const { return marca_; }

 private:
  QString ruta_ = archivoRestauracionEnCurso();
  QString marca_ = QString::fromLatin1(QUuid::createUuid().toRfc4122().toHex().left(16));
};

// A server's refusal of a login with data rights alone, the backup login
// not at hand, says which login does the work.
QString conConsejo(const QString& cadena, const QString& cadenaServidor, bool soloDatos, const QString& error) {
  const QString login = ConstructorCadenaConexion::LeerServidor(cadena).Login;
  if (!soloDatos || cadena != cadenaServidor || login.isEmpty() || CuentaDiaria::EsLoginRespaldo(login)) return error;
  static const QRegularExpression negado(QStringLiteral("denied|\\((1044|1142|1143|1227)\\)"),
                                         QRegularExpression::CaseInsensitiveOption);
  if (!negado.match(error).hasMatch()) return error;
  return QStringLiteral("El usuario %1 no puede respaldar ni restaurar la base de datos: eso se hace en el servidor, "
                        "con el usuario %2.")
      .arg(login, CuentaDiaria::LoginRespaldo(login));
}

}  // namespace

clsManejadorRespaldo::clsManejadorRespaldo() = default;
clsManejadorRespaldo::~clsManejadorRespaldo() = default;

void clsManejadorRespaldo::DatosCompania(const QString& NombreCompania, const QString& NombreProducto) {
  auto& estado = EstadoDBCnxManager::actual();
  estado.NombreCompania = NombreCompania;
  estado.NombreProducto = NombreProducto;
  estado.Vuzazir().EstablecerDatosCompania(NombreCompania, NombreProducto);
}

bool clsManejadorRespaldo::SetCadenaConexion(const QString& Cadena, const QString& Catalogo) {
  cadena_ = Cadena;
  catalogo_ = Catalogo;
  return ProbarConexion();
}

bool clsManejadorRespaldo::ProbarConexion() {
  utilizable_ = false;
  motor_ = Motor::Ninguno;
  // Opening a missing SQLite file would create an empty one.
  const ::CadenaConexion c = ::CadenaConexion::leer(cadena_);
  if (c.proveedor().trimmed().compare(QLatin1String("QSQLITE"), Qt::CaseInsensitive) == 0) {
    QString archivo = c.valor(QStringLiteral("Data Source"));
    if (archivo.isEmpty()) archivo = c.valor(QStringLiteral("Database"));
    if (archivo.isEmpty() || !QFileInfo(archivo).isFile()) {
      ultimoError_ = CadenasDBCnxManager::TextoRecurso(63810) + u' ' + archivo;
      RegistroDBCnxManager::RegistrarError(ultimoError_, QString(), false);
      return false;
    }
  }
  ConexionTemporal cnx(QStringLiteral("prueba_respaldo"));
  QString error;
  if (!cnx.Abrir(cadena_, QString(), &error)) {
    ultimoError_ = error;
    RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::TextoRecurso(63810), ultimoError_, false);
    return false;
  }
  const QSqlDatabase& db = cnx.db();
  const QString driver = db.driverName();
  if (driver == QLatin1String("QSQLITE") && db.databaseName() != QLatin1String(":memory:") &&
      QFileInfo::exists(db.databaseName()))
    motor_ = Motor::SQLite;
  else if (driver == QLatin1String("QMYSQL") || driver == QLatin1String("QMARIADB"))
    motor_ = Motor::MariaDB;
  if (motor_ == Motor::MariaDB && catalogo_.isEmpty()) catalogo_ = db.databaseName();
  soloDatos_ = motor_ == Motor::MariaDB && !CuentaDiaria::EsAdministrador(db);
  cadenaServidor_ = motor_ == Motor::MariaDB ? cadenaDeRespaldo(cadena_, soloDatos_) : cadena_;
  if (motor_ == Motor::SQLite) archivoSQLite_ = QFileInfo(db.databaseName()).absoluteFilePath();
  utilizable_ = motor_ != Motor::Ninguno;
  return utilizable_;
}

bool clsManejadorRespaldo::AvisarNoImplementado() {
  const QString texto = CadenasDBCnxManager::TextoRecurso(35088) + QStringLiteral("\n\n") +
                        CadenasDBCnxManager::TextoRecurso(35090);
  RegistroDBCnxManager::RegistrarInformacion(texto);
  ServicioMensajes::MsgBox(texto, vb::Exclamation, CadenasDBCnxManager::TextoRecurso(35089));
  return false;
}

bool clsManejadorRespaldo::Implementado() {
  if (utilizable_) return true;
  return AvisarNoImplementado();
}

bool clsManejadorRespaldo::RequiereReiniciarParaBackup() { return !utilizable_; }

void clsManejadorRespaldo::SetPermisos(bool Respaldo, bool Restaurar) {
  permisoRespaldo_ = Respaldo;
  permisoRestauracion_ = Restaurar;
}

void clsManejadorRespaldo::TipoRespaldoAutomatico(int v) {
  if (v == tRespaldo || v == tRestauracion) tipoAutomatico_ = v;
}

void clsManejadorRespaldo::Password(const QString& v) { password_ = v.toLower(); }

QString clsManejadorRespaldo::PasswordGuardado() {
  QVariant v;
  EstadoDBCnxManager::actual().Vuzazir().Registro_GetValor(seccion(), QStringLiteral("Autor Respaldo DB"), v, eCadena,
                                                           QString());
  QString guardado = v.toString().trimmed();
  if (guardado.isEmpty()) return QString();
  if (SecretosInstalacion::esSellado(guardado)) return SecretosInstalacion::abrir(guardado).value_or(QString());
  // Installations before the sealed settings kept it with the text cipher.
  bool ok = false;
  const QString claro = clsEncriptor().Decrypt(guardado, ok);
  return ok ? claro : QString();
}

void clsManejadorRespaldo::GuardarPassword(const QString& password) {
  EstadoDBCnxManager::actual().Vuzazir().Registro_SetValor(
      seccion(), QStringLiteral("Autor Respaldo DB"),
      password.isEmpty() ? QString() : SecretosInstalacion::sellar(password.toLower()), eCadena);
}

QStringList clsManejadorRespaldo::LimpiarRestauracionesInterrumpidas(const QString& cadena, const QString& catalogo,
                                                                     bool* revisado) {
  return limpiarInterrumpidas(cadena, catalogo, revisado, nullptr);
}

QStringList clsManejadorRespaldo::limpiarInterrumpidas(const QString& cadena, const QString& catalogo, bool* revisado,
                                                       QStringList* sinDesenlace) {
  (void)reparacionInstalada;
  if (revisado) *revisado = true;
  // The option files earlier versions left in the temporary folder hold a
  // password in clear.
  RespaldoMariaDB::QuitarOpcionesAbandonadas();
  const ::CadenaConexion c = ::CadenaConexion::leer(cadena);
  if (c.proveedor().trimmed().compare(QStringLiteral("QMYSQL"), Qt::CaseInsensitive) != 0) return {};
  QString base = catalogo.isEmpty() ? ConstructorCadenaConexion::LeerServidor(cadena).BaseDatos : catalogo;
  if (base.isEmpty()) return {};
  QString error;
  RespaldoMariaDB::Desenlace desenlace = RespaldoMariaDB::Desenlace::Ninguno;
  const QStringList quitados =
      RespaldoMariaDB::LimpiarRestos(cadenaDeRespaldo(cadena, true), base, &error, &desenlace, revisado);
  if (!error.isEmpty())
    RegistroDBCnxManager::RegistrarError(QStringLiteral("No se pudo revisar lo que dejó una restauración interrumpida"),
                                         error, false);
  anotarDesenlace(base, desenlace, quitados);
  // With what the connections opened meanwhile finished or undid.
  QMutexLocker l(&candadoQuitados());
  QStringList sinContar = std::exchange(quitadosSinDesenlace(), QStringList());
  if (sinDesenlace) *sinDesenlace = std::move(sinContar);
  return std::exchange(quitadosPendientes(), QStringList());
}

QString clsManejadorRespaldo::AvisoRestauracionInterrumpida(const QString& cadena, const QString& catalogo,
                                                           bool* revisado) {
  bool alcanzado = true;
  // Only what no outcome was told of is named on its own below: a clean-up
  // that finished or undid the restore said so already, or says it here.
  QStringList quitados;
  limpiarInterrumpidas(cadena, catalogo, &alcanzado, &quitados);
  if (revisado) *revisado = alcanzado;
  // Nobody can say yet whether another station put it right: the record
  // of this computer's restore waits for a start that reaches the server.
  if (!alcanzado) return {};
  QString aviso = RestauracionEnCurso::TomarAviso();
  QFile f(archivoRestauracionEnCurso());
  if (f.open(QIODevice::ReadOnly)) {
    const QStringList lineas = QString::fromUtf8(f.read(4096)).split(u'\n');
    f.close();
    f.remove();
    const QDateTime desde = QDateTime::fromString(lineas.value(1), Qt::ISODate);
    QString propia = QStringLiteral("La restauración del archivo %1 que se hacía en este equipo (%2) se interrumpió "
                                    "antes de terminar.")
                         .arg(lineas.value(0), QLocale().toString(desde, QLocale::ShortFormat));
    // This computer's own notice says once that it was interrupted.
    if (aviso.startsWith(kInicioInterrumpida))
      if (const qsizetype fin = aviso.indexOf(kCausaInterrumpida); fin >= 0)
        aviso = aviso.mid(fin + kCausaInterrumpida.size());
    if (aviso.isEmpty()) {
      // Another station put it right when it connected: the data in place
      // says which way, by the mark the restored data carried.
      const QString base = lineas.value(2);
      const QString marca = lineas.value(3).trimmed();
      QString enLaBase;
      bool leida = false;
      if (!marca.isEmpty()) {
        ConexionTemporal cnx(QStringLiteral("marca_restauracion"));
        if (cnx.Abrir(cadena, catalogo)) {
          enLaBase = RespaldoMariaDB::MarcaEnLaBase(cnx.db(), base);
          leida = true;
        }
      }
      aviso = leida ? QStringLiteral("Otro equipo la puso en orden al conectarse a la base de datos. ") +
                          textoDesenlace(base, enLaBase == marca ? RespaldoMariaDB::Desenlace::Terminada
                                                                 : RespaldoMariaDB::Desenlace::Deshecha) +
                          QStringLiteral("\r\n\r\nCompruebe los datos; si falta algo, restaure de nuevo el "
                                         "último respaldo.")
                    : QStringLiteral("Otro equipo ya la terminó o la deshizo al conectarse a la base de datos %1. "
                                     "Compruebe los datos; si no son los del respaldo, restáurelo de nuevo.")
                          .arg(base);
    }
    aviso = propia + QStringLiteral("\r\n\r\n") + aviso;
  } else if (aviso.isEmpty() && !quitados.isEmpty()) {
    aviso = QStringLiteral("Una restauración de la base de datos se interrumpió antes de terminar. Se eliminaron las "
                           "copias de trabajo que dejó en el servidor:\r\n\r\n") +
            quitados.join(QStringLiteral("\r\n")) +
            QStringLiteral("\r\n\r\nCompruebe los datos; si falta algo, restaure de nuevo el último respaldo.");
  }
  return aviso;
}

int clsManejadorRespaldo::CopiasPreviasAConservar() {
  QVariant v;
  bool ok = false;
  const int n = EstadoDBCnxManager::actual().Vuzazir().Registro_GetValor(seccion(), kValorCopiasPrevias, v, eCadena,
                                                                         QString())
                    ? v.toString().trimmed().toInt(&ok)
                    : 0;
  return ok && n > 0 ? n : kCopiasPreviasPredeterminadas;
}

void clsManejadorRespaldo::CopiasPreviasAConservar(int cantidad) {
  EstadoDBCnxManager::actual().Vuzazir().Registro_SetValor(seccion(), kValorCopiasPrevias,
                                                           QString::number(qMax(1, cantidad)), eCadena);
}

QStringList clsManejadorRespaldo::CopiasPrevias(const QString& carpeta) {
  QStringList r;
  const QFileInfoList lista =
      QDir(carpeta).entryInfoList({QStringLiteral("Respaldo_*_previo*.zip")}, QDir::Files, QDir::Time);
  for (const QFileInfo& f : lista) r << f.absoluteFilePath();
  return r;
}

QString clsManejadorRespaldo::CarpetaRespaldosPredeterminada() {
  auto& z = EstadoDBCnxManager::actual().Vuzazir();
  QVariant v;
  if (z.Registro_GetValor(QStringLiteral("DB"), QStringLiteral("Ruta Respaldos"), v, eCadena, QString()) &&
      !v.toString().trimmed().isEmpty())
    return QDir::cleanPath(v.toString().trimmed());
  return QDir::cleanPath(z.RutaArchivoDatos(true) + QStringLiteral("/Respaldos"));
}

QString clsManejadorRespaldo::RutaRespaldo() const { return CarpetaRespaldos(motor_); }

QString clsManejadorRespaldo::CarpetaRespaldos(Motor motor) {
  const QString valor = nombreMotor(motor) + QStringLiteral("_RutaRespaldo");
  QVariant v;
  if (motor != Motor::Ninguno &&
      EstadoDBCnxManager::actual().Vuzazir().Registro_GetValor(seccion(), valor, v, eCadena, QString()) &&
      !v.toString().trimmed().isEmpty())
    return v.toString().trimmed();
  return CarpetaRespaldosPredeterminada();
}

void clsManejadorRespaldo::RutaRespaldo(const QString& carpeta) {
  if (motor_ == Motor::Ninguno || carpeta.isEmpty()) return;
  EstadoDBCnxManager::actual().Vuzazir().Registro_SetValor(seccion(), nombreMotor(motor_) + QStringLiteral("_RutaRespaldo"),
                                                           carpeta, eCadena);
}

QString clsManejadorRespaldo::NombreArchivoRespaldo(const QDateTime& momento) const {
  return CadenasDBCnxManager::texto(35076) + producto() + u'_' + nombreMotor(motor_) + u'_' +
         momento.toString(QStringLiteral("yyyy_MM_dd_HHmmss")) + QStringLiteral(".zip");
}

namespace {
std::function<QString()>& autorPredeterminado() {
  static std::function<QString()> f;
  return f;
}
}  // namespace

void clsManejadorRespaldo::AutorPredeterminado(std::function<QString()> autor) {
  autorPredeterminado() = std::move(autor);
}

QString clsManejadorRespaldo::AutorRespaldo() const {
  if (!archivoAutomatico_.isEmpty()) return QStringLiteral("(Automatico)");
  if (!autor_.trimmed().isEmpty()) return autor_;
  const std::function<QString()>& f = autorPredeterminado();
  return f ? f() : QString();
}

QString clsManejadorRespaldo::TextoInformacion(const QDateTime& momento) const {
  const QString autor = AutorRespaldo();
  const QLocale es(QLocale::Spanish);
  return producto() + QStringLiteral("\r\n\r\n") + CadenasDBCnxManager::texto(35098) + autor + QStringLiteral("\r\n") +
         CadenasDBCnxManager::texto(35099) + es.toString(momento.date(), QStringLiteral("dd/MMM/yyyy")) +
         QStringLiteral("\r\n") + CadenasDBCnxManager::texto(35100) + momento.toString(QStringLiteral("HH:mm:ss"));
}

bool clsManejadorRespaldo::falla(const QString& texto) {
  ultimoError_ = texto;
  RegistroDBCnxManager::RegistrarError(texto, QString(), false);
  return false;
}

void clsManejadorRespaldo::EstablecerAvance(Avance a) { avance_ = std::move(a); }

bool clsManejadorRespaldo::avanzar(double fraccion, int texto) const {
  if (!avance_) return true;
  // Each part of the work takes its own stretch of the whole, and what is
  // shown never goes back.
  const double f = tramoInicio_ + qBound(0.0, fraccion, 1.0) * (tramoFin_ - tramoInicio_);
  if (f > avanceMostrado_) avanceMostrado_ = f;
  return avance_(avanceMostrado_, texto);
}

void clsManejadorRespaldo::tramo(double inicio, double fin) {
  tramoInicio_ = inicio;
  tramoFin_ = fin;
}

// --- Backup.

bool clsManejadorRespaldo::Respaldar(const QString& archivo) {
  avanceMostrado_ = 0;
  ultimoError_.clear();
  ultimoArchivo_.clear();
  if (!permisoRespaldo_) return falla(CadenasDBCnxManager::TextoRecurso(63811));
  if (!utilizable_) return falla(CadenasDBCnxManager::TextoRecurso(63810));
  const QDateTime momento = QDateTime::currentDateTime();
  QString destino = archivo;
  if (destino.isEmpty()) {
    const QString carpeta = RutaRespaldo();
    if (!prepararCarpeta(carpeta)) return falla(CadenasDBCnxManager::TextoRecurso(35074));
    destino = nombreLibre(QDir(carpeta).filePath(NombreArchivoRespaldo(momento)));
  } else {
    prepararCarpeta(QFileInfo(destino).absolutePath());
  }
  if (!escribirRespaldo(destino, momento)) return false;
  ultimoArchivo_ = destino;
  RegistroDBCnxManager::RegistrarInformacion(CadenasDBCnxManager::TextoRecurso(35082) + u' ' + destino);
  return true;
}

bool clsManejadorRespaldo::escribirRespaldo(const QString& destino, const QDateTime& momento) {
  // The archive exists, for its owner alone, before anything is written
  // into it (the archive written takes the rights of the file it replaces);
  // it does not stay behind when the backup fails.
  const bool existia = QFileInfo::exists(destino);
  {
    QFile f(destino);
    if (!existia && (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || !f.setPermissions(kSoloDueno)))
      return falla(CadenasDBCnxManager::TextoRecurso(35074) + u' ' + destino);
  }
  QFile::setPermissions(destino, kSoloDueno);
  const bool bien = escribirArchivo(destino, momento);
  if (!bien && !existia) QFile::remove(destino);
  if (bien) QFile::setPermissions(destino, kSoloDueno);
  return bien;
}

bool clsManejadorRespaldo::escribirArchivo(const QString& destino, const QDateTime& momento) {
  ArchivoZip zip;
  zip.Password(password_);
  zip.NivelCompresion(nivel_);
  zip.Comentario(TextoInformacion(momento));
  zip.EstablecerProgreso([this](double f) { return avanzar(f, 35078); });

  QByteArray manifiesto;
  // Which database this is, so that a restore elsewhere can tell.
  const Procedencia procedencia = ProcedenciaActual();
  auto escribirManifiesto = [&](const QString& entrada, qint64 version) {
    // Each value on one line, whatever it holds.
    auto linea = [](QString v) { return v.replace(u'\r', u' ').replace(u'\n', u' '); };
    manifiesto = QStringLiteral("Producto=%1\nMotor=%2\nEntrada=%3\nDBVERSION=%4\nFecha=%5\nFormato=1\nAutor=%6\n")
                     .arg(producto(), nombreMotor(motor_), entrada)
                     .arg(version)
                     .arg(momento.toString(Qt::ISODate), linea(AutorRespaldo()))
                     .toUtf8();
    manifiesto += QStringLiteral("IdBaseDatos=%1\nCompanias=%2\n")
                      .arg(linea(procedencia.idBaseDatos), linea(procedencia.companias.join(QStringLiteral("; "))))
                      .toUtf8();
  };
  auto lectorManifiesto = [&manifiesto, pos = qint64(0)](char* b, qint64 m) mutable -> qint64 {
    const qint64 n = qMin(m, qint64(manifiesto.size()) - pos);
    memcpy(b, manifiesto.constData() + pos, size_t(n));
    pos += n;
    return n;
  };

  if (motor_ == Motor::SQLite) {
    QTemporaryDir temporal(QFileInfo(destino).absolutePath() + QStringLiteral("/.respaldo-XXXXXX"));
    if (!temporal.isValid()) return falla(CadenasDBCnxManager::texto(36506));
    const QString nombre = QFileInfo(archivoSQLite_).fileName();
    const QString copia = temporal.filePath(nombre);
    QString error;
    if (!RespaldoSQLite::Copiar(archivoSQLite_, copia, &error))
      return falla(CadenasDBCnxManager::TextoRecurso(35083) + QStringLiteral(": ") + error);
    qint64 version = 0;
    RespaldoSQLite::Comprobar(copia, &version, nullptr);
    escribirManifiesto(nombre, version);
    const int r = zip.Comprimir(destino, {{kManifiesto, QString(), lectorManifiesto}, {nombre, copia, {}}});
    if (r != ArchivoZip::kExito)
      return falla(CadenasDBCnxManager::texto(35081) + ArchivoZip::Descripcion(r) + u' ' + zip.DetalleError());
    return true;
  }

  RespaldoMariaDB servidor(cadenaServidor_, catalogo_);
  {
    // The version the archive announces; the dump itself is what counts.
    ConexionTemporal cnx(QStringLiteral("version_respaldo"));
    const int version = cnx.Abrir(cadena_, catalogo_) ? ReconocimientoBaseDatos::VersionDB(cnx.db()) : 0;
    escribirManifiesto(kEntradaVolcado, qMax(0, version));
  }
  if (!servidor.IniciarVolcado())
    return falla(CadenasDBCnxManager::TextoRecurso(35083) + QStringLiteral(": ") + servidor.UltimoError());
  const int r = zip.Comprimir(destino, {{kManifiesto, QString(), lectorManifiesto},
                                        {kEntradaVolcado, QString(),
                                         [&servidor](char* b, qint64 m) { return servidor.LeerVolcado(b, m); }}});
  const bool volcado = servidor.TerminarVolcado();
  if (r != ArchivoZip::kExito || !volcado) {
    if (!volcado)
      return falla(CadenasDBCnxManager::TextoRecurso(35083) + QStringLiteral(": ") +
                   conConsejo(cadena_, cadenaServidor_, soloDatos_, servidor.UltimoError()));
    return falla(CadenasDBCnxManager::texto(35081) + ArchivoZip::Descripcion(r) + u' ' + zip.DetalleError());
  }
  return true;
}

// --- Restore.

clsManejadorRespaldo::Procedencia clsManejadorRespaldo::ProcedenciaActual() {
  Procedencia p;
  if (!utilizable_) return p;
  ConexionTemporal cnx(QStringLiteral("procedencia_respaldo"));
  if (!cnx.Abrir(cadena_, catalogo_)) return p;
  QSqlQuery q(cnx.db());
  if (q.exec(QStringLiteral("SELECT InstanciaDB FROM InstanciaDB ORDER BY InstanciaDB")) && q.next())
    p.idBaseDatos = q.value(0).toString().trimmed();
  QSqlQuery c(cnx.db());
  if (c.exec(QStringLiteral("SELECT Descripcion, idCompania FROM Companias ORDER BY idCompania")))
    while (c.next()) {
      const QString nombre = c.value(0).toString().trimmed();
      p.companias << (nombre.isEmpty() ? c.value(1).toString().trimmed() : nombre);
    }
  return p;
}

clsManejadorRespaldo::Procedencia clsManejadorRespaldo::ProcedenciaArchivo(const QString& archivo) {
  Procedencia p;
  ArchivoZip zip;
  zip.Password(password_);
  QByteArray m;
  if (zip.Leer(archivo, kManifiesto, m, 65536) != ArchivoZip::kExito) return p;
  p.idBaseDatos = valorManifiesto(m, QStringLiteral("IdBaseDatos"));
  const QString companias = valorManifiesto(m, QStringLiteral("Companias"));
  if (!companias.isEmpty()) p.companias = companias.split(QStringLiteral("; "));
  return p;
}

QString clsManejadorRespaldo::AvisoOtraBase(const QString& archivo) {
  const Procedencia deArchivo = ProcedenciaArchivo(archivo);
  if (deArchivo.idBaseDatos.isEmpty()) return QString();
  const Procedencia actual = ProcedenciaActual();
  if (actual.idBaseDatos.isEmpty() || actual.idBaseDatos.compare(deArchivo.idBaseDatos, Qt::CaseInsensitive) == 0)
    return QString();
  auto nombres = [](const Procedencia& p) {
    return p.companias.isEmpty() ? QStringLiteral("(sin empresas)") : QStringLiteral("«") + p.companias.join(QStringLiteral("», «")) + QStringLiteral("»");
  };
  const bool mismas = deArchivo.companias == actual.companias;
  return QStringLiteral("El archivo %1 es un respaldo de otra base de datos%2.\n\n"
                        "Empresas del respaldo: %3\nEmpresas de la base de datos actual: %4\n\n"
                        "Si continúa, los datos actuales se reemplazarán por los de esa otra base de datos.\n\n"
                        "¿Desea restaurarlo de todos modos?")
      .arg(QFileInfo(archivo).fileName(),
           mismas ? QStringLiteral(" (de otra instalación)") : QStringLiteral(", de otra empresa"), nombres(deArchivo),
           nombres(actual));
}

bool clsManejadorRespaldo::ComprobarArchivo(const QString& archivo, QString* entrada, QString* motivo) {
  auto no = [&](int id, const QString& detalle = QString()) {
    if (motivo) *motivo = CadenasDBCnxManager::TextoRecurso(id) + (detalle.isEmpty() ? QString() : u' ' + detalle);
    return false;
  };
  if (!QFileInfo(archivo).isFile()) return no(63812, archivo);
  ArchivoZip zip;
  zip.Password(password_);
  QStringList nombres;
  const int r = zip.Examinar(archivo, &nombres);
  if (r == ArchivoZip::kEntradaInsegura) return no(63801, zip.DetalleError());
  if (r != ArchivoZip::kExito) return no(63813, ArchivoZip::Descripcion(r));
  QString nombre;
  if (nombres.contains(kManifiesto)) {
    QByteArray m;
    const int rm = zip.Leer(archivo, kManifiesto, m, 65536);
    if (rm == ArchivoZip::kContrasenaIncorrecta) return no(63800);
    if (rm != ArchivoZip::kExito) return no(63813, ArchivoZip::Descripcion(rm));
    if (valorManifiesto(m, QStringLiteral("Producto")).compare(producto(), Qt::CaseInsensitive) != 0)
      return no(63814, valorManifiesto(m, QStringLiteral("Producto")));
    if (valorManifiesto(m, QStringLiteral("Motor")) != nombreMotor(motor_))
      return no(63815, valorManifiesto(m, QStringLiteral("Motor")));
    nombre = valorManifiesto(m, QStringLiteral("Entrada"));
  } else if (motor_ == Motor::SQLite) {
    // Archives of earlier versions hold the database file under its name.
    nombre = QFileInfo(archivoSQLite_).fileName();
  } else {
    nombre = kEntradaVolcado;
  }
  if (nombre.isEmpty() || !nombres.contains(nombre)) return no(63814, QString());
  if (entrada) *entrada = nombre;
  return true;
}

namespace {
struct SesionAjena {
  qint64 id;
  QString equipo;
};

// The sessions of other programs on the database `catalogo`, as the
// connection's login sees them: all of its own login's (a login without
// the PROCESS right sees no other's), every one for an administrator.
QList<SesionAjena> sesionesAjenas(QSqlDatabase& db, const QString& catalogo) {
  QList<SesionAjena> r;
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT ID, HOST FROM information_schema.PROCESSLIST WHERE LOWER(DB) = LOWER(?) AND ID <> "
                           "CONNECTION_ID() ORDER BY HOST, ID"));
  q.addBindValue(catalogo);
  if (!q.exec()) return r;
  while (q.next()) {
    const qint64 id = q.value(0).toLongLong();
    if (RestauracionEnCurso::EsSesionPropia(id)) continue;
    QString equipo = q.value(1).toString();
    // "address:port" from the network, "localhost" through the socket.
    if (const qsizetype dos = equipo.lastIndexOf(u':'); dos > 0 && equipo.count(u':') == 1) equipo.truncate(dos);
    r << SesionAjena{id, equipo.isEmpty() ? QStringLiteral("localhost") : equipo};
  }
  return r;
}

QStringList describirEquipos(const QList<SesionAjena>& sesiones) {
  QStringList equipos;
  QList<int> cuantas;
  for (const SesionAjena& s : sesiones) {
    const qsizetype i = equipos.indexOf(s.equipo);
    if (i < 0) {
      equipos << s.equipo;
      cuantas << 1;
    } else {
      ++cuantas[i];
    }
  }
  QStringList r;
  for (qsizetype i = 0; i < equipos.size(); ++i)
    r << (cuantas[i] == 1 ? equipos[i] : QStringLiteral("%1 (%2 sesiones)").arg(equipos[i]).arg(cuantas[i]));
  return r;
}
}  // namespace

QStringList clsManejadorRespaldo::EstacionesConectadas() {
  if (motor_ != Motor::MariaDB || !utilizable_) return {};
  ConexionTemporal cnx(QStringLiteral("estaciones_conectadas"));
  if (!cnx.Abrir(cadena_, catalogo_)) return {};
  return describirEquipos(sesionesAjenas(cnx.db(), catalogo_));
}

QString clsManejadorRespaldo::AvisoEstacionesConectadas() {
  const QStringList equipos = EstacionesConectadas();
  if (equipos.isEmpty()) return QString();
  return QStringLiteral("Otros equipos están trabajando ahora con esta base de datos: %1. Al empezar la restauración "
                        "se desconectan y esperan a que termine; después siguen con los datos restaurados.")
      .arg(equipos.join(QStringLiteral(", ")));
}

bool clsManejadorRespaldo::Restaurar(const QString& archivo, bool copiaPrevia) {
  // The safety copy, then the archive unpacked and loaded, then what the
  // server does after the load: the progress reaches its end only with the
  // restored data in place.
  avanceMostrado_ = 0;
  tramo(0, 1);
  struct AlTerminar {
    clsManejadorRespaldo& m;
    ~AlTerminar() { m.tramo(0, 1); }
  } alTerminar{*this};
  ultimoError_.clear();
  declinada_ = false;
  ultimoArchivo_ = archivo;
  copiaSeguridad_.clear();
  if (!permisoRestauracion_) return falla(CadenasDBCnxManager::TextoRecurso(63816));
  if (!utilizable_) return falla(CadenasDBCnxManager::TextoRecurso(63810));
  QString entrada, motivo;
  if (!ComprobarArchivo(archivo, &entrada, &motivo)) return falla(motivo);
  // Another database's archive replaces nothing unless the person says so,
  // before anything is written (unattended runs answer No).
  if (const QString aviso = AvisoOtraBase(archivo); !aviso.isEmpty()) {
    if (ServicioMensajes::MsgBox(aviso, vb::YesNo | vb::Exclamation | vb::DefaultButton2, producto()) != vb::Yes) {
      declinada_ = true;
      return falla(QStringLiteral("No se restauró el archivo %1: es un respaldo de otra base de datos.")
                       .arg(QFileInfo(archivo).fileName()));
    }
  }

  // From here until the restored data is in place the other stations stay
  // off the database: the lock tells them (RestauracionEnCurso), and the
  // sessions they have now are ended, so none reads the database while its
  // tables change. The lock goes with this connection, when this ends.
  ConexionTemporal guardia(QStringLiteral("restauracion_guardia"));
  std::unique_ptr<MarcaRestauracionLocal> marca;
  if (motor_ == Motor::MariaDB) {
    QString error;
    if (!guardia.Abrir(cadena_, catalogo_, &error)) return falla(CadenasDBCnxManager::TextoRecurso(35106) + QStringLiteral(": ") + error);
    QSqlQuery q(guardia.db());
    q.prepare(QStringLiteral("SELECT GET_LOCK(?, 0)"));
    q.addBindValue(RestauracionEnCurso::NombreBloqueo(catalogo_));
    if (!q.exec() || !q.next() || q.value(0).toInt() != 1)
      return falla(QStringLiteral("Otro equipo está restaurando esta base de datos en este momento. Espere a que "
                                  "termine y vuelva a intentarlo."));
    marca = std::make_unique<MarcaRestauracionLocal>(archivo, catalogo_);
    const QList<SesionAjena> otras = sesionesAjenas(guardia.db(), catalogo_);
    for (const SesionAjena& s : otras) {
      QSqlQuery k(guardia.db());
      k.exec(QStringLiteral("KILL CONNECTION %1").arg(s.id));
    }
    if (!otras.isEmpty())
      RegistroDBCnxManager::RegistrarInformacion(
          QStringLiteral("Equipos desconectados de la base de datos %1 para restaurarla: %2")
              .arg(catalogo_, describirEquipos(otras).join(QStringLiteral(", "))));
  }

  // The working database is kept in an archive of its own first: whatever
  // the restored one turns out to be, the previous one can come back.
  if (copiaPrevia) {
    tramo(0, 0.4);
    const bool permiso = permisoRespaldo_;
    const QString error = ultimoError_;
    permisoRespaldo_ = true;
    const QDateTime momento = QDateTime::currentDateTime();
    const QString carpeta = RutaRespaldo();
    QString nombre = NombreArchivoRespaldo(momento);
    nombre.insert(nombre.size() - 4, QStringLiteral("_previo"));
    const QString copia = nombreLibre(QDir(carpeta).filePath(nombre));
    const bool hecha = prepararCarpeta(carpeta) && escribirRespaldo(copia, momento);
    permisoRespaldo_ = permiso;
    if (!hecha) return falla(CadenasDBCnxManager::TextoRecurso(63817) + u' ' + ultimoError_);
    ultimoError_ = error;
    copiaSeguridad_ = copia;
    // The older safety copies beyond the number the settings keep go; the
    // one being restored (undoing an earlier restore) stays until it is no
    // longer needed.
    const QStringList copias = CopiasPrevias(carpeta);
    for (qsizetype i = CopiasPreviasAConservar(); i < copias.size(); ++i)
      if (copias[i] != QFileInfo(copia).absoluteFilePath() && copias[i] != QFileInfo(archivo).absoluteFilePath())
        QFile::remove(copias[i]);
  }

  // A restore that fails leaving the database as it was keeps no safety
  // copy of it: the database itself still is that copy.
  auto fallaSinCambios = [this](const QString& texto) {
    if (!copiaSeguridad_.isEmpty()) {
      QFile::remove(copiaSeguridad_);
      copiaSeguridad_.clear();
    }
    return falla(texto);
  };
  ArchivoZip zip;
  zip.Password(password_);
  zip.EstablecerProgreso([this](double f) { return avanzar(f, 35109); });
  const double desde = copiaPrevia ? 0.4 : 0;
  tramo(desde, motor_ == Motor::SQLite ? desde + (1 - desde) * 0.5 : desde + (1 - desde) * 0.9);
  if (motor_ == Motor::SQLite) {
    // Unpacked beside the working file, checked, and only then put in its
    // place in one transaction.
    QTemporaryDir temporal(QFileInfo(archivoSQLite_).absolutePath() + QStringLiteral("/.restauracion-XXXXXX"));
    if (!temporal.isValid()) return fallaSinCambios(CadenasDBCnxManager::texto(36506));
    const QString extraido = temporal.filePath(QStringLiteral("restaurada.db"));
    const int r = zip.Extraer(archivo, entrada, extraido);
    if (r != ArchivoZip::kExito)
      return fallaSinCambios(CadenasDBCnxManager::texto(35113) + ArchivoZip::Descripcion(r) + u' ' + zip.DetalleError());
    QString error;
    qint64 version = 0;
    if (!RespaldoSQLite::Comprobar(extraido, &version, &error))
      return fallaSinCambios(CadenasDBCnxManager::TextoRecurso(63814) + u' ' + error);
    tramo(tramoFin_, 0.99);
    if (!RespaldoSQLite::Reemplazar(extraido, archivoSQLite_, &error, esperaBloqueoSegundos_ * 1000,
                                    [this](int restantes, int total) {
                                      if (total > 0) avanzar(1.0 - double(restantes) / total, 35106);
                                    }))
      return fallaSinCambios(CadenasDBCnxManager::TextoRecurso(35106) + QStringLiteral(": ") + error);
  } else {
    RespaldoMariaDB servidor(cadenaServidor_, catalogo_);
    servidor.EsperaBloqueo(esperaBloqueoSegundos_);
    if (marca) servidor.MarcaRestauracion(marca->Marca());
    if (!servidor.IniciarRestauracion())
      return fallaSinCambios(CadenasDBCnxManager::TextoRecurso(35106) + QStringLiteral(": ") +
                             conConsejo(cadena_, cadenaServidor_, soloDatos_, servidor.UltimoError()));
    const int r = zip.ExtraerEn(archivo, entrada, [&servidor](const char* d, qint64 n) {
      return servidor.EscribirRestauracion(d, n);
    });
    if (r != ArchivoZip::kExito) {
      const QString motivoServidor = servidor.UltimoError();
      servidor.Abandonar();
      return fallaSinCambios(CadenasDBCnxManager::texto(35113) + ArchivoZip::Descripcion(r) + u' ' + zip.DetalleError() + u' ' +
                   motivoServidor);
    }
    if (!servidor.TerminarRestauracion()) {
      const QString texto = CadenasDBCnxManager::TextoRecurso(35106) + QStringLiteral(": ") + servidor.UltimoError();
      return servidor.BaseModificada() ? falla(texto) : fallaSinCambios(texto);
    }
  }
  tramo(0, 1);
  avanzar(1, 35105);
  RegistroDBCnxManager::RegistrarInformacion(CadenasDBCnxManager::TextoRecurso(35105) + u' ' + archivo);
  return true;
}

// --- The window, or the unattended run.

bool clsManejadorRespaldo::VentanaRespaldoDB(const QString& vNuevoPassword, bool) {
  Password(vNuevoPassword.isEmpty() ? PasswordGuardado() : vNuevoPassword);
  if (!archivoAutomatico_.isEmpty()) {
    // Unattended: nobody to ask; the outcome is logged and answered.
    const bool restauracion = tipoAutomatico_ == tRestauracion;
    const bool bien = restauracion ? Restaurar(archivoAutomatico_) : Respaldar(archivoAutomatico_);
    if (!bien)
      RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::TextoRecurso(restauracion ? 35106 : 35083), ultimoError_,
                                           false);
    return bien;
  }
  if (!utilizable_) return AvisarNoImplementado();
  const QString carpeta = RutaRespaldo();
  QDir().mkpath(carpeta);
  if (!QFileInfo(carpeta).isDir()) {
    ServicioMensajes::MsgBox(CadenasDBCnxManager::TextoRecurso(35074), vb::Exclamation, producto());
    return false;
  }
  const std::shared_ptr<IVentanaRespaldo> ventana = RegistroServicios::instalado<IVentanaRespaldo>();
  if (ServicioMensajes::desatendido() || !ventana) return falla(CadenasDBCnxManager::TextoRecurso(63818));
  return ventana->Mostrar(*this);
}
