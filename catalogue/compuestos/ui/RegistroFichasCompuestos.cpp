#include "compuestos/ui/RegistroFichasCompuestos.h"

#include "compuestos/ui/frmDetallesCompuesto.h"
#include "fichas/FabricaFichas.h"
#include "medidas/ui/frmReexpresarContenidoItem.h"
#include "nucleo/Core.h"

void RegistrarFichasCompuestos() {
  FabricaFichas::Registrar(frmDetallesCompuesto::kFicha, [](qint32) -> FichaRegistro* { return new frmDetallesCompuesto; });
  // A component's quantity may be typed as another content of the item
  // (50 ml out of a bottle of 1 l).
  frmDetallesCompuesto::EstablecerReexpresion(
      [](QWidget* dueno, const QString& idItem, Monto& factor, QString& etiqueta) {
        clsDB* db = Core::BaseDatosAplicacion();
        return db && frmReexpresarContenidoItem::ReexpresarContenidoItem(*db, dueno, idItem, factor, etiqueta);
      });
}
