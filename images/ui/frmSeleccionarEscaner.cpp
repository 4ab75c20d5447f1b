/*
 * Shows the devices it is given in a three-column list and lets the user mark one. The current row
 * is the only state: it enables the accept button, and Elegido reads the device's name from it.
 * The caller runs the dialog and asks for Elegido afterwards, while the dialog still exists.
 */
#include "ui/frmSeleccionarEscaner.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "CadenasImagenes.h"
#include "diseno/ui/MemoriaVentana.h"

namespace {
// Counted from 0 in the order fabricante, modelo, nombre. The headers, the row texts and Elegido
// depend on that order, so a moved column must change here too.
constexpr int kColumnaNombre = 2;
}

frmSeleccionarEscaner::frmSeleccionarEscaner(const QList<DispositivoEscaner>& dispositivos, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmSeleccionarEscaner"));
  setWindowTitle(CadenasImagenes::texto(35480));
  setModal(true);

  auto* raiz = new QVBoxLayout(this);
  auto* indicacion = new QLabel(CadenasImagenes::texto(35488), this);
  indicacion->setObjectName(QStringLiteral("lblIndicacion"));
  raiz->addWidget(indicacion);

  lista_ = new QTreeWidget(this);
  lista_->setObjectName(QStringLiteral("lvDispositivos"));
  lista_->setRootIsDecorated(false);
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setHeaderLabels({CadenasImagenes::texto(35481), CadenasImagenes::texto(35482), CadenasImagenes::texto(35483)});
  for (const DispositivoEscaner& d : dispositivos) {
    // Passing the list as parent adds the row to it and gives it ownership.
    auto* fila = new QTreeWidgetItem(lista_, {d.fabricante, d.modelo, d.nombre});
    fila->setToolTip(kColumnaNombre, d.tipo);
  }
  raiz->addWidget(lista_, 1);

  auto* botones = new QDialogButtonBox(this);
  aceptar_ = botones->addButton(CadenasImagenes::texto(35484), QDialogButtonBox::AcceptRole);
  aceptar_->setObjectName(QStringLiteral("cmdAceptar"));
  aceptar_->setDefault(true);
  QPushButton* cancelar = botones->addButton(CadenasImagenes::texto(35485), QDialogButtonBox::RejectRole);
  cancelar->setObjectName(QStringLiteral("cmdCancelar"));
  raiz->addWidget(botones);

  // With the button, a marked device whose name is empty leaves the dialog open, because Elegido
  // could not tell it from no choice.
  connect(botones, &QDialogButtonBox::accepted, this, [this] {
    if (!Elegido().isEmpty()) accept();
  });
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
  connect(lista_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* actual) { aceptar_->setEnabled(actual != nullptr); });

  if (lista_->topLevelItemCount() > 0) lista_->setCurrentItem(lista_->topLevelItem(0));
  // With no devices no row becomes current and currentItemChanged is not emitted, so the button
  // has to be disabled here.
  aceptar_->setEnabled(lista_->currentItem() != nullptr);
  resize(520, 260);
  MemoriaVentana::Instalar(this, QStringLiteral("IMAGENES"))->RecordarLista(lista_, {120, 170, 200});
}

frmSeleccionarEscaner::~frmSeleccionarEscaner() = default;

QString frmSeleccionarEscaner::Elegido() const {
  const QTreeWidgetItem* fila = lista_->currentItem();
  return fila ? fila->text(kColumnaNombre) : QString();
}
