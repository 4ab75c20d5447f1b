/*
 * Shows a column of command and page buttons beside a stack of page containers. Both kinds are
 * kept by id; a page has a button and a container under the same id, added and removed together. A
 * command button only emits its signal, while a page button brings its container to the front. The
 * window inside a container comes separately through establecerPagina, after agregarPagina has
 * made the place for it.
 */
#include "ui/cinta/VistaBackstage.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

VistaBackstage::VistaBackstage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VistaBackstage"));
  auto* fila = new QHBoxLayout(this);
  fila->setContentsMargins(0, 0, 0, 0);
  auto* lado = new QWidget(this);
  lado->setObjectName(QStringLiteral("ColumnaBackstage"));
  columna_ = new QVBoxLayout(lado);
  auto* volver = new QToolButton(lado);
  volver->setObjectName(QStringLiteral("VolverBackstage"));
  volver->setIcon(QIcon::fromTheme(QStringLiteral("go-previous")));
  volver->setAutoRaise(true);
  connect(volver, &QToolButton::clicked, this, &VistaBackstage::cerrar);
  columna_->addWidget(volver);
  // Stays last in the column and pushes the buttons up; new ones are inserted just before it.
  columna_->addStretch(1);
  fila->addWidget(lado);
  hojas_ = new QStackedWidget(this);
  fila->addWidget(hojas_, 1);
  grupo_ = new QButtonGroup(this);
  // Checking one page button unchecks the one before it.
  grupo_->setExclusive(true);
}

namespace {
// The ribbon is rebuilt (and pages unloaded) from inside the handlers of
// these very buttons and pages, so they go once control is back in the
// event loop; until then they are out of sight.
void retirar(QWidget* w) {
  // Callers pass the result of take() or item->widget() unchecked, so null has to be accepted.
  if (!w) return;
  w->hide();
  w->deleteLater();
}
}  // namespace

void VistaBackstage::limpiar() {
  for (QToolButton* b : comandos_) retirar(b);
  for (QToolButton* b : paginas_) {
    grupo_->removeButton(b);
    retirar(b);
  }
  for (QWidget* w : contenedores_) {
    // Leaves the stack now, not at the deferred deletion, so a page added meanwhile never shares
    // it with a retired one. The window inside goes with its container.
    hojas_->removeWidget(w);
    retirar(w);
  }
  comandos_.clear();
  paginas_.clear();
  contenedores_.clear();
}

static QToolButton* nuevoBoton(QWidget* padre, const QString& titulo) {
  auto* b = new QToolButton(padre);
  b->setText(titulo);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  b->setAutoRaise(true);
  return b;
}

QToolButton* VistaBackstage::agregarComando(qint32 id, const QString& titulo) {
  // An id already in use loses its old button; take() gives null for a new id.
  retirar(comandos_.take(id));
  auto* b = nuevoBoton(columna_->parentWidget(), titulo);
  b->setProperty("comando", id);
  connect(b, &QToolButton::clicked, this, [this, id] { emit comando(id); });
  columna_->insertWidget(columna_->count() - 1, b);
  comandos_.insert(id, b);
  return b;
}

QToolButton* VistaBackstage::agregarPagina(qint32 id, const QString& titulo) {
  // A repeated id replaces button and container alike, so a window set earlier under that id is
  // retired too and must be set again.
  if (QToolButton* b = paginas_.take(id)) {
    grupo_->removeButton(b);
    retirar(b);
  }
  if (QWidget* w = contenedores_.take(id)) {
    hojas_->removeWidget(w);
    retirar(w);
  }
  auto* b = nuevoBoton(columna_->parentWidget(), titulo);
  b->setCheckable(true);
  b->setProperty("pagina", id);
  grupo_->addButton(b);
  auto* hoja = new QWidget(hojas_);
  auto* l = new QVBoxLayout(hoja);
  l->setContentsMargins(0, 0, 0, 0);
  hojas_->addWidget(hoja);
  connect(b, &QToolButton::clicked, this, [this, id] { seleccionarPagina(id); });
  columna_->insertWidget(columna_->count() - 1, b);
  paginas_.insert(id, b);
  contenedores_.insert(id, hoja);
  return b;
}

// Puts a window into the page's container, retiring the one before it; null just empties the page.
// False means the id has no page, and the window is then left untouched, still the caller's.
bool VistaBackstage::establecerPagina(qint32 id, QWidget* ventana) {
  QWidget* hoja = contenedores_.value(id);
  if (!hoja) return false;
  QLayout* l = hoja->layout();
  while (QLayoutItem* item = l->takeAt(0)) {
    // Setting the same window again must not delete it. Deleting the layout item leaves its widget
    // alone.
    if (item->widget() != ventana) retirar(item->widget());
    delete item;
  }
  if (ventana) {
    ventana->setParent(hoja);
    ventana->setWindowFlags(Qt::Widget);
    l->addWidget(ventana);
    // Changing parent or window flags hides a widget, so it has to be shown again.
    ventana->show();
  }
  return true;
}

QWidget* VistaBackstage::ventanaPagina(qint32 id) const {
  QWidget* hoja = contenedores_.value(id);
  if (!hoja || hoja->layout()->count() == 0) return nullptr;
  return hoja->layout()->itemAt(0)->widget();
}

void VistaBackstage::cerrarPaginas() {
  // Iterating is sound here because establecerPagina changes the containers' contents but not the
  // hash.
  for (auto it = contenedores_.constBegin(); it != contenedores_.constEnd(); ++it) establecerPagina(it.key(), nullptr);
}

void VistaBackstage::habilitarPagina(qint32 id, bool habilitada) {
  if (QToolButton* b = paginas_.value(id)) b->setEnabled(habilitada);
}

void VistaBackstage::seleccionarPagina(qint32 id) {
  QToolButton* b = paginas_.value(id);
  // A disabled page cannot be reached from code either; the current one stays.
  if (!b || !b->isEnabled()) return;
  // A click has already checked the button, but a call from code, such as for the initial page,
  // has not.
  b->setChecked(true);
  hojas_->setCurrentWidget(contenedores_.value(id));
}

// Finds the id by comparing containers with the stack's current one; 0 when there are no pages.
qint32 VistaBackstage::paginaActual() const {
  for (auto it = contenedores_.constBegin(); it != contenedores_.constEnd(); ++it)
    if (it.value() == hojas_->currentWidget()) return it.key();
  return 0;
}

void VistaBackstage::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // Only asks to be closed: hiding is left to the receiver, which also has the tabs to bring
    // back.
    emit cerrar();
    return;
  }
  QWidget::keyPressEvent(e);
}
