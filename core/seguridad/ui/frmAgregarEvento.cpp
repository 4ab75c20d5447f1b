/*
 * Builds and runs the dialog that records a manual event. EventoManual supplies the rules
 * (normalising, length limit, default code) and does the writing; the dialog applies them to its
 * boxes. Text is normalised when a box loses focus and again on accept, so what reaches Registrar
 * has been through ValidarEntrada.
 */
#include "seguridad/ui/frmAgregarEvento.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "mensajes/ServicioMensajes.h"
#include "opciones/ui/ControlesOpciones.h"
#include "seguridad/Seguridad.h"
#include "texto/TablaCadenas.h"
#include "ui/BalonesEdicion.h"
#include "ui/clsDBControles.h"
#include "ui/ventanas/IconosForm.h"

namespace {
// Keys of texts in TablaCadenas, read through cadena().
constexpr int kCadenaAceptar = 101;
constexpr int kCadenaCancelar = 102;
constexpr int kCadenaFaltaValor = 10007;
constexpr int kCadenaGuardado = 10008;
constexpr int kCadenaDescripcion = 35016;

QString cadena(int n) { return TablaCadenas::zelVuzazir().texto(n); }
}  // namespace

frmAgregarEvento::frmAgregarEvento(Seguridad& seguridad, QWidget* parent)
    : QDialog(parent), seguridad_(seguridad), evento_(seguridad, seguridad.DB()) {
  setObjectName(QStringLiteral("frmAgregarEvento"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  setWindowTitle(cadena(kComando));

  lblCodigo_ = new QLabel(QStringLiteral("Código Evento:"), this);
  cmbCodigoEvento_ = new QComboBox(this);
  cmbCodigoEvento_->setObjectName(QStringLiteral("cmbCodigoEvento"));
  cmbCodigoEvento_->setEditable(true);
  // A typed code is accepted as text but is not added to the list.
  cmbCodigoEvento_->setInsertPolicy(QComboBox::NoInsert);
  lblCodigo_->setBuddy(cmbCodigoEvento_);
  lblDescripcion_ = new QLabel(cadena(kCadenaDescripcion), this);
  txtDescripcion_ = new QPlainTextEdit(this);
  txtDescripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  txtDescripcion_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtDescripcion_->setTabChangesFocus(true);
  lblDescripcion_->setBuddy(txtDescripcion_);
  bAceptar_ = new QPushButton(cadena(kCadenaAceptar), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_ = new QPushButton(cadena(kCadenaCancelar), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
  // while the user is still filling in the boxes.
  for (QPushButton* b : {bAceptar_, bCancelar_}) b->setAutoDefault(false);

  auto* g = new QGridLayout(this);
  g->addWidget(lblCodigo_, 0, 0);
  g->addWidget(cmbCodigoEvento_, 0, 1);
  g->addWidget(lblDescripcion_, 1, 0, Qt::AlignTop);
  g->addWidget(txtDescripcion_, 1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  g->addLayout(botones, 2, 0, 1, 2);
  setMinimumWidth(420);

  // Enter moves to the next control and never breaks a line.
  ControlesOpciones::EnterComoTab(cmbCodigoEvento_);
  ControlesOpciones::EnterComoTab(txtDescripcion_);
  cmbCodigoEvento_->installEventFilter(this);
  txtDescripcion_->installEventFilter(this);
  connect(txtDescripcion_, &QPlainTextEdit::textChanged, this, [this] {
    // At most the characters the event log keeps.
    const QString t = txtDescripcion_->toPlainText();
    // setPlainText below fires textChanged again; the nested call finds the text at the limit and
    // returns here, which ends the recursion. The cursor is then moved to the end because
    // setPlainText puts it back at the start.
    if (t.size() <= EventoManual::kLargoDescripcion) return;
    txtDescripcion_->setPlainText(t.left(EventoManual::kLargoDescripcion));
    txtDescripcion_->moveCursor(QTextCursor::End);
  });
  connect(bAceptar_, &QPushButton::clicked, this, &frmAgregarEvento::bAceptar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);

  clsDBControles(seguridad_.DB())
      .LlenarComboBox_ListBox(EventoManual::ConsultaCodigosUsados(), cmbCodigoEvento_,
                              QStringLiteral("NombreCorto"), false, {}, true, false, 0);
  // Done after filling the list, so the dialog opens with no code chosen and an empty edit box.
  cmbCodigoEvento_->setCurrentIndex(-1);
  cmbCodigoEvento_->setEditText(QString());
}

// Only reacts to focus changes and passes the event on to the base class, so the boxes still
// handle it themselves.
bool frmAgregarEvento::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusOut) {
    if (objeto == cmbCodigoEvento_) salirCodigo();
    if (objeto == txtDescripcion_) salirDescripcion();
  } else if (evento->type() == QEvent::FocusIn && objeto == txtDescripcion_) {
    txtDescripcion_->selectAll();
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmAgregarEvento::salirCodigo() {
  cmbCodigoEvento_->setEditText(EventoManual::NormalizarCodigo(cmbCodigoEvento_->currentText()));
}

void frmAgregarEvento::salirDescripcion() {
  const QString t = EventoManual::NormalizarDescripcion(txtDescripcion_->toPlainText());
  // Written back only when it differs, because setPlainText resets the cursor and the undo history
  // and fires textChanged.
  if (t != txtDescripcion_->toPlainText()) txtDescripcion_->setPlainText(t);
}

// Runs the leave steps itself instead of relying on a focus change having happened. Normalising
// comes before the empty tests, so a code that normalises to nothing also gets the default. The
// default stays in the box even when the description is then refused.
bool frmAgregarEvento::ValidarEntrada() {
  salirCodigo();
  if (cmbCodigoEvento_->currentText().isEmpty()) cmbCodigoEvento_->setEditText(EventoManual::kCodigoPredeterminado);
  salirDescripcion();
  if (txtDescripcion_->toPlainText().isEmpty()) {
    txtDescripcion_->setFocus();
    QString campo = cadena(kCadenaDescripcion);
    // The label doubles as the field name in the message, without its final colon.
    if (campo.endsWith(QLatin1Char(':'))) campo.chop(1);
    BalonesEdicion::XP_MessageBoxBalon(txtDescripcion_, cadena(kCadenaFaltaValor) + campo, windowTitle(),
                                       vb::Exclamation);
    return false;
  }
  return true;
}

// The window closes only after a successful write; on a refused entry or a failed write it stays
// open for another try.
void frmAgregarEvento::bAceptar_Click() {
  if (!ValidarEntrada()) return;
  // A failed write has been shown by the database object; the entries stay.
  if (!evento_.Registrar(cmbCodigoEvento_->currentText(), txtDescripcion_->toPlainText())) return;
  ServicioMensajes::MsgBox(cadena(kCadenaGuardado), vb::Information, windowTitle());
  accept();
}
