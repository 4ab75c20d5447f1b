/*
 * Previews a report, then prints, exports or mails it, within the rights and the stored
 * configuration it is given. The content comes either from a design that can be run again or from
 * a finished document, and documento_ points to whichever is in use. Callers normally give it the
 * service object, the content and the configuration by key, and then call FijarImpresora, which
 * applies that configuration to the page. A change of page or options runs the design again, with
 * the view detached meanwhile. Mailing builds on the export without a dialog.
 */
#include "frmVisorReporte.h"

#include "ImpresionesReporte.h"

#include <QAction>
#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QStyle>
#include <QToolBar>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

#include "CadenasReportes.h"
#include "engine/ColeccionConfiguraciones.h"
#include "engine/CorreoVisor.h"
#include "DialogoImpresoraReportes.h"
#include "engine/EstadoReportes.h"
#include "componente/ExportacionArchivo.h"
#include "engine/ExportacionVisor.h"
#include "IAplicacion.h"
#include "engine/ImpresoraVisor.h"
#include "componente/ui/ImpresionDocumento.h"
#include "componente/ReporteGrafico.h"
#include "RegistroServicios.h"
#include "ServiciosCorreoReportes.h"
#include "componente/ui/VisorDocumento.h"
#include "archivos/FileTool.h"
#include "clsDB.h"
#include "engine/clsZelReportes.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

namespace {

// This holder and the two after it keep one replaceable function for the whole process, shared by
// all viewer windows. While it is empty the built-in behaviour is used.
frmVisorReporte::GuardarArchivo& dialogoGuardar() {
  static frmVisorReporte::GuardarArchivo f;
  return f;
}
frmVisorReporte::AbrirArchivo& abridor() {
  static frmVisorReporte::AbrirArchivo f;
  return f;
}
frmVisorReporte::EnviarImpresion& impresion() {
  static frmVisorReporte::EnviarImpresion f;
  return f;
}

// Translates the viewer's kinds into those of the file writer. Ninguno, or a value outside the
// list, falls through to the final return.
TipoExportacion tipoSalida(TipoExportacionVisor t) {
  switch (t) {
    case TipoExportacionVisor::HTML: return TipoExportacion::HTML;
    case TipoExportacionVisor::Excel: return TipoExportacion::Excel;
    case TipoExportacionVisor::PDF: return TipoExportacion::PDF;
    case TipoExportacionVisor::TIFF: return TipoExportacion::Tiff;
    case TipoExportacionVisor::Texto: return TipoExportacion::Texto;
    case TipoExportacionVisor::RTF: return TipoExportacion::RTF;
    case TipoExportacionVisor::Ninguno: break;
  }
  return TipoExportacion::Ninguno;
}

// Loading and saving the window's settings must use this same key, or what the destructor stores
// would not be found by the next constructor.
const QString kModuloVentanas = QStringLiteral("REPORTES");

}  // namespace

void frmVisorReporte::EstablecerDialogoGuardar(GuardarArchivo f) { dialogoGuardar() = std::move(f); }
void frmVisorReporte::EstablecerAbrirArchivo(AbrirArchivo f) { abridor() = std::move(f); }
void frmVisorReporte::EstablecerImpresion(EnviarImpresion f) { impresion() = std::move(f); }

frmVisorReporte::frmVisorReporte(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmVisorReporte"));
  setWindowTitle(QStringLiteral("Vista preliminar"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setModal(true);
  construir();
  ZelC_ConfiguracionesVentana::CargarVentana(this, true, kModuloVentanas);
}

// The child widgets still exist here, since Qt deletes them later, in the base class destructor.
frmVisorReporte::~frmVisorReporte() { ZelC_ConfiguracionesVentana::GuardarVentana(this, kModuloVentanas); }

void frmVisorReporte::construir() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(6, 12, 6, 0);
  visor_ = new VisorDocumento(this);
  visor_->setObjectName(QStringLiteral("VisorAR"));
  raiz->addWidget(visor_, 1);
  pbBotones_ = new QWidget(this);
  pbBotones_->setObjectName(QStringLiteral("pbBotones"));
  auto* fila = new QHBoxLayout(pbBotones_);
  auto boton = [this, fila](const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, pbBotones_);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    fila->addWidget(b);
    return b;
  };
  bImprimir_ = boton("bImprimir", QStringLiteral("&Imprimir"));
  bConfigurarPagina_ = boton("bConfigurarPagina", QStringLiteral("Configurar &Página"));
  bOpcionesReporte_ = boton("bOpcionesReporte", QStringLiteral("&Opciones"));
  bExportar_ = boton("bExportar", QStringLiteral("&Exportar"));
  bEmail_ = boton("bEmail", QStringLiteral("E-&mail"));
  fila->addStretch(1);
  bCerrar_ = boton("bCerrar", QStringLiteral("&Cerrar"));
  raiz->addWidget(pbBotones_);
  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar1_->setSizeGripEnabled(true);
  raiz->addWidget(statusBar1_);
  // Whole-number division: 8120 / 15 gives 541 and 3500 / 15 gives 233.
  setMinimumSize(8120 / 15, 3500 / 15);
  resize(900, 640);

  prepararVisor();

  // Nothing is allowed until the service object says so.
  bExportar_->setEnabled(false);
  bEmail_->setEnabled(false);
  bOpcionesReporte_->setEnabled(false);

  connect(bCerrar_, &QPushButton::clicked, this, [this] { hide(); done(QDialog::Accepted); });
  // The configuration is read at the moment of the click, so a change made through the options
  // button counts for the next print.
  connect(bImprimir_, &QPushButton::clicked, this, [this] { ImprimirReporteDirecto(config_.PedirImpresora_Windows); });
  connect(bConfigurarPagina_, &QPushButton::clicked, this, [this] { configurarPagina(); });
  connect(bOpcionesReporte_, &QPushButton::clicked, this, [this] { opcionesReporte(); });
  // Both strings are required by the signature and dropped afterwards. The user picks the path and
  // is asked whether to open the file.
  connect(bExportar_, &QPushButton::clicked, this, [this] {
    QString formato, carpeta;
    ExportarReporte(formato, false, true, carpeta);
  });
  connect(bEmail_, &QPushButton::clicked, this, [this] { EnviarReportePorEmail(); });
}

// The viewer's own commands on its toolbar, with the library's texts: print
// (with the print dialog), zoom in and out.
void frmVisorReporte::prepararVisor() {
  QToolBar* barra = visor_->BarraHerramientas();
  if (!barra) return;
  barra->setFont(QFont(QStringLiteral("Calibri")));
  // Adds one command to the toolbar. The standard icon steps in when the desktop theme has none of
  // that name, and the tooltip loses the ampersand that marks the shortcut letter.
  auto herramienta = [barra](int id, const QString& tema, QStyle::StandardPixmap icono, const char* nombre) {
    const QString texto = CadenasReportes::texto(id);
    QAction* a = barra->addAction(QIcon::fromTheme(tema, barra->style()->standardIcon(icono)), texto);
    a->setObjectName(QString::fromLatin1(nombre));
    a->setToolTip(QString(texto).remove(QLatin1Char('&')));
    return a;
  };
  barra->addSeparator();
  // Turns the view's scale, in pixels per 1/1440 inch, into a percentage. At 96 dpi a scale of
  // 0.0667 gives 0.0667 * 1440 / 96 * 100, rounded to 100, and the click asks for 125. The result
  // stops at 800.
  connect(herramienta(45111, QStringLiteral("zoom-in"), QStyle::SP_ArrowUp, "accAcercar"), &QAction::triggered, this,
          [this] { visor_->FijarZoomPorcentaje(qMin(800, qRound(visor_->Escala() * 1440 / visor_->logicalDpiX() * 100) + 25)); });
  // The same sum in steps down, never under 10: from 30 the step would give 5, so 10 is used.
  connect(herramienta(45112, QStringLiteral("zoom-out"), QStyle::SP_ArrowDown, "accAlejar"), &QAction::triggered, this,
          [this] { visor_->FijarZoomPorcentaje(qMax(10, qRound(visor_->Escala() * 1440 / visor_->logicalDpiX() * 100) - 25)); });
  barra->addSeparator();
  // Asks for the print dialog whatever the configuration says, unlike the button at the bottom.
  connect(herramienta(45101, QStringLiteral("document-print"), QStyle::SP_FileIcon, "accImprimir"), &QAction::triggered, this,
          [this] { ImprimirReporteDirecto(true); });
}

// Keeps just the address, so the object has to live as long as this window may use it. The buttons
// reflect the rights at this moment; export and mail ask for them again when they run.
void frmVisorReporte::SetClase(clsZelReportes& reportes) {
  clase_ = &reportes;
  bExportar_->setEnabled(reportes.PermisoExportar());
  bEmail_->setEnabled(reportes.PermisoEnviarEmail());
  bOpcionesReporte_->setEnabled(reportes.PermisoConfigReportes());
  todosFormatos_ = reportes.PermisoExportarRW();
}

// Returns false when there is no report state or the key is unknown, leaving config_ and clave_ as
// they were. It only copies the values: FijarImpresora has to follow for them to reach the page.
bool frmVisorReporte::LlenarConfig(const QString& claveReporte) {
  const auto estado = EstadoReportes::Actual();
  const auto t = estado ? estado->Configuraciones().Buscar(claveReporte) : std::nullopt;
  if (!t) return false;
  config_ = *t;
  clave_ = claveReporte;
  // A name of the document's own stays after the options are read again.
  statusBar1_->showMessage(nombrePropio_.isEmpty() ? config_.NombreReporte : nombrePropio_);
  return true;
}

// The text in the status bar is also the base of the exported file's name, so this changes both.
void frmVisorReporte::MostrarNombre(const QString& nombre) {
  nombrePropio_ = nombre;
  statusBar1_->showMessage(nombre);
}

// The document is taken by address from the design, so the design must stay alive while it is
// shown. Null empties the view.
void frmVisorReporte::FijarDiseno(ReporteGrafico* diseno) {
  diseno_ = diseno;
  documento_ = diseno_ ? &diseno_->Documento() : nullptr;
  visor_->FijarDocumento(documento_);
}

// With no design to run, the page settings are copied into paginaSuelta_. Later page changes go to
// that copy and leave the caller's constant document untouched.
void frmVisorReporte::FijarDocumento(const DocumentoReporte* documento) {
  diseno_ = nullptr;
  documento_ = documento;
  if (documento_) paginaSuelta_ = documento_->pagina;
  visor_->FijarDocumento(documento_);
}

// Returns a reference, so what callers write lands in the design's page or in the loose copy, and
// the next run or print picks it up from there.
ConfiguracionPagina& frmVisorReporte::Pagina() { return diseno_ ? diseno_->Pagina() : paginaSuelta_; }

// A document without pages counts as none, which stops both printing and exporting.
bool frmVisorReporte::hayDocumento() const { return documento_ && !documento_->paginas.isEmpty(); }

// The view lets go of the document before the design runs again, because the run may replace the
// pages it is drawing. It is attached again even after a failed run, and a failure without text
// shows no message. For a loose document this merely refreshes the view.
void frmVisorReporte::reanudarVista() {
  visor_->FijarDocumento(nullptr);
  if (diseno_) {
    QString error;
    if (!diseno_->Ejecutar(error) && !error.isEmpty())
      ServicioMensajes::MsgBox(error, vb::Critical, Seguridad::NombreProducto());
  }
  visor_->FijarDocumento(documento_);
}

// Applies config_ to the current page, so LlenarConfig must have been called before. The collation
// answer is kept for later print jobs, and the design is run again so that its pages follow the
// new settings.
void frmVisorReporte::FijarImpresora() {
  if (!documento_) return;
  intercaladas_ = ImpresoraVisor::Aplicar(config_, DialogoImpresoraReportes::Instalada(config_.NombreImpresora_Windows),
                                          Pagina());
  reanudarVista();
}

bool frmVisorReporte::ImprimirReporteDirecto(bool mostrarDialogo) {
  bCerrar_->setDefault(true);
  if (!hayDocumento()) {
    ServicioMensajes::MsgBox(QStringLiteral("No hay un reporte que imprimir."), vb::Exclamation,
                             Seguridad::NombreProducto());
    return false;
  }
  // The job starts from the document but takes its page from Pagina(), so for a loose document the
  // changes made in the page dialog are included.
  ImpresionDocumento trabajo(*documento_);
  trabajo.TomarDePagina(Pagina());
  trabajo.intercaladas = intercaladas_;
  trabajo.mostrarDialogo = mostrarDialogo;
  trabajo.propietario = this;
  QString error;
  // An installed replacement receives the finished job instead of the printer. In both cases a
  // failure with an empty error text ends without a message, and only a success is noted below.
  const bool ok = impresion() ? impresion()(trabajo, &error) : trabajo.Imprimir(&error);
  if (!ok && !error.isEmpty())
    ServicioMensajes::MsgBox(error, vb::Critical, QStringLiteral("%1 - %2").arg(Seguridad::NombreProducto(), objectName()));
  if (ok) ImpresionesReporte::Anotar();
  return ok;
}

// Page sizes and margins are held in twentieths of a point, while Qt is given points. A width of
// 12240 goes in as 612 and comes back as 612 * 20 = 12240. Cancelling leaves the page as it was.
void frmVisorReporte::configurarPagina() {
  if (!documento_) return;
  ConfiguracionPagina& pagina = Pagina();
  QPrinter printer(QPrinter::HighResolution);
  const QPageSize tamano(QSizeF(pagina.ancho / 20.0, pagina.alto / 20.0), QPageSize::Point);
  printer.setPageSize(tamano);
  printer.setPageMargins(QMarginsF(pagina.margenIzquierdo / 20.0, pagina.margenSuperior / 20.0,
                                   pagina.margenDerecho / 20.0, pagina.margenInferior / 20.0),
                         QPageLayout::Point);
  QPageSetupDialog dialogo(&printer, this);
  if (dialogo.exec() != QDialog::Accepted) return;
  // The full rectangle already takes the orientation into account: a 612 by 792 point sheet set to
  // landscape returns 792 by 612, so ancho becomes 15840 and alto 12240.
  const QPageLayout disposicion = printer.pageLayout();
  const QSizeF puntos = disposicion.fullRect(QPageLayout::Point).size();
  pagina.ancho = puntos.width() * 20.0;
  pagina.alto = puntos.height() * 20.0;
  const QMarginsF m = disposicion.margins(QPageLayout::Point);
  pagina.margenIzquierdo = m.left() * 20.0;
  pagina.margenDerecho = m.right() * 20.0;
  pagina.margenSuperior = m.top() * 20.0;
  pagina.margenInferior = m.bottom() * 20.0;
  // Stored as 2 for landscape and 1 for portrait; the paper is stored by its Windows identifier.
  pagina.orientacion = disposicion.orientation() == QPageLayout::Landscape ? 2 : 1;
  pagina.papel = disposicion.pageSize().windowsId();
  reanudarVista();
}

// The options window works on the stored configuration, not on config_, so it is read again before
// the printer settings are applied. If the key is no longer found, the previous config_ stays in
// use.
void frmVisorReporte::opcionesReporte() {
  if (!clase_) return;
  clase_->VentanaOpcionesReporte(1, clave_, true);
  LlenarConfig(clave_);
  FijarImpresora();
}

// Returns the path written, or an empty string when nothing was exported. Without a dialog,
// formato must bring the extension and carpeta may bring the folder; with one, both are ignored on
// entry. Once the destination is resolved they receive the final extension and folder, even if the
// writing then fails.
QString frmVisorReporte::ExportarReporte(QString& formato, bool sinDialogo, bool preguntarAbrir, QString& carpeta) {
  if (!clase_ || !clase_->PermisoExportar() || !hayDocumento()) return {};
  const FileTool ft;
  const QString nombre = ExportacionVisor::NombrePredeterminado(statusBar1_->currentMessage(),
                                                                QDateTime::currentDateTime());
  QString ruta;
  if (!sinDialogo) {
    // Looks for a starting folder in three steps: the one FileTool reports, Qt's documents
    // location if that is blank, and the home folder if the result does not exist.
    QString documentos = ft.Ruta_MisDocumentos();
    if (documentos.trimmed().isEmpty()) documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documentos).exists()) documentos = QDir::homePath();
    const QString inicial = documentos.trimmed().isEmpty() ? nombre : documentos + QLatin1Char('/') + nombre;
    const QString filtro = ExportacionVisor::FiltroDialogo(todosFormatos_);
    const QString titulo = CadenasReportes::texto(45012);
    if (dialogoGuardar()) {
      ruta = dialogoGuardar()(this, titulo, inicial, filtro);
    } else {
      QFileDialog dialogo(this, titulo, inicial, filtro);
      dialogo.setOption(QFileDialog::DontUseNativeDialog);
      dialogo.setAcceptMode(QFileDialog::AcceptSave);
      dialogo.setFileMode(QFileDialog::AnyFile);
      // A name typed without extension takes the kind chosen in the list.
      auto sufijo = [&dialogo](const QString& elegido) {
        // Takes the three characters after "(*.", so a filter such as "PDF (*.pdf)" gives pdf. A
        // filter without that mark clears the suffix.
        const qsizetype i = elegido.indexOf(QStringLiteral("(*."));
        dialogo.setDefaultSuffix(i >= 0 ? elegido.mid(i + 3, 3) : QString());
      };
      // Called once by hand because filterSelected is only emitted when the user changes the
      // filter, and the first one needs its suffix too.
      sufijo(dialogo.selectedNameFilter());
      connect(&dialogo, &QFileDialog::filterSelected, &dialogo, sufijo);
      if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        ruta = dialogo.selectedFiles().constFirst();
    }
    if (ruta.isEmpty()) return {};  // cancelled: nothing said
  } else {
    // An empty carpeta asks for a new temporary folder, with the general one as the fallback. The
    // caller gets the folder back and can clean it up.
    if (carpeta.isEmpty()) {
      QString nueva;
      carpeta = ft.NombreNuevaRutaTemporal(nueva) ? nueva : ft.RutaTemporal();
    }
    ruta = ft.Ruta_CalificarRuta(carpeta) + nombre + QLatin1Char('.') + formato;
  }
  // The path is checked here for both routes, with the format right included, before anything is
  // written. A Ninguno result stops the export, with a message only if a reason came with it.
  const ExportacionVisor::Destino destino = ExportacionVisor::Resolver(ruta, !sinDialogo, todosFormatos_);
  if (destino.tipo == TipoExportacionVisor::Ninguno) {
    if (!destino.rechazo.isEmpty())
      ServicioMensajes::MsgBox(destino.rechazo, vb::Exclamation, CadenasReportes::texto(45012));
    return {};
  }
  formato = destino.extension;
  carpeta = destino.carpeta;
  QString error;
  // A report with its own workbook writes it first; when that fails the
  // component's copy is not written over the path.
  using ExportacionArchivo::ResultadoHojaMapeada;
  // Starts as Declinada so that formats other than Excel, loose documents and runs with no
  // exporter installed all go to the general writer below.
  ResultadoHojaMapeada propio = ResultadoHojaMapeada::Declinada;
  if (const auto& mapeado = ExportacionArchivo::ExportadorHojaInstalado();
      destino.tipo == TipoExportacionVisor::Excel && mapeado && diseno_)
    propio = mapeado(*diseno_, destino.ruta, clave_, error);
  // Relies on short-circuit evaluation: Escribir runs only after Declinada. Any result other than
  // Fallida or Declinada means that the file is already written.
  if (propio == ResultadoHojaMapeada::Fallida ||
      (propio == ResultadoHojaMapeada::Declinada &&
       !ExportacionArchivo::Escribir(tipoSalida(destino.tipo), *documento_, destino.ruta, &error))) {
    ServicioMensajes::MsgBox(error.isEmpty() ? QStringLiteral("No se pudo exportar el reporte a %1").arg(destino.ruta)
                                             : error,
                             vb::Critical, QStringLiteral("%1 - %2").arg(Seguridad::NombreProducto(), objectName()));
    return {};
  }
  // The export is complete by now, so answering no, which is the default button, still returns the
  // path.
  if (preguntarAbrir &&
      ServicioMensajes::MsgBox(CadenasReportes::texto(35600), vb::YesNo | vb::Question | vb::DefaultButton2,
                               Seguridad::NombreProducto()) == vb::Yes) {
    if (abridor())
      abridor()(destino.ruta);
    else
      QDesktopServices::openUrl(QUrl::fromLocalFile(destino.ruta));
  }
  return destino.ruta;
}

// Exports to a temporary PDF, adds the document's XML when there is one, hands the message to the
// mail service and then removes the files.
void frmVisorReporte::EnviarReportePorEmail() {
  if (!clase_ || !clase_->PermisoEnviarEmail()) return;
  // The message carries the exported file: without the export right there
  // is nothing to send, and the user is told so.
  if (!clase_->PermisoExportar()) {
    ServicioMensajes::MsgBox(QStringLiteral("Para enviar un reporte por correo hace falta el permiso de exportar "
                                            "reportes."),
                             vb::Exclamation, Seguridad::NombreProducto());
    return;
  }
  // The empty carpeta makes the export choose a temporary folder, and the XML is later written
  // beside the PDF.
  QString formato = QStringLiteral("pdf");
  QString carpeta;
  const QString archivo = ExportarReporte(formato, true, false, carpeta);
  if (archivo.isEmpty()) return;
  const QString nombreArchivo = QFileInfo(archivo).fileName();
  const CorreoVisor::Datos datos = CorreoVisor::LeerDatos(diseno_ ? diseno_->Datos() : nullptr);
  IAplicacion* app = clase_->Aplicacion();
  QString xml;
  // Needs a document number above zero, the application and its database. Otherwise xml stays
  // empty and the message carries the report alone.
  if (datos.numeroDocumento > 0 && app && app->clsDB())
    xml = CorreoVisor::ExtraerDocumentoXML(*app->clsDB(), datos.numeroDocumento, datos.tipoDocumento,
                                           FileTool().Ruta_CalificarRuta(carpeta), app->Compania_RIF());
  CorreoReporte correo;
  correo.tipoDestinatario = datos.tipoDestinatario;
  correo.codigoDestinatario = datos.codigoDestinatario;
  correo.gerencial = ReporteGerencial;
  correo.adjuntos << archivo;
  if (!xml.isEmpty()) correo.adjuntos << xml;
  const QString producto = Seguridad::NombreProducto();
  correo.cuerpo = !datos.cuerpo.isEmpty() ? datos.cuerpo
                                          : QStringLiteral("Adjunto reporte %1: %2").arg(producto, nombreArchivo);
  // The report's own subject wins. The default joins product, company, site and file: with company
  // 01 and site 02 it ends in 01\02:Ventas.pdf. Without an application, company and site are left
  // blank.
  correo.asunto = !datos.asunto.isEmpty()
                      ? datos.asunto
                      : QStringLiteral("Reporte %1 %2\\%3:%4")
                            .arg(producto, app ? app->Compania_Codigo() : QString(),
                                 app ? app->Compania_Sede() : QString(), nombreArchivo);
  Servicio<ServiciosCorreoReportes>()->EnviarCorreo(this, correo);
  // The files go as soon as EnviarCorreo returns, so the service must have finished with them by
  // then. rmdir removes only an empty folder, so a shared temporary folder that holds other files
  // stays.
  QFile::remove(archivo);
  if (!xml.isEmpty()) QFile::remove(xml);
  QDir().rmdir(QFileInfo(archivo).absolutePath());
}

// Ends with Accepted, as the close button does, so both ways out look the same to the caller.
void frmVisorReporte::closeEvent(QCloseEvent* e) {
  // The title bar's close hides the window; the run then lets it go.
  e->ignore();
  hide();
  done(QDialog::Accepted);
}
