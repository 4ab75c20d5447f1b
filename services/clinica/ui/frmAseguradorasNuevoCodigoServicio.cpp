/*
 * Takes a code, a description and a key-required mark and tries to add them to one plan's fee
 * schedule. PrepararForm must come first, since plan_ goes with the boxes to
 * BaremosAseguradora::Agregar when the user accepts. The boxes are normalised on leaving them, on
 * Enter and before saving, so what the user sees is what is sent. A refused code or description
 * leaves the window open with its box focused; success keeps the stored code for BaremoAgregado
 * and closes with accept().
 */
#include "clinica/ui/frmAseguradorasNuevoCodigoServicio.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "clinica/BaremosAseguradora.h"
#include "clinica/CodigosAseguradora.h"
#include "clinica/EntornoClinica.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/BalonesEdicion.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The main Enter key comes without modifiers and the keypad's with KeypadModifier, so both are
// accepted; Ctrl+Enter, for one, gives false.
bool esEnter(const QKeyEvent* k) {
  return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
         (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier);
}

}  // namespace

// db is kept by reference and must outlive the window. Without entorno the window makes its own
// EntornoClinica, so entorno_ is not null when the messages ask it for the product name.
frmAseguradorasNuevoCodigoServicio::frmAseguradorasNuevoCodigoServicio(clsDB& db,
                                                                       std::shared_ptr<EntornoClinica> entorno,
                                                                       QWidget* parent)
    : QDialog(parent), db_(db), entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoClinica>()) {
  setObjectName(QStringLiteral("frmAseguradorasNuevoCodigoServicio"));
  setModal(true);
  setWindowTitle(QStringLiteral("Nuevo código de servicio"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);

  auto* raiz = new QVBoxLayout(this);
  auto* instruccion = new QLabel(QStringLiteral(
      "Favor introduzca la información del nuevo servicio EXACTAMENTE como aparece en el correspondiente baremo."));
  instruccion->setObjectName(QStringLiteral("lblInstruccion"));
  instruccion->setWordWrap(true);
  raiz->addWidget(instruccion);

  auto* g = new QGridLayout;
  g->addWidget(new QLabel(QStringLiteral("Plan:")), 0, 0);
  lbPlan_ = new QLabel;
  lbPlan_->setObjectName(QStringLiteral("lbPlan"));
  // Codes are shown as they are stored, never as markup.
  lbPlan_->setTextFormat(Qt::PlainText);
  g->addWidget(lbPlan_, 0, 1);
  auto* etCodigo = new QLabel(QStringLiteral("Código:"));
  txtCodigo_ = new QLineEdit;
  txtCodigo_->setObjectName(QStringLiteral("txtCodigo"));
  txtCodigo_->setMaxLength(CodigosAseguradora::kLargoCodigo);
  etCodigo->setBuddy(txtCodigo_);
  g->addWidget(etCodigo, 1, 0);
  g->addWidget(txtCodigo_, 1, 1);
  auto* etDescripcion = new QLabel(QStringLiteral("Descripción:"));
  txtDescripcion_ = new QPlainTextEdit;
  txtDescripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  txtDescripcion_->setToolTip(QStringLiteral(
      "Descripción del Artículo, Producto o Servicio, tal y como apareceria en la Factura de Venta"));
  txtDescripcion_->setTabChangesFocus(true);
  txtDescripcion_->setMinimumHeight(60);
  etDescripcion->setBuddy(txtDescripcion_);
  g->addWidget(etDescripcion, 2, 0, Qt::AlignTop);
  g->addWidget(txtDescripcion_, 2, 1);
  check1_ = new QCheckBox(QStringLiteral("Requiere Clave"));
  check1_->setObjectName(QStringLiteral("Check1"));
  g->addWidget(check1_, 3, 1);
  g->setColumnStretch(1, 1);
  raiz->addLayout(g, 1);

  auto* botones = new QHBoxLayout;
  bGuardar_ = new QPushButton(QStringLiteral("&Aceptar"));
  bGuardar_->setObjectName(QStringLiteral("bGuardar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  for (QPushButton* b : {bGuardar_, bCancelar_}) b->setAutoDefault(false);
  botones->addStretch();
  botones->addWidget(bGuardar_);
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones);

  connect(bGuardar_, &QPushButton::clicked, this, [this] { bGuardar_Click(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { reject(); });
  txtCodigo_->installEventFilter(this);
  txtDescripcion_->installEventFilter(this);
  check1_->installEventFilter(this);

  resize(460, 260);
}

frmAseguradorasNuevoCodigoServicio::~frmAseguradorasNuevoCodigoServicio() = default;

void frmAseguradorasNuevoCodigoServicio::PrepararForm(const QString& idAseguradora, const QString& idPlan) {
  plan_ = {idAseguradora, idPlan};
  lbPlan_->setText(plan_.Texto());
}

// Each box is rewritten only when its text changes: setText and setPlainText reset the cursor and
// clear the undo history, which would disturb a user who merely passes through.
void frmAseguradorasNuevoCodigoServicio::Normalizar() {
  const QString c = CodigosAseguradora::NormalizarCodigo(txtCodigo_->text());
  if (c != txtCodigo_->text()) txtCodigo_->setText(c);
  const QString d = CodigosAseguradora::NormalizarDescripcion(txtDescripcion_->toPlainText());
  if (d != txtDescripcion_->toPlainText()) txtDescripcion_->setPlainText(d);
}

void frmAseguradorasNuevoCodigoServicio::aviso(QWidget* campo, const QString& texto) {
  campo->setFocus();
  if (avisoCampo) {
    avisoCampo(campo, windowTitle(), texto);
    return;
  }
  BalonesEdicion::XP_MessageBoxBalon(campo, texto, windowTitle(), vb::Exclamation);
}

void frmAseguradorasNuevoCodigoServicio::bGuardar_Click() {
  // A shortcut key clicks the button with the focus still in a box, so no FocusOut has normalised
  // that text yet.
  Normalizar();
  QString guardado;
  const BaremosAseguradora::Resultado r = BaremosAseguradora(db_).Agregar(
      plan_, txtCodigo_->text(), txtDescripcion_->toPlainText(), check1_->isChecked(), &guardado);
  using R = BaremosAseguradora::Resultado;
  // The cases that return are finished; Fallido, like a result not listed, drops out to the
  // critical message below with the database's error.
  switch (r) {
    case R::Hecho:
      // Set on success alone, so BaremoAgregado stays empty through refusals and cancelling; the
      // value is the code Agregar reports back, not the box's text.
      baremoAgregado_ = guardado;
      accept();
      return;
    case R::CodigoVacio:
    case R::CodigoLargo:
      aviso(txtCodigo_, BaremosAseguradora::Mensaje(r));
      return;
    case R::DescripcionVacia:
    case R::DescripcionLarga:
      aviso(txtDescripcion_, BaremosAseguradora::Mensaje(r));
      return;
    case R::Duplicado:
      // The box is focused and selected before the modal message, so once that is closed a new
      // code typed replaces the duplicate.
      txtCodigo_->setFocus();
      txtCodigo_->selectAll();
      ServicioMensajes::MsgBox(BaremosAseguradora::Mensaje(r), vb::Exclamation, entorno_->NombreProducto());
      return;
    case R::Fallido:
      break;
  }
  ServicioMensajes::MsgBox(BaremosAseguradora::Mensaje(r) + QStringLiteral(".\n") + db_.UltimoError().text(),
                           vb::Critical, entorno_->NombreProducto());
}

bool frmAseguradorasNuevoCodigoServicio::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn && (o == txtCodigo_ || o == txtDescripcion_)) {
    // Selecting waits for the event loop, because the mouse press that gave the focus would
    // otherwise clear the selection.
    if (o == txtCodigo_) QTimer::singleShot(0, txtCodigo_, [this] { txtCodigo_->selectAll(); });
    if (o == txtDescripcion_) QTimer::singleShot(0, txtDescripcion_, [this] { txtDescripcion_->selectAll(); });
  } else if (e->type() == QEvent::FocusOut && (o == txtCodigo_ || o == txtDescripcion_)) {
    Normalizar();
  } else if (e->type() == QEvent::KeyPress && esEnter(static_cast<QKeyEvent*>(e)) &&
             (o == txtCodigo_ || o == txtDescripcion_ || o == check1_)) {
    // Enter takes the box as leaving it would, then moves on; a line break
    // is never typed into the description.
    Normalizar();
    // On the check box too, Enter moves on without changing the mark; Space still toggles it.
    focusNextChild();
    return true;
  }
  return QDialog::eventFilter(o, e);
}
