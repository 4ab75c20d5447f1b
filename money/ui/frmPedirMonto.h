#pragma once
#include <QDialog>

#include "montos/ReglasPedirMonto.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TecladoNumericoPos;

// One amount (two decimals) or one whole number in answer to a prompt. A
// final "+" or "%" accepts the amount as a percentage where allowed, a
// final "T" as a total where that is allowed too; the count button fills
// the box from a count of notes and coins. Cancelled, it answers zero.
class frmPedirMonto : public QDialog {
  Q_OBJECT
 public:
  explicit frmPedirMonto(QWidget* padre = nullptr);

  void FormatoCampo(bool moneda, bool negativos, bool porcentaje);
  void sAceptarPorcentaje(bool si) { reglas_.AceptarPorcentaje(si); }
  void sAceptarT(bool si) { reglas_.AceptarT(si); }
  void SetPrompt(const QString& prompt);
  void FijarValor(const Monto& valor);

  // The point of sale's numeric keypad under the box, typing into it.
  void PrepararTouch();
  TecladoNumericoPos* Teclado() const { return teclado_; }

  bool Verificar() const;
  // Fills the box from a count of money (over this window); an amount
  // above zero replaces what was typed.
  void bAbrirMonto_Click();
  // The answer once the window has closed: cancelled gives zero and false.
  ReglasPedirMonto::Respuesta Respuesta() const;
  bool SeCancelo() const { return seCancelo_; }

  QLineEdit* txtMonto() const { return txtMonto_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QPushButton* bAbrirMonto() const { return bAbrirMonto_; }
  QLabel* lblPrompt() const { return lblPrompt_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void reject() override;

 private:
  void Aceptar();
  void Rechazar();

  ReglasPedirMonto reglas_;
  QLabel* lblPrompt_ = nullptr;
  QLabel* Label1_ = nullptr;
  QLineEdit* txtMonto_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QPushButton* bAbrirMonto_ = nullptr;
  QVBoxLayout* disposicion_ = nullptr;
  TecladoNumericoPos* teclado_ = nullptr;
  bool seCancelo_ = false;
};
