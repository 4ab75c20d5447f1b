#pragma once
#include <functional>

class QDialog;

// Shows the framework's dialogs modally. An unattended instance, or a
// process without a widget application, never waits for a person: the
// dialog is ended through reject() instead, which each dialog takes as its
// own safe way out (cancel, or close keeping the text).
class PresentacionModal {
 public:
  using Presentador = std::function<void(QDialog&)>;

  static void Mostrar(QDialog& ventana);
  // Tests answer the dialog themselves; an empty one goes back to the
  // default.
  static void establecer(Presentador presentador);
};
