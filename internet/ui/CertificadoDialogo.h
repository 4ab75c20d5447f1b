#pragma once
#include "ServiciosCertificado.h"

// The certificate question as a message box of the prompt service: the
// certificate's names, dates and fingerprint, "No" the default answer.
// Through the prompt service it is shown on the window's thread whatever
// thread the exchange runs on, and an unattended instance answers No.
class CertificadoDialogo : public ServiciosCertificado {
 public:
  bool AceptarCertificado(const QString& servidor, const ConfianzaCertificados::Datos& datos, bool cambiado) override;
};
