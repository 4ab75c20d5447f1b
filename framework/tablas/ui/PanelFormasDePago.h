#pragma once
#include "tablas/ReglasFormasDePago.h"
#include "tablas/ui/PanelFichaTipo2.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Card 95: the payment forms the user defines (never a system form, the
// default form or "VUE"): a name, what a payment in the form needs, the
// foreign currency it represents, and whether a payment in it may exceed
// what is owed (the excess given back in cash: a card's tip).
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
  QCheckBox* chkPermiteExceder() const { return exceder_; }

 private:
  void mostrarMoneda();
  // A foreign currency that needs nothing else always gives change: the
  // box then shows it ticked and cannot be changed.
  void mostrarExceder();
  ReglasFormasDePago::Datos datos() const;

  QLineEdit* descripcion_ = nullptr;
  QCheckBox* numero_ = nullptr;
  QCheckBox* banco_ = nullptr;
  QCheckBox* punto_ = nullptr;
  QCheckBox* extranjera_ = nullptr;
  QLabel* lblMoneda_ = nullptr;
  QComboBox* moneda_ = nullptr;
  QCheckBox* exceder_ = nullptr;
  // What the box said before the form's own rule ticked it.
  bool excederElegido_ = false;
};
