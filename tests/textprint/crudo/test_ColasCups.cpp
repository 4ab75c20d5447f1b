// The raw printer on a CUPS server of the test's own, through the
// workstation's CUPS library: every byte arrives as it was written, names
// resolve to the server's queues, and a queue that refuses jobs or a
// document left unfinished prints nothing.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "MensajesGuionados.h"
#include "ServidorCupsPrivado.h"
#include "crudo/BibliotecaCups.h"
#include "crudo/clsJqdRawPrinter.h"

namespace {

class PruebaColasCups : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    servidor_ = new ServidorCupsPrivado();
    if (!servidor_->Disponible()) return;
    listo_ = servidor_->CrearCola(QStringLiteral("TicketCaja")) && servidor_->CrearCola(QStringLiteral("Cruda")) &&
             servidor_->CrearCola(QStringLiteral("Cerrada")) && servidor_->Rechazar(QStringLiteral("Cerrada")) &&
             servidor_->Predeterminada(QStringLiteral("Cruda"));
  }
  static void TearDownTestSuite() {
    delete servidor_;
    servidor_ = nullptr;
  }
  void SetUp() override {
    if (!servidor_->Disponible()) GTEST_SKIP() << servidor_->Razon().toStdString();
    ASSERT_TRUE(listo_);
  }

  // One document of these writes, through a new raw printer.
  bool Imprimir(QString& cola, const QList<QByteArray>& escrituras) {
    clsJqdRawPrinter p;
    if (!p.AbrirImpresora(cola) || !p.IniciarDocumento()) return false;
    bool ok = true;
    for (const QByteArray& e : escrituras) ok = p.EscribirImpresora(e) && ok;
    ok = p.CerrarDocumento() && ok;
    return p.CerrarImpresora() && ok;
  }

  static ServidorCupsPrivado* servidor_;
  static bool listo_;
  MensajesGuionados mensajes;
};
ServidorCupsPrivado* PruebaColasCups::servidor_ = nullptr;
bool PruebaColasCups::listo_ = false;

}  // namespace

TEST_F(PruebaColasCups, CadaByteLlegaComoSeEscribio) {
  QByteArray todos;
  for (int i = 0; i < 256; ++i) todos.append(static_cast<char>(i));
  // In two writes, the second one starting with a NUL.
  QString cola = QStringLiteral("TicketCaja");
  ASSERT_TRUE(Imprimir(cola, {todos.left(128), todos.mid(128) + todos.left(1)}));
  // The test queue ends each job with byte 30, which the job itself holds
  // too: the output is read back whole.
  const QByteArray salida = servidor_->Trabajos(QStringLiteral("TicketCaja"), true, 1).join('\036');
  EXPECT_TRUE(salida.endsWith(todos + todos.left(1))) << salida.toHex().toStdString();
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(PruebaColasCups, ElNombreSeResuelveContraLasColasDelServidor) {
  const struct {
    QString pedido;
    bool abre;
    QString cola;
  } casos[] = {
      {QStringLiteral("TicketCaja"), true, QStringLiteral("TicketCaja")},
      {QStringLiteral("ticketcaja"), true, QStringLiteral("TicketCaja")},
      {QStringLiteral("TICKETCAJA"), true, QStringLiteral("TicketCaja")},
      // The server's default queue.
      {QString(), true, QStringLiteral("Cruda")},
      {QStringLiteral("Ticket"), false, QString()},
      {QStringLiteral("icketCaja"), false, QString()},
      {QStringLiteral("TicketCaja2"), false, QString()},
  };
  for (const auto& c : casos) {
    mensajes.limpiar();
    clsJqdRawPrinter p;
    QString nombre = c.pedido;
    EXPECT_EQ(p.AbrirImpresora(nombre), c.abre) << c.pedido.toStdString();
    if (c.abre) {
      EXPECT_EQ(nombre, c.cola);
      EXPECT_TRUE(mensajes.preguntas().empty());
      continue;
    }
    ASSERT_EQ(mensajes.preguntas().size(), 1u) << c.pedido.toStdString();
    const QString texto = mensajes.ultima().texto;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("No se pudo ubicar la impresora ") + c.pedido)) << texto.toStdString();
    for (const char* cola : {"TicketCaja", "Cruda", "Cerrada"})
      EXPECT_TRUE(texto.contains(QStringLiteral("\r\n") + QLatin1String(cola))) << cola;
  }
}

TEST_F(PruebaColasCups, UnaColaQueRechazaTrabajosNoImprime) {
  QString cola = QStringLiteral("cerrada");
  clsJqdRawPrinter p;
  ASSERT_TRUE(p.AbrirImpresora(cola));
  EXPECT_EQ(cola, QStringLiteral("Cerrada"));
  EXPECT_FALSE(p.IniciarDocumento());
  EXPECT_FALSE(p.UltimoError().isEmpty());
  EXPECT_FALSE(p.EscribirImpresora("nada"));
  EXPECT_FALSE(p.CerrarDocumento());
  EXPECT_TRUE(servidor_->Trabajos(QStringLiteral("Cerrada")).isEmpty());
}

TEST_F(PruebaColasCups, UnaColaDetenidaGuardaElTrabajoHastaReanudarse) {
  ASSERT_TRUE(servidor_->Detener(QStringLiteral("Cruda")));
  const auto antes = servidor_->Trabajos(QStringLiteral("Cruda"), false).size();
  QString cola = QStringLiteral("Cruda");
  // The server took the job: it prints when the queue runs again.
  EXPECT_TRUE(Imprimir(cola, {QByteArray("retenido")}));
  ASSERT_TRUE(servidor_->Reanudar(QStringLiteral("Cruda")));
  const auto trabajos = servidor_->Trabajos(QStringLiteral("Cruda"), true, antes + 1);
  ASSERT_EQ(trabajos.size(), antes + 1);
  EXPECT_EQ(trabajos.last(), QByteArray("retenido"));
}

TEST_F(PruebaColasCups, UnDocumentoSinTerminarNoSeImprimeYLaConexionSigueSirviendo) {
  const auto antes = servidor_->Trabajos(QStringLiteral("TicketCaja")).size();
  {
    clsJqdRawPrinter p;
    QString cola = QStringLiteral("TicketCaja");
    ASSERT_TRUE(p.AbrirImpresora(cola));
    ASSERT_TRUE(p.IniciarDocumento());
    ASSERT_TRUE(p.EscribirImpresora("a medias"));
    EXPECT_TRUE(p.CerrarImpresora());
  }
  QString cola = QStringLiteral("TicketCaja");
  ASSERT_TRUE(Imprimir(cola, {QByteArray("siguiente")}));
  // Had the unfinished one printed, it would arrive before the next.
  const auto trabajos = servidor_->Trabajos(QStringLiteral("TicketCaja"), true, antes + 1);
  ASSERT_EQ(trabajos.size(), antes + 1);
  EXPECT_EQ(trabajos.last(), QByteArray("siguiente"));
}

TEST(ColasCupsSinServidor, UnServidorQueNoRespondeNoEsUnaListaVacia) {
  // The library keeps its server per thread: a new thread reads the
  // address set here.
  const QByteArray anterior = qgetenv("CUPS_SERVER");
  QTemporaryDir dir;
  qputenv("CUPS_SERVER", (dir.path() + QStringLiteral("/no-hay.sock")).toUtf8());
  bool listo = true;
  QString error;
  MensajesGuionados mensajes;
  std::thread hilo([&] {
    clsJqdRawPrinter p;
    QString nombre = QStringLiteral("Caja");
    listo = p.AbrirImpresora(nombre);
    error = p.UltimoError();
  });
  hilo.join();
  if (anterior.isNull())
    qunsetenv("CUPS_SERVER");
  else
    qputenv("CUPS_SERVER", anterior);
  EXPECT_FALSE(listo);
  EXPECT_TRUE(error.startsWith(QStringLiteral("Error al enumerar las impresoras del sistema: "))) << error.toStdString();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Error al enumerar las impresoras del sistema"));
}

// A print server with no queue at all, as on a workstation where no printer
// was ever installed: the text printer knows it has none (and a ticket then
// goes to the preview), the same as with no server.
TEST(ColasCupsVacio, SinColasNoHayImpresoras) {
  const QByteArray anterior = qgetenv("CUPS_SERVER");
  {
    ServidorCupsPrivado vacio;
    if (!vacio.Disponible()) GTEST_SKIP() << vacio.Razon().toStdString();
    bool hay = true;
    std::thread hilo([&] { hay = clsJqdRawPrinter().HayImpresoras(); });
    hilo.join();
    EXPECT_FALSE(hay);
    ASSERT_TRUE(vacio.CrearCola(QStringLiteral("Ticket")));
    std::thread otro([&] { hay = clsJqdRawPrinter().HayImpresoras(); });
    otro.join();
    EXPECT_TRUE(hay);
  }
  if (anterior.isNull())
    qunsetenv("CUPS_SERVER");
  else
    qputenv("CUPS_SERVER", anterior);
}

// What the print server answers reaches the user in Spanish: each failure
// the library reports has its own words, and one it does not know keeps its
// code for whoever supports the station.
TEST(TextosCups, CadaFallaDelServidorSeDiceEnEspanol) {
  const struct {
    int estado;
    const char* texto;
  } casos[] = {
      {0x0502, "el servidor de impresión de este equipo no responde (no está instalado o no está en marcha)"},
      {0x0506, "la impresora no está aceptando trabajos"},
      {0x0406, "la impresora no existe en el servidor de impresión"},
      {0x0401, "el servidor de impresión no permite a este usuario imprimir allí"},
      {0x0402, "el servidor de impresión pide un usuario y una contraseña"},
      {0x0504, "la impresora tiene un error (papel, tapa o conexión)"},
      {0x0507, "la impresora está ocupada; intente de nuevo"},
      {0x040A, "la impresora no acepta documentos de este tipo"},
      {0x0599, "el servidor de impresión rechazó el trabajo (código 0x0599)"},
      {-1, "el servidor de impresión rechazó el trabajo"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.estado);
    EXPECT_EQ(BibliotecaCups::TextoEstado(c.estado), QString::fromUtf8(c.texto));
  }
}

// With no print server on the station, a job is refused in the same words,
// never with the library's English about its socket.
TEST(TextosCups, SinServidorElTrabajoSeRechazaEnEspanol) {
  const QByteArray anterior = qgetenv("CUPS_SERVER");
  QTemporaryDir dir;
  qputenv("CUPS_SERVER", (dir.path() + QStringLiteral("/no-hay.sock")).toUtf8());
  int trabajo = -1;
  QString error;
  std::thread hilo([&] { trabajo = BibliotecaCups::CrearTrabajo("Cocina1", "Comanda 1", {}, error); });
  hilo.join();
  if (anterior.isNull())
    qunsetenv("CUPS_SERVER");
  else
    qputenv("CUPS_SERVER", anterior);
  if (!BibliotecaCups::Disponible()) GTEST_SKIP() << BibliotecaCups::ErrorCarga().toStdString();
  EXPECT_EQ(trabajo, 0);
  EXPECT_TRUE(error.startsWith(QStringLiteral("el servidor de impresión"))) << error.toStdString();
  for (const char* ingles : {"No such file", "directory", "Connection", "refused"})
    EXPECT_FALSE(error.contains(QLatin1String(ingles), Qt::CaseInsensitive)) << error.toStdString();
}
