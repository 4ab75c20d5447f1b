/*
 * Lets the user pick a colour, give it a name and save both in the catalogue. The picker is
 * embedded in the form, and its own closing is passed on to the window. Accepting tidies and
 * checks the name, saves, and then sets the key and the accepted flag that the caller reads after
 * exec. A save that fails leaves the window open with neither of them changed.
 */
#include "colores/ui/frmAgregarModificarColor.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "colores/AlmacenColores.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/BalonesEdicion.h"

frmAgregarModificarColor::frmAgregarModificarColor(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmAgregarModificarColor"));
  setWindowTitle(QStringLiteral("Agregar/Modificar Color"));
  auto* l = new QFormLayout(this);
  selector_ = new QColorDialog(this);
  // The window has its own buttons, so the picker's are hidden. A native picker is a separate
  // system window and could not be placed inside the form.
  selector_->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
  // Removes the dialog's window type, so that it is laid out as an ordinary child.
  selector_->setWindowFlags(Qt::Widget);
  // The picker is a part of this window, not a window of its own: what
  // would close it alone (Esc in it) closes the whole window, and it stays
  // in its place for the next time the window opens.
  connect(selector_, &QDialog::finished, this, [this](int resultado) {
    selector_->show();
    if (resultado == QDialog::Rejected) reject();
  });
  descripcion_ = new QLineEdit(this);
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setMaxLength(50);
  l->addRow(QStringLiteral("Seleccionar Color:"), selector_);
  l->addRow(QStringLiteral("Nombre del Color:"), descripcion_);
  auto* botones = new QHBoxLayout;
  auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  aceptar->setDefault(true);
  botones->addStretch(1);
  botones->addWidget(aceptar);
  botones->addWidget(cancelar);
  l->addRow(botones);
  // Shows the name as it will be stored as soon as editing ends.
  connect(descripcion_, &QLineEdit::editingFinished, descripcion_,
          [c = descripcion_] { c->setText(AlmacenColores::NombreColor(c->text())); });
  connect(aceptar, &QPushButton::clicked, this, &frmAgregarModificarColor::bAceptar_Click);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAgregarModificarColor::bAceptar_Click() {
  // Repeated here because this method can also be called without the box having ended its editing.
  descripcion_->setText(AlmacenColores::NombreColor(descripcion_->text()));
  if (descripcion_->text().isEmpty()) {
    BalonesEdicion::XP_MessageBoxBalon(descripcion_, QStringLiteral("Favor teclee un nombre de color"),
                                       QStringLiteral("Error de validación"), vb::Exclamation);
    return;
  }
  const QColor c = selector_->currentColor();
  const auto r = quint8(c.red()), g = quint8(c.green()), b = quint8(c.blue());
  // The same components give the key returned to the caller and the row that is saved, so the
  // caller finds the colour in its reloaded list.
  const QString clave = AlmacenColores::Clave(r, g, b);
  if (!AlmacenColores(db_).Guardar(r, g, b, descripcion_->text())) return;
  color_ = clave;
  seAcepto_ = true;
  accept();
}
