/*
 * Builds the unattended fallback, a new object shared with nobody else yet.
 */
#include "nucleo/IVentanasCore.h"

#include "nucleo/VentanasCoreDesatendidas.h"

IVentanasCore::~IVentanasCore() = default;

std::shared_ptr<IVentanasCore> IVentanasCore::CrearRespaldo() { return std::make_shared<VentanasCoreDesatendidas>(); }
