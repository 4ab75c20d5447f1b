/*
 * Opens the report launcher and the options window, each over a clsZelReportes that lives for that
 * one call. When conector() finds no connector, or one without an application, the request goes to
 * the base class instead.
 */
#include "ServiciosReportesZel.h"

#include <QWidget>

#include "IConectorModulos.h"
#include "ServicioVecino.h"
#include "engine/clsZelReportes.h"

std::shared_ptr<IConectorModulos> ServiciosReportesZel::conector() const {
  // Calling an empty std::function would throw, hence the test.
  std::shared_ptr<IConectorModulos> c = fabrica_ ? fabrica_() : nullptr;
  return c && c->Aplicacion() ? c : nullptr;
}

void ServiciosReportesZel::LanzadorReporte(QWidget* dueno) {
  std::shared_ptr<IConectorModulos> c = conector();
  if (!c) {
    ServiciosReportes::LanzadorReporte(dueno);
    return;
  }
  clsZelReportes reportes(std::move(c));
  reportes.LanzadorReporte(dueno);
}

void ServiciosReportesZel::VentanaOpcionesReporte(QWidget* dueno) {
  std::shared_ptr<IConectorModulos> c = conector();
  if (!c) {
    ServiciosReportes::VentanaOpcionesReporte(dueno);
    return;
  }
  clsZelReportes reportes(std::move(c));
  reportes.VentanaOpcionesReporte(-1, QString(), true);
}
