#pragma once
#include <functional>

#include "RegistroServicios.h"

class QDialog;

// Shows the framework's dialogs modally. An unattended instance, or a
// process without a widget application, never waits for a person: the
// dialog is ended through reject() instead, which each dialog takes as its
// own safe way out (cancel, or close keeping the text). Tests install one
// that answers the dialog itself.
class PresentacionModal {
 public:
  using Presentador = std::function<void(QDialog&)>;

  PresentacionModal() = default;
  explicit PresentacionModal(Presentador presentador) : presentador_(std::move(presentador)) {}

  // Through the installed presentation (the built-in one until another is
  // installed).
  static void Mostrar(QDialog& ventana);

  // The given presenter's answer when there is one, else the built-in way.
  void Presentar(QDialog& ventana) const;

 private:
  Presentador presentador_;
};
