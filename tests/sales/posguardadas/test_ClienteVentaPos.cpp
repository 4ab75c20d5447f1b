// The point of sale's customer: the name beside the code, what a new code
// means in each state of the window, and the change of a shown stored
// sale's customer through its document, on each engine.
#include "MensajesGuionados.h"
#include "PruebaVentasPos.h"
#include "lineas/clsRenglonFactura.h"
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

// Without the subscriber program there is nothing to offer or add; with
// it, the customer's unsold lines are offered, then the first sheet still
// to invoice is found and its charge added once, and from then on the
// sheet's own lines are offered.
TEST_P(ClientePos, TheSubscribersLinesAndFirstPendingSheetComeWithTheCustomer) {
  clsRenglonFactura lineas;
  ClienteVentaPos c(db_);
  qint32 planilla = 0, cargada = 0;
  bool servicios = true;
  EXPECT_TRUE(c.DatosAbonado(lineas, QStringLiteral("C1"), planilla, cargada, servicios).isEmpty());
  EXPECT_FALSE(servicios);
  EXPECT_EQ(planilla, 0);

  const QString logico = motor() == MotorPrueba::SQLite ? QStringLiteral("INTEGER") : QStringLiteral("BIT");
  // This shape of the shared subscriber table stands in for the shipped one.
  sql(QStringLiteral("DROP TABLE IF EXISTS Abonados"));
  sql(QStringLiteral("CREATE TABLE Abonados (idLinea INT NOT NULL PRIMARY KEY, idAbonado VARCHAR(20), idPlanilla INT, "
                     "idTipoActivacion INT, SerialEquipoDec VARCHAR(40), SerialEquipoHex VARCHAR(40), "
                     "SerialEquipoViejoDec VARCHAR(40), CodigosSim VARCHAR(40), FechaAdquisicionLinea DATETIME, "
                     "RequiereFacturacion %1 NOT NULL, velCodigoVenta INT NULL)")
          .arg(logico));
  sql("CREATE TABLE hvTipoActivacion (idTipoActivacion INT NOT NULL PRIMARY KEY, FacturablePrecioConImpuesto "
      "DECIMAL(19,4), FacturableClaseI INT, FacturableExento SMALLINT, FacturableCodigoItem VARCHAR(20))");
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('ACT', 'ACTIVACION')");
  sql("INSERT INTO hvTipoActivacion VALUES (1, 10, 0, 0, 'ACT')");
  // Sheet 5 is invoiced already; sheet 3 is the customer's first pending.
  sql("INSERT INTO Abonados VALUES (1, 'C1', 5, 1, 'D1', NULL, NULL, NULL, '2026-01-01', 1, 77), "
      "(2, 'C1', 3, 1, 'D2', NULL, NULL, NULL, '2026-01-02', 1, NULL), "
      "(3, 'C1', 4, 1, NULL, 'H3', NULL, NULL, '2026-01-03', 1, NULL), "
      "(4, 'C2', 2, 1, 'D4', NULL, NULL, NULL, '2026-01-01', 1, NULL)");
  EXPECT_EQ(c.DatosAbonado(lineas, QStringLiteral("C1"), planilla, cargada, servicios), (QStringList{"D2", "H3"}));
  EXPECT_TRUE(servicios);
  EXPECT_EQ(planilla, 3);
  EXPECT_EQ(lineas.Renglones(), 1);
  // Refreshed again (the customer card closed once more): the sheet's
  // lines are offered, its charge is not added twice.
  EXPECT_EQ(c.DatosAbonado(lineas, QStringLiteral("C1"), planilla, cargada, servicios), QStringList{"D2"});
  EXPECT_FALSE(servicios);
  EXPECT_EQ(lineas.Renglones(), 1);
  // A new sale without lines takes the charge again.
  clsRenglonFactura otra;
  EXPECT_EQ(c.DatosAbonado(otra, QStringLiteral("C1"), planilla, cargada, servicios), QStringList{"D2"});
  EXPECT_TRUE(servicios);
  EXPECT_EQ(otra.Renglones(), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ClientePos);
