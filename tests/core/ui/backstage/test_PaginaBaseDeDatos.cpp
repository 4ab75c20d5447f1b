/*
 * Exercises the database page: which buttons are enabled, what pressing them does, and how a
 * simple backup is refused, opened at once or left requested for the next start. The fixture
 * installs the service doubles and a factory whose managers write to one shared record, then
 * builds pages from a context with a fixed date. The page reads the user's rights while it is
 * being constructed, so tests grant them before calling pagina. A request is followed from
 * RespaldoSimple to the stored options and back through SolicitudRespaldo. The last suite repeats
 * the request on real database engines to check the name stored with it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include <memory>

#include "AyudaOpciones.h"
#include "EjecutorGrabado.h"
#include "FalsosBackstage.h"
#include "PruebaConMotor.h"
#include "cifrado/clsEncriptor.h"
#include "clsDB.h"
#include "opciones/clsOpcionManager.h"
#include "ui/backstage/PaginaBaseDeDatos.h"
#include "ui/backstage/SolicitudRespaldo.h"
#include "IManejadorRespaldo.h"
#include "FabricaManejadorRespaldo.h"

namespace {

using B = PaginaBaseDeDatos::Boton;
using R = PaginaBaseDeDatos::Respaldo;

// What the backup manager was told, shared by every manager the factory
// makes during one test.
struct Manejo {
  int creados = 0;
  QString compania, producto, cadena, fuente;
  bool implementado = true;
  bool reiniciar = false;
  std::vector<std::pair<bool, bool>> permisos;
  std::vector<QString> ventanas;
};

class ManejadorFalso : public IManejadorRespaldo {
 public:
  // Writes through a reference, so what it was told can still be read after the page has destroyed
  // the manager. The Manejo has to outlive every manager made from it.
  explicit ManejadorFalso(Manejo& m) : m_(m) { ++m_.creados; }
  void DatosCompania(const QString& c, const QString& p) override {
    m_.compania = c;
    m_.producto = p;
  }
  bool SetCadenaConexion(const QString& c, const QString& f) override {
    m_.cadena = c;
    m_.fuente = f;
    return true;
  }
  bool Implementado() override { return m_.implementado; }
  bool RequiereReiniciarParaBackup() override { return m_.reiniciar; }
  void SetPermisos(bool r, bool s) override { m_.permisos.emplace_back(r, s); }
  bool VentanaRespaldoDB(const QString& t, bool) override {
    m_.ventanas.push_back(t);
    return true;
  }

 private:
  Manejo& m_;
};

// Members are built in declaration order, so the session user is set before the services and the
// options exist. They are destroyed in reverse, which restores the earlier user last.
class PruebaPaginaBaseDeDatos : public PruebaConEntorno {
 protected:
  PruebaPaginaBaseDeDatos() {
    // The members, manejo included, already exist when this body runs. The destructor body
    // withdraws the factory before they are destroyed, so the captured pointer stays valid while
    // the factory is registered.
    RegistroServicios::Instalar<FabricaManejadorRespaldo>(
        std::make_shared<FabricaManejadorRespaldo>([this] { return std::make_unique<ManejadorFalso>(manejo); }));
  }
  ~PruebaPaginaBaseDeDatos() override { RegistroServicios::Retirar<FabricaManejadorRespaldo>(); }

  // Saves a connection string and a data source, without which RespaldoSimple would stop at
  // SinConexion. The tests later check that the manager received these same two texts.
  void SetUp() override {
    opciones = std::make_unique<clsOpcionManager>(zel);
    ASSERT_TRUE(opciones->GuardarCadenaConexionDatabase(QStringLiteral("DRIVER=QSQLITE;DATABASE=/tmp/v.db")));
    ASSERT_TRUE(opciones->GuardarDatabaseDataSource(QStringLiteral("velmora")));
  }

  // Sets no database; a test that needs one fills in db itself. The fixed date is what appears as
  // 20241203 in the backup requests.
  ContextoBackstage contexto() {
    ContextoBackstage c;
    c.zel = &zel;
    c.opciones = opciones.get();
    c.fechaLocal = [] { return QDate(2024, 12, 3); };
    c.rutaPrograma = QCoreApplication::applicationFilePath();
    return c;
  }
  // Replaces the server check after construction, so the answer does not depend on the machine
  // running the tests. Only calls that ask for a warning are counted in avisosServidor.
  std::unique_ptr<PaginaBaseDeDatos> pagina(bool servidor = true) {
    auto p = std::make_unique<PaginaBaseDeDatos>(contexto());
    p->esServidorBaseDatos = [this, servidor](bool avisar) {
      avisosServidor += avisar ? 1 : 0;
      return servidor;
    };
    return p;
  }
  QString opcion(enumIndiceOpcionesSistema i) { return opciones->TextoOpcion(i, true); }

  falsos::Sesion sesion{QStringLiteral("MARIA")};
  MensajesGuionados mensajes;
  clsZelVuzazir zel;
  std::unique_ptr<clsOpcionManager> opciones;
  falsos::Seguridad seguridad;
  falsos::Fichas fichas;
  falsos::Compania compania;
  falsos::ImpExp impexp;
  Manejo manejo;
  int avisosServidor = 0;
};

// The flags are indexed by the numeric value of Boton, so their order must follow that
// enumeration.
struct CasoHabilitado {
  const char* nombre;
  std::vector<qint32> concedidos;
  bool nube;
  // bCompanias, bImpExp, bBaseDeDatosExternas, bsMantenimiento, bLimpiarBaseDeDatos, bRespaldo, bConexion
  std::array<bool, 7> habilitados;
};

// The cloud rows differ from the local ones only in bImpExp, bsMantenimiento and bRespaldo, which
// are off there whatever the rights. Locally bsMantenimiento is on even without rights, and either
// 162 or 163 is enough for bRespaldo.
TEST_F(PruebaPaginaBaseDeDatos, LosBotonesSiguenSusDerechosYLaNubeApagaLosDelServidor) {
  const std::vector<qint32> todos = {26049, 20098, 26061, 20104, 162, 163};
  const CasoHabilitado casos[] = {
      {"sin derechos", {}, false, {false, false, false, true, false, false, false}},
      {"todos", todos, false, {true, true, true, true, true, true, true}},
      {"nube con todos", todos, true, {true, false, true, false, true, false, true}},
      {"nube sin derechos", {}, true, {false, false, false, false, false, false, false}},
      {"solo restaurar", {163}, false, {false, false, false, true, false, true, false}},
      {"solo respaldar", {162}, false, {false, false, false, true, false, true, false}},
      {"importar", {20098}, false, {false, true, false, true, false, false, false}},
  };
  for (const CasoHabilitado& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Rights pile up in the shared double, so each row starts from none; they must be in place
    // before its page is built.
    seguridad.concedidos.clear();
    for (qint32 p : c.concedidos) seguridad.conceder(p);
    falsos::Nube nube(c.nube);
    clsDB db;
    ContextoBackstage ctx = contexto();
    ctx.db = &db;
    PaginaBaseDeDatos pagina(ctx);
    EXPECT_EQ(pagina.esNube(), c.nube);
    for (int b = 0; b < 7; ++b) EXPECT_EQ(pagina.habilitado(static_cast<B>(b)), c.habilitados[b]) << b;
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(PruebaPaginaBaseDeDatos, LosDerechosSePreguntanUnaVezYEnSuOrden) {
  // Building the page is enough to trigger the questions. The exact list compared below fails on a
  // repeated right as well as on a changed order.
  auto p = pagina();
  std::vector<qint32> orden;
  for (const auto& q : seguridad.preguntas) {
    orden.push_back(q.permiso);
    EXPECT_EQ(q.usuario, QStringLiteral("MARIA"));
    EXPECT_TRUE(q.modulo.isEmpty());
    EXPECT_FALSE(q.autorizacion);
    EXPECT_FALSE(q.mensaje);
  }
  EXPECT_EQ(orden, (std::vector<qint32>{20104, 26049, 163, 162, 26061, 20098}));
}

TEST_F(PruebaPaginaBaseDeDatos, CompaniasAbreLaFichaYVuelveAElegirCompania) {
  seguridad.conceder(26049).conceder(26061);
  auto p = pagina();
  EXPECT_TRUE(p->pulsar(B::bCompanias));
  EXPECT_EQ(fichas.abiertas, std::vector<qint32>{46});
  EXPECT_EQ(compania.elecciones, std::vector<bool>{false});
  // A card that could not be opened changed nothing.
  fichas.abre = false;
  EXPECT_FALSE(p->pulsar(B::bCompanias));
  // Still the single choice from the first press, so the company is chosen again only after the
  // card has opened.
  EXPECT_EQ(compania.elecciones.size(), 1u);
  fichas.abre = true;
  fichas.abiertas.clear();
  EXPECT_TRUE(p->pulsar(B::bBaseDeDatosExternas));
  EXPECT_EQ(fichas.abiertas, std::vector<qint32>{50});
}

TEST_F(PruebaPaginaBaseDeDatos, ImportarVuelveAPreguntarElDerecho) {
  seguridad.conceder(20098);
  auto p = pagina();
  ASSERT_TRUE(p->habilitado(B::bImpExp));
  EXPECT_TRUE(p->pulsar(B::bImpExp));
  EXPECT_EQ(impexp.ventanas, std::vector<QString>{QString()});
  seguridad.retirar(20098);
  // The button keeps the state read at construction, but pressing it asks for the right again. The
  // refusal is silent: no window opens and no message is shown.
  EXPECT_TRUE(p->habilitado(B::bImpExp));
  EXPECT_FALSE(p->pulsar(B::bImpExp));
  EXPECT_EQ(impexp.ventanas.size(), 1u);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(PruebaPaginaBaseDeDatos, LimpiarAbreSuVentanaSoloConElDerecho) {
  auto sin = pagina();
  int ventanas = 0;
  sin->abrirLimpieza = [&] { ++ventanas; };
  EXPECT_FALSE(sin->pulsar(B::bLimpiarBaseDeDatos));
  seguridad.conceder(20104);
  // A second page is needed because the first one was built before the right was granted.
  auto con = pagina();
  con->abrirLimpieza = [&] { ++ventanas; };
  EXPECT_TRUE(con->pulsar(B::bLimpiarBaseDeDatos));
  EXPECT_EQ(ventanas, 1);
}

// Both conditions must hold. DEF away from the server is refused without a page message, MARIA on
// the server is told which user is required, and def in lower case is accepted, so the name is
// compared without regard to case.
TEST_F(PruebaPaginaBaseDeDatos, ElMantenimientoSoloLoLanzaDEFEnElServidor) {
  struct Caso {
    const char* usuario;
    bool servidor;
    bool lanza;
    const char* aviso;
  } casos[] = {
      {"DEF", false, false, nullptr},
      {"MARIA", true, false, "Debe iniciar sesión en Velmora como usuario DEF"},
      {"def", true, true, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.usuario);
    // Changes the user directly; the fixture's session still restores the earlier one at the end.
    UsuarioActual::establecer(QString::fromLatin1(c.usuario));
    mensajes.limpiar();
    avisosServidor = 0;
    EjecutorGrabado ejecutor;
    auto p = pagina(c.servidor);
    EXPECT_EQ(p->pulsar(B::bsMantenimiento), c.lanza);
    // The server is asked exactly once per press, with the warning requested, even when the user
    // turns out to be the wrong one.
    EXPECT_EQ(avisosServidor, 1);
    if (c.aviso) {
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto, QString::fromUtf8(c.aviso));
    } else {
      EXPECT_TRUE(mensajes.preguntas().empty());
    }
    ASSERT_EQ(ejecutor.llamadas().size(), c.lanza ? 1u : 0u);
    if (c.lanza) {
      // Elevated unless it runs as root already; never waited for.
      const auto& l = ejecutor.ultima();
      EXPECT_EQ(l.argumentos.last(), QStringLiteral("/mantenimientodb"));
      EXPECT_TRUE(l.programa == QCoreApplication::applicationFilePath() ||
                  l.argumentos.contains(QCoreApplication::applicationFilePath()));
      EXPECT_FALSE(l.esperarFin);
    }
  }
}

// Each block lets the earlier checks pass and fails the next: server, rights, then connection
// string. Only the lack of rights shows a message.
TEST_F(PruebaPaginaBaseDeDatos, RespaldoSinServidorSinDerechosOSinConexionNoHaceNada) {
  {
    // Granted so that the server check is the only possible reason for the refusal.
    seguridad.conceder(162);
    EXPECT_EQ(pagina(false)->RespaldoSimple(), R::NoEsServidor);
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
  {
    seguridad.concedidos.clear();
    EXPECT_EQ(pagina()->RespaldoSimple(), R::SinDerechos);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto,
              QStringLiteral("El Usuario no tiene acceso a las funciones de respaldo o recuperación de datos."));
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
    // The mask leaves only the bits being compared, so other flags in the style do not affect the
    // check.
    EXPECT_EQ(mensajes.ultima().estilo & 0x70, vb::Exclamation);
  }
  {
    mensajes.limpiar();
    seguridad.conceder(163);
    ASSERT_TRUE(opciones->GuardarCadenaConexionDatabase(QString()));
    EXPECT_EQ(pagina()->RespaldoSimple(), R::SinConexion);
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
  // No manager is created until all three checks have passed.
  EXPECT_EQ(manejo.creados, 0);
  EXPECT_TRUE(opcion(eTareas_RespaldoDB).isEmpty());
}

// The manager is created and given its connection before it is asked whether it can do the job.
// Its refusal wins over reiniciar, so no request is stored even though a restart would be needed.
TEST_F(PruebaPaginaBaseDeDatos, UnRespaldoQueNoSeOfreceNoDejaSolicitud) {
  seguridad.conceder(162);
  manejo.implementado = false;
  manejo.reiniciar = true;
  EXPECT_EQ(pagina()->RespaldoSimple(), R::NoDisponible);
  EXPECT_EQ(manejo.creados, 1);
  EXPECT_EQ(manejo.cadena, QStringLiteral("DRIVER=QSQLITE;DATABASE=/tmp/v.db"));
  EXPECT_EQ(manejo.fuente, QStringLiteral("velmora"));
  EXPECT_TRUE(opcion(eTareas_RespaldoDB).isEmpty());
  EXPECT_TRUE(manejo.ventanas.empty());

  // Without a connection manager installed, the user is told plainly.
  RegistroServicios::Retirar<FabricaManejadorRespaldo>();
  EXPECT_EQ(pagina()->RespaldoSimple(), R::NoDisponible);
  // One message over both calls, so the refusal that came from the manager itself showed none.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("El respaldo simple de datos no está disponible en esta instalación."));
  EXPECT_TRUE(opcion(eTareas_RespaldoDB).isEmpty());
}

TEST_F(PruebaPaginaBaseDeDatos, ElRespaldoInmediatoAbreLaVentanaConLosDerechosConcedidos) {
  seguridad.conceder(163);
  EXPECT_EQ(pagina()->RespaldoSimple(), R::Ventana);
  EXPECT_EQ(manejo.compania, QStringLiteral("Velmora Systems"));
  EXPECT_EQ(manejo.producto, QStringLiteral("Velmora"));
  // The first flag is the backup right (162) and the second the restore right (163); with only 163
  // granted the pair is false, true.
  EXPECT_EQ(manejo.permisos, (std::vector<std::pair<bool, bool>>{{false, true}}));
  EXPECT_EQ(manejo.ventanas, std::vector<QString>{QString()});
  EXPECT_TRUE(opcion(eTareas_RespaldoDB).isEmpty());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// The stored text is one digit for the backup right, one for the restore right and the date as
// year, month and day. With only 162 granted on 3 December 2024 that gives 1, 0 and 20241203.
TEST_F(PruebaPaginaBaseDeDatos, ElRespaldoAlReiniciarQuedaSolicitadoConLaFechaDeEsteEquipo) {
  struct Caso {
    std::vector<qint32> derechos;
    const char* plano;
  } casos[] = {{{163}, "0120241203"}, {{162}, "1020241203"}, {{162, 163}, "1120241203"}};
  manejo.reiniciar = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.plano);
    seguridad.concedidos.clear();
    for (qint32 d : c.derechos) seguridad.conceder(d);
    mensajes.limpiar();
    EXPECT_EQ(pagina()->RespaldoSimple(), R::Programado);
    // The option holds the text encrypted, so it is decrypted here before being compared with the
    // plain form.
    QString cifrada = opcion(eTareas_RespaldoDB);
    bool exito = false;
    EXPECT_EQ(clsEncriptor().Decrypt(cifrada, exito), QString::fromLatin1(c.plano));
    EXPECT_TRUE(exito);
    // Who asked, by id only: no credential of his is kept here.
    EXPECT_EQ(opcion(eTareas_AutorRespaldoDB), QStringLiteral("MARIA"));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Respaldo de Datos"));
    EXPECT_EQ(mensajes.ultima().texto,
              QStringLiteral("Cuando reinicie Velmora aparecerá la ventana que permite realizar respaldos"));
    EXPECT_EQ(mensajes.ultima().estilo & 0x70, vb::Information);
    SolicitudRespaldo leida;
    // Reads the request back through the class itself, which covers decrypting and parsing
    // together.
    ASSERT_TRUE(SolicitudRespaldo::Leer(*opciones, leida));
    EXPECT_EQ(leida.fecha, QDate(2024, 12, 3));
  }
  // A scheduled backup neither opens the window nor passes any rights to the manager.
  EXPECT_TRUE(manejo.ventanas.empty());
  EXPECT_TRUE(manejo.permisos.empty());
  // The start-up takes it and leaves nothing behind.
  ASSERT_TRUE(SolicitudRespaldo::Limpiar(*opciones));
  SolicitudRespaldo nada;
  EXPECT_FALSE(SolicitudRespaldo::Leer(*opciones, nada));
  EXPECT_TRUE(opcion(eTareas_AutorRespaldoDB).isEmpty());
}

TEST_F(PruebaPaginaBaseDeDatos, UnaSolicitudQueNoSePuedeGuardarSeDiceYNoQuedaAMedias) {
  seguridad.conceder(162);
  manejo.reiniciar = true;
  auto p = pagina();
  // Broken only after SetUp has saved the connection and the page has been built, so the failure
  // falls on writing the request.
  ayuda_opciones::romperRaiz(HKEY_LOCAL_MACHINE);
  EXPECT_EQ(p->RespaldoSimple(), R::NoProgramado);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().estilo & 0x70, vb::Exclamation);
  // The wording of the failure is left open; it must only differ from the message that announces
  // success.
  EXPECT_NE(mensajes.ultima().texto, QStringLiteral("Cuando reinicie Velmora aparecerá la ventana que permite "
                                                    "realizar respaldos"));
  // Repaired before reading, so that a false answer from Leer means there is no request and not
  // that the store is unreadable.
  ayuda_opciones::repararRaiz(HKEY_LOCAL_MACHINE);
  SolicitudRespaldo s;
  EXPECT_FALSE(SolicitudRespaldo::Leer(*opciones, s));
}

// Writes each request as text and parses it back. Month and day are padded with zeros, so 9
// January 2024 becomes 20240109, and with the two flags the length is 10 for each case.
TEST(SolicitudRespaldo, TextoPlanoEInterpretacion) {
  struct Caso {
    bool r, s;
    QDate fecha;
    const char* plano;
  } casos[] = {{false, true, {2024, 1, 9}, "0120240109"},
               {true, false, {1999, 12, 31}, "1019991231"},
               {true, true, {2030, 6, 15}, "1120300615"}};
  for (const Caso& c : casos) {
    SolicitudRespaldo a;
    a.respaldo = c.r;
    a.restauracion = c.s;
    a.fecha = c.fecha;
    EXPECT_EQ(a.TextoPlano(), QString::fromLatin1(c.plano));
    EXPECT_EQ(a.TextoPlano().size(), 10);
    SolicitudRespaldo b;
    ASSERT_TRUE(SolicitudRespaldo::Interpretar(a.TextoPlano(), b));
    EXPECT_EQ(b.respaldo, c.r);
    EXPECT_EQ(b.restauracion, c.s);
    EXPECT_EQ(b.fecha, c.fecha);
  }
  SolicitudRespaldo x;
  // A text too short to hold both flags and a date is rejected.
  EXPECT_FALSE(SolicitudRespaldo::Interpretar(QStringLiteral("1"), x));
}

// The requesting user's name is read from his row on every engine, with an
// id that holds a quote.
class PruebaNombreSolicitante : public PruebaConMotor {};

// This suite has a different base from the page fixture, so it builds its own environment, options
// and factory. The quote in the id must survive the lookup of the row, or the name would not be
// found.
TEST_P(PruebaNombreSolicitante, LaSolicitudLlevaElNombreDelUsuario) {
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  clsZelVuzazir zel;
  clsOpcionManager opciones(zel);
  // Any text that is not empty gets past the connection check; the query for the name goes through
  // base instead.
  ASSERT_TRUE(opciones.GuardarCadenaConexionDatabase(QStringLiteral("x")));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Usuarios (idUsuario VARCHAR(20) NOT NULL PRIMARY KEY, "
                                    "Descripcion VARCHAR(100) NULL)")));
  // A doubled quote is how SQL writes one inside a literal, so the stored id is O'HARA and the
  // name Ana O'Hara.
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('O''HARA', 'Ana O''Hara')")));
  clsDB base;
  base.Conexion(db());
  falsos::Sesion sesion(QStringLiteral("O'HARA"));
  falsos::Seguridad seguridad;
  seguridad.conceder(162);
  Manejo manejo;
  manejo.reiniciar = true;
  RegistroServicios::Instalar<FabricaManejadorRespaldo>(
      std::make_shared<FabricaManejadorRespaldo>([&] { return std::make_unique<ManejadorFalso>(manejo); }));
  ContextoBackstage ctx;
  ctx.db = &base;
  ctx.opciones = &opciones;
  PaginaBaseDeDatos pagina(ctx);
  pagina.esServidorBaseDatos = [](bool) { return true; };
  EXPECT_EQ(pagina.RespaldoSimple(), R::Programado);
  // The factory captured the local manejo by reference, so it is withdrawn before that variable
  // goes out of scope.
  RegistroServicios::Retirar<FabricaManejadorRespaldo>();
  EXPECT_EQ(opciones.TextoOpcion(eTareas_NombreAutorRespaldoDB, true), QStringLiteral("Ana O'Hara"));
  EXPECT_EQ(opciones.TextoOpcion(eTareas_AutorRespaldoDB, true), QStringLiteral("O'HARA"));
  // Puts an empty connection in base, so that it no longer holds the engine's connection when it
  // is destroyed.
  base.Conexion(QSqlDatabase());
}

// A parameterised suite runs nothing until it is instantiated.
VELMORA_EN_CADA_MOTOR(PruebaNombreSolicitante);

}  // namespace
