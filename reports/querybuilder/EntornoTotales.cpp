/*
 * Collects from the report service the settings the totals columns need, and sends a warning to
 * the log or to a message box according to the express flag collected with them.
 */
#include "EntornoTotales.h"

#include <QDebug>

#include "IAplicacion.h"
#include "campos/AjustesCampos.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"

EntornoTotales EntornoTotales::DeReportes(const clsZelReportes& reportes) {
  EntornoTotales e;
  e.db = reportes.DB();
  e.sintaxis = reportes.Sintaxis();
  const ContextoCorridaReporte* corrida = reportes.CorridaActual();
  // A run may exist without a scope of its own, so both pointers are tested before the copy.
  e.alcance = corrida && corrida->Alcance ? *corrida->Alcance : reportes.AlcanceCorridas();
  e.verCostos = reportes.Permiso336();
  if (const IAplicacion* app = reportes.Aplicacion()) e.mascaraMoneda = app->DefaultMascaraMoneda().toString();
  e.mascaraMonedaComun = AjustesCampos::regionales().sDefaultMascaraMoneda;
  e.titulo = reportes.NombreProducto();
  e.expreso = reportes.ModoExpreso();
  return e;
}

void EntornoTotales::Avisar(const QString& texto) const {
  if (expreso) {
    qWarning().noquote() << "reportes (expreso):" << texto;
    return;
  }
  ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo);
}
