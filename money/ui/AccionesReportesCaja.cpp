/*
 * Runs the chosen report under the asking window's caption and register name, with the product
 * name and the register code as fallbacks.
 */
#include "ui/AccionesReportesCaja.h"

#include <QComboBox>
#include <QWidget>

#include "seguridad/Seguridad.h"
#include "ui/frmCaja.h"

QString AccionesReportesCaja::NombreCaja(const OperacionesVentanaCaja::Contexto& c) {
  const auto* ventana = qobject_cast<const frmCaja*>(c.dueno);
  // Index 0 and Qt's -1 for no selection both end in the code, as does an owner that is null or
  // not a frmCaja.
  if (ventana && ventana->cmbCaja()->currentIndex() > 0) return ventana->cmbCaja()->currentText();
  return c.idCaja;
}

bool AccionesReportesCaja::Reporte(clsDB& db, const SesionCaja& sesion, IDialogosCaja& dialogos,
                                   const OperacionesVentanaCaja::Contexto& c, MenuReportesCaja::Entorno entorno) {
  const QString titulo = c.dueno ? c.dueno->windowTitle() : Seguridad::NombreProducto();
  return MenuReportesCaja(db, sesion, dialogos, std::move(entorno)).Ejecutar(c.opcion, c.idCaja, NombreCaja(c), titulo);
}
