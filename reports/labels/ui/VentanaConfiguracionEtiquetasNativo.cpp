/*
 * Runs the list of native definitions modally, setting the engine before the definitions load and
 * reading the answer before the window is destroyed.
 */
#include "VentanaConfiguracionEtiquetasNativo.h"

#include "frmPlantillasEtiquetas.h"
#include "labels/clsEtiquetas.h"

void InstalarVentanaConfiguracionEtiquetasNativo(clsEtiquetas& motor) {
  motor.EstablecerVentanaConfiguracionNativo([](clsEtiquetas& m) {
    frmPlantillasEtiquetas ventana;
    ventana.Local_PrepararForm();
    ventana.SetClase(m);
    ventana.CargarDefiniciones();
    ventana.exec();
    return ventana.Aceptado();
  });
}
