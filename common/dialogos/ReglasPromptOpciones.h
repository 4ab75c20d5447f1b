#pragma once
#include "ZelVuzazirExport.h"

#include <QString>
#include <QStringList>
#include <Qt>

// The rules of the choose-an-option question that need no window: which
// arguments are usable, what is selected at the start, what a digit key
// chooses and what the caller gets back.
class ZEL_VUZAZIR_EXPORT ReglasPromptOpciones {
 public:
  static constexpr int kMaximoOpciones = 4;
  // A question given its alternatives as a list takes as many as its touch
  // window shows on a point of sale's 1024x768 screen.
  static constexpr int kMaximoOpcionesLista = 8;

  // 1 to 4 alternatives and a first alternative with text.
  static bool argumentosValidos(qint32 numeroOpciones, const QString& opcion1);
  // 1 to 8 alternatives, the first with text.
  static bool argumentosValidos(const QStringList& opciones);
  // The caller's title, or "Favor Elegir una Opcion" when it gives none.
  static QString titulo(const QString& titulo);
  // Index selected at the start: the default alternative, else the first.
  static int indiceInicial(qint32 opcionPredeterminada, qint32 numeroOpciones);
  // Index of the button Enter presses on the touch window, -1 for none.
  static int indicePredeterminadoTouch(qint32 opcionPredeterminada, qint32 numeroOpciones);
  // Caption of touch button i (0 based): "1 - " and the text.
  static QString leyendaTouch(int indice, const QString& texto);
  // Index chosen by a key, or -1: digits 1 to the number of alternatives
  // shown, on the main row or the keypad, without Ctrl, Alt or Meta.
  static int indiceDeTecla(int tecla, Qt::KeyboardModifiers modificadores, qint32 totalOpciones);
  // 0 when cancelled, otherwise the alternative (1 based).
  static qint32 resultado(bool cancelado, qint16 opcionElegida);
};
