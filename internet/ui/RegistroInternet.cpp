/*
 * Installs one shared captcha dialog service and one certificate question service, each under its
 * abstract interface.
 */
#include "ui/RegistroInternet.h"

#include <memory>

#include "RegistroServicios.h"
#include "ui/CaptchaDialogo.h"
#include "ui/CertificadoDialogo.h"

void RegistrarInternet() {
  RegistroServicios::Instalar<ServiciosCaptcha>(std::make_shared<CaptchaDialogo>());
  RegistroServicios::Instalar<ServiciosCertificado>(std::make_shared<CertificadoDialogo>());
}
