#pragma once
#include <QList>

class QObject;
class QPushButton;
class QWidget;

// The on-screen keyboard of one dialog on a touch workstation, as the touch
// point of sale provides it: a dialog creates one for itself and lets it go
// when it closes (through the installed FabricaTecladoTouch). Until that part
// installs its own, the keyboard is never bound: Preparar does nothing and
// says so by returning false, and a control that takes the focus simply gets
// its whole text selected, so typing replaces it.
class TecladoTouch {
 public:
  virtual ~TecladoTouch() = default;

  // Lays the keyboard out in the dialog's panel "pbTeclado" (a numeric pad
  // or a full keyboard) and shows it; from then on Habilitado is true. False
  // when no keyboard could be bound.
  virtual bool Preparar(QWidget* ventana, bool numerico, QWidget* barraEstado);
  // Called when a control of the dialog takes the focus. A bound keyboard
  // makes a control other than the last one the target of its keys and
  // answers true; for the same control again it answers false and leaves
  // the selection alone. Unbound, the control's whole text is selected and
  // the answer is true.
  virtual bool RegistrarFoco(QObject* control, int tipoControl, bool activar);
  // Lines the dialog's buttons up with the keyboard.
  virtual void AlinearBotones(const QList<QPushButton*>& botones);
  virtual bool Habilitado() const { return false; }
};
