// The goods entry and exit notes (0, 13): one row per line and serial of
// the document asked for, the supplier, user and totals of its header, the
// line's default price of its own unit (an item with two units prints
// once), the pattern cell of quantity kind 1 only, the hand-edited cost
// marked, the amounts of an exit negated and the foreign version's amounts
// in the document's currency; whatever the company scope; a number that is
// not a whole number refused and a missing document not prepared. On each
// engine.
#include "PruebaNotas.h"
#include "querybuilder/RamaNotasMercancia.h"

namespace notas_prueba {
namespace {

class NotasMercancia : public PruebaNotas {
 protected:
  void SetUp() override {
    PruebaNotas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Stock documents keep their own amounts for a user without right 336.
    app.Conceder(336, false);
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'DISTRIBUIDORA O''HARA')"));
    sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('ANA', 'Ana Pérez')"));
    sql(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('SONY', 'Sony')"));
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('VIDEO', 'Video')"));
    sql(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion) VALUES ('CAJA', 'Caja')"));
    sql(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('MAYOR', 'Mayor')"));
    Item(QStringLiteral("TV"), QStringLiteral("SONY"));
    Item(QStringLiteral("CABLE"));
    sql(QStringLiteral("UPDATE Items SET idDepartamento = 'VIDEO' WHERE idItem = 'TV'"));
    // The television set has two units, each with its default price.
    for (const char* u : {"DEF", "CAJA"}) {
      unidad("TV", u);
    }
    unidad("CABLE", "DEF");
    precio("TV", "DEF", "DEF", "500");
    precio("TV", "CAJA", "DEF", "4000");
    precio("TV", "DEF", "MAYOR", "450");
    precio("CABLE", "DEF", "DEF", "8");
    // Entry 5 and exit 5 (the same number in the other table), entry 6
    // without lines.
    for (const char* t : {"IngresoMercancia (idIngreso", "EgresoMercancia (idEgreso"})
      sql(QStringLiteral("INSERT INTO %1, Inv, idProveedor, idUsuario, FechaCreacion, vwebPuntoDestino, Documento, "
                         "Observaciones, NumeroPedido, SubTotal, CargosImponibles, CargosNoImponibles, OtroDescuento, "
                         "Impuestos, GranTotal, MonedaExtranjeraUtilizada, FactorDeCambioUtilizado) VALUES (5, 'DEF', "
                         "'P1', 'ANA', '2026-03-05 10:15:00', 'TIENDA', 'F-77', 'LLEGÓ', 'PED-9', 310, 0, 0, 0, 49.6, "
                         "359.6, 'EUR', 4)")
              .arg(QLatin1String(t)));
    sql(QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, Inv, SubTotal, CargosImponibles, CargosNoImponibles, "
                       "OtroDescuento, Impuestos, GranTotal, FactorDeCambioUtilizado) VALUES (6, 'DEF', 0, 0, 0, 0, 0, "
                       "0, 1)"));
    // Entry 5: three television sets with serials and a hand-edited cost,
    // then two cables with pattern rows of another kind only.
    linea(50, "idIngreso", "TV", "3", "100", "10", "300", "30", "22.5", "67.5", true);
    linea(51, "idIngreso", "CABLE", "2", "5", "0", "10", "0", "1.25", "2.5", false);
    linea(60, "idEgreso", "TV", "1", "100", "0", "100", "0", "25", "25", false);
    for (const char* s : {"S-3", "S-1", "S-2"})
      sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, idItemCompuesto) VALUES "
                         "(50, '%1', 'TV')")
              .arg(QLatin1String(s)));
    patron(50, 1, "TALLA M");
    patron(50, 2, "TALLA M TIPO 2");
    patron(51, 2, "TALLA TIPO 2");
  }
  void unidad(const char* item, const char* u) {
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad) VALUES ('%1', '%2')")
            .arg(QLatin1String(item), QLatin1String(u)));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('DEF', '%1', '%2')")
            .arg(QLatin1String(item), QLatin1String(u)));
  }
  void precio(const char* item, const char* u, const char* lista, const char* p) {
    sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES ('DEF', "
                       "'%1', '%2', '%3', 'DEF', %4)")
            .arg(QLatin1String(lista), QLatin1String(item), QLatin1String(u), QLatin1String(p)));
  }
  void linea(int id, const char* doc, const char* item, const char* cant, const char* costo, const char* descuento,
             const char* total, const char* descuentoTotal, const char* extUnitario, const char* extTotal,
             bool manual) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, Tipo, %1, idItem, Cant, "
                       "idUnidad, ItemCapaCodigo, idDeposito, CostoUnitario, DescuentoUnitario, CostoTotalNeto, "
                       "DescuentoTotalNeto, Ext_PrecioUnitario, Ext_PrecioTotalNeto, CostoModificadoManual) VALUES "
                       "(%2, 'DEF', 0, 5, '%3', %4, 'DEF', 'DEF', 'TIENDA', %5, %6, %7, %8, %9, %10, %11)")
            .arg(QLatin1String(doc))
            .arg(id)
            .arg(QLatin1String(item), QLatin1String(cant), QLatin1String(costo), QLatin1String(descuento),
                 QLatin1String(total), QLatin1String(descuentoTotal), QLatin1String(extUnitario),
                 QLatin1String(extTotal))
            .arg(manual ? 1 : 0));
  }
  void patron(int id, int tipo, const char* descripcion) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, TipoCantidad, "
                       "Descripcion) VALUES (%1, %2, '%3')")
            .arg(id)
            .arg(tipo)
            .arg(QLatin1String(descripcion)));
  }
  RamaNotasMercancia rama;
};

TEST_P(NotasMercancia, UnaFilaPorLineaYSerialConSusImportes) {
  const QStringList columnas{"cpoCODIGO",
                             "cpoDETALLE_CODIGOMOVIMIENTO",
                             "cpoDETALLE_CODIGOITEM",
                             "cpoDETALLE_DESCRIPCIONITEM",
                             "cpoDETALLE_CODIGOMARCA",
                             "cpoDETALLE_CODIGODEPARTAMENTO",
                             "cpoDETALLE_SERIAL",
                             "cpoDETALLE_CANT",
                             "cpoDETALLE_UNIDAD",
                             "cpoDETALLE_ITEMCAPACODIGO",
                             "cpoDETALLE_DEPOSITO",
                             "cpoDETALLE_DESCRIPCIONPATRONES",
                             "cpoDETALLE_PRECIODEF",
                             "cpoCOSTOMMANUALSINO",
                             "cpoDETALLE_COSTOUNITARIO",
                             "cpoDETALLE_IMPORTE"};
  const struct {
    int reporte;
    qint64 documento;
    bool extranjera;
    QString subtotal;  // as the totals service writes it with the application's mask
    QStringList filas;
  } casos[] = {
      // The entry as stored: the unit cost and the amount net of discount.
      {0, 5, false, "310",
       {"5|50|TV|ARTICULO TV|SONY|VIDEO|S-1|3|DEF|DEF|TIENDA|TALLA M|500|*|90|270",
        "5|50|TV|ARTICULO TV|SONY|VIDEO|S-2|3|DEF|DEF|TIENDA|TALLA M|500|*|90|270",
        "5|50|TV|ARTICULO TV|SONY|VIDEO|S-3|3|DEF|DEF|TIENDA|TALLA M|500|*|90|270",
        // Pattern rows of another kind only: the line still prints.
        "5|51|CABLE|ARTICULO CABLE|DEF|DEF|NULL|2|DEF|DEF|TIENDA|NULL|8|NULL|5|10"}},
      // In the document's currency.
      {0, 5, true, "€ 77,5",
       {"5|50|TV|ARTICULO TV|SONY|VIDEO|S-1|3|DEF|DEF|TIENDA|TALLA M|500|*|22.5|67.5",
        "5|50|TV|ARTICULO TV|SONY|VIDEO|S-2|3|DEF|DEF|TIENDA|TALLA M|500|*|22.5|67.5",
        "5|50|TV|ARTICULO TV|SONY|VIDEO|S-3|3|DEF|DEF|TIENDA|TALLA M|500|*|22.5|67.5",
        "5|51|CABLE|ARTICULO CABLE|DEF|DEF|NULL|2|DEF|DEF|TIENDA|NULL|8|NULL|1.25|2.5"}},
      // The exit: the amount negated, the local unit cost as stored.
      {13, 5, false, "310", {"5|60|TV|ARTICULO TV|SONY|VIDEO|NULL|1|DEF|DEF|TIENDA|NULL|500|NULL|100|-100"}},
      {13, 5, true, "€ 77,5", {"5|60|TV|ARTICULO TV|SONY|VIDEO|NULL|1|DEF|DEF|TIENDA|NULL|500|NULL|-25|-25"}},
      // A document without lines: its header alone.
      {0, 6, false, "0",
       {"6|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"}},
  };
  for (const auto& c : casos)
    for (bool sinAlcance : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.reporte << " " << c.documento << (c.extranjera ? " extranjera" : "")
                                      << (sinAlcance ? " sin alcance" : ""));
      auto ctx = Contexto(c.reporte, sinAlcance);
      ctx->Parametros.Entero(QStringLiteral("idDocumento"), c.documento);
      ctx->Parametros.Indicador(QStringLiteral("MonedaExtranjera"), c.extranjera);
      ASSERT_TRUE(Admite(rama, *ctx));
      ASSERT_TRUE(rama.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
      EXPECT_EQ(Filas(*ctx, columnas), c.filas);
      EXPECT_EQ(Filas(*ctx, {"cpoSUBTOTAL"}).value(0), c.subtotal);
      if (c.documento == 5) {
        EXPECT_EQ(Filas(*ctx, {"cpoPROVEEDOR_CODIGO", "cpoPROVEEDOR_NOMBRE", "cpoNOMBREUSUARIO", "cpoFECHA",
                               "cpoDESTINO", "cpoDOCUMENTO", "cpoOBSERVACIONES", "cpoPEDIDO"})
                      .value(0),
                  QStringLiteral("P1|DISTRIBUIDORA O'HARA|Ana Pérez|2026-03-05 10:15|TIENDA|F-77|LLEGÓ|PED-9"));
      }
    }
}

TEST_P(NotasMercancia, SoloSusClavesYUnNumeroEnteroDeUnDocumento) {
  for (const char* clave : {"REPORTES_0", "REPORTES_13"})
    EXPECT_TRUE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  for (const char* clave : {"REPORTES_00", "REPORTES_013", "REPORTES_12", "REPORTES_1"})
    EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  for (int n : {0, 13})
    EsperarRechazados(rama, n,
                      {{"the number as text", [](ParametrosReporte& p) { p.Codigo("idDocumento", "5"); }},
                       {"the letter and the number", [](ParametrosReporte& p) { p.Codigo("idDocumento", "n5"); }},
                       {"a condition", [](ParametrosReporte& p) { p.Codigo("idDocumento", "5 OR 1=1"); }},
                       {"the currency as text", [](ParametrosReporte& p) { p.Codigo("MonedaExtranjera", "e"); }}});
  // No number, a number out of range and a document that does not exist:
  // nothing is prepared, and the reason is said.
  const struct {
    int reporte;
    std::optional<qint64> documento;
  } casos[] = {{0, std::nullopt}, {0, 42}, {13, 6}, {0, -5}, {13, qint64{1} << 40}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.reporte << " " << c.documento.value_or(-1));
    auto ctx = Contexto(c.reporte);
    if (c.documento) ctx->Parametros.Entero(QStringLiteral("idDocumento"), *c.documento);
    EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
    EXPECT_FALSE(ctx->Motivo.isEmpty());
    EXPECT_TRUE(ctx->SQL.isEmpty());
  }
}

VELMORA_EN_CADA_MOTOR(NotasMercancia);

}  // namespace
}  // namespace notas_prueba
