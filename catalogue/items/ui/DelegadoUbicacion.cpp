#include "items/ui/DelegadoUbicacion.h"

#include <QLineEdit>

QWidget* DelegadoUbicacion::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
  auto* caja = qobject_cast<QLineEdit*>(w);
  if (!caja) {
    delete w;
    caja = new QLineEdit(parent);
  }
  caja->setObjectName(QStringLiteral("txtUbicacion"));
  caja->setMaxLength(largo_);
  // Letters go in upper case as they are typed or pasted; the cursor stays
  // where it was.
  connect(caja, &QLineEdit::textEdited, caja, [caja](const QString& texto) {
    const QString mayusculas = texto.toUpper();
    if (mayusculas == texto) return;
    const int cursor = caja->cursorPosition();
    caja->setText(mayusculas);
    caja->setCursorPosition(cursor);
  });
  return caja;
}
