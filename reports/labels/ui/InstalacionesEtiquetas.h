#pragma once

class clsEtiquetas;

// The hooks the other label windows and printing routines set on a new
// engine, each from its own file of this folder.
// Graphic page printing of the queue.
void InstalarImpresionGraficaEtiquetas(clsEtiquetas& motor);
// The graphic page configuration window.
void InstalarVentanaConfiguracionEtiquetas(clsEtiquetas& motor);
// The native template list window.
void InstalarVentanaConfiguracionEtiquetasNativo(clsEtiquetas& motor);
