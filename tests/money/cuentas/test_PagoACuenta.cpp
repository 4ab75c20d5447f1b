// A payment as the payment window holds it, on each engine: the unseen
// road that pays a sale's receivable with the advance its order carried,
// inside the sale's own transaction and never beyond the credit (so no
// money is asked and nothing shown), and the credit room of a payment with
// withholdings, which counts the chosen credit once.
#include <QSqlQuery>

#include "PruebaPagoCuenta.h"
#include "cuentas/PagoACuenta.h"

namespace {

class PagoVentana : public PruebaPagoCuenta {
 protected:
  // Every test runs this before it absorbs credit or adds lines, so the payment already knows its
  // customer, account and collector.
  void cliente(PagoACuenta& p) {
    p.SetActor(QStringLiteral("idCliente"));
    p.SetCuenta(QStringLiteral("CXCOBRAR"));
    p.SetidActor(QStringLiteral("CLI-1"));
    p.Cobrador = QStringLiteral("DEF");
  }
};

TEST_P(PagoVentana, LaVentaSePagaConSuAdelantoDentroDeSuTransaccion) {
  struct Caso {
    const char* nombre;
    double adelanto;
    bool nombrado;
    double pagado;
  };
  // The amount paid is the smaller of the advance and the 100 charged: 150 pays 100, 60 pays 60.
  // The last case names no credit and passes 0, which leaves the choice to any open credit of the
  // customer.
  for (const Caso& c : {Caso{"an advance that covers the sale", 150, true, 100},
                        Caso{"an advance short of the sale: capped", 60, true, 60},
                        Caso{"any credit of the customer", 60, false, 60}}) {
    SCOPED_TRACE(c.nombre);
    // Each case commits its rows, so the next one must start from empty tables or the earlier
    // advance would still be there to absorb.
    sql("DELETE FROM PagosCuenta_Detalle");
    sql("DELETE FROM PagosCuenta WHERE RebajaCredito = 1");
    sql("DELETE FROM PagosCuenta");
    sql("DELETE FROM MovimientoCuenta");
    // The test plays the sale here: it opens the transaction, writes the receivable and the
    // advance inside it, and commits only after Grabar returns.
    ASSERT_TRUE(db_.vBeginTrans());
    const qint32 venta = cargo(100);
    const qint32 adelanto = anticipo(c.adelanto);
    PagoACuenta p(db_, sesion_);
    cliente(p);
    ASSERT_TRUE(p.AbsorberTodoElCredito(venta, c.nombrado ? adelanto : 0));
    EXPECT_EQ(p.Totales().NetoAPagar, Monto()) << "no money is asked on this road";
    qint32 id = 0;
    QString motivo;
    bool despues = false;
    // The hook must stay silent during Grabar, because the outer transaction is still open at
    // level 1 and could yet be rolled back.
    p.TrasConfirmar = [&](qint32) { despues = true; };
    ASSERT_EQ(p.Grabar(nullptr, fechaPago_, true, false, false, id, motivo), PosteoPagoCuenta::Resultado::Posteado)
        << motivo.toStdString();
    EXPECT_FALSE(despues);
    EXPECT_EQ(db_.NivelTransaccion(), 1);
    ASSERT_TRUE(db_.vCommitTrans());
    // A receivable still owed is negative and unused credit is positive. With an advance of 60 the
    // sale stays at 60 - 100 = -40 and the advance at 0; with 150 they end at 0 and 50.
    EXPECT_EQ(abierto(venta), M(c.pagado - 100));
    EXPECT_EQ(abierto(adelanto), M(c.adelanto - c.pagado));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja").toInt(), 0);
    EXPECT_TRUE(guion_.preguntas().empty());
  }
}

TEST_P(PagoVentana, SinCreditoNoSeAbsorbeNada) {
  const qint32 venta = cargo(100);
  PagoACuenta p(db_, sesion_);
  cliente(p);
  EXPECT_FALSE(p.AbsorberTodoElCredito(venta, 0));
  EXPECT_FALSE(p.AbsorberTodoElCredito(venta, 999999));
  EXPECT_EQ(p.Lineas().Renglones(), 0);
}

TEST_P(PagoVentana, ElMaximoDeCreditoEsElPagoMenosRetenciones) {
  auto calculadora = std::make_shared<CalculadoraFija>();
  typeRetencionISLR r;
  r.Base = M(100);
  r.Retencion = M(10);
  calculadora->r = r;
  RegistroServicios::Instalar<ICalculadoraRetencionISLR>(calculadora);
  const qint32 venta = cargo(100);
  anticipo(200);
  PagoACuenta p(db_, sesion_);
  cliente(p);
  pagar(db_, p.Lineas(), venta);
  ASSERT_TRUE(p.Retenciones().Agregar(p.BaseLibreRetencion()));
  EXPECT_EQ(p.BaseLibreRetencion(), Monto());
  // The second pass repeats the steps with 90 of credit already chosen. If that credit were
  // subtracted from its own limit, the maximum would drop from 90 to 0.
  for (int uso = 1; uso <= 2; ++uso) {
    SCOPED_TRACE(uso);
    p.Credito().SetMontoMaximo(p.MaximoCredito());
    EXPECT_EQ(p.MaximoCredito(), M(90));
    p.Credito().AgregarTodosLosPagos(db_, sesion_, 0);
    EXPECT_EQ(p.Credito().TotalCredito(), M(90));
    EXPECT_EQ(p.Totales().NetoAPagar, Monto());
  }
  seguridad_->propios.insert(25031);
  qint32 id = 0;
  QString motivo;
  ASSERT_EQ(p.Grabar(nullptr, fechaPago_, false, false, false, id, motivo), PosteoPagoCuenta::Resultado::Posteado)
      << motivo.toStdString();
  // The stored amount is the 10 withheld, without the 90 of credit; together they close the
  // receivable of 100.
  EXPECT_EQ(montoDe(QStringLiteral("SELECT Monto FROM PagosCuenta WHERE idPagoCuenta = %1").arg(id)), M(10));
  EXPECT_EQ(abierto(venta), Monto());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PagoVentana);
