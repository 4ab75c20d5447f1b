/*
 * Builds a small form with one text box for each caption and hands back what was typed. Pedir is
 * the way in: it gets the captions from the mask through the application database, runs the form
 * modally and copies out the values when the user accepts.
 */
#include "seriales/ui/frmDetallesSerial.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "nucleo/Core.h"
#include "seriales/AccionesSeriales.h"

frmDetallesSerial::frmDetallesSerial(const QString& serial, const QStringList& titulos, const QStringList& actuales,
                                     QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmDetallesSerial"));
  setWindowTitle(QStringLiteral("Detalles del serial ") + serial);
  auto* raiz = new QVBoxLayout(this);
  auto* forma = new QFormLayout;
  // The captions set the number of boxes: a missing current value gives an empty box and extra
  // values are ignored. A current value over 50 characters is cut by setMaxLength.
  for (int i = 0; i < titulos.size(); ++i) {
    auto* caja = new QLineEdit(actuales.value(i), this);
    caja->setObjectName(QStringLiteral("txtValor_") + QString::number(i));
    caja->setMaxLength(kLargoValor);
    forma->addRow(titulos.at(i), caja);
    campos_ << caja;
  }
  raiz->addLayout(forma);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Aceptar"));
  botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  raiz->addWidget(botones);
  setMinimumWidth(360);
}

QStringList frmDetallesSerial::Valores() const {
  QStringList v;
  for (const QLineEdit* c : campos_) v << c->text().trimmed();
  return v;
}

bool frmDetallesSerial::Pedir(QWidget* dueno, const QString& mascara, const QString& serial,
                              const QStringList& actuales, QStringList& valores) {
  // Cleared before actuales is read, so the caller must pass two different lists. Without a
  // database, or on Cancel, the result is false and valores stays empty.
  valores.clear();
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  frmDetallesSerial f(serial, AccionesSeriales::CamposDetalles(*db, mascara, serial), actuales, dueno);
  if (f.exec() != QDialog::Accepted) return false;
  valores = f.Valores();
  return true;
}
