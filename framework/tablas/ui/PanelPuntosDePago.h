#pragma once
#include "tablas/ui/PanelFichaTipo2.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class FiltroCampos;

// Card 59: the bank payment points (card terminals) of the session's
// company: the device, the payment form it serves, the card brand, the
// account its money reaches, the hours until it is available, the bank's
// commission and the income-tax retention on card payments.
class PanelPuntosDePago : public PanelFichaTipo2 {
 public:
  static constexpr qint32 kFicha = 59;
  static constexpr qint32 kTitulo = 26077;

  explicit PanelPuntosDePago(QWidget* parent = nullptr);

  ConfiguracionFichaTipo2 Configuracion() const override;
  void Cargar(clsRecordset& rs, bool nuevo) override;
  bool Validar(bool nuevo) override;
  QString TextoGuardar(const QString& codigo, bool nuevo) override;
  QWidget* PrimerCampo() override;

  QLineEdit* txtDispositivo() const { return dispositivo_; }
  QComboBox* cmbFormaDePago() const { return forma_; }
  QComboBox* cmbTarjeta() const { return tarjeta_; }
  QComboBox* cmbCuenta() const { return cuenta_; }
  QComboBox* cmbDisponibilidad() const { return horas_; }
  QLineEdit* txtComision() const { return comision_; }
  QCheckBox* chkRetencion() const { return retencion_; }
  QCheckBox* chkActivo() const { return activo_; }

 private:
  // Only the card form names a card brand.
  void reglaFormaDePago();

  QLineEdit* dispositivo_ = nullptr;
  QComboBox* forma_ = nullptr;
  QLabel* lblTarjeta_ = nullptr;
  QComboBox* tarjeta_ = nullptr;
  QComboBox* cuenta_ = nullptr;
  QComboBox* horas_ = nullptr;
  QLineEdit* comision_ = nullptr;
  QCheckBox* retencion_ = nullptr;
  QCheckBox* activo_ = nullptr;
  FiltroCampos* filtro_ = nullptr;
};
