#pragma once
#include <QString>

#include <array>

#include "opciones/ui/PaginaOpciones.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Page 7 "Configuración OPOS": the logical device name of each OPOS device
// class (1 display, 2 drawer, 3 magnetic stripe reader, 4 barcode reader),
// kept by the program's OPOS manager, and its diagnosis.
class PaginaConfiguracionOPOS : public PaginaOpciones {
  Q_OBJECT
 public:
  static constexpr int kNumero = 7;
  static constexpr int kClases = 4;
  explicit PaginaConfiguracionOPOS(QWidget* parent = nullptr);

  int numeroPagina() const override { return kNumero; }
  void Cargar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones& c) override;

 private:
  void bDiagOPOS_Click();

  std::array<QLineEdit*, kClases + 1> txtDOpos{};
  std::array<QString, kClases + 1> conocidos_{};
  QLabel* lblNoDisponible = nullptr;
  QPushButton* bDiagOPOS = nullptr;
  ContextoOpciones contexto_;
};
