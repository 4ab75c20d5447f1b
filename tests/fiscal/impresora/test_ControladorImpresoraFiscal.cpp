/*
 * Tests of the controller that prints sales on fiscal printers, run against fakes for the printer,
 * the queue, the older families' routines and the settings. They follow a sale to its destination
 * by printer type and sharing, then cover credit notes, header and lines, numbering, an attempt
 * left over from an earlier run, reading the printer beforehand, drawer, display and set-up.
 * Factories, routines and settings are installed through static calls and outlast the test that
 * made them, so the test or its fixture takes them out again. Expected numbers start from the fake
 * paper: invoice 100 and credit note 40.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <chrono>
#include <thread>

#include "PruebaControladorImpresora.h"
#include "RegistroServicios.h"
#include "impresora/IColaImpresionFiscal.h"
#include "impresora/IConfiguracionImpresoraFiscal.h"
#include "impresora/RegistroRutinasImpresionFiscal.h"

namespace {

// Keeps each request even when it is going to refuse it, so a test can tell a refused request from
// one that was not sent. The error text is written only on refusal and only if the caller gave a
// place for it.
class ColaGrabadora : public IColaImpresionFiscal {
 public:
  bool EnviarVentaACola(qint32 idVenta, bool esAnulacion, QString* error) override {
    enviadas.emplace_back(idVenta, esAnulacion);
    if (!acepta && error) *error = QStringLiteral("cola llena");
    return acepta;
  }
  std::vector<std::pair<qint32, bool>> enviadas;
  bool acepta = true;
};

class ControladorImpresoraFiscalTest : public PruebaControladorImpresora {
 protected:
  void TearDown() override {
    // Empty functions replace whatever a test installed for these types. A routine may refer to
    // locals of the test body, so none may stay callable after it.
    for (qint32 t : {0, 2, 3, 4}) RegistroRutinasImpresionFiscal::Registrar(t, {});
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kFacturaElectronica, {});
    PruebaControladorImpresora::TearDown();
  }
};

// ---- where a sale goes, by printer type and sharing

struct CasoDestino {
  const char* nombre;
  qint32 tipo;
  bool compartir;
  bool servidorCola;
  bool rutinaAntigua;  // the family's routine is installed
  bool ok;
  int drivers;         // interface drivers made
  int encolados;
  int rutinas;         // older-family routine runs
  const char* enLog;
};

class DestinoVentaTest : public ControladorImpresoraFiscalTest, public ::testing::WithParamInterface<CasoDestino> {};

TEST_P(DestinoVentaTest, CadaTipoLlevaLaVentaASuRutina) {
  const CasoDestino& k = GetParam();
  cfg.Tipo = k.tipo;
  cfg.Compartir = k.compartir;
  int rutinas = 0;
  if (k.rutinaAntigua)
    RegistroRutinasImpresionFiscal::Registrar(k.tipo, [&rutinas](const PedidoImpresionFiscal& p,
                                                                IEntornoImpresionFiscal& e) {
      ++rutinas;
      e.Log(QStringLiteral("rutina de la familia\n"));
      ResultadoImpresionFiscal r;
      r.OK = true;
      // 77 and EP-1 are values the fake driver does not give, so finding them in the controller
      // proves that they came from this routine's result.
      r.NumeroCF = 77;
      r.NumeroSerialImpresora = QStringLiteral("EP-1");
      EXPECT_EQ(p.Venta.Encabezado.idVenta, 5001);
      return r;
    });
  auto cola = std::make_shared<ColaGrabadora>();
  auto c = Controlador();
  c->ServidorCola = k.servidorCola;
  c->EstablecerCola(cola);
  EXPECT_EQ(c->ImprimirFiscal(), k.ok) << c->Log().toStdString();
  EXPECT_EQ(c->ImpresionFiscalOK, k.ok);
  // creados grows only in the fixture's own factory, so 0 means that no such driver was made, even
  // when the sale succeeded through the queue or a routine.
  EXPECT_EQ(creados, k.drivers);
  EXPECT_EQ(static_cast<int>(cola->enviadas.size()), k.encolados);
  EXPECT_EQ(rutinas, k.rutinas);
  EXPECT_TRUE(c->Log().contains(QString::fromUtf8(k.enLog))) << c->Log().toStdString();
  if (k.rutinas) {
    EXPECT_EQ(c->NumeroCF, 77);
    EXPECT_EQ(c->NumeroSerialImpresora, QStringLiteral("EP-1"));
  }
}

// Compartir sends a type 1 sale to the queue (0 drivers, 1 queued), but with ServidorCola also set
// the same sale prints (1 driver, 0 queued), because this controller is then the one serving the
// queue. For the same reason type -1 on the server must fail: queueing again would send the sale
// round without end. An older family succeeds only with its routine installed, and an unknown type
// such as 9 fails without reaching driver, queue or routine.
INSTANTIATE_TEST_SUITE_P(
    Tipos, DestinoVentaTest,
    ::testing::Values(
        CasoDestino{"Interfaz", 1, false, false, false, true, 1, 0, 0, "Resultado Operación: OK"},
        CasoDestino{"CompartidaVaALaCola", 1, true, false, false, true, 0, 1, 0, "Preparando"},
        CasoDestino{"CompartidaEnElServidorImprime", 1, true, true, false, true, 1, 0, 0, "Resultado Operación: OK"},
        CasoDestino{"SinImpresoraVaALaCola", -1, false, false, false, true, 0, 1, 0, "Preparando"},
        CasoDestino{"SinImpresoraEnElServidorNoVuelveALaCola", -1, false, true, false, false, 0, 0, 0,
                    "no tiene impresora fiscal configurada"},
        CasoDestino{"FacturaElectronicaSinControlador", 5, false, false, false, false, 0, 0, 0,
                    "CFDI no está disponible en esta instalación."},
        CasoDestino{"EpsonSinRutina", 0, false, false, false, false, 0, 0, 0,
                    "Epson / PnP / Hasar no está disponible en esta instalación."},
        CasoDestino{"EpsonConRutina", 0, false, false, true, true, 0, 0, 1, "rutina de la familia"},
        CasoDestino{"BematechConRutina", 3, false, false, true, true, 0, 0, 1, "rutina de la familia"},
        CasoDestino{"TipoDesconocido", 9, false, false, false, false, 0, 0, 0, "Preparando"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// One controller meets both failures in turn: first no queue at all, then one that refuses. The
// refused request still has to carry the cancellation flag, seen as the true in the recorded pair,
// and the queue's own text has to reach the log.
TEST_F(ControladorImpresoraFiscalTest, LaColaRechazadaOAusenteFallaYLoDice) {
  cfg.Tipo = TipoImpresoraFiscal::kNinguna;
  auto c = Controlador();
  EXPECT_FALSE(c->ImprimirFiscal());
  EXPECT_TRUE(c->Log().contains(QStringLiteral("La cola de impresión fiscal no está disponible")));
  auto cola = std::make_shared<ColaGrabadora>();
  cola->acepta = false;
  c->EstablecerCola(cola);
  c->EsNotaDeCreditoPorAnulacion = true;
  EXPECT_FALSE(c->ImprimirFiscal());
  ASSERT_EQ(cola->enviadas.size(), 1u);
  EXPECT_EQ(cola->enviadas[0], std::make_pair(5001, true));
  // The queue's text may or may not be followed by a line break before the result; both forms are
  // accepted.
  EXPECT_TRUE(c->Log().contains(QStringLiteral("cola llena...ERROR")) ||
              c->Log().contains(QStringLiteral("cola llena\n...ERROR")))
      << c->Log().toStdString();
}

TEST_F(ControladorImpresoraFiscalTest, LasDosFamiliasDeInterfazSiguenElMismoCamino) {
  // This factory bypasses preparar and creados and keeps only llamadas, the one record the test
  // compares.
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kFacturaElectronica, [this] {
    auto d = std::make_unique<ImpresoraFiscalGrabadora>(papel);
    d->protocolo = QStringLiteral("CFDI");
    d->alLiberar = [this](const ImpresoraFiscalGrabadora& g) {
      DriverVisto v;
      v.llamadas = g.llamadas;
      vistos.push_back(v);
    };
    return d;
  });
  auto bmc = Controlador();
  ASSERT_TRUE(bmc->ImprimirFiscal());
  cfg.Tipo = TipoImpresoraFiscal::kFacturaElectronica;
  auto cfdi = Controlador();
  cfdi->Venta = VentaSimple(5002);
  ASSERT_TRUE(cfdi->ImprimirFiscal());
  ASSERT_EQ(vistos.size(), 2u);
  QStringList a = vistos[0].llamadas, b = vistos[1].llamadas;
  // Both drivers are the same fake on the same paper and differ in printer type and protocol name,
  // so equal lists, order included, show that a plain sale takes the same steps on either.
  EXPECT_EQ(a, b);
  EXPECT_TRUE(cfdi->Log().contains(QStringLiteral("CFDI\n")));
}

// ---- credit notes

TEST_F(ControladorImpresoraFiscalTest, UnaAnulacionEnUnControladorQueCancelaSoloCancela) {
  preparar = [](ImpresoraFiscalGrabadora& d, int) { d.soportaCancelacion = true; };
  auto c = Controlador();
  c->EsDevolucion = true;
  c->EsNotaDeCreditoPorAnulacion = true;
  // The spy has to be in place before printing, because the signal is emitted during
  // ImprimirFiscal.
  QSignalSpy mostrar(c.get(), &ControladorImpresoraFiscal::RequiereMostrarseEnPantalla);
  ASSERT_TRUE(c->ImprimirFiscal()) << c->Log().toStdString();
  EXPECT_EQ(mostrar.count(), 1);  // a credit note shows the window
  // A driver that can cancel must get Cancelar in place of a new document, so none of the four
  // steps that print one may appear and the paper stays empty.
  const QStringList& l = vistos[0].llamadas;
  EXPECT_TRUE(l.contains(QStringLiteral("Cancelar")));
  for (const char* nunca : {"AbrirCF", "DatosEncabezado", "PasarLinea", "Totalizar"})
    EXPECT_FALSE(l.contains(QString::fromLatin1(nunca))) << nunca;
  EXPECT_TRUE(papel->documentos.empty());
}

TEST_F(ControladorImpresoraFiscalTest, UnaNotaDeCreditoSeImprimeConSuNumeroYSinCopia) {
  // The driver would ask for one copy, so a missing copy must come from the kind of document. The
  // controller is expected not even to call Copias.
  preparar = [](ImpresoraFiscalGrabadora& d, int) { d.copias = 1; };
  auto c = Controlador();
  c->EsDevolucion = true;
  c->EsNotaDeCreditoPorAnulacion = true;  // this driver cannot cancel
  ASSERT_TRUE(c->ImprimirFiscal()) << c->Log().toStdString();
  // The number comes from the paper's second sequence, 40 to 41, and is reported in NumeroCF all
  // the same.
  EXPECT_EQ(c->NumeroCF, 41);  // the credit-note sequence
  EXPECT_EQ(vistos[0].formaDePagoDirecto, 1);
  EXPECT_FALSE(vistos[0].llamadas.contains(QStringLiteral("Copias")));
  EXPECT_FALSE(vistos[0].llamadas.contains(QStringLiteral("ImprimirCopiaDocumentoNumero")));
  ASSERT_EQ(vistos[0].encabezados.size(), 1u);
  EXPECT_TRUE(vistos[0].encabezados[0].EsDevolucion);
  EXPECT_TRUE(vistos[0].lineas[0].EsDevolucion);
}

TEST_F(ControladorImpresoraFiscalTest, UnCambioDeMercanciaNoLlegaALaImpresoraNiSeReintenta) {
  venta.EsCambio = true;
  auto c = Controlador();
  EXPECT_FALSE(c->ImprimirFiscal());
  EXPECT_FALSE(c->PuedeReintentarImpresionFiscal);
  // A driver was made, since vistos has an entry, but the refusal has to come before the port is
  // opened.
  EXPECT_FALSE(vistos[0].llamadas.contains(QStringLiteral("LoopAbrirPuerto")));
  EXPECT_TRUE(c->Log().contains(QStringLiteral("Esta impresora fiscal no soporta cambios de mercancía")));
}

TEST_F(ControladorImpresoraFiscalTest, ElRechazoDelControladorDiceSiSePuedeReintentar) {
  preparar = [](ImpresoraFiscalGrabadora& d, int) {
    // AbrirCF is refused on its first call, before any header is sent. The driver then answers
    // that it cannot retry, and the controller must pass that answer on to its caller.
    d.FallarEn(QStringLiteral("AbrirCF"));
    d.puedeReintentar = false;
  };
  auto c = Controlador();
  EXPECT_FALSE(c->ImprimirFiscal());
  EXPECT_FALSE(c->PuedeReintentarImpresionFiscal);
}

// ---- the header and lines as the sale gives them

TEST_F(ControladorImpresoraFiscalTest, ElEncabezadoYLasLineasLlevanLosDatosDeLaVenta) {
  cfg.IncluirOC = true;
  cfg.IncluirOCEtiqueta = QStringLiteral("OC:");
  // The width of the order number: with 8, sale 5001 comes out as 00005001.
  cfg.ImprimirOrdenCompra = 8;
  cfg.Barcode = true;
  cfg.ObligarDescripcionCompleta = false;
  // The trailing space has to go: the label and the trimmed number give "OC: P-77".
  venta.Encabezado.DocumentoCompra = QStringLiteral("P-77 ");
  venta.ClienteNombre = QStringLiteral("COMERCIAL EL SOL");
  venta.ClienteRIF = QStringLiteral("J-12345678-9");
  venta.SedeEstado = QStringLiteral("MERIDA");
  // The three amounts add up to 5.5, the same 5.5 placed in Otros below. The check on pagos[5]
  // expects 5.5 and not 11, so the tax withheld must not be counted twice.
  venta.RetencionIVAClase = {M("4.5"), M("0"), M("1")};
  venta.Pagos.Otros = M("5.5");  // the reader puts the VAT withheld among the other forms
  venta.RetencionISLR = true;
  venta.MontoRetencionISLR = M("2");
  RenglonVentaFiscal s = Renglon("S1", "-3", "10", "0.16", "1");
  // Added to the line's own discount of 1, which gives the 1.5 per unit expected below.
  s.DescuentoPrP = M("0.5");
  s.RequiereSerial = true;
  // The quantity of -3 selects the first three entries by its absolute value. The third is empty
  // and is dropped, and SN4 falls outside, which leaves SN1 and SN2 A.
  s.Seriales = {QStringLiteral("SN1"), QStringLiteral("SN2 A"), QString(), QStringLiteral("SN4")};
  // Brings its own line break, so it follows the last serial with no blank line between them.
  s.ResumenVariantes = QStringLiteral("\nTalla M");
  // ObligarDescripcionCompleta is off, so this flag is what makes the second line ask for the full
  // description alone while the first does not.
  s.EsDescripcionAlternativa = true;
  venta.Renglones.push_back(s);
  auto c = Controlador();
  ASSERT_TRUE(c->ImprimirFiscal()) << c->Log().toStdString();
  const DriverVisto& d = vistos[0];
  ASSERT_EQ(d.encabezados.size(), 1u);
  const auto& h = d.encabezados[0];
  EXPECT_EQ(h.Nombre, QStringLiteral("COMERCIAL EL SOL"));
  EXPECT_EQ(h.RIF, QStringLiteral("J-12345678-9"));
  EXPECT_EQ(h.Vendedor, QStringLiteral("ANA"));
  EXPECT_EQ(h.NumeroOrden, QStringLiteral("ORDEN No. 00005001"));
  EXPECT_EQ(h.OrdenDeCompra, QStringLiteral("OC: P-77"));
  EXPECT_EQ(h.DireccionClienteEstado, QStringLiteral("MERIDA"));
  ASSERT_EQ(d.lineas.size(), 2u);
  EXPECT_FALSE(d.lineas[0].SoloDescripcionCompleta);
  const auto& l = d.lineas[1];
  EXPECT_EQ(l.TextoExtra, QStringLiteral("SN1\nSN2 A\nTalla M"));  // serials 1 to |-3|
  EXPECT_EQ(l.DescuentoUnitario, M("1.5"));
  EXPECT_TRUE(l.SoloDescripcionCompleta);
  EXPECT_EQ(l.CodigoItem, QStringLiteral("S1"));
  EXPECT_TRUE(d.llamadas.contains(QStringLiteral("EstablecerBarcode")));
  EXPECT_EQ(d.pagos[5], M("5.5"));  // other forms (0) plus the VAT withheld
}

// ---- what the callers read of the controller

TEST_F(ControladorImpresoraFiscalTest, LoQueCadaTipoOfrece) {
  // In the rows below only type 1 has a display, and types 0, 1 and 3 have a drawer. The last row
  // turns type 1 off: display and drawer go, but a zero-amount return is still reported as
  // supported, so that answer does not depend on Habilitada.
  struct Caso {
    qint32 tipo;
    bool habilitada;
    bool display, gaveta, devolucionCero;
  } casos[] = {
      {-1, true, false, false, false}, {0, true, false, true, false}, {1, true, true, true, true},
      {2, true, false, false, false},  {3, true, false, true, false}, {4, true, false, false, false},
      {5, true, false, false, false},  {1, false, false, false, true},
  };
  for (const auto& k : casos) {
    cfg.Tipo = k.tipo;
    cfg.Habilitada = k.habilitada;
    auto c = Controlador();
    EXPECT_EQ(c->SoportaDisplay(), k.display) << k.tipo;
    EXPECT_EQ(c->SoportaGaveta(), k.gaveta) << k.tipo;
    EXPECT_EQ(c->SoportaDevolucionMontoCero(), k.devolucionCero) << k.tipo;
    EXPECT_EQ(c->tipo(), k.tipo);
  }
  // Of the values tried, 16 and 20 are kept as set, while 0 and 40 fall back to 20.
  for (auto [valor, columnas] : {std::pair{16, 16}, {20, 20}, {0, 20}, {40, 20}}) {
    cfg.ColumnasDisplay = valor;
    EXPECT_EQ(Controlador()->ColumnasDisplay(), columnas) << valor;
  }
}

TEST_F(ControladorImpresoraFiscalTest, LaNumeracionAutomaticaSeTomaDelControladorPorClaseDeDocumento) {
  auto c = Controlador();
  ASSERT_TRUE(c->ImprimirFiscal());
  // Class 0 follows the driver's answer for invoices (true in the fake) and class 6 the one for
  // credit notes (false). Class 1 is neither and gives false.
  EXPECT_TRUE(c->CorrelativoAutomatico(0));
  EXPECT_FALSE(c->CorrelativoAutomatico(6));
  EXPECT_FALSE(c->CorrelativoAutomatico(1));
  EXPECT_FALSE(c->MismoCorrelativoParaFacturaYNDC);
}

TEST_F(ControladorImpresoraFiscalTest, LasOperacionesDeCajaSoloConLaImpresoraHabilitada) {
  cfg.CierresCaja = true;
  cfg.OperacionesCaja = true;
  // Both start false, so the first check proves that they were written. They hold true before the
  // second call, so it proves that a disabled printer clears them instead of leaving them alone.
  bool cierres = false, operaciones = false;
  Controlador()->PermiteOperacionesCaja(cierres, operaciones);
  EXPECT_TRUE(cierres);
  EXPECT_TRUE(operaciones);
  cfg.Habilitada = false;
  Controlador()->PermiteOperacionesCaja(cierres, operaciones);
  EXPECT_FALSE(cierres);
  EXPECT_FALSE(operaciones);
}

}  // namespace

namespace {

class IntentoDeOtraEjecucionTest : public PruebaControladorImpresora {};

// A program killed between the printer's close of a document and its
// registration leaves the caller the number read before printing; the
// restarted program's fresh controller must not print that sale again.
TEST_F(IntentoDeOtraEjecucionTest, UnControladorNuevoNoReimprimeLoQueLaImpresoraYaNumero) {
  {
    // The inner scope destroys this controller, so nothing it remembers can help the next one.
    // Only the paper and the number read beforehand carry over.
    auto muerto = Controlador();
    const auto antes = muerto->UltimoNumeroImpreso(0);
    ASSERT_TRUE(antes);
    EXPECT_EQ(*antes, 100);
    ASSERT_TRUE(muerto->ImprimirFiscal());  // printed; its answer never registered
  }
  auto nuevo = Controlador();
  // The earlier attempt noted 100 as the last number and the paper now reads 101, so the document
  // did come out. The controller has to take 101 as its number and print nothing.
  nuevo->EstablecerIntentoPrevio(5001, false, 100);
  ASSERT_TRUE(nuevo->ImprimirFiscal()) << nuevo->Log().toStdString();
  EXPECT_EQ(nuevo->NumeroCF, 101);
  EXPECT_EQ(papel->documentos.size(), 1u);
  EXPECT_FALSE(vistos.back().llamadas.contains(QStringLiteral("AbrirCF")));
}

TEST_F(IntentoDeOtraEjecucionTest, SiLaImpresoraNoLoNumeroSeImprime) {
  auto nuevo = Controlador();
  // The paper still reads 100, as it did before the attempt, so that attempt left no document and
  // the sale is printed now.
  nuevo->EstablecerIntentoPrevio(5001, false, 100);
  ASSERT_TRUE(nuevo->ImprimirFiscal()) << nuevo->Log().toStdString();
  EXPECT_EQ(papel->documentos.size(), 1u);
  EXPECT_EQ(nuevo->NumeroCF, 101);
  // Another sale's unsettled attempt does not hold this one.
  nuevo->EstablecerIntentoPrevio(4000, false, 50);
  // The paper is already past 50, which would look like a finished print, but the attempt belongs
  // to sale 4000 and this is 5002, so it does not apply.
  nuevo->Venta = VentaSimple(5002);
  ASSERT_TRUE(nuevo->ImprimirFiscal());
  EXPECT_EQ(papel->documentos.size(), 2u);
}

TEST_F(IntentoDeOtraEjecucionTest, ElUltimoNumeroPorClaseYSinImpresoraLegible) {
  auto c = Controlador();
  // Class 6 reads the credit-note counter, while class 1 has no number to give and comes back
  // empty.
  EXPECT_EQ(c->UltimoNumeroImpreso(6), 40);
  EXPECT_FALSE(c->UltimoNumeroImpreso(1));
  // Takes effect on the same controller because each operation makes a new driver. An unreadable
  // printer must give an empty result and not the 100 of the paper, or a caller would take it for
  // a fresh reading.
  preparar = [](ImpresoraFiscalGrabadora& d, int) { d.leerInfoFalla = true; };
  EXPECT_FALSE(c->UltimoNumeroImpreso(0));
  cfg.Tipo = TipoImpresoraFiscal::kEpson;
  EXPECT_FALSE(Controlador()->UltimoNumeroImpreso(0));
}

}  // namespace

namespace {

// Who reads the printer's serial and last numbers before a print.
class ConocerImpresoraTest : public PruebaControladorImpresora {};

TEST_F(ConocerImpresoraTest, QuienLeeLaImpresoraAntesDeImprimir) {
  struct Caso {
    const char* nombre;
    qint32 tipo;
    bool compartir;
    bool servidorCola;
    bool leerInfoFalla;
    bool conocido;
    int drivers;
  };
  const Caso casos[] = {
      {"impresora de interfaz", 1, false, false, false, true, 1},
      {"el servidor de la cola de una impresora compartida", 1, true, true, false, true, 1},
      {"estación que comparte: no tiene impresora", 1, true, false, false, false, 0},
      {"sin tipo de impresora", -1, false, false, false, false, 0},
      {"la impresora no responde", 1, false, false, true, false, 1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Reset in each round so that the count covers this case's drivers alone.
    creados = 0;
    cfg.Tipo = k.tipo;
    cfg.Compartir = k.compartir;
    // k is held by reference, which is good for this round only; the next round replaces the
    // function before it makes its controller.
    preparar = [&k](ImpresoraFiscalGrabadora& d, int) { d.leerInfoFalla = k.leerInfoFalla; };
    auto c = Controlador();
    c->ServidorCola = k.servidorCola;
    EXPECT_EQ(c->ConocerImpresora(), k.conocido);
    EXPECT_EQ(creados, k.drivers);
    // An unknown printer shows as serial "IF" and numbers of -1, whether no driver was made (0) or
    // one was made and could not read (1).
    EXPECT_EQ(c->SerialImpresoraConocido(), k.conocido ? QStringLiteral("Z1B0001234") : QStringLiteral("IF"));
    EXPECT_EQ(c->UltimoNumeroFactura, k.conocido ? 100 : -1);
    EXPECT_EQ(c->UltimoNumeroNC, k.conocido ? 40 : -1);
    EXPECT_TRUE(papel->documentos.empty());
  }
}

TEST_F(ConocerImpresoraTest, SeLeeUnaVezYSeOlvidaConOtraImpresora) {
  auto c = Controlador();
  ASSERT_TRUE(c->ConocerImpresora());
  EXPECT_TRUE(c->ConocerImpresora());
  EXPECT_EQ(creados, 1) << "a known serial is not read again";
  // Changed on the paper without telling the controller. The plain call answers from memory, so
  // only the forced read, with true, can bring in 150.
  papel->numeroCF = 150;
  EXPECT_TRUE(c->ConocerImpresora(true));
  EXPECT_EQ(creados, 2);
  EXPECT_EQ(c->UltimoNumeroFactura, 150);

  // A print that fails before reading the printer tells no serial ("IF":
  // its number is asked), and the printer's is still known.
  preparar = [](ImpresoraFiscalGrabadora& d, int) { d.FallarEn(QStringLiteral("LoopAbrirPuerto")); };
  EXPECT_FALSE(c->ImprimirFiscal());
  // Two serials are kept apart: the one of the last print attempt, "IF" here, and the known one,
  // which the failure must not erase.
  EXPECT_EQ(c->NumeroSerialImpresora, QStringLiteral("IF"));
  EXPECT_EQ(c->SerialImpresoraConocido(), QStringLiteral("Z1B0001234"));

  // Settings naming another port name another printer.
  preparar = nullptr;
  ConfiguracionImpresionFiscal otra = cfg;
  // Only the port differs, and that is enough to forget the serial; otherwise one printer's
  // numbers could be taken for another's.
  otra.Puerto = 4;
  c->EstablecerConfiguracion(otra);
  EXPECT_FALSE(c->SerialConocido());
  papel->serial = QStringLiteral("Z1B0009999");
  // This call reads the printer without being forced, because the change of settings left nothing
  // known.
  EXPECT_TRUE(c->ConocerImpresora());
  EXPECT_EQ(c->SerialImpresoraConocido(), QStringLiteral("Z1B0009999"));
}

// A routine's log line reaches the caller's thread while the routine still
// runs: the caller stops waiting quietly and serves its events, so the
// window shows the progress of a slow printer.
TEST_F(ConocerImpresoraTest, ElLogLlegaMientrasLaRutinaSigue) {
  cfg.Tipo = TipoImpresoraFiscal::kEpson;
  // Written on the caller's thread and read in the routine's loop, so it has to be atomic.
  std::atomic<bool> visto{false};
  RegistroRutinasImpresionFiscal::Registrar(
      TipoImpresoraFiscal::kEpson, [&visto](const PedidoImpresionFiscal&, IEntornoImpresionFiscal& e) {
        e.Log(QStringLiteral("primera línea\n"));
        ResultadoImpresionFiscal r;
        // Waits up to 5000 steps of at least 1 ms for the line to arrive. If the log came only
        // after the routine ended, the loop would run out, OK would be false and the print would
        // fail, so the test ends either way.
        for (int i = 0; i < 5000 && !visto; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        r.OK = visto;
        return r;
      });
  auto c = Controlador();
  QObject::connect(c.get(), &ControladorImpresoraFiscal::LogAgregado, [&visto](const QString& t) {
    if (t.contains(QStringLiteral("primera línea"))) visto = true;
  });
  EXPECT_TRUE(c->ImprimirFiscal()) << "the line arrived only once the routine ended";
  // This fixture's TearDown does not clear routines, and the lambda refers to a local, so the test
  // removes it itself.
  RegistroRutinasImpresionFiscal::Registrar(TipoImpresoraFiscal::kEpson, {});
}

}  // namespace

namespace {

class GavetaYDisplayTest : public PruebaControladorImpresora {};

TEST_F(GavetaYDisplayTest, LaGavetaYElDisplayDeUnaImpresoraDeInterfaz) {
  auto c = Controlador();
  c->AperturaGaveta();
  ASSERT_EQ(vistos.size(), 1u);
  // The list is compared exactly: port set, port opened, then the drawer. CerrarPuerto leaves no
  // entry in the fake, so its absence here says nothing about whether the port was closed.
  EXPECT_EQ(vistos[0].llamadas, (QStringList{"Puerto=", "LoopAbrirPuerto", "AbrirGaveta"}));
  EXPECT_FALSE(vistos[0].silenciarError);

  EXPECT_TRUE(c->MensajeDisplay(QStringLiteral("TOTAL"), QStringLiteral("232,00")));
  ASSERT_EQ(vistos.size(), 2u);
  EXPECT_EQ(vistos[1].llamadas, (QStringList{"Puerto=", "LoopAbrirPuerto", "MensajeDisplay"}));
  // The display opens the port with errors silenced, while the drawer above does not.
  EXPECT_TRUE(vistos[1].silenciarError);
  EXPECT_EQ(vistos[1].display, (QStringList{"TOTAL", "232,00"}));

  // A port that does not open sends nothing.
  preparar = [](ImpresoraFiscalGrabadora& d, int) { d.FallarEn(QStringLiteral("LoopAbrirPuerto")); };
  c->AperturaGaveta();
  EXPECT_FALSE(c->MensajeDisplay(QStringLiteral("X")));
  EXPECT_EQ(vistos[2].llamadas, (QStringList{"Puerto=", "LoopAbrirPuerto"}));
  EXPECT_EQ(vistos[3].llamadas, (QStringList{"Puerto=", "LoopAbrirPuerto"}));

  cfg.Tipo = TipoImpresoraFiscal::kEpson;
  auto epson = Controlador();
  EXPECT_FALSE(epson->MensajeDisplay(QStringLiteral("X")));
  epson->AperturaGaveta();
  // Still the four drivers of the calls above: neither operation on the Epson type got a driver
  // from the fixture's factory.
  EXPECT_EQ(vistos.size(), 4u);
}

// The older families reach the drawer each its own way, every step only
// after the one before it worked.
class ImpresoraConGaveta : public ImpresoraFiscalGrabadora {
 public:
  using ImpresoraFiscalGrabadora::ImpresoraFiscalGrabadora;
  bool gavetaLista = true;
  // The base logs neither this call nor AbrirPuerto and answers false here, which would hide the
  // order in which the older families differ. Both overrides therefore log, and gavetaLista
  // decides whether the sequence goes on.
  bool GavetaOK() override { return llamadas << QStringLiteral("GavetaOK"), gavetaLista; }
  bool AbrirPuerto() override { return llamadas << QStringLiteral("AbrirPuerto"), true; }
};

TEST_F(GavetaYDisplayTest, LaGavetaDeLasFamiliasAntiguas) {
  struct Caso {
    const char* nombre;
    qint32 tipo;
    bool gavetaLista;
    QStringList llamadas;
  };
  // Epson asks about the drawer before opening the port, while NPF542 opens first and asks after;
  // with the drawer not ready each stops at that question. Bematech and VMAX do not ask, and open
  // with LoopAbrirPuerto.
  const Caso casos[] = {
      {"Epson", TipoImpresoraFiscal::kEpson, true, {"Puerto=", "GavetaOK", "AbrirPuerto", "AbrirGaveta"}},
      {"Epson, gaveta no lista", TipoImpresoraFiscal::kEpson, false, {"Puerto=", "GavetaOK"}},
      {"NPF542", TipoImpresoraFiscal::kNPF542, true, {"Puerto=", "AbrirPuerto", "GavetaOK", "AbrirGaveta"}},
      {"NPF542, gaveta no lista", TipoImpresoraFiscal::kNPF542, false, {"Puerto=", "AbrirPuerto", "GavetaOK"}},
      {"Bematech", TipoImpresoraFiscal::kBematech, true, {"Puerto=", "LoopAbrirPuerto", "AbrirGaveta"}},
      {"VMAX", TipoImpresoraFiscal::kVMAX, true, {"Puerto=", "LoopAbrirPuerto", "AbrirGaveta"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Starts empty in each round and is filled when the driver is released, so a type that made no
    // driver would fail the comparison.
    QStringList vistas;
    // The lambda refers to k and vistas, which last for one round, so the factory has to be
    // removed before the round ends.
    FabricaImpresorasFiscales::Registrar(k.tipo, [&] {
      auto d = std::make_unique<ImpresoraConGaveta>(papel);
      d->gavetaLista = k.gavetaLista;
      d->alLiberar = [&vistas](const ImpresoraFiscalGrabadora& g) { vistas = g.llamadas; };
      return d;
    });
    cfg.Tipo = k.tipo;
    Controlador()->AperturaGaveta();
    FabricaImpresorasFiscales::Registrar(k.tipo, {});
    EXPECT_EQ(vistas, k.llamadas);
  }
}

}  // namespace

namespace {

// Settings held in memory. Showing the options both counts the call and changes the type, so a
// test can tell whether the controller read the settings again afterwards.
class AjustesGrabados : public IConfiguracionImpresoraFiscal {
 public:
  ConfiguracionImpresionFiscal Leer() override { return cfg; }
  bool MostrarOpciones() override {
    ++mostradas;
    cfg.Tipo = TipoImpresoraFiscal::kFacturaElectronica;  // the user changed the printer
    return true;
  }
  ConfiguracionImpresionFiscal cfg;
  int mostradas = 0;
};

class ConfigurarImpresoraTest : public PruebaControladorImpresora {
 protected:
  void SetUp() override {
    PruebaControladorImpresora::SetUp();
    // The base SetUp has to run first, because it fills in the cfg copied here.
    ajustes->cfg = cfg;
    RegistroServicios::Instalar<IConfiguracionImpresoraFiscal>(ajustes);
  }
  void TearDown() override {
    // Leaves no settings installed for later tests; the last one in this group, which expects a
    // disabled printer, depends on that.
    RegistroServicios::Retirar<IConfiguracionImpresoraFiscal>();
    PruebaControladorImpresora::TearDown();
  }
  std::shared_ptr<AjustesGrabados> ajustes = std::make_shared<AjustesGrabados>();
};

TEST_F(ConfigurarImpresoraTest, SoloDEFEnMantenimientoConfiguraYLosAjustesSeRecargan) {
  ControladorImpresoraFiscal c;
  EXPECT_EQ(c.tipo(), TipoImpresoraFiscal::kBMC);  // read from the installed settings
  c.UsuarioActual = QStringLiteral("ana");
  // The refusal shows a message, so its answer has to be ready before the call.
  mensajes.responder(vb::OK);
  EXPECT_FALSE(c.ConfigurarImpresora());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.preguntas()[0].texto.startsWith(QStringLiteral("Para configurar la impresora fiscal debe")));
  EXPECT_TRUE(mensajes.preguntas()[0].texto.endsWith(QStringLiteral(" como el usuario DEF")));
  EXPECT_EQ(ajustes->mostradas, 0);

  // The lower-case name passes although the message says DEF, so case does not matter. What still
  // refuses this user is the action, which must be kMantenimiento.
  c.UsuarioActual = QStringLiteral("def");
  c.Accion(ControladorImpresoraFiscal::kImprimirVenta);
  EXPECT_FALSE(c.ConfigurarImpresora());  // not in maintenance
  EXPECT_EQ(ajustes->mostradas, 0);
  c.Accion(ControladorImpresoraFiscal::kMantenimiento);
  EXPECT_TRUE(c.ConfigurarImpresora());
  EXPECT_EQ(ajustes->mostradas, 1);
  // The new type was set inside MostrarOpciones, so seeing it here proves that the controller read
  // the settings again after the options were shown.
  EXPECT_EQ(c.tipo(), TipoImpresoraFiscal::kFacturaElectronica);
}

TEST(ControladorSinAjustes, SinAjustesInstaladosLaImpresoraEstaDeshabilitada) {
  // With no settings service to read, the controller has to fall back to a printer that cannot be
  // used: disabled and of no type.
  ControladorImpresoraFiscal c;
  EXPECT_FALSE(c.Habilitado());
  EXPECT_EQ(c.tipo(), TipoImpresoraFiscal::kNinguna);
}

}  // namespace
