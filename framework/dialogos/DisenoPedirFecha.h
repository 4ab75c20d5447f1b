#pragma once

// Where the date prompt's controls go once its prompt is set, in twips from
// the top of the window's client area, as designed: the prompt label at the
// top, the date picker and its label below it, the buttons under the picker.
class DisenoPedirFecha {
 public:
  static constexpr int kTopPrompt = 180;
  static constexpr int kAltoPicker = 315;
  static constexpr int kAltoBotones = 375;
  static constexpr int kSeparacion = 120;
  // The picker's label sits this much below the picker's top.
  static constexpr int kDesfaseEtiqueta = 60;
  // A prompt label lower than this takes no room.
  static constexpr int kAltoMinimoPrompt = 60;
  // What the window's outer height adds under the buttons (margin, title
  // bar and borders of the window as designed).
  static constexpr int kPieVentana = 660;
  // Of kPieVentana, the part that is the window's own frame and title bar.
  static constexpr int kMarcoVentana = 540;

  struct Disposicion {
    int altoPrompt = 0;
    int topPicker = 0;
    int topEtiqueta = 0;
    // The buttons and the window keep their place while the touch keyboard
    // is active (moverBotones false).
    bool moverBotones = true;
    int topBotones = 0;
    // The window's outer height.
    int altoVentana = 0;
  };

  // altoPrompt: the height the prompt label takes for its text.
  static Disposicion Calcular(bool promptVacio, int altoPrompt, bool tecladoActivo);
};
