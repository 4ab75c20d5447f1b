#pragma once
#include "opciones/ui/PaginaOpcionesComun.h"

#include <memory>

class QPushButton;
class IModoDedicado;

// Page 10 "Equipo Dedicado": the state of the dedicated mode, the button
// that switches it, and its wallpaper file.
class PaginaEquipoDedicado : public PaginaOpcionesComun {
  Q_OBJECT
 public:
  static constexpr int kPagina = 10;

  explicit PaginaEquipoDedicado(QWidget* parent = nullptr);
  ~PaginaEquipoDedicado() override;

  int numeroPagina() const override { return kPagina; }
  void Cargar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones& c) override;

  // The state line, the switch caption and the wallpaper box from the mode.
  void MostrarModoDedicado();

  QLabel* lCModoDedicado;
  QPushButton* bModoDedicado;
  QLineEdit* txtStr0;  // wallpaper file
  QPushButton* bAbrirArchivoWallPaper;

 private:
  void bModoDedicado_Click();
  void bAbrirArchivoWallPaper_Click();

  ContextoOpciones contexto_;
  std::unique_ptr<IModoDedicado> modo_;
};
