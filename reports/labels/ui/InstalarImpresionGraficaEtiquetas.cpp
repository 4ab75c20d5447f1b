/*
 * Sets a beep that belongs to DibujoEtiqueta as a whole and not to one engine, and a printing hook
 * that builds a new printer device for each run.
 */
#include "InstalarImpresionGraficaEtiquetas.h"

#include "ui/CamposFormulario.h"
#include "DispositivoImpresoraEtiquetas.h"
#include "labels/DibujoEtiqueta.h"
#include "labels/ImpresionGraficaEtiquetas.h"
#include "labels/clsEtiquetas.h"

void InstalarImpresionGraficaEtiquetas(clsEtiquetas& motor) {
  DibujoEtiqueta::EstablecerPitido([] { CamposFormulario::pitar(); });
  motor.EstablecerImpresionGrafica([](clsEtiquetas& m) {
    DispositivoImpresoraEtiquetas impresora;
    return ImpresionGraficaEtiquetas(m).ImprimirModoGrafico(impresora);
  });
}
