#include "fichas/ui/IVentanaCodigo.h"

IVentanaCodigo::~IVentanaCodigo() = default;
