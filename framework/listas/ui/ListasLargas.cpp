/*
 * Swaps a combo box between a plain model and one for long lists. Instalar changes the size
 * policy, style, completer and model; Quitar undoes these, taking the earlier policy from a
 * property kept on the box itself. Whether a box holds a long list is told by the type of its
 * model alone.
 */
#include "listas/ui/ListasLargas.h"

#include <QComboBox>
#include <QCompleter>
#include <QListView>
#include <QStandardItemModel>

#include "listas/ModeloListaPerezosa.h"
#include "listas/ui/EstiloListaLarga.h"

namespace {
constexpr int kCaracteresVisibles = 12;
const char* const kPropiedadPolitica = "velmoraPoliticaTamano";
}  // namespace

ModeloListaPerezosa* ListasLargas::ModeloDe(const QComboBox* combo) {
  return combo ? qobject_cast<ModeloListaPerezosa*>(combo->model()) : nullptr;
}

void ListasLargas::Instalar(QComboBox* combo, ModeloListaPerezosa* modelo) {
  if (!combo || !modelo) return;
  // Only the first call saves the policy; a second Instalar would otherwise record the long-list
  // policy as the box's own.
  if (!combo->property(kPropiedadPolitica).isValid())
    combo->setProperty(kPropiedadPolitica, static_cast<int>(combo->sizeAdjustPolicy()));
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  if (combo->minimumContentsLength() == 0) combo->setMinimumContentsLength(kCaracteresVisibles);
  if (!qobject_cast<EstiloListaLarga*>(combo->style())) {
    auto* estilo = new EstiloListaLarga;
    // QWidget::setStyle does not take ownership, so the box is made the parent.
    estilo->setParent(combo);
    combo->setStyle(estilo);
  }
  if (auto* vista = qobject_cast<QListView*>(combo->view())) vista->setUniformItemSizes(true);
  // The combo deletes a model of its own when it takes another.
  modelo->setParent(combo);
  combo->setModel(modelo);
  if (combo->isEditable()) combo->setCompleter(nullptr);
  // Setting a model can select its first entry; this clears it.
  combo->setCurrentIndex(-1);
}

void ListasLargas::Quitar(QComboBox* combo) {
  if (!combo) return;
  if (!ModeloDe(combo)) return;
  // The long list is the combo's own: it goes with this call.
  combo->setModel(new QStandardItemModel(combo));
  if (auto* estilo = qobject_cast<EstiloListaLarga*>(combo->style())) {
    // The box returns to the application's style before its own is deleted.
    combo->setStyle(nullptr);
    estilo->deleteLater();
  }
  const QVariant politica = combo->property(kPropiedadPolitica);
  if (politica.isValid()) combo->setSizeAdjustPolicy(static_cast<QComboBox::SizeAdjustPolicy>(politica.toInt()));
  if (combo->isEditable() && !combo->completer()) {
    auto* completador = new QCompleter(combo->model(), combo);
    completador->setCaseSensitivity(Qt::CaseInsensitive);
    completador->setCompletionMode(QCompleter::InlineCompletion);
    combo->setCompleter(completador);
  }
}
