/*
 * Shows the company's data in four boxes and has the user confirm them before the caller goes on.
 * Confirmar decides whether to show the dialog at all, runs it modally and returns seAcepto_,
 * which showEvent clears and confirmar sets. The dialog is hidden rather than closed, so the typed
 * texts and the check box last as long as the object does. The rules for the texts come from
 * ConfirmacionDatosCompania; this class applies them when a box is left and on confirming.
 */
#include "companias/ui/frmConfirmarDatosCompania.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "companias/ConfirmacionDatosCompania.h"
#include "companias/TextosPais.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/ui/ControlesOpciones.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

using Confirmacion = ConfirmacionDatosCompania;

frmConfirmarDatosCompania::frmConfirmarDatosCompania(const typeDatosCompania& compania, QWidget* parent)
    : QDialog(parent), compania_(compania) {
  setObjectName(QStringLiteral("frmConfirmarDatosCompania"));
  setWindowTitle(QStringLiteral("Favor confirme los datos de la Empresa"));
  IconosForm::EstablecerIconoFormulario(this);
  filtro_ = new FiltroCampos(this);

  const std::array<QString, 4> iniciales = Confirmacion::ValoresIniciales(compania_);
  auto* formulario = new QFormLayout;
  // Captions, initial texts, lengths and boxes share one index, so their order must change
  // together.
  const std::array<QString, 4> etiquetas{QStringLiteral("Razón Social:"),
                                         TextosPais::NombreIdentificacion(compania_.idPais) + QLatin1Char(':'),
                                         QStringLiteral("Domicilio:"), QStringLiteral("Dealer:")};
  for (int i = 0; i < 4; ++i) {
    const int largo = Confirmacion::kLongitudes[static_cast<size_t>(i)];
    if (i == Confirmacion::kDomicilio) {
      auto* p = new QPlainTextEdit(this);
      p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      // Tab moves on to the next field instead of typing a tab into the address.
      p->setTabChangesFocus(true);
      // A plain-text box has no length of its own.
      connect(p, &QPlainTextEdit::textChanged, this, [p, largo] {
        // Setting the text raises textChanged again, but the second pass finds it within the limit
        // and stops. With a limit of 10, an eleventh character is cut at once; the length test is
        // what prevents endless recursion.
        if (p->toPlainText().size() > largo) p->setPlainText(p->toPlainText().left(largo));
      });
      txt_[static_cast<size_t>(i)] = p;
    } else {
      auto* l = new QLineEdit(this);
      l->setMaxLength(largo);
      txt_[static_cast<size_t>(i)] = l;
    }
    QWidget* caja = txt_[static_cast<size_t>(i)];
    caja->setObjectName(QStringLiteral("txt_%1").arg(i));
    CamposFormulario::ponerTexto(caja, iniciales[static_cast<size_t>(i)]);
    filtro_->resaltarAlEntrar(caja);
    // The index is captured by value because the loop variable is gone by the time the box is
    // left.
    filtro_->alValidar(caja, [this, i](QWidget*, bool&) { alSalir(i); });
    ControlesOpciones::EnterComoTab(caja);
    formulario->addRow(etiquetas[static_cast<size_t>(i)], caja);
  }
  Check1_ = new QCheckBox(QStringLiteral("No volver a mostrar durante esta sesión."), this);
  Check1_->setObjectName(QStringLiteral("Check1"));
  ControlesOpciones::EnterComoTab(Check1_);
  bGuardar_ = new QPushButton(QStringLiteral("Confirmar"), this);
  bGuardar_->setObjectName(QStringLiteral("bGuardar"));
  // Without this, QDialog could let Enter press a button, while here Enter is meant to move
  // between fields like Tab.
  bGuardar_->setAutoDefault(false);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);
  // Cancelling never checks the box being left.
  bCancelar_->setProperty("CausesValidation", false);

  auto* botones = new QHBoxLayout;
  botones->addWidget(Check1_);
  botones->addStretch(1);
  botones->addWidget(bGuardar_);
  botones->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(formulario);
  todo->addLayout(botones);

  connect(bGuardar_, &QPushButton::clicked, this, &frmConfirmarDatosCompania::confirmar);
  connect(bCancelar_, &QPushButton::clicked, this, &frmConfirmarDatosCompania::reject);
}

frmConfirmarDatosCompania::~frmConfirmarDatosCompania() = default;

bool frmConfirmarDatosCompania::Confirmar() {
  // When no showing is needed, the answer is true and seAcepto_ is left as it was.
  if (!Confirmacion::DebeMostrarse(NoVolverAMostrar(), seAcepto_)) return true;
  // Hiding the dialog ends exec. Its result code is ignored because neither way out calls accept
  // or done; seAcepto_ carries the answer.
  exec();
  return seAcepto_;
}

bool frmConfirmarDatosCompania::NoVolverAMostrar() const { return Check1_->isChecked(); }

QString frmConfirmarDatosCompania::Texto(int indice) const {
  // An index outside the four boxes reads as an empty text.
  if (indice < 0 || indice >= static_cast<int>(txt_.size())) return {};
  return CamposFormulario::textoDe(txt_[static_cast<size_t>(indice)]);
}

void frmConfirmarDatosCompania::alSalir(int indice) {
  QWidget* caja = txt_[static_cast<size_t>(indice)];
  const QString t = Confirmacion::AlSalir(indice, CamposFormulario::textoDe(caja), compania_.idPais);
  // Written only when the rule changed it, so an unchanged box keeps its cursor and raises no
  // change signal.
  if (t != CamposFormulario::textoDe(caja)) CamposFormulario::ponerTexto(caja, t);
}

void frmConfirmarDatosCompania::confirmar() {
  // The box being left gets its own treatment first, as leaving it does.
  for (int i = 0; i < static_cast<int>(txt_.size()); ++i)
    if (txt_[static_cast<size_t>(i)]->hasFocus()) alSalir(i);
  QWidget* nombre = txt_[Confirmacion::kRazonSocial];
  const QString n = Confirmacion::NombreAlConfirmar(CamposFormulario::textoDe(nombre), compania_);
  CamposFormulario::ponerTexto(nombre, n);
  // Set before hide, since hiding lets exec return and Confirmar then reads this flag.
  seAcepto_ = true;
  hide();
}

// Replaces QDialog's own reject, so Cancel and Escape only hide the window. seAcepto_ stays false
// from the showing, and Confirmar returns false.
void frmConfirmarDatosCompania::reject() { hide(); }

// Runs inside exec before the user can act, so an acceptance from an earlier showing cannot count
// for this one.
void frmConfirmarDatosCompania::showEvent(QShowEvent* e) {
  // Each showing must be confirmed again.
  seAcepto_ = false;
  QDialog::showEvent(e);
}

void frmConfirmarDatosCompania::closeEvent(QCloseEvent* e) {
  // The close is refused in each case; what follows only chooses between hiding and a message.
  e->ignore();
  // A spontaneous event comes from the window system, such as the title bar's close button, and
  // acts like Cancel. A call to close() from the program is not spontaneous and goes on to the
  // visibility test.
  if (e->spontaneous()) {
    hide();
    return;
  }
  // Closing from code while the user still has it open would lose what he
  // is typing.
  if (isVisible())
    ServicioMensajes::MsgBox(QStringLiteral("Favor cierre primero esta ventana: ") + windowTitle(), vb::OKOnly,
                             QCoreApplication::applicationName());
}
