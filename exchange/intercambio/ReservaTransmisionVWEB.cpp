#include "intercambio/ReservaTransmisionVWEB.h"

ReservaTransmisionVWEB::ReservaTransmisionVWEB() = default;
ReservaTransmisionVWEB::~ReservaTransmisionVWEB() = default;
