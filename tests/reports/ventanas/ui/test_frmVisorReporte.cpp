/*
 * Tests the viewer window from its buttons down to the files, print jobs and mails it produces.
 * The fixture stores a configuration, hands the viewer a two-page document it owns, and replaces
 * the save dialog, the opening of files, printing and mail with recorders. The dialog, file and
 * print replacements are held by the viewer class and not by a window, so TearDown has to remove
 * them. Rights are passed as numbers to abrir(), and which ones are given decides what each test
 * may do.
 */
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include "componente/DisenoReporte.h"
#include "componente/ExportacionArchivo.h"
#include "componente/ReporteGrafico.h"
#include "componente/ui/ImpresionDocumento.h"
#include "PruebaVentanasReportes.h"
#include "RegistroServicios.h"
#include "ServiciosCorreoReportes.h"
#include "componente/ui/VisorDocumento.h"
#include "engine/ui/VentanasVisorOpciones.h"
#include "engine/ui/frmOpcionReporte.h"
#include "engine/ui/frmVisorReporte.h"

namespace {

// The mail window: records what it was given and whether the files were
// there while it was shown.
class CorreoDePrueba : public ServiciosCorreoReportes {
 public:
  bool EnviarCorreo(QWidget*, const CorreoReporte& c) override {
    correos.push_back(c);
    // Adds up over all attachments: one missing file turns it false for good. It has to be looked
    // at here because the viewer deletes its files once the mail call returns.
    for (const QString& a : c.adjuntos) existian = existian && QFile::exists(a);
    return true;
  }
  std::vector<CorreoReporte> correos;
  bool existian = true;
};

DocumentoReporte documentoDePrueba() {
  DocumentoReporte d;
  d.nombre = QStringLiteral("Ventas");
  for (int i = 1; i <= 2; ++i) {
    PaginaReporte p;
    ElementoPagina e;
    // Measured in twips, 1440 to the inch: the text starts one inch from the left and one from the
    // top.
    e.caja = QRectF(1440, 1440, 6000, 400);
    e.texto = QStringLiteral("Página de prueba %1").arg(i);
    p.elementos << e;
    d.paginas << p;
  }
  return d;
}

// Owns the document, the temporary folder and the viewer of each test. Its recorders keep the
// filter and first name offered by the save dialog, how often the dialog ran, and which files were
// to be opened.
class VisorReporte : public PruebaVentanasReportes {
 protected:
  void SetUp() override {
    PruebaVentanasReportes::SetUp();
    documento = documentoDePrueba();
    ASSERT_TRUE(carpeta.isValid());
    // respuestaDialogo is read when the dialog is asked for, not now, so exportar() can set a new
    // answer before each export.
    frmVisorReporte::EstablecerDialogoGuardar([this](QWidget*, const QString&, const QString& inicial,
                                                     const QString& filtro) {
      filtroVisto = filtro;
      inicialVisto = inicial;
      ++dialogos;
      return respuestaDialogo;
    });
    // Records the path instead of starting a program on the machine that runs the tests.
    frmVisorReporte::EstablecerAbrirArchivo([this](const QString& r) { abiertos << r; });
  }
  void TearDown() override {
    // The viewer holds pointers to the document and the service, so it goes before the base class
    // takes the service down.
    visor.reset();
    frmVisorReporte::EstablecerDialogoGuardar({});
    frmVisorReporte::EstablecerAbrirArchivo({});
    frmVisorReporte::EstablecerImpresion({});
    RegistroServicios::Retirar<ServiciosCorreoReportes>();
    PruebaVentanasReportes::TearDown();
  }

  frmVisorReporte& abrir(std::initializer_list<qint32> permisos, const typeConfiguracionReporte& t) {
    clsZelReportes& r = servicio(permisos);
    // Stored before the viewer exists, because LlenarConfig() looks the key up in the collection.
    guardar(t);
    visor = std::make_unique<frmVisorReporte>();
    // The order matters: the service gives access to the configurations, LlenarConfig() picks one,
    // and the printer is settled last, once both configuration and document are in place.
    visor->SetClase(r);
    EXPECT_TRUE(visor->LlenarConfig(t.Clave));
    visor->FijarDocumento(&documento);
    visor->FijarImpresora();
    return *visor;
  }
  frmVisorReporte& abrir(std::initializer_list<qint32> permisos) {
    return abrir(permisos, config(QStringLiteral("PRUEBA_VISOR"), QStringLiteral("Ventas del día"), true, false));
  }
  // Exports by way of the save dialog, which answers with `ruta`; an empty one stands for a
  // cancelled dialog. The result is the path written, or empty when nothing was. `preguntar` turns
  // on the question about opening the file.
  QString exportar(const QString& ruta, bool preguntar = false) {
    respuestaDialogo = ruta;
    QString formato, dir;
    return visor->ExportarReporte(formato, false, preguntar, dir);
  }
  QString ruta(const QString& nombre) const { return carpeta.path() + QLatin1Char('/') + nombre; }

  // The viewer receives its address, so it must outlive the viewer, and a test may alter it before
  // calling abrir().
  DocumentoReporte documento;
  QTemporaryDir carpeta;
  std::unique_ptr<frmVisorReporte> visor;
  QString respuestaDialogo, filtroVisto, inicialVisto;
  int dialogos = 0;
  QStringList abiertos;
};

TEST_F(VisorReporte, BotonesSegunPermisosYNombreEnLaBarra) {
  struct Caso {
    std::initializer_list<qint32> permisos;
    bool exportar, email, opciones;
  };
  const Caso casos[] = {{{}, false, false, false},
                        {{118}, true, false, false},
                        {{119}, false, true, false},
                        {{20055}, false, false, true},
                        {{118, 119, 20055, 284}, true, true, true}};
  for (const auto& c : casos) {
    // Every case gets a new application, connector and state, so no right of the case before
    // carries over. They are released from the outside in: viewer, service, then state.
    visor.reset();
    reportes.reset();
    estado.reset();
    app = std::make_unique<AplicacionReportesDePrueba>(nullptr);
    conector = std::make_shared<ConectorReportesDePrueba>(app.get());
    estado = EstadoReportes::Adquirir(conector);
    abrir(c.permisos);
    EXPECT_EQ(visor->findChild<QPushButton*>(QStringLiteral("bExportar"))->isEnabled(), c.exportar);
    EXPECT_EQ(visor->findChild<QPushButton*>(QStringLiteral("bEmail"))->isEnabled(), c.email);
    EXPECT_EQ(visor->findChild<QPushButton*>(QStringLiteral("bOpcionesReporte"))->isEnabled(), c.opciones);
  }
  EXPECT_EQ(visor->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(),
            QStringLiteral("Ventas del día"));
  // An unknown key is refused and the configuration loaded earlier stays, as the next check on the
  // key shows.
  EXPECT_FALSE(visor->LlenarConfig(QStringLiteral("NO_EXISTE")));
  EXPECT_EQ(visor->ClaveReporte(), QStringLiteral("PRUEBA_VISOR"));
  EXPECT_EQ(visor->Visor()->TotalPaginas(), 2);
}

// Right 118 alone allows exporting, but to PDF and nothing else. Typing another extension in the
// dialog does not get round the filter: the export is refused with a message and no file is left
// behind.
TEST_F(VisorReporte, ExportarSoloPDFSinPermisoDeTodosLosFormatos) {
  abrir({118});
  EXPECT_EQ(exportar(ruta(QStringLiteral("a.pdf"))), ruta(QStringLiteral("a.pdf")));
  EXPECT_EQ(filtroVisto, QStringLiteral("Adobe PDF (*.pdf)"));
  EXPECT_TRUE(inicialVisto.contains(QStringLiteral("Ventas del día"))) << inicialVisto.toStdString();
  QFile pdf(ruta(QStringLiteral("a.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // The first five bytes of a PDF file, which show that the content and not just the name is
  // right.
  EXPECT_TRUE(pdf.read(5) == "%PDF-");

  for (const char* nombre : {"a.rtf", "a.htm", "a.xls", "a.doc"}) {
    mensajes->limpiar();
    EXPECT_TRUE(exportar(ruta(QString::fromLatin1(nombre))).isEmpty()) << nombre;
    ASSERT_EQ(mensajes->preguntas().size(), 1u) << nombre;  // said, not silent
    EXPECT_TRUE(mensajes->ultima().texto.contains(QStringLiteral("PDF"))) << nombre;
  }
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.pdf")});
}

// With right 284 added, the extension typed selects the writer, and the path returned may differ
// from the one requested. Each row therefore checks the returned path and the file found there.
TEST_F(VisorReporte, ExportarCadaTipoConTodosLosFormatos) {
  abrir({118, 284});
  struct Caso {
    const char* pedido;
    const char* escrito;
  } casos[] = {
      {"r.pdf", "r.pdf"}, {"r.rtf", "r.rtf"}, {"r.htm", "r.htm"}, {"r.txt", "r.txt"}, {"r.tif", "r.tif"},
      {"r.xls", "r.xlsx"},  // workbooks are .xlsx files
      {"r.xlsx", "r.xlsx"},
      {"otro.doc", "otro.rtf"},              // unknown: as rich text
      {"v.1.2 final.pdf", "v_1_2 final.pdf"}, // dots of the name become "_"
  };
  for (const auto& c : casos) {
    mensajes->limpiar();
    const QString r = exportar(ruta(QString::fromUtf8(c.pedido)));
    // In "v.1.2 final.pdf" the last dot marks the extension and the two before it are replaced,
    // giving "v_1_2 final.pdf".
    EXPECT_EQ(r, ruta(QString::fromUtf8(c.escrito))) << c.pedido;
    EXPECT_TRUE(QFileInfo(r).size() > 0) << c.pedido;
    EXPECT_TRUE(mensajes->preguntas().empty()) << c.pedido << " " << mensajes->ultima().texto.toStdString();
  }
  EXPECT_TRUE(filtroVisto.contains(QStringLiteral("*.tif")));
}

// An installed exporter gets the first chance at a workbook, and its result decides the rest.
// Escrita keeps its file, Declinada lets the component write its own, and Fallida ends the export
// with the exporter's message and no file.
TEST_F(VisorReporte, UnaHojaPropiaVaAntesQueLaDelComponente) {
  abrir({118, 284});
  ControlReporte titulo;
  titulo.nombre = QStringLiteral("lblTitulo");
  titulo.tipo = TipoControl::Label;
  titulo.texto = QStringLiteral("Comparativa");
  titulo.ancho = 6000;
  SeccionReporte cabecera;
  cabecera.nombre = QStringLiteral("ReportHeader");
  cabecera.tipo = TipoSeccion::ReportHeader;
  cabecera.alto = 600;
  cabecera.controles << titulo;
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = QStringLiteral("arptPrueba");
  d->secciones << cabecera;
  ReporteGrafico diseno(d);
  QString errorCorrida;
  ASSERT_TRUE(diseno.Ejecutar(errorCorrida)) << errorCorrida.toStdString();
  // The exporter takes a ReporteGrafico, so the viewer needs a design that has been run and not
  // just the plain document set by abrir().
  visor->FijarDiseno(&diseno);
  using ExportacionArchivo::ResultadoHojaMapeada;
  const struct {
    const char* caso;
    ResultadoHojaMapeada resultado;
    bool escrito;           // a path comes back
    // "PK" opens every zip archive that holds files, and an .xlsx workbook is one, so it tells the
    // component's file from the exporter's "propia".
    const char* contenido;  // what the file starts with
  } casos[] = {{"escrita", ResultadoHojaMapeada::Escrita, true, "propia"},
               {"declinada", ResultadoHojaMapeada::Declinada, true, "PK"},
               {"fallida", ResultadoHojaMapeada::Fallida, false, nullptr}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    mensajes->limpiar();
    QString clave;
    // Installed anew in each round, since it captures that round's case and key by reference.
    ExportacionArchivo::InstalarExportadorHojaMapeada(
        [&](ReporteGrafico&, const QString& r, const QString& k, QString& error) {
          clave = k;
          if (c.resultado == ResultadoHojaMapeada::Escrita) {
            QFile f(r);
            if (f.open(QIODevice::WriteOnly)) f.write("propia");
          }
          if (c.resultado == ResultadoHojaMapeada::Fallida) error = QStringLiteral("sin espacio");
          return c.resultado;
        });
    const QString destino = ruta(QString::fromUtf8(c.caso) + QStringLiteral(".xlsx"));
    const QString r = exportar(destino);
    // The exporter is handed the key of the report's configuration, so it can tell which report it
    // has been given.
    EXPECT_EQ(clave, QStringLiteral("PRUEBA_VISOR"));
    EXPECT_EQ(!r.isEmpty(), c.escrito);
    if (c.contenido) {
      QFile f(destino);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_TRUE(f.readAll().startsWith(c.contenido));
      EXPECT_TRUE(mensajes->preguntas().empty());
    } else {
      EXPECT_FALSE(QFileInfo::exists(destino));
      ASSERT_FALSE(mensajes->preguntas().empty());
      EXPECT_EQ(mensajes->ultima().texto, QStringLiteral("sin espacio"));
    }
  }
  // The exporter is global and captures locals of the loop, so it cannot stay installed after this
  // test.
  ExportacionArchivo::InstalarExportadorHojaMapeada(nullptr);
  // The design is a local and ends here, while the viewer lives until TearDown; it goes back to
  // the fixture's document first.
  visor->FijarDocumento(&documento);
}

TEST_F(VisorReporte, ExportarSinPermisoCanceladoYSinDialogo) {
  abrir({});
  EXPECT_TRUE(exportar(ruta(QStringLiteral("a.pdf"))).isEmpty());
  // The right is checked before the dialog opens, so the user is not asked for a name in vain.
  EXPECT_EQ(dialogos, 0);
  visor.reset();
  reportes.reset();

  abrir({118, 284});
  // A cancelled dialog is silent.
  EXPECT_TRUE(exportar(QString()).isEmpty());
  EXPECT_TRUE(mensajes->preguntas().empty());

  // Without the dialog: into the folder given, or a new temporary one.
  QString formato = QStringLiteral("txt"), dir = carpeta.path() + QLatin1Char('/');
  // The second argument skips the dialog; the format then comes from `formato` and the folder from
  // `dir`.
  const QString enCarpeta = visor->ExportarReporte(formato, true, false, dir);
  EXPECT_TRUE(enCarpeta.startsWith(carpeta.path())) << enCarpeta.toStdString();
  EXPECT_TRUE(enCarpeta.endsWith(QStringLiteral(".txt")));
  EXPECT_TRUE(QFile::exists(enCarpeta));
  formato = QStringLiteral("pdf");
  dir.clear();
  // With no folder given, the viewer makes one and returns it through `dir`. Removing it falls to
  // the caller.
  const QString temporal = visor->ExportarReporte(formato, true, false, dir);
  EXPECT_FALSE(dir.isEmpty());
  EXPECT_TRUE(QFile::exists(temporal));
  // The file goes first because rmdir() removes a folder only when it is empty.
  QFile::remove(temporal);
  QDir().rmdir(dir);
  // A kind nobody writes is refused aloud.
  formato = QStringLiteral("docx");
  dir = carpeta.path() + QLatin1Char('/');
  // Without the dialog an unknown format is an error, unlike "otro.doc" typed in the dialog, which
  // is written as rich text.
  EXPECT_TRUE(visor->ExportarReporte(formato, true, false, dir).isEmpty());
  // The messages were not cleared in this test, so a count of one also shows that the refusals and
  // exports before it were silent.
  ASSERT_EQ(mensajes->preguntas().size(), 1u);
  EXPECT_TRUE(mensajes->ultima().texto.contains(QStringLiteral("docx")));
}

TEST_F(VisorReporte, PreguntaSiAbrirElArchivoExportado) {
  abrir({118});
  mensajes->responder(vb::No);
  exportar(ruta(QStringLiteral("a.pdf")), true);
  EXPECT_TRUE(abiertos.isEmpty());
  EXPECT_EQ(mensajes->ultima().texto, QStringLiteral("¿Desea abrir el reporte exportado?"));
  // The second button, No, is the default, so pressing Enter by reflex does not open the file.
  EXPECT_EQ(mensajes->ultima().estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
  mensajes->responder(vb::Yes);
  exportar(ruta(QStringLiteral("b.pdf")), true);
  EXPECT_EQ(abiertos, QStringList{ruta(QStringLiteral("b.pdf"))});
}

// Checks how the configuration becomes a print job. Copies and collation are taken as stored, an
// orientation of 0 gives way to the document's, and a printer that is not installed is replaced by
// the default one.
TEST_F(VisorReporte, ImpresionDirectaEnUnaImpresoraDeArchivoPDF) {
  auto t = config(QStringLiteral("PRUEBA_VISOR"), QStringLiteral("Ventas"), true, false);
  t.NombreImpresora_Windows = QStringLiteral("No instalada");
  t.NumeroCopias_Windows = 2;
  t.CopiasIntercaladas_Windows = true;
  t.PreferirBandeja_Windows = 0;
  t.PreferirTamanoPapel_Windows = -1;
  t.PreferirOrientacion_Windows = 0;
  t.PedirImpresora_Windows = false;
  documento.pagina.orientacion = 2;
  // Width and height are swapped together with the orientation so the page agrees with itself.
  // Both are changed before abrir(), which passes the document on.
  std::swap(documento.pagina.ancho, documento.pagina.alto);
  abrir({}, t);

  const QString salida = ruta(QStringLiteral("impreso.pdf"));
  // Start values that differ from the expected ones: a job that never reached the handler cannot
  // pass.
  int copias = 0, orientacion = 0, bandeja = -5;
  bool intercaladas = false, dialogo = true;
  QString impresora = QStringLiteral("?");
  frmVisorReporte::EstablecerImpresion([&](ImpresionDocumento& trabajo, QString* error) {
    copias = trabajo.copias;
    intercaladas = trabajo.intercaladas;
    orientacion = trabajo.orientacion;
    bandeja = trabajo.bandeja;
    dialogo = trabajo.mostrarDialogo;
    impresora = trabajo.impresora;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(salida);
    return trabajo.ImprimirEn(pdf, error);
  });
  EXPECT_TRUE(visor->ImprimirReporteDirecto(false));
  EXPECT_EQ(copias, 2);
  EXPECT_TRUE(intercaladas);
  EXPECT_EQ(orientacion, 2);  // the design's own: nothing configured
  EXPECT_EQ(bandeja, 0);
  EXPECT_FALSE(dialogo);
  EXPECT_TRUE(impresora.isEmpty());  // not installed: the default printer
  EXPECT_GT(QFileInfo(salida).size(), 0);

  // A job that fails is never called printed, and the user hears it.
  frmVisorReporte::EstablecerImpresion([](ImpresionDocumento&, QString* error) {
    *error = QStringLiteral("La impresora no responde");
    return false;
  });
  mensajes->limpiar();
  // The handler's own error text must reach the user, and the result must be false even though the
  // job was started.
  EXPECT_FALSE(visor->ImprimirReporteDirecto(false));
  ASSERT_EQ(mensajes->preguntas().size(), 1u);
  EXPECT_EQ(mensajes->ultima().texto, QStringLiteral("La impresora no responde"));
}

TEST_F(VisorReporte, CorreoConElPDFYTextosPredeterminados) {
  auto correo = std::make_shared<CorreoDePrueba>();
  RegistroServicios::Instalar<ServiciosCorreoReportes>(correo);
  // Company code and site end up in the subject as "C01\S02", which is checked below.
  app->Compania_().Codigo = QStringLiteral("C01");
  app->Compania_().Sede = QStringLiteral("S02");

  // Export without the mail right 119 is not enough. The call does nothing and says nothing,
  // whereas the next test's failures are announced.
  abrir({118});  // no mail right: nothing
  visor->EnviarReportePorEmail();
  EXPECT_TRUE(correo->correos.empty());
  EXPECT_TRUE(mensajes->preguntas().empty());
  visor.reset();
  reportes.reset();

  // abrir() builds a new service with the new rights, which is why the viewer and the old service
  // were released just before.
  abrir({118, 119});
  // Set by the caller and not by the configuration; it is passed on unchanged as `gerencial`.
  visor->ReporteGerencial = true;
  visor->EnviarReportePorEmail();
  ASSERT_EQ(correo->correos.size(), 1u);
  const CorreoReporte& c = correo->correos[0];
  EXPECT_TRUE(c.gerencial);
  EXPECT_EQ(c.tipoDestinatario, 1);
  EXPECT_TRUE(c.codigoDestinatario.isEmpty());
  ASSERT_EQ(c.adjuntos.size(), 1);
  EXPECT_TRUE(c.adjuntos[0].endsWith(QStringLiteral(".pdf")));
  // Read together with the checks at the end: the file was there during the mail call and is gone
  // after it.
  EXPECT_TRUE(correo->existian);
  const QString archivo = QFileInfo(c.adjuntos[0]).fileName();
  EXPECT_TRUE(c.cuerpo.startsWith(QStringLiteral("Adjunto reporte "))) << c.cuerpo.toStdString();
  EXPECT_TRUE(c.cuerpo.endsWith(QStringLiteral(": ") + archivo));
  EXPECT_TRUE(c.asunto.startsWith(QStringLiteral("Reporte "))) << c.asunto.toStdString();
  EXPECT_TRUE(c.asunto.endsWith(QStringLiteral(" C01\\S02:") + archivo)) << c.asunto.toStdString();
  // The file and its temporary folder are gone afterwards.
  EXPECT_FALSE(QFile::exists(c.adjuntos[0]));
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(c.adjuntos[0]).absolutePath()));
}

// Two failures that do speak up: a user who may send mail but not export, so there is no PDF to
// attach, and an installation with no mail service registered.
TEST_F(VisorReporte, CorreoSinPermisoDeExportarOSinVentanaDeCorreoLoDice) {
  auto correo = std::make_shared<CorreoDePrueba>();
  RegistroServicios::Instalar<ServiciosCorreoReportes>(correo);
  abrir({119});
  visor->EnviarReportePorEmail();
  EXPECT_TRUE(correo->correos.empty());
  ASSERT_EQ(mensajes->preguntas().size(), 1u);
  EXPECT_TRUE(mensajes->ultima().texto.contains(QStringLiteral("permiso de exportar")));
  visor.reset();
  reportes.reset();
  RegistroServicios::Retirar<ServiciosCorreoReportes>();

  abrir({118, 119});
  // Drops the message of the first half, so the check below can only see the one raised without a
  // mail service.
  mensajes->limpiar();
  visor->EnviarReportePorEmail();
  ASSERT_FALSE(mensajes->preguntas().empty());
  EXPECT_EQ(mensajes->ultima().texto, QStringLiteral("El envío de correo no está disponible en esta instalación."));
}

// Closing hides the window and does not destroy it; the viewer is still owned by the fixture and
// can be queried afterwards.
TEST_F(VisorReporte, CerrarPorLaBarraDeTituloOculta) {
  abrir({});
  visor->show();
  EXPECT_TRUE(visor->isVisible());
  visor->close();
  EXPECT_FALSE(visor->isVisible());
}

}  // namespace

namespace {

TEST_F(VisorReporte, HerramientasDelVisor) {
  abrir({});
  auto* acercar = visor->findChild<QAction*>(QStringLiteral("accAcercar"));
  auto* alejar = visor->findChild<QAction*>(QStringLiteral("accAlejar"));
  auto* imprimir = visor->findChild<QAction*>(QStringLiteral("accImprimir"));
  ASSERT_TRUE(acercar && alejar && imprimir);
  EXPECT_EQ(imprimir->text(), QStringLiteral("&Imprimir"));
  EXPECT_EQ(imprimir->toolTip(), QStringLiteral("Imprimir"));
  // Zoom moves in steps of 25 here: 100 goes up to 125, then two steps down pass through 100 to
  // 75.
  visor->Visor()->FijarZoomPorcentaje(100);
  acercar->trigger();
  EXPECT_EQ(visor->Visor()->PorcentajeZoom(), 125);
  alejar->trigger();
  alejar->trigger();
  EXPECT_EQ(visor->Visor()->PorcentajeZoom(), 75);
  // The toolbar's print asks for the printer.
  bool dialogo = false;
  frmVisorReporte::EstablecerImpresion([&](ImpresionDocumento& trabajo, QString*) {
    dialogo = trabajo.mostrarDialogo;
    return true;
  });
  imprimir->trigger();
  EXPECT_TRUE(dialogo);
  // The print button asks only when the report is set to.
  visor->findChild<QPushButton*>(QStringLiteral("bImprimir"))->click();
  // The toolbar left this true, so false proves the handler ran a second time, now without the
  // dialog.
  EXPECT_FALSE(dialogo);
}

}  // namespace

namespace {

// Opens the options window from the viewer, changes the copies there and closes it. The viewer
// must then show the new number both in its configuration and in the page setup used for printing.
TEST_F(VisorReporte, OpcionesDelReporteRecarganLaConfiguracion) {
  // The viewer reaches the options window through the registry, so the real implementation is
  // registered for this test.
  RegistroServicios::Instalar<VentanasReportes>(std::make_shared<VentanasVisorOpciones>());
  abrir({20055});
  bool abierta = false;
  // Queued before the click because the options window is modal and the click does not return
  // until it closes; the timer fires inside its event loop.
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<frmOpcionReporte*>(QApplication::activeModalWidget());
    if (!w) return;
    abierta = w->ClaveMostrada() == QStringLiteral("PRUEBA_VISOR");
    auto* copias = w->findChild<QLineEdit*>(QStringLiteral("txtNumeroCopias0"));
    copias->setFocus();
    copias->setText(QStringLiteral("4"));
    // Leaving the box is what validates the number and takes it into the working copy; setText()
    // alone does not move the focus.
    QTest::keyClick(copias, Qt::Key_Tab);
    // This button stores the edits on its way out, while closing by the title bar would drop them.
    w->findChild<QPushButton*>(QStringLiteral("bCancelar"))->click();
  });
  // A way out if the first timer did not close the window: whatever is still modal after five
  // seconds is closed, so the test fails instead of hanging.
  QTimer::singleShot(5000, [] {
    if (auto* w = QApplication::activeModalWidget()) w->close();
  });
  visor->findChild<QPushButton*>(QStringLiteral("bOpcionesReporte"))->click();
  RegistroServicios::Retirar<VentanasReportes>();
  EXPECT_TRUE(abierta);
  EXPECT_EQ(visor->Configuracion().NumeroCopias_Windows, 4);
  EXPECT_EQ(visor->PaginaActual().copias, 4);
}

}  // namespace
