/*
 * Passes each drawer and display call unchanged to the one controller made in the constructor.
 */
#include "perifericos/RutaFiscalControlador.h"

#include "impresora/ControladorImpresoraFiscal.h"

RutaFiscalControlador::RutaFiscalControlador() : controlador_(std::make_unique<ControladorImpresoraFiscal>()) {}

// Defaulted here, where ControladorImpresoraFiscal is a complete type, as the unique_ptr needs it
// to delete the object.
RutaFiscalControlador::~RutaFiscalControlador() = default;

bool RutaFiscalControlador::SoportaGaveta() { return controlador_->SoportaGaveta(); }
bool RutaFiscalControlador::SoportaDisplay() { return controlador_->SoportaDisplay(); }
int RutaFiscalControlador::ColumnasDisplay() { return controlador_->ColumnasDisplay(); }
void RutaFiscalControlador::AperturaGaveta() { controlador_->AperturaGaveta(); }
bool RutaFiscalControlador::MensajeDisplay(const QString& linea1, const QString& linea2) {
  return controlador_->MensajeDisplay(linea1, linea2);
}
