// The composite items (85: the components of every composite, or of the
// item the program names, the component's own description even without a
// principal unit) and the barcode listing (118: every unit of every
// visible item, once per barcode or once without one, the principal unit
// first). Neither asks anything nor depends on the company. On each
// engine.
#include "PruebaSeriales.h"
#include "builders/RamaItemsCompuestos.h"
#include "builders/RamaListadoBarcodes.h"
#include "clsSQLSyntaxEngine.h"
#include "querybuilder/ConsultaListadoReporte.h"

namespace seriales_prueba {
namespace {

class ItemsCompuestosBarcodes : public PruebaSeriales {
 protected:
  void SetUp() override {
    PruebaSeriales::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('CAJA', 'CAJA', 'CAJA', "
        "'Cja.')");
    for (const char* i : {"COMBO", "PAN", "QUESO", "SALSA"}) Item(QLatin1String(i));
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('K''2', 'ARTICULO K''2')");
    sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('K''2', 'DEF', 1)");
    sql("UPDATE ItemsUnidades SET AbreviaturaPrincipal = 'Und.'");
    // SALSA's only unit is not its principal one.
    sql("UPDATE ItemsUnidades SET EsPrincipal = 0 WHERE idItem = 'SALSA'");
    sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('PAN', 'CAJA', 0)");
    sql("UPDATE Items SET Oculto = 1 WHERE idItem = 'QUESO'");
    sql("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant, DescripcionMedida, Opcion) VALUES ('COMBO', "
        "'SALSA', 0.5, 'TAZA', NULL), ('COMBO', 'PAN', 2, NULL, 'Panes'), ('K''2', 'QUESO', 1, 'LONJA', NULL)");
    // PAN: two barcodes of its principal unit, none of its box; SALSA one;
    // the hidden QUESO one.
    sql("INSERT INTO Barcodes (Barcode, idItem, idUnidad) VALUES ('7702', 'PAN', 'DEF'), ('7701', 'PAN', 'DEF'), "
        "('7800', 'SALSA', 'DEF'), ('7900', 'QUESO', 'DEF')");
  }
  const QStringList compuestos{"cpoCODIGOI",         "cpoDESCRIPCIONI", "cpoDESCRIPCIONMEDIDA", "cpoCODIGOR",
                               "cpoDESCRIPCIONR",    "cpoUnidadR",      "cpoCantidadR",         "cpoOpcionR"};
  const QStringList barcodes{"cpoCODIGOITEM", "cpoDESCRIPCION", "cpoMARCA", "cpoDEPARTAMENTO", "cpoUNIDAD",
                             "cpoBARCODE"};
};

TEST_P(ItemsCompuestosBarcodes, LosComponentesDeTodosODeUnItem) {
  const QString pan = QStringLiteral("COMBO|ARTICULO COMBO|NULL|PAN|ARTICULO PAN|Und.|2|Panes");
  // No principal unit: the component's description all the same.
  const QString salsa = QStringLiteral("COMBO|ARTICULO COMBO|TAZA|SALSA|ARTICULO SALSA|NULL|0.5|NULL");
  const QString queso = QString::fromUtf8("K'2|ARTICULO K'2|LONJA|QUESO|ARTICULO QUESO|Und.|1|NULL");
  const struct {
    const char* nombre;
    const char* item;
    bool sinAlcance;
    bool admitido;
    QStringList filas;
  } casos[] = {
      {"todos", nullptr, false, true, {pan, salsa, queso}},
      {"todos sin alcance", nullptr, true, true, {pan, salsa, queso}},
      {"vacío", "", false, true, {pan, salsa, queso}},
      {"uno", "COMBO", false, true, {pan, salsa}},
      {"componente", "PAN", false, true, {}},
      {"código con SQL", "COMBO OR 1=1", false, true, {}},
      // A code with a quote is refused before anything is composed (and
      // the query would compare it as it is).
      {"código con comilla", "K'2", false, false, {queso}},
      {"código con SQL y comillas", "COMBO' OR '1'='1", false, false, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto ctx = Contexto(RamaItemsCompuestos::kItemsCompuestos, 0, c.sinAlcance);
    if (c.item) ctx->Parametros.Codigo(QStringLiteral("idItem"), QString::fromUtf8(c.item));
    EXPECT_EQ(Admite(marco, *ctx), c.admitido);
    if (!c.admitido) {
      EXPECT_FALSE(Construir(*ctx));
      EXPECT_FALSE(ctx->Motivo.isEmpty());
      EXPECT_TRUE(ctx->SQL.isEmpty());
      ConsultaListadoReporte q;
      RamaItemsCompuestos::Consulta(Reportes().Sintaxis()->sTrue(), QString::fromUtf8(c.item), q);
      EXPECT_EQ(Filas(q.SQL(), q.Valores(), compuestos), c.filas);
      continue;
    }
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, compuestos), c.filas);
  }
}

TEST_P(ItemsCompuestosBarcodes, CadaUnidadVisibleConSusCodigosDeBarras) {
  for (bool sinAlcance : {false, true}) {
    SCOPED_TRACE(sinAlcance);
    auto ctx = Contexto(RamaListadoBarcodes::kListadoBarcodes, 0, sinAlcance);
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, barcodes), (QStringList{
                                         "COMBO|ARTICULO COMBO|DEF|DEF|DEF|NULL",
                                         "K'2|ARTICULO K'2|DEF|DEF|DEF|NULL",
                                         // The principal unit first, once per barcode.
                                         "PAN|ARTICULO PAN|DEF|DEF|DEF|7701",
                                         "PAN|ARTICULO PAN|DEF|DEF|DEF|7702",
                                         "PAN|ARTICULO PAN|DEF|DEF|CAJA|NULL",
                                         "SALSA|ARTICULO SALSA|DEF|DEF|DEF|7800",
                                     }));
  }
}

TEST_P(ItemsCompuestosBarcodes, EnModoGraficoSeEnlazaYEnTextoSoloSeCompone) {
  for (int n : {RamaItemsCompuestos::kItemsCompuestos, RamaListadoBarcodes::kListadoBarcodes})
    for (qint32 modo : {0, 1}) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(n).arg(modo).toStdString());
      auto diseno = Diseno({"cpoCODIGOI"});
      auto ctx = Contexto(n, modo);
      ctx->Diseno = diseno.get();
      ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
      EXPECT_FALSE(ctx->SQL.isEmpty());
      EXPECT_EQ(ctx->DatosEnlazados, modo == 1);
      EXPECT_TRUE(ctx->DescripcionFiltro.isEmpty());
    }
}

TEST_P(ItemsCompuestosBarcodes, SoloElItemQueElProgramaEnvia) {
  EsperarRechazados(marco, RamaItemsCompuestos::kItemsCompuestos,
                    {{"item como número", [](ParametrosReporte& p) { p.Entero("idItem", 1); }},
                     {"condición", [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); }}});
  EsperarRechazados(marco, RamaListadoBarcodes::kListadoBarcodes,
                    {{"item", [](ParametrosReporte& p) { p.Codigo("idItem", "PAN"); }}});
}

VELMORA_EN_CADA_MOTOR(ItemsCompuestosBarcodes);

}  // namespace
}  // namespace seriales_prueba
