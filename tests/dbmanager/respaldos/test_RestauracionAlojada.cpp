// Backups and restores of a database a hosting provider prepared: one
// database and one login with every right on it and none elsewhere. The
// program fills it through that login (the real scripts, with their views,
// triggers and foreign keys) and backs it up and restores it with that same
// login, which may make no other database: the archive is loaded into the
// database itself under names of the restore's own and swapped in. The
// server's root only prepares what the provider prepares and looks on.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AperturaConexion.h"
#include "ArchivoRespaldoDePrueba.h"
#include "ArchivoZip.h"
#include "BaseConSuLogin.h"
#include "BaseRespaldable.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "MensajesGuionados.h"
#include "ReconocimientoBaseDatos.h"
#include "RestauracionEnCurso.h"
#include "RespaldoMariaDB.h"
#include "RestauracionMatadaEnPaso.h"
#include "ServidorMariaDB.h"
#include "UbicacionScripts.h"
#include "clsManejadorRespaldo.h"

namespace {

class RestauracionAlojada : public ::testing::Test {
 protected:
  void SetUp() override {
    VELMORA_REQUIERE_MARIADB();
    // What the provider prepares: the database and its one login.
    static int n = 0;
    ++n;
    ASSERT_NO_FATAL_FAILURE(alojada_.Crear(QStringLiteral("Alojada_%1_%2").arg(getpid()).arg(n),
                                           QStringLiteral("aloj_%1_%2").arg(getpid()).arg(n)));
    admin_ = alojada_.admin();
    base_ = alojada_.base();
    login_ = alojada_.login();
    cadena_ = alojada_.cadena();
    // The program fills it through that login, once asked.
    ASSERT_NO_FATAL_FAILURE(alojada_.PrepararConElPrograma(mensajes_));
    mensajes_.limpiar();
    QSqlError e;
    ASSERT_TRUE(AperturaConexion::abrir(db_, QStringLiteral("alojada_diaria"), cadena_, &e))
        << AperturaConexion::textoError(e).toStdString();
    // The fault lives in views, triggers and foreign keys: the database has
    // all three.
    ASSERT_GT(claves().size(), 0);
    ASSERT_GT(disparadores().size(), 0);
    ASSERT_GT(vistas().size(), 0);
    ejecutarPrueba(db_, QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorTexto, ValorLargo) "
                                       "VALUES ('PRUEBA_RESPALDO', 1, 'Ñandú O''Brien \\\\ barra', 7)"));
    ejecutarPrueba(db_, QStringLiteral("INSERT INTO InstanciaDB (InstanciaDB) VALUES ('TIENDA-ALOJADA')"));

    m_.DatosCompania(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"));
    m_.SetPermisos(true, true);
    m_.EsperaBloqueo(5);
    ASSERT_TRUE(m_.SetCadenaConexion(cadena_, base_)) << m_.UltimoError().toStdString();
  }

  void TearDown() override {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("alojada_diaria"));
    admin_ = QSqlDatabase();
    alojada_.Quitar();
  }

  void admin(const QString& s) {
    QSqlQuery q(admin_);
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // One text per row of what the server says of the working database.
  QStringList filas(const QString& sql) {
    QSqlQuery q(admin_);
    q.prepare(sql);
    q.addBindValue(base_);
    QStringList r;
    if (q.exec())
      while (q.next()) r << q.value(0).toString();
    else
      ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return r;
  }
  QStringList disparadores() {
    return filas(QStringLiteral("SELECT CONCAT(TRIGGER_NAME, ' ', ACTION_TIMING, ' ', EVENT_MANIPULATION, ' ', "
                                "EVENT_OBJECT_TABLE, ' ', ACTION_STATEMENT) FROM information_schema.TRIGGERS WHERE "
                                "TRIGGER_SCHEMA = ? ORDER BY 1"));
  }
  QStringList vistas() {
    return filas(QStringLiteral("SELECT CONCAT(TABLE_NAME, ' ', SECURITY_TYPE) FROM information_schema.VIEWS WHERE "
                                "TABLE_SCHEMA = ? ORDER BY 1"));
  }
  // Every foreign key by its name, its table, what it references and what
  // it does on a change.
  QStringList claves() {
    return filas(QStringLiteral("SELECT CONCAT(CONSTRAINT_NAME, ' ', TABLE_NAME, ' ', REFERENCED_TABLE_NAME, ' ', "
                                "UPDATE_RULE, ' ', DELETE_RULE) FROM information_schema.REFERENTIAL_CONSTRAINTS WHERE "
                                "CONSTRAINT_SCHEMA = ? ORDER BY 1"));
  }
  // The first column of every row, as the administrator sees it.
  QStringList filasDe(const QString& sql) {
    QSqlDatabase espia = QSqlDatabase::cloneDatabase(admin_, QStringLiteral("admin_alojada_espia"));
    QStringList r;
    if (espia.open()) {
      QSqlQuery q(espia);
      if (q.exec(sql))
        while (q.next()) r << q.value(0).toString();
    }
    espia.close();
    espia = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("admin_alojada_espia"));
    return r;
  }
  QStringList tablas() {
    return filas(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? ORDER BY 1"));
  }
  // What a restore made and left behind: its tables in the database, or
  // any database beside it.
  QStringList restos() {
    QStringList r = filas(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND "
                                         "TABLE_NAME LIKE 'vr%'"));
    QSqlQuery q(admin_);
    q.exec(QStringLiteral("SHOW DATABASES"));
    while (q.next())
      if (q.value(0).toString().startsWith(base_ + u'_', Qt::CaseInsensitive)) r << q.value(0).toString();
    return r;
  }
  struct Estado {
    Huella datos;
    QStringList tablas, vistas, disparadores, claves;
    bool operator==(const Estado& o) const {
      return datos == o.datos && tablas == o.tablas && vistas == o.vistas && disparadores == o.disparadores &&
             claves == o.claves;
    }
  };
  // The backup the killed restores load, its file; empty when it failed.
  QString respaldoAMatar() {
    if (!m_.Respaldar(entorno_.ruta(QStringLiteral("matado.zip")))) {
      ADD_FAILURE() << m_.UltimoError().toStdString();
      return {};
    }
    return m_.UltimoArchivo();
  }
  // The working data changed after the backup, so a restore shows.
  bool cambiarDatos() {
    return ejecutarPrueba(db_, QStringLiteral("UPDATE Valores SET ValorLargo = ValorLargo + 1 WHERE idVariable = "
                                              "'PRUEBA_RESPALDO'"));
  }
  Estado estado() {
    db_.close();
    EXPECT_TRUE(db_.open());
    return Estado{huellaDe(db_), tablas(), vistas(), disparadores(), claves()};
  }
  friend void PrintTo(const Estado& e, std::ostream* os) {
    *os << e.tablas.size() << " tables, " << e.vistas.size() << " views, " << e.disparadores.size() << " triggers, "
        << e.claves.size() << " foreign keys";
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  BaseConSuLogin alojada_{QStringLiteral("admin_alojada")};
  QSqlDatabase admin_;
  QSqlDatabase db_;
  QString base_, login_, cadena_;
  clsManejadorRespaldo m_;
};

TEST_F(RestauracionAlojada, ItsOneLoginRestoresTheDatabaseExactlyWithItsViewsTriggersAndForeignKeys) {
  // The login may make no other database.
  {
    QSqlDatabase solo;
    QSqlError e;
    ASSERT_TRUE(AperturaConexion::abrir(solo, QStringLiteral("alojada_sola"), cadena_, &e));
    QSqlQuery q(solo);
    EXPECT_FALSE(q.exec(QStringLiteral("CREATE DATABASE `%1_otra`").arg(base_)));
    solo.close();
    solo = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("alojada_sola"));
  }
  const Estado antes = estado();
  m_.Password(QStringLiteral("clave"));
  ASSERT_TRUE(m_.Respaldar()) << m_.UltimoError().toStdString();
  const QString hecho = m_.UltimoArchivo();

  ejecutarPrueba(db_, QStringLiteral("DELETE FROM Valores WHERE idVariable = 'PRUEBA_RESPALDO'"));
  ejecutarPrueba(db_, QStringLiteral("UPDATE Valores SET ValorLargo = ValorLargo + 1 WHERE idVariable = 'DBVERSION'"));
  ASSERT_NE(huellaDe(db_), antes.datos);

  ASSERT_TRUE(m_.Restaurar(hecho)) << m_.UltimoError().toStdString();
  EXPECT_EQ(estado(), antes);
  EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
  for (const QString& v : vistas()) EXPECT_TRUE(v.endsWith(QStringLiteral(" INVOKER"))) << v.toStdString();
  EXPECT_TRUE(mensajes_.preguntas().empty()) << mensajes_.ultima().texto.toStdString();

  // A restored trigger keeps moving the row versions of its table, for the
  // shop's login.
  QString tabla;
  for (const QString& d : disparadores()) {
    const QStringList partes = d.split(u' ');
    if (partes.size() < 4 || !partes[0].endsWith(QStringLiteral("_RWVS"), Qt::CaseInsensitive)) continue;
    QSqlQuery c(db_);
    if (c.exec(QStringLiteral("SELECT COUNT(*) FROM ") + partes[3]) && c.next() && c.value(0).toInt() > 0) {
      tabla = partes[3];
      break;
    }
  }
  ASSERT_FALSE(tabla.isEmpty());
  auto versiones = [&] {
    QSqlQuery v(db_);
    return v.exec(QStringLiteral("SELECT SUM(COALESCE(RWVS, 0)), COUNT(*) FROM ") + tabla) && v.next()
               ? std::pair<qint64, qint64>{v.value(0).toLongLong(), v.value(1).toLongLong()}
               : std::pair<qint64, qint64>{-1, -1};
  };
  const auto antesRWVS = versiones();
  ASSERT_TRUE(ejecutarPrueba(db_, QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET RWVS = RWVS")));
  EXPECT_EQ(versiones().first, antesRWVS.first + antesRWVS.second) << tabla.toStdString();

  // And its safety copy undoes it, the same way.
  ASSERT_TRUE(m_.Restaurar(m_.UltimaCopiaSeguridad())) << m_.UltimoError().toStdString();
  EXPECT_EQ(estado().claves, antes.claves);
  EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
}

// A restore killed at each of its steps: the working data is whole after
// it (its own, or the archive's once the tables changed places), and the
// next start puts back or finishes what the restore took off or had not
// made yet (views, triggers, foreign keys), removes the rest and tells it
// once.
TEST_F(RestauracionAlojada, KilledAtAnyStepItLeavesTheDataWholeAndTheNextStartCleansUp) {
  const QString hecho = respaldoAMatar();
  ASSERT_FALSE(hecho.isEmpty());
  const Estado respaldado = estado();
  struct Caso {
    const char* paso;
    bool restaurada;
  };
  for (const Caso& c : {Caso{"cargando", false}, Caso{"cargada", false}, Caso{"apartada", false},
                        Caso{"intercambiada", true}}) {
    SCOPED_TRACE(c.paso);
    ASSERT_TRUE(cambiarDatos());
    const Estado propio = estado();
    ASSERT_NE(propio.datos, respaldado.datos);
    ASSERT_TRUE(RestauracionMatadaEnPaso(c.paso, [&] { m_.Restaurar(hecho, false); }));
    // The dead session's locks are free once the server saw it go. Before
    // the archive loads nothing is there yet.
    const bool dejo = !restos().isEmpty();
    EXPECT_EQ(dejo, std::string(c.paso) != "cargando") << restos().join(u' ').toStdString();
    QStringList quitados;
    for (int i = 0; i < 50 && quitados.isEmpty() && dejo; ++i) {
      quitados = clsManejadorRespaldo::LimpiarRestauracionesInterrumpidas(cadena_, base_);
      if (quitados.isEmpty()) QThread::msleep(100);
    }
    EXPECT_EQ(quitados.isEmpty(), !dejo);
    EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
    EXPECT_TRUE(clsManejadorRespaldo::LimpiarRestauracionesInterrumpidas(cadena_, base_).isEmpty()) << "told once";
    const Estado despues = estado();
    EXPECT_EQ(despues.tablas, propio.tablas);
    EXPECT_EQ(despues.vistas, propio.vistas);
    EXPECT_EQ(despues.disparadores, propio.disparadores);
    EXPECT_EQ(despues.claves, propio.claves);
    EXPECT_EQ(despues.datos, c.restaurada ? respaldado.datos : propio.datos);
  }
}

// Every file under a folder that holds `texto`, by its path.
QStringList archivosCon(const QString& carpeta, const QByteArray& texto) {
  QStringList r;
  QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (f.open(QIODevice::ReadOnly) && f.readAll().contains(texto)) r << f.fileName();
  }
  return r;
}

// A restore killed at each of its steps, and once while its RENAME TABLE
// waits for another connection's lock, as a second station sees it: kept
// out (told why) until the restore is finished or undone, and when it gets
// in, the views and triggers are there and it is told what became of the
// data. The killed station's next start says its restore was interrupted
// even though the other station put it right. No file holds the login's
// password at any moment after the kill.
TEST_F(RestauracionAlojada, KilledAtAnyStepOtherStationsStayOutUntilItIsPutRightAndAreTold) {
  const QString hecho = respaldoAMatar();
  ASSERT_FALSE(hecho.isEmpty());
  const Estado respaldado = estado();
  const QString temporales = entorno_.ruta(QStringLiteral("tmp"));
  ASSERT_TRUE(QDir().mkpath(temporales));
  const QByteArray tmpAntes = qgetenv("TMPDIR");
  qputenv("TMPDIR", temporales.toLocal8Bit());
  struct Caso {
    const char* paso;
    bool esperandoBloqueo;  // killed while the swap waits for another connection
    bool dejaAlgo;          // something of it is on the server after the kill
  };
  for (const Caso& c : {Caso{"cargando", false, false}, Caso{"cargada", false, true}, Caso{"apartada", false, true},
                        Caso{"apartada", true, true}, Caso{"intercambiada", false, true}}) {
    SCOPED_TRACE(std::string(c.paso) + (c.esperandoBloqueo ? " (waiting)" : ""));
    ASSERT_TRUE(cambiarDatos());
    const Estado propio = estado();
    ASSERT_NE(propio.datos, respaldado.datos);
    RestauracionEnCurso::TomarAviso();
    // Another program holds a table of the database open (the server's
    // administrator, whose session the restore does not end).
    if (c.esperandoBloqueo) {
      // A table with no trigger: taking the triggers off does not wait
      // for it, the swap does.
      QSqlQuery t(admin_);
      t.prepare(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES t WHERE TABLE_SCHEMA = ? AND "
                               "TABLE_TYPE = 'BASE TABLE' AND NOT EXISTS (SELECT 1 FROM information_schema.TRIGGERS g "
                               "WHERE g.EVENT_OBJECT_SCHEMA = t.TABLE_SCHEMA AND g.EVENT_OBJECT_TABLE = t.TABLE_NAME) "
                               "ORDER BY TABLE_NAME LIMIT 1"));
      t.addBindValue(base_);
      ASSERT_TRUE(t.exec() && t.next()) << t.lastError().text().toStdString();
      const QString tabla = t.value(0).toString();
      admin(QStringLiteral("START TRANSACTION"));
      admin(QStringLiteral("SELECT COUNT(*) FROM `%1`.`%2`").arg(base_, tabla));
      ASSERT_TRUE(RestauracionMatadaTrasPaso(c.paso, [&] { m_.Restaurar(hecho, false); }, [&] {
        return !filasDe(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE INFO LIKE 'RENAME TABLE%' "
                                       "AND STATE LIKE '%metadata lock%'"))
                    .isEmpty();
      }));
    } else {
      ASSERT_TRUE(RestauracionMatadaEnPaso(c.paso, [&] { m_.Restaurar(hecho, false); }));
    }
    EXPECT_TRUE(archivosCon(temporales, "Cl'ave").isEmpty()) << archivosCon(temporales, "Cl'ave").join(u' ').toStdString();

    // The second station tries until it gets in; the other program ends
    // its work meanwhile.
    bool fuera = false, dentro = false;
    QStringList rechazos;
    for (int i = 0; i < 150 && !dentro; ++i) {
      if (i == 15 && c.esperandoBloqueo) admin(QStringLiteral("COMMIT"));
      QSqlDatabase otra;
      QSqlError e;
      if (AperturaConexion::abrir(otra, QStringLiteral("segunda_estacion"), cadena_, &e)) {
        dentro = true;
        // What it works on is whole: its views and triggers are there.
        QSqlQuery v(otra);
        EXPECT_TRUE(v.exec(QStringLiteral("SELECT COUNT(*) FROM vistaitemsunidades")))
            << v.lastError().text().toStdString();
      } else {
        EXPECT_TRUE(RestauracionEnCurso::EsRechazo(e)) << AperturaConexion::textoError(e).toStdString();
        fuera = true;
        if (!rechazos.contains(AperturaConexion::textoError(e))) rechazos << AperturaConexion::textoError(e);
        QThread::msleep(100);
      }
      otra.close();
      otra = QSqlDatabase();
      QSqlDatabase::removeDatabase(QStringLiteral("segunda_estacion"));
    }
    if (c.esperandoBloqueo) QSqlQuery(admin_).exec(QStringLiteral("COMMIT"));
    ASSERT_TRUE(dentro) << rechazos.join(u'\n').toStdString();
    for (const QString& r : std::as_const(rechazos)) {
      EXPECT_FALSE(r.contains(QStringLiteral("Lock wait"))) << r.toStdString();
      EXPECT_TRUE(r.contains(base_, Qt::CaseInsensitive)) << r.toStdString();
    }
    Q_UNUSED(fuera);
    EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
    const Estado despues = estado();
    EXPECT_EQ(despues.tablas, propio.tablas);
    EXPECT_EQ(despues.vistas, propio.vistas);
    EXPECT_EQ(despues.disparadores, propio.disparadores);
    EXPECT_EQ(despues.claves, propio.claves);
    const bool restaurada = despues.datos == respaldado.datos;
    EXPECT_TRUE(restaurada || despues.datos == propio.datos);

    // Told: the station that put it right, what became of the data.
    const QString aviso = RestauracionEnCurso::TomarAviso();
    if (c.dejaAlgo) {
      EXPECT_TRUE(aviso.contains(QStringLiteral("se interrumpió antes de terminar"))) << aviso.toStdString();
      EXPECT_TRUE(aviso.contains(restaurada ? QStringLiteral("tiene ahora los datos restaurados")
                                            : QStringLiteral("sigue con los datos que tenía antes")))
          << aviso.toStdString();
    }
    // And the killed station at its next start, once: that its restore
    // was interrupted, and whether the database now holds the restored
    // data or the data it had before.
    const QString inicio = clsManejadorRespaldo::AvisoRestauracionInterrumpida(cadena_, base_);
    EXPECT_TRUE(inicio.contains(QStringLiteral("La restauración del archivo matado.zip que se hacía en este equipo")))
        << inicio.toStdString();
    EXPECT_EQ(inicio.count(QStringLiteral("se interrumpió")), 1) << inicio.toStdString();
    EXPECT_TRUE(inicio.contains(restaurada ? QStringLiteral("tiene ahora los datos restaurados")
                                           : QStringLiteral("sigue con los datos que tenía antes")))
        << inicio.toStdString();
    EXPECT_FALSE(inicio.contains(restaurada ? QStringLiteral("sigue con los datos que tenía antes")
                                            : QStringLiteral("tiene ahora los datos restaurados")))
        << inicio.toStdString();
    EXPECT_TRUE(clsManejadorRespaldo::AvisoRestauracionInterrumpida(cadena_, base_).isEmpty()) << "told once";
    EXPECT_TRUE(archivosCon(temporales, "Cl'ave").isEmpty()) << archivosCon(temporales, "Cl'ave").join(u' ').toStdString();
  }
  if (tmpAntes.isEmpty()) qunsetenv("TMPDIR");
  else qputenv("TMPDIR", tmpAntes);
}

// A restore killed while taking the triggers off waits for another
// program that holds a table with a trigger open. While that program goes
// on, a second station that connects is kept out, told that the database is
// being restored (its login could put it right, only the other program's
// work holds it), and is not held much past one lock wait at each try;
// once the other program ends, the station gets in on whole data.
TEST_F(RestauracionAlojada, KilledWhileAnotherProgramHoldsATableWithATriggerOtherStationsWaitToldSo) {
  const QString hecho = respaldoAMatar();
  ASSERT_FALSE(hecho.isEmpty());
  ASSERT_TRUE(cambiarDatos());
  const Estado propio = estado();
  RestauracionEnCurso::TomarAviso();
  QSqlQuery t(admin_);
  t.prepare(QStringLiteral("SELECT EVENT_OBJECT_TABLE FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ? "
                           "ORDER BY EVENT_OBJECT_TABLE LIMIT 1"));
  t.addBindValue(base_);
  ASSERT_TRUE(t.exec() && t.next()) << t.lastError().text().toStdString();
  const QString tabla = t.value(0).toString();
  admin(QStringLiteral("START TRANSACTION"));
  admin(QStringLiteral("SELECT COUNT(*) FROM `%1`.`%2`").arg(base_, tabla));
  ASSERT_TRUE(RestauracionMatadaTrasPaso("cargada", [&] { m_.Restaurar(hecho, false); }, [&] {
    return !filasDe(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE INFO LIKE 'DROP TRIGGER%' "
                                   "AND STATE LIKE '%metadata lock%'"))
                .isEmpty();
  }));
  // The server has seen the killed restore go.
  for (int i = 0; i < 100 && !filasDe(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE INFO LIKE "
                                                     "'DROP TRIGGER%'"))
                                  .isEmpty();
       ++i)
    QThread::msleep(50);

  QElapsedTimer reloj;
  reloj.start();
  QSqlDatabase otra;
  QSqlError e;
  EXPECT_FALSE(AperturaConexion::abrir(otra, QStringLiteral("segunda_estacion"), cadena_, &e));
  EXPECT_LT(reloj.elapsed(), 12000) << "one lock wait at most";
  EXPECT_TRUE(RestauracionEnCurso::EsRechazo(e));
  EXPECT_TRUE(AperturaConexion::textoError(e).startsWith(QStringLiteral("Se está restaurando la base de datos")))
      << AperturaConexion::textoError(e).toStdString();
  otra = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("segunda_estacion"));

  admin(QStringLiteral("COMMIT"));
  bool dentro = false;
  for (int i = 0; i < 50 && !dentro; ++i) {
    dentro = AperturaConexion::abrir(otra, QStringLiteral("segunda_estacion"), cadena_, &e);
    if (!dentro) QThread::msleep(100);
    otra.close();
    otra = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("segunda_estacion"));
  }
  ASSERT_TRUE(dentro) << AperturaConexion::textoError(e).toStdString();
  EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
  EXPECT_EQ(estado(), propio);
}

// Another station, whose connection put a killed restore right and told
// what became of the data, says nothing more of it at its own start: the
// restore's work tables it removed were part of what it told.
TEST_F(RestauracionAlojada, AStationThatPutAKilledRestoreRightTellsItOnce) {
  const QString hecho = respaldoAMatar();
  ASSERT_FALSE(hecho.isEmpty());
  RestauracionEnCurso::TomarAviso();
  for (const char* paso : {"apartada", "intercambiada"}) {
    SCOPED_TRACE(paso);
    ASSERT_TRUE(RestauracionMatadaEnPaso(paso, [&] { m_.Restaurar(hecho, false); }));
    // The record of a restore under way is the killed computer's, not
    // this one's.
    QFile::remove(QDir(clsManejadorRespaldo::CarpetaRespaldosPredeterminada())
                      .filePath(QStringLiteral(".restauracion-en-curso")));
    bool dentro = false;
    for (int i = 0; i < 150 && !dentro; ++i) {
      QSqlDatabase otra;
      QSqlError e;
      dentro = AperturaConexion::abrir(otra, QStringLiteral("segunda_estacion"), cadena_, &e);
      if (!dentro) QThread::msleep(100);
      otra.close();
      otra = QSqlDatabase();
      QSqlDatabase::removeDatabase(QStringLiteral("segunda_estacion"));
    }
    ASSERT_TRUE(dentro);
    EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
    const QString aviso = RestauracionEnCurso::TomarAviso();
    EXPECT_TRUE(aviso.contains(QStringLiteral("se interrumpió antes de terminar"))) << aviso.toStdString();
    const QString inicio = clsManejadorRespaldo::AvisoRestauracionInterrumpida(cadena_, base_);
    EXPECT_TRUE(inicio.isEmpty()) << inicio.toStdString();
  }
}

// The computer whose restore was killed starts again while the server does
// not answer: it cannot know what became of the restore, so it says nothing
// of it yet rather than that another station put it right. Once the server
// answers it puts the database right itself and says both things, once.
TEST_F(RestauracionAlojada, AStartThatCannotReachTheServerTellsOfItsInterruptedRestoreOnlyOnceItDoes) {
  const QString hecho = respaldoAMatar();
  ASSERT_FALSE(hecho.isEmpty());
  ASSERT_TRUE(cambiarDatos());
  const Estado propio = estado();
  RestauracionEnCurso::TomarAviso();
  auto sesiones = [&] {
    return filasDe(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE USER = '%1'").arg(login_)).size();
  };
  const qsizetype antes = sesiones();
  ASSERT_TRUE(RestauracionMatadaEnPaso("apartada", [&] { m_.Restaurar(hecho, false); }));
  // The server has seen the killed restore's sessions go.
  for (int i = 0; i < 100 && sesiones() > antes; ++i) QThread::msleep(50);

  QString sinServidor = cadena_;
  sinServidor.replace(QRegularExpression(QStringLiteral("Port=[0-9]+")), QStringLiteral("Port=1"));
  const QString sinRespuesta = clsManejadorRespaldo::AvisoRestauracionInterrumpida(sinServidor, base_);
  EXPECT_TRUE(sinRespuesta.isEmpty()) << sinRespuesta.toStdString();

  const QString inicio = clsManejadorRespaldo::AvisoRestauracionInterrumpida(cadena_, base_);
  EXPECT_TRUE(inicio.contains(QStringLiteral("La restauración del archivo matado.zip que se hacía en este equipo")))
      << inicio.toStdString();
  EXPECT_TRUE(inicio.contains(QStringLiteral("sigue con los datos que tenía antes"))) << inicio.toStdString();
  EXPECT_FALSE(inicio.contains(QStringLiteral("Otro equipo"))) << inicio.toStdString();
  EXPECT_EQ(inicio.count(QStringLiteral("se interrumpió")), 1) << inicio.toStdString();
  EXPECT_TRUE(clsManejadorRespaldo::AvisoRestauracionInterrumpida(cadena_, base_).isEmpty()) << "told once";
  EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
  EXPECT_EQ(estado(), propio);
}

// A restore that meets another program's open work on the database waits
// for it as long as it was told, and then says so in the shop's words,
// changing nothing; its progress never reaches the end before the restored
// data is in place.
TEST_F(RestauracionAlojada, AnotherProgramsLockIsToldInTheShopsWordsAndTheProgressEndsWithTheRestore) {
  const QString hecho = entorno_.ruta(QStringLiteral("hecho.zip"));
  ASSERT_TRUE(m_.Respaldar(hecho)) << m_.UltimoError().toStdString();
  const Estado antes = estado();
  admin(QStringLiteral("START TRANSACTION"));
  admin(QStringLiteral("SELECT COUNT(*) FROM `%1`.Valores").arg(base_));
  m_.EsperaBloqueo(2);
  EXPECT_FALSE(m_.Restaurar(hecho));
  admin(QStringLiteral("COMMIT"));
  EXPECT_FALSE(m_.UltimoError().contains(QStringLiteral("Lock wait"))) << m_.UltimoError().toStdString();
  EXPECT_TRUE(m_.UltimoError().contains(QStringLiteral("no la terminó en 2 segundos"))) << m_.UltimoError().toStdString();
  EXPECT_EQ(estado(), antes);
  EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();

  std::vector<double> avance;
  double alCargar = -1;
  m_.EstablecerAvance([&](double f, int) {
    avance.push_back(f);
    return true;
  });
  RespaldoMariaDB::EstablecerPaso([&](const char* paso) {
    if (std::string(paso) == "cargada" && !avance.empty()) alCargar = *std::max_element(avance.begin(), avance.end());
  });
  m_.EsperaBloqueo(5);
  const bool bien = m_.Restaurar(hecho);
  RespaldoMariaDB::EstablecerPaso({});
  m_.EstablecerAvance({});
  ASSERT_TRUE(bien) << m_.UltimoError().toStdString();
  ASSERT_FALSE(avance.empty());
  EXPECT_GE(alCargar, 0.0);
  EXPECT_LT(alCargar, 1.0) << "the server was still loading";
  EXPECT_TRUE(std::is_sorted(avance.begin(), avance.end()));
  EXPECT_DOUBLE_EQ(avance.back(), 1.0);
}

// What cannot be restored here changes nothing and leaves nothing: another
// database's archive is told first and declined, a dump cut short and one
// that reaches for another database are refused in one sentence.
TEST_F(RestauracionAlojada, WhatCannotBeRestoredChangesNothing) {
  const QString hecho = entorno_.ruta(QStringLiteral("hecho.zip"));
  ASSERT_TRUE(m_.Respaldar(hecho)) << m_.UltimoError().toStdString();
  QByteArray manifiesto, volcado;
  {
    ArchivoZip zip;
    ASSERT_EQ(zip.Leer(hecho, QStringLiteral("Respaldo.ini"), manifiesto, 1 << 20), ArchivoZip::kExito);
    ASSERT_EQ(zip.Leer(hecho, QStringLiteral("RespaldoDB.sql"), volcado, 1 << 28), ArchivoZip::kExito);
  }
  auto archivo = [&](const char* nombre, const QByteArray& texto) {
    const QString ruta = entorno_.ruta(QString::fromLatin1(nombre));
    EXPECT_EQ(EscribirArchivoRespaldo(ruta, manifiesto, texto), ArchivoZip::kExito);
    return ruta;
  };
  const qsizetype mitad = volcado.indexOf('\n', volcado.size() / 2) + 1;
  // Between two statements: where one that reaches for another database
  // would run.
  const qsizetype entre = volcado.indexOf("\nDROP TABLE IF EXISTS", mitad) + 1;
  ASSERT_GT(entre, 0);
  struct Caso {
    const char* nombre;
    QString archivo;
    const char* dice;
  };
  const QList<Caso> casos{
      {"cut short", archivo("cortado.zip", volcado.left(mitad)), "incompleto"},
      {"reaching for another database",
       archivo("otra.zip", volcado.left(entre) + "USE `mysql`;\nDROP TABLE IF EXISTS `valores`;\n" + volcado.mid(entre)),
       "no se puede restaurar en esta base de datos"},
  };
  ejecutarPrueba(db_, QStringLiteral("DELETE FROM Valores WHERE idVariable = 'PRUEBA_RESPALDO'"));
  const Estado antes = estado();
  m_.Password(QString());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_FALSE(m_.Restaurar(c.archivo));
    EXPECT_TRUE(m_.UltimoError().contains(QString::fromUtf8(c.dice))) << m_.UltimoError().toStdString();
    EXPECT_FALSE(m_.UltimoError().contains(u'\n')) << m_.UltimoError().toStdString();
    EXPECT_EQ(estado(), antes);
    EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
    EXPECT_TRUE(m_.UltimaCopiaSeguridad().isEmpty());
  }

  // Another database's archive: the person is asked first, and a No
  // changes nothing.
  ejecutarPrueba(db_, QStringLiteral("UPDATE InstanciaDB SET InstanciaDB = 'OTRA-TIENDA'"));
  const Estado otra = estado();
  mensajes_.limpiar();
  mensajes_.responder(vb::No);
  EXPECT_FALSE(m_.Restaurar(hecho));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("es un respaldo de otra base de datos")))
      << mensajes_.ultima().texto.toStdString();
  EXPECT_EQ(estado(), otra);
  EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
}

}  // namespace
