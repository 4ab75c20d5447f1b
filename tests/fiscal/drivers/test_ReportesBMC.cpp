// Reports, receipts, non-fiscal text and device commands of the BMC / HKA
// driver, frame by frame on the simulated printer; and its trace file.
#include "PruebaBMC.h"

#include <functional>

namespace {

class ReportesBMCTest : public PruebaBMC {};

// One fixture serves the whole table, so the simulated printer and the operator are shared while
// the driver is built anew per row. A row with ok false and an empty list states that the order
// was refused before a command went out.
TEST_F(ReportesBMCTest, CadaOrdenConSusTramas) {
  struct Caso {
    const char* nombre;
    std::function<bool(ImpresoraBMC&)> orden;
    bool ok;
    QList<QByteArray> comandos;
  };
  // Numbers travel zero filled: Z reports 1234 to 1850 give I3A, then 001234 and 001850. The copy
  // row passes 1234567 and 123456 and expects the second one first, both in seven digits: RF,
  // 0123456, 1234567.
  const Caso casos[] = {
      {"Z", [](ImpresoraBMC& d) { return d.ReporteCierre(QStringLiteral("z"), 0); }, true, {"I0Z"}},
      {"X", [](ImpresoraBMC& d) { return d.ReporteCierre(QStringLiteral("X"), 1); }, true, {"I1X"}},
      {"rango malo", [](ImpresoraBMC& d) { return d.ReporteCierre(QStringLiteral("X"), 2); }, false, {}},
      {"Z por numero", [](ImpresoraBMC& d) { return d.ReporteZRango(1234, 1850); }, true, {"I3A001234001850"}},
      // A range the printer cannot take was not printed.
      {"Z fuera de rango", [](ImpresoraBMC& d) { return d.ReporteZRango(0, 10); }, false, {}},
      {"Z sobre el limite", [](ImpresoraBMC& d) { return d.ReporteZRango(1, 1851); }, false, {}},
      {"por fecha",
       [](ImpresoraBMC& d) {
         // Dates go out as day, month and two-digit year, so March 1 and March 31 of 2025 become
         // 010325 and 310325. The "A" ends up between I2 and the first date.
         return d.ReporteFiscalFecha(QDateTime(QDate(2025, 3, 1), QTime()), QDateTime(QDate(2025, 3, 31), QTime()),
                                     QStringLiteral("A"));
       },
       true,
       {"I2A010325310325"}},
      {"copia", [](ImpresoraBMC& d) { return d.ImprimirCopiaDocumentoNumero(1234567, 123456, QStringLiteral("F")); },
       true, {"RF01234561234567"}},
      {"display", [](ImpresoraBMC& d) { return d.MensajeDisplay(QStringLiteral("TOTAL"), QString()); }, true,
       {"cUTOTAL               ", "cL                    "}},
      {"salida de caja",
       [](ImpresoraBMC& d) {
         PagosFiscales p{};
         // The amount loses its point and is zero filled on the left: 12345678.90 ends the payment
         // command as 001234567890.
         p[0] = MB("12345678.90");
         return d.Recibo(true, p);
       },
       true,
       {"505813", "9001001234567890", "t"}},
      {"gaveta", [](ImpresoraBMC& d) { return d.AbrirGaveta(); }, true, {"0"}},
      {"configuracion", [](ImpresoraBMC& d) { QString s; return d.ImprimirConfiguracion(s); }, true, {"D"}},
      {"barcode", [](ImpresoraBMC& d) { return d.EstablecerBarcode(QStringLiteral("000000005001"), true); }, true,
       {"y000000005001"}},
      {"barcode vacio", [](ImpresoraBMC& d) { return d.EstablecerBarcode(QString(), false); }, true, {}},
      {"no fiscal", [](ImpresoraBMC& d) { return d.ImprimirDNF(QStringLiteral("Línea uno\r\nLínea dos")); }, true,
       {"505813", "S3", "S1", "505813", "S3", "S1", "80ALinea uno", "80ALinea dos", "81A "}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto d = Driver();
    // The simulator outlives the rows; without this the commands of the previous row would still
    // be in the list compared below.
    sim.Olvidar();
    EXPECT_EQ(c.orden(*d), c.ok);
    EXPECT_EQ(Comandos(), c.comandos);
  }
  // Checked after the loop because the operator keeps what was asked. Both out-of-range rows, 0 to
  // 10 and 1 to 1851, fall outside the limits this message states.
  EXPECT_TRUE(operador.Pregunto(QStringLiteral("Se debe especificar un número de reporte Z entre 1 y 1850")));
}

TEST_F(ReportesBMCTest, UnReporteConUnDocumentoAbiertoEsperaAlOperador) {
  sim.FijarEstado(0x21, 0x40);
  auto d = Driver();
  // Just one answer is queued, for the first report. Saying No makes the order fail with no
  // command sent.
  operador.respuestas = {vb::No};
  EXPECT_FALSE(d->ReporteCierre(QStringLiteral("Z"), 0));
  EXPECT_TRUE(Comandos().isEmpty());
  sim.FijarEstado(0x20, 0x41);  // paper trouble does not stop the report
  EXPECT_TRUE(d->ReporteCierre(QStringLiteral("Z"), 0));
  EXPECT_EQ(Comandos(), QList<QByteArray>{"I0Z"});
}

TEST_F(ReportesBMCTest, LaTrazaLlegaAlArchivoLineaALinea) {
  {
    // The inner block sets the driver's lifetime: the closing line must be absent while it lives
    // and present once it is destroyed.
    auto d = Driver();
    ASSERT_TRUE(d->LeerInfo());
    // Still alive: what was said is on disk already.
    const QByteArray t = ArchivoTraza();
    EXPECT_TRUE(t.contains("INICIO DE COMUNICACION CON IMPRESORA FISCAL"));
    // Control bytes are written by name and the check byte as it is: 0x53 xor 0x31 xor 0x03 is
    // 0x61, the letter a.
    EXPECT_TRUE(t.contains(" >> <STX>S1<ETX>a"));
    EXPECT_TRUE(t.contains("NumeroCF: "));
    EXPECT_FALSE(t.contains("FIN DE COMUNICACION"));
  }
  const QByteArray t = ArchivoTraza();
  EXPECT_TRUE(t.contains("FIN DE COMUNICACION CON IMPRESORA FISCAL"));
  // A second driver appends to the same file.
  { auto d = Driver(); }
  EXPECT_EQ(ArchivoTraza().count("INICIO DE COMUNICACION"), 2);
}

TEST_F(ReportesBMCTest, UnaTrazaDemasiadoGrandeEmpiezaDeNuevo) {
  {
    QFile f(RutaTraza());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte over the limit is enough to start again. The block closes the file before TrazaBMC
    // opens the same path.
    f.write(QByteArray(TrazaBMC::kTamanoReinicio + 1, 'x'));
  }
  { TrazaBMC t(RutaTraza()); t.Agregar(QStringLiteral("nueva")); }
  const QByteArray t = ArchivoTraza();
  // More than kTamanoReinicio bytes of filler were there, so a small size shows that they were
  // dropped and not merely followed by the new line.
  EXPECT_LT(t.size(), 200);
  EXPECT_TRUE(t.contains("nueva"));
}
}  // namespace
