// The plain-text slips (64, 76, 111, 113): the lines of one instance in
// their order, blanks in front kept, whatever the company scope; a graphic
// run keeps its lines after the caller deleted them. On each engine.
#include "PruebaListados.h"
#include "querybuilder/RamaTextoPlano.h"

namespace listados_prueba {
namespace {

class TextoPlano : public PruebaListados {
 protected:
  void SetUp() override {
    PruebaListados::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Stored out of order; line 2 keeps its leading blanks.
    linea("{A}", 3, "TOTAL          10,00");
    linea("{A}", 1, "REMESA DE EFECTIVO");
    linea("{A}", 2, "   BILLETES    10,00");
    linea("{B}", 1, "OTRA INSTANCIA");
  }
  void linea(const char* instancia, int n, const char* texto) {
    sql(QStringLiteral("INSERT INTO rptTemporal_TextoPlano (idInstancia, Linea, Texto, Tamano) VALUES ('%1', %2, "
                       "'%3', %4)")
            .arg(QLatin1String(instancia))
            .arg(n)
            .arg(QLatin1String(texto))
            .arg(qstrlen(texto)));
  }
  std::unique_ptr<ContextoCorridaReporte> Corrida(int n, const QString& instancia, bool sinAlcance = false,
                                                  qint32 modo = 0) {
    auto c = Contexto(n, modo, sinAlcance);
    c->Parametros.Codigo(QStringLiteral("idInstancia"), instancia);
    c->Parametros.TextoMostrado(QStringLiteral("Descripcion"), QStringLiteral("Caja 1"));
    return c;
  }
  RamaTextoPlano rama;
};

TEST_P(TextoPlano, CadaReporteImprimeLasLineasDeSuInstanciaEnOrden) {
  const QStringList a{"REMESA DE EFECTIVO", "   BILLETES    10,00", "TOTAL          10,00"};
  const struct {
    const char* instancia;
    QStringList lineas;
  } casos[] = {
      {"{A}", a},
      {"{B}", {"OTRA INSTANCIA"}},
      // An instance with no rows is an empty slip, and still a report.
      {"{VACIA}", {}},
      // A code that reads as a condition is only a value.
      {"1 OR 1=1", {}},
  };
  for (int n : {64, 76, 111, 113})
    for (const auto& c : casos)
      for (bool sinAlcance : {false, true}) {
        SCOPED_TRACE(std::to_string(n) + " " + c.instancia + (sinAlcance ? " sin alcance" : ""));
        auto ctx = Corrida(n, QString::fromLatin1(c.instancia), sinAlcance);
        ASSERT_TRUE(rama.Prepara(ctx->Modulo, ctx->ClaveReporte));
        ASSERT_TRUE(Admite(rama, *ctx));
        ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
        EXPECT_EQ(Filas(*ctx, {"Texto"}), c.lineas);
        EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Caja 1"));
        EXPECT_FALSE(ctx->DatosEnlazados);
      }
}

TEST_P(TextoPlano, SoloSusClavesYSusValores) {
  for (const char* clave : {"REPORTES_64", "REPORTES_76", "REPORTES_111", "REPORTES_113"}) {
    EXPECT_TRUE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
    EXPECT_FALSE(rama.Prepara(QStringLiteral("reportes"), QString::fromLatin1(clave))) << clave;
  }
  for (const char* clave : {"REPORTES_064", "REPORTES_64 ", "REPORTES_65", "REPORTES_"})
    EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;

  const struct {
    const char* que;
    std::function<void(ParametrosReporte&)> poner;
  } hostiles[] = {
      {"a quote closing the id", [](ParametrosReporte& p) { p.Codigo("idInstancia", "{A}' OR '1'='1"); }},
      {"a statement separator", [](ParametrosReporte& p) { p.Codigo("idInstancia", "{A}; DELETE FROM Items"); }},
      {"the id as a number", [](ParametrosReporte& p) { p.Entero("idInstancia", 1); }},
      {"a query under another name", [](ParametrosReporte& p) { p.TextoMostrado("sql", "SELECT * FROM Usuarios"); }},
  };
  for (const auto& h : hostiles) {
    SCOPED_TRACE(h.que);
    auto ctx = Contexto(64);
    h.poner(ctx->Parametros);
    EXPECT_FALSE(Admite(rama, *ctx));
  }
}

// The caller deletes the rows as soon as the service returns: a print or
// export asked later from the viewer still prints every line.
TEST_P(TextoPlano, LasLineasQuedanEnElDisenoAunqueElLlamadorLasBorre) {
  auto d = DisenoPrueba({{"Detail", TipoSeccion::Detail, nullptr, {"txtLinea"}}});
  auto ctx = Corrida(113, QStringLiteral("{A}"), false, 1);
  ctx->Diseno = d.get();
  ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(ctx->DatosEnlazados);
  sql(QStringLiteral("DELETE FROM rptTemporal_TextoPlano WHERE idInstancia = '{A}'"));
  QString error;
  ASSERT_TRUE(d->Ejecutar(error)) << error.toStdString();
  EXPECT_EQ(Impreso(*d, QStringLiteral("txtLinea")),
            (QStringList{"REMESA DE EFECTIVO", "   BILLETES    10,00", "TOTAL          10,00"}));
  // And the run's text mode reads the same query.
  EXPECT_FALSE(ctx->SQL.isEmpty());
}

VELMORA_EN_CADA_MOTOR(TextoPlano);

}  // namespace
}  // namespace listados_prueba
