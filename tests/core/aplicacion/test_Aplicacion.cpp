// The start-up and the termination of the application object: the place of
// every service, the roads of an interactive start, a batch job and the
// fiscal print queue, what each failing step leaves behind, the database
// loop, the splash, the pending backup and the pending database tasks.
#include <gtest/gtest.h>

#include <QDir>
#include <QSqlError>
#include <QTcpServer>
#include <functional>
#include <utility>

#include "ArranqueDePrueba.h"
#include "ServidorMariaDB.h"
#include "cifrado/clsEncriptor.h"
#include "eventos/RegistroEventosEnMemoria.h"
#include "nucleo/Core.h"
#include "registro/ERegistryClassConstants.h"
#include "IManejadorRespaldo.h"
#include "FabricaManejadorRespaldo.h"
#include "RegistroServicios.h"
#include "RestauracionEnCurso.h"
#include "monedas/clsDatosMonedas.h"

namespace {
// The order in which a full start creates its fifteen services. Tests compare against it exactly:
// a batch run must create this very list, a failed start must create an unbroken beginning of it,
// and ordenLiberacion derives the expected release order from it. A service added or moved in the
// start-up must get the same place here and in the longer list of the interactive test.
const QStringList kCreacionCompleta{
    QStringLiteral("clsZelVuzazir"),   QStringLiteral("HTMLHelp"),        QStringLiteral("clsDrawableGaleria"),
    QStringLiteral("clsOpcionManager"), QStringLiteral("clsDispositivosOPOS"), QStringLiteral("clsGaveta"),
    QStringLiteral("clsDB"),            QStringLiteral("clsVWEB"),          QStringLiteral("clsSQLSyntaxEngine"),
    QStringLiteral("clsFTS"),           QStringLiteral("clsEstacionDeTrabajo"), QStringLiteral("clsImpuesto"),
    QStringLiteral("clsDatosMonedas"),  QStringLiteral("clsVisor"),         QStringLiteral("clsExtensiones")};

// The steps that are not services, in order.
QStringList pasosSinServicios(const QStringList& pasos) {
  QStringList r;
  // The recorded steps mix three kinds of entry: a plus sign for a service created, a minus sign
  // for one released, and plain words for the rest. So "estilos", "+clsDB", "login" comes back as
  // "estilos", "login".
  for (const QString& p : pasos)
    if (!p.startsWith(QLatin1Char('+')) && !p.startsWith(QLatin1Char('-'))) r << p;
  return r;
}
}  // namespace

// Checks the one path in which nothing goes wrong, from the first step to the last release, so
// that the failure tests further down have a complete sequence to be measured against.
TEST_F(PruebaArranque, InteractiveStartCreatesEachServiceInItsPlaceAndReleasesInTheFixedOrder) {
  auto app = arrancar();
  EXPECT_TRUE(app->AplicacionOK());
  EXPECT_FALSE(app->IniciadoPorCOM());
  EXPECT_EQ(app->CodigoSalida(), 0);
  // The whole sequence is compared, not only the services, because the plain steps have fixed
  // places among them: the splash waits for clsDB, the credentials come after clsFTS and before
  // clsEstacionDeTrabajo, and the login comes only after the extensions and the version check.
  EXPECT_EQ(pasos, (QStringList{QStringLiteral("estilos"), QStringLiteral("+clsZelVuzazir"),
                                QStringLiteral("+HTMLHelp"), QStringLiteral("+clsDrawableGaleria"),
                                QStringLiteral("+clsOpcionManager"), QStringLiteral("+clsDispositivosOPOS"),
                                QStringLiteral("+clsGaveta"), QStringLiteral("+clsDB"), QStringLiteral("splash"),
                                QStringLiteral("+clsVWEB"), QStringLiteral("+clsSQLSyntaxEngine"),
                                QStringLiteral("+clsFTS"), QStringLiteral("credenciales"),
                                QStringLiteral("+clsEstacionDeTrabajo"), QStringLiteral("+clsImpuesto"),
                                QStringLiteral("+clsDatosMonedas"), QStringLiteral("+clsVisor"),
                                QStringLiteral("+clsExtensiones"), QStringLiteral("verificarVersion"),
                                QStringLiteral("login"), QStringLiteral("compania")}));
  // The log holds one entry for each service created, so its size must match the fifteen names of
  // the list. Plain steps such as the splash or the login add none.
  EXPECT_EQ(app->Bitacora().size(), kCreacionCompleta.size());
  // The services are reachable through the object once it is up.
  ASSERT_NE(app->clsDB(), nullptr);
  EXPECT_TRUE(app->clsDB()->EstaAbierta());
  ASSERT_NE(app->clsSQLSyntaxEngine(), nullptr);
  // The syntax engine must speak the dialect of the database that was opened, so its value is
  // compared with the one clsDB reports and not with a fixed one.
  EXPECT_EQ(app->clsSQLSyntaxEngine()->SintaxisSQL(), app->clsDB()->SintaxisSQL());
  EXPECT_NE(app->clsOpcionManager(), nullptr);
  EXPECT_NE(app->clsImpuesto(), nullptr);
  EXPECT_FALSE(app->idWS().isEmpty());
  EXPECT_EQ(app->ArchivoAyuda(), QStringLiteral("AyudaVelmora.chm::archivos_hh/Velmora.txt"));
  auto* ayuda = dynamic_cast<AyudaDePrueba*>(app->HTMLHelp());
  ASSERT_NE(ayuda, nullptr);
  // The help double notes each request as a number and a path. Both requests must carry the same
  // path that ArchivoAyuda returns.
  EXPECT_EQ(ayuda->pedidos, (QStringList{QStringLiteral("1:AyudaVelmora.chm::archivos_hh/Velmora.txt"),
                                         QStringLiteral("2:AyudaVelmora.chm::archivos_hh/Velmora.txt")}));

  // Emptied while the application is still alive, so that what follows holds only the steps of its
  // destruction.
  pasos.clear();
  app.reset();
  EXPECT_EQ(servicios(QLatin1Char('-')), ordenLiberacion(kCreacionCompleta));
  EXPECT_EQ(serviciosDePruebaVivos(), 0);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(PruebaArranque, ServicesNotInstalledLeaveTheirPlaceEmpty) {
  DependenciasAplicacion d = dependencias(QString());
  // Replaces the whole set of factories with empty ones. The application is built by hand here,
  // and not through arrancar, because the dependencies have to be changed before they are moved
  // into it.
  d.fabricas = {};
  Aplicacion app(std::move(d));
  app.Iniciar();
  EXPECT_TRUE(app.AplicacionOK());
  EXPECT_EQ(app.clsImpuesto(), nullptr);
  EXPECT_EQ(app.clsDatosMonedas(), nullptr);
  EXPECT_EQ(app.HTMLHelp(), nullptr);
  // Without an extension loader nothing stops the start-up.
  EXPECT_TRUE(pasos.contains(QStringLiteral("verificarVersion")));
  QString id, siglas, denominacion;
  TasaImpuesto tasa, desglose;
  bool predeterminado = false;
  qint32 clase = -1;
  // With no tax service the call must answer false instead of reaching through the null pointer
  // that clsImpuesto returns. The variables above exist only because the method takes its results
  // by reference.
  EXPECT_FALSE(app.ImpuestoActual(id, siglas, tasa, predeterminado, false, clase, desglose, denominacion));
}

TEST_F(PruebaArranque, BatchJobRunsUnattendedAfterTheCompanyWithoutLogin) {
  RegistroEventosEnMemoria eventos;
  // Both a successful and a failing job are run, since AplicacionOK is false after either one.
  // Only CodigoSalida tells them apart: 0 for the first pass, 3 for the second.
  for (int codigo : {0, 3}) {
    SCOPED_TRACE(codigo);
    // The application of the previous pass is destroyed at the end of the loop body and records
    // its releases then, so the list has to be emptied before the next start.
    pasos.clear();
    codigoLote = codigo;
    auto app = arrancar(QStringLiteral("/tomarinventario"));
    EXPECT_TRUE(ServicioMensajes::desatendido());
    // Compared with an interactive start, the login and the splash are absent, and the job itself
    // runs as the last step, after the company is set.
    EXPECT_EQ(pasosSinServicios(pasos),
              (QStringList{QStringLiteral("estilos"), QStringLiteral("credenciales"),
                           QStringLiteral("verificarVersion"), QStringLiteral("compania"),
                           QStringLiteral("lote:/tomarinventario")}));
    EXPECT_EQ(servicios(QLatin1Char('+')), kCreacionCompleta);
    // The job ends the program: the process entry releases everything.
    EXPECT_FALSE(app->AplicacionOK());
    EXPECT_EQ(app->CodigoSalida(), codigo);
    EXPECT_EQ(EstadoAplicacion::modoLote(), ModoLote::TomarInventario);
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// Nobody answers a batch job: one that fails, or whose part this build does
// not have, says so on the standard error and in the system log, with the
// status the program ends with.
TEST_F(PruebaArranque, AFailedOrMissingBatchJobTellsStderrAndTheLogWithItsStatus) {
  struct Caso {
    const char* linea;
    int codigo;
    QString mensaje;
  };
  // Makes the job that does exist end with 3. The second case does not depend on it: a mode that
  // is not available ends with kSalidaNoDisponible whatever this value is.
  codigoLote = 3;
  for (const Caso& c :
       {Caso{"/tomarinventario", 3, QStringLiteral("falló")},
        Caso{"/archivar", EjecutorModosLote::kSalidaNoDisponible,
             QStringLiteral("El modo \"/archivar\" no está disponible en esta instalación.")}}) {
    SCOPED_TRACE(c.linea);
    // The recorder is never handed to the application, so it must exist before the start. A new
    // one in each pass keeps the entries of one case out of the next.
    RegistroEventosEnMemoria eventos;
    // The capture has to begin before the start, as the message is written during it.
    // GetCapturedStderr ends the capture, so it can be read only once per pass.
    testing::internal::CaptureStderr();
    auto app = arrancar(QString::fromLatin1(c.linea));
    // The captured bytes are in the local encoding. Without this conversion an accented message
    // such as "falló" might not match the QString it is compared with.
    const QString err = QString::fromLocal8Bit(testing::internal::GetCapturedStderr().c_str());
    EXPECT_EQ(app->CodigoSalida(), c.codigo);
    // The expected text comes from the same function the program offers for it, so a check against
    // it alone would not notice a missing status. That is why the number is looked for separately
    // below.
    const QString texto = Aplicacion::TextoFalloLote(c.mensaje, c.codigo);
    EXPECT_TRUE(err.contains(texto)) << err.toStdString();
    EXPECT_TRUE(texto.contains(QString::number(c.codigo)));
    ASSERT_FALSE(eventos.entradas().empty());
    EXPECT_EQ(eventos.entradas().back().tipo, EntradaEvento::Error);
    EXPECT_EQ(eventos.entradas().back().textos.join(QString()), texto);
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(PruebaArranque, HandedBackBatchModesMarkTheStartUpAsSuccessful) {
  for (const char* linea : {"/e1", "/revisarseriales"}) {
    SCOPED_TRACE(linea);
    pasos.clear();
    auto app = arrancar(QString::fromLatin1(linea));
    // True here, while /tomarinventario leaves it false after running its job. The caller needs
    // this difference to know that there is still work to do once the start is over.
    EXPECT_TRUE(app->AplicacionOK());
    EXPECT_FALSE(pasos.contains(QStringLiteral("login")));
    // Nothing ran yet: the process entry runs the job once the calendar is ready.
    EXPECT_TRUE(std::none_of(pasos.begin(), pasos.end(), [](const QString& p) { return p.startsWith("lote:"); }));
  }
}

// The queue prints for every station: it starts after a normal login of a
// user who holds its right, then the company is chosen; anything short of
// that ends the start.
TEST_F(PruebaArranque, FiscalQueueStartsAfterALoginWithItsRight) {
  struct Caso {
    const char* nombre;
    const char* linea;
    const char* usuario;
    bool derecho;
    bool companiaElegida;
    QStringList pasos;
    bool ok;
  };
  // The steps common to all cases, without the leading "estilos", which the comparison below cuts
  // off. Each case adds only what should happen after the login.
  const QStringList antes{QStringLiteral("credenciales"), QStringLiteral("verificarVersion"),
                          QStringLiteral("login")};
  // The step the security double records when a right is asked for, with the number of the right
  // and the user. The number must be the same one that goes into the set of granted rights below.
  const QString permiso = QStringLiteral("permiso:26053:ANA");
  // Each case stops one step earlier than the one before it. Without a company the choice is
  // offered but the start fails; without the right the company is never asked for; with nobody
  // logged in not even the right is looked up.
  const Caso casos[] = {
      {"con derecho", "/colafiscal", "ANA", true, true, antes + QStringList{permiso, QStringLiteral("compania")}, true},
      {"la otra forma del interruptor", "--colafiscal", "ANA", true, true,
       antes + QStringList{permiso, QStringLiteral("compania")}, true},
      {"sin compañía", "/colafiscal", "ANA", true, false, antes + QStringList{permiso, QStringLiteral("compania")},
       false},
      {"sin derecho", "/colafiscal", "ANA", false, true, antes + QStringList{permiso}, false},
      {"nadie entró", "/colafiscal", "", true, true, antes, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pasos.clear();
    seguridad.usuarioLogin = QString::fromUtf8(c.usuario);
    seguridad.derechos = c.derecho ? QSet<qint32>{26053} : QSet<qint32>{};
    compania.sesionOK = c.companiaElegida;
    auto app = arrancar(QString::fromLatin1(c.linea));
    // Its operator answers its questions.
    EXPECT_FALSE(ServicioMensajes::desatendido());
    EXPECT_TRUE(EstadoAplicacion::modoColaFiscal());
    // The first plain step is "estilos", which every start records and which says nothing about
    // the queue, so mid(1) leaves it out.
    EXPECT_EQ(pasosSinServicios(pasos).mid(1), c.pasos);
    EXPECT_EQ(app->AplicacionOK(), c.ok);
  }
}

// ---------------------------------------------------------------- failures

struct FalloArranque {
  const char* nombre;
  const char* linea;
  // Receives the fixture itself, so a case can change the doubles, the scripted answers or the
  // test database before the application is started.
  std::function<void(PruebaArranque&)> preparar;
  // Together with the prefix check in the test this fixes the whole set of services created, not
  // only the last one: "clsDB" means the first seven names of the complete list.
  const char* ultimoCreado;  // the last service created before the stop
  // Compared with whole entries. The case in which no company is chosen gives "-", which equals no
  // recorded entry, because the company choice is already the last step of the start.
  const char* pasoAusente;   // a step the stop must keep from running
};
// gtest names the failing case instead of dumping its bytes.
inline void PrintTo(const FalloArranque& c, std::ostream* os) { *os << c.nombre; }


// The fixture is already a gtest test class, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class FallosArranque : public PruebaArranque, public ::testing::WithParamInterface<FalloArranque> {};

TEST_P(FallosArranque, StopLeavesTheStartUpFailedAndReleasesWhatWasCreated) {
  const FalloArranque& f = GetParam();
  // Must come before arrancar, since the start reads the doubles and the database while it runs
  // and a later change would have no effect on it.
  f.preparar(*this);
  auto app = arrancar(QString::fromLatin1(f.linea));
  EXPECT_FALSE(app->AplicacionOK());
  EXPECT_NE(app->CodigoSalida(), 0);
  const QStringList creados = servicios(QLatin1Char('+'));
  ASSERT_FALSE(creados.isEmpty());
  EXPECT_EQ(creados.last(), QString::fromLatin1(f.ultimoCreado));
  // A failed start may create fewer services but may not skip one or change their order, so the
  // list has to be the beginning of the complete one with the same length.
  EXPECT_EQ(creados, kCreacionCompleta.mid(0, creados.size()));
  EXPECT_FALSE(pasos.contains(QString::fromLatin1(f.pasoAusente)));

  app.reset();
  // The expected order is worked out from the services that were really created, so a release of
  // one that never existed fails the test as much as a forgotten one does. The creations still in
  // the list do no harm, as only the entries with a minus sign are taken.
  EXPECT_EQ(servicios(QLatin1Char('-')), ordenLiberacion(creados));
  EXPECT_EQ(serviciosDePruebaVivos(), 0);
}

// The cases follow the order of the start roughly from the command line to the company choice. A
// new step that can stop the start needs a case here with the last service before it and the first
// step after it.
INSTANTIATE_TEST_SUITE_P(
    Pasos, FallosArranque,
    ::testing::Values(
        FalloArranque{"CommandLineEndsTheProgram", "/actualizardb /no/existe", [](PruebaArranque&) {}, "clsDB",
                      "+clsVWEB"},
        FalloArranque{"NoDatabaseAndNoConfiguration", "",
                      [](PruebaArranque& p) {
                        // With no connection string the question of the first run appears, and No
                        // refuses the assistant. clsDB is still listed as created, because the
                        // object exists before any attempt to open a database with it.
                        p.fuente.cadena.clear();
                        p.mensajes.responder(vb::No);
                      },
                      "clsDB", "+clsVWEB"},
        FalloArranque{"IdentityRowCannotBeWritten", "",
                      [](PruebaArranque& p) {
                        // The database still opens without this table, so the start gets past
                        // clsDB and fails only after clsDatosMonedas. The scripted OK answers the
                        // box that reports it.
                        p.ejecutarEnBase(QStringLiteral("DROP TABLE InstanciaDB"));
                        p.mensajes.responder(vb::OK);
                      },
                      "clsDatosMonedas", "+clsVisor"},
        FalloArranque{"ExtensionsRefuse", "", [](PruebaArranque& p) { p.modulosOK = false; }, "clsExtensiones",
                      "verificarVersion"},
        FalloArranque{"UpdateFoundIsInstalledAndStops", "",
                      [](PruebaArranque& p) {
                        // Two separate flags: seguir stops the start, and hayActualizacion decides
                        // whether the installation runs. The next case sets only the first one and
                        // therefore expects no "instalar".
                        p.actualizacion.seguir = false;
                        p.actualizacion.hayActualizacion = true;
                      },
                      "clsExtensiones", "login"},
        FalloArranque{"VersionRefusedWithoutUpdate", "", [](PruebaArranque& p) { p.actualizacion.seguir = false; },
                      "clsExtensiones", "instalar"},
        FalloArranque{"NobodyLogsIn", "", [](PruebaArranque& p) { p.seguridad.usuarioLogin.clear(); },
                      "clsExtensiones", "compania"},
        FalloArranque{"NoCompanyChosen", "", [](PruebaArranque& p) { p.compania.sesionOK = false; },
                      "clsExtensiones", "-"},
        FalloArranque{"ErrorRaisedByAService", "", [](PruebaArranque& p) { p.impuestoFalla = true; },
                      "clsEstacionDeTrabajo", "+clsImpuesto"},
        FalloArranque{"BatchWithoutCompany", "/tomarinventario",
                      [](PruebaArranque& p) { p.compania.sesionOK = false; }, "clsExtensiones",
                      "lote:/tomarinventario"}),
    [](const ::testing::TestParamInfo<FalloArranque>& i) { return std::string(i.param.nombre); });

TEST_F(PruebaArranque, UpdateIsInstalledOnlyWhenOneWasFound) {
  actualizacion.seguir = false;
  actualizacion.hayActualizacion = true;
  auto app = arrancar();
  const QStringList p = pasosSinServicios(pasos);
  // Looking at the last two plain steps proves two things at once: the installation directly
  // follows the version check, and nothing such as a login runs after it.
  EXPECT_EQ(p.mid(p.size() - 2), (QStringList{QStringLiteral("verificarVersion"), QStringLiteral("instalar")}));
}

// ----------------------------------------------------------- database loop

TEST_F(PruebaArranque, FirstRunWithoutConnectionAsksAndNoEndsTheProgram) {
  // Nothing marks the program as used on this computer, so an empty connection string counts as a
  // first run and leads to the question instead of the checklist.
  fuente.cadena.clear();
  mensajes.responder(vb::No);
  auto app = arrancar();
  EXPECT_FALSE(app->AplicacionOK());
  // The question, then the way back.
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  const auto& vuelta = mensajes.ultima();
  EXPECT_EQ(vuelta.texto, Aplicacion::TextoVolverAConfigurar(QStringLiteral("Velmora")));
  EXPECT_TRUE(vuelta.texto.contains(QStringLiteral("vuelva a abrir Velmora")));
  // The second box only informs. Without the YesNo bits it offers nothing to decide, which is why
  // a single scripted answer is enough for this test.
  EXPECT_FALSE(vuelta.estilo & vb::YesNo);
  const auto& q = mensajes.preguntas().front();
  // The question is two resource texts with an empty line between them. As both sides of this
  // comparison read the same resources, the next check pins the opening words and with them the
  // program's name.
  EXPECT_EQ(q.texto, Core::CargarTextoRecurso(35561) + QStringLiteral("\n\n") + Core::CargarTextoRecurso(35562));
  EXPECT_TRUE(q.texto.startsWith(QStringLiteral("Antes de comenzar a utilizar Velmora debe configurar")));
  EXPECT_EQ(q.estilo, vb::YesNo | vb::Question);
  EXPECT_EQ(q.titulo, QStringLiteral("Velmora"));
  EXPECT_FALSE(pasos.contains(QStringLiteral("asistente")));
  EXPECT_FALSE(pasos.contains(QStringLiteral("sinAcceso")));
}

TEST_F(PruebaArranque, YesOpensTheAssistantAndTriesAgain) {
  fuente.cadena.clear();
  // The first visit to the assistant leaves nothing configured; the second does.
  int visitas = 0;
  // The dependencies are prepared by hand because the callback that opens the assistant has to be
  // replaced. The lambda captures local variables by reference, so the application must not
  // outlive this test.
  DependenciasAplicacion d = dependencias(QString());
  d.mostrarAsistenteConexion = [&] {
    pasos << QStringLiteral("asistente");
    // The count goes up before the comparison: visit 1 leaves the string empty and visit 2 sets
    // it. Both return true, so the start cannot rely on the answer of the assistant alone and has
    // to read the connection again.
    if (++visitas == 2) fuente.cadena = cadenaSQLite(archivoBase);
    return true;
  };
  mensajes.responder(vb::Yes).responder(vb::Yes);
  Aplicacion app(std::move(d));
  app.Iniciar();
  EXPECT_TRUE(app.AplicacionOK());
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(pasos.count(QStringLiteral("asistente")), 2);
  // One reading at the start and one after each visit: empty, empty, then the valid string.
  // Another number would mean that the loop skipped a reading or went round once more.
  EXPECT_EQ(fuente.pedidas, 3);
}

TEST_F(PruebaArranque, UsedInstallationNeverAsksAndShowsTheChecklistOnce) {
  // This option alone turns the question of the first run into the checklist of a lost connection;
  // the empty string below is the same as in the tests above.
  fijarOpcion(eUtilizado, 1);
  fuente.cadena.clear();
  auto app = arrancar();
  EXPECT_FALSE(app->AplicacionOK());
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_EQ(pasos.count(QStringLiteral("sinAcceso")), 1);
  EXPECT_FALSE(pasos.contains(QStringLiteral("asistente")));
}

TEST_F(PruebaArranque, AConnectionTestThatConnectsGoesOnToTheLogin) {
  fijarOpcion(eUtilizado, 1);
  fuente.cadena.clear();
  // The server comes back while the checklist is on the screen.
  actualizacion.pruebaConecta = [this] {
    fuente.cadena = cadenaSQLite(archivoBase);
    return true;
  };
  auto app = arrancar();
  EXPECT_TRUE(app->AplicacionOK());
  EXPECT_EQ(pasos.count(QStringLiteral("sinAcceso")), 1);
  EXPECT_TRUE(pasos.contains(QStringLiteral("verificarVersion"))) << pasos.join(u' ').toStdString();
  // The first reading gives the empty string and the second, made after the successful test, the
  // valid one. The checklist must not send the start round the loop again.
  EXPECT_EQ(fuente.pedidas, 2);
}

// A connection saved on this computer whose database does not answer (the
// server stopped, a file out of reach) on a computer where the program was
// never used yet: the checklist with its test and the diagnostics, which
// offers to try again, and neither the wizard's question nor a box of the
// failed opening before it.
TEST_F(PruebaArranque, ASavedConnectionThatDoesNotAnswerIsToldAsSuchNotAsAMissingConfiguration) {
  // Gets a port on which nobody listens: the system assigns a free one and closing the server
  // gives it up again, so a connection to it is refused. The number must be read before close, as
  // serverPort returns 0 afterwards.
  QTcpServer libre;
  ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
  const quint16 cerrado = libre.serverPort();
  libre.close();
  CadenaConexion servidor;
  servidor.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
  servidor.establecer(QStringLiteral("Server"), QStringLiteral("127.0.0.1"));
  servidor.establecer(QStringLiteral("Port"), QString::number(cerrado));
  servidor.establecer(QStringLiteral("Database"), QStringLiteral("tienda"));
  servidor.establecer(QStringLiteral("User ID"), QStringLiteral("caja"));
  servidor.establecer(QStringLiteral("Password"), QStringLiteral("x"));
  struct Caso {
    const char* nombre;
    QString cadena;
  };
  // The second path lies in a folder that does not exist. SQLite creates a missing file but not a
  // missing folder, so this opening fails, while a plain new file name would have given an empty
  // database.
  const Caso casos[] = {{"stopped server", servidor.texto()},
                        {"embedded file out of reach", cadenaSQLite(entorno.ruta(QStringLiteral("no/hay/base.db")))}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pasos.clear();
    mensajes.limpiar();
    fuente.cadena = c.cadena;
    {
      auto app = arrancar();
      EXPECT_FALSE(app->AplicacionOK());
      EXPECT_EQ(pasos.count(QStringLiteral("sinAcceso")), 1) << pasos.join(u' ').toStdString();
      EXPECT_FALSE(pasos.contains(QStringLiteral("asistente")));
      // No box at all is expected here. Each one found is reported with its text, which tells more
      // than a wrong count would.
      for (const auto& m : mensajes.preguntas()) ADD_FAILURE() << m.texto.toStdString();
    }
    // The server back while the checklist is on the screen: the start goes
    // on to the login.
    pasos.clear();
    actualizacion.pruebaConecta = [this] {
      fuente.cadena = cadenaSQLite(archivoBase);
      return true;
    };
    // A second start with the same unreachable connection. The first application has already gone
    // with its block, so only one exists at a time.
    auto app = arrancar();
    EXPECT_TRUE(app->AplicacionOK());
    EXPECT_EQ(pasos.count(QStringLiteral("sinAcceso")), 1);
    // Back to a test that fails, or the next case would connect on its first start, where the
    // checklist is expected to end without success.
    actualizacion.pruebaConecta = [] { return false; };
  }
}

// A station that starts while another one restores the server's database:
// the server answers, it only keeps the station out. The station says so,
// waits for the restore instead of sending the person to check the server
// and the network, and goes on to the database once it is over.
TEST_F(PruebaArranque, AStartDuringAServerRestoreWaitsToldSoAndGoesOnWhenItEnds) {
  VELMORA_REQUIERE_MARIADB();
  auto& servidor = ServidorMariaDB::compartido();
  const QString base = servidor.crearBaseDeDatos();
  ASSERT_FALSE(base.isEmpty());
  // The restoring station, another program: not one of this process's
  // sessions.
  const QString nombre = QStringLiteral("otra_estacion_restaurando");
  {
    // A connection of its own under its own name, because a lock taken with GET_LOCK belongs to
    // the session that asked for it. It stays open after this block, since Qt keeps named
    // connections; only the local copies of the object end here, as removeDatabase later requires.
    QSqlDatabase otra = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nombre);
    otra.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + servidor.socket());
    otra.setUserName(servidor.usuario());
    otra.setDatabaseName(base);
    ASSERT_TRUE(otra.open()) << otra.lastError().text().toStdString();
    QSqlQuery q(otra);
    // With a timeout of 0 the server answers at once: 1 if the lock was obtained, 0 if another
    // session holds it. Only 1 lets the test go on.
    q.prepare(QStringLiteral("SELECT GET_LOCK(?, 0)"));
    q.addBindValue(RestauracionEnCurso::NombreBloqueo(base));
    ASSERT_TRUE(q.exec() && q.next() && q.value(0).toInt() == 1) << q.lastError().text().toStdString();
  }
  fuente.cadena = cadenaMariaDB(servidor.socket(), servidor.usuario(), base);
  fijarOpcion(eUtilizado, 1);

  // The restore ends while its notice is on the screen.
  class RestauracionQueTermina : public MensajesGuionados {
   public:
    std::function<void()> alAvisar;
    int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
      // The exchange empties the callback before calling it, so it runs for the first notice only,
      // even if the same text is shown again.
      if (alAvisar && texto.contains(QStringLiteral("Se está restaurando"))) std::exchange(alAvisar, {})();
      return MensajesGuionados::MsgBox(texto, estilo, titulo);
    }
  } avisos;
  // Closing the session makes the server free its lock. This happens before MsgBox returns the
  // Retry scripted below, so the next attempt already finds the restore finished. The false keeps
  // Qt from opening the connection again.
  avisos.alAvisar = [&] { QSqlDatabase::database(nombre, false).close(); };
  avisos.responder(vb::Retry).responder(vb::No);
  {
    auto app = arrancar();
    EXPECT_FALSE(app->AplicacionOK());
  }
  QSqlDatabase::removeDatabase(nombre);
  // avisos is a local object that ends with this test, so the fixture's own message double has to
  // take its place again before that.
  ServicioMensajes::establecer(&mensajes);
  EXPECT_EQ(pasos.count(QStringLiteral("sinAcceso")), 0) << pasos.join(u' ').toStdString();
  // Exactly two boxes: the notice of the restore, answered with Retry, and then the question about
  // the missing tables, answered with No, which is what ends the start.
  ASSERT_EQ(avisos.preguntas().size(), 2u);
  EXPECT_TRUE(avisos.preguntas()[0].texto.contains(QStringLiteral("Se está restaurando la base de datos %1").arg(base)))
      << avisos.preguntas()[0].texto.toStdString();
  // Then the database itself answers: this one has no tables yet.
  EXPECT_TRUE(avisos.preguntas()[1].texto.contains(QStringLiteral("no tiene sus tablas")))
      << avisos.preguntas()[1].texto.toStdString();
  servidor.eliminarBaseDeDatos(base);
}

TEST_F(PruebaArranque, BatchWithoutDatabaseLogsAndEndsWithAFailureStatus) {
  RegistroEventosEnMemoria eventos;
  fuente.cadena.clear();
  auto app = arrancar(QStringLiteral("/tomarinventario"));
  EXPECT_FALSE(app->AplicacionOK());
  EXPECT_EQ(app->CodigoSalida(), Aplicacion::kSalidaSinBaseDeDatos);
  // The same empty connection that brings up a question in an interactive start must stay silent
  // here, because a box would leave the batch job waiting for an answer.
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_FALSE(pasos.contains(QStringLiteral("asistente")));
  EXPECT_FALSE(pasos.contains(QStringLiteral("sinAcceso")));
  EXPECT_FALSE(pasos.contains(QStringLiteral("lote:/tomarinventario")));
  ASSERT_FALSE(eventos.entradas().empty());
  const EntradaEvento& e = eventos.entradas().back();
  EXPECT_EQ(e.tipo, EntradaEvento::Error);
  // The entry has to name the switch as well as the status, so that someone reading the log can
  // tell which job did not run.
  EXPECT_TRUE(e.textos.join(QString()).contains(QStringLiteral("/tomarinventario")));
  EXPECT_TRUE(e.textos.join(QString()).contains(QString::number(Aplicacion::kSalidaSinBaseDeDatos)));
}

// A database that opens but holds none of this system's tables (an empty
// database on a new server) offers the wizard instead of failing at the
// first table the start-up reads; a batch run logs and ends with a status.
// The session's currency object is the one every reader finds in the
// registry, from its creation to the termination; a currency installed over
// it by another part is left alone when the session ends, and a start-up
// that stops after creating it takes it away again.
TEST_F(PruebaArranque, TheSessionCurrencyIsTheInstalledOneUntilTheTermination) {
  // Takes away whatever may be installed already. Otherwise the null expected after the
  // termination would not prove that this session removed its own object.
  RegistroServicios::Retirar<IDatosMonedas>();
  {
    auto app = arrancar();
    ASSERT_TRUE(app->AplicacionOK());
    ASSERT_NE(app->clsDatosMonedas(), nullptr);
    // The registry must lead to the very object the application uses and not to a second one, so
    // the two addresses are compared.
    EXPECT_EQ(RegistroServicios::instalado<IDatosMonedas>().get(), app->clsDatosMonedas());
  }
  EXPECT_EQ(RegistroServicios::instalado<IDatosMonedas>(), nullptr);
  EXPECT_EQ(serviciosDePruebaVivos(), 0);

  // Called by hand to bring the fixture back to its starting point between the rounds. gtest calls
  // it once more at the end of the test, so TearDown has to bear being run several times.
  TearDown();
  auto otra = std::make_shared<MonedasDePrueba>();
  {
    auto app = arrancar();
    // Replaces the session's object in the registry while the application is running. On its
    // termination the application must therefore compare before it removes, and leave an object
    // that is not its own.
    RegistroServicios::Instalar<IDatosMonedas>(otra);
  }
  EXPECT_EQ(RegistroServicios::instalado<IDatosMonedas>(), otra);
  RegistroServicios::Retirar<IDatosMonedas>();
  // Removing it from the registry and dropping this last reference destroys the object, so it
  // cannot count among the live services at the end of the test.
  otra.reset();

  TearDown();
  // Makes the start stop at the extensions, which come after the currency object. It is therefore
  // installed although the start failed, stays so while the application exists, and goes with it.
  modulosOK = false;
  {
    auto app = arrancar();
    EXPECT_FALSE(app->AplicacionOK());
    EXPECT_NE(RegistroServicios::instalado<IDatosMonedas>(), nullptr);
  }
  EXPECT_EQ(RegistroServicios::instalado<IDatosMonedas>(), nullptr);
  EXPECT_EQ(serviciosDePruebaVivos(), 0);
}

// The program's own currency object on the session's database: once the
// company is chosen, whoever reads the registry gets the company currency's
// symbol and tolerance from its row of Monedas.
TEST_F(PruebaArranque, ReadersOfTheRegistryGetTheCompanyCurrencysToleranceAndDecimals) {
  ejecutarEnBase(QStringLiteral("UPDATE Monedas SET Minimo = 0.05 WHERE idMoneda = 'USD'"));
  compania.datos.idCompania = QStringLiteral("C01");
  compania.datos.idMoneda = QStringLiteral("USD");
  DependenciasAplicacion d = dependencias(QString());
  // Puts the real currency class in the place of the test double. It can take clsDB from the
  // application because the currency is created after the database has been opened.
  d.fabricas.datosMonedas = [](Aplicacion& a) -> std::unique_ptr<IDatosMonedas> {
    return std::make_unique<clsDatosMonedas>(a.clsDB(), QStringLiteral("#,##0.00"));
  };
  Aplicacion app(std::move(d));
  app.Iniciar();
  ASSERT_TRUE(app.AplicacionOK());
  // The company selection reloads the currency.
  app.clsDatosMonedas()->RefrescarMonedaCompania();
  const std::shared_ptr<IDatosMonedas> leida = RegistroServicios::instalado<IDatosMonedas>();
  ASSERT_NE(leida, nullptr);
  EXPECT_EQ(leida->MonedaActual(), QStringLiteral("USD"));
  EXPECT_EQ(leida->Simbolo(), QStringLiteral("$"));
  EXPECT_EQ(leida->NumeroDecimales(), 2);
  EXPECT_EQ(leida->Minimo(), *Monto::leerInvariante(QStringLiteral("0.05")));
  // A withholding typed 0.04 away from the one proposed is that one.
  Monto tecleado = *Monto::leerInvariante(QStringLiteral("100.04"));
  const Monto propuesto(100);
  // The difference of 0.04 is below the tolerance of 0.05, so the amounts count as equal and the
  // typed one is overwritten with the proposed 100. That is why tecleado cannot be const.
  EXPECT_TRUE(leida->IgualMonto(tecleado, propuesto, true));
  EXPECT_EQ(tecleado, propuesto);
  // A difference of exactly 0.05 is already too much: the tolerance is a limit that must not be
  // reached, not the largest difference accepted.
  Monto lejos = *Monto::leerInvariante(QStringLiteral("100.05"));
  EXPECT_FALSE(leida->IgualMonto(lejos, propuesto, true));
}

TEST_F(PruebaArranque, ADatabaseWithoutItsTablesOffersTheWizardOnEachEngine) {
  struct Motor {
    const char* nombre;
    bool mariadb;
  };
  for (const Motor& m : {Motor{"SQLite", false}, Motor{"MariaDB", true}}) {
    SCOPED_TRACE(m.nombre);
    QString baseVacia;
    if (m.mariadb) {
      // Leaves out only the MariaDB round when that server is turned off; the SQLite round has
      // already run by then.
      if (MariaDBDesactivada()) continue;
      auto& servidor = ServidorMariaDB::compartido();
      ASSERT_TRUE(servidor.iniciar()) << servidor.error().toStdString();
      baseVacia = servidor.crearBaseDeDatos();
      ASSERT_FALSE(baseVacia.isEmpty());
      fuente.cadena = cadenaMariaDB(servidor.socket(), servidor.usuario(), baseVacia);
    } else {
      // SQLite creates the file when it opens it, so a name not used before gives a database that
      // opens and holds no tables.
      fuente.cadena = cadenaSQLite(entorno.ruta(QStringLiteral("vacia.db")));
    }
    // Kept apart because the source may name another database after the assistant has run, and the
    // rounds below must start from the empty one again.
    const QString vacia = fuente.cadena;

    // No: the program ends, with the question asked and no raw error.
    pasos.clear();
    mensajes.limpiar();
    mensajes.responder(vb::No);
    {
      auto app = arrancar();
      EXPECT_FALSE(app->AplicacionOK());
    }
    // One question only, whereas a first run without a connection shows a second box after the No.
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("no tiene sus tablas")));
    EXPECT_EQ(mensajes.ultima().estilo, vb::YesNo | vb::Question);
    EXPECT_FALSE(pasos.contains(QStringLiteral("asistente")));

    TearDown();
    // Yes: the wizard, and the start goes on with what it set up.
    asistenteConfigura = true;
    pasos.clear();
    mensajes.limpiar();
    mensajes.responder(vb::Yes);
    fuente.cadena = vacia;
    {
      auto app = arrancar();
      EXPECT_TRUE(app->AplicacionOK());
    }
    EXPECT_EQ(pasos.count(QStringLiteral("asistente")), 1);
    EXPECT_EQ(mensajes.preguntas().size(), 1u);
    TearDown();
    asistenteConfigura = false;

    // A batch run has nobody to ask.
    fuente.cadena = vacia;
    pasos.clear();
    mensajes.limpiar();
    {
      auto app = arrancar(QStringLiteral("/tomarinventario"));
      EXPECT_FALSE(app->AplicacionOK());
      EXPECT_EQ(app->CodigoSalida(), Aplicacion::kSalidaSinBaseDeDatos);
    }
    EXPECT_TRUE(mensajes.preguntas().empty());
    EXPECT_FALSE(pasos.contains(QStringLiteral("lote:/tomarinventario")));
    TearDown();
    // The name is empty in the SQLite round, which has nothing to drop on a server.
    if (!baseVacia.isEmpty()) ServidorMariaDB::compartido().eliminarBaseDeDatos(baseVacia);
  }
}

// ------------------------------------------------------------------ splash

TEST_F(PruebaArranque, SplashOnlyForAnEmptyCommandLineWithTheOptionOn) {
  struct Caso {
    const char* linea;
    int opcion;
    bool splash;
  };
  // The option alone is not enough: any switch on the command line suppresses the splash. The two
  // spellings of /shell check that upper and lower case make no difference.
  for (const Caso& c : {Caso{"", 1, true}, Caso{"", 0, false}, Caso{"/shell", 1, false}, Caso{"/SHELL", 1, false},
                        Caso{"/tomarinventario", 1, false}}) {
    SCOPED_TRACE(std::string(c.linea) + " " + std::to_string(c.opcion));
    pasos.clear();
    fijarOpcion(eSplash_Mostrar, c.opcion);
    auto app = arrancar(QString::fromLatin1(c.linea));
    EXPECT_EQ(pasos.contains(QStringLiteral("splash")), c.splash);
    app.reset();
    // The batch case turns the unattended mode on, and this is state of the whole process that
    // outlives the application. Left on, it would carry over into later starts.
    ServicioMensajes::establecerDesatendido(false);
  }
}

// ------------------------------------------------------------ dedicated mode

TEST_F(PruebaArranque, DedicatedModeRefreshesTheBackgroundAndEndsTheSessionLast) {
  for (bool cerrar : {true, false}) {
    SCOPED_TRACE(cerrar);
    pasos.clear();
    modoShell.cerrar = cerrar;
    auto app = arrancar(QStringLiteral("/shell"));
    EXPECT_TRUE(app->AplicacionOK());
    EXPECT_TRUE(EstadoAplicacion::modoShell());
    // The answer given by the double of the dedicated mode has to be kept until the termination,
    // as only there is it decided whether the session is ended.
    EXPECT_EQ(EstadoAplicacion::apagarAlSalir(), cerrar);
    const QStringList p = pasosSinServicios(pasos);
    EXPECT_EQ(p.indexOf(QStringLiteral("wallpaper")), p.indexOf(QStringLiteral("credenciales")) + 1);
    app.reset();
    // Ending the session is almost the last act: only clsZelVuzazir is released after it. When the
    // double answers false the step must be missing altogether, and indexOf then gives -1.
    const int fin = pasos.indexOf(QStringLiteral("terminarSesion"));
    if (cerrar) {
      ASSERT_GE(fin, 0);
      EXPECT_EQ(pasos.at(fin - 1), QStringLiteral("-HTMLHelp"));
      EXPECT_EQ(pasos.at(fin + 1), QStringLiteral("-clsZelVuzazir"));
    } else {
      EXPECT_EQ(fin, -1);
    }
  }
}

TEST_F(PruebaArranque, CommandFileThatFailsStartsInteractivelyWithItsPath) {
  const QString archivo = entorno.ruta(QStringLiteral("respaldo.velcmd"));
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  // The path is passed in quotes, as a shell does for a file that is opened. The command line kept
  // afterwards is expected to be the path without them.
  auto app = arrancar(QLatin1Char('"') + archivo + QLatin1Char('"'));
  EXPECT_TRUE(app->AplicacionOK());
  EXPECT_TRUE(pasos.contains(QStringLiteral("login")));
  EXPECT_EQ(EstadoAplicacion::lineaComandos(), archivo);
  // A command file that could not be run does not count as a failure of the program: the start
  // goes on to the login and the status stays 0.
  EXPECT_EQ(app->CodigoSalida(), 0);
}

TEST_F(PruebaArranque, CommandFileThatRunsEndsTheProgram) {
  const QString archivo = entorno.ruta(QStringLiteral("respaldo.velcmd"));
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  // A default result means success here, so the program ends with status 0. AplicacionOK is false
  // all the same, as the work is done and no session should follow.
  lotes.registrar(QStringLiteral(".velcmd"), [&](const LineaComandos& l) {
    pasos << QStringLiteral("comandos:") + QFileInfo(l.archivo()).fileName();
    return ResultadoModoLote{};
  });
  auto app = arrancar(archivo);
  EXPECT_FALSE(app->AplicacionOK());
  EXPECT_EQ(app->CodigoSalida(), 0);
  EXPECT_TRUE(pasos.contains(QStringLiteral("comandos:respaldo.velcmd")));
  // The file is run before this service would be created, so a start that only serves a command
  // file never gets to the services that come after the database.
  EXPECT_FALSE(pasos.contains(QStringLiteral("+clsVWEB")));
}

// ------------------------------------------------------------ pending backup

namespace {
// Notes the calls that matter for the order of the steps and answers yes to whatever would
// otherwise hold up the backup. It keeps a reference to the list of the fixture, which must
// therefore outlive it.
class ManejadorDePrueba : public IManejadorRespaldo {
 public:
  explicit ManejadorDePrueba(QStringList& pasos) : pasos_(pasos) {}
  void DatosCompania(const QString&, const QString&) override {}
  bool SetCadenaConexion(const QString&, const QString&) override {
    pasos_ << QStringLiteral("respaldo:cadena");
    return true;
  }
  bool Implementado() override { return true; }
  bool RequiereReiniciarParaBackup() override { return false; }
  // Each flag is written as 1 or 0, so true and false give "respaldo:permisos 10", the text the
  // test looks for.
  void SetPermisos(bool r, bool s) override { pasos_ << QStringLiteral("respaldo:permisos %1%2").arg(r).arg(s); }
  bool VentanaRespaldoDB(const QString&, bool) override {
    pasos_ << QStringLiteral("respaldo:ventana");
    return true;
  }

 private:
  QStringList& pasos_;
};
}  // namespace

TEST_F(PruebaArranque, PendingBackupIsServedOnlyOnAnInteractiveStart) {
  // The factory goes into a registry shared by the whole process and its lambda holds this
  // fixture, so it has to be withdrawn at the end of the test, before the fixture is gone.
  RegistroServicios::Instalar<FabricaManejadorRespaldo>(
      std::make_shared<FabricaManejadorRespaldo>([this] { return std::make_unique<ManejadorDePrueba>(pasos); }));
  struct Caso {
    const char* linea;
    bool servido;
  };
  for (const Caso& c : {Caso{"/tomarinventario", false}, Caso{"/colafiscal", false}, Caso{"", true}}) {
    SCOPED_TRACE(c.linea);
    pasos.clear();
    // The request is stored encrypted. Its two digits come back as the two permissions given to
    // the handler, "10" becoming true and false.
    const QString peticion = clsEncriptor().Encrypt(QStringLiteral("10"));
    fijarOpcion(eTareas_RespaldoDB, peticion);
    {
      // The backup window comes before the database is opened, so the connection is saved in the
      // option store beforehand. The block ends these temporary objects before the application
      // creates its own.
      clsZelVuzazir zel;
      clsOpcionManager o(zel);
      ASSERT_TRUE(o.GuardarCadenaConexionDatabase(cadenaSQLite(archivoBase)));
    }
    auto app = arrancar(QString::fromLatin1(c.linea));
    EXPECT_EQ(pasos.contains(QStringLiteral("respaldo:ventana")), c.servido);
    const QString queda = app->clsOpcionManager()->TextoOpcion(eTareas_RespaldoDB);
    if (c.servido) {
      EXPECT_TRUE(pasos.contains(QStringLiteral("respaldo:permisos 10")));
      // The window comes before the database is opened.
      EXPECT_LT(pasos.indexOf(QStringLiteral("respaldo:ventana")), pasos.indexOf(QStringLiteral("+clsVWEB")));
      EXPECT_TRUE(queda.isEmpty());
    } else {
      // A start that does not serve the request must leave it exactly as it was, so that the next
      // interactive start still finds it. Once served it is erased, or the window would return at
      // every start.
      EXPECT_EQ(queda, peticion);
    }
    app.reset();
    ServicioMensajes::establecerDesatendido(false);
  }
  RegistroServicios::Retirar<FabricaManejadorRespaldo>();
}

// ---------------------------------------------------- pending database tasks

struct CasoTareas {
  const char* nombre;
  int tardb003;  // -1: no variable
  int tardb002;  // -1: no variable
  bool otraCopia;
  // Zero can stand for no question because the answers used here, OK and Cancel, are 1 and 2.
  int respuesta;  // 0: no question expected
  bool tareaLista;
  bool sesion;    // the session goes on to the company choice
  bool tarea;     // the task window was opened
  bool reinicio;  // the option store was reset
};
// gtest names the failing case instead of dumping its bytes.
inline void PrintTo(const CasoTareas& c, std::ostream* os) { *os << c.nombre; }


class TareasPendientes : public PruebaArranque, public ::testing::WithParamInterface<CasoTareas> {};

TEST_P(TareasPendientes, TaskPromptAndOptionStoreReset) {
  const CasoTareas& c = GetParam();
  // Three situations are told apart: no variable at all, 0 for a task still to be done and 1 for
  // one already done. A negative number in the case leaves the variable out of the database.
  if (c.tardb003 >= 0) fijarVariable(QStringLiteral("TARDB003"), 1, QString(), c.tardb003);
  if (c.tardb002 >= 0) fijarVariable(QStringLiteral("TARDB002"), 1, QString(), c.tardb002);
  otraCopia = c.otraCopia;
  ventanas.tareaLista = c.tareaLista;
  if (c.respuesta) mensajes.responder(c.respuesta);
  {
    clsZelVuzazir zel;
    // Starts from 1 so that the 0 written by the reset can be recognised afterwards, and so that
    // the cases without a reset can show that nobody touched the value.
    ASSERT_TRUE(zel.Registro_SetValor(QString(), QStringLiteral("Inicializado"), QStringLiteral("1"), eCadena,
                                      HKEY_LOCAL_MACHINE));
  }

  auto app = arrancar();
  // Only a stored 0 counts as pending; both a missing variable and a 1 give -1. The value is the
  // number of the task and appears again in the step "tareasDB:1".
  EXPECT_EQ(app->TareaDBPendiente(), c.tardb003 == 0 ? 1 : -1);
  EXPECT_EQ(pasos.contains(QStringLiteral("compania")), c.sesion);
  EXPECT_EQ(app->AplicacionOK(), c.sesion);
  EXPECT_EQ(pasos.contains(QStringLiteral("tareasDB:1")), c.tarea);

  // Another running copy is noticed before the question is asked, so the only box is the request
  // to run the program once, and neither the task nor the session goes on.
  if (c.otraCopia) {
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Favor ejecute esta aplicación sólo una vez"));
  } else if (c.respuesta) {
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    const auto& q = mensajes.ultima();
    EXPECT_EQ(q.titulo, QStringLiteral("Velmora: IMPORTANTE: Favor lea con atención."));
    // The second button, Cancel, is the default one, so pressing Enter without reading does not
    // start the task on a computer that is not the server.
    EXPECT_EQ(q.estilo, vb::OKCancel | vb::DefaultButton2 | vb::Exclamation);
    EXPECT_TRUE(q.texto.startsWith(QStringLiteral("Si este equipo es el SERVIDOR haga clic en ACEPTAR\n\n")));
  } else {
    EXPECT_TRUE(mensajes.preguntas().empty());
  }

  // The reset releases the option store and makes it again, after the
  // login and before the company choice.
  const int liberada = pasos.indexOf(QStringLiteral("-clsOpcionManager"));
  // The application is still alive at this point, so a release of the option store can only come
  // from the reset and not from the termination.
  EXPECT_EQ(liberada >= 0, c.reinicio);
  QVariant inicializado;
  app->Zel()->Registro_GetValor(QString(), QStringLiteral("Inicializado"), inicializado, eCadena, QString(),
                                HKEY_LOCAL_MACHINE);
  EXPECT_EQ(inicializado.toString(), c.reinicio ? QStringLiteral("0") : QStringLiteral("1"));
  if (c.reinicio) {
    EXPECT_GT(liberada, pasos.indexOf(QStringLiteral("login")));
    EXPECT_EQ(pasos.at(liberada + 1), QStringLiteral("+clsOpcionManager"));
    EXPECT_NE(app->clsOpcionManager(), nullptr);
    qint32 tipo = 0, largo = 0;
    QString texto;
    // The variable must end as 1 in the database itself. The case in which it already holds 1
    // expects no reset, so without this mark the store would be reset at every start.
    ASSERT_TRUE(app->clsDB()->Get_Variable(QStringLiteral("TARDB002"), tipo, texto, largo));
    EXPECT_EQ(largo, 1);
    EXPECT_EQ(texto, QStringLiteral("1"));
  }
}

// The two variables work independently of each other. With both at 0 and the task refused, the
// option store is still reset although the session does not go on to the company choice.
INSTANTIATE_TEST_SUITE_P(
    Casos, TareasPendientes,
    ::testing::Values(CasoTareas{"NothingPending", -1, -1, false, 0, true, true, false, false},
                      CasoTareas{"TaskAlreadyDone", 1, -1, false, 0, true, true, false, false},
                      CasoTareas{"ServerRunsTheTask", 0, -1, false, vb::OK, true, true, true, false},
                      CasoTareas{"TaskNotFinished", 0, -1, false, vb::OK, false, false, true, false},
                      CasoTareas{"NotTheServer", 0, -1, false, vb::Cancel, true, false, false, false},
                      CasoTareas{"AnotherCopyRuns", 0, -1, true, 0, true, false, false, false},
                      CasoTareas{"OptionStoreReset", -1, 0, false, 0, true, true, false, true},
                      CasoTareas{"ResetEvenWhenTheTaskWasRefused", 0, 0, false, vb::Cancel, true, false, false, true},
                      CasoTareas{"ResetAlreadyDone", -1, 1, false, 0, true, true, false, false}),
    [](const ::testing::TestParamInfo<CasoTareas>& i) { return std::string(i.param.nombre); });

TEST_F(PruebaArranque, StartedToServeObjectsTheTaskIsRefusedWithItsOwnWarning) {
  auto app = arrancar();
  ASSERT_TRUE(app->AplicacionOK());
  // Set only after the start has succeeded, as a pending task would otherwise have been offered
  // during the start itself.
  ASSERT_TRUE(app->clsDB()->Set_Variable(QStringLiteral("TARDB003"), 1, QString(), 0));
  // The argument says that the program was started to serve objects. Nobody is asked whether this
  // is the server: the task is refused at once, with a single box and without opening its window.
  EXPECT_FALSE(app->ProcesarTareasDBPendientes(true));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora actualmente no disponible"));
  EXPECT_FALSE(pasos.contains(QStringLiteral("tareasDB:1")));
}
