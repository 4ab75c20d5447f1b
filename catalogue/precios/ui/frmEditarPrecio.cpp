/*
 * Edits the price of one item in one list, unit and lot, keeping the price, margin, tax and
 * foreign amounts consistent as the user changes them. The working values live in e_: a validated
 * box writes its value there, CalculoEdicionPrecio derives the others, and mostrar writes them all
 * back to the boxes. local_InfoAdicional must come first, since it sets the item, list and unit
 * that Local_LlenarForm then looks up. cargando_ and cargandoExento_ silence the combo and check
 * box handlers while code, not the user, is changing them. Saving goes through
 * AlmacenEdicionPrecio, and closing merely hides the card.
 */
#include "precios/ui/frmEditarPrecio.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "IImpuesto.h"
#include "ServiciosAlicuotas.h"
#include "ServiciosCompania.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "ServiciosServidorWeb.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "cambios/UsuarioActual.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/TeclasFicha.h"
#include "formato/FormatoValores.h"
#include "listas/ui/CombosFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "monedas/clsDatosMonedas.h"
#include "nucleo/Core.h"
#include "precios/AlmacenEdicionPrecio.h"
#include "precios/CalculoEdicionPrecio.h"
#include "stock/UnidadesInventario.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

namespace {

constexpr int kAyudaCombos = 35342;
constexpr int kAyudaGanancia = 35343;
constexpr int kAyudaPrecio = 35344;
constexpr int kAyudaMasImpuesto = 35345;
constexpr int kAyudaRedondear = 35346;
constexpr int kAyudaPrecioExt = 35507;
constexpr int kCaptionLista = 35348;
constexpr int kCaptionGanancia = 35339;
constexpr int kCaptionPrecio = 35110;
constexpr int kCaptionMasImpuesto = 35336;
constexpr int kCaptionLlenar = 35501;
constexpr int kPreguntaMonedaLocal = 35506;
constexpr int kCaptionPrimerCampo = 37093;
constexpr int kDebeIngresar = 10007;
constexpr int kGuardar = 116;
constexpr int kCancelar = 102;
constexpr int kDecimalesExt = 2;
// As an id this asks Local_LlenarForm for a new price instead of a stored one.
const QString kSinClave = QStringLiteral("-1");

QString cadena(int n) { return TextosFichas::texto(n); }

// Makes a right-aligned box. A help number, when given, is stored as the tag and its text as the
// status tip, which eventFilter shows in the status bar on focus; 0 means no help.
QLineEdit* caja(const char* nombre, int ayuda = 0) {
  auto* l = new QLineEdit;
  l->setObjectName(QLatin1String(nombre));
  l->setAlignment(Qt::AlignRight);
  if (ayuda) {
    l->setProperty(TeclasFicha::kPropiedadTag, ayuda);
    l->setStatusTip(cadena(ayuda));
  }
  return l;
}

QComboBox* combo(const char* nombre) {
  auto* c = new QComboBox;
  c->setObjectName(QLatin1String(nombre));
  c->setProperty(TeclasFicha::kPropiedadTag, kAyudaCombos);
  c->setStatusTip(cadena(kAyudaCombos));
  return c;
}

// Selects the entry that equals the text, ignoring case. A missing one is appended when agregar is
// true, except for empty text; otherwise the current entry stays as it was.
void seleccionar(QComboBox* c, const QString& texto, bool agregar) {
  int i = c->findText(texto, Qt::MatchFixedString);
  if (i < 0 && agregar && !texto.isEmpty()) {
    c->addItem(texto);
    i = c->count() - 1;
  }
  if (i >= 0) c->setCurrentIndex(i);
}

// Rates and margins are held as fractions: 0.16 is shown as 16, rounded to two decimals.
QString porcentaje(const Monto& fraccion) { return (fraccion * Monto(100)).redondear(2).aTextoLocal(); }

}  // namespace

frmEditarPrecio::frmEditarPrecio(clsDB* db, QWidget* parent) : FichaRegistro(parent), db_(db) {
  setObjectName(QStringLiteral("frmEditarPrecio"));
  setWindowTitle(cadena(kTitulo));
  PermisoOK(Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermiso, QString(), QString(), false, false));
  PermitirEdicion(true);
  PermitirAgregar(true);
  PermitirEliminar(true);
  // Has to be set before formatearCampos, which gives the local currency boxes this many decimals.
  e_.Decimales = clsDatosMonedas::kDecimales;

  // The tax's acronym names the exemption and the price with tax.
  if (Aplicacion* app = AplicacionActual::get())
    if (IImpuesto* i = app->clsImpuesto()) siglas_ = i->SiglasPredeterminadas();
  // A blank acronym would leave the tax captions without a name.
  if (siglas_.trimmed().isEmpty()) siglas_ = QStringLiteral("Impuesto");

  filtro_ = new FiltroCampos(this);
  auto* raiz = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  raiz->addLayout(g);
  int fila = 0;
  const auto etiqueta = [&](const QString& t) { return new QLabel(t); };

  inventario_ = combo("cmbInventario");
  g->addWidget(etiqueta(QStringLiteral("Inventario:")), fila, 0);
  g->addWidget(inventario_, fila++, 1, 1, 2);
  lista_ = combo("cmbLista");
  abrirLista_ = new QPushButton(QStringLiteral("..."));
  abrirLista_->setObjectName(QStringLiteral("bAbrirDepartamento"));
  g->addWidget(etiqueta(cadena(kCaptionLista)), fila, 0);
  g->addWidget(lista_, fila, 1);
  g->addWidget(abrirLista_, fila++, 2);
  // A user who may not open the price lists' card sees the button disabled.
  abrirLista_->setEnabled(Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoListas, QString(), QString(), false, false));
  unidad_ = combo("cmbUnidad");
  g->addWidget(etiqueta(QStringLiteral("Unidad:")), fila, 0);
  g->addWidget(unidad_, fila++, 1, 1, 2);
  capa_ = combo("cmbCapa");
  g->addWidget(etiqueta(QStringLiteral("Lote:")), fila, 0);
  g->addWidget(capa_, fila++, 1, 1, 2);

  localLbl_ = etiqueta(QStringLiteral("LOCAL"));
  extLbl_ = etiqueta(QStringLiteral("EXTRANJERA"));
  g->addWidget(localLbl_, fila, 1);
  g->addWidget(extLbl_, fila++, 3);
  costo_ = caja("txtCosto");
  costo_->setReadOnly(true);
  // The cost can be clicked, for instance to copy it, but Tab passes it by; the boxes in the loop
  // below take no focus at all.
  costo_->setFocusPolicy(Qt::ClickFocus);
  gap_ = caja("txtGAP");
  costoT_ = caja("txtCostoT");
  costoExt_ = caja("txtCostoExt");
  gapExt_ = caja("txtGAPExt");
  costoTExt_ = caja("txtCostoTEx");
  for (QLineEdit* l : {gap_, costoT_, costoExt_, gapExt_, costoTExt_}) {
    l->setReadOnly(true);
    l->setFocusPolicy(Qt::NoFocus);
  }
  gapLbl_ = etiqueta(QString());
  g->addWidget(etiqueta(QStringLiteral("Costo:")), fila, 0);
  g->addWidget(costo_, fila, 1);
  g->addWidget(costoExt_, fila++, 3);
  g->addWidget(gapLbl_, fila, 0);
  g->addWidget(gap_, fila, 1);
  g->addWidget(gapExt_, fila++, 3);
  g->addWidget(etiqueta(QStringLiteral("Costo Total:")), fila, 0);
  g->addWidget(costoT_, fila, 1);
  g->addWidget(costoTExt_, fila++, 3);

  modalidad_ = new QComboBox;
  modalidad_->setObjectName(QStringLiteral("cmbModalidadGanancia"));
  // The order matters, because the index is stored as ModoCalculo: 0 for profit on cost, 1 for
  // profit on the final price.
  modalidad_->addItems({QStringLiteral("Utilidad respecto al Costo:"), QStringLiteral("Utilidad sobre el Precio Final:")});
  modalidad_->setCurrentIndex(0);
  ganancia_ = caja("txtGanancia", kAyudaGanancia);
  gananciaNum_ = etiqueta(QString());
  gananciaNum_->setObjectName(QStringLiteral("lblGananciaNum"));
  g->addWidget(modalidad_, fila, 0);
  g->addWidget(ganancia_, fila, 1);
  g->addWidget(gananciaNum_, fila++, 2);
  precio_ = caja("txtPrecio", kAyudaPrecio);
  precioExt_ = caja("txtPrecioExt", kAyudaPrecioExt);
  g->addWidget(etiqueta(cadena(kCaptionPrecio)), fila, 0);
  g->addWidget(precio_, fila, 1);
  g->addWidget(precioExt_, fila++, 3);
  masImpuesto_ = caja("txtMasImpuesto", kAyudaMasImpuesto);
  alicuota_ = etiqueta(QString());
  alicuota_->setObjectName(QStringLiteral("lblAlicuota"));
  masLbl_ = etiqueta(QStringLiteral("Más ") + siglas_ + u':');
  g->addWidget(masLbl_, fila, 0);
  g->addWidget(masImpuesto_, fila, 1);
  g->addWidget(alicuota_, fila++, 2);
  redondear_ = caja("txtRedondear", kAyudaRedondear);
  g->addWidget(etiqueta(QStringLiteral("Redondear a:")), fila, 0);
  g->addWidget(redondear_, fila++, 1);
  exento_ = new QCheckBox(QStringLiteral("Precio exento de ") + siglas_);
  exento_->setObjectName(QStringLiteral("chkExento"));
  g->addWidget(exento_, fila++, 0, 1, 3);
  parametrosLbl_ = etiqueta(QStringLiteral("."));
  parametrosLbl_->setObjectName(QStringLiteral("lbl_10"));
  parametrosLbl_->setWordWrap(true);
  g->addWidget(parametrosLbl_, fila++, 0, 1, 4);

  auto* botones = new QHBoxLayout;
  recalcular_ = new QPushButton(QStringLiteral("Recalcular"));
  recalcular_->setObjectName(QStringLiteral("bRecalcularP"));
  opciones_ = new QPushButton(cadena(kCaptionLlenar));
  opciones_->setObjectName(QStringLiteral("bOpcionesLlenado"));
  menuLlenar_ = new QMenu(this);
  menuLlenar_->setObjectName(QStringLiteral("mnuLlenar"));
  QMenu* fijar = menuLlenar_->addMenu(cadena(kCaptionPrimerCampo));
  // The numbers 1 to 4 are the field codes that local_FocoPrimerCampo understands, so captions
  // must keep the order list, profit, price, price with tax.
  for (int i = 1; i <= 4; ++i) {
    const int captions[] = {kCaptionLista, kCaptionGanancia, kCaptionPrecio, kCaptionMasImpuesto};
    QAction* a = fijar->addAction(cadena(captions[i - 1]));
    a->setCheckable(true);
    a->setData(i);
    connect(a, &QAction::triggered, this, [this, i] { CampoPredeterminado(i); });
  }
  opciones_->setMenu(menuLlenar_);
  guardar_ = new QPushButton(cadena(kGuardar));
  guardar_->setObjectName(QStringLiteral("bGuardar"));
  cancelar_ = new QPushButton(cadena(kCancelar));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setProperty("CausesValidation", false);
  botones->addWidget(recalcular_);
  botones->addWidget(opciones_);
  botones->addStretch();
  botones->addWidget(guardar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);
  barra_ = new QStatusBar;
  barra_->setObjectName(QStringLiteral("StatusBar1"));
  raiz->addWidget(barra_);

  if (PermisoOK()) {
    formatearCampos();
    local_MostrarCampos(false);
  }
  marcarCampoPredeterminado();

  // These are the boxes the user can type an amount into; each is recalculated from when it is
  // left. The handler doesn't touch its bool argument, so it never refuses an amount itself.
  for (QLineEdit* l : {ganancia_, precio_, masImpuesto_, redondear_, precioExt_}) {
    filtro_->resaltarAlEntrar(l);
    filtro_->alValidar(l, [this](QWidget* w, bool&) { alValidarMonto(w); });
    l->installEventFilter(this);
  }
  for (QWidget* w : {static_cast<QWidget*>(inventario_), static_cast<QWidget*>(lista_),
                     static_cast<QWidget*>(unidad_), static_cast<QWidget*>(capa_),
                     static_cast<QWidget*>(modalidad_), static_cast<QWidget*>(exento_)})
    w->installEventFilter(this);
  // Remembers the box last changed, so that alValidarMonto can tell an edited box from one merely
  // passed through.
  connect(filtro_, &FiltroCampos::modificado, this, [this](QWidget* w) { modificado_ = w; });
  // Enter moves on through the fields and the buttons as Tab does, saves on
  // "Guardar" and asks on "Cancelar": no button takes it by default.
  for (QPushButton* b : {recalcular_, opciones_, guardar_, cancelar_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
    b->installEventFilter(this);
  }

  // Changing the inventory starts again as a new price for the same item, since the id passed is
  // kSinClave.
  connect(inventario_, &QComboBox::currentIndexChanged, this, [this] {
    if (cargando_) return;
    ArgumentosLlenarForm a;
    a.id = kSinClave;
    Local_LlenarForm(a);
  });
  // A new price takes the parameters of the list just chosen. A stored price keeps its own
  // amounts, and nothing is done while the card is loading or hidden.
  connect(lista_, &QComboBox::currentIndexChanged, this, [this] {
    if (cargando_ || !isVisible() || !Agregar()) return;
    recalcular(true, CalculoEdicionPrecio::kMargen, true);
  });
  // Has no loading check of its own: Local_LlenarForm relies on this when it selects the unit, and
  // llenarCapas keeps the loading flag as it found it.
  connect(unidad_, &QComboBox::currentIndexChanged, this, [this] { llenarCapas(); });
  connect(capa_, &QComboBox::currentIndexChanged, this, [this] {
    if (!cargando_) cargarCostos();
  });
  // The mode is stored even during a load; only the recalculation is held back.
  connect(modalidad_, &QComboBox::currentIndexChanged, this, [this](int i) {
    e_.ModoCalculo = i;
    if (!cargandoExento_) recalcular(true, CalculoEdicionPrecio::kPrecioNeto, false);
  });
  connect(exento_, &QCheckBox::toggled, this, [this] {
    if (!cargandoExento_) recalcular(true, CalculoEdicionPrecio::kExencion, false);
  });
  // Reloads margin, rounding and tax setting from the list, dropping what was typed for them.
  connect(recalcular_, &QPushButton::clicked, this, [this] { recalcular(true, CalculoEdicionPrecio::kMargen, true); });
  connect(abrirLista_, &QPushButton::clicked, this, [this] {
    CombosFicha::AbrirFichaCombo(this, lista_, kFichaListas,
                                 QStringLiteral("SELECT idLista FROM ListaDePrecios WHERE Virtual = 0"),
                                 QStringLiteral("idLista"));
  });
  connect(guardar_, &QPushButton::clicked, this, [this] { bGuardar_Click(); });
  // Clicking Cancelar closes without a question; Enter on it goes through cerrarConEnter, which
  // may ask first.
  connect(cancelar_, &QPushButton::clicked, this, [this] { hide(); });
}

frmEditarPrecio::~frmEditarPrecio() = default;

// The connection given to the constructor wins, and otherwise the application's is used. Both may
// be null, so callers check the result before using it.
clsDB* frmEditarPrecio::db() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

QAbstractButton* frmEditarPrecio::bGuardar() const { return guardar_; }

void frmEditarPrecio::CampoPredeterminado(qint32 campo) {
  campoPredeterminado_ = campo;
  marcarCampoPredeterminado();
}

// Ticks the entry whose number is the current field and unticks the rest. Clicking the entry
// already ticked would untick it, and this puts the mark back. setChecked does not raise
// triggered, so there is no loop.
void frmEditarPrecio::marcarCampoPredeterminado() {
  for (QAction* sub : menuLlenar_->actions())
    if (QMenu* m = sub->menu())
      for (QAction* a : m->actions()) a->setChecked(a->data().toInt() == campoPredeterminado_);
}

// The foreign amounts use two decimals whatever the local currency has. recalcular calls this
// before each display.
void frmEditarPrecio::formatearCampos() {
  for (QLineEdit* l : {costo_, gap_, costoT_, precio_, masImpuesto_, ganancia_}) filtro_->moneda(l, e_.Decimales);
  for (QLineEdit* l : {costoExt_, gapExt_, costoTExt_, precioExt_}) filtro_->moneda(l, kDecimalesExt);
  filtro_->numero(redondear_);
}

// A web server offers all the inventories, any other installation just the session's own. The last
// step adds that one if it is missing and selects it.
void frmEditarPrecio::llenarInventarios() {
  clsDB* d = db();
  inventario_->clear();
  const QString sesion = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  if (d && Servicio<ServiciosNube>()->EsServidorVWeb()) {
    for (const QString& inv : AlmacenEdicionPrecio(*d).InventariosTodos()) inventario_->addItem(inv);
  }
  seleccionar(inventario_, sesion, true);
}

// Takes the words by position: item, inventory, list, unit. "A1 CENTRO L2 UND" gives item A1,
// inventory CENTRO, list L2 and unit UND. With "A1" alone, the session's inventory stays selected
// and the list and unit are empty.
bool frmEditarPrecio::local_InfoAdicional(const QVariant& valor) {
  // Without the flag, selecting the inventory would run Local_LlenarForm while idItem_ and the
  // other keys still belong to the previous call.
  cargando_ = true;
  llenarInventarios();
  const QStringList palabras = valor.toString().split(u' ');
  if (palabras.size() > 1) seleccionar(inventario_, palabras.at(1), true);
  idItem_ = palabras.value(0);
  idLista_ = palabras.value(2);
  idUnidad_ = palabras.value(3);
  // The unit's handler doesn't look at cargando_, so its signals are blocked while the units are
  // replaced.
  unidad_->blockSignals(true);
  unidad_->clear();
  if (clsDB* d = db()) unidad_->addItems(AlmacenEdicionPrecio(*d).UnidadesItem(idItem_));
  // Leaves no unit chosen, so that selecting one in Local_LlenarForm counts as a change and fills
  // the lots.
  unidad_->setCurrentIndex(-1);
  unidad_->blockSignals(false);
  cargando_ = false;
  return true;
}

// Lists the lots of the chosen unit, takes the first and loads its costs. With no unit or no lots
// the box stays empty and no costs are read.
void frmEditarPrecio::llenarCapas() {
  clsDB* d = db();
  if (!d) return;
  // Restored instead of cleared at the end: when this runs inside Local_LlenarForm, a plain false
  // would wake the handlers halfway through the load.
  const bool antes = cargando_;
  cargando_ = true;
  capa_->clear();
  if (unidad_->currentIndex() >= 0)
    capa_->addItems(AlmacenEdicionPrecio(*d).CapasUnidad(inventario_->currentText(), idItem_, unidad_->currentText()));
  if (capa_->count() > 0) capa_->setCurrentIndex(0);
  cargando_ = antes;
  // The lot's handler was silenced above, so the costs are loaded here, once.
  if (capa_->count() > 0) cargarCostos();
}

// Reads the costs of the selected lot into e_ and shows them. Without a foreign cost the whole
// foreign column is hidden, and the LOCAL heading with it, as there is then nothing to tell it
// apart from.
void frmEditarPrecio::cargarCostos() {
  clsDB* d = db();
  if (!d || capa_->currentIndex() < 0) return;
  AlmacenEdicionPrecio(*d).LeerCostos(inventario_->currentText(), idItem_, unidad_->currentText(),
                                      capa_->currentText(), clsDatosMonedas::kDecimales, e_);
  for (QWidget* w : {static_cast<QWidget*>(costoExt_), static_cast<QWidget*>(gapExt_),
                     static_cast<QWidget*>(costoTExt_), static_cast<QWidget*>(precioExt_),
                     static_cast<QWidget*>(extLbl_), static_cast<QWidget*>(localLbl_)}) {
    w->setVisible(e_.HayCostoExt);
    w->setEnabled(e_.HayCostoExt);
  }
  if (e_.HayCostoExt) extLbl_->setText(e_.MonedaExtranjera);
  // false means display only: the new costs appear, but the price and margin are not recalculated.
  recalcular(false, CalculoEdicionPrecio::kPrecioNeto, false);
}

// Loads what the list sets for this item, selects its profit mode and describes it in the label.
// For an automatic list with a margin of 0.3 and mode 0, the label says that it calculates prices
// at 30 percent over "costo". When no list was loaded, the mode stays as it was and the label
// holds just a full stop.
void frmEditarPrecio::cargarParametrosLista(const QString& idLista) {
  clsDB* d = db();
  parametros_ = d ? AlmacenEdicionPrecio(*d).ParametrosLista(idLista, idItem_) : ParametrosEdicionPrecio();
  QString texto;
  if (!parametros_.idListaCargada.isEmpty()) {
    const bool antes = cargandoExento_;
    // Stops the mode's handler from recalculating with parameters that recalcular has not yet
    // copied to e_. The previous value is put back because Local_LlenarForm calls this with the
    // flag already set.
    cargandoExento_ = true;
    modalidad_->setCurrentIndex(parametros_.ModoCalculo == 1 ? 1 : 0);
    e_.ModoCalculo = modalidad_->currentIndex();
    cargandoExento_ = antes;
    if (parametros_.Auto)
      texto = QStringLiteral("Esta lista ") + parametros_.idListaCargada +
              QStringLiteral(" calcula precios automáticamente:\r\n") + porcentaje(parametros_.MargenLista) +
              QStringLiteral("% sobre ") + (parametros_.ModoCalculo == 0 ? QStringLiteral("costo") : QStringLiteral("PF"));
    if (parametros_.DesdeDep) texto += QStringLiteral(", departamento ") + parametros_.idDepartamento;
  }
  parametrosLbl_->setText(texto + u'.');
}

// Gives the rate as a fraction, and zero when the price is marked exempt or there is no database.
// It is read afresh on each call, so ticking the exemption takes effect at the next recalculation.
Monto frmEditarPrecio::tasaImpuesto() const {
  clsDB* d = db();
  if (exento_->isChecked() || !d) return Monto();
  return Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(e_.ClaseI, *d).aMonto();
}

// With calcular false this just refreshes the boxes. Otherwise modo tells CalculoEdicionPrecio
// which value was given, so that the others follow from it, and recargarLista first replaces the
// tax setting, margin and rounding in e_ with the list's.
void frmEditarPrecio::recalcular(bool calcular, qint32 modo, bool recargarLista) {
  formatearCampos();
  if (calcular) {
    if (recargarLista) {
      cargarParametrosLista(lista_->currentText());
      e_.IncluirImpuesto = parametros_.IncluirImpuestoLista;
      e_.Margen = parametros_.MargenLista;
      e_.RedondearA = parametros_.RedondearALista;
    }
    e_.ModoCalculo = modalidad_->currentIndex();
    CalculoEdicionPrecio::Recalcular(e_, modo, tasaImpuesto());
  }
  mostrar();
}

// Rewrites the boxes from e_, so a value has to be stored in e_ before this runs or it is lost
// from the screen.
void frmEditarPrecio::mostrar() {
  CamposFormulario::Valor_CampoMoneda(costo_, e_.CostoActual);
  CamposFormulario::Valor_CampoMoneda(gap_, e_.MontoGAP);
  CamposFormulario::Valor_CampoMoneda(costoT_, e_.CostoTotal);
  CamposFormulario::Valor_CampoMoneda(costoExt_, e_.CostoActualExt);
  CamposFormulario::Valor_CampoMoneda(gapExt_, e_.MontoGAPExt);
  CamposFormulario::Valor_CampoMoneda(costoTExt_, e_.CostoTotalExt);
  gapLbl_->setText(QStringLiteral("G.A.P. (") + porcentaje(e_.PorcentajeCAP) + QStringLiteral("%):"));
  // The margin is a fraction in e_ and a percentage in its box: 0.3 is shown as 30, and
  // alValidarMonto divides by 100 on the way back.
  CamposFormulario::Valor_CampoMoneda(ganancia_, e_.Margen * Monto(100));
  redondear_->setText(QString::number(e_.RedondearA.aEntero64()));
  CamposFormulario::Valor_CampoMoneda(precio_, e_.Precio);
  CamposFormulario::Valor_CampoMoneda(precioExt_, e_.PrecioExt);
  CamposFormulario::Valor_CampoMoneda(masImpuesto_, e_.PrecioMasImpuesto);
  gananciaNum_->setText(u'(' + FormatoValores::formatear(e_.Diferencia, CamposFormulario::mascaraDe(precio_)) + u')');
  const Monto r = tasaImpuesto();
  // A zero rate leaves the label empty, so an exempt price shows no percentage.
  alicuota_->setText(r.esCero() ? QString() : u'(' + porcentaje(r) + QStringLiteral("%)"));
}

// Takes the amount from the box just left and recalculates from it, with the mode that belongs to
// that box. Unreadable text counts as zero.
void frmEditarPrecio::alValidarMonto(QWidget* w) {
  // An untouched box is not read back, since it may show fewer digits than e_ holds: a margin of
  // 0.33333 shown as 33.33 would return as 0.3333 and shift the price.
  if (modificado_ != w) return;
  // Cleared before the work, so validating the same box again, as Local_GuardarRegistro does,
  // neither recalculates nor repeats the question below.
  modificado_ = nullptr;
  const Monto valor = ReglasCampos::leerMonto(CamposFormulario::textoDe(w)).value_or(Monto());
  if (w == ganancia_) {
    e_.Margen = valor / Monto(100);
    recalcular(true, CalculoEdicionPrecio::kMargen, false);
  } else if (w == precio_) {
    e_.Precio = valor;
    recalcular(true, CalculoEdicionPrecio::kPrecioNeto, false);
  } else if (w == masImpuesto_) {
    e_.PrecioMasImpuesto = valor;
    recalcular(true, CalculoEdicionPrecio::kPrecioConImpuesto, false);
  } else if (w == redondear_) {
    e_.RedondearA = valor;
    recalcular(true, CalculoEdicionPrecio::kRedondeo, false);
  } else if (w == precioExt_) {
    // The foreign price is kept whatever the answer. Yes also derives the local price from it; No,
    // the default button, leaves the local amounts alone.
    e_.PrecioExt = valor;
    if (ServicioMensajes::MsgBox(cadena(kPreguntaMonedaLocal), vb::YesNo | vb::Question | vb::DefaultButton2,
                                 windowTitle()) == vb::Yes)
      recalcular(true, CalculoEdicionPrecio::kPrecioExtranjero, false);
  }
}

// Loads the card for the keys set by local_InfoAdicional, as a new price or a stored one. It
// returns false without a database or when there is no list to choose. The selections come first,
// then the costs, then the calculation, because each step uses what the one before put in the
// boxes or in e_.
bool frmEditarPrecio::Local_LlenarForm(ArgumentosLlenarForm& a) {
  clsDB* d = db();
  if (!d) return false;
  AlmacenEdicionPrecio almacen(*d);
  QString inv = inventario_->currentText();
  UnidadesInventario(*d).CompletarUnidadesInv(idItem_, inv);
  // Refilling the combo changes its current entry, which must not count as the user choosing a
  // list.
  cargando_ = true;
  lista_->clear();
  lista_->addItems(almacen.ListasNoVirtuales());
  cargando_ = false;
  if (lista_->count() == 0) return false;

  // Held until the end, so that setting the mode or the exemption below doesn't recalculate from
  // half-loaded values.
  cargandoExento_ = true;
  a.ErrorAlAbrir = false;
  // An exempt item loaded earlier may have left the box disabled.
  exento_->setEnabled(true);
  if (a.id == kSinClave) a.vAgregar = true;
  const std::optional<AlmacenEdicionPrecio::PrecioGuardado> guardado =
      almacen.LeerPrecio(inventario_->currentText(), idLista_, idItem_, idUnidad_);
  // Asked to open a price that isn't stored, the card turns to adding it; past this point, not
  // adding means that guardado has a value.
  if (!a.vAgregar && !guardado) a.vAgregar = true;

  cargando_ = true;
  if (a.vAgregar) {
    // Clears what the previous price left in e_. This comes before llenarCapas, which hands e_ to
    // LeerCostos.
    e_.Margen = e_.MontoGAP = e_.PorcentajeCAP = e_.Precio = e_.PrecioCargado = Monto();
    e_.PrecioMasImpuesto = e_.RedondearA = e_.PrecioExt = Monto();
    if (a.LlenarCampos) {
      seleccionar(lista_, idLista_, false);
      seleccionar(unidad_, idUnidad_, false);
      llenarCapas();
      // An exempt item can't have a taxed price, so the box is ticked and locked.
      if (almacen.ItemExento(idItem_)) {
        exento_->setChecked(true);
        exento_->setEnabled(false);
      } else {
        exento_->setChecked(false);
      }
    }
  } else {
    e_.Margen = Monto();
    // PrecioCargado keeps the stored price for later comparison, in PermiteCambio when saving and
    // in cerrarConEnter when leaving.
    e_.Precio = e_.PrecioCargado = guardado->Precio;
    e_.PrecioExt = guardado->PrecioExt;
    e_.PrecioMasImpuesto = e_.RedondearA = Monto();
    if (a.LlenarCampos) {
      seleccionar(lista_, idLista_, false);
      seleccionar(unidad_, idUnidad_, false);
      llenarCapas();
      // The card shows, and saves, the lot of the price it opened.
      seleccionar(capa_, guardado->ItemCapaCodigo, true);
      // llenarCapas loaded the costs of the first lot, and the lot's handler is silenced here, so
      // the costs of the stored price's lot are read explicitly.
      cargarCostos();
      exento_->setChecked(guardado->Exento);
    }
  }
  cargando_ = false;
  // Set before the calculation below, which depends on it.
  Agregar(a.vAgregar);
  if (lista_->currentIndex() >= 0) cargarParametrosLista(lista_->currentText());
  // A new price is worked out from the list's margin. A stored one starts from its saved price,
  // and the list's margin and rounding are not copied over it.
  if (Agregar()) recalcular(true, CalculoEdicionPrecio::kMargen, true);
  else recalcular(true, CalculoEdicionPrecio::kPrecioGuardado, false);
  // Taken after the calculation, because the price with tax is derived there; saving passes it on
  // together with the final one.
  e_.PrecioMasImpuestoInicial = e_.PrecioMasImpuesto;
  local_MostrarCampos(true);
  cargandoExento_ = false;
  return true;
}

// Without edit permission the price is read-only and the list and Guardar are disabled. The cost
// is read-only for everyone.
void frmEditarPrecio::local_MostrarCampos(bool mostrar) {
  costo_->setReadOnly(true);
  const bool editar = PermitirEdicion();
  precio_->setReadOnly(!editar);
  lista_->setEnabled(editar);
  guardar_->setEnabled(editar);
  CampoMostrar(mostrar);
}

// Uses the codes of the fill menu: 1 list, 2 profit, 3 price. The 4 and any other value go to the
// price with tax.
void frmEditarPrecio::local_FocoPrimerCampo() {
  switch (campoPredeterminado_) {
    case 1: lista_->setFocus(Qt::OtherFocusReason); break;
    case 2: ganancia_->setFocus(Qt::OtherFocusReason); break;
    case 3: precio_->setFocus(Qt::OtherFocusReason); break;
    default: masImpuesto_->setFocus(Qt::OtherFocusReason); break;
  }
}

bool frmEditarPrecio::validarGuardar() {
  if (lista_->currentIndex() < 0 || lista_->currentText().isEmpty()) {
    lista_->setFocus(Qt::OtherFocusReason);
    QString campo = cadena(kCaptionLista);
    // The caption is reused inside a sentence, so its colon is removed.
    campo.remove(u':');
    ServicioMensajes::MsgBox(cadena(kDebeIngresar) + campo, vb::Exclamation, windowTitle());
    return false;
  }
  return true;
}

// Builds the row from the boxes and e_, asks whether the change is permitted, and stores it. It
// returns false without storing when the list is missing, there is no database, the change is
// refused or the store fails; of these, the missing list and the failed store show a message here.
bool frmEditarPrecio::Local_GuardarRegistro(bool avisar) {
  // The box being edited is taken in first.
  if (QWidget* w = focusWidget()) filtro_->validar(w);
  if (!validarGuardar()) return false;
  clsDB* d = db();
  if (!d) return false;
  AlmacenEdicionPrecio::Guardado g;
  g.agregar = Agregar();
  g.fila.Inv = inventario_->currentText();
  g.fila.idLista = lista_->currentText();
  g.fila.idItem = idItem_;
  g.fila.idUnidad = unidad_->currentText();
  g.fila.ItemCapaCodigo = capa_->currentText();
  g.fila.Precio = e_.Precio;
  g.fila.PrecioExt = e_.PrecioExt;
  g.fila.Exento = exento_->isChecked();
  // The adjustment date comes from the server, so it does not depend on the workstation's clock.
  g.fila.FechaAjuste = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false).date();
  g.fila.idUsuario = UsuarioActual::nombre();
  g.fila.MargenFijado = e_.Margen;
  g.precioMasImpuestoInicial = e_.PrecioMasImpuestoInicial;
  g.precioMasImpuesto = e_.PrecioMasImpuesto;
  AlmacenEdicionPrecio almacen(*d);
  // Has to come before Guardar, and is given the price as loaded to compare with the new one.
  if (!almacen.PermiteCambio(g, e_.PrecioCargado)) return false;
  bool insertado = false;
  if (!almacen.Guardar(g, &insertado)) {
    QString texto = cadena(almacen.CodigoExplicacion());
    if (!almacen.Error().isEmpty()) texto += QStringLiteral("\n") + almacen.Error();
    ServicioMensajes::MsgBox(texto, vb::Exclamation, windowTitle());
    return false;
  }
  // The price now stored is the one a further save changes.
  e_.PrecioCargado = e_.Precio;
  e_.PrecioMasImpuestoInicial = e_.PrecioMasImpuesto;
  // The list may have been changed on the card; a later load must look the price up under the one
  // it was saved in.
  idLista_ = g.fila.idLista;
  // The card stays in adding mode only after an insert with RegistroUnico true; in other cases a
  // further save updates the price.
  Agregar(insertado && RegistroUnico());
  Servicio<ServiciosServidorWeb>()->SeleccionarPuntosItem(idItem_, this);
  if (avisar) ServicioMensajes::MsgBox(cadena(TextosFichas::kCambiosGuardados), vb::Information, windowTitle());
  return true;
}

void frmEditarPrecio::bGuardar_Click() {
  if (!PermitirEdicion()) return;
  // Asked only when adding to a list that calculates its own prices, because storing one fixes it.
  // Cancel is the default, so a stray Enter doesn't go ahead.
  if (Agregar() && parametros_.Auto &&
      ServicioMensajes::MsgBox(
          QStringLiteral("Esta lista de precios está configurada para calcular precios automáticamente de acuerdo a "
                         "sus parámetros.\r\n\r\nSi desea continuar, el precio establecido quedará como fijo y no "
                         "será calculado automáticamente.\r\n\r\n¿Seguro desea continuar?"),
          vb::OKCancel | vb::Question | vb::DefaultButton2, TextosFichas::producto()) != vb::OK)
    return;
  // A refused or failed save leaves the card open with the typed values.
  if (Local_GuardarRegistro(true)) hide();
}

void frmEditarPrecio::closeEvent(QCloseEvent* e) {
  // Closing only hides the card; its opener deletes it.
  e->ignore();
  hide();
}

// Escape ends here and, like the close box, just hides the card; the base class's reject is not
// run.
void frmEditarPrecio::reject() { hide(); }

// Leaves by way of Enter on Cancelar, asking first when something is pending: the user may edit,
// the fields are shown, and the price is new or differs from the loaded one. A price loaded at 10
// and now 12 brings the question; one still at 10 closes at once.
void frmEditarPrecio::cerrarConEnter() {
  const bool pendiente = PermitirEdicion() && CampoMostrar() && (Agregar() || e_.Precio != e_.PrecioCargado);
  if (!pendiente) {
    hide();
    return;
  }
  // Reached by Enter from the fields: the price typed is not dropped unasked.
  switch (ServicioMensajes::MsgBox(QStringLiteral("¿Desea guardar el precio antes de cerrar?"),
                                   vb::YesNoCancel | vb::Question, windowTitle())) {
    case vb::Yes:
      // Hides the card itself once the save succeeds; if it fails, the card stays.
      bGuardar_Click();
      break;
    case vb::No:
      hide();
      break;
    // Cancel, or closing the question, goes back to the card.
    default:
      break;
  }
}

// Gives the fields and buttons their common keys: Space on the list opens the lists' card, Enter
// moves on or acts, Ctrl and plus recalculates, and F8 and F9 go to the shared save handling. A
// handled key returns true, so neither the widget nor the dialog acts on it again.
bool frmEditarPrecio::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn) {
    if (auto* w = qobject_cast<QWidget*>(objeto)) barra_->showMessage(w->statusTip());
  } else if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    auto* w = qobject_cast<QWidget*>(objeto);
    if (w == lista_ && k->key() == Qt::Key_Space) {
      abrirLista_->click();
      return true;
    }
    if (w && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      if (w == guardar_) {
        bGuardar_Click();
        return true;
      }
      if (w == cancelar_) {
        cerrarConEnter();
        return true;
      }
      // The amount is validated before the focus moves; if it is refused, the focus stays in the
      // box. Widgets the filter doesn't manage, such as the combos, go straight on.
      if (filtro_->gestiona(w) && !filtro_->validar(w)) return true;
      focusNextChild();
      return true;
    }
    if (k->key() == Qt::Key_Plus && (k->modifiers() & Qt::ControlModifier) && recalcular_->isEnabled()) {
      recalcular_->click();
      return true;
    }
    if (k->key() == Qt::Key_F9 || k->key() == Qt::Key_F8) {
      TeclasFicha::FormKeyUpGuardar(*this, k->key());
      return true;
    }
  }
  return FichaRegistro::eventFilter(objeto, evento);
}
