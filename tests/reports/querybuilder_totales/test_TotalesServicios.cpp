// The service-order total columns and the kitchen ticket's total, on each
// engine: each order total on its own, the kitchen area's lines only.
#include "PruebaTotales.h"
#include "querybuilder/TotalesServicios.h"

namespace {

class TotalesServicios_ : public PruebaTotales {
 protected:
  TotalesServicios servicios() { return TotalesServicios(entorno()); }
  int orden() {
    sql("INSERT INTO OrdenServicios (idCliente) VALUES ('DEF')");
    // The database assigns the key, so it is read back as the highest one; that holds while keys
    // rise and nothing else adds orders in between.
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT MAX(idOrden) FROM OrdenServicios"));
    q.next();
    return q.value(0).toInt();
  }
  void detalle(int orden, const char* masImpuesto, const char* neto, const char* costo, const char* cant) {
    // MasImpuesto and Neto are line totals that get added as they are; just the cost is multiplied
    // by Cant.
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, MasImpuesto, Neto, CostoUnitario, "
                       "Cant) VALUES (%1, 0, 'DEF', %2, %3, %4, %5)")
            .arg(QString::number(orden), QLatin1String(masImpuesto), QLatin1String(neto), QLatin1String(costo),
                 QLatin1String(cant)));
  }
  // A line of a restaurant order and the kitchen areas it is sent to.
  void renglon(int id, int comanda, const char* precio, const char* impuesto, int quitado,
               std::initializer_list<const char*> areas) {
    // Written on sale 1 with a quantity of 1. Each area adds a destination row, so a line sent to
    // two areas counts in the total of both.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, Tipo, idItem, TipoItem, "
                       "idUnidad, idVenta, idComanda, Cant, PrecioTotalNeto, Impuesto, Quitado) "
                       "VALUES (%1, 'DEF', 2, 'DEF', 0, 'UND', 1, %2, 1, %3, %4, %5)")
            .arg(QString::number(id), QString::number(comanda), QLatin1String(precio), QLatin1String(impuesto),
                 QString::number(quitado)));
    for (const char* a : areas)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario, idAreaComanda) "
                         "VALUES (%1, '%2')")
              .arg(QString::number(id), QLatin1String(a)));
  }
};

TEST_P(TotalesServicios_, AnOrdersTotalsFromItsLines) {
  const int sinLineas = orden();
  const int conLineas = orden();
  // Two lines: 116 + 58.25 = 174.25 with tax, 100 + 50.2 = 150.2 without, and a cost of 12.5 * 2 +
  // 3.3333 * 3 = 34.9999.
  detalle(conLineas, "116", "100", "12.5", "2");
  detalle(conLineas, "58.25", "50.2", "3.3333", "3");  // cost 9.9999
  const int otra = orden();
  // Belongs to another order and must not reach the sums of the one above.
  detalle(otra, "1", "1", "1", "1");
  // A cost of five decimals is read back half to even to money's four.
  const int redondeo = orden();
  // 3.3335 * 0.5 = 1.66675 lies midway between 1.6667 and 1.6668; the even last digit wins, giving
  // 1.6668.
  detalle(redondeo, "1.1", "1", "3.3335", "0.5");
  // sinLineas shows that a sum over no rows stays NULL and is not turned into 0.
  const struct {
    int orden;
    QString columnas;
  } casos[] = {
      {sinLineas, QStringLiteral("NULL as cpo_TotalServicio, NULL as cpo_TotalServicioCosto, "
                                 "NULL AS cpo_TotalServicioSinIVA ")},
      {conLineas, QStringLiteral("174.25 as cpo_TotalServicio, 34.9999 as cpo_TotalServicioCosto, "
                                 "150.2 AS cpo_TotalServicioSinIVA ")},
      {redondeo, QStringLiteral("1.1 as cpo_TotalServicio, 1.6668 as cpo_TotalServicioCosto, "
                                "1 AS cpo_TotalServicioSinIVA ")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.orden);
    const QString columnas = servicios().Srv_TotalesServicios(c.orden);
    EXPECT_EQ(columnas, c.columnas);
    // The builder writes it into its select list followed by ", ".
    EXPECT_EQ(filas(QStringLiteral("SELECT ") + columnas + QStringLiteral(", 1 AS cpoFin")).size(), 1);
  }
}

TEST_P(TotalesServicios_, KitchenTicketSumsTheAreasLinesOfExistingStations) {
  venta({.id = 1, .subTotal = "0"});
  sql("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre) VALUES ('WS1', 'Caja 1')");
  for (const char* a : {"COCINA", "BAR"})
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, Descripcion) VALUES ('%1', '%1')")
            .arg(QLatin1String(a)));
  // Ticket 3 names station WSX, which has no row of its own, so its 116 is left out both by ticket
  // and by sale.
  sql("INSERT INTO Comandas (idComanda, idVenta, Estacion) VALUES (1, 1, 'WS1'), (2, 1, 'WS1'), (3, 1, 'WSX')");
  renglon(11, 1, "10", "1.6", 0, {"COCINA"});
  renglon(12, 1, "5", "0.8", 0, {"BAR"});
  renglon(13, 1, "7", "0", 1, {"COCINA"});  // removed from the order
  renglon(14, 2, "20", "3.2", 0, {"COCINA"});
  renglon(15, 3, "100", "16", 0, {"COCINA"});  // its station is gone
  renglon(16, 1, "2.5", "0.4", 0, {"COCINA", "BAR"});
  // id is a ticket, or a sale when esVenta is true. Ticket 1 in COCINA adds 11.6 + 2.9 = 14.5
  // without the removed 7; BAR adds 5.8 + 2.9 = 8.7, as the 2.9 was sent to both areas. The whole
  // sale brings in ticket 2: 14.5 + 23.2 = 37.7. An unknown id or an empty area gives 0 and still
  // succeeds.
  const struct {
    qint32 id;
    const char* area;
    bool esVenta;
    const char* valor;
  } casos[] = {
      {1, "COCINA", false, "14.5"}, {1, "BAR", false, "8.7"},  {1, "COCINA", true, "37.7"}, {2, "BAR", false, "0"},
      {1, "", false, "0"},          {3, "COCINA", false, "0"}, {9, "COCINA", true, "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.id << " " << c.area << (c.esVenta ? " venta" : ""));
    QString texto = QStringLiteral("sin cambio");
    EXPECT_TRUE(servicios().CampoTotalComanda(texto, c.id, QString::fromLatin1(c.area), c.esVenta));
    EXPECT_EQ(texto, QString::fromLatin1(c.valor) + QStringLiteral(" cpoSUMAPRECIOFULL"));
  }
  sql(motor() == MotorPrueba::MariaDB ? "RENAME TABLE Comandas TO ComandasFuera"
                                      : "ALTER TABLE Comandas RENAME TO ComandasFuera");
  QString texto;
  EXPECT_FALSE(servicios().CampoTotalComanda(texto, 1, QStringLiteral("COCINA"), false));
  // Unlike the document columns and the sales summary, a failed read still writes its column, with
  // 0, so the caller has to look at the result to tell it from a real zero.
  EXPECT_EQ(texto, QStringLiteral("0 cpoSUMAPRECIOFULL"));
}

VELMORA_EN_CADA_MOTOR(TotalesServicios_);

// Order lines of an installation whose line columns take no value: each
// total is NULL on its own when its column has none.
class TotalesServiciosSinValor : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // Returning here keeps the table from being made on an engine the base could not set up.
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlQuery q(db());
    ASSERT_TRUE(
        q.exec(QStringLiteral("CREATE TABLE OrdenServiciosDetalle (idOrden INTEGER NOT NULL, "
                              "MasImpuesto DECIMAL(19,4) NULL, Neto DECIMAL(19,4) NULL, "
                              "CostoUnitario DECIMAL(19,4) NULL, Cant DECIMAL(19,4) NULL)")))
        << q.lastError().text().toStdString();
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO OrdenServiciosDetalle VALUES (1, 116, NULL, 10, 2), "
                              "(2, 50, 40, NULL, 1), (3, NULL, NULL, NULL, NULL)")))
        << q.lastError().text().toStdString();
    QSqlDatabase c;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("totsrv"), c, error))
        << error.toStdString();
    estacion_.Conexion(c);
  }
  void TearDown() override {
    // The station lets go of its connection first: QSqlDatabase is a shared handle, and a copy
    // still held would keep the connection in use while diaria_ closes.
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConMotor::TearDown();
  }
  clsDB estacion_;
  EstacionDiaria diaria_;
  MensajesGuionados mensajes_;
};

TEST_P(TotalesServiciosSinValor, EachTotalIsNullOnItsOwn) {
  EntornoTotales e;
  e.db = &estacion_;
  e.sintaxis = &estacion_.Sintaxis();
  // In order 1 the cost 10 * 2 = 20 stands although Neto is NULL; in order 2 the NULL unit cost
  // makes the product NULL and leaves the other totals alone.
  const struct {
    qint32 orden;
    const char* columnas;
  } casos[] = {
      {1, "116 as cpo_TotalServicio, 20 as cpo_TotalServicioCosto, NULL AS cpo_TotalServicioSinIVA "},
      {2, "50 as cpo_TotalServicio, NULL as cpo_TotalServicioCosto, 40 AS cpo_TotalServicioSinIVA "},
      {3, "NULL as cpo_TotalServicio, NULL as cpo_TotalServicioCosto, NULL AS cpo_TotalServicioSinIVA "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.orden);
    const QString columnas = TotalesServicios(e).Srv_TotalesServicios(c.orden);
    EXPECT_EQ(columnas, QString::fromLatin1(c.columnas));
    clsRecordset rs;
    // The columns end without a comma, so unlike the document columns they run as a select list by
    // themselves.
    EXPECT_TRUE(estacion_.AbrirRs(rs, QStringLiteral("SELECT ") + columnas, {.avisarError = false}))
        << estacion_.UltimoError().text().toStdString();
  }
}

VELMORA_EN_CADA_MOTOR(TotalesServiciosSinValor);

}  // namespace
