// A text-mode ticket of a workstation with no printer, shown in the viewer
// as the program's windows show it: its lines on the page, exported to PDF
// with the Export button as a shop would, and closed.
#include <QApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "PruebaVentanasReportes.h"
#include "componente/DibujoDocumento.h"
#include "componente/DocumentoTexto.h"
#include "engine/ui/VentanasVisorOpciones.h"
#include "engine/ui/frmVisorReporte.h"

namespace {

class VistaPreviaDocumento : public PruebaVentanasReportes {
 protected:
  void TearDown() override {
    frmVisorReporte::EstablecerDialogoGuardar({});
    frmVisorReporte::EstablecerAbrirArchivo({});
    PruebaVentanasReportes::TearDown();
  }
};

TEST_F(VistaPreviaDocumento, ElTicketSeVeSeExportaAPdfYSeCierra) {
  servicio({118});
  guardar(config(QStringLiteral("REPORTES_120"), QStringLiteral("Ticket de Recepción"), false, true));
  const DocumentoReporte ticket = DocumentoTexto::Crear(
      {{QStringLiteral("TALLER EL SOL"), QStringLiteral("ORDEN 000123"), QStringLiteral("CLIENTE: ANA PEREZ")}},
      QStringLiteral("Ticket de Recepción"));
  QTemporaryDir dir;
  const QString pdf = dir.path() + QStringLiteral("/ticket.pdf");
  frmVisorReporte::EstablecerDialogoGuardar([&](QWidget*, const QString&, const QString&, const QString&) { return pdf; });
  frmVisorReporte::EstablecerAbrirArchivo([](const QString&) {});
  mensajes->responder(vb::No);

  QString estado;
  bool exportable = false;
  QTimer::singleShot(0, [&] {
    auto* visor = qobject_cast<frmVisorReporte*>(QApplication::activeModalWidget());
    if (!visor) return;
    estado = visor->windowTitle();
    auto* exportar = visor->findChild<QPushButton*>(QStringLiteral("bExportar"));
    exportable = exportar && exportar->isEnabled();
    if (exportable) QTest::mouseClick(exportar, Qt::LeftButton);
    QTest::mouseClick(visor->findChild<QPushButton*>(QStringLiteral("bCerrar")), Qt::LeftButton);
  });
  VentanasVisorOpciones ventanas;
  EXPECT_TRUE(ventanas.MostrarDocumento(*reportes, QStringLiteral("REPORTES_120"), ticket));
  EXPECT_TRUE(exportable);
  ASSERT_GT(QFileInfo(pdf).size(), 0);
  QProcess texto;
  texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(texto.waitForFinished(20000));
  const QString leido = QString::fromUtf8(texto.readAllStandardOutput());
  for (const char* linea : {"TALLER EL SOL", "ORDEN 000123", "CLIENTE: ANA PEREZ"})
    EXPECT_TRUE(leido.contains(QString::fromUtf8(linea))) << leido.toStdString();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A till roll's full line (48 columns, an amount in the last ones) fits its
// box in the font the viewer draws it with, so no last digit is cut; the
// blank pages a form feed leaves after the last line are not shown.
TEST_F(VistaPreviaDocumento, LaUltimaColumnaDeUnTicketNoSeCortaNiSobranPaginas) {
  const QString llena = QStringLiteral("   1,00 PAN EXENTO                 E       20,00");
  ASSERT_EQ(llena.size(), 48);
  const QString raya(48, QLatin1Char('-'));
  const struct {
    const char* caso;
    QList<QStringList> paginas;
    qsizetype mostradas;
  } casos[] = {
      {"one page", {{raya, llena, QStringLiteral("TOTAL:") + QString(37, QLatin1Char(' ')) + QStringLiteral("64,80")}}, 1},
      {"a blank page after the last line", {{raya, llena}, {QString(), QStringLiteral("   ")}}, 1},
      {"text on the second page", {{raya}, {llena}}, 2},
      {"only blank pages", {{QString()}, {QString()}}, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const DocumentoReporte d = DocumentoTexto::Crear(c.paginas, QStringLiteral("Ventas - Factura caja"));
    EXPECT_EQ(d.paginas.size(), c.mostradas);
    for (const PaginaReporte& p : d.paginas)
      for (const ElementoPagina& e : p.elementos) {
        const QFontMetricsF medida(DibujoDocumento::FuenteEnTwips(e.estilo));
        EXPECT_LE(medida.horizontalAdvance(e.texto), e.caja.width()) << e.texto.toStdString();
        EXPECT_LE(e.caja.right(), d.pagina.ancho);
      }
  }
}

}  // namespace
