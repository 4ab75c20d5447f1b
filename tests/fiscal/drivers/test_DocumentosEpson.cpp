// The Epson driver's fiscal receipts and credit notes, frame by frame, on the
// simulated printer.
#include <QDate>
#include <QTime>

#include "PruebaDriverEpson.h"
#include "formato/FormatoValores.h"

namespace {

// Prints invoices and credit notes through the Epson driver and compares the fields of the frames
// the simulator received, where ~ stands for an empty field. DatosEncabezado stores the header;
// the opening frame leaves with the first PasarLinea, and the address and seller wait for the
// closing. The driver's state and totals are then checked against the printer's replies. Faults
// are queued with sim.Guionar, one per coming frame, so their order in a test has to follow the
// order of the frames. Tests that change ajustes do it before Crear.
EncabezadoDocumentoFiscal Encabezado() {
  EncabezadoDocumentoFiscal h;
  h.Nombre = QStringLiteral("Comercial Andes");
  h.RIF = QStringLiteral("J-12345678-9");
  h.Direccion = QStringLiteral("Av. Bolivar 12");
  h.Vendedor = QStringLiteral("ANA");
  h.Telefono = QStringLiteral("0212-5550000");
  return h;
}

// The defaults give a taxed line with no discount and no unit. An exempt line keeps the rate
// passed in; the driver is the one expected to send 0000 for it.
LineaDocumentoFiscal Linea(const char* desc, const char* cant, const char* precio, const char* tasa,
                           const char* descuento = "0", bool exento = false, const char* unidad = "") {
  LineaDocumentoFiscal l;
  l.Descripcion = QString::fromUtf8(desc);
  l.Cantidad = ME(cant);
  l.PrecioUnit = ME(precio);
  l.Alicuota = TE(tasa);
  l.DescuentoUnitario = ME(descuento);
  l.Exento = exento;
  l.AbreviaturaUnidad = QString::fromLatin1(unidad);
  return l;
}

class DocumentosEpsonTest : public PruebaDriverEpson {};

TEST_F(DocumentosEpsonTest, UnaVentaSaleTramaPorTramaEnSuOrden) {
  // exempt 4.50; rate 1: base 24.00 at 16 % with 3.84 of tax.
  sim.Contestar(0x43, {"", "", "450", "2400", "1600", "384", "0", "0", "0", "0", "0", "0"});
  Crear();
  ASSERT_TRUE(d->AbrirCF());
  EXPECT_EQ(d->SerialImpresora(), QStringLiteral("EPS0012345"));
  EXPECT_EQ(d->NumeroCF(), 100);
  EXPECT_EQ(d->NumeroCFDia(), 7);
  EXPECT_EQ(d->UltimoZLeido(), 42);
  EXPECT_EQ(d->NumeroNC(), 17);
  ASSERT_TRUE(d->DatosEncabezado(Encabezado()));
  ASSERT_TRUE(d->PasarLinea(Linea("Arroz", "2", "12.5", "0.16", "0.5", false, "KG")));
  ASSERT_TRUE(d->PasarLinea(Linea("Pan", "1.5", "3", "0.16", "0", true)));
  PagosFiscales pagos{};
  pagos[0] = ME("30");
  pagos[4] = ME("5");
  ASSERT_TRUE(d->TotalizarConNotas(false, 0, pagos, ME("10"), QStringLiteral("Gracias por su compra"), {}));
  EXPECT_EQ(d->UltimoComprobanteDia(), 101);
  EXPECT_EQ(d->EstadoDocumento(), clsPrinterFiscalEPSON::kNinguno);

  // Built with the same formatter as the driver's text, because the decimal separator may differ
  // between workstations.
  const QByteArray efectivo = "A|Efectivo: " + FormatoValores::formatear(ME("30"), QStringLiteral("0.00")).toLatin1() + "|S";
  const QByteArray cheque = "A|Cheque:   " + FormatoValores::formatear(ME("5"), QStringLiteral("0.00")).toLatin1() + "|S";
  // The three frames before @ come from AbrirCF. Quantities are in thousandths and prices in
  // cents. The line discount is the total for the line, 2 x 0.50 = 100 cents, with the item's
  // rate. The global discount travels as what is left to pay: 10 % off leaves 0.9, sent with eight
  // decimals as 90000000. Payments and texts go between the two E frames, and { is sent just
  // before the last one.
  const QList<QByteArray> esperadas{"8|N",
                                    "8|T",
                                    "\x80",
                                    "@|Comercial Andes|J-12345678-9|~|~|~|~|~|~",
                                    "B|(KG) Arroz|2000|1250|1600|M|~|~|~",
                                    "D|Descuento|100|P|1600",
                                    "B|Pan|1500|300|0000|M|~|~|~",
                                    "D|~|90000000|D",
                                    "C|~|~",
                                    "E|A",
                                    efectivo,
                                    cheque,
                                    "A|Direccion: Av. Bolivar 12|S",
                                    "A|Vendedor: ANA (CAJA1)|S",
                                    "A|Gracias por su compra|S",
                                    "{",
                                    "E|A"};
  const auto tramas = sim.Tramas();
  // An ASSERT, because the loop indexes the received frames by the expected count.
  ASSERT_EQ(tramas.size(), esperadas.size()) << Unidas(Formas());
  for (int i = 0; i < esperadas.size(); ++i)
    EXPECT_EQ(tramas.at(i), TramaEsperada(static_cast<quint8>(0x20 + i), esperadas.at(i)))
        << i << ": " << FormaDe(tramas.at(i)).toStdString();

  // These totals come from the reply to C. Cents turn back into amounts and 1600 into 0.16.
  Monto exento;
  std::array<TotalTasaImpresora, 3> tasas{};
  ASSERT_TRUE(d->TotalesObtenidosOK(exento, tasas));
  EXPECT_EQ(exento, ME("4.5"));
  EXPECT_EQ(tasas[0].BaseImponible, ME("24"));
  EXPECT_EQ(tasas[0].Alicuota, TE("0.16"));
  EXPECT_EQ(tasas[0].Impuesto, ME("3.84"));
  EXPECT_TRUE(tasas[1].Alicuota.esCero());
}

// numeroAfectado 0 stands for a note without an affected invoice; apertura is the opening frame
// expected for it.
struct CasoNota {
  const char* nombre;
  qint32 numeroAfectado;
  const char* apertura;
};
// GoogleTest finds this overload by name and prints the case with it, instead of dumping the
// struct's bytes.
void PrintTo(const CasoNota& c, std::ostream* os) { *os << c.nombre; }

class NotaCreditoEpsonTest : public PruebaDriverEpson, public ::testing::WithParamInterface<CasoNota> {};

// The printer reports a note's totals with a minus sign. The driver has to hand them over
// positive, so -2400 is read back as 24.00.
TEST_P(NotaCreditoEpsonTest, AbreConLaFacturaAfectadaYLeeLosTotalesEnPositivo) {
  const CasoNota& k = GetParam();
  sim.Contestar(0x43, {"", "", "-450", "-2400", "-1600", "-384", "0", "0", "0", "0", "0", "0"});
  Crear();
  ASSERT_TRUE(d->AbrirCF());
  EncabezadoDocumentoFiscal h = Encabezado();
  h.Direccion.clear();
  h.Vendedor.clear();
  h.EsDevolucion = true;
  // When this is 0, the serial, date and time are left empty in the opening too, although they are
  // set below.
  h.DAF_Numero = k.numeroAfectado;
  // The underscore and the blank are dropped on the way out: the frame carries Z1A0012.
  h.DAF_SerialIF = QStringLiteral("Z1A_00 12");
  h.DAF_Fecha = QDateTime(QDate(2009, 3, 5), QTime(10, 7, 2));
  ASSERT_TRUE(d->DatosEncabezado(h));
  // Forgets the frames of AbrirCF. The opening is still caught below, since it has not been sent
  // yet.
  sim.Olvidar();
  LineaDocumentoFiscal l = Linea("Arroz", "-2", "12.5", "0.16");
  l.EsDevolucion = true;
  ASSERT_TRUE(d->PasarLinea(l));
  EXPECT_EQ(d->EstadoDocumento(), clsPrinterFiscalEPSON::kNotaCredito);
  PagosFiscales pagos{};
  ASSERT_TRUE(d->Totalizar(true, 1, pagos, Monto()));

  // A returned line's quantity travels without its sign; a direct payment
  // prints no payment lines.
  const QList<QByteArray> esperadas{k.apertura, "B|Arroz|2000|1250|1600|M|~|~|~", "C|~|~", "E|A", "{", "E|A"};
  EXPECT_EQ(Formas(), esperadas) << Unidas(Formas());
  const auto tramas = sim.Tramas();
  ASSERT_FALSE(tramas.isEmpty());
  // The sequence byte is taken from the frame itself, because AbrirCF has already used up some
  // numbers. The rest is compared byte for byte.
  EXPECT_EQ(tramas.at(0), TramaEsperada(static_cast<quint8>(tramas.at(0).at(1)), k.apertura));

  Monto exento;
  std::array<TotalTasaImpresora, 3> tasas{};
  ASSERT_TRUE(d->TotalesObtenidosOK(exento, tasas));
  EXPECT_EQ(exento, ME("4.5"));
  EXPECT_EQ(tasas[0].BaseImponible, ME("24"));
  EXPECT_EQ(tasas[0].Impuesto, ME("3.84"));
}

// The last argument names each case in the test's name. GoogleTest accepts just letters, digits
// and underscores there, so nombre must keep to them.
INSTANTIATE_TEST_SUITE_P(
    Epson, NotaCreditoEpsonTest,
    ::testing::Values(CasoNota{"ConFacturaAfectada", 123,
                               "@|Comercial Andes|J-12345678-9|00000123|Z1A0012|05-03-09|10:07:02|D|~"},
                      CasoNota{"SinFacturaAfectada", 0, "@|Comercial Andes|J-12345678-9|~|~|~|~|D|~"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The text of a line: unit, item code, the model's width, combined
// descriptions.
struct CasoTextoLinea {
  // codigo and completa switch on the item code and the full description. formas lists the frames
  // expected after the opening, so text printed ahead of the item is part of it.
  const char* nombre;
  const char* modelo;
  bool codigo;
  bool completa;
  const char* descripcion;
  const char* extra;
  QList<QByteArray> formas;
};
void PrintTo(const CasoTextoLinea& c, std::ostream* os) { *os << c.nombre; }

class TextoLineaEpsonTest : public PruebaDriverEpson, public ::testing::WithParamInterface<CasoTextoLinea> {};

// CodigoItem is filled in for each case, so the code shows up through the setting and not through
// the data. Formas(1) skips the opening frame.
TEST_P(TextoLineaEpsonTest, ElTextoDelRenglonEsElDelModelo) {
  const CasoTextoLinea& k = GetParam();
  ajustes.Modelo = QString::fromLatin1(k.modelo);
  ajustes.ImprimirCodigoItem = k.codigo;
  Crear();
  ASSERT_TRUE(d->DatosEncabezado(Encabezado()));
  LineaDocumentoFiscal l = Linea(k.descripcion, "1", "1", "0.16", "0", false, "KG");
  l.CodigoItem = QStringLiteral("77");
  l.TextoExtra = QString::fromUtf8(k.extra);
  l.SoloDescripcionCompleta = k.completa;
  ASSERT_TRUE(d->PasarLinea(l));
  EXPECT_EQ(Formas(1), k.formas) << Unidas(Formas());
}

// The PF220 field holds 20 characters: "77: (KG) " takes 9 and leaves 11, hence "Azucar refi". The
// model is matched without regard to case or outer blanks. Extra text splits at \r and is printed
// before the item. For a full description, the text and its extra are joined and broken between
// words, and the last piece becomes the item, so the pieces above it are printed first.
INSTANTIATE_TEST_SUITE_P(
    Epson, TextoLineaEpsonTest,
    ::testing::Values(
        CasoTextoLinea{"CodigoYUnidadCortadoA20", "pf220", true, false, "Azucar refinada", "",
                       {"B|77: (KG) Azucar refi|1000|100|1600|M|~|~|~"}},
        CasoTextoLinea{"PF300Cabe38", " pf300 ", true, false, "Azucar refinada", "",
                       {"B|77: (KG) Azucar refinada|1000|100|1600|M|~|~|~"}},
        CasoTextoLinea{"TextoExtraAntesDelItem", "PF220", false, false, "Telefono", "Serial 12345\rIMEI 9988",
                       {"A|Serial 12345|S", "A|IMEI 9988|S", "B|(KG) Telefono|1000|100|1600|M|~|~|~"}},
        CasoTextoLinea{"DescripcionCompletaLaUltimaLineaEsElItem", "PF220", false, true,
                       "Cable", "de cobre calibre doce rojo",
                       {"A|(KG) Cable de cobre|S", "B|calibre doce rojo|1000|100|1600|M|~|~|~"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A refused discount must stop the closing, or the customer would be charged without it. The
// subtotal is still requested, no E follows and the invoice stays open. 12.5 % off leaves 0.875,
// sent as 87500000.
TEST_F(DocumentosEpsonTest, UnDescuentoGlobalRechazadoNoCierraPeroLeeLosSubtotales) {
  Crear();
  ASSERT_TRUE(d->DatosEncabezado(Encabezado()));
  ASSERT_TRUE(d->PasarLinea(Linea("Arroz", "1", "1", "0.16")));
  sim.Olvidar();
  sim.Guionar(SimuladorEpson::Falla::Rechazo);
  EXPECT_FALSE(d->Totalizar(false, 1, PagosFiscales{}, ME("12.5")));
  // A refusal is an answer. RespuestaPerdida() is kept for frames without one, which a caller may
  // repeat.
  EXPECT_FALSE(d->RespuestaPerdida());
  EXPECT_EQ(Formas(), (QList<QByteArray>{"D|~|87500000|D", "C|~|~"})) << Unidas(Formas());
  EXPECT_EQ(d->EstadoDocumento(), clsPrinterFiscalEPSON::kFactura);
}

// Rates 2 and 3 are both 8 % and the answer is 3, so the later match wins. A rate that the driver
// does not hold gives 0.
TEST_F(DocumentosEpsonTest, LaClaseDeTasaEsLaDeLasTasasDelDriver) {
  Crear();
  d->Tasa1Alicuota(TE("0.12"));
  d->Tasa2Alicuota(TE("0.08"));
  d->Tasa3Alicuota(TE("0.08"));
  EXPECT_EQ(d->IndiceTasaAlicuota(TE("0.12")), 1);
  EXPECT_EQ(d->IndiceTasaAlicuota(TE("0.08")), 3);
  EXPECT_EQ(d->IndiceTasaAlicuota(TE("0.22")), 0);
}

TEST_F(DocumentosEpsonTest, LosPagosSalenEnElOrdenDelRecibo) {
  ajustes.AbrirGaveta = false;
  Crear();
  EncabezadoDocumentoFiscal h = Encabezado();
  h.Direccion.clear();
  h.Vendedor.clear();
  ASSERT_TRUE(d->DatosEncabezado(h));
  ASSERT_TRUE(d->PasarLinea(Linea("Arroz", "1", "1", "0.16")));
  sim.Olvidar();
  PagosFiscales pagos{};
  // Filled out of order on purpose, to show that the receipt's order does not depend on it.
  pagos[12] = ME("4");
  pagos[8] = ME("3");
  pagos[5] = ME("5");
  pagos[4] = ME("2");
  pagos[0] = ME("1");
  pagos[1] = ME("9");  // a medium the receipt does not name
  ASSERT_TRUE(d->Totalizar(false, 0, pagos, Monto()));
  QList<QByteArray> textos;
  // Keeps the ten characters of the label and drops the amount, whose format varies with the
  // workstation.
  for (const QByteArray& f : Formas())
    if (f.startsWith("A|")) textos << f.mid(2, 10);
  EXPECT_EQ(textos, (QList<QByteArray>{"Efectivo: ", "Cheque:   ", "Debito:   ", "Credito:  ", "Otros:    "}));
}

// Texts past the third line are dropped without failing the call, so a true result does not mean
// that the whole text was printed.
TEST_F(DocumentosEpsonTest, TextoLibreDeCincoLineasImprimeTresYAcepta) {
  Crear();
  const QString texto = QStringLiteral("uno\rdos\rtres\rcuatro\rcinco");
  EXPECT_TRUE(d->PasarTextoExtra(texto));
  EXPECT_EQ(Formas(), (QList<QByteArray>{"A|uno|S", "A|dos|S", "A|tres|S"}));
}

// With ModoOperacion 0 no C frame is sent, so there is no reply to take totals from and
// TotalesObtenidosOK returns false. The credit note number comes back as 100, the same as the
// invoice's. The global discount of -5 produces no D frame.
TEST_F(DocumentosEpsonTest, EnModoViejoNoHaySubtotalNiTotalesYFacturaYNotaCompartenNumero) {
  ajustes.ModoOperacion = 0;
  ajustes.AbrirGaveta = false;
  Crear();
  ASSERT_TRUE(d->AbrirCF());
  EXPECT_TRUE(d->MismoCorrelativoParaFacturaYNDC());
  EXPECT_EQ(d->NumeroNC(), 100);
  ASSERT_TRUE(d->DatosEncabezado(Encabezado()));
  sim.Olvidar();
  ASSERT_TRUE(d->PasarLinea(Linea("Arroz", "1", "1", "0.16")));
  ASSERT_TRUE(d->Totalizar(false, 2, PagosFiscales{}, ME("-5")));
  EXPECT_EQ(Formas(), (QList<QByteArray>{"@|Comercial Andes|J-12345678-9|~|~|~|~|~|~", "B|Arroz|1000|100|1600|M|~|~|~",
                                         "E|A", "A|Direccion: Av. Bolivar 12|S", "A|Vendedor: ANA (CAJA1)|S", "E|A"}))
      << Unidas(Formas());
  Monto exento;
  std::array<TotalTasaImpresora, 3> tasas{};
  EXPECT_FALSE(d->TotalesObtenidosOK(exento, tasas));
}

TEST_F(DocumentosEpsonTest, AlLiberarseConUnaFacturaAbiertaLaCancelaAntesDeCerrar) {
  Crear();
  ASSERT_TRUE(d->DatosEncabezado(Encabezado()));
  ASSERT_TRUE(d->PasarLinea(Linea("Arroz", "1", "1", "0.16")));
  // Destroying the driver with a document open has to send the cancellation. The simulator belongs
  // to the fixture and outlives the driver, so its frames can still be read.
  d.reset();
  const auto formas = Formas();
  ASSERT_FALSE(formas.isEmpty());
  EXPECT_EQ(formas.last(), QByteArray("D|~|0|C"));
}

TEST_F(DocumentosEpsonTest, UnItemRechazadoDejaElDocumentoAbiertoYFalla) {
  Crear();
  ASSERT_TRUE(d->DatosEncabezado(Encabezado()));
  // The first entry lets the opening through and the second refuses the item. Without the first,
  // the refusal would hit the opening.
  sim.Guionar(SimuladorEpson::Falla::Ninguna);
  sim.Guionar(SimuladorEpson::Falla::Rechazo);
  EXPECT_FALSE(d->PasarLinea(Linea("Arroz", "1", "1", "0.16", "0.1")));
  EXPECT_FALSE(d->RespuestaPerdida());
  EXPECT_EQ(d->EstadoDocumento(), clsPrinterFiscalEPSON::kFactura);
  EXPECT_FALSE(d->UltimoErrorString().isEmpty());
  // The discount of a refused item is not sent.
  EXPECT_EQ(sim.Ejecutados().size(), 1);
}

// A reply lost in the middle of the document: the driver sends the same
// frame again, the printer answers it without acting, and every line and
// discount is printed once.
struct CasoPerdidaDoc {
  // perdida counts from the opening: 0 opening, 1 first item, 2 its discount, 3 second item, 4
  // subtotal, 5 first total, 6 drawer, 7 closing.
  const char* nombre;
  int perdida;          // frame of the document whose reply is lost
  bool operadorRepite;  // the link's question is answered Retry; else the caller repeats
};
void PrintTo(const CasoPerdidaDoc& c, std::ostream* os) { *os << c.nombre; }

class PerdidaDocumentoEpsonTest : public PruebaDriverEpson, public ::testing::WithParamInterface<CasoPerdidaDoc> {};

// A lost reply leaves the driver unsure whether the printer acted. The test loses one reply and
// requires that the printer ends up having acted once on each frame of the document, whoever
// orders the repeat.
TEST_P(PerdidaDocumentoEpsonTest, CadaRenglonSaleUnaVez) {
  const CasoPerdidaDoc& k = GetParam();
  Crear();
  EncabezadoDocumentoFiscal h = Encabezado();
  h.Direccion.clear();
  h.Vendedor.clear();
  ASSERT_TRUE(d->DatosEncabezado(h));
  // open, item 1, its discount, item 2, then the closing.
  for (int i = 0; i < k.perdida; ++i) sim.Guionar(SimuladorEpson::Falla::Ninguna);
  sim.Guionar(SimuladorEpson::Falla::PerderRespuesta);
  // Without a scripted Retry the driver's call fails, and the repeat falls to paso below.
  if (k.operadorRepite) operador.respuestas = {vb::Retry};

  // Repeats just when the failure was a lost reply, at most three times; a refusal goes straight
  // to the ASSERT. ReintentarUltimoEnvio also has to finish the interrupted step: when item 1
  // loses its reply, its discount is still pending, and the next call is already item 2.
  auto paso = [this](const std::function<bool()>& f) {
    bool ok = f();
    for (int n = 0; !ok && d->RespuestaPerdida() && n < 3; ++n) ok = d->ReintentarUltimoEnvio();
    return ok;
  };
  ASSERT_TRUE(paso([&] { return d->PasarLinea(Linea("Arroz", "2", "10", "0.16", "1")); }));
  ASSERT_TRUE(paso([&] { return d->PasarLinea(Linea("Pan", "1", "3", "0.16")); }));
  ASSERT_TRUE(paso([&] { return d->Totalizar(false, 1, PagosFiscales{}, Monto()); }));

  QList<QByteArray> hechos;
  for (const auto& c : sim.Ejecutados()) hechos << QByteArray(1, static_cast<char>(c.comando));
  EXPECT_EQ(hechos, (QList<QByteArray>{"@", "B", "D", "B", "C", "E", "{", "E"}));
  // The repeat is the very frame whose reply was lost.
  const auto tramas = sim.Tramas();
  // Eight commands and one repeat. The repeat keeps its sequence byte, which is how the printer
  // knows that it has already done that frame.
  ASSERT_EQ(tramas.size(), 9);
  EXPECT_EQ(tramas.at(k.perdida + 1), tramas.at(k.perdida));
  // The operator is asked once in both variants; the answer decides who repeats.
  EXPECT_EQ(operador.preguntas.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Epson, PerdidaDocumentoEpsonTest,
                         ::testing::Values(CasoPerdidaDoc{"AperturaElOperadorRepite", 0, true},
                                           CasoPerdidaDoc{"AperturaRepiteQuienLlama", 0, false},
                                           CasoPerdidaDoc{"ItemConDescuentoPendiente", 1, false},
                                           CasoPerdidaDoc{"SegundoItemElOperadorRepite", 3, true},
                                           CasoPerdidaDoc{"PrimerTotalRepiteQuienLlama", 5, false},
                                           CasoPerdidaDoc{"CierreRepiteQuienLlama", 7, false}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Figures the fields cannot carry refuse the document before it starts.
struct CasoCampos {
  // admitido is the expected verdict. tasa is a fraction, so 1 is 100 %, while porcentaje is the
  // global discount in percent.
  const char* nombre;
  const char* tasa;
  bool exento;
  const char* precio;
  const char* porcentaje;
  bool admitido;
};
void PrintTo(const CasoCampos& c, std::ostream* os) { *os << c.nombre; }

class CamposEpsonTest : public PruebaDriverEpson, public ::testing::WithParamInterface<CasoCampos> {};

// VerificarCampos works without an open document. It has to give its verdict from the figures
// alone, leave an error text exactly when it refuses, and send no frame.
TEST_P(CamposEpsonTest, LoQueNoCabeSeRechazaSinEnviarNada) {
  const CasoCampos& k = GetParam();
  Crear();
  const std::vector<LineaDocumentoFiscal> lineas{Linea("Arroz", "1", k.precio, k.tasa, "0", k.exento)};
  EXPECT_EQ(d->VerificarCampos(Encabezado(), lineas, PagosFiscales{}, ME(k.porcentaje)), k.admitido);
  EXPECT_EQ(d->UltimoErrorString().isEmpty(), k.admitido) << d->UltimoErrorString().toStdString();
  EXPECT_TRUE(sim.Tramas().isEmpty());
}

// A rate has four digits, in hundredths of a percent: 0.125 is 1250, 0.12345 would need 1234.5,
// and 1 would need 10000. An exempt line sends 0000, so its rate is not looked at. A discount of
// 100 leaves zero to pay and still fits; 100.5 would leave a negative amount.
INSTANTIATE_TEST_SUITE_P(Epson, CamposEpsonTest,
                         ::testing::Values(CasoCampos{"Corriente", "0.16", false, "10", "0", true},
                                           CasoCampos{"MediaCentesima", "0.125", false, "10", "0", true},
                                           CasoCampos{"TasaDeCienPorCiento", "1", false, "10", "0", false},
                                           CasoCampos{"TasaMasFinaQueElCampo", "0.12345", false, "10", "0", false},
                                           CasoCampos{"ExentoNoMiraLaTasa", "1", true, "10", "0", true},
                                           CasoCampos{"PrecioNegativo", "0.16", false, "-1", "0", false},
                                           CasoCampos{"DescuentoDeCien", "0.16", false, "10", "100", true},
                                           CasoCampos{"DescuentoSobreCien", "0.16", false, "10", "100.5", false}),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
