/*
 * Shows one item's prices, discounted price, stock and picture, and prints a request ticket for
 * it. Local_LlenarForm does the loading: it reads the item, then LlenarPrecios and
 * Local_LlenarCantidad fill filas_ and existencias_, and later clicks on a price row or a
 * warehouse work from those lists without a new query. Typing in the search box only marks a
 * search as pending, and the timer runs it after a pause. A search result and a choice from the
 * full search window both go through mostrarItem, which uses the same validation as a typed code.
 */
#include "precios/ui/frmMostrarPrecio.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "diseno/ui/MemoriaVentana.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "fichas/ArgumentosAbrirFicha.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "fichas/TextosFichas.h"
#include "fichas/UtilidadesFicha.h"
#include "fichas/ui/AperturaFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "fichas/ui/TeclasFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "precios/BusquedaItemsPrecio.h"
#include "precios/TicketSolicitudItem.h"
#include "registro/Fichas.h"
#include "texto/TablaCadenas.h"
#include "FabricaImagenesOpciones.h"
#include "IImagenesOpciones.h"
#include "IImpuesto.h"
#include "IServicioReportes.h"
#include "ServiciosSeguridad.h"

namespace {
QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

constexpr int kCadenaCerrar = 103;
constexpr int kCadenaCodigo = 35008;
constexpr int kAyudaCodigo = 35009;
constexpr int kAyudaDescripcion = 35019;
constexpr int kCadenaTotal = 35063;
constexpr int kCadenaDeposito = 35066;
constexpr int kAyudaDeposito = 35067;
constexpr int kCadenaLista = 35108;
constexpr int kCadenaPrecio = 35110;
constexpr int kCadenaMas = 35131;
constexpr int kCadenaArticulo = 35144;
constexpr int kCadenaDescuentos = 36757;

const QString kSinArticulo = QStringLiteral("Seleccione primero un artículo");
const QString kPedirCantidad = QStringLiteral("Especificar la cantidad solicitada:");
const QString kErrorSolicitud = QStringLiteral("Error al enviar solicitud");
const QString kProducto = QStringLiteral("Velmora");

// The base class takes this definition in its constructor, before any member of this class exists,
// so it is built by a free function from constants alone.
FichaEstandar::Definicion definicionConsulta() {
  FichaEstandar::Definicion d;
  // The code box looks items up with the item card's search.
  d.Ficha = frmMostrarPrecio::kFichaItems;
  d.Permiso = frmMostrarPrecio::kPermiso;
  d.Tabla = QStringLiteral("Items");
  d.CampoClave = QStringLiteral("idItem");
  d.LongitudCodigo = 20;
  d.PreguntarAgregar = false;
  return d;
}

// Falls back to "IVA" both when there is no running application and when the application has no
// tax service, so the tax column has a heading in either case.
QString siglasImpuesto() {
  if (Aplicacion* app = AplicacionActual::get())
    if (IImpuesto* i = app->clsImpuesto()) return i->SiglasPredeterminadas();
  return QStringLiteral("IVA");
}

QLineEdit* cajaSoloLectura(const char* nombre) {
  auto* e = new QLineEdit;
  e->setObjectName(QLatin1String(nombre));
  e->setReadOnly(true);
  return e;
}
}  // namespace

// The widgets are built before the permission check, so the accessors have something to return
// even when the user may not open the window. Past the check come the parts that need the right:
// picture, column memory, search object and the first start of the timer. Without a database
// busqueda_ stays null, and timerFTS_Timer tests for that.
frmMostrarPrecio::frmMostrarPrecio(QWidget* parent) : FichaEstandar(definicionConsulta(), parent) {
  setObjectName(QStringLiteral("frmMostrarPrecio"));
  setWindowTitle(cadena(kPermiso));
  DejarRegistro(false);
  // Nothing is saved or deleted here; the right after the window's own
  // only travels with the card's contract.
  PermitirAgregar(PermitirEdicion());
  PermitirEliminar(PermitirEdicion());
  construir();
  if (!PermisoOK()) return;
  imagen_ = Servicio<FabricaImagenesOpciones>()->Crear();
  // The item's photograph is only shown here: no window is given, so the
  // box takes no click and no drop.
  if (imagen_) imagen_->Preparar(nullptr, foto_, QStringLiteral("VELMORA"), 1, 0);
  // Has to follow construir(), because the override touches descripcion_.
  local_MostrarCampos(false);
  // One width per column, in the order of Columna.
  MemoriaVentana::Instalar(this)->RecordarLista(precios_, {100, 120, 118, 129});
  clsDB* db = Core::BaseDatosAplicacion();
  if (db) busqueda_ = std::make_unique<BusquedaItemsPrecio>(*db);
  // The timer repeats every kIntervaloBusqueda milliseconds. Ticks without a pending search return
  // at once.
  timer_->start();
}

// Defined here and not in the header because imagen_ and busqueda_ are unique_ptr to types the
// header only declares; deleting them needs the full types, which this file includes.
frmMostrarPrecio::~frmMostrarPrecio() { cargado_ = false; }

// Called once, from the constructor. Most widgets are created without a parent: adding them to a
// layout that is installed on a widget hands them to that widget, which then deletes them.
void frmMostrarPrecio::construir() {
  cmbCodigo()->setProperty(TeclasFicha::kPropiedadTag, kAyudaCodigo);
  cmbCodigo()->setStatusTip(cadena(kAyudaCodigo));
  bGuardar()->hide();
  bEliminar()->hide();
  bCancelar()->setText(cadena(kCadenaCerrar));

  auto* g = new QGridLayout(marcoCampos());
  g->setContentsMargins(0, 0, 0, 0);
  descripcion_ = cajaSoloLectura("txtDescripcion");
  descripcion_->setProperty(TeclasFicha::kPropiedadTag, kAyudaDescripcion);
  descripcion_->setStatusTip(cadena(kAyudaDescripcion));
  item_ = new QPushButton(cadena(kCadenaArticulo));
  item_->setObjectName(QStringLiteral("bItem"));
  g->addWidget(new QLabel(TextosFichas::texto(TextosFichas::kCaptionDescripcion)), 0, 0);
  g->addWidget(descripcion_, 0, 1, 1, 3);
  g->addWidget(item_, 0, 4);

  precios_ = new QTreeWidget;
  precios_->setObjectName(QStringLiteral("lvCantidad"));
  precios_->setProperty("Tag", QStringLiteral("lvPreciosConsultar958"));
  precios_->setRootIsDecorated(false);
  precios_->setColumnCount(4);
  precios_->setHeaderLabels({cadena(kCadenaLista), QStringLiteral("Unidad"), cadena(kCadenaPrecio),
                             cadena(kCadenaMas) + siglasImpuesto()});
  // Sorting lets rows change place, so a row's position says nothing about its place in filas_.
  // LlenarPrecios stores that index inside the row instead.
  precios_->setSortingEnabled(true);
  precios_->sortByColumn(kLista, Qt::AscendingOrder);
  g->addWidget(precios_, 1, 0, 1, 5);
  total_ = new QLabel;
  total_->setObjectName(QStringLiteral("lbl_4"));
  g->addWidget(total_, 2, 0, 1, 2);

  descuentoPorcentaje_ = cajaSoloLectura("txtDescuentoPorcentaje");
  descuentoMonto_ = cajaSoloLectura("txtDescuentoMonto");
  auto* fila = new QHBoxLayout;
  fila->addWidget(new QLabel(cadena(kCadenaDescuentos)));
  fila->addWidget(descuentoPorcentaje_);
  fila->addWidget(new QLabel(QStringLiteral("%")));
  fila->addWidget(descuentoMonto_);
  g->addLayout(fila, 3, 0, 1, 5);

  deposito_ = new QComboBox;
  deposito_->setObjectName(QStringLiteral("cmbDeposito"));
  deposito_->setStatusTip(cadena(kAyudaDeposito));
  talla_ = new QPlainTextEdit;
  talla_->setObjectName(QStringLiteral("txtTalla"));
  talla_->setReadOnly(true);
  talla_->setTabChangesFocus(true);
  talla_->setMaximumHeight(60);
  g->addWidget(new QLabel(cadena(kCadenaDeposito)), 4, 0);
  g->addWidget(deposito_, 4, 1);
  g->addWidget(talla_, 5, 0, 1, 3);

  foto_ = new QLabel;
  foto_->setObjectName(QStringLiteral("pbpbFoto"));
  foto_->setMinimumSize(120, 120);
  foto_->setAlignment(Qt::AlignCenter);
  g->addWidget(new QLabel(QStringLiteral("Fotografía del Item:")), 4, 3, 1, 2);
  g->addWidget(foto_, 5, 3, 1, 2);
  // The price list and the description column take the spare space when the window grows.
  g->setRowStretch(1, 1);
  g->setColumnStretch(1, 1);

  solicitar_ = new QPushButton(QStringLiteral("&Solicitar"));
  solicitar_->setObjectName(QStringLiteral("bSolicitar"));
  botonera()->insertWidget(0, solicitar_);

  // The search panel stays above the card: full text where the engine has
  // it, LIKE elsewhere, so it is always there.
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("pbBusquedaFTS"));
  auto* p = new QGridLayout(panel);
  p->setContentsMargins(0, 0, 0, 0);
  buscar_ = new QLineEdit;
  buscar_->setObjectName(QStringLiteral("txtBuscar"));
  resultados_ = new QListWidget;
  resultados_->setObjectName(QStringLiteral("lbResultado"));
  resultados_->setMaximumHeight(110);
  todos_ = new QPushButton(QStringLiteral("Mostrar todos los resultados"));
  todos_->setObjectName(QStringLiteral("cmdFTS"));
  // Hidden until a search has brought results; timerFTS_Timer decides from then on.
  todos_->hide();
  p->addWidget(new QLabel(QStringLiteral("Buscar Item:")), 0, 0);
  p->addWidget(buscar_, 0, 1);
  p->addWidget(new QLabel(QStringLiteral("Resultados más relevantes:")), 1, 0, Qt::AlignTop);
  p->addWidget(resultados_, 1, 1);
  p->addWidget(todos_, 2, 1, Qt::AlignRight);
  if (auto* raiz = qobject_cast<QVBoxLayout*>(layout())) raiz->insertWidget(0, panel);

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("timerFTS"));
  timer_->setInterval(kIntervaloBusqueda);

  connect(precios_, &QTreeWidget::itemClicked, this, [this] { lvCantidad_ItemClick(); });
  // A click reports the row through the first signal, and the arrow keys or a selection made by
  // code through this one. A click on another row fires both, which is harmless since
  // lvCantidad_ItemClick only rewrites the two discount boxes.
  connect(precios_, &QTreeWidget::currentItemChanged, this, [this] { lvCantidad_ItemClick(); });
  connect(deposito_, &QComboBox::currentIndexChanged, this, [this] { cmbDeposito_Click(); });
  connect(buscar_, &QLineEdit::textChanged, this, [this] {
    if (suprimirBusqueda_) return;
    busquedaPendiente_ = true;
    timer_->start();  // restarted: the search waits for a pause in typing
  });
  connect(buscar_, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  connect(timer_, &QTimer::timeout, this, [this] { timerFTS_Timer(); });
  connect(resultados_, &QListWidget::itemActivated, this, [this] { lbResultado_Click(); });
  // Enter arrives as an activation and a single click as a click, so both are needed to choose a
  // result with keyboard or mouse.
  connect(resultados_, &QListWidget::itemClicked, this, [this] { lbResultado_Click(); });
  connect(todos_, &QPushButton::clicked, this, [this] { cmdFTS_Click(); });
  connect(solicitar_, &QPushButton::clicked, this, [this] { bSolicitar_Click(); });
  connect(item_, &QPushButton::clicked, this, [this] { bItem_Click(); });
  resize(620, 600);
}

QString frmMostrarPrecio::formato(const Monto& m) { return UtilidadesFicha::FormatearMonto(m); }

// The base class runs first, and the description is then set read-only again whatever the base did
// to the fields: it comes from the item and is not typed here.
void frmMostrarPrecio::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  descripcion_->setReadOnly(true);
}

void frmMostrarPrecio::local_FocoPrimerCampo() {
  cmbCodigo()->setFocus(Qt::OtherFocusReason);
  if (cmbCodigo()->lineEdit()) cmbCodigo()->lineEdit()->selectAll();
}

void frmMostrarPrecio::cmbCodigo_Validate(bool& Cancel) { CajaCodigo::CampoCodigoValidateExistente(*this, Cancel); }

// Loads one item. A failed read is reported through AvisarLecturaFallida, while an item that was
// not read for another reason returns false without a notice. Picture, stock and the showing of
// the fields follow only when LlenarPrecios succeeds, and its result is the method's result.
bool frmMostrarPrecio::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  talla_->clear();
  clsDB* db = Core::BaseDatosAplicacion();
  ConsultaPrecios::Item item;
  // No database counts as a failed read, so it takes the same reporting path.
  const LecturaFicha r = db ? ConsultaPrecios(*db).LeerItem(a.id, item) : LecturaFicha::Error;
  if (r == LecturaFicha::Error) return AvisarLecturaFallida(a, true);
  if (r != LecturaFicha::Leido) return false;
  if (a.LlenarCampos) descripcion_->setText(item.Texto());
  // Must be set before LlenarPrecios, which passes itemActual_.ClaseI to the price query.
  itemActual_ = item;
  Agregar(a.vAgregar);
  const bool ok = LlenarPrecios(a.id);
  lvCantidad_ItemClick();
  if (ok) {
    if (imagen_) imagen_->CargarImagenEnFicha(a.id, 0);
    Local_LlenarCantidad(a.id);
    local_MostrarCampos(true);
  }
  return ok;
}

// The rows and filas_ are emptied together because each row holds an index into filas_. Clearing
// the tree can fire currentItemChanged in the middle; lvCantidad_ItemClick then finds no selected
// row and just empties the discount boxes.
void frmMostrarPrecio::limpiarPrecios() {
  precios_->clear();
  filas_.clear();
  descuentoPorcentaje_->clear();
  descuentoMonto_->clear();
}

// Refills the price rows and tries to keep the user's place: the key of the selected row is
// remembered, and the new row with the same key is selected again. When no row matches, nothing is
// selected. The total is written even when the query fails, from whatever rows filas_ holds.
bool frmMostrarPrecio::LlenarPrecios(const QString& codigo) {
  total_->clear();
  const QTreeWidgetItem* antes = filaSeleccionada();
  // The key is copied out now, because limpiarPrecios deletes the row that antes points to.
  const QString claveAntes = antes ? antes->data(kLista, Qt::UserRole).toString() : QString();
  limpiarPrecios();
  clsDB* db = Core::BaseDatosAplicacion();
  QList<ConsultaPrecios::FilaPrecio> filas;
  const bool ok = db && ConsultaPrecios(*db).Precios(codigo, itemActual_.ClaseI, filas, alicuota_);
  precios_->headerItem()->setText(kConImpuesto, cadena(kCadenaMas) + siglasImpuesto());
  // With sorting on, rows could move while their texts are still being set; it stays off until the
  // last row is in.
  precios_->setSortingEnabled(false);
  QTreeWidgetItem* reseleccion = nullptr;
  for (const ConsultaPrecios::FilaPrecio& f : filas) {
    auto* w = new QTreeWidgetItem(precios_);
    w->setText(kLista, f.idLista);
    w->setText(kUnidad, f.Unidad);
    w->setText(kPrecio, formato(f.Neto));
    // An exempt price shows its net amount with an asterisk behind it, so an exempt 50 has the
    // same figure in both price columns, marked in the second.
    w->setText(kConImpuesto, f.Exento ? formato(f.Neto) + u'*'
                                      : formato(ConsultaPrecios::ConImpuesto(f.Neto, alicuota_, false)));
    w->setData(kLista, Qt::UserRole, f.Clave());
    // The size is read before the append, so it is the index the row is about to get: the first
    // row stores 0, the third stores 2, and filas_[2] stays its data wherever sorting puts it.
    w->setData(kUnidad, Qt::UserRole, static_cast<int>(filas_.size()));
    filas_.append(f);
    if (!claveAntes.isEmpty() && f.Clave() == claveAntes) reseleccion = w;
  }
  // Turning sorting on again sorts the finished rows at once. The reselection comes after filas_
  // is complete because setCurrentItem fires currentItemChanged, and lvCantidad_ItemClick then
  // reads filas_ and alicuota_.
  precios_->setSortingEnabled(true);
  if (reseleccion) precios_->setCurrentItem(reseleccion);
  total_->setText(cadena(kCadenaTotal) + QString::number(filas_.size()));
  return ok;
}

// The tree keeps Qt's default of single selection, so the first selected row is the selected row.
// Null when there is none.
QTreeWidgetItem* frmMostrarPrecio::filaSeleccionada() const {
  const QList<QTreeWidgetItem*> s = precios_->selectedItems();
  return s.isEmpty() ? nullptr : s.front();
}

void frmMostrarPrecio::lvCantidad_ItemClick() {
  const QTreeWidgetItem* w = filaSeleccionada();
  // No selected row gives -1, and the range check below turns that, or an index beyond filas_,
  // into empty discount boxes.
  const int i = w ? w->data(kUnidad, Qt::UserRole).toInt() : -1;
  if (i < 0 || i >= filas_.size()) {
    descuentoPorcentaje_->clear();
    descuentoMonto_->clear();
    return;
  }
  const ConsultaPrecios::FilaPrecio& f = filas_[i];
  // An exempt price stays without tax after the discount too.
  descuentoMonto_->setText(
      formato(ConsultaPrecios::ConDescuento(f.Neto, ConsultaPrecios::kDescuento, alicuota_, f.Exento)));
  // kDescuento is a fraction: 0.10 times 100 puts 10 in the box next to the "%" label.
  descuentoPorcentaje_->setText(formato(ConsultaPrecios::kDescuento * 100));
}

// Fills existencias_ first, then the warehouse box from it. Without a database both are left
// empty.
void frmMostrarPrecio::Local_LlenarCantidad(const QString& codigo) {
  // Clearing and filling the box would fire currentIndexChanged and run cmbDeposito_Click on
  // half-filled data. The signals stay blocked to the end of the method, which is why
  // cmbDeposito_Click is called by hand on the last line.
  const QSignalBlocker bloqueo(deposito_);
  deposito_->clear();
  existencias_.clear();
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  ConsultaPrecios c(*db);
  c.Existencias(codigo, existencias_);
  deposito_->addItems(c.Depositos(existencias_));
  deposito_->setCurrentIndex(0);
  cmbDeposito_Click();
}

void frmMostrarPrecio::cmbDeposito_Click() {
  talla_->setPlainText(ConsultaPrecios::TextoExistencia(existencias_, deposito_->currentText()));
}

void frmMostrarPrecio::timerFTS_Timer() {
  if (!busquedaPendiente_) return;
  // The mark is dropped before the other checks, so a tick that finds the focus elsewhere discards
  // the search; it takes another change of the text to ask for one again.
  busquedaPendiente_ = false;
  if (QApplication::focusWidget() != buscar_ || !busqueda_) return;
  QList<BusquedaItemsPrecio::Resultado> r;
  // A search that fails leaves the earlier results on screen.
  if (!busqueda_->Buscar(buscar_->text(), r)) return;
  suprimirBusqueda_ = true;
  resultados_->clear();
  for (const auto& x : r) {
    auto* w = new QListWidgetItem(x.Texto, resultados_);
    w->setData(Qt::UserRole, x.idItem);
  }
  todos_->setVisible(resultados_->count() > 0);
  // Leaves no result current, so an item is loaded only when the user picks one.
  resultados_->setCurrentRow(-1);
  resultados_->clearSelection();
  suprimirBusqueda_ = false;
}

// Setting the text by code does not validate it, so the validation is called directly and the item
// loads by the same path as a typed code. The cancel flag is not used afterwards.
void frmMostrarPrecio::mostrarItem(const QString& codigo) {
  cmbCodigo()->setEditText(codigo);
  bool cancelar = false;
  cmbCodigo_Validate(cancelar);
}

void frmMostrarPrecio::lbResultado_Click() {
  const QListWidgetItem* w = resultados_->currentItem();
  if (!w) return;
  // While the chosen item loads, a change of the search text must not start a new search that
  // would replace the list the user is choosing from.
  suprimirBusqueda_ = true;
  mostrarItem(w->data(Qt::UserRole).toString());
  suprimirBusqueda_ = false;
}

// Opens the search window with the item card's own query for the typed text. Blank text or an
// empty query opens nothing.
void frmMostrarPrecio::cmdFTS_Click() {
  const QString texto = buscar_->text().trimmed();
  if (texto.isEmpty()) return;
  ServiciosRegistroFichas::BusquedaFicha b;
  b.ficha = kFichaItems;
  b.texto = texto;
  PeticionVentanaBusqueda p;
  p.vSQL = Fichas::CadenaBusquedaFicha(b);
  if (p.vSQL.isEmpty()) return;
  p.FormOrigen = this;
  p.LimiteRegistro = 0;
  QString elegido;
  qint32 total = 0;
  if (Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, elegido, total) && !elegido.isEmpty())
    mostrarItem(elegido);
}

void frmMostrarPrecio::bItem_Click() {
  ArgumentosAbrirFicha a;
  a.Ficha = kFichaItems;
  a.Clave = cmbCodigo()->currentText();
  a.TransparenciaFondo = true;
  a.FPadre = this;
  AperturaFichas::AbrirFichaPorNumero(a);
}

// Asks for a quantity, fills a ticket from what the window shows and prints it. Cancelling the
// question ends the method without a message.
void frmMostrarPrecio::bSolicitar_Click() {
  // The description serves as the sign that an item is loaded; the code box may hold text that was
  // never looked up.
  if (descripcion_->text().isEmpty()) {
    ServicioMensajes::MsgBox(kSinArticulo, vb::Exclamation, kProducto);
    cmbCodigo()->setFocus(Qt::OtherFocusReason);
    return;
  }
  QString respuesta = QStringLiteral("1");
  if (!ServicioMensajes::actual().InputBox(kPedirCantidad, windowTitle(), respuesta)) return;
  bool esNumero = false;
  // Whole numbers only: " 3 " gives 3, while "2.5" or an empty answer fails to convert and ends
  // the request quietly.
  const qint32 cantidad = respuesta.trimmed().toInt(&esNumero);
  if (!esNumero) return;

  TicketSolicitudItem t;
  if (Aplicacion* app = AplicacionActual::get()) {
    QString grupo, vendedor;
    app->DatosUsuario(t.Usuario, grupo, vendedor);
  }
  clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
  if (estacion) t.Estacion = estacion->NombreEquipo();
  t.Articulo = cmbCodigo()->currentText();
  t.Descripcion = descripcion_->text();
  t.Cantidad = cantidad;
  t.Deposito = deposito_->currentText();
  // The ticket carries the texts as displayed, so an exempt price keeps its asterisk. With no row
  // selected, price and list stay unset.
  if (const QTreeWidgetItem* w = filaSeleccionada()) {
    t.Precio = w->text(kConImpuesto);
    t.Lista = w->text(kLista);
  }
  // The date is asked of the service, not taken from the local clock.
  t.Fecha = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);

  clsDB* db = Core::BaseDatosAplicacion();
  const int ancho = estacion ? estacion->AnchoDocumentosTextoPlano() : clsEstacionDeTrabajo::kAnchoMinimoTextoPlano;
  // On success the window is hidden, not destroyed, and keeps its item. A missing database or a
  // failed print leaves it open behind the message, so the user can try again.
  if (db && t.Imprimir(*db, ancho, reportes_.get())) {
    QApplication::beep();
    hide();
    return;
  }
  ServicioMensajes::MsgBox(kErrorSolicitud, vb::Exclamation, kProducto);
}
