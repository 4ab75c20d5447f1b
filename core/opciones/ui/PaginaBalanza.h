#pragma once
#include "opciones/CambiosOpciones.h"
#include "opciones/ui/PaginaOpciones.h"

class QCheckBox;
class QComboBox;
class QLabel;

// Page 9 "Balanza electrónica": the COM port of the scale, registry section
// "Balanza", value "Puerto" (0 when the scale is off).
class PaginaBalanza : public PaginaOpciones {
  Q_OBJECT
 public:
  static constexpr int kNumero = 9;
  explicit PaginaBalanza(QWidget* parent = nullptr);

  int numeroPagina() const override { return kNumero; }
  void Cargar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones& c) override;

 private:
  void chkHabilitarBalanza_Click();

  QCheckBox* chkHabilitarBalanza = nullptr;
  QComboBox* cmbPuerto = nullptr;  // cmbGavetaDisplayPuerto(0)
  QLabel* lblPuerto = nullptr;
  CambiosOpciones cambios_;
};
