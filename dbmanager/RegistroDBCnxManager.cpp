#include "RegistroDBCnxManager.h"

#include "EstadoDBCnxManager.h"
#include "clsZelVuzazir.h"
#include "mensajes/ServicioMensajes.h"

namespace {
const QString kFuente = QStringLiteral("Sistema");
}

void RegistroDBCnxManager::RegistrarError(const QString& resumen, const QString& detalle, bool mostrar) {
  auto& estado = EstadoDBCnxManager::actual();
  const QString texto = detalle.isEmpty() ? resumen : resumen + QStringLiteral("\r\n") + detalle;
  estado.Vuzazir().Eventos_RegistrarMensaje(1, texto, kFuente);
  if (mostrar) ServicioMensajes::MsgBox(texto, vb::Critical, estado.NombreProducto);
}

void RegistroDBCnxManager::RegistrarInformacion(const QString& texto) {
  EstadoDBCnxManager::actual().Vuzazir().Eventos_RegistrarMensaje(4, texto, kFuente);
}
