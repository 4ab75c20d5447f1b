// The kitchen ticket (95): the lines of one area of a ticket, or of every
// ticket of a sale; a voiding ticket shows the lines removed with it; the
// customer block empty for the generic customer, a customer's branch of
// the sale's branch giving the address; the standing lines' total as a
// constant column; rows by line; the server's time on each engine. On
// each engine.
#include <QDateTime>

#include "PruebaVentasII.h"
#include "builders/RamaComanda.h"
#include "querybuilder/ConsultaListadoReporte.h"

namespace ventas_ii_prueba {
namespace {

class Comanda : public PruebaVentasII {
 protected:
  void SetUp() override {
    PruebaVentasII::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO AreasComanda (idAreaComanda, Descripcion) VALUES ('COCINA', 'Cocina'), ('BAR', 'Bar'), "
        "('CO''CINA', 'Con comilla')");
    sql("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre) VALUES ('EST-C', 'Caja Cocina')");
    sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion) VALUES ('AMB1', 'Salón Principal')"));
    sql("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion) VALUES ('M1', 'AMB1', 'Mesa Uno')");
    Vendedor(QStringLiteral("V01"));
    Item(QStringLiteral("A"));
    Item(QStringLiteral("B"));
    Cliente(QStringLiteral("C1"), 0);
    sql("UPDATE Clientes SET RIF = 'J-1', Representante = 'ANA', Direccion = 'CALLE 1', Telefonos = '0212-1', "
        "Observaciones = 'SIN SAL' WHERE idCliente = 'C1'");
    Cliente(QStringLiteral("C2"), 0);
    sql("UPDATE Clientes SET Direccion = 'CALLE 2' WHERE idCliente = 'C2'");
    sql("INSERT INTO ClientesSedes (idCliente, idSede, Direccion, Telefonos) VALUES ('C2', 'DEF', 'PRINCIPAL C2', "
        "'T-DEF')");
    sql("INSERT INTO ClientesSedes (idCliente, idSede, Direccion, Referencia, Telefonos) VALUES ('C2', 'S1', "
        "'AV SUR', 'FRENTE A LA PLAZA', 'T-S1')");
    Venta({.id = 1, .cliente = "C1", .usuario = "V01"});
    Venta({.id = 2});
    Venta({.id = 3, .cliente = "C2", .usuario = "V01"});
    sql("UPDATE Ventas SET Ambiente = 'AMB1', Mesa = 'M1', FormaDePagoSugerido = 'EFECTIVO', GranTotal = 40, "
        "DocumentoCompra = 'JUAN', idSede = 'DEF' WHERE idVenta = 1");
    sql("UPDATE Ventas SET idSede = 'DEF' WHERE idVenta = 2");
    sql("UPDATE Ventas SET GranTotal = 12.76, idSede = 'S1' WHERE idVenta = 3");
    // Tickets: 10, 12 of sale 1 and 11 voiding lines of 10; 20 and 30.
    comanda(10, 1, false);
    comanda(11, 1, true);
    comanda(12, 1, false);
    comanda(20, 2, false);
    comanda(30, 3, false);
    // id, sale, item, quantity, net price, tax, removed, annulled, ticket,
    // voiding ticket, area. Line 100 went out with the later ticket 12;
    // 102 was removed with 11; 104 is annulled.
    linea(100, 1, "B", "1", "5.5", "0.88", false, false, "12", "NULL", "COCINA");
    linea(101, 1, "A", "2", "20", "3.2", false, false, "10", "NULL", "COCINA");
    linea(102, 1, "B", "1", "5", "0.8", true, false, "10", "11", "COCINA");
    linea(103, 1, "A", "1", "10", "1.6", false, false, "10", "NULL", "BAR");
    linea(104, 1, "A", "3", "30", "4.8", false, true, "10", "NULL", "COCINA");
    linea(105, 1, "B", "1", "1", "0", false, false, "10", "NULL", "CO''CINA");
    linea(201, 2, "A", "1", "10", "1.6", false, false, "20", "NULL", "COCINA");
    linea(301, 3, "B", "2", "11", "1.76", false, false, "30", "NULL", "COCINA");
    sql("UPDATE MovimientoInventario_A SET SumarioVariantes = 'SIN CEBOLLA' WHERE idMovimientoInventario = 101");
  }
  void comanda(int id, int venta, bool anulacion) {
    sql(QStringLiteral("INSERT INTO Comandas (idComanda, idVenta, Estacion, EsAnulacion) VALUES (%1, %2, 'EST-C', %3)")
            .arg(id)
            .arg(venta)
            .arg(anulacion ? 1 : 0));
  }
  void linea(int id, int venta, const char* item, const char* cant, const char* precio, const char* impuesto,
             bool quitado, bool anulado, const char* comanda, const char* anulacion, const char* area) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, idVenta, idItem, idUnidad, "
                       "Inv, idDeposito, Cant, PrecioUnitario, PrecioTotalNeto, Impuesto, Valido, Anulado, Quitado, "
                       "idComanda, idComandaAnulacion) VALUES (%1, 2, %2, '%3', 'DEF', 'DEF', 'DEF', %4, 10, %5, %6, "
                       "1, %7, %8, %9, %10)")
            .arg(id)
            .arg(venta)
            .arg(QLatin1String(item), QLatin1String(cant), QLatin1String(precio), QLatin1String(impuesto))
            .arg(anulado ? 1 : 0)
            .arg(quitado ? 1 : 0)
            .arg(QLatin1String(comanda), QLatin1String(anulacion)));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario, idAreaComanda) "
                       "VALUES (%1, '%2')")
            .arg(id)
            .arg(QLatin1String(area)));
  }
  std::unique_ptr<ContextoCorridaReporte> Ticket(qint64 id, const QString& area, bool porVenta, qint32 modo = 0,
                                                 bool sinAlcance = false) {
    auto c = Contexto(RamaComanda::kComanda, modo, sinAlcance);
    c->Parametros.Entero(QStringLiteral("idComanda"), id);
    c->Parametros.Codigo(QStringLiteral("idAreaComanda"), area);
    if (porVenta) c->Parametros.Indicador(QStringLiteral("PorVenta"), true);
    return c;
  }
  const QStringList renglon{"cpoCODIGOVENTA",   "cpoIDCOMANDA",  "cpoCODIGOITEM",     "cpoCANTIDAD",
                            "cpoTITULOCOMANDA", "cpoPRECIOFULL", "cpoSUMAPRECIOFULL", "cpoCOMANDERADESTINO"};
};

TEST_P(Comanda, LasLineasDelAreaDeUnaComandaODeTodasLasDeUnaVenta) {
  const struct {
    const char* nombre;
    qint64 id;
    const char* area;
    bool porVenta;
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      // Line 102 went out with ticket 10 but was removed with 11; the
      // annulled 104 is neither shown nor counted.
      {"comanda", 10, "COCINA", false, false, {"1|10|A|2|COMANDA|23.2|23.2|COCINA"}},
      {"anulación", 11, "COCINA", false, false, {"1|11|B|1|***ANULACION***|5.8|0|COCINA"}},
      // Every ticket of the sale, by line: 100 went out last but was
      // written first.
      {"por venta",
       1,
       "COCINA",
       true,
       false,
       {"1|12|B|1|COMANDA|6.38|29.58|COCINA", "1|10|A|2|COMANDA|23.2|29.58|COCINA",
        "1|11|B|1|***ANULACION***|5.8|29.58|COCINA"}},
      {"otra área", 10, "BAR", false, false, {"1|10|A|1|COMANDA|11.6|11.6|BAR"}},
      // The sale's id taken as a ticket's: there is no ticket 1.
      {"venta sin indicador", 1, "COCINA", false, false, {}},
      {"comanda inexistente", 99, "COCINA", false, false, {}},
      // A code is matched as it is, never read as SQL.
      {"área hostil", 10, "COCINA OR 1=1", false, false, {}},
      // The ticket names its rows: the report's company does not matter.
      {"sin alcance", 10, "COCINA", false, true, {"1|10|A|2|COMANDA|23.2|23.2|COCINA"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto ctx = Ticket(c.id, QString::fromUtf8(c.area), c.porVenta, 0, c.sinAlcance);
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, renglon), c.filas);
    EXPECT_TRUE(ctx->DescripcionFiltro.isEmpty());
  }
}

TEST_P(Comanda, ElBloqueDelClienteLaSedeDeLaVentaYLosDatosDeLaMesa) {
  const QStringList columnas{"cpoDescripcionCliente", "cpoRIFCliente",          "cpoRepresentanteCliente",
                             "cpoDireccionCliente",   "cpoReferenciaCliente",   "cpoTelefonosCliente",
                             "cpoObservacionesCliente", "cpoIdCliente",         "cpoTituloMontoAPagar",
                             "cpoMontoAPagar",        "cpoTituloEntrega",       "cpoFormaDePago",
                             "cpoNOMBREVENDEDOR",     "cpoAmbienteDescripcion", "cpoMesaDescripcion",
                             "cpoNOMBRECLIENTEATENDER", "cpoESTACION",          "cpoCODIGOAMBIENTE",
                             "cpoCODIGOMESA",         "cpoUSUARIO",             "cpoUNIDAD",
                             "cpoVARIANTES",          "cpoOPCIONESCOMPUESTO",   "cpoDESCRIPCIONITEM"};
  const struct {
    const char* nombre;
    qint64 comanda;
    const char* fila;
  } casos[] = {
      {"cliente", 10,
       "CLIENTE C1|J-1|ANA|CALLE 1|NULL|Telefonos: 0212-1|SIN SAL|C1|MONTO A PAGAR:|40|DATOS PARA LA ENTREGA:|FORMA "
       "DE PAGO: EFECTIVO|V01|Salón Principal|Mesa Uno|JUAN|Caja Cocina|AMB1|M1|V01|DEF|SIN CEBOLLA|NULL|ARTICULO A"},
      // The generic customer has no customer block.
      {"cliente DEF", 20,
       "NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|PREDETERMINADO|NULL|NULL|NULL|Caja Cocina|NULL|"
       "NULL|DEF|DEF|NULL|NULL|ARTICULO A"},
      // The customer's branch of the sale's branch wins over the customer.
      {"sede", 30,
       "CLIENTE C2|NULL|NULL|AV SUR|FRENTE A LA PLAZA|Telefonos: T-S1|NULL|C2|MONTO A PAGAR:|12.76|DATOS PARA LA "
       "ENTREGA:|NULL|V01|NULL|NULL|NULL|Caja Cocina|NULL|NULL|V01|DEF|NULL|NULL|ARTICULO B"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto ctx = Ticket(c.comanda, QStringLiteral("COCINA"), false);
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, columnas), QStringList{QString::fromUtf8(c.fila)});
  }
}

TEST_P(Comanda, LaFechaDeEmisionEsLaHoraDelServidor) {
  auto ctx = Ticket(10, QStringLiteral("COCINA"), false);
  ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
  const QStringList f = Filas(*ctx, {"cpoFECHAEMISION"});
  ASSERT_EQ(f.size(), 1);
  const QDateTime emitida = QDateTime::fromString(f.first(), QStringLiteral("yyyy-MM-dd HH:mm"));
  ASSERT_TRUE(emitida.isValid()) << f.first().toStdString();
  // The server's clock, local or not: within a day of this machine's.
  EXPECT_LE(qAbs(emitida.secsTo(QDateTime::currentDateTime())), 24 * 3600);
}

TEST_P(Comanda, ValoresHostilesRechazadosYCodigosComparadosTalCual) {
  EsperarRechazados(marco, RamaComanda::kComanda,
                    {{"número como texto", [](ParametrosReporte& p) { p.Codigo("idComanda", "10 OR 1=1"); }},
                     {"número en un código", [](ParametrosReporte& p) { p.Codigo("idComanda", "10"); }},
                     {"área con comilla", [](ParametrosReporte& p) { p.Codigo("idAreaComanda", "CO'CINA"); }},
                     {"área como número", [](ParametrosReporte& p) { p.Entero("idAreaComanda", 1); }},
                     {"indicador como texto", [](ParametrosReporte& p) { p.Codigo("PorVenta", "1"); }},
                     {"parámetro ajeno", [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); }}});
  // Through the builder: refused with the reason, nothing composed.
  auto hostil = Ticket(10, QStringLiteral("COCINA"), false);
  hostil->Parametros.Codigo(QStringLiteral("idComanda"), QStringLiteral("10 OR 1=1"));
  EXPECT_FALSE(Construir(*hostil));
  EXPECT_FALSE(hostil->Motivo.isEmpty());
  EXPECT_TRUE(hostil->SQL.isEmpty());
  // Without the ticket or the area nothing is composed.
  for (const char* falta : {"idComanda", "idAreaComanda"}) {
    SCOPED_TRACE(falta);
    auto c = Contexto(RamaComanda::kComanda);
    if (QLatin1String(falta) != QLatin1String("idComanda")) c->Parametros.Entero(QStringLiteral("idComanda"), 10);
    if (QLatin1String(falta) != QLatin1String("idAreaComanda"))
      c->Parametros.Codigo(QStringLiteral("idAreaComanda"), QStringLiteral("COCINA"));
    EXPECT_FALSE(Construir(*c));
    EXPECT_FALSE(c->Motivo.isEmpty());
    EXPECT_TRUE(c->SQL.isEmpty());
  }
  // A quote in an area code reaching the query is bound, matched as it is.
  const std::optional<Monto> total = RamaComanda::Total(db_, 10, false, QStringLiteral("CO'CINA"));
  ASSERT_TRUE(total.has_value());
  EXPECT_EQ(total->diezmilesimas(), 10000);
  ConsultaListadoReporte q;
  RamaComanda::Consulta(db_.Sintaxis(), 10, false, QStringLiteral("CO'CINA"), *total, q);
  EXPECT_EQ(Filas(q.SQL(), q.Valores(), renglon), QStringList{"1|10|B|1|COMANDA|1|1|CO'CINA"});
}

TEST_P(Comanda, EnModoGraficoSeEnlazaYEnTextoSoloSeCompone) {
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    auto diseno = Diseno({"cpoTITULOCOMANDA", "cpoCODIGOITEM"});
    auto ctx = Ticket(1, QStringLiteral("COCINA"), true, modo);
    ctx->Diseno = diseno.get();
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_FALSE(ctx->SQL.isEmpty());
    EXPECT_EQ(ctx->DatosEnlazados, modo == 1);
    if (modo != 1) continue;
    // The bound design prints the sale's tickets.
    QString error;
    ASSERT_TRUE(diseno->Ejecutar(error)) << error.toStdString();
    EXPECT_EQ(Impreso(*diseno, QStringLiteral("cpoTITULOCOMANDA")),
              (QStringList{"COMANDA", "COMANDA", "***ANULACION***"}));
    EXPECT_EQ(Impreso(*diseno, QStringLiteral("cpoCODIGOITEM")), (QStringList{"B", "A", "B"}));
  }
}

VELMORA_EN_CADA_MOTOR(Comanda);

}  // namespace
}  // namespace ventas_ii_prueba
