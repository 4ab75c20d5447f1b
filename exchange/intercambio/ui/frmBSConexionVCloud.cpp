#include "intercambio/ui/frmBSConexionVCloud.h"

#include <vector>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosVentanasModulos.h"
#include "clsDB.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/EntornoSincronizacionCliente.h"
#include "intercambio/SincronizacionXML.h"
#include "intercambio/basConexionAutomaticaVWEB.h"
#include "intercambio/ui/frmSincronizacionXML.h"
#include "nucleo/Core.h"

namespace {
// Laid out in twips, as the other backstage pages.
constexpr int kIzquierda = 240;
constexpr int kFilas[] = {780, 2160};
constexpr int kAncho = 5055;
constexpr int kAlto = 1215;

ElementoPaginaBackstage elemento(const char* nombre, const char* titulo, const char* descripcion, const char* icono,
                              int fila) {
  ElementoPaginaBackstage e;
  e.nombre = QString::fromUtf8(nombre);
  e.titulo = QString::fromUtf8(titulo);
  e.descripcion = QString::fromUtf8(descripcion);
  e.icono = QString::fromUtf8(icono);
  e.izquierda = kIzquierda;
  e.arriba = kFilas[fila];
  e.ancho = kAncho;
  e.alto = kAlto;
  return e;
}
}  // namespace

frmBSConexionVCloud::frmBSConexionVCloud(QWidget* parent)
    : frmPaginaBackstage(QStringLiteral("Conexion VelmoraCloud"), parent) {
  setObjectName(QStringLiteral("frmBSConexionVCloud"));
  const std::vector<ElementoPaginaBackstage> elementos = {
      elemento("bIniciarConexion", "Iniciar Conexión al Servidor Central",
            "Utilice este botón para iniciar manualmente una conexión con el servidor VelmoraCloud y así descargar "
            "los cambios más recientes del mismo.",
            "network-connect", 0),
      elemento("bCargarFueraDeLinea", "Cargar desde Archivo de Transporte",
            "Permite recibir información empaquetada en un archivo de transporte previamente descargado del "
            "servidor VelmoraCloud.",
            "document-open", 1),
  };
  construirBotones(elementos, [this](int i) {
    if (i == 0)
      bIniciarConexion_Click();
    else
      bCargarFueraDeLinea_Click();
  });
}

void frmBSConexionVCloud::bIniciarConexion_Click() {
  const typeDatosCompania d = Servicio<ServiciosCompania>()->DatosCompania();
  basConexionAutomaticaVWEB::EjecutarTransmisionSegundoPlano(true, QStringLiteral("/reportarventas"), d.idCompania);
}

void frmBSConexionVCloud::bCargarFueraDeLinea_Click() {
  // Under its right, as from the point-of-sale hub.
  Servicio<ServiciosVentanasModulos>()->AbrirArchivoFueraDeLinea(this);
}
