/*
 * Checks what the controller does with non-fiscal texts, copies of documents, the menu of its
 * window and the queue's Z report. Each test builds a controller for a printer type, runs one
 * operation and compares three traces: the commands the released driver recorded, the controller's
 * log and the messages shown. The window tests need the event loop to turn, because printing
 * starts after the window is shown. Inside loops the recorded drivers are cleared before each
 * case, so that vistos[0] is the driver of the case at hand.
 */
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "PruebaReportesFiscales.h"
#include "impresora/ui/frmImpresoraFiscal.h"
#include "cola/ImpresionColaControlador.h"

namespace {

const QString kNoSoportado = QStringLiteral("Este comando no está soportado por este modelo de impresora fiscal");
const QString kEspere = QStringLiteral("Favor espere a que se termine de imprimir el documento");
const QString kTexto = QStringLiteral("CIERRE DE CAJA\rEfectivo     100,00\rTotal        100,00");

class DocumentosNoFiscalesTest : public PruebaReportesFiscales {};

// ---- non-fiscal documents

TEST_F(DocumentosNoFiscalesTest, ElAnchoEsCuarentaSoloDondeSeImprime) {
  // Width 0 marks the types that cannot print these documents; the same three, -1, 4 and 5, are
  // refused further down.
  const std::pair<qint32, qint32> casos[] = {{-1, 0}, {0, 40}, {1, 40}, {2, 40}, {3, 40}, {4, 0}, {5, 0}};
  for (const auto& [tipo, ancho] : casos) {
    SCOPED_TRACE(tipo);
    EXPECT_EQ(Controlador(tipo)->AnchoDNF(), ancho);
  }
}

TEST_F(DocumentosNoFiscalesTest, ElTextoSeImprimeUnaVezYDevuelveElSerial) {
  // NPF542 printers do not tell their serial.
  const std::pair<qint32, const char*> casos[] = {{0, "Z1B0001234"}, {1, "Z1B0001234"}, {2, ""}, {3, "Z1B0001234"}};
  // The fake would hand out its serial for type 2 as well, so the empty result expected there
  // shows that the serial is not taken from the driver for that type.
  for (const auto& [tipo, serial] : casos) {
    SCOPED_TRACE(tipo);
    vistos.clear();
    auto c = Controlador(tipo);
    c->TextoNoFiscal = kTexto;
    c->Accion(ControladorImpresoraFiscal::kImprimirNoFiscal);
    // The spy is attached after the mode is set, so it counts just the log resets of the print
    // itself.
    QSignalSpy reinicio(c.get(), &ControladorImpresoraFiscal::LogReiniciado);
    // Starts with a value of its own, so that type 2 proves the argument is overwritten with an
    // empty serial and not merely left alone.
    QString s = QStringLiteral("antes");
    EXPECT_TRUE(c->ImprimirDNF(&s));
    EXPECT_EQ(s, QString::fromLatin1(serial));
    EXPECT_EQ(c->SerialIFResultante, QString::fromLatin1(serial));
    ASSERT_EQ(vistos.size(), 1u);
    // The text goes unchanged, carriage returns and all.
    EXPECT_EQ(vistos[0].envios, QStringList{QStringLiteral("ImprimirDNF(") + kTexto + QLatin1Char(')')});
    // A printed document clears the log; the mode is spent.
    EXPECT_EQ(reinicio.count(), 1);
    EXPECT_TRUE(c->Log().isEmpty());
    EXPECT_EQ(c->Accion(), ControladorImpresoraFiscal::kInactivo);
  }
}

TEST_F(DocumentosNoFiscalesTest, UnTextoRechazadoDejaElErrorYNingunSerial) {
  // Set before the call because the driver is built during it.
  preparar = [](ImpresoraReportesGrabadora& d) { d.rechazar.insert(QStringLiteral("ImprimirDNF")); };
  auto c = Controlador(0);
  // A serial from an earlier document must not survive a failure, or it would be taken for the
  // serial of this one.
  c->SerialIFResultante = QStringLiteral("viejo");
  c->TextoNoFiscal = kTexto;
  EXPECT_FALSE(c->ImprimirDNF());
  EXPECT_TRUE(c->SerialIFResultante.isEmpty());
  // The port line ends in OK and the document line in ERROR: the failure is the command's, not the
  // connection's. The driver's own error text has to follow somewhere in the log.
  EXPECT_TRUE(c->Log().startsWith(QStringLiteral("Abrir conexion a puerto COM3...OK\nImprimir Documento No Fiscal...ERROR\n")));
  EXPECT_TRUE(c->Log().contains(QStringLiteral("Comando rechazado")));
}

TEST_F(DocumentosNoFiscalesTest, UnaFamiliaSinDocumentosNoFiscalesLoDiceEnElLog) {
  // Type -1 has no driver at all, while 4 and 5 do have one registered; vistos staying empty shows
  // that none is even built for them.
  for (qint32 tipo : {-1, 4, 5}) {
    SCOPED_TRACE(tipo);
    auto c = Controlador(tipo);
    c->TextoNoFiscal = kTexto;
    EXPECT_FALSE(c->ImprimirDNF());
    EXPECT_EQ(c->Log(), QStringLiteral("Comando no implementado para esta impresora\n...ERROR\n"));
  }
  EXPECT_TRUE(vistos.empty());
}

TEST_F(DocumentosNoFiscalesTest, LaVentanaImprimeAlActivarseUnaSolaVezYSeOculta) {
  auto c = Controlador(3);
  c->TextoNoFiscal = kTexto;
  // The mode is what tells the window to print when it is activated; the text alone does not start
  // anything here.
  c->Accion(ControladorImpresoraFiscal::kImprimirNoFiscal);
  frmImpresoraFiscal w(*c);
  w.show();
  // Activation and printing need the event loop, so the test waits for the window to hide, up to
  // ten seconds, before it looks at the results.
  QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 10000);
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(c->SerialIFResultante, QStringLiteral("Z1B0001234"));
  // Shown again, the same window prints nothing.
  w.show();
  // Gives a second activation time to act. The mode was spent by the first print, so the count
  // must stay at one.
  QTest::qWait(50);
  EXPECT_EQ(vistos.size(), 1u);
}

TEST_F(DocumentosNoFiscalesTest, LaVentanaQuedaAbiertaConElErrorCuandoFalla) {
  preparar = [](ImpresoraReportesGrabadora& d) { d.rechazar.insert(QStringLiteral("ImprimirDNF")); };
  auto c = Controlador(0);
  c->TextoNoFiscal = kTexto;
  c->Accion(ControladorImpresoraFiscal::kImprimirNoFiscal);
  frmImpresoraFiscal w(*c);
  w.show();
  // Here the window is not expected to hide, so the wait is for the driver's release; the short
  // pause after it leaves room for a wrong late hide to show.
  QTRY_VERIFY_WITH_TIMEOUT(vistos.size() == 1u, 10000);
  QTest::qWait(20);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.Text1()->toPlainText().contains(QStringLiteral("...ERROR")));
  EXPECT_TRUE(c->SerialIFResultante.isEmpty());
}

// ---- copies

struct CasoCopia {
  const char* nombre;
  qint32 tipo;
  // The option chosen in the document type dialog, counted from 1; in these cases 1 gives F and,
  // on type 1, 2 gives C.
  qint32 opcion;
  std::vector<qint32> numeros;
  const char* envio;
};

// Follows a copy from the dialogs to the command: type of document, first number, last number,
// then one command with both numbers and a letter. For "-5 es 5" the answers are -5 and 6, the
// sign is dropped, and (5,6,F) is sent.
TEST_F(DocumentosNoFiscalesTest, LasCopiasPorNumeroSeEnvianComoSePidieron) {
  const CasoCopia casos[] = {
      {"factura BMC", 1, 1, {3, 8}, "ImprimirCopiaDocumentoNumero(3,8,F)"},
      // Not reordered: the printer takes the range as asked.
      {"nota de crédito 12 a 10", 1, 2, {12, 10}, "ImprimirCopiaDocumentoNumero(12,10,C)"},
      {"-5 es 5", 5, 1, {-5, 6}, "ImprimirCopiaDocumentoNumero(5,6,F)"},
      // Bematech saves invoices from its memory whatever was chosen.
      {"Bematech nota de crédito", 3, 2, {4, 4}, "ImprimirCopiaDocumentoNumero(4,4,F)"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    vistos.clear();
    mensajes.limpiar();
    dialogos->preguntas.clear();
    // Assigning replaces the queue, so an answer left over from one case cannot slip into the
    // next.
    dialogos->opciones = {caso.opcion};
    dialogos->numeros.assign(caso.numeros.begin(), caso.numeros.end());
    auto c = Controlador(caso.tipo);
    EXPECT_TRUE(c->ImprimirCopiaDocumento());
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].envios, QStringList{QString::fromUtf8(caso.envio)});
    EXPECT_EQ(c->Log(), QStringLiteral("Abrir conexion a puerto COM3...OK\nImprimir copia de Documento...OK\n"));
    EXPECT_EQ(Mensajes(), QStringList{kEspere});
    // Three questions for every case, Bematech included, although its choice of document does not
    // change the letter sent.
    ASSERT_EQ(dialogos->preguntas.size(), 3);
    // The last number is offered with the first one as its default, already without sign: after -5
    // the prompt ends in "(HASTA) (5)".
    EXPECT_TRUE(dialogos->preguntas[2].endsWith(QStringLiteral("(HASTA) (") +
                                                QString::number(std::abs(caso.numeros[0])) + QLatin1Char(')')));
  }
}

TEST_F(DocumentosNoFiscalesTest, UnaCopiaCanceladaORechazadaNoDiceQueEspere) {
  {
    SCOPED_TRACE("tipo de documento cancelado");
    // Nothing is scripted yet, so the option dialog returns 0, which is a cancel.
    EXPECT_FALSE(Controlador(1)->ImprimirCopiaDocumento());
    EXPECT_TRUE(vistos.empty());
  }
  {
    SCOPED_TRACE("HASTA cancelado");
    dialogos->opciones = {1};
    // One answer for two questions: the first number takes the 3 and the second finds the queue
    // empty.
    dialogos->numeros = {3};
    EXPECT_FALSE(Controlador(1)->ImprimirCopiaDocumento());
    EXPECT_TRUE(vistos.empty());
  }
  {
    SCOPED_TRACE("rechazada");
    preparar = [](ImpresoraReportesGrabadora& d) { d.rechazar.insert(QStringLiteral("ImprimirCopiaDocumentoNumero")); };
    dialogos->opciones = {1};
    dialogos->numeros = {3, 4};
    auto c = Controlador(1);
    EXPECT_FALSE(c->ImprimirCopiaDocumento());
    EXPECT_TRUE(c->Log().contains(QStringLiteral("Imprimir copia de Documento...ERROR\n")));
  }
  // The messages are not cleared between the blocks, so this covers all three: the request to wait
  // belongs to a copy that was sent and accepted.
  EXPECT_TRUE(Mensajes().isEmpty());
}

TEST_F(DocumentosNoFiscalesTest, SinCopiasLaFamiliaLoDiceAntesDePedirNumeros) {
  for (qint32 tipo : {-1, 0, 2, 4}) {
    SCOPED_TRACE(tipo);
    mensajes.limpiar();
    EXPECT_FALSE(Controlador(tipo)->ImprimirCopiaDocumento());
    EXPECT_EQ(Mensajes(), QStringList{kNoSoportado});
  }
  // Checked once after the loop, since nothing clears the questions in it: no type got as far as a
  // dialog.
  EXPECT_TRUE(dialogos->preguntas.isEmpty());
  EXPECT_TRUE(vistos.empty());
}

// ---- the window's menu

TEST_F(DocumentosNoFiscalesTest, ElMenuComandosSeHabilitaSegunLaFamilia) {
  // Z, X, by date, Z range, copy.
  const std::pair<qint32, std::vector<bool>> casos[] = {
      {0, {true, true, true, true, false}},  {1, {true, true, true, true, true}},
      {2, {true, true, true, true, false}},  {3, {true, true, true, true, true}},
      {4, {true, true, false, false, false}}, {5, {true, true, true, true, true}},
      {-1, {false, false, false, false, false}},
  };
  // The five flags follow the order of the menu. Type 4 keeps just the two closings; -1 offers
  // nothing even though the configuration is enabled.
  for (const auto& [tipo, esperado] : casos) {
    SCOPED_TRACE(tipo);
    auto c = Controlador(tipo);
    frmImpresoraFiscal w(*c);
    const QList<QAction*> acciones = w.mnuComando()->actions();
    // At least five, since the menu may hold more entries after these; the loop below indexes the
    // first five without further checks.
    ASSERT_GE(acciones.size(), 5);
    const char* textos[] = {"Reporte &Z", "Reporte &X", "Reporte por &fecha", "&Reimprimir Z",
                            "&Imprimir copia de Factura"};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(acciones[i]->text(), QString::fromUtf8(textos[i]));
      EXPECT_EQ(acciones[i]->isEnabled(), esperado[static_cast<size_t>(i)]) << textos[i];
    }
  }
}

TEST_F(DocumentosNoFiscalesTest, UnaImpresoraDeshabilitadaNoOfreceComandos) {
  ConfiguracionImpresionFiscal cfg;
  // Type 1 offers all five commands when enabled, so what turns them off here is Habilitada, which
  // is left at its default.
  cfg.Tipo = 1;
  ControladorImpresoraFiscal c(cfg);
  frmImpresoraFiscal w(c);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(w.mnuComando()->actions()[i]->isEnabled());
}

TEST_F(DocumentosNoFiscalesTest, ElMenuYLosBotonesLlamanAlReporte) {
  const std::pair<int, const char*> casos[] = {{0, "ReporteCierre(Z,0)"}, {1, "ReporteCierre(X,0)"}};
  for (const auto& [indice, envio] : casos) {
    SCOPED_TRACE(envio);
    vistos.clear();
    // A closing asks for confirmation, so the Yes has to be waiting before the action is
    // triggered. Type 0 asks nothing else, which keeps the dialogs out of this test.
    mensajes.responder(vb::Yes);
    auto c = Controlador(0);
    frmImpresoraFiscal w(*c);
    // trigger() and click() run their slots before returning, so the commands can be checked on
    // the next line without waiting.
    w.mnuComando()->actions()[indice]->trigger();
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].envios, QStringList{QString::fromLatin1(envio)});
  }
  // The buttons must lead to the same commands as the menu entries, so both are held to the same
  // strings.
  const std::pair<bool, const char*> botones[] = {{false, "ReporteCierre(X,0)"}, {true, "ReporteCierre(Z,0)"}};
  for (const auto& [z, envio] : botones) {
    SCOPED_TRACE(envio);
    vistos.clear();
    mensajes.responder(vb::Yes);
    auto c = Controlador(0);
    frmImpresoraFiscal w(*c);
    (z ? w.bZ() : w.bX())->click();
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].envios, QStringList{QString::fromLatin1(envio)});
  }
}

// ---- the queue's Z

class ColaBase : public IImpresionVentaCola {
 public:
  // Counts the Z reports that reach the wrapped queue; it has to stay at zero.
  int zBase = 0;
  Resultado Imprimir(qint32, bool) override { return {}; }
  QString NumeroSerialImpresora() override { return QStringLiteral("S1"); }
  std::optional<qint32> UltimoNumeroImpreso(qint32) override { return 7; }
  bool RegistrarImpreso(qint32, bool, qint32, qint32, const QString&) override { return true; }
  bool Resetear() override { return true; }
  // Succeeds while counting, so a Z passed on by mistake would look fine to the caller and be
  // caught by zBase.
  bool ReporteZ() override { return ++zBase, true; }
};

TEST_F(DocumentosNoFiscalesTest, ElZDeLaColaPasaPorElControlador) {
  auto base = std::make_shared<ColaBase>();
  // The queue gets a maker and not a controller, so each Z can run on a new one.
  ImpresionColaControlador cola(base, [this] { return Controlador(0); });
  // The serial and the last number come from the wrapped queue unchanged: S1 and 7 are its fixed
  // answers.
  EXPECT_EQ(cola.NumeroSerialImpresora(), QStringLiteral("S1"));
  EXPECT_EQ(cola.UltimoNumeroImpreso(0), std::optional<qint32>(7));
  {
    SCOPED_TRACE("caja abierta sin permiso");
    caja.abierta = true;
    // No right was granted in this fixture, so an open register stops the Z before a driver is
    // built.
    EXPECT_FALSE(cola.ReporteZ());
    EXPECT_TRUE(vistos.empty());
  }
  {
    SCOPED_TRACE("pregunta negada");
    // The register has to be closed again, or the call would stop there and never reach the
    // question.
    caja.abierta = false;
    mensajes.responder(vb::No);
    EXPECT_FALSE(cola.ReporteZ());
    EXPECT_TRUE(vistos.empty());
  }
  {
    SCOPED_TRACE("rechazado");
    mensajes.responder(vb::Yes);
    preparar = [](ImpresoraReportesGrabadora& d) { d.rechazar.insert(QStringLiteral("ReporteCierre")); };
    EXPECT_FALSE(cola.ReporteZ());
    // A refused command still used a driver. This entry stays in vistos, which is why the printed
    // Z below is the second one, at index 1.
    EXPECT_EQ(vistos.size(), 1u);
  }
  {
    SCOPED_TRACE("impreso");
    // Without this the next driver would be told to refuse the command as well.
    preparar = nullptr;
    mensajes.responder(vb::Yes);
    EXPECT_TRUE(cola.ReporteZ());
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ(vistos[1].envios, QStringList{QStringLiteral("ReporteCierre(Z,0)")});
  }
  // Four calls to the queue's Z and none reached the wrapped queue, not even as a fallback after a
  // refusal.
  EXPECT_EQ(base->zBase, 0);
}

}  // namespace
