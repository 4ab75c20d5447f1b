#pragma once
#include "RegistroServicios.h"

#include <QString>

class QWidget;

// What the web-shop server administration tells the start page: the last
// exchange batch received from the web shop and a transmission in progress
// from a shop or cloud point. Both are plain text (lines separated by line
// breaks); the start page escapes them before they go into its markup.
// Until that part is installed this installation is no web-exchange server,
// so neither applies and both are empty.
class ServiciosServidorWeb {
 public:
  virtual ~ServiciosServidorWeb() = default;

  // clsVWEB.TextoUltimoLoteRecibido: number, date and days since the last
  // batch; empty when it does not apply here.
  virtual QString TextoUltimoLoteRecibido() { return {}; }
  // clsVWEB.TextoSesionActiva: the notice of a session of a point of the
  // current company and branch; empty when there is none.
  virtual QString TextoSesionActiva() { return {}; }
  // frmVWEBSelectorPuntos.PrepararPuntoListadePrecios and its window, modal
  // over dueno: the price lists a point takes. Until that part is installed
  // the user is told it is not available; false when nothing was shown.
  virtual bool AsignarListasDePreciosPunto(const QString& idPunto, QWidget* dueno);
  // basVWEB.SeleccionarPuntosItem: on the web-exchange server, lets the user
  // choose the points that publish the item. Elsewhere there is nothing to
  // choose, so by default nothing is shown; false when nothing was chosen.
  virtual bool SeleccionarPuntosItem(const QString& idItem, QWidget* dueno) { return false; }
};
