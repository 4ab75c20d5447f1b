#pragma once

class clsEtiquetas;

// The hook the native template window sets on a new engine, from its own
// file of this folder.
// The native template list window.
void InstalarVentanaConfiguracionEtiquetasNativo(clsEtiquetas& motor);
