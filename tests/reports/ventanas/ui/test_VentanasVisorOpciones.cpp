/*
 * Drives VentanasVisorOpciones twice: printing a laid-out report without showing the viewer, and
 * asking for the options window without the right to it. The report is built in memory and its
 * configuration stored through the fixture. The print step is replaced by a handler that writes a
 * PDF, and pdftotext reads that file back to compare its text.
 */
#include <QFileInfo>
#include <QProcess>
#include <QPrinter>
#include <QTemporaryDir>

#include "PruebaVentanasReportes.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "componente/ui/ImpresionDocumento.h"
#include "engine/ui/VentanasVisorOpciones.h"
#include "engine/ui/frmVisorReporte.h"

namespace {

// A one-label design, laid out by the component.
std::shared_ptr<DisenoReporte> disenoDePrueba() {
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = QStringLiteral("PruebaVisor");
  d->titulo = QStringLiteral("Prueba del visor");
  SeccionReporte s;
  s.nombre = QStringLiteral("Encabezado");
  s.tipo = TipoSeccion::ReportHeader;
  s.alto = 720;
  ControlReporte c;
  c.nombre = QStringLiteral("lblTitulo");
  c.texto = QStringLiteral("Ventas del día");
  c.ancho = 6000;
  s.controles << c;
  d->secciones << s;
  return d;
}

class VentanasVisor : public PruebaVentanasReportes {
 protected:
  void TearDown() override {
    // The handler belongs to the viewer class, not to one window, and the test's lambda captures
    // its locals by reference. Left installed, it would point into a finished test.
    frmVisorReporte::EstablecerImpresion({});
    PruebaVentanasReportes::TearDown();
  }
};

TEST_F(VentanasVisor, ImprimeSinMostrarConLaConfiguracionDelReporte) {
  servicio({});
  auto t = config(QStringLiteral("PRUEBA_DIRECTA"), QStringLiteral("Directa"), true, false);
  t.NumeroCopias_Windows = 3;
  t.CopiasIntercaladas_Windows = true;
  t.PedirImpresora_Windows = true;  // the viewer's print button asks; printing without the viewer does not
  guardar(t);
  ReporteGrafico diseno(disenoDePrueba());
  QString error;
  ASSERT_TRUE(diseno.Ejecutar(error)) << error.toStdString();

  QTemporaryDir dir;
  const QString salida = dir.path() + QStringLiteral("/directa.pdf");
  int copias = 0;
  // These start at the opposite of the expected values, so a handler that never ran fails the
  // checks.
  bool intercaladas = false, dialogo = true;
  frmVisorReporte::EstablecerImpresion([&](ImpresionDocumento& trabajo, QString* e) {
    copias = trabajo.copias;
    intercaladas = trabajo.intercaladas;
    dialogo = trabajo.mostrarDialogo;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(salida);
    return trabajo.ImprimirEn(pdf, e);
  });
  VentanasVisorOpciones ventanas;
  EXPECT_TRUE(ventanas.MostrarVisor(*reportes, QStringLiteral("PRUEBA_DIRECTA"), diseno, false));
  EXPECT_EQ(copias, 3);
  EXPECT_TRUE(intercaladas);
  EXPECT_FALSE(dialogo);
  ASSERT_GT(QFileInfo(salida).size(), 0);
  EXPECT_TRUE(mensajes->preguntas().empty());
  // What was printed is the laid-out report.
  QProcess texto;
  texto.start(QStringLiteral("pdftotext"), {salida, QStringLiteral("-")});
  // Also false when pdftotext cannot be started, so the tool must be installed where the test
  // runs.
  ASSERT_TRUE(texto.waitForFinished(20000));
  EXPECT_TRUE(QString::fromUtf8(texto.readAllStandardOutput()).contains(QStringLiteral("Ventas del día")));

  // A key with no configuration shows and prints nothing.
  EXPECT_FALSE(ventanas.MostrarVisor(*reportes, QStringLiteral("SIN_CONFIGURAR"), diseno, false));
}

TEST_F(VentanasVisor, OpcionesSinPermisoNoAbre) {
  servicio({});
  VentanasVisorOpciones ventanas;
  // Without the right nothing is shown (nothing modal would return here otherwise).
  ventanas.VentanaOpciones(*reportes, 1, QString());
  // The refusal is silent: no message is raised either.
  EXPECT_TRUE(mensajes->preguntas().empty());
}

}  // namespace
