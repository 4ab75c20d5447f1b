// Backups and restores of a server database as a shop has it: made by the
// program's own set-up (the real scripts, with their views and triggers),
// and then backed up and restored by the logins that set-up makes, never
// by the server's root.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <unistd.h>
#include <signal.h>
#include <sys/wait.h>

#include <utility>

#include "EstacionEnHilo.h"
#include "AperturaConexion.h"
#include "ArchivoRespaldoDePrueba.h"
#include "ArchivoZip.h"
#include "BaseRespaldable.h"
#include "ConexionTemporal.h"
#include "ConfiguracionServidorSQL.h"
#include "CuentaDiaria.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "MensajesGuionados.h"
#include "ServidorMariaDB.h"
#include "UbicacionScripts.h"
#include "RespaldoMariaDB.h"
#include "RestauracionMatadaEnPaso.h"
#include "RestauracionEnCurso.h"
#include "clsDB.h"
#include "clsManejadorRespaldo.h"
#include "clsRecordset.h"

namespace {

class RespaldoConLoginsDelPrograma : public ::testing::Test {
 protected:
  void SetUp() override {
    VELMORA_REQUIERE_MARIADB();
    auto& servidor = ServidorMariaDB::compartido();
    // The administrator who runs the wizard on the server computer.
    admin_ = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("admin_respaldo"));
    admin_.setUserName(servidor.usuario());
    admin_.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + servidor.socket());
    ASSERT_TRUE(admin_.open()) << admin_.lastError().text().toStdString();

    static int n = 0;
    // A name with capitals, which the server keeps in lower case.
    diaria_.BaseDatos = QStringLiteral("Tienda_%1_%2").arg(getpid()).arg(++n);
    diaria_.Servidor = QStringLiteral("127.0.0.1");
    diaria_.Puerto = servidor.puerto();
    diaria_.Login = QStringLiteral("caja_") + diaria_.BaseDatos;
    diaria_.Clave = QStringLiteral("Diaria'1\\x");
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
    mensajes_.responder(vb::Yes);
    const auto r = ConfiguracionServidorSQL::ConfigurarServidorLocal(admin_, diaria_, QStringLiteral("127.0.0.1"),
                                                                     UbicacionScripts::Carpeta());
    ASSERT_TRUE(r.exito) << r.error.toStdString();
    cadena_ = r.cadena;

    QSqlError e;
    ASSERT_TRUE(AperturaConexion::abrir(diaria_db_, QStringLiteral("diaria_respaldo"), cadena_, &e))
        << AperturaConexion::textoError(e).toStdString();
    // The fault lives in views and triggers: the database has both.
    ASSERT_GT(contar(QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = '%1'")), 0);
    ASSERT_GT(contar(QStringLiteral("SELECT COUNT(*) FROM information_schema.VIEWS WHERE TABLE_SCHEMA = '%1'")), 0);
    ejecutarPrueba(diaria_db_, QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorTexto, ValorLargo) "
                                              "VALUES ('PRUEBA_RESPALDO', 1, 'Ñandú O''Brien \\\\ barra', 7)"));

    m_.DatosCompania(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"));
    m_.SetPermisos(true, true);
    m_.EsperaBloqueo(5);
    ASSERT_TRUE(m_.SetCadenaConexion(cadena_, diaria_.BaseDatos)) << m_.UltimoError().toStdString();
  }

  void TearDown() override {
    diaria_db_.close();
    diaria_db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("diaria_respaldo"));
    if (admin_.isOpen()) {
      QSqlQuery q(admin_);
      QStringList bases{diaria_.BaseDatos};
      bases += restos();
      for (const QString& b : bases) q.exec(QStringLiteral("DROP DATABASE IF EXISTS `") + b + u'`');
      q.exec(QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1'").arg(diaria_.Login));
      for (const QString& h : CuentaDiaria::HostsRespaldo())
        q.exec(QStringLiteral("DROP USER IF EXISTS '%1'@'%2'").arg(CuentaDiaria::LoginRespaldo(diaria_.Login), h));
    }
    admin_.close();
    admin_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("admin_respaldo"));
  }

  int contar(const QString& sql) {
    QSqlQuery q(admin_);
    return q.exec(sql.contains(QLatin1String("%1")) ? sql.arg(diaria_.BaseDatos) : sql) && q.next() ? q.value(0).toInt()
                                                                                                  : -1;
  }
  // The triggers of the working database, each with what it does.
  QStringList disparadores() {
    QSqlQuery q(admin_);
    q.prepare(QStringLiteral("SELECT CONCAT(TRIGGER_NAME, ' ', ACTION_TIMING, ' ', EVENT_MANIPULATION, ' ', "
                             "EVENT_OBJECT_TABLE, ' ', ACTION_STATEMENT) FROM information_schema.TRIGGERS "
                             "WHERE TRIGGER_SCHEMA = ? ORDER BY 1"));
    q.addBindValue(diaria_.BaseDatos);
    QStringList r;
    if (q.exec())
      while (q.next()) r << q.value(0).toString();
    return r;
  }
  // Databases a restore loaded or set aside and left behind.
  QStringList restos() {
    QStringList r;
    QSqlQuery q(admin_);
    q.exec(QStringLiteral("SHOW DATABASES"));
    while (q.next())
      if (q.value(0).toString().startsWith(diaria_.BaseDatos + QStringLiteral("_r"), Qt::CaseInsensitive))
        r << q.value(0).toString();
    return r;
  }
  QStringList copiasPrevias() {
    return QDir(m_.RutaRespaldo()).entryList({QStringLiteral("*_previo*.zip")}, QDir::Files);
  }
  static int modo(const QString& ruta) {
    return int(QFileInfo(ruta).permissions() &
               (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
                QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  QSqlDatabase admin_;
  QSqlDatabase diaria_db_;
  DatosServidorSQL diaria_;
  QString cadena_;
  clsManejadorRespaldo m_;
};

TEST_F(RespaldoConLoginsDelPrograma, TheDailyConnectionBacksUpAndRestoresEveryTable) {
  const Huella antes = huellaDe(diaria_db_);
  const QStringList disparadoresAntes = disparadores();
  m_.Password(QStringLiteral("clave"));
  ASSERT_TRUE(m_.Respaldar()) << m_.UltimoError().toStdString();
  const QString hecho = m_.UltimoArchivo();

  // Only the owner reads the archive and its folder.
  EXPECT_EQ(modo(hecho), int(QFile::ReadOwner | QFile::WriteOwner)) << QString::number(modo(hecho), 16).toStdString();
  EXPECT_EQ(modo(QFileInfo(hecho).absolutePath()), int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

  ejecutarPrueba(diaria_db_, QStringLiteral("DELETE FROM Valores WHERE idVariable = 'PRUEBA_RESPALDO'"));
  ejecutarPrueba(diaria_db_, QStringLiteral("UPDATE Valores SET ValorLargo = ValorLargo + 1 WHERE idVariable = 'DBVERSION'"));
  ASSERT_NE(huellaDe(diaria_db_), antes);

  ASSERT_TRUE(m_.Restaurar(hecho)) << m_.UltimoError().toStdString();
  EXPECT_EQ(huellaDe(diaria_db_), antes);
  EXPECT_EQ(disparadores(), disparadoresAntes);
  EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
  // One safety copy, for its owner alone.
  EXPECT_EQ(copiasPrevias().size(), 1) << copiasPrevias().join(u' ').toStdString();
  EXPECT_EQ(modo(m_.UltimaCopiaSeguridad()), int(QFile::ReadOwner | QFile::WriteOwner));

  // The restored views and triggers work for the daily login: the views
  // read, and a trigger keeps moving the row versions of its table.
  {
    QSqlQuery q(admin_);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT TABLE_NAME, SECURITY_TYPE FROM information_schema.VIEWS "
                                      "WHERE TABLE_SCHEMA = '%1'").arg(diaria_.BaseDatos)));
    while (q.next()) {
      EXPECT_EQ(q.value(1).toString(), QStringLiteral("INVOKER")) << q.value(0).toString().toStdString();
      QSqlQuery v(diaria_db_);
      EXPECT_TRUE(v.exec(QStringLiteral("SELECT COUNT(*) FROM ") + q.value(0).toString()))
          << v.lastError().text().toStdString();
    }
  }
  {
    // A table with rows whose trigger moves their version.
    QSqlQuery t(admin_);
    ASSERT_TRUE(t.exec(QStringLiteral("SELECT EVENT_OBJECT_TABLE FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA "
                                      "= '%1' AND TRIGGER_NAME LIKE '%\\_RWVS' ORDER BY 1").arg(diaria_.BaseDatos)));
    QString tabla;
    while (tabla.isEmpty() && t.next()) {
      QSqlQuery c(diaria_db_);
      if (c.exec(QStringLiteral("SELECT COUNT(*) FROM ") + t.value(0).toString()) && c.next() && c.value(0).toInt() > 0)
        tabla = t.value(0).toString();
    }
    ASSERT_FALSE(tabla.isEmpty());
    // The sum of the versions and the number of rows.
    auto versiones = [&] {
      QSqlQuery v(diaria_db_);
      return v.exec(QStringLiteral("SELECT SUM(COALESCE(RWVS, 0)), COUNT(*) FROM ") + tabla) && v.next()
                 ? std::pair<qint64, qint64>{v.value(0).toLongLong(), v.value(1).toLongLong()}
                 : std::pair<qint64, qint64>{-1, -1};
    };
    const auto antes = versiones();
    QSqlQuery u(diaria_db_);
    EXPECT_TRUE(u.exec(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET RWVS = RWVS")))
        << u.lastError().text().toStdString();
    EXPECT_EQ(versiones().first, antes.first + antes.second) << tabla.toStdString();
  }
  // And the safety copy brings back the state before the restore.
  ASSERT_TRUE(m_.Restaurar(m_.UltimaCopiaSeguridad())) << m_.UltimoError().toStdString();
  QSqlQuery q(diaria_db_);
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE idVariable = 'PRUEBA_RESPALDO'")) && q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
  EXPECT_EQ(disparadores(), disparadoresAntes);
}

// The archive names no account as the maker of its triggers and views
// (the administrator who ran the set-up made them): its restore under the
// shop's own logins depends on no such account, and its views read with
// their readers' rights. The rows that hold the same words stay as they are.
TEST_F(RespaldoConLoginsDelPrograma, TheArchiveNamesNoAccountAsTheMakerOfItsTriggersAndViews) {
  ASSERT_GT(contar(QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = '%1' AND "
                                  "DEFINER LIKE 'root@%'")),
            0)
      << "the set-up's administrator made the triggers";
  ejecutarPrueba(diaria_db_, QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorTexto, ValorLargo) VALUES "
                                            "('PRUEBA_DEFINER', 1, '/*!50017 DEFINER=`root`@`localhost`*/', 0)"));
  const QString hecho = entorno_.ruta(QStringLiteral("sin_definer.zip"));
  ASSERT_TRUE(m_.Respaldar(hecho)) << m_.UltimoError().toStdString();
  QByteArray volcado;
  ArchivoZip zip;
  ASSERT_EQ(zip.Leer(hecho, QStringLiteral("RespaldoDB.sql"), volcado, 1 << 28), ArchivoZip::kExito);
  int definidores = 0;
  for (const QByteArray& l : volcado.split('\n'))
    if (l.contains("DEFINER=") && !l.startsWith("INSERT") && !l.startsWith("(")) ++definidores;
  EXPECT_EQ(definidores, 0);
  EXPECT_FALSE(volcado.contains("SQL SECURITY DEFINER"));
  EXPECT_TRUE(volcado.contains("SQL SECURITY INVOKER"));
  EXPECT_TRUE(volcado.contains("'/*!50017 DEFINER=`root`@`localhost`*/'")) << "a row keeps its text";
  EXPECT_TRUE(volcado.contains("\n-- Dump completed"));
}

// A restore killed at each of its steps: the next start finds what it left
// on the server (a full copy of the data, password hashes among them),
// puts the views and triggers of the tables the working database holds
// back on it and removes the rest, and tells it once. The working database
// then holds either its own rows or the archive's, with every table, view
// and trigger.
TEST_F(RespaldoConLoginsDelPrograma, ARestoreKilledAtAnyStepLeavesNothingBehindAfterTheNextStart) {
  ASSERT_TRUE(m_.Respaldar(entorno_.ruta(QStringLiteral("matado.zip")))) << m_.UltimoError().toStdString();
  const QString hecho = m_.UltimoArchivo();
  const Huella respaldada = huellaDe(diaria_db_);
  const QStringList disparadoresAntes = disparadores();
  const int vistasAntes = contar(QStringLiteral("SELECT COUNT(*) FROM information_schema.VIEWS WHERE TABLE_SCHEMA = '%1'"));
  const int tablasAntes = contar(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = "
                                                "'%1' AND TABLE_TYPE = 'BASE TABLE'"));
  ASSERT_GT(vistasAntes, 0);
  struct Caso {
    const char* paso;
    bool restaurada;  // the working database holds the archive's rows after it
  };
  for (const Caso& c : {Caso{"cargando", false}, Caso{"cargada", false}, Caso{"apartada", false},
                        Caso{"intercambiada", true}}) {
    SCOPED_TRACE(c.paso);
    ASSERT_TRUE(ejecutarPrueba(diaria_db_, QStringLiteral("UPDATE Valores SET ValorLargo = 8 WHERE idVariable = "
                                                          "'PRUEBA_RESPALDO'")));
    const Huella propia = huellaDe(diaria_db_);
    ASSERT_NE(propia, respaldada);
    ASSERT_TRUE(RestauracionMatadaEnPaso(c.paso, [&] { m_.Restaurar(hecho, false); }));
    // Another station, with the daily login, which cannot see the
    // restore's own databases: kept out, or in with every view there.
    for (int i = 0; i < 50; ++i) {
      QSqlDatabase otra;
      QSqlError e;
      const bool abierta = AperturaConexion::abrir(otra, QStringLiteral("otra_estacion"), cadena_, &e);
      if (abierta) {
        QSqlQuery v(otra);
        EXPECT_TRUE(v.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.VIEWS WHERE TABLE_SCHEMA = DATABASE()")) &&
                    v.next() && v.value(0).toInt() == vistasAntes);
      } else {
        EXPECT_TRUE(RestauracionEnCurso::EsRechazo(e)) << AperturaConexion::textoError(e).toStdString();
      }
      otra.close();
      otra = QSqlDatabase();
      QSqlDatabase::removeDatabase(QStringLiteral("otra_estacion"));
      if (abierta) break;
      QThread::msleep(100);
    }
    // The dead session's lock is free once the server saw it go.
    QStringList quitados;
    for (int i = 0; i < 50 && quitados.isEmpty(); ++i) {
      quitados = clsManejadorRespaldo::LimpiarRestauracionesInterrumpidas(cadena_, diaria_.BaseDatos);
      if (quitados.isEmpty()) QThread::msleep(100);
    }
    EXPECT_FALSE(quitados.isEmpty());
    EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
    EXPECT_TRUE(clsManejadorRespaldo::LimpiarRestauracionesInterrumpidas(cadena_, diaria_.BaseDatos).isEmpty())
        << "told once";
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1' AND "
                                    "TABLE_TYPE = 'BASE TABLE'")),
              tablasAntes);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM information_schema.VIEWS WHERE TABLE_SCHEMA = '%1'")),
              vistasAntes);
    EXPECT_EQ(disparadores(), disparadoresAntes);
    diaria_db_.close();
    ASSERT_TRUE(diaria_db_.open());
    EXPECT_EQ(huellaDe(diaria_db_), c.restaurada ? respaldada : propia);
  }
}

// Another computer works on the database while this one restores it: the
// confirmation names it, its session ends when the restore starts, it
// cannot come back (nor can a new session of it open) while the restore
// runs and is told why, and afterwards it works again, on the restored
// data. The restoring computer runs in a process of its own, as it would.
TEST_F(RespaldoConLoginsDelPrograma, OtherStationsAreNamedKeptOutWhileItRunsAndThenWorkOnTheRestoredData) {
  ASSERT_TRUE(m_.Respaldar(entorno_.ruta(QStringLiteral("estaciones.zip")))) << m_.UltimoError().toStdString();
  const QString hecho = m_.UltimoArchivo();
  ASSERT_TRUE(ejecutarPrueba(diaria_db_, QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES "
                                                        "('DESPUES_DEL_RESPALDO', 1, 1)")));
  int avisa[2], sigue[2];
  ASSERT_EQ(pipe(avisa), 0);
  ASSERT_EQ(pipe(sigue), 0);
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    close(avisa[0]);
    close(sigue[1]);
    char x = 0;
    // The other station is at work before the restore is asked for.
    if (read(sigue[0], &x, 1) != 1) _exit(4);
    const QByteArray aviso = m_.AvisoEstacionesConectadas().toUtf8() + '\n';
    (void)!write(avisa[1], aviso.constData(), size_t(aviso.size()));
    // The archive is loaded; the tables are about to change places.
    RespaldoMariaDB::EstablecerPaso([&](const char* paso) {
      if (std::string(paso) != "cargada") return;
      (void)!write(avisa[1], "x", 1);
      (void)!read(sigue[0], &x, 1);
    });
    _exit(m_.Restaurar(hecho, false) ? 0 : 3);
  }
  close(avisa[1]);
  close(sigue[0]);
  auto leerLinea = [&] {
    QByteArray r;
    char c = 0;
    while (read(avisa[0], &c, 1) == 1 && c != '\n') r += c;
    return QString::fromUtf8(r);
  };
  auto terminarHijo = [&] {
    close(sigue[1]);
    close(avisa[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    return estado;
  };

  // The other station, opened as the program opens its database, with the
  // daily login over the network.
  clsDB estacion;
  estacion.CadenaDeConexion(cadena_);
  estacion.ReconexionSinPreguntar(true);
  ASSERT_TRUE(estacion.AbrirDB(false, true));
  clsRecordset rs;
  ASSERT_TRUE(estacion.AbrirRs(rs, QStringLiteral("SELECT COUNT(*) FROM Valores")));
  (void)!write(sigue[1], "x", 1);
  const QString aviso = leerLinea();
  EXPECT_TRUE(aviso.contains(QStringLiteral("Otros equipos están trabajando ahora con esta base de datos: 127.0.0.1.")))
      << aviso.toStdString();
  char x = 0;
  const bool cargada = read(avisa[0], &x, 1) == 1;
  if (!cargada) {
    terminarHijo();
    FAIL() << "the restore did not reach the swap";
  }

  // While the restore runs: the station's session was ended, and neither
  // it nor a new one gets back in.
  EXPECT_FALSE(estacion.AbrirRs(rs, QStringLiteral("SELECT ValorLargo FROM Valores WHERE idVariable = "
                                                   "'DESPUES_DEL_RESPALDO'"),
                                {.avisarError = false}));
  clsDB otra;
  otra.CadenaDeConexion(cadena_);
  otra.ReconexionSinPreguntar(true);
  EXPECT_FALSE(otra.AbrirDB(false, true));
  EXPECT_TRUE(RestauracionEnCurso::EsRechazo(otra.UltimoError()));
  EXPECT_TRUE(otra.UltimoError().text().contains(
      QStringLiteral("Se está restaurando la base de datos %1 en el servidor.").arg(diaria_.BaseDatos.toLower())))
      << otra.UltimoError().text().toStdString();

  (void)!write(sigue[1], "x", 1);
  const int estado = terminarHijo();
  ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;

  // Afterwards both work, on the archive's rows.
  ASSERT_TRUE(estacion.AbrirRs(rs, QStringLiteral("SELECT COUNT(*) FROM Valores WHERE idVariable = "
                                                  "'DESPUES_DEL_RESPALDO'"),
                               {.avisarError = false}))
      << estacion.UltimoError().text().toStdString();
  EXPECT_EQ(rs.Valor(0).toInt(), 0);
  ASSERT_TRUE(otra.AbrirDB(false, true)) << otra.UltimoError().text().toStdString();
  ASSERT_TRUE(otra.EjecutarSQL(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES "
                                              "('TRAS_LA_RESTAURACION', 1, 2)")));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM `%1`.Valores WHERE idVariable IN ('PRUEBA_RESPALDO', "
                                  "'TRAS_LA_RESTAURACION')")),
            2);
}

// The restore keeps the other stations out with a lock of its guard
// connection. A connection that only closed is ended by the server on its
// own time, so a station that came in right after the restore was told the
// restore still ran; the lock goes before the connection does.
TEST_F(RespaldoConLoginsDelPrograma, AStationComesInAsSoonAsTheRestoresGuardHasEnded) {
  const QString nombre = RestauracionEnCurso::NombreBloqueo(diaria_.BaseDatos);
  int rechazos = 0;
  for (int i = 0; i < 300; ++i) {
    ConexionTemporal guardia(QStringLiteral("prueba_guardia"));
    QString error;
    ASSERT_TRUE(guardia.Abrir(cadena_, diaria_.BaseDatos, &error)) << error.toStdString();
    QSqlQuery q(guardia.db());
    q.prepare(QStringLiteral("SELECT GET_LOCK(?, 0)"));
    q.addBindValue(nombre);
    ASSERT_TRUE(q.exec() && q.next() && q.value(0).toInt() == 1);
    q = QSqlQuery();
    guardia.Cerrar();
    QSqlQuery ahora(diaria_db_);
    ahora.prepare(QStringLiteral("SELECT IS_USED_LOCK(?)"));
    ahora.addBindValue(nombre);
    ASSERT_TRUE(ahora.exec() && ahora.next());
    if (!ahora.value(0).isNull()) ++rechazos;
  }
  EXPECT_EQ(rechazos, 0) << "times the lock outlived the guard connection";
}

TEST_F(RespaldoConLoginsDelPrograma, AnIncompleteDumpIsRefusedInOneSentenceAndChangesNothing) {
  ASSERT_TRUE(m_.Respaldar(entorno_.ruta(QStringLiteral("bueno.zip")))) << m_.UltimoError().toStdString();
  QByteArray manifiesto, volcado;
  {
    ArchivoZip zip;
    ASSERT_EQ(zip.Leer(entorno_.ruta(QStringLiteral("bueno.zip")), QStringLiteral("Respaldo.ini"), manifiesto, 1 << 20),
              ArchivoZip::kExito);
    ASSERT_EQ(zip.Leer(entorno_.ruta(QStringLiteral("bueno.zip")), QStringLiteral("RespaldoDB.sql"), volcado, 1 << 28),
              ArchivoZip::kExito);
  }
  ejecutarPrueba(diaria_db_, QStringLiteral("DELETE FROM Valores WHERE idVariable = 'PRUEBA_RESPALDO'"));
  const Huella antes = huellaDe(diaria_db_);
  const QStringList disparadoresAntes = disparadores();

  // Cut inside a statement the server refuses; cut at the end of a line
  // the rest simply never loads.
  const qsizetype mitad = volcado.size() / 2;
  struct Caso {
    const char* nombre;
    QByteArray texto;
  };
  const QList<Caso> casos{{"cut inside a statement", volcado.left(mitad)},
                          {"cut at the end of a line", volcado.left(volcado.indexOf('\n', mitad) + 1)}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString cortado = entorno_.ruta(QStringLiteral("cortado.zip"));
    QFile::remove(cortado);
    ASSERT_EQ(EscribirArchivoRespaldo(cortado, manifiesto, c.texto), ArchivoZip::kExito);
    m_.Password(QString());
    EXPECT_FALSE(m_.Restaurar(cortado));
    const QString error = m_.UltimoError();
    EXPECT_TRUE(error.contains(QStringLiteral("incompleto"))) << error.toStdString();
    EXPECT_FALSE(error.contains(u'\n')) << error.toStdString();
    EXPECT_LT(error.size(), 200) << error.toStdString();
    EXPECT_EQ(huellaDe(diaria_db_), antes);
    EXPECT_EQ(disparadores(), disparadoresAntes);
    EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
    // Nothing changed: no safety copy is left.
    EXPECT_TRUE(m_.UltimaCopiaSeguridad().isEmpty());
    EXPECT_TRUE(copiasPrevias().isEmpty()) << copiasPrevias().join(u' ').toStdString();
  }
}

// Another till holds open work on a table with triggers: the restore gives
// up at the swap, and the working database keeps its rows, its triggers
// (those already taken off come back) and its views.
TEST_F(RespaldoConLoginsDelPrograma, ARestoreThatCannotSwapPutsBackTriggersAndViews) {
  const QString hecho = entorno_.ruta(QStringLiteral("hecho.zip"));
  ASSERT_TRUE(m_.Respaldar(hecho)) << m_.UltimoError().toStdString();
  ejecutarPrueba(diaria_db_, QStringLiteral("DELETE FROM Valores WHERE idVariable = 'PRUEBA_RESPALDO'"));
  const Huella antes = huellaDe(diaria_db_);
  const QStringList disparadoresAntes = disparadores();
  const int vistasAntes = contar(QStringLiteral("SELECT COUNT(*) FROM information_schema.VIEWS WHERE TABLE_SCHEMA = '%1'"));
  // The last table whose triggers are taken off: the others' go first.
  QString tabla;
  {
    QSqlQuery q(admin_);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT MAX(EVENT_OBJECT_TABLE) FROM information_schema.TRIGGERS "
                                      "WHERE TRIGGER_SCHEMA = '%1'").arg(diaria_.BaseDatos)) && q.next());
    tabla = q.value(0).toString();
  }
  const auto abrirOtraCaja = [this](QSqlDatabase& c) {
    QSqlError e;
    const bool ok = AperturaConexion::abrir(c, QStringLiteral("otra_caja"), cadena_, &e);
    EXPECT_TRUE(ok) << AperturaConexion::textoError(e).toStdString();
    return ok;
  };
  ASSERT_TRUE(EnConexionPropia(abrirOtraCaja, [&](clsDB& estacion) {
    QSqlDatabase otra = estacion.Conexion();
    {
      ASSERT_TRUE(otra.transaction());
      QSqlQuery q(otra);
      ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + tabla)) << q.lastError().text().toStdString();
    }
    m_.EsperaBloqueo(1);
    EXPECT_FALSE(m_.Restaurar(hecho));
    EXPECT_FALSE(m_.UltimoError().isEmpty());
    // In the shop's words, not the server's.
    EXPECT_FALSE(m_.UltimoError().contains(QStringLiteral("Lock wait"))) << m_.UltimoError().toStdString();
    EXPECT_TRUE(m_.UltimoError().contains(QStringLiteral("no la terminó en 1 segundo"))) << m_.UltimoError().toStdString();
    otra.rollback();
  }));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(huellaDe(diaria_db_), antes);
  EXPECT_EQ(disparadores(), disparadoresAntes);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM information_schema.VIEWS WHERE TABLE_SCHEMA = '%1'")),
            vistasAntes);
  EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
  EXPECT_TRUE(copiasPrevias().isEmpty()) << copiasPrevias().join(u' ').toStdString();
  // With the till gone, the same archive restores.
  m_.EsperaBloqueo(5);
  ASSERT_TRUE(m_.Restaurar(hecho)) << m_.UltimoError().toStdString();
  EXPECT_EQ(disparadores(), disparadoresAntes);
}

// An installation whose backup login is missing: the daily login cannot
// do the work, and says which login does; nothing is left behind.
TEST_F(RespaldoConLoginsDelPrograma, WithoutTheBackupLoginTheDailyLoginSaysWhoBacksUp) {
  const QString hecho = entorno_.ruta(QStringLiteral("hecho.zip"));
  ASSERT_TRUE(m_.Respaldar(hecho)) << m_.UltimoError().toStdString();
  const QString respaldo = CuentaDiaria::LoginRespaldo(diaria_.Login);
  for (const QString& h : CuentaDiaria::HostsRespaldo())
    ASSERT_TRUE(ejecutarPrueba(admin_, QStringLiteral("DROP USER '%1'@'%2'").arg(respaldo, h)));
  const Huella antes = huellaDe(diaria_db_);

  clsManejadorRespaldo m;
  m.SetPermisos(true, true);
  ASSERT_TRUE(m.SetCadenaConexion(cadena_, diaria_.BaseDatos));
  const QString nuevo = entorno_.ruta(QStringLiteral("nuevo.zip"));
  EXPECT_FALSE(m.Respaldar(nuevo));
  EXPECT_TRUE(m.UltimoError().contains(respaldo)) << m.UltimoError().toStdString();
  EXPECT_FALSE(QFileInfo::exists(nuevo));
  EXPECT_FALSE(m.Restaurar(hecho));
  EXPECT_TRUE(m.UltimoError().contains(respaldo)) << m.UltimoError().toStdString();
  EXPECT_EQ(huellaDe(diaria_db_), antes);
  EXPECT_TRUE(copiasPrevias().isEmpty()) << copiasPrevias().join(u' ').toStdString();
  EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
}

// What the set-up grants the backup login: no right on the server as a
// whole, no grant option, and no way in from another computer.
TEST_F(RespaldoConLoginsDelPrograma, TheBackupLoginHoldsNoMoreThanItNeeds) {
  const QString respaldo = CuentaDiaria::LoginRespaldo(diaria_.Login);
  QSqlQuery q(admin_);
  q.prepare(QStringLiteral("SELECT Host FROM mysql.user WHERE User = ? ORDER BY Host"));
  q.addBindValue(respaldo);
  ASSERT_TRUE(q.exec());
  QStringList hosts;
  while (q.next()) hosts << q.value(0).toString();
  QStringList esperados = CuentaDiaria::HostsRespaldo();
  esperados.sort();
  EXPECT_EQ(hosts, esperados);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM information_schema.USER_PRIVILEGES WHERE GRANTEE LIKE '''") +
                   respaldo + QStringLiteral("''@%%' AND PRIVILEGE_TYPE <> 'USAGE'")),
            0);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMA_PRIVILEGES WHERE GRANTEE LIKE '''") +
                   respaldo + QStringLiteral("''@%%' AND IS_GRANTABLE = 'YES'")),
            0);
  // The daily login keeps its data rights only.
  QStringList privilegios;
  EXPECT_FALSE(CuentaDiaria::EsAdministrador(diaria_db_, &privilegios)) << privilegios.join(u' ').toStdString();
}

}  // namespace
