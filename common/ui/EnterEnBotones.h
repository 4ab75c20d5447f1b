#pragma once
#include "ZelVuzazirExport.h"

#include <QObject>

// Enter on a focused push button presses it, in every window of the
// application. Buttons are mostly kept from becoming a dialog's default (so
// that Enter in a field never presses one by accident), and Qt then lets
// Enter on them do nothing. The rule runs before any window's own key
// handling, so a window that turns Enter into Tab never eats it.
//
// A window whose Enter presses only its default button, whichever button
// has the focus, sets the property kSoloPredeterminado.
class ZEL_VUZAZIR_EXPORT EnterEnBotones : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kSoloPredeterminado = "EnterSoloPredeterminado";

  // Installs the rule on the application once; later calls do nothing.
  static void Instalar();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  using QObject::QObject;
};
