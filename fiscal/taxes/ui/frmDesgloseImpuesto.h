#pragma once
#include <QDialog>

#include <functional>
#include <memory>

#include "taxes/DesgloseImpuesto.h"

class FiltroCampos;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class clsDB;
class clsImpuesto;

// "Desglose de Impuestos Aplicados": the document's operation amount split
// into its exempt part and a base per tax, with the tax and withholding of
// each, the withholding scheme and the document's current tax. It works in
// place on the document's tax engine (its parent engine) and hands nothing
// else back.
class frmDesgloseImpuesto : public QDialog {
  Q_OBJECT

 public:
  // Without a database the application's.
  explicit frmDesgloseImpuesto(clsDB* db = nullptr, QWidget* parent = nullptr);
  ~frmDesgloseImpuesto() override;

  // Opens the window modally on the engine, as its opener does.
  static void FormularioDesgloseImpuestoGlobal(clsImpuesto& motor, bool soloLectura,
                                               bool permitirCambiarImpuestoPredeterminado, clsDB* db = nullptr,
                                               QWidget* parent = nullptr);

  void SoloLectura(bool v);
  bool SoloLectura() const { return soloLectura_; }
  // Shows the current-tax chooser with the current tax of the parent
  // engine (of the application's while none is attached).
  void PermitirCambiarImpuesto(bool v);
  void SetClasePadre(clsImpuesto* motor);
  // Fills everything from the parent engine; selects the tax at that
  // position when above 0.
  void LlenarLV(qint32 posicion = 0);

  // The exempt prompt's choice (1 all exempt, 2 part exempt, 0 none); a
  // test answers it.
  std::function<qint32()> preguntarExento;

  const DesgloseImpuesto* Desglose() const { return desglose_.get(); }
  QLineEdit* txtTotalNeto() const { return txtTotalNeto_; }
  QLineEdit* txtExento() const { return txtExento_; }
  QLineEdit* txtIngresar() const { return txtIngresar_; }
  QLineEdit* txtTotalImpuesto() const { return txtTotalImpuesto_; }
  QLineEdit* txtTotalGeneral() const { return txtTotalGeneral_; }
  QLabel* lblSujetoIVA() const { return lblSujetoIVA_; }
  QComboBox* cmbTipoImpuesto() const { return cmbTipoImpuesto_; }
  QComboBox* cmbTipoImpuestoEstablecer() const { return cmbTipoImpuestoEstablecer_; }
  QComboBox* cmbEsquemaRetencion() const { return cmbEsquemaRetencion_; }
  QTreeWidget* lvDesgloseImpuesto() const { return lv_; }
  QWidget* pbPanel() const { return pbPanel_; }
  QWidget* pbImpuestoActual() const { return pbImpuestoActual_; }
  QPushButton* bAgregar() const { return bAgregar_; }
  QPushButton* bElim() const { return bElim_; }
  QPushButton* bColocarComoExento() const { return bColocarComoExento_; }
  QPushButton* bRefrescarRetencion() const { return bRefrescarRetencion_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  // Runs the exempt box's check as leaving it does; false keeps the focus.
  bool ValidarExento();
  void bAgregar_Click();
  void bElim_Click();
  void bColocarComoExento_Click();
  void bRefrescarRetencion_Click();
  void cmbEsquemaRetencion_LostFocus();
  void bCancelar_Click();

  void done(int r) override;
  void reject() override { bCancelar_Click(); }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void construir();
  void llenarListas();
  void preguntarMontoExento();
  void ubicarFoco();
  QString siglas() const;

  clsDB* db_;
  clsImpuesto* padre_ = nullptr;
  std::unique_ptr<DesgloseImpuesto> desglose_;
  bool soloLectura_ = false;
  bool permitirCambiarImpuesto_ = false;
  bool exentoTecleado_ = false;
  bool baseTecleada_ = false;
  bool descargado_ = false;
  FiltroCampos* filtro_ = nullptr;
  QLineEdit* txtTotalNeto_ = nullptr;
  QLineEdit* txtExento_ = nullptr;
  QLineEdit* txtIngresar_ = nullptr;
  QLineEdit* txtTotalImpuesto_ = nullptr;
  QLineEdit* txtTotalGeneral_ = nullptr;
  QLabel* lblEsquema_ = nullptr;
  QLabel* lblSujeto_ = nullptr;
  QLabel* lblSujetoIVA_ = nullptr;
  QComboBox* cmbTipoImpuesto_ = nullptr;
  QComboBox* cmbTipoImpuestoEstablecer_ = nullptr;
  QComboBox* cmbEsquemaRetencion_ = nullptr;
  QTreeWidget* lv_ = nullptr;
  QWidget* pbPanel_ = nullptr;
  QWidget* pbImpuestoActual_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QPushButton* bElim_ = nullptr;
  QPushButton* bColocarComoExento_ = nullptr;
  QPushButton* bRefrescarRetencion_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
