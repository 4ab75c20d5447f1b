// The goods entry and exit listings (39, 40) and the adjustment listing
// (41): every line of the posted documents of a period in the program's
// current company (whatever company the reports chose), one row per line
// and its size-pattern row of kind 1, annulled documents marked, exits with
// the sign of their amounts turned. On each engine.
#include "PruebaFiscal.h"
#include "querybuilder/RamaListadoAjustes.h"
#include "querybuilder/RamaListadosMercancia.h"

namespace fiscal_prueba {
namespace {

// Entries 3, 4 and 5 each miss one condition only (posted, company, date) and have a line of their
// own, so a listing that lost one of the conditions would show exactly that entry. Entry 2, at
// 23:59 on 31 March, and entry 5, at midnight on 1 April, stand on the two sides of the period's
// end.
class ListadosMercancia : public PruebaFiscal {
 protected:
  void SetUp() override {
    PruebaFiscal::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Usuarios (idUsuario, Descripcion, idGrupo) VALUES ('U1', 'USUARIO UNO', 'ADMIN')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'PAPELERIA')");
    Item(QStringLiteral("A"));
    Item(QStringLiteral("B"));
    // Entries: 1 posted with two lines (A with a size pattern), 2 posted
    // and annulled, 3 not posted, 4 of another company, 5 in April, 6
    // posted without lines.
    documento("IngresoMercancia", "idIngreso", 1, "DEF", "2026-03-05 10:00:00", 1, 0);
    documento("IngresoMercancia", "idIngreso", 2, "DEF", "2026-03-31 23:59:00", 1, 1);
    documento("IngresoMercancia", "idIngreso", 3, "DEF", "2026-03-06 00:00:00", 0, 0);
    documento("IngresoMercancia", "idIngreso", 4, "OTRA", "2026-03-07 00:00:00", 1, 0);
    documento("IngresoMercancia", "idIngreso", 5, "DEF", "2026-04-01 00:00:00", 1, 0);
    documento("IngresoMercancia", "idIngreso", 6, "DEF", "2026-03-08 00:00:00", 1, 0);
    linea(10, "idIngreso", 1, "A", "2", "10", "20");
    linea(11, "idIngreso", 1, "B", "1", "5", "5");
    linea(12, "idIngreso", 2, "A", "1", "10", "10");
    linea(13, "idIngreso", 3, "A", "1", "10", "10");
    linea(14, "idIngreso", 4, "A", "1", "10", "10");
    linea(15, "idIngreso", 5, "A", "1", "10", "10");
    // The pattern rows of line 10: sizes (kind 1) and two other kinds.
    sql("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, TipoCantidad, idPatron, Descripcion) "
        "VALUES (10, 1, 'TALLAS', 'S:1 M:1'), (10, 2, 'TALLAS', 'S:0 M:0'), (10, 3, 'TALLAS', 'S:9 M:9')");
    // Exits: 1 posted, its lines stored negative (as exits store them).
    documento("EgresoMercancia", "idEgreso", 1, "DEF", "2026-03-15 00:00:00", 1, 0);
    documento("EgresoMercancia", "idEgreso", 2, "DEF", "2026-03-16 00:00:00", 0, 0);
    linea(20, "idEgreso", 1, "A", "-3", "50", "-150");
    linea(21, "idEgreso", 1, "B", "1", "30", "30");
    linea(22, "idEgreso", 2, "B", "1", "30", "30");
  }
  // Writes a header into the entry or exit table, whose key column is clave. One code serves as
  // both company and branch, and the id also makes the document texts. The amounts are the same
  // for each document and agree with each other: 100 + 2 + 1 - 3 + 16 = 116, the total in the
  // expected rows.
  void documento(const char* tabla, const char* clave, int id, const char* compania, const char* fecha, int realizado,
                 int anulado) {
    sql(QStringLiteral("INSERT INTO %1 (%2, idCompania, idSedeCompania, idProveedor, idUsuario, FechaCreacion, "
                       "Documento, NumeroControl, NumeroPedido, SubTotal, CargosImponibles, CargosNoImponibles, "
                       "OtroDescuento, Impuestos, GranTotal, Observaciones, MovimientoRealizado, Anulado) VALUES (%3, "
                       "'%4', '%4', 'P1', 'U1', '%5', 'D-%3', 'C-%3', 'N-%3', 100, 2, 1, 3, 16, 116, 'OBS %3', %6, %7)")
            .arg(QLatin1String(tabla), QLatin1String(clave))
            .arg(id)
            .arg(QLatin1String(compania), QLatin1String(fecha))
            .arg(realizado)
            .arg(anulado));
  }
  // Stores an inventory line tied to its document through the key column in clave, so that
  // document 1 can be entry 1 or exit 1. The line's id is given by hand because the size-pattern
  // rows refer to it. Signs are stored as passed.
  void linea(int id, const char* clave, int documento, const char* item, const char* cant, const char* unitario,
             const char* total) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, %1, idItem, idUnidad, Inv, "
                       "idDeposito, Cant, CostoUnitario, CostoTotalNeto) VALUES (%2, 1, %3, '%4', 'DEF', 'DEF', 'DEF', "
                       "%5, %6, %7)")
            .arg(QLatin1String(clave))
            .arg(id)
            .arg(documento)
            .arg(QLatin1String(item), QLatin1String(cant), QLatin1String(unitario), QLatin1String(total)));
  }
  RamaListadosMercancia documentos;
  const QStringList columnas{"cpoCODIGO",
                             "cpoPROVEEDOR_NOMBRE",
                             "cpoFECHA",
                             "cpoDOCUMENTO",
                             "cpoNOMBREUSUARIO",
                             "cpoGRANTOTAL",
                             "cpoANULADO",
                             "cpoDETALLE_CODIGOITEM",
                             "cpoDETALLE_CANT",
                             "cpoDETALLE_DESCRIPCIONPATRONES",
                             "cpoDETALLE_COSTOUNITARIO",
                             "cpoDETALLE_IMPORTE"};
};

TEST_P(ListadosMercancia, LasLineasDeLosDocumentosRealizadosDelPeriodo) {
  const QString cabeza1 = QStringLiteral("1|PAPELERIA|2026-03-05 10:00|D-1|USUARIO UNO|116|NULL|");
  const QStringList entradas{
      cabeza1 + QStringLiteral("A|2|S:1 M:1|10|20"),
      cabeza1 + QStringLiteral("B|1|NULL|5|5"),
      // Annulled but posted: listed and marked.
      QStringLiteral("2|PAPELERIA|2026-03-31 23:59|D-2|USUARIO UNO|116|( A N U L A D O )|A|1|NULL|10|10"),
      // No lines: one row with empty line columns.
      QStringLiteral("6|PAPELERIA|2026-03-08 00:00|D-6|USUARIO UNO|116|NULL|NULL|NULL|NULL|NULL|NULL"),
  };
  const QString salida1 = QStringLiteral("1|PAPELERIA|2026-03-15 00:00|D-1|USUARIO UNO|116|NULL|");
  // The sign is turned, not dropped: -150 prints as 150, and 30 as -30. The quantities stay as
  // stored, -3 and 1.
  const QStringList salidas{salida1 + QStringLiteral("A|-3|NULL|50|150"), salida1 + QStringLiteral("B|1|NULL|30|-30")};
  // Entry 4 belongs to this company, so a listing that followed the scope of the reports would
  // show that entry instead of the four rows of DEF.
  AlcanceCompania otra;
  otra.CompaniaCodigo = QStringLiteral("OTRA");
  const struct {
    int reporte;
    const char* alcance;  // "" the fixture's, "-" none, else that company
    QStringList filas;
  } casos[] = {
      {39, "", entradas},
      // The program's current company, whatever the reports chose.
      {39, "-", entradas},
      {39, "OTRA", entradas},
      {40, "", salidas},
      {40, "-", salidas},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.reporte) + " " + c.alcance);
    auto ctx = Contexto(c.reporte, 0, QByteArray(c.alcance) == "-");
    if (QByteArray(c.alcance) == "OTRA") ctx->Alcance = std::make_shared<const AlcanceCompania>(otra);
    ASSERT_TRUE(Admite(documentos, *ctx));
    ASSERT_TRUE(documentos.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Marzo 2026"));
  }
  // When no dialog was opened, value(0) gives an empty text or false, so the field name is what
  // proves that one was. Both checks look at the first case's call only.
  EXPECT_EQ(dialogos.campos.value(0), QStringLiteral("E.FechaCreacion"));
  EXPECT_FALSE(dialogos.mensuales.value(0));
}

// The company code is a value: a quote in it matches nothing.
TEST_P(ListadosMercancia, LaCompaniaActualSeComparaLiteralmente) {
  // Set after SetUp, so the stored documents keep the code DEF. Pasted into the SQL text, this
  // value would close the quote and its OR would let rows through; compared as a value, it is just
  // an unknown code. Preparar must still succeed, since the code is not refused but finds nothing.
  app.Compania_().Codigo = QStringLiteral("DEF' OR '1'='1");
  for (int n : {39, 40, 41}) {
    SCOPED_TRACE(n);
    auto ctx = Contexto(n);
    RamaListadoAjustes ajustes;
    // Report 41 has its own builder and is read through another column, while 39 and 40 share one
    // builder, used here for both in turn.
    const bool hecho = n == 41 ? ajustes.Preparar(Reportes(), *ctx) : documentos.Preparar(Reportes(), *ctx);
    ASSERT_TRUE(hecho);
    EXPECT_TRUE(Filas(*ctx, {n == 41 ? "cpoFECHA" : "cpoCODIGO"}).isEmpty());
  }
}

// Declining the dialog is the user's choice and not an error, so Preparar returns false without a
// reason. The empty Motivo sets this apart from the refusals that do explain themselves.
TEST_P(ListadosMercancia, UnPeriodoDeclinadoNoPreparaNada) {
  dialogos.aceptarPeriodo = false;
  RamaListadoAjustes ajustes;
  for (int n : {39, 40, 41}) {
    SCOPED_TRACE(n);
    auto ctx = Contexto(n);
    EXPECT_FALSE(n == 41 ? ajustes.Preparar(Reportes(), *ctx) : documentos.Preparar(Reportes(), *ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_TRUE(ctx->Motivo.isEmpty());
  }
}

// Unattended: no window, the run's day only.
TEST_P(ListadosMercancia, ElModoExpresoTomaElDiaSinVentana) {
  auto ctx = Contexto(39);
  ctx->Expreso = true;
  // The run's day is that of Desde. Hasta is midnight of 1 April, the very moment of entry 5,
  // which must still stay out, while entry 2, at 23:59 on 31 March, is in. The description also
  // ends on 31 March.
  ctx->Parametros.Fecha(QStringLiteral("Desde"), QDateTime(QDate(2026, 3, 31), QTime(0, 0)));
  ctx->Parametros.Fecha(QStringLiteral("Hasta"), QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
  ASSERT_TRUE(Admite(documentos, *ctx));
  ASSERT_TRUE(documentos.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(dialogos.campos.isEmpty());
  EXPECT_EQ(Filas(*ctx, {"cpoCODIGO"}), QStringList{"2"});
  EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Período desde el 31-mar-26 hasta el 31-mar-26"));
  // A date written as text is not a date.
  auto hostil = Contexto(40);
  hostil->Parametros.Codigo(QStringLiteral("Desde"), QStringLiteral("2026-03-31' OR 1=1"));
  EXPECT_FALSE(Admite(documentos, *hostil));
}

class ListadoAjustes : public PruebaFiscal {
 protected:
  void SetUp() override {
    PruebaFiscal::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Usuarios (idUsuario, Descripcion, idGrupo) VALUES ('U1', 'USUARIO UNO', 'ADMIN')");
    Item(QStringLiteral("A"));
    Item(QStringLiteral("B"));
    // 1 posted with two lines, 2 posted without lines, 3 posted and its
    // lines annulled, 4 not posted, 5 of another company, 6 in April.
    ajuste(1, "DEF", "2026-03-10 09:00:00", 1);
    ajuste(2, "DEF", "2026-03-11 09:00:00", 1);
    ajuste(3, "DEF", "2026-03-12 09:00:00", 1);
    ajuste(4, "DEF", "2026-03-13 09:00:00", 0);
    ajuste(5, "OTRA", "2026-03-14 09:00:00", 1);
    ajuste(6, "DEF", "2026-04-01 00:00:00", 1);
    linea(30, 1, "A", "5", "7", "2", "10", "20", 0);
    linea(31, 1, "B", "3", "1", "-2", "4", "-8", 0);
    linea(32, 3, "A", "7", "5", "-2", "10", "-20", 1);
    linea(33, 4, "A", "1", "2", "1", "10", "10", 0);
    linea(34, 5, "A", "1", "2", "1", "10", "10", 0);
    sql("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, TipoCantidad, idPatron, Descripcion) "
        "VALUES (30, 1, 'TALLAS', 'S:2'), (30, 2, 'TALLAS', 'S:5')");
  }
  // Writes a header with fixed totals. The expected rows repeat the physical cost, 100, on each
  // line of the adjustment; it is not a sum of the lines stored below, so the listing has to take
  // it from the header.
  void ajuste(int id, const char* compania, const char* fecha, int realizado) {
    sql(QStringLiteral("INSERT INTO AjusteInventario (idAjuste, idCompania, idSedeCompania, Fecha, RealizadoPor, "
                       "Motivo, TotalCantidadFisica, TotalCantidadInventario, TotalCostoFisico, TotalCostoInventario, "
                       "AjusteRealizado) VALUES (%1, '%2', '%2', '%3', 'U1', 'MOTIVO %1', 10, 8, 100, 80, %4)")
            .arg(id)
            .arg(QLatin1String(compania), QLatin1String(fecha))
            .arg(realizado));
  }
  void linea(int id, int ajuste, const char* item, const char* anterior, const char* cant, const char* diferencia,
             const char* unitario, const char* total, int anulado) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, idAjuste, idItem, idUnidad, "
                       "Inv, idDeposito, CantAnterior, Cant, DiferenciaAjuste, CostoUnitario, CostoTotalNeto, Anulado) "
                       "VALUES (%1, 3, %2, '%3', 'DEF', 'DEF', 'DEF', %4, %5, %6, %7, %8, %9)")
            .arg(id)
            .arg(ajuste)
            .arg(QLatin1String(item), QLatin1String(anterior), QLatin1String(cant), QLatin1String(diferencia),
                 QLatin1String(unitario), QLatin1String(total))
            .arg(anulado));
  }
  RamaListadoAjustes rama;
  const QStringList columnas{"idAjuste",      "cpoREALIZADOPOR_NOMBRE", "cpoMOTIVO",        "cpoTOTALCOSTOFISICO",
                             "cpoCODIGOITEM", "cpoCANTIDADANTERIOR",    "cpoCANTIDADNUEVA", "cpoDIFERENCIA",
                             "cpoCOSTOTOTAL", "cpoDESCRIPCIONPATRON",   "cpoANULADO"};
};

// With or without a scope the rows are the same, and adjustment 5 of OTRA stays out of both.
// Negative totals keep their sign here, -8 and -20, unlike those of the exits.
TEST_P(ListadoAjustes, LasLineasDeLosAjustesRealizadosDelPeriodo) {
  const QString a1 = QStringLiteral("1|USUARIO UNO|MOTIVO 1|100|");
  const QStringList filas{
      // One row per line: the size-pattern row of kind 1 only.
      a1 + QStringLiteral("A|5|7|2|20|S:2|NULL"),
      a1 + QStringLiteral("B|3|1|-2|-8|NULL|NULL"),
      QStringLiteral("2|USUARIO UNO|MOTIVO 2|100|NULL|NULL|NULL|NULL|NULL|NULL|NULL"),
      QStringLiteral("3|USUARIO UNO|MOTIVO 3|100|A|7|5|-2|-20|NULL|( A N U L A D O )"),
  };
  for (bool sinAlcance : {false, true}) {
    SCOPED_TRACE(sinAlcance);
    auto ctx = Contexto(41, 0, sinAlcance);
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, columnas), filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Marzo 2026"));
  }
  EXPECT_EQ(dialogos.campos.value(0), QStringLiteral("A.Fecha"));
}

// Only Desde is given, so it must be enough to make the period of one day: adjustments 1 and 3, a
// day before and a day after, stay out. Adjustment 2 has no lines and still gives its row.
TEST_P(ListadoAjustes, ElModoExpresoTomaElDiaSinVentana) {
  auto ctx = Contexto(41);
  ctx->Expreso = true;
  ctx->Parametros.Fecha(QStringLiteral("Desde"), QDateTime(QDate(2026, 3, 11), QTime(0, 0)));
  ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(dialogos.campos.isEmpty());
  EXPECT_EQ(Filas(*ctx, {"idAjuste"}), QStringList{"2"});
}

// The two fixtures fill different tables with helpers of their own, so each is instantiated by
// itself.
VELMORA_EN_CADA_MOTOR(ListadosMercancia);
VELMORA_EN_CADA_MOTOR(ListadoAjustes);

}  // namespace
}  // namespace fiscal_prueba
