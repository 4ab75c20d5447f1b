/*
 * Builds the dialog that edits the five cheque spacings and moves them between its boxes and the
 * workstation's settings. Loading and resetting fill the boxes through the same routine; saving
 * reads all the boxes into a separate record before the first value is written. The dialog closes
 * as accepted when that save succeeds, and otherwise stays open with what was typed.
 */
#include "cheques/ui/frmFormatoChequeIF.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mensajes/ServicioMensajes.h"
#include "ui/ventanas/IconosForm.h"

namespace {
const char* const kEtiquetas[EspaciosChequeIF::kCampos] = {
    "Monto Números", "** NO ENDOSABLE **", "**** (Nombre Beneficiario) ****", "**** (Monto en Letras) ****",
    "**** Lugar y Fecha *****"};
}

frmFormatoChequeIF::frmFormatoChequeIF(const clsZelVuzazir& zel, QWidget* parent) : QDialog(parent), zel_(zel) {
  setWindowTitle(QStringLiteral("Configuración Impresión Cheques"));
  IconosForm::EstablecerIconoFormulario(this);
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  auto* instruccion = new QLabel(QStringLiteral(
      "Favor introduzca la distancia vertical (en líneas) entre cada campo de impresión en el frontal del cheque"));
  instruccion->setWordWrap(true);
  raiz->addWidget(instruccion);

  // The boxes stand before the field they move down, as on the cheque.
  auto* frente = new QFrame;
  frente->setFrameShape(QFrame::Box);
  auto* rejilla = new QGridLayout(frente);
  for (int i = 0; i < EspaciosChequeIF::kCampos; ++i) {
    auto* t = new QLineEdit;
    // Object names count from 1 like the stored values: i = 0 is txtFrontal1 and goes to F1.
    t->setObjectName(QStringLiteral("txtFrontal%1").arg(i + 1));
    // An emptied box is still an unfinished entry to the validator, and a click on the save button
    // does not consult it, so GuardarEspacios parses the text again.
    t->setValidator(new QIntValidator(0, 999, t));
    t->setMaximumWidth(60);
    // Enter moves on like Tab once the box holds a number.
    connect(t, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    txtFrontal_[i] = t;
    rejilla->addWidget(t, i, 0);
    rejilla->addWidget(new QLabel(QString::fromUtf8(kEtiquetas[i])), i, 1, i == 0 ? Qt::AlignRight : Qt::AlignCenter);
  }
  raiz->addWidget(frente);

  auto* botones = new QHBoxLayout;
  bRestablecer_ = new QPushButton(QStringLiteral("&Restablecer"));
  bGuardar_ = new QPushButton(QStringLiteral("&Guardar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a box would then
  // press one of them instead of just moving the focus.
  bGuardar_->setAutoDefault(false);
  bCancelar_->setAutoDefault(false);
  bRestablecer_->setAutoDefault(false);
  botones->addWidget(bRestablecer_);
  botones->addStretch();
  botones->addWidget(bGuardar_);
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones);

  connect(bRestablecer_, &QPushButton::clicked, this, &frmFormatoChequeIF::Restablecer);
  connect(bGuardar_, &QPushButton::clicked, this, [this] {
    if (GuardarEspacios()) accept();
  });
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);
  // Comes last because it writes through txtFrontal_, whose pointers are null until the loop above
  // has filled them.
  CargarEspacios();
}

void frmFormatoChequeIF::MostrarEspacios(const EspaciosChequeIF& e) {
  for (int i = 0; i < EspaciosChequeIF::kCampos; ++i) txtFrontal_[i]->setText(QString::number(e.Lineas[i]));
}

void frmFormatoChequeIF::CargarEspacios() { MostrarEspacios(EspaciosChequeIF::Cargar(zel_)); }

// A newly built record already holds the defaults 0, 2, 2, 3, 2, so the settings are not read
// here.
void frmFormatoChequeIF::Restablecer() { MostrarEspacios(EspaciosChequeIF()); }

bool frmFormatoChequeIF::GuardarEspacios() {
  EspaciosChequeIF e;
  for (int i = 0; i < EspaciosChequeIF::kCampos; ++i) {
    bool ok = false;
    const qint32 n = txtFrontal_[i]->text().trimmed().toInt(&ok);
    // Empty text fails the conversion too. The first bad box stops the save before anything is
    // written and is selected, ready to be retyped.
    if (!ok || n < 0) {
      txtFrontal_[i]->setFocus();
      txtFrontal_[i]->selectAll();
      return false;
    }
    e.Lineas[i] = n;
  }
  // Guardar writes field by field and stops at the first refusal, so fields before it may already
  // hold their new values.
  if (!e.Guardar(zel_)) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudieron guardar los espacios del cheque."),
                             vb::OKOnly | vb::Exclamation, windowTitle());
    return false;
  }
  ServicioMensajes::MsgBox(QStringLiteral("Cambios guardados con éxito"), vb::OKOnly | vb::Information, windowTitle());
  return true;
}
