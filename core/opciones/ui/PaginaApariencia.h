#pragma once
#include "opciones/ui/PaginaOpcionesComun.h"

class QSlider;

// Page 1 "Apariencia": start-up splash, translucent windows and their level,
// menu icons, monochrome display, touch-friendly windows.
class PaginaApariencia : public PaginaOpcionesComun {
  Q_OBJECT
 public:
  static constexpr int kPagina = 1;

  explicit PaginaApariencia(QWidget* parent = nullptr);

  int numeroPagina() const override { return kPagina; }
  void Cargar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones& c) override;

  // The slider position (1 to 16) of a translucency level (0 to 255) and back.
  static int PosicionDeNivel(qint32 nivel);
  static int NivelDePosicion(int posicion);

  QCheckBox* chk0;   // splash
  QCheckBox* chk1;   // translucent windows
  QSlider* Slider0;  // translucency level
  QCheckBox* chk2;   // menu icons
  QCheckBox* chk8;   // monochrome display
  QCheckBox* chk21;  // touch-friendly windows
};
