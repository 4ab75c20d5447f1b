#pragma once
#include <QDialog>

#include <array>

#include "numeros/Monto.h"

class FiltroCampos;
class QLabel;
class QLineEdit;
class QPushButton;

// "Datos del periodo anterior": the two amounts of the previous month's
// paper VAT return, typed in two amount boxes that start at 0,00 (nothing
// carried over). Aceptar checks both boxes (a box emptied or holding no
// amount is refused with the amount box's message and keeps the focus),
// keeps the two amounts and hides the window; Cancelar closes it with
// Aceptado false. The amounts stay with the
// window object after its boxes were hidden or closed. The tax is named as
// the company's country names it ("ITBIS", "ITBMS"...).
class frmDeclaracionManual : public QDialog {
  Q_OBJECT

 public:
  // pais: the company's country, whose word for the tax the captions use
  // (empty: the current company's).
  explicit frmDeclaracionManual(QWidget* parent = nullptr, const QString& pais = {});
  ~frmDeclaracionManual() override;

  // True once the user confirmed.
  bool Aceptado = false;

  // The amounts as accepted (0 until then).
  const Monto& Excedente() const { return excedente_; }
  const Monto& Retencion() const { return retencion_; }

  QLabel* Label2() const { return label2_; }
  QLabel* lbInfo(int i) const { return lbInfo_.at(static_cast<size_t>(i)); }
  QLineEdit* txtInfo(int i) const { return txtInfo_.at(static_cast<size_t>(i)); }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* Command1() const { return command1_; }

 public slots:
  void bAceptar_Click();
  void Command1_Click();
  void reject() override { Command1_Click(); }

 private:
  FiltroCampos* filtro_ = nullptr;
  Monto excedente_;
  Monto retencion_;

  QLabel* label2_ = nullptr;
  std::array<QLabel*, 2> lbInfo_{};
  std::array<QLineEdit*, 2> txtInfo_{};
  QPushButton* bAceptar_ = nullptr;
  QPushButton* command1_ = nullptr;
};
