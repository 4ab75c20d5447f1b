#pragma once
#include "tablas/ui/PanelFichaTipo2.h"

class FiltroCampos;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The fields of a table of an ambient: its ambient, description, seats and
// whether it is in use.
class PanelMesas : public PanelFichaTipo2 {
 public:
  static constexpr const char* kAmbientePredeterminado = "DEF";

  explicit PanelMesas(QWidget* parent = nullptr);

  ConfiguracionFichaTipo2 Configuracion() const override;
  void Cargar(clsRecordset& rs, bool nuevo) override;
  bool Validar(bool nuevo) override;
  QString TextoGuardar(const QString& codigo, bool nuevo) override;
  void DespuesDeConfirmar(const QString& codigo, bool nuevo) override;
  bool Eliminar(const QString& codigo, bool& manejado, bool& eliminado, QString& error) override;
  QString AmbitoActual() const override;

 private:
  QLineEdit* descripcion_;
  QComboBox* ambiente_;
  QLineEdit* puestos_;
  QCheckBox* activa_;
  FiltroCampos* filtro_;
  // The ambient of the table on the card as it was read (empty: new).
  QString ambienteCargado_;
};
