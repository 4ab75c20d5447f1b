/*
 * Asks one question through four radio buttons and gives back the index of the one checked.
 * Preguntar builds the dialog, runs it modally and reads it afterwards. Typed keys reach Digito by
 * two routes, the event filter on the child widgets and keyPressEvent for the dialog itself, and a
 * digit taken there checks its button and accepts in one step.
 */
#include "cobros/ui/frmAccionDespuesDeGuardar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "nucleo/Core.h"

frmAccionDespuesDeGuardar::frmAccionDespuesDeGuardar(qint32 inicial, QWidget* parent, bool permitirAbandonar,
                                                     bool permitirEspera)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmAccionDespuesDeGuardar"));
  setWindowTitle(Core::CargarTextoRecurso(35140));
  auto* capa = new QVBoxLayout(this);
  // The order here fixes the answers: position i is the value Opcion returns and the digit i + 1
  // that picks it.
  const int textos[] = {35141, 35142, 35149, 35143};
  for (size_t i = 0; i < opciones_.size(); ++i) {
    opciones_[i] = new QRadioButton(Core::CargarTextoRecurso(textos[i]), this);
    capa->addWidget(opciones_[i]);
  }
  // Positions 0 and 3 are never disabled, so falling back to 0 below always finds a usable button.
  // A stored 2 with permitirEspera false opens on 0.
  opciones_[1]->setEnabled(permitirAbandonar);
  opciones_[2]->setEnabled(permitirEspera);
  // A stored choice out of range, or one not offered now, opens on the first.
  if (inicial < 0 || inicial > 3 || !opciones_[static_cast<size_t>(inicial)]->isEnabled()) inicial = 0;
  opciones_[static_cast<size_t>(inicial)]->setChecked(true);
  predeterminar_ = new QCheckBox(Core::CargarTextoRecurso(35262), this);
  capa->addWidget(predeterminar_);
  botones_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botones_->button(QDialogButtonBox::Ok)->setText(Core::CargarTextoRecurso(101));
  botones_->button(QDialogButtonBox::Cancel)->setText(Core::CargarTextoRecurso(102));
  capa->addWidget(botones_);
  connect(botones_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The dialog sees the digits before the focused control does.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

bool frmAccionDespuesDeGuardar::Digito(QKeyEvent* evento) {
  const QString texto = evento->text();
  // The size test comes first because keys such as Shift give an empty text. '3' minus '1' gives
  // index 2.
  if (texto.size() != 1 || texto.front() < u'1' || texto.front() > u'4') return false;
  QRadioButton* opcion = opciones_[static_cast<size_t>(texto.front().unicode() - u'1')];
  if (!opcion->isEnabled()) {
    QApplication::beep();
    // True although refused: the digit is used up and does not reach the focused control.
    return true;
  }
  opcion->setChecked(true);
  accept();
  return true;
}

bool frmAccionDespuesDeGuardar::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress && Digito(static_cast<QKeyEvent*>(evento))) return true;
  return QDialog::eventFilter(objeto, evento);
}

void frmAccionDespuesDeGuardar::keyPressEvent(QKeyEvent* evento) {
  if (Digito(evento)) return;
  QDialog::keyPressEvent(evento);
}

qint32 frmAccionDespuesDeGuardar::Opcion() const {
  for (size_t i = 0; i < opciones_.size(); ++i)
    if (opciones_[i]->isChecked()) return static_cast<qint32>(i);
  return 0;
}

bool frmAccionDespuesDeGuardar::Predeterminar() const { return predeterminar_->isChecked(); }

ProcedimientosCobro::Accion frmAccionDespuesDeGuardar::Preguntar(qint32 guardada, QWidget* parent,
                                                                 bool permitirAbandonar, bool permitirEspera) {
  frmAccionDespuesDeGuardar d(guardada, parent, permitirAbandonar, permitirEspera);
  ProcedimientosCobro::Accion a;
  // A cancelled answer still carries the choice the dialog opened on.
  a.Opcion = d.Opcion();
  a.Cancelado = d.exec() != QDialog::Accepted;
  if (!a.Cancelado) {
    a.Opcion = d.Opcion();
    a.Predeterminar = d.Predeterminar();
  }
  return a;
}
