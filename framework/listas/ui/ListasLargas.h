#pragma once

class ModeloListaPerezosa;
class QComboBox;

// Puts a long list on a combo box, and takes it off again, so that nothing
// the box does on its own reads the whole table: its size comes from a
// number of characters rather than from every entry, its list lays out rows
// of one height, it drops down below the box, and it completes no typed
// text from the list (typed codes are checked when the box is left).
class ListasLargas {
 public:
  // The combo box shows the model (which it then owns); nothing is
  // selected. An earlier long list of the box is dropped.
  static void Instalar(QComboBox* combo, ModeloListaPerezosa* modelo);
  // The long list the box shows, or null.
  static ModeloListaPerezosa* ModeloDe(const QComboBox* combo);
  // Back to an empty plain list, with the box's own style and completion.
  static void Quitar(QComboBox* combo);
};
