// The keyboard point of sale's screen (offscreen): every control the other
// parts of the window and the tests reach by name is there.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>

#include "PaisDePrueba.h"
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

// The screen's first note asks the ids the company's country finds a
// customer by: Mexico's customers are found by their RFC, no cédula.
TEST(frmPos01Controles, LaNotaDeUnaVentaNuevaPideLasIdentificacionesDelPais) {
  const std::pair<const char*, const char*> casos[] = {
      {"VE", "Tipee el número de cédula, RIF o nombre"}, {"DO", "Tipee el número de cédula, RNC o nombre"},
      {"MX", "Tipee el número de RFC o nombre"},          {"CO", "Tipee el número de cédula, NIT o nombre"},
      {"PA", "Tipee el número de cédula, RUC o nombre"}};
  PaisDePrueba pais;
  for (const auto& [codigo, nota] : casos) {
    SCOPED_TRACE(codigo);
    pais.pais = QString::fromLatin1(codigo);
    frmPos01 f;
    const auto* intro = f.findChild<QLabel*>(QStringLiteral("lbIntro"));
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->text().contains(QString::fromUtf8(nota))) << intro->text().toStdString();
  }
}
