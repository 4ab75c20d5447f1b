#pragma once
#include <QString>

#include <functional>

#include "fichas/ui/FichaRegistro.h"
#include "taxes/AlmacenTasasImpuesto.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QStatusBar;
class clsDB;
class clsImpuesto;

// "Definir Impuesto": the installation's value-added tax, its three current
// rates, the two withholding percentages, the free-zone setting and whether
// the company withholds. It has no code box: it always shows the current
// settings, and a save rewrites them in one transaction; the application's
// tax engine is then loaded again so documents opened afterwards use the
// new rates.
class frmCambioImpuesto : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 42;
  static constexpr qint32 kPermiso = 26029;
  static constexpr qint32 kCajas = 5;

  // Without a database the application's; without a company the current one.
  explicit frmCambioImpuesto(clsDB* db = nullptr, const QString& compania = {}, QWidget* parent = nullptr);

  bool LlenarCodigo() override { return true; }
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override { Cancel = false; }
  void bGuardar_Click() override;
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return status_; }
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("Impuestos"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idImpuesto"); }

  // Saves what is shown; false (the reason shown when avisar) when the
  // values are refused or a statement failed.
  bool Local_GuardarRegistro(bool avisar = true);

  QLineEdit* txtDescripcion() const { return txtDescripcion_; }
  QLineEdit* txtAlicuota(int i) const { return txtAlicuota_[i]; }
  QCheckBox* chkZonaLibre() const { return chkZonaLibre_; }
  QCheckBox* chkRetieneIVA() const { return chkRetieneIVA_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  // The save's steps, for a test to fail one of them.
  AlmacenTasasImpuesto& Almacen() { return almacen_; }
  // Called after a successful save (the application reloads its rates).
  std::function<void()> alGuardar;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void construir();
  void Mostrar(const DatosTasasImpuesto& d);
  // The values typed, or the box that holds no percent keeps the focus.
  std::optional<DatosTasasImpuesto> Leidos();

  clsDB* db_;
  QString compania_;
  AlmacenTasasImpuesto almacen_;
  QLineEdit* txtDescripcion_ = nullptr;
  QLineEdit* txtAlicuota_[kCajas] = {};
  QCheckBox* chkZonaLibre_ = nullptr;
  QCheckBox* chkRetieneIVA_ = nullptr;
  QPushButton* bGuardar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QWidget* campos_ = nullptr;
  QStatusBar* status_ = nullptr;
};
