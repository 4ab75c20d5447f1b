/*
 * Defines the interface's virtual destructor out of line, giving its vtable one home.
 */
#include "eventos/IRegistroEventos.h"

IRegistroEventos::~IRegistroEventos() = default;
