/*
 * Defines the virtual destructor that lets a downloader be deleted through the interface.
 */
#include "actualizacion/IDescargador.h"

IDescargador::~IDescargador() = default;
