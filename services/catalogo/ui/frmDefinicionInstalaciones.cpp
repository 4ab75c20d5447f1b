/*
 * Shows the categories of one service item beside the articles each offers, and writes every edit
 * straight to the database through AlmacenInstalaciones, a short-lived store built for each
 * operation. Local_LlenarForm opens a service and sets servicio_, the code the reads and writes
 * work on; CargarCategorias then rebuilds the left list and clickCategoria fills the right one.
 * Two numbers steer the editing: seleccionada_ is the category being modified (-1 for a new one)
 * and ancla_ the category last clicked or loaded. Changes to categories or added candidates end in
 * a reload from the database, so the lists show what was stored.
 */
#include "catalogo/ui/frmDefinicionInstalaciones.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "IServicioReportes.h"
#include "busqueda/basBusquedaTouch.h"
#include "busqueda/IVentanaBusquedaTouch.h"
#include "catalogo/AlmacenInstalaciones.h"
#include "catalogo/ModalidadCantidadInstalacion.h"
#include "clsDB.h"
#include "dialogos/DialogosInstalados.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "fichas/ArgumentosAbrirFicha.h"
#include "fichas/ui/AperturaFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "fichas/ui/CamposFicha.h"
#include "listas/ui/CombosFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "ui/ventanas/IconosForm.h"

namespace {

constexpr qint16 kReporte = 112;
const char* const kNombreReporte = "Servicios - Plantillas de Instalaciones";
// Set as the box's maximum length, which QLineEdit applies to setText as well as to typing.
constexpr int kLargoEtiqueta = 50;

QString producto() { return QCoreApplication::applicationName(); }

// The resource text wins; the fixed title is used when the resource comes back empty.
QString titulo() {
  const QString t = Core::CargarTextoRecurso(frmDefinicionInstalaciones::kPermiso);
  return t.isEmpty() ? QStringLiteral("Servicios Compuestos Personalizables") : t;
}

// Describes the card to FichaEstandar: rows of Items keyed by idItem, codes of up to 20
// characters, and a look-up narrowed to TipoItem 2. PreguntarAgregar is off because
// Local_LlenarForm refuses to add items.
FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  // The code box searches the service items with the item card's look-up.
  d.Ficha = frmDefinicionInstalaciones::kFichaItems;
  d.Permiso = frmDefinicionInstalaciones::kPermiso;
  d.Tabla = QStringLiteral("Items");
  d.CampoClave = QStringLiteral("idItem");
  d.LongitudCodigo = 20;
  d.PreguntarAgregar = false;
  FiltroBusqueda servicios;
  servicios.columna = QStringLiteral("TipoItem");
  servicios.valor = 2;
  d.Busqueda.Filtros << servicios;
  return d;
}

// A pixel is 15 twips at 96 dpi (1440 / 96). The integer division drops the remainder: 1348 twips
// give 89 pixels.
int pixeles(int twips) { return twips / 15; }

// Row keys are stored as "_" plus the number or code, so the first character is dropped: "_3"
// gives "3". A null row gives an empty string, whose toInt() is 0.
QString clave(const QTreeWidgetItem* i) { return i ? i->data(0, CamposFicha::kRolClave).toString().mid(1) : QString(); }

}  // namespace

frmDefinicionInstalaciones::frmDefinicionInstalaciones(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmDefinicionInstalaciones"));
  setWindowTitle(titulo());
  IconosForm::EstablecerIconoFormulario(this);
  DejarRegistro(false);
  // The window's own right both opens it and edits the templates.
  PermitirEdicion(PermisoOK());
  PermitirAgregar(PermisoOK());
  PermitirEliminar(PermisoOK());
  // Default picker: it succeeds only when the search was accepted and brought a code. The second
  // value the search hands back is not used.
  selector_ = [](QWidget* dueno, QString& idItem) {
    QString secundario;
    return basBusquedaTouch::BusquedaTouch(idItem, IVentanaBusquedaTouch::kItems2, dueno, secundario) &&
           !idItem.isEmpty();
  };

  auto* g = new QGridLayout(marcoCampos());
  g->setContentsMargins(0, 0, 0, 0);
  // Every label made here also joins campos_, so local_MostrarCampos shows and hides it together
  // with the fields.
  auto etiqueta = [&](const QString& t, const char* nombre) {
    auto* l = new QLabel(t);
    l->setObjectName(QString::fromLatin1(nombre));
    campos_ << l;
    return l;
  };
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setReadOnly(true);
  g->addWidget(etiqueta(QString::fromUtf8("Descripción:"), "lbl_4"), 0, 0, Qt::AlignRight);
  g->addWidget(descripcion_, 0, 1);

  categorias_ = new QTreeWidget;
  categorias_->setObjectName(QStringLiteral("lvCat"));
  categorias_->setRootIsDecorated(false);
  categorias_->setHeaderLabels({QStringLiteral("Orden"), QString::fromUtf8("Título Categoría"),
                                QStringLiteral("Medida"), QStringLiteral("Opc.")});
  // The fixed widths are only a fallback for when CargarListView reports false.
  if (!ZelC_ConfiguracionesVentana::CargarListView(categorias_)) {
    const int anchosCat[] = {750, 1348, 870, 750};
    for (int c = 0; c < 4; ++c) categorias_->header()->resizeSection(c, pixeles(anchosCat[c]));
  }
  candidatos_ = new QTreeWidget;
  candidatos_->setObjectName(QStringLiteral("lvDetalleCategoria"));
  candidatos_->setRootIsDecorated(false);
  candidatos_->setHeaderLabels({QStringLiteral("Item"), QString::fromUtf8("Descripción")});
  if (!ZelC_ConfiguracionesVentana::CargarListView(candidatos_)) {
    candidatos_->header()->resizeSection(0, pixeles(1963));
    candidatos_->header()->resizeSection(1, pixeles(4830));
  }
  g->addWidget(etiqueta(QString::fromUtf8("Categorías o componentes de la Instalación:"), "lbl_2"), 1, 0);
  g->addWidget(etiqueta(QString::fromUtf8("Items asignados como opciones de la categoría seleccionada:"), "lbl_3"),
               1, 1);
  g->addWidget(categorias_, 2, 0);
  g->addWidget(candidatos_, 2, 1);
  g->setRowStretch(2, 1);
  g->setColumnStretch(0, 3);
  g->setColumnStretch(1, 5);
  // Room for the four default columns plus 8 pixels: 3718 twips give 247, so the minimum is 255.
  categorias_->setMinimumWidth(pixeles(750 + 1348 + 870 + 750) + 8);

  // The edit area of a category.
  panel_ = new QWidget;
  panel_->setObjectName(QStringLiteral("pbPanelIngresar"));
  auto* p = new QGridLayout(panel_);
  p->setContentsMargins(0, 0, 0, 0);
  captionEdicion_ = new QLabel(QString::fromUtf8("Agregar Nueva Categoría:"));
  captionEdicion_->setObjectName(QStringLiteral("lbl_0"));
  etiqueta_ = new QLineEdit;
  etiqueta_->setObjectName(QStringLiteral("txtEtiqueta"));
  etiqueta_->setMaxLength(kLargoEtiqueta);
  p->addWidget(captionEdicion_, 0, 0, 1, 4);
  p->addWidget(new QLabel(QStringLiteral("Etiqueta:")), 1, 0);
  p->addWidget(etiqueta_, 1, 1, 1, 3);
  p->addWidget(new QLabel(QStringLiteral("Medida:")), 2, 0);
  auto* grupo = new QButtonGroup(this);
  auto* filaModos = new QHBoxLayout;
  // The button's index is the quantity mode itself. modos_ has five places, so kModos must not
  // grow past five without enlarging the array in the header.
  for (int i = 0; i < ModalidadCantidadInstalacion::kModos; ++i) {
    auto* r = new QRadioButton(ModalidadCantidadInstalacion::Opcion(i));
    r->setObjectName(QStringLiteral("OpModoCantidad_%1").arg(i));
    grupo->addButton(r, i);
    filaModos->addWidget(r);
    modos_[static_cast<size_t>(i)] = r;
    // clicked comes from the user's action and not from setChecked, so code that checks a button
    // must set modo_ itself, as ModalidadSeleccionada does.
    connect(r, &QRadioButton::clicked, this, [this, i] { modo_ = i; });
    r->installEventFilter(this);
  }
  modos_[0]->setChecked(true);
  p->addLayout(filaModos, 2, 1, 1, 3);
  requerido_ = new QCheckBox(QStringLiteral("Requerido"));
  requerido_->setObjectName(QStringLiteral("chkCat_0"));
  presupuesto_ = new QCheckBox(QStringLiteral("Mostrar en Presupuesto"));
  presupuesto_->setObjectName(QStringLiteral("chkCat_2"));
  for (QCheckBox* c : {requerido_, presupuesto_}) c->installEventFilter(this);
  agregar_ = new QPushButton;
  agregar_->setObjectName(QStringLiteral("bAgregar"));
  agregar_->setToolTip(QString::fromUtf8("Nueva categoría"));
  modificar_ = new QPushButton;
  modificar_->setObjectName(QStringLiteral("bModificar"));
  modificar_->setToolTip(QString::fromUtf8("Guardar la categoría"));
  quitar_ = new QPushButton;
  quitar_->setObjectName(QStringLiteral("bQuitar"));
  quitar_->setToolTip(QString::fromUtf8("Quitar la categoría"));
  CodeJockDrawable::AsignarIconoControl(agregar_, 53, TamanoBaseIcono16);
  CodeJockDrawable::AsignarIconoControl(modificar_, 108, TamanoBaseIcono16);
  CodeJockDrawable::AsignarIconoControl(quitar_, 54, TamanoBaseIcono16);
  auto* filaBotones = new QHBoxLayout;
  filaBotones->addWidget(requerido_);
  filaBotones->addWidget(presupuesto_);
  filaBotones->addStretch(1);
  filaBotones->addWidget(agregar_);
  filaBotones->addWidget(modificar_);
  filaBotones->addWidget(quitar_);
  p->addLayout(filaBotones, 3, 0, 1, 4);
  p->setColumnStretch(1, 1);
  g->addWidget(panel_, 3, 0, Qt::AlignTop);

  // The candidate buttons, under the candidate list.
  panelItem_ = new QWidget;
  panelItem_->setObjectName(QStringLiteral("pbItem"));
  auto* pi = new QGridLayout(panelItem_);
  pi->setContentsMargins(0, 0, 0, 0);
  pi->addWidget(new QLabel(QString::fromUtf8("Modificar opciones de la Categoría seleccionada:")), 0, 0, 1, 3);
  agregarItem_ = new QPushButton(QStringLiteral("&Agregar Item"));
  agregarItem_->setObjectName(QStringLiteral("bAgregarQuitar_0"));
  quitarItem_ = new QPushButton(QStringLiteral("&Quitar Item"));
  quitarItem_->setObjectName(QStringLiteral("bAgregarQuitar_1"));
  pi->addWidget(agregarItem_, 1, 0);
  pi->addWidget(quitarItem_, 1, 1);
  pi->setColumnStretch(2, 1);
  g->addWidget(panelItem_, 3, 1, Qt::AlignTop);
  // Stays hidden until OrdenSeleccionado has read a category, since a candidate needs one to
  // belong to.
  panelItem_->setVisible(false);

  emitir_ = new QPushButton(QStringLiteral("&Imprimir Listado"));
  emitir_->setObjectName(QStringLiteral("bEmitir"));
  items_ = new QPushButton(QStringLiteral("&Ficha Items"));
  items_->setObjectName(QStringLiteral("cmdItems"));
  botonera()->insertWidget(0, emitir_);
  botonera()->insertWidget(1, items_);
  const QString cerrar = Core::CargarTextoRecurso(103);
  bCancelar()->setText(cerrar.isEmpty() ? QStringLiteral("&Cerrar") : cerrar);

  connect(categorias_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) {
    bool ok = false;
    const qint32 n = clave(i).toInt(&ok);
    if (ok) clickCategoria(n);
  });
  connect(agregar_, &QPushButton::clicked, this, &frmDefinicionInstalaciones::NuevaCategoria);
  connect(modificar_, &QPushButton::clicked, this, &frmDefinicionInstalaciones::GuardarCategoria);
  connect(quitar_, &QPushButton::clicked, this, &frmDefinicionInstalaciones::QuitarCategoria);
  connect(agregarItem_, &QPushButton::clicked, this, &frmDefinicionInstalaciones::AgregarCandidato);
  connect(quitarItem_, &QPushButton::clicked, this, &frmDefinicionInstalaciones::QuitarCandidato);
  connect(emitir_, &QPushButton::clicked, this, &frmDefinicionInstalaciones::Imprimir);
  connect(items_, &QPushButton::clicked, this, [this] {
    ArgumentosAbrirFicha a;
    a.Ficha = kFichaItems;
    a.FPadre = this;
    AperturaFichas::AbrirFichaPorNumero(a);
  });
  // Lets eventFilter select the whole label when the box gains focus.
  etiqueta_->installEventFilter(this);
  // The box trims its own text: the handler goes with the box, not with the
  // window, whose base hides it (and so ends the box's editing) once the
  // window's own part is gone.
  connect(etiqueta_, &QLineEdit::editingFinished, etiqueta_, [e = etiqueta_] { e->setText(e->text().trimmed()); });
  // panel_ and panelItem_ stay out of campos_ because their visibility also depends on the editing
  // right. items_ is left out too, so the items card can be opened with no service loaded.
  campos_ << descripcion_ << categorias_ << candidatos_ << emitir_;

  // Must come after the controls are built, since it writes to the caption, the label box, the
  // check boxes and panelItem_.
  OrdenSeleccionado(-1);
  if (PermisoOK()) local_MostrarCampos(false);
  // Wider than the smallest size so that both lists and the edit area show
  // without scrolling; still within a 1366x768 screen.
  resize(1040, 540);
  // 12000 x 5985 twips are 800 x 399 pixels; less 40 each way, the smallest size is 760 x 359.
  setMinimumSize(pixeles(12000) - 40, pixeles(5985) - 40);
  // Comes after resize so that the default size does not overwrite what is loaded here.
  if (PermisoOK()) ZelC_ConfiguracionesVentana::CargarVentana(this);
}

// The lists can still be read here: Qt deletes child widgets in the base destructor, which runs
// after this body.
frmDefinicionInstalaciones::~frmDefinicionInstalaciones() {
  ZelC_ConfiguracionesVentana::GuardarListView(categorias_);
  ZelC_ConfiguracionesVentana::GuardarListView(candidatos_);
  if (PermisoOK()) ZelC_ConfiguracionesVentana::GuardarVentana(this);
}

// Asked for anew at each use and not kept; it may be null, so callers test it before building a
// store.
clsDB* frmDefinicionInstalaciones::db() const { return Core::BaseDatosAplicacion(); }

void frmDefinicionInstalaciones::avisar(const QString& texto, const QString& t) {
  ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Exclamation, t.isEmpty() ? producto() : t);
}

// Gate for every write. Only the missing right is announced; with no service on show the answer is
// a silent false. servicio_ is tested as well because a failed load clears it.
bool frmDefinicionInstalaciones::puedeEditar() {
  if (PermitirEdicion() && CampoMostrar() && !servicio_.isEmpty()) return true;
  if (!PermitirEdicion()) avisar(TextoRechazoInstalacion(RechazoInstalacion::SinEdicion));
  return false;
}

// Refills the code combo with the service items and puts back the text it held. False means no
// database, a failed fill or an empty list; only the empty list is explained to the user here.
bool frmDefinicionInstalaciones::LlenarCodigo() {
  clsDB* d = db();
  if (!d) return false;
  const QString texto = CodigoActual();
  if (!CombosFicha::LlenarComboCodigo(cmbCodigo(), AlmacenInstalaciones::SQLCodigos(d->Sintaxis()),
                                      QStringLiteral("idItem"), true, false, 0, false, false, d))
    return false;
  CamposFormulario::ponerTexto(cmbCodigo(), texto);
  if (cmbCodigo()->count() > 0) return true;
  // Only service items are customised here: say where one is made.
  avisar(QStringLiteral("No hay items de servicio que personalizar. Cree primero un item de servicio en la ficha "
                        "«Items» de la pestaña «Inventario»."));
  return false;
}

void frmDefinicionInstalaciones::cmbCodigo_Validate(bool& Cancel) {
  CajaCodigo::CampoCodigoValidateExistente(*this, Cancel);
}

// Loads a service in a fixed order: read and check it, set servicio_, reset the selection, then
// read the categories, which are looked up by servicio_. The fields are shown only once that last
// read succeeds; if it fails, servicio_ is cleared so that puedeEditar refuses to write.
bool frmDefinicionInstalaciones::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* d = db();
  // The card never creates items.
  if (!d || a.vAgregar) return false;
  ServicioInstalacion s;
  RechazoInstalacion rechazo = RechazoInstalacion::Ninguno;
  switch (AlmacenInstalaciones(*d).LeerServicio(a.id, s, rechazo)) {
    case LecturaFicha::Error: return AvisarLecturaFallida(a, true);
    case LecturaFicha::NoExiste: return false;
    case LecturaFicha::Leido: break;
  }
  if (rechazo != RechazoInstalacion::Ninguno) {
    avisar(TextoRechazoInstalacion(rechazo));
    return false;
  }
  if (a.LlenarCampos) descripcion_->setText(s.Descripcion);
  Agregar(false);
  servicio_ = s.idItem;
  // The anchor belonged to the service shown before; its number means nothing in this one.
  ancla_ = 0;
  candidatos_->clear();
  OrdenSeleccionado(-1);
  const bool ok = CargarCategorias(QString());
  if (ok) local_MostrarCampos(true);
  else servicio_.clear();
  return ok;
}

// Rebuilds the list and selects the category whose number is given as text, or the first one when
// the text is empty or matches no row. An empty template counts as success; false means no
// database or a failed read.
bool frmDefinicionInstalaciones::CargarCategorias(const QString& seleccionar) {
  categorias_->clear();
  clsDB* d = db();
  std::vector<CategoriaInstalacion> lista;
  if (!d || !AlmacenInstalaciones(*d).Categorias(servicio_, lista)) return false;
  QTreeWidgetItem* elegido = nullptr;
  for (const CategoriaInstalacion& c : lista) {
    auto* fila = new QTreeWidgetItem(categorias_);
    const QString n = QString::number(c.Orden);
    fila->setData(0, CamposFicha::kRolClave, QStringLiteral("_") + n);
    fila->setText(0, n);
    fila->setText(1, c.Etiqueta);
    fila->setText(2, ModalidadCantidadInstalacion::TextoLista(c.ModalidadCantidad));
    // The "Opc." column is the reverse of Requerido: an optional category shows "Si", a required
    // one a blank.
    fila->setText(3, c.Requerido ? QStringLiteral(" ") : QStringLiteral("Si"));
    if (!seleccionar.isEmpty() && n == seleccionar.trimmed()) elegido = fila;
  }
  // topLevelItem(0) is null on an empty list, which the next test relies on.
  if (!elegido) elegido = categorias_->topLevelItem(0);
  if (!elegido) {
    // No category left: nothing may be written for a number the template
    // no longer has.
    candidatos_->clear();
    OrdenSeleccionado(-1);
    return true;
  }
  categorias_->setCurrentItem(elegido);
  categorias_->scrollToItem(elegido);
  clickCategoria(clave(elegido).toInt());
  return true;
}

// Clears before reading, so a failed read leaves an empty list and not the candidates of another
// category.
bool frmDefinicionInstalaciones::CargarItemsCategoria(qint32 orden) {
  candidatos_->clear();
  clsDB* d = db();
  std::vector<CandidatoInstalacion> lista;
  if (!d || !AlmacenInstalaciones(*d).Candidatos(servicio_, orden, lista)) return false;
  for (const CandidatoInstalacion& c : lista) {
    auto* fila = new QTreeWidgetItem(candidatos_);
    fila->setData(0, CamposFicha::kRolClave, QStringLiteral("_") + c.idItem);
    fila->setText(0, c.idItem);
    fila->setText(1, c.Descripcion);
  }
  return true;
}

// Fills the candidates and moves the anchor even while the fields are hidden, but loads the edit
// area only when they are on show. During a first load the area therefore stays ready for a new
// category while the first one's articles are listed.
void frmDefinicionInstalaciones::clickCategoria(qint32 orden) {
  CargarItemsCategoria(orden);
  ancla_ = orden;
  if (CampoMostrar()) OrdenSeleccionado(orden);
}

// A mode that Valida rejects is read as 0, so what gets stored is a valid mode or 0.
qint32 frmDefinicionInstalaciones::ModalidadSeleccionada() const {
  return ModalidadCantidadInstalacion::Valida(modo_) ? modo_ : 0;
}

// Sets the button and modo_ together, because setChecked does not emit clicked. The fallback to 0
// also keeps the index within modos_.
void frmDefinicionInstalaciones::ModalidadSeleccionada(qint32 modo) {
  const qint32 m = ModalidadCantidadInstalacion::Valida(modo) ? modo : 0;
  modos_[static_cast<size_t>(m)]->setChecked(true);
  modo_ = m;
}

// seleccionada_ drops to -1 first and takes n only after the category has been read. If the read
// fails it stays -1, so removing and the candidate buttons do not act on a category that could not
// be loaded.
void frmDefinicionInstalaciones::OrdenSeleccionado(qint32 n) {
  captionEdicion_->setText(QString::fromUtf8("Agregar Nueva Categoría:"));
  seleccionada_ = -1;
  if (n != -1) {
    clsDB* d = db();
    CategoriaInstalacion c;
    if (d && AlmacenInstalaciones(*d).Categoria(servicio_, n, c) == LecturaFicha::Leido) {
      etiqueta_->setText(c.Etiqueta);
      requerido_->setChecked(c.Requerido);
      ModalidadSeleccionada(c.ModalidadCantidad);
      presupuesto_->setChecked(c.MostrarEnPresupuesto);
      captionEdicion_->setText(QString::fromUtf8("Modificar categoría seleccionada:"));
      seleccionada_ = n;
      // The candidate buttons only for whoever may edit.
      panelItem_->setVisible(PermitirEdicion());
    }
    return;
  }
  etiqueta_->clear();
  // A new category starts with both flags on. The quantity mode is not reset: it stays as last
  // chosen or loaded.
  requerido_->setChecked(true);
  presupuesto_->setChecked(true);
  // Skipped while the box is hidden, as when the constructor calls this.
  if (etiqueta_->isVisible()) etiqueta_->setFocus(Qt::OtherFocusReason);
  panelItem_->setVisible(false);
}

// Leaves ancla_ and the list's current row alone, so a category added next still goes in with the
// last clicked one as its anchor.
void frmDefinicionInstalaciones::NuevaCategoria() {
  OrdenSeleccionado(-1);
  if (etiqueta_->isVisible()) etiqueta_->setFocus(Qt::OtherFocusReason);
}

// Adds or modifies according to seleccionada_. With category 3 clicked, both numbers are 3 and
// saving modifies it; after "Nueva categoría" seleccionada_ is -1 and saving adds with anchor 3.
void frmDefinicionInstalaciones::GuardarCategoria() {
  if (!puedeEditar()) return;
  clsDB* d = db();
  if (!d) return;
  // Trimmed here as well, so the empty check and the stored label do not depend on editingFinished
  // having run.
  etiqueta_->setText(etiqueta_->text().trimmed());
  if (etiqueta_->text().isEmpty()) {
    BalonesEdicion::XP_MessageBoxBalon(etiqueta_, TextoRechazoInstalacion(RechazoInstalacion::EtiquetaVacia),
                                       QStringLiteral("Error de Validación"), 48);
    return;
  }
  CategoriaInstalacion c;
  c.Etiqueta = etiqueta_->text();
  c.Requerido = requerido_->isChecked();
  c.ModalidadCantidad = ModalidadSeleccionada();
  c.MostrarEnPresupuesto = presupuesto_->isChecked();
  AlmacenInstalaciones almacen(*d);
  RechazoInstalacion r;
  if (seleccionada_ == -1) {
    r = almacen.AgregarCategoria(servicio_, c, ancla_);
  } else {
    c.Orden = seleccionada_;
    r = almacen.ModificarCategoria(servicio_, c);
  }
  if (r != RechazoInstalacion::Ninguno) {
    // A database failure gets no message from this window; the other refusals are explained.
    if (r != RechazoInstalacion::FalloBD) avisar(TextoRechazoInstalacion(r));
    return;
  }
  // Relies on c.Orden holding the new number after an add; a number not in the list would select
  // the first row. The reload also moves ancla_ to the saved category, so several added in a row
  // are each anchored on the one before.
  CargarCategorias(QString::number(c.Orden));
  NuevaCategoria();
}

// Needs a category loaded in the edit area, not just a highlighted row. The question defaults to
// No, and after the removal the first remaining category is selected, or the area is emptied if
// none is left.
void frmDefinicionInstalaciones::QuitarCategoria() {
  if (!puedeEditar()) return;
  if (seleccionada_ == -1) {
    avisar(QString::fromUtf8("Favor seleccione primero un elemento de la lista de categorías"),
           QStringLiteral("No se puede quitar"));
    return;
  }
  if (ServicioMensajes::MsgBox(QString::fromUtf8("Seguro desea quitar esta categoría: ") + etiqueta_->text(),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, QStringLiteral("Confirmar")) != vb::Yes)
    return;
  clsDB* d = db();
  if (!d || AlmacenInstalaciones(*d).QuitarCategoria(servicio_, seleccionada_) != RechazoInstalacion::Ninguno) return;
  CargarCategorias(QString());
}

void frmDefinicionInstalaciones::AgregarCandidato() {
  if (!puedeEditar() || seleccionada_ == -1) return;
  clsDB* d = db();
  QString item;
  // selector_ can be set from outside and might be empty; calling an empty std::function throws. A
  // cancelled search or a blank code ends here without a message.
  if (!d || !selector_ || !selector_(this, item) || item.trimmed().isEmpty()) return;
  // The category may have gone while the search was open.
  const qint32 orden = seleccionada_;
  if (orden == -1) return;
  const RechazoInstalacion r = AlmacenInstalaciones(*d).AgregarCandidato(servicio_, orden, item);
  if (r != RechazoInstalacion::Ninguno) {
    if (r != RechazoInstalacion::FalloBD) avisar(TextoRechazoInstalacion(r));
    return;
  }
  RefrescarItemsCategoria(item.trimmed());
}

// Reloads the current category through clickCategoria, then highlights the given article. Case is
// ignored, so "ab1" finds "AB1". If the category could no longer be read, seleccionada_ is -1 and
// no row is highlighted.
void frmDefinicionInstalaciones::RefrescarItemsCategoria(const QString& idItem) {
  if (QTreeWidgetItem* c = categorias_->currentItem()) clickCategoria(clave(c).toInt());
  if (seleccionada_ == -1 || idItem.isEmpty()) return;
  for (int i = 0; i < candidatos_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* f = candidatos_->topLevelItem(i);
    if (clave(f).compare(idItem, Qt::CaseInsensitive) == 0) {
      candidatos_->setCurrentItem(f);
      candidatos_->scrollToItem(f);
      return;
    }
  }
}

void frmDefinicionInstalaciones::QuitarCandidato() {
  if (!puedeEditar() || seleccionada_ == -1) return;
  QTreeWidgetItem* f = candidatos_->currentItem();
  // In Qt a row can be current without being selected, so both are checked; otherwise an article
  // the user has not highlighted could be removed.
  if (!f || !f->isSelected()) {
    avisar(QStringLiteral("Favor seleccione un Item de la lista"));
    return;
  }
  const QString item = clave(f);
  if (ServicioMensajes::MsgBox(QString::fromUtf8("¿Seguro desea quitar este Item: ") + item +
                                   QStringLiteral(" de la lista?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               QString::fromUtf8("Confirmar eliminación")) != vb::Yes)
    return;
  clsDB* d = db();
  if (!d || AlmacenInstalaciones(*d).QuitarCandidato(servicio_, seleccionada_, item) != RechazoInstalacion::Ninguno)
    return;
  // Deleting a QTreeWidgetItem also takes it out of its tree, so no reload is needed. It happens
  // only after the database accepted the removal.
  delete f;
}

// Needs a service on show but not the editing right.
void frmDefinicionInstalaciones::Imprimir() {
  if (!CampoMostrar()) return;
  const std::shared_ptr<IServicioReportes> reportes = Servicio<IServicioReportes>();
  if (!reportes || !reportes->Disponible()) {
    ServicioMensajes::MsgBox(
        QString::fromUtf8("El reporte \"%1\" no está disponible en esta instalación.").arg(QString::fromUtf8(kNombreReporte)),
        vb::Information, windowTitle());
    return;
  }
  const qint32 opcion = DialogosInstalados::PromptOpciones(
      false, 2, 1, QString::fromUtf8("¿Qué datos desea mostrar?"),
      QString::fromUtf8("Sólo este servicio: ") + servicio_, QStringLiteral("Todos los servicios"));
  // Any other answer ends without printing.
  if (opcion != 1 && opcion != 2) return;
  IServicioReportes::Solicitud p;
  p.Numero = kReporte;
  p.Titulo = windowTitle();
  p.VistaPrevia = true;
  // Every service's definitions when the user chose them all.
  if (opcion == 1) p.Parametros.Codigo(QStringLiteral("idServicio"), servicio_);
  reportes->Reporte(p);
}

// Runs the base first and then hides its save and delete buttons, which have no use where each
// change is stored at once; the other order would let the base show them again.
void frmDefinicionInstalaciones::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  bGuardar()->setVisible(false);
  bEliminar()->setVisible(false);
  // Covers a call made before the constructor has built the edit area.
  if (!panel_) return;
  for (QWidget* w : campos_) w->setVisible(mostrar);
  panel_->setVisible(mostrar && PermitirEdicion());
  panel_->setEnabled(PermitirEdicion());
  descripcion_->setReadOnly(true);
  // Closing the service forgets its code and selection, so puedeEditar refuses until another is
  // loaded. panelItem_ is only hidden here; OrdenSeleccionado shows it again.
  if (!mostrar) {
    categorias_->clear();
    candidatos_->clear();
    servicio_.clear();
    seleccionada_ = -1;
    panelItem_->setVisible(false);
  }
  // The code is locked while a service is on show, so it cannot drift from servicio_.
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

// The last setFocus wins: the label box for whoever may edit, the read-only description otherwise.
void frmDefinicionInstalaciones::local_FocoPrimerCampo() {
  if (!CampoMostrar()) return;
  descripcion_->setFocus(Qt::OtherFocusReason);
  if (PermitirEdicion() && etiqueta_->isVisible()) etiqueta_->setFocus(Qt::OtherFocusReason);
}

// Only the label box is treated here. The base is called for every event because the radio buttons
// and check boxes are filtered through this window too.
bool frmDefinicionInstalaciones::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == etiqueta_ && evento->type() == QEvent::FocusIn) etiqueta_->selectAll();
  return FichaEstandar::eventFilter(objeto, evento);
}
