// The point of sale's customer: the name beside the code, what a new code
// means in each state of the window, and the change of a shown stored
// sale's customer through its document, on each engine.
#include "MensajesGuionados.h"
#include "PruebaVentasPos.h"
#include "pos/ClienteVentaPos.h"
#include "venta/clsRegistroVenta.h"

namespace {

using Efecto = ClienteVentaPos::Efecto;

class ClientePos : public PruebaVentasPos {
 protected:
  Instalado<ServiciosSeguridad, SeguridadPos> seguridad_;
  MensajesGuionados mensajes_;
};

TEST_P(ClientePos, TheNameIsTheCustomersOrNothing) {
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('SIN', NULL)");
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('O''K', 'COMILLA')");
  ClienteVentaPos c(db_);
  EXPECT_EQ(c.NombreCliente(QStringLiteral("C2")), "DOS");
  EXPECT_EQ(c.NombreCliente(QStringLiteral("O'K")), "COMILLA");
  EXPECT_EQ(c.NombreCliente(QStringLiteral("SIN")), "");
  EXPECT_EQ(c.NombreCliente(QStringLiteral("NADIE")), "");
  EXPECT_EQ(c.NombreCliente(QString()), "");
}

TEST(EfectoClientePos, ANewCodeRefreshesASaleBeingEnteredAndChangesAShownStoredOne) {
  struct Caso {
    bool agregar, campoMostrar;
    qint32 idVenta;
    Efecto esperado;
  };
  const Caso casos[] = {
      {true, true, 0, Efecto::RefrescarVenta},    {true, true, 5, Efecto::RefrescarVenta},
      {false, true, 5, Efecto::CambiarGuardada},  {false, true, 0, Efecto::Ninguno},
      {false, false, 5, Efecto::Ninguno},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ClienteVentaPos::EfectoCambio(c.agregar, c.campoMostrar, c.idVenta), c.esperado)
        << c.agregar << c.campoMostrar << c.idVenta;
}

// The document holds the stored customer, name and stamp after a change,
// so a second change goes through; a refused one leaves it as it was.
TEST_P(ClientePos, TheShownSaleFollowsItsStoredCustomer) {
  const qint32 id = venta({});
  clsRegistroVenta documento(nullptr, {}, &db_);
  ASSERT_TRUE(documento.Abrir(id, false));
  ClienteVentaPos c(db_);
  QString motivo;
  ASSERT_TRUE(c.CambiarClienteVentaGuardada(documento, QStringLiteral("C2"), motivo)) << motivo.toStdString();
  EXPECT_EQ(documento.Encabezado().idCliente, "C2");
  EXPECT_EQ(documento.Encabezado().DescripcionCliente, "DOS");
  EXPECT_EQ(documento.Sello().Sello().toLongLong(), sello(id));
  ASSERT_TRUE(c.CambiarClienteVentaGuardada(documento, QStringLiteral("C3"), motivo)) << motivo.toStdString();
  EXPECT_EQ(cliente(id), "C3");
  EXPECT_TRUE(c.CambiarClienteVentaGuardada(documento, QStringLiteral("C3"), motivo));
  EXPECT_TRUE(motivo.isEmpty());
  EXPECT_EQ(cuantos(QStringLiteral("Eventos WHERE NombreCorto = 'CCLV'")), 2);

  sql(QStringLiteral("INSERT INTO MovimientoCaja (idVenta, idCaja, idOperacionCaja, Monto) VALUES (%1, 'DEF', "
                     "'VENTA', 5)")
          .arg(id));
  EXPECT_FALSE(c.CambiarClienteVentaGuardada(documento, QStringLiteral("C1"), motivo));
  EXPECT_FALSE(motivo.isEmpty());
  EXPECT_EQ(documento.Encabezado().idCliente, "C3");
  EXPECT_EQ(cliente(id), "C3");
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ClientePos);
