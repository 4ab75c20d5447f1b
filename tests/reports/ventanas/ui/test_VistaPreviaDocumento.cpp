// A text-mode ticket of a workstation with no printer, shown in the viewer
// as the program's windows show it: its lines on the page, exported to PDF
// with the Export button as a shop would, and closed.
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "PruebaVentanasReportes.h"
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

}  // namespace
