/*
 * Gives the host interface's virtual destructor its single out-of-line definition.
 */
#include "comandos/IAnfitrionComandos.h"

IAnfitrionComandos::~IAnfitrionComandos() = default;
