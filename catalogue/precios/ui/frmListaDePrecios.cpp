/*
 * Builds the price list card and carries a list between its widgets and the AlmacenListasPrecios
 * store by way of a DatosListaPrecios record. Opening goes through Local_LlenarForm, which reads
 * the record and hands it to mostrar(); saving goes back through leer(), Normalizar and Guardar.
 * Amounts change form on the way, since percentages and tax are converted with the store's own
 * functions in both directions. The kind of list decides which tabs are visible, and the validity
 * choice decides which date and day controls are enabled. Removing a department row and deleting
 * the physical prices act on the stores at once, apart from the save.
 */
#include "precios/ui/frmListaDePrecios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/TeclasFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "precios/AlmacenDepartamentosLista.h"
#include "precios/AlmacenListasPrecios.h"
#include "precios/ui/frmDLGAgregarDepartamentoLista.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/clsDBControles.h"

namespace {
// Put in front of the field's caption when the list is saved without a description.
constexpr int kDebeIngresar = 10007;
constexpr int kCaptionNombreCorto = 35335;
constexpr int kRedondear = 35318;
constexpr int kSugerirDescuento = 35334;
// Serves the description box twice: as its tag property and as the number of its status tip.
constexpr int kAyudaDescripcion = 35019;

// A free function, because the base class needs the definition before any member of the card has
// been constructed.
FichaEstandar::Definicion definicionListas() {
  FichaEstandar::Definicion d;
  d.Ficha = frmListaDePrecios::kFicha;
  d.Permiso = frmListaDePrecios::kPermiso;
  d.Tabla = QStringLiteral("ListaDePrecios");
  d.CampoClave = QStringLiteral("idLista");
  d.LongitudCodigo = 12;
  return d;
}

// The order of the texts matters to the callers: for most of these lists the index of the entry is
// itself the stored value. The widget has no parent yet; the layout it is added to gives it one.
QComboBox* lista(const char* nombre, const QStringList& textos) {
  auto* c = new QComboBox;
  c->setObjectName(QString::fromLatin1(nombre));
  c->addItems(textos);
  return c;
}

QLineEdit* caja(const char* nombre) {
  auto* c = new QLineEdit;
  c->setObjectName(QString::fromLatin1(nombre));
  return c;
}

QCheckBox* marca(const char* nombre, const QString& texto) {
  auto* c = new QCheckBox(texto);
  c->setObjectName(QString::fromLatin1(nombre));
  return c;
}

// An index outside the list leaves the present choice alone. Passing it on to Qt could clear the
// selection, and leer() would then read -1.
void ponerIndice(QComboBox* c, int i) {
  if (i >= 0 && i < c->count()) c->setCurrentIndex(i);
}

// The amount in a box; 0 for an empty one.
std::optional<Monto> montoDe(const QLineEdit* c) {
  // Blanks count as empty too. A missing result can therefore only come from leerMonto, and leer()
  // reports it at the box.
  if (c->text().trimmed().isEmpty()) return Monto();
  return ReglasCampos::leerMonto(c->text());
}

// A conversion that gave no result is shown as a zero amount.
void ponerMonto(QLineEdit* c, const std::optional<Monto>& m) { CamposFormulario::Valor_CampoMoneda(c, m.value_or(Monto())); }
}  // namespace

// The order matters: construir() creates the widgets that everything after it dereferences,
// including the final local_MostrarCampos(false), which leaves the card with its fields hidden
// until a list is opened. The input filters are attached only when the user has the permission.
frmListaDePrecios::frmListaDePrecios(QWidget* parent) : FichaEstandar(definicionListas(), parent) {
  setObjectName(QStringLiteral("frmListaDePrecios"));
  setWindowTitle(TextosFichas::texto(kPermiso));
  construir();
  if (PermisoOK()) {
    for (QLineEdit* c : {utilidad_, descuento_, redondearA_, valorVirtual_, valorCero_}) filtro().moneda(c, 2);
    for (QLineEdit* c : {utilidad_, descuento_, redondearA_, descripcion_, nombreCorto_})
      filtro().resaltarAlEntrar(c);
    // The same trimming and upper case that leer() applies, so the user sees the text as it will
    // be stored as soon as the box is validated. The lambda copies the pointer because the loop
    // variable is gone by the time it runs.
    for (QLineEdit* c : {descripcion_, nombreCorto_})
      filtro().alValidar(c, [c](QWidget*, bool&) { c->setText(c->text().trimmed().toUpper()); });
  }
  modalidad_->setCurrentIndex(0);
  MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

// Creates the widgets once. The pages must be added in the order of the Pestana enum, because the
// tooltips and cmbTipoLista_Click address them by those numbers. The signals are connected near
// the end, so filling the lists does not set off the handlers while later widgets are still null;
// the handlers are then called by hand to set the first state.
void frmListaDePrecios::construir() {
  auto* raiz = new QVBoxLayout(marcoCampos());
  auto* cabecera = new QFormLayout;
  descripcion_ = caja("txtDescripcion");
  descripcion_->setMaxLength(100);
  // The tag and the status tip carry the same text number, so both must change together.
  descripcion_->setProperty(TeclasFicha::kPropiedadTag, kAyudaDescripcion);
  descripcion_->setStatusTip(TextosFichas::texto(kAyudaDescripcion));
  cabecera->addRow(TextosFichas::texto(TextosFichas::kCaptionDescripcion), descripcion_);
  nombreCorto_ = caja("txtNombreCorto");
  nombreCorto_->setMaxLength(20);
  nombreCorto_->setProperty(TeclasFicha::kPropiedadTag, kCaptionNombreCorto);
  nombreCorto_->setStatusTip(TextosFichas::texto(kCaptionNombreCorto));
  cabecera->addRow(QStringLiteral("Nombre Corto:"), nombreCorto_);
  // The positions must match the DatosListaPrecios values Fisica, Virtual and Automatica, since
  // the index is compared with them and stored as TipoLista.
  tipo_ = lista("cmbTipoLista", {QStringLiteral("Lista Física (Precios guardados por el usuario)"),
                                 QStringLiteral("Lista Virtual (Transforma precios de Lista Física)"),
                                 QStringLiteral("Lista Automática (Genera precios según margen)")});
  cabecera->addRow(QStringLiteral("Tipo Lista: "), tipo_);
  // Here the index is not the stored value: mostrar() and leer() translate entry 0 to 2 decimals
  // and entry 1 to 4.
  precision_ = lista("cmbPrecisionDecimal", {QStringLiteral("2 dígitos (Compatible impresoras fiscales)"),
                                             QStringLiteral("4 dígitos (Predeterminado)")});
  cabecera->addRow(QStringLiteral("Precisión decimal: "), precision_);
  nivel_ = lista("cmbNivelLista", {QStringLiteral("Fábrica"), QStringLiteral("Mayor"), QStringLiteral("Detal")});
  cabecera->addRow(QStringLiteral("Nivel Comercialización: "), nivel_);
  protegida_ = marca("chkProtegida", QStringLiteral("Protegida "));
  cabecera->addRow(protegida_);
  raiz->addLayout(cabecera);

  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("TabControl1"));
  raiz->addWidget(tabs_, 1);

  // Validity.
  auto* pVigencia = new QWidget;
  auto* gv = new QGridLayout(pVigencia);
  // The position of each option is the number stored in VigenciaLista, so a new option may only go
  // at the end.
  const QStringList opciones{QStringLiteral("No está vigente (Precios no disponibles)"),
                             QStringLiteral("Vigencia permanente"),
                             QStringLiteral("Vigente en el siguiente rango de fechas:"),
                             QStringLiteral("Vigente los siguientes días de semana")};
  for (int i = 0; i < opciones.size(); ++i) {
    auto* r = new QRadioButton(opciones[i]);
    r->setObjectName(QStringLiteral("OpVigencia%1").arg(i));
    vigencia_ << r;
    // The clicked signal comes from the user only. Code that calls setChecked on one of these
    // buttons has to call OpVigencia_Click itself afterwards, or the dates and days keep their old
    // enabled state.
    connect(r, &QRadioButton::clicked, this, [this] { OpVigencia_Click(); });
  }
  // The buttons exclude one another without a button group because adding them to this layout
  // gives them the same parent page.
  gv->addWidget(vigencia_[0], 0, 0, 1, 4);
  gv->addWidget(vigencia_[1], 1, 0, 1, 4);
  gv->addWidget(vigencia_[2], 2, 0, 1, 4);
  lblDesde_ = new QLabel(QStringLiteral("Período desde el:"));
  lblHasta_ = new QLabel(QStringLiteral("hasta el"));
  desde_ = new QDateEdit;
  desde_->setObjectName(QStringLiteral("dDesde"));
  hasta_ = new QDateEdit;
  hasta_->setObjectName(QStringLiteral("dHasta"));
  for (QDateEdit* d : {desde_, hasta_}) d->setCalendarPopup(true);
  gv->addWidget(lblDesde_, 3, 0);
  gv->addWidget(desde_, 3, 1);
  gv->addWidget(lblHasta_, 3, 2);
  gv->addWidget(hasta_, 3, 3);
  gv->addWidget(vigencia_[3], 4, 0, 1, 4);
  auto* filaDias = new QHBoxLayout;
  // Sunday is position 0 and Saturday position 6; the same index is used in the Dias array of the
  // record.
  const QStringList nombresDias{QStringLiteral("Domingo"), QStringLiteral("Lunes"),   QStringLiteral("Martes"),
                                QStringLiteral("Miércoles"), QStringLiteral("Jueves"), QStringLiteral("Viernes"),
                                QStringLiteral("Sábado")};
  for (int i = 0; i < 7; ++i) {
    auto* c = new QCheckBox(nombresDias[i]);
    c->setObjectName(QStringLiteral("chkDiaSemana%1").arg(i));
    dias_ << c;
    filaDias->addWidget(c);
  }
  gv->addLayout(filaDias, 5, 0, 1, 4);
  gv->setRowStretch(6, 1);
  tabs_->addTab(pVigencia, QStringLiteral("Vigencia"));
  // A tooltip can only be set on a tab that exists, so this follows addTab; the constant must
  // equal the position the page has just received.
  tabs_->setTabToolTip(kVigencia, QStringLiteral("Permite establecer un horario de vigencia de los precios de esta "
                                                 "lista según la fecha de la venta"));

  // New prices.
  auto* pNuevos = new QWidget;
  auto* fn = new QFormLayout(pNuevos);
  utilidad_ = caja("txtUtilidad");
  fn->addRow(QStringLiteral("% Utilidad:"), utilidad_);
  modalidad_ = lista("cmbModalidadGanancia", {QStringLiteral("Respecto al Costo"), QStringLiteral("Respecto al Precio Final")});
  fn->addRow(QString(), modalidad_);
  redondear_ = marca("chkRedondear", QStringLiteral("Redondear precio final a:"));
  redondearA_ = caja("txtRedondear");
  // The check box takes the place of the row's label, next to the amount it enables.
  fn->addRow(redondear_, redondearA_);
  descuento_ = caja("txtSugerirDescuento");
  fn->addRow(TextosFichas::texto(kSugerirDescuento), descuento_);
  huerfano_ = marca("chkDisponibleHuerfano",
                    QStringLiteral("El precio calculado estará disponible solo si el Item no tiene más precios"));
  fn->addRow(huerfano_);
  tabs_->addTab(pNuevos, QStringLiteral("Nuevos Precios"));
  tabs_->setTabToolTip(kNuevosPrecios, QStringLiteral("Define las reglas generales de esta lista para calcular nuevos precios"));

  // Virtual list.
  auto* pVirtual = new QWidget;
  auto* fv = new QFormLayout(pVirtual);
  // Left empty here; Local_LlenarForm fills it with the current list codes when it fills the
  // fields.
  base_ = lista("cmbListaBase", {});
  fv->addRow(QStringLiteral("A partir de la lista física:"), base_);
  comportamiento_ = lista("cmbListaComportamiento",
                          {QStringLiteral("Aumentar/Rebajar Monto"), QStringLiteral("Aumentar/Rebajar Porcentaje")});
  fv->addRow(QStringLiteral("Comportamiento:"), comportamiento_);
  valorVirtual_ = caja("txtValorVirtual");
  fv->addRow(QStringLiteral("Valor (con impuesto):"), valorVirtual_);
  valorCero_ = caja("txtValorCero");
  fv->addRow(QStringLiteral("Valor Cero:"), valorCero_);
  comoDescuento_ = marca("chkComoDescuento",
                         QStringLiteral("Procesar la variación de precios de esta lista como descuento"));
  fv->addRow(comoDescuento_);
  tabs_->addTab(pVirtual, QStringLiteral("Parámetros Lista Virtual"));
  tabs_->setTabToolTip(kVirtual, QStringLiteral("Indica que esta lista no contiene precios físicos, sino que aplica "
                                                "transformaciones a los precios físicos de otra lista"));

  // Departments.
  auto* pDep = new QWidget;
  auto* vd = new QVBoxLayout(pDep);
  vd->addWidget(new QLabel(QStringLiteral("Cálculo de nuevos precios según el departamento:")));
  departamentos_ = new QTreeWidget;
  departamentos_->setObjectName(QStringLiteral("lvLPDep"));
  departamentos_->setRootIsDecorated(false);
  departamentos_->setHeaderLabels({QStringLiteral("Dep"), QStringLiteral("%"), QStringLiteral("Sobre"),
                                   QStringLiteral("Redon"), QStringLiteral("Imp"), QStringLiteral("Desc"),
                                   QStringLiteral("Auto")});
  // The widths the list has until the user moves them, in pixels.
  const int anchos[] = {104, 41, 46, 48, 35, 38, 40};
  // One width for each of the seven headers above; a new column needs its entry in the array and a
  // higher limit here.
  for (int i = 0; i < 7; ++i) departamentos_->setColumnWidth(i, anchos[i]);
  vd->addWidget(departamentos_, 1);
  auto* nota = new QLabel(QStringLiteral("Al calcular o sugerir el precio de un Item se buscan primero los parámetros "
                                         "de su departamento en esta pestaña; si no los hay, se usan los de la pestaña "
                                         "\"Nuevos Precios\"."));
  nota->setWordWrap(true);
  vd->addWidget(nota);
  auto* bd = new QHBoxLayout;
  // Position 0 adds and position 1 removes; bAgregarQuitarD_Click receives that number.
  for (int i = 0; i < 2; ++i) {
    auto* b = new QPushButton(i == 0 ? QStringLiteral("Agregar") : QStringLiteral("Quitar"));
    b->setObjectName(QStringLiteral("bAgregarQuitarD%1").arg(i));
    // In a dialog, an auto-default button can be pressed by Enter from another field; this one
    // must be pressed on purpose.
    b->setAutoDefault(false);
    agregarQuitar_ << b;
    bd->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, i] { bAgregarQuitarD_Click(i); });
  }
  bd->addStretch(1);
  vd->addLayout(bd);
  tabs_->addTab(pDep, QStringLiteral("Departamentos"));
  tabs_->setTabToolTip(kDepartamentos, QStringLiteral("Define reglas de cálculo de nuevos precios de acuerdo al "
                                                      "departamento al que pertenece el Item"));

  // Web points.
  auto* pWeb = new QWidget;
  auto* vw = new QVBoxLayout(pWeb);
  vw->addWidget(new QLabel(QStringLiteral("Estas opciones aplican a los Puntos VelmoraWeb:")));
  web_ = marca("chkVWEBPredeterminado",
               QStringLiteral("Esta lista contiene el Precio Predeterminado de todos los artículos."));
  vw->addWidget(web_);
  vw->addStretch(1);
  tabs_->addTab(pWeb, QStringLiteral("VelmoraWeb"));

  // Shelf labels.
  auto* pKiosk = new QWidget;
  auto* vk = new QVBoxLayout(pKiosk);
  // The entry for not showing comes first, so that the index equals the priority: "Prioridad 3" is
  // entry 3, and 0 means that the price is not shown.
  QStringList prioridades{QStringLiteral("(No mostrar)")};
  for (int i = 1; i <= 10; ++i) prioridades << QStringLiteral("Prioridad %1").arg(i);
  hablador_ = lista("lbMostrarHablador", prioridades);
  vk->addWidget(new QLabel(QStringLiteral("Mostrar Precio en Hablador Electrónico (VelmoraKiosk):")));
  vk->addWidget(hablador_);
  auto* notaKiosk = new QLabel(QStringLiteral("Si mantiene los Items en varias unidades o presentaciones, revise "
                                              "también la opción similar de la ficha de unidades de medida."));
  notaKiosk->setWordWrap(true);
  vk->addWidget(notaKiosk);
  vk->addStretch(1);
  tabs_->addTab(pKiosk, QStringLiteral("VelmoraKiosk"));

  eliminarPF_ = new QPushButton(QStringLiteral("Eliminar precios físicos"), this);
  eliminarPF_->setObjectName(QStringLiteral("bEliminarPF"));
  // Enter in a text box must not start a deletion.
  eliminarPF_->setAutoDefault(false);
  // Third place in the row of buttons that the base class provides.
  botonera()->insertWidget(2, eliminarPF_);

  // Matches the unticked check box. From here on the toggled signal keeps the two in step, also
  // when the box is ticked by code, as long as its state really changes.
  redondearA_->setEnabled(false);
  connect(redondear_, &QCheckBox::toggled, redondearA_, &QWidget::setEnabled);
  connect(tipo_, &QComboBox::currentIndexChanged, this, [this] { cmbTipoLista_Click(); });
  connect(eliminarPF_, &QPushButton::clicked, this, [this] { bEliminarPF_Click(); });
  // No signal has announced the first state: the kind was already at entry 0 when its handler was
  // connected, and setChecked does not emit clicked.
  cmbTipoLista_Click();
  vigencia_[0]->setChecked(true);
  OpVigencia_Click();
}

// Reloads the codes without losing what the user has in the box: the text is saved before the fill
// and put back afterwards, whether or not the fill succeeded. The record count is refreshed only
// after a good fill.
bool frmListaDePrecios::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  const QString texto = CodigoActual();
  const bool ok = clsDBControles(*db).LlenarComboBox_ListBox(AlmacenListasPrecios(*db).ConsultaCodigos(), cmbCodigo());
  CamposFormulario::ponerTexto(cmbCodigo(), texto);
  if (ok) ActualizarCantidadRegistros();
  return ok;
}

bool frmListaDePrecios::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenListasPrecios almacen(*db);
  DatosListaPrecios d;
  // The dates are set before the read so that the record handed to Leer already has valid ones.
  // The server's date is preferred, and this computer's date replaces it when the server gives
  // none.
  QDate hoy = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false).date();
  if (!hoy.isValid()) hoy = QDate::currentDate();
  d.FechaDesde = d.FechaHasta = hoy;
  const LecturaFicha r = almacen.Leer(a.id, a.vAgregar, d);
  // The flag separates a failed read from the other outcomes, such as a list that was not found,
  // and the base class decides what to tell the user. Nothing on screen has been changed yet at
  // this point.
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  if (a.LlenarCampos) {
    // The base list has to be refilled before mostrar(), which looks up the stored base among its
    // entries. Choosing the first entry gives a defined choice when the stored one is not there.
    base_->clear();
    clsDBControles(*db).LlenarComboBox_ListBox(almacen.ConsultaCodigos(), base_);
    if (base_->count() > 0) base_->setCurrentIndex(0);
    mostrar(d, almacen.AlicuotaListas());
  }
  // The add mode is set first because local_MostrarCampos uses it to decide on the deletion
  // button. The department rows come last, as LlenarDepartamentos does nothing while the fields
  // are not shown.
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  LlenarDepartamentos();
  return true;
}

// The counterpart of leer(): puts the record on screen, turning stored amounts into what the user
// types, with percentages as such and prices with tax. A new field must be added to both methods.
void frmListaDePrecios::mostrar(const DatosListaPrecios& d, const Monto& alicuota) {
  descripcion_->setText(d.Descripcion);
  nombreCorto_->setText(d.NombreCorto);
  ponerIndice(tipo_, d.TipoLista);
  // The combo signals only a change of index. Opening a second list of the same kind would
  // otherwise leave the tab of the previous one in front.
  cmbTipoLista_Click();
  // The whole text must match, without regard to case. An empty or unknown base leaves the entry
  // that was chosen before the call.
  if (const int i = base_->findText(d.vBasadoEn, Qt::MatchFixedString); i >= 0 && !d.vBasadoEn.isEmpty())
    base_->setCurrentIndex(i);
  ponerIndice(nivel_, d.NivelComercializacion);
  ponerIndice(hablador_, d.MostrarEnHablador);
  // Any value other than 2 shows as 4 digits, and saving then stores 4: a stored 3 would become 4.
  precision_->setCurrentIndex(d.PrecisionDec == 2 ? 0 : 1);
  protegida_->setChecked(d.Autorizacion);
  web_->setChecked(d.VWEBListaBase);
  ponerIndice(modalidad_, d.ModoCalculo);
  huerfano_->setChecked(d.CalcularHuerfano);
  for (int i = 0; i < 7; ++i) dias_[i]->setChecked(d.Dias[i]);
  desde_->setDate(d.FechaDesde);
  hasta_->setDate(d.FechaHasta);
  ponerIndice(comportamiento_, d.vTipo);
  // Uses the index on screen rather than vTipo, so the figure agrees with the behaviour the user
  // sees; that combo must therefore be set first.
  ponerMonto(valorVirtual_, AlmacenListasPrecios::FactorEnPantalla(d.vFactor, comportamiento_->currentIndex(), alicuota));
  ponerMonto(valorCero_, AlmacenListasPrecios::ConImpuesto(d.valorCero, alicuota));
  comoDescuento_->setChecked(d.ComoDescuento);
  // A stored number outside the options falls back to the first one, not valid.
  vigencia_.value(d.VigenciaLista, vigencia_[0])->setChecked(true);
  OpVigencia_Click();
  redondear_->setChecked(d.Redondear);
  // Set directly as well, because toggled is silent when the tick does not change.
  redondearA_->setEnabled(d.Redondear);
  ponerMonto(redondearA_, d.RedondearA);
  ponerMonto(descuento_, AlmacenListasPrecios::APorcentaje(d.SugerirDescuento));
  ponerMonto(utilidad_, AlmacenListasPrecios::APorcentaje(d.PorcentajeUtilidad));
}

// Reads every page, also those hidden for the present kind of list, so their values are stored as
// well. The plain fields come first and the amounts last; after a false return the record is only
// partly filled and must not be saved.
bool frmListaDePrecios::leer(DatosListaPrecios& d, const Monto& alicuota) {
  d.idLista = CodigoActual().trimmed();
  d.Descripcion = descripcion_->text().trimmed().toUpper();
  d.NombreCorto = nombreCorto_->text().trimmed().toUpper();
  d.TipoLista = tipo_->currentIndex();
  d.PrecisionDec = precision_->currentIndex() == 0 ? 2 : 4;
  d.NivelComercializacion = nivel_->currentIndex();
  d.MostrarEnHablador = hablador_->currentIndex();
  d.Autorizacion = protegida_->isChecked();
  d.VWEBListaBase = web_->isChecked();
  // Holds if no option is ticked; otherwise the loop replaces it with the position of the ticked
  // one.
  d.VigenciaLista = DatosListaPrecios::NoVigente;
  for (int i = 0; i < vigencia_.size(); ++i)
    if (vigencia_[i]->isChecked()) d.VigenciaLista = i;
  d.FechaDesde = desde_->date();
  d.FechaHasta = hasta_->date();
  for (int i = 0; i < 7; ++i) d.Dias[i] = dias_[i]->isChecked();
  d.ModoCalculo = modalidad_->currentIndex();
  d.Redondear = redondear_->isChecked();
  d.CalcularHuerfano = huerfano_->isChecked();
  // The base is kept by its text and not by its position, which can change as lists are added or
  // removed.
  d.vBasadoEn = base_->currentText();
  d.vTipo = comportamiento_->currentIndex();
  d.ComoDescuento = comoDescuento_->isChecked();

  // Each amount in its stored form; a box whose amount does not fit is
  // shown to be mended.
  auto convertir = [this](QLineEdit* c, const auto& conversion, Monto& destino) {
    // Two failures end up the same way: text that is not an amount, and an amount whose stored
    // form does not exist because the conversion returned nothing.
    const std::optional<Monto> tecleado = montoDe(c);
    const std::optional<Monto> guardado = tecleado ? conversion(*tecleado) : std::nullopt;
    if (guardado) {
      destino = *guardado;
      return true;
    }
    // The page that holds the box is brought to the front before the focus and the balloon, which
    // would otherwise go to a box the user cannot see.
    for (int i = 0; i < tabs_->count(); ++i)
      if (tabs_->widget(i)->isAncestorOf(c)) tabs_->setCurrentIndex(i);
    c->setFocus(Qt::OtherFocusReason);
    BalonesEdicion::XP_MessageBoxBalon(c, TextosFichas::texto(15003), windowTitle(), vb::Exclamation);
    return false;
  };
  // Rounding amounts are stored as typed; the wrapper only gives them the same shape as the other
  // conversions.
  const auto igual = [](const Monto& m) { return std::optional<Monto>(m); };
  const auto porcentaje = [](const Monto& m) { return AlmacenListasPrecios::DesdePorcentaje(m); };
  const auto sinImpuesto = [&alicuota](const Monto& m) { return AlmacenListasPrecios::SinImpuesto(m, alicuota); };
  const qint32 vTipo = d.vTipo;
  // The meaning of the value depends on the behaviour, an amount or a percentage, so vTipo must
  // have been read from the screen before this point.
  const auto factor = [&alicuota, vTipo](const Monto& m) {
    return AlmacenListasPrecios::FactorDesdePantalla(m, vTipo, alicuota);
  };
  // The chain stops at the first box that fails, so the user gets one balloon at a time and the
  // later amounts stay unconverted.
  return convertir(utilidad_, porcentaje, d.PorcentajeUtilidad) && convertir(redondearA_, igual, d.RedondearA) &&
         convertir(descuento_, porcentaje, d.SugerirDescuento) && convertir(valorVirtual_, factor, d.vFactor) &&
         convertir(valorCero_, sinImpuesto, d.valorCero);
}

void frmListaDePrecios::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  // Deleting physical prices makes sense only for a list that is already stored, so the button is
  // hidden while one is being added, and also without edit rights.
  eliminarPF_->setVisible(mostrar && PermitirEdicion() && !Agregar());
  tabs_->setEnabled(PermitirEdicion());
  protegida_->setEnabled(PermitirEdicion());
  for (QComboBox* c : {tipo_, precision_, nivel_}) c->setEnabled(PermitirEdicion());
}

void frmListaDePrecios::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

// The value is a tab position counted from 1: "3" opens tab index 2. Text that is not a number, 0,
// or a position past the last tab opens the first one.
bool frmListaDePrecios::local_InfoAdicional(const QVariant& valor) {
  bool ok = false;
  const int posicion = valor.toString().trimmed().toInt(&ok);
  tabs_->setCurrentIndex(ok && posicion >= 1 && posicion <= tabs_->count() ? posicion - 1 : 0);
  return true;
}

void frmListaDePrecios::cmbTipoLista_Click() {
  const int t = tipo_->currentIndex();
  // The first tab is visible for every kind, so moving there first avoids hiding the tab in front.
  // A physical list then shows validity, new prices, web and shelf labels; a virtual one validity
  // and its parameters; an automatic one validity, new prices and departments.
  tabs_->setCurrentIndex(kVigencia);
  tabs_->setTabVisible(kNuevosPrecios, t != DatosListaPrecios::Virtual);
  tabs_->setTabVisible(kVirtual, t == DatosListaPrecios::Virtual);
  tabs_->setTabVisible(kDepartamentos, t == DatosListaPrecios::Automatica);
  tabs_->setTabVisible(kWeb, t == DatosListaPrecios::Fisica);
  tabs_->setTabVisible(kKiosk, t == DatosListaPrecios::Fisica);
  huerfano_->setVisible(t == DatosListaPrecios::Automatica);
}

// Changes only what can be edited, not the values: the dates and ticked days of an option that is
// not chosen stay on screen and are still read by leer().
void frmListaDePrecios::OpVigencia_Click() {
  const bool fechas = vigencia_[DatosListaPrecios::PorFecha]->isChecked() && PermitirEdicion();
  const bool dias = vigencia_[DatosListaPrecios::PorDiaSemana]->isChecked() && PermitirEdicion();
  for (QWidget* w : std::initializer_list<QWidget*>{desde_, hasta_, lblDesde_, lblHasta_}) w->setEnabled(fechas);
  for (QCheckBox* c : dias_) c->setEnabled(dias);
}

void frmListaDePrecios::LlenarDepartamentos() {
  // Cleared before any check, so that an early return leaves an empty list and not the rows of the
  // list shown before.
  departamentos_->clear();
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db || !CampoMostrar()) return;
  const std::optional<QList<ParametrosDepartamentoLista>> filas =
      AlmacenDepartamentosLista(*db).Filas(CodigoActual().trimmed());
  if (!filas) return;
  for (const ParametrosDepartamentoLista& p : *filas) {
    auto* item = new QTreeWidgetItem(departamentos_, AlmacenDepartamentosLista::TextosFila(p));
    // The department's code is kept with a leading underscore, so \"07\" is held as \"_07\". The
    // removal in bAgregarQuitarD_Click strips that one character, and both places must change
    // together.
    item->setData(0, Qt::UserRole, QStringLiteral("_") + p.idDepartamento);
  }
}

void frmListaDePrecios::bAgregarQuitarD_Click(int indice) {
  // The department parameters belong to a stored list code, and a list still being added has none
  // yet.
  if (Agregar()) {
    ServicioMensajes::MsgBox(QStringLiteral("Debe guardar primero esta nueva lista"), vb::Exclamation,
                             TextosFichas::producto());
    return;
  }
  if (!PermitirEdicion() || !CampoMostrar()) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  const QString codigo = CodigoActual().trimmed();
  if (indice == 0) {
    frmDLGAgregarDepartamentoLista dialogo(this);
    dialogo.idLista(codigo);
    // The list's own parameters are where the user starts from.
    dialogo.cmbModalidadGanancia()->setCurrentIndex(modalidad_->currentIndex());
    // For an automatic list this option starts ticked.
    dialogo.chkCalcularSiNoExiste()->setChecked(tipo_->currentIndex() == DatosListaPrecios::Automatica);
    dialogo.chkDisponibleHuerfano()->setChecked(huerfano_->isChecked());
    dialogo.chkRedondear()->setChecked(redondear_->isChecked());
    dialogo.txtRedondear()->setText(redondearA_->text());
    dialogo.txtUtilidad()->setText(utilidad_->text());
    dialogo.txtSugerirDescuento()->setText(descuento_->text());
    // The dialog's own check decides whether it may open at all, so it is asked before exec().
    if (!dialogo.TodoOK()) return;
    dialogo.exec();
    if (dialogo.SeAcepto()) LlenarDepartamentos();
    return;
  }
  QTreeWidgetItem* item = departamentos_->currentItem();
  // In Qt a row can be the current one without being selected. Requiring both keeps a row the user
  // did not pick from being removed.
  if (!item || !item->isSelected()) {
    ServicioMensajes::MsgBox(QStringLiteral("Seleccione Primero un Elemento de la Lista"), vb::Exclamation,
                             TextosFichas::producto());
    return;
  }
  AlmacenDepartamentosLista almacen(*db);
  // The first character is the underscore added in LlenarDepartamentos.
  if (!almacen.Quitar(codigo, item->data(0, Qt::UserRole).toString().mid(1))) {
    mostrarError(15001, almacen.Error());
    return;
  }
  // Read again from the store, so the screen shows what is really kept there.
  LlenarDepartamentos();
}

void frmListaDePrecios::bEliminarPF_Click() {
  // Repeats the conditions for showing the button, because the method is public and can be called
  // without it.
  if (!CampoMostrar() || !PermitirEdicion() || Agregar()) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  // The second button, No, is the default, so a careless Enter deletes nothing. Any answer other
  // than Yes ends the method.
  if (ServicioMensajes::MsgBox(QStringLiteral("Esta operación no podrá deshacerse\n\n¿Seguro desea eliminar todos los "
                                              "precios físicos almacenados en esta lista?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               QStringLiteral("Eliminar precios físicos")) != vb::Yes)
    return;
  AlmacenListasPrecios almacen(*db);
  // The deletion is given the current company's inventory along with the list code, so it is not
  // asked for other inventories.
  const QString inventario = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  if (!almacen.EliminarPreciosFisicos(CodigoActual(), inventario)) {
    mostrarError(almacen.CodigoExplicacion(), almacen.Error());
    return;
  }
  ServicioMensajes::MsgBox(QStringLiteral("Todos los precios físicos de esta lista fueron eliminados"),
                           vb::Information, TextosFichas::producto());
}

// Joins the explanation and the error on separate lines. An explanation of 0 means there is none,
// and with neither text no message is shown.
void frmListaDePrecios::mostrarError(qint32 explicacion, const QString& error) {
  QString texto = explicacion ? TextosFichas::texto(explicacion) : QString();
  if (!error.isEmpty()) texto += (texto.isEmpty() ? QString() : QStringLiteral("\n")) + error;
  if (!texto.isEmpty()) ServicioMensajes::MsgBox(texto, vb::Exclamation, windowTitle());
}

// Checks the description, reads the screen, normalises the record and stores it, in that order. A
// false return leaves the card open to correction, with the reason already shown to the user.
bool frmListaDePrecios::Local_GuardarRegistro() {
  if (descripcion_->text().trimmed().isEmpty()) {
    descripcion_->setFocus(Qt::OtherFocusReason);
    QString campo = TextosFichas::texto(TextosFichas::kCaptionDescripcion);
    // The caption is written for the form; without its colon it can end the sentence of the
    // message.
    campo.remove(QLatin1Char(':'));
    BalonesEdicion::XP_MessageBoxBalon(descripcion_, TextosFichas::texto(kDebeIngresar) + campo, windowTitle(),
                                       vb::Exclamation);
    return false;
  }
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenListasPrecios almacen(*db);
  DatosListaPrecios d;
  // leer() has already shown the box at fault, so no further message is needed.
  if (!leer(d, almacen.AlicuotaListas())) return false;
  // What cannot be stored as it stands is mended on screen too, also when
  // the list is then refused.
  AlmacenListasPrecios::Normalizar(d);
  desde_->setDate(d.FechaDesde);
  hasta_->setDate(d.FechaHasta);
  redondear_->setChecked(d.Redondear);
  // The button is ticked by code, which emits no clicked signal, hence the explicit call that
  // follows.
  vigencia_[d.VigenciaLista]->setChecked(true);
  OpVigencia_Click();
  // The add mode tells the store whether the list is a new one.
  if (!almacen.Guardar(d, Agregar())) {
    // Unmet conditions are listed together in a single message; other failures go through
    // mostrarError with the store's explanation and error.
    if (!almacen.CondicionesFallidas().isEmpty())
      ServicioMensajes::MsgBox(AlmacenListasPrecios::MensajeCondiciones(almacen.CondicionesFallidas()),
                               vb::Exclamation, windowTitle());
    else
      mostrarError(almacen.CodigoExplicacion(), almacen.Error());
    return false;
  }
  // Shows the texts as they were stored, trimmed and in upper case.
  descripcion_->setText(d.Descripcion);
  nombreCorto_->setText(d.NombreCorto);
  // Reported only after the store accepted the new list, with the trimmed code that was saved.
  if (Agregar()) RegistroAgregado(d.idLista);
  return true;
}

// The reason for a failure is shown here, since the store object that holds it ends with this
// method.
bool frmListaDePrecios::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenListasPrecios almacen(*db);
  if (almacen.Eliminar(CodigoActual())) return true;
  mostrarError(almacen.CodigoExplicacion(), almacen.Error());
  return false;
}
