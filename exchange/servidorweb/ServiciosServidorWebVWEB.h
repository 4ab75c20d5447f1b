#pragma once
#include "ServiciosServidorWeb.h"

// The start page's notices and item publishing of the web-shop server,
// answered by the start-up's clsVWEB instance (empty texts while there is
// none). Installed by the program.
class ServiciosServidorWebVWEB : public ServiciosServidorWeb {
 public:
  static void Instalar();

  QString TextoUltimoLoteRecibido() override;
  QString TextoSesionActiva() override;
  bool AsignarListasDePreciosPunto(const QString& idPunto, QWidget* dueno) override;
  bool SeleccionarPuntosItem(const QString& idItem, QWidget* dueno) override;
};
