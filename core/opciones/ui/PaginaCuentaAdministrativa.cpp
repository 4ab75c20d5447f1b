/*
 * Shows a page that informs and stores nothing: its button opens one of two messages, chosen by
 * EsUsuarioDEF. Cargar keeps the context because the click handler takes the product name from its
 * zel, and it applies the edit permission to the page.
 */
#include "opciones/ui/PaginaCuentaAdministrativa.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "clsZelVuzazir.h"
#include "mensajes/ServicioMensajes.h"
#include "ServiciosAplicacion.h"

PaginaCuentaAdministrativa::PaginaCuentaAdministrativa(QWidget* parent) : PaginaOpcionesComun(parent) {
  cmdAdmin = new QPushButton(QStringLiteral("Cuenta Administrativa de Windows"), this);
  cmdAdmin->setObjectName(QStringLiteral("cmdAdmin"));
  cuerpo()->addWidget(cmdAdmin);
  texto(QStringLiteral("Velmora no guarda el nombre de usuario ni la contraseña de ninguna cuenta administrativa "
                       "del equipo. Si se utiliza Velmora en una cuenta de usuario restringida, cuando una "
                       "actualización necesite permisos de administrador el sistema los solicitará en ese momento."));
  connect(cmdAdmin, &QPushButton::clicked, this, [this] { AbrirCredencialesAdmin(); });
}

void PaginaCuentaAdministrativa::Cargar(const ContextoOpciones& c) {
  contexto_ = c;
  aplicarEdicion(c.permitirEdicion);
}

// The product name is put in front, so the fixed text has to go on as the rest of that sentence.
// Being static, it can be called without a page.
QString PaginaCuentaAdministrativa::TextoSinCredenciales(const QString& producto) {
  return producto + QStringLiteral(" no guarda credenciales de administrador del equipo. Cuando una actualización "
                                   "necesite permisos de administrador, el sistema pedirá la contraseña de un "
                                   "administrador en ese momento (pkexec); no hace falta configurar nada aquí.");
}

void PaginaCuentaAdministrativa::AbrirCredencialesAdmin() {
  // zel may be null; the fixed name then serves both the message and its title.
  const QString producto = contexto_.zel ? contexto_.zel->NombreProducto() : QStringLiteral("Velmora");
  if (Servicio<ServiciosAplicacion>()->EsUsuarioDEF(false)) {
    ServicioMensajes::MsgBox(TextoSinCredenciales(producto), vb::Information, producto);
    // Ends the DEF case here; otherwise the request to log in as DEF would follow the explanation.
    return;
  }
  ServicioMensajes::MsgBox(QStringLiteral("Para establecer las credenciales de usuario de Windows administrativo "
                                          "debe iniciar ") +
                               producto + QStringLiteral(" como el usuario DEF"),
                           vb::Exclamation, producto);
}
