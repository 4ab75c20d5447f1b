// The physical count sheet (61): the counted rows of one area or of all,
// of the report's inventory only (every inventory with an empty scope), the
// cost only for a user with right 336. On each engine.
#include "PruebaListados.h"
#include "querybuilder/RamaTomaInventario.h"

namespace listados_prueba {
namespace {

class TomaInventario : public PruebaListados {
 protected:
  void SetUp() override {
    PruebaListados::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Inventarios();
    Item(QStringLiteral("A1"));
    Item(QStringLiteral("A2"));
    Costo(QStringLiteral("DEF"), QStringLiteral("A1"), QStringLiteral("2.5"));
    Costo(QStringLiteral("INV2"), QStringLiteral("A1"), QStringLiteral("9"));
    // A2 has no cost row in any inventory: its cost prints empty.
    toma("DEF", "AREA1", "DEF", "A1", "4");
    toma("DEF", "AREA1", "DEF", "A2", "3");
    toma("DEF", "AREA2", "DEF", "A1", "1");
    toma("DEF", "AREA1", "D2", "A1", "0.5");
    toma("INV2", "AREA1", "D2", "A1", "7");
  }
  void toma(const char* inv, const char* area, const char* deposito, const char* item, const char* cant) {
    sql(QStringLiteral("INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, "
                       "ItemCapaCodigo, Cant) VALUES ('%1', '%2', '%3', '%4', 'DEF', 'DEF', %5)")
            .arg(QLatin1String(inv), QLatin1String(area), QLatin1String(deposito), QLatin1String(item),
                 QLatin1String(cant)));
  }
  RamaTomaInventario rama;
};

TEST_P(TomaInventario, LasFilasContadasDelAreaYDelInventarioDelReporte) {
  const QStringList columnas{"cpoidMODULO", "cpoCODIGOITEM", "cpoDEPOSITO", "cpoUNIDAD", "cpoCANTIDAD",
                             "cpoCOSTOACTUAL", "cpoDESCRIPCION", "cpoMARCA", "cpoDEPARTAMENTO"};
  const QString resto = QStringLiteral("|ARTICULO %1|DEF|DEF");
  const auto fila = [&](const char* area, const char* item, const char* deposito, const char* cant,
                        const char* costo) {
    return QStringLiteral("%1|%2|%3|DEF|%4|%5")
               .arg(QLatin1String(area), QLatin1String(item), QLatin1String(deposito), QLatin1String(cant),
                    QLatin1String(costo)) +
           resto.arg(QLatin1String(item));
  };
  const struct {
    const char* area;  // nullptr: the count window gave none
    bool sinAlcance;
    bool costos;
    QStringList filas;
  } casos[] = {
      {nullptr, false, true,
       {fila("AREA1", "A1", "D2", "0.5", "1.25"), fila("AREA1", "A1", "DEF", "4", "10"),
        fila("AREA1", "A2", "DEF", "3", "NULL"), fila("AREA2", "A1", "DEF", "1", "2.5")}},
      {"", false, true,
       {fila("AREA1", "A1", "D2", "0.5", "1.25"), fila("AREA1", "A1", "DEF", "4", "10"),
        fila("AREA1", "A2", "DEF", "3", "NULL"), fila("AREA2", "A1", "DEF", "1", "2.5")}},
      {"AREA1", false, true,
       {fila("AREA1", "A1", "D2", "0.5", "1.25"), fila("AREA1", "A1", "DEF", "4", "10"),
        fila("AREA1", "A2", "DEF", "3", "NULL")}},
      // Without the right the cost column is there, empty.
      {"AREA2", false, false, {fila("AREA2", "A1", "DEF", "1", "NULL")}},
      // An empty scope is every inventory: the second one's count too, at
      // its own cost.
      {"AREA1", true, true,
       {fila("AREA1", "A1", "D2", "0.5", "1.25"), fila("AREA1", "A1", "D2", "7", "63"),
        fila("AREA1", "A1", "DEF", "4", "10"), fila("AREA1", "A2", "DEF", "3", "NULL")}},
      {"NINGUNA", false, true, {}},
      {"AREA1' OR '1'='1", false, true, {}},
      {"AREA1 OR 1=1", false, true, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.area ? c.area : "(sin área)") + (c.sinAlcance ? " sin alcance" : "") +
                 (c.costos ? " con 336" : " sin 336"));
    app.Conceder(336, c.costos);
    auto ctx = Contexto(61, 0, c.sinAlcance);
    if (c.area) ctx->Parametros.Codigo(QStringLiteral("Area"), QString::fromLatin1(c.area));
    if (!Admite(rama, *ctx)) {
      // A code that would close its quotes is refused before any query.
      EXPECT_TRUE(QString::fromLatin1(c.area).contains(u'\''));
      continue;
    }
    clsZelReportes reportes(conector);
    ASSERT_TRUE(rama.Preparar(reportes, *ctx));
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
  }
}

TEST_P(TomaInventario, SoloSuClaveYElArea) {
  EXPECT_TRUE(rama.Prepara(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_61")));
  for (const char* clave : {"REPORTES_061", "REPORTES_59", "REPORTES_61 "})
    EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  EXPECT_FALSE(rama.Prepara(QStringLiteral("Reportes"), QStringLiteral("REPORTES_61")));
  auto ctx = Contexto(61);
  ctx->Parametros.Entero(QStringLiteral("Area"), 1);
  EXPECT_FALSE(Admite(rama, *ctx));
  auto otro = Contexto(61);
  otro->Parametros.Codigo(QStringLiteral("idInventario"), QStringLiteral("INV2"));
  EXPECT_FALSE(Admite(rama, *otro));
}

VELMORA_EN_CADA_MOTOR(TomaInventario);

}  // namespace
}  // namespace listados_prueba
