// Invoices and credit notes of the BMC / HKA driver on the simulated
// printer: the frames, byte for byte, and what the printer ends with.
#include "PruebaBMC.h"

namespace {

// Takes documents through AbrirCF, DatosEncabezado, PasarLinea and Totalizar and compares the
// commands the simulator received. AbrirCF has to come first, because it reads the printer's rates
// and their modes, and PasarLinea uses them to choose a line's leading character and whether the
// price carries tax. Tests that look at one step call sim.Olvidar() after opening, so Comandos()
// holds just what that step sent. Settings go in through AjustesBMC when the driver is built.
class DocumentosBMCTest : public PruebaBMC {};

// Figures arrive as decimal text, so no binary rounding gets into the expected frames. The flag
// dev does not touch the sign of the quantity, which stays the caller's choice.
LineaDocumentoFiscal Linea(const char* desc, const char* precio, const char* cant, const char* tasa,
                           bool dev = false, const char* descuento = "0") {
  LineaDocumentoFiscal l;
  l.EsDevolucion = dev;
  l.Descripcion = QString::fromUtf8(desc);
  l.PrecioUnit = MB(precio);
  l.Cantidad = MB(cant);
  l.Alicuota = TB(tasa);
  l.DescuentoUnitario = MB(descuento);
  return l;
}

TEST_F(DocumentosBMCTest, UnaFacturaCompletaTramaATrama) {
  auto d = Driver();
  ASSERT_TRUE(d->AbrirCF());
  EncabezadoDocumentoFiscal h;
  h.Nombre = QStringLiteral("José Pérez");
  h.RIF = QStringLiteral("V-12345678");
  h.Vendedor = QStringLiteral("ANA");
  h.NumeroOrden = QStringLiteral("ORDEN No. 5001");
  ASSERT_TRUE(d->DatosEncabezado(h));
  LineaDocumentoFiscal l1 = Linea("Café", "10", "2", "0.16");
  l1.AbreviaturaUnidad = QStringLiteral("UND");
  ASSERT_TRUE(d->PasarLinea(l1));
  ASSERT_TRUE(d->PasarLinea(Linea("Azúcar", "5", "1", "0", false, "0.5")));
  PagosFiscales pagos{};
  pagos[0] = MB("27.70");
  ASSERT_TRUE(d->Totalizar(false, 0, pagos, Monto()));
  ASSERT_TRUE(d->LeerInfo());

  // An item is a rate character, ten digits of price in cents and eight of quantity in
  // thousandths: 10.00 x 2 gives 0000001000 and 00002000. The discount follows its item as a
  // percentage in hundredths: 0.50 off 5.00 is 10 %, hence p-1000. The payment ends in twelve
  // digits of cents.
  const QList<QByteArray> esperado = {
      "505813", "S3", "S1",
      "i01Jose Perez", "i02RIF: V-12345678", "i03Vendedor: ANA", "i04ORDEN No. 5001",
      "!000000100000002000" + Desc("(UND) Cafe").toLatin1(),
      " 000000050000001000" + Desc("Azucar").toLatin1(),
      "p-1000",
      "3", "S2", "201000000002770",
      "S1"};
  EXPECT_EQ(Comandos(), esperado);
  // Comandos() holds the bare commands, while this compares whole frames. Both sizes bound the
  // loop because the EXPECT above does not stop the test on a short list.
  for (int i = 0; i < esperado.size() && i < sim.Tramas().size(); ++i)
    EXPECT_EQ(sim.Tramas().at(i).toHex(' '), SimuladorBMC::Trama(esperado.at(i)).toHex(' ')) << i;
  EXPECT_EQ(sim.DocumentosCerrados(), 1);
  EXPECT_EQ(sim.DocumentosCancelados(), 0);
  // 2 x 10.00 plus 5.00 less 0.50 is 24.50; 16 % on the 20.00 adds 3.20, which makes 27.70.
  EXPECT_EQ(d->TotalTotalGeneral(), MB("27.70"));
  EXPECT_EQ(d->TotalSubTotal(), MB("24.50"));
  EXPECT_EQ(d->TotalImpuesto(), MB("3.20"));
  EXPECT_TRUE(d->TotalTotalGeneralOK());
  EXPECT_EQ(d->NumeroCF(), 101);
  EXPECT_EQ(d->SerialImpresora(), QStringLiteral("Z1A1234567"));
  EXPECT_EQ(d->EstadoDocumento(), 0);
  QDateTime f;
  ASSERT_TRUE(d->FechaObtenida(f));
  EXPECT_EQ(f, QDateTime(QDate(2026, 12, 28), QTime(15, 30, 45)));
}

TEST_F(DocumentosBMCTest, UnaNotaDeCreditoTramaATrama) {
  auto d = Driver();
  ASSERT_TRUE(d->AbrirCF());
  EncabezadoDocumentoFiscal h;
  h.EsDevolucion = true;
  h.Nombre = QStringLiteral("Ana");
  h.DAF_Numero = 95;
  h.DAF_SerialIF = QStringLiteral("Z1A1234567");
  h.DAF_Fecha = QDateTime(QDate(2026, 12, 20), QTime(10, 0));
  ASSERT_TRUE(d->DatosEncabezado(h));
  ASSERT_TRUE(d->PasarLinea(Linea("Café", "10", "1", "0.16", true)));
  EXPECT_EQ(d->EstadoDocumento(), 2);
  ASSERT_TRUE(d->Totalizar(true, 1, PagosFiscales{}, Monto()));
  // A returned line starts with d and its rate number. This one has a positive quantity, which
  // runs against a credit note, so the d (0x64) travels with its high bit set, as 0xE4. The
  // literal is split after that byte because the digits that follow would be read as part of the
  // hex escape.
  const QList<QByteArray> esperado = {"505813", "S3", "S1",
                                      "i01Ana",
                                      "i02NUMERO FACTURA AFECTADA: 95",
                                      "i03REGISTRO MAQ. FISCAL: Z1A1234567",
                                      "i04FECHA FACTURA AFECTADA: 20/12/2026",
                                      "\xE4" "1000000100000001000" + Desc("Cafe").toLatin1(),
                                      "3", "S2", "f01000000000000"};
  EXPECT_EQ(Comandos(), esperado);
  EXPECT_EQ(sim.NumeroNC(), 21);
  EXPECT_EQ(sim.DocumentosCerrados(), 1);
}

TEST_F(DocumentosBMCTest, LosDatosDelClienteConLasEtiquetasDeLaImpresora) {
  AjustesBMC a;
  a.ReconoceDatosCliente = true;
  auto d = Driver(a);
  ASSERT_TRUE(d->AbrirCF());
  sim.Olvidar();
  EncabezadoDocumentoFiscal h;
  h.EsDevolucion = true;
  h.Nombre = QStringLiteral("Distribuidora de Alimentos y Bebidas del Centro Peñalver");
  h.RIF = QStringLiteral("J-30512345-6");
  h.DAF_Numero = 0;
  h.DAF_SerialIF = QStringLiteral("REG-0000Z1A1234567");
  h.DAF_Fecha = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
  ASSERT_TRUE(d->DatosEncabezado(h));
  // With ReconoceDatosCliente the header uses labelled fields instead of numbered free lines. The
  // name breaks after 40 characters and its rest goes to i00, an affected number of 0 is sent as
  // 1, the serial loses its REG- lead, and the date takes dashes.
  const QList<QByteArray> esperado = {"iS*Distribuidora de Alimentos y Bebidas del", "i00Centro Penalver",
                                      "iR*J-30512345-6", "iF*00000000001", "iI*0000Z1A1234567", "iD*01-03-2026"};
  EXPECT_EQ(Comandos(), esperado);
}

TEST_F(DocumentosBMCTest, LasLineasComoLaImpresoraLasPide) {
  // The first digit of a rate is its mode and the other four are hundredths of a percent: 01200 is
  // mode 0 at 12.00 %.
  sim.Tasas({QStringLiteral("01200"), QStringLiteral("00800"), QStringLiteral("02200"), QStringLiteral("12345678")});
  auto d = Driver();
  ASSERT_TRUE(d->AbrirCF());
  EXPECT_EQ(d->IndiceTasa(TB("0.08")), 2);
  struct Caso {
    LineaDocumentoFiscal linea;
    QList<QByteArray> comandos;
    bool ok;
  };
  // Rates 1, 2 and 3 lead with !, " and #, and an exempt line with a blank. Cents are cut, not
  // rounded: 1.2399 goes out as 1.23. A sale line with a negative quantity sets the high bit of
  // its character, so ! becomes 0xA1. Of the refused figures, 100000000 needs eleven digits of
  // cents where ten fit, and a quantity of 100000 needs nine digits of thousandths where eight
  // fit.
  const Caso casos[] = {
      {Linea("Café", "123456.78", "12.5", "0.08"), {"\"001234567800012500" + Desc("Cafe").toLatin1()}, true},
      {Linea("Pan", "1.2399", "1", "0.12"), {"!000000012300001000" + Desc("Pan").toLatin1()}, true},
      {Linea("Vuelto", "3", "-2", "0.12"), {"\xA1" "000000030000002000" + Desc("Vuelto").toLatin1()}, true},
      {Linea("Exento", "4", "1", "0"), {" 000000040000001000" + Desc("Exento").toLatin1()}, true},
      {Linea("Dev", "3", "-1", "0.12", true), {"d1000000030000001000" + Desc("Dev").toLatin1()}, true},
      {Linea("Casi gratis", "10", "1", "0.22", false, "9.95"),
       {"#000000100000001000" + Desc("Casi gratis").toLatin1(), "p-10000"}, true},
      // A rate the printer does not hold, and a price its field cannot
      // hold: nothing is sent.
      {Linea("Otra tasa", "1", "1", "0.15"), {}, false},
      {Linea("Caro", "100000000", "1", "0.12"), {}, false},
      {Linea("Mucho", "1", "100000", "0.12"), {}, false},
  };
  for (const Caso& c : casos) {
    sim.Olvidar();
    EXPECT_EQ(d->PasarLinea(c.linea), c.ok) << c.linea.Descripcion.toStdString();
    EXPECT_EQ(Comandos(), c.comandos) << c.linea.Descripcion.toStdString();
  }
  EXPECT_TRUE(d->Traza().textos().join('\n').contains(QStringLiteral("Esta alícuota no está registrada en la impresora")));
}

TEST_F(DocumentosBMCTest, ConElImpuestoIncluidoElPrecioLoLleva) {
  // The Factory HKA (no hex letter in the fourth line): mode 1 is "included".
  sim.Tasas({QStringLiteral("11200"), QStringLiteral("10800"), QStringLiteral("12200"), QStringLiteral("12345678")});
  auto d = Driver();
  ASSERT_TRUE(d->AbrirCF());
  EXPECT_EQ(d->Fabricante(), 1);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(d->ModoTasa(i), 1);
  EXPECT_EQ(d->Tasa1Alicuota(), TB("0.12"));
  EXPECT_EQ(d->Tasa3Alicuota(), TB("0.22"));
  sim.Olvidar();
  // 123456.78 x 1.08 is 133333.3224, sent as 133333.32.
  ASSERT_TRUE(d->PasarLinea(Linea("Café", "123456.78", "12.5", "0.08")));
  EXPECT_EQ(Comandos(), QList<QByteArray>{"\"001333333200012500" + Desc("Cafe").toLatin1()});
}

TEST_F(DocumentosBMCTest, ElFabricanteYLosModosSeLeenDeLasTasas) {
  // A fourth line with a hex letter is a BMC: mode 1 is "not included" there.
  sim.Tasas({QStringLiteral("11200"), QStringLiteral("10800"), QStringLiteral("22200"), QStringLiteral("12A45678")});
  AjustesBMC a;
  auto d = Driver(a);
  ASSERT_TRUE(d->AbrirCF());
  EXPECT_EQ(d->Fabricante(), 2);
  // ModoTasa gives 0 when the price goes without tax and 1 when tax is included, so here digit 1
  // maps to 0 and digit 2 to 1.
  EXPECT_EQ(d->ModoTasa(1), 0);
  EXPECT_EQ(d->ModoTasa(2), 0);
  EXPECT_EQ(d->ModoTasa(3), 1);
  a.NoIncluido = 2;
  // Released first: a plain assignment would build the second driver while the first was still
  // alive on the same simulator.
  d.reset();
  d = Driver(a);
  ASSERT_TRUE(d->AbrirCF());
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(d->ModoTasa(i), 1);
}

TEST_F(DocumentosBMCTest, SinNombreSoloLaOrden) {
  auto d = Driver();
  ASSERT_TRUE(d->AbrirCF());
  sim.Olvidar();
  EncabezadoDocumentoFiscal h;
  h.NumeroOrden = QStringLiteral("ORDEN No. 77");
  ASSERT_TRUE(d->DatosEncabezado(h));
  // Header lines are numbered by what is present, so without a name the order takes i01.
  EXPECT_EQ(Comandos(), QList<QByteArray>{"i01ORDEN No. 77"});
}

TEST_F(DocumentosBMCTest, ElTextoExtraBajoLaLinea) {
  AjustesBMC a;
  a.LineasRenglon = 2;
  auto d = Driver(a);
  ASSERT_TRUE(d->AbrirCF());
  sim.Olvidar();
  LineaDocumentoFiscal l = Linea("Teléfono", "1", "1", "0.16");
  l.TextoExtra = QStringLiteral("SN-0001 SN-0002 SN-0003 SN-0004 SN-0005 SN-0006");
  ASSERT_TRUE(d->PasarLinea(l));
  // LineasRenglon caps the extra lines at two, so the last two serials are dropped. They follow
  // the item, each led by @.
  EXPECT_EQ(Comandos(), (QList<QByteArray>{"!000000010000001000" + Desc("Telefono").toLatin1(),
                                           "@SN-0001 SN-0002", "@SN-0003 SN-0004"}));
}
}  // namespace
