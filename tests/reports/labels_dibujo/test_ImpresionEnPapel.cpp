// Graphic labels on paper: through the printer device into PDF files and
// into a queue of a print server of the test's own, every barcode read
// back from the rendered pages by a scanner program; paper sizes, separate
// jobs and a printer that is not installed.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <memory>

#include "AplicacionDibujo.h"
#include "FuenteFijada.h"
#include "ImpresionQt.h"
#include "LectorCodigosPdf.h"
#include "MensajesGuionados.h"
#include "ServidorCupsPrivado.h"
#include "labels/BarcodeRenderer.h"
#include "labels/DibujoEtiqueta.h"
#include "labels/LabelSurface.h"
#include "labels/ImpresionGraficaEtiquetas.h"
#include "labels/clsEtiquetas.h"
#include "labels/ui/DispositivoImpresoraEtiquetas.h"
#include "labels/ui/InstalarImpresionGraficaEtiquetas.h"

namespace {

// The server starts before any test of this program, so that the printing
// library of the process talks to it and only to it.
class EntornoCupsEtiquetas : public ::testing::Environment {
 public:
  void SetUp() override {
    servidor = std::make_unique<ServidorCupsPrivado>();
    if (servidor->Disponible()) listo = servidor->CrearCola(QStringLiteral("Etiquetadora"));
  }
  void TearDown() override { servidor.reset(); }
  static inline std::unique_ptr<ServidorCupsPrivado> servidor;
  static inline bool listo = false;
};
[[maybe_unused]] ::testing::Environment* const entorno =
    ::testing::AddGlobalTestEnvironment(new EntornoCupsEtiquetas);

typeModoImpresionEtiquetas definicion(int columnas, int filas, qint32 papel = 9) {
  typeModoImpresionEtiquetas d;
  d.MaxColumnasPorPagina = columnas;
  d.MaxFilasPorPagina = filas;
  d.vOffSetX = 800;
  d.vOffSetY = 800;
  d.SeparacionHorizontal = 500;
  d.SeparacionVertical = 500;
  d.AnchoImpresion = 6000;
  d.AlturaImpresion = 3000;
  d.Papel_Tamano = papel;
  d.NombreImpresora = QStringLiteral("Etiquetadora");
  d.BandejaImpresora = QPrinter::Auto;
  return d;
}

class EnPapel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FijarCarlito());
    if (!HayLectorCodigos()) GTEST_SKIP() << "pdftoppm, pdfinfo and zbarimg are needed";
    motor = std::make_unique<clsEtiquetas>(&app, carpeta.path());
    DibujoEtiqueta::EstablecerPitido([] {});
  }
  void TearDown() override { DibujoEtiqueta::EstablecerPitido({}); }
  void encolar(const QStringList& codigos) {
    motor->Cola_Vaciar();
    for (const QString& c : codigos) {
      typeEtiquetasAImprimir r;
      r.idItem = QStringLiteral("ITEM");
      r.idMarca = QStringLiteral("MRC");
      r.Descripcion = QStringLiteral("Camisa azul de manga larga");
      r.Barcode = c;
      r.Repetir = 1;
      r.PrecioConImpuesto = *Monto::leerInvariante(QStringLiteral("112"));
      r.PrecioConImpuestoC = QStringLiteral("x");
      motor->Cola_AgregarEtiqueta(r);
    }
  }

  QTemporaryDir carpeta;
  AplicacionDibujo app;
  MensajesGuionados mensajes;
  std::unique_ptr<clsEtiquetas> motor;
};

const QStringList kCodigos = {QStringLiteral("7591234567"), QStringLiteral("ABC-123"), QStringLiteral("0001"),
                              QStringLiteral("XL42")};

TEST_F(EnPapel, EveryBarcodeOfAPdfScansBack) {
  const QString pdf = carpeta.filePath(QStringLiteral("etiquetas.pdf"));
  encolar(kCodigos);
  DispositivoImpresoraEtiquetas d(pdf);
  // Each record starts its row: one column, two rows a page.
  ASSERT_TRUE(ImpresionGraficaEtiquetas(*motor).ImprimirModoGrafico(d, definicion(1, 2)));
  EXPECT_EQ(d.Trabajos(), 1);
  EXPECT_EQ(d.Paginas(), 2);
  EXPECT_EQ(d.Impresora().copyCount(), 1);
  const auto paginas = CodigosDelPdf(pdf);
  ASSERT_EQ(paginas.size(), 2);
  EXPECT_EQ(paginas[0], (QStringList{"7591234567", "ABC-123"}));
  EXPECT_EQ(paginas[1], (QStringList{"0001", "XL42"}));
  const QSizeF a4 = TamanoPaginaPdf(pdf);
  EXPECT_NEAR(a4.width(), 210, 1);
  EXPECT_NEAR(a4.height(), 297, 1);
}

// The paper code of the file: a Windows code, or the grid's own size.
TEST_F(EnPapel, PaperSizesFollowTheDefinition) {
  const struct {
    const char* nombre;
    qint32 papel;
    double ancho, alto;  // mm
  } casos[] = {
      {"letter", 1, 215.9, 279.4},
      {"A4", 9, 210, 297},
      // 8 + 2 × (60 + 5) wide, 8 + 3 × (30 + 5) high.
      {"the grid's own", 256, 138, 113},
      // A code of no known paper keeps the printer's.
      {"unknown", 9999, -1, -1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString pdf = carpeta.filePath(QStringLiteral("papel%1.pdf").arg(c.papel));
    encolar({QStringLiteral("123")});
    DispositivoImpresoraEtiquetas d(pdf);
    const QSizeF antes = d.Impresora().pageLayout().pageSize().size(QPageSize::Millimeter);
    ASSERT_TRUE(ImpresionGraficaEtiquetas(*motor).ImprimirModoGrafico(d, definicion(2, 3, c.papel)));
    const QSizeF s = TamanoPaginaPdf(pdf);
    EXPECT_NEAR(s.width(), c.ancho < 0 ? antes.width() : c.ancho, 1);
    EXPECT_NEAR(s.height(), c.alto < 0 ? antes.height() : c.alto, 1);
    if (c.papel == 256) {
      EXPECT_EQ(d.Impresora().pageLayout().pageSize().name(), QStringLiteral("Personalizado"));
    }
    EXPECT_EQ(CodigosDelPdf(pdf), (QList<QStringList>{{"123"}}));
  }
}

TEST_F(EnPapel, SeparateJobsWriteAFileEach) {
  const QString pdf = carpeta.filePath(QStringLiteral("jobs.pdf"));
  encolar(kCodigos.mid(0, 3));
  auto def = definicion(1, 2);
  def.TrabajosSeparados = true;
  DispositivoImpresoraEtiquetas d(pdf);
  ASSERT_TRUE(ImpresionGraficaEtiquetas(*motor).ImprimirModoGrafico(d, def));
  EXPECT_EQ(d.Trabajos(), 2);
  EXPECT_EQ(d.Impresora().paperSource(), QPrinter::Auto);
  EXPECT_EQ(CodigosDelPdf(d.ArchivoTrabajo(1)), (QList<QStringList>{{"7591234567", "ABC-123"}}));
  EXPECT_EQ(CodigosDelPdf(d.ArchivoTrabajo(2)), (QList<QStringList>{{"0001"}}));
  EXPECT_TRUE(d.ArchivoTrabajo(2).endsWith(QStringLiteral("jobs-2.pdf")));
}

// A preview picture (the item card's) scans as the paper does, in the
// symbology the renderer is set to.
TEST_F(EnPapel, APreviewPictureScansInItsSymbology) {
  const struct {
    const char* nombre;
    int simbologia;  // zint's numbers
    const char* leido;
  } casos[] = {{"Code 128", 20, "CODE-128:ABC-123"}, {"Code 39", 8, "CODE-39:ABC-123"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QImage imagen(1000, 500, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    imagen.setDotsPerMeterX(11811);  // 300 dpi
    imagen.setDotsPerMeterY(11811);
    BarcodeRenderer renderer;
    renderer.Simbologia(c.simbologia);
    {
      LabelSurface s(&imagen);
      motor->PintarEtiqueta(renderer, s, 50, 50, float(60 * 56.7), float(30 * 56.7), QStringLiteral("MRC Camisa"),
                            QStringLiteral("ABC-123"), QStringLiteral("CAMISA"));
      s.Terminar();
    }
    const QString png = carpeta.filePath(QStringLiteral("vista.png"));
    ASSERT_TRUE(imagen.save(png));
    EXPECT_EQ(CorrerPrograma(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png}).trimmed(),
              QString::fromLatin1(c.leido));
  }
}

class EnCola : public EnPapel {
 protected:
  void SetUp() override {
    EnPapel::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!EntornoCupsEtiquetas::servidor->Disponible())
      GTEST_SKIP() << EntornoCupsEtiquetas::servidor->Razon().toStdString();
    ASSERT_TRUE(EntornoCupsEtiquetas::listo);
  }
  // The PDF documents the queue received, in order.
  QList<QByteArray> pdfs() {
    QByteArray todo;
    const auto partes = EntornoCupsEtiquetas::servidor->Trabajos(QStringLiteral("Etiquetadora"));
    for (int i = 0; i < partes.size(); ++i) todo += (i ? QByteArray("\x1e") : QByteArray()) + partes[i];
    QList<QByteArray> r;
    for (qsizetype i = todo.indexOf("%PDF-"); i >= 0;) {
      const qsizetype j = todo.indexOf("%PDF-", i + 1);
      r << todo.mid(i, j < 0 ? -1 : j - i);
      i = j;
    }
    return r;
  }
};

// Through the engine's hook as the program installs it: the queue named by
// the definition gets the job, or a job per page.
TEST_F(EnCola, TheNamedQueueGetsTheLabels) {
  InstalarImpresionGraficaEtiquetas(*motor);
  const struct {
    const char* nombre;
    bool separados;
    QList<QStringList> trabajos;
  } casos[] = {
      {"one job", false, {{"7591234567", "ABC-123", "0001", "XL42"}}},
      {"a job per page", true, {{"7591234567", "ABC-123"}, {"0001", "XL42"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto def = definicion(1, c.separados ? 2 : 4);
    def.TrabajosSeparados = c.separados;
    const int antes = int(pdfs().size());
    encolar(kCodigos);
    motor->ModoImpresion(1);
    ImpresionGraficaEtiquetas impresion(*motor);
    impresion.EstablecerCargador([&](typeModoImpresionEtiquetas& d) {
      d = def;
      return true;
    });
    DispositivoImpresoraEtiquetas d;
    ASSERT_TRUE(impresion.ImprimirModoGrafico(d));
    const auto trabajos = pdfs().mid(antes);
    ASSERT_EQ(trabajos.size(), c.trabajos.size());
    for (int i = 0; i < trabajos.size(); ++i) {
      QStringList todos;
      for (const QStringList& p : CodigosDelPdf(trabajos[i])) todos += p;
      std::sort(todos.begin(), todos.end());
      QStringList esperado = c.trabajos[i];
      std::sort(esperado.begin(), esperado.end());
      EXPECT_EQ(todos, esperado);
    }
  }
  EXPECT_EQ(mensajes.preguntas().size(), 0u);
}

TEST_F(EnCola, APrinterNotInstalledPrintsNothing) {
  encolar(kCodigos);
  const int antes = int(pdfs().size());
  auto def = definicion(2, 2);
  def.NombreImpresora = QStringLiteral("Ninguna");
  DispositivoImpresoraEtiquetas d;
  EXPECT_FALSE(ImpresionGraficaEtiquetas(*motor).ImprimirModoGrafico(d, def));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(
      mensajes.ultima().texto.startsWith(QStringLiteral("No se puede ubicar la impresora en el sistema\nNinguna\n\n")));
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("«Configurar Impresión de Etiquetas»")));
  EXPECT_EQ(int(pdfs().size()), antes);
  EXPECT_EQ(d.Trabajos(), 0);
}

// The hook the program installs on a fresh installation (no page stored):
// the default sheet, A4 with 3 × 8 labels, on the system's default queue;
// a stored page that cannot be read is refused, saying where to set one.
TEST_F(EnCola, AFreshInstallationPrintsOnTheDefaultSheet) {
  ASSERT_TRUE(EntornoCupsEtiquetas::servidor->Predeterminada(QStringLiteral("Etiquetadora")));
  InstalarImpresionGraficaEtiquetas(*motor);
  ASSERT_FALSE(QFileInfo::exists(clsEtiquetas::RutaEtiquetasW()));
  QStringList codigos;
  for (int i = 1; i <= 4; ++i) codigos << QStringLiteral("7590000%1").arg(i);
  encolar(codigos);
  motor->ModoImpresion(1);
  const int antes = int(pdfs().size());
  EXPECT_TRUE(motor->IniciarImpresion());
  EXPECT_EQ(mensajes.preguntas().size(), 0u);
  const auto trabajos = pdfs().mid(antes);
  ASSERT_EQ(trabajos.size(), 1);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("hoja.pdf"));
  {
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(trabajos.front());
  }
  const QSizeF a4 = TamanoPaginaPdf(pdf);
  EXPECT_NEAR(a4.width(), 210, 1);
  EXPECT_NEAR(a4.height(), 297, 1);
  // Each record its own row of the sheet, all on its one page.
  EXPECT_EQ(CodigosDelPdf(pdf), (QList<QStringList>{codigos}));

  QFile roto(clsEtiquetas::RutaEtiquetasW());
  ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
  roto.write("<ETIQUETAS");
  roto.close();
  EXPECT_FALSE(motor->IniciarImpresion());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, ImpresionGraficaEtiquetas::MensajeSinDefinicion());
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("«Configurar Impresión de Etiquetas»")));
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("«Emitir Reportes»")));
  EXPECT_EQ(int(pdfs().size()), antes + 1);
  QFile::remove(clsEtiquetas::RutaEtiquetasW());
}

}  // namespace
