#include "PlantillaEsquema.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <atomic>
#include <mutex>

#include "ServidorMariaDB.h"

namespace {

std::atomic<int> contador{0};

bool ejecutar(QSqlDatabase& db, const QString& sql, QString* error) {
  QSqlQuery q(db);
  if (q.exec(sql)) return true;
  if (error) *error = sql.left(300) + QStringLiteral(": ") + q.lastError().text();
  return false;
}

// The scripts and the libraries that run them: what the template's tables
// depend on.
QString clave(const QString& carpetaScripts) {
  static std::mutex m;
  static QString calculada;
  static QString carpetaCalculada;
  const std::lock_guard<std::mutex> cerrojo(m);
  if (!calculada.isEmpty() && carpetaCalculada == carpetaScripts) return calculada;

  QCryptographicHash h(QCryptographicHash::Sha1);
  QDir dir(carpetaScripts);
  const QStringList archivos = dir.entryList(QDir::Files, QDir::Name);
  for (const QString& a : archivos) {
    QFile f(dir.filePath(a));
    if (!f.open(QIODevice::ReadOnly)) continue;
    h.addData(a.toUtf8());
    h.addData(f.readAll());
  }
  // The program's own shared libraries, as loaded: a rebuilt one may
  // create the tables differently.
  QFile mapas(QStringLiteral("/proc/self/maps"));
  QStringList bibliotecas;
  if (mapas.open(QIODevice::ReadOnly)) {
    for (const QByteArray& linea : mapas.readAll().split('\n')) {
      const int barra = linea.indexOf('/');
      if (barra < 0) continue;
      const QString ruta = QString::fromUtf8(linea.mid(barra)).trimmed();
      const QString nombre = QFileInfo(ruta).fileName();
      if ((nombre.startsWith(QLatin1String("libVelmora")) || nombre.startsWith(QLatin1String("libZel_"))) &&
          !bibliotecas.contains(ruta))
        bibliotecas << ruta;
    }
  }
  bibliotecas.sort();
  for (const QString& ruta : bibliotecas) {
    const QFileInfo fi(ruta);
    h.addData(ruta.toUtf8());
    h.addData(QByteArray::number(fi.size()));
    h.addData(QByteArray::number(fi.lastModified().toMSecsSinceEpoch()));
  }
  calculada = QString::fromLatin1(h.result().toHex().left(20));
  carpetaCalculada = carpetaScripts;
  return calculada;
}

QString carpetaPlantillas() {
  const QByteArray propia = qgetenv("VELMORA_PLANTILLAS");
  const QString carpeta = !propia.isEmpty() ? QString::fromLocal8Bit(propia)
                                            : CarpetaRapida() + QStringLiteral("/velmora-plantillas-%1").arg(getuid());
  QDir().mkpath(carpeta);
  return carpeta;
}

// Templates of earlier builds are of no further use. The folder is shared
// by every test program of the machine's user, of this build and of others,
// and they make their own templates in it meanwhile: SQLite makes and deletes a journal beside each one at every
// statement. A file listed here may be gone by the time its date is read;
// its date is then invalid, which compares as older than any other, and
// removing it by name would remove the journal made again in its place,
// under the SQLite of another program (a disk error in its next commit).
// Only a file whose date was read, and is old, goes: a template is dated
// again at every use (see aplicarSQLite), so an old one is one no program
// has used for days. A template being made has a name of its own (see
// plantillaSQLite), and so has its journal.
void limpiarViejas(const QString& carpeta, const QString& vigente) {
  QDir dir(carpeta);
  const QDateTime limite = QDateTime::currentDateTime().addDays(-2);
  for (const QFileInfo& fi :
       dir.entryInfoList({QStringLiteral("esquema_*"), QStringLiteral("haciendo_esquema_*")}, QDir::Files)) {
    if (fi.fileName().startsWith(vigente)) continue;
    const QDateTime fecha = fi.lastModified();
    if (fecha.isValid() && fecha < limite) QFile::remove(fi.filePath());
  }
}

bool abrirSQLite(QSqlDatabase& db, QString* error) {
  if (!db.open()) {
    if (error) *error = db.lastError().text();
    return false;
  }
  return ejecutar(db, QStringLiteral("PRAGMA foreign_keys = ON"), error) &&
         ejecutar(db, QStringLiteral("PRAGMA journal_mode = WAL"), error) &&
         ejecutar(db, QStringLiteral("PRAGMA busy_timeout = 5000"), error);
}

bool plantillaSQLite(const QString& archivo, const PlantillaEsquema::Creador& crear, QString* error) {
  if (QFileInfo::exists(archivo)) return true;
  QLockFile candado(archivo + QStringLiteral(".lock"));
  candado.setStaleLockTime(0);
  if (!candado.lock()) {
    if (error) *error = QStringLiteral("template lock: %1").arg(archivo);
    return false;
  }
  if (QFileInfo::exists(archivo)) return true;
  // Made under a name the folder's clearing of finished templates never
  // lists, in this build or an earlier one: the programs of other builds
  // share the folder and clear it while this one is made.
  const QFileInfo destino(archivo);
  const QString temporal =
      destino.dir().filePath(QStringLiteral("haciendo_") + destino.fileName() + QStringLiteral(".%1.tmp").arg(getpid()));
  QFile::remove(temporal);
  bool ok = false;
  const QString nombre = QStringLiteral("velmora_plantilla_%1").arg(++contador);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(temporal);
    // One file, complete once closed.
    ok = db.open() && ejecutar(db, QStringLiteral("PRAGMA foreign_keys = ON"), error) &&
         ejecutar(db, QStringLiteral("PRAGMA journal_mode = DELETE"), error) && crear(db, error);
    db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
  if (ok) ok = QFile::rename(temporal, archivo);
  if (!ok) QFile::remove(temporal);
  return ok;
}

using Resultado = PlantillaEsquema::Resultado;

Resultado aplicarSQLite(QSqlDatabase db, const QString& carpetaScripts, const PlantillaEsquema::Creador& crear,
                        QString* error) {
  const QString destino = db.databaseName();
  {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !q.next()) {
      if (error) *error = q.lastError().text();
      return Resultado::Fallo;
    }
    if (q.value(0).toInt() != 0) return Resultado::NoVacia;
  }
  const QString carpeta = carpetaPlantillas();
  const QString k = QStringLiteral("esquema_") + clave(carpetaScripts);
  const QString archivo = carpeta + u'/' + k + QStringLiteral(".db");
  // Opened before anything else: once open, its contents are this program's
  // to copy, even if another build clears the file meanwhile. And a template
  // read is one in use: its date says so to the clearing of other builds,
  // which takes only templates nobody used for days.
  QFile fuente(archivo);
  if (!fuente.open(QIODevice::ReadOnly)) {
    if (!plantillaSQLite(archivo, crear, error)) return Resultado::Fallo;
    if (!fuente.open(QIODevice::ReadOnly)) {
      if (error) *error = QStringLiteral("cannot read the template %1: %2").arg(archivo, fuente.errorString());
      return Resultado::Fallo;
    }
  }
  fuente.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
  limpiarViejas(carpeta, k);

  db.close();
  for (const QString& sufijo : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
    QFile::remove(destino + sufijo);
  const QByteArray contenido = fuente.readAll();
  QFile copia(destino);
  const bool copiado = fuente.error() == QFileDevice::NoError && !contenido.isEmpty() &&
                       copia.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       copia.write(contenido) == contenido.size() && copia.flush();
  copia.close();
  if (!copiado) {
    if (error) *error = QStringLiteral("cannot copy the template to ") + destino;
    QFile::remove(destino);
    abrirSQLite(db, nullptr);
    return Resultado::Fallo;
  }
  QFile(destino).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  return abrirSQLite(db, error) ? Resultado::Hecho : Resultado::Fallo;
}

// --- MariaDB: one template database on each of the run's servers.
//
// The template's tables, views and triggers are copied by a list of
// statements worked out once, when the template is made, and kept beside it
// (velmora_plantillas.copias): reading the template's definitions anew for
// every test costs more than running them.

QSqlDatabase conexionServidor(const QString& nombre, const QString& base) {
  const auto& servidor = ServidorMariaDB::compartido();
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nombre);
  db.setHostName(QStringLiteral("localhost"));
  db.setUserName(servidor.usuario());
  if (!base.isEmpty()) db.setDatabaseName(base);
  db.setConnectOptions(QStringLiteral("UNIX_SOCKET=%1;CLIENT_FOUND_ROWS=1").arg(servidor.socket()));
  return db;
}

QStringList columna(QSqlDatabase& db, const QString& sql, int indice, QString* error) {
  QStringList r;
  QSqlQuery q(db);
  if (!q.exec(sql)) {
    if (error) *error = sql + QStringLiteral(": ") + q.lastError().text();
    return r;
  }
  while (q.next()) r << q.value(indice).toString();
  return r;
}

// A view's or trigger's text names its own database; the copy lives in
// another one and has no definer of its own.
QString sinBase(QString sql, const QString& base) {
  sql.replace(QStringLiteral("`%1`.").arg(base), QString());
  static const QRegularExpression definidor(QStringLiteral("DEFINER=`[^`]*`@`[^`]*`\\s*"));
  sql.remove(definidor);
  return sql;
}

// Copies the template `base` into the (empty) database of `db` from the
// template's own definitions. With `guion`, the statements that made the
// copy are added to it, and the tables the template leaves empty are not
// copied row by row (their emptiness is known for good once the template is
// made); without it every table is.
bool copiarDefiniciones(QSqlDatabase& db, const QString& base, QStringList* guion, QString* error) {
  const auto registrar = [&](const QString& sql) {
    if (!ejecutar(db, sql, error)) return false;
    if (guion) *guion << sql;
    return true;
  };
  const QString desde = QStringLiteral("`%1`.").arg(base);
  bool ok = true;
  QSqlQuery tablas(db);
  ok = tablas.exec(QStringLiteral("SELECT TABLE_NAME, TABLE_TYPE FROM information_schema.TABLES "
                                  "WHERE TABLE_SCHEMA = '%1' ORDER BY TABLE_NAME")
                       .arg(base));
  if (!ok && error) *error = tablas.lastError().text();
  QStringList vistas;
  QStringList conFilas;
  while (ok && tablas.next()) {
    const QString t = tablas.value(0).toString();
    if (tablas.value(1).toString() == QLatin1String("VIEW")) {
      vistas << t;
      continue;
    }
    QSqlQuery c(db);
    ok = c.exec(QStringLiteral("SHOW CREATE TABLE %1`%2`").arg(desde, t)) && c.next();
    if (!ok) {
      if (error) *error = c.lastError().text();
      break;
    }
    ok = registrar(c.value(1).toString());
    if (!ok) break;
    if (guion) {
      QSqlQuery hay(db);
      ok = hay.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1`%2`)").arg(desde, t)) && hay.next();
      if (!ok) {
        if (error) *error = hay.lastError().text();
        break;
      }
      if (hay.value(0).toInt() == 0) continue;
    }
    conFilas << t;
  }
  tablas.clear();
  // InnoDB's row counts are estimates: the rows are looked for, not counted.
  for (const QString& t : conFilas) {
    if (!ok) break;
    ok = registrar(QStringLiteral("INSERT INTO `%1` SELECT * FROM %2`%1`").arg(t, desde));
  }
  // Views may stand on other views: the ones that fail wait for the next round.
  for (int vuelta = 0; ok && !vistas.isEmpty() && vuelta < 10; ++vuelta) {
    QStringList pendientes;
    for (const QString& v : vistas) {
      QSqlQuery c(db);
      if (!c.exec(QStringLiteral("SHOW CREATE VIEW %1`%2`").arg(desde, v)) || !c.next()) {
        ok = false;
        if (error) *error = c.lastError().text();
        break;
      }
      if (!registrar(sinBase(c.value(1).toString(), base))) pendientes << v;
    }
    vistas = pendientes;
  }
  if (ok && !vistas.isEmpty()) ok = false;
  if (ok) {
    const QStringList disparadores = columna(
        db,
        QStringLiteral("SELECT TRIGGER_NAME FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = '%1' "
                       "ORDER BY EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, ACTION_ORDER")
            .arg(base),
        0, error);
    for (const QString& d : disparadores) {
      QSqlQuery c(db);
      if (!c.exec(QStringLiteral("SHOW CREATE TRIGGER %1`%2`").arg(desde, d)) || !c.next()) {
        ok = false;
        if (error) *error = c.lastError().text();
        break;
      }
      const int indice = c.record().indexOf(QStringLiteral("SQL Original Statement"));
      ok = registrar(sinBase(c.value(indice < 0 ? 2 : indice).toString(), base));
      if (!ok) break;
    }
  }
  return ok;
}

// Works out the copy's statements on a scratch database and keeps them
// under the template's name.
bool guardarGuion(QSqlDatabase& adm, const QString& base, const QString& nombre, QString* error) {
  const QString prueba = base + QStringLiteral("_copia");
  if (!ejecutar(adm, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(prueba), error) ||
      !ejecutar(adm,
                QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(prueba),
                error))
    return false;
  QStringList guion;
  bool ok = false;
  const QString nombreCopia = nombre + QStringLiteral("_c");
  {
    QSqlDatabase db = conexionServidor(nombreCopia, prueba);
    ok = db.open() && ejecutar(db, QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"), error) &&
         copiarDefiniciones(db, base, &guion, error);
    if (!ok && error && error->isEmpty()) *error = db.lastError().text();
    db.close();
  }
  QSqlDatabase::removeDatabase(nombreCopia);
  ejecutar(adm, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(prueba), nullptr);
  if (!ok) return false;
  if (!ejecutar(adm, QStringLiteral("DELETE FROM velmora_plantillas.copias WHERE clave = '%1'").arg(base), error))
    return false;
  QSqlQuery q(adm);
  if (!q.prepare(QStringLiteral("INSERT INTO velmora_plantillas.copias (clave, orden, sentencia) VALUES (?, ?, ?)"))) {
    if (error) *error = q.lastError().text();
    return false;
  }
  for (int i = 0; i < guion.size(); ++i) {
    q.addBindValue(base);
    q.addBindValue(i);
    q.addBindValue(guion[i]);
    if (!q.exec()) {
      if (error) *error = q.lastError().text();
      return false;
    }
  }
  return true;
}

bool plantillaMariaDB(const QString& base, const PlantillaEsquema::Creador& crear, QString* error) {
  const QString nombre = QStringLiteral("velmora_plantilla_%1").arg(++contador);
  bool ok = false;
  {
    QSqlDatabase adm = conexionServidor(nombre, QString());
    if (!adm.open()) {
      if (error) *error = adm.lastError().text();
    } else {
      QSqlQuery q(adm);
      // Every program of the run waits here for the one that makes it.
      ok = q.exec(QStringLiteral("SELECT GET_LOCK('%1', 900)").arg(base)) && q.next() && q.value(0).toInt() == 1;
      if (!ok && error) *error = QStringLiteral("template lock: ") + q.lastError().text();
      bool lista = false;
      if (ok) {
        ok = ejecutar(adm, QStringLiteral("CREATE DATABASE IF NOT EXISTS velmora_plantillas"), error) &&
             ejecutar(adm,
                      QStringLiteral("CREATE TABLE IF NOT EXISTS velmora_plantillas.listas "
                                     "(clave varchar(64) NOT NULL PRIMARY KEY)"),
                      error) &&
             ejecutar(adm,
                      QStringLiteral("CREATE TABLE IF NOT EXISTS velmora_plantillas.copias "
                                     "(clave varchar(64) NOT NULL, orden int NOT NULL, sentencia longtext NOT NULL, "
                                     "PRIMARY KEY (clave, orden))"),
                      error);
      }
      if (ok) {
        QSqlQuery l(adm);
        ok = l.exec(QStringLiteral("SELECT clave FROM velmora_plantillas.listas WHERE clave = '%1'").arg(base));
        lista = ok && l.next();
      }
      if (ok && !lista) {
        ok = ejecutar(adm, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(base), error) &&
             ejecutar(adm,
                      QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(base),
                      error);
        if (ok) {
          const QString nombreBase = nombre + QStringLiteral("_b");
          {
            QSqlDatabase db = conexionServidor(nombreBase, base);
            ok = db.open() &&
                 ejecutar(db,
                          QStringLiteral("SET SESSION sql_mode = "
                                         "'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'"),
                          error) &&
                 ejecutar(db, QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_unicode_ci"), error) &&
                 crear(db, error);
            db.close();
          }
          QSqlDatabase::removeDatabase(nombreBase);
        }
        if (ok) ok = guardarGuion(adm, base, nombre, error);
        if (ok)
          ok = ejecutar(adm, QStringLiteral("INSERT INTO velmora_plantillas.listas (clave) VALUES ('%1')").arg(base),
                        error);
      }
      ejecutar(adm, QStringLiteral("SELECT RELEASE_LOCK('%1')").arg(base), nullptr);
      adm.close();
    }
  }
  QSqlDatabase::removeDatabase(nombre);
  return ok;
}

Resultado aplicarMariaDB(QSqlDatabase db, const QString& carpetaScripts, const PlantillaEsquema::Creador& crear,
                         QString* error) {
  {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SHOW TABLES"))) {
      if (error) *error = q.lastError().text();
      return Resultado::Fallo;
    }
    if (q.next()) return Resultado::NoVacia;
  }
  const QString base = QStringLiteral("plantilla_") + clave(carpetaScripts);
  if (!plantillaMariaDB(base, crear, error)) return Resultado::Fallo;

  QStringList guion;
  {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT sentencia FROM velmora_plantillas.copias WHERE clave = '%1' ORDER BY orden")
                    .arg(base))) {
      if (error) *error = q.lastError().text();
      return Resultado::Fallo;
    }
    while (q.next()) guion << q.value(0).toString();
  }
  if (!ejecutar(db, QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"), error)) return Resultado::Fallo;
  bool ok = true;
  if (guion.isEmpty()) {
    ok = copiarDefiniciones(db, base, nullptr, error);
  } else {
    for (const QString& sql : guion) {
      ok = ejecutar(db, sql, error);
      if (!ok) break;
    }
  }
  ejecutar(db, QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"), nullptr);
  return ok ? Resultado::Hecho : Resultado::Fallo;
}

}  // namespace

bool PlantillaEsquema::Activa() { return qgetenv("VELMORA_PLANTILLA_ESQUEMA") != "0"; }

PlantillaEsquema::Resultado PlantillaEsquema::Aplicar(QSqlDatabase db, MotorPrueba motor,
                                                      const QString& carpetaScripts, const Creador& crear,
                                                      QString* error) {
  return motor == MotorPrueba::SQLite ? aplicarSQLite(db, carpetaScripts, crear, error)
                                      : aplicarMariaDB(db, carpetaScripts, crear, error);
}
