#pragma once

// A text page counted in printer lines.
struct MargenesPagina {
  int AlturaPagina = 66;
  int MargenSuperior = 3;
  int MargenInferior = 3;
  int Identar = 0;
  bool cHojasSueltas = false;
  int Encabezado = 0;
  int PieDePagina = 0;

  // The lines left for the body.
  int LineasCuerpo() const { return AlturaPagina - MargenInferior - MargenSuperior - Encabezado - PieDePagina; }
};
