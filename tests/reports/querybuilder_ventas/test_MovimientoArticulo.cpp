// The item movement (25) and the items not sold (26): the valid, not
// annulled, not removed stock lines of the report's company, each once
// under its own warehouse (a transfer under its destination, its source's
// side the system adjustment it wrote there), a composite line once per
// component, grouped by item or by warehouse, with each warehouse's
// balance; the visible items without a sale line in the period, the
// default brand without prefix. On each engine.
#include "PruebaVentas.h"
#include "querybuilder/RamaMovimientoArticulo.h"

namespace ventas_prueba {
namespace {

class MovimientoArticulo : public PruebaVentas {
 protected:
  void SetUp() override {
    PruebaVentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Inventarios();
    OtraCompania();
    sql("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('M1', 'MARCA UNO')");
    Item(QStringLiteral("A1"), QStringLiteral("idMarca"), QStringLiteral("'M1'"));
    Item(QStringLiteral("A2"));
    Item(QStringLiteral("A3"), QStringLiteral("Oculto"), QStringLiteral("1"));
    Item(QStringLiteral("A4"), QStringLiteral("idMarca"), QStringLiteral("'M1'"));
    Item(QStringLiteral("A5"));
    Renglon({.id = 1, .cant = "10", .tipo = 0, .fecha = "2026-03-01 10:00:00", .masColumnas = "idIngreso",
             .masValores = "1"});
    Patron(1, 1, "T:10");
    Patron(1, 2, "T:99");
    Renglon({.id = 2, .cant = "3", .tipo = 2, .fecha = "2026-03-02 10:00:00"});
    // A transfer of 4 from DEF to D2, and the system adjustment it wrote for
    // DEF.
    Renglon({.id = 3, .cant = "0", .deposito = "D2", .tipo = 4, .fecha = "2026-03-03 10:00:00",
             .masColumnas = "idDepositoAnterior, DiferenciaAjuste, idTraslado", .masValores = "'DEF', 4, 7"});
    Renglon({.id = 14, .cant = "3", .tipo = 6, .fecha = "2026-03-03 10:00:00",
             .masColumnas = "idAjuste, CantAnterior, DiferenciaAjuste, MotivoAjuste", .masValores = "8, 7, -4, 1"});
    Renglon({.id = 4, .cant = "-1", .deposito = "D2", .tipo = 5, .fecha = "2026-03-04 10:00:00",
             .masColumnas = "idAjuste", .masValores = "2"});
    // A composite exit: one row per component.
    Renglon({.id = 5, .item = "A2", .cant = "2", .tipo = 1, .fecha = "2026-03-05 10:00:00", .masColumnas = "idEgreso",
             .masValores = "3"});
    sql("INSERT INTO MovimientoInventario_CompuestoDetalle_A (idMovimientoInventario, idItem, idUnidad, Cant) VALUES "
        "(5, 'C1', 'DEF', 2), (5, 'C2', 'DEF', 6)");
    Renglon({.id = 6, .cant = "5", .anulado = true, .tipo = 0, .fecha = "2026-03-06 10:00:00"});
    Renglon({.id = 7, .cant = "5", .quitado = true, .tipo = 2, .fecha = "2026-03-06 10:00:00"});
    Renglon({.id = 8, .cant = "5", .tipo = 0, .fecha = "2026-03-06 10:00:00", .valido = false});
    Renglon({.id = 9, .item = "A5", .cant = "5", .tipo = 2, .fecha = "2026-03-06 10:00:00", .compania = "OTRA"});
    Renglon({.id = 10, .cant = "1", .tipo = 3, .fecha = "2026-01-10 10:00:00"});
    // Item A4 sold in January only; A2's sale line was removed.
    Renglon({.id = 11, .item = "A4", .cant = "1", .tipo = 2, .fecha = "2026-01-12 10:00:00"});
    Renglon({.id = 12, .item = "A2", .cant = "1", .quitado = true, .tipo = 2, .fecha = "2026-03-07 10:00:00"});
    Renglon({.id = 13, .item = "A2", .cant = "1", .anulado = true, .tipo = 2, .fecha = "2026-03-07 10:00:00"});
  }
  RamaMovimientoArticulo rama;
  const QStringList columnas{"cpoCODIGO",       "cpoCODIGOITEM",    "cpoTIPOMOVIMIENTO", "cpoIDDEPOSITO",
                             "cpoIDDEPOSITO2",  "cpoCANT_ENTRADA",  "cpoCANT_SALIDA",    "cpoCANT_AJUSTE",
                             "cpoCODIGOITEMC",  "cpoCANT_ENTRADAC", "cpoCANT_SALIDAC",   "cpoDESCRIPCIONTALLA",
                             "cpoDESCRIPCIONITEM", "cpoFECHA",      "cpoIDINGRESO",      "cpoIDEGRESO",
                             "cpoIDAJUSTE",     "cpoIDTRASLADO",    "cpoUNIDAD",         "cpoCUENTA"};
};

// The rows of report 25 for all items; with one item the description is
// empty.
QString F25(const char* principio, const char* descripcion, const char* fin) {
  return QLatin1String(principio) + QString::fromUtf8(descripcion) + QLatin1String(fin) + QStringLiteral("|DEF|1");
}

TEST_P(MovimientoArticulo, LosMovimientosDeTodosLosArticulosODeUno) {
  const char* a1 = "M1: ARTICULO A1";
  const char* a2 = "DEF: ARTICULO A2";
  const auto todos = [&](const char* d1, const char* d2) {
    // Warehouse D2 sorts before DEF.
    return QStringList{
        // The transfer, once, under its destination...
        F25("3|A1|4|D2|DEF -> D2|4|NULL|NULL|NULL|NULL|NULL|NULL|", d1, "|2026-03-03 10:00|NULL|NULL|NULL|7"),
        F25("4|A1|5|D2|D2|NULL|NULL|-1|NULL|NULL|NULL|NULL|", d1, "|2026-03-04 10:00|NULL|NULL|2|NULL"),
        F25("1|A1|0|DEF|DEF|10|NULL|NULL|NULL|NULL|NULL|T:10|", d1, "|2026-03-01 10:00|1|NULL|NULL|NULL"),
        F25("2|A1|2|DEF|DEF|NULL|3|NULL|NULL|NULL|NULL|NULL|", d1, "|2026-03-02 10:00|NULL|NULL|NULL|NULL"),
        // ... and its source the quantity it left there.
        F25("14|A1|6|DEF|DEF|NULL|NULL|3|NULL|NULL|NULL|NULL|", d1, "|2026-03-03 10:00|NULL|NULL|8|NULL"),
        F25("5|A2|1|DEF|DEF|NULL|2|NULL|C1|NULL|2|NULL|", d2, "|2026-03-05 10:00|NULL|3|NULL|NULL"),
        F25("5|A2|1|DEF|DEF|NULL|2|NULL|C2|NULL|6|NULL|", d2, "|2026-03-05 10:00|NULL|3|NULL|NULL")};
  };
  const QStringList marzo = todos(a1, a2);
  const QString enero = F25("10|A1|3|DEF|DEF|1|NULL|NULL|NULL|NULL|NULL|NULL|", a1, "|2026-01-10 10:00|NULL|NULL|NULL|NULL");
  const QString eneroA4 =
      F25("11|A4|2|DEF|DEF|NULL|1|NULL|NULL|NULL|NULL|NULL|", "M1: ARTICULO A4", "|2026-01-12 10:00|NULL|NULL|NULL|NULL");
  const QString otra =
      F25("9|A5|2|DEF|DEF|NULL|5|NULL|NULL|NULL|NULL|NULL|", "DEF: ARTICULO A5", "|2026-03-06 10:00|NULL|NULL|NULL|NULL");
  const QStringList uno = todos("", "").mid(0, 5);
  struct Caso {
    const char* que;
    const char* item;
    QStringList filas;
    const char* descriptor;
    bool periodo = true;
    bool sinAlcance = false;
  };
  const Caso casos[] = {
      {"every item", "", marzo, "Marzo 2026"},
      {"every item, whole history", "",
       marzo.mid(0, 4) + QStringList{enero} + marzo.mid(4) + QStringList{eneroA4}, "", false},
      {"every company", "", marzo.mid(0, 7) + QStringList{otra}, "Marzo 2026", true, true},
      // One item: by warehouse, its source's rows first.
      {"one item", "A1", uno, "Artículo: A1\r\nMarzo 2026"},
      {"a code with a quote", "A1' OR '1'='1", {}, "Artículo: A1' OR '1'='1\r\nMarzo 2026"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    app.elemento = QString::fromUtf8(c.item);
    app.pedidosElemento.clear();
    dialogos.aceptarPeriodo = c.periodo;
    auto ctx = Contexto(25, 0, c.sinAlcance);
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QString::fromUtf8(c.descriptor));
    EXPECT_EQ(app.pedidosElemento, QStringList{"idItem|Items|Items"});
    // No design, no question.
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
  EXPECT_EQ(dialogos.campos.value(0), QStringLiteral("MI.Fecha"));
  EXPECT_EQ(dialogos.posiciones.value(0), 6);

  // The item prompt declined: nothing prepared, nothing asked after.
  app.elemento.reset();
  dialogos.campos.clear();
  auto ctx = Contexto(25);
  EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(ctx->SQL.isEmpty());
  EXPECT_TRUE(dialogos.campos.isEmpty());
}

// The stock card's balance: each warehouse's quantity of the item's unit
// after each movement, over the whole history even when a period is asked
// (February's movements stand behind March's balances); a transfer adds to
// its destination and its source takes the quantity its system adjustment
// left there, once; an adjustment sets the quantity counted, an annulled
// line and another unit change nothing.
TEST_P(MovimientoArticulo, CadaMovimientoLlevaElSaldoDeSuDeposito) {
  Item(QStringLiteral("K1"));
  sql("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('CAJA', 'CAJA', 'CAJA', "
      "'Cj.')");
  Renglon({.id = 30, .item = "K1", .cant = "10", .tipo = 0, .fecha = "2026-02-01 10:00:00", .masColumnas = "idIngreso",
           .masValores = "4"});
  Renglon({.id = 31, .item = "K1", .cant = "2", .tipo = 2, .fecha = "2026-02-10 10:00:00"});
  // A transfer of 3 from DEF to D2: first the system adjustment of its
  // source, then its own row.
  Renglon({.id = 32, .item = "K1", .cant = "5", .tipo = 6, .fecha = "2026-03-01 10:00:00",
           .masColumnas = "idAjuste, CantAnterior, DiferenciaAjuste, MotivoAjuste", .masValores = "9, 8, -3, 1"});
  Renglon({.id = 33, .item = "K1", .cant = "0", .deposito = "D2", .tipo = 4, .fecha = "2026-03-01 10:00:00",
           .masColumnas = "idDepositoAnterior, DiferenciaAjuste, idTraslado", .masValores = "'DEF', 3, 8"});
  Renglon({.id = 34, .item = "K1", .cant = "2", .deposito = "D2", .tipo = 5, .fecha = "2026-03-02 10:00:00",
           .masColumnas = "idAjuste, DiferenciaAjuste", .masValores = "5, -1"});
  Renglon({.id = 35, .item = "K1", .cant = "1", .deposito = "D2", .tipo = 2, .fecha = "2026-03-03 10:00:00"});
  Renglon({.id = 36, .item = "K1", .cant = "5", .anulado = true, .tipo = 2, .fecha = "2026-03-04 10:00:00"});
  Renglon({.id = 37, .item = "K1", .cant = "4", .tipo = 0, .fecha = "2026-03-05 10:00:00",
           .masColumnas = "idIngreso, idUnidad", .masValores = "6, 'CAJA'"});
  Renglon({.id = 38, .item = "K1", .cant = "1", .tipo = 3, .fecha = "2026-03-06 10:00:00"});

  const QStringList columnas{"cpoIDDEPOSITO", "cpoCODIGO", "cpoUNIDAD", "cpoCANT_ENTRADA", "cpoCANT_SALIDA",
                             "cpoCANT_AJUSTE", "cpoSALDO"};
  const struct {
    const char* que;
    bool periodo;
    QStringList filas;
  } casos[] = {
      {"March",
       true,
       {"D2|33|DEF|3|NULL|NULL|3", "D2|34|DEF|NULL|NULL|2|2", "D2|35|DEF|NULL|1|NULL|1", "DEF|32|DEF|NULL|NULL|5|5",
        "DEF|37|CAJA|4|NULL|NULL|4", "DEF|38|DEF|1|NULL|NULL|6"}},
      {"the whole history",
       false,
       {"D2|33|DEF|3|NULL|NULL|3", "D2|34|DEF|NULL|NULL|2|2", "D2|35|DEF|NULL|1|NULL|1", "DEF|30|DEF|10|NULL|NULL|10",
        "DEF|31|DEF|NULL|2|NULL|8", "DEF|32|DEF|NULL|NULL|5|5", "DEF|37|CAJA|4|NULL|NULL|4",
        "DEF|38|DEF|1|NULL|NULL|6"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    app.elemento = QStringLiteral("K1");
    dialogos.aceptarPeriodo = c.periodo;
    auto ctx = Contexto(25);
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
  }
}

// The rows that record the quantity they leave set only their own lot's
// balance, and the warehouse's is the sum of its lots'; units broken and
// obtained show the units that moved, and the balance the units left. The
// other company's lines on the same inventory move the same stock.
TEST_P(MovimientoArticulo, ElSaldoDelDepositoSumaSusCapasYLasUnidadesDescompuestas) {
  Item(QStringLiteral("K2"));
  sql("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('CAJA', 'CAJA', 'CAJA', "
      "'Cj.')");
  Renglon({.id = 39, .item = "K2", .cant = "1", .tipo = 0, .fecha = "2026-02-28 10:00:00",
           .masColumnas = "idIngreso, idUnidad", .masValores = "3, 'CAJA'"});
  Renglon({.id = 40, .item = "K2", .cant = "10", .tipo = 0, .fecha = "2026-03-01 10:00:00",
           .masColumnas = "idIngreso, ItemCapaCodigo", .masValores = "4, 'DEF'"});
  Renglon({.id = 41, .item = "K2", .cant = "6", .tipo = 0, .fecha = "2026-03-01 11:00:00",
           .masColumnas = "idIngreso, ItemCapaCodigo", .masValores = "5, 'L1'"});
  // A count of lot L1 at 4 leaves the default lot's 10 alone.
  Renglon({.id = 42, .item = "K2", .cant = "4", .tipo = 5, .fecha = "2026-03-02 10:00:00",
           .masColumnas = "idAjuste, CantAnterior, DiferenciaAjuste, ItemCapaCodigo", .masValores = "6, 6, -2, 'L1'"});
  // Another company's sale of the default lot: not listed, but it took the
  // stock.
  Renglon({.id = 43, .item = "K2", .cant = "2", .tipo = 2, .fecha = "2026-03-03 10:00:00", .compania = "OTRA"});
  // A sale of 12 breaks a box of 6: one box less, six units more.
  Renglon({.id = 44, .item = "K2", .cant = "0", .tipo = 9, .fecha = "2026-03-04 10:00:00",
           .masColumnas = "idAjuste, DiferenciaAjuste, idUnidad", .masValores = "7, 1, 'CAJA'"});
  Renglon({.id = 45, .item = "K2", .cant = "14", .tipo = 8, .fecha = "2026-03-04 10:00:00",
           .masColumnas = "idAjuste, DiferenciaAjuste, ItemCapaCodigo", .masValores = "7, 6, 'DEF'"});
  Renglon({.id = 46, .item = "K2", .cant = "12", .tipo = 2, .fecha = "2026-03-04 10:00:00",
           .masColumnas = "ItemCapaCodigo", .masValores = "'DEF'"});

  app.elemento = QStringLiteral("K2");
  dialogos.aceptarPeriodo = false;
  auto ctx = Contexto(25);
  ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
  EXPECT_EQ(Filas(*ctx, {"cpoCODIGO", "cpoUNIDAD", "cpoCANT_ENTRADA", "cpoCANT_SALIDA", "cpoCANT_AJUSTE", "cpoSALDO"}),
            (QStringList{"39|CAJA|1|NULL|NULL|1", "40|DEF|10|NULL|NULL|10", "41|DEF|6|NULL|NULL|16",
                         "42|DEF|NULL|NULL|4|14", "44|CAJA|NULL|1|NULL|0", "45|DEF|6|NULL|NULL|18",
                         "46|DEF|NULL|12|NULL|6"}));
}

TEST_P(MovimientoArticulo, ElDisenoAgrupaPorArticuloOPorDeposito) {
  const struct {
    const char* item;
    int respuesta;
    const char* titulo;
    const char* campo;
    bool detalle;
  } casos[] = {{"", vb::Yes, "Artículo:", "cpoCODIGOITEM", true}, {"A1", vb::No, "Depósito:", "cpoIDDEPOSITO", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    app.elemento = QString::fromLatin1(c.item);
    mensajes.limpiar();
    mensajes.responder(c.respuesta);
    auto d = DisenoPrueba({{"grupo_1_H", TipoSeccion::GroupHeader, "otro", {"lblTituloGrupo1", "txtcpoGrupo1Codigo"},
                            false},
                           {"Detail", TipoSeccion::Detail, nullptr, {"txtcpoCODIGO"}},
                           {"grupo_1_F", TipoSeccion::GroupFooter, nullptr, {}, false}});
    auto ctx = Contexto(25, 1);
    ctx->Diseno = d.get();
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_TRUE(d->Propiedad(QStringLiteral("grupo_1_H"), QStringLiteral("Visible")).toBool());
    EXPECT_TRUE(d->Propiedad(QStringLiteral("grupo_1_F"), QStringLiteral("Visible")).toBool());
    EXPECT_EQ(d->Propiedad(QStringLiteral("lblTituloGrupo1"), QStringLiteral("Caption")).toString(),
              QString::fromUtf8(c.titulo));
    EXPECT_EQ(d->Propiedad(QStringLiteral("txtcpoGrupo1Codigo"), QStringLiteral("DataField")).toString(),
              QLatin1String(c.campo));
    EXPECT_EQ(d->Propiedad(QStringLiteral("grupo_1_H"), QStringLiteral("DataField")).toString(), QLatin1String(c.campo));
    EXPECT_EQ(d->Propiedad(QStringLiteral("Detail"), QStringLiteral("Visible")).toBool(), c.detalle);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Desea detallar los Items compuestos?"));
    EXPECT_EQ(mensajes.ultima().estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
  }
}

TEST_P(MovimientoArticulo, LosArticulosNoVendidos) {
  const QString a2 = "A2|ARTICULO A2", a4 = "A4|M1: ARTICULO A4", a5 = "A5|ARTICULO A5",
                def = "DEF|ITEM PREDETERMINADO";
  const struct {
    const char* que;
    bool periodo;
    bool sinAlcance;
    QStringList filas;
    const char* descriptor;
  } casos[] = {
      // A1 was sold in March; A2's lines were removed or annulled; A3 is
      // hidden; A4 was sold in January; A5 only by the other company; the
      // default item never.
      {"in March", true, false, {a2, a4, a5, def}, "Marzo 2026"},
      {"ever", false, false, {a2, a5, def}, ""},
      {"every company, ever", false, true, {a2, def}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    dialogos.aceptarPeriodo = c.periodo;
    auto ctx = Contexto(26, 0, c.sinAlcance);
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, {"cpoCODIGOITEM", "cpoDESCRIPCION"}), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QString::fromUtf8(c.descriptor));
  }
  EXPECT_EQ(dialogos.campos.value(0), QStringLiteral("MovimientoInventario_A.Fecha"));
  EXPECT_EQ(dialogos.posiciones.value(0), 0);

  // Neither report takes a value of its callers.
  for (int n : {25, 26}) {
    auto ctx = Contexto(n);
    ctx->Parametros.Codigo(QStringLiteral("idItem"), QStringLiteral("A1"));
    EXPECT_FALSE(Admite(rama, *ctx));
    EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
  }
}

VELMORA_EN_CADA_MOTOR(MovimientoArticulo);

}  // namespace
}  // namespace ventas_prueba
