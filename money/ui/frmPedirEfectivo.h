#pragma once
#include <QDialog>
#include <QString>

#include "efectivo/EntradaEfectivo.h"

class QLabel;
class QPushButton;
class TecladoNumericoPos;

// The cash the customer hands over at the counter: the amount to pay, the
// amount keyed on the point of sale's numeric keypad (or the keyboard) and
// the change. Only an amount that covers the amount to pay is accepted.
class frmPedirEfectivo : public QDialog {
  Q_OBJECT
 public:
  explicit frmPedirEfectivo(QWidget* padre = nullptr);

  void FijarMonto(const Monto& monto);
  bool SeAcepto() const { return entrada_.SeAcepto(); }
  bool ComaActivado() const { return entrada_.ComaActivado(); }
  const Monto& APagar() const { return entrada_.APagar(); }

  void bAceptar_Click();
  void bBorrar_Click();
  void bComa_Click();
  void bNumero_Click(int digito);
  // The keypad's clear key: drops what was keyed, never closes.
  void bLimpiar_Click();
  void bCancelar_Click();

  QLabel* lbl(int i) const { return lbl_[i]; }
  TecladoNumericoPos* Teclado() const { return teclado_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  void Efecto(EntradaEfectivo::Efecto efecto);
  void Mostrar();

  EntradaEfectivo entrada_;
  QString mascara_;
  QLabel* lbl_[6] = {};
  TecladoNumericoPos* teclado_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
