/*
 * Declares the one-field form for staff bonus types.
 */
#pragma once
#include "tablas/ui/PanelFichaTipo2.h"

class QLineEdit;

// The field of a staff bonus type: its description.
class PanelTipoBonificacionPersonal : public PanelFichaTipo2 {
 public:
  explicit PanelTipoBonificacionPersonal(QWidget* parent = nullptr);

  ConfiguracionFichaTipo2 Configuracion() const override;
  void Cargar(clsRecordset& rs, bool nuevo) override;
  bool Validar(bool nuevo) override;
  QString TextoGuardar(const QString& codigo, bool nuevo) override;

 private:
  // Created in the constructor as a child of the panel, which deletes it.
  QLineEdit* descripcion_;
};
