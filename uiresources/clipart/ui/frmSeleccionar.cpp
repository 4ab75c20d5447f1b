/*
 * Shows the offered clip arts as a grid of icons in a modal dialog and gives back the base number
 * of the chosen one, or 0 without a choice. The constructor fills the list, the accept and cancel
 * handlers record the outcome in aceptado_, and PunteroImagen reads the selection only while that
 * flag is set. Static initialization here also registers the dialog as the picker that
 * clsClipArtBotones::SeleccionarImagen calls.
 */
#include "ui/frmSeleccionar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "clsClipArtBotones.h"
#include "mensajes/ServicioMensajes.h"

namespace {
constexpr int kClave = Qt::UserRole;

// The gallery's picker is this window once the windows' library is loaded.
const bool kRegistrado = [] {
  // The lambda is needed because Selector points to a function without parameters, while
  // Seleccionar takes a parent.
  clsClipArtBotones::RegistrarSelector([] { return frmSeleccionar::Seleccionar(); });
  return true;
}();
}  // namespace

frmSeleccionar::frmSeleccionar(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSeleccionar"));
  setWindowTitle(QStringLiteral("Seleccionar"));

  lv_ = new QListWidget(this);
  lv_->setObjectName(QStringLiteral("lv"));
  lv_->setViewMode(QListView::IconMode);
  lv_->setIconSize(QSize(48, 48));
  lv_->setGridSize(QSize(64, 64));
  lv_->setResizeMode(QListView::Adjust);
  lv_->setMovement(QListView::Static);
  lv_->setSelectionMode(QAbstractItemView::SingleSelection);
  lv_->setUniformItemSizes(true);

  bAceptar_ = new QPushButton(QStringLiteral("&Seleccionar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setDefault(true);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(lv_);
  todo->addLayout(botones);

  connect(bAceptar_, &QPushButton::clicked, this, &frmSeleccionar::Aceptar);
  connect(bCancelar_, &QPushButton::clicked, this, &frmSeleccionar::Cancelar);
  // A double click goes through the same selection check as the button.
  connect(lv_, &QListWidget::itemDoubleClicked, this, &frmSeleccionar::Aceptar);

  // The pictures are all from a free icon theme, no company's logo among
  // them, so the window carries no trademark notice.
  LlenarCatalogo();
  resize(560, 420);
}

void frmSeleccionar::LlenarCatalogo() {
  for (int k = 1; k <= clsClipArtBotones::kOfrecidas; ++k) {
    const int base = clsClipArtBotones::Base(k);
    const QImage img = clsClipArtBotones::Imagen(base + clsClipArtBotones::eTClp48x48);
    // Clip arts without a picture are skipped, so an item's row does not tell its number.
    if (img.isNull()) continue;
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(img)), QString());
    // The item carries its base number as text: clip art 2 is stored as "_6".
    item->setData(kClave, QStringLiteral("_") + QString::number(base));
    item->setSizeHint(QSize(64, 64));
    lv_->addItem(item);
  }
}

void frmSeleccionar::Aceptar() {
  if (lv_->selectedItems().isEmpty()) {
    aceptado_ = false;
    ServicioMensajes::MsgBox(
        QStringLiteral("Favor seleccione una imagen de la lista o haga click en Cancelar si no desea elegir"),
        vb::Exclamation, windowTitle());
    // Returning without accept() leaves the dialog open for another try.
    return;
  }
  aceptado_ = true;
  accept();
}

void frmSeleccionar::Cancelar() {
  aceptado_ = false;
  reject();
}

int frmSeleccionar::PunteroImagen() const {
  if (!aceptado_) return 0;
  const QList<QListWidgetItem*> sel = lv_->selectedItems();
  if (sel.isEmpty()) return 0;
  // mid(1) drops the underscore, so "_6" gives 6; toInt() on the whole text would give 0.
  return sel.first()->data(kClave).toString().mid(1).toInt();
}

int frmSeleccionar::Seleccionar(QWidget* parent) {
  frmSeleccionar f(parent);
  // exec() returns once the dialog closes, but f still exists, so its list selection can be read
  // afterwards.
  f.exec();
  return f.Aceptado() ? f.PunteroImagen() : 0;
}
