/*
 * Runs the window that watches item delivery for one point at a time. The constructor builds the
 * widgets, wires the signals and ends in CargarPuntosEntrega, which fills the point list and
 * triggers the first load. RefrescarListado is where the list gets its rows: it queries by the
 * current point and status, refills the model and rewrites the totals and help text. The write
 * buttons go to the database first and then come back through that same refresh, so the screen
 * shows stored data and not a local guess. The flag listo_ holds refreshes back until the combos
 * are filled.
 */
#include "servidorweb/ui/frmVWEBEntregaItems.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <QStyle>

#include <algorithm>
#include <cmath>

#include "busqueda/IVentanaBusquedaTouch.h"
#include "busqueda/basBusquedaTouch.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "diseno/ui/Zel_ManejoVentanas.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "servidorweb/ui/ControlesVWEB.h"
#include "servidorweb/ui/ModeloEntregaItems.h"
#include "ui/ventanas/IconosForm.h"

namespace {
// Divides the default widths into pixels: 1920.189 / 15 = 128.01, which rounds to 128.
constexpr double kTwipsPorPixel = 15.0;
}  // namespace

frmVWEBEntregaItems::frmVWEBEntregaItems(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmVWEBEntregaItems"));
  setWindowTitle(QStringLiteral("Items en Puntos"));
  IconosForm::EstablecerIconoFormulario(this);

  cmbPunto_ = new QComboBox(this);
  cmbPunto_->setObjectName(QStringLiteral("cmbPunto"));
  cmbStatus_ = new QComboBox(this);
  cmbStatus_->setObjectName(QStringLiteral("cmbStatus"));
  // The order of these texts is tied to the indexes in filtro(): position 1 must be the pending
  // filter and position 2 the delivered one.
  cmbStatus_->addItems(EntregaItemsPuntos::TextosFiltro());
  auto* lPunto = new QLabel(QStringLiteral("Seleccionar Punto:"), this);
  lPunto->setBuddy(cmbPunto_);
  auto* lStatus = new QLabel(QStringLiteral("Status:"), this);
  lStatus->setBuddy(cmbStatus_);

  modelo_ = new ModeloEntregaItems(this);
  lv_ = new QTreeView(this);
  lv_->setObjectName(QStringLiteral("lvVWEBItem"));
  lv_->setRootIsDecorated(false);
  // With rows of equal height the view need not measure each one, which keeps long lists quick.
  lv_->setUniformRowHeights(true);
  lv_->setAllColumnsShowFocus(true);
  // The model goes in before the widths are worked out below, because the header has no sections
  // to measure without it.
  lv_->setModel(modelo_);
  lv_->header()->setSectionsClickable(true);
  lv_->header()->setStretchLastSection(false);

  lEstado_ = new QLabel(this);
  lEstado_->setObjectName(QStringLiteral("lEstado"));
  lblAyuda_ = new QLabel(this);
  lblAyuda_->setObjectName(QStringLiteral("lblAyuda"));
  lblAyuda_->setWordWrap(true);
  auto* explicacion = new QLabel(
      QStringLiteral("Use esta ventana para monitorear si los cambios recientes realizados en la ficha de items o en "
                     "la ficha de precios llegan al punto correspondiente por medio de sus conexiones."),
      this);
  explicacion->setObjectName(QStringLiteral("lblExplicacion"));
  explicacion->setWordWrap(true);

  auto boton = [this](const char* nombre, const char* texto) {
    auto* b = new QPushButton(QString::fromUtf8(texto), this);
    b->setObjectName(QString::fromLatin1(nombre));
    // Push buttons in a dialog are auto-default unless told otherwise; turning it off keeps Enter
    // from pressing one of them, such as a marking button, by accident.
    b->setAutoDefault(false);
    return b;
  };
  bTodo_ = boton("Command1", "&Seleccionar Todo");
  bEntregado_ = boton("bMarcarEntregado", "Marcar como &Entregado");
  bPendiente_ = boton("bMarcarPendiente", "Marcar como &Pendiente");
  bIncluir_ = boton("bIncluir", "Incluir &Item");
  bQuitar_ = boton("bQuitarItem", "&Quitar Item");
  bRefrescar_ = boton("bRefrescar", "Refrescar Listado");
  bCerrar_ = boton("bCerrar", "Cerrar");

  auto* todo = new QVBoxLayout(this);
  todo->addWidget(explicacion);
  auto* filtros = new QHBoxLayout;
  filtros->addWidget(lPunto);
  filtros->addWidget(cmbPunto_, 1);
  filtros->addSpacing(12);
  filtros->addWidget(lStatus);
  filtros->addWidget(cmbStatus_, 1);
  todo->addLayout(filtros);
  auto* acciones = new QHBoxLayout;
  for (QPushButton* b : {bTodo_, bEntregado_, bPendiente_, bIncluir_, bQuitar_}) acciones->addWidget(b);
  acciones->addStretch(1);
  todo->addLayout(acciones);
  todo->addWidget(lv_, 1);
  todo->addWidget(lEstado_);
  todo->addWidget(lblAyuda_);
  auto* pie = new QHBoxLayout;
  pie->addWidget(bRefrescar_);
  pie->addStretch(1);
  pie->addWidget(bCerrar_);
  todo->addLayout(pie);
  resize(940, 520);

  // activated fires on a choice by the user, not on setCurrentIndex, so filling the combos in code
  // does not start a query through these connections.
  connect(cmbPunto_, &QComboBox::activated, this, [this] { RefrescarListado(); });
  connect(cmbStatus_, &QComboBox::activated, this, [this] { RefrescarListado(); });
  connect(bRefrescar_, &QPushButton::clicked, this, [this] { RefrescarListado(); });
  // Select-all reads the list again and ticks the rows that come back, so rows that changed since
  // the last load are ticked as they are now.
  connect(bTodo_, &QPushButton::clicked, this, [this] { RefrescarListado(QString(), true); });
  connect(bEntregado_, &QPushButton::clicked, this, [this] { Aplicar(EntregaItemsPuntos::Accion::MarcarEntregado); });
  connect(bPendiente_, &QPushButton::clicked, this, [this] { Aplicar(EntregaItemsPuntos::Accion::MarcarPendiente); });
  connect(bQuitar_, &QPushButton::clicked, this, [this] { Aplicar(EntregaItemsPuntos::Accion::Quitar); });
  connect(bIncluir_, &QPushButton::clicked, this, &frmVWEBEntregaItems::bIncluir_Click);
  // Closing has nothing to undo or save, since the other buttons write at the moment they are
  // pressed.
  connect(bCerrar_, &QPushButton::clicked, this, &QDialog::reject);
  // A header click sorts by that column, the order kept as it was.
  connect(lv_->header(), &QHeaderView::sectionClicked, this, [this](int columna) {
    modelo_->sort(columna, Qt::AscendingOrder);
    lv_->header()->setSortIndicatorShown(true);
    // Set explicitly so the arrow agrees with the sort above: a second click on the same column
    // sorts ascending again and does not reverse it.
    lv_->header()->setSortIndicator(columna, Qt::AscendingOrder);
  });

  // Default widths are computed when no layout could be loaded for the list; otherwise the loaded
  // one stands.
  if (!ZelC_ConfiguracionesVentana::CargarListView(lv_)) {
    QList<int> anchos;
    for (double t : kAnchosTwips) anchos << static_cast<int>(std::lround(t / kTwipsPorPixel));
    // A header or a date in this font wider than its default widens it.
    const QString fecha = FormatoValores::formatear(QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59)),
                                                    EntregaItemsPuntos::MascaraFecha());
    // Room on both sides of the cell text for the style's focus margin, plus 12 pixels to spare.
    const int margen = 2 * lv_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lv_) + 12;
    // The default width is a lower limit, never a fixed size: a default of 128 with a header that
    // needs 150 gives 150, while a header that needs 90 leaves 128.
    for (int k = 0; k < anchos.size(); ++k) {
      int minimo = lv_->header()->sectionSizeHint(k);
      // The two date columns must also fit the sample date, as their header may be shorter than
      // their contents.
      if (k == ModeloEntregaItems::kGuardado || k == ModeloEntregaItems::kEntrega)
        minimo = std::max(minimo, lv_->fontMetrics().horizontalAdvance(fecha) + margen);
      anchos[k] = std::max(anchos[k], minimo);
    }
    Zel_ManejoVentanas::EstablecerAnchosColumnas(lv_, anchos);
  }
  // Comes last because the refresh it starts uses the model, the view and both labels.
  CargarPuntosEntrega();
}

// The layout is saved however the window is closed. The list still exists here, because Qt deletes
// child widgets later, in the base destructors.
frmVWEBEntregaItems::~frmVWEBEntregaItems() { ZelC_ConfiguracionesVentana::GuardarListView(lv_); }

// Maps the combo position to the filter. Position 0, and -1 when nothing is selected, both mean no
// filter by status.
EntregaItemsPuntos::Filtro frmVWEBEntregaItems::filtro() const {
  switch (cmbStatus_->currentIndex()) {
    case 1: return EntregaItemsPuntos::Filtro::Pendiente;
    case 2: return EntregaItemsPuntos::Filtro::Entregado;
    default: return EntregaItemsPuntos::Filtro::Todo;
  }
}

void frmVWEBEntregaItems::CargarPuntosEntrega() {
  // While this is false RefrescarListado returns at once, so no query can run on half-filled
  // combos.
  listo_ = false;
  QStringList puntos;
  EntregaItemsPuntos::Puntos(db_, puntos);
  cmbPunto_->clear();
  cmbPunto_->addItems(puntos);
  // Without points the index is -1 and the current text is empty, so the refresh below runs with
  // an empty point name.
  cmbPunto_->setCurrentIndex(puntos.isEmpty() ? -1 : 0);
  cmbStatus_->setCurrentIndex(0);
  listo_ = true;
  RefrescarListado();
}

// Replaces the whole list from the database. Ticks do not survive it unless marcarTodo asks for
// them, and a non-empty clave names the row to select afterwards.
void frmVWEBEntregaItems::RefrescarListado(const QString& clave, bool marcarTodo) {
  if (!listo_) return;
  const QString punto = cmbPunto_->currentText();
  QList<EntregaItemsPuntos::Fila> filas;
  // The view is hidden while the model is refilled, so it does not repaint halfway; it must be
  // shown again before leaving.
  lv_->setVisible(false);
  // A query that fails leaves the list empty; the database has said why.
  EntregaItemsPuntos::Filas(db_, punto, filtro(), filas);
  modelo_->Llenar(filas, marcarTodo, EntregaItemsPuntos::MascaraFecha());
  // Totals cover the rows just read, after the status filter: 10 rows with 3 pending are passed as
  // 7 delivered and 3 pending.
  int pendientes = 0;
  for (const EntregaItemsPuntos::Fila& f : filas) pendientes += f.pendiente ? 1 : 0;
  lEstado_->setText(EntregaItemsPuntos::TextoEstado(static_cast<int>(filas.size()) - pendientes, pendientes));
  if (!clave.isEmpty()) {
    const int fila = modelo_->FilaDe(clave);
    // A negative row means the key is not in the list as filtered, and then the selection is left
    // alone.
    if (fila >= 0) {
      const QModelIndex i = modelo_->index(fila, 0);
      lv_->setCurrentIndex(i);
      lv_->scrollTo(i);
    }
  }
  lv_->setVisible(true);
  lblAyuda_->setText(EntregaItemsPuntos::TextoAyuda(punto));
}

// Guards the writes that work on ticked rows: with none ticked it shows a notice and asks nothing.
// The second button, No, is the default, so Enter alone does not confirm.
bool frmVWEBEntregaItems::ConfirmarSeleccion(const QString& pregunta) {
  if (modelo_->Marcados().isEmpty()) {
    ServicioMensajes::MsgBox(EntregaItemsPuntos::TextoSinMarcados(), vb::Exclamation, ControlesVWEB::Producto());
    return false;
  }
  return ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::Question | vb::DefaultButton2, ControlesVWEB::Producto()) == vb::Yes;
}

void frmVWEBEntregaItems::Aplicar(EntregaItemsPuntos::Accion accion) {
  // The question is asked before the transaction begins.
  if (!ConfirmarSeleccion(EntregaItemsPuntos::Pregunta(accion))) return;
  // A failed write has been reported by the database and undone whole.
  EntregaItemsPuntos::Aplicar(db_, accion, cmbPunto_->currentText(), modelo_->Marcados());
  // Runs whether or not the write succeeded, so the list returns to what the database holds.
  RefrescarListado();
}

// A search that returns false ends here without a message. After a successful include the item
// code is the refresh key, which brings its row into view; otherwise a notice appears and the list
// is not reloaded.
void frmVWEBEntregaItems::bIncluir_Click() {
  QString item, secundario;
  if (!basBusquedaTouch::BusquedaTouch(item, IVentanaBusquedaTouch::kItems2, this, secundario)) return;
  if (EntregaItemsPuntos::Incluir(db_, cmbPunto_->currentText(), item)) {
    RefrescarListado(item);
    return;
  }
  ServicioMensajes::MsgBox(EntregaItemsPuntos::TextoNoIncluido(), vb::Exclamation, ControlesVWEB::Producto());
}

// Does nothing when the application has no open database. The window lives on the stack, so its
// layout is saved as soon as exec returns and this function ends.
void frmVWEBEntregaItems::Mostrar(QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  frmVWEBEntregaItems w(*db, dueno);
  w.exec();
}
