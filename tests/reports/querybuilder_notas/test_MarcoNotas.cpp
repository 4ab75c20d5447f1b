// Builder I reaches the branch of every key of the notes, the user price
// list and the stored serial listing through its own dispatch: text mode
// binds nothing and leaves the query, graphic mode binds it to the design.
// On each engine.
#include "PruebaNotas.h"

#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "querybuilder/ConstructorDatosReporte1.h"

namespace notas_prueba {
namespace {

class MarcoNotas : public PruebaNotas {
 protected:
  void SetUp() override {
    PruebaNotas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, Inv, SubTotal, CargosImponibles, CargosNoImponibles, "
                       "OtroDescuento, Impuestos, GranTotal, FactorDeCambioUtilizado) VALUES (1, 'DEF', 0, 0, 0, 0, 0, "
                       "0, 1)"));
    sql(QStringLiteral("INSERT INTO EgresoMercancia (idEgreso, Inv, SubTotal, CargosImponibles, CargosNoImponibles, "
                       "OtroDescuento, Impuestos, GranTotal, FactorDeCambioUtilizado) VALUES (1, 'DEF', 0, 0, 0, 0, 0, "
                       "0, 1)"));
  }
  // The values each report's caller sends.
  static void valores(int n, ParametrosReporte& p) {
    if (n == 0 || n == 13) {
      p.Entero(QStringLiteral("idDocumento"), 1);
      p.Indicador(QStringLiteral("MonedaExtranjera"), false);
    }
    if (n == 12) p.Entero(QStringLiteral("idAjuste"), 1);
    if (n == 55) p.Entero(QStringLiteral("idChequeo"), 1);
    if (n == 16) p.Codigo(QStringLiteral("idListaPrecios"), QStringLiteral("DEF"));
    if (n == 54) p.Codigo(QStringLiteral("idInstancia"), QStringLiteral("I1"));
  }
  ConstructorDatosReporte1 marco;
};

TEST_P(MarcoNotas, CadaClaveLlegaASuRamaEnCadaModo) {
  for (int n : {0, 13, 12, 55, 16, 54})
    for (qint32 modo : {0, 1}) {
      SCOPED_TRACE(std::to_string(n) + " modo " + std::to_string(modo));
      auto d = std::make_unique<ReporteGrafico>(std::make_shared<DisenoReporte>());
      auto ctx = Contexto(n, false, modo);
      if (modo == 1) ctx->Diseno = d.get();
      valores(n, ctx->Parametros);
      ASSERT_TRUE(marco.Declaracion(ctx->Modulo, ctx->ClaveReporte).Admite(ctx->Parametros, ctx->Motivo))
          << ctx->Motivo.toStdString();
      ASSERT_TRUE(marco.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
      EXPECT_FALSE(ctx->SQL.isEmpty());
      EXPECT_EQ(ctx->DatosEnlazados, modo == 1);
      Filas(*ctx, {});
    }
}

VELMORA_EN_CADA_MOTOR(MarcoNotas);

}  // namespace
}  // namespace notas_prueba
