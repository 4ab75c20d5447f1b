#include "mensajes/IMensajesConEspera.h"

IMensajesConEspera::~IMensajesConEspera() = default;
