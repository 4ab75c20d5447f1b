#pragma once
#include <QString>

#include <functional>

class QComboBox;

// Finds a text among a combo box's entries (ignoring case) and selects it,
// adding it when asked and missing. The combo utilities may install their
// own; the built-in one does the same on a QComboBox.
class SeleccionTextoCombo {
 public:
  using Funcion = std::function<bool(QComboBox* combo, const QString& texto, bool seleccionar, bool agregar)>;

  // True when the text was already an entry.
  static bool Seleccionar(QComboBox* combo, const QString& texto, bool seleccionar, bool agregar);
  // Empty goes back to the built-in one.
  static void Establecer(Funcion funcion);
  static bool Predeterminada(QComboBox* combo, const QString& texto, bool seleccionar, bool agregar);
};
