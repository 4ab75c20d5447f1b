#include "mensajes/IAvisoEspera.h"

IAvisoEspera::~IAvisoEspera() = default;
