#include "renglones/ui/PasoCostosFinanciamiento.h"

#include "cuentas/ui/frmPosteoCuotasCredito.h"
#include "renglones/ui/frmAgregarServicioInsumos.h"

PasoCostosFinanciamiento::PasoCostosFinanciamiento(clsDB& db, QWidget* editor) : db_(db), editor_(editor) {}
PasoCostosFinanciamiento::~PasoCostosFinanciamiento() = default;
bool PasoCostosFinanciamiento::Validar(typeLineaServicio&, const Opciones&) { return true; }
typeFinanciamientoServicio PasoCostosFinanciamiento::PlanPagoUnico(const typeLineaServicio&) { return {}; }
