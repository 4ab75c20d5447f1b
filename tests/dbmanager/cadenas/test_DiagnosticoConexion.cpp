/*
 * Checks how a failing connection is recognised and explained, from a single TCP attempt up to a
 * diagnosis in four steps. Puerto supplies loopback ports that answer, refuse or stay silent, so
 * the outcomes can be produced on this computer. The first two tests call PruebaTCP and
 * DiagnosticoConexion::ExtraerServidor directly with tables of cases. The PruebaDiagnostico tests
 * run on each engine: SetUp points the Internet site at a local port through an environment
 * variable, EjecutarDiagnostico returns its results in a fixed order, and the event log kept in
 * memory shows what was recorded.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>

#include "CadenaConexion.h"
#include "ConexionDePrueba.h"
#include "ConexionTemporal.h"
#include "DiagnosticoConexion.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "PruebaConMotor.h"
#include "PruebaTCP.h"
#include "ServidorMariaDB.h"
#include "eventos/RegistroEventosEnMemoria.h"

namespace {

// A socket on the loopback: listening (backlog as given) or only bound.
class Puerto {
 public:
  // The port in the address is left at 0, so bind takes any free one and getsockname reads back
  // which it was; sin_port is in network byte order, hence ntohs. With escuchar false the socket
  // holds its number, but no connection to it can succeed.
  explicit Puerto(int backlog, bool escuchar = true) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t l = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &l);
    numero_ = ntohs(a.sin_port);
    if (escuchar) listen(fd_, backlog);
  }
  // The clients are closed here because llenarCola leaves them open. After cerrar fd_ is -1, so
  // the same descriptor number is not closed twice, when it may already belong to something else.
  ~Puerto() {
    for (int c : clientes_) close(c);
    if (fd_ >= 0) close(fd_);
  }
  quint16 numero() const { return numero_; }
  // Gives the port back while numero_ keeps its value, so a test can still aim at a number where
  // nothing listens any more.
  void cerrar() {
    close(fd_);
    fd_ = -1;
  }
  // Fills the accept queue: nothing is accepted, so the next caller's
  // handshake gets no answer at all, like a firewall that drops it.
  void llenarCola(int n) {
    // The sockets are non-blocking, so connect returns at once even when the handshake cannot
    // finish, and its result is not needed. They are held in clientes_ until the destructor.
    for (int i = 0; i < n; ++i) {
      const int c = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      a.sin_port = htons(numero_);
      ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
      clientes_.push_back(c);
    }
    // The connects above may still be in progress; a tenth of a second lets the queue fill before
    // the caller makes its own attempt.
    usleep(100000);
  }

 private:
  int fd_ = -1;
  quint16 numero_ = 0;
  std::vector<int> clientes_;
};

TEST(PruebaTCP, DistingueRechazadoDeTiempoAgotado) {
  Puerto abierto(8);
  Puerto cerrado(0, false);
  // Bound first to learn a free number, then closed: a connection to it is refused at once instead
  // of meeting silence.
  cerrado.cerrar();
  // On Linux a backlog of 0 still lets one connection complete, so two clients are enough to leave
  // no room for the attempt under test.
  Puerto lleno(0);
  lleno.llenarCola(2);
  struct Caso {
    const char* nombre;
    QString host;
    quint16 puerto;
    PruebaTCP::Resultado esperado;
  };
  // The last two rows fail before any port matters: one host is empty, the other lies under
  // .invalid, a domain reserved so that its names do not resolve.
  const Caso casos[] = {
      {"escucha", QStringLiteral("127.0.0.1"), abierto.numero(), PruebaTCP::Resultado::Conectado},
      {"nada escucha", QStringLiteral("127.0.0.1"), cerrado.numero(), PruebaTCP::Resultado::Rechazado},
      {"nadie responde", QStringLiteral("127.0.0.1"), lleno.numero(), PruebaTCP::Resultado::TiempoAgotado},
      {"nombre vacío", QString(), 3306, PruebaTCP::Resultado::NombreNoResuelto},
      {"nombre que no existe", QStringLiteral("nombre-que-no-existe.invalid"), 3306,
       PruebaTCP::Resultado::NombreNoResuelto},
  };
  for (const Caso& c : casos) {
    QString direccion;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(PruebaTCP::Probar(c.host, c.puerto, 400, &direccion), c.esperado) << c.nombre;
    // The wait is 400 ms. Asking for at least 350 leaves some room for timer rounding and still
    // proves that the probe waited instead of giving up at once.
    if (c.esperado == PruebaTCP::Resultado::TiempoAgotado) {
      EXPECT_GE(t.elapsed(), 350) << c.nombre;
    }
    // The hosts that resolve are given as numeric addresses, so the address reported must be the
    // same text. When the name fails, nothing is asked of direccion.
    if (c.esperado != PruebaTCP::Resultado::NombreNoResuelto) {
      EXPECT_EQ(direccion, c.host) << c.nombre;
    }
  }
  EXPECT_NE(PruebaTCP::Texto(PruebaTCP::Resultado::Rechazado), PruebaTCP::Texto(PruebaTCP::Resultado::TiempoAgotado));
}

// The port comes from the Port key, or from the number after the colon in Server (caja1:3311 gives
// caja1 and 3311), or else is 3306. A socket gives localhost with port 0; for SQLite the file path
// stands as the server, also with port 0. Line breaks around the string are ignored, and an empty
// string gives empty fields.
TEST(ExtraerServidor, DeCadaFormaDeCadena) {
  struct Caso {
    const char* cadena;
    const char* servidor;
    quint16 puerto;
    const char* socket;
  };
  const Caso casos[] = {
      {"Provider=QMYSQL;Server=caja1;Port=3310;User ID=u;Password=p", "caja1", 3310, ""},
      {"Provider=QMYSQL;Server=caja1:3311;User ID=u", "caja1", 3311, ""},
      {"Provider=QMYSQL;Data Source=10.0.0.2;User ID=u", "10.0.0.2", 3306, ""},
      {"\r\nProvider=QMYSQL;Host=srv;\r\n", "srv", 3306, ""},
      {"Provider=QMYSQL;Socket=/run/mysqld/mysqld.sock;User ID=u", "localhost", 0, "/run/mysqld/mysqld.sock"},
      {"Provider=QSQLITE;Data Source=/datos/Velmora.db", "/datos/Velmora.db", 0, ""},
      {"", "", 0, ""},
  };
  for (const Caso& c : casos) {
    const auto d = DiagnosticoConexion::ExtraerServidor(QString::fromUtf8(c.cadena));
    EXPECT_EQ(d.Servidor, QString::fromUtf8(c.servidor)) << c.cadena;
    EXPECT_EQ(d.Puerto, c.puerto) << c.cadena;
    EXPECT_EQ(d.Socket, QString::fromUtf8(c.socket)) << c.cadena;
  }
}

// The four tests on each engine, with the Internet site played by a port
// of this computer.
class PruebaDiagnostico : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that method, so it has to be
    // looked for here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
    // internet_ is a member built before SetUp runs, so it is already listening when its number is
    // published. Nobody accepts, but the kernel completes the handshakes that fit in the backlog,
    // which is all a connection attempt needs.
    qputenv("VELMORA_SITIO_INTERNET", QByteArray("127.0.0.1:") + QByteArray::number(internet_.numero()));
  }
  void TearDown() override {
    // The variable belongs to the whole process; left set, it would send later tests to a port
    // that is closed by then.
    qunsetenv("VELMORA_SITIO_INTERNET");
    PruebaConMotor::TearDown();
  }
  // Joins the texts of the entries kept so far, so that one contains() searches the whole log
  // since the last limpiar.
  QString textoDelRegistro() const {
    QString t;
    for (const auto& e : eventos_.entradas()) t += e.textos.join(u'\n') + u'\n';
    return t;
  }
  EntornoTemporal entorno_;
  RegistroEventosEnMemoria eventos_;
  Puerto internet_{8};
};

TEST_P(PruebaDiagnostico, UnaConexionQueFuncionaPasaLasCuatroPruebas) {
  DiagnosticoConexion d(cadenaConexionDePrueba(motor(), db()).texto());
  d.TiempoEsperaMs(500);
  const QList<DiagnosticoConexion::Prueba> r = d.EjecutarDiagnostico();
  ASSERT_EQ(r.size(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(r[i].ejecutada && r[i].exito) << i << " " << r[i].detalle.toStdString();
  // The empty database is not this program's: the database line says so.
  EXPECT_TRUE(r[3].ejecutada);
  EXPECT_FALSE(r[3].exito);
  EXPECT_TRUE(r[3].detalle.contains(QStringLiteral("Intentando conexión"))) << r[3].detalle.toStdString();
  // One entry for each of the four tests, including the database one that failed.
  EXPECT_EQ(eventos_.entradas().size(), 4u);
}

TEST_P(PruebaDiagnostico, CadaFalloSeDiceEnSuLineaYNingunaContrasenaLlegaAlRegistro) {
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "the embedded database has no network path";
  Puerto cerrado(0, false);
  cerrado.cerrar();
  struct Caso {
    const char* nombre;
    QString servidor;
    quint16 puerto;
    bool nombreOK, ipOK;
    const char* enDetalleIP;
    const char* explicacion;  // what the person reads of the refusal
    const char* delDriver;    // the driver's own words: the log's, not the person's
  };
  // The last driver text leaves out its first letter, so it matches whether the driver writes it
  // with a capital or not.
  const Caso casos[] = {
      {"servidor que escucha, contraseña equivocada", QStringLiteral("127.0.0.1"), ServidorMariaDB::compartido().puerto(),
       true, true, "responde", "rechazó el usuario «nadie»: la contraseña no es correcta", "Access denied"},
      {"nada escucha en el puerto", QStringLiteral("127.0.0.1"), cerrado.numero(), true, false, "rechazada",
       "no responde", "Can't connect"},
      {"el nombre no existe", QStringLiteral("nombre-que-no-existe.invalid"), 3306, false, false, "",
       "No se encuentra el equipo", "nknown server host"},
  };
  for (const Caso& c : casos) {
    // The entry count and the log searches at the end of the round must see this case alone.
    eventos_.limpiar();
    CadenaConexion cadena;
    cadena.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
    cadena.establecer(QStringLiteral("Server"), c.servidor);
    cadena.establecer(QStringLiteral("Port"), QString::number(c.puerto));
    cadena.establecer(QStringLiteral("User ID"), QStringLiteral("nadie"));
    // The semicolon also separates the fields of a connection string, so this value is a hard one
    // to keep whole. The searches below look only for the part before it and so catch a password
    // cut at that point too.
    cadena.establecer(QStringLiteral("Password"), QStringLiteral("Secreta;99"));
    cadena.establecer(QStringLiteral("Database"), QStringLiteral("tienda_centro"));
    {
      // Opening it says why in Spanish, with the server, its port and the
      // database, never the password.
      ConexionTemporal cnx(QStringLiteral("diagnostico_explicado"));
      QString motivo;
      EXPECT_FALSE(cnx.Abrir(cadena.texto(), QString(), &motivo)) << c.nombre;
      EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.explicacion))) << c.nombre << ": " << motivo.toStdString();
      EXPECT_TRUE(motivo.contains(c.servidor + u':' + QString::number(c.puerto))) << motivo.toStdString();
      EXPECT_TRUE(motivo.contains(QStringLiteral("tienda_centro"))) << motivo.toStdString();
      EXPECT_FALSE(motivo.contains(QStringLiteral("Secreta"))) << motivo.toStdString();
      EXPECT_FALSE(motivo.contains(QString::fromUtf8(c.delDriver))) << c.nombre << ": " << motivo.toStdString();
      EXPECT_TRUE(cnx.TextoDelServidor().contains(QString::fromUtf8(c.delDriver)))
          << c.nombre << ": " << cnx.TextoDelServidor().toStdString();
    }
    DiagnosticoConexion d(cadena.texto());
    d.TiempoEsperaMs(500);
    const auto r = d.EjecutarDiagnostico();
    EXPECT_EQ(r[1].exito, c.nombreOK) << c.nombre << " " << r[1].detalle.toStdString();
    // Results 2 and 3 depend on the name: when it does not resolve they are not run, and ejecutada
    // is false for both.
    EXPECT_EQ(r[2].ejecutada, c.nombreOK) << c.nombre;
    EXPECT_EQ(r[3].ejecutada, c.nombreOK) << c.nombre;
    EXPECT_FALSE(r[3].exito) << c.nombre;
    if (c.nombreOK) {
      EXPECT_EQ(r[2].exito, c.ipOK) << c.nombre;
      EXPECT_TRUE(r[2].detalle.contains(QString::fromUtf8(c.enDetalleIP))) << c.nombre << " " << r[2].detalle.toStdString();
      // The window shows the refusal in the shop's words; the driver's
      // words reach the system log only.
      EXPECT_TRUE(r[3].detalle.contains(QString::fromUtf8(c.explicacion))) << c.nombre << " " << r[3].detalle.toStdString();
      EXPECT_FALSE(r[3].detalle.contains(QString::fromUtf8(c.delDriver))) << c.nombre << " " << r[3].detalle.toStdString();
      EXPECT_TRUE(textoDelRegistro().contains(QString::fromUtf8(c.delDriver))) << c.nombre;
    } else {
      EXPECT_TRUE(r[2].detalle.isEmpty()) << c.nombre;
    }
    EXPECT_FALSE(textoDelRegistro().contains(QStringLiteral("Secreta"))) << c.nombre;
    // Four entries when all the tests ran; two when the name failed, since the tests that were not
    // run leave none.
    EXPECT_EQ(eventos_.entradas().size(), c.nombreOK ? 4u : 2u) << c.nombre;
  }
}

VELMORA_EN_CADA_MOTOR(PruebaDiagnostico);

}  // namespace
