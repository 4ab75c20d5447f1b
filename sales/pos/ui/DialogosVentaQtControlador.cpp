// The dialogs of the sale controller's validation.
#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "nucleo/Core.h"
#include "pos/ui/DialogosVentaQt.h"

// The choice lands in a local first, so a cancelled picker or an empty code answers false and
// leaves idVendedor as it came. The given query fills the list and DEF is the starting code.
bool DialogosVentaQt::PedirVendedor(const QString& sqlVendedores, QString& idVendedor) {
  ServiciosBusquedaFichas::PeticionElemento p;
  p.campoClave = QStringLiteral("idPersonal");
  p.sqlLlenar = sqlVendedores;
  p.titulo = Core::CargarTextoRecurso(35115);
  p.prompt = Core::CargarTextoRecurso(37024);
  p.codigoInicial = QStringLiteral("DEF");
  QString codigo;
  if (!Servicio<ServiciosBusquedaFichas>()->FormPedirElemento(p, codigo) || codigo.isEmpty()) return false;
  idVendedor = codigo;
  return true;
}
