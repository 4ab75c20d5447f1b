// What the office sales window enables, locks and names from the sale it
// shows and the user's rights (offscreen, each engine).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "PruebaVentaOficina.h"

namespace {

class frmVentaEstados : public PruebaVentaOficina {
 protected:
  // A stored sale shown for viewing.
  static void mostrarGuardada(frmVenta& f, bool realizada, bool anulada) {
    EncabezadoVenta e = f.Venta().Encabezado();
    e.idVenta = 41;
    e.VentaRealizada = realizada;
    e.Anulado = anulada;
    f.Venta().Encabezado(e);
    f.Agregar(false);
    f.RepintarLineaVenta(f.LineaVacia, false, true);
  }
};

TEST_P(frmVentaEstados, TheValidateButtonAndTheIssueMenuFollowTheSale) {
  struct Caso {
    const char* nombre;
    bool validar;  // right 289
    bool componiendo;
    bool realizada, anulada;
    const char* boton;
    std::array<bool, 5> emitir;  // issue items 0, 2, 3, 4, 8
  };
  const Caso casos[] = {
      {"nueva con derecho", true, true, false, false, "&Validar", {false, false, true, true, false}},
      {"nueva sin derecho", false, true, false, false, "&Espera", {false, false, true, true, false}},
      {"validada", true, false, true, false, "Cuen&tas", {true, true, true, true, true}},
      {"anulada", true, false, true, true, "Cuen&tas", {false, true, false, false, true}},
      {"guardada sin validar", true, false, false, false, "&Validar", {false, false, true, true, false}},
      {"guardada, sin derecho", false, false, false, false, "Guardar", {false, false, true, true, false}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    entorno_->permisos = {frmVenta::kPermisoVentana, 471};
    if (c.validar) entorno_->permisos.insert(289);
    frmVenta& f = ventanaConVenta();
    if (!c.componiendo) mostrarGuardada(f, c.realizada, c.anulada);
    EXPECT_EQ(f.bValidar_->text(), QString::fromUtf8(c.boton));
    const std::array<qint32, 5> items{0, 2, 3, 4, 8};
    for (size_t i = 0; i < items.size(); ++i)
      EXPECT_EQ(f.mnuEmitirEmitir_[static_cast<size_t>(items[i])]->isEnabled(), c.emitir[i]) << "item " << items[i];
    // Exporting is always offered, issuing is always possible.
    EXPECT_TRUE(f.mnuEmitirEmitir_[6]->isEnabled());
    EXPECT_TRUE(f.bEmitir_->isEnabled());
    // Lines are removed and discounted only while composing.
    EXPECT_EQ(f.bElim_->isEnabled(), c.componiendo);
    EXPECT_EQ(f.bDescuento_->isEnabled(), c.componiendo);
    EXPECT_EQ(f.cmbItem_->isEnabled(), c.componiendo);
    // The entry strip shows while composing, the document panel otherwise.
    EXPECT_EQ(f.pbPanel_[0]->isVisible(), c.componiendo);
    EXPECT_EQ(f.pbPanel_[1]->isVisible(), !c.componiendo);
  }
}

TEST_P(frmVentaEstados, TheLineMenuOffersEditingWhileComposingAndTheCostOnAStoredSale) {
  struct Caso {
    const char* nombre;
    bool componiendo;
    bool categoria;  // right 335
    bool precio, costo, cambiarCategoria;
  };
  const Caso casos[] = {
      {"componiendo", true, false, true, false, true},
      {"guardada", false, false, false, true, false},
      {"guardada con 335", false, true, false, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    entorno_->permisos = {frmVenta::kPermisoVentana, 471};
    if (c.categoria) entorno_->permisos.insert(frmVenta::kPermisoCambiarCategoria);
    frmVenta& f = ventanaConVenta();
    if (!c.componiendo) mostrarGuardada(f, true, false);
    menus.clear();
    f.rpVenta_MenuContextual(QPoint());
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(f.mnuEditarEstablecerPrecio_->isEnabled(), c.precio);
    EXPECT_EQ(f.mnuEditarEstablecerDescuento_->isEnabled(), c.precio);
    EXPECT_EQ(f.mnuEditarListaModificar_[0]->isEnabled(), c.precio);
    EXPECT_EQ(f.mnuEditarEstablecerCosto_->isEnabled(), c.costo);
    EXPECT_EQ(f.mnuEditarCambiarCategoria_->isEnabled(), c.cambiarCategoria);
    // The description item waits for a line with its own description.
    EXPECT_FALSE(f.mnuEditarListaModificar_[3]->isEnabled());
  }
}

// In the currency view the discount box is closed and left out of the
// tab order; the header's foreign mode shows a discount of 0.
TEST_P(frmVentaEstados, TheCurrencyViewClosesTheDiscountBox) {
  frmVenta& f = conLinea("50");
  f.LineaActual.DescuentoUnitario = Monto(5);
  f.RepintarLineaVenta(f.LineaActual, true, false);
  EXPECT_TRUE(f.txtDescuento_->isEnabled());
  EXPECT_EQ(f.txtDescuento_->text(), QStringLiteral("5.00"));
  f.MostrarDivisa = true;
  EncabezadoVenta e = f.Venta().Encabezado();
  e.ModoMostrarDivisa = 1;
  f.Venta().Encabezado(e);
  f.LineaActual.Ext_PrecioUnitario = Monto(2);
  f.RepintarLineaVenta(f.LineaActual, true, false);
  EXPECT_FALSE(f.txtDescuento_->isEnabled());
  EXPECT_EQ(f.txtDescuento_->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(f.txtDescuento_->text(), QStringLiteral("0.00"));
  EXPECT_EQ(f.txtPU_->text(), QStringLiteral("2.00"));
}

// The document learns whether the invoice was issued: an issue that did
// not happen is not reported as done.
TEST_P(frmVentaEstados, IssuingTheInvoiceAnswersWhatHappened) {
  frmVenta& f = ventanaConVenta();
  EXPECT_FALSE(static_cast<IVentanaVenta&>(f).EmitirFacturaDeVenta(false));
}

// Without a replacement the buttons' menus open modally by themselves, as
// the program shows them: the issue menu of a sale being composed, the
// review menu.
TEST_P(frmVentaEstados, TheButtonMenusOpenUnderTheirButtonsByThemselves) {
  frmVenta& f = ventanaConVenta();
  f.MostrarMenu = nullptr;
  const struct {
    const char* que;
    QMenu* menu;
    std::function<void()> pulsar;
  } casos[] = {
      {"Emitir", f.mnuEmitir_, [&f] { f.bEmitir_Click(); }},
      {"Revisar", f.mnuRevisar_, [&f] { f.bAbrir_Click(); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    QWidget* abierto = nullptr;
    // The menu is modal: it is looked at and closed from the event loop.
    QTimer::singleShot(0, [&] {
      abierto = QApplication::activePopupWidget();
      if (abierto) abierto->close();
    });
    c.pulsar();
    EXPECT_EQ(abierto, c.menu);
  }
}

VELMORA_EN_CADA_MOTOR(frmVentaEstados);

}  // namespace
