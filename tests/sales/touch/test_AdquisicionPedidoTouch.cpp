/*
 * Checks that an acquired order's customer ends up both in the sale and in the window's own
 * variable, and that neither changes when nothing is acquired. Each sale starts with customer DEF,
 * so C-PEDIDO can only have come from the shop double. The plain interface serves as the case of
 * an installation without a shop.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MensajesGuionados.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/clsRenglonFactura.h"
#include "touch/AdquisicionPedidoTouch.h"
#include "touch/IAdquisicionPedidoVenta.h"
#include "venta/EntornoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// A shop whose order names its own customer.
class TiendaDePrueba : public IAdquisicionPedidoVenta {
 public:
  bool hay = true;
  bool AdquirirPedido(clsRegistroVenta& venta) override {
    if (!hay) return false;
    // The header is changed in a copy, so it has to be handed back to the sale to take effect.
    EncabezadoVenta e = venta.Encabezado();
    e.idCliente = QStringLiteral("C-PEDIDO");
    venta.Encabezado(e);
    return true;
  }
};

std::unique_ptr<clsRegistroVenta> venta() {
  auto v = std::make_unique<clsRegistroVenta>(std::make_shared<EntornoVenta>(), [] {
    return std::make_unique<clsRenglonFactura>(std::make_shared<ImpuestoLineasPorClase>(Monto(), Monto(), Monto()));
  });
  v->Limpiar();
  EncabezadoVenta e = v->Encabezado();
  e.idCliente = QStringLiteral("DEF");
  v->Encabezado(e);
  return v;
}

}  // namespace

// The acquired order keeps its customer; the window takes it.
TEST(AdquisicionPedidoTouch, ElClienteDelPedidoSeConserva) {
  TiendaDePrueba t;
  auto v = venta();
  QString cliente = QStringLiteral("DEF");
  ASSERT_TRUE(AdquisicionPedidoTouch::Adquirir(t, *v, cliente));
  EXPECT_EQ(v->Encabezado().idCliente, QStringLiteral("C-PEDIDO"));
  EXPECT_EQ(cliente, QStringLiteral("C-PEDIDO"));

  t.hay = false;
  auto w = venta();
  // Differs from the sale's DEF on purpose: copying the sale's customer in spite of the refusal
  // would turn C1 into DEF.
  QString otro = QStringLiteral("C1");
  EXPECT_FALSE(AdquisicionPedidoTouch::Adquirir(t, *w, otro));
  EXPECT_EQ(otro, QStringLiteral("C1"));
  EXPECT_EQ(w->Encabezado().idCliente, QStringLiteral("DEF"));
}

TEST(AdquisicionPedidoTouch, SinTiendaNoEstaDisponible) {
  // Stands before the call so that the message raised by it is recorded.
  MensajesGuionados m;
  IAdquisicionPedidoVenta sinTienda;
  auto v = venta();
  QString cliente = QStringLiteral("DEF");
  EXPECT_FALSE(AdquisicionPedidoTouch::Adquirir(sinTienda, *v, cliente));
  ASSERT_EQ(m.preguntas().size(), 1u);
  EXPECT_TRUE(m.ultima().texto.endsWith(QStringLiteral("no está disponible en esta instalación.")));
}
