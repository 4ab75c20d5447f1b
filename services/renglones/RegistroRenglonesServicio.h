#pragma once

// What the service lines offer the other floors, installed once at
// start-up: the line collection of service orders for the sales floor
// (IFabricaRenglonesOrdenServicio) and the service lines of each sale
// (IEditorRenglonServicio), and the price a sale line gives the service
// line it bills (ServiciosPrecioRenglonServicio). The line editor is the windows'
// library's to install (IEditorLineaServicio).
class RegistroRenglonesServicio {
 public:
  static void Instalar();
  static void Retirar();
};
