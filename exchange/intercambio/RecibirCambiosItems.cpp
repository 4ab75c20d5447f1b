#include "intercambio/RecibirCambiosItems.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "intercambio/EntornoSincronizacionXML.h"
#include "intercambio/RespuestasTransaccion.h"
#include "intercambio/SincronizacionXML.h"

void RecibirCambiosItems::Registrar(SincronizacionXML& r) {
  r.RegistrarManejador(QStringLiteral("Recibir Cambios Recientes en Items"), &RecibirCambiosItems::Ejecutar);
}

bool RecibirCambiosItems::Ejecutar(SincronizacionXML& r) {
  qint32 cantidad = 0;
  if (!r.Entorno().PrecargarDatosIniciales(r, true, cantidad, true)) return false;
  const pugi::xml_node lista = r.Raiz().child("itemsmodificados");
  if (!lista) {
    r.AgregarLineaProceso(QStringLiteral("La respuesta no trae la lista de artículos modificados."), true);
    return false;
  }
  int maximo = 0;
  for (pugi::xml_node n = lista.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element) ++maximo;
  r.IniciarProgreso(1, maximo, false);
  for (pugi::xml_node n = lista.first_child(); n; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    r.AvanzarProgreso(1, true);
    const QString codigo = QString::fromUtf8(n.child_value());
    if (!Servicio<ServiciosSeguridad>()->RegistrarEvento(
            kTipoEvento, CodigoEvento(), QStringLiteral("Artículo guardado desde VelmoraWeb: ") + codigo, 0, codigo, 0,
            &r.DB())) {
      r.AgregarLineaProceso(QStringLiteral("No se pudo registrar el evento del artículo ") + codigo, true);
      return false;
    }
    if (!RespuestasTransaccion::RegistrarRespuestaTransaccion(r, TipoRespuesta(), 1, 0, codigo)) {
      r.AgregarLineaProceso(QStringLiteral("No se pudo registrar la respuesta del artículo ") + codigo, true);
      return false;
    }
  }
  return true;
}
