#include "patrones/ui/frmLimitePatrones.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "patrones/Patrones.h"
#include "texto/TablaCadenas.h"
#include "ui/ventanas/IconosForm.h"

namespace {
QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }
}  // namespace

frmLimitePatrones::frmLimitePatrones(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmLimitePatrones"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  auto* rejilla = new QGridLayout(this);
  auto* lbl = new QLabel(cadena(35672), this);
  lbl->setObjectName(QStringLiteral("lbl"));
  auto* lblCodigo = new QLabel(cadena(35673), this);
  lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
  li_ = new QListWidget(this);
  li_->setObjectName(QStringLiteral("lTallasLI"));
  ls_ = new QListWidget(this);
  ls_->setObjectName(QStringLiteral("lTallasLS"));
  bCancelar_ = new QPushButton(cadena(101), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);
  rejilla->addWidget(lbl, 0, 0);
  rejilla->addWidget(lblCodigo, 0, 1);
  rejilla->addWidget(li_, 1, 0);
  rejilla->addWidget(ls_, 1, 1);
  rejilla->addWidget(bCancelar_, 2, 1, Qt::AlignRight);
  setTabOrder(li_, ls_);
  setTabOrder(ls_, bCancelar_);
  // The one button and Escape end the dialog with the choice made.
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::accept);
}

frmLimitePatrones::~frmLimitePatrones() = default;

bool frmLimitePatrones::PrepararForm(const QString& idPatron, qint32 desde, qint32 hasta) {
  Patrones::Maestro m;
  if (Patrones(db_).LeerMaestro(idPatron, m) != 1) return false;
  desdeInicial_ = desde;
  hastaInicial_ = hasta;
  cerrada_ = false;
  li_->clear();
  ls_->clear();
  for (int n = 1; n <= m.renglones; ++n) {
    li_->addItem(m.titulos.value(n - 1));
    ls_->addItem(m.titulos.value(n - 1));
  }
  if (li_->count() > 0) li_->setCurrentRow(0);
  if (ls_->count() > 0) ls_->setCurrentRow(ls_->count() - 1);
  // A first cell beyond the list leaves the first entry; a last cell
  // beyond it leaves the last.
  if (desde >= 1 && desde <= li_->count()) li_->setCurrentRow(desde - 1);
  if (hasta >= 1 && hasta <= ls_->count()) ls_->setCurrentRow(hasta - 1);
  setWindowTitle(m.titulo);
  return true;
}

qint32 frmLimitePatrones::posicion(const QListWidget* l) {
  const QList<QListWidgetItem*> s = l->selectedItems();
  return s.isEmpty() ? 0 : l->row(s.first()) + 1;
}

qint32 frmLimitePatrones::li() const { return cerrada_ ? desdeInicial_ : posicion(li_); }
qint32 frmLimitePatrones::LS() const { return cerrada_ ? hastaInicial_ : posicion(ls_); }

void frmLimitePatrones::closeEvent(QCloseEvent* e) {
  cerrada_ = true;
  QDialog::closeEvent(e);
}

void frmLimitePatrones::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (focusWidget() == li_ || focusWidget() == ls_) {
        focusNextChild();
        return;
      }
      break;
    default:
      break;
  }
  QDialog::keyPressEvent(e);
}
