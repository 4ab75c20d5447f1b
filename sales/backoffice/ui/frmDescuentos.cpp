/*
 * Builds the discount dialog and turns its boxes into fractions on request. A percentage is read
 * from its box each time it is needed, by the box check and by Factor, so no copy is kept and the
 * dialog must still exist when its answers are read. Factor gives zero until bAceptar_Click sets
 * seAcepto_, which happens after every box has passed the filter. The ways out hide the window
 * without setting a result code, so SeAcepto is what tells acceptance from cancelling.
 */
#include "backoffice/ui/frmDescuentos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "backoffice/DescuentosAnidados.h"
#include "campos/ReglasCampos.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

frmDescuentos::frmDescuentos(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDescuentos"));
  setWindowTitle(QStringLiteral("Descuentos por renglón"));
  setModal(true);
  auto* g = new QGridLayout(this);
  Label1_ = new QLabel(QStringLiteral("Establezca en esta ventana el o los descuentos a aplicar a los renglones, los "
                                      "descuentos se calcularán de forma anidada."),
                       this);
  Label1_->setWordWrap(true);
  g->addWidget(Label1_, 0, 0, 1, 2);
  const std::array<const char*, 4> textos{
      "Primer descuento (%): ", "Segundo Descuento (%): ", "Tercer Descuento (%): ", "Cuarto Descuento (%): "};
  filtro_ = new FiltroCampos(this);
  // Row 0 holds the explanation, so box i goes in row i + 1 and the check box follows in row 5.
  // textos needs one entry for each box.
  for (size_t i = 0; i < txtDesc_.size(); ++i) {
    lbDesc_[i] = new QLabel(QString::fromUtf8(textos[i]), this);
    txtDesc_[i] = new QLineEdit(QStringLiteral("0"), this);
    // The four boxes share one object name, so a search by name cannot tell them apart; txtDesc_
    // can.
    txtDesc_[i]->setObjectName(QStringLiteral("txtDesc"));
    filtro_->moneda(txtDesc_[i], 2);
    filtro_->resaltarAlEntrar(txtDesc_[i]);
    filtro_->alValidar(txtDesc_[i], [this, i](QWidget*, bool& cancelar) {
      if (const auto m = DescuentosAnidados::ValidarPorcentaje(Porcentaje(static_cast<qint32>(i)))) {
        cancelar = true;
        CamposFormulario::mostrarGlobo(txtDesc_[i], *m);
      }
    });
    g->addWidget(lbDesc_[i], static_cast<int>(i) + 1, 0);
    g->addWidget(txtDesc_[i], static_cast<int>(i) + 1, 1);
  }
  chkSustituir_ = new QCheckBox(QStringLiteral("Quitar primero los descuentos previamente aplicados"), this);
  g->addWidget(chkSustituir_, 5, 0, 1, 2);
  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("101"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("102"));
  bCancelar_->setProperty("CausesValidation", false);
  g->addWidget(bAceptar_, 6, 0);
  g->addWidget(bCancelar_, 6, 1);
  // Runs once the buttons exist and carry their tags, so it receives the complete window.
  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this);
  connect(bAceptar_, &QPushButton::clicked, this, [this] { bAceptar_Click(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
}

frmDescuentos::~frmDescuentos() = default;

// Text that cannot be read as an amount counts as zero, and so does an index outside the boxes.
Monto frmDescuentos::Porcentaje(qint32 indice) const {
  if (indice < 0 || indice >= static_cast<qint32>(txtDesc_.size())) return {};
  return ReglasCampos::leerMonto(txtDesc_[static_cast<size_t>(indice)]->text()).value_or(Monto());
}

Monto frmDescuentos::Factor(qint32 indice) const {
  if (!seAcepto_ || indice < 0 || indice >= static_cast<qint32>(txtDesc_.size())) return {};
  return DescuentosAnidados::Factor(Porcentaje(indice));
}

bool frmDescuentos::QuitarTodo() const { return chkSustituir_->isChecked(); }

// Before acceptance Factor gives zero for each index, so boxes holding 10 and 20 enter here as 0,
// 0, 0, 0.
Monto frmDescuentos::Calcular() const {
  std::array<Monto, DescuentosAnidados::kCantidad> f{};
  for (qint32 i = 0; i < DescuentosAnidados::kCantidad; ++i) f[static_cast<size_t>(i)] = Factor(i);
  return DescuentosAnidados::Calcular(f);
}

void frmDescuentos::bAceptar_Click() {
  // Every box is checked, not only the one left last: a refused one keeps
  // the dialog open with the focus in it.
  for (QLineEdit* t : txtDesc_)
    if (!filtro_->validar(t)) {
      t->setFocus(Qt::OtherFocusReason);
      return;
    }
  // Set before hiding, so the answers already count when the opener gets control back.
  seAcepto_ = true;
  hide();
}

void frmDescuentos::bCancelar_Click() { hide(); }

// The event is refused so that Qt does not carry out the close itself; hiding keeps the object and
// its boxes readable, and seAcepto_ stays as it was.
void frmDescuentos::closeEvent(QCloseEvent* e) {
  e->ignore();
  hide();
}
