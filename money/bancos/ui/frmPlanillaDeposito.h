#pragma once
#include <QDialog>

#include <optional>
#include <vector>

#include "bancos/PlanillaDeposito.h"
#include "caja/SesionCaja.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class clsDB;

// "Completar información Bancaria": the cash deposits waiting for their
// slip number; the user picks one, types its number and applies it.
class frmPlanillaDeposito : public QDialog {
  Q_OBJECT

 public:
  frmPlanillaDeposito(clsDB& db, SesionCaja sesion, QWidget* padre = nullptr);
  ~frmPlanillaDeposito() override;

  void CargarDepositosPendientes();
  bool AplicarNumeroPlanilla();

  QTreeWidget* lvCuentas() const { return lvCuentas_; }
  QLineEdit* txtNumero() const { return txtNumero_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  // What the last apply gave (none before the first).
  std::optional<PlanillaDeposito::Resultado> UltimoResultado() const { return resultado_; }
  // The engine, for a test to stop a step.
  PlanillaDeposito& Planilla() { return planilla_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void bAceptar_Click();
  void validarNumero();

  PlanillaDeposito planilla_;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QTreeWidget* lvCuentas_ = nullptr;
  QLineEdit* txtNumero_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QString mascaraMoneda_;
  QString mascaraFecha_;
  std::optional<PlanillaDeposito::Resultado> resultado_;
  bool activado_ = false;
  bool guardado_ = false;
};
