#include "opciones/ui/AjustesImpresoraFiscalConVentana.h"

#include <QApplication>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "nucleo/Core.h"
#include "opciones/ui/frmOpcionesImpresoraFiscal.h"

bool AjustesImpresoraFiscalConVentana::MostrarOpciones() {
  Aplicacion* app = AplicacionActual::get();
  if (!app || !app->Zel() || !app->clsOpcionManager()) return false;
  frmOpcionesImpresoraFiscal ventana(*app->Zel(), *app->clsOpcionManager(), Core::BaseDatosAplicacion(),
                                     QApplication::activeWindow());
  ventana.exec();
  return true;
}
