#pragma once
#include "ZelVuzazirExport.h"
#include "progreso/ProgresoPasos.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// Shows a long operation's progress in the caption of the window running it:
// "<caption> - <step description> (NN%)". One object per operation; when it
// ends the window gets back its caption and enabled state.
class ZEL_VUZAZIR_EXPORT clsCaptionFormProgreso {
 public:
  clsCaptionFormProgreso() = default;
  ~clsCaptionFormProgreso();
  clsCaptionFormProgreso(const clsCaptionFormProgreso&) = delete;
  clsCaptionFormProgreso& operator=(const clsCaptionFormProgreso&) = delete;

  // Number of steps; starts the count again.
  void setLS(int LS) { progreso_.establecerLS(LS); }
  // Binds the window and remembers its caption and enabled state. A window
  // bound before gets its caption back first.
  void setVentana(QWidget* Ventana);
  QWidget* Ventana() const { return ventana_.data(); }
  const QString& TituloPrevio() const { return tituloPrevio_; }

  // Advances and shows the new progress at once. Raises ErrorVB 91 without
  // a window, ErrorVB 6 on an overflow (the caption keeps its last text).
  void IncrementarEstado(int Incremento = 1);

  // Descriptions; the caption shows a change at the next step.
  void setDescripcionProgreso(const QString& texto) { progreso_.establecerDescripcion(texto); }
  QString DescripcionProgreso() const { return progreso_.descripcion(); }
  void MontarProgreso(const QString& Valor) { progreso_.montar(Valor); }
  void DesmontarProgreso() { progreso_.desmontar(); }

  const ProgresoPasos& progreso() const { return progreso_; }

 private:
  void devolverVentana(bool tambienHabilitada);

  QPointer<QWidget> ventana_;
  bool ligada_ = false;
  QString tituloPrevio_;
  bool habilitadaPrevia_ = false;
  ProgresoPasos progreso_;
};
