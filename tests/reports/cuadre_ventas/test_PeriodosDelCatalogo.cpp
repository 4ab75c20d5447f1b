// Every report of the catalogue, prepared as its run prepares it (its
// builder, the parameter dialogs scripted to accept), on each engine: the
// period it asks is over a column of the query it composes, or it asks a
// month for the month's dates alone; a report whose period dialog is asked
// over no column, or over one its query does not have, cannot show the
// user anything.
#include "PruebaCuadreVentas.h"
#include "dialogs/CondicionPeriodo.h"

namespace cuadre_prueba {
namespace {

// The scripted period dialog handing back the condition the program's
// dialog composes on the column it was given (none without one), so that a
// report whose query takes it runs it as it would run at the shop.
class IntervalosConCondicion : public comisiones_prueba::IntervalosComisiones {
 public:
  IntervalosConCondicion(GuionDialogos& g, const clsSQLSyntaxEngine& s) : IntervalosComisiones(g), s_(s) {}
  bool form_qryIntervalo(const QString& Campo, QString& Condicion, QString& Descriptor, const QString& cancelar,
                         int PosicionLista, const QString& titulo, QDateTime& rFInicio, QDateTime& rFFin,
                         bool ModoMensual, bool anterior) override {
    if (!IntervalosComisiones::form_qryIntervalo(Campo, Condicion, Descriptor, cancelar, PosicionLista, titulo,
                                                 rFInicio, rFFin, ModoMensual, anterior))
      return false;
    Condicion = CondicionPeriodo::CondicionSQL(s_, Campo, rFInicio, rFFin, false);
    return true;
  }

 private:
  const clsSQLSyntaxEngine& s_;
};

class PeriodosDelCatalogo : public PruebaCuadreVentas {
 protected:
  std::unique_ptr<IIntervalos> Intervalos() override {
    return std::make_unique<IntervalosConCondicion>(dialogos, db_.Sintaxis());
  }
};

TEST_P(PeriodosDelCatalogo, CadaReportePideSuPeriodoSobreUnaColumnaDeSuConsulta) {
  app.elemento = QStringLiteral("C001");
  ASSERT_GT(Vender("V1", {Renglon("X", "1", "3.48")}), 0);
  for (int n = 0; n <= 131; ++n) {
    SCOPED_TRACE(n);
    auto ctx = Contexto(n, 0);
    const auto constructor = RegistroConstructoresReporte::Global().Buscar(ctx->Modulo, ctx->ClaveReporte);
    if (!constructor) continue;
    const qsizetype antes = dialogos.campos.size();
    consultas_prueba::OpcionesGuionadas::respuestas = {1, 1, 1};
    constructor->Preparar(Reportes(), *ctx);
    if (dialogos.campos.size() == antes) continue;
    for (qsizetype k = antes; k < dialogos.campos.size(); ++k) {
      const QString campo = dialogos.campos[k];
      // Only a month may be asked for its dates alone; any other period is
      // asked over a column, which the program's dialog refuses otherwise.
      if (campo.isEmpty())
        EXPECT_TRUE(dialogos.mensuales[k]) << "a period of days over no column";
      else
        EXPECT_TRUE(CondicionPeriodo::CampoValido(campo)) << campo.toStdString();
    }
    // The query composed with what the dialog gave runs.
    if (ctx->SQL.isEmpty()) continue;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs, ctx->SQL, ctx->Valores, {.avisarError = false}))
        << dialogos.campos.mid(antes).join(u' ').toStdString() << ": " << db_.UltimoError().text().toStdString()
        << "\n" << ctx->SQL.toStdString();
  }
}

VELMORA_EN_CADA_MOTOR(PeriodosDelCatalogo);

}  // namespace
}  // namespace cuadre_prueba
