/*
 * Shows an existing item as a composite and stores changes to its components as they are made.
 * Loading an item reads its data and lines together, sets item_k_ and lista_, and fills the
 * widgets from them; the later operations work on item_k_. A change goes through a short-lived
 * AlmacenCompuestos, and after it succeeds CargarRenglones reads the lines again, so the list
 * shows stored data and not an edited copy. A re-expressed quantity travels in two parts, the
 * number in cantidad_ and its label in medida_, until AgregarRenglon hands both over. Hiding the
 * fields drops the loaded item.
 */
#include "compuestos/ui/frmDetallesCompuesto.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "codigos/LongitudCodigoItem.h"
#include "codigos/ResolucionCodigoItem.h"
#include "compuestos/AlmacenCompuestos.h"
#include "compuestos/IReporteCompuestos.h"
#include "compuestos/ui/frmOpcionesCompuesto.h"
#include "dialogos/DialogosInstalados.h"
#include "fichas/ArgumentosAbrirFicha.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/AperturaFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "fichas/ui/CamposFicha.h"
#include "listas/ui/CombosFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

namespace {

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }
QString producto() { return QCoreApplication::applicationName(); }

// A function-local static is built on first use, so the re-expression can be installed before any
// card exists, and all cards share it.
frmDetallesCompuesto::Reexpresion& reexpresion() {
  static frmDetallesCompuesto::Reexpresion r;
  return r;
}

FichaEstandar::Definicion definicionCompuesto() {
  FichaEstandar::Definicion d;
  // The code box searches with the item card's look-up.
  d.Ficha = frmDetallesCompuesto::kFichaItems;
  d.Permiso = frmDetallesCompuesto::kPermiso;
  d.Tabla = QStringLiteral("Items");
  d.CampoClave = QStringLiteral("idItem");
  d.LongitudCodigo = 20;
  d.PreguntarAgregar = false;
  return d;
}

// Two-decimal text with a leading space for the list cells; the read-only cost boxes trim that
// space off.
QString enMascara(const Monto& m) { return QStringLiteral(" ") + m.redondear(2).aTextoLocal(); }

}  // namespace

void frmDetallesCompuesto::EstablecerReexpresion(Reexpresion r) { reexpresion() = std::move(r); }

frmDetallesCompuesto::frmDetallesCompuesto(QWidget* parent) : FichaEstandar(definicionCompuesto(), parent) {
  setObjectName(QStringLiteral("frmDetallesCompuesto"));
  setWindowTitle(cadena(kPermiso));
  DejarRegistro(false);
  // Adding and removing follow the edit permission, so a user without it can look at the composite
  // but not change it.
  PermitirEdicion(Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoEditar, QString(), QString(), false, false));
  PermitirAgregar(PermitirEdicion());
  PermitirEliminar(PermitirEdicion());

  auto* g = new QGridLayout(marcoCampos());
  g->setContentsMargins(0, 0, 0, 0);
  // Labels made here join campos_ and are shown or hidden with the item's fields. The two made
  // without it belong to panel_ and follow that panel's visibility.
  auto etiqueta = [&](const QString& t, int n) {
    auto* l = new QLabel(t);
    l->setObjectName(QStringLiteral("lbl_%1").arg(n));
    campos_ << l;
    return l;
  };
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setReadOnly(true);
  suma_ = new QLineEdit;
  suma_->setObjectName(QStringLiteral("txtCosto_0"));
  costo_ = new QLineEdit;
  costo_->setObjectName(QStringLiteral("txtCosto_1"));
  for (QLineEdit* e : {suma_, costo_}) {
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
  }
  g->addWidget(etiqueta(TextosFichas::texto(TextosFichas::kCaptionDescripcion), 0), 0, 0);
  g->addWidget(descripcion_, 0, 1, 1, 5);
  g->addWidget(etiqueta(QStringLiteral("Suma Costos:"), 2), 1, 0);
  g->addWidget(suma_, 1, 1);
  g->addWidget(etiqueta(QStringLiteral("Costo en Item:"), 3), 1, 2);
  g->addWidget(costo_, 1, 3);
  sincronizar_ = new QPushButton(QStringLiteral("=>"));
  sincronizar_->setObjectName(QStringLiteral("bSincronizarCosto"));
  sincronizar_->setToolTip(QStringLiteral("Actualizar el costo del Item con la suma de los costos"));
  g->addWidget(sincronizar_, 1, 4);

  panel_ = new QWidget;
  panel_->setObjectName(QStringLiteral("pbPanelIngresar"));
  auto* p = new QGridLayout(panel_);
  p->setContentsMargins(0, 0, 0, 0);
  p->addWidget(etiqueta(cadena(35132), 1), 0, 0);
  p->addWidget(new QLabel(cadena(35133)), 0, 1);
  p->addWidget(new QLabel(QStringLiteral("TIPO")), 0, 3);
  item_ = new QComboBox;
  item_->setObjectName(QStringLiteral("cmbItem"));
  item_->setEditable(true);
  // Typed text stays in the edit box and is not added to the drop-down list as a new entry.
  item_->setInsertPolicy(QComboBox::NoInsert);
  cantidad_ = new QLineEdit(QStringLiteral("1"));
  cantidad_->setObjectName(QStringLiteral("txtCantidad"));
  reexpresar_ = new QPushButton(QStringLiteral("..."));
  reexpresar_->setObjectName(QStringLiteral("bReExpresar"));
  tipo_ = new QComboBox;
  tipo_->setObjectName(QStringLiteral("cmbTipo"));
  // The order matters: AgregarRenglon passes the index as the line type, and RenglonCompuesto
  // reads 1 as "Opcional". Inserting or swapping entries would change the meaning of the stored
  // lines.
  tipo_->addItems({QStringLiteral("Fijo"), QStringLiteral("Opcional")});
  tipo_->setCurrentIndex(0);
  agregar_ = new QPushButton(cadena(120));
  agregar_->setObjectName(QStringLiteral("bAgregar"));
  quitar_ = new QPushButton(QStringLiteral("&Quitar"));
  quitar_->setObjectName(QStringLiteral("bQuitar"));
  alternativa_ = new QPushButton(QStringLiteral("Opciones Renglón"));
  alternativa_->setObjectName(QStringLiteral("bAlternativa"));
  p->addWidget(item_, 1, 0);
  p->addWidget(cantidad_, 1, 1);
  p->addWidget(reexpresar_, 1, 2);
  p->addWidget(tipo_, 1, 3);
  p->addWidget(agregar_, 1, 4);
  p->addWidget(quitar_, 1, 5);
  p->addWidget(alternativa_, 1, 6);
  p->setColumnStretch(0, 2);
  p->setColumnStretch(1, 1);
  g->addWidget(panel_, 2, 0, 1, 6);

  lista_w_ = new QTreeWidget;
  lista_w_->setObjectName(QStringLiteral("lvCompuestoItems"));
  lista_w_->setRootIsDecorated(false);
  lista_w_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Cant."),
                             QStringLiteral("C. Unitario"), QStringLiteral("C. Total"), QStringLiteral("Tipo"),
                             QStringLiteral("Alternativas"), QStringLiteral("Surtido")});
  const int anchos[] = {116, 196, 45, 91, 96, 110, 79, 68};  // twips at 15 a pixel
  // The widths, the header labels and the Columna enum must keep the same eight columns in the
  // same order.
  for (int c = 0; c < 8; ++c) lista_w_->header()->resizeSection(c, anchos[c]);
  // A header click sorts by its column, always ascending.
  lista_w_->header()->setSectionsClickable(true);
  connect(lista_w_->header(), &QHeaderView::sectionClicked, this,
          [this](int c) { lista_w_->sortItems(c, Qt::AscendingOrder); });
  g->addWidget(lista_w_, 3, 0, 1, 6);
  g->setRowStretch(3, 1);
  g->setColumnStretch(1, 1);

  precio_ = new QPushButton(QStringLiteral("Establecer Precio"));
  precio_->setObjectName(QStringLiteral("bEstablecerPrecio"));
  emitir_ = new QPushButton(QStringLiteral("&Emitir"));
  emitir_->setObjectName(QStringLiteral("bEmitir"));
  menuEmitir_ = new QMenu(this);
  menuEmitir_->setObjectName(QStringLiteral("mnuEmitir"));
  QAction* esteItem = menuEmitir_->addAction(QStringLiteral("Este &Item"));
  QAction* todos = menuEmitir_->addAction(QStringLiteral("&Todos"));
  emitir_->setMenu(menuEmitir_);
  botonera()->insertWidget(0, precio_);
  botonera()->insertWidget(1, emitir_);
  bCancelar()->setText(cadena(103));

  filtro().moneda(cantidad_, 4);
  filtro().limitesMoneda(cantidad_, true, Monto());
  filtro().resaltarAlEntrar(cantidad_);

  connect(agregar_, &QPushButton::clicked, this, &frmDetallesCompuesto::AgregarRenglon);
  connect(quitar_, &QPushButton::clicked, this, &frmDetallesCompuesto::QuitarRenglon);
  connect(alternativa_, &QPushButton::clicked, this, &frmDetallesCompuesto::OpcionesRenglon);
  connect(sincronizar_, &QPushButton::clicked, this, &frmDetallesCompuesto::SincronizarCosto);
  connect(reexpresar_, &QPushButton::clicked, this, &frmDetallesCompuesto::ReExpresar);
  connect(esteItem, &QAction::triggered, this, [this] { Emitir(false); });
  connect(todos, &QAction::triggered, this, [this] { Emitir(true); });
  // The key is read when the button is pressed, so the price card opens for the item loaded at
  // that moment.
  connect(precio_, &QPushButton::clicked, this, [this] {
    ArgumentosAbrirFicha a;
    a.Ficha = kFichaPrecios;
    a.Clave = item_k_;
    a.FPadre = this;
    AperturaFichas::AbrirFichaPorNumero(a);
  });
  connect(lista_w_, &QTreeWidget::itemDoubleClicked, this, [this] { abrirComponente(); });
  // An editable combo box is the focus proxy of its inner line edit, so a filter on the combo
  // itself sees the keys typed into it.
  for (QWidget* w : {static_cast<QWidget*>(item_), static_cast<QWidget*>(cantidad_), static_cast<QWidget*>(tipo_)})
    w->installEventFilter(this);
  // panel_ is left out of this list because its visibility also depends on the edit permission.
  campos_ << descripcion_ << lista_w_ << suma_ << costo_ << sincronizar_ << emitir_ << precio_;

  // Must come after the widgets are built, since it hides them and clears the list.
  if (PermisoOK()) local_MostrarCampos(false);
  resize(869, 420);
}

frmDetallesCompuesto::~frmDetallesCompuesto() = default;

// Asked for at each use and not kept. It can be null, so the operations that need it test it first
// and give up quietly.
clsDB* frmDetallesCompuesto::db() const { return Core::BaseDatosAplicacion(); }

void frmDetallesCompuesto::avisar(const QString& texto) { ServicioMensajes::MsgBox(texto, vb::Exclamation, producto()); }

bool frmDetallesCompuesto::LlenarCodigo() {
  clsDB* d = db();
  if (!d) return false;
  // Refilling the combo may replace what the user typed, so the text is kept here and put back
  // afterwards.
  const QString texto = CodigoActual();
  if (!CombosFicha::LlenarComboCodigo(cmbCodigo(), AlmacenCompuestos::SQLCodigos(d->Sintaxis()),
                                      QStringLiteral("idItem"), true, false, 0, false, false, d))
    return false;
  CamposFormulario::ponerTexto(cmbCodigo(), texto);
  // An empty list is no reason to stay shut: a plain item becomes composite
  // here, by typing its code and adding its first component.
  return true;
}

void frmDetallesCompuesto::cmbCodigo_Validate(bool& Cancel) { CajaCodigo::CampoCodigoValidateExistente(*this, Cancel); }

// The checks and the reading come first, and the screen changes only once the item is accepted. A
// missing item, a failed read or a refusal therefore leaves item_k_ and lista_ as they were.
bool frmDetallesCompuesto::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* d = db();
  // The card never adds items.
  if (!d || a.vAgregar) return false;
  AlmacenCompuestos almacen(*d, ResolucionCodigoItem::InventarioActual());
  DatosCompuesto datos;
  RechazoCompuesto rechazo = RechazoCompuesto::Ninguno;
  // The item and its list come together.
  ListaCompuesto lista;
  const LecturaFicha r = almacen.LeerConRenglones(a.id, datos, rechazo, lista);
  if (r == LecturaFicha::Error) return AvisarLecturaFallida(a, true);
  if (r == LecturaFicha::NoExiste) return false;
  if (rechazo != RechazoCompuesto::Ninguno) {
    avisar(TextoRechazoCompuesto(rechazo));
    return false;
  }
  // Only the description and the item's own cost depend on this flag; the candidates and the lines
  // are filled in either case.
  if (a.LlenarCampos) {
    descripcion_->setText(datos.Descripcion);
    costo_->setText(enMascara(datos.CostoActual).trimmed());
  }
  Agregar(false);
  // Set before the candidates are built, because their query depends on it. The code comes from
  // the data read, not from the text that was asked for.
  item_k_ = datos.idItem;
  candidatos_ = almacen.SQLCandidatos(item_k_);
  // The candidates may be most of the item master: read page by page.
  CombosFicha::LlenarComboCodigo(item_, candidatos_, QStringLiteral("idItem"), true, false, 0, false, false, d);
  // Leaves the component box empty, so no candidate is taken for a choice the user made.
  item_->setEditText(QString());
  lista_ = std::move(lista);
  mostrarRenglones(QString());
  local_MostrarCampos(true);
  return true;
}

// The old lines and sum are cleared before reading, so a failed read leaves the list blank instead
// of showing stale rows under the current item.
bool frmDetallesCompuesto::CargarRenglones(const QString& k, const QString& seleccionar) {
  suma_->clear();
  lista_w_->clear();
  lista_ = ListaCompuesto{};
  clsDB* d = db();
  if (!d || !AlmacenCompuestos(*d, ResolucionCodigoItem::InventarioActual()).CargarRenglones(k, lista_)) return false;
  mostrarRenglones(seleccionar);
  return true;
}

void frmDetallesCompuesto::mostrarRenglones(const QString& seleccionar) {
  suma_->clear();
  lista_w_->clear();
  for (const RenglonCompuesto& r : lista_.renglones) {
    auto* fila = new QTreeWidgetItem(lista_w_);
    // The key role holds the code behind an underscore: "A1" is kept as "_A1", while the first
    // column shows "A1".
    fila->setData(0, CamposFicha::kRolClave, QStringLiteral("_") + r.idRenglon);
    fila->setText(kCodigo, r.idRenglon);
    fila->setText(kDescripcion, r.TextoDescripcion());
    fila->setText(kCant, QStringLiteral(" ") + r.Cant.aTextoLocal());
    // A component without cost gets blank cells, which sets it apart from one that costs zero.
    // With a cost of 3.50 and a quantity of 2, the total cell shows 7.
    fila->setText(kUnitario, r.conCosto ? enMascara(r.CostoUnitario) : QString());
    fila->setText(kTotal, r.conCosto ? enMascara(r.CostoTotal()) : QString());
    fila->setText(kTipo, r.TextoTipo());
    fila->setText(kAlternativas, r.Opcion);
    fila->setText(kSurtido, r.OpcionSeleccionMultiple ? QStringLiteral("Si") : QString());
    if (!seleccionar.isEmpty() && r.idRenglon.compare(seleccionar, Qt::CaseInsensitive) == 0) {
      lista_w_->setCurrentItem(fila);
      lista_w_->scrollToItem(fila);
    }
  }
  suma_->setText(enMascara(lista_.SumaCostos).trimmed());
}

QString frmDetallesCompuesto::seleccionado(bool avisar) const {
  return CamposFicha::ClaveElementoSeleccionado(lista_w_, avisar);
}

// Turns the typed text into an item code and moves on to the quantity if that item exists;
// otherwise it beeps and stays in the box. Only existence is tested here. Whether the item may be
// a component is decided by AgregarComponente, whose refusals AgregarRenglon shows.
void frmDetallesCompuesto::ValidarComponente() {
  if (!PermitirEdicion() || !CampoMostrar() || item_->currentText().trimmed().isEmpty()) return;
  clsDB* d = db();
  if (!d) return;
  CodigoItemResuelto r;
  r.Codigo = item_->currentText();
  ResolucionCodigoItem::ResolverCodigoItem(r, QString(), this, false, false, d);
  QString codigo = r.Codigo;
  // The text is brought to the standard code form when nothing was resolved or the resolution left
  // it unchanged. A code that the resolution replaced is used as it came.
  if (!r.Encontrado || codigo == item_->currentText())
    CamposFormulario::AcomodarCodigo_STD_String(codigo, LongitudCodigoItem::ObtenerLongitudCodigoItem(d));
  item_->setEditText(codigo);
  if (!AlmacenCompuestos(*d, ResolucionCodigoItem::InventarioActual()).ExisteItem(codigo)) {
    CamposFormulario::pitar();
    item_->setFocus(Qt::OtherFocusReason);
    return;
  }
  cantidad_->setFocus(Qt::OtherFocusReason);
}

// Stores the component first and shows it by reading the list again. Whatever the store answers,
// the focus goes back to the component box for the next entry.
void frmDetallesCompuesto::AgregarRenglon() {
  if (!PermitirEdicion() || !CampoMostrar()) return;
  clsDB* d = db();
  if (!d) return;
  if (!filtro().validar(cantidad_)) return;
  // A text that cannot be read as an amount becomes zero, and AgregarComponente has the last word
  // on it.
  const Monto cantidad = Monto::leer(cantidad_->text()).value_or(Monto());
  const RechazoCompuesto r = AlmacenCompuestos(*d, ResolucionCodigoItem::InventarioActual())
                                 .AgregarComponente(item_k_, item_->currentText(), cantidad, medida_,
                                                    tipo_->currentIndex());
  if (r == RechazoCompuesto::Ninguno) {
    // The label is dropped only after success, so a refused line can be corrected and added again
    // without repeating the re-expression.
    medida_.clear();
    CargarRenglones(item_k_);
  } else if (r == RechazoCompuesto::ComponenteNoExiste) {
    avisar(TextoRechazoCompuesto(r) + item_->currentText().trimmed());
  } else if (r != RechazoCompuesto::FalloBD) {
    // A failed statement gets no message here, because the database object reports it.
    avisar(TextoRechazoCompuesto(r));
  }
  item_->setFocus(Qt::OtherFocusReason);
}

void frmDetallesCompuesto::QuitarRenglon() {
  if (!PermitirEdicion() || !CampoMostrar()) return;
  const QString c = seleccionado(true);
  clsDB* d = db();
  if (c.isEmpty() || !d) return;
  // The list is read again only when the removal succeeded; otherwise the row stays on screen.
  if (AlmacenCompuestos(*d, ResolucionCodigoItem::InventarioActual()).QuitarComponente(item_k_, c) ==
      RechazoCompuesto::Ninguno)
    CargarRenglones(item_k_);
}

// Lets the user choose an option group for the selected line, then asks how the cashier will pick
// from it. Nothing is stored until both answers are in, so leaving either dialog keeps the line
// unchanged.
void frmDetallesCompuesto::OpcionesRenglon() {
  if (!CampoMostrar() || !PermitirEdicion()) return;
  const QString c = seleccionado(true);
  clsDB* d = db();
  if (c.isEmpty() || !d) return;
  frmOpcionesCompuesto f(*d, this);
  f.PermitirEdicion = PermitirEdicion();
  f.PrepararForm();
  f.exec();
  if (!f.SeAcepto) return;
  AlmacenCompuestos almacen(*d, ResolucionCodigoItem::InventarioActual());
  bool multiple = false;
  // With a quantity of one there is nothing to share out among the options, so the question is
  // skipped and the mode stays simple. For a quantity of 3, answer 2 stores a multiple selection
  // and the last column shows "Si".
  if (!almacen.CantidadEsUno(item_k_, c)) {
    const qint32 modo = DialogosInstalados::PromptOpciones(false, 2, 1, QString::fromUtf8("Modalidad de selección"),
                                                           QStringLiteral("Seleccionar uno solo (simple)"),
                                                           QStringLiteral("Seleccionar varios (surtido)"));
    if (modo != 1 && modo != 2) return;
    multiple = modo == 2;
  }
  if (!almacen.EstablecerOpcion(item_k_, c, f.NombreCombinacion(), multiple)) return;
  // Reading again rebuilds the rows and loses the selection, so the line's code is passed to
  // select it once more.
  CargarRenglones(item_k_, c);
  ServicioMensajes::MsgBox(QString::fromUtf8("Opciones del renglón ") + c + QString::fromUtf8(" guardadas con éxito"),
                           vb::Information, producto());
}

void frmDetallesCompuesto::SincronizarCosto() {
  local_FocoPrimerCampo();
  if (!CampoMostrar() || !PermitirEdicion()) return;
  clsDB* d = db();
  if (!d) return;
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Desea actualizar el costo del Item ") + item_k_ +
                                   QStringLiteral(" con el valor de la sumatoria de los costos?"),
                               vb::Question | vb::YesNo, producto()) != vb::Yes)
    return;
  // Writes the sum from the last load, the same figure shown on screen, without adding up again.
  // Components without cost count as nothing in it. The cost box changes only if the update
  // succeeded.
  if (AlmacenCompuestos(*d, ResolucionCodigoItem::InventarioActual()).SincronizarCosto(item_k_, lista_.SumaCostos))
    costo_->setText(enMascara(lista_.SumaCostos).trimmed());
}

void frmDetallesCompuesto::ReExpresar() {
  if (!reexpresion()) {
    ServicioMensajes::MsgBox(QString::fromUtf8("La reexpresión por medidas no está disponible en esta instalación."),
                             vb::Information, producto());
    return;
  }
  Monto factor;
  QString etiqueta;
  // A cancelled dialog or a factor of zero or less leaves both the quantity and its label
  // untouched.
  if (!reexpresion()(this, item_->currentText().trimmed(), factor, etiqueta) || factor <= Monto()) return;
  CamposFormulario::Valor_CampoMoneda(cantidad_, factor);
  // For a factor of 0.05 labelled "50 ml", the box holds 0.05 and the stored line reads "50 ml de"
  // and the description. The focus then skips the quantity box, where any key press would clear
  // the label.
  medida_ = etiqueta;
  agregar_->setFocus(Qt::OtherFocusReason);
}

void frmDetallesCompuesto::Emitir(bool todos) {
  Servicio<IReporteCompuestos>()->Emitir(todos ? QString() : item_k_, windowTitle());
}

void frmDetallesCompuesto::buscarComponente() {
  clsDB* d = db();
  if (!d) return;
  PeticionVentanaBusqueda p;
  // What is already typed in the component box goes into the search query.
  p.vSQL = AlmacenCompuestos(*d, ResolucionCodigoItem::InventarioActual())
               .SQLBusquedaCandidatos(item_k_, item_->currentText());
  p.TamanoColumna = QStringLiteral("!-");
  p.FormOrigen = this;
  p.db = d;
  QString elegido;
  qint32 total = 0;
  if (!Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, elegido, total) || elegido.isEmpty()) return;
  // The chosen code is only placed in the box; it is not validated or added until the user goes
  // on, for example with Enter.
  item_->setEditText(elegido);
  item_->setFocus(Qt::OtherFocusReason);
}

void frmDetallesCompuesto::abrirComponente() {
  const QString c = seleccionado(false);
  if (c.isEmpty()) return;
  local_FocoPrimerCampo();
  ArgumentosAbrirFicha a;
  a.Ficha = kFichaItems;
  a.Clave = c;
  a.FPadre = this;
  AperturaFichas::AbrirFichaPorNumero(a);
  // The item card may have changed the component's description or cost, so the lines and the sum
  // are read again and the same row is selected.
  CargarRenglones(item_k_, c);
}

void frmDetallesCompuesto::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  // Hidden after the base call, which could show them again. Changes are stored at once, and this
  // card does not delete the item.
  bGuardar()->setVisible(false);
  bEliminar()->setVisible(false);
  // Before the constructor has built the panel, the widgets used below are still null.
  if (!panel_) return;
  for (QWidget* w : campos_) w->setVisible(mostrar);
  panel_->setVisible(mostrar && PermitirEdicion());
  panel_->setEnabled(PermitirEdicion());
  sincronizar_->setEnabled(PermitirEdicion());
  descripcion_->setReadOnly(true);
  if (!mostrar) {
    lista_ = ListaCompuesto{};
    lista_w_->clear();
    // Forgetting the key along with the lines keeps a later action from reaching the item that was
    // just closed.
    item_k_.clear();
  }
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

void frmDetallesCompuesto::local_FocoPrimerCampo() {
  if (!CampoMostrar()) return;
  // The description takes the focus first, so there is a place for it when the component box is
  // hidden or editing is not allowed.
  descripcion_->setFocus(Qt::OtherFocusReason);
  if (PermitirEdicion() && item_->isVisible()) item_->setFocus(Qt::OtherFocusReason);
}

bool frmDetallesCompuesto::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type t = evento->type();
  if (objeto == item_ && t == QEvent::FocusIn) agregar_->setText(cadena(120));
  // Makes the add button the default one only while the line type has the focus.
  if (objeto == tipo_ && t == QEvent::FocusIn) agregar_->setDefault(true);
  if (objeto == tipo_ && t == QEvent::FocusOut) agregar_->setDefault(false);
  if (t == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(evento)->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (objeto == item_ && enter) {
      if (PermitirEdicion() && !item_->currentText().trimmed().isEmpty()) ValidarComponente();
      else CamposFormulario::pitar();
      // Enter is consumed even when it only beeps, so it cannot go on to trigger a default button.
      return true;
    }
    // Space opens the search and is consumed, so a space cannot be typed into the component code.
    if (objeto == item_ && k == Qt::Key_Space) {
      if (PermitirEdicion()) buscarComponente();
      return true;
    }
    if (objeto == cantidad_) {
      // A typed quantity is no longer the one the measure label spoke of.
      medida_.clear();
      // The label was cleared just above, so a cancelled re-expression leaves the quantity without
      // one; an accepted one sets it anew.
      if (k == Qt::Key_Space) {
        ReExpresar();
        return true;
      }
    }
    if (objeto == tipo_ && enter) {
      AgregarRenglon();
      return true;
    }
  }
  // Keys and events not consumed above still reach the base card's own handling.
  return FichaEstandar::eventFilter(objeto, evento);
}
