// The commission engine inside the sale save, on each engine: the sale of
// an instalment keeps its cost and its servers' commission; an engine that
// fails at any step stops the sale and leaves nothing of it; two stations
// selling the same instalment make one sale, whose commission is written
// once; a sale with service lines of its own saves them costed.
#include "PruebaComisiones.h"

namespace {

class VentaComisiones : public PruebaComisiones {
 protected:
  QString todoYComisiones() { return todoConOrdenes() + QLatin1Char(' ') + comisiones(); }
};

TEST_P(VentaComisiones, LaVentaDeUnaCuotaGuardaSuCostoYSuComision) {
  const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCuota(cuota_), nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  ASSERT_EQ(r.Lineas.size(), 1u);
  EXPECT_EQ(r.Lineas[0].CostoUnitario, Monto(60));
  const QStringList c = cuotas();
  ASSERT_EQ(c.size(), 3);
  EXPECT_EQ(c[1], norma(QStringLiteral("40|40|0|0|1|0|%1|1").arg(r.Encabezado.idVenta)));
  // Paid in cash: F counts only on the first instalment; P and T share
  // the whole pool of 40.
  EXPECT_EQ(personal(false).mid(3, 3),
            normas({"-1|0|0|0|0|0|0|0", "1|0.5|40|26.668|0.6667|0|0|0", "1|0.25|40|13.332|0.3333|0|0|0"}));
  EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalleCuotas WHERE idVenta IS NOT NULL")), 1);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// A sale paid by card, even in part, has its servers bear their share of
// the card's fee on the instalment it bills, and the company keeps what is
// left; paid in cash nobody bears any.
TEST_P(VentaComisiones, LaVentaConTarjetaCargaSuParteDeLaComisionAlPersonal) {
  sql(QStringLiteral("DELETE FROM FormasDePago WHERE idFormaDePago = 'TARJETA'"));
  sql(QStringLiteral("INSERT INTO FormasDePago (idFormaDePago, Descripcion, RequiereTarjeta) VALUES ('TARJETA', "
                     "'TARJETA', 1)"));
  const struct {
    const char* caso;
    std::vector<std::pair<const char*, int>> pagos;  // form and amount
    const char* cuota;    // UtilidadEmpresa|UtilidadServidores|CostoDeducibleTDCPersonal|AdelantoPagadoConTDC
    QStringList personal;  // P and T: MontoCalculado|MontoDeducibleTDCPersonal
  } casos[] = {
      {"cash", {{"EFECTIVO", 116}}, "40|40|0|0", {"26.668|0", "13.332|0"}},
      // P bears 0.1 and T 0.5 of the card's fee, each over the shares' sum
      // of 0.75: 13.33 and 66.67 of the instalment's 100.
      {"card and cash", {{"EFECTIVO", 16}, {"TARJETA", 100}}, "-40|40|80|1", {"26.668|13.33", "13.332|66.67"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    cuota_ = ordenConTresCuotas();
    SolicitudPosteoVenta v = ventaCuota(cuota_);
    v.Pagos = PagosVenta{};
    for (const auto& [forma, monto] : c.pagos) {
      LineaFormaDePago p;
      p.idFormaDePago = QString::fromLatin1(forma);
      p.Monto = Monto(monto);
      v.Pagos.AgregarLinea(p);
    }
    const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(v, nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_EQ(leer(QStringLiteral("SELECT UtilidadEmpresa, UtilidadServidores, CostoDeducibleTDCPersonal, "
                                  "AdelantoPagadoConTDC FROM OrdenServiciosDetalleCuotas WHERE "
                                  "idOrdenServicioDetalle = %1 AND idCuota = 1")
                       .arg(cuota_.Linea.idOrdenServicioDetalle)),
              QStringList{norma(QString::fromLatin1(c.cuota))});
    QStringList esperado;
    for (const QString& f : c.personal) esperado << norma(f);
    EXPECT_EQ(leer(QStringLiteral("SELECT MontoCalculado, MontoDeducibleTDCPersonal FROM "
                                  "OrdenServiciosDetallePersonal WHERE idOrdenServicioDetalle = %1 AND idCuota = 1 "
                                  "AND idPersonal IN ('P', 'T') ORDER BY idPersonal")
                       .arg(cuota_.Linea.idOrdenServicioDetalle)),
              esperado);
  }
}

TEST_P(VentaComisiones, UnFalloDelMotorDeshaceLaVenta) {
  std::vector<std::pair<std::string, std::function<void()>>> casos;
  for (const char* p : clsComisionServicio::kPasos)
    casos.emplace_back(std::string("stopped at ") + p, [this, p] {
      costeo_.Fallar = [p](const char* x) { return QLatin1String(x) != QLatin1String(p); };
    });
  casos.emplace_back("no service settings", [this] { sql(QStringLiteral("DELETE FROM ItemServicios")); });
  casos.emplace_back("quantity 0", [this] {
    sql(QStringLiteral("UPDATE OrdenServiciosDetalle SET Cant = 0 WHERE idOrdenServicioDetalle = %1")
            .arg(cuota_.Linea.idOrdenServicioDetalle));
  });
  for (const auto& [nombre, preparar] : casos) {
    SCOPED_TRACE(nombre);
    cuota_ = ordenConTresCuotas();
    preparar();
    const QString antes = todoYComisiones();
    const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCuota(cuota_), nullptr);
    EXPECT_FALSE(r.Guardado);
    EXPECT_FALSE(r.Motivo.isEmpty());
    EXPECT_EQ(todoYComisiones(), antes);
    costeo_.Fallar = {};
    if (cuantos(QStringLiteral("ItemServicios")) == 0)
      sql(QStringLiteral("INSERT INTO ItemServicios (idItem, ServicioModo, ServicioMonto) VALUES ('SV', 0, 0.5)"));
  }
  // And the same sale goes through once nothing stops it.
  cuota_ = ordenConTresCuotas();
  const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCuota(cuota_), nullptr);
  EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(VentaComisiones, DosEstacionesVendenLaMismaCuotaYSeComisionaUnaVez) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    cuota_ = ordenConTresCuotas();
    const qint32 ventas = cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1"));
    const auto r = dosEstacionesALaVez([&](clsDB&) { return ventaCuota(cuota_); });
    ASSERT_EQ(int(r[0].Guardado) + int(r[1].Guardado), 1)
        << r[0].Motivo.toStdString() << " / " << r[1].Motivo.toStdString();
    const ResultadoPosteoVenta& gano = r[0].Guardado ? r[0] : r[1];
    const ResultadoPosteoVenta& perdio = r[0].Guardado ? r[1] : r[0];
    EXPECT_FALSE(perdio.Motivo.isEmpty());
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), ventas + 1);
    const QStringList c = cuotas();
    ASSERT_EQ(c.size(), 3);
    EXPECT_EQ(c[1], norma(QStringLiteral("40|40|0|0|1|0|%1|1").arg(gano.Encabezado.idVenta)));
    EXPECT_EQ(norma(valor(QStringLiteral("SELECT SUM(MontoCalculado) FROM OrdenServiciosDetallePersonal WHERE "
                                         "idOrdenServicioDetalle = %1")
                              .arg(cuota_.Linea.idOrdenServicioDetalle))),
              QStringLiteral("40"));
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// The sale's own service lines become orders, whose save leaves the
// estimate of their servers' commission.
TEST_P(VentaComisiones, UnaVentaConServiciosPropiosDejaSuEstimacion) {
  typeLineaServicio l = servicio("P1");
  l.Servidores << QStringLiteral("P") << QStringLiteral("T");
  l.Roles << QStringLiteral("PCT") << QStringLiteral("PCT");
  l.CostoUnitario = Monto(20);
  l.Financiamiento.MontoInicial = Monto(100);
  l.Financiamiento.FechaInicial = QDateTime(QDate(2026, 5, 4), QTime(9, 0));
  typeCuotaServicio c;
  c.MontoCuota = c.MontoCuotaMasImpuesto = Monto(100);
  c.FechaVencimiento = l.Financiamiento.FechaInicial;
  l.Financiamiento.Cuotas.push_back(c);
  const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCon(servicios(estacion_, {l})), nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios WHERE idVenta = %1").arg(r.Encabezado.idVenta)), 1);
  const qint32 d = valor(QStringLiteral("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle")).toInt();
  // The instalment's 100 with tax is 86.2069 net: a profit of 66.2069,
  // half of it (33.1034) to P and T, 2/3 and 1/3.
  EXPECT_EQ(leer(QStringLiteral("SELECT idCuota, idPersonal, Est_ModoParticipacion, Est_MontoCalculado, "
                                "Est_PorcentajeCalculado FROM OrdenServiciosDetallePersonal WHERE "
                                "idOrdenServicioDetalle = %1 ORDER BY idCuota, idPersonal")
                     .arg(d)),
            QStringList({norma(QStringLiteral("0|P|1|22.07|0.6667")), norma(QStringLiteral("0|T|1|11.0334|0.3333"))}));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentaComisiones);
