// The keyboard point of sale's screen (offscreen): every control the other
// parts of the window and the tests reach by name is there.
#include <gtest/gtest.h>

#include <QMenu>

#include "pos01/ui/frmPos01.h"

TEST(frmPos01Controles, EveryControlOfTheScreenHasItsName) {
  frmPos01 f;
  for (const char* nombre :
       {"cmbCodigo", "txtNombreCliente", "bAbrirCliente", "cmbVendedor", "cmbDeposito", "bFijarDeposito", "lblTotal",
        "rpVenta", "lbIntro", "cmbItem", "txtCantidad", "txtDescuento", "txtPU", "txtImporte", "txtDescripcion",
        "bAgregar", "pbTotales", "txtSubTotal", "txtDescuentoTotal", "txtNeto", "txtImpuesto", "txtTotalPagar",
        "txtRetenciones", "bRetenciones", "lblRenglones", "lblPiezas", "chkAnulado", "bSeriales", "bAnular",
        "bDescuento", "bAbrir", "bEmitir", "bValidar", "bArticulo", "bElim", "bCancelar", "mnuEditarLista",
        "mnuDescuento", "mnuRevisar"}) {
    SCOPED_TRACE(nombre);
    EXPECT_NE(f.findChild<QObject*>(QString::fromLatin1(nombre)), nullptr);
  }
  EXPECT_EQ(f.findChildren<QObject*>(QStringLiteral("lblNumeracion")).size(), 2);
  EXPECT_EQ(f.findChildren<QObject*>(QStringLiteral("pbPanel")).size(), 2);
}
