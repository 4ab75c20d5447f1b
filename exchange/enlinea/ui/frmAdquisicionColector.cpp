/*
 * Runs one serial acquisition inside a modal dialog. The protocol object does the talking and
 * holds the state; the window gives it a port, repaints the lights when alActualizar fires and
 * turns the button into an accept button on alTerminar. The first showing starts the work, and the
 * button, Esc and the close box all end in bCancelar_Click, which closes the port and derives the
 * dialog's result from DatosListos.
 */
#include "enlinea/ui/frmAdquisicionColector.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "enlinea/clsAdquisicionColector.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/PuertoSerieQt.h"
#include "ui/ventanas/IconosForm.h"

namespace {

const QString kCaptionEstado = QStringLiteral("Estado conexión");

QLabel* crearLuz(QWidget* padre, const QString& nombre) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  l->setFixedSize(18, 18);
  // pintarLuz colours the label through its palette's Window role, which a label paints only when
  // it fills its background.
  l->setAutoFillBackground(true);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  return l;
}

}  // namespace

frmAdquisicionColector::frmAdquisicionColector(QWidget* parent, std::unique_ptr<ISerialPort> puerto)
    : QDialog(parent), puerto_(puerto ? std::move(puerto) : std::make_unique<PuertoSerieQt>()) {
  // The protocol works on *puerto_, so the port has to exist first; the members' declaration order
  // also destroys the protocol before the port.
  protocolo_ = std::make_unique<ProtocoloColector>(*puerto_);
  setObjectName(QStringLiteral("frmAdquisicionColector"));
  setWindowTitle(QStringLiteral("Adquisición de datos"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);

  image1_ = new QLabel(this);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setPixmap(IconosForm::IconoRecurso(QStringLiteral("AAA")).pixmap(48, 48));
  image1_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  frEstado_ = new QGroupBox(kCaptionEstado, this);
  frEstado_->setObjectName(QStringLiteral("frEstado_0"));
  lightCTS_ = crearLuz(frEstado_, QStringLiteral("LightCTS"));
  lblCTS_ = new QLabel(frEstado_);
  lblCTS_->setObjectName(QStringLiteral("lblCTS"));
  auto* e = new QHBoxLayout(frEstado_);
  e->addWidget(lightCTS_);
  e->addWidget(lblCTS_, 1);

  frEstadoRecepcion_ = new QGroupBox(QStringLiteral("Estado recepción datos:"), this);
  frEstadoRecepcion_->setObjectName(QStringLiteral("frEstadoRecepcion"));
  lightRecepcion_ = crearLuz(frEstadoRecepcion_, QStringLiteral("lightEstadoRecepcion"));
  lblRecepcion_ = new QLabel(frEstadoRecepcion_);
  lblRecepcion_->setObjectName(QStringLiteral("lblEstadoRecepcion"));
  auto* r = new QHBoxLayout(frEstadoRecepcion_);
  r->addWidget(lightRecepcion_);
  r->addWidget(lblRecepcion_, 1);

  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Without auto-default, a stray Enter does not press the button and end the acquisition.
  bCancelar_->setAutoDefault(false);

  auto* raiz = new QGridLayout(this);
  raiz->addWidget(image1_, 0, 0, 2, 1);
  raiz->addWidget(frEstado_, 0, 1);
  raiz->addWidget(frEstadoRecepcion_, 1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones, 2, 0, 1, 2);
  raiz->setColumnStretch(1, 1);
  // A dialog of its own size: wide enough for the longest message.
  raiz->setSizeConstraint(QLayout::SetFixedSize);
  // The dialog's size follows its contents, so without these minimums it would change width as the
  // state texts change.
  lblCTS_->setMinimumWidth(lblCTS_->fontMetrics().horizontalAdvance(
      QStringLiteral("Esperando conexión con dispositivo...")));
  lblRecepcion_->setMinimumWidth(lblRecepcion_->fontMetrics().horizontalAdvance(
      QStringLiteral("Recepción de Datos completa... (00000) ")));
  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this);

  connect(bCancelar_, &QPushButton::clicked, this, &frmAdquisicionColector::bCancelar_Click);
  // Both callbacks capture this window, which is why the destructor takes them back.
  protocolo_->alActualizar = [this] { ActualizarIndicadores(); };
  protocolo_->alTerminar = [this] { bCancelar_->setText(QStringLiteral("&Aceptar")); };
  ActualizarIndicadores();
}

frmAdquisicionColector::~frmAdquisicionColector() {
  // The callbacks go before the port is closed, so no notification raised by the closing reaches a
  // window that is being destroyed.
  protocolo_->alActualizar = nullptr;
  protocolo_->alTerminar = nullptr;
  protocolo_->CerrarPuerto();
}

// Only stores the values; they are read once, when the first showing starts the acquisition, so a
// later call has no effect on it.
void frmAdquisicionColector::PonerPuerto(qint32 numero, const QString& ajustes) {
  numeroPuerto_ = numero;
  ajustes_ = ajustes;
}

void frmAdquisicionColector::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A show event comes again when a hidden window reappears; the flag keeps it to one acquisition
  // per window.
  if (iniciado_) return;
  iniciado_ = true;
  // Once the window is on the screen, so an error box stands over it.
  QTimer::singleShot(0, this, [this] { IniciarAdquisicion(); });
}

void frmAdquisicionColector::IniciarAdquisicion() {
  // The user may have closed the window between its showing and this delayed call; the port must
  // not be opened after that.
  if (cerrando_) return;
  // When the port does not open, the window stays up without sending a command, and the user
  // leaves it with the button.
  if (!protocolo_->AbrirPuerto(numeroPuerto_, ajustes_)) return;
  // Port 3 adds " COM3:" to the title.
  frEstado_->setTitle(frEstado_->title() + QStringLiteral(" COM") + QString::number(numeroPuerto_) +
                      QStringLiteral(":"));
  ActualizarIndicadores();
  protocolo_->EnviarComando(QByteArray("READ\r"));
}

QColor frmAdquisicionColector::Color(ProtocoloColector::Luz luz) {
  switch (luz) {
    case ProtocoloColector::Luz::Verde: return QColor(0, 255, 0);
    case ProtocoloColector::Luz::Roja: return QColor(255, 0, 0);
    case ProtocoloColector::Luz::Amarilla: return QColor(255, 255, 0);
  }
  // Reached only by a value outside the three cases; it yields an invalid colour.
  return {};
}

void frmAdquisicionColector::pintarLuz(QLabel* luz, ProtocoloColector::Luz color) {
  QPalette p = luz->palette();
  p.setColor(QPalette::Window, Color(color));
  luz->setPalette(p);
}

void frmAdquisicionColector::ActualizarIndicadores() {
  pintarLuz(lightCTS_, protocolo_->LuzConexion());
  lblCTS_->setText(protocolo_->TextoConexion());
  pintarLuz(lightRecepcion_, protocolo_->LuzRecepcion());
  lblRecepcion_->setText(protocolo_->TextoRecepcion());
}

void frmAdquisicionColector::bCancelar_Click() {
  // The flag is set before the message and before done, so another press, Esc or close event
  // arriving meanwhile does not run the closing twice. It also lets closeEvent pass the event on.
  if (cerrando_) return;
  cerrando_ = true;
  if (!protocolo_->DatosListos())
    ServicioMensajes::MsgBox(QStringLiteral("Adquisición cancelada por el usuario."), vb::Exclamation,
                             windowTitle());
  protocolo_->CerrarPuerto();
  // The protocol's end mark decides the result, whatever the button's caption says.
  QDialog::done(protocolo_->DatosListos() ? QDialog::Accepted : QDialog::Rejected);
}

// Esc arrives here; sending it through the button's handler makes sure the port is closed and the
// user is told of the cancellation.
void frmAdquisicionColector::reject() { bCancelar_Click(); }

void frmAdquisicionColector::closeEvent(QCloseEvent* e) {
  // The close box does what the button does; the window is then hidden.
  if (!cerrando_) {
    // The event is refused because bCancelar_Click ends the dialog itself, with the proper result
    // code.
    e->ignore();
    bCancelar_Click();
    return;
  }
  QDialog::closeEvent(e);
}

bool frmAdquisicionColector::Adquirir(clsAdquisicionColector& clase, QWidget* propietario,
                                      const FabricaPuerto& fabrica) {
  // Without a factory the null port makes the constructor create the workstation's own.
  frmAdquisicionColector w(propietario, fabrica ? fabrica() : nullptr);
  // The window only borrows clase, which has to outlive exec.
  w.SetClase(&clase);
  w.PonerPuerto(clase.NumeroPuerto(), clase.Ajustes());
  w.exec();
  return w.DatosListos();
}
