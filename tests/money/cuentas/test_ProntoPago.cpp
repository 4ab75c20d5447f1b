// The prompt-payment discount of a posted sale on each engine: the lines
// still on the sale lose the rate of their unit price after the ordinary
// discount, their tax is recomputed from the reduced tax rows (or reduced
// when they have none), the header follows the lines and both breakdowns
// lose the rate of every amount; a sale is discounted once, also when
// another station discounts it between the reading and the writing; an
// archived, missing or already discounted sale is refused untouched.
#include <gtest/gtest.h>

#include "EstacionEnHilo.h"
#include "FixtureProntoPago.h"
#include "cuentas/ProntoPago.h"

namespace {

class ProntoPagoVenta : public PruebaProntoPago {
 protected:
  TasaImpuesto tasa(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }
  // Runs the discount in a transaction of its own, committed when it
  // succeeded.
  bool aplicar(ProntoPago& p, qint32 idVenta, const char* t) {
    EXPECT_TRUE(db_.vBeginTrans());
    const bool ok = p.AplicarDescuentoProntoPagoVenta(idVenta, tasa(t));
    if (ok)
      EXPECT_TRUE(db_.vCommitTrans(false));
    else
      db_.vRollBackTrans();
    return ok;
  }
};

TEST_P(ProntoPagoVenta, LaVentaSusRenglonesYSuDesglosePierdenLaTasa) {
  const qint32 v = venta("370", "53.2");
  const qint32 l1 = renglon(v, "3", "100", "10", "43.2");
  const qint32 t1 = impuestoRenglon(l1, "270", "0", "0.16", "43.2");
  // A line without tax rows keeps its tax, reduced; a removed line is left.
  const qint32 l2 = renglon(v, "1", "100", "0", "10");
  const qint32 l3 = renglon(v, "2", "50", "0", "16", 1);
  desglose("Ventas_Impuestos", "idVenta", v, "IVA");
  ProntoPago p(db_);

  ASSERT_TRUE(aplicar(p, v, "0.05")) << p.Motivo().toStdString();

  const QString linea = QStringLiteral("SELECT %1 FROM MovimientoInventario_A WHERE idMovimientoInventario = %2");
  EXPECT_EQ(monto(linea.arg("DescuentoPrP").arg(l1)), "4.5000");
  EXPECT_EQ(monto(linea.arg("Impuesto").arg(l1)), "41.0400");
  EXPECT_EQ(monto(linea.arg("DescuentoPrP").arg(l2)), "5.0000");
  EXPECT_EQ(monto(linea.arg("Impuesto").arg(l2)), "9.5000") << "a line without tax rows lost its tax";
  EXPECT_EQ(monto(linea.arg("DescuentoPrP").arg(l3)), "0.0000") << "a removed line was discounted";
  EXPECT_EQ(monto(linea.arg("Impuesto").arg(l3)), "16.0000");
  const QString fila = QStringLiteral("SELECT %1 FROM MovimientoInventario_Impuestos_A WHERE "
                                      "idMovimientoInventario_Impuesto = %2");
  EXPECT_EQ(monto(fila.arg("BaseImponible").arg(t1)), "256.5000");
  EXPECT_EQ(monto(fila.arg("Impuesto").arg(t1)), "41.0400");
  // 3 x 4.5 + 1 x 5; tax 41.04 + 9.5; net 370 - 18.5.
  const QString cabecera = QStringLiteral("SELECT %1 FROM Ventas WHERE idVenta = %2");
  EXPECT_EQ(monto(cabecera.arg("DescuentoPrP").arg(v)), "18.5000");
  EXPECT_EQ(monto(cabecera.arg("Impuestos").arg(v)), "50.5400");
  EXPECT_EQ(monto(cabecera.arg("Neto").arg(v)), "351.5000");
  EXPECT_EQ(monto(cabecera.arg("GranTotal").arg(v)), "402.0400");
  EXPECT_EQ(p.Descuento().toStringFijo(), "18.5000");
  // Every amount of the breakdown, the withholding and rounding too.
  const char* columnas[][2] = {{"BaseImponible", "85.5000"}, {"Exento", "9.5000"},      {"Impuesto", "13.6800"},
                               {"BaseRetencion", "85.5000"}, {"MontoRetencion", "10.2600"}, {"RedBI", "0.0190"},
                               {"RedExento", "0.0380"},      {"RedImpuesto", "0.0570"}};
  for (const auto& c : columnas)
    EXPECT_EQ(monto(QStringLiteral("SELECT %1 FROM Ventas_Impuestos WHERE idVenta = %2").arg(c[0]).arg(v)), c[1])
        << c[0];
}

TEST_P(ProntoPagoVenta, LoQueNoSeDescuentaQuedaEntero) {
  struct Caso {
    const char* nombre;
    std::function<qint32()> preparar;  // the sale to discount
    const char* tasa;
  };
  const Caso casos[] = {
      {"a sale already discounted",
       [this] {
         const qint32 v = venta();
         sql(QStringLiteral("UPDATE Ventas SET DescuentoPrP = 1 WHERE idVenta = %1").arg(v));
         renglon(v, "1", "100", "0", "0");
         return v;
       },
       "0.05"},
      {"a sale whose lines are archived",
       [this] {
         const qint32 v = venta();
         sql(QStringLiteral("UPDATE Ventas SET RenglonesArchivados = 1 WHERE idVenta = %1").arg(v));
         renglon(v, "1", "100", "0", "0");
         return v;
       },
       "0.05"},
      {"a sale that is not stored", [] { return 9999; }, "0.05"},
      {"a sale with nothing to discount", [this] { return venta(); }, "0.05"},
      {"a rate of nothing", [this] {
         const qint32 v = venta();
         renglon(v, "1", "100", "0", "0");
         return v;
       }, "0"},
      {"a rate of the whole price", [this] {
         const qint32 v = venta();
         renglon(v, "1", "100", "0", "0");
         return v;
       }, "1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const qint32 v = c.preparar();
    const QString antes = huella();
    ProntoPago p(db_);
    EXPECT_FALSE(aplicar(p, v, c.tasa));
    EXPECT_FALSE(p.Motivo().isEmpty());
    EXPECT_FALSE(p.Conflicto());
    EXPECT_EQ(huella(), antes);
  }
}

TEST_P(ProntoPagoVenta, LaVentaDescontadaEntreLecturaYEscrituraNoSeDescuentaDosVeces) {
  // SQLite gives a transaction the whole database from its BEGIN: no
  // other station writes between its reading and its writing.
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "no write can come between on SQLite";
  const qint32 v = venta();
  renglon(v, "3", "100", "10", "43.2");
  ProntoPago p(db_);
  // Another station discounts the sale after this one read it
  // undiscounted, and leaves the row's stamp as it found it (as a station
  // of an older version would): the discount itself must stop the write.
  p.AlPaso = [&](ProntoPago::Paso paso) {
    if (paso == ProntoPago::Paso::Venta)
      EnConexionPropia(base(), [&](clsDB& otra) {
        EXPECT_TRUE(otra.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET DescuentoPrP = 7 WHERE idVenta = ?"),
                                          nullptr, {v}, {.avisarError = false}));
        EXPECT_TRUE(otra.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET RWVS = 0 WHERE idVenta = ?"), nullptr,
                                          {v}, {.avisarError = false}));
      });
    return true;
  };
  EXPECT_FALSE(aplicar(p, v, "0.05"));
  EXPECT_TRUE(p.Conflicto()) << p.Motivo().toStdString();
  EXPECT_EQ(monto(QStringLiteral("SELECT DescuentoPrP FROM Ventas WHERE idVenta = %1").arg(v)), "7.0000");
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(DescuentoPrP) FROM MovimientoInventario_A WHERE idVenta = %1").arg(v)),
            "0.0000");
}

TEST_P(ProntoPagoVenta, UnDesgloseSinFilasSeReduceSinError) {
  ProntoPago p(db_);
  EXPECT_TRUE(p.ReducirImpuestosVenta(12345, ProntoPago::Desglose::MovimientoCuenta, tasa("0.05")));
  EXPECT_TRUE(p.ReducirImpuestosVenta(12345, ProntoPago::Desglose::Venta, tasa("0.05")));
}

TEST_P(ProntoPagoVenta, LaReglaSeEligeDeLasGuardadas) {
  PreguntasGrabadas preguntas(db_);
  ProntoPago p(db_);
  ProntoPago::Regla r;
  r.dias = 77;
  EXPECT_TRUE(p.SeleccionarDescuentoProntoPago(preguntas, r).esCero()) << "no rules stored";
  EXPECT_EQ(r.dias, 77);
  regla("P10", "0.035", 10);
  regla("P20", "0.0125", 20);
  preguntas.claveLista = QStringLiteral("P20");
  EXPECT_EQ(p.SeleccionarDescuentoProntoPago(preguntas, r).toString(), "0.0125");
  EXPECT_EQ(r.dias, 20);
  EXPECT_EQ(r.porcentajeMinimoPagado.toStringFijo(), "50.0000");
  EXPECT_EQ(preguntas.vistas.back(), "lista:Seleccione el descuento por Pronto Pago");
  preguntas.cancelarLista = true;
  r.dias = 5;
  EXPECT_TRUE(p.SeleccionarDescuentoProntoPago(preguntas, r).esCero());
  EXPECT_EQ(r.dias, 5) << "a cancelled choice wrote the rule";
}

TEST(ProntoPagoMontos, LaReduccionEsExactaAlDiezmilesimo) {
  const struct {
    const char* monto;
    const char* tasa;
    const char* reducido;
  } casos[] = {{"90", "0.05", "85.5000"},       {"0.01", "0.05", "0.0095"},  {"0.1", "0.05", "0.0950"},
               {"-1000", "0.05", "-950.0000"},  {"33.3333", "0.125", "29.1666"}, {"100", "0.00000001", "100.0000"}};
  for (const auto& c : casos)
    EXPECT_EQ(ProntoPago::Reducir(*Monto::leerInvariante(QString::fromLatin1(c.monto)),
                                  *TasaImpuesto::leerInvariante(QString::fromLatin1(c.tasa)))
                  .toStringFijo(),
              c.reducido)
        << c.monto << " x " << c.tasa;
}

VELMORA_EN_CADA_MOTOR(ProntoPagoVenta);

}  // namespace
