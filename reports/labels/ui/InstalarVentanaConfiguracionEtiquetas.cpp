/*
 * Runs the page window modally on demand; the engine is set before the options load, since
 * CargarOpciones(true, true) reads the page through it.
 */
#include "InstalarVentanaConfiguracionEtiquetas.h"

#include <QApplication>

#include "frmConfiguracionEtiquetas.h"
#include "labels/clsEtiquetas.h"

void InstalarVentanaConfiguracionEtiquetas(clsEtiquetas& motor) {
  motor.EstablecerVentanaConfiguracion([](clsEtiquetas& m) {
    frmConfiguracionEtiquetas ventana(QApplication::activeWindow());
    ventana.ClasePadre(&m);
    ventana.CargarOpciones(true, true);
    ventana.exec();
    return ventana.Aceptado;
  });
}
