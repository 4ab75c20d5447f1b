// The validation of a sale linked to a web-shop order: the order is
// checked before anything about the payment is decided, and its answer
// decides whether the payment is asked like for any sale or the order
// carries it (the sale then goes to the receivable, with no question).
#include <gtest/gtest.h>

#include <memory>

#include "FalsosVenta.h"
#include "MensajesGuionados.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "venta/IPedidoWebVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// The check, from the test: whether the order carries the payment, or the
// link was dropped (an order gone, or a sale made independent), or a stop.
struct PedidoWebFalso : IPedidoWebVenta {
  Bitacora* log = nullptr;
  enum class Respuesta { PagaElPedido, Independiente, Detener } respuesta = Respuesta::PagaElPedido;
  Monto totalVisto;
  bool VerificarPedidoWebVenta(EncabezadoVenta& e, const Monto& granTotal, bool& pedirPago, bool& pedidoWeb,
                               QString& motivo) override {
    if (log) (*log)(QStringLiteral("pedido ") + e.ecPedido);
    totalVisto = granTotal;
    switch (respuesta) {
      case Respuesta::PagaElPedido:
        pedirPago = false;
        pedidoWeb = true;
        e.MontoPagadoPedido = Monto(5);
        return true;
      case Respuesta::Independiente:
        e.ecPedido.clear();
        return true;
      case Respuesta::Detener:
        motivo = QStringLiteral("pedido ilegible");
        return false;
    }
    return false;
  }
};

qint32 Elegir(bool t, qint32 n, qint32 pre, const QString& titulo, const QString& a, const QString& b,
              const QString& c, const QString& d) {
  return OpcionesGuionadas::Elegir(t, n, pre, titulo, a, b, c, d);
}

class ValidarPedidoWeb : public ::testing::Test {
 protected:
  void SetUp() override {
    pedido.log = &log;
    posteo.log = &log;
    OpcionesGuionadas::respuestas.clear();
    OpcionesGuionadas::preguntas.clear();
    DialogosInstalados::InstalarOpciones(&Elegir);
    PrestarServicio<IPosteoVenta>(&posteo);
    PrestarServicio<ServiciosValidacionVenta>(&servicios);
    PrestarServicio<IDialogosVenta>(&dialogos);
    PrestarServicio<IPedidoWebVenta>(&pedido);
    entorno->conceder({176, 174, 409, 458});
    venta = std::make_unique<clsRegistroVenta>(entorno, [] {
      return std::make_unique<clsRenglonFactura>(
          std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31")));
    });
    bool condensar = false;
    venta->Renglones().AgregarLinea(Linea("A", "2", "10"), condensar);
  }
  void TearDown() override {
    PrestarServicio<IPosteoVenta>(nullptr);
    PrestarServicio<ServiciosValidacionVenta>(nullptr);
    PrestarServicio<IDialogosVenta>(nullptr);
    PrestarServicio<IPedidoWebVenta>(nullptr);
    DialogosInstalados::InstalarOpciones(nullptr);
  }
  void Vincular(const char* pedidoEc) {
    EncabezadoVenta e = venta->Encabezado();
    e.ecPedido = QString::fromLatin1(pedidoEc);
    venta->Encabezado(e);
  }
  bool Validar(bool contado = false) {
    bool agregar = true, cobroAdelantado = false, preguntarModalidad = true;
    mensajes.responder(vb::OK);
    return venta->ValidarNuevaVenta(pagos, ventana, agregar, true, contado, true, cobroAdelantado,
                                    preguntarModalidad, false);
  }

  Bitacora log;
  std::shared_ptr<EntornoFalso> entorno = std::make_shared<EntornoFalso>();
  PosteoFalso posteo;
  ServiciosValidacionFalsos servicios;
  DialogosFalsos dialogos;
  PedidoWebFalso pedido;
  MensajesGuionados mensajes;
  VentanaGrabadora ventana;
  PagosVenta pagos;
  std::unique_ptr<clsRegistroVenta> venta;
};

TEST_F(ValidarPedidoWeb, ElPedidoQuePagaLlevaLaVentaALaCuentaSinPreguntarElPago) {
  Vincular("W-9");
  // Even from the cash key: the order carries the payment.
  ASSERT_TRUE(Validar(true));
  ASSERT_EQ(posteo.solicitudes.size(), 1u);
  const SolicitudPosteoVenta& s = posteo.solicitudes[0];
  EXPECT_FALSE(s.Contado);
  EXPECT_EQ(s.Encabezado.ecPedido, QStringLiteral("W-9"));
  EXPECT_EQ(s.Encabezado.MontoPagadoPedido, Monto(5));
  EXPECT_TRUE(OpcionesGuionadas::preguntas.isEmpty()) << "the sale's modality was asked";
  EXPECT_EQ(log.pasos.value(0), QStringLiteral("pedido W-9"));
  // The order is compared with the total the window shows.
  EXPECT_EQ(pedido.totalVisto, venta->TotalesVentaParaRepintar().Total);
}

// A sale made independent of its order is paid like any other: its
// modality and its payment are asked, and the posting gets no order.
TEST_F(ValidarPedidoWeb, LaVentaIndependienteDelPedidoPideSuPago) {
  Vincular("W-9");
  pedido.respuesta = PedidoWebFalso::Respuesta::Independiente;
  OpcionesGuionadas::respuestas = {1};
  ASSERT_TRUE(Validar());
  ASSERT_EQ(OpcionesGuionadas::preguntas.size(), 1);
  EXPECT_TRUE(OpcionesGuionadas::preguntas[0].startsWith(QStringLiteral("Seleccione Modalidad de Venta")));
  ASSERT_EQ(posteo.solicitudes.size(), 1u);
  EXPECT_TRUE(posteo.solicitudes[0].Contado);
  EXPECT_TRUE(posteo.solicitudes[0].Encabezado.ecPedido.isEmpty());
}

TEST_F(ValidarPedidoWeb, UnPedidoQueDetieneNoGuardaYDiceElPorque) {
  Vincular("W-9");
  pedido.respuesta = PedidoWebFalso::Respuesta::Detener;
  mensajes.limpiar();
  EXPECT_FALSE(Validar());
  EXPECT_TRUE(posteo.solicitudes.empty());
  EXPECT_TRUE(OpcionesGuionadas::preguntas.isEmpty());
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_EQ(mensajes.preguntas()[0].texto, QStringLiteral("pedido ilegible"));
}

// Until the web area is installed a linked sale is never saved as if its
// order were settled.
TEST_F(ValidarPedidoWeb, SinLaTiendaInstaladaUnaVentaDePedidoNoSeGuarda) {
  PrestarServicio<IPedidoWebVenta>(nullptr);
  Vincular("W-9");
  mensajes.limpiar();
  EXPECT_FALSE(Validar());
  EXPECT_TRUE(posteo.solicitudes.empty());
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_TRUE(mensajes.preguntas()[0].texto.contains(QStringLiteral("no está disponible")));
}

TEST_F(ValidarPedidoWeb, UnaVentaSinPedidoNoLoConsulta) {
  OpcionesGuionadas::respuestas = {1};
  ASSERT_TRUE(Validar());
  EXPECT_FALSE(log.contiene(QStringLiteral("pedido ")));
  for (const QString& p : log.pasos) EXPECT_FALSE(p.startsWith(QStringLiteral("pedido"))) << p.toStdString();
}

}  // namespace
