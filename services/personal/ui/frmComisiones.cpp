/*
 * Drives the commission schemes card from the moment a code is read to the moment the scheme is
 * saved or deleted. Loading a scheme fills a working copy of its four range sets, and one shared
 * panel paints whichever set the current tab selects; leaving a changed segment box writes it back
 * to that copy and repaints. The two line tabs work differently: their buttons write to the
 * database immediately and then reload the list. Saving sends the name and the working copy
 * together. A filling flag and a record of the box last typed in stop programmatic repaints from
 * being taken for user edits, and the tab number, counted from 1, decides which set or list is
 * meant.
 */
#include "personal/ui/frmComisiones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ServiciosDinero.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/TeclasFicha.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "personal/AlmacenTablasComisiones.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Numbers of the string table, given to cadena() together with a fallback text.
constexpr int kErrorActualizar = 15003;
constexpr int kErrorAgregar = 15002;
constexpr int kErrorEliminar = 15001;
constexpr int kDebeIngresar = 10007;

// Takes the text from the string table and falls back to the literal when the number is not
// positive or the table gives an empty text, so a caption or message is not left blank by a
// missing entry.
QString cadena(int numero, const char* porDefecto) {
  const QString t = numero > 0 ? TextosFichas::texto(numero) : QString();
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

// Evaluated as the argument of the base constructor, before the members of the card exist, so it
// relies on constants alone.
FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmComisiones::kFicha;
  d.Permiso = frmComisiones::kPermiso;
  d.Tabla = QStringLiteral("TablaComisiones");
  d.CampoClave = QStringLiteral("idTablaComision");
  d.LongitudCodigo = AlmacenTablasComisiones::kLongitudCodigo;
  return d;
}

// Indexed by tab - 1, so the order has to match the first four tabs and the sets in tabla_.Rangos.
// Tab 3, for instance, takes entry 2, the collections caption.
const char* const kCaptionesAplica[] = {
    "Aplicar comisión por rango de venta", "Aplicar comisión por rango de utilidad",
    "Aplicar comisión por rango de cobranza", "Aplicar rebaja de comisión por días de mora en cobranza"};

// Text that cannot be read as an amount gives a default Monto instead of an error, so callers
// cannot tell an unreadable box from one holding that value.
Monto leerMonto(const QLineEdit* caja) { return Monto::leer(caja->text()).value_or(Monto()); }

// Builds the suffix of the amount headings: a symbol "$" gives " ($)", and so "DESDE ($)". Without
// the money service, when the query fails, or when there is no symbol, the result is empty and the
// headings carry no currency.
QString sufijoMonedaLocal() {
  QString codigo, simbolo;
  Monto factor;
  bool esLocal = false, esExtranjera = false;
  auto dinero = Servicio<ServiciosDinero>();
  if (!dinero || !dinero->ObtenerFactorCambio(codigo, factor, true, simbolo, esLocal, false, esExtranjera) ||
      simbolo.isEmpty())
    return {};
  return QStringLiteral(" (") + simbolo + QLatin1Char(')');
}

}  // namespace

// Builds the widgets once and leaves the fields hidden until a scheme is loaded. Editing, adding
// and deleting all hang on the single right of the card.
frmComisiones::frmComisiones(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmComisiones"));
  setWindowTitle(cadena(kPermiso, "Esquemas de Comisiones Ventas y Cobranzas"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  // The card has no separate right to change: opening it is enough.
  PermitirEdicion(PermisoOK());
  PermitirAgregar(PermisoOK());
  PermitirEliminar(PermisoOK());
  // Asked once, here: the headings keep this symbol for as long as the card exists.
  sufijoMoneda_ = PermisoOK() ? sufijoMonedaLocal() : QString();

  auto* raiz = new QVBoxLayout(marcoCampos());
  auto* forma = new QFormLayout;
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setStatusTip(QStringLiteral("Descripción o nombre del elemento"));
  descripcion_->setProperty(TeclasFicha::kPropiedadTag, 35019);
  filtro().resaltarAlEntrar(descripcion_);
  // Normalises the name on leaving the box, so the user sees the form that will be saved. Saving
  // repeats the step because it can be started with the focus still in the box.
  filtro().alValidar(descripcion_, [this](QWidget*, bool&) {
    descripcion_->setText(AlmacenTablasComisiones::NormalizarDescripcion(descripcion_->text()));
  });
  forma->addRow(cadena(TextosFichas::kCaptionDescripcion, "Descripción:"), descripcion_);
  raiz->addLayout(forma);

  tab1_ = new QTabBar;
  tab1_->setObjectName(QStringLiteral("Tab1"));
  for (const char* t : {"Ventas", "Utilidad", "Cobranzas", "Rebaja Días Cobranza", "Precios", "Modos de Pago"})
    tab1_->addTab(QString::fromUtf8(t));
  tab1_->setFocusPolicy(Qt::NoFocus);
  raiz->addWidget(tab1_);
  // Three panels serve six tabs: the first is shared by the four range tabs, the second holds
  // price lists and the third payment forms.
  const char* nombres[] = {"pb01", "pb02", "pb03"};
  for (int i = 0; i < 3; ++i) {
    pb_[i] = new QWidget;
    pb_[i]->setObjectName(QString::fromLatin1(nombres[i]));
    raiz->addWidget(pb_[i]);
  }
  construirRangos(pb_[0]);
  construirLineas(pb_[1], false);
  construirLineas(pb_[2], true);
  raiz->addStretch();
  // Connected after the tabs and panels exist, because QTabBar already emits currentChanged when
  // its first tab is added. The bar counts from 0 and the card from 1, hence i + 1. The flag
  // ignores the index changes that Tab1_Click itself makes.
  connect(tab1_, &QTabBar::currentChanged, this, [this](int i) {
    if (!llenando_) Tab1_Click(i + 1);
  });

  resize(620, 430);
  MemoriaVentana::Instalar(this);
  // Goes last because it touches the tab bar and the panels built above.
  local_MostrarCampos(false);
}

// Builds the panel that the four range tabs share. The widgets hold no state of their own:
// LlenarRangos repaints them from the set of the current tab, and the handlers below write into
// that set.
void frmComisiones::construirRangos(QWidget* panel) {
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(0, 0, 0, 0);
  chkAplica_ = new QCheckBox(QString::fromUtf8(kCaptionesAplica[0]));
  chkAplica_->setObjectName(QStringLiteral("chkAplica"));
  chkPorcentaje_ = new QCheckBox(QStringLiteral("Comisión porcentual"));
  chkPorcentaje_->setObjectName(QStringLiteral("chkPorcentaje"));
  lblRenglones_ = new QLabel(QStringLiteral("Segmentos:"));
  cmbRenglones_ = new QComboBox;
  cmbRenglones_->setObjectName(QStringLiteral("cmbRenglones"));
  // Entry 0 reads "1", so the number of segments is the index plus one, both when the list is
  // painted and when the user picks from it.
  for (int i = 1; i <= RangosComision::kSegmentos; ++i) cmbRenglones_->addItem(QString::number(i));
  auto* fila = new QHBoxLayout;
  fila->addWidget(chkAplica_);
  fila->addStretch();
  v->addLayout(fila);
  auto* fila2 = new QHBoxLayout;
  fila2->addWidget(chkPorcentaje_);
  fila2->addStretch();
  fila2->addWidget(lblRenglones_);
  fila2->addWidget(cmbRenglones_);
  v->addLayout(fila2);
  auto* rejilla = new QGridLayout;
  for (int c = 0; c < 3; ++c) {
    lbTitulo_[c] = new QLabel;
    lbTitulo_[c]->setObjectName(QStringLiteral("lbTitulo%1").arg(c));
    lbTitulo_[c]->setAlignment(Qt::AlignCenter);
    rejilla->addWidget(lbTitulo_[c], 0, c);
  }
  for (int i = 0; i < RangosComision::kSegmentos; ++i) {
    desde_[i] = new QLineEdit;
    desde_[i]->setObjectName(QStringLiteral("txtDesde%1").arg(i));
    // The lower bounds are display only: their text comes from the set, and no handler reads it
    // back.
    desde_[i]->setReadOnly(true);
    desde_[i]->setFocusPolicy(Qt::NoFocus);
    desde_[i]->setAlignment(Qt::AlignRight);
    hasta_[i] = new QLineEdit;
    hasta_[i]->setObjectName(QStringLiteral("txtHasta%1").arg(i));
    hasta_[i]->setStatusTip(QStringLiteral("Tope correspondiente a este segmento"));
    valor_[i] = new QLineEdit;
    valor_[i]->setObjectName(QStringLiteral("txtValor%1").arg(i));
    valor_[i]->setStatusTip(QStringLiteral("Valor correspondiente a este segmento"));
    filtro().moneda(valor_[i], 2);
    filtro().resaltarAlEntrar(valor_[i]);
    // The row is captured by value, so the handler knows its segment after the loop has ended.
    filtro().alValidar(valor_[i], [this, i](QWidget*, bool&) { alSalirValor(i); });
    rejilla->addWidget(desde_[i], i + 1, 0);
    rejilla->addWidget(hasta_[i], i + 1, 1);
    rejilla->addWidget(valor_[i], i + 1, 2);
  }
  // Has to be called here: diasEnHasta_ starts as false, so LlenarRangos would see no difference
  // on an amount tab and would leave the boxes without filter or leave handler.
  configurarCajasHasta(false);
  v->addLayout(rejilla);
  // Typing in a segment box marks the change its leaving applies.
  connect(&filtro(), &FiltroCampos::modificado, this, [this](QWidget* caja) { cajaModificada_ = caja; });
  // The clicked signal comes from the user and not from setChecked, so painting the box does not
  // enter here. Clearing the mark makes LlenarPanel put the template back, which drops the
  // segments typed in this set.
  connect(chkAplica_, &QCheckBox::clicked, this, [this](bool marcado) {
    rango().Aplica = marcado;
    LlenarPanel(tabActual_);
  });
  // The kind is changed first and the set is initialised afterwards, so that the initialisation
  // works with the new kind. The repaint then updates the heading between "(%)" and the currency.
  connect(chkPorcentaje_, &QCheckBox::clicked, this, [this](bool marcado) {
    if (llenando_) return;
    RangosComision& r = rango();
    r.EsPorcentaje = marcado;
    r.Inicializar(TablaComision::EsDias(tabActual_), true);
    LlenarPanel(tabActual_);
  });
  // Choosing the entry with index 2 stores 3 segments, and the repaint shows rows 0 to 2.
  connect(cmbRenglones_, &QComboBox::activated, this, [this](int indice) {
    if (llenando_) return;
    rango().Renglones = indice + 1;
    LlenarPanel(tabActual_);
  });
}

// The upper bounds are days on the rebate tab and amounts on the other range tabs, yet the boxes
// are the same. This swaps their input filter and records which one is installed, so that
// LlenarRangos calls it only when the kind changes.
void frmComisiones::configurarCajasHasta(bool dias) {
  diasEnHasta_ = dias;
  for (int i = 0; i < RangosComision::kSegmentos; ++i) {
    QLineEdit* c = hasta_[i];
    // The previous filter is taken off before the new one is set, and the highlight and leave
    // handler are then registered again with it.
    filtro().quitar(c);
    if (dias)
      filtro().numero(c, QVariant(), QVariant(), false);
    else
      filtro().moneda(c, 2);
    filtro().resaltarAlEntrar(c);
    filtro().alValidar(c, [this, i](QWidget*, bool&) { alSalirHasta(i); });
  }
}

// Builds either line tab; pagos selects the object names, the label, the filter setting and the
// members that receive the widgets. Members and object names have to stay paired, since
// agregarLinea, quitarLinea and LlenarLineas choose their widgets by the same flag.
void frmComisiones::construirLineas(QWidget* panel, bool pagos) {
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(0, 0, 0, 0);
  auto* fila = new QHBoxLayout;
  auto* combo = new QComboBox;
  combo->setObjectName(pagos ? QStringLiteral("cmbPago") : QStringLiteral("cmbLista"));
  combo->setStatusTip(QStringLiteral("Seleccionar lista de precios para aplicar comisión"));
  auto* pct = new QLineEdit;
  pct->setObjectName(pagos ? QStringLiteral("txtAgregarPorcentajePago") : QStringLiteral("txtAgregarPorcentaje"));
  pct->setStatusTip(QStringLiteral("Porcentaje de comisión correspondiente a la lista de precios seleccionada"));
  filtro().moneda(pct, pagos ? 5 : 2);
  filtro().resaltarAlEntrar(pct);
  CamposFormulario::Valor_CampoMoneda(pct, Monto());
  auto* nuevo = new QPushButton(QStringLiteral("A&gregar"));
  nuevo->setObjectName(pagos ? QStringLiteral("bNuevoPago") : QStringLiteral("bNuevo"));
  // In a dialog, an auto-default button can answer the Enter key; with it off, Enter in the
  // percentage box does not write a line by accident.
  nuevo->setAutoDefault(false);
  auto* quitar = new QPushButton(QStringLiteral("&Quitar"));
  quitar->setObjectName(pagos ? QStringLiteral("bQuitarLineaComisionPago")
                              : QStringLiteral("bQuitarLineaComisionPrecio"));
  quitar->setAutoDefault(false);
  fila->addWidget(new QLabel(pagos ? QStringLiteral("Modo:") : QStringLiteral("Lista Precios:")));
  fila->addWidget(combo, 1);
  fila->addWidget(new QLabel(QStringLiteral("Porcentaje:")));
  fila->addWidget(pct);
  fila->addWidget(nuevo);
  fila->addWidget(quitar);
  v->addLayout(fila);
  auto* lista = new QTreeWidget;
  lista->setObjectName(pagos ? QStringLiteral("lvComisionPago") : QStringLiteral("lvComisionPrecio"));
  lista->setRootIsDecorated(false);
  lista->setHeaderLabels({QStringLiteral("Lista:"), QStringLiteral("Descripción:"), QStringLiteral("Pct.")});
  // The description column takes the spare width instead of the last one, which keeps the
  // percentage column narrow.
  lista->header()->setStretchLastSection(false);
  lista->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  v->addWidget(lista);
  connect(nuevo, &QPushButton::clicked, this, [this, pagos] { agregarLinea(pagos); });
  connect(quitar, &QPushButton::clicked, this, [this, pagos] { quitarLinea(pagos); });
  if (pagos) {
    cmbPago_ = combo;
    txtPorcentajePago_ = pct;
    bNuevoPago_ = nuevo;
    lvPago_ = lista;
  } else {
    cmbLista_ = combo;
    txtPorcentaje_ = pct;
    bNuevo_ = nuevo;
    lvPrecio_ = lista;
  }
}

// Returns a reference into tabla_, so changes through it edit the working copy directly. The clamp
// keeps the index in bounds but does not make a line tab meaningful: with tab 6 it would yield the
// fourth set, which is why the leave handlers check the tab first.
RangosComision& frmComisiones::rango() {
  const int t = std::clamp(tabActual_, 1, TablaComision::kTipos);
  return tabla_.Rangos[t - 1];
}

// A missing database or a failed read returns false without touching the codes on show; otherwise
// the base fills the code box.
bool frmComisiones::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  QStringList codigos;
  if (!db || !AlmacenTablasComisiones(*db).Codigos(codigos)) return false;
  return MostrarCodigos(codigos);
}

// Loads the scheme a.id, or prepares a new one when a.vAgregar is set, and shows the tab last
// used. It returns true only once the working copy has been replaced and painted.
bool frmComisiones::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return AvisarLecturaFallida(a, true);
  AlmacenTablasComisiones almacen(*db);
  // Reading goes into a copy, so a read that fails halfway leaves tabla_ as it was.
  TablaComision t = tabla_;
  const LecturaFicha r = almacen.Leer(a.id, a.vAgregar, t);
  // A scheme whose segments could not be read is not shown, and the user
  // is told even when the code box only probes it: offered as a new one or
  // saved, it would rewrite them from the templates.
  if (r == LecturaFicha::Error) {
    a.AvisarError = true;
    AvisarLecturaFallida(a, true);
    return false;
  }
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, false);
  tabla_ = t;
  // The length limit is set before the text, and only when the store knows a positive length.
  if (a.LlenarCampos) {
    if (almacen.LongitudDescripcion() > 0) descripcion_->setMaxLength(almacen.LongitudDescripcion());
    descripcion_->setText(tabla_.Descripcion);
  }
  // Must precede the next two calls: both consult Agregar(), one to disable the line tabs and the
  // other to move a new scheme off them.
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  Tab1_Click(tabActual_);
  return true;
}

// Shows or hides the fields and brings the enabled state into line with the right to edit and with
// the add mode. The pointer checks let it run before the widgets exist. Hiding also resets the
// range sets, so nothing of the previous scheme stays in the working copy.
void frmComisiones::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  const bool editar = PermitirEdicion();
  if (descripcion_) descripcion_->setReadOnly(!editar);
  for (QWidget* p : pb_)
    if (p) p->setEnabled(editar);
  if (tab1_) {
    tab1_->setVisible(mostrar);
    // The lines are written at once under the scheme's code: a scheme that
    // is not stored yet has none.
    tab1_->setTabEnabled(kTabPrecios - 1, !Agregar());
    tab1_->setTabEnabled(kTabPagos - 1, !Agregar());
  }
  if (!mostrar) {
    MostrarPanel(tabActual_, true);
    tabla_.InicializarRangos();
  }
  // The code box is locked while a scheme is on show and freed once the fields are hidden, so the
  // code cannot change under the data being edited.
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

void frmComisiones::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

// Selects a tab by its number from 1 to 6, clamping others: 0 becomes 1 and 9 becomes 6. While a
// scheme is being added, 5 and 6 lead back to tab 1, because lines need a stored scheme.
void frmComisiones::Tab1_Click(int tab) {
  tab = std::clamp(tab, 1, kTabPagos);
  if (Agregar() && tab >= kTabPrecios) tab = 1;
  tabActual_ = tab;
  // Keeps the currentChanged handler from calling this method again while the bar is moved to
  // match.
  llenando_ = true;
  tab1_->setCurrentIndex(tab - 1);
  llenando_ = false;
  MostrarPanel(tab, false);
}

// Leaves one panel visible, or none when ocultar is set, and fills the one shown. Tabs 1 to 4 give
// panel 0, tab 5 gives panel 1 and tab 6 gives panel 2; -1 matches no panel and hides all three.
void frmComisiones::MostrarPanel(int tab, bool ocultar) {
  const int panel = ocultar ? -1 : tab <= TablaComision::kTipos ? 0 : tab == kTabPrecios ? 1 : 2;
  for (int i = 0; i < 3; ++i) {
    if (!pb_[i]) continue;
    pb_[i]->setVisible(i == panel);
    // Panels out of view are disabled too, and the visible one accepts input only with the right
    // to edit.
    pb_[i]->setEnabled(i == panel && PermitirEdicion());
  }
  if (ocultar) return;
  if (tab <= TablaComision::kTipos) chkAplica_->setText(QString::fromUtf8(kCaptionesAplica[tab - 1]));
  LlenarPanel(tab);
}

void frmComisiones::LlenarPanel(int tab) {
  if (tab <= TablaComision::kTipos)
    LlenarRangos(tab);
  else
    LlenarLineas(tab == kTabPagos);
}

// Paints the set of a range tab into the shared widgets. It is also the last step of each edit, so
// what the boxes show comes from the set and not from what was typed.
void frmComisiones::LlenarRangos(int tab) {
  RangosComision& r = tabla_.Rangos[tab - 1];
  const bool dias = TablaComision::EsDias(tab);
  // A set that is not applied always shows its template.
  if (!r.Aplica) r.Inicializar(dias);
  // The filter is exchanged before the texts are written, so the new values meet the filter of
  // their own kind.
  if (dias != diasEnHasta_) configurarCajasHasta(dias);
  llenando_ = true;
  chkAplica_->setChecked(r.Aplica);
  chkPorcentaje_->setChecked(r.EsPorcentaje);
  // The clamp keeps the index within the list whatever the set holds; 5 segments, if the list has
  // that many, select index 4.
  cmbRenglones_->setCurrentIndex(std::clamp(r.Renglones, 1, RangosComision::kSegmentos) - 1);
  const QString mascara = filtro().ajustes().sDefaultMascaraMoneda;
  if (dias) {
    lbTitulo_[0]->setText(QStringLiteral("DESDE (Día)"));
    lbTitulo_[1]->setText(QStringLiteral("HASTA (Día)"));
  } else {
    lbTitulo_[0]->setText(QStringLiteral("DESDE") + sufijoMoneda_);
    lbTitulo_[1]->setText(QStringLiteral("HASTA") + sufijoMoneda_);
  }
  lbTitulo_[2]->setText((dias ? QStringLiteral("REBAJA") : QStringLiteral("COMISION")) +
                        (r.EsPorcentaje ? QStringLiteral(" (%)") : sufijoMoneda_));
  for (int i = 0; i < RangosComision::kSegmentos; ++i) {
    // Days are written as plain whole numbers, while amounts go through the currency mask.
    if (dias) {
      desde_[i]->setText(QString::number(r.Desde[i].aEntero64()));
      hasta_[i]->setText(QString::number(r.Hasta[i].aEntero64()));
    } else {
      desde_[i]->setText(FormatoValores::formatear(r.Desde[i], mascara));
      hasta_[i]->setText(FormatoValores::formatear(r.Hasta[i], mascara));
    }
    valor_[i]->setText(FormatoValores::formatear(r.Valor[i], mascara));
    // A row is in use when the set is applied and its index is below the number of segments: with
    // 3 segments, rows 0, 1 and 2 appear and the rest are hidden and disabled.
    const bool enUso = r.Aplica && i < r.Renglones;
    for (QLineEdit* c : {desde_[i], hasta_[i], valor_[i]}) {
      c->setVisible(enUso);
      c->setEnabled(enUso);
    }
  }
  for (QWidget* w : {static_cast<QWidget*>(chkPorcentaje_), static_cast<QWidget*>(lblRenglones_),
                     static_cast<QWidget*>(cmbRenglones_), static_cast<QWidget*>(lbTitulo_[0]),
                     static_cast<QWidget*>(lbTitulo_[1]), static_cast<QWidget*>(lbTitulo_[2])})
    w->setVisible(r.Aplica);
  chkAplica_->setVisible(true);
  llenando_ = false;
  // Cleared at the very end, so a mark left by the fill itself does not survive and merely leaving
  // a box changes nothing.
  cajaModificada_ = nullptr;
}

// Applies an upper bound when its box is left, provided the user typed in that very box and a
// range tab is current. Passing through with the Tab key therefore does not rewrite an amount from
// its formatted text.
void frmComisiones::alSalirHasta(int i) {
  if (llenando_ || cajaModificada_ != hasta_[i] || tabActual_ > TablaComision::kTipos) return;
  RangosComision& r = rango();
  // A refused value is signalled with a beep. The chain is rebuilt and the panel repainted in
  // either case, so the box ends up showing what the set holds.
  if (!r.AsignarHasta(i, leerMonto(hasta_[i]))) CamposFormulario::pitar();
  r.Encadenar(i);
  LlenarRangos(tabActual_);
}

// The same steps for the commission or rebate of a segment.
void frmComisiones::alSalirValor(int i) {
  if (llenando_ || cajaModificada_ != valor_[i] || tabActual_ > TablaComision::kTipos) return;
  RangosComision& r = rango();
  if (!r.AsignarValor(i, leerMonto(valor_[i]))) CamposFormulario::pitar();
  r.Encadenar(i);
  LlenarRangos(tabActual_);
}

// Reloads both the choices and the stored lines of a line tab. The combo returns to its first
// entry each time, also after a line has been added or removed.
void frmComisiones::LlenarLineas(bool pagos) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  AlmacenTablasComisiones almacen(*db);
  QStringList codigos;
  QComboBox* combo = pagos ? cmbPago_ : cmbLista_;
  const bool hay = pagos ? almacen.CodigosFormasDePago(codigos) : almacen.CodigosListas(codigos);
  combo->clear();
  // With no price list or payment form to choose from, the tab has nothing to offer, so its panel
  // is hidden after a beep.
  if (!hay || codigos.isEmpty()) {
    CamposFormulario::pitar();
    MostrarPanel(tabActual_, true);
    return;
  }
  combo->addItems(codigos);
  combo->setCurrentIndex(0);
  QList<LineaComision> lineas;
  QTreeWidget* lista = pagos ? lvPago_ : lvPrecio_;
  // Emptied before reading, so a failed read leaves an empty list and not the lines of another
  // scheme.
  lista->clear();
  if (!(pagos ? almacen.LineasPago(CodigoActual(), lineas) : almacen.LineasPrecio(CodigoActual(), lineas))) return;
  const QString mascara = filtro().ajustes().sDefaultMascaraMoneda;
  for (const LineaComision& l : lineas) {
    // The line holds the percentage as a fraction: 0.05 is shown as 5, formatted with the currency
    // mask.
    auto* item = new QTreeWidgetItem(
        lista, {l.Codigo, l.Descripcion, FormatoValores::formatear(l.Porcentaje * 100, mascara)});
    // The code is kept with a "_" in front, which quitarLinea strips again; the two have to change
    // together.
    item->setData(0, Qt::UserRole, QStringLiteral("_") + l.Codigo);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void frmComisiones::bNuevo_Click() { agregarLinea(false); }
void frmComisiones::bNuevoPago_Click() { agregarLinea(true); }
void frmComisiones::bQuitarLineaComisionPrecio_Click() { quitarLinea(false); }
void frmComisiones::bQuitarLineaComisionPago_Click() { quitarLinea(true); }

// Writes a line straight to the database under the current code, without waiting for the card to
// be saved. It does nothing without a database, without the right to edit or with no scheme on
// show.
void frmComisiones::agregarLinea(bool pagos) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db || !PermitirEdicion() || !CampoMostrar()) return;
  QComboBox* combo = pagos ? cmbPago_ : cmbLista_;
  QLineEdit* caja = pagos ? txtPorcentajePago_ : txtPorcentaje_;
  // Runs the pending validation of the box first, so the percentage is read after its filter has
  // dealt with the typed text.
  filtro().validar(caja);
  AlmacenTablasComisiones almacen(*db);
  const Monto p = leerMonto(caja);
  const AlmacenTablasComisiones::Linea r = pagos ? almacen.AgregarPago(CodigoActual(), combo->currentText(), p)
                                                 : almacen.AgregarPrecio(CodigoActual(), combo->currentText(), p);
  switch (r) {
    case AlmacenTablasComisiones::Linea::Agregada:
      LlenarLineas(pagos);
      CamposFormulario::pitar();
      return;
    case AlmacenTablasComisiones::Linea::SinTabla:
      // The scheme is gone (another station deleted it) or not saved yet.
      ServicioMensajes::MsgBox(cadena(kErrorAgregar, "Error al intentar agregar un nuevo registro") +
                                   QStringLiteral("\nGuarde primero el esquema de comisiones."),
                               vb::Exclamation, windowTitle());
      return;
    // A duplicate and a failed write share one message; the focus goes to the combo so another
    // entry can be chosen.
    case AlmacenTablasComisiones::Linea::Repetida:
    case AlmacenTablasComisiones::Linea::Fallida:
      ServicioMensajes::MsgBox(
          pagos ? QStringLiteral("No se puede agregar este instrumento de pago. Verifique que el mismo ya no se "
                                 "encuentre en la lista.")
                : QStringLiteral("No se puede agregar Lista de Precios. Verifique que la misma no se encuentre en la "
                                 "lista de comisiones."),
          vb::Exclamation, windowTitle());
      combo->setFocus(Qt::OtherFocusReason);
      return;
  }
}

// Deletes the selected line from the database at once, without asking for confirmation, and
// reloads the list when the store reports success.
void frmComisiones::quitarLinea(bool pagos) {
  if (!PermitirEdicion()) {
    CamposFormulario::pitar();
    return;
  }
  QTreeWidget* lista = pagos ? lvPago_ : lvPrecio_;
  QTreeWidgetItem* item = lista->currentItem();
  // A tree can have a current item that is not selected, so both are required before anything is
  // deleted.
  if (!item || !item->isSelected()) {
    ServicioMensajes::MsgBox(QStringLiteral("Seleccione primero un elemento de la lista"), vb::Exclamation,
                             windowTitle());
    return;
  }
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  // Drops the leading "_": "_A1" gives the code "A1".
  const QString clave = item->data(0, Qt::UserRole).toString().mid(1);
  AlmacenTablasComisiones almacen(*db);
  if (pagos ? almacen.QuitarPago(CodigoActual(), clave) : almacen.QuitarPrecio(CodigoActual(), clave))
    LlenarLineas(pagos);
}

// Checks the name, applies the box still being edited and stores the name with the range sets.
// False means that the scheme was not saved; the lines of the last two tabs take no part, as they
// are already written.
bool frmComisiones::Local_GuardarRegistro() {
  descripcion_->setText(AlmacenTablasComisiones::NormalizarDescripcion(descripcion_->text()));
  if (descripcion_->text().isEmpty()) {
    descripcion_->setFocus(Qt::OtherFocusReason);
    QString etiqueta = cadena(TextosFichas::kCaptionDescripcion, "Descripción:");
    // The caption is reused inside the message, so "Descripción:" loses its colon.
    etiqueta.remove(QLatin1Char(':'));
    BalonesEdicion::XP_MessageBoxBalon(
        descripcion_, cadena(kDebeIngresar, "Debe ingresar un valor en el campo ") + etiqueta, windowTitle(), 48);
    return false;
  }
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  // The box being left applies its change before the scheme is written.
  if (QWidget* foco = focusWidget(); foco && pb_[0]->isAncestorOf(foco)) filtro().validar(foco);
  // Copied after the validation above, so the last segment typed is included. The code and name go
  // into the copy, and tabla_ stays unchanged if the store refuses.
  TablaComision t = tabla_;
  t.idTablaComision = CodigoActual();
  t.Descripcion = descripcion_->text();
  AlmacenTablasComisiones almacen(*db);
  // Decides between inserting and updating, and later selects the matching error text.
  const bool nuevo = Agregar();
  switch (almacen.Guardar(t, nuevo)) {
    case AlmacenTablasComisiones::Guardado::Guardado:
      // Reached after an insertion and after an update alike; the base receives the code trimmed
      // and in capitals.
      RegistroAgregado(t.idTablaComision.trimmed().toUpper());
      return true;
    case AlmacenTablasComisiones::Guardado::SinDescripcion:
      return false;
    case AlmacenTablasComisiones::Guardado::NoExiste:
      // Another station deleted the scheme meanwhile: nothing was written,
      // and the user is told so.
      ServicioMensajes::MsgBox(cadena(kErrorActualizar, "Error al intentar actualizar esta ficha o registro") +
                                   QStringLiteral("\nEl esquema de comisiones ya no existe."),
                               vb::Exclamation, windowTitle());
      return false;
    case AlmacenTablasComisiones::Guardado::Fallido:
      ServicioMensajes::MsgBox(cadena(nuevo ? kErrorAgregar : kErrorActualizar,
                                      nuevo ? "Error al intentar agregar un nuevo registro"
                                            : "Error al intentar actualizar esta ficha o registro") +
                                   (almacen.UltimoError().isEmpty() ? QString()
                                                                    : QLatin1Char('\n') + almacen.UltimoError()),
                               vb::Exclamation, windowTitle());
      return false;
  }
  return false;
}

// Deletes the current scheme and returns true only when the store reports it as deleted. The
// default scheme gets an explanation of its own.
bool frmComisiones::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenTablasComisiones almacen(*db);
  switch (almacen.Eliminar(CodigoActual())) {
    case AlmacenTablasComisiones::Eliminacion::Eliminado:
      return true;
    case AlmacenTablasComisiones::Eliminacion::Predeterminado:
      ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoEliminarPredeterminado) + QLatin1Char('\n') +
                                   TextosFichas::texto(TextosFichas::kCambiarDatosPredeterminado),
                               vb::Exclamation, windowTitle());
      return false;
    // A scheme that no longer exists is reported like a failed deletion, with the store's error
    // text added on a second line when there is one.
    case AlmacenTablasComisiones::Eliminacion::NoExiste:
    case AlmacenTablasComisiones::Eliminacion::Fallido:
      ServicioMensajes::MsgBox(cadena(kErrorEliminar, "Error al intentar eliminar una ficha o registros de la base "
                                                      "de datos") +
                                   (almacen.UltimoError().isEmpty() ? QString()
                                                                    : QLatin1Char('\n') + almacen.UltimoError()),
                               vb::Exclamation, windowTitle());
      return false;
  }
  return false;
}
