#include "IVentanaConImagen.h"

IVentanaConImagen::~IVentanaConImagen() = default;
