/*
 * Everything leads to Verificar: the button, Enter, Tab or Space in the IMEI box, and the first
 * showing with text in it. It checks the text and then the country before it asks ConsultaIMEI,
 * and writes the answer through mostrar. The IMEI text, positivo_ and consultaRealizada_ survive
 * the end of exec(), so the caller reads them from the hidden window. A verdict sets
 * consultaRealizada_, and editing the text clears it.
 */
#include "imei/ui/frmVerificarIMEI.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "imei/ConsultaIMEI.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "seriales/ReglasSeriales.h"
#include "ui/ventanas/IconosForm.h"

namespace {
// Serves both as the code CodigoPais compares and as the combo's item data that Verificar tests,
// so the two must stay the same.
const QString kColombia = QStringLiteral("CO");
}

frmVerificarIMEI::frmVerificarIMEI(std::shared_ptr<ConsultaIMEI> consulta, QWidget* parent)
    : QDialog(parent), consulta_(std::move(consulta)) {
  setWindowTitle(QStringLiteral("Verificación de IMEI"));
  IconosForm::EstablecerIconoFormulario(this);
  auto* explicacion = new QLabel(
      QStringLiteral("Esta ventana permite consultar si un IMEI se encuentra reportado según las bases de datos "
                     "públicas disponibles en el país seleccionado:"),
      this);
  explicacion->setWordWrap(true);
  pais_ = new QComboBox(this);
  pais_->addItem(QStringLiteral("Venezuela"), QStringLiteral("VE"));
  pais_->addItem(QStringLiteral("Colombia"), kColombia);
  text1_ = new QLineEdit(this);
  resultado_ = new QLabel(this);
  resultado_->setWordWrap(true);
  verificar_ = new QPushButton(QStringLiteral("&Verificar"), this);
  cancelar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  // With auto-default off, neither button takes Enter by itself; the event filter makes verificar_
  // the default while the IMEI box has the focus.
  verificar_->setAutoDefault(false);
  cancelar_->setAutoDefault(false);

  auto* rejilla = new QGridLayout;
  rejilla->addWidget(new QLabel(QStringLiteral("País:"), this), 0, 0);
  rejilla->addWidget(pais_, 0, 1);
  rejilla->addWidget(new QLabel(QStringLiteral("IMEI:"), this), 1, 0);
  rejilla->addWidget(text1_, 1, 1);
  rejilla->addWidget(new QLabel(QStringLiteral("Resultado:"), this), 2, 0, Qt::AlignTop);
  rejilla->addWidget(resultado_, 2, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(verificar_);
  botones->addWidget(cancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(explicacion);
  todo->addLayout(rejilla);
  todo->addLayout(botones);

  connect(verificar_, &QPushButton::clicked, this, &frmVerificarIMEI::Verificar);
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
  // Editing the IMEI leaves no answer standing (the last verdict's
  // Positivo stays as it was).
  connect(text1_, &QLineEdit::textChanged, this, [this]() {
    resultado_->clear();
    consultaRealizada_ = false;
  });
  text1_->installEventFilter(this);
  pais_->installEventFilter(this);
  // An empty code is not "CO", so the window starts on Venezuela until the caller picks a country.
  CodigoPais(QString());
}

frmVerificarIMEI::~frmVerificarIMEI() = default;

// The indexes follow the order of the addItem calls in the constructor: 0 is Venezuela and 1
// Colombia. Reordering the items means changing them here.
void frmVerificarIMEI::CodigoPais(const QString& codigo) { pais_->setCurrentIndex(codigo == kColombia ? 1 : 0); }

void frmVerificarIMEI::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (activada_) return;
  activada_ = true;
  text1_->setFocus();
  // Queued so that the window can appear before a message box or the blocking query. The caller
  // must set the IMEI and the country before exec() for this check to use them.
  if (!text1_->text().isEmpty()) QTimer::singleShot(0, this, &frmVerificarIMEI::Verificar);
}

bool frmVerificarIMEI::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::FocusIn && objeto == text1_) {
    // The filter runs before the line edit handles the event, so a selection made right now could
    // be undone when a mouse click places the cursor.
    QTimer::singleShot(0, text1_, &QLineEdit::selectAll);
    verificar_->setDefault(true);
  } else if (e->type() == QEvent::FocusOut && objeto == text1_) {
    verificar_->setDefault(false);
  } else if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (objeto == pais_ && enter) {
      // Enter in the country list moves on to the next field, and is consumed so that it does not
      // reach the dialog.
      focusNextChild();
      return true;
    }
    if (objeto == text1_) {
      // A scanner that ends its code with Enter or Tab starts the check this way. Consuming the
      // key also keeps Tab from moving the focus and Space out of the text.
      if (enter || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Space) {
        Verificar();
        return true;
      }
      // Only digits are typed into an IMEI.
      const QString t = k->text();
      // Keys without printable text, such as Backspace and the arrows, go on to the line edit.
      if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit()) return true;
    }
  }
  return QDialog::eventFilter(objeto, e);
}

void frmVerificarIMEI::mostrar(const QString& texto, const QColor& color) {
  // QLabel draws its text with the WindowText role, so changing that colour on a copy of the
  // palette is enough.
  QPalette p = resultado_->palette();
  p.setColor(QPalette::WindowText, color);
  resultado_->setPalette(p);
  resultado_->setText(texto);
}

void frmVerificarIMEI::Verificar() {
  // Only this copy is trimmed; the box, which the caller reads back, keeps its text as typed.
  QString imei = text1_->text().trimmed();
  const QString producto = Seguridad::NombreProducto();
  if (imei.isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor introduzca o escanee aquí un IMEI"), vb::Exclamation, producto);
    return;
  }
  // 15 digits, no check digit; the rule says what is wrong.
  ReglasSeriales regla;
  regla.TipoRegla(ReglasSeriales::kGSMNoVerificables);
  if (!regla.Procesar(imei)) return;
  // Tested after the IMEI rule, so a malformed IMEI is reported first, whatever the country.
  if (pais_->currentData().toString() != kColombia) {
    ServicioMensajes::MsgBox(QStringLiteral("Esta funcionalidad aún no está disponible para el país seleccionado"),
                             vb::Exclamation, producto);
    return;
  }
  // When the focus was on the button, returning it here makes the event filter select the whole
  // IMEI, ready to be replaced by the next one.
  text1_->setFocus();
  const ConsultaIMEI::Resultado r = consulta_->Consultar(imei);
  switch (r.estado) {
    case ConsultaIMEI::Estado::SinPermiso:
    case ConsultaIMEI::Estado::FallaConsulta:
      return;
    case ConsultaIMEI::Estado::SinCaptcha:
      ServicioMensajes::MsgBox(QStringLiteral("No se pudo resolver el captcha requerido por el sitio web"),
                               vb::Exclamation, producto);
      return;
    case ConsultaIMEI::Estado::CaptchaIncorrecto:
      // positivo_ keeps the value of an earlier verdict, so it has a meaning only together with
      // ConsultaRealizada().
      consultaRealizada_ = false;
      mostrar(QStringLiteral("Introdujo el captcha de manera incorrecta"), Qt::blue);
      return;
    case ConsultaIMEI::Estado::SinRespuesta:
      consultaRealizada_ = false;
      mostrar(QStringLiteral("No se recibió ninguna respuesta, intente nuevamente."), Qt::blue);
      return;
    case ConsultaIMEI::Estado::Veredicto:
      break;
  }
  QApplication::beep();
  // Assigned before mostrar because it picks the colour: a verdict with "robo" has positivo false
  // and is shown in red.
  positivo_ = r.positivo;
  mostrar(r.veredicto, positivo_ ? palette().color(QPalette::ButtonText) : QColor(Qt::red));
  // Shown after the text changed: the answer belongs to this IMEI.
  consultaRealizada_ = true;
}
