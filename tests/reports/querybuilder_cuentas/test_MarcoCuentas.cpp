// Builder I reaches the branch of every key of these families through its
// own dispatch: text mode binds nothing and leaves the query, graphic mode
// binds it to the design; the transfer note laid out by its built-in
// design shows a serialised line's quantity once and each serial under it.
// On each engine.
#include "PruebaCuentas.h"

#include "ConsultaReportesCuentas.h"
#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "cuentas/ConsultaReportesCuentasLibro.h"
#include "designs/CatalogoDisenos.h"
#include "querybuilder/ConstructorDatosReporte1.h"

namespace cuentas_prueba {
namespace {

// Runs the report dispatcher end to end against a seeded database, once per engine. The fixture
// installs the account-report query service and stores transfer 7 with two lines, one with serials
// and one without. One test sends every listed report key through the same dispatcher in both
// modes, with the parameters supplied by the shared helper. The other prepares the transfer note,
// lets the design lay itself out, and reads the resulting pages back.
class MarcoCuentas : public PruebaCuentas {
 protected:
  void SetUp() override {
    PruebaCuentas::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it is checked
    // again before anything touches the database.
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<ConsultaReportesCuentas>(std::make_shared<ConsultaReportesCuentasLibro>());
    Item(QStringLiteral("TV"));
    sql(QStringLiteral("INSERT INTO TrasladoMercancia (idTraslado, Observaciones) VALUES (7, 'TRASLADO 7')"));
    sql(
        QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, idItem, idTraslado, "
                       "DiferenciaAjuste, idDeposito, idDepositoAnterior) VALUES (70, 4, 'TV', 7, 3, 'TIENDA', "
                       "'DEF')"));
    sql(
        QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, idItem, idTraslado, "
                       "DiferenciaAjuste, idDeposito, idDepositoAnterior) VALUES (71, 4, 'TV', 7, 2, 'TIENDA', "
                       "'DEF')"));
    for (const char* s : {"S-1", "S-2", "S-3"})
      sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, "
                         "idItemCompuesto) VALUES (70, '%1', 'TV')")
              .arg(QLatin1String(s)));
  }
  void TearDown() override {
    // googletest calls TearDown even after a skipped SetUp, so this can run with nothing
    // installed.
    RegistroServicios::Retirar<ConsultaReportesCuentas>();
    PruebaCuentas::TearDown();
  }
  // The values each report's caller sends.
  static void valores(int n, ParametrosReporte& p) {
    // Report 27 gets a beneficiary and no calculation; 23, 24 and 43 get no values at all.
    if (n == 27) p.Codigo(QStringLiteral("idPersonal"), QStringLiteral("C1"));
    if (n == 28) p.Entero(QStringLiteral("idTraslado"), 7);
    if (n == 32 || n == 34 || n == 46) {
      p.Entero(QStringLiteral("ClaseCuenta"), 1);
      p.Indicador(QStringLiteral("IncluirAdelantos"), true);
    }
    if (n == 34) p.Entero(QStringLiteral("Modo"), 0);
  }
  ConstructorDatosReporte1 marco;
};

TEST_P(MarcoCuentas, CadaClaveLlegaASuRamaEnCadaModo) {
  for (int n : {23, 24, 27, 28, 32, 34, 43, 46})
    for (qint32 modo : {0, 1}) {
      SCOPED_TRACE(std::to_string(n) + " modo " + std::to_string(modo));
      // Declared before the context, which holds only a raw pointer to it, so the design is
      // destroyed last.
      auto d = std::make_unique<ReporteGrafico>(std::make_shared<DisenoReporte>());
      auto ctx = Contexto(n, false, modo);
      if (modo == 1) ctx->Diseno = d.get();
      valores(n, ctx->Parametros);
      // The declaration must accept the caller's values before the branch is asked to prepare
      // them.
      ASSERT_TRUE(marco.Declaracion(ctx->Modulo, ctx->ClaveReporte).Admite(ctx->Parametros, ctx->Motivo))
          << ctx->Motivo.toStdString();
      ASSERT_TRUE(marco.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
      EXPECT_FALSE(ctx->SQL.isEmpty());
      EXPECT_EQ(ctx->DatosEnlazados, modo == 1);
      Filas(*ctx, {});
    }
}

TEST_P(MarcoCuentas, LaNotaMuestraLaCantidadDeLaLineaUnaVez) {
  QString error;
  const std::shared_ptr<DisenoReporte> diseno = ArchivoDiseno::Leer(
      CatalogoDisenos::RutaDiseno(CatalogoDisenos::CarpetaPredeterminada(), QStringLiteral("arpt1NotaTraslado")),
      error);
  ASSERT_TRUE(diseno) << error.toStdString();
  auto d = std::make_unique<ReporteGrafico>(diseno);
  auto ctx = Contexto(28, false, 1);
  ctx->Diseno = d.get();
  valores(28, ctx->Parametros);
  ASSERT_TRUE(marco.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
  ASSERT_TRUE(d->Ejecutar(error)) << error.toStdString();
  QStringList cantidades, seriales;
  for (const auto& p : d->Documento().paginas)
    for (const auto& e : p.elementos) {
      if (e.control.compare(QLatin1String("fldcpoDETALLE_CANTIDAD"), Qt::CaseInsensitive) == 0) cantidades << e.texto;
      if (e.control.compare(QLatin1String("fldcpoDETALLE_SERIAL"), Qt::CaseInsensitive) == 0 && !e.texto.isEmpty())
        seriales << e.texto;
    }
  // Three serial rows plus one plain row would give 4 if the quantity repeated; once per line
  // gives 2.
  EXPECT_EQ(cantidades.size(), 2) << cantidades.join(u',').toStdString();
  EXPECT_EQ(seriales, (QStringList{"S-1", "S-2", "S-3"}));
}

VELMORA_EN_CADA_MOTOR(MarcoCuentas);

}  // namespace
}  // namespace cuentas_prueba
