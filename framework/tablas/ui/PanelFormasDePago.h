#pragma once
#include "tablas/ui/PanelFichaTipo2.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Card 95: the payment forms the user defines (never a system form, the
// default form or "VUE"): a name, what a payment in the form needs, and
// the foreign currency it represents.
class PanelFormasDePago : public PanelFichaTipo2 {
 public:
  static constexpr qint32 kFicha = 95;
  // The ribbon command that opens the card; its right opens, the next one
  // changes.
  static constexpr qint32 kPermiso = 26180;

  explicit PanelFormasDePago(QWidget* parent = nullptr);

  ConfiguracionFichaTipo2 Configuracion() const override;
  void Cargar(clsRecordset& rs, bool nuevo) override;
  bool Validar(bool nuevo) override;
  QString TextoGuardar(const QString& codigo, bool nuevo) override;
  QWidget* PrimerCampo() override;

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QCheckBox* chkRequiereNumero() const { return numero_; }
  QCheckBox* chkRequiereBanco() const { return banco_; }
  QCheckBox* chkUtilizaPunto() const { return punto_; }
  QCheckBox* chkMonedaExtranjera() const { return extranjera_; }
  QComboBox* cmbMoneda() const { return moneda_; }

 private:
  void mostrarMoneda();

  QLineEdit* descripcion_ = nullptr;
  QCheckBox* numero_ = nullptr;
  QCheckBox* banco_ = nullptr;
  QCheckBox* punto_ = nullptr;
  QCheckBox* extranjera_ = nullptr;
  QLabel* lblMoneda_ = nullptr;
  QComboBox* moneda_ = nullptr;
};
