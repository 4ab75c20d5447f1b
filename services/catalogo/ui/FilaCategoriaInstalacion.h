#pragma once
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// One category's row of the installation options dialog: its caption, the
// candidate combo, the quantity boxes of its mode, the show-on-quote check,
// the read-only amounts and the check that prices the row. It only holds
// the controls; the dialog fills and drives them.
class FilaCategoriaInstalacion : public QWidget {
  Q_OBJECT

 public:
  explicit FilaCategoriaInstalacion(int indice, QWidget* parent = nullptr);

  QLabel* Etiq() const { return etiq_; }
  QComboBox* cmbCat() const { return combo_; }
  QLabel* lCant() const { return lCant_; }
  QLineEdit* txtX() const { return x_; }
  QLineEdit* txtY() const { return y_; }
  QLabel* lPres() const { return lPres_; }
  QCheckBox* chkPres() const { return chkPres_; }
  QLineEdit* txtPrecioU() const { return precio_; }
  QLineEdit* txtUnidades() const { return unidades_; }
  QLineEdit* txtPrecioTotal() const { return total_; }
  QCheckBox* chk() const { return chk_; }

 private:
  QLabel* etiq_ = nullptr;
  QComboBox* combo_ = nullptr;
  QLabel* lCant_ = nullptr;
  QLineEdit* x_ = nullptr;
  QLineEdit* y_ = nullptr;
  QLabel* lPres_ = nullptr;
  QCheckBox* chkPres_ = nullptr;
  QLineEdit* precio_ = nullptr;
  QLineEdit* unidades_ = nullptr;
  QLineEdit* total_ = nullptr;
  QCheckBox* chk_ = nullptr;
};
