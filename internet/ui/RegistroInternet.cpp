#include "ui/RegistroInternet.h"

#include <memory>

#include "RegistroServicios.h"
#include "ui/CaptchaDialogo.h"

void RegistrarInternet() { RegistroServicios::Instalar<ServiciosCaptcha>(std::make_shared<CaptchaDialogo>()); }
