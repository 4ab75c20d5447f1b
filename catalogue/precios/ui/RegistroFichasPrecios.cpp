#include "precios/ui/RegistroFichasPrecios.h"

#include "fichas/FabricaFichas.h"
#include "precios/ui/AperturaPrecioGeneral.h"
#include "precios/ui/frmEstablecerPrecio.h"
#include "precios/ui/frmPrecios.h"

void RegistrarFichasPrecios() {
  FabricaFichas::Registrar(frmPrecios::kFicha, [](qint32) -> FichaRegistro* { return new frmPrecios; });
  // "Establecer un precio general": one price of the item in the
  // inventories the user ticks.
  AperturaPrecioGeneral::Instalar([](const QString& idItem, QWidget* dueno) {
    frmEstablecerPrecio w(nullptr, dueno);
    if (!w.LlenarFormOK(idItem)) return false;
    w.exec();
    return true;
  });
}
