// The VMAX driver on the simulated printer: the frames of each document and
// report, the refusals that must not print, and each scripted fault.
#include <QFile>
#include "formato/FormatoValores.h"

#include "PruebaDriverVMAX.h"

namespace {

using Falla = SimuladorVMAX::Falla;

// Sends sales, credit notes, reports and display texts through the driver and compares the frames
// the simulator received, printed and carried out. AbrirCF reads the printer's status and
// configuration; the document's own opening frame leaves with the first PasarLinea, and Totalizar
// ends it with M. Releasing a driver whose document was not closed cancels it with Q. Faults are
// scripted for a frame prefix and used up as matching frames arrive, while the operator's answers
// come from respuestas and the questions asked are kept in preguntas.
QByteArray Separador() { return "V" + QByteArray(40, '-'); }

class DriverVMAXTest : public PruebaDriverVMAX {
 protected:
  // Opens a sale with one line of 3 x 10.00 at 16 % less 1.00 a unit.
  bool VentaHastaElRenglon() {
    // The line comes to 3 x (10.00 - 1.00) = 27.00, plus 16 % or 4.32: a total of 31.32, on which
    // the payment tests rely.
    if (!d->AbrirCF()) return false;
    EncabezadoDocumentoFiscal h;
    h.Nombre = QStringLiteral("Distribuidora Peñalver");
    h.RIF = QStringLiteral("J-1");
    // This seller leaves no line among the frames expected of the sale.
    h.Vendedor = QStringLiteral("def");
    d->DatosEncabezado(h);
    return d->PasarLinea(Linea("Artículo uno", "3", "10", "0.16", false, "1"));
  }
};

TEST_F(DriverVMAXTest, UnaVentaEnviaSusTramasExactas) {
  ASSERT_TRUE(VentaHastaElRenglon()) << d->UltimoErrorString().toStdString();
  ASSERT_TRUE(d->Totalizar(false, 0, Efectivo("31.32"), Monto())) << d->UltimoErrorString().toStdString();
  // An item is twenty characters of text, ten digits of cents and the rate class. It carries the
  // gross 30.00, and the discount of 3 x 1.00 follows in a frame of its own. The literal is split
  // after \xA4 because the a that follows is a hex digit and would join the escape.
  const QList<QByteArray> esperado = {
      "L&0",
      "VDATOS DEL CLIENTE",
      "VDistribuidora Pe\xA4"
      "alver",
      "VRIF: J-1",
      Separador(),
      "N1Articulo uno        00000030001",
      // The unit price in the workstation's money format.
      "V3 x " + FormatoValores::formatear(MV("10"), QStringLiteral("#,##0.00")).toLatin1(),
      "[0Descuento           00000003001",
      "O1",
      "P1Efectivo            000000003132",
      "M",
  };
  EXPECT_EQ(sim.Impresos(), esperado);
  EXPECT_EQ(sim.Documentos(), 1);
  EXPECT_TRUE(d->TotalTotalGeneralOK());
  EXPECT_EQ(d->TotalTotalGeneral(), MV("31.32"));
  EXPECT_EQ(d->SerialImpresora(), QStringLiteral("VMX0012345"));
  EXPECT_EQ(d->UltimoZLeido(), 41);
  QDateTime f;
  ASSERT_TRUE(d->FechaObtenida(f));
  EXPECT_EQ(f, QDateTime(QDate(2026, 12, 28), QTime(10, 30)));
  ASSERT_TRUE(d->LeerInfo());
  // The counter has moved from 100 to 101, so the number is read again after the closing.
  EXPECT_EQ(d->NumeroCF(), 101);
  // The frame on the wire, byte for byte.
  EXPECT_TRUE(
      sim.Recibido().contains(QByteArray("\x02"
                                         "L&0\x03")));
  Liberar();
  // Closed: nothing is cancelled on release.
  EXPECT_NE(sim.Tramas().last(), QByteArray("Q"));
  QFile traza(dir.filePath(QStringLiteral("traza.txt")));
  ASSERT_TRUE(traza.open(QIODevice::ReadOnly));
  EXPECT_TRUE(traza.readAll().contains(" >> <STX>L&0<ETX>"));
  EXPECT_TRUE(clsPrinterFiscalVMAX::RutaTraza().endsWith(QStringLiteral("_VMAXTRACE.txt")));
}

// L&2 opens a credit note and R1 marks its lines. The quantity of -1 goes out as a positive 50.00,
// in class 2 for 8 %. The cash passed to Totalizar produces no P1 frame, and a header without a
// name prints no customer block.
TEST_F(DriverVMAXTest, UnaNotaDeCreditoNombraLaFacturaAfectadaYNoPaga) {
  ASSERT_TRUE(d->AbrirCF());
  EncabezadoDocumentoFiscal h;
  h.EsDevolucion = true;
  h.DAF_Numero = 123;
  h.DAF_Fecha = QDateTime(QDate(2015, 3, 5), QTime(9, 0));
  h.DAF_SerialIF = QStringLiteral("VMX9");
  d->DatosEncabezado(h);
  ASSERT_TRUE(d->PasarLinea(Linea("Devuelto", "-1", "50", "0.08", true)));
  ASSERT_TRUE(d->Totalizar(true, 0, Efectivo("54"), Monto()));
  const QList<QByteArray> esperado = {
      "L&2",
      "VFACTURA AFECTADA: 123",
      "VFECHA: 05-03-2015",
      "VREGISTRO I.F.: VMX9",
      Separador(),
      "R1Devuelto            00000050002",
      "O1",
      "M",
  };
  EXPECT_EQ(sim.Impresos(), esperado);
  ASSERT_TRUE(d->LeerInfo());
  EXPECT_EQ(d->NumeroNC(), 21);
}

// Each row pairs a call with its result and its frames, so a refusal must also show an empty list.
// Range numbers take six digits and dates go as ddMMyy. The copy called with 9 and 3 sends the 3
// first. Display lines are cut or padded to 20 characters. Free text drops empty lines and
// trailing blanks, and an empty text succeeds without printing.
TEST_F(DriverVMAXTest, ReportesYOtrosComandos) {
  const struct {
    const char* nombre;
    std::function<bool(clsPrinterFiscalVMAX&)> llamar;
    bool resultado;
    QList<QByteArray> tramas;
  } casos[] = {
      {"X", [](auto& p) { return p.ReporteCierre(QStringLiteral("x"), 0); }, true, {"X"}},
      {"Z", [](auto& p) { return p.ReporteCierre(QStringLiteral("z"), 1); }, true, {"Z"}},
      {"Z rango 2", [](auto& p) { return p.ReporteCierre(QStringLiteral("Z"), 2); }, false, {}},
      {"Z rango", [](auto& p) { return p.ReporteZRango(12, 34); }, true, {"I3A000012000034"}},
      // Nothing printed outside 1 to 1850: not a success.
      {"Z rango 0", [](auto& p) { return p.ReporteZRango(0, 5); }, false, {}},
      {"Z rango 1851", [](auto& p) { return p.ReporteZRango(3, 1851); }, false, {}},
      {"fechas",
       [](auto& p) {
         return p.ReporteFiscalFecha(QDateTime(QDate(2015, 3, 5), QTime()), QDateTime(QDate(2015, 3, 31), QTime()),
                                     QStringLiteral("A"));
       },
       true,
       {"I2A050315310315"}},
      {"copia",
       [](auto& p) { return p.ImprimirCopiaDocumentoNumero(9, 3, QStringLiteral("F")); },
       true,
       {"hF00000000300000009"}},
      {"gaveta", [](auto& p) { return p.AbrirGaveta(); }, true, {"0"}},
      {"reset", [](auto& p) { return p.ResetearImpresora(); }, true, {"b"}},
      {"visor",
       [](auto& p) { return p.MensajeDisplay(QStringLiteral("Bienvenido a la tienda!!"), QStringLiteral("Total 12")); },
       true,
       {"cUBienvenido a la tien", "cLTotal 12            "}},
      {"no fiscal",
       [](auto& p) { return p.ImprimirDNF(QStringLiteral("uno\r\n\rtres  ")); },
       true,
       {"S", "Vuno", "Vtres", "T"}},
      {"no fiscal vacio", [](auto& p) { return p.ImprimirDNF(QString()); }, true, {}},
  };
  // One driver serves the whole table, so the recorded frames are cleared before each call.
  for (const auto& c : casos) {
    sim.Olvidar();
    // Sales since the last Z (the Z case clears it).
    sim.EstablecerGrupo(SimuladorVMAX::STV, 0x82);
    EXPECT_EQ(c.llamar(*d), c.resultado) << c.nombre;
    EXPECT_EQ(sim.Impresos(), c.tramas) << c.nombre;
  }
}

TEST_F(DriverVMAXTest, UnZSinMovimientosPreguntaYNoImprimeSinPermiso) {
  // 0x80 differs from the 0x82 of the reports test in bit 0x02, which marks sales since the last
  // Z.
  sim.EstablecerGrupo(SimuladorVMAX::STV, 0x80);
  respuestas = {vb::No};
  EXPECT_FALSE(d->ReporteCierre(QStringLiteral("Z"), 0));
  ASSERT_EQ(preguntas.size(), 1u);
  EXPECT_TRUE(preguntas[0].contains(QStringLiteral("El reporte va a salir en cero (0)")));
  EXPECT_TRUE(sim.Impresos().isEmpty());
  respuestas = {vb::Yes};
  EXPECT_TRUE(d->ReporteCierre(QStringLiteral("Z"), 0));
  EXPECT_EQ(sim.Impresos(), QList<QByteArray>{"Z"});
}

// State 4 is a payment in progress. The report is refused before its frame is sent, and the error
// names the state.
TEST_F(DriverVMAXTest, UnReporteConLaImpresoraOcupadaSeNiegaConSuEstado) {
  sim.EstablecerEstado(4);
  EXPECT_FALSE(d->ReporteCierre(QStringLiteral("X"), 0));
  EXPECT_TRUE(d->UltimoErrorString().contains(QStringLiteral("Pago")));
  EXPECT_TRUE(sim.Impresos().isEmpty());
}

TEST_F(DriverVMAXTest, UnMontoQueNoCabeRechazaElDocumentoAntesDeCualquierTrama) {
  // Item and discount amounts have ten digits of cents, so 99999999.99 is the largest that fits;
  // payments have twelve. The check applies to the line's total: 3 x 40000000 is refused although
  // the unit price fits. Signs must agree with the document as well: a sale takes no negative
  // quantity, and a credit note takes no positive one.
  const struct {
    const char* nombre;
    std::vector<LineaDocumentoFiscal> lineas;
    PagosFiscales pagos;
    bool admitido;
  } casos[] = {
      {"el mayor que cabe", {Linea("a", "1", "99999999.99", "0.16")}, Efectivo("99999999.99"), true},
      {"un digito mas", {Linea("a", "1", "100000000", "0.16")}, Efectivo("1"), false},
      {"cantidad por precio", {Linea("a", "3", "40000000", "0.16")}, Efectivo("1"), false},
      {"descuento", {Linea("a", "1", "5", "0.16", false, "100000000")}, Efectivo("1"), false},
      {"pago", {Linea("a", "1", "5", "0.16")}, Efectivo("10000000000"), false},
      {"venta negativa", {Linea("a", "1", "5", "0.16"), Linea("b", "-1", "5", "0.16")}, Efectivo("1"), false},
      {"nota de credito", {Linea("a", "-1", "5", "0.16", true), Linea("b", "-2", "5", "0", true)}, {}, true},
      {"nota mezclada", {Linea("a", "-1", "5", "0.16", true), Linea("b", "2", "5", "0", true)}, {}, false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(d->VerificarCampos({}, c.lineas, c.pagos, Monto()), c.admitido) << c.nombre;
    if (!c.admitido) {
      EXPECT_FALSE(d->UltimoErrorString().isEmpty()) << c.nombre;
    }
  }
  // Recibido() holds the raw bytes, so not even a status request was sent.
  EXPECT_TRUE(sim.Recibido().isEmpty());
}

// PasarLinea makes its own checks, without relying on an earlier VerificarCampos. Since the
// opening waits for a line that can be sent, these refusals leave no document open in the printer.
TEST_F(DriverVMAXTest, UnRenglonQueNoCabeOConSignoContrarioNoSeImprime) {
  ASSERT_TRUE(d->AbrirCF());
  EXPECT_FALSE(d->PasarLinea(Linea("grande", "1", "100000000", "0.16")));
  EXPECT_FALSE(d->PasarLinea(Linea("negativo", "-2", "5", "0.16")));
  EXPECT_TRUE(sim.Impresos().isEmpty());
  EXPECT_FALSE(d->PasarLinea(Linea("tasa ajena", "1", "5", "0.12")));
  EXPECT_TRUE(d->UltimoErrorString().contains(QStringLiteral("Esta alícuota no está registrada en la impresora: 12")))
      << d->UltimoErrorString().toStdString();
  EXPECT_TRUE(sim.Impresos().isEmpty());
}

TEST_F(DriverVMAXTest, UnPagoRechazadoNoCierraElDocumentoYSeAnula) {
  ASSERT_TRUE(VentaHastaElRenglon());
  // Scripted three times because a refused frame may be sent again, and a single refusal could be
  // overcome by the resend.
  sim.Guionar(Falla::Rechazo, "P1");
  sim.Guionar(Falla::Rechazo, "P1");
  sim.Guionar(Falla::Rechazo, "P1");
  PagosFiscales p{};
  // 20.00 and 11.32 cover the 31.32 exactly, so the refusal is the one reason not to close.
  p[0] = MV("20");
  p[4] = MV("11.32");
  EXPECT_FALSE(d->Totalizar(false, 0, p, Monto()));
  const QList<QByteArray> impresos = sim.Impresos();
  EXPECT_FALSE(impresos.contains("M"));
  // No payment for the whole is made up to close it.
  for (const QByteArray& t : impresos) EXPECT_FALSE(t.startsWith("P1Pago")) << t.toStdString();
  Liberar();
  EXPECT_EQ(sim.Tramas().last(), QByteArray("Q"));
  // A cancelled document does not count as a document.
  EXPECT_EQ(sim.Documentos(), 0);
}

TEST_F(DriverVMAXTest, ElPagoDeAjusteCubreSoloElRedondeo) {
  // The total is 31.32. Paying 31.31 leaves one cent, which an extra Pago frame covers; 31.32 and
  // 50.00 need none. With 31.02 there are 0.30 missing, so no adjustment is made and M is not
  // sent.
  const struct {
    const char* efectivo;
    const char* cheque;
    bool ok;
    QList<QByteArray> pagos;
  } casos[] = {
      {"20",
       "11.31",
       true,
       {"P1Efectivo            000000002000", "P1Cheque              000000001131",
        "P1Pago                000000000001"}},
      {"20", "11.32", true, {"P1Efectivo            000000002000", "P1Cheque              000000001132"}},
      {"50", "0", true, {"P1Efectivo            000000005000"}},
      // Thirty cents short is not a rounding: the document stays open.
      {"20", "11.02", false, {"P1Efectivo            000000002000", "P1Cheque              000000001102"}},
  };
  for (const auto& c : casos) {
    // A new driver for each row. Liberar at the end cancels what a failed row left open, so the
    // next row starts on a closed printer.
    Crear();
    sim.Olvidar();
    ASSERT_TRUE(VentaHastaElRenglon()) << c.cheque;
    PagosFiscales p{};
    p[0] = MV(c.efectivo);
    p[4] = MV(c.cheque);
    EXPECT_EQ(d->Totalizar(false, 0, p, Monto()), c.ok) << c.cheque;
    QList<QByteArray> pagos;
    for (const QByteArray& t : sim.Impresos())
      if (t.startsWith("P1")) pagos << t;
    EXPECT_EQ(pagos, c.pagos) << c.cheque;
    EXPECT_EQ(sim.Impresos().contains("M"), c.ok) << c.cheque;
    Liberar();
  }
}

// Without payment figures the closing still needs one, so the driver sends a Pago for the full
// 31.32.
TEST_F(DriverVMAXTest, SinPagosUnSoloPagoPorElTotal) {
  ASSERT_TRUE(VentaHastaElRenglon());
  ASSERT_TRUE(d->Totalizar(false, 0, PagosFiscales{}, Monto()));
  EXPECT_TRUE(sim.Impresos().contains("P1Pago                000000003132"));
}

TEST_F(DriverVMAXTest, UnaDescripcionLargaSeParteSoloConSuMarca) {
  ASSERT_TRUE(d->AbrirCF());
  LineaDocumentoFiscal l = Linea("Detergente líquido concentrado", "1", "5", "0.16");
  l.TextoExtra = QStringLiteral("S/N 123");
  ASSERT_TRUE(d->PasarLinea(l));
  // Unmarked, the text is cut at 20 characters and TextoExtra goes below it. Marked, the
  // description breaks between words and continues in a V line, and TextoExtra is not printed. The
  // opening appears once, since both lines belong to the same document.
  l.SoloDescripcionCompleta = true;
  ASSERT_TRUE(d->PasarLinea(l));
  const QList<QByteArray> esperado = {"L&0",
                                      "N1Detergente liquido c00000005001",
                                      "VS/N 123",
                                      "N1Detergente liquido  00000005001",
                                      "Vconcentrado"};
  EXPECT_EQ(sim.Impresos(), esperado);
}

TEST_F(DriverVMAXTest, DescuentoGlobalPorClaseDeImpuesto) {
  ASSERT_TRUE(d->AbrirCF());
  ASSERT_TRUE(d->PasarLinea(Linea("exento", "1", "100", "0")));
  ASSERT_TRUE(d->PasarLinea(Linea("gravado", "1", "50", "0.16")));
  ASSERT_TRUE(d->Totalizar(false, 0, PagosFiscales{}, MV("10")));
  EXPECT_TRUE(sim.Impresos().contains("\\Descuento           000000001000000000000500000000000000000000000000"));
}

TEST_F(DriverVMAXTest, CadaFallaGuionadaDeUnRenglon) {
  // enviados and hechos are counted apart because a lost reply and a silence look the same to the
  // driver: one frame sent and no answer. Only the simulator knows that the item was printed in
  // the first case and not in the second.
  const struct {
    const char* nombre;
    Falla falla;
    bool ok;
    int enviados;  // item frames that reached the printer
    int hechos;    // item frames the printer did
    const char* error;
  } casos[] = {
      // Done but unanswered: never sent again (the item would print twice).
      {"respuesta perdida", Falla::PerderRespuesta, false, 1, 1, "no respondió"},
      {"silencio", Falla::Silencio, false, 1, 0, "no respondió"},
      // Not read, not done: sent again.
      {"NAK", Falla::NAK, true, 2, 1, nullptr},
      {"ocupada", Falla::Ocupada, true, 2, 1, nullptr},
      // Refused with its fault flag: the reason, no resend.
      {"sin papel", Falla::SinPapel, false, 1, 0, "Impresora fuera de línea o sin papel"},
  };
  for (const auto& c : casos) {
    Crear();
    sim.Olvidar();
    // Undoes the lack of paper that an earlier row may have left in the simulator, which is shared
    // by the rows.
    sim.ReponerPapel();
    ASSERT_TRUE(d->AbrirCF()) << c.nombre;
    sim.Guionar(c.falla, "N1");
    EXPECT_EQ(d->PasarLinea(Linea("uno", "1", "5", "0.16")), c.ok) << c.nombre;
    EXPECT_EQ(Veces("N1"), c.enviados) << c.nombre;
    int hechos = 0;
    // Ejecutados() lists what the printer carried out, while Veces() counts what reached it,
    // resends included.
    for (const QByteArray& t : sim.Ejecutados()) hechos += t.startsWith("N1") ? 1 : 0;
    EXPECT_EQ(hechos, c.hechos) << c.nombre;
    if (c.error) {
      EXPECT_TRUE(d->UltimoErrorString().contains(QString::fromUtf8(c.error)))
          << c.nombre << ": " << d->UltimoErrorString().toStdString();
    }
    Liberar();
    // A failed document is cancelled when the driver is released.
    if (!c.ok) {
      EXPECT_EQ(sim.Tramas().last(), QByteArray("Q")) << c.nombre;
    }
  }
}

// After an opening without a reply the driver cannot tell whether a document exists. It sends
// neither the item nor a second opening, but it must remember the doubt so that the release
// cancels.
TEST_F(DriverVMAXTest, UnaAperturaSinRespuestaSeAnulaAlTerminar) {
  ASSERT_TRUE(d->AbrirCF());
  sim.Guionar(Falla::PerderRespuesta, "L&0");
  EXPECT_FALSE(d->PasarLinea(Linea("uno", "1", "5", "0.16")));
  EXPECT_EQ(Veces("L&0"), 1);
  EXPECT_EQ(Veces("N1"), 0);
  Liberar();
  // The printer did open it: it must not wait for the next sale.
  EXPECT_EQ(sim.Tramas().last(), QByteArray("Q"));
  EXPECT_EQ(sim.Estado(), 0);
}

TEST_F(DriverVMAXTest, UnSilencioPreguntaSiSeguirEsperandoYNoReenvia) {
  sim.Guionar(Falla::Silencio, "0");
  // Yes waits again for the same answer and No gives up. Two questions with a single frame sent
  // show that waiting longer does not resend, which matters because the drawer may already have
  // opened.
  respuestas = {vb::Yes, vb::No};
  EXPECT_FALSE(d->AbrirGaveta());
  ASSERT_EQ(preguntas.size(), 2u);
  for (const QString& p : preguntas) EXPECT_TRUE(p.contains(QStringLiteral("seguir esperando"))) << p.toStdString();
  EXPECT_EQ(Veces("0"), 1);
  EXPECT_EQ(d->Enlace().UltimoResultado(), EnlaceVMAX::Resultado::SinRespuesta);
}

// Reading changes nothing in the printer, so a read without an answer is repeated by the driver
// itself, unlike a frame that prints.
TEST_F(DriverVMAXTest, UnaLecturaPerdidaSeRepite) {
  sim.Guionar(Falla::PerderRespuesta, "Y3");
  ASSERT_TRUE(d->LeerInfo());
  EXPECT_EQ(Veces("Y3"), 2);
  EXPECT_EQ(d->NumeroCF(), 100);
  // The recorded wait is one counter pause, even though the counter was read twice.
  EXPECT_EQ(esperadoMs, clsPrinterFiscalVMAX::kPausaContadorMs);
  sim.Guionar(Falla::PerderRespuesta, "Y0");
  sim.Guionar(Falla::PerderRespuesta, "Y1");
  sim.Guionar(Falla::PerderRespuesta, "_");
  ASSERT_TRUE(d->AbrirCF()) << d->UltimoErrorString().toStdString();
  EXPECT_EQ(Veces("Y0"), 2);
  EXPECT_EQ(Veces("Y1"), 2);
  EXPECT_EQ(Veces("_"), 2);
  EXPECT_EQ(d->UltimoZLeido(), 41);
}

// Display texts are a courtesy during the sale: a busy or silent printer makes the call fail, but
// must not stop the operator with a question.
TEST_F(DriverVMAXTest, ElVisorNuncaPregunta) {
  for (int i = 0; i < 8; ++i) sim.Guionar(Falla::Ocupada, "cU");
  sim.Guionar(Falla::Silencio, "cL");
  EXPECT_FALSE(d->MensajeDisplay(QStringLiteral("Hola")));
  EXPECT_FALSE(d->MensajeDisplay(QStringLiteral("Hola")));
  EXPECT_TRUE(preguntas.empty());
}

TEST_F(DriverVMAXTest, UnaImpresoraSiempreOcupadaTerminaEnPregunta) {
  // The script must hold at least kReenviosOcupada entries, or the printer would accept a resend
  // and the question would not come.
  for (int i = 0; i < 8; ++i) sim.Guionar(Falla::Ocupada, "0");
  EXPECT_FALSE(d->AbrirGaveta());
  ASSERT_EQ(preguntas.size(), 1u);
  EXPECT_TRUE(preguntas[0].contains(QStringLiteral("sigue ocupada")));
  EXPECT_EQ(Veces("0"), EnlaceVMAX::kReenviosOcupada);
}

TEST_F(DriverVMAXTest, UnEstadoCortoEsFaltaDeEstado) {
  // Silent: the read is sent three times, then given up.
  for (int i = 0; i < EnlaceVMAX::kLecturasEstado; ++i) sim.Guionar(Falla::Silencio, "_");
  EXPECT_FALSE(d->AbrirCF());
  // Silence uses up the permitted reads. The short answer below is not silence, so that read is
  // sent once.
  EXPECT_EQ(Veces("_"), EnlaceVMAX::kLecturasEstado);
  // Emptied so that preguntas[0] below is a question of the second part.
  preguntas.clear();
  // Seven bytes are an answer, but not a status.
  sim.Olvidar();
  sim.CortarEstado(7);
  EXPECT_FALSE(d->AbrirCF());
  EXPECT_EQ(Veces("_"), 1);
  ASSERT_FALSE(preguntas.empty());
  EXPECT_TRUE(preguntas[0].contains(QStringLiteral("Verifique si está encendida")));
  EXPECT_EQ(d->Enlace().EstadoEnlace(), 3);
}

// State 2 is a ticket left open. Cancelling it takes the operator's consent: after No nothing is
// sent to print, and after Yes the Q leaves and AbrirCF succeeds. L&0 is absent because the new
// document opens with its first line.
TEST_F(DriverVMAXTest, UnTicketAbiertoSeAnulaSoloConPermiso) {
  sim.EstablecerEstado(2);
  respuestas = {vb::No};
  EXPECT_FALSE(d->AbrirCF());
  EXPECT_TRUE(sim.Impresos().isEmpty());
  respuestas = {vb::Yes};
  EXPECT_TRUE(d->AbrirCF());
  EXPECT_EQ(sim.Impresos(), QList<QByteArray>{"Q"});
}

TEST_F(DriverVMAXTest, UnaImpresoraQueNoSaleDeSuEstadoNoSeReiniciaSinFin) {
  sim.EstablecerEstado(5);
  // Twenty refusals are meant to outlast the resets and their resends, so that the printer stays
  // in state 5 until the driver asks.
  for (int i = 0; i < 20; ++i) sim.Guionar(Falla::Rechazo, "b");
  EXPECT_FALSE(d->AbrirCF());
  // Each reset refused unread is sent again as often as a NAK allows.
  EXPECT_EQ(Veces("b"), clsPrinterFiscalVMAX::kReiniciosSinPregunta * (1 + EnlaceVMAX::kReenviosNAK));
  ASSERT_FALSE(preguntas.empty());
  EXPECT_TRUE(preguntas.back().contains(QStringLiteral("sigue en el estado: Fin Venta")));
}

// COMx is neither COM with a number nor a path, so the port does not open. LoopAbrirPuerto then
// asks the operator and gives up on the answer. The simulator's own path is accepted as it stands.
TEST_F(DriverVMAXTest, ElPuertoSeNombraComoCOMnOPorSuRuta) {
  d->CerrarPuerto();
  d->Puerto(QStringLiteral("COMx"));
  EXPECT_FALSE(d->AbrirPuerto());
  EXPECT_FALSE(d->LoopAbrirPuerto(false));
  ASSERT_EQ(preguntas.size(), 1u);
  EXPECT_EQ(preguntas[0], QStringLiteral("El puerto de esta impresora fiscal esta ocupado."));
  d->Puerto(sim.Ruta());
  EXPECT_TRUE(d->LoopAbrirPuerto(false));
}

TEST_F(DriverVMAXTest, LaConfiguracionDefineTasasDecimalesEImpuestoIncluido) {
  // Rates come in hundredths of a percent separated by asterisks, followed by the number of
  // decimals and the included-tax flag. The serial keeps its digits and capitals, so "AB-12 cd9"
  // becomes AB129.
  sim.EstablecerConfiguracion(SimuladorVMAX::Configuracion("1200*800*2200", '2', '1', "AB-12 cd9"));
  ASSERT_TRUE(d->AbrirCF());
  EXPECT_EQ(d->Tasa1Alicuota(), TV("0.12"));
  EXPECT_EQ(d->Tasa2Alicuota(), TV("0.08"));
  EXPECT_EQ(d->Tasa3Alicuota(), TV("0.22"));
  EXPECT_TRUE(d->ImpuestoIncluido());
  EXPECT_EQ(d->SerialImpresora(), QStringLiteral("AB129"));
  // Prices with tax: 3 x 10.00 at 12 % is sent as 33.60.
  ASSERT_TRUE(d->PasarLinea(Linea("item", "3", "10", "0.12")));
  EXPECT_TRUE(sim.Impresos().contains("N1item                00000033601"));

  // A new driver has to read the configuration again. A rate that is not a number, 12X0, makes
  // AbrirCF fail, since no line could be classed by it.
  Crear();
  sim.EstablecerConfiguracion(SimuladorVMAX::Configuracion("12X0*800*2200", '2', '0', "S"));
  EXPECT_FALSE(d->AbrirCF());
}

}  // namespace
