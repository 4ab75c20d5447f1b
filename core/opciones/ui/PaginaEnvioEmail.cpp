/*
 * Shows two explanatory texts and a button that hands the SMTP setup to ICorreoOpciones; the page
 * holds no value of its own.
 */
#include "opciones/ui/PaginaEnvioEmail.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ICorreoOpciones.h"

PaginaEnvioEmail::PaginaEnvioEmail(QWidget* parent) : PaginaOpcionesComun(parent) {
  texto(QStringLiteral("Velmora puede realizar envío de reportes u otra información vía email. Para ello se requiere "
                       "de la configuración de un servicio SMTP y que la red no presente problemas que obstaculicen "
                       "el uso de este servicio SMTP."));
  bEnvioEmail = new QPushButton(QStringLiteral("Configurar servicio de envío de Email"), this);
  bEnvioEmail->setObjectName(QStringLiteral("bEnvioEmail"));
  cuerpo()->addWidget(bEnvioEmail);
  texto(QStringLiteral("Utilice este botón para definir los parámetros del servidor SMTP a utilizar para envío de "
                       "email."));
  // The service is looked up at each click and not kept by the page; window() passes the top-level
  // window that holds the page.
  connect(bEnvioEmail, &QPushButton::clicked, this, [this] { Servicio<ICorreoOpciones>()->ConfigurarEnvioEmail(window()); });
}
