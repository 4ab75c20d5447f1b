#include "sistema/IEjecutorComandos.h"

IEjecutorComandos::~IEjecutorComandos() = default;
