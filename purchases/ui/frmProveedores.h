#pragma once
#include "fichas/ui/FichaEstandar.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The suppliers card (card 1): name, fiscal identifier, contact, address,
// telephones, credit days, e-mail, web page and origin of each supplier,
// its person kind, domicile and fiscal classification, its VAT withholding
// scheme and three flags. A save writes over the supplier only as it was
// shown: when another station changed it meanwhile nothing is written and
// the user is told. The built-in supplier "DEF" is never occasional and
// never deleted.
class frmProveedores : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 1;
  static constexpr qint32 kPermiso = 20019;

  explicit frmProveedores(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  // The occasional flag a new supplier starts with.
  bool DefectoProveedorOcasional = false;

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtRIF() const { return rif_; }
  QLineEdit* txtRepresentante() const { return representante_; }
  QLineEdit* txtDireccion() const { return direccion_; }
  QLineEdit* txtTelefonos() const { return telefonos_; }
  QLineEdit* txtFax() const { return fax_; }
  QLineEdit* txtDiasCredito() const { return dias_; }
  QLineEdit* txtEmail() const { return email_; }
  QLineEdit* txtWebSite() const { return web_; }
  QLineEdit* txtProcedencia() const { return procedencia_; }
  QCheckBox* chkProveedorOcasional() const { return ocasional_; }
  QCheckBox* chkProveedorAgenteAduanal() const { return aduanal_; }
  QCheckBox* chkAsignarCuentaContable() const { return cuenta_; }
  QComboBox* cmbTipoProveedor() const { return persona_; }
  QComboBox* cmbDomicilioProveedor() const { return domicilio_; }
  QComboBox* cmbTipoFiscalProveedor() const { return clase_; }
  QComboBox* cmbEsquemaRetencion() const { return esquema_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;
  QString CodigoPredeterminado() const override;

 private:
  QLineEdit* caja(const char* nombre, const char* ayuda);

  QLineEdit* descripcion_ = nullptr;
  QLineEdit* rif_ = nullptr;
  QLineEdit* representante_ = nullptr;
  QLineEdit* direccion_ = nullptr;
  QLineEdit* telefonos_ = nullptr;
  QLineEdit* fax_ = nullptr;
  QLineEdit* dias_ = nullptr;
  QLineEdit* email_ = nullptr;
  QLineEdit* web_ = nullptr;
  QLineEdit* procedencia_ = nullptr;
  QCheckBox* ocasional_ = nullptr;
  QCheckBox* aduanal_ = nullptr;
  QCheckBox* cuenta_ = nullptr;
  QComboBox* persona_ = nullptr;
  QComboBox* domicilio_ = nullptr;
  QComboBox* clase_ = nullptr;
  QComboBox* esquema_ = nullptr;
  QLabel* etiquetaEsquema_ = nullptr;
  qint32 sello_ = 0;
};
