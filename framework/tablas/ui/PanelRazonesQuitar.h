#pragma once
#include "tablas/ui/PanelFichaTipo2.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The fields of a removal reason: its text and whether it is offered for
// a line, for a whole account, or both.
class PanelRazonesQuitar : public PanelFichaTipo2 {
 public:
  explicit PanelRazonesQuitar(QWidget* parent = nullptr);

  ConfiguracionFichaTipo2 Configuracion() const override;
  void Cargar(clsRecordset& rs, bool nuevo) override;
  bool Validar(bool nuevo) override;
  QString TextoGuardar(const QString& codigo, bool nuevo) override;
  QWidget* PrimerCampo() override;

  QLineEdit* Descripcion() const { return descripcion_; }
  QCheckBox* AplicaRenglon() const { return aplicaRenglon_; }
  QCheckBox* AplicaVenta() const { return aplicaVenta_; }

 private:
  QLineEdit* descripcion_;
  QLabel* lblDescripcion_;
  QCheckBox* aplicaRenglon_;
  QCheckBox* aplicaVenta_;
};
