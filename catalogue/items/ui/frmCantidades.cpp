/*
 * Shows an item's stock by lot, warehouse and unit, and lets the shelf of each row be edited in
 * the grid. Local_LlenarForm reads the item and LlenarCantidades its rows, which it also does when
 * the zero-rows box changes. An edited shelf goes from the delegate to the model, and from there
 * to escribirUbicacion, which stores it at once. Both item_ and filas_ carry what was last read
 * over to that write.
 */
#include "items/ui/frmCantidades.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "diseno/ui/MemoriaVentana.h"
#include "codigos/ResolucionCodigoItem.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "fichas/ui/TeclasFicha.h"
#include "items/ui/DelegadoUbicacion.h"
#include "items/ui/ModeloCantidadesItem.h"
#include "listas/ui/CombosFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "reportes/FechaReport.h"
#include "reportes/ListadoReport.h"
#include "reportes/ui/ReportGrid.h"
#include "stock/AlmacenCantidadesItem.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"

namespace {

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

constexpr int kCadenaCerrar = 103;
constexpr int kAyudaDescripcion = 35019;

const QString kTotal = QStringLiteral("Total unidades simples: ");
const QString kNota = QStringLiteral(
    "Para establecer o modificar la existencia del Item, debe hacerlo a través de la correspondiente ventana de "
    "operaciones de inventario tales como Entrada, Salida, Ajustes, etc. ");

// Covers the main Enter key and the keypad's. The type is tested first because the cast is valid
// only for key events.
bool esEnter(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<QKeyEvent*>(e)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}

}  // namespace

frmCantidades::frmCantidades(QWidget* parent) : FichaPorItem(kPermiso, parent) {
  setObjectName(QStringLiteral("frmCantidades"));
  // Opening is the window's own right; a shelf is set with the right to
  // update quantities, and nothing here adds or deletes.
  PermitirEdicion(Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoEditar, QString(), QString(), false, false));
  PermitirAgregar(PermitirEdicion());
  PermitirEliminar(false);

  auto* g = new QGridLayout(marcoCampos());
  g->setContentsMargins(0, 0, 0, 0);
  QLabel* lblDescripcion = nullptr;
  descripcion_ = CrearDescripcion(lblDescripcion);
  descripcion_->setProperty(TeclasFicha::kPropiedadTag, kAyudaDescripcion);

  modelo_ = new ModeloCantidadesItem(this);
  // The model calls this for each changed shelf; a false answer keeps the old text in the cell.
  modelo_->AlEscribir([this](int registro, QString& valor) { return escribirUbicacion(registro, valor); });
  grid_ = new ReportGrid;
  grid_->setObjectName(QStringLiteral("rpCantidad"));
  grid_->EstablecerModelo(modelo_);
  // The editor stops at the length that a stored shelf allows, so the user cannot type past it.
  grid_->setItemDelegateForColumn(kUbicacion, new DelegadoUbicacion(AlmacenCantidadesItem::kLargoPuesto, grid_));
  PrepararColumnas();

  total_ = new QLabel;
  total_->setObjectName(QStringLiteral("lbl_4"));
  ceros_ = new QCheckBox(QStringLiteral("Mostrar Ceros"));
  ceros_->setObjectName(QStringLiteral("chkCeros"));
  ceros_->setChecked(false);

  g->addWidget(lblDescripcion, 0, 0);
  g->addWidget(descripcion_, 0, 1, 1, 2);
  g->addWidget(grid_, 1, 0, 1, 3);
  g->addWidget(total_, 2, 0, 1, 2);
  g->addWidget(ceros_, 2, 2, Qt::AlignRight);
  g->setRowStretch(1, 1);
  g->setColumnStretch(1, 1);

  // The note stays in sight whether an item is shown or not.
  nota_ = new QLabel(kNota, this);
  nota_->setObjectName(QStringLiteral("Label1"));
  nota_->setWordWrap(true);
  // Placed just above the last two entries of the card's layout: with 5 entries the note goes in
  // at index 3.
  if (auto* raiz = qobject_cast<QVBoxLayout*>(layout())) raiz->insertWidget(raiz->count() - 2, nota_);

  bCancelar()->setText(cadena(kCadenaCerrar));
  CrearContadorRegistros();

  // Without an item on show there is nothing to read again; the box's state is used at the next
  // fill.
  connect(ceros_, &QCheckBox::toggled, this, [this] {
    if (CampoMostrar()) LlenarCantidades(item_);
  });
  // Escape on the grid is the card's Escape: back to the code box.
  connect(grid_, &ReportGrid::escapePresionado, this, [this] { bCancelar_Click(false); });
  // The filter lets eventFilter turn Enter into Tab in these two controls.
  descripcion_->installEventFilter(this);
  ceros_->installEventFilter(this);

  // The widths follow the order of the eight columns and repeat those given in PrepararColumnas.
  if (PermisoOK()) {
    local_MostrarCampos(false);
    MemoriaVentana::Instalar(this)->RecordarLista(grid_, {90, 90, 90, 60, 60, 100, 100, 100});
  }
  resize(640, 420);
}

frmCantidades::~frmCantidades() = default;

// The order of these columns must match the order in which LlenarCantidades adds the cells of a
// record.
void frmCantidades::PrepararColumnas() {
  ListadoReport::PrepararReport(*modelo_);
  modelo_->QuitarColumnas();
  modelo_->AgregarColumna(kCapa, QStringLiteral("Capa / Lote"), 90, false);
  modelo_->AgregarColumna(kDeposito, QStringLiteral("Depósito"), 90, true);
  modelo_->AgregarColumna(kPresentacion, QStringLiteral("Presentación"), 90, true);
  ListadoReport::ColumnaMoneda(modelo_->AgregarColumna(kMult, QStringLiteral("Mult"), 60, false));
  ListadoReport::ColumnaMoneda(modelo_->AgregarColumna(kCantidad, QStringLiteral("Cantidad"), 60, false));
  modelo_->AgregarColumna(kAjustadoPor, QStringLiteral("Ajustado por"), 100, false);
  modelo_->AgregarColumna(kFechaAjuste, QStringLiteral("Fecha Ajuste"), 100, false);
  modelo_->AgregarColumna(kUbicacion, QStringLiteral("Ubicación"), 100, true);
}

bool frmCantidades::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  QString descripcion;
  // Having no database counts as a failed read, not as a missing item.
  const LecturaFicha r =
      db ? AlmacenCantidadesItem(*db).LeerItem(a.id, a.vAgregar, descripcion) : LecturaFicha::Error;
  if (r == LecturaFicha::Error) {
    // A failed read is an error whether or not it is told.
    a.ErrorAlAbrir = true;
    return AvisarLecturaFallida(a, true);
  }
  // A missing item returns false with ErrorAlAbrir still false, which lets the caller tell it from
  // a failed read.
  if (r == LecturaFicha::NoExiste) return false;
  if (a.LlenarCampos) descripcion_->setPlainText(a.vAgregar ? QString() : descripcion);
  Agregar(a.vAgregar);
  const bool ok = LlenarCantidades(a.id);
  // The fields are opened only after the quantities were read.
  if (ok) local_MostrarCampos(true);
  return ok;
}

bool frmCantidades::LlenarCantidades(const QString& Codigo) {
  const bool mostrarCeros = ceros_->isChecked();
  total_->clear();
  // The selected row is noted before the fill and selected again after it, so the user keeps the
  // same position.
  const qint32 fila = ListadoReport::FilaSeleccionada(*modelo_);
  // Kept for later: the zero-rows box fills again with this code, and escribirUbicacion stores
  // shelves under it.
  item_ = Codigo;
  filas_.clear();
  // The web-exchange server keeps the stock of every point: it lists the
  // rows of every inventory.
  const QString inventario =
      Servicio<ServiciosNube>()->EsServidorVWeb() ? QString() : ResolucionCodigoItem::InventarioActual();
  CantidadesItem c;
  clsDB* db = Core::BaseDatosAplicacion();
  const bool ok = db && AlmacenCantidadesItem(*db).LeerCantidades(Codigo, inventario, mostrarCeros, c);
  for (const FilaCantidadItem& f : c.filas) {
    RegistroReport& r = modelo_->AgregarRegistro();
    r.AgregarItem(f.ItemCapaCodigo);
    r.AgregarItem(f.idDeposito);
    r.AgregarItem(f.idUnidad);
    // A multiplier of 1 is shown as a blank. The cell is still added, because cells are placed by
    // their order and skipping one would shift the rest of the row to the left.
    if (f.Multiplicador == Monto(1)) r.AgregarItem(QString());
    else ListadoReport::AgregarItemMonto(r, f.Multiplicador, false);
    ListadoReport::AgregarItemMonto(r, f.Cantidad, false);
    r.AgregarItem(f.idUsuario);
    // A row with no valid adjustment date also gets its blank cell, for the same reason.
    if (f.FechaAjuste.isValid()) {
      r.AgregarItem(FechaReport::DeFechaHora(f.FechaAjuste)).formato = QStringLiteral("%a %d/%m/%Y %X");
    } else {
      r.AgregarItem(QString());
    }
    r.AgregarItem(f.Puesto);
    filas_ << f;
  }
  ListadoReport::SeleccionarFila(*modelo_, fila, true);
  total_->setText(kTotal + c.TotalUnidadesSimples.aTextoLocal());
  return ok;
}

// Returns true only when the shelf has been stored. The right to edit and the record number are
// checked again here, whatever the grid allowed.
bool frmCantidades::escribirUbicacion(int registro, QString& valor) {
  if (!PermitirEdicion() || registro < 0 || registro >= filas_.size()) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  // The text is normalized in the caller's variable, so the model shows exactly what was stored.
  valor = AlmacenCantidadesItem::NormalizarPuesto(valor);
  bool noEncontrada = false;
  if (!AlmacenCantidadesItem(*db).EstablecerPuesto(item_, filas_[registro], valor, &noEncontrada)) {
    // A row that a posting removed meanwhile: nothing was stored.
    if (noEncontrada)
      ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoSeEncontroRegistro) + QLatin1Char(' ') + item_,
                               vb::Exclamation, windowTitle());
    return false;
  }
  // Updated only after the database accepted the change, so a refused write leaves the row in
  // memory as it was read.
  filas_[registro].Puesto = valor;
  return true;
}

// The base class goes first, so that the settings made here for the buttons and fields are the
// ones that remain.
void frmCantidades::local_MostrarCampos(bool mostrar) {
  FichaPorItem::local_MostrarCampos(mostrar);
  // Nothing to save or delete: a shelf is stored as soon as it is typed.
  bGuardar()->setVisible(false);
  bEliminar()->setVisible(false);
  // Until the model exists only the base part and the two buttons are set.
  if (!modelo_) return;
  descripcion_->setReadOnly(true);
  // Showing the zero rows is no change to the item: every user may.
  ceros_->setEnabled(true);
  // The model and the grid's edit triggers are both set from the same right: the first decides
  // which cell accepts an edit, the second whether a key or a double click starts one.
  modelo_->EstablecerColumnaEditable(kUbicacion, PermitirEdicion());
  grid_->setEditTriggers(PermitirEdicion() ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                 QAbstractItemView::AnyKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

// Goes to the grid when it has rows, otherwise to the description; with the fields hidden the
// focus is left alone.
void frmCantidades::local_FocoPrimerCampo() {
  if (!CampoMostrar()) return;
  if (modelo_->CantidadFilas() > 0) grid_->setFocus(Qt::OtherFocusReason);
  else descripcion_->setFocus(Qt::OtherFocusReason);
}

bool frmCantidades::event(QEvent* e) {
  // The base class handles the event first, so the focus set afterwards is not undone by it.
  const bool r = FichaPorItem::event(e);
  if (e->type() == QEvent::WindowActivate && primeraActivacion_) {
    // Cleared at the first activation even when there is stock, so coming back to the window later
    // never moves the focus.
    primeraActivacion_ = false;
    // An item opened with no stock at all: there is nothing to look at but
    // the way out.
    if (!CodigoActual().isEmpty() && modelo_->CantidadFilas() == 0) bCancelar()->setFocus(Qt::OtherFocusReason);
  }
  return r;
}

bool frmCantidades::eventFilter(QObject* objeto, QEvent* evento) {
  // Returning true keeps the key from the control itself, which would otherwise handle Enter a
  // second time.
  if ((objeto == descripcion_ || objeto == ceros_) && esEnter(evento)) {
    int tecla = CajaCodigo::kEnter;
    TeclasFicha::EnterComoTab(tecla);
    return true;
  }
  return FichaPorItem::eventFilter(objeto, evento);
}
