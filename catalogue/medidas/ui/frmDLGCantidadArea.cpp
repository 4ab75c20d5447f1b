/*
 * Modal dialog that asks for a width and a height and gives back their area. Each change of text
 * runs calcularArea, which stores the lengths and the area and refreshes the result label. The
 * accept button calculates once more before closing, so the stored values match the boxes when
 * PedirCantidadArea copies them out. seAcepto_ tells that caller whether there is a quantity to
 * take.
 */
#include "medidas/ui/frmDLGCantidadArea.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "medidas/CantidadArea.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

frmDLGCantidadArea::frmDLGCantidadArea(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDLGCantidadArea"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  setWindowTitle(QStringLiteral("Introducir medidas en mm"));
  filtro_ = new FiltroCampos(this);
  auto* g = new QGridLayout(this);
  const char* rotulos[] = {"Ancho (mm):", "Altura (mm):"};
  for (int i = 0; i < 2; ++i) {
    auto* l = new QLabel(QString::fromUtf8(rotulos[i]), this);
    l->setObjectName(QStringLiteral("lbl_%1").arg(i));
    auto* t = new QLineEdit(QStringLiteral("1000"), this);
    t->setObjectName(QStringLiteral("txt_%1").arg(i));
    filtro_->numero(t, QVariant(), QVariant(), false);
    filtro_->resaltarAlEntrar(t);
    g->addWidget(l, i, 0);
    g->addWidget(t, i, 1);
    (i == 0 ? ancho_ : alto_) = t;
    // Connected after the box has its starting text, so building the dialog triggers no
    // calculation: the label stays empty and the lengths stay 0 until a text changes or the accept
    // button is pressed.
    connect(t, &QLineEdit::textChanged, this, [this] { calcularArea(); });
  }
  resultado_ = new QLabel(this);
  resultado_->setObjectName(QStringLiteral("LRes"));
  g->addWidget(resultado_, 2, 0, 1, 2);
  aceptar_ = new QPushButton(TablaCadenas::zelVuzazir().texto(101), this);
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  cancelar_ = new QPushButton(TablaCadenas::zelVuzazir().texto(102), this);
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setProperty("CausesValidation", false);
  for (QPushButton* b : {aceptar_, cancelar_}) b->setAutoDefault(false);
  g->addWidget(aceptar_, 3, 0);
  g->addWidget(cancelar_, 3, 1);
  connect(aceptar_, &QPushButton::clicked, this, &frmDLGCantidadArea::aceptar);
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

frmDLGCantidadArea::~frmDLGCantidadArea() = default;

// True only for an area above 0. Text that cannot be read leaves the lengths, the area and the
// label of the last reading; an area of 0 is stored and shown, yet still returns false.
bool frmDLGCantidadArea::calcularArea() {
  qint32 a = anchoMm_, h = altoMm_;
  Monto area = area_;
  const CantidadArea::Resultado r = CantidadArea::Calcular(ancho_->text(), alto_->text(), a, h, area);
  if (r == CantidadArea::Resultado::NoEsNumero) return false;
  anchoMm_ = a;
  altoMm_ = h;
  area_ = area;
  resultado_->setText(QStringLiteral("Resultado: ") + area_.aTextoLocal() + QStringLiteral(" m²"));
  return r == CantidadArea::Resultado::Calculada;
}

void frmDLGCantidadArea::aceptar() {
  if (!calcularArea()) {
    qint32 a = 0, h = 0;
    Monto area;
    // calcularArea returns false both for unreadable text and for an area of 0; this second run,
    // on local variables, tells the two apart.
    if (CantidadArea::Calcular(ancho_->text(), alto_->text(), a, h, area) == CantidadArea::Resultado::NoEsNumero) {
      // No lengths, no quantity: the caller keeps the line as it was.
      seAcepto_ = false;
      reject();
      return;
    }
    ServicioMensajes::MsgBox(QStringLiteral("El área debe ser mayor que 0. Revise las medidas en milímetros."),
                             vb::Exclamation, windowTitle());
    ancho_->setFocus();
    return;
  }
  seAcepto_ = true;
  accept();
}

DatosModoCantidad frmDLGCantidadArea::InfoModo() const { return CantidadArea::InfoModo(anchoMm_, altoMm_); }

void frmDLGCantidadArea::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (focusWidget() == ancho_ || focusWidget() == alto_)) {
    // Enter moves on only when the box passes its check, and is consumed either way so that it
    // does not reach QDialog.
    if (filtro_->validar(focusWidget())) focusNextChild();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool frmDLGCantidadArea::PedirCantidadArea(QWidget* owner, DatosModoCantidad& info, Monto& cantidad) {
  frmDLGCantidadArea f(owner);
  f.exec();
  // Without acceptance info and cantidad stay as the caller passed them.
  if (!f.SeAcepto()) return false;
  info = f.InfoModo();
  cantidad = f.Area();
  return true;
}
