// What the BMC / HKA driver does when the printer misbehaves: each scripted
// fault of the simulated printer, the refused payment, the cashier's key
// and the status bytes read by position.
#include "PruebaBMC.h"

#include "drivers/bmc/TramaBMC.h"

namespace {

// Drives a real ImpresoraBMC against the simulated printer and compares what was sent, what the
// printer carried out and what the operator was asked. The fixtures open an invoice, forget the
// frames spent on that, and then script a fault for the next matching command. Most cases turn on
// one rule: a command that prints may be repeated only when the printer surely did not do it,
// while a read can be repeated freely. Destroying the driver cancels a document still open, which
// several tests rely on to leave the printer free for the next case.
class FallasBMCTest : public PruebaBMC {
 protected:
  // A driver with an invoice open on the printer.
  std::unique_ptr<ImpresoraBMC> ConFactura() {
    auto d = Driver();
    EXPECT_TRUE(d->AbrirCF());
    EncabezadoDocumentoFiscal h;
    h.Nombre = QStringLiteral("Ana");
    EXPECT_TRUE(d->DatosEncabezado(h));
    sim.Olvidar();
    return d;
  }
  static LineaDocumentoFiscal Linea() {
    LineaDocumentoFiscal l;
    l.Descripcion = QStringLiteral("Pan");
    l.PrecioUnit = MB("2");
    l.Cantidad = MB("1");
    l.Alicuota = TB("0.16");
    return l;
  }
  // Counts commands by prefix, either all those received or only those the printer carried out.
  // The gap between both counts separates a frame sent twice from a line printed twice.
  int Veces(const QByteArray& prefijo, bool ejecutadas) const {
    int n = 0;
    for (const QByteArray& c : ejecutadas ? sim.Ejecutados() : Comandos())
      if (c.startsWith(prefijo)) ++n;
    return n;
  }
};

// After NAK or busy the line was not printed, so it is sent again: two frames, one line. A refusal
// is final but leaves the document open. With a lost answer or silence the driver cannot tell
// whether the line was printed, so it cancels the document with "7".
TEST_F(FallasBMCTest, CadaFallaDeLaImpresoraEnUnaLinea) {
  using F = SimuladorBMC::Falla;
  struct Caso {
    const char* nombre;
    F falla;
    bool ok;
    int tramas;     // frames of the line sent
    int impresas;   // times the printer did the line
    bool cancelado;  // the document given up on the spot
    const char* pregunta;
  };
  const Caso casos[] = {
      {"sin falla", F::Ninguna, true, 1, 1, false, nullptr},
      {"NAK", F::NAK, true, 2, 1, false, nullptr},
      {"anuncio", F::Anuncio, true, 1, 1, false, nullptr},
      {"ocupada", F::Ocupada, true, 2, 1, false, nullptr},
      {"sin papel", F::SinPapel, true, 1, 1, false, "Favor coloque un nuevo rollo de papel"},
      {"rechazo", F::Rechazo, false, 1, 0, false, "Error fiscal general"},
      // No sequence byte: a line sent again after a lost answer would
      // print twice. The document is cancelled instead.
      {"respuesta perdida", F::PerderRespuesta, false, 1, 1, true, "Aún se está esperando respuesta"},
      {"silencio", F::Silencio, false, 1, 0, true, "Aún se está esperando respuesta"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    operador.preguntas.clear();
    auto d = ConFactura();
    sim.GuionarComando("!", c.falla);
    EXPECT_EQ(d->PasarLinea(Linea()), c.ok);
    EXPECT_EQ(Veces("!", false), c.tramas);
    EXPECT_EQ(Veces("!", true), c.impresas);
    if (c.cancelado) EXPECT_TRUE(sim.EsperarComando("7"));
    EXPECT_EQ(Veces("7", false), c.cancelado ? 1 : 0);
    if (c.cancelado) {
      EXPECT_EQ(d->EstadoDocumento(), 0);
      EXPECT_FALSE(sim.DocumentoAbierto());
      EXPECT_FALSE(d->RespuestaPerdida());  // nothing may be sent again
    }
    if (c.pregunta) EXPECT_TRUE(operador.Pregunto(QString::fromUtf8(c.pregunta)));
    // The destructor is part of the test: when the document was not given up earlier, it is what
    // sends the "7" awaited below.
    d.reset();
    // Whatever happened, the printer is left without an open document.
    if (!c.cancelado) EXPECT_TRUE(sim.EsperarComando("7"));
    EXPECT_FALSE(sim.DocumentoAbierto());
  }
}

// S1 changes nothing in the printer, so unlike a document line it is sent again after a lost
// answer; the number 100 comes from the second reply.
TEST_F(FallasBMCTest, UnaLecturaSinRespuestaSePreguntaOtraVez) {
  auto d = Driver();
  sim.GuionarComando("S1", SimuladorBMC::Falla::PerderRespuesta);
  ASSERT_TRUE(d->LeerInfo());
  EXPECT_EQ(Veces("S1", false), 2);
  EXPECT_EQ(d->NumeroCF(), 100);
}

TEST_F(FallasBMCTest, UnaImpresoraSiempreOcupadaTerminaPreguntando) {
  auto d = ConFactura();
  // The script must hold at least 2 * kIntentosOcupada busy answers; with fewer, the printer would
  // accept the line during the second round.
  for (int i = 0; i < 25; ++i) sim.GuionarComando("!", SimuladorBMC::Falla::Ocupada);
  operador.respuestas = {vb::Yes, vb::No};
  EXPECT_FALSE(d->PasarLinea(Linea()));
  // One full round of attempts precedes each question: Yes starts the second round and No ends it
  // with nothing printed.
  EXPECT_EQ(Veces("!", false), 2 * EnlaceBMC::kIntentosOcupada);
  EXPECT_EQ(Veces("!", true), 0);
  EXPECT_TRUE(operador.Pregunto(QStringLiteral("sigue ocupada")));
}

class PagosBMCTest : public FallasBMCTest {
 protected:
  // An invoice of 27.70 (24.50 and 3.20 of tax) left to be paid.
  std::unique_ptr<ImpresoraBMC> ConLineas() {
    auto d = ConFactura();
    LineaDocumentoFiscal l = Linea();
    // 2 x 10 at 0.16 gives 20 + 3.20, and the untaxed line adds 4.50, which makes 27.70.
    l.PrecioUnit = MB("10");
    l.Cantidad = MB("2");
    EXPECT_TRUE(d->PasarLinea(l));
    l.Alicuota = TasaImpuesto();
    l.PrecioUnit = MB("4.5");
    l.Cantidad = MB("1");
    EXPECT_TRUE(d->PasarLinea(l));
    sim.Olvidar();
    return d;
  }
};

TEST_F(PagosBMCTest, UnPagoRechazadoNoEsUnaVentaCobrada) {
  auto d = ConLineas();
  sim.GuionarComando("2", SimuladorBMC::Falla::Rechazo);
  PagosFiscales p{};
  // The slot decides the command: slot i goes out as "2" and the two-digit i + 1, so p[0] travels
  // as "201" and p[4] as "205".
  p[0] = MB("20");
  p[4] = MB("7.70");
  EXPECT_FALSE(d->Totalizar(false, 0, p, Monto()));
  // The other payment still goes, the closing payment does not.
  EXPECT_EQ(Veces("201", false), 1);
  EXPECT_EQ(Veces("205", false), 1);
  EXPECT_EQ(Veces("102", false), 0);
  EXPECT_EQ(sim.DocumentosCerrados(), 0);
  EXPECT_GT(d->EstadoDocumento(), 0);
  d.reset();
  EXPECT_TRUE(sim.EsperarComando("7"));
  EXPECT_EQ(sim.DocumentosCancelados(), 1);
}

TEST_F(PagosBMCTest, ElPagoDeCierreSoloCubreElRedondeo) {
  struct Caso {
    const char* pagado;
    bool ok;
    bool cierre;  // "102" sent
  };
  // Against 27.70, a payment of 27.69 leaves 0.01 and "102" absorbs it; 27.60 leaves 0.10, so
  // Totalizar fails and the invoice stays open. Paying 30 closes without "102".
  const Caso casos[] = {
      {"27.70", true, false},
      {"30", true, false},
      {"27.69", true, true},   // one cent short: the printer rounds
      {"27.60", false, false},  // ten cents short is not rounding
      {"20", false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pagado);
    auto d = ConLineas();
    // The simulator and its count of closed documents outlive each case, so only the difference
    // tells whether this invoice was closed.
    const int antes = sim.DocumentosCerrados();
    PagosFiscales p{};
    p[0] = MB(c.pagado);
    EXPECT_EQ(d->Totalizar(false, 0, p, Monto()), c.ok);
    EXPECT_EQ(Veces("102", false), c.cierre ? 1 : 0);
    EXPECT_EQ(sim.DocumentosCerrados() - antes, c.ok ? 1 : 0);
    d.reset();
    if (!c.ok) EXPECT_TRUE(sim.EsperarComando("7"));
    EXPECT_FALSE(sim.DocumentoAbierto());
  }
}

// The whole 27.70 is outstanding here, yet "102" is sent: giving no payment at all asks for a
// plain close, whereas a partial payment of 20 is refused.
TEST_F(PagosBMCTest, SinPagosSeCierraConElComandoDeCierre) {
  auto d = ConLineas();
  ASSERT_TRUE(d->Totalizar(false, 0, PagosFiscales{}, Monto()));
  EXPECT_EQ(Comandos(), (QList<QByteArray>{"3", "S2", "102"}));
  EXPECT_EQ(sim.DocumentosCerrados(), 1);
}

TEST_F(PagosBMCTest, ElDescuentoGlobalVaTrasElSubtotal) {
  auto d = ConLineas();
  PagosFiscales p{};
  p[0] = MB("30");
  ASSERT_TRUE(d->Totalizar(false, 0, p, MB("10")));
  // The discount of 10 travels with two implied decimals and a minus sign, and it has to follow
  // the subtotal "3" directly, ahead of the payments.
  EXPECT_EQ(Comandos().mid(0, 2), (QList<QByteArray>{"3", "p-1000"}));
}

TEST_F(FallasBMCTest, LaClaveDelCajeroNoLlegaALaTraza) {
  {
    auto d = Driver();
    ASSERT_TRUE(d->AbrirCF());
    EXPECT_TRUE(d->CajeroIdentificado());
  }
  EXPECT_EQ(sim.Tramas().value(0), SimuladorBMC::Trama("505813"));
  // Read after the inner block, because the end-of-communication line is written only when the
  // driver is destroyed. The printer received the real key; the trace must show the mask.
  const QByteArray traza = ArchivoTraza();
  EXPECT_TRUE(traza.contains("<STX>5*****<ETX>")) << traza.constData();
  EXPECT_FALSE(traza.contains("5813"));
  EXPECT_TRUE(traza.contains("FIN DE COMUNICACION CON IMPRESORA FISCAL"));
}

TEST_F(FallasBMCTest, LaClaveDelCajeroSegunElAjuste) {
  struct Caso {
    qint64 numero;
    QString clave;
  };
  // A key is the number padded to five digits, from 0 to 99998. Both 99999 and negative numbers
  // give no key.
  const Caso casos[] = {{5813, QStringLiteral("05813")}, {0, QStringLiteral("00000")},
                        {99998, QStringLiteral("99998")}, {99999, QString()}, {-1, QString()}};
  for (const Caso& c : casos) EXPECT_EQ(AjustesBMC::ClaveDesdeNumero(c.numero), c.clave) << c.numero;
  // Without a key the cashier counts as identified and nothing is sent.
  AjustesBMC a;
  a.ClaveCajero = AjustesBMC::ClaveDesdeNumero(100000);
  auto d = Driver(a);
  ASSERT_TRUE(d->AbrirCF());
  EXPECT_TRUE(d->CajeroIdentificado());
  EXPECT_EQ(Veces("5", false), 0);
}

// Status bytes with the value of ENQ, ACK, NAK or a blank are read at their
// place in the status frame, never taken for control bytes or trimmed.
TEST_F(FallasBMCTest, LosBytesDeEstadoSeLeenPorPosicion) {
  struct Caso {
    quint8 s1, s2;
    bool fiscal, noFiscal, ocupada;
    int nivel;
  };
  const Caso casos[] = {
      {0x05, 0x40, true, false, true, EstadoBMC::kOcupada},
      {0x06, 0x40, false, true, true, EstadoBMC::kOcupada},
      {0x15, 0x40, true, false, true, EstadoBMC::kOcupada},
      {0x20, 0x40, false, false, false, EstadoBMC::kSinError},
      {0x20, 0x60, false, false, false, EstadoBMC::kFalla},
      {0x02, 0x41, false, true, false, EstadoBMC::kAviso},
  };
  auto d = Driver();
  // One driver reads all the rows, so each reading must replace the previous one completely: 0x20
  // after 0x15 has to clear the document and busy flags.
  for (const Caso& c : casos) {
    sim.FijarEstado(c.s1, c.s2);
    ASSERT_TRUE(d->Enlace().LeerEstado({}, false)) << std::hex << int(c.s1);
    const EstadoBMC& e = d->Enlace().Estado();
    EXPECT_EQ(e.S1, c.s1);
    EXPECT_EQ(e.S2, c.s2);
    EXPECT_EQ(e.EnTransaccionFiscal, c.fiscal) << std::hex << int(c.s1);
    EXPECT_EQ(e.EnTransaccionNoFiscal, c.noFiscal) << std::hex << int(c.s1);
    EXPECT_EQ(e.OcupadoBufferFull, c.ocupada) << std::hex << int(c.s1);
    EXPECT_EQ(d->Enlace().NivelError(), c.nivel) << std::hex << int(c.s1);
  }
}

TEST_F(FallasBMCTest, SinEstadoNoSeEmpiezaElDocumento) {
  sim.GuionarComando("!", SimuladorBMC::Falla::Ninguna);
  auto d = Driver();
  // The port is closed before the path changes, so the failed opening leaves the driver with no
  // connection. A status that cannot be read counts as kFalla, and AbrirCF stops there.
  d->CerrarPuerto();
  d->Puerto(QStringLiteral("/dev/null-no-existe"));
  EXPECT_FALSE(d->AbrirPuerto());
  EXPECT_FALSE(d->AbrirCF());
  EXPECT_EQ(d->Enlace().NivelError(), EstadoBMC::kFalla);
  EXPECT_TRUE(d->Traza().textos().join('\n').contains(QStringLiteral("Error crítico al abrir el puerto")));
}

TEST_F(FallasBMCTest, UnDocumentoAbiertoSeAbortaSoloSiElOperadorLoDice) {
  sim.FijarEstado(0x21, 0x40);  // a fiscal document open
  auto d = Driver();
  operador.respuestas = {vb::No};
  EXPECT_FALSE(d->AbrirCF());
  EXPECT_TRUE(operador.Pregunto(QStringLiteral("tiene un ticket abierto sin finalizar")));
  EXPECT_EQ(Veces("7", false), 0);
  // Nothing at all may be sent after No, neither the cancel nor the start of a new invoice. The
  // status exchange that finds the open document does not appear in Comandos().
  EXPECT_TRUE(Comandos().isEmpty());
}
TEST_F(FallasBMCTest, LaEsperaDeRespuestaCreceConElFactor) {
  for (qint32 factor : {1, 2, 3}) {
    SCOPED_TRACE(factor);
    auto reloj = std::make_unique<RelojBMCDePrueba>();
    // The driver takes ownership of the clock, so this plain pointer is good only while d lives,
    // that is, within one turn of the loop.
    RelojBMCDePrueba* r = reloj.get();
    r->paso = 3000;
    ImpresoraBMC d(std::make_unique<PuertoSerieQt>(), std::move(reloj), &operador, AjustesBMC(), QString());
    d.Puerto(sim.Ruta());
    ASSERT_TRUE(d.AbrirPuerto());
    d.FactorTimeout(factor);
    // Taken after the port is open, so time spent on opening does not count as waiting for the
    // answer.
    const qint64 inicio = r->t_;
    qint64 alPreguntar = -1;
    operador.preguntas.clear();
    operador.alPreguntar = [&] { alPreguntar = r->t_ - inicio; };
    sim.Guionar(SimuladorBMC::Falla::Silencio);
    EXPECT_FALSE(d.AbrirGaveta());
    EXPECT_TRUE(operador.Pregunto(QStringLiteral("¿Desea seguir esperando?")));
    EXPECT_GE(alPreguntar, 18000 * factor);
    // The fake clock moves in steps of 3000, hence the margin of two steps. With factor 2 the
    // question must come at 36000 or later and before 42000. If it never came, alPreguntar would
    // still be -1 and the lower bound would fail.
    EXPECT_LT(alPreguntar, 18000 * factor + 2 * r->paso);
    // The callback refers to locals of this turn and must be removed before they go away, since
    // operador lives on.
    operador.alPreguntar = nullptr;
  }
}
}  // namespace
