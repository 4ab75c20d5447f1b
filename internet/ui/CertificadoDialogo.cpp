/*
 * Puts the certificate question as a yes/no box and accepts only on an explicit Yes; a different
 * answer from the box counts as refusal.
 */
#include "ui/CertificadoDialogo.h"

#include "mensajes/ServicioMensajes.h"

bool CertificadoDialogo::AceptarCertificado(const QString& servidor, const ConfianzaCertificados::Datos& datos,
                                            bool cambiado) {
  return ServicioMensajes::MsgBox(ConfianzaCertificados::Pregunta(servidor, datos, cambiado),
                                  vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                                  QStringLiteral("Conexión HTTP servidor remoto")) == vb::Yes;
}
