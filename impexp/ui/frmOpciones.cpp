/*
 * Drives the import and export tasks from one dialog. A click in the tree sets categoriaActual_,
 * which picks the panel; bGuardar_Click then stores the category 1 options and calls ImpExp, which
 * runs the entry of procedimientos_ for that category and shows the outcome. The real paths are
 * kept in archivos_ and carpetaDestino_, as the labels may hold shortened ones. The register
 * import leaves its work to a HiloImportacionRNC and waits in a local event loop, while
 * importando_ keeps the dialog from being closed.
 */
#include "ui/frmOpciones.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>

#include "CadenasImpExp.h"
#include "archivos/FileTool.h"
#include "AperturaConexion.h"
#include "clsDB.h"
#include "clsImpExp.h"
#include "colector/DispositivoColectorVelmora.h"
#include "diseno/ui/MemoriaVentana.h"
#include "dialogos/ui/clsCallBackProgreso.h"
#include "importar/clsIE_PreciosMovilnet.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "rnc/HiloImportacionRNC.h"
#include "ui/ConfiguracionPreciosExcel.h"
#include "ui/DialogoArchivoTransporte.h"

namespace impexp {

namespace {
// These numbers are also the keys of procedimientos_ and paginas_ and the cases of ImpExp, so a
// new category needs an entry in each. Number 2 has none and gets no tree node.
constexpr int kCategorias[] = {1, 3, 4, 5, 6};
const QString kProducto = QStringLiteral("Velmora");

// Category 3, for instance, takes its title from text 1003.
QString titulo(int categoria) { return CadenasImpExp::texto(1000 + categoria); }

frmOpciones::Resultado noDisponible(const QString& que) {
  return {false, QStringLiteral("%1 todavía no está disponible en esta versión de Velmora.").arg(que)};
}

QLabel* textoFijo(const QString& t, QWidget* padre) {
  auto* l = new QLabel(t, padre);
  l->setWordWrap(true);
  return l;
}
}  // namespace

frmOpciones::frmOpciones(clsImpExp& impexp, QWidget* parent) : QDialog(parent), impexp_(impexp) {
  setObjectName(QStringLiteral("frmOpciones"));
  setWindowTitle(CadenasImpExp::texto(50001));
  resize(760, 460);
  // Its place and size come back the next time it opens, under the
  // utility's own value names (IMPEXP50001_...).
  setProperty("Tag", QStringLiteral("50001"));
  MemoriaVentana::Instalar(this, clsImpExp::kModulo);

  tvOpciones_ = new QTreeWidget(this);
  tvOpciones_->setObjectName(QStringLiteral("tvOpciones"));
  tvOpciones_->setHeaderHidden(true);
  tvOpciones_->setRootIsDecorated(false);
  tvOpciones_->setFixedWidth(220);
  lblTituloCategoria_ = new QLabel(windowTitle(), this);
  lblTituloCategoria_->setObjectName(QStringLiteral("lblTituloCategoria"));
  QFont f = lblTituloCategoria_->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.3);
  lblTituloCategoria_->setFont(f);
  pbO_ = new QStackedWidget(this);
  pbO_->setObjectName(QStringLiteral("pbO"));

  // addWidget numbers the pages in call order, so categories 0, 1, 3, 4, 5 and 6 land on pages 0
  // to 5. paginas_ keeps that link; the general panel must stay first, because setCategoriaActual
  // falls back to page 0.
  crearPanel0();
  crearPanel1();
  crearPanelArchivo(3, QString(), QString());
  crearPanel4();
  crearPanelArchivo(5,
                    QStringLiteral("Utilice esta sección para importar datos y actualizar precios de Items, esto desde "
                                   "una hoja de Excel con un formato predeterminado."),
                    QString());
  crearPanelArchivo(6,
                    QStringLiteral("Utilice esta sección para importar el archivo del Registro Nacional de "
                                   "Contribuyentes a la tabla de clientes:"),
                    QStringLiteral("Ruta archivo de Texto RNC"));

  // The tree: every enabled category at the top level, in number order.
  for (const int c : kCategorias) {
    auto* nodo = new QTreeWidgetItem(tvOpciones_, QStringList{titulo(c)});
    // The key holds the category, as in "_5"; alElegirNodo drops the first character to read it.
    nodo->setData(0, Qt::UserRole, QStringLiteral("_%1").arg(c));
  }
  connect(tvOpciones_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { alElegirNodo(n); });

  bGuardar_ = new QPushButton(CadenasImpExp::texto(101), this);
  bGuardar_->setObjectName(QStringLiteral("bGuardar"));
  bGuardar_->setDefault(true);
  bCancelar_ = new QPushButton(CadenasImpExp::texto(102), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  connect(bGuardar_, &QPushButton::clicked, this, [this] { bGuardar_Click(); });
  // Reaches the overridden reject, so cancelling is refused while the register import runs.
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(lblTituloCategoria_);
  derecha->addWidget(pbO_, 1);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(tvOpciones_);
  arriba->addLayout(derecha, 1);
  // The progress display, hidden until a task reports progress.
  pbProgreso_ = new QWidget(this);
  pbProgreso_->setObjectName(QStringLiteral("pbProgreso"));
  auto* progreso = new QHBoxLayout(pbProgreso_);
  progreso->setContentsMargins(0, 0, 0, 0);
  pb01_ = new QProgressBar(pbProgreso_);
  pb01_->setObjectName(QStringLiteral("pb01"));
  pb01_->setMinimumWidth(240);
  lbProgreso_ = new QLabel(pbProgreso_);
  lbProgreso_->setObjectName(QStringLiteral("lbProgreso"));
  progreso->addWidget(lbProgreso_);
  progreso->addWidget(pb01_, 1);
  progreso_ = std::make_unique<clsCallBackProgreso>();
  progreso_->EstablecerControles(pbProgreso_, pb01_, lbProgreso_, nullptr, nullptr);

  auto* botones = new QHBoxLayout;
  botones->addWidget(pbProgreso_, 1);
  botones->addStretch(1);
  botones->addWidget(bGuardar_);
  botones->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(arriba, 1);
  todo->addLayout(botones);

  // What this build runs: the Ferrow file through the utility; the other
  // procedures say they are not available until they are installed.
  procedimientos_[1] = [](frmOpciones& v, bool interactivo) {
    Resultado r;
    v.Exp_Micros_01(interactivo, r.error, r.exito);
    return r;
  };
  procedimientos_[3] = [](frmOpciones& v, bool) {
    // A null importer is reported as a missing database connection. Otherwise only Procesar's
    // answer is passed on, with no error text, so a failure box from ImpExp shows text 35008
    // alone.
    auto importador = clsIE_PreciosMovilnet::Crear();
    if (!importador) return Resultado{false, QStringLiteral("No hay conexión con la base de datos")};
    importador->RutaArchivo(v.ArchivoSeleccionado(3));
    return Resultado{importador->Procesar(), QString()};
  };
  procedimientos_[4] = [](frmOpciones& v, bool) { return v.ExportarColector(); };
  // A placeholder: ConfiguracionPreciosExcel::Aplicar, which Instalar's opener calls on each
  // window it makes, puts the real import here.
  procedimientos_[5] = [](frmOpciones&, bool) {
    return noDisponible(QStringLiteral("La importación de precios desde una hoja de Excel"));
  };
  procedimientos_[6] = [](frmOpciones& v, bool) { return v.ImportarRNC(); };
  // The handlers call the three choosers through these members and not a Qt dialog directly, so a
  // chooser can change without touching them.
  elegirCarpeta_ = [this](const QString& t, const QString& inicio) {
    return QFileDialog::getExistingDirectory(this, t, inicio);
  };
  elegirDestino_ = [this](const QString& prefijo) {
    return DialogoArchivoTransporte::PedirArchivoDestino(prefijo, QDate::currentDate(), this);
  };
  elegirArchivo_ = [this](const QString& filtro, const QString& t) {
    QString qtFiltro = filtro;
    // Turns the utility's filter form into Qt's: "Libro de Excel|*.xls;*.xlsx" becomes "Libro de
    // Excel (*.xls *.xlsx", and the closing parenthesis is added in the call below. This fits a
    // filter with a single "|", as a second one would open another parenthesis.
    qtFiltro.replace(QLatin1Char('|'), QStringLiteral(" (")).replace(QLatin1Char(';'), QLatin1Char(' '));
    return QFileDialog::getOpenFileName(this, t, FileTool().Ruta_MisDocumentos(), qtFiltro + QLatin1Char(')'));
  };

  pbO_->setCurrentIndex(0);
  categoriaActual_ = 0;
}

// Defined here, where clsCallBackProgreso is a complete type, as the pointer that owns it needs
// for the deletion.
frmOpciones::~frmOpciones() = default;

// Registers the opener of this window. Aplicar sets the workbook procedure before the window can
// be used, and Cargar fills the fields before exec shows them. The window lives for one opening,
// and the opener answers true whatever the dialog's result.
void frmOpciones::Instalar() {
  clsImpExp::EstablecerVentana([](clsImpExp& impexp, QWidget* propietario) {
    frmOpciones v(impexp, propietario);
    ConfiguracionPreciosExcel::Aplicar(v);
    v.Cargar();
    v.exec();
    return true;
  });
}

void frmOpciones::crearPanel0() {
  auto* p = new QWidget(pbO_);
  auto* l = new QVBoxLayout(p);
  lblExpl_ = textoFijo(CadenasImpExp::TextoRecurso(35383) +
                           QStringLiteral("\n\nEn el cuadro izquierdo se muestra una lista de todos los formatos "
                                          "posibles en forma clasificada. Para comenzar, haga click en una categoría "
                                          "a la izquierda para ajustar los parámetros de Importación/Exportación de "
                                          "datos correspondiente a la misma."),
                       p);
  lblExpl_->setObjectName(QStringLiteral("lblExpl"));
  l->addWidget(lblExpl_);
  l->addStretch(1);
  paginas_[0] = pbO_->addWidget(p);
}

void frmOpciones::crearPanel1() {
  auto* p = new QWidget(pbO_);
  auto* form = new QFormLayout(p);
  txtC1_CodigoTienda_ = new QLineEdit(p);
  txtC1_CodigoTienda_->setObjectName(QStringLiteral("txtC1_CodigoTienda"));
  dC1_FechaMovimiento_ = new QDateEdit(p);
  dC1_FechaMovimiento_->setObjectName(QStringLiteral("dC1_FechaMovimiento"));
  dC1_FechaMovimiento_->setCalendarPopup(true);
  dC1_FechaMovimiento_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  dtC1_HoraFinJornada_ = new QTimeEdit(p);
  dtC1_HoraFinJornada_->setObjectName(QStringLiteral("dtC1_HoraFinJornada"));
  dtC1_HoraFinJornada_->setDisplayFormat(QStringLiteral("HH:mm"));
  // Only shows the folder, possibly shortened; the full path is kept in carpetaDestino_, which is
  // what gets stored.
  txtC1_CarpetaDestino_ = new QLabel(p);
  txtC1_CarpetaDestino_->setObjectName(QStringLiteral("txtC1_CarpetaDestino"));
  txtC1_CarpetaDestino_->setFrameShape(QFrame::StyledPanel);
  txtC1_CarpetaDestino_->setMinimumWidth(300);
  bC1_AbrirCarpeta_ = new QPushButton(QStringLiteral("..."), p);
  bC1_AbrirCarpeta_->setObjectName(QStringLiteral("bC1_AbrirCarpeta"));
  connect(bC1_AbrirCarpeta_, &QPushButton::clicked, this, [this] { bC1_AbrirCarpeta_Click(); });
  chk1_ = new QCheckBox(CadenasImpExp::texto(35004), p);
  chk1_->setObjectName(QStringLiteral("chk1"));
  txtC1_Email_ = new QLineEdit(p);
  txtC1_Email_->setObjectName(QStringLiteral("txtC1_Email"));
  txtC1_NombreArchivo_ = new QLineEdit(p);
  txtC1_NombreArchivo_->setObjectName(QStringLiteral("txtC1_NombreArchivo"));

  form->addRow(CadenasImpExp::texto(35000), txtC1_CodigoTienda_);
  form->addRow(CadenasImpExp::texto(35001), dC1_FechaMovimiento_);
  form->addRow(CadenasImpExp::texto(35002), dtC1_HoraFinJornada_);
  form->addRow(textoFijo(CadenasImpExp::texto(35003), p));
  auto* carpeta = new QHBoxLayout;
  carpeta->addWidget(txtC1_CarpetaDestino_, 1);
  carpeta->addWidget(bC1_AbrirCarpeta_);
  form->addRow(carpeta);
  form->addRow(chk1_);
  form->addRow(CadenasImpExp::texto(35005), txtC1_Email_);
  form->addRow(CadenasImpExp::texto(35010), txtC1_NombreArchivo_);
  paginas_[1] = pbO_->addWidget(p);
}

// Builds the panel shared by the file imports, categories 3, 5 and 6. An empty explicacion leaves
// its text out, and an empty rotulo falls back to text 35011. The category goes into the object
// names (lblArchivo5, BAbrirArchivo5), and categories 5 and 6 get an extra part of their own.
void frmOpciones::crearPanelArchivo(int categoria, const QString& explicacion, const QString& rotulo) {
  auto* p = new QWidget(pbO_);
  auto* l = new QVBoxLayout(p);
  if (!explicacion.isEmpty()) l->addWidget(textoFijo(explicacion, p));
  l->addWidget(textoFijo(rotulo.isEmpty() ? CadenasImpExp::texto(35011) : rotulo, p));
  auto* fila = new QHBoxLayout;
  auto* etiqueta = new QLabel(p);
  etiqueta->setObjectName(QStringLiteral("lblArchivo%1").arg(categoria));
  etiqueta->setFrameShape(QFrame::StyledPanel);
  etiqueta->setMinimumWidth(300);
  auto* boton = new QPushButton(QStringLiteral("..."), p);
  boton->setObjectName(QStringLiteral("BAbrirArchivo%1").arg(categoria));
  connect(boton, &QPushButton::clicked, this, [this, categoria] { bAbrirArchivo_Click(categoria); });
  fila->addWidget(etiqueta, 1);
  fila->addWidget(boton);
  l->addLayout(fila);
  // bAbrirArchivo_Click and Cargar find the label to refresh through this entry.
  lblArchivo_[categoria] = etiqueta;
  if (categoria == 5) {
    l->addWidget(textoFijo(QStringLiteral("Si desea abrir una hoja de Excel modelo, haga clic en el siguiente botón."), p));
    auto* plantilla = new QPushButton(QStringLiteral("Mostrar modelo de hoja de Excel"), p);
    plantilla->setObjectName(QStringLiteral("cmdAbrirPlantilla"));
    connect(plantilla, &QPushButton::clicked, this, [this] {
      // Tested at the click and not while building, because the action is installed after the
      // constructor has run.
      if (mostrarPlantilla_) {
        mostrarPlantilla_(*this);
        return;
      }
      ServicioMensajes::MsgBox(QStringLiteral("No se encuentra el archivo de plantilla. Favor actualice Velmora para "
                                              "reponer el archivo de plantilla"),
                               vb::Exclamation, kProducto);
    });
    l->addWidget(plantilla, 0, Qt::AlignLeft);
  }
  if (categoria == 6)
    l->addWidget(textoFijo(QStringLiteral("ADVERTENCIA: Este proceso puede durar varios minutos, inclusive horas "
                                          "dependiendo de la velocidad del procesador."),
                           p));
  l->addStretch(1);
  paginas_[categoria] = pbO_->addWidget(p);
}

void frmOpciones::crearPanel4() {
  auto* p = new QWidget(pbO_);
  auto* l = new QVBoxLayout(p);
  l->addWidget(textoFijo(QStringLiteral("Utilice el siguiente botón para crear un nuevo archivo a transferir al "
                                        "dispositivo colector, de tal manera que éste reconozca los códigos de barras "
                                        "de los artículos registrados como inventario en Velmora."),
                         p));
  l->addWidget(new QLabel(QStringLiteral("Propósito del Archivo:"), p));
  opProposito_[0] = new QRadioButton(QStringLiteral("Tomas para recepción de mercancía."), p);
  opProposito_[1] = new QRadioButton(QStringLiteral("Conteo físico de inventario por áreas."), p);
  opProposito_[0]->setObjectName(QStringLiteral("opProposito0"));
  opProposito_[1]->setObjectName(QStringLiteral("opProposito1"));
  // Radio buttons with the same parent exclude each other, so with this one checked at the start
  // ExportarColector finds exactly one purpose chosen.
  opProposito_[0]->setChecked(true);
  l->addWidget(opProposito_[0]);
  l->addWidget(opProposito_[1]);
  cmdDCExportarItems_ = new QPushButton(QStringLiteral("&Crear nuevo archivo"), p);
  cmdDCExportarItems_->setObjectName(QStringLiteral("cmdDCExportarItems"));
  connect(cmdDCExportarItems_, &QPushButton::clicked, this, [this] {
    // This button bypasses ImpExp and so shows its own messages: the success text tells how to go
    // on with the file, while a cancelled choice or a failure without a text says nothing.
    const Resultado r = cmdDCExportarItems_Click();
    if (r.exito)
      ServicioMensajes::MsgBox(QStringLiteral("Archivo guardado con éxito\nFavor copie el archivo guardado en el "
                                              "dispositivo y ábralo desde el mismo"),
                               vb::Information, kProducto);
    else if (!r.cancelado && !r.error.isEmpty())
      ServicioMensajes::MsgBox(r.error, vb::Exclamation, windowTitle());
  });
  l->addWidget(cmdDCExportarItems_, 0, Qt::AlignLeft);
  l->addStretch(1);
  paginas_[4] = pbO_->addWidget(p);
}

bool frmOpciones::ConteoPorAreas() const { return opProposito_[1]->isChecked(); }

// The category is kept even when it has no panel: page 0 and the window's title are shown then,
// and ImpExp answers with text 35007. Category 0 has a page but no title of its own, hence the
// extra test. The index comes from paginas_ because the two numbers differ: category 6 sits on
// page 5.
void frmOpciones::setCategoriaActual(qint16 categoria) {
  categoriaActual_ = categoria;
  const int pagina = paginas_.value(categoria, 0);
  pbO_->setCurrentIndex(pagina);
  lblTituloCategoria_->setText(paginas_.contains(categoria) && categoria != 0 ? titulo(categoria) : windowTitle());
}

void frmOpciones::alElegirNodo(QTreeWidgetItem* nodo) {
  if (!nodo) return;
  setCategoriaActual(static_cast<qint16>(nodo->data(0, Qt::UserRole).toString().mid(1).toInt()));
}

// Cuts the middle out of a long path so that its start and its end stay visible, with the whole
// path in the tooltip. The minimum width counts while the label is narrower than that: with 300
// pixels and 8 taken off, the text gets at least 292.
void frmOpciones::mostrarRuta(QLabel* etiqueta, const QString& ruta) {
  const int ancho = qMax(etiqueta->width(), etiqueta->minimumWidth()) - 8;
  etiqueta->setText(etiqueta->fontMetrics().elidedText(ruta, Qt::ElideMiddle, ancho));
  etiqueta->setToolTip(ruta);
}

// A name that cleans down to a lone "_" counts as no name, so the field and the stored value are
// empty instead.
QString frmOpciones::NombreArchivoForzado(const QString& texto) {
  const QString limpio = FileTool().LimpiarNombreArchivo(texto, true, true);
  return limpio == QStringLiteral("_") ? QString() : limpio;
}

void frmOpciones::Cargar() {
  txtC1_CodigoTienda_->setText(impexp_.Texto(clsImpExp::eCodigoTienda, true));
  // The report date is always today's; the stored one is only the export's.
  dC1_FechaMovimiento_->setDate(QDate::currentDate());
  // QTime takes hours 0 to 23 and minutes 0 to 59; the remainder brings larger stored values into
  // range, so 24 hours reads as 00.
  dtC1_HoraFinJornada_->setTime(
      QTime(impexp_.Numero(clsImpExp::eHoraFinalVentaHoras) % 24, impexp_.Numero(clsImpExp::eHoraFinalVentaMinutos) % 60));
  carpetaDestino_ = impexp_.Texto(clsImpExp::eCarpetaDestino);
  if (carpetaDestino_.trimmed().isEmpty()) carpetaDestino_ = impexp_.CarpetaDestinoPredeterminada();
  mostrarRuta(txtC1_CarpetaDestino_, carpetaDestino_);
  // A stored value other than 1 leaves the box clear, matching the 1 or 0 that
  // GuardarOpcionesFerrow writes.
  chk1_->setChecked(impexp_.Numero(clsImpExp::eEnviarEmail) == 1);
  txtC1_Email_->setText(impexp_.Texto(clsImpExp::eDireccionEmail));
  txtC1_NombreArchivo_->setText(NombreArchivoForzado(impexp_.Texto(clsImpExp::eNombreArchivo)));
  // The last workbook goes back on the two workbook panels.
  const QString ultimo = impexp_.Texto(clsImpExp::eRutaUltimoArchivo);
  // A file that has since been moved or deleted is not offered, and both panels then start without
  // one.
  if (!ultimo.isEmpty() && QFileInfo(ultimo).isFile())
    for (const int c : {3, 5}) {
      archivos_[c] = ultimo;
      mostrarRuta(lblArchivo_[c], ultimo);
    }
}

bool frmOpciones::GuardarOpcionesFerrow() {
  const QDate d = dC1_FechaMovimiento_->date();
  const QTime t = dtC1_HoraFinJornada_->time();
  const QString nombre = NombreArchivoForzado(txtC1_NombreArchivo_->text());
  // The cleaned name goes back into the field, so what the user sees is what is stored.
  txtC1_NombreArchivo_->setText(nombre);
  // Date and time are stored as separate whole numbers: 18:30 goes as 18 and 30. Cargar reads the
  // time back from its two parts but not the date.
  const std::pair<int, QVariant> valores[] = {
      {clsImpExp::eCodigoTienda, txtC1_CodigoTienda_->text()},
      {clsImpExp::eFechaReporteAnno, d.year()},
      {clsImpExp::eFechaReporteMes, d.month()},
      {clsImpExp::eFechaReporteDia, d.day()},
      {clsImpExp::eCarpetaDestino, carpetaDestino_},
      {clsImpExp::eHoraFinalVentaHoras, t.hour()},
      {clsImpExp::eHoraFinalVentaMinutos, t.minute()},
      {clsImpExp::eEnviarEmail, chk1_->isChecked() ? 1 : 0},
      {clsImpExp::eDireccionEmail, txtC1_Email_->text().trimmed()},
      {clsImpExp::eNombreArchivo, nombre},
  };
  // Stops at the first value refused, after showing the message; the false answer keeps
  // bGuardar_Click from running a task.
  for (const auto& [clave, valor] : valores)
    if (!impexp_.Establecer(clave, valor, true)) {
      ServicioMensajes::MsgBox(CadenasImpExp::texto(35389), vb::Critical, QStringLiteral("Error"));
      return false;
    }
  return true;
}

void frmOpciones::bGuardar_Click() {
  // The category 1 options are stored first, whichever category is selected.
  if (!GuardarOpcionesFerrow()) return;
  ImpExp(true);
}

// Runs a workbook import, category 3 or 5. With no file chosen yet it asks for one, and a
// cancelled choice ends in the error text. A path that is no longer a file is reported here, which
// is why that result carries no text of its own.
frmOpciones::Resultado frmOpciones::ImportarArchivo(int categoria) {
  if (archivos_.value(categoria).isEmpty()) bAbrirArchivo_Click(categoria);
  const QString ruta = archivos_.value(categoria);
  if (ruta.isEmpty()) return {false, QStringLiteral("Debe seleccionar primero el archivo de Excel")};
  if (!QFileInfo(ruta).isFile()) {
    ServicioMensajes::MsgBox(QStringLiteral("El archivo %1 no existe, favor seleccione la ubicación correcta del "
                                            "archivo")
                                 .arg(ruta),
                             vb::Exclamation, kProducto);
    return {false, QString()};
  }
  // Remembered before the import runs, so Cargar can offer the file again even if the import
  // fails.
  impexp_.Establecer(clsImpExp::eRutaUltimoArchivo, ruta, true);
  return procedimientos_[categoria](*this, true);
}

// Success is exit code 0. The message is appended to error after a line break, so text already
// there is kept; a failure without a message adds nothing.
void frmOpciones::Exp_Micros_01(bool Interactivo, QString& error, bool& exito) {
  const ResultadoModoLote r = impexp_.ExportarFerrow(Interactivo);
  exito = r.codigoSalida == 0;
  if (!exito && !r.mensaje.isEmpty()) error += QLatin1Char('\n') + r.mensaje;
}

frmOpciones::Resultado frmOpciones::cmdDCExportarItems_Click() { return procedimientos_[4](*this, true); }

// The connection is checked before the user is asked for a file name. An empty path means the
// choice was cancelled: the third field is set, and neither ImpExp nor the panel's button shows a
// message then.
frmOpciones::Resultado frmOpciones::ExportarColector() {
  clsDB* db = impexp_.BaseDatos();
  if (!db)
    return {false, QStringLiteral("No hay una conexión a la base de datos para crear el archivo del colector.")};
  const QString ruta = elegirDestino_(DispositivoColectorVelmora::kPrefijo);
  if (ruta.isEmpty()) return {false, QString(), true};
  QString error;
  DispositivoColectorVelmora colector(*db, impexp_.Inventario());
  if (!colector.ExportarDefinicionItems(ruta, ConteoPorAreas(), opProposito_[0]->isChecked(), error))
    return {false, error};
  return {true, QString()};
}

// Runs the task of the current category and reports it. With Interactivo false the outcome is only
// returned, without a box from here; ImportarArchivo and cmdDCExportarItems_Click take no such
// flag and pass true to their procedure.
frmOpciones::Resultado frmOpciones::ImpExp(bool Interactivo) {
  Resultado r;
  switch (categoriaActual_) {
    case 1:
    case 6:
      r = procedimientos_[categoriaActual_](*this, Interactivo);
      break;
    case 3:
    case 5:
      r = ImportarArchivo(categoriaActual_);
      break;
    case 4:
      // Aceptar runs the panel's own export: success is never claimed for a
      // file that was not written.
      r = cmdDCExportarItems_Click();
      break;
    default:
      // Category 0, the state right after the window opens, ends here: there is nothing to run
      // until a category is clicked.
      if (Interactivo)
        ServicioMensajes::MsgBox(CadenasImpExp::texto(35007), vb::Exclamation, windowTitle());
      return {false, CadenasImpExp::texto(35007)};
  }
  // A cancelled choice is neither success nor failure, so it leaves before the boxes.
  if (r.cancelado) return r;
  if (Interactivo) {
    if (r.exito)
      ServicioMensajes::MsgBox(CadenasImpExp::texto(10003), vb::Information, windowTitle());
    else
      ServicioMensajes::MsgBox(CadenasImpExp::texto(35008) + QLatin1Char('\n') + r.error, vb::Exclamation,
                               windowTitle());
  }
  return r;
}

// Runs the register import and returns when the worker reports its end. A chosen file, one that
// opens and an open database connection are checked first; only then is the window locked and the
// work started. Failures are returned for ImpExp to show, while a success first shows its own
// summary.
frmOpciones::Resultado frmOpciones::ImportarRNC() {
  if (archivos_.value(6).isEmpty()) bAbrirArchivo_Click(6);
  const QString ruta = archivos_.value(6);
  if (ruta.isEmpty()) return {false, QStringLiteral("Debe seleccionar primero el archivo de texto")};
  // A file that cannot be opened fails with no detail.
  if (QFile prueba(ruta); !prueba.open(QIODevice::ReadOnly)) return {false, QString()};
  clsDB* db = Core::BaseDatosAplicacion();
  // The worker needs a connection of its own, opened from the text cadenaOtraConexion gives; when
  // soloEstaConexion answers true, the import is refused in the same way as with a closed
  // connection.
  const QSqlDatabase c = db ? db->Conexion() : QSqlDatabase();
  if (!c.isOpen() || AperturaConexion::soloEstaConexion(c))
    return {false, QStringLiteral("No hay una conexión abierta con la base de datos.")};

  HiloImportacionRNC hilo(AperturaConexion::cadenaOtraConexion(c), ruta);
  ImportacionRNC::Resultado r;
  QEventLoop espera;
  const QString mensaje = QStringLiteral("Realizando importación de datos, favor esperar...");
  // The bar counts bytes, in kibibytes once the file is beyond its range;
  // its limit is set when it is turned on.
  const qint64 largo = QFileInfo(ruta).size();
  // The bar takes 32-bit values. A file of 3221225472 bytes is beyond 2147483647, so it is counted
  // in units of 1024 and the limit becomes 3145728. An empty file still gets a limit of 1, which
  // keeps the range above zero.
  const qint64 escala = largo > std::numeric_limits<qint32>::max() ? 1024 : 1;
  const auto limite = static_cast<qint32>(qMax<qint64>(1, largo / escala));
  // The bytes read go through the same scale as the limit and are capped by it, so the bar cannot
  // pass its end. With this dialog as the context object, the slot runs on its thread, where
  // widgets must be touched.
  connect(&hilo, &HiloImportacionRNC::Progreso, this, [this, &mensaje, escala, limite](qint64 leidos, qint64) {
    progreso_->NotificarProgreso(true, limite, static_cast<qint32>(qMin<qint64>(leidos / escala, limite)), mensaje);
  });
  // Connected before Iniciar so that the end cannot be missed. The result is copied into r before
  // the loop is told to quit, as the code after exec reads it.
  connect(&hilo, &HiloImportacionRNC::Terminada, &espera, [&r, &espera](const ImportacionRNC::Resultado& fin) {
    r = fin;
    espera.quit();
  });
  // Set before the event loop runs, because that loop still delivers Escape and the window's close
  // button to reject. Disabling the controls keeps a second task from being started meanwhile.
  importando_ = true;
  for (QWidget* w : {static_cast<QWidget*>(tvOpciones_), static_cast<QWidget*>(pbO_),
                     static_cast<QWidget*>(bGuardar_), static_cast<QWidget*>(bCancelar_)})
    w->setEnabled(false);
  progreso_->NotificarProgreso(true, limite, 0, mensaje);
  hilo.Iniciar();
  espera.exec();
  // The lock is undone before the result is looked at, so a failed import also leaves a usable
  // window.
  progreso_->ApagarProgreso();
  for (QWidget* w : {static_cast<QWidget*>(tvOpciones_), static_cast<QWidget*>(pbO_),
                     static_cast<QWidget*>(bGuardar_), static_cast<QWidget*>(bCancelar_)})
    w->setEnabled(true);
  importando_ = false;

  if (!r.exito) return {false, r.error};
  ServicioMensajes::MsgBox(ImportacionRNC::Resumen(r), vb::Information, QStringLiteral("Operación finalizada"));
  return {true, QString()};
}

// QDialog sends the Escape key and the close button here, as bCancelar_ does. Accepting them
// during an import would hide the window while ImportarRNC still waits in its own loop.
void frmOpciones::reject() {
  if (importando_) return;
  QDialog::reject();
}

// Category 6 asks for a text file, the others for a workbook. ImportarArchivo and ImportarRNC also
// call it when no file was chosen yet, and then read the answer from archivos_.
void frmOpciones::bAbrirArchivo_Click(int categoria) {
  const bool rnc = categoria == 6;
  const QString ruta = rnc ? elegirArchivo_(QStringLiteral("Archivo de Texto RNC|*.txt"),
                                            QStringLiteral("Seleccionar Archivo de Texto RNC"))
                           : elegirArchivo_(QStringLiteral("Libro de Excel|*.xls;*.xlsx"),
                                            QStringLiteral("Seleccionar Archivo de Excel"));
  // A cancelled choice leaves the panel with no file.
  archivos_[categoria] = ruta;
  if (QLabel* l = lblArchivo_.value(categoria)) mostrarRuta(l, ruta);
}

void frmOpciones::bC1_AbrirCarpeta_Click() {
  QString elegida = elegirCarpeta_(CadenasImpExp::texto(35009), carpetaDestino_);
  if (elegida.isEmpty()) return;  // cancelled: the folder stays as it was
  // A chosen folder is kept with a closing slash: "/home/datos" becomes "/home/datos/", and the
  // root "/" stays as it is.
  if (!elegida.endsWith(QLatin1Char('/'))) elegida += QLatin1Char('/');
  carpetaDestino_ = elegida;
  mostrarRuta(txtC1_CarpetaDestino_, carpetaDestino_);
}

}  // namespace impexp
