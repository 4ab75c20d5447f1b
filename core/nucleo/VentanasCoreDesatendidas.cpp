#include "nucleo/VentanasCoreDesatendidas.h"

#include <QDebug>

#include "mensajes/ServicioMensajes.h"
#include "nucleo/ModeloPedirLista.h"
#include "ServicioVecino.h"

bool VentanasCoreDesatendidas::MostrarPedirLista(ModeloPedirLista& lista, const QString& caption,
                                                 const QString& prompt, bool permitirCancelar, bool) {
  qWarning().noquote() << "[sin atención]" << caption << ":" << prompt
                       << (permitirCancelar ? QStringLiteral("-> cancelado") : QStringLiteral("-> ") + lista.Respuesta());
  return !permitirCancelar;
}

QString VentanasCoreDesatendidas::PedirDescripcion(const QString& texto, const QString& titulo, qint32, QWidget*,
                                                   bool) {
  qWarning().noquote() << "[sin atención]" << titulo << ": texto sin cambios";
  return texto;
}

void VentanasCoreDesatendidas::MostrarMensaje(const QString& texto, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Information, titulo);
}

bool VentanasCoreDesatendidas::AbrirOpcionesSistema(QWidget*) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de Opciones del Sistema"));
}
