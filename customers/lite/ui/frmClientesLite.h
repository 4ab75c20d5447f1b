#pragma once
#include <optional>

#include "fichas/ui/FichaEstandar.h"
#include "lite/DatosClienteLite.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The short customer card: code, name, tax id with its taxpayer status,
// address, telephones, reference and withholding scheme of one customer,
// for the windows that register or correct a customer on the spot. Every
// other column is left to the full card. It closes after each save.
class frmClientesLite : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 0;
  static constexpr qint32 kPermiso = 20001;
  static constexpr qint32 kFichaSedes = 78;

  explicit frmClientesLite(QWidget* parent = nullptr);
  ~frmClientesLite() override;

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void bGuardar_Click() override;

  bool local_ValidarRequeridos();
  void local_AbrirSedes(bool nuevaDireccion);
  void bIntVerificarContribuyente_Click();
  bool PaisMexico() const { return mexico_; }

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtRIF() const { return rif_; }
  QComboBox* cmbTipoCliente() const { return tipo_; }
  QComboBox* cmbPersoneriaCliente() const { return personeria_; }
  QLineEdit* txtDireccion() const { return direccion_; }
  QLineEdit* txtTelefonos() const { return telefonos_; }
  QLineEdit* txtReferencia() const { return referencia_; }
  QComboBox* cmbEsquemaRetencion() const { return esquema_; }
  QPushButton* bReporteVentas() const { return direcciones_; }
  QPushButton* bIntVerificarContribuyente() const { return verificar_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;

 private:
  void construir();
  void validarRIF();
  void llenarEsquemas();

  QLineEdit* descripcion_ = nullptr;
  QLineEdit* rif_ = nullptr;
  QPushButton* verificar_ = nullptr;
  QComboBox* tipo_ = nullptr;
  QLineEdit* direccion_ = nullptr;
  QLabel* lblDireccion_ = nullptr;
  QLineEdit* telefonos_ = nullptr;
  QLabel* lblTelefonos_ = nullptr;
  QLineEdit* referencia_ = nullptr;
  QComboBox* esquema_ = nullptr;
  QComboBox* personeria_ = nullptr;
  QPushButton* direcciones_ = nullptr;
  bool mexico_ = false;
  // The row shown, as read (none while adding).
  std::optional<DatosClienteLite> leido_;
};
