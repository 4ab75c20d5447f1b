// The exchange of goods at the same price handed to the inventory's own
// exchange when one is installed: the first line's item unit and warehouse
// come in, the second's go out, in the first line's quantity, and the sale
// side posts nothing itself.
#include <gtest/gtest.h>

#include "DocumentoEntradaSalida.h"
#include "FalsosPrecios.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosCambioMercancia.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "clsDB.h"
#include "lineas/clsRenglonFactura.h"
#include "precios/CambioMercanciaVenta.h"

namespace {

// Takes the place of the inventory's exchange and writes each call as one string: the item, unit
// and warehouse coming in, those going out, then the quantity. A single comparison so checks both
// sides, their order and the number of calls.
struct CambioAnotado : ServiciosCambioMercancia {
  QStringList llamadas;
  QString error;
  bool CambiarMercanciaMismoPrecio(const Lado& entra, const Lado& sale, const Monto& cantidad, QWidget*, clsDB&,
                                   QString& e) override {
    llamadas << entra.idItem + u'/' + entra.idUnidad + u'/' + entra.idDeposito + u' ' + sale.idItem + u'/' +
                    sale.idUnidad + u'/' + sale.idDeposito + u' ' + cantidad.toString();
    // The result follows from the text: an empty error accepts the exchange, any other refuses it
    // and is handed back as the reason.
    e = error;
    return error.isEmpty();
  }
};

// Accepts and counts each posting asked of it, so a count of 0 shows that the sale side posted
// nothing itself.
struct PosteoDirecto : ServiciosEntradaSalidaInventario {
  int llamadas = 0;
  bool ValidarEntradaSalidaInventario(DocumentoEntradaSalida&, QWidget*, clsDB&, QString&, QString&) override {
    ++llamadas;
    return true;
  }
};

class CambioMercanciaInventarioVenta : public ::testing::Test {
 protected:
  MensajesGuionados mensajes;
  CambioAnotado cambio;
  PosteoDirecto posteo;
  clsRenglonFactura lineas;
  clsDB db;
  void SetUp() override {
    // The services lent are members of the fixture, so TearDown must withdraw both before they are
    // destroyed; otherwise a later test could reach a dead object.
    PrestarServicio<ServiciosCambioMercancia>(&cambio);
    PrestarServicio<ServiciosEntradaSalidaInventario>(&posteo);
  }
  void TearDown() override {
    PrestarServicio<ServiciosCambioMercancia>(nullptr);
    PrestarServicio<ServiciosEntradaSalidaInventario>(nullptr);
  }
  void Agregar(const char* item, const char* unidad, const char* deposito, const char* cant) {
    LineaVenta l;
    l.idItem = QString::fromLatin1(item);
    l.Descripcion = QStringLiteral("ARTICULO ") + l.idItem;
    l.idUnidad = QString::fromLatin1(unidad);
    l.idDeposito = QString::fromLatin1(deposito);
    // One price for each line added, so the same-price condition is met and the tests differ only
    // in item, unit, warehouse and quantity.
    l.PrecioUnitario = M("10");
    l.Cant = M(cant);
    bool condensar = false;
    lineas.AgregarLinea(l, condensar);
  }
};

TEST_F(CambioMercanciaInventarioVenta, ElInventarioHaceElCambio) {
  // The quantities differ on purpose: the 2.5 in the expected string can only come from the first
  // line, since the second holds 7.
  Agregar("A", "UND", "TIENDA", "2.5");
  Agregar("B", "CJ", "PRINCIPAL", "7");
  mensajes.responder(vb::Yes);
  ASSERT_TRUE(CambioMercanciaVenta(lineas, db).CambiarMercanciaMismoPrecio(nullptr));
  EXPECT_EQ(cambio.llamadas, QStringList{QStringLiteral("A/UND/TIENDA B/CJ/PRINCIPAL 2.5")});
  EXPECT_EQ(posteo.llamadas, 0);
  EXPECT_EQ(mensajes.ultima().texto, "Cambio registrado con éxito");
}

TEST_F(CambioMercanciaInventarioVenta, UnCambioRechazadoDiceElMotivoSiLoHay) {
  Agregar("A", "UND", "TIENDA", "1");
  Agregar("B", "UND", "TIENDA", "1");
  cambio.error = QStringLiteral("No hay existencia suficiente del artículo B");
  mensajes.responder(vb::Yes);
  EXPECT_FALSE(CambioMercanciaVenta(lineas, db).CambiarMercanciaMismoPrecio(nullptr));
  EXPECT_EQ(mensajes.ultima().texto, cambio.error);
  EXPECT_EQ(posteo.llamadas, 0);
  // Without the inventory's exchange the sale side posts the two lines.
  PrestarServicio<ServiciosCambioMercancia>(nullptr);
  mensajes.responder(vb::Yes);
  EXPECT_TRUE(CambioMercanciaVenta(lineas, db).CambiarMercanciaMismoPrecio(nullptr));
  // One call carries both lines. The error text is still set in the withdrawn exchange, so success
  // also shows that it was not consulted.
  EXPECT_EQ(posteo.llamadas, 1);
}

}  // namespace
