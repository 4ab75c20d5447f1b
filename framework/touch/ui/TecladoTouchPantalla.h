#pragma once
#include <functional>
#include <memory>

#include "TecladoTouch.h"

class clsTecladoTouch;

// The dialogs that take their keyboard through FabricaTecladoTouch get the
// real on-screen keyboard (clsTecladoTouch) on a touch workstation; on any
// other workstation they keep the keyboard that is never bound.
class TecladoTouchPantalla : public TecladoTouch {
 public:
  TecladoTouchPantalla();
  ~TecladoTouchPantalla() override;

  bool Preparar(QWidget* ventana, bool numerico, QWidget* barraEstado) override;
  bool RegistrarFoco(QObject* control, int tipoControl, bool activar) override;
  void AlinearBotones(const QList<QPushButton*>& botones) override;
  bool Habilitado() const override;

  clsTecladoTouch* Teclado() const { return teclado_.get(); }

  // Installs the making of the dialogs' keyboards: this one where
  // pantallaTactil says the workstation has a touch screen (asked each time
  // a dialog opens), else the unbound one. By default the workstation's own
  // touch flag decides.
  static void Instalar(std::function<bool()> pantallaTactil = {});

 private:
  std::unique_ptr<clsTecladoTouch> teclado_;
};
