#include "basEnviarEmail.h"

#include <QListWidget>

bool basEnviarEmail::HayElementosSeleccionados(const QListWidget* lista) {
  if (!lista) return false;
  for (int i = 0; i < lista->count(); ++i) {
    const QListWidgetItem* e = lista->item(i);
    // An entry shows a check box once it has a check state.
    const bool marcable = e->data(Qt::CheckStateRole).isValid();
    if (marcable ? e->checkState() == Qt::Checked : e->isSelected()) return true;
  }
  return false;
}
