/*
 * Asks what to do next with a sale, one radio button per action, and answers with the 0-based
 * position of the chosen one. Preguntar is the modal entry: it builds the dialog, runs it and
 * packs the result.
 */
#include "ui/frmAccionDespuesDeGuardar.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

frmAccionDespuesDeGuardar::frmAccionDespuesDeGuardar(qint32 inicial, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAccionDespuesDeGuardar"));
  setWindowTitle(QStringLiteral("¿Qué desea hacer?"));
  auto* capa = new QVBoxLayout(this);
  // The order is the meaning of the answer: the text numbered 3 is Opcion 2.
  const char* const textos[] = {"&1. Validar este movimiento", "&2. Abandonar y Limpiar esta ventana",
                                "&3. Colocar esta venta en espera", "&4. Cerrar esta ventana"};
  for (size_t i = 0; i < opciones_.size(); ++i) {
    opciones_[i] = new QRadioButton(QString::fromUtf8(textos[i]), this);
    capa->addWidget(opciones_[i]);
  }
  // A starting option outside 0 to 3 falls back to the first, so one button is checked from the
  // start.
  if (inicial < 0 || inicial > 3) inicial = 0;
  opciones_[static_cast<size_t>(inicial)]->setChecked(true);
  predeterminar_ = new QCheckBox(QStringLiteral("Predeterminar &opción seleccionada"), this);
  capa->addWidget(predeterminar_);
  botones_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  capa->addWidget(botones_);
  connect(botones_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

qint32 frmAccionDespuesDeGuardar::Opcion() const {
  for (size_t i = 0; i < opciones_.size(); ++i)
    if (opciones_[i]->isChecked()) return static_cast<qint32>(i);
  return 0;
}

bool frmAccionDespuesDeGuardar::Predeterminar() const { return predeterminar_->isChecked(); }

ProcedimientosCobro::Accion frmAccionDespuesDeGuardar::Preguntar(qint32 guardada, QWidget* parent) {
  frmAccionDespuesDeGuardar d(guardada, parent);
  ProcedimientosCobro::Accion a;
  // Taken before the dialog runs, so a cancel returns the starting option and not what was clicked
  // meanwhile: guardada 7 gives 0.
  a.Opcion = d.Opcion();
  a.Cancelado = d.exec() != QDialog::Accepted;
  if (!a.Cancelado) {
    a.Opcion = d.Opcion();
    a.Predeterminar = d.Predeterminar();
  }
  return a;
}
