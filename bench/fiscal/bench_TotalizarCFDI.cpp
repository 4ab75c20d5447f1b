// Issuing one electronic invoice of 50 lines as the fiscal printing core
// drives the driver (open, header, 50 lines, Totalizar: the seal checked,
// the voucher built, its chain, the seal, the file), against its natural
// baseline: the bare original-chain transform of the same voucher, already
// parsed, plus one RSA-2048 signature with a key already open. Everything
// else the driver does must stay small beside those two. Goal: within 1.5
// times the baseline.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <libxml/parser.h>

#include <memory>

#include "CSDDePrueba.h"
#include "EntornoCFDIDePrueba.h"
#include "cfdi/CadenaOriginalCFDI.h"
#include "cfdi/GeneradorCFDI32.h"
#include "cfdi/clsPrinterFiscalInterfaz_MX_CFDI.h"

namespace {

constexpr int kLineas = 50;
const QString kRFC = QStringLiteral("ABC010101AB1");
const QString kClave = QStringLiteral("clave del CSD");

const CSDDePrueba& csd() {
  static const CSDDePrueba c = CSDDePrueba::Crear(CSDDePrueba::llaveRSA(), kRFC, kClave);
  return c;
}

QTemporaryDir& carpeta() {
  static QTemporaryDir d;
  return d;
}

std::shared_ptr<EntornoCFDIDePrueba> entorno() {
  auto e = std::make_shared<EntornoCFDIDePrueba>();
  e->valores = {{QStringLiteral("CFDI_CALL"), QStringLiteral("AV. JUAREZ")},
                {QStringLiteral("CFDI_EST"), QStringLiteral("JALISCO")},
                {QStringLiteral("CFDI_REG"), QStringLiteral("REGIMEN GENERAL")},
                {QStringLiteral("CFDI_ZP"), QStringLiteral("44100")},
                {QStringLiteral("CFDI_MUN"), QStringLiteral("GUADALAJARA")}};
  e->cer = csd().cer;
  e->key = csd().key;
  e->clave = kClave;
  return e;
}

// One document; the path of its file.
QString documento(const std::shared_ptr<EntornoCFDIDePrueba>& e) {
  clsPrinterFiscalInterfaz_MX_CFDI d(
      e, [] { return std::make_unique<GeneradorCFDI32>(carpeta().path()); }, {});
  d.Tasa1Alicuota(*TasaImpuesto::leerInvariante(u"0.16"));
  d.Tasa2Alicuota(TasaImpuesto());
  d.Tasa3Alicuota(*TasaImpuesto::leerInvariante(u"0.11"));
  d.LoopAbrirPuerto(true);
  if (!d.AbrirCF()) return {};
  EncabezadoDocumentoFiscal enc;
  enc.Nombre = QStringLiteral("CLIENTE DE PRUEBA");
  enc.RIF = QStringLiteral("GODE561231GR8");
  enc.DireccionClientePais = QStringLiteral("MEXICO");
  d.DatosEncabezado(enc);
  for (int i = 0; i < kLineas; ++i) {
    LineaDocumentoFiscal l;
    l.Descripcion = QStringLiteral("ARTICULO DE PRUEBA %1").arg(i);
    l.Alicuota = i % 5 == 0 ? TasaImpuesto() : *TasaImpuesto::leerInvariante(u"0.16");
    l.Cantidad = Monto(1 + i % 3);
    l.PrecioUnit = *Monto::leerInvariante(u"12.3456") * (i + 1);
    l.CodigoItem = QStringLiteral("IT%1").arg(i);
    d.PasarLinea(l);
  }
  PagosFiscales pagos{};
  pagos[0] = Monto(1000);
  if (!d.Totalizar(false, 0, pagos, {})) return {};
  return d.RutaArchivoDigital();
}

void BM_Documento50Lineas(benchmark::State& state) {
  auto e = entorno();
  for (auto _ : state) {
    const QString ruta = documento(e);
    if (ruta.isEmpty()) {
      state.SkipWithError("no se generó el CFDI");
      return;
    }
    state.PauseTiming();
    QFile::remove(ruta);
    state.ResumeTiming();
  }
}

void BM_BaseCadenaMasFirma(benchmark::State& state) {
  auto e = entorno();
  const QString ruta = documento(e);
  QFile f(ruta);
  if (ruta.isEmpty() || !f.open(QIODevice::ReadOnly)) {
    state.SkipWithError("no se generó el CFDI");
    return;
  }
  const QByteArray xml = f.readAll();
  xmlDocPtr doc = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "cfdi.xml", nullptr, 0);
  CertificadoSelloCFDI s;
  QString error;
  if (!doc || !s.Abrir(csd().cer, csd().key, kClave, kRFC, error)) {
    state.SkipWithError("no se pudo preparar la base");
    return;
  }
  for (auto _ : state) {
    const QByteArray cadena = CadenaOriginalCFDI::Calcular(doc);
    benchmark::DoNotOptimize(s.Sellar(cadena));
  }
  xmlFreeDoc(doc);
}
}  // namespace

// The baseline first, then the document, in the same run.
int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BM_BaseCadenaMasFirma", BM_BaseCadenaMasFirma)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_Documento50Lineas", BM_Documento50Lineas)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
