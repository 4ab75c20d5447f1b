/*
 * Opens the options dialog on stores fetched at the moment of the call, from an injected function
 * or, without one, from the running application; when a required store is missing, no window is
 * built.
 */
#include "opciones/ui/AjustesImpresoraFiscalConVentana.h"

#include <QApplication>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "nucleo/Core.h"
#include "opciones/ui/frmOpcionesImpresoraFiscal.h"

AjustesImpresoraFiscalConVentana::AjustesImpresoraFiscalConVentana(
    std::function<std::optional<Lectura>()> leer, std::function<std::optional<Almacenes>()> almacenes)
    : AjustesImpresoraFiscalEstacion(std::move(leer)), almacenes_(std::move(almacenes)) {
  if (almacenes_) return;
  almacenes_ = []() -> std::optional<Almacenes> {
    Aplicacion* app = AplicacionActual::get();
    if (!app || !app->Zel() || !app->clsOpcionManager()) return std::nullopt;
    return Almacenes{app->Zel(), app->clsOpcionManager(), Core::BaseDatosAplicacion()};
  };
}

bool AjustesImpresoraFiscalConVentana::MostrarOpciones() {
  const std::optional<Almacenes> a = almacenes_();
  // db may be null here: the dialog then shows an empty state list, whereas it takes the other two
  // by reference.
  if (!a || !a->zel || !a->opciones) return false;
  frmOpcionesImpresoraFiscal ventana(*a->zel, *a->opciones, a->db, QApplication::activeWindow());
  ventana.exec();
  return true;
}
