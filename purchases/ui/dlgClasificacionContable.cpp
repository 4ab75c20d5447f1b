/*
 * Lets the user pick a type and then one of its subtypes, and hands back their codes. Each change
 * of type runs mostrarSubTipos, which reads that type's subtypes through the callback and refills
 * the second list. Accept is enabled only while both lists have a current row, and aceptar copies
 * both codes before closing. With noCancelar set, reject and closeEvent hold the dialog open until
 * that has happened.
 */
#include "ui/dlgClasificacionContable.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

QListWidgetItem* renglon(const QString& codigo, const QString& descripcion) {
  // Shows "12 - Rent" for code 12 described as Rent, or just "12" without a description; the bare
  // code is kept as data for reading back.
  auto* r = new QListWidgetItem(descripcion.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + descripcion);
  r->setData(Qt::UserRole, codigo);
  return r;
}

}  // namespace

dlgClasificacionContable::dlgClasificacionContable(
    const QList<IClasificacionContable::Tipo>& tipos,
    std::function<QList<IClasificacionContable::SubTipo>(const QString&)> subtipos, bool noCancelar,
    const QString& tipoActual, const QString& subtipoActual, QWidget* parent)
    : QDialog(parent), leerSubTipos_(std::move(subtipos)), noCancelar_(noCancelar) {
  setWindowTitle(QString::fromUtf8("Clasificación Contable"));
  setObjectName(QStringLiteral("frmClasificacionContable"));
  auto* g = new QGridLayout(this);
  auto* lbTipo = new QLabel(QString::fromUtf8("&Tipo de hecho económico:"), this);
  auto* lbSubTipo = new QLabel(QStringLiteral("&Subtipo:"), this);
  tipos_ = new QListWidget(this);
  tipos_->setObjectName(QStringLiteral("lstTipos"));
  subtipos_ = new QListWidget(this);
  subtipos_->setObjectName(QStringLiteral("lstSubTipos"));
  lbTipo->setBuddy(tipos_);
  lbSubTipo->setBuddy(subtipos_);
  auto* botones = new QDialogButtonBox(this);
  aceptar_ = botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
  aceptar_->setObjectName(QStringLiteral("cmdAceptar"));
  cancelar_ = botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
  cancelar_->setObjectName(QStringLiteral("cmdCancelar"));
  cancelar_->setEnabled(!noCancelar);
  if (noCancelar) setWindowFlag(Qt::WindowCloseButtonHint, false);
  g->addWidget(lbTipo, 0, 0);
  g->addWidget(lbSubTipo, 0, 1);
  g->addWidget(tipos_, 1, 0);
  g->addWidget(subtipos_, 1, 1);
  g->addWidget(botones, 2, 0, 1, 2);

  int actual = 0;
  for (const auto& t : tipos) {
    // Before the item is added, count() is the row it will take. A current type that is not among
    // those offered leaves row 0 chosen.
    if (t.codigo == tipoActual) actual = tipos_->count();
    tipos_->addItem(renglon(t.codigo, t.descripcion));
  }
  connect(tipos_, &QListWidget::currentRowChanged, this, [this](int) { mostrarSubTipos({}); });
  connect(subtipos_, &QListWidget::currentRowChanged, this,
          [this](int r) { aceptar_->setEnabled(r >= 0 && tipos_->currentRow() >= 0); });
  connect(subtipos_, &QListWidget::itemDoubleClicked, this, [this] { aceptar(); });
  connect(botones, &QDialogButtonBox::accepted, this, [this] { aceptar(); });
  connect(botones, &QDialogButtonBox::rejected, this, &dlgClasificacionContable::reject);
  aceptar_->setEnabled(false);
  if (tipos_->count() > 0) {
    // Unblocked, this selection would fill the subtypes without a preference, and the callback
    // would run again for the call below.
    const QSignalBlocker b(tipos_);
    tipos_->setCurrentRow(actual);
  }
  mostrarSubTipos(subtipoActual);
  resize(620, 340);
}

void dlgClasificacionContable::mostrarSubTipos(const QString& preferido) {
  subtipos_->clear();
  const QListWidgetItem* t = tipos_->currentItem();
  if (!t || !leerSubTipos_) {
    aceptar_->setEnabled(false);
    return;
  }
  // The first subtype is chosen when the preferred code is empty or not found, as after a change
  // of type.
  int elegido = 0;
  for (const auto& s : leerSubTipos_(t->data(Qt::UserRole).toString())) {
    if (s.codigo == preferido) elegido = subtipos_->count();
    subtipos_->addItem(renglon(s.codigo, s.descripcion));
  }
  if (subtipos_->count() > 0) subtipos_->setCurrentRow(elegido);
  aceptar_->setEnabled(subtipos_->currentRow() >= 0);
}

void dlgClasificacionContable::aceptar() {
  const QListWidgetItem* t = tipos_->currentItem();
  const QListWidgetItem* s = subtipos_->currentItem();
  // A double click also arrives here, so the rows are tested again.
  if (!t || !s) return;
  tipo_ = t->data(Qt::UserRole).toString();
  subtipo_ = s->data(Qt::UserRole).toString();
  // Set before closing, because closeEvent tests it.
  SeAcepto = true;
  accept();
}

void dlgClasificacionContable::reject() {
  // Escape comes through here as well as the cancel button.
  if (noCancelar_) return;
  QDialog::reject();
}

void dlgClasificacionContable::closeEvent(QCloseEvent* e) {
  if (noCancelar_ && !SeAcepto) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}
