#pragma once

class clsEtiquetas;

// Gives the engine its native template window: the engine's
// VentanaConfiguracionEtiquetasNativo (behind the label configuration
// right) then opens the list of native definitions of its current nature,
// modally. Called once per engine by the program's installer.
void InstalarVentanaConfiguracionEtiquetasNativo(clsEtiquetas& motor);
