#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Enviar movimientos de caja a cuentas bancarias": the place meant for
// choosing which cash movements of a register go to which bank account.
// What it would list and write is not settled yet, so its list stays empty
// and its actions are disabled; the posting of a closed shift to the banks
// is the closing's. Cancelling or closing it only hides it; the opener
// unloads it.
class frmPosteoBancos : public QDialog {
  Q_OBJECT

 public:
  explicit frmPosteoBancos(QWidget* parent = nullptr);
  ~frmPosteoBancos() override;

  QTreeWidget* lvMovimientos() const { return lvMovimientos_; }
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QComboBox* cmbCuentaDestino() const { return cmbCuentaDestino_; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* cbmEstablecer() const { return cbmEstablecer_; }
  QPushButton* bGuardar() const { return bGuardar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 public slots:
  void bCancelar_Click() { hide(); }
  void reject() override { bCancelar_Click(); }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QTreeWidget* lvMovimientos_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QComboBox* cmbCuentaDestino_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* cbmEstablecer_ = nullptr;
  QPushButton* bGuardar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
