#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "fichas/ui/FichaRegistro.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class clsDB;

// The layaway window (record card 44): a customer's laid-away goods, one
// row each, with the removal of a row (the deposit stays on the
// customer's account as an advance), a further deposit, the customer's
// account statement and the customer card. A record is a customer; there
// is nothing to save.
class frmApartado : public FichaRegistro {
 public:
  static constexpr qint32 kFicha = 44;
  static constexpr qint32 kPermiso = 26047;
  static constexpr qint32 kFichaEstadoCuenta = 34;

  // db: the application's database when null; permiso answers a right of
  // the session user silently (the security service when empty).
  explicit frmApartado(clsDB* db = nullptr, std::function<bool(qint32)> permiso = {}, QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  // Only an existing customer is taken.
  void cmbCodigo_Validate(bool& Cancel) override;
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("Clientes"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idCliente"); }
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return cmbCodigo_; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return statusBar_; }

  // The customer's rows read again; false when they could not be read.
  bool CargarArticulosApartados(const QString& idCliente);
  // Removes the selected row after the user confirms it.
  void bElim_Click();
  void bAbono_Click();
  void bCuentas_Click();

  QTreeWidget* lvAA() const { return lvAA_; }
  QLabel* lblCuenta() const { return lblCuenta_; }
  QPushButton* bElim() const { return bElim_; }

 private:
  clsDB* BaseDatos() const;
  QString Titulo() const;

  clsDB* db_;
  QComboBox* cmbCodigo_;
  QLineEdit* txtDescripcion_;
  QTreeWidget* lvAA_;
  QLabel* lblCuenta_;
  QPushButton* bAbono_;
  QPushButton* bElim_;
  QPushButton* bCuentas_;
  QPushButton* bCancelar_;
  QStatusBar* statusBar_;
  QString cliente_;
};
