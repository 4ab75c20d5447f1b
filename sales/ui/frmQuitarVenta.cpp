/*
 * Shows the given reasons in a list beside a free comment and lets the caller read both back. Each
 * list item carries its reason's number, Razon reads it from the current item, and that same
 * answer decides whether the Ok button is enabled.
 */
#include "ui/frmQuitarVenta.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmQuitarVenta::frmQuitarVenta(const std::vector<RazonesQuitar::Razon>& razones, bool paraRenglon, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(paraRenglon ? QStringLiteral("Quitar renglón") : QStringLiteral("Quitar cuenta"));
  lista_ = new QListWidget(this);
  lista_->setObjectName(QStringLiteral("lRazones"));
  for (const RazonesQuitar::Razon& r : razones) {
    // Passing the list as parent inserts the item at the end and gives the list ownership, so the
    // reasons keep the order of the vector.
    auto* i = new QListWidgetItem(r.Descripcion, lista_);
    i->setData(Qt::UserRole, r.idRazon);
  }
  comentarios_ = new QPlainTextEdit(this);
  comentarios_->setObjectName(QStringLiteral("txtComentarios"));
  botones_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botones_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Aceptar"));
  botones_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
  botones_->button(QDialogButtonBox::Ok)->setEnabled(false);
  // Follows the current item, not the selection. Since 0 stands for no choice, a reason numbered 0
  // would leave the button disabled.
  connect(lista_, &QListWidget::currentItemChanged, this,
          [this] { botones_->button(QDialogButtonBox::Ok)->setEnabled(Razon() != 0); });
  connect(botones_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(new QLabel(QStringLiteral("Razón:"), this));
  capa->addWidget(lista_);
  capa->addWidget(new QLabel(QStringLiteral("Comentarios:"), this));
  capa->addWidget(comentarios_);
  capa->addWidget(botones_);
  resize(420, 420);
}

qint32 frmQuitarVenta::Razon() const {
  const QListWidgetItem* i = lista_->currentItem();
  return i ? i->data(Qt::UserRole).toInt() : 0;
}

QString frmQuitarVenta::Comentarios() const { return comentarios_->toPlainText(); }
