#pragma once
#include <QPoint>

class QWidget;

// Context help for the windows that hook themselves for it. A window hooks
// itself when it loads (PrepararAyudaForm: only while context help is on)
// and the hook goes away with the window, or at DesactivarAyudaForm.
//
// A window and its fields say their help by dynamic properties:
// "HelpContextID", the help topic's context number, and "WhatsThisHelpID",
// the number of the field's popup text (a field without it counts as 0,
// "La ayuda no está disponible para este elemento."; a field whose
// "SinAyudaEmergente" is true shows no popup at all). Labels that show a
// text are not fields: a click on one asks the picture under it, if any.
class modHHSubclass {
 public:
  static constexpr const char* kPropiedadContexto = "HelpContextID";
  static constexpr const char* kPropiedadEmergente = "WhatsThisHelpID";
  static constexpr const char* kPropiedadSinEmergente = "SinAyudaEmergente";

  static bool AyudaHabilitada();
  // Hooks the window when the program's help-file setting names a compiled
  // help file; hooking twice keeps one hook.
  static void ActivarAyudaForm(QWidget* ventana);
  // Unhooks it; nothing for a window never hooked.
  static void DesactivarAyudaForm(QWidget* ventana);
  // The window's load: ActivarAyudaForm while context help is on.
  static void PrepararAyudaForm(QWidget* ventana);
  static bool EstaEnganchada(const QWidget* ventana);

  // One help request: F1 (teclaF1) or a What's This click, received by
  // receptor (the window or one of its fields) with the mouse at posicion.
  static void ProcesarAyuda(QWidget* ventana, QWidget* receptor, const QPoint& posicion, bool teclaF1);
  // The field a request is about: the field that received it (a part of a
  // compound field counts as the field); on the window itself or a text
  // label, the picture under the mouse (its left and top edges included,
  // its right and bottom edges not); else none.
  static QWidget* ControlDeAyuda(QWidget* ventana, QWidget* receptor, const QPoint& posicion);
};
