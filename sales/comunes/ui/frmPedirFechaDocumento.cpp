/*
 * Asks for one date under a prompt given by the caller, with a calendar popup and the usual two
 * buttons.
 */
#include "comunes/ui/frmPedirFechaDocumento.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "fichas/TextosFichas.h"

frmPedirFechaDocumento::frmPedirFechaDocumento(const QDate& fecha, const QString& prompt, QWidget* padre)
    : QDialog(padre) {
  setObjectName(QStringLiteral("frmPedirFecha"));
  setWindowTitle(TextosFichas::producto());
  auto* etiqueta = new QLabel(prompt, this);
  etiqueta->setWordWrap(true);
  // A new QDateEdit shows 1 January 2000, so that is the date offered when fecha is not valid.
  fecha_ = new QDateEdit(this);
  fecha_->setObjectName(QStringLiteral("dtpFecha"));
  fecha_->setCalendarPopup(true);
  // A date the picker refuses leaves the one it already shows.
  if (fecha.isValid()) fecha_->setDate(fecha);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
  botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* v = new QVBoxLayout(this);
  v->addWidget(etiqueta);
  v->addWidget(fecha_);
  v->addWidget(botones);
}

// Reads the picker however the dialog was closed, so a caller must look at the result of exec to
// tell a cancelled date from an accepted one.
QDate frmPedirFechaDocumento::Fecha() const { return fecha_->date(); }
