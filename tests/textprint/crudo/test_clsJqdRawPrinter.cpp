// The raw printer on a print server of the test's own: which queue a name
// opens, what the user is told when none does, and that a document the
// server did not take whole never counts as printed.
#include <gtest/gtest.h>

#include <memory>

#include "MensajesGuionados.h"
#include "SpoolerGrabado.h"
#include "crudo/clsJqdRawPrinter.h"

namespace {

// Sends documents through the raw printer object to a recording print server and checks both what
// the server received and what the user was told. Each test starts with three queues, two of them
// differing only in case, and a default queue. Control runs from opening a queue to starting a
// document, writing, ending the document and closing. The test and the printer share the server
// object, so a test can set its failure switches beforehand and read the recorded jobs afterwards.
// An empty list of recorded questions means that no box was shown.
class PruebaRawPrinter : public ::testing::Test {
 protected:
  MensajesGuionados mensajes;
  std::shared_ptr<SpoolerGrabado> spooler = std::make_shared<SpoolerGrabado>();
  // Members are initialised in the order they are declared, so the server has to stand above the
  // printer that receives it.
  std::unique_ptr<clsJqdRawPrinter> impresora = std::make_unique<clsJqdRawPrinter>(spooler, QStringLiteral("Velmora"));

  void SetUp() override {
    // "Caja" stands before "CAJA" on purpose: a request for "caja" matches both when case is
    // ignored, and the expected result is the first in the list.
    spooler->impresoras = {QStringLiteral("Caja"), QStringLiteral("CAJA"), QStringLiteral("Etiquetas Bodega")};
    spooler->predeterminada = QStringLiteral("Etiquetas Bodega");
  }
};

}  // namespace

TEST_F(PruebaRawPrinter, ElNombreExactoPrimeroLuegoSinMayusculas) {
  const struct {
    QString pedido;
    bool abre;
    // The name expected in the argument after the call. A successful open replaces it with the
    // queue's own spelling, while a failed one leaves it as it was asked for.
    QString escrito;
  } casos[] = {
      {QStringLiteral("CAJA"), true, QStringLiteral("CAJA")},
      {QStringLiteral("Caja"), true, QStringLiteral("Caja")},
      {QStringLiteral("caja"), true, QStringLiteral("Caja")},
      {QStringLiteral("etiquetas bodega"), true, QStringLiteral("Etiquetas Bodega")},
      {QString(), true, QStringLiteral("Etiquetas Bodega")},
      // Never a part of a name.
      {QStringLiteral("Caj"), false, QStringLiteral("Caj")},
      {QStringLiteral("Etiquetas"), false, QStringLiteral("Etiquetas")},
      {QStringLiteral("Caja "), false, QStringLiteral("Caja ")},
  };
  for (const auto& c : casos) {
    mensajes.limpiar();
    // The call writes to its argument, so it gets a copy and the table row stays intact for the
    // messages and comparisons below.
    QString nombre = c.pedido;
    EXPECT_EQ(impresora->AbrirImpresora(nombre), c.abre) << c.pedido.toStdString();
    EXPECT_EQ(nombre, c.escrito) << c.pedido.toStdString();
    EXPECT_EQ(impresora->Abierta(), c.abre);
    if (c.abre) {
      EXPECT_EQ(impresora->Cola(), c.escrito);
      EXPECT_TRUE(mensajes.preguntas().empty());
      // Closing here lets the next row start with no queue open, which the Abierta check of a
      // failing row depends on.
      EXPECT_TRUE(impresora->CerrarImpresora());
      continue;
    }
    // Stops the test when no box was recorded, because the checks below read the last one.
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    // Every queue on a line of its own below the heading.
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No se pudo ubicar la impresora ") + c.pedido +
                                           QStringLiteral(" en el sistema.\r\n\r\nLas impresoras disponibles son: "
                                                          "\r\nCaja\r\nCAJA\r\nEtiquetas Bodega"));
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
    EXPECT_EQ(mensajes.ultima().estilo, vb::Exclamation);
  }
}

TEST_F(PruebaRawPrinter, SinImpresorasOSinServidor) {
  // An empty list and a list that could not be read both open nothing, but the user gets a
  // different text for each.
  const struct {
    bool listaFalla;
    QString texto;
  } casos[] = {{false, QStringLiteral("Necesita primero configurar una Impresora")},
               {true, QStringLiteral("Error al enumerar las impresoras del sistema")}};
  for (const auto& c : casos) {
    mensajes.limpiar();
    // The default queue name from SetUp stays set. With the list empty, the unnamed request must
    // still fail, so a default name alone is not enough to open a queue.
    spooler->impresoras.clear();
    spooler->listaFalla = c.listaFalla;
    for (const QString& pedido : {QString(), QStringLiteral("Caja")}) {
      QString nombre = pedido;
      EXPECT_FALSE(impresora->AbrirImpresora(nombre));
      EXPECT_EQ(mensajes.ultima().texto, c.texto);
    }
    EXPECT_FALSE(impresora->Abierta());
  }
}

TEST_F(PruebaRawPrinter, SinAvisosNoSeMuestraNadaPeroSeSabePorQue) {
  // Turns off the box but not the record of the cause: UltimoError still has to carry the text
  // that would have been shown.
  impresora->AvisarErrores(false);
  QString nombre = QStringLiteral("Cocina");
  EXPECT_FALSE(impresora->AbrirImpresora(nombre));
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_TRUE(impresora->UltimoError().startsWith(QStringLiteral("No se pudo ubicar la impresora Cocina")));
}

TEST_F(PruebaRawPrinter, UnDocumentoCompletoLlegaEnSusEscrituras) {
  QString nombre = QStringLiteral("caja");
  ASSERT_TRUE(impresora->AbrirImpresora(nombre));
  QString documento;
  // The name is passed by reference and comes back filled with the product name given to the
  // constructor.
  ASSERT_TRUE(impresora->IniciarDocumento(documento));
  // A document without a name is named after the product.
  EXPECT_EQ(documento, QStringLiteral("Velmora"));
  // Written before the page starts, yet accepted: a write needs an open document, not an open
  // page.
  EXPECT_TRUE(impresora->EscribirImpresora(QByteArray("\x1B@", 2)));
  EXPECT_TRUE(impresora->IniciarPagina());
  // An empty write reports success although the server gets nothing, so callers need not test for
  // empty data.
  EXPECT_TRUE(impresora->EscribirImpresora(QByteArray()));
  EXPECT_TRUE(impresora->EscribirImpresora(QByteArray("linea\n")));
  EXPECT_TRUE(impresora->CerrarPagina());
  EXPECT_TRUE(impresora->CerrarDocumento());
  EXPECT_TRUE(impresora->CerrarImpresora());
  // The second close finds nothing open and returns false.
  EXPECT_FALSE(impresora->CerrarImpresora());
  ASSERT_EQ(spooler->trabajos.size(), 1u);
  EXPECT_EQ(spooler->trabajos[0].cola, QStringLiteral("Caja"));
  EXPECT_EQ(spooler->trabajos[0].documento, QStringLiteral("Velmora"));
  // The empty write never reaches the server.
  EXPECT_EQ(spooler->trabajos[0].escrituras, (QList<QByteArray>{QByteArray("\x1B@", 2), QByteArray("linea\n")}));
  // The writes of a job are joined in order: 2 bytes plus 6 bytes give the 8 compared here.
  EXPECT_EQ(spooler->Impresos(), QList<QByteArray>{QByteArray("\x1B@linea\n", 8)});
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(PruebaRawPrinter, LoQueElServidorNoTomaNoCuentaComoImpreso) {
  // The three points at which the server can refuse: opening the job, taking the second write, and
  // ending the job.
  enum class Falla { Trabajo, SegundaEscritura, Fin };
  for (const Falla f : {Falla::Trabajo, Falla::SegundaEscritura, Falla::Fin}) {
    // A new server and a new printer for each round, so a failure switch set in one round does not
    // carry over to the next.
    spooler = std::make_shared<SpoolerGrabado>();
    spooler->impresoras = {QStringLiteral("Caja")};
    impresora = std::make_unique<clsJqdRawPrinter>(spooler);
    if (f == Falla::Trabajo) spooler->rechazanTrabajos = {QStringLiteral("Caja")};
    if (f == Falla::SegundaEscritura) spooler->escrituraRechazada = 2;
    if (f == Falla::Fin) spooler->finRechazado = true;
    QString nombre = QStringLiteral("Caja");
    ASSERT_TRUE(impresora->AbrirImpresora(nombre));
    QString documento = QStringLiteral("Factura");
    const bool inicio = impresora->IniciarDocumento(documento);
    EXPECT_EQ(inicio, f != Falla::Trabajo);
    const bool primera = impresora->EscribirImpresora("uno");
    const bool segunda = impresora->EscribirImpresora("dos");
    const bool tercera = impresora->EscribirImpresora("tres");
    EXPECT_EQ(primera, f != Falla::Trabajo);
    // Asks that the two later writes do not both succeed when the second is refused. It does not
    // settle what the third returns by itself.
    EXPECT_EQ(segunda && tercera, f == Falla::Fin);
    // False in each of the three rounds, for different reasons: no document was started, a write
    // inside it was refused, or the server refused its end. A caller that checks this one result
    // learns of all three.
    EXPECT_FALSE(impresora->CerrarDocumento()) << static_cast<int>(f);
    EXPECT_FALSE(impresora->UltimoError().isEmpty());
    // A failed document does not spoil the queue handle, which still closes normally.
    EXPECT_TRUE(impresora->CerrarImpresora());
    // Nothing of it prints, and no box: the text printer tells the user.
    EXPECT_TRUE(spooler->Impresos().isEmpty()) << static_cast<int>(f);
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
}

TEST_F(PruebaRawPrinter, UnDocumentoSinTerminarSeDescarta) {
  QString nombre = QStringLiteral("Caja");
  ASSERT_TRUE(impresora->AbrirImpresora(nombre));
  ASSERT_TRUE(impresora->IniciarDocumento());
  EXPECT_TRUE(impresora->EscribirImpresora("a medias"));
  // Closing the queue while a document is open cancels the job instead of ending it, so half a
  // document does not come out on paper.
  EXPECT_TRUE(impresora->CerrarImpresora());
  ASSERT_EQ(spooler->trabajos.size(), 1u);
  EXPECT_TRUE(spooler->trabajos[0].cancelado);
  EXPECT_TRUE(spooler->Impresos().isEmpty());
  // Released while open: the same.
  {
    // The inner block ends with the document still open, so the destructor has to do the
    // cancelling. The server outlives it through the test's own pointer.
    clsJqdRawPrinter otra(spooler);
    QString n = QStringLiteral("Caja");
    ASSERT_TRUE(otra.AbrirImpresora(n));
    ASSERT_TRUE(otra.IniciarDocumento());
  }
  ASSERT_EQ(spooler->trabajos.size(), 2u);
  EXPECT_TRUE(spooler->trabajos[1].cancelado);
}

TEST_F(PruebaRawPrinter, FueraDeOrdenNoSeEnviaNada) {
  // Before a queue is open, each step reports failure by its return value.
  EXPECT_FALSE(impresora->EscribirImpresora("antes de abrir"));
  EXPECT_FALSE(impresora->IniciarDocumento());
  EXPECT_FALSE(impresora->CerrarDocumento());
  EXPECT_FALSE(impresora->CerrarImpresora());
  QString nombre = QStringLiteral("Caja");
  ASSERT_TRUE(impresora->AbrirImpresora(nombre));
  // An open queue is not enough: the bytes are refused until a document has been started.
  EXPECT_FALSE(impresora->EscribirImpresora("sin documento"));
  ASSERT_TRUE(impresora->IniciarDocumento());
  EXPECT_FALSE(impresora->IniciarDocumento()) << "one document at a time";
  EXPECT_TRUE(impresora->CerrarDocumento());
  // The refused second start left no job behind, so the server recorded one.
  EXPECT_EQ(spooler->trabajos.size(), 1u);
  // Bytes refused earlier are dropped, not kept and sent once a document opens.
  EXPECT_TRUE(spooler->trabajos[0].escrituras.isEmpty());
  EXPECT_TRUE(mensajes.preguntas().empty());
}
