/*
 * Builds the modal window that asks for two carried-over amounts and keeps them once accepted. The
 * field filter guards each box while the user types, and accepting checks both boxes again, reads
 * their texts as amounts, stores them and raises Aceptado before hiding. Cancelling, Escape and
 * the close box share one slot that lowers Aceptado. The opener must judge the answer by Aceptado,
 * since hiding leaves the dialog's own result code at rejected.
 */
#include "frmDeclaracionManual.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/PalabrasPaisDiseno.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

frmDeclaracionManual::frmDeclaracionManual(QWidget* parent, const QString& pais) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDeclaracionManual"));
  setWindowTitle(QStringLiteral("Datos del periodo anterior"));
  setModal(true);
  filtro_ = new FiltroCampos(this);

  label2_ = new QLabel(QStringLiteral("Favor, tenga a mano la declaración del periodo anterior e introduzca aquí la "
                                      "información solicitada:"),
                       this);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setWordWrap(true);
  const char* const etiquetas[] = {"Excedente Crédito Fiscal Mes Anterior:",
                                   "Saldo de Retenciones de IVA no aplicado:"};
  const PalabrasPaisDiseno::Palabras palabras = PalabrasPaisDiseno::DePais(pais);
  // The index is both the grid row and the meaning of the box: 0 is the excess credit, 1 the
  // withholding balance. bAceptar_Click reads them in that order, so the captions must keep it.
  for (int i = 0; i < 2; ++i) {
    auto* l = new QLabel(PalabrasPaisDiseno::Traducir(QString::fromUtf8(etiquetas[i]), palabras), this);
    l->setObjectName(QStringLiteral("lbInfo_%1").arg(i));
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("txtInfo_%1").arg(i));
    l->setBuddy(t);
    // Amount boxes: plain number on entering, selected, keys filtered, the
    // money mask on leaving; any amount, with no limit. A company with
    // nothing carried over accepts them as they come: 0,00.
    filtro_->moneda(t);
    filtro_->resaltarAlEntrar(t);
    CamposFormulario::Valor_CampoMoneda(t, Monto());
    lbInfo_[static_cast<size_t>(i)] = l;
    txtInfo_[static_cast<size_t>(i)] = t;
  }

  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setDefault(true);
  command1_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setAutoDefault(false);
  // Cancelling never asks for a valid amount first.
  command1_->setProperty("CausesValidation", false);
  connect(bAceptar_, &QPushButton::clicked, this, &frmDeclaracionManual::bAceptar_Click);
  connect(command1_, &QPushButton::clicked, this, &frmDeclaracionManual::Command1_Click);

  auto* rejilla = new QGridLayout;
  for (int i = 0; i < 2; ++i) {
    rejilla->addWidget(lbInfo_[static_cast<size_t>(i)], i, 0);
    rejilla->addWidget(txtInfo_[static_cast<size_t>(i)], i, 1);
  }
  rejilla->setColumnStretch(1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bAceptar_);
  botones->addWidget(command1_);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(label2_);
  todo->addSpacing(8);
  todo->addLayout(rejilla);
  todo->addSpacing(8);
  todo->addLayout(botones);
  setTabOrder(txtInfo_[0], txtInfo_[1]);
  setTabOrder(txtInfo_[1], bAceptar_);
  setTabOrder(bAceptar_, command1_);
  setMinimumWidth(460);
}

frmDeclaracionManual::~frmDeclaracionManual() = default;

void frmDeclaracionManual::bAceptar_Click() {
  // Enter accepts with the focus still in a box, which was then never left:
  // both boxes are checked here, the first refused one keeps the focus.
  if (!filtro_->validarTodo(this)) return;
  const std::optional<Monto> excedente = Monto::leer(txtInfo_[0]->text());
  const std::optional<Monto> retencion = Monto::leer(txtInfo_[1]->text());
  // Both texts are read before either amount is stored, so a failed reading changes neither member
  // and leaves the window open.
  if (!excedente || !retencion) return;
  excedente_ = *excedente;
  retencion_ = *retencion;
  Aceptado = true;
  // Hiding a dialog ends its exec(), which lets Mostrar go on and read the amounts.
  hide();
}

void frmDeclaracionManual::Command1_Click() {
  Aceptado = false;
  // The base version is named outright because this class's own reject() calls this slot; a plain
  // reject() here would recurse without end.
  QDialog::reject();
}
