#include "IContenidoInicio.h"

IContenidoInicio::~IContenidoInicio() = default;
