/*
 * Modal dialog that lets the user correct the figures of one tax row within the limits
 * RedondeoTasa sets. Preguntar hands the caller's RedondeoTasa to Mostrar, which fills the boxes
 * from the stored figures, and then waits in exec. A box being left goes through verificar, which
 * proposes its figure to that object and redraws the computed totals, or puts the stored figure
 * back. The dialog does no arithmetic: the accepted figures live in the caller's object, which
 * must outlive its use here.
 */
#include "taxes/ui/frmRedondeoTasa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mensajes/ServicioMensajes.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Indexed by box number, so the order must follow RedondeoTasa's own indexes.
const char* const kEtiquetas[RedondeoTasa::kCasillas] = {"Subtotal:",      "Exento:",  "Impuesto:", "Total General:",
                                                         "Descuento (-):", "A pagar:"};

// Text that cannot be read as an amount counts as a default Monto, not as an error.
Monto valorDe(QLineEdit* caja) { return Monto::leer(CamposFormulario::textoDe(caja)).value_or(Monto()); }

}  // namespace

frmRedondeoTasa::frmRedondeoTasa(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmRedondeoTasa"));
  construir();
  IconosForm::EstablecerIconoFormulario(this);
}

void frmRedondeoTasa::construir() {
  setWindowTitle(QStringLiteral("Establecer Redondeo"));
  filtro_ = new FiltroCampos(this);
  auto* l = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  l->addLayout(g);
  for (int i = 0; i < RedondeoTasa::kCasillas; ++i) {
    label_[i] = new QLabel(QString::fromUtf8(kEtiquetas[i]));
    txtMonto_[i] = new QLineEdit;
    txtMonto_[i]->setObjectName(QStringLiteral("txtMonto_%1").arg(i));
    g->addWidget(label_[i], i, 0);
    g->addWidget(txtMonto_[i], i, 1);
    filtro_->moneda(txtMonto_[i], 2);
    filtro_->resaltarAlEntrar(txtMonto_[i]);
    if (i == RedondeoTasa::kTotal || i == RedondeoTasa::kAPagar) {
      // Computed totals: shown, never typed.
      txtMonto_[i]->setReadOnly(true);
      txtMonto_[i]->setFocusPolicy(Qt::NoFocus);
    } else {
      // The filter runs this when the box is validated; setting cancelar reports the figure as
      // refused.
      filtro_->alValidar(txtMonto_[i], [this, i](QWidget*, bool& cancelar) { verificar(i, cancelar); });
      // Enter moves on as Tab does.
      connect(txtMonto_[i], &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    }
  }
  auto* b = new QHBoxLayout;
  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"));
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  // In a QDialog, Enter would press an auto-default button; here Enter in a box must only move the
  // focus on.
  bAceptar_->setAutoDefault(false);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);
  bCancelar_->setProperty("CausesValidation", false);
  b->addStretch();
  b->addWidget(bAceptar_);
  b->addWidget(bCancelar_);
  l->addLayout(b);
  connect(bAceptar_, &QPushButton::clicked, this, [this] {
    // The boxes are checked again before closing, and seAcepto_ turns true only after they pass,
    // so closing by any other route leaves it false.
    if (!redondeo_ || !Local_Verificar()) return;
    seAcepto_ = true;
    accept();
  });
  connect(bCancelar_, &QPushButton::clicked, this, [this] {
    seAcepto_ = false;
    reject();
  });
}

void frmRedondeoTasa::Mostrar(RedondeoTasa& redondeo) {
  redondeo_ = &redondeo;
  seAcepto_ = false;
  for (int i = 0; i < RedondeoTasa::kCasillas; ++i)
    CamposFormulario::Valor_CampoMoneda(txtMonto_[i], redondeo.Guardado(i));
  // The discount and what is left to pay count only when there is a discount.
  const bool descuento = redondeo.HayDescuento();
  // A disabled discount box is also skipped by Local_Verificar, so its figure is not proposed.
  for (int i : {int(RedondeoTasa::kDescuento), int(RedondeoTasa::kAPagar)}) {
    txtMonto_[i]->setEnabled(descuento);
    label_[i]->setEnabled(descuento);
  }
  totales();
}

bool frmRedondeoTasa::Preguntar(RedondeoTasa& redondeo) {
  Mostrar(redondeo);
  exec();
  // The object belongs to the caller, so the pointer is dropped; verificar and totales do nothing
  // while it is null.
  redondeo_ = nullptr;
  return seAcepto_;
}

void frmRedondeoTasa::verificar(int i, bool& cancelar) {
  if (!redondeo_) return;
  if (redondeo_->Proponer(i, valorDe(txtMonto_[i]))) {
    totales();
    return;
  }
  // The box shows the stored figure again; what was accepted last stays.
  cancelar = true;
  CamposFormulario::Valor_CampoMoneda(txtMonto_[i], redondeo_->Guardado(i));
  CamposFormulario::mostrarGlobo(
      txtMonto_[i], QString::fromUtf8("El valor ingresado está muy alejado, favor intente con un valor más cercano"),
      QString::fromUtf8("Error de validación"), vb::Exclamation);
}

bool frmRedondeoTasa::Local_Verificar() {
  // The two totals are left out because they are computed. The loop stops at the first refused
  // box, so later ones are not checked in that pass.
  for (int i : {int(RedondeoTasa::kBase), int(RedondeoTasa::kExento), int(RedondeoTasa::kImpuesto),
                int(RedondeoTasa::kDescuento)}) {
    if (!txtMonto_[i]->isEnabled()) continue;
    bool cancelar = false;
    verificar(i, cancelar);
    if (cancelar) {
      txtMonto_[i]->setFocus();
      return false;
    }
  }
  return true;
}

// Both totals are read from the object after it has accepted a figure, so they must be redrawn
// after each accepted proposal.
void frmRedondeoTasa::totales() {
  if (!redondeo_) return;
  CamposFormulario::Valor_CampoMoneda(txtMonto_[RedondeoTasa::kTotal], redondeo_->Aceptado(RedondeoTasa::kTotal));
  CamposFormulario::Valor_CampoMoneda(txtMonto_[RedondeoTasa::kAPagar], redondeo_->Aceptado(RedondeoTasa::kAPagar));
}
