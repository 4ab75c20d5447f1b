#pragma once
#include <QString>

#include "fichas/ui/FichaEstandar.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The staff card (card 36): the persons who sell, serve or both, with
// their states, commission table of sales, route, assigned number,
// fingerprint, the restaurant ambients they are restricted to and their own
// login. A person that cannot be deleted may be hidden instead; the
// built-in "DEF" is neither deleted nor hidden.
class frmPersonal : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 36;
  static constexpr qint32 kPermiso = 20075;
  static const QString kModuloHuellas;  // "PERSONAL"

  explicit frmPersonal(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  void bHuellas_Click();

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtCedula() const { return cedula_; }
  QLineEdit* txtTelefonos() const { return telefonos_; }
  QLineEdit* txtEmail() const { return email_; }
  QLineEdit* txtCargo() const { return cargo_; }
  QLineEdit* txtNumeroAsignado() const { return numero_; }
  QComboBox* cmbEstadoVenta() const { return estadoVenta_; }
  QComboBox* cmbEstadoServicio() const { return estadoServicio_; }
  QComboBox* cmbComisionVenta() const { return comisionVenta_; }
  QComboBox* cmbRuta() const { return ruta_; }
  QCheckBox* chkCuentaUsuario() const { return cuenta_; }
  QListWidget* liAmbientes() const { return ambientes_; }
  QPushButton* bHuellas() const { return huellas_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;

 private:
  QLineEdit* caja(const char* nombre, int ayuda, const char* porDefecto, bool mayusculas);
  void LlenarCombosEstado();
  bool ValidarCampos();
  void CompletarDesdeUsuario();
  void CargarAmbientes(const QString& codigo);
  void GuardarAmbientes(const QString& codigo);
  void AsignarCuentaUsuario(const QString& codigo, const QString& nombre);
  void QuitarAccesoCuentaUsuario(const QString& codigo);

  QLineEdit* descripcion_ = nullptr;
  QLineEdit* cedula_ = nullptr;
  QLineEdit* telefonos_ = nullptr;
  QLineEdit* email_ = nullptr;
  QLineEdit* cargo_ = nullptr;
  QLineEdit* numero_ = nullptr;
  QComboBox* estadoVenta_ = nullptr;
  QComboBox* estadoServicio_ = nullptr;
  QComboBox* comisionVenta_ = nullptr;
  QComboBox* ruta_ = nullptr;
  QCheckBox* cuenta_ = nullptr;
  QListWidget* ambientes_ = nullptr;
  QPushButton* huellas_ = nullptr;
  QList<QWidget*> etiquetas_;
  QString codigoHuella_;
  // What the record held of the columns the card does not show.
  QString direccion_;
  QString comisionServicio_;
};
