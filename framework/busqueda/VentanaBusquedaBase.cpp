/*
 * Owns the window's query object and passes its completion on to the grid filler. The completion
 * callback holds a bare `this`, so the query must not outlive the window.
 */
#include "busqueda/VentanaBusquedaBase.h"

#include "busqueda/basVentanaBusqueda.h"
#include "reportes/ListadoReport.h"

VentanaBusquedaBase::VentanaBusquedaBase(bool seleccionAutomatica) : seleccionAutomatica_(seleccionAutomatica) {}

// The query object goes first: a fetch still running must find nobody.
VentanaBusquedaBase::~VentanaBusquedaBase() { rs_.reset(); }

void VentanaBusquedaBase::CrearRecordset() {
  rs_ = std::make_unique<ConsultaBusqueda>([this] { AlCompletarConsulta(); });
}

void VentanaBusquedaBase::DestruirRecordset() { rs_.reset(); }

void VentanaBusquedaBase::AcomodarColumnas() {
  if (clsRecordset* rs = rs_ ? rs_->Recordset() : nullptr) ListadoReport::ColumnasDesdeRecordset(grid_, *rs, 1.0f);
}

void VentanaBusquedaBase::AlCompletarConsulta() {
  const bool exito = rs_ && rs_->EstadoActual() == ConsultaBusqueda::Estado::Completa;
  // Only a failure before any success counts as failing to open. The filler below runs after
  // failures too.
  if (!exito && consultasListadas_ == 0) falloAlAbrir_ = true;
  if (exito) ++consultasListadas_;
  basVentanaBusqueda::LlenarReportBusqueda(*this, seleccionAutomatica_);
}
