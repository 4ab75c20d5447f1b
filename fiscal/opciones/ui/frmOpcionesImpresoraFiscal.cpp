/*
 * Builds a five-tab settings dialog, fills it from a configuration object and turns the edited
 * widgets back into one to be saved. The constructor creates the widgets, then the captions, then
 * PrepararForm loads the values. Aceptar saves through GuardarOpciones, as do two of the printer
 * commands before they run; cargada_ keeps the last loaded or saved configuration as the base of
 * the next edit. Most lists store their position as the value, so list order, the order of the
 * model panels and the conversions in PrepararForm and Editado must change together.
 */
#include "opciones/ui/frmOpcionesImpresoraFiscal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "cheques/ui/frmFormatoChequeIF.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "mantenimiento/ServiciosMantenimiento.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/AccesoDirectoColaFiscal.h"
#include "opciones/ComandosConfiguracionImpresora.h"
#include "opciones/EstadosMexicoCFDI.h"
#include "opciones/GuardadoOpcionesImpresoraFiscal.h"
#include "opciones/IOpcionesProveedoresTimbrado.h"
#include "opciones/ReglasSubmodeloBMC.h"
#include "ui/ventanas/IconosForm.h"

using Config = ConfiguracionImpresoraFiscal;
using Comandos = ComandosConfiguracionImpresora;

namespace {

// Used below as a default argument, which C++ evaluates at each call, so a message takes the title
// in force when it is shown and not one fixed at start-up.
QString Titulo() { return ServiciosMantenimiento::TituloMensajes(); }

void Aviso(const QString& texto, const QString& titulo = Titulo()) {
  ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Exclamation, titulo);
}
void Informar(const QString& texto, const QString& titulo = Titulo()) {
  ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Information, titulo);
}
// The second button, No, is the default, so a hasty Enter declines. Any answer other than Yes
// counts as a refusal.
bool Confirmar(const QString& texto, const QString& titulo = Titulo()) {
  return ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Exclamation | vb::DefaultButton2, titulo) == vb::Yes;
}

// The label has no parent yet; the layout it is added to hands it to the page, which then destroys
// it.
QLabel* Nota(const QString& texto) {
  auto* l = new QLabel(texto);
  l->setWordWrap(true);
  return l;
}

// Adding entries to an empty combo makes the first one current, so a fresh list starts at position
// 0. The entries go in before a slot is connected, so building the window triggers no handlers.
QComboBox* Lista(const QStringList& items) {
  auto* c = new QComboBox;
  c->addItems(items);
  return c;
}

// A position outside the list is ignored and the current one stays. Callers that need a known
// fallback set 0 first: with two entries, a stored 7 then ends at 0 instead of clearing the list.
void Elegir(QComboBox* c, int posicion) {
  if (posicion >= 0 && posicion < c->count()) c->setCurrentIndex(posicion);
}

// The position is the stored type plus one: the queue at 0 is type -1, BMC at 2 is type 1, CFDI at
// 6 is type 5. The same position picks the panel in Modelos, so a new entry needs its panel at the
// same place in Construir.
const QStringList kTipos = {QStringLiteral("Enviar a Cola de Impresión"),
                            QStringLiteral("PnP/Hasar (Epson PF220-300, Hasar SMH/PT-100VE)"),
                            QStringLiteral("BMC (BMC, Bixolon, Aclas, Custom, Okidata, HKA-112)"),
                            QStringLiteral("CAPEL (NPF542)"),
                            QStringLiteral("Bematech"),
                            QStringLiteral("Vmax"),
                            QStringLiteral("CFDI Mexico")};

// The position is stored as BMCModelo and handed to ReglasSubmodeloBMC::Para. Reordering the
// entries would give settings already stored another sub-model, so new ones belong at the end,
// together with their rules.
const QStringList kSubmodelosBMC = {QStringLiteral("Bixolon, Custom (Venezuela)"),
                                    QStringLiteral("Aclas (Venezuela)"),
                                    QStringLiteral("BMC Camel (Venezuela)"),
                                    QStringLiteral("BMC Spark 614 (Venezuela)"),
                                    QStringLiteral("Star TSP650II (Panamá)"),
                                    QStringLiteral("Bixolon SRP-812, Fiscat HKA80  (Venezuela)"),
                                    QStringLiteral("Fiscat HKA112 (Venezuela)"),
                                    QStringLiteral("Star HSP7000 (Venezuela)")};

// Shown by GuardarAntesDeComando after the more specific warning GuardarOpciones has already
// given.
const QString kErrorGuardar = QStringLiteral("Error al intentar guardar los cambios");

}  // namespace

// The stores are borrowed, not owned, and must outlive the dialog; db may be null. Construir has
// to come first, because the keyboard set-up, the caption tags and PrepararForm all dereference
// the widgets it creates.
frmOpcionesImpresoraFiscal::frmOpcionesImpresoraFiscal(clsZelVuzazir& zel, clsOpcionManager& opciones, clsDB* db,
                                                       QWidget* parent)
    : QDialog(parent), zel_(zel), opciones_(opciones), db_(db) {
  setWindowTitle(QStringLiteral("Parámetros de Impresora Fiscal"));
  IconosForm::EstablecerIconoFormulario(this);
  setModal(true);
  Construir();
  PrepararTeclado();
  // Captions from the string table by tag.
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, 37124);
  bAceptar->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, 101);
  bCancelar->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, 102);
  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this);
  PrepararForm();
}

// Widgets left out of the list, such as txtEtiqOC, keep Qt's own handling of Enter, which in a
// dialog presses the default button, here bAceptar. A new box for typed values should be added to
// the list if Enter is to move on from it.
void frmOpcionesImpresoraFiscal::PrepararTeclado() {
  // Enter moves on as Tab in the boxes and lists where values are typed or
  // picked one after another; the boxes select their text on entry.
  QList<QWidget*> conEnter{cmbTipoImpresora, cmbPuerto,          cmbColumnasDisplay, cmbEpsonModelo,
                           cmbLineasRenglon, cmbBMCDatosCliente, cmbBemaIncluirImp,  txtBMCClaveCajero};
  for (QCheckBox* c : chk) conEnter << c;
  for (QLineEdit* t : txtCFDIContrasena) conEnter << t;
  for (QLineEdit* t : txtCFDIEmisor) conEnter << t;
  for (QWidget* w : conEnter) w->installEventFilter(this);
}

// Sees events of the widgets registered in PrepararTeclado before they do. Returning true swallows
// Enter; if it went on, the dialog would press bAceptar and save and close after the first value
// typed.
bool frmOpcionesImpresoraFiscal::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // Key_Return is the main key and Key_Enter the one on the numeric keypad, so both are tested.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  } else if (evento->type() == QEvent::FocusIn) {
    // The cast gives null for check boxes and lists, which have no text to select. The selection
    // is queued so that it runs after the event in progress; done at once, the mouse click that
    // brought the focus would clear it again.
    if (auto* t = qobject_cast<QLineEdit*>(objeto))
      QMetaObject::invokeMethod(t, &QLineEdit::selectAll, Qt::QueuedConnection);
  }
  return QDialog::eventFilter(objeto, evento);
}

// Runs whenever the window is shown; its counterpart, GuardarVentana, is called in done.
void frmOpcionesImpresoraFiscal::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  ZelC_ConfiguracionesVentana::CargarVentana(this);
}

// Accept, reject, Escape and the window's close button all end here, so one place covers every way
// of closing. The call must precede the base class, which hides the dialog and would make
// isVisible false.
void frmOpcionesImpresoraFiscal::done(int resultado) {
  if (isVisible()) ZelC_ConfiguracionesVentana::GuardarVentana(this);
  QDialog::done(resultado);
}

// Creates all widgets and connects them, without loading a value. The check boxes come first
// because the pages and panels built below set their captions and place them; a page built earlier
// would use null pointers. A box's number is its identity in PrepararForm and Editado and says
// nothing of its place on screen.
void frmOpcionesImpresoraFiscal::Construir() {
  for (int i = 0; i < static_cast<int>(chk.size()); ++i) {
    chk[i] = new QCheckBox;
    chk[i]->setObjectName(QStringLiteral("chk%1").arg(i));
  }
  TabStrip1 = new QTabWidget;
  Modelos = new QStackedWidget;
  // The panels must be added in the order of kTipos, since MostrarPagina uses the type's position
  // as the index here. Types without settings still need a panel, a plain note, or those after
  // them would show the wrong one.
  Modelos->addWidget(PanelNota(QStringLiteral("Envío a cola de impresión seleccionado."),
                               QStringLiteral("La impresora fiscal no está físicamente conectada a este equipo. Los "
                                              "tickets fiscales se enviarán a una impresora fiscal conectada a otro "
                                              "equipo, que a su vez hace el papel de cola de impresión.")));
  Modelos->addWidget(PanelEpson());
  Modelos->addWidget(PanelBMC());
  Modelos->addWidget(PanelNota(QStringLiteral("Parámetros del protocolo fiscal NPF542"),
                               QStringLiteral("Este modelo no tiene parámetros configurables.")));
  Modelos->addWidget(PanelBematech());
  Modelos->addWidget(PanelNota(QStringLiteral("Parámetros del protocolo fiscal VMAX"),
                               QStringLiteral("Este modelo no tiene parámetros configurables.")));
  Modelos->addWidget(PanelCFDI());
  // The tab order is tied to kPrincipal and kModelo, which MostrarPagina and PrepararForm use as
  // tab indexes; moving a tab means changing them too.
  TabStrip1->addTab(PaginaPrincipal(), QStringLiteral("Principal"));
  TabStrip1->addTab(Modelos, QStringLiteral("Modelo"));
  TabStrip1->addTab(PaginaDocumentos(), QStringLiteral("Documentos"));
  TabStrip1->addTab(PaginaParametros(), QStringLiteral("Parámetros Generales"));
  TabStrip1->addTab(PaginaCompartir(), QStringLiteral("Compartir Impresora"));
  // The "Modelo" page shows the panel of the type chosen when it is opened.
  connect(TabStrip1, &QTabWidget::currentChanged, this, &frmOpcionesImpresoraFiscal::MostrarPagina);

  bAceptar = new QPushButton(QStringLiteral("&Aceptar"));
  bCancelar = new QPushButton(QStringLiteral("&Cancelar"));
  bAceptar->setDefault(true);
  // The dialog closes only after a successful save. On failure it stays open with the user's
  // entries, so they can be corrected and tried again.
  connect(bAceptar, &QPushButton::clicked, this, [this] {
    if (GuardarOpciones()) accept();
  });
  connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar);
  botones->addWidget(bCancelar);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(TabStrip1);
  raiz->addLayout(botones);

  // These buttons are created inside the panels and pages, so they can be connected only once
  // those have been built; before that the pointers are not set.
  connect(cmdBMCMediosPago, &QPushButton::clicked, this, &frmOpcionesImpresoraFiscal::InicializarImpresora);
  connect(cmdSeleccionarConectorBMC, &QPushButton::clicked, this, &frmOpcionesImpresoraFiscal::SeleccionarConector);
  connect(bImprimirConfiguracion, &QPushButton::clicked, this,
          &frmOpcionesImpresoraFiscal::ImprimirConfiguracionImpresora);
  connect(cmdBematechDiagnosticar, &QPushButton::clicked, this, &frmOpcionesImpresoraFiscal::DiagnosticarBematech);
  connect(cmbImpresionCheques, &QPushButton::clicked, this, &frmOpcionesImpresoraFiscal::ConfigurarCheques);
  connect(bConfigurarPACs, &QPushButton::clicked, this, &frmOpcionesImpresoraFiscal::ConfigurarPACs);
  connect(bCrearAtajoCola, &QPushButton::clicked, this, &frmOpcionesImpresoraFiscal::CrearAtajoCola);
}

QWidget* frmOpcionesImpresoraFiscal::PaginaPrincipal() {
  auto* p = new QWidget;
  auto* f = new QFormLayout(p);
  cmbTipoImpresora = Lista(kTipos);
  QStringList puertos;
  // COM1 to COM30 sit at positions 0 to 29, so the stored port number is the position plus one.
  // The text itself matters too: PuertoElegido hands it to the printer commands.
  for (int n = 1; n <= 30; ++n) puertos << QStringLiteral("COM") + QString::number(n);
  cmbPuerto = Lista(puertos);
  f->addRow(QStringLiteral("Modelo de Impresora:"), cmbTipoImpresora);
  f->addRow(QStringLiteral("Puerto Serie Conectado:"), cmbPuerto);
  chk[4]->setText(QStringLiteral("Habilitar el uso de la impresora fiscal en este equipo (Principal)."));
  f->addRow(chk[4]);
  f->addRow(Nota(QStringLiteral(
      "En la siguiente pestaña aparecen los parámetros particulares relativos al modelo o protocolo seleccionado. Si "
      "está instalando una nueva impresora fiscal favor revise los parámetros de dicha pestaña.")));
  return p;
}

QWidget* frmOpcionesImpresoraFiscal::PaginaDocumentos() {
  auto* p = new QWidget;
  auto* v = new QVBoxLayout(p);
  v->addWidget(Nota(QStringLiteral("Los documentos o comprobantes que resulten de las siguientes operaciones se "
                                   "imprimirán a través de la impresora fiscal:")));
  // Box 1 holds the point-of-sale option and box 0 the office one, each
  // captioned with the other's name, as the stored settings always were.
  chk[1]->setText(QStringLiteral("Ventas por oficina"));
  chk[0]->setText(QStringLiteral("Punto de venta"));
  chk[6]->setText(QStringLiteral("Operaciones de Caja (Entradas, Salidas)"));
  chk[7]->setText(QStringLiteral("Cierres de Caja"));
  for (int i : {1, 0, 6, 7}) v->addWidget(chk[i]);
  v->addStretch();
  return p;
}

QWidget* frmOpcionesImpresoraFiscal::PaginaParametros() {
  auto* p = new QWidget;
  auto* v = new QVBoxLayout(p);
  v->addWidget(Nota(QStringLiteral(
      "Estos son parámetros generales de la Impresora Fiscal que se aplican independientemente del modelo "
      "seleccionado. Algunos modelos pueden no ser compatibles con algunos de estos parámetros.")));
  chk[8]->setText(QStringLiteral("Incrementar el contador interno de correlativos"));
  chk[9]->setText(QStringLiteral("Solicitar nota al pie del documento fiscal e intentar imprimirlo"));
  chk[2]->setText(QStringLiteral("Imprimir seriales en el ticket fiscal"));
  chk[10]->setText(QStringLiteral("Optimizar redondeo de precios si las cantidades son muy altas"));
  chk[3]->setText(QStringLiteral("Imprimir el código del Item en los renglones"));
  chk[12]->setText(QStringLiteral("Imprimir un Código de Barras en el Ticket Fiscal (Sólo algunos modelos)"));
  chk[13]->setText(QStringLiteral("Imprimir siempre la descripción completa del Item, así tome varias líneas."));
  chk[14]->setText(QStringLiteral("Incluir en encabezado el número de orden de compra"));
  // This sequence is the order on screen and can be changed freely. Box 11 is absent because it
  // sits on the Bematech panel; 4 and 5 are on the first and last tabs.
  for (int i : {8, 9, 2, 10, 3, 12, 13, 14}) v->addWidget(chk[i]);
  auto* f = new QFormLayout;
  txtEtiqOC = new QLineEdit;
  f->addRow(QStringLiteral("Etiqueta Orden de Compra:"), txtEtiqOC);
  // The stored value travels as item data because it does not follow the position: the last three
  // digits are at position 2 with value 3, the last two at position 3 with value 2. Loading
  // therefore searches by data, and saving reads currentData.
  cmbImprimirOrden = new QComboBox;
  cmbImprimirOrden->addItem(QStringLiteral("No imprimir"), -1);
  cmbImprimirOrden->addItem(QStringLiteral("Imprimir todos los dígitos"), 0);
  cmbImprimirOrden->addItem(QStringLiteral("Últimos 3 dígitos"), 3);
  cmbImprimirOrden->addItem(QStringLiteral("Últimos 2 dígitos"), 2);
  f->addRow(QStringLiteral("Imprimir en factura el código de la venta como número de orden:"), cmbImprimirOrden);
  cmbColumnasDisplay = Lista({QStringLiteral("20 Columnas (Genérico)"), QStringLiteral("16 Columnas (HKA-112)")});
  f->addRow(QStringLiteral("Ancho del display de precios:"), cmbColumnasDisplay);
  v->addLayout(f);
  v->addStretch();
  return p;
}

QWidget* frmOpcionesImpresoraFiscal::PaginaCompartir() {
  auto* p = new QWidget;
  auto* v = new QVBoxLayout(p);
  chk[5]->setText(QStringLiteral("Este equipo comparte esta impresora fiscal con otros equipos mediante Cola."));
  v->addWidget(chk[5]);
  v->addWidget(Nota(QStringLiteral("Esta opción permite utilizar una sola impresora fiscal y compartirla con otras "
                                   "estaciones de trabajo en la misma tienda u oficina.")));
  v->addWidget(Nota(QStringLiteral("Para lograr esto se deben cumplir las siguientes condiciones:")));
  v->addWidget(Nota(QStringLiteral("1. En el equipo que tenga la impresora físicamente conectada se debe tener esta "
                                   "opción activada (Servidor)")));
  v->addWidget(Nota(QStringLiteral(
      "2. En ese mismo equipo servidor, se debe ejecutar todo el tiempo la \"Cola de Impresión Fiscal\". Para crear "
      "un acceso directo a dicha función en el Escritorio haga clic en el siguiente botón:")));
  bCrearAtajoCola = new QPushButton(QStringLiteral("Crear acceso directo para cola de impresión"));
  v->addWidget(bCrearAtajoCola);
  v->addWidget(Nota(QStringLiteral(
      "3. En cada uno de los demás equipos se debe tener esta opción deshabilitada y al mismo tiempo debe "
      "seleccionarse en la casilla \"Modelo de Impresora\" ubicada en la primera pestaña \"Principal\" la opción "
      "\"Enviar a Cola de Impresión\" (Clientes)")));
  v->addStretch();
  return p;
}

QWidget* frmOpcionesImpresoraFiscal::PanelNota(const QString& titulo, const QString& nota) {
  auto* p = new QWidget;
  auto* v = new QVBoxLayout(p);
  v->addWidget(Nota(titulo));
  v->addWidget(Nota(nota));
  v->addStretch();
  return p;
}

QWidget* frmOpcionesImpresoraFiscal::PanelEpson() {
  auto* p = new QWidget;
  auto* v = new QVBoxLayout(p);
  v->addWidget(Nota(QStringLiteral("Parámetros del protocolo fiscal Epson / PNP")));
  v->addWidget(Nota(QStringLiteral(
      "En la actualidad todas las impresoras fiscales Epson que estén al día deberían trabajar bajo la modalidad "
      "\"Nueva Providencia 592 SENIAT 2008\", favor seleccione esta opción en el siguiente listado. La otra opción "
      "\"Viejo Decreto 320 SENIAT\" sólo se deja disponible por cuestiones de compatibilidad.")));
  auto* f = new QFormLayout;
  // The position is the stored mode: 0 for the old decree, 1 for the 2008 rule. AplicarClaseEpson
  // depends on the second entry being the 2008 one.
  cmbEpsonModoOperacion =
      Lista({QStringLiteral("Viejo Decreto 320 SENIAT"), QStringLiteral("Nueva Providencia 592 SENIAT 2008")});
  // Stored as text, not as position: PrepararForm and Editado both translate 0, 1 and 2 to PF220,
  // PF300 and PT100, and must follow a change of order here.
  cmbEpsonModelo = Lista({QStringLiteral("PF-220 (Tickera)"), QStringLiteral("PF-300 (80 Columnas)"),
                          QStringLiteral("Hasar SMH/PT100 (Tickera)")});
  f->addRow(QStringLiteral("Modo de Operación:"), cmbEpsonModoOperacion);
  f->addRow(QStringLiteral("Clase de Impresora:"), cmbEpsonModelo);
  v->addLayout(f);
  chkEpsonSensorPapel = new QCheckBox(QStringLiteral("Activar chequeo de papel después de emitir documento"));
  chkEpsonEconomico = new QCheckBox(QStringLiteral("Usar modo de ahorro de papel"));
  chkEpsonAbrirGaveta = new QCheckBox(QStringLiteral("Abrir gaveta al emitir una factura"));
  v->addWidget(chkEpsonSensorPapel);
  v->addWidget(chkEpsonEconomico);
  v->addWidget(chkEpsonAbrirGaveta);
  v->addStretch();
  // The activated signal comes from a choice by the user and not from setCurrentIndex, so the
  // correction made in AplicarClaseEpson does not call it again. Both lists are connected: picking
  // the old mode while PF-300 is selected jumps straight back to the 2008 mode.
  connect(cmbEpsonModelo, &QComboBox::activated, this, &frmOpcionesImpresoraFiscal::AplicarClaseEpson);
  connect(cmbEpsonModoOperacion, &QComboBox::activated, this, &frmOpcionesImpresoraFiscal::AplicarClaseEpson);
  return p;
}

QWidget* frmOpcionesImpresoraFiscal::PanelBMC() {
  auto* p = new QWidget;
  auto* v = new QVBoxLayout(p);
  v->addWidget(Nota(QStringLiteral("Parámetros principales del protocolo fiscal BMC, Bixolon, Custom")));
  v->addWidget(Nota(QStringLiteral("Varios fabricantes de impresora fiscal utilizan este mismo protocolo con sus "
                                   "correspondientes variantes, favor seleccione el sub-modelo adecuado:")));
  auto* f = new QFormLayout;
  cmbBMCFabricante = Lista(kSubmodelosBMC);
  f->addRow(QStringLiteral("Modelo:"), cmbBMCFabricante);
  v->addLayout(f);
  v->addWidget(Nota(QStringLiteral("Si esta impresora es nueva, puede que necesite inicializarla para que se adapte "
                                   "de manera óptima a la forma de trabajar de Velmora.")));
  auto* comandos = new QHBoxLayout;
  cmdBMCMediosPago = new QPushButton(QStringLiteral("Inicializar Impresora"));
  cmdSeleccionarConectorBMC = new QPushButton(QStringLiteral("Seleccionar conector"));
  bImprimirConfiguracion = new QPushButton(QStringLiteral("Imprimir configuración"));
  comandos->addWidget(cmdBMCMediosPago);
  comandos->addWidget(cmdSeleccionarConectorBMC);
  comandos->addWidget(bImprimirConfiguracion);
  v->addLayout(comandos);
  v->addWidget(Nota(QStringLiteral("Si los reportes X y Z se imprimen pero las facturas no, puede que la impresora "
                                   "requiera la clave numérica del cajero; si no la requiere puede dejarla en blanco.")));
  auto* g = new QFormLayout;
  txtBMCClaveCajero = new QLineEdit;
  g->addRow(QStringLiteral("Clave Cajero:"), txtBMCClaveCajero);
  g->addRow(new QLabel(QStringLiteral("Otros parámetros:")));
  // The stored number of lines is the position plus one, so entry 03 at position 2 is saved as 3.
  cmbLineasRenglon = Lista({QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                            QStringLiteral("05"), QStringLiteral("06")});
  g->addRow(QStringLiteral("Máximo de líneas extra por renglón:"), cmbLineasRenglon);
  // Position 0 must remain Auto: AjustarModoTasas and Editado treat it as the value that some
  // sub-models do not accept, and replace it with position 1.
  cmbModoTasas = Lista({QStringLiteral("Auto"), QStringLiteral("Sin Incluir IVA"), QStringLiteral("Con IVA Incluido")});
  lblModoTasas = new QLabel(QStringLiteral("Enviar PVP:"));
  g->addRow(lblModoTasas, cmbModoTasas);
  // Set by the sub-model; not for the user to change. Out of every layout,
  // yet the panel's, so they go with the window.
  chkBMCForzarNoAck = new QCheckBox(QStringLiteral("ForzarNoACK"), p);
  // The digits 0 to 9 sit at their own positions, so the rules can select a digit by using it
  // directly as an index.
  QStringList digitos;
  for (int i = 0; i <= 9; ++i) digitos << QString::number(i);
  cmbPunteroTotal = Lista(digitos);
  cmbPunteroTotal->setParent(p);
  // A child widget appears together with its parent unless it is hidden explicitly. Without these
  // calls both controls would show up in the panel's top left corner, as no layout places them.
  chkBMCForzarNoAck->setVisible(false);
  cmbPunteroTotal->setVisible(false);
  // The position is what gets stored in BMCCopias. Position 0 must stay the one that prints no
  // copy, because the sub-model rules fall back to it when they lock the list.
  cmbCopiaFactura = Lista({QStringLiteral("No Imprimir"), QStringLiteral("Imprimir una copia"),
                           QStringLiteral("Pausar y después imprimir la copia"),
                           QStringLiteral("Preguntar al usuario (Aceptar)"),
                           QStringLiteral("Preguntar al usuario (Cancelar)")});
  lblCopiaFactura = new QLabel(QStringLiteral("Copias Factura:"));
  g->addRow(lblCopiaFactura, cmbCopiaFactura);
  cmbBMCDatosCliente = Lista({QStringLiteral("Compatibilidad con viejos modelos"),
                              QStringLiteral("Utilizar nuevos comandos (HKA112, SRP280, HSP7000, etc.)")});
  g->addRow(QStringLiteral("Datos del Cliente:"), cmbBMCDatosCliente);
  v->addLayout(g);
  cmbImpresionCheques = new QPushButton(QStringLiteral("Configurar Impresión de Cheques"));
  v->addWidget(cmbImpresionCheques);
  v->addStretch();
  // Unlike activated, this signal also follows changes made by code, which is why PrepararForm
  // blocks it while it selects the stored sub-model. It is connected last, when the controls the
  // rules touch exist.
  connect(cmbBMCFabricante, &QComboBox::currentIndexChanged, this, &frmOpcionesImpresoraFiscal::AplicarReglasBMC);
  return p;
}

QWidget* frmOpcionesImpresoraFiscal::PanelBematech() {
  auto* p = new QWidget;
  auto* v = new QVBoxLayout(p);
  v->addWidget(Nota(QStringLiteral("Parámetros del protocolo Fiscal Bematech")));
  v->addWidget(Nota(QStringLiteral(
      "Nota: Los parámetros generales de la impresora fiscal Bematech, incluyendo el número de puerto se definen en "
      "el archivo BEMAFI32.INI del controlador del fabricante. Velmora utiliza la impresora fiscal Bematech a través "
      "del BEMAFI32.DLL suministrado por el fabricante/vendedor de la misma. Si no tiene esos archivos instalados en "
      "el equipo consulte al personal técnico.")));
  cmdBematechDiagnosticar = new QPushButton(QStringLiteral("Diagnosticar Configuración"));
  v->addWidget(cmdBematechDiagnosticar);
  auto* f = new QFormLayout;
  // Both lists on this panel store their position, 0 or 1, so their entries must keep this order.
  cmbBematechModoImpresion = Lista({QStringLiteral("Normal"), QStringLiteral("Compatible con viejos modelos")});
  cmbBemaIncluirImp = Lista(
      {QStringLiteral("No incluir impuesto (predeterminado)"), QStringLiteral("Incluir Impuesto (avanzado)")});
  f->addRow(QStringLiteral("Modo de impresión de artículos:"), cmbBematechModoImpresion);
  f->addRow(QStringLiteral("Enviar Precios con IVA incluido:"), cmbBemaIncluirImp);
  v->addLayout(f);
  v->addWidget(Nota(QStringLiteral(
      "Por razones de seguridad, Velmora normalmente se niega a imprimir tickets fiscales si no puede obtener "
      "primero el número de serie (Registro Fiscal) de la misma. Este caso indica que  la impresora fiscal o su "
      "controlador tiene problemas y debe ser revisado(s). Si desea quitar esta restricción por razones operativas "
      "habilite la siguiente casilla.")));
  // This box belongs to Bematech alone and is saved as BematechIgnorarRestriccionSerial, although
  // it shares the numbered array with the general options.
  chk[11]->setText(QStringLiteral("No detener ticket si la impresora no suministra serial (NO RECOMENDADO)"));
  v->addWidget(chk[11]);
  v->addStretch();
  return p;
}

// Lays out signature files, password and issuer's address in a three-column grid: caption, field
// and, for the files, a browse button.
QWidget* frmOpcionesImpresoraFiscal::PanelCFDI() {
  auto* p = new QWidget;
  auto* g = new QGridLayout(p);
  // Row counter shared by the whole panel. The last widget placed in a row advances it with
  // fila++, so inserting a widget after that one would put it in the next row.
  int fila = 0;
  g->addWidget(new QLabel(QStringLiteral("Subir archivos de firma electrónica:")), fila++, 0, 1, 3);
  const char* const archivos[2] = {"Archivo CER:", "Archivo KEY:"};
  for (int i = 0; i < 2; ++i) {
    lbArchivoFirma[i] = new QLineEdit;
    // The box just displays the path; what gets saved comes from archivoCER_ and archivoKEY_, so
    // typing here would have no effect.
    lbArchivoFirma[i]->setReadOnly(true);
    bAbrirFirma[i] = new QPushButton(QStringLiteral("..."));
    // The index is captured by value because the loop variable is gone by the time of the click. 0
    // stands for CER and 1 for KEY, as ElegirArchivoFirma expects.
    connect(bAbrirFirma[i], &QPushButton::clicked, this, [this, i] { ElegirArchivoFirma(i); });
    g->addWidget(new QLabel(QString::fromUtf8(archivos[i])), fila, 0);
    g->addWidget(lbArchivoFirma[i], fila, 1);
    g->addWidget(bAbrirFirma[i], fila++, 2);
  }
  // The two texts are not compared in this class; both go to G::Guardar inside FirmaCFDI.
  for (int i = 0; i < 2; ++i) {
    txtCFDIContrasena[i] = new QLineEdit;
    txtCFDIContrasena[i]->setEchoMode(QLineEdit::Password);
  }
  g->addWidget(new QLabel(QStringLiteral("Password archivo KEY:")), fila, 0);
  g->addWidget(txtCFDIContrasena[0], fila++, 1);
  g->addWidget(new QLabel(QStringLiteral("repetir:")), fila, 0);
  g->addWidget(txtCFDIContrasena[1], fila++, 1);
  g->addWidget(new QLabel(QStringLiteral("Establecer domicilio fiscal del Emisor:")), fila++, 0, 1, 3);
  for (int i = 0; i < 8; ++i) {
    auto* t = new QLineEdit;
    // The issuer's address is kept in capitals without outer blanks.
    connect(t, &QLineEdit::editingFinished, t, [t] { t->setText(t->text().trimmed().toUpper()); });
    txtCFDIEmisor[i] = t;
  }
  cmbEstadosMexico = new QComboBox;
  // Maps the order on screen to the box numbers: the first row, Régimen, is box 3 and Calle is box
  // 0. Rows may be rearranged here, but the box numbers are also fixed by the arrays in
  // PrepararForm and the calls in Editado.
  const struct {
    const char* etiqueta;
    int caja;  // -1 the state list
  } campos[] = {{"Régimen:", 3},       {"Estado:", -1},        {"Calle:", 0},        {"Código Postal:", 1},
                {"Colonia:", 2},        {"Localidad:", 4},      {"Municipio:", 5},    {"Num Exterior:", 6},
                {"Num Interior:", 7}};
  for (const auto& c : campos) {
    g->addWidget(new QLabel(QString::fromUtf8(c.etiqueta)), fila, 0);
    // The cast gives the conditional a common type; a combo pointer and a line edit pointer do not
    // convert to one another.
    g->addWidget(c.caja < 0 ? static_cast<QWidget*>(cmbEstadosMexico) : txtCFDIEmisor[c.caja], fila++, 1);
  }
  g->addWidget(Nota(QStringLiteral("Los únicos campos requeridos son \"Calle\", \"Estado\" y \"Código Postal\"")), fila++,
               0, 1, 3);
  bConfigurarPACs = new QPushButton(QStringLiteral("Configurar PACs"));
  g->addWidget(bConfigurarPACs, fila++, 0);
  // An empty last row takes the spare height, which keeps the fields together at the top.
  g->setRowStretch(fila, 1);
  return p;
}

// Loads the stored configuration into the widgets. The order matters: the states before the search
// for the stored one, the lists before the rules that may override them, the copies after those
// rules.
void frmOpcionesImpresoraFiscal::PrepararForm() {
  cmbEstadosMexico->clear();
  // Without a database the list stays empty, and Editado then yields an empty state.
  if (db_) cmbEstadosMexico->addItems(EstadosMexicoCFDI::Leer(*db_));
  if (cmbEstadosMexico->count() > 0) cmbEstadosMexico->setCurrentIndex(0);

  const Config c = Config::Cargar(zel_, opciones_, db_);
  // Editado starts from this copy, so a setting without a widget keeps its loaded value when
  // saved.
  cargada_ = c;
  chk[8]->setChecked(c.IncrementarCorrelativoInterno);
  chk[9]->setChecked(c.SolicitarNotaPie);
  ColumnasDisplay(c.ColumnasDisplay);
  chk[12]->setChecked(c.Barcode);
  chk[2]->setChecked(c.Seriales);
  chk[10]->setChecked(c.OptimizarPrecio);
  chk[13]->setChecked(c.ObligarDescripcionCompleta);
  chk[14]->setChecked(c.IncluirOC);
  chk[3]->setChecked(c.ImprimirCodigoItem);
  txtEtiqOC->setText(c.EtiquetaOC);
  // findData gives -1 for a value not on the list; the first entry is then selected, and the next
  // save stores -1, no printing.
  const int orden = cmbImprimirOrden->findData(c.ImprimirOrdenCompra);
  cmbImprimirOrden->setCurrentIndex(orden < 0 ? 0 : orden);

  // A model text other than PF300 or PT100, including an empty one, shows as PF-220 and is saved
  // as PF220.
  cmbEpsonModelo->setCurrentIndex(c.EpsonModelo == QStringLiteral("PF300")   ? 1
                                  : c.EpsonModelo == QStringLiteral("PT100") ? 2
                                                                             : 0);
  chkEpsonEconomico->setChecked(c.EpsonModoEconomico);
  chkEpsonSensorPapel->setChecked(c.EpsonSensorPapel);
  chkEpsonAbrirGaveta->setChecked(c.EpsonAbrirGaveta);
  // Elegir leaves the list alone when the stored mode is out of range, so 0 is set first as the
  // fallback.
  cmbEpsonModoOperacion->setCurrentIndex(0);
  Elegir(cmbEpsonModoOperacion, c.EpsonModoOperacion);
  // Needs both lists loaded. A stored PF300 with mode 0 is shown, and later saved, with mode 1.
  AplicarClaseEpson();

  // Loaded before the sub-model rules run, so that the rules have the last word; loaded after
  // them, a stored value could undo a forced one.
  Elegir(cmbModoTasas, c.BMCModoTasas);
  Elegir(cmbBMCDatosCliente, c.BMCDatosCliente);
  // The rules run even when the stored sub-model is the list's first.
  cmbBMCFabricante->blockSignals(true);
  // With the signal active, a change of position would run the rules here and once more in the
  // explicit call below.
  cmbBMCFabricante->setCurrentIndex(c.BMCModelo);
  cmbBMCFabricante->blockSignals(false);
  AplicarReglasBMC();
  cmbLineasRenglon->setCurrentIndex(0);
  // Stored values count from 1: 3 selects position 2, entry 03. A stored 0 becomes -1, which
  // Elegir ignores, so the list stays on 01.
  Elegir(cmbLineasRenglon, c.BMCLineasRenglon - 1);
  // -1 means no cashier key and is shown as a blank box, which Editado turns back into -1. A key
  // of 0 is a real value and appears as 0.
  txtBMCClaveCajero->setText(c.BMCClaveCajero == -1 ? QString() : QString::number(c.BMCClaveCajero));
  // The copies after the sub-model rules, which may hold them.
  if (cmbCopiaFactura->isEnabled()) {
    // A locked list is skipped, as the rules have already left it at 0. In an unlocked one a
    // stored value out of range also ends at 0.
    cmbCopiaFactura->setCurrentIndex(0);
    Elegir(cmbCopiaFactura, c.BMCCopias);
  }

  cmbBematechModoImpresion->setCurrentIndex(0);
  Elegir(cmbBematechModoImpresion, c.BematechModoDescripcion);
  chk[11]->setChecked(c.BematechIgnorarRestriccionSerial);
  Elegir(cmbBemaIncluirImp, c.BematechIncluirIVA);

  if (!c.CFDIEstado.isEmpty()) {
    // MatchFixedString ignores case but wants the whole text, so JALISCO finds Jalisco while a
    // fragment finds nothing. If the state is not found, the first on the list stays selected.
    const int e = cmbEstadosMexico->findText(c.CFDIEstado, Qt::MatchFixedString);
    if (e >= 0) cmbEstadosMexico->setCurrentIndex(e);
  }
  // The order is that of the box numbers and must agree with the emisor calls in Editado; a swap
  // in one place alone would exchange two address fields at the next save.
  const QString* emisor[8] = {&c.CFDICalle,     &c.CFDICodigoPostal, &c.CFDIColonia,        &c.CFDIRegimen,
                              &c.CFDILocalidad, &c.CFDIMunicipio,    &c.CFDINumeroExterior, &c.CFDINumeroInterior};
  for (int i = 0; i < 8; ++i) txtCFDIEmisor[i]->setText(*emisor[i]);

  // Positions and stored numbers are offset in opposite directions: type -1 goes to position 0,
  // while port 1 goes to position 0. Editado reverses both.
  cmbTipoImpresora->setCurrentIndex(c.Tipo + 1);
  cmbPuerto->setCurrentIndex(c.Puerto - 1);
  chk[4]->setChecked(c.Habilitada);
  chk[1]->setChecked(c.PuntoDeVenta);
  chk[0]->setChecked(c.VentasPorOficina);
  chk[5]->setChecked(c.Compartir);
  chk[6]->setChecked(c.OperacionCaja);
  chk[7]->setChecked(c.CierreCaja);
  TabStrip1->setCurrentIndex(kPrincipal);
  MostrarPagina(kPrincipal);
}

// Choosing the panel when the tab opens is enough, since the type list sits on another tab and the
// user cannot change it while this one is in view.
void frmOpcionesImpresoraFiscal::MostrarPagina(int indice) {
  if (indice == kModelo) Modelos->setCurrentIndex(cmbTipoImpresora->currentIndex());
}

// Adapts the BMC panel to the selected sub-model, both on loading and when the user changes it.
// Values forced here are not put back later: passing through a sub-model without copies leaves
// that list at 0 even after returning to one that allows them.
void frmOpcionesImpresoraFiscal::AplicarReglasBMC() {
  const int modelo = cmbBMCFabricante->currentIndex();
  // -1 means that no sub-model is selected; there are no rules to look up, so the controls stay as
  // they are.
  if (modelo < 0) return;
  const ReglasSubmodeloBMC r = ReglasSubmodeloBMC::Para(modelo);
  // Kept in a member because the rule is needed again after this call: the user can still pick
  // Auto, and both the save and Editado must correct it.
  modoTasasNoAuto_ = r.ModoTasasNoAuto;
  cmbPunteroTotal->setCurrentIndex(r.PunteroTotal);
  chkBMCForzarNoAck->setChecked(r.ForzarNoAck);
  // The value is reset before the list is locked, so a disabled list does not keep a choice that
  // the sub-model does not offer.
  if (!r.ModoTasasHabilitado) cmbModoTasas->setCurrentIndex(0);
  cmbModoTasas->setEnabled(r.ModoTasasHabilitado);
  cmdBMCMediosPago->setEnabled(r.Inicializar);
  if (!r.CopiasHabilitado) cmbCopiaFactura->setCurrentIndex(0);
  cmbCopiaFactura->setEnabled(r.CopiasHabilitado);
  // An empty optional means the sub-model imposes nothing and the current choice stays; it is
  // dereferenced only when it holds a value.
  if (r.DatosClienteForzado) cmbBMCDatosCliente->setCurrentIndex(*r.DatosClienteForzado);
  cmbBMCDatosCliente->setEnabled(r.DatosClienteHabilitado);
  cmdSeleccionarConectorBMC->setEnabled(r.SeleccionarConector);
  cmbImpresionCheques->setEnabled(r.ImpresionCheques);
  // The captions follow their lists, so a locked setting is greyed out as a whole.
  lblModoTasas->setEnabled(cmbModoTasas->isEnabled());
  lblCopiaFactura->setEnabled(cmbCopiaFactura->isEnabled());
  // Has to come last, because the reset above may have just put the list on Auto. For a sub-model
  // that rejects Auto, the list then goes from 0 to 1, even if it is locked.
  AjustarModoTasas();
}

// Moves Auto, or no selection at all (-1), to position 1; a choice of 1 or 2 is left as it is.
void frmOpcionesImpresoraFiscal::AjustarModoTasas() {
  if (modoTasasNoAuto_ && cmbModoTasas->currentIndex() <= 0) cmbModoTasas->setCurrentIndex(1);
}

// The correction goes one way: returning from PF-300 to another class leaves the 2008 mode
// selected, and the user may then change it.
void frmOpcionesImpresoraFiscal::AplicarClaseEpson() {
  // The 80-column class only works in the 2008 mode.
  if (cmbEpsonModelo->currentIndex() == 1) cmbEpsonModoOperacion->setCurrentIndex(1);
}

qint32 frmOpcionesImpresoraFiscal::ColumnasDisplay() const { return cmbColumnasDisplay->currentIndex() == 1 ? 16 : 20; }

// The setter and getter form a pair for the two widths on the list. A width other than 16 shows as
// 20, so a stored 24 would be saved back as 20.
void frmOpcionesImpresoraFiscal::ColumnasDisplay(qint32 columnas) {
  cmbColumnasDisplay->setCurrentIndex(columnas == 16 ? 1 : 0);
}

// Keeps the path to be saved and the path on display in step; an empty argument clears both, as
// GuardarOpciones does once the files are stored.
void frmOpcionesImpresoraFiscal::CFDINombreArchivoCER(const QString& ruta) {
  archivoCER_ = ruta;
  lbArchivoFirma[0]->setText(ruta);
}

void frmOpcionesImpresoraFiscal::CFDINombreArchivoKEY(const QString& ruta) {
  archivoKEY_ = ruta;
  lbArchivoFirma[1]->setText(ruta);
}

void frmOpcionesImpresoraFiscal::ElegirArchivoFirma(int indice) {
  const bool cer = indice == 0;
  // The filters list the extension in upper and lower case because matching may depend on case on
  // some systems.
  const QString ruta = QFileDialog::getOpenFileName(
      this, cer ? QStringLiteral("Seleccionar archivo CER") : QStringLiteral("Seleccionar archivo KEY"),
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
      cer ? QStringLiteral("Archivo CER (*.CER *.cer)") : QStringLiteral("Archivo KEY (*.KEY *.key)"));
  if (ruta.isEmpty()) return;  // cancelled: the earlier choice stays
  if (cer)
    CFDINombreArchivoCER(ruta);
  else
    CFDINombreArchivoKEY(ruta);
}

// The reverse of the position set in PrepararForm: BMC at position 2 gives 1, the queue at
// position 0 gives -1.
qint32 frmOpcionesImpresoraFiscal::TipoElegido() const { return cmbTipoImpresora->currentIndex() - 1; }

// The commands take the port as text, such as COM3, whereas the configuration stores the number 3.
// This is the port on screen, saved or not.
QString frmOpcionesImpresoraFiscal::PuertoElegido() const { return cmbPuerto->currentText(); }

// Builds the configuration shown on screen without saving it or touching a widget. It mirrors
// PrepararForm field by field; a new setting loaded there but forgotten here would be written back
// with its old value and no error.
ConfiguracionImpresoraFiscal frmOpcionesImpresoraFiscal::Editado() const {
  Config c = cargada_;  // options 75 and 76 have no box: written back as loaded
  c.Habilitada = chk[4]->isChecked();
  c.VentasPorOficina = chk[0]->isChecked();
  c.PuntoDeVenta = chk[1]->isChecked();
  c.Tipo = TipoElegido();
  c.Puerto = cmbPuerto->currentIndex() + 1;
  c.Compartir = chk[5]->isChecked();
  c.OperacionCaja = chk[6]->isChecked();
  c.CierreCaja = chk[7]->isChecked();

  c.ColumnasDisplay = ColumnasDisplay();
  c.Seriales = chk[2]->isChecked();
  c.Barcode = chk[12]->isChecked();
  c.OptimizarPrecio = chk[10]->isChecked();
  c.ObligarDescripcionCompleta = chk[13]->isChecked();
  c.ImprimirCodigoItem = chk[3]->isChecked();
  c.IncluirOC = chk[14]->isChecked();
  c.EtiquetaOC = txtEtiqOC->text().trimmed();
  // A label left blank, or made of spaces alone, returns to the default text, so an empty label is
  // not saved.
  if (c.EtiquetaOC.isEmpty()) c.EtiquetaOC = Config::kEtiquetaOCPredeterminada;
  c.ImprimirOrdenCompra = cmbImprimirOrden->currentData().toInt();
  c.IncrementarCorrelativoInterno = chk[8]->isChecked();
  c.SolicitarNotaPie = chk[9]->isChecked();

  c.EpsonModoEconomico = chkEpsonEconomico->isChecked();
  c.EpsonSensorPapel = chkEpsonSensorPapel->isChecked();
  c.EpsonAbrirGaveta = chkEpsonAbrirGaveta->isChecked();
  c.EpsonModoOperacion = cmbEpsonModoOperacion->currentIndex();
  c.EpsonModelo = cmbEpsonModelo->currentIndex() == 1   ? QStringLiteral("PF300")
                  : cmbEpsonModelo->currentIndex() == 2 ? QStringLiteral("PT100")
                                                        : QStringLiteral("PF220");

  c.BMCModelo = cmbBMCFabricante->currentIndex();
  c.BMCDatosCliente = cmbBMCDatosCliente->currentIndex();
  c.BMCModoTasas = cmbModoTasas->currentIndex();
  // Repeats the rule of AjustarModoTasas on the value, since this method is const and leaves the
  // list alone. The result thus respects the sub-model even if that method has not run first.
  if (modoTasasNoAuto_ && c.BMCModoTasas <= 0) c.BMCModoTasas = 1;
  c.BMCLineasRenglon = cmbLineasRenglon->currentIndex() + 1;
  c.BMCCopias = cmbCopiaFactura->currentIndex();
  bool numero = false;
  const qint64 clave = txtBMCClaveCajero->text().trimmed().toLongLong(&numero);
  // Blank or non-numeric text gives -1, no key. A number below -1 or above 99999 gives 0, so
  // 123456 is stored as 0. Leading zeros are lost: 00042 becomes 42. The range is checked on 64
  // bits, before narrowing, so a large number cannot wrap round into a valid key.
  c.BMCClaveCajero = !numero ? -1 : (clave < -1 || clave > 99999) ? 0 : static_cast<qint32>(clave);

  c.BematechModoDescripcion = cmbBematechModoImpresion->currentIndex();
  c.BematechIgnorarRestriccionSerial = chk[11]->isChecked();
  c.BematechIncluirIVA = cmbBemaIncluirImp->currentIndex();

  // The boxes are normalised again because editingFinished may not have run: the shortcut of
  // bAceptar can start a save while the box still has the focus, and texts set by PrepararForm do
  // not raise that signal.
  const auto emisor = [this](int i) { return txtCFDIEmisor[i]->text().trimmed().toUpper(); };
  c.CFDICalle = emisor(0);
  c.CFDICodigoPostal = emisor(1);
  c.CFDIColonia = emisor(2);
  c.CFDIRegimen = emisor(3);
  c.CFDILocalidad = emisor(4);
  c.CFDIMunicipio = emisor(5);
  c.CFDINumeroExterior = emisor(6);
  c.CFDINumeroInterior = emisor(7);
  c.CFDIEstado = cmbEstadosMexico->currentText();
  return c;
}

// Saves what is on screen and tells the user the outcome; true means everything was stored. It
// does not close the window, so the printer commands can use it too and the user can go on editing
// afterwards.
bool frmOpcionesImpresoraFiscal::GuardarOpciones() {
  using G = GuardadoOpcionesImpresoraFiscal;
  // A workstation that sends to the queue cannot be the one sharing.
  if (TipoElegido() == Config::kTipoCola && chk[5]->isChecked()) chk[5]->setChecked(false);
  // The rules run when the sub-model changes, so the user may have gone back to Auto since then.
  // Correcting the list, and not just the value, keeps the screen equal to what is saved.
  AjustarModoTasas();
  Config c = Editado();
  // The paths are empty when no files were picked since the last successful upload, and the
  // passwords are empty unless typed now.
  const G::FirmaCFDI firma{archivoCER_, archivoKEY_, txtCFDIContrasena[0]->text(), txtCFDIContrasena[1]->text()};
  const G::Resultado r = G::Guardar(c, firma, zel_, opciones_, db_);
  // A write failure gets its own message and leaves the chosen files and passwords in place for
  // another attempt.
  if (r.falla == G::Falla::Escritura) {
    Aviso(G::TextoFalla(r.falla));
    return false;
  }
  if (r.falla != G::Falla::Ninguna) {
    // With this failure both paths are dropped, so the user chooses the pair again instead of
    // completing half of it.
    if (r.falla == G::Falla::FaltaUnArchivo) {
      CFDINombreArchivoCER({});
      CFDINombreArchivoKEY({});
    }
    Aviso(G::TextoFalla(r.falla));
    Aviso(QStringLiteral("No se pudieron guardar todos los parámetros del CDFI.\n\nFavor revise los campos en la "
                         "pestaña \"Modelo\" e intente nuevamente"));
    return false;
  }
  // Updated only after a complete save; after a failure, the next Editado still starts from the
  // previous configuration.
  cargada_ = c;
  // The paths are cleared once stored, because the window may stay open: a printer command
  // followed by Aceptar saves twice, and the second save must not hand over the same files again.
  if (r.ArchivosGuardados) {
    CFDINombreArchivoCER({});
    CFDINombreArchivoKEY({});
    Informar(QStringLiteral("Los archivos CER y KEY seleccionados se guardaron exitosamente en la base de datos"),
             QStringLiteral("Parámetros CFDI"));
  }
  // Handled apart from the files, since a password can be saved without new files. Clearing both
  // boxes keeps the next save from sending it again.
  if (r.ClaveGuardada) {
    txtCFDIContrasena[0]->clear();
    txtCFDIContrasena[1]->clear();
    Informar(QStringLiteral("La contraseña de la firma electrónica se guardó con éxito en la base de datos"),
             QStringLiteral("Parámetros CFDI"));
  }
  Informar(QStringLiteral("Cambios Guardados con éxito"));
  return true;
}

// Makes the stored settings match the screen before a command runs. The enabled box is checked
// first, so nothing is saved while the printer is disabled. False means that the user has already
// been told why and the caller just returns.
bool frmOpcionesImpresoraFiscal::GuardarAntesDeComando() {
  if (!chk[4]->isChecked()) {
    Aviso(QStringLiteral("Debe habilitar la impresora fiscal primero."));
    return false;
  }
  if (!GuardarOpciones()) {
    Aviso(kErrorGuardar);
    return false;
  }
  return true;
}

namespace {
// A command that found no driver says so; a port that did not open ends it
// quietly (the port is the user's to check).
bool HayDriver(Comandos::Resultado r, qint32 tipo) {
  // True means that the command reached the printer's driver and port, not that it succeeded;
  // callers still compare the result with OK.
  if (r != Comandos::Resultado::NoDisponible) return r != Comandos::Resultado::SinPuerto;
  Aviso(FabricaImpresorasFiscales::TextoNoDisponible(tipo));
  return false;
}
}  // namespace

// The settings are saved before the question is asked, so answering No stops the command but
// leaves them stored.
void frmOpcionesImpresoraFiscal::InicializarImpresora() {
  if (!GuardarAntesDeComando()) return;
  const QString producto = Titulo();
  if (!Confirmar(QStringLiteral("Este comando configurará los medios de pago grabados en la Impresora Fiscal "
                                "(Efectivo, Cheque, etc.) para que coincida con los medios de pago que reporta ") +
                 producto + QStringLiteral("\n\nAsi mismo colocará el nombre de la compañia en el display de precios."
                                           "\n\nSi utiliza esta Impresora Fiscal exclusivamente con ") +
                 producto +
                 QStringLiteral(" puede ejecutar este comando (sólo una vez y luego de un reporte Z) antes de comenzar "
                                "a utilizar esta impresora.\n\n\n¿Desea continuar?")))
    return;
  typeDatosCompania datos;
  // If the company service is not installed, datos keeps its default contents and the command
  // still runs with them.
  if (auto compania = RegistroServicios::instalado<ServiciosCompania>()) datos = compania->DatosCompania();
  const auto r = Comandos::Preconfigurar(PuertoElegido(), datos.Descripcion, datos.NombreComercial);
  // The type is fixed because the button belongs to the BMC panel, which is on view when that type
  // is selected.
  if (!HayDriver(r, Config::kTipoBMC)) return;
  Informar(r == Comandos::Resultado::OK ? QStringLiteral("Configuración realizada con éxito.")
                                        : QStringLiteral("Error al preconfigurar la impresora. Favor verifique los "
                                                         "parámetros de conexión a la misma."));
}

// Unlike InicializarImpresora, this neither saves nor checks the enabled box; it works on the port
// selected on screen, even one not yet stored.
void frmOpcionesImpresoraFiscal::SeleccionarConector() {
  if (!Confirmar(QStringLiteral("Si la impresora fiscal tiene dos entradas de datos: Una serial RS-232 y otro USB "
                                "nativo, este comando permitirá habilitar la entrada que el usuario desee.\n\n"
                                "Asegúrese de tener a mano el cable correspondiente a la entrada que va a utilizar. "
                                "Una vez seleccionada la entrada deseada, la otra entrada podría dejar de responder."
                                "\n\n\n¿Desea continuar?"),
                 QStringLiteral("ADVERTENCIA: SOLO PARA EL MODELO HKA112")))
    return;
  // Filled in by the command through the pointer and used only when the result is OK.
  QString entrada;
  const auto r = Comandos::SeleccionarEntrada(PuertoElegido(), &entrada);
  if (!HayDriver(r, Config::kTipoBMC)) return;
  if (r == Comandos::Resultado::OK)
    Informar(QStringLiteral("Configuración realizada con éxito.\n\nLa impresora ahora recibirá comunicación por: ") +
             entrada +
             QStringLiteral("\n\nSe recomienda que apague COMPLETAMENTE la impresora, ajuste el nuevo número de "
                            "puerto de ser necesario y realice pruebas preferiblemente con un reporte X"));
  else
    Informar(QStringLiteral(
        "Error al seleccionar entrada. Verifique la conexión a la impresora y si esta está encendida"));
}

// Asks for no confirmation and saves nothing first; it sends the request to the port selected on
// screen.
void frmOpcionesImpresoraFiscal::ImprimirConfiguracionImpresora() {
  const auto r = Comandos::ImprimirConfiguracion(PuertoElegido());
  if (!HayDriver(r, Config::kTipoBMC)) return;
  Informar(r == Comandos::Resultado::OK ? QStringLiteral("Comando enviado con éxito")
                                        : QStringLiteral("Error al enviar comando"));
}

// Saves first like InicializarImpresora, but passes no port: as the panel's note says, the
// manufacturer's own file defines it.
void frmOpcionesImpresoraFiscal::DiagnosticarBematech() {
  if (!GuardarAntesDeComando()) return;
  if (!Confirmar(QStringLiteral("Este comando realizará una pequeña prueba de configuración de la impresora fiscal "
                                "Bematech, favor encienda la impresora.\n\n\n¿Desea continuar?")))
    return;
  // An empty text is how a failed diagnosis is told apart, so it is replaced by an error message.
  const QString texto = Comandos::DiagnosticoBematech();
  Informar(texto.isEmpty() ? QStringLiteral("Error al determinar diagnóstico") : texto,
           QStringLiteral("Resultado Diagnóstico"));
}

// The cheque window is given the store itself, not the result of Editado, so edits pending in this
// dialog are not handed to it.
void frmOpcionesImpresoraFiscal::ConfigurarCheques() {
  frmFormatoChequeIF ventana(zel_, this);
  ventana.exec();
}

// The service is looked up at each click and may be absent; the user then gets a message instead
// of a null pointer being used.
void frmOpcionesImpresoraFiscal::ConfigurarPACs() {
  auto pacs = RegistroServicios::instalado<IOpcionesProveedoresTimbrado>();
  if (!pacs) {
    Aviso(QStringLiteral("La configuración de los proveedores de timbrado no está disponible en esta instalación."));
    return;
  }
  pacs->Mostrar();
}

// Acts at once and is independent of the settings: cancelling the dialog afterwards does not
// remove the shortcut.
void frmOpcionesImpresoraFiscal::CrearAtajoCola() {
  if (AccesoDirectoColaFiscal::Crear())
    Informar(QStringLiteral("Se creó un acceso directo en el escritorio llamado ") + AccesoDirectoColaFiscal::kNombre +
             QStringLiteral("\n\nPara iniciar la Cola de Impresión Fiscal haga clic sobre el mismo"));
  else
    Aviso(QStringLiteral("Error al crear acceso directo, intente de nuevamente.\n\nSi el problema persiste, pruebe "
                         "con reiniciar Velmora e intente de nuevo"));
}
