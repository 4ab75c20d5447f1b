#include "fichas/ui/SeleccionTextoCombo.h"

#include <QComboBox>

namespace {
SeleccionTextoCombo::Funcion& funcion() {
  static SeleccionTextoCombo::Funcion f;
  return f;
}
}  // namespace

bool SeleccionTextoCombo::Seleccionar(QComboBox* combo, const QString& texto, bool seleccionar, bool agregar) {
  if (funcion()) return funcion()(combo, texto, seleccionar, agregar);
  return Predeterminada(combo, texto, seleccionar, agregar);
}

void SeleccionTextoCombo::Establecer(Funcion f) { funcion() = std::move(f); }

bool SeleccionTextoCombo::Predeterminada(QComboBox* combo, const QString& texto, bool seleccionar, bool agregar) {
  if (!combo) return false;
  if (combo->count() == 0) {
    if (agregar && seleccionar) {
      combo->addItem(texto);
      combo->setCurrentIndex(0);
    }
    return false;
  }
  const int i = combo->findText(texto, Qt::MatchFixedString);
  if (i < 0) {
    if (agregar) {
      combo->addItem(texto);
      if (seleccionar) combo->setCurrentIndex(combo->count() - 1);
    }
    return false;
  }
  if (seleccionar) combo->setCurrentIndex(i);
  return true;
}
