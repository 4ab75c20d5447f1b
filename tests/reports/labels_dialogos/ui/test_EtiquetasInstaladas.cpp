// Labels as the program installs them (the report floor's label
// registration over the test's program), on a fresh installation: no page
// and no native definitions stored, printed on the default queue of a
// print server of the test's own, on each engine's fresh database. An
// item's label from its barcode card comes out on the default sheet; a
// service order's label goes out in the printer's own language from the
// default service label the program ships.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "AyudaModal.h"
#include "../../labels_dibujo/LectorCodigosPdf.h"
#include "PruebaDialogosEtiquetas.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosEtiquetas.h"
#include "ServiciosInventario.h"
#include "ServiciosSeguridad.h"
#include "ServidorCupsPrivado.h"
#include "UnidadesDePrueba.h"
#include "codigos/ui/frmBarcodes.h"
#include "componente/ui/VisorDocumento.h"
#include "engine/EtiquetasReportes.h"
#include "engine/ui/VentanasReportesPrograma.h"
#include "engine/ui/frmVisorReporte.h"
#include "labels/ui/frmDlgEtiquetas_01.h"
#include "labels/ui/frmDlgEtiquetas_02.h"
#include "nucleo/Core.h"
#include "ordenes/EtiquetaServicio.h"

namespace {

// The server starts before any test of this program, so that the printing
// library of the process talks to it and only to it.
class EntornoCupsInstaladas : public ::testing::Environment {
 public:
  // The queue is made the default only if it could be created, so listo is true only when both
  // steps worked. It stays false as well when the server could not start; the fixture tells the
  // two apart, skipping without a server and failing when a running server has no usable queue.
  void SetUp() override {
    servidor = std::make_unique<ServidorCupsPrivado>();
    if (servidor->Disponible())
      listo = servidor->CrearCola(QStringLiteral("Oficina")) && servidor->Predeterminada(QStringLiteral("Oficina"));
  }
  // Destroys the server once every test has ended, and does not leave it to the destruction of
  // statics at exit.
  void TearDown() override { servidor.reset(); }
  // Static, so that the fixture reaches the server and its state without holding the environment
  // object, which googletest owns.
  static inline std::unique_ptr<ServidorCupsPrivado> servidor;
  static inline bool listo = false;
};
// Registered while statics are initialised, before the tests run. googletest takes ownership of
// the object, so it must not be deleted here; the pointer exists only to make the call happen.
[[maybe_unused]] ::testing::Environment* const entornoCups =
    ::testing::AddGlobalTestEnvironment(new EntornoCupsInstaladas);

// Gives company, branch and inventory the same code, DEF, which is the Inv value the barcode query
// of the first test looks for.
class CompaniaInstalada : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    return d;
  }
};

// Grants every permission asked for and leaves the last argument untouched.
class SeguridadInstalada : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString*) override { return true; }
};

// Answers the request for a lot at once with L7, so no lot window needs a handler, and the lot's
// row can be found later by that code.
class LoteElegido : public ServiciosInventario {
 public:
  QString SolicitarCapa(const QString&, const QString&, const QString&, clsDB&, const clsSQLSyntaxEngine&) override {
    return QStringLiteral("L7");
  }
};

class EtiquetasInstaladas : public PruebaDialogosEtiquetas {
 protected:
  void SetUp() override {
    // A skip or fatal failure in the base SetUp ends only that function, so it has to be checked
    // here before the database or the program is used.
    PruebaDialogosEtiquetas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!HayLectorCodigos()) GTEST_SKIP() << "pdftoppm, pdfinfo and zbarimg are needed";
    if (!EntornoCupsInstaladas::servidor->Disponible())
      GTEST_SKIP() << EntornoCupsInstaladas::servidor->Razon().toStdString();
    ASSERT_TRUE(EntornoCupsInstaladas::listo);
    // The unit goes in before the ItemsUnidades row that names it.
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
    ejecutar(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('CAMISA', 'Camisa azul')"));
    ejecutar(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('CAMISA', 'UND', 1)"));
    app->precios[QStringLiteral("CAMISA")] = *Monto::leerInvariante(QStringLiteral("100"));
    // The company's inventory, whose lots carry the barcodes printed.
    app->Compania_().Inventario = QStringLiteral("DEF");
    // The three services are lent by address and remain members of the fixture, so they have to be
    // withdrawn before the fixture is destroyed.
    PrestarServicio<ServiciosCompania>(&compania);
    PrestarServicio<ServiciosInventario>(&lote);
    PrestarServicio<ServiciosSeguridad>(&seguridad);
    Core::EstablecerAplicacion(programa.get(), nullptr);
    // The registration the report floor's installation makes, over the
    // test's program.
    AplicacionDialogosEtiquetas* a = app.get();
    // The factory makes a new connector on each call from a plain pointer to the test's program.
    // That pointer does not keep the program alive, which is why TearDown withdraws the label
    // service before the base class cleans up.
    InstaladorEtiquetas::Registrar([a] { return std::make_shared<ConectorReportesDePrueba>(a); });
  }
  // Undoes SetUp in reverse order, with the base class last. googletest calls it after a skipped
  // or failed SetUp too, so each step may run with nothing installed.
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosEtiquetas>();
    EtiquetasReportes::EstablecerInstalador({});
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<ServiciosInventario>();
    RegistroServicios::Retirar<ServiciosCompania>();
    PruebaDialogosEtiquetas::TearDown();
  }
  // What the default queue received after `antes` bytes.
  QByteArray Recibido(qsizetype antes = 0) {
    QByteArray todo;
    // One server serves the whole run, so the queue can still hold jobs of earlier tests; callers
    // take the size before printing and pass it as `antes`.
    const auto partes = EntornoCupsInstaladas::servidor->Trabajos(QStringLiteral("Oficina"));
    // Jobs are joined by a 0x1E byte that counts in the size. With jobs of 5 and 7 bytes the total
    // is 13, and Recibido(5) returns the separator followed by the second job.
    for (int i = 0; i < partes.size(); ++i) todo += (i ? QByteArray("\x1e") : QByteArray()) + partes[i];
    return todo.mid(antes);
  }

  CompaniaInstalada compania;
  LoteElegido lote;
  SeguridadInstalada seguridad;
};

TEST_P(EtiquetasInstaladas, TheBarcodeCardPrintsOnTheDefaultSheet) {
  // A stored page definition would take the place of the default sheet this test is about.
  ASSERT_FALSE(QFileInfo::exists(clsEtiquetas::RutaEtiquetasW()));
  frmBarcodes f;
  ArgumentosLlenarForm argumentos;
  argumentos.id = QStringLiteral("CAMISA");
  ASSERT_TRUE(f.Local_LlenarForm(argumentos));
  // Set before the click below, because the dialog opens and has to be answered while that click
  // is still being handled.
  auto guia = alAbrir<frmDlgEtiquetas_01>([](frmDlgEtiquetas_01* d) {
    d->txtNumero->setText(QStringLiteral("4"));
    d->bAceptar->click();
  });
  const qsizetype antes = Recibido().size();
  f.bImprimir()->click();
  EXPECT_TRUE(mensajes->preguntas().empty()) << (mensajes->preguntas().empty()
                                                    ? std::string()
                                                    : mensajes->ultima().texto.toStdString());
  const QByteArray pdf = Recibido(antes);
  ASSERT_TRUE(pdf.contains("%PDF-")) << pdf.left(64).toStdString();
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("etiquetas.pdf"));
  {
    // The block closes the file, and so writes it out in full, before the external tools open it
    // by name.
    QFile salida(ruta);
    ASSERT_TRUE(salida.open(QIODevice::WriteOnly));
    // Drops whatever comes before the PDF header, such as the separator between jobs.
    salida.write(pdf.mid(pdf.indexOf("%PDF-")));
  }
  // The lot's own barcode in the first four cells of the sheet: three
  // across its first row, one starting the next; every other cell empty.
  const QString codigo = valor(QStringLiteral("SELECT CapaBarcode FROM ItemsUnidadesInvCapas WHERE Inv = 'DEF' AND "
                                              "idItem = 'CAMISA' AND idUnidad = 'UND' AND ItemCapaCodigo = 'L7'"))
                             .toString();
  // Needed by the cell checks: with an empty code, a blank cell would pass as a printed one.
  ASSERT_FALSE(codigo.isEmpty());
  // One page with one code is expected although four labels are printed, so this check cannot tell
  // how many there are or where; the reading cell by cell does that.
  EXPECT_EQ(CodigosDelPdf(ruta), (QList<QStringList>{{codigo}}));
  CorrerPrograma(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-singlefile"), ruta,
                  dir.filePath(QStringLiteral("hoja"))});
  const QImage hoja(dir.filePath(QStringLiteral("hoja.png")));
  ASSERT_FALSE(hoja.isNull());
  // Millimetres to whole pixels, rounded down, at the 300 dpi given to pdftoppm; the two must
  // change together. For example, 33.9 mm gives 400 pixels.
  const auto px = [](double mm) { return int(mm * 300 / 25.4); };
  for (int fila = 0; fila < 3; ++fila)
    for (int columna = 0; columna < 3; ++columna) {
      SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(fila).arg(columna).toStdString());
      const QString celda = dir.filePath(QStringLiteral("celda%1%2.png").arg(fila).arg(columna));
      // Cells are 63.5 mm wide and start every 66 mm, leaving a gap of 2.5 mm between columns;
      // rows follow each other without a gap. Row 1, column 0 is cut at pixel (85, 552) and
      // measures 750 by 400.
      ASSERT_TRUE(hoja.copy(px(7.25 + columna * 66), px(12.9 + fila * 33.9), px(63.5), px(33.9)).save(celda));
      // With --raw the code comes without its symbology name, and trimming removes the line end,
      // so a cell without a barcode reads as an empty string.
      const QString leido = CorrerPrograma(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), celda})
                                .trimmed();
      // Cells count from 0 along the rows: row 1, column 0 is cell 3 and holds the fourth label,
      // while row 1, column 1 is cell 4 and must be empty.
      EXPECT_EQ(leido, fila * 3 + columna < 4 ? codigo : QString());
    }
  const QSizeF pagina = TamanoPaginaPdf(ruta);
  // A4 in millimetres, with 1 mm allowed for rounding.
  EXPECT_NEAR(pagina.width(), 210, 1);
  EXPECT_NEAR(pagina.height(), 297, 1);
}

TEST_P(EtiquetasInstaladas, AServiceOrderPrintsItsLabelInTheLabelersLanguage) {
  // With no native definitions stored, the template offered below can only be the default one.
  ASSERT_FALSE(QFileInfo::exists(clsEtiquetas::RutaEtiquetasNServ()));
  ejecutar(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('REPARA', 'Reparacion de laptop')"));
  ejecutar(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                          "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                          "idZona, idGrupoCliente, FacturarPuertoLibre) VALUES ('CLI1', 1, 'ANA PEREZ', 0, 0, 0, 0, "
                          "0, 'DEF', 'DEF', 'DEF', 'DEF', 0)"));
  ejecutar(QStringLiteral("INSERT INTO OrdenServicios (idOrden, idCliente, Valido, FechaCreacion) VALUES (77, "
                          "'CLI1', 1, '2026-05-04 09:00:00')"));
  ejecutar(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem) VALUES (77, 0, 'REPARA')"));
  QStringList ofrecidas;
  auto guia = alAbrir<frmDlgEtiquetas_02>([&](frmDlgEtiquetas_02* d) {
    // The template names are copied while the dialog is open and compared after printing.
    for (int i = 0; i < d->lvPlantillas->topLevelItemCount(); ++i) ofrecidas << d->lvPlantillas->topLevelItem(i)->text(0);
    d->txtNumero->setText(QStringLiteral("2"));
    d->bAceptar->click();
  });
  const qsizetype antes = Recibido().size();
  EXPECT_TRUE(EtiquetaServicio::Imprimir(*programa, 77, nullptr));
  EXPECT_EQ(ofrecidas, QStringList{QStringLiteral("Orden de Servicio")});
  EXPECT_TRUE(mensajes->preguntas().empty()) << (mensajes->preguntas().empty()
                                                    ? std::string()
                                                    : mensajes->ultima().texto.toStdString());
  const QByteArray epl = Recibido(antes);
  // Two labels, each the order number in Code 128 and the service's name.
  EXPECT_EQ(epl.count("\nN\n"), 2) << epl.toStdString();
  EXPECT_EQ(epl.count("B30,15,0,1,2,5,90,B,\"77\"\n"), 2) << epl.toStdString();
  // The text is left open after the name, so the check does not depend on what follows it in the
  // field.
  EXPECT_EQ(epl.count("A30,140,0,3,1,1,N,\"Reparacion de laptop"), 2) << epl.toStdString();
  // Two copies go out as two complete labels printed once each, not as one label with a count of
  // 2.
  EXPECT_EQ(epl.count("\nP1\n"), 2);
  // Cancelling prints nothing.
  auto cancelar = alAbrir<frmDlgEtiquetas_02>([](frmDlgEtiquetas_02* d) { d->bCancelar->click(); });
  // Measured after the first print, so that only bytes sent by the cancelled job could change it.
  const qsizetype despues = Recibido().size();
  EXPECT_FALSE(EtiquetaServicio::Imprimir(*programa, 77, nullptr));
  EXPECT_EQ(Recibido().size(), despues);
}

// "Vista previa" in the print dialog shows the service order's label in the
// report viewer, drawn as on paper, and sends nothing to the labeler.
TEST_P(EtiquetasInstaladas, LaVistaPreviaMuestraLaEtiquetaDeServicioSinImprimirla) {
  ejecutar(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('REPARA', 'Reparacion de laptop')"));
  ejecutar(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                          "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                          "idZona, idGrupoCliente, FacturarPuertoLibre) VALUES ('CLI1', 1, 'ANA PEREZ', 0, 0, 0, 0, "
                          "0, 'DEF', 'DEF', 'DEF', 'DEF', 0)"));
  ejecutar(QStringLiteral("INSERT INTO OrdenServicios (idOrden, idCliente, Valido, FechaCreacion) VALUES (78, "
                          "'CLI1', 1, '2026-05-04 09:00:00')"));
  ejecutar(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem) VALUES (78, 0, 'REPARA')"));
  auto ventanas = std::make_shared<VentanasReportesPrograma>();
  // The preview needs this windows service to open the viewer; the fixture does not install it, so
  // this test does.
  RegistroServicios::Instalar<VentanasReportes>(ventanas);
  auto dialogo = alAbrir<frmDlgEtiquetas_02>([](frmDlgEtiquetas_02* d) {
    d->txtNumero->setText(QStringLiteral("2"));
    QTest::mouseClick(d->bVistaPrevia, Qt::LeftButton);
  });
  // Stays at -1 if the viewer never opens or holds no document view, and the page check then fails
  // as it would for an empty document.
  int paginas = -1;
  // Both handlers are in place before Imprimir is called, since the viewer opens from the print
  // dialog during that same call.
  auto visor = alAbrir<frmVisorReporte>([&](frmVisorReporte* v) {
    paginas = v->Visor() ? v->Visor()->TotalPaginas() : -1;
    QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("bCerrar")), Qt::LeftButton);
  });
  const qsizetype antes = Recibido().size();
  // The call returns true after a preview, unlike after a cancel, so its result alone does not
  // show that anything was printed.
  EXPECT_TRUE(EtiquetaServicio::Imprimir(*programa, 78, nullptr));
  // Withdrawn here because TearDown removes only what SetUp installed.
  RegistroServicios::RetirarSiEs<VentanasReportes>(ventanas.get());
  EXPECT_TRUE(mensajes->preguntas().empty()) << (mensajes->preguntas().empty()
                                                    ? std::string()
                                                    : mensajes->ultima().texto.toStdString());
  EXPECT_GE(paginas, 1);
  EXPECT_EQ(Recibido().size(), antes);
}

// Instantiates the suite for each database engine; the TEST_P bodies above do not run without it.
VELMORA_EN_CADA_MOTOR(EtiquetasInstaladas);

}  // namespace
