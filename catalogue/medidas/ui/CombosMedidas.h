#pragma once

class QComboBox;

// The content unit lists of the windows that ask for a content.
class CombosMedidas {
 public:
  // Clears the list, adds the eight unit texts and selects the first ("und").
  static void LlenarComboMedidas(QComboBox* combo);
};
