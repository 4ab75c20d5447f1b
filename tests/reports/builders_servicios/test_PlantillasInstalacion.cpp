// The installation templates listing (112): every step of every template
// with the items it may use and their price in the list "DEF" of the
// report's inventory, on both engines.
#include <gtest/gtest.h>

#include "PruebaServicios.h"

namespace servicios_prueba {
namespace {

// The expected rows below follow this order, with the price last so that it can be appended to a
// row's common part.
const QStringList kColumnas{"cpoCodigoItemInstalacion", "cpoCodigoUnidadInstalacion", "cpoOrdenInstalacion",
                            "cpoDescripcionItemInstalacion", "cpoEtiquetaInstalacion", "cpoRequeridoInstalacion",
                            "cpoUnidadAreaInstalacion", "cpoCodigoItemDetalle", "cpoDescripcionItemDetalle",
                            "cpoPrecioItemDetalle"};

// Template SRV: step 1 (required, quantity by area) may use INS, priced in
// both inventories, and VTA, priced in none; step 2 uses nothing. Template
// Q'1, a code with a quote, has one step.
class PlantillasInstalacion : public PruebaServicios {
 protected:
  void SetUp() override {
    PruebaServicios::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it is checked
    // again here before touching tables that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    Inventarios();
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('Q''1', 'CON COMILLA')");
    sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('Q''1', 'DEF', 1)");
    // Step 2 goes in before step 1, so the expected order can't come from the order of insertion.
    // A Requerido of 1 prints Si and 0 gives NULL; of the ModalidadCantidad values used, only 1
    // prints Si as quantity by area.
    sql("INSERT INTO InstalacionDefinicionesDetalle (idItemInstalacion, idUnidadInstalacion, Orden, Etiqueta, "
        "Requerido, ModalidadCantidad) VALUES ('SRV', 'DEF', 2, 'ACABADO', 0, 2), ('SRV', 'DEF', 1, 'BASE', 1, 1), "
        "('Q''1', 'DEF', 1, 'PASO', 0, 0)");
    // VTA goes in before INS, yet the listing must give INS first.
    sql("INSERT INTO InstalacionDefinicionesDetalleItems (idItemInstalacion, idUnidadInstalacion, Orden, idItem, "
        "idUnidad) VALUES ('SRV', 'DEF', 1, 'VTA', 'DEF'), ('SRV', 'DEF', 1, 'INS', 'DEF')");
    // The same item, list and unit with two prices, so only the inventory can tell 12.5 from 99.
    sql("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, Precio) VALUES ('DEF', 'DEF', 'INS', 'DEF', 12.5), "
        "('INV2', 'DEF', 'INS', 'DEF', 99)");
  }

  std::unique_ptr<ContextoCorridaReporte> Listado(const QString& servicio, qint32 modo = 1,
                                                  bool sinAlcance = false) {
    auto c = Contexto(112, modo, sinAlcance);
    // A null code sets no parameter, which lists every template. An empty but non-null text would
    // be passed on as a code.
    if (!servicio.isNull()) c->Parametros.Codigo(QStringLiteral("idServicio"), servicio);
    return c;
  }
};

const QString kPaso = "Q'1|DEF|1|CON COMILLA|PASO|NULL|NULL|NULL|NULL|NULL";
// Ends with the separator: each case appends the price of its inventory, 12.5 or 99. VTA has no
// price and keeps its row with NULL, so the listing must not drop unpriced items.
const QString kBaseIns = "SRV|DEF|1|ARTICULO SRV|BASE|Si|Si|INS|ARTICULO INS|";
const QString kBaseVta = "SRV|DEF|1|ARTICULO SRV|BASE|Si|Si|VTA|ARTICULO VTA|NULL";
const QString kAcabado = "SRV|DEF|2|ARTICULO SRV|ACABADO|NULL|NULL|NULL|NULL|NULL";

// Runs the listing under different scopes and template codes. Codes that match no template still
// prepare well and give no rows: "SRV OR 1=1" and "SR%" are compared as plain text.
TEST_P(PlantillasInstalacion, CadaPasoConSusArticulosYElPrecioDelInventarioDelReporte) {
  const struct {
    const char* que;
    QString servicio;
    QString inventario;  // the scope's; null: no scope at all
    QStringList filas;
  } casos[] = {
      {"every template, the report's inventory", QString(), "DEF", {kPaso, kBaseIns + "12.5", kBaseVta, kAcabado}},
      {"every template, the second inventory's prices", QString(), "INV2",
       {kPaso, kBaseIns + "99", kBaseVta, kAcabado}},
      {"no scope: the default inventory", QString(), QString(), {kPaso, kBaseIns + "12.5", kBaseVta, kAcabado}},
      {"one template", "SRV", "DEF", {kBaseIns + "12.5", kBaseVta, kAcabado}},
      {"a code that tries to widen the query, matched as it is", "SRV OR 1=1", "DEF", {}},
      {"a code with a wildcard, matched as it is", "SR%", "DEF", {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    alcance.CompaniaInventario = k.inventario;
    const auto diseno = NuevoDiseno(QStringLiteral("arpt1ListadoPlantillasServicios"));
    // A null inventory also drops the scope, and the run then falls back to the DEF prices.
    auto c = Listado(k.servicio, 1, k.inventario.isNull());
    c->Diseno = diseno.get();
    ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
    EXPECT_EQ(Enlazadas(diseno.get(), kColumnas), k.filas);
    EXPECT_FALSE(c->SQL.contains(QStringLiteral("INV2")));
    // "SR" is the start of each code tried here, so one check covers them all. It is
    // case-sensitive and covers the whole query, so an upper-case "SR" anywhere in the SQL would
    // also fail it.
    EXPECT_FALSE(c->SQL.contains(QStringLiteral("SR"))) << "the code is bound";
  }
}

// Without a code, text mode must give the same four rows as the bound listing while the design
// receives no data.
TEST_P(PlantillasInstalacion, EnModoTextoSeComponeSinEnlazarYLoAjenoSeRechaza) {
  const auto diseno = NuevoDiseno(QStringLiteral("arpt1ListadoPlantillasServicios"));
  auto c = Listado(QString(), 0);
  c->Diseno = diseno.get();
  ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
  EXPECT_EQ(diseno->Datos(), nullptr);
  EXPECT_EQ(Filas(*c, kColumnas), (QStringList{kPaso, kBaseIns + "12.5", kBaseVta, kAcabado}));

  // Here idServicio is a code, so a number is refused, the reverse of the order sheets. A quote is
  // refused even in Q'1, which exists: that template appears in the full listing but cannot be
  // asked for alone.
  EsperarRechazados(*segundo, 112,
                    {{"a number for the template", [](ParametrosReporte& p) { p.Entero("idServicio", 1); }},
                     {"a code with a quote", [](ParametrosReporte& p) { p.Codigo("idServicio", "Q'1"); }},
                     {"a code that closes the text", [](ParametrosReporte& p) { p.Codigo("idServicio", "SRV' OR '1'='1"); }},
                     {"an undeclared value", [](ParametrosReporte& p) { p.Codigo("idLista", "DEF"); }}});
}

VELMORA_EN_CADA_MOTOR(PlantillasInstalacion);

}  // namespace
}  // namespace servicios_prueba
