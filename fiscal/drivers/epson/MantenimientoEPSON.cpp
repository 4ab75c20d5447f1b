/*
 * Passes each maintenance call straight to the Epson driver it owns, which must not be null
 * because d_ is used without a check.
 */
#include "drivers/epson/MantenimientoEPSON.h"

#include "drivers/epson/clsPrinterFiscalEPSON.h"

MantenimientoEPSON::MantenimientoEPSON(std::unique_ptr<clsPrinterFiscalEPSON> driver) : d_(std::move(driver)) {}

// Defined here, where the driver's class is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
MantenimientoEPSON::~MantenimientoEPSON() = default;

void MantenimientoEPSON::Puerto(const QString& valor) { d_->Puerto(valor); }
bool MantenimientoEPSON::LoopAbrirPuerto() { return d_->LoopAbrirPuerto(); }
bool MantenimientoEPSON::ResetearImpresora() { return d_->ResetearImpresora(); }
bool MantenimientoEPSON::ReestablecerFecha(const QDateTime& fechaHora) { return d_->ReestablecerFecha(fechaHora); }
bool MantenimientoEPSON::ReporteCierre(const QString& XZ, qint32 Rango) { return d_->ReporteCierre(XZ, Rango); }
