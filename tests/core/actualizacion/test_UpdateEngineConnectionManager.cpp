// The checklist for a database server that cannot be reached, with its
// connection test, and the notice for disabled functions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <unistd.h>

#include <deque>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "actualizacion/IPruebaConexion.h"
#include "actualizacion/PruebaConexionQt.h"
#include "actualizacion/UpdateEngine.h"
#include "actualizacion/UpdateEngineConnectionManager.h"
#include "CadenaConexion.h"
#include "CuentaDiaria.h"
#include "DiagnosticoConexion.h"
#include "ServidorMariaDB.h"
#include "ui/frmDiagnosticoConexion.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"

namespace {
// Answers each connection test from a queue, so a case decides beforehand which attempts succeed.
// Once the queue is empty every further attempt fails, which keeps an unexpected extra test from
// passing. The string is recorded before the answer is chosen, so `cadenas` counts failed attempts
// as well as good ones.
class PruebaGuionada : public IPruebaConexion {
 public:
  bool Probar(const QString& cadena, QString& motivo) override {
    cadenas.push_back(cadena);
    const bool ok = !resultados.empty() && resultados.front();
    if (!resultados.empty()) resultados.pop_front();
    // The reason is written on failure only; the case table below looks for these same words in
    // the last message shown.
    if (!ok) motivo = QStringLiteral("servidor apagado");
    return ok;
  }
  std::deque<bool> resultados;
  QStringList cadenas;
};

// A database of the test run's server and a daily login on it, made as
// the server's set-up makes it (from `host`); both go with the object.
class BaseConCaja {
 public:
  // `completa`: the tables of the shipped scripts, so every check of the
  // connection passes; otherwise one table of its own.
  ::testing::AssertionResult Crear(const QString& nombreLogin, const QString& host, bool completa) {
    auto& servidor = ServidorMariaDB::compartido();
    QString error;
    base = servidor.crearBaseDeDatos(&error);
    // An empty `base` marks that nothing was created, and the destructor relies on it to return
    // early. `login` and `host_` are filled only past this point, before the logins are made, so a
    // failure further on still leaves the destructor what it needs to clean up.
    if (base.isEmpty()) return ::testing::AssertionFailure() << error.toStdString();
    login = nombreLogin;
    host_ = host;
    ::testing::AssertionResult r = ::testing::AssertionSuccess();
    {
      // The handle lives in its own block because removeDatabase() needs every QSqlDatabase copy
      // of the connection gone first; Qt warns that the connection is still in use otherwise.
      QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("admin_caja"));
      admin.setUserName(servidor.usuario());
      admin.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + servidor.socket());
      admin.setDatabaseName(base);
      if (!admin.open()) r = ::testing::AssertionFailure() << admin.lastError().text().toStdString();
      else if (completa) r = crearEsquemaDePrueba(admin, MotorPrueba::MariaDB);
      else if (!QSqlQuery(admin).exec(QStringLiteral("CREATE TABLE Valores (idVariable VARCHAR(50) PRIMARY KEY)")))
        r = ::testing::AssertionFailure() << "CREATE TABLE Valores";
      // `r` is tested first, so no login is attempted when the connection did not open or the
      // tables could not be made. The password fixed here, Buena.1, is the one a test must put in
      // its connection string to get in.
      if (r && !CuentaDiaria::Crear(admin, base, login, QStringLiteral("Buena.1"), host, &error))
        r = ::testing::AssertionFailure() << error.toStdString();
      admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin_caja"));
    return r;
  }
  // Undoes Crear() even when it stopped halfway: the database goes first, then the logins over an
  // administrative connection of its own, opened without a database because `base` no longer
  // exists.
  ~BaseConCaja() {
    if (base.isEmpty()) return;
    auto& servidor = ServidorMariaDB::compartido();
    servidor.eliminarBaseDeDatos(base);
    QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("admin_caja_fin"));
    {
      // The second argument false keeps database() from opening the connection at once, before the
      // user and the socket are set on it.
      QSqlDatabase admin = QSqlDatabase::database(QStringLiteral("admin_caja_fin"), false);
      admin.setUserName(servidor.usuario());
      admin.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + servidor.socket());
      // Both the login and its backup login are dropped for every backup host and for the host
      // given to Crear(). IF EXISTS lets the loop cover pairs that were never created, or a host
      // that appears twice.
      if (admin.open())
        for (const QString& h : CuentaDiaria::HostsRespaldo() + QStringList{host_})
          for (const QString& u : {login, CuentaDiaria::LoginRespaldo(login)})
            QSqlQuery(admin).exec(QStringLiteral("DROP USER IF EXISTS '%1'@'%2'").arg(u, h));
      admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin_caja_fin"));
  }
  QString base, login;

 private:
  QString host_;
};
}  // namespace

// Runs the dialogue with scripted answers and scripted tests. In "reintenta y conecta", OK accepts
// the checklist, the first test fails and opens the diagnostics, Retry asks for another, and the
// second test succeeds: two tests, one diagnostics, result true.
TEST(ProblemaAccesoServidor, ChecklistThenTestUntilItConnectsOrTheUserGivesUp) {
  struct Caso {
    const char* nombre;
    // An empty list stands for a checklist nobody answers; it must end like Cancel, with no test
    // run.
    std::vector<int> respuestas;  // checklist first, then one per failed test
    std::deque<bool> pruebas;
    bool conecto;
    int probadas;
    // When no test runs, the checklist is itself the last message, which is why the first two
    // cases look for its own wording.
    const char* ultimoMensaje;
    int diagnosticos;  // the diagnostics open at the first failed test only
  };
  const QString exito = UpdateEngineConnectionManager::TextoConexionExitosa();
  const Caso casos[] = {
      {"cancelada", {vb::Cancel}, {}, false, 0, "Haga clic en ACEPTAR", 0},
      {"desatendida", {}, {}, false, 0, "Haga clic en ACEPTAR", 0},
      {"conecta", {vb::OK}, {true}, true, 1, "fue exitosa", 0},
      {"reintenta y conecta", {vb::OK, vb::Retry}, {false, true}, true, 2, "fue exitosa", 1},
      {"falla y se rinde", {vb::OK, vb::Cancel}, {false}, false, 1, "servidor apagado", 1},
      {"falla dos veces", {vb::OK, vb::Retry, vb::Cancel}, {false, false}, false, 2, "servidor apagado", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MensajesGuionados mensajes;
    for (int r : c.respuestas) mensajes.responder(r);
    PruebaGuionada prueba;
    prueba.resultados = c.pruebas;
    UpdateEngineConnectionManager gestor(QStringLiteral("Velmora"), prueba);
    QStringList diagnosticadas;
    // Stands in for the diagnostics window: it only notes the string it is given, so the size of
    // the list tells how many times the diagnostics were asked for.
    gestor.EstablecerDiagnostico([&](const QString& cadena) { diagnosticadas << cadena; });
    EXPECT_EQ(gestor.ProblemaAccesoServidor(UpdateEngine::TextoSinAccesoServidor(),
                                            QStringLiteral("Provider=QMYSQL;Server=srv;Password=x")),
              c.conecto);
    EXPECT_EQ(prueba.cadenas.size(), c.probadas);
    EXPECT_EQ(diagnosticadas.size(), c.diagnosticos);
    for (const QString& cadena : diagnosticadas)
      EXPECT_EQ(cadena, QStringLiteral("Provider=QMYSQL;Server=srv;Password=x"));
    for (const QString& cadena : prueba.cadenas) EXPECT_EQ(cadena, QStringLiteral("Provider=QMYSQL;Server=srv;Password=x"));
    // Stops the test here if nothing was shown, since front() on an empty list is undefined.
    ASSERT_FALSE(mensajes.preguntas().empty());
    const auto& lista = mensajes.preguntas().front();
    EXPECT_EQ(lista.titulo, QStringLiteral("Problema de acceso al servidor"));
    // The second button of OKCancel is Cancel, so pressing Enter without reading does not start a
    // connection test.
    EXPECT_EQ(lista.estilo, vb::Information | vb::OKCancel | vb::DefaultButton2);
    EXPECT_TRUE(lista.texto.startsWith(QStringLiteral("No se pudo iniciar Velmora porque no hay acceso")));
    EXPECT_TRUE(lista.texto.contains(QStringLiteral("2. Que Velmora pueda abrirse desde el servidor normalmente.")));
    // A leftover %1 would mean the product name was not put into some part of the text.
    EXPECT_FALSE(lista.texto.contains(QStringLiteral("%1")));
    EXPECT_TRUE(mensajes.ultima().texto.contains(QString::fromUtf8(c.ultimoMensaje)));
  }
}

TEST(ProblemaAccesoServidor, StartUpChecklistTestsTheMainConnection) {
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  mensajes.responder(vb::OK);
  clsZelVuzazir zel;
  clsDB db;
  db.CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=/srv/velmora.db"));
  PruebaGuionada prueba;
  prueba.resultados = {true};
  UpdateEngine motor(zel, db, {1, 0, 0});
  // The engine is handed a pointer to a local object. `prueba` is declared before `motor`, so it
  // is destroyed after it.
  motor.EstablecerPruebaConexion(&prueba);
  EXPECT_TRUE(motor.AvisarSinAccesoServidor());
  // Compared with what `db` gives back, not with the literal above, so the check is that the
  // engine tests the very string the main connection holds.
  EXPECT_EQ(prueba.cadenas, QStringList{db.CadenaDeConexion()});
}

// The start-up that cannot reach its server, with the program's own
// connection test and windows: after the checklist the diagnostics window
// opens by itself and its lines tell, in Spanish, whether the daily login
// was refused or nothing answers at the server's port, naming host:port and
// the database and never the password; the failure told afterwards never
// carries it either.
TEST(ProblemaAccesoServidor, TheFailedTestOpensTheDiagnosticsWithItsReason) {
  VELMORA_REQUIERE_MARIADB();
  auto& servidor = ServidorMariaDB::compartido();
  qputenv("VELMORA_SITIO_INTERNET", QStringLiteral("127.0.0.1:%1").arg(servidor.puerto()).toUtf8());
  EntornoTemporal entorno;
  // The daily login, made as the server's set-up makes it.
  BaseConCaja caja;
  ASSERT_TRUE(caja.Crear(QStringLiteral("caja_inicio_%1").arg(getpid()), QStringLiteral("127.0.0.1"), false));
  const QString& base = caja.base;
  const QString& login = caja.login;

  struct Caso {
    const char* nombre;
    quint16 puerto;
    int lineaQueFalla;
    const char* texto;
    const char* delDriver;  // the driver's own words, which no one is shown
  };
  // The first case reaches the server with a wrong password, so the database line is the one that
  // fails; the second points at port 9 instead of the server's, so the IP connection already
  // fails.
  const Caso casos[] = {
      {"contraseña equivocada", servidor.puerto(), DiagnosticoConexion::kBaseDeDatos,
       "la contraseña no es correcta o el usuario no existe", "Access denied"},
      {"servidor detenido", 9, DiagnosticoConexion::kConexionIP, "no responde", "Can't connect"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CadenaConexion cadena;
    cadena.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
    cadena.establecer(QStringLiteral("Server"), QStringLiteral("127.0.0.1"));
    cadena.establecer(QStringLiteral("Port"), QString::number(c.puerto));
    cadena.establecer(QStringLiteral("Database"), base);
    cadena.establecer(QStringLiteral("User ID"), login);
    // The semicolon is also the separator of the connection string, so the value is set through
    // CadenaConexion and not joined by hand. The checks below search for "Mala", the part before
    // it, and so would also catch a password cut at the semicolon.
    cadena.establecer(QStringLiteral("Password"), QStringLiteral("Mala;77"));
    MensajesGuionados mensajes;
    // OK accepts the checklist and Cancel gives up at the message of the failed test; these are
    // the two messages counted below.
    mensajes.responder(vb::OK).responder(vb::Cancel);
    clsZelVuzazir zel;
    clsDB db;
    db.CadenaDeConexion(cadena.texto());
    UpdateEngine motor(zel, db, {1, 0, 0});

    // The window is read once its tests ran, then closed as a person would.
    QList<DiagnosticoConexion::Prueba> vistas;
    QStringList lineas;
    int abiertas = 0;
    // The timers belong to this case only.
    QObject contexto;
    // AvisarSinAccesoServidor() does not return while the modal window is open, so the window is
    // driven from timers run by its event loop. The function looks every 50 ms until the four
    // results are in and the retry button shows, reads them, cancels and stops rearming itself.
    std::function<void()> mirar = [&] {
      auto* f = qobject_cast<frmDiagnosticoConexion*>(QApplication::activeModalWidget());
      if (f && f->Resultados().size() == 4 && f->bReintentar()->isVisible()) {
        ++abiertas;
        vistas = f->Resultados();
        for (int i = 0; i < 4; ++i) lineas << f->lblCampo(i)->text();
        f->bCancelar()->click();
        return;
      }
      QTimer::singleShot(50, &contexto, mirar);
    };
    QTimer::singleShot(0, &contexto, mirar);
    // A way out if the expected state never comes: after 20 seconds the open dialog is rejected,
    // so the call returns and the count of windows fails instead of the test hanging.
    QTimer::singleShot(20000, &contexto, [] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    EXPECT_FALSE(motor.AvisarSinAccesoServidor());
    // These two checks must stop the test, because the lines below index into `vistas` and
    // `lineas`, both empty if the window was never read.
    ASSERT_EQ(abiertas, 1) << "the diagnostics window opened once";
    ASSERT_EQ(vistas.size(), 4);
    EXPECT_FALSE(vistas[c.lineaQueFalla].exito);
    const QString ultima = lineas[DiagnosticoConexion::kBaseDeDatos];
    EXPECT_TRUE(ultima.contains(QString::fromUtf8(c.texto))) << ultima.toStdString();
    EXPECT_TRUE(ultima.contains(QStringLiteral("127.0.0.1:%1").arg(c.puerto))) << ultima.toStdString();
    EXPECT_TRUE(ultima.contains(base)) << ultima.toStdString();
    for (const QString& l : std::as_const(lineas)) EXPECT_FALSE(l.contains(QStringLiteral("Mala"))) << l.toStdString();
    ASSERT_EQ(mensajes.preguntas().size(), 2u);
    EXPECT_FALSE(mensajes.ultima().texto.contains(QStringLiteral("Mala"))) << mensajes.ultima().texto.toStdString();
    EXPECT_TRUE(mensajes.ultima().texto.contains(QString::fromUtf8(c.texto))) << mensajes.ultima().texto.toStdString();
    EXPECT_FALSE(mensajes.ultima().texto.contains(QString::fromUtf8(c.delDriver))) << mensajes.ultima().texto.toStdString();
    for (const QString& l : std::as_const(lineas))
      EXPECT_FALSE(l.contains(QString::fromUtf8(c.delDriver))) << l.toStdString();
    EXPECT_EQ(mensajes.sinGuion(), 0);
  }
  // The environment belongs to the whole process, so the value would otherwise reach the tests
  // that run after this one.
  qunsetenv("VELMORA_SITIO_INTERNET");
}

// The server is stopped when the program starts and comes back while the
// diagnostics window is open: "Volver a Diagnosticar" passes every test and
// the window goes on by itself, the connection test runs again and the
// start goes on to the login, never telling the first test's stale reason.
TEST(ProblemaAccesoServidor, TheDiagnosticsGoOnToTheLoginOnceTheServerAnswersAgain) {
  VELMORA_REQUIERE_MARIADB();
  auto& servidor = ServidorMariaDB::compartido();
  qputenv("VELMORA_SITIO_INTERNET", QStringLiteral("127.0.0.1:%1").arg(servidor.puerto()).toUtf8());
  EntornoTemporal entorno;
  // A whole database of the program: every check of the connection passes.
  BaseConCaja caja;
  // This login is made for localhost because the connection goes through the Unix socket, which
  // the server counts as that host.
  ASSERT_TRUE(caja.Crear(QStringLiteral("caja_vuelve_%1").arg(getpid()), QStringLiteral("localhost"), true));
  const QString& base = caja.base;
  const QString& login = caja.login;
  // The server's socket, reached through a name that does not lead to it
  // while the server is "stopped".
  const QString enlace = entorno.ruta(QStringLiteral("servidor.sock"));
  CadenaConexion cadena;
  cadena.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
  cadena.establecer(QStringLiteral("Socket"), enlace);
  cadena.establecer(QStringLiteral("Database"), base);
  cadena.establecer(QStringLiteral("User ID"), login);
  cadena.establecer(QStringLiteral("Password"), QStringLiteral("Buena.1"));
  MensajesGuionados mensajes;
  // One OK for the checklist and one for the message of success. No answer is scripted for a
  // failed test, since the window recovers before such a message is due.
  mensajes.responder(vb::OK).responder(vb::OK);
  clsZelVuzazir zel;
  clsDB db;
  db.CadenaDeConexion(cadena.texto());
  UpdateEngine motor(zel, db, {1, 0, 0});

  // Counts the runs that ended with the window waiting for the user. A run that passes does not
  // wait, so the count must stay at 1.
  int corridas = 0;
  bool sinCancelar = false;
  QObject contexto;
  std::function<void()> mirar = [&] {
    auto* f = qobject_cast<frmDiagnosticoConexion*>(QApplication::activeModalWidget());
    if (f && !f->Resultados().isEmpty() && f->bReintentar()->isVisible()) {
      // If the link cannot be made, ASSERT_TRUE leaves only this function, before the next timer
      // is armed; the 30-second timer below then closes the window.
      if (++corridas == 1) {
        // The server is back.
        ASSERT_TRUE(QFile::link(servidor.socket(), enlace));
        f->bReintentar()->click();
      } else {
        ADD_FAILURE() << f->lblCampo(DiagnosticoConexion::kBaseDeDatos)->text().toStdString();
        f->bCancelar()->click();  // still there after a run that passed
        return;
      }
    }
    // Four results with the retry button hidden is the window after the run that passed, just
    // before it goes on. It is caught by polling, so that state has to last longer than the 50 ms
    // between looks.
    if (f && corridas == 1 && f->Resultados().size() == 4 && !f->bReintentar()->isVisible())
      sinCancelar = !f->bCancelar()->isVisible();
    QTimer::singleShot(50, &contexto, mirar);
  };
  QTimer::singleShot(0, &contexto, mirar);
  QTimer::singleShot(30000, &contexto, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  EXPECT_TRUE(motor.AvisarSinAccesoServidor());
  EXPECT_EQ(corridas, 1) << "the window went on by itself after the run that passed";
  EXPECT_TRUE(sinCancelar);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("fue exitosa"))) << mensajes.ultima().texto.toStdString();
  for (const auto& m : mensajes.preguntas())
    EXPECT_FALSE(m.texto.contains(QStringLiteral("no responde"))) << m.texto.toStdString();
  qunsetenv("VELMORA_SITIO_INTERNET");
}

TEST(PruebaConexionQt, OpensWhatExistsAndCreatesNothing) {
  EntornoTemporal entorno;
  PruebaConexionQt prueba;
  QString motivo;
  const QString ausente = entorno.ruta(QStringLiteral("no-existe.db"));
  // SQLite creates a missing file when it opens it, so a failed result alone is not enough: the
  // reason must name the path and the file must still be absent afterwards.
  EXPECT_FALSE(prueba.Probar(QStringLiteral("Provider=QSQLITE;Data Source=") + ausente, motivo));
  EXPECT_TRUE(motivo.contains(ausente));
  EXPECT_FALSE(QFile::exists(ausente));

  EXPECT_FALSE(prueba.Probar(QString(), motivo));
  EXPECT_FALSE(motivo.isEmpty());
  EXPECT_FALSE(prueba.Probar(QStringLiteral("Provider=QNOHAY;Server=x"), motivo));
  EXPECT_TRUE(motivo.contains(QStringLiteral("QNOHAY")));

  const QString archivo = entorno.ruta(QStringLiteral("velmora.db"));
  {
    // Opening is what makes the file, so Probar() has something that exists to open.
    QSqlDatabase crear = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crear"));
    crear.setDatabaseName(archivo);
    ASSERT_TRUE(crear.open());
    crear.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("crear"));
  // Counted after "crear" is removed, so a difference later can only come from a connection
  // Probar() left registered.
  const int conexiones = QSqlDatabase::connectionNames().size();
  EXPECT_TRUE(prueba.Probar(QStringLiteral("Provider=QSQLITE;Data Source=") + archivo, motivo)) << motivo.toStdString();
  // The test leaves no connection of its own behind.
  EXPECT_EQ(QSqlDatabase::connectionNames().size(), conexiones);
}

TEST(PruebaConexionQt, ReasonsNeverCarryThePassword) {
  // The value to hide is taken from the connection string in the second argument: Clave becomes
  // ****, while the user name caja stays readable. A string with no password leaves the text as it
  // was.
  EXPECT_EQ(PruebaConexionQt::SinSecretos(QStringLiteral("Access denied for caja using Clave"),
                                          QStringLiteral("Provider=QMYSQL;User ID=caja;Password=Clave")),
            QStringLiteral("Access denied for caja using ****"));
  EXPECT_EQ(PruebaConexionQt::SinSecretos(QStringLiteral("sin nada"), QStringLiteral("Provider=QSQLITE")),
            QStringLiteral("sin nada"));
}

TEST(FuncionDeshabilitada, WarnsWithTheProductName) {
  MensajesGuionados mensajes;
  UpdateEngineConnectionManager(QStringLiteral("Velmora")).AvisarFuncionDeshabilitada();
  // Exactly one message, and a stop if there is none, because the lines below read the last one.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("Esta función está temporalmente deshabilitada en esta versión de Velmora. La misma se "
                           "reactivará en una próxima actualización."));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::Exclamation);
}
