/*
 * Connects the web shop windows to the rest of the program. Instalar hands VentanasServidorWeb the
 * functions that open its windows, and registers the options page and the item form's factory, so
 * callers can go through those registrations. The other two functions do their work directly: one
 * fills a combo with points, the other runs the catalogue editor modally on the application's
 * database.
 */
#include "servidorweb/ui/basVWEBVentanas.h"

#include <QComboBox>

#include "clsDB.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"
#include "touch/ui/frmPos03.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/EntornoSincronizacionCliente.h"
#include "intercambio/SincronizacionXML.h"
#include "intercambio/ui/frmSincronizacionXML.h"
#include "nucleo/Core.h"
#include "servidorweb/VentanasServidorWeb.h"
#include "servidorweb/basVWEB.h"
#include "servidorweb/ui/PaginaServidorCloudVWEB.h"
#include "servidorweb/ui/frmItemsB2B.h"
#include "servidorweb/ui/frmPedidoVWEB.h"
#include "servidorweb/ui/frmVWEBClaveDEF.h"
#include "servidorweb/ui/frmVWEBConexionesPendientes.h"
#include "servidorweb/ui/frmVWEBEntregaItems.h"
#include "servidorweb/ui/frmVWEBSelectorPuntos.h"
#include "fichas/FabricaFichas.h"

void basVWEBVentanas::LlenarComboPuntos(QComboBox* combo, bool soloRecibenPedidosInventario, clsDB* db) {
  if (!combo) return;
  combo->clear();
  // A null db means the application's own database; if there is none either, the combo ends up
  // with only the choose entry.
  if (!db) db = Core::BaseDatosAplicacion();
  if (db)
    for (const basVWEB::EntradaPunto& p : basVWEB::PuntosCombo(*db, soloRecibenPedidosInventario))
      combo->addItem(p.texto, p.idPunto);
  // Inserted last at position 0, with an empty id as its data, so two points give three entries
  // and the first point sits at index 1.
  combo->insertItem(0, basVWEB::TextoSeleccionar(), QString());
  combo->setCurrentIndex(0);
}

bool basVWEBVentanas::EditarCatalogo(const QString& idAmbiente, QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  frmPos03 pos(nullptr, db, dueno);
  if (!pos.LlenarCodigo()) {
    ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(10006), vb::Exclamation, pos.windowTitle());
    return false;
  }
  // This editing instance keeps a saved size and position of its own.
  const char* tag = ZelC_ConfiguracionesVentana::kPropiedadTag;
  // Changed before CargarVentana gets the window; a tag "X" becomes "X_1".
  pos.setProperty(tag, pos.property(tag).toString() + QStringLiteral("_1"));
  ZelC_ConfiguracionesVentana::CargarVentana(&pos);
  // The window tells why when the user may not edit the panels.
  if (!pos.ModoEditarVWEB(idAmbiente)) return false;
  // exec waits until the window closes. True means the editor was opened, whatever the user did in
  // it.
  pos.exec();
  return true;
}

void basVWEBVentanas::Instalar() {
  // The web shop's server role is switched on the options window.
  PaginaServidorCloudVWEB::Instalar();
  VentanasServidorWeb::RegistrarEditorCatalogo(&basVWEBVentanas::EditarCatalogo);
  VentanasServidorWeb::RegistrarClaveDEF(&frmVWEBClaveDEF::Mostrar);
  VentanasServidorWeb::RegistrarConexionesPendientes(&frmVWEBConexionesPendientes::Mostrar);
  VentanasServidorWeb::RegistrarPedidosWeb(&frmPedidoVWEB::Mostrar);
  VentanasServidorWeb::RegistrarSelectorPuntos(&frmVWEBSelectorPuntos::PublicarItem);
  VentanasServidorWeb::RegistrarListasPreciosPunto(&frmVWEBSelectorPuntos::AsignarListasPunto);
  VentanasServidorWeb::RegistrarEntregaItems(&frmVWEBEntregaItems::Mostrar);
  FabricaFichas::Registrar(frmItemsB2B::kFicha, [](qint32) -> FichaRegistro* { return new frmItemsB2B; });
  // The database and the session's context are looked up at each call, not at installation.
  // contexto and entorno are declared before respuesta, so they are still alive when it is
  // destroyed.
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
