#pragma once

// The progress bar of an answer being applied, as the window shows it.
struct EstadoProgreso {
  int minimo = 0;
  int maximo = 100;
  int valor = 0;
  // The processor's own position, which may run past the bar's ends.
  int posicion = 0;
  bool visible = false;
};
