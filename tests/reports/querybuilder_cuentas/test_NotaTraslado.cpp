// The transfer note (28): one row per line and serial of the transfer
// asked for, the line's quantity and code on each serial row, the pattern
// cell of quantity kind 1 only, a transfer without lines as its header
// row, whatever the company scope; ids that are not whole numbers refused.
// On each engine.
#include "PruebaCuentas.h"
#include "querybuilder/RamaNotaTraslado.h"

namespace cuentas_prueba {
namespace {

class NotaTraslado : public PruebaCuentas {
 protected:
  void SetUp() override {
    PruebaCuentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('SONY', 'Sony')"));
    Item(QStringLiteral("TV"), QStringLiteral("SONY"));
    Item(QStringLiteral("CABLE"));
    // Transfer 7: three television sets with serials, then two cables
    // with a pattern of each quantity kind; transfer 8 has no lines;
    // transfer 9 another line.
    for (int t : {7, 8, 9})
      sql(QStringLiteral("INSERT INTO TrasladoMercancia (idTraslado, Observaciones, FechaValidacion) VALUES (%1, "
                         "'TRASLADO %1', '2026-03-0%1 09:30:00')")
              .arg(t));
    linea(70, 7, "TV", "3", "TIENDA", "DEF");
    linea(71, 7, "CABLE", "2", "TIENDA", "DEF");
    linea(90, 9, "CABLE", "5", "DEF", "TIENDA");
    for (const char* s : {"S-003", "S-001", "S-002"})
      sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, "
                         "idItemCompuesto) VALUES (70, '%1', 'TV')")
              .arg(QLatin1String(s)));
    for (int tipo : {2, 1, 3})
      sql(QStringLiteral("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, TipoCantidad, "
                         "Descripcion) VALUES (71, %1, 'TALLA TIPO %1')")
              .arg(tipo));
  }
  void linea(int id, int traslado, const char* item, const char* cant, const char* hasta, const char* desde) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, idItem, idTraslado, "
                       "DiferenciaAjuste, idDeposito, idDepositoAnterior, idUnidad) VALUES (%1, 4, '%2', %3, %4, "
                       "'%5', '%6', 'DEF')")
            .arg(id)
            .arg(QLatin1String(item))
            .arg(traslado)
            .arg(QLatin1String(cant), QLatin1String(hasta), QLatin1String(desde)));
  }
  RamaNotaTraslado rama;
};

TEST_P(NotaTraslado, UnaFilaPorLineaYSerialConLaCantidadDeLaLinea) {
  const QStringList columnas{"cpoCODIGO",
                             "cpoDESCRIPCION",
                             "cpoDETALLE_CODIGOMOVIMIENTO",
                             "cpoDETALLE_CODIGOITEM",
                             "cpoDETALLE_DESCRIPCIONITEM",
                             "cpoDETALLE_CODIGOMARCA",
                             "cpoDETALLE_SERIAL",
                             "cpoDETALLE_CANTIDAD",
                             "cpoDETALLE_UNIDAD",
                             "cpoDETALLE_DEPOSITODESDE",
                             "cpoDETALLE_DEPOSITOHASTA",
                             "cpoDescripcionPatron"};
  const struct {
    qint64 traslado;
    QStringList filas;
  } casos[] = {
      {7,
       {"7|TRASLADO 7|70|TV|ARTICULO TV|SONY|S-001|3|DEF|DEF|TIENDA|NULL",
        "7|TRASLADO 7|70|TV|ARTICULO TV|SONY|S-002|3|DEF|DEF|TIENDA|NULL",
        "7|TRASLADO 7|70|TV|ARTICULO TV|SONY|S-003|3|DEF|DEF|TIENDA|NULL",
        // Only the pattern row of quantity kind 1 is joined.
        "7|TRASLADO 7|71|CABLE|ARTICULO CABLE|DEF|NULL|2|DEF|DEF|TIENDA|TALLA TIPO 1"}},
      // No lines: the header alone.
      {8, {"8|TRASLADO 8|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"}},
      {9, {"9|TRASLADO 9|90|CABLE|ARTICULO CABLE|DEF|NULL|5|DEF|TIENDA|DEF|NULL"}},
      {10, {}},
  };
  for (const auto& c : casos)
    for (bool sinAlcance : {false, true}) {
      SCOPED_TRACE(std::to_string(c.traslado) + (sinAlcance ? " sin alcance" : ""));
      auto ctx = Contexto(28, sinAlcance);
      ctx->Parametros.Entero(QStringLiteral("idTraslado"), c.traslado);
      ASSERT_TRUE(Admite(rama, *ctx));
      ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
      EXPECT_EQ(Filas(*ctx, columnas), c.filas);
      EXPECT_EQ(Filas(*ctx, {"cpoFECHA", "cpoREALIZADOPOR"}).value(0),
                c.filas.isEmpty() ? QString() : QStringLiteral("2026-03-0%1 09:30|NULL").arg(c.traslado));
    }
}

TEST_P(NotaTraslado, SoloSuClaveYUnNumeroEntero) {
  EXPECT_TRUE(rama.Prepara(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_28")));
  for (const char* clave : {"REPORTES_028", "REPORTES_28 ", "REPORTES_27"})
    EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  EXPECT_FALSE(rama.Prepara(QStringLiteral("reportes"), QStringLiteral("REPORTES_28")));
  EsperarRechazados(rama, 28,
                    {{"the id as text", [](ParametrosReporte& p) { p.Codigo("idTraslado", "7"); }},
                     {"a condition for the id", [](ParametrosReporte& p) { p.Codigo("idTraslado", "7 OR 1=1"); }},
                     {"another value", [](ParametrosReporte& p) { p.Entero("idAjuste", 7); }}});
  // Without its id the note is not prepared, and says why.
  auto ctx = Contexto(28);
  EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
  EXPECT_FALSE(ctx->Motivo.isEmpty());
  EXPECT_TRUE(ctx->SQL.isEmpty());
}

VELMORA_EN_CADA_MOTOR(NotaTraslado);

}  // namespace
}  // namespace cuentas_prueba
