// The cash and receivable facts a stored sale's withholdings and further
// payments ask, answered by the box and the ledger on each engine: the box
// open only as its movements say now (never as this station remembered
// it), the further payments of a sale written into the open box in the
// company's currency and nothing into a closed one, and whether a sale has
// a receivable.
#include <gtest/gtest.h>

#include "PruebaCobros.h"
#include "caja/CacheCaja.h"
#include "cobros/CobrosVenta.h"
#include "venta/ServiciosValidacionVenta.h"
#include "ServicioPrestado.h"
#include "taxes/ICalculadoraRetencionISLR.h"

namespace {

class CobrosVentaCaja : public PruebaCobros {
 protected:
  void SetUp() override {
    PruebaCobros::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    cobros_ = std::make_unique<CobrosVenta>([this] { return &db_; }, [this] { return sesion_; }, cache_);
    // Another register, and a foreign-currency form the payments name.
    sql("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('OTRA', 'OTRA CAJA')");
    sql("INSERT INTO FormasDePago (idFormaDePago, Descripcion) VALUES ('DIVISA', 'DIVISA')");
  }
  void mover(const char* operacion, const char* caja = "DEF") {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto) "
                       "VALUES ('%1', '%2', 'DEF', 'DEF', 0)")
            .arg(QLatin1String(caja), QLatin1String(operacion)));
  }
  // A foreign line's amount is in the company's currency already.
  static LineaFormaDePago pago(const char* forma, const char* monto, const char* moneda = "",
                               const char* factor = "1") {
    LineaFormaDePago p;
    p.idFormaDePago = QString::fromLatin1(forma);
    p.Monto = M(monto);
    p.MonedaExtranjera = QString::fromLatin1(moneda);
    p.MonedaExtranjeraTasaDeCambio = M(factor);
    return p;
  }
  // The payments stored in one transaction of their own, as a further
  // payment on a sale is taken.
  bool abonar(qint32 idVenta, const std::vector<LineaFormaDePago>& pagos, QString& motivo) {
    PagosVenta p;
    for (const LineaFormaDePago& l : pagos) p.AgregarLinea(l);
    EXPECT_TRUE(db_.vBeginTrans());
    const bool ok = cobros_->GuardarPagosVenta(db_, p, idVenta, motivo);
    if (ok) return db_.vCommitTrans(false);
    db_.vRollBackTrans();
    return false;
  }

  CacheCaja cache_;
  std::unique_ptr<CobrosVenta> cobros_;
};

TEST_P(CobrosVentaCaja, LaCajaEstaAbiertaSoloComoDicenSusMovimientosAhora) {
  EXPECT_FALSE(cobros_->CajaAbierta()) << "a box never opened";
  mover("APERTURA", "OTRA");
  EXPECT_FALSE(cobros_->CajaAbierta()) << "another box's opening";
  mover("APERTURA");
  EXPECT_TRUE(cobros_->CajaAbierta());
  // Closed by another station while this one remembers it open.
  cache_.RecordarEstado(QStringLiteral("DEF"), true);
  mover("CIERRE");
  EXPECT_FALSE(cobros_->CajaAbierta());
  mover("APERTURA");
  EXPECT_TRUE(cobros_->CajaAbierta());
}

TEST_P(CobrosVentaCaja, UnAbonoEntraEnLaCajaAbiertaYNadaEnUnaCerrada) {
  const EncabezadoVenta e = venta("100");
  QString motivo;
  EXPECT_FALSE(abonar(e.idVenta, {pago("EFECTIVO", "30")}, motivo));
  EXPECT_FALSE(motivo.isEmpty());
  EXPECT_EQ(filas("MovimientoCaja"), 0);

  mover("APERTURA");
  ASSERT_TRUE(abonar(e.idVenta, {pago("EFECTIVO", "30"), pago("DIVISA", "20", "USD", "10")}, motivo))
      << motivo.toStdString();
  Monto pagado;
  ASSERT_TRUE(cobros_->MontoPagadoVenta(db_, e.idVenta, pagado));
  EXPECT_EQ(pagado, Monto(50));
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idVenta = %1 AND idCaja = 'DEF' AND "
                                 "idOperacionCaja IS NULL")
                      .arg(e.idVenta))
                .toInt(),
            2);
  // A further payment adds to what was paid.
  ASSERT_TRUE(abonar(e.idVenta, {pago("EFECTIVO", "5")}, motivo)) << motivo.toStdString();
  ASSERT_TRUE(cobros_->MontoPagadoVenta(db_, e.idVenta, pagado));
  EXPECT_EQ(pagado, Monto(55));
}

TEST_P(CobrosVentaCaja, UnaVentaConCuentaPorCobrarSeReconoce) {
  const EncabezadoVenta e = venta("100");
  bool tiene = true;
  ASSERT_TRUE(cobros_->VentaTieneFacturaOCuenta(db_, e.idVenta, tiene));
  EXPECT_FALSE(tiene);
  sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, CodigoOrigen, "
                     "Monto) VALUES ('CXCOBRAR', 'DEF', 'VENTA', %1, -100)")
          .arg(e.idVenta));
  ASSERT_TRUE(cobros_->VentaTieneFacturaOCuenta(db_, e.idVenta, tiene));
  EXPECT_TRUE(tiene);
}

// The quick cash payment of a validation is the payment entry's own: the
// drawer, then the cash window, and what was tendered.
TEST_P(CobrosVentaCaja, ElEfectivoRapidoAbreLaGavetaYPreguntaLoRecibido) {
  ServiciosValidacionVenta validacion;
  Monto recibido;
  bool coma = false;
  ventanas_.efectivos = {M("30"), std::nullopt};
  ASSERT_TRUE(validacion.PedirEfectivo(M("21"), recibido, coma));
  EXPECT_EQ(recibido, M("30"));
  EXPECT_TRUE(coma);
  EXPECT_EQ(registro_, QStringList({"gaveta", "efectivo 21.0000"}));
  EXPECT_FALSE(validacion.PedirEfectivo(M("21"), recibido, coma)) << "a cancelled window";
}

// The calculator a sale's income-tax withholding is chosen in: asked for
// a natural, resident payee, its choice copied into the sale with the rate
// as a fraction; cancelled, nothing chosen; not installed, not available.
class CalculadoraDeVenta : public ICalculadoraRetencionISLR {
 public:
  std::optional<typeRetencionISLR> Calcular(const PedidoRetencionISLR& p) override {
    pedido = p;
    return respuesta;
  }
  std::optional<typeRetencionISLR> respuesta;
  PedidoRetencionISLR pedido;
};

TEST_P(CobrosVentaCaja, LaRetencionISLRDeUnaVentaSeEligeEnLaCalculadora) {
  RetencionISLRVenta v;
  v.RetISLR_Concepto = QStringLiteral("antes");
  EXPECT_EQ(cobros_->PrepararRetencionISLR(M("1000"), true, v), std::nullopt);
  CalculadoraDeVenta calculadora;
  PrestarServicio<ICalculadoraRetencionISLR>(&calculadora);
  EXPECT_EQ(cobros_->PrepararRetencionISLR(M("1000"), true, v), false);
  EXPECT_EQ(v.RetISLR_Concepto, QStringLiteral("antes"));
  typeRetencionISLR r;
  r.CodigoRetencion = QStringLiteral("H001");
  r.Concepto = QStringLiteral("Honorarios");
  r.Persona = 0;
  r.Domicilio = 0;
  r.Base = M("10000");
  r.Porcentaje = *TasaImpuesto::leerInvariante(u"0.01");
  r.Sustraendo = M("63.3334");
  r.Retencion = M("36.6666");
  calculadora.respuesta = r;
  EXPECT_EQ(cobros_->PrepararRetencionISLR(M("12000"), false, v), true);
  RegistroServicios::Retirar<ICalculadoraRetencionISLR>();
  EXPECT_EQ(calculadora.pedido.montoSujeto, M("12000"));
  EXPECT_EQ(calculadora.pedido.persona, 0);
  EXPECT_EQ(calculadora.pedido.residencia, 0);
  EXPECT_FALSE(calculadora.pedido.pedirMontoInicial);
  EXPECT_TRUE(v.AplicaRetISLR);
  EXPECT_EQ(v.RetISLR_idRetencion, QStringLiteral("H001"));
  EXPECT_EQ(v.RetISLR_Concepto, QStringLiteral("Honorarios"));
  EXPECT_EQ(v.RetISLR_Base, M("10000"));
  EXPECT_EQ(v.RetISLR_Alicuota, M("0.01"));
  EXPECT_EQ(v.RetISLR_Monto, M("36.6666"));
  EXPECT_EQ(v.RetISLR_Sustraendo, M("63.3334"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CobrosVentaCaja);
