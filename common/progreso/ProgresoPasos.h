#pragma once
#include "ZelVuzazirExport.h"

#include <QString>
#include <QStringList>

// The count behind a progress shown in a window caption: steps done out of
// LS, the percentage, and a stack of step descriptions of which the top one
// is shown.
class ZEL_VUZAZIR_EXPORT ProgresoPasos {
 public:
  ProgresoPasos();

  // A new count: LS steps, none done.
  void establecerLS(int LS);
  int LS() const { return ls_; }
  int pasoActual() const { return paso_; }
  int porcentaje() const { return porcentaje_; }
  // " (NN%)", or " ..." without a step count; empty before the first step.
  const QString& textoProgreso() const { return textoProgreso_; }

  // Advances (never past LS) and works out the percentage and its text. An
  // overflow raises ErrorVB 6: of the step count with nothing changed, of
  // the percentage with the step counted and the old text kept.
  void incrementar(int incremento = 1);

  // Replaces every level by one holding the text.
  void establecerDescripcion(const QString& descripcion);
  QString descripcion() const { return descripciones_.constLast(); }
  void montar(const QString& valor);
  // Drops the top level, never the first one.
  void desmontar();
  // Back to one empty level.
  void reiniciarDescripciones();

  // What follows the window's own caption: " - " + description + progress.
  QString sufijo() const;

  // paso * 100 / LS rounded to the nearest whole number, halves to the even
  // one; ErrorVB 6 when paso * 100 does not fit in 32 bits. LS must not be 0.
  static int porcentajeDe(int paso, int LS);

 private:
  int ls_ = 0;
  int paso_ = 0;
  int porcentaje_ = 0;
  QString textoProgreso_;
  QStringList descripciones_;
};
