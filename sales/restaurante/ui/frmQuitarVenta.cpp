/*
 * Asks why a line or a whole account is being removed, through a list of reasons and a free
 * comment. The constructor builds the controls and ties the on-screen keyboard to them. Accepting
 * passes through ValidarDatos, which tidies the comment and keeps the dialog open until the input
 * is complete. After acceptance the caller reads the outcome from Razon and Comentarios.
 */
#include "restaurante/ui/frmQuitarVenta.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "touch/ui/clsTecladoTouch.h"
#include "ui/BalonesEdicion.h"

frmQuitarVenta::frmQuitarVenta(const std::vector<RazonesQuitar::Razon>& razones, bool paraRenglon,
                               QWidget* parent)
    : QDialog(parent) {
  // The window names what is removed: a line, or the whole account.
  setWindowTitle(paraRenglon ? QStringLiteral("Cancelación de Item") : QStringLiteral("Anulación de Cuenta"));
  lista_ = new QListWidget(this);
  lista_->setObjectName(QStringLiteral("lRazones"));
  for (const RazonesQuitar::Razon& r : razones) {
    auto* i = new QListWidgetItem(r.Descripcion, lista_);
    // The reason's number travels with its row, so Razon does not depend on the order or wording
    // of the list.
    i->setData(Qt::UserRole, r.idRazon);
  }
  // No reason is preselected: the user has to pick one before ValidarDatos lets the dialog close.
  lista_->setCurrentRow(-1);
  comentarios_ = new QPlainTextEdit(this);
  comentarios_->setObjectName(QStringLiteral("txtComentarios"));
  comentarios_->setTabChangesFocus(true);
  botones_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botones_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Aceptar"));
  botones_->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("bAceptar"));
  botones_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
  botones_->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("bCancelar"));
  connect(lista_, &QListWidget::itemClicked, this, [this] { comentarios_->setFocus(); });
  // Cuts typed or pasted text to kMaximoComentario. Setting the text fires this signal again, but
  // the second pass finds the length within the limit and stops.
  connect(comentarios_, &QPlainTextEdit::textChanged, this, [this] {
    const QString t = comentarios_->toPlainText();
    if (t.size() > kMaximoComentario) comentarios_->setPlainText(t.left(kMaximoComentario));
  });
  // The button alone does not close the dialog; accept runs only after the checks succeed.
  connect(botones_, &QDialogButtonBox::accepted, this, [this] {
    if (ValidarDatos()) accept();
  });
  connect(botones_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* capa = new QVBoxLayout(this);
  auto* pregunta = new QLabel(paraRenglon ? QStringLiteral("Especifique una razón por la cual desea cancelar el Item:")
                                          : QStringLiteral("Especifique una razón por la cual desea anular la cuenta:"),
                              this);
  pregunta->setObjectName(QStringLiteral("Label1"));
  capa->addWidget(pregunta);
  capa->addWidget(lista_);
  capa->addWidget(new QLabel(QStringLiteral("Comentarios:"), this));
  capa->addWidget(comentarios_);
  capa->addWidget(botones_);
  lista_->installEventFilter(this);
  comentarios_->installEventFilter(this);
  // The full keyboard under the content; it types only into the comment.
  teclado_ = new clsTecladoTouch(this);
  teclado_->Preparar(this, false);
  teclado_->Servir(comentarios_, clsTecladoTouch::kOtro, true, [this](bool propio) {
    if (propio) comentarios_->selectAll();
  });
  teclado_->Servir(lista_, clsTecladoTouch::kOtro, false);
  teclado_->Servir(botones_->button(QDialogButtonBox::Ok), clsTecladoTouch::kOtro, false);
  teclado_->Servir(botones_->button(QDialogButtonBox::Cancel), clsTecladoTouch::kOtro, false);
  resize(720, 560);
}

frmQuitarVenta::~frmQuitarVenta() = default;

// A current row is not enough, as a list can have one that is not selected; both conditions must
// hold.
bool frmQuitarVenta::HayRazon() const { return lista_->currentItem() && lista_->currentItem()->isSelected(); }

// Zero when no reason is chosen, so the value is meaningful only after HayRazon or a successful
// ValidarDatos.
qint32 frmQuitarVenta::Razon() const { return HayRazon() ? lista_->currentItem()->data(Qt::UserRole).toInt() : 0; }

QString frmQuitarVenta::Comentarios() const { return comentarios_->toPlainText(); }

bool frmQuitarVenta::ValidarDatos() {
  // The comment is trimmed and put in capitals before the checks, and the changed text stays in
  // the box even if they fail. Typing "  frio " gives "FRIO", while blanks alone become empty and
  // count as no comment below.
  comentarios_->setPlainText(comentarios_->toPlainText().trimmed().toUpper());
  if (!HayRazon()) {
    lista_->setFocus();
    ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione un motivo de la lista"), vb::Exclamation,
                             Seguridad::NombreProducto());
    return false;
  }
  // Only the reason kRazonConComentario demands a comment; with any other it may stay empty.
  if (Razon() == kRazonConComentario && comentarios_->toPlainText().isEmpty()) {
    QString titulo = QStringLiteral("Error de Valización");
    BalonesEdicion::XP_MessageBoxBalon(comentarios_, QStringLiteral("Favor especifique un comentario"), titulo);
    return false;
  }
  return true;
}

// Covers the list and the comment box, where the filter is installed. Returning true consumes
// Enter, so it neither adds a line to the comment nor reaches the dialog's default button.
bool frmQuitarVenta::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // Enter moves on to the next control, as Tab does.
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}
