#pragma once
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class FiltroCampos;

// Gives one set of calculation parameters to the departments a price list
// has none for yet. The opener sets the list (which fills the departments),
// may preset the parameters from the list's own, shows the dialog only when
// TodoOK, and refreshes its rows when SeAcepto.
class frmDLGAgregarDepartamentoLista : public QDialog {
  Q_OBJECT

 public:
  explicit frmDLGAgregarDepartamentoLista(QWidget* parent = nullptr);

  // Fills the departments without a row in the list; warns when there is
  // none.
  void idLista(const QString& lista);
  bool TodoOK() const { return todoOK_; }
  bool SeAcepto() const { return seAcepto_; }

  // Inserts the rows of the selected departments in one transaction; a
  // failure is shown and keeps the dialog open with nothing stored.
  void bAceptar_Click();

  QListWidget* lbDepartamentos() const { return departamentos_; }
  QLineEdit* txtUtilidad() const { return utilidad_; }
  QComboBox* cmbModalidadGanancia() const { return modalidad_; }
  QCheckBox* chkRedondear() const { return redondear_; }
  QLineEdit* txtRedondear() const { return redondearA_; }
  QLineEdit* txtSugerirDescuento() const { return descuento_; }
  QCheckBox* chkCalcularSiNoExiste() const { return automatico_; }
  QCheckBox* chkDisponibleHuerfano() const { return huerfano_; }
  QPushButton* bAceptar() const { return aceptar_; }

 private:
  QString lista_;
  bool todoOK_ = false;
  bool seAcepto_ = false;
  QListWidget* departamentos_ = nullptr;
  QLineEdit* utilidad_ = nullptr;
  QComboBox* modalidad_ = nullptr;
  QCheckBox* redondear_ = nullptr;
  QLineEdit* redondearA_ = nullptr;
  QLineEdit* descuento_ = nullptr;
  QCheckBox* automatico_ = nullptr;
  QCheckBox* huerfano_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  FiltroCampos* filtro_ = nullptr;
};
