#pragma once
#include <QString>

#include <functional>

#include "caja/SesionCaja.h"

class QWidget;
class clsDB;
class IDialogosCaja;
class frmCambioFormaDePago;

// The register window's cash advance: the payment-form window in its
// advance mode asks the card form, the terminal and the amount; once it
// is accepted and closed the advance is recorded, and the cashier is told
// how it went (after the transaction, never during it).
class DialogoAvanceEfectivo {
 public:
  DialogoAvanceEfectivo(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, QWidget* dueno = nullptr);

  // True when the advance was recorded: the window refreshes its list.
  bool Ejecutar(const QString& idCaja);

  // How the payment-form window is shown: modally over the owner unless
  // set (tests answer it themselves).
  std::function<void(frmCambioFormaDePago&)> Mostrar;

 private:
  clsDB& db_;
  SesionCaja sesion_;
  IDialogosCaja& dialogos_;
  QWidget* dueno_;
};
