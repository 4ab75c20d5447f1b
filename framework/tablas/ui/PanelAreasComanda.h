#pragma once
#include <functional>

#include "tablas/ui/PanelFichaTipo2.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The fields of an order area: its printer, the template of its tickets
// and the two printing rules.
class PanelAreasComanda : public PanelFichaTipo2 {
 public:
  // Picks a template file; empty when the user cancelled.
  using SelectorArchivo = std::function<QString(QWidget* propietario)>;

  explicit PanelAreasComanda(QWidget* parent = nullptr);

  ConfiguracionFichaTipo2 Configuracion() const override;
  void Cargar(clsRecordset& rs, bool nuevo) override;
  bool Validar(bool nuevo) override;
  QString TextoGuardar(const QString& codigo, bool nuevo) override;
  QWidget* PrimerCampo() override;

  // Empty goes back to the open-file dialog.
  void EstablecerSelectorArchivo(SelectorArchivo selector) { selector_ = std::move(selector); }

  void bAbrirImpresora_Click();
  void bAbrirRutaPlantillaComanda_Click();

 private:
  QLineEdit* descripcion_;
  QLineEdit* impresora_;
  QLineEdit* plantilla_;
  QCheckBox* todoSiempre_;
  QCheckBox* noImprime_;
  QLabel* lblDescripcion_;
  QPushButton* bImpresora_;
  QPushButton* bPlantilla_;
  SelectorArchivo selector_;
};
