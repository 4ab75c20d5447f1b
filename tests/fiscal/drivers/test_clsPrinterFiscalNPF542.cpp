// The NPF542 driver's documents and reports on the simulated printer.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <thread>

#include "MensajesGuionados.h"
#include "PruebaNPF542.h"
#include "drivers/RelojMonotonoSistema.h"
#include "drivers/npf542/EntornoDriverNPF542.h"
#include "familias/RegistroRutinasFamilias.h"
#include "formato/FormatoValores.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"

namespace {

// Dereferences the parse result unchecked, so the literals given here and to TF have to parse: a
// point for the decimals and no grouping, as in "4115.25".
Monto MF(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto TF(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }
// Pads on the right only. "Pan" at width 20 gets 17 blanks, while a text already longer than ancho
// comes back whole, so expected descriptions must be given here as the driver shortens them.
QString Relleno(const QString& s, int ancho) { return s + QString(ancho - s.size(), QLatin1Char(' ')); }

// Amounts come in as text so that they reach Monto exactly, without passing through a binary
// double. The discount is per unit, and the exempt, return and description flags keep their
// defaults until a test sets them.
LineaDocumentoFiscal Linea(const QString& descripcion, const char* cantidad, const char* precio, const char* tasa,
                           const char* descuento = "0") {
  LineaDocumentoFiscal l;
  l.Descripcion = descripcion;
  l.Cantidad = MF(cantidad);
  l.PrecioUnit = MF(precio);
  l.Alicuota = TF(tasa);
  l.DescuentoUnitario = MF(descuento);
  return l;
}

// Loads three rates before each test. The slot a rate sits in becomes the digit after the L of a
// line's frame: 0.16 prints as L1, 0.08 as L2 and 0.31 as L3. The expected frames below depend on
// this order.
class NPF542Test : public DriverNPF542Test {
 protected:
  void SetUp() override {
    DriverNPF542Test::SetUp();
    driver->Tasa1Alicuota(TF("0.16"));
    driver->Tasa2Alicuota(TF("0.08"));
    driver->Tasa3Alicuota(TF("0.31"));
  }
};

// Sends one sale through the whole cycle of opening, header, lines and payments, and compares what
// the printer executed frame by frame, so a change in order, padding or field width shows up here.
TEST_F(NPF542Test, UnaVentaTramaPorTrama) {
  EncabezadoDocumentoFiscal h;
  h.Nombre = QStringLiteral("Comercial Andes");
  h.RIF = QStringLiteral("J-12345678-9");
  h.Direccion = QStringLiteral("Av. Bolívar 12");
  h.Vendedor = QStringLiteral("Ana");
  ASSERT_TRUE(driver->AbrirCF());
  ASSERT_TRUE(driver->DatosEncabezado(h));
  ASSERT_TRUE(driver->PasarLinea(Linea(QStringLiteral("Queso blanco"), "3", "4115.25", "0.16")));
  // The line carries the 0.16 rate and is also marked exempt: the flag wins, and the frame goes
  // out as LE, not L1. Its discount of 2 on one unit follows in a frame of its own, ME with
  // 0000000200.
  LineaDocumentoFiscal exenta = Linea(QStringLiteral("Harina"), "1", "10", "0.16", "2");
  exenta.Exento = true;
  ASSERT_TRUE(driver->PasarLinea(exenta));
  ASSERT_TRUE(driver->PasarLinea(Linea(QStringLiteral("Pan"), "1", "5", "0.31")));
  // The position in the array picks the payment's name: 0 prints as Efectivo and 8 as T.Debito.
  // Positions left at zero send no frame. The sum, 4050, is far below the 12345.75 of the first
  // line alone, and Totalizar accepts it, so it does not compare payments with lines.
  PagosFiscales pagos{};
  pagos[0] = MF("50");
  pagos[8] = MF("4000");
  ASSERT_TRUE(driver->Totalizar(false, 0, pagos, Monto())) << driver->UltimoErrorString().toStdString();

  // Built with the formatter itself and not written as a literal, so the test does not tie itself
  // to particular separators.
  const QString precio = FormatoValores::formatear(MF("4115.25"), QStringLiteral("#,##0.00"));
  const QStringList esperado = {
      QStringLiteral("K"),
      QStringLiteral("UNComercial Andes"),
      QStringLiteral("UNRIF: J-12345678-9"),
      QStringLiteral("UNAv. Bol\u00A1var 12"),
      QStringLiteral("UNVendedor: Ana"),
      QStringLiteral("UN") + QString(40, QLatin1Char('-')),
      QStringLiteral("L1") + Relleno(QStringLiteral("Queso blanco"), 20) + QStringLiteral("0001234575"),
      QStringLiteral("UN##Cant: 3 P.U.: ") + precio + QStringLiteral("##"),
      QStringLiteral("LE") + Relleno(QStringLiteral("Harina"), 20) + QStringLiteral("0000001000"),
      QStringLiteral("ME") + Relleno(QStringLiteral("Descuento"), 20) + QStringLiteral("0000000200"),
      QStringLiteral("L3") + Relleno(QStringLiteral("Pan"), 20) + QStringLiteral("0000000500"),
      QStringLiteral("N"),
      QStringLiteral("P") + Relleno(QStringLiteral("Efectivo"), 16) + QStringLiteral("000000000005000"),
      QStringLiteral("P") + Relleno(QStringLiteral("T.Debito"), 16) + QStringLiteral("000000000400000"),
      QStringLiteral("Q"),
  };
  EXPECT_EQ(Hechos(), esperado);
  EXPECT_EQ(sim.DocumentosEmitidos(), 1);
  // State 0 means that no document is open, so the driver will not try to cancel this one when it
  // ends.
  EXPECT_EQ(driver->EstadoDocumento(), 0);
  EXPECT_TRUE(operador.preguntas.empty());
  // Every frame went once.
  EXPECT_EQ(sim.Tramas().size(), esperado.size());
}

// A credit note opens with the same K and uses the same line frames as a sale. What differs is the
// end: R and S, with no N, P or Q.
TEST_F(NPF542Test, UnaNotaDeCreditoConPagoDirecto) {
  EncabezadoDocumentoFiscal h;
  h.Vendedor = QStringLiteral("def");  // the built-in user is never printed
  ASSERT_TRUE(driver->DatosEncabezado(h));
  // The word Total does not reach the printer as written: the driver sends "tot.." in its place
  // and leaves the rest of the description alone.
  LineaDocumentoFiscal l = Linea(QStringLiteral("Total devuelto"), "1", "12.5", "0.08");
  l.EsDevolucion = true;
  ASSERT_TRUE(driver->PasarLinea(l));
  // A returned line keeps its negative quantity: it is the document's sign.
  LineaDocumentoFiscal negativa = Linea(QStringLiteral("Queso"), "-3", "4115.25", "0.16");
  negativa.EsDevolucion = true;
  ASSERT_TRUE(driver->PasarLinea(negativa));
  // State 2 is what returned lines leave open. The flag EsDevolucion on the line selects it, as no
  // opening call was made before.
  EXPECT_EQ(driver->EstadoDocumento(), 2);
  // This payment is handed over and yet produces no P frame in the expected list.
  PagosFiscales pagos{};
  pagos[0] = MF("12.5");
  ASSERT_TRUE(driver->Totalizar(true, 1, pagos, Monto()));
  // The negative quantity is sent without its sign: -3 x 4115.25 gives 0001234575 and the text
  // says "Cant: 3", since the document type already marks it as a return.
  EXPECT_EQ(Hechos(), (QStringList{QStringLiteral("K"),
                                   QStringLiteral("L2") + Relleno(QStringLiteral("tot.. devuelto"), 20) +
                                       QStringLiteral("0000001250"),
                                   QStringLiteral("L1") + Relleno(QStringLiteral("Queso"), 20) +
                                       QStringLiteral("0001234575"),
                                   QStringLiteral("UN##Cant: 3 P.U.: ") +
                                       FormatoValores::formatear(MF("4115.25"), QStringLiteral("#,##0.00")) +
                                       QStringLiteral("##"),
                                   QStringLiteral("R"), QStringLiteral("S")}));
  EXPECT_EQ(sim.DocumentosEmitidos(), 1);
}

// The report letter is taken in either case, as "x" sends X. A Z is wrapped in two reads of the
// counter (^), one before and one after, and UltimoZLeido keeps the later one. A letter other than
// X or Z is refused with nothing sent.
TEST_F(NPF542Test, ReportesXYZ) {
  ASSERT_TRUE(driver->ReporteCierre(QStringLiteral("x"), 0));
  EXPECT_EQ(Hechos(), QStringList{QStringLiteral("X")});
  sim.Olvidar();
  ASSERT_TRUE(driver->ReporteCierre(QStringLiteral("Z"), 0));
  EXPECT_EQ(Hechos(), (QStringList{QStringLiteral("^"), QStringLiteral("Z"), QStringLiteral("^")}));
  EXPECT_EQ(driver->UltimoZLeido(), 42);
  sim.Olvidar();
  EXPECT_FALSE(driver->ReporteCierre(QStringLiteral("Y"), 0));
  EXPECT_TRUE(sim.Tramas().isEmpty());
}

// A Z counts as done only when the printer's Z counter moved on; it is
// never sent a second time.
TEST_F(NPF542Test, ElZSeConfirmaPorSuContador) {
  // The first two faults strike after the printer has done the work and spoil only its answer; the
  // last two leave the Z undone. From the answer alone the driver cannot tell a lost reply from
  // silence, so hecho has to come from comparing counters.
  struct {
    const char* nombre;
    SimuladorNPF542::Falla falla;
    bool hecho;
  } casos[] = {
      {"respuesta perdida, hecho", SimuladorNPF542::Falla::PerderRespuesta, true},
      {"respuesta cortada, hecho", SimuladorNPF542::Falla::CortarRespuesta, true},
      {"silencio, no hecho", SimuladorNPF542::Falla::Silencio, false},
      {"NAK, no hecho", SimuladorNPF542::Falla::NAK, false},
  };
  for (const auto& c : casos) {
    sim.Olvidar();
    // Read again in each round because the first two cases really advance the counter.
    const qint32 antes = sim.UltimoZ();
    sim.Guionar(SimuladorNPF542::Falla::Ninguna);  // the counter before
    // Scripted faults are used up one per frame. The fault-free entry above goes to the first ^,
    // so this one lands on the Z itself.
    sim.Guionar(c.falla);
    EXPECT_EQ(driver->ReporteCierre(QStringLiteral("Z"), 0), c.hecho) << c.nombre;
    // Counts the frames that arrived, not the commands executed: in the silent and NAK cases the Z
    // arrives once and is not executed, and a retry would be visible only here.
    int zetas = 0;
    // Compares the whole frame, STX Z ETX. The escape \x02 ends where it should because Z is not a
    // hexadecimal digit.
    for (const QByteArray& t : sim.Tramas())
      if (t == QByteArray("\x02Z\x03")) ++zetas;
    EXPECT_EQ(zetas, 1) << c.nombre;
    EXPECT_EQ(sim.UltimoZ(), c.hecho ? antes + 1 : antes) << c.nombre;
    if (c.hecho)
      EXPECT_EQ(driver->UltimoZLeido(), antes + 1) << c.nombre;
    else
      EXPECT_TRUE(driver->UltimoErrorString().contains(QStringLiteral("reporte Z"))) << c.nombre;
  }
}

// When an answer is lost the driver cannot know whether the line was printed. Sending it again
// could print it twice, so it cancels the document with O and reports the failure.
TEST_F(NPF542Test, UnaRespuestaPerdidaAMitadDeDocumentoLoAnulaSinRepetirNada) {
  ASSERT_TRUE(driver->PasarLinea(Linea(QStringLiteral("Uno"), "1", "1", "0.16")));
  // The next frame is the line "Dos": the printer executes it, which is why it appears in Hechos,
  // but the driver never hears back.
  sim.Guionar(SimuladorNPF542::Falla::PerderRespuesta);
  EXPECT_FALSE(driver->PasarLinea(Linea(QStringLiteral("Dos"), "1", "2", "0.16")));
  EXPECT_EQ(driver->EstadoDocumento(), 0);
  EXPECT_FALSE(driver->RespuestaPerdida());  // never offered for a resend
  EXPECT_TRUE(driver->UltimoErrorString().contains(QStringLiteral("el documento se anuló")))
      << driver->UltimoErrorString().toStdString();
  // Done before the comparison so that a second O sent by the destructor would appear in the list
  // below.
  driver.reset();  // nothing more when the driver ends
  EXPECT_EQ(Hechos(), (QStringList{QStringLiteral("K"),
                                   QStringLiteral("L1") + Relleno(QStringLiteral("Uno"), 20) + QStringLiteral("0000000100"),
                                   QStringLiteral("L1") + Relleno(QStringLiteral("Dos"), 20) + QStringLiteral("0000000200"),
                                   QStringLiteral("O")}));
  // Counts the raw frames as well: four arrived and four were executed, so no frame was repeated.
  EXPECT_EQ(sim.Tramas().size(), 4);
  EXPECT_EQ(sim.DocumentosAnulados(), 1);
  EXPECT_EQ(sim.DocumentosEmitidos(), 0);
  EXPECT_FALSE(operador.Pregunto(QStringLiteral("Error al enviar comando.")));
}

// The lost answer is the one to K, so the driver has no confirmation that anything was opened. It
// still sends O, because the printer may hold an open document, and here it does. The line itself
// is not sent.
TEST_F(NPF542Test, SiSePierdeLaRespuestaDeLaAperturaElDocumentoSeAnula) {
  sim.Guionar(SimuladorNPF542::Falla::PerderRespuesta);
  EXPECT_FALSE(driver->PasarLinea(Linea(QStringLiteral("Uno"), "1", "1", "0.16")));
  EXPECT_EQ(driver->EstadoDocumento(), 0);
  driver.reset();
  EXPECT_EQ(Hechos(), (QStringList{QStringLiteral("K"), QStringLiteral("O")}));
  EXPECT_FALSE(sim.DocumentoAbierto());
}

TEST_F(NPF542Test, UnPagoPerdidoNoCierraElDocumento) {
  ASSERT_TRUE(driver->PasarLinea(Linea(QStringLiteral("Uno"), "1", "1", "0.16")));
  PagosFiscales pagos{};
  pagos[0] = MF("1");
  // A second payment is given to show that the sequence stops at the first one that fails: no P
  // frame follows the one for Efectivo.
  pagos[12] = MF("5");
  sim.Guionar(SimuladorNPF542::Falla::Ninguna);  // N
  sim.Guionar(SimuladorNPF542::Falla::PerderRespuesta);
  EXPECT_FALSE(driver->Totalizar(false, 0, pagos, Monto()));
  const QStringList hechos = Hechos();
  ASSERT_GE(hechos.size(), 2);
  // Looks only at the last three frames, those of Totalizar. The amount 1 goes as 000000000000100,
  // and then O takes the place of the closing Q.
  EXPECT_EQ(hechos.mid(hechos.size() - 3),
            (QStringList{QStringLiteral("N"),
                         QStringLiteral("P") + Relleno(QStringLiteral("Efectivo"), 16) + QStringLiteral("000000000000100"),
                         QStringLiteral("O")}));
  EXPECT_EQ(sim.DocumentosEmitidos(), 0);
}

// Destroying the driver with a document open is what triggers the cancellation here; no call asks
// for it.
TEST_F(NPF542Test, UnDocumentoAbiertoSeAnulaAlTerminarElDriver) {
  ASSERT_TRUE(driver->PasarLinea(Linea(QStringLiteral("Uno"), "1", "1", "0")));
  EXPECT_TRUE(sim.DocumentoAbierto());
  driver.reset();
  EXPECT_EQ(Hechos().last(), QStringLiteral("O"));
  EXPECT_FALSE(sim.DocumentoAbierto());
  EXPECT_EQ(sim.DocumentosAnulados(), 1);
}

// What the printer would print wrongly is refused before any frame.
TEST_F(NPF542Test, LoQueLaImpresoraNoPuedeImprimirSeRechazaAntesDeEnviar) {
  // Each bad line is tried in two ways: after a good line in VerificarCampos, which must refuse
  // the document as a whole, and alone in PasarLinea, which must refuse it without opening a
  // document. The wide cases rely on the multiplication: 60000000.00 fills 10 digits in cents, but
  // twice that is 12000000000, which needs 11. The discount is likewise multiplied by the quantity
  // before it is measured.
  struct {
    const char* nombre;
    LineaDocumentoFiscal linea;
    const char* error;
  } casos[] = {
      {"alicuota desconocida", Linea(QStringLiteral("Vino"), "1", "10", "0.12"), "no está programada"},
      {"cantidad negativa en una venta", Linea(QStringLiteral("Devuelto"), "-3", "4115.25", "0.16"),
       "cantidad negativa"},
      {"monto demasiado ancho", Linea(QStringLiteral("Tractor"), "2", "60000000", "0.16"), "no cabe"},
      {"descuento demasiado ancho", Linea(QStringLiteral("Tractor"), "2", "1", "0.16", "60000000"), "no cabe"},
  };
  for (const auto& c : casos) {
    EXPECT_FALSE(driver->VerificarCampos({}, {Linea(QStringLiteral("Bien"), "1", "1", "0.16"), c.linea}, {}, Monto()))
        << c.nombre;
    EXPECT_TRUE(driver->UltimoErrorString().contains(QString::fromUtf8(c.error)))
        << c.nombre << ": " << driver->UltimoErrorString().toStdString();
    EXPECT_FALSE(driver->PasarLinea(c.linea)) << c.nombre;
    // State 0 shows that the check comes before the opening: had K gone first, a refused line
    // would leave a document to cancel.
    EXPECT_EQ(driver->EstadoDocumento(), 0) << c.nombre;
  }
  PagosFiscales anchos{};
  // Fourteen digits plus two decimals make 16, one more than the 15 of a payment frame.
  anchos[5] = MF("99999999999999");
  EXPECT_FALSE(driver->VerificarCampos({}, {}, anchos, Monto()));
  // The last argument is a discount on the whole document. An amount other than zero is refused
  // here and also by Totalizar, for a caller that skipped the check.
  EXPECT_FALSE(driver->VerificarCampos({}, {}, {}, MF("5")));
  EXPECT_TRUE(driver->UltimoErrorString().contains(QStringLiteral("descuentos globales")));
  EXPECT_FALSE(driver->Totalizar(false, 0, {}, MF("5")));
  // Holds for the entire test so far: no refusal above cost a single frame.
  EXPECT_TRUE(sim.Tramas().isEmpty());
  // A rate equal to two of the printer's rates takes the later code; 0 is
  // exempt.
  driver->Tasa2Alicuota(TF("0.16"));
  // After the change, slots 1 and 2 both hold 0.16, and the code returned is 2.
  EXPECT_EQ(driver->CodigoTasa(TF("0.16")), std::optional<char>('2'));
  EXPECT_EQ(driver->CodigoTasa(TF("0")), std::optional<char>('E'));
  EXPECT_EQ(driver->CodigoTasa(TF("0.31")), std::optional<char>('3'));
  // No slot holds 0.12, so there is no code to send; this is the case behind the message "no está
  // programada".
  EXPECT_EQ(driver->CodigoTasa(TF("0.12")), std::nullopt);
}

TEST_F(NPF542Test, LeerInfoTomaContadoresSerialYUltimoZ) {
  // The arguments are the document counter, the documents of the day and the last Z. The
  // expectations read the first of them through both NumeroCF and NumeroNC, as sales and credit
  // notes share it.
  sim.EstablecerContadores(1234, 5, 77);
  sim.EstablecerSerial("CPL0000099");
  ASSERT_TRUE(driver->LeerInfo());
  EXPECT_EQ(driver->NumeroCF(), 1234);
  EXPECT_EQ(driver->NumeroNC(), 1234);
  EXPECT_EQ(driver->NumeroCFDia(), 5);
  EXPECT_EQ(driver->SerialImpresora(), QStringLiteral("CPL0000099"));
  EXPECT_EQ(driver->UltimoZLeido(), 77);
  // Two queries are needed: c brings the block with counters and serial, and ^ brings the last Z.
  EXPECT_EQ(Hechos(), (QStringList{QStringLiteral("c"), QStringLiteral("^")}));
}

TEST_F(NPF542Test, RangoDeZ) {
  // Both ends are tested from outside, 1856 and 0, against the accepted range of 1 to 1855. The
  // operator is told, and nothing reaches the printer.
  EXPECT_FALSE(driver->ReporteZRango(1, 1856));
  EXPECT_TRUE(operador.Pregunto(QStringLiteral("Se debe especificar un número de reporte Z entre 1 y 1855")));
  EXPECT_FALSE(driver->ReporteZRango(0, 3));
  EXPECT_TRUE(sim.Tramas().isEmpty());
  // The bounds are checked one by one and not against each other, so a range from 12 down to 3 is
  // sent as given, each number in four digits.
  ASSERT_TRUE(driver->ReporteZRango(12, 3));
  EXPECT_EQ(Hechos(), QStringList{QStringLiteral("W00120003")});
}

TEST_F(NPF542Test, DocumentoNoFiscalGavetaYMemoriaPorFechas) {
  // An empty text counts as success and prints nothing, not even the opening T.
  ASSERT_TRUE(driver->ImprimirDNF(QString()));
  EXPECT_TRUE(sim.Tramas().isEmpty());
  // The text is split at carriage returns and line feeds and empty pieces are dropped, so the run
  // of breaks between the words yields no blank line. Each piece is padded to the 40 columns of
  // the paper text and sent between T and the closing [.
  ASSERT_TRUE(driver->ImprimirDNF(QStringLiteral("Hola\r\n\r\rMundo")));
  EXPECT_EQ(Hechos(), (QStringList{QStringLiteral("T"), QStringLiteral("UN") + Relleno(QStringLiteral("Hola"), 40),
                                   QStringLiteral("UN") + Relleno(QStringLiteral("Mundo"), 40), QStringLiteral("[")}));
  sim.Olvidar();
  ASSERT_TRUE(driver->AbrirGaveta());
  // The two dates are joined as day, month and two-digit year: 011226 and 281226. The time of day
  // plays no part.
  ASSERT_TRUE(driver->ReporteFiscalFecha(QDateTime(QDate(2026, 12, 1), QTime()), QDateTime(QDate(2026, 12, 28), QTime())));
  EXPECT_EQ(Hechos(), (QStringList{QStringLiteral("_"), QStringLiteral("b011226281226")}));
}

TEST_F(NPF542Test, ReciboDeCaja) {
  PagosFiscales pagos{};
  // The sign is dropped in the frame: -20 goes as 000000002000. The frame starts with 9 and the
  // position plus one in three digits, so position 0 gives 9001 and position 4 gives 9005; the
  // amount takes 12 digits and t ends the receipt.
  pagos[0] = MF("-20");
  pagos[4] = MF("3.5");
  ASSERT_TRUE(driver->Recibo(true, pagos));
  EXPECT_EQ(Hechos(), (QStringList{QStringLiteral("9001000000002000"), QStringLiteral("9005000000000350"),
                                   QStringLiteral("t")}));
  sim.Olvidar();
  EXPECT_TRUE(driver->Recibo(false, {}));
  EXPECT_TRUE(sim.Tramas().isEmpty());
}

// The controller with printer type 2 prints a sale on the simulated
// printer through the NPF542 routine and this driver.
TEST(ControladorNPF542, ElControladorImprimeUnaVentaEnElSimulador) {
  SimuladorNPF542 sim;
  ASSERT_TRUE(sim.valido());
  sim.EstablecerContadores(500, 3, 9);
  const QString ruta = sim.Ruta();
  RegistrarRutinasFamilias();
  // The registration is global to the process. Whatever port name the controller asks for, the
  // lambda answers with the simulator's path, so the port 3 configured below is never opened. The
  // path is captured by value because the factory may run later than this statement.
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kNPF542, [ruta]() -> std::unique_ptr<IImpresoraFiscal> {
    auto puerto = std::make_unique<PuertoSerieQt>([ruta](const QString&) { return ruta; });
    return std::make_unique<clsPrinterFiscalNPF542>(std::move(puerto), std::make_unique<RelojMonotonoSistema>(),
                                                    nullptr, QString());
  });
  ConfiguracionImpresionFiscal cfg;
  cfg.Habilitada = true;
  cfg.Tipo = TipoImpresoraFiscal::kNPF542;
  cfg.Puerto = 3;
  ControladorImpresoraFiscal c(cfg);
  VentaFiscal& v = c.Venta;
  v.Encabezado.idVenta = 7001;
  v.Encabezado.SubTotal = MF("200");
  v.Encabezado.GranTotal = MF("232");
  v.ClienteNombre = QStringLiteral("Comercial Andes");
  v.ClienteRIF = QStringLiteral("J-12345678-9");
  RenglonVentaFiscal r;
  r.idItem = QStringLiteral("A1");
  r.Descripcion = QStringLiteral("Artículo A1");
  r.Cant = MF("2");
  r.PrecioUnitario = MF("100");
  r.AlicuotaImpuesto = TF("0.16");
  v.Renglones.push_back(r);
  v.Pagos.HayPagos = true;
  v.Pagos.Efectivo = MF("232");
  v.Pagos.EfectivoEntregado = MF("250");
  c.Tasas = {TF("0.16"), TF("0.08"), TF("0.31")};
  // The result is kept and the factory is unregistered before the first assertion: ASSERT_TRUE
  // leaves the function on failure and would otherwise leave a factory pointing at a simulator
  // that no longer exists.
  const bool ok = c.ImprimirFiscal();
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kNPF542, {});
  ASSERT_TRUE(ok) << c.Log().toStdString();
  EXPECT_EQ(sim.DocumentosEmitidos(), 1);
  EXPECT_EQ(sim.DocumentosAnulados(), 0);
  // The counter was set to 500 and the sale issued one document. The last Z stays at 9, since a
  // sale does not move it.
  EXPECT_EQ(c.NumeroCF, 501);
  EXPECT_EQ(c.UltimoZ, 9);
  EXPECT_EQ(c.NumeroSerialImpresora, QStringLiteral("CPL0012345"));
  // Only the first letter of each command is compared, which is enough for the order. The U after
  // the L is the quantity text, sent because the quantity is 2. The final c and ^ show that the
  // controller reads the counters after the document is closed, which is how it learns its number.
  QStringList letras;
  for (const QByteArray& e : sim.Ejecutados()) letras << QString(QLatin1Char(e.at(0)));
  EXPECT_EQ(letras, (QStringList{"K", "U", "U", "U", "L", "U", "N", "P", "Q", "c", "^"})) << letras.join(' ').toStdString();
}

}  // namespace

namespace {

TEST_F(NPF542Test, LeerInfoSinSus29LineasFalla) {
  // One line too few and one too many. Either makes the reading fail before the Z is asked for, so
  // ^ is not sent and the last Z stays at -1, its value when unknown.
  for (int lineas : {28, 30}) {
    sim.Olvidar();
    sim.EstablecerLineasInformacion(lineas);
    EXPECT_FALSE(driver->LeerInfo()) << lineas;
    EXPECT_EQ(driver->UltimoZLeido(), -1) << lineas;
    EXPECT_EQ(Hechos(), QStringList{QStringLiteral("c")}) << lineas;
  }
}

// The description is cut at a word, not at column 20: "Aceite de oliva extra" would need 21
// characters, so "extra" moves whole to the text that follows. That remainder takes the place of
// TextoExtra, which is not printed.
TEST_F(NPF542Test, DescripcionCompletaPasaElRestoComoTexto) {
  LineaDocumentoFiscal l = Linea(QStringLiteral("Aceite de oliva extra virgen"), "1", "10", "0.16");
  l.SoloDescripcionCompleta = true;
  l.TextoExtra = QStringLiteral("se reemplaza");
  ASSERT_TRUE(driver->PasarLinea(l));
  const QStringList hechos = Hechos();
  ASSERT_EQ(hechos.size(), 3);
  EXPECT_EQ(hechos.at(1), QStringLiteral("L1") + Relleno(QStringLiteral("Aceite de oliva"), 20) +
                              QStringLiteral("0000001000"));
  EXPECT_EQ(hechos.at(2), QStringLiteral("UNextra virgen"));
}

TEST_F(NPF542Test, ElPuertoOcupadoSePreguntaHastaQueSeCancela) {
  driver.reset();  // frees the simulator's port
  auto otro = Crear();
  otro->Puerto(dir.filePath(QStringLiteral("no-hay")));
  // One answer per attempt: each Retry leads to another try and another question, and Cancel ends
  // the loop with false. That makes three questions.
  operador.respuestas = {vb::Retry, vb::Retry, vb::Cancel};
  EXPECT_FALSE(otro->LoopAbrirPuerto(false));
  ASSERT_EQ(operador.preguntas.size(), 3u);
  EXPECT_EQ(operador.preguntas.at(0), QStringLiteral("El puerto de esta impresora fiscal esta ocupado."));
  EXPECT_EQ(operador.estilos.at(0), vb::RetryCancel | vb::Exclamation);
  // Silenced (the customer display) it only tries.
  operador.preguntas.clear();
  EXPECT_FALSE(otro->LoopAbrirPuerto(true));
  EXPECT_TRUE(operador.preguntas.empty());
  // The same driver object recovers once its port is changed; the earlier failures leave nothing
  // behind that blocks it.
  otro->Puerto(sim.Ruta());
  EXPECT_TRUE(otro->LoopAbrirPuerto(false));
  EXPECT_TRUE(otro->ChequearConexionImpresora());
  EXPECT_TRUE(operador.preguntas.empty());
}

TEST(TrazaNPF542, VaALaCarpetaDeDocumentosConElNombreDelProducto) {
  const QString ruta = clsPrinterFiscalNPF542::RutaTrazaPredeterminada();
  EXPECT_TRUE(ruta.endsWith(QStringLiteral("_NPF542TRACE.txt"))) << ruta.toStdString();
  EXPECT_FALSE(ruta.startsWith(QStringLiteral("C:"))) << ruta.toStdString();
}

// A lost answer in the middle of a sale, through the controller: the
// cashier, asked whether to keep waiting, says no; the document fails and
// is cancelled, no line is printed twice, and the controller is not offered
// a resend.
TEST(ControladorNPF542, UnaRespuestaPerdidaAnulaLaVentaSinImprimirDosVeces) {
  // Holds the answers for the questions the controller's driver asks; a single No is prepared
  // because a single question is expected.
  MensajesGuionados mensajes;
  mensajes.responder(vb::No);
  SimuladorNPF542 sim;
  ASSERT_TRUE(sim.valido());
  const QString ruta = sim.Ruta();
  RegistrarRutinasFamilias();
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kNPF542, [ruta]() -> std::unique_ptr<IImpresoraFiscal> {
    auto puerto = std::make_unique<PuertoSerieQt>([ruta](const QString&) { return ruta; });
    return std::make_unique<clsPrinterFiscalNPF542>(std::move(puerto), std::make_unique<RelojNPF542DePrueba>(),
                                                    nullptr, QString());
  });
  ConfiguracionImpresionFiscal cfg;
  cfg.Habilitada = true;
  cfg.Tipo = TipoImpresoraFiscal::kNPF542;
  cfg.Puerto = 1;
  ControladorImpresoraFiscal c(cfg);
  // Three items, so that the absence of the third proves that the sale stops at the failure in the
  // second.
  for (const char* item : {"A1", "A2", "A3"}) {
    RenglonVentaFiscal r;
    r.idItem = QString::fromLatin1(item);
    r.Descripcion = QStringLiteral("Artículo ") + r.idItem;
    r.Cant = MF("1");
    r.PrecioUnitario = MF("10");
    r.AlicuotaImpuesto = TF("0.16");
    c.Venta.Renglones.push_back(r);
  }
  c.Venta.Encabezado.SubTotal = MF("30");
  c.Venta.Encabezado.GranTotal = MF("34.8");
  c.Tasas = {TF("0.16"), TF("0.08"), TF("0.31")};
  // The script is matched to frames by position. It works because this sale has no customer data
  // and quantities of 1, so no U text comes between K and the lines; adding either would move the
  // fault to another frame.
  sim.Guionar(SimuladorNPF542::Falla::Ninguna);          // K
  sim.Guionar(SimuladorNPF542::Falla::Ninguna);          // A1
  sim.Guionar(SimuladorNPF542::Falla::PerderRespuesta);  // A2
  const bool ok = c.ImprimirFiscal();
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kNPF542, {});
  EXPECT_FALSE(ok);
  EXPECT_EQ(sim.DocumentosEmitidos(), 0);
  EXPECT_EQ(sim.DocumentosAnulados(), 1);
  QStringList letras;
  for (const QByteArray& e : sim.Ejecutados()) letras << QString(QLatin1Char(e.at(0)));
  EXPECT_EQ(letras, (QStringList{"K", "L", "L", "O"})) << letras.join(' ').toStdString();
  EXPECT_TRUE(c.Log().contains(QStringLiteral("el documento se anuló"))) << c.Log().toStdString();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("Aún se está esperando respuesta de la impresora, ¿Desea seguir esperando?"));
  EXPECT_EQ(mensajes.sinGuion(), 0);
}

}  // namespace


namespace {

// The driver runs on the printer's worker thread; its questions reach the
// prompt service on the main thread, which keeps serving its events.
TEST(EntornoDriverNPF542, LaPreguntaDesdeElHiloDeLaImpresoraSeHaceEnElPrincipal) {
  MensajesGuionados mensajes;
  mensajes.responder(vb::Retry);
  // Both are written by the worker and read here, hence atomic. The answer is stored before listo,
  // so seeing listo set guarantees that the answer is there.
  std::atomic<int> respuesta{0};
  std::atomic<bool> listo{false};
  std::thread hilo([&] {
    EntornoDriverNPF542 e;
    respuesta = e.Preguntar(QStringLiteral("El puerto de esta impresora fiscal esta ocupado."),
                            vb::RetryCancel | vb::Exclamation);
    listo = true;
  });
  QElapsedTimer t;
  t.start();
  while (!listo && t.elapsed() < 5000) QCoreApplication::processEvents();
  // Joining comes after the event loop on purpose. The worker waits inside Preguntar until this
  // thread serves its question, so joining first would leave each thread waiting for the other.
  hilo.join();
  EXPECT_EQ(respuesta.load(), int(vb::Retry));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Impresora Fiscal"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::RetryCancel | vb::Exclamation);
}

}  // namespace
