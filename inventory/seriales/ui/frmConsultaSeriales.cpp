/*
 * Shows the serials of one item as a filtered, sortable list, with actions to open a row's
 * document, correct a serial, edit its details and print a listing. An item is reached by its
 * code, through Local_LlenarForm, or by one of its serials, through BuscarItemDeSerial. Both ways,
 * the filter menu, the warehouse box and the printed list end in ConsultarSeriales, which builds
 * the request, runs ConsultaSeriales and refills the list. The text in filtrarSerial_, the text
 * last applied and the current filter kind are shared between these steps, and two flags hold back
 * queries that would otherwise run twice.
 */
#include "seriales/ui/frmConsultaSeriales.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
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
#include <QVBoxLayout>

#include "IIntervalos.h"
#include "IServicioReportes.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "codigos/ResolucionCodigoItem.h"
#include "dialogos/DialogosInstalados.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/ui/CajaCodigo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seriales/AccionesSeriales.h"
#include "seriales/IFabricaVentanaSeriales.h"
#include "seriales/IFormularioDatosSerial.h"
#include "seriales/ui/frmDetallesSerial.h"
#include "stock/AvisosInventario.h"
#include "stock/MantenimientoCantidades.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

namespace {

// Stands in the window title while ConsultarSeriales runs; tituloOriginal_ is put back at its end.
const QString kConsultando = QStringLiteral("Consultando seriales favor esperar...");
const QString kProducto = QStringLiteral("Velmora");
// The printed list of the browser's serial rows.
constexpr qint16 kReporteListadoSeriales = 56;

// Widths of the columns when the workstation kept none (the design's twips,
// at 15 a pixel).
const QList<int> kAnchos{168, 79, 89, 97, 75, 57, 86, 78, 82, 85, 86, 136};

// One hook for the whole program, not one per window. It starts out empty, and while it is empty
// CorregirSerialSeleccionado uses the serial entry window. The function-local static is built on
// first use, so setting it does not depend on the order in which other statics are initialised.
frmConsultaSeriales::CorreccionSerial& correccion() {
  static frmConsultaSeriales::CorreccionSerial c;
  return c;
}
// Empty until set. Once set, it goes before both the data form service and frmDetallesSerial in
// EditarDetallesSerial.
frmConsultaSeriales::PedirDetalles& pedirDetalles() {
  static frmConsultaSeriales::PedirDetalles p;
  return p;
}
// Empty until set. Once set, its answer replaces the mask that AccionesSeriales reads from the
// database.
frmConsultaSeriales::MascaraItem& mascaraItem() {
  static frmConsultaSeriales::MascaraItem m;
  return m;
}

// The text passed in is the subject of the sentence, article included, as in "El reporte de
// seriales".
QString noDisponible(const QString& que) { return que + QStringLiteral(" no está disponible en esta instalación."); }

}  // namespace

// The three setters change the shared hooks, so windows already open use the new one from their
// next action. Passing an empty hook brings back the built-in behaviour.
void frmConsultaSeriales::EstablecerCorreccionSerial(CorreccionSerial c) { correccion() = std::move(c); }
void frmConsultaSeriales::EstablecerPedirDetalles(PedirDetalles p) { pedirDetalles() = std::move(p); }
void frmConsultaSeriales::EstablecerMascaraItem(MascaraItem m) { mascaraItem() = std::move(m); }

frmConsultaSeriales::frmConsultaSeriales(QWidget* parent) : FichaPorItem(kPermiso, parent) {
  setObjectName(QStringLiteral("frmSeriales"));
  // Kept before any query runs, because ConsultarSeriales overwrites the title and needs this copy
  // to restore it.
  tituloOriginal_ = windowTitle();
  DejarRegistro(false);
  cmbCodigo()->setStatusTip(QStringLiteral("Introduzca Código y luego ENTER. ESPACIO - Buscar."));

  // The serial search sits beside the code box: it is what is left usable
  // while no item is shown.
  buscarSerial_ = new QLineEdit(this);
  buscarSerial_->setObjectName(QStringLiteral("txtBuscarSerial"));
  buscarSerial_->setStatusTip(QStringLiteral("Nombre del contacto relacionado"));
  buscar_ = new QPushButton(QStringLiteral("Buscar Serial"), this);
  buscar_->setObjectName(QStringLiteral("bBuscar"));
  buscar_->setAutoDefault(false);
  // The search box and its button go at the end of the base card's first row. The casts make this
  // conditional: with a base layout of another shape the two widgets would stay children of the
  // window but outside any layout.
  if (auto* raiz = qobject_cast<QVBoxLayout*>(layout())) {
    if (auto* fila = qobject_cast<QHBoxLayout*>(raiz->itemAt(0)->layout())) {
      fila->addSpacing(12);
      fila->addWidget(buscarSerial_, 1);
      fila->addWidget(buscar_);
    }
  }

  // The grid belongs to the base's field frame. Widgets created below without a parent become
  // children of that frame when they are added to the grid, and the labels created on the window
  // move there too.
  auto* g = new QGridLayout(marcoCampos());
  g->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 5; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("lbl_") + QString::number(i));
    lbl_ << l;
  }
  lbl_[0]->setText(QStringLiteral("Descripción:"));
  lbl_[1]->setText(QStringLiteral("Buscar Serial:"));
  // Text for the start only: ConsultarSeriales writes the title of the current filter here.
  // lbl_[4], left empty, receives the totals line in the same way.
  lbl_[2]->setText(QStringLiteral("Buscar Serial:"));
  QFont negrita = lbl_[2]->font();
  negrita.setBold(true);
  lbl_[2]->setFont(negrita);
  lbl_[3]->setText(QStringLiteral("Filtrar Depósito:"));

  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setReadOnly(true);
  descripcion_->setStatusTip(QStringLiteral("Descripción o nombre del elemento"));
  filtrarSerial_ = new QLineEdit;
  filtrarSerial_->setObjectName(QStringLiteral("txtFiltrarSerial"));
  filtrar_ = new QPushButton(QStringLiteral("&Filtrar"));
  filtrar_->setObjectName(QStringLiteral("bFiltrar"));
  filtrar_->setAutoDefault(false);
  filtroDeposito_ = new QComboBox;
  filtroDeposito_->setObjectName(QStringLiteral("cmbFiltroDeposito"));
  filtroDeposito_->setMinimumContentsLength(10);
  // Entry 0 stands for all warehouses. cmbFiltroDeposito_Click relies on that position, so it must
  // stay first whenever the box is refilled.
  filtroDeposito_->addItem(ConsultaSeriales::TextoTodos());

  lista_ = new QTreeWidget;
  lista_->setObjectName(QStringLiteral("lvSeriales"));
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setAlternatingRowColors(true);
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The column order is shared with the cells built in llenarLista, the twelve widths in kAnchos
  // and the column constants kSerial and kInfoAdicional. A column added or moved here has to
  // change in all of them.
  lista_->setHeaderLabels({QStringLiteral("Serial"), QStringLiteral("Origen:"), QStringLiteral("Dep. Inicial"),
                           QStringLiteral("Dep. Actual"), QStringLiteral("Fecha Creación:"), QStringLiteral("Código:"),
                           QStringLiteral("Validación:"), QStringLiteral("Costo"), QStringLiteral("P.V.P."),
                           QStringLiteral("Categoria"), QStringLiteral("Hex / Secundario"),
                           QStringLiteral("Info Adic.")});
  lista_->header()->setSectionsClickable(true);

  g->addWidget(lbl_[0], 0, 0);
  g->addWidget(descripcion_, 0, 1, 1, 4);
  g->addWidget(lbl_[1], 1, 0);
  g->addWidget(filtrarSerial_, 1, 1);
  g->addWidget(filtrar_, 1, 2);
  g->addWidget(lbl_[3], 1, 3, Qt::AlignRight);
  g->addWidget(filtroDeposito_, 1, 4);
  g->addWidget(lbl_[2], 2, 0, 1, 5);
  g->addWidget(lista_, 3, 0, 1, 5);
  g->addWidget(lbl_[4], 4, 0, 1, 5);
  g->setRowStretch(3, 1);
  g->setColumnStretch(1, 1);

  emitir_ = new QPushButton(QStringLiteral("&Emitir"), this);
  emitir_->setObjectName(QStringLiteral("bEmitir"));
  emitir_->setAutoDefault(false);
  // Inserted at the position of the cancel button, which places it just before that button.
  botonera()->insertWidget(botonera()->indexOf(bCancelar()), emitir_);
  bCancelar()->setStatusTip(QStringLiteral("Cancelar"));
  CrearContadorRegistros();
  crearMenus();

  // Leaving the search box with a serial in it looks the serial up; one
  // that finds nothing keeps the focus there.
  filtro().alValidar(buscarSerial_, [this](QWidget*, bool& cancelar) {
    // A blank box lets the focus go without a search, so the user can pass through it freely.
    if (!buscarSerial_->text().trimmed().isEmpty()) BuscarItemDeSerial(cancelar);
  });
  // The cancel result is dropped here, since a click has no focus change to hold back; the message
  // and the selected text are enough.
  connect(buscar_, &QPushButton::clicked, this, [this] {
    if (buscarSerial_->text().isEmpty()) return;
    bool cancelar = false;
    BuscarItemDeSerial(cancelar);
  });
  connect(filtrar_, &QPushButton::clicked, this, [this] { bFiltrar_Click(); });
  connect(emitir_, &QPushButton::clicked, this,
          [this] { menuEmitir_->popup(emitir_->mapToGlobal(QPoint(0, emitir_->height()))); });
  // Connected to activated, which Qt emits for a choice by the user and not when code changes the
  // current entry.
  connect(filtroDeposito_, QOverload<int>::of(&QComboBox::activated), this, [this] { cmbFiltroDeposito_Click(); });
  connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this] { AbrirDocumentoSeleccionado(); });
  connect(lista_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& p) { mostrarMenuFila(p); });
  // Sorting is switched on only at a click, so a fresh query keeps the order its rows came in. The
  // header has by then set its indicator, and sortByColumn follows it.
  connect(lista_->header(), &QHeaderView::sectionClicked, this, [this](int columna) {
    lista_->setSortingEnabled(true);
    lista_->sortByColumn(columna, lista_->header()->sortIndicatorOrder());
  });
  // The keys and focus of the search box, the filter box and the list are
  // handled in eventFilter, which the card hears for the whole application
  // while it is shown.

  setMinimumSize(598, 399);
  resize(900, 560);
  // Without the right to open the card, neither the empty state is prepared nor the list's widths
  // remembered.
  if (PermisoOK()) {
    local_MostrarCampos(false);
    MemoriaVentana::Instalar(this)->RecordarLista(lista_, kAnchos);
  }
  llenandoLista_ = false;
  omitirConsulta_ = false;
}

frmConsultaSeriales::~frmConsultaSeriales() = default;

void frmConsultaSeriales::crearMenus() {
  menuFiltro_ = new QMenu(this);
  menuFiltro_->setObjectName(QStringLiteral("mnuFiltrarSeriales"));
  const QStringList textos{QStringLiteral("Filtrar solamente por el texto ingresado"),
                           QString(),
                           QStringLiteral("Seriales registrados en Entrada y listos para vender"),
                           QStringLiteral("Seriales registrados en Entrada y luego vendidos"),
                           QStringLiteral("Seriales trasladados"),
                           QStringLiteral("Seriales vendidos con descuento"),
                           QString(),
                           QStringLiteral("Seriales ingresados irregularmente")};
  // The position in textos is the filter kind handed to AplicarFiltroSeriales: 2 is in stock and
  // ready to sell, 3 sold, 4 transferred, 5 sold at a discount, 7 entered irregularly. Separators
  // take positions 1 and 6 and store a null action, so that the positions of accionesFiltro_ match
  // the kinds too. Inserting an entry in the middle would shift the kinds after it.
  for (int i = 0; i < textos.size(); ++i) {
    if (textos[i].isEmpty()) {
      menuFiltro_->addSeparator();
      accionesFiltro_ << nullptr;
      continue;
    }
    QAction* a = menuFiltro_->addAction(textos[i]);
    connect(a, &QAction::triggered, this, [this, i] { AplicarFiltroSeriales(i); });
    accionesFiltro_ << a;
  }

  menuFila_ = new QMenu(this);
  menuFila_->setObjectName(QStringLiteral("mnuContextoFiltroSerial"));
  // These three are reached by index elsewhere: 0 gets the row's serial in its text, and 2 is
  // enabled or disabled with the filter kind. The actions for details and copying have their own
  // members instead.
  accionesFila_ << menuFila_->addAction(QStringLiteral("Filtrar solamente por: "));
  accionesFila_ << menuFila_->addAction(QStringLiteral("Mostrar Movimiento"));
  accionesFila_ << menuFila_->addAction(QStringLiteral("&Corregir"));
  menuFila_->addSeparator();
  accionDetalles_ = menuFila_->addAction(QStringLiteral("Ver/Corregir detalles"));
  menuFila_->addSeparator();
  accionCopiar_ = menuFila_->addAction(QStringLiteral("Copiar serial al portapapeles"));
  connect(accionesFila_[0], &QAction::triggered, this, [this] { FiltrarPorSerialSeleccionado(); });
  connect(accionesFila_[1], &QAction::triggered, this, [this] { AbrirDocumentoSeleccionado(); });
  connect(accionesFila_[2], &QAction::triggered, this, [this] { CorregirSerialSeleccionado(); });
  connect(accionDetalles_, &QAction::triggered, this, [this] { EditarDetallesSerial(); });
  connect(accionCopiar_, &QAction::triggered, this, [this] { CopiarSerialSeleccionado(); });

  menuEmitir_ = new QMenu(this);
  menuEmitir_->setObjectName(QStringLiteral("mnuContextoEmitir"));
  accionesEmitir_ << menuEmitir_->addAction(QStringLiteral("Esta Ventana"));
  accionesEmitir_ << menuEmitir_->addAction(QStringLiteral("Todos los Artículos"));
  connect(accionesEmitir_[0], &QAction::triggered, this,
          [this] { EmitirListadoSeriales(CamposFormulario::textoDe(cmbCodigo())); });
  // An empty item code asks for the listing of all items, while the entry above passes the code on
  // screen.
  connect(accionesEmitir_[1], &QAction::triggered, this, [this] { EmitirListadoSeriales(QString()); });
}

// value() gives null for an index out of range, and a separator's position gives null as well, so
// a caller has to test the result.
QAction* frmConsultaSeriales::mnuFiltrarSerialesM(int indice) const { return accionesFiltro_.value(indice); }
QAction* frmConsultaSeriales::mnuContextoFiltroSerialM(int indice) const { return accionesFila_.value(indice); }
// Unlike the other two menus, this one is numbered from 1: 1 is the current window and 2 all the
// items. Index 0 becomes -1 and gives null.
QAction* frmConsultaSeriales::mnuContextoEmitirM(int indice) const { return accionesEmitir_.value(indice - 1); }

QString frmConsultaSeriales::inventario() const { return Servicio<ServiciosCompania>()->DatosCompania().Inv; }

void frmConsultaSeriales::avisar(const QString& texto, int estilo, const QString& titulo) const {
  ServicioMensajes::MsgBox(texto, estilo, titulo);
}

// Fills the code box. The record count is refreshed only after a successful fill, so a failed read
// leaves the earlier count alone.
bool frmConsultaSeriales::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  // Only the items that carry serials, and that are not hidden.
  const bool ok =
      LlenarCodigoItems(QStringLiteral("SELECT idItem FROM Items WHERE Oculto = ") + s.sFalse() +
                        QStringLiteral(" AND RequiereSeriales = ") + s.sTrue() + QStringLiteral(" ORDER BY idItem"));
  if (ok) ActualizarCantidadRegistros();
  return ok;
}

// Loads the item whose code is in a.id. A failed read is reported through AvisarLecturaFallida,
// while a code with no item just returns false. The fields are revealed last, after the serials
// have been read, so an item whose query fails is not shown.
bool frmConsultaSeriales::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return AvisarLecturaFallida(a, true);
  clsRecordset rs;
  // The database layer is told not to show its own error, which leaves the message to
  // AvisarLecturaFallida.
  if (!db->AbrirRsParam(rs, QStringLiteral("SELECT idItem, Descripcion FROM Items WHERE idItem = ?"), {a.id},
                        {.avisarError = false})) {
    a.ErrorAlAbrir = true;
    return AvisarLecturaFallida(a, true);
  }
  if (rs.Eof()) return false;
  if (a.LlenarCampos) descripcion_->setText(rs.Texto(QStringLiteral("Descripcion")));
  Agregar(a.vAgregar);
  QString instancia, descripcion;
  bool exito = false;
  // An item opens on its available serials in all warehouses. When BuscarItemDeSerial is the
  // caller, omitirConsulta_ makes this return at once with exito true, and the item is shown while
  // its rows come later.
  ConsultarSeriales(rs.Texto(QStringLiteral("idItem")), ConsultaSeriales::kDisponibles, false, instancia, descripcion,
                    QString(), exito);
  if (!exito) return false;
  local_MostrarCampos(true);
  return true;
}

// Runs after the base has set its own widgets, so that the settings here win. The null tests cover
// a call made while the widgets of this class do not exist yet.
void frmConsultaSeriales::local_MostrarCampos(bool mostrar) {
  FichaPorItem::local_MostrarCampos(mostrar);
  // Nothing to save or delete: the card only shows.
  bGuardar()->setVisible(false);
  bEliminar()->setVisible(false);
  // The filters and the list work for whoever may open the card.
  if (filtrarSerial_) {
    filtrarSerial_->setReadOnly(false);
    filtrar_->setEnabled(true);
    filtroDeposito_->setEnabled(true);
    descripcion_->setReadOnly(true);
  }
  if (emitir_) emitir_->setVisible(mostrar);
  // Leaving an item empties both the box and the remembered text. ConsultarSeriales reads the box,
  // so a leftover text would narrow the next item's first list.
  if (!mostrar && filtrarSerial_) {
    filtrarSerial_->clear();
    filtroSerialAplicado_.clear();
  }
  // While an item is shown the search box takes focus by mouse only, which keeps it out of the Tab
  // order; with no item it is reachable by Tab as well.
  if (buscarSerial_) buscarSerial_->setFocusPolicy(mostrar ? Qt::ClickFocus : Qt::StrongFocus);
}

void frmConsultaSeriales::local_FocoPrimerCampo() {
  if (CampoMostrar()) filtrarSerial_->setFocus(Qt::OtherFocusReason);
}

// Runs one query for the screen or, with modoReporte, for a printed list. On screen it refills the
// rows and the warehouse box; for a report it leaves the rows alone and hands back the instance
// under which the report finds its data. An empty deposito means all warehouses. The serial filter
// is always read from filtrarSerial_, not passed in, so callers set that box first.
void frmConsultaSeriales::ConsultarSeriales(const QString& idItem, qint32 tipoFiltro, bool modoReporte,
                                            QString& idInstancia, QString& descripcionFiltro, const QString& deposito,
                                            bool& exito) {
  exito = false;
  // Reported as a success because the caller, Local_LlenarForm, shows the item only when exito is
  // true. The list is not touched.
  if (omitirConsulta_) {
    exito = true;
    return;
  }
  clsDB* db = Core::BaseDatosAplicacion();
  QString depositoReporte;
  if (modoReporte && db) {
    // A printed list may be narrowed to one warehouse; cancelling means all.
    // Asked before the window waits for the query.
    ServiciosBusquedaFichas::PeticionElemento pedir;
    pedir.campoClave = QStringLiteral("idDeposito");
    pedir.sqlLlenar = QStringLiteral("SELECT idDeposito, Descripcion FROM Depositos WHERE Inv = ") +
                      db->Sintaxis().Strg(inventario(), false) + QStringLiteral(" ORDER BY idDeposito");
    pedir.titulo = QStringLiteral("Depósito");
    pedir.padre = this;
    QString elegido;
    if (Servicio<ServiciosBusquedaFichas>()->FormPedirElemento(pedir, elegido)) depositoReporte = elegido.trimmed();
  }
  setWindowTitle(kConsultando);
  // Painting stops until the end of the method, so the list is not drawn half filled. A return
  // added between here and the last line would leave the window frozen, with the waiting title and
  // with llenandoLista_ set.
  setUpdatesEnabled(false);
  llenandoLista_ = true;
  // Remembers which text this run applies. AplicarFiltroSeriales and PrepararMenuFiltro compare
  // the box with it to tell a new filter from one already in force.
  filtroSerialAplicado_ = filtrarSerial_->text().trimmed();
  // The box is rebuilt only for a run over all warehouses. When one warehouse was picked, its
  // entries stay, so the user can go on to another without first returning to the whole list.
  if (deposito.isEmpty()) {
    filtroDeposito_->clear();
    filtroDeposito_->addItem(ConsultaSeriales::TextoTodos());
  }
  lbl_[4]->clear();

  ConsultaSeriales::Peticion p;
  p.inventario = inventario();
  p.idItem = idItem;
  p.tipoFiltro = tipoFiltro;
  p.modoReporte = modoReporte;
  // A report takes its warehouse from the prompt above, in depositoReporte, and not from the
  // filter on screen.
  p.deposito = modoReporte ? QString() : deposito;
  p.filtroSerial = filtrarSerial_->text();
  p.depositoReporte = depositoReporte;
  // Kept so that the warehouse box, a filter by the selected serial and a correction can run again
  // with the same kind.
  tipoFiltroActual_ = tipoFiltro;

  // The row's key is copied as text before the refill, because clearing the list deletes its items
  // and a pointer to one would no longer be valid.
  QString claveSeleccionada;
  if (!modoReporte) {
    if (QTreeWidgetItem* i = filaSeleccionada()) claveSeleccionada = i->data(0, Qt::UserRole).toString();
  }
  ConsultaSeriales::Resultado r;
  // With no database the run still goes through to the end, showing the filter's title and an
  // empty result.
  if (db)
    r = ConsultaSeriales(*db).Consultar(p);
  else
    r.tituloFiltro = ConsultaSeriales::TituloFiltro(tipoFiltro);
  lbl_[2]->setText(r.tituloFiltro);
  ultimaConsultaSQL_ = r.sql;
  descripcionFiltro = r.descripcion;
  idInstancia = r.idInstancia;
  if (!modoReporte) {
    // A failed query empties the list instead of leaving the rows of the previous filter under the
    // new title.
    filas_ = r.exito ? r.filas : QList<FilaConsultaSerial>();
    llenarLista(filas_, claveSeleccionada);
    // Adds the warehouses found in the result that the box does not hold yet. The match is on the
    // whole text and minds case, so "Norte" and "NORTE" would be two entries.
    if (deposito.isEmpty())
      for (const QString& d : r.depositos)
        if (filtroDeposito_->findText(d, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
          filtroDeposito_->addItem(d);
  }
  lbl_[4]->setText(ConsultaSeriales::LineaTotales(static_cast<qint32>(r.filas.size()),
                                                  modoReporte ? QString() : deposito, r.milisegundos / 1000));
  // Goes back to the entry for all warehouses while llenandoLista_ is still set; the flag is
  // lowered just after.
  if (deposito.isEmpty()) filtroDeposito_->setCurrentIndex(0);
  exito = r.exito;
  llenandoLista_ = false;
  setWindowTitle(tituloOriginal_);
  setUpdatesEnabled(true);
}

// Replaces the rows and selects again the one whose key was selected before, if the new result
// still has it. The key is used and not the row number, since another filter or order moves the
// rows.
void frmConsultaSeriales::llenarLista(const QList<FilaConsultaSerial>& filas, const QString& claveSeleccionada) {
  // Each query shows its own order until a header is clicked (turning the
  // sorting off also makes the headers deaf to clicks).
  lista_->setSortingEnabled(false);
  lista_->header()->setSectionsClickable(true);
  lista_->clear();
  // The items are built apart and added in one call, which spares the view an update per row.
  QList<QTreeWidgetItem*> items;
  items.reserve(filas.size());
  QTreeWidgetItem* seleccionar = nullptr;
  for (const FilaConsultaSerial& f : filas) {
    auto* i = new QTreeWidgetItem(QStringList{f.serial, f.origen, f.depositoInicial, f.depositoActual, f.fechaTexto,
                                              f.documento, f.validacion, f.costoTexto, f.pvpTexto, f.categoria, f.hex,
                                              f.valores.value(0)});
    // The key travels with the row, so it stays right after the user sorts by a header.
    // AbrirDocumentoSeleccionado decodes it to find the movement.
    i->setData(0, Qt::UserRole, f.clave);
    if (!claveSeleccionada.isEmpty() && f.clave == claveSeleccionada) seleccionar = i;
    items << i;
  }
  lista_->addTopLevelItems(items);
  if (seleccionar) {
    lista_->setCurrentItem(seleccionar);
    lista_->scrollToItem(seleccionar);
  }
}

QTreeWidgetItem* frmConsultaSeriales::filaSeleccionada() const {
  // The list allows a single selection, so the first item is the only one; null means that no row
  // is selected.
  const QList<QTreeWidgetItem*> s = lista_->selectedItems();
  return s.isEmpty() ? nullptr : s.first();
}

// Runs a filter kind over all warehouses, with the text in the box if there is one. With "A12"
// applied and still in the box, choosing a kind clears the box and lists without text; with "A13"
// typed over it, the texts differ and the list is narrowed to "A13".
void frmConsultaSeriales::AplicarFiltroSeriales(qint32 tipoFiltro) {
  QString instancia, descripcion;
  bool exito = false;
  const QString codigo = CamposFormulario::textoDe(cmbCodigo());
  if (filtrarSerial_->text().isEmpty()) {
    ConsultarSeriales(codigo, tipoFiltro, false, instancia, descripcion, QString(), exito);
    focusNextChild();
  } else {
    // Choosing a filter again with the applied text still in the box drops
    // the text filter.
    if (filtrarSerial_->text() == filtroSerialAplicado_) filtrarSerial_->clear();
    ConsultarSeriales(codigo, tipoFiltro, false, instancia, descripcion, QString(), exito);
    filtrarSerial_->setFocus(Qt::OtherFocusReason);
    filtrarSerial_->selectAll();
  }
  // Correcting a serial is offered only on the list of available ones; any other kind disables the
  // menu entry.
  accionesFila_[2]->setEnabled(tipoFiltro == ConsultaSeriales::kDisponibles);
}

// Words the first menu entry by what choosing it will do. With "A12" applied, a box that is empty
// or still holds "A12" gives "Quitar Filtro"; a box with "A13" gives the offer to filter by the
// typed text. With nothing applied it is always the second.
void frmConsultaSeriales::PrepararMenuFiltro() {
  const QString caja = filtrarSerial_->text().trimmed();
  const bool quitar = !filtroSerialAplicado_.isEmpty() && (caja.isEmpty() || caja == filtroSerialAplicado_);
  accionesFiltro_[kEntradaTexto]->setText(quitar ? QStringLiteral("Quitar Filtro")
                                                 : QStringLiteral("Filtrar solamente por el texto ingresado"));
}

void frmConsultaSeriales::bFiltrar_Click() {
  // The entry's wording depends on the box at this moment, so it is set just before the menu
  // opens.
  PrepararMenuFiltro();
  menuFiltro_->popup(filtrar_->mapToGlobal(QPoint(0, filtrar_->height())));
}

void frmConsultaSeriales::cmbFiltroDeposito_Click() {
  // Filling the warehouse list must not start a second run.
  if (llenandoLista_) return;
  const int i = filtroDeposito_->currentIndex();
  // Entry 0, or no entry at all (-1), becomes an empty warehouse, which ConsultarSeriales takes as
  // all of them.
  const QString deposito = i <= 0 ? QString() : filtroDeposito_->currentText();
  QString instancia, descripcion;
  bool exito = false;
  ConsultarSeriales(CamposFormulario::textoDe(cmbCodigo()), tipoFiltroActual_, false, instancia, descripcion, deposito,
                    exito);
}

// Finds the item that owns the typed serial, opens it and lists that serial's rows. Cancel comes
// back true only when the search finds nothing, which tells the focus filter to keep the user in
// the box. A blank text returns with Cancel false and no message.
void frmConsultaSeriales::BuscarItemDeSerial(bool& Cancel) {
  Cancel = false;
  const QString buscado = buscarSerial_->text().trimmed().toUpper();
  buscarSerial_->setText(buscado);
  if (buscado.isEmpty()) return;
  // On a find the text becomes the item's code, and the serial comes back
  // as stored.
  QString codigo = buscado;
  QString serialGuardado;
  bool encontrado = false;
  ResolucionCodigoItem::BuscarItemPorSerial(inventario(), codigo, this, serialGuardado, true, encontrado,
                                            Core::BaseDatosAplicacion());
  if (!encontrado) {
    avisar(QStringLiteral("La búsqueda por el serial ") + buscado + QStringLiteral(" no arrojó resultados"),
           vb::Exclamation, windowTitle());
    buscarSerial_->selectAll();
    Cancel = true;
    return;
  }
  // Emptied before the item is opened: the check on leaving this box skips a blank text, so later
  // focus changes do not start the search again.
  buscarSerial_->clear();
  CamposFormulario::ponerTexto(cmbCodigo(), codigo);
  // The item is shown without its state query: the serial's own rows
  // follow.
  omitirConsulta_ = true;
  bool cancelar = false;
  cmbCodigo_Validate(cancelar);
  // Lowered right after the validation and before any return; left set, it would make later
  // queries report success without reading anything.
  omitirConsulta_ = false;
  // The validation may end without an item on screen, and then there is no list to filter.
  if (!CampoMostrar()) return;
  // The stored form is preferred because the typed text was turned to upper case and may differ
  // from it.
  filtrarSerial_->setText(serialGuardado.isEmpty() ? buscado : serialGuardado);
  // All kinds are listed, since the serial looked for may already be sold or moved and would be
  // missing from the available ones.
  AplicarFiltroSeriales(ConsultaSeriales::kTodos);
}

void frmConsultaSeriales::FiltrarPorSerialSeleccionado() {
  QTreeWidgetItem* i = filaSeleccionada();
  if (!i) return;
  // Goes through the box, so the text rule of AplicarFiltroSeriales holds here too: choosing this
  // twice for the same serial applies the filter and then drops it.
  filtrarSerial_->setText(i->text(kSerial));
  AplicarFiltroSeriales(tipoFiltroActual_);
}

void frmConsultaSeriales::CopiarSerialSeleccionado() {
  QTreeWidgetItem* i = filaSeleccionada();
  if (!i || i->text(kSerial).isEmpty()) return;
  if (QClipboard* c = QGuiApplication::clipboard()) {
    c->clear();
    c->setText(i->text(kSerial));
  }
}

void frmConsultaSeriales::mostrarMenuFila(const QPoint& punto) {
  QTreeWidgetItem* i = lista_->itemAt(punto);
  if (!i) return;
  // The menu's actions work on filaSeleccionada(), so the row under the pointer has to be selected
  // before the menu opens. A click on empty space opens no menu.
  lista_->setCurrentItem(i);
  accionesFila_[0]->setText(QStringLiteral("Filtrar solamente por: ") + i->text(kSerial));
  menuFila_->popup(lista_->viewport()->mapToGlobal(punto));
}

void frmConsultaSeriales::AbrirDocumentoSeleccionado() {
  QTreeWidgetItem* i = filaSeleccionada();
  if (!i) return;
  qint32 id = 0;
  QString campo;
  // The key gives a movement number and the name of the field that points to its document. An
  // unreadable key, an empty field name or a negative number opens nothing.
  if (!AccionesSeriales::LeerClaveFila(i->data(0, Qt::UserRole).toString(), id, campo)) return;
  if (!campo.isEmpty() && id >= 0) AbrirDocumentoMovimiento(id, campo);
}

// Turns the movement into its document number and the field name into the card that shows it, then
// opens that card on the one record, with editing, adding and deleting turned off. Nothing happens
// when the document cannot be found.
void frmConsultaSeriales::AbrirDocumentoMovimiento(qint32 idMovimiento, const QString& campoClave) {
  clsDB* db = Core::BaseDatosAplicacion();
  qint32 numero = 0;
  if (!db || !AccionesSeriales::DocumentoDeMovimiento(*db, idMovimiento, campoClave, numero)) return;
  PeticionFicha p;
  p.numero = AccionesSeriales::FichaDeCampo(campoClave);
  p.clave = QLatin1Char(' ') + QString::number(numero);
  p.registroUnico = true;
  p.permitirEditar = false;
  p.permitirAgregar = false;
  p.permitirEliminar = false;
  p.padre = this;
  // The sales card receives only extra1. The other cards receive extra2 as well, and their extra1
  // is true just for the kFichaEgreso card.
  if (p.numero == AccionesSeriales::kFichaVenta) {
    p.extra1 = true;
  } else {
    p.extra1 = p.numero == AccionesSeriales::kFichaEgreso;
    p.extra2 = true;
  }
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

void frmConsultaSeriales::CorregirSerialSeleccionado() {
  QTreeWidgetItem* i = filaSeleccionada();
  if (!i) return;
  const QString item = CamposFormulario::textoDe(cmbCodigo());
  bool corregido = false;
  // An installed hook replaces the entry window altogether; either way the result only says
  // whether the serial was changed.
  if (correccion()) {
    corregido = correccion()(this, item, i->text(kSerial));
  } else {
    // The serial entry window asks for the new serial, checks it and
    // replaces the stored one; it goes when the correction ends.
    std::unique_ptr<IVentanaSeriales> ventana = Servicio<IFabricaVentanaSeriales>()->Crear();
    if (!ventana) {
      avisar(noDisponible(QStringLiteral("La corrección de seriales")), vb::Exclamation, kProducto);
      return;
    }
    corregido = ventana->CorregirSerial(item, i->text(kSerial));
  }
  // The stored serial has changed, so the rows are read again with the same kind. As in any such
  // run, a text still in the box from the last filter is dropped, and the corrected serial is not
  // hidden by its old text.
  if (corregido) AplicarFiltroSeriales(tipoFiltroActual_);
}

// Edits the data-form values of the selected serial. The item's mask decides which values there
// are, so an item without a mask gets a message and no form.
void frmConsultaSeriales::EditarDetallesSerial() {
  QTreeWidgetItem* i = filaSeleccionada();
  clsDB* db = Core::BaseDatosAplicacion();
  if (!i || !db) return;
  const QString serial = i->text(kSerial);
  const QString item = CamposFormulario::textoDe(cmbCodigo());
  const QString mascara = mascaraItem() ? mascaraItem()(item) : AccionesSeriales::MascaraDetalles(*db, item);
  if (mascara.trimmed().isEmpty()) {
    avisar(QStringLiteral("Este formato de seriales no presenta opción para modificar detalles"), vb::Exclamation,
           kProducto);
    return;
  }
  QStringList actuales, valores;
  AccionesSeriales::LeerDetalles(*db, serial, actuales);
  const auto formulario = Servicio<IFormularioDatosSerial>();
  // The first form available is used: the hook, then the installed data form service, then the
  // built-in frmDetallesSerial. A refusal in whichever was shown leaves the stored values alone.
  const bool acepto = pedirDetalles()             ? pedirDetalles()(this, mascara, serial, actuales, valores)
                      : formulario->Disponible() ? formulario->Capturar(this, mascara, serial, valores)
                                                 : frmDetallesSerial::Pedir(this, mascara, serial, actuales, valores);
  if (!acepto) return;
  // Each outcome has its own reply, and only NadaQueGuardar ends in silence. Permission is judged
  // inside GuardarDetalles, after the form has been filled in.
  switch (AccionesSeriales::GuardarDetalles(*db, valores, static_cast<qint32>(valores.size()), serial)) {
    case AccionesSeriales::Guardado::NadaQueGuardar:
      return;
    case AccionesSeriales::Guardado::SinPermiso:
      avisar(QStringLiteral("No tiene permiso para modificar los detalles de los seriales"), vb::Exclamation,
             kProducto);
      return;
    case AccionesSeriales::Guardado::Fallido:
      avisar(QStringLiteral("No se pudieron guardar los detalles del serial ") + serial, vb::Exclamation, kProducto);
      return;
    case AccionesSeriales::Guardado::Guardado:
      avisar(QStringLiteral("Cambios guardados con éxito"), vb::Information, kProducto);
      // The list shows the first value.
      i->setText(kInfoAdicional, valores.value(0));
      return;
  }
}

// Asks for order and state, has ConsultarSeriales store the rows for the report, asks for a
// period, prints and deletes those rows. A blank idItem lists all items. Giving up at the order or
// the state ends it before anything is stored.
void frmConsultaSeriales::EmitirListadoSeriales(const QString& idItem) {
  const std::shared_ptr<IServicioReportes> reportes = Servicio<IServicioReportes>();
  // Checked before the questions, so the user does not answer them for a report that cannot be
  // printed.
  if (!reportes || !reportes->Disponible()) {
    avisar(noDisponible(QStringLiteral("El reporte de seriales")), vb::Exclamation, windowTitle());
    return;
  }
  // The order (1 by date, 2 by warehouse, 3 by serial) and the state,
  // whose choice plus one is the filter kind.
  const qint32 orden = DialogosInstalados::PromptOpciones(false, 3, 1, QStringLiteral("¿Cómo desea ordenar?"),
                                                          QStringLiteral("Por Fecha"), QStringLiteral("Por Depósito"),
                                                          QStringLiteral("Por Serial"), QString());
  if (orden < 1) return;
  const qint32 estado = DialogosInstalados::PromptOpciones(
      false, 4, 1, QStringLiteral("Seleccionar Estado Seriales"), QStringLiteral("Disponibles"),
      QStringLiteral("Ya Vendidos"), QStringLiteral("Traslados"), QStringLiteral("Vendidos con Descuento"));
  if (estado < 1) return;
  // Lets the closed prompts clear from the screen before the query stops the window from painting.
  QCoreApplication::processEvents();
  QString instancia, descripcion;
  bool exito = false;
  // Choice 1, available, becomes kind 2, and choice 4, sold at a discount, becomes kind 5: the
  // same positions as in the filter menu. Reordering either list would break this sum.
  ConsultarSeriales(idItem, estado + 1, true, instancia, descripcion, QString(), exito);
  // Without an instance there are no stored rows to point the report at.
  if (!exito || instancia.isEmpty()) return;

  // The report reads the stored rows by their instance; the period and the
  // order go as values, and the report adds their lines to the description.
  IServicioReportes::Solicitud s;
  s.Numero = kReporteListadoSeriales;
  s.Titulo = windowTitle();
  s.VistaPrevia = true;
  s.Parametros.Codigo(QStringLiteral("idInstancia"), instancia);
  if (!idItem.trimmed().isEmpty()) s.Parametros.Codigo(QStringLiteral("idItem"), idItem.trimmed());
  s.Parametros.Entero(QStringLiteral("Orden"), orden);
  s.Parametros.TextoMostrado(QStringLiteral("Descripcion"), descripcion);
  // The period is optional. If the dialog is dismissed or either date is not valid, no dates are
  // passed and the listing still goes ahead.
  if (const std::unique_ptr<IIntervalos> intervalos = Core::CrearIntervalos()) {
    QString condicion, descriptor;
    QDateTime desde, hasta;
    if (intervalos->form_qryIntervalo(QStringLiteral("RSM.Fecha"), condicion, descriptor,
                                      QStringLiteral("No Filtrar"), 4, QStringLiteral("Seleccionar Rango de Fecha"),
                                      desde, hasta, false, false) &&
        desde.isValid() && hasta.isValid()) {
      s.Parametros.Fecha(QStringLiteral("Desde"), desde);
      s.Parametros.Fecha(QStringLiteral("Hasta"), hasta);
    }
  }
  // Must come before the deletion below, which removes the rows this report reads. The instance in
  // the condition keeps the rows of other listings in place.
  reportes->Reporte(s);
  // The rows were for this print only, whatever the report did.
  if (clsDB* db = Core::BaseDatosAplicacion())
    db->EjecutarSQLParam(QStringLiteral("DELETE FROM RptTemporal_SerialesMostrar WHERE idInstancia = ?"), nullptr,
                         {instancia});
}

void frmConsultaSeriales::TeclaMantenimiento() {
  const QString usuario = UsuarioActual::nombre();
  // The key does nothing for any user but the one named by CajaCodigo::ElementoPrincipal(),
  // compared without regard to case.
  if (usuario.compare(CajaCodigo::ElementoPrincipal(), Qt::CaseInsensitive) != 0) return;
  // The maintenance checks right 20010 of the user itself, the built-in one
  // included, and asks before the long check.
  MantenimientoCantidades::SincronizarCantidades(
      true, this, false, usuario, [] { return AvisosInventario::ConfirmarChequeoSeriales(); }, true);
}

void frmConsultaSeriales::reject() {
  // Taken before the base reacts, because only the difference between before and after shows that
  // this call left the item. The visibility test skips the focus change when the window itself has
  // closed.
  const bool mostrado = CampoMostrar();
  FichaPorItem::reject();
  // Escape leaves the item: the next search starts where a serial is typed.
  if (mostrado && !CampoMostrar() && isVisible()) buscarSerial_->setFocus(Qt::OtherFocusReason);
}

// Sees events of the whole application while the card is shown, so each branch first checks which
// object the event belongs to. Returning true consumes the event; the rest, including the focus
// events handled here, go on to the base.
bool frmConsultaSeriales::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type t = evento->type();
  if (t == QEvent::KeyRelease && objeto->isWidgetType()) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // F7 acts on release, once per press since repeats are ignored, and only for widgets of this
    // window. The release is consumed even when soltadaAqui refuses it.
    if (k->key() == Qt::Key_F7 && !k->isAutoRepeat() && static_cast<QWidget*>(objeto)->window() == this) {
      if (soltadaAqui(k)) TeclaMantenimiento();
      return true;
    }
  }
  if (objeto == buscarSerial_) {
    if (t == QEvent::FocusIn) {
      buscarSerial_->selectAll();
      // Searching again leaves the item on screen.
      CajaCodigo::CampoCodigoGotFocus(*this);
    } else if (t == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(evento);
      // Tab leaves the box, which searches as leaving it does.
      const bool busca = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space;
      // Enter and the space bar search at once. The key is consumed whatever the result, so Enter
      // does not also press the dialog's default button.
      if (busca && !buscarSerial_->text().trimmed().isEmpty()) {
        bool cancelar = false;
        BuscarItemDeSerial(cancelar);
        return true;
      }
      // A serial holds no blanks.
      if (k->key() == Qt::Key_Space) return true;
    }
  } else if (objeto == filtrarSerial_) {
    if (t == QEvent::FocusIn) {
      filtrarSerial_->selectAll();
      // The filter button is the default one only while its box has the focus, so it does not
      // answer Enter pressed elsewhere.
      filtrar_->setDefault(true);
    } else if (t == QEvent::FocusOut) {
      filtrar_->setDefault(false);
    } else if (t == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(evento);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        bFiltrar_Click();
        // Consumed because the filter button is the default here, and letting Enter through would
        // press it a second time.
        return true;
      }
    }
  } else if (objeto == lista_ && t == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      AbrirDocumentoSeleccionado();
      // Consumed so that Enter on a row opens its document and does not reach the dialog's
      // buttons.
      return true;
    }
  } else if (objeto == descripcion_ && t == QEvent::FocusIn) {
    descripcion_->selectAll();
  }
  return FichaPorItem::eventFilter(objeto, evento);
}
