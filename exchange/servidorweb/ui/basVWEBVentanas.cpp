#include "servidorweb/ui/basVWEBVentanas.h"

#include <QComboBox>

#include "clsDB.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/EntornoSincronizacionCliente.h"
#include "intercambio/SincronizacionXML.h"
#include "intercambio/ui/frmSincronizacionXML.h"
#include "nucleo/Core.h"
#include "servidorweb/VentanasServidorWeb.h"
#include "servidorweb/basVWEB.h"

void basVWEBVentanas::LlenarComboPuntos(QComboBox* combo, bool soloRecibenPedidosInventario, clsDB* db) {
  if (!combo) return;
  combo->clear();
  if (!db) db = Core::BaseDatosAplicacion();
  if (db)
    for (const basVWEB::EntradaPunto& p : basVWEB::PuntosCombo(*db, soloRecibenPedidosInventario))
      combo->addItem(p.texto, p.idPunto);
  combo->insertItem(0, basVWEB::TextoSeleccionar(), QString());
  combo->setCurrentIndex(0);
}

void basVWEBVentanas::Instalar() {
  VentanasServidorWeb::RegistrarArchivoFueraDeLinea([](QWidget* dueno) {
    clsDB* db = Core::BaseDatosAplicacion();
    if (!db) return false;
    const ContextoConexionVWEB contexto = ContextoConexionVWEB::DeLaSesion(*db);
    EntornoSincronizacionCliente entorno(*db, contexto);
    SincronizacionXML respuesta(*db, entorno);
    respuesta.ModoExpreso = true;
    respuesta.CompaniaPunto = contexto.compania;
    respuesta.SedePunto = contexto.sede;
    respuesta.InventarioPunto = contexto.inventario;
    return frmSincronizacionXML::AbrirArchivoFueraDeLinea(respuesta, dueno);
  });
}
