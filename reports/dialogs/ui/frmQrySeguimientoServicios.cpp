/*
 * Asks for two departments, a number of days and whether to keep to active histories, and returns
 * them with a cut-off date and a description. Pedir is the way in for callers: it runs the dialog
 * modally and copies the answers out only after acceptance. The rules for valid input, the date
 * and the wording come from SeguimientoServicios, while the dialog gathers the values and holds
 * the day they are counted from. Both the check and the date use that same day.
 */
#include "frmQrySeguimientoServicios.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "CadenasReportes.h"
#include "dialogs/SeguimientoServicios.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "mensajes/ServicioMensajes.h"

Q_LOGGING_CATEGORY(lcSeguimientoServicios, "velmora.reportes.dialogos.seguimiento")

using S = SeguimientoServicios;

frmQrySeguimientoServicios::frmQrySeguimientoServicios(const QStringList& departamentos, const QDate& hoy,
                                                       QWidget* padre)
    : QDialog(padre), hoy_(hoy) {
  setObjectName(QStringLiteral("frmQrySeguimientoServicios"));
  setWindowTitle(QStringLiteral("Seguimiento de Servicios"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  for (int i = 0; i < 3; ++i) {
    cmb_[i] = new QComboBox(this);
    cmb_[i]->setObjectName(QStringLiteral("cmbDepartamento_%1").arg(i));
    cmb_[i]->installEventFilter(this);
  }
  // The order matters: Respuestas takes row 0 as active histories only and anything else as all.
  cmb_[2]->addItems({QString::fromUtf8("Sólo con historia activa"), QStringLiteral("Todos")});
  // Qt selects the first entry when items are added to an empty combo; this undoes it, so nothing
  // is chosen unless there are departments.
  cmb_[2]->setCurrentIndex(-1);
  cmb_[0]->addItems(departamentos);
  // With an empty list all three combos stay without a selection, and Validar passes that on as
  // false for both departments.
  if (!departamentos.isEmpty()) {
    cmb_[0]->setCurrentIndex(0);
    cmb_[1]->addItems(departamentos);
    cmb_[1]->setCurrentIndex(0);
    cmb_[2]->setCurrentIndex(0);
  }
  txtDias_ = new QLineEdit(QStringLiteral("90"), this);
  txtDias_->setObjectName(QStringLiteral("txtDias"));
  txtDias_->installEventFilter(this);

  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  // Set before CargarTextosRecursos goes over the dialog at the end of the constructor. 101 and
  // 102 are the text numbers the period dialogs use for their accept and cancel buttons.
  bAceptar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, 101);
  // Keeps Qt from making the button the one that Enter presses; in the fields Enter moves the
  // focus instead.
  bAceptar_->setAutoDefault(false);
  command1_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, 102);
  command1_->setAutoDefault(false);

  auto* formulario = new QFormLayout;
  formulario->addRow(QStringLiteral("Departamento al que pertenecen los servicios iniciales:"), cmb_[0]);
  formulario->addRow(QStringLiteral("Departamento que contiene los seguimientos o consultas de control:"), cmb_[1]);
  formulario->addRow(QString::fromUtf8("Días de ausencia del paciente desde su última consulta:"), txtDias_);
  formulario->addRow(QStringLiteral("Filtrar por historias activas:"), cmb_[2]);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(command1_);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(formulario);
  todo->addLayout(botones);

  // This order serves Enter as well as Tab, since the event filter moves with focusNextChild; a
  // new field has to be placed in the chain.
  setTabOrder(cmb_[0], cmb_[1]);
  setTabOrder(cmb_[1], txtDias_);
  setTabOrder(txtDias_, cmb_[2]);
  setTabOrder(cmb_[2], bAceptar_);
  setTabOrder(bAceptar_, command1_);

  connect(bAceptar_, &QPushButton::clicked, this, &frmQrySeguimientoServicios::Validar);
  // Esc and the close box reject, as the cancel button.
  connect(command1_, &QPushButton::clicked, this, &QDialog::reject);

  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this, CadenasReportes::tabla());
}

void frmQrySeguimientoServicios::Validar() {
  // The text and the fact of being selected go separately, so a combo with no choice can be told
  // from one with a blank entry.
  const S::Resultado r = S::Validar(cmb_[0]->currentText(), cmb_[0]->currentIndex() >= 0, cmb_[1]->currentText(),
                                    cmb_[1]->currentIndex() >= 0, txtDias_->text(), hoy_);
  if (r != S::Resultado::Valido) {
    ServicioMensajes::MsgBox(S::Mensaje(r), vb::Exclamation, QApplication::applicationName());
    // The focus returns to the first department whichever value was refused, and the dialog stays
    // open with aceptado_ still false.
    cmb_[0]->setFocus();
    return;
  }
  aceptado_ = true;
  accept();
}

// Reads the controls as they stand, so it is meant for after Validar has passed and while the
// dialog still exists.
frmQrySeguimientoServicios::Respuesta frmQrySeguimientoServicios::Respuestas() const {
  Respuesta r;
  r.departamentoInicial = cmb_[0]->currentText();
  r.departamentoSeguimiento = cmb_[1]->currentText();
  r.soloHistoriaActiva = cmb_[2]->currentIndex() == 0;
  // The date and the descriptor are both made from the same text of the days box, so they cannot
  // disagree on the number.
  r.fechaCorte = S::FechaCorte(hoy_, txtDias_->text());
  r.descriptor = S::Descriptor(r.soloHistoriaActiva, r.departamentoInicial, r.departamentoSeguimiento,
                               txtDias_->text());
  return r;
}

bool frmQrySeguimientoServicios::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn && objeto == txtDias_) {
    // Delayed to the next turn of the event loop, or the click that brought the focus would clear
    // the selection.
    QTimer::singleShot(0, txtDias_, &QLineEdit::selectAll);
  } else if (evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // Applies to the combos and the days box alike: from the last combo Enter lands on the
      // accept button without pressing it.
      focusNextChild();
      return true;
    }
    if (objeto == txtDias_) {
      const QString t = k->text();
      const bool movimiento = t.isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab ||
                              k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Escape;
      // Only plain digits get in by typing: for "-5" the sign beeps and is swallowed, and the 5 is
      // entered.
      if (!movimiento && !(t.size() == 1 && t[0] >= u'0' && t[0] <= u'9')) {
        QApplication::beep();
        return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

bool frmQrySeguimientoServicios::Pedir(const QStringList& departamentos, const QDate& hoy, Respuesta& respuesta,
                                       QWidget* padre) {
  // A modal window would wait for an answer nobody is there to give. The caller gets the same
  // false as for a cancel, and respuesta is left untouched.
  if (ServicioMensajes::desatendido()) {
    qCInfo(lcSeguimientoServicios) << "Sin ventana en una corrida desatendida: el seguimiento no se pidió";
    return false;
  }
  frmQrySeguimientoServicios f(departamentos, hoy, padre);
  f.exec();
  // The flag, set only by a passed validation, decides here, and not the value exec returns.
  if (!f.Aceptado()) return false;
  respuesta = f.Respuestas();
  return true;
}
