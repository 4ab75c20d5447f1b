// Paying an instalment by a receipt (the customer's advance) or by an
// invoice, the refusals before anything is asked, and the failures of each
// step of a receipt, which leave nothing behind.
#include "PruebaCuotas.h"
#include "numeros/TasaImpuesto.h"
#include "ordenes/SelectorCuotasServicio.h"
#include "ordenes/VentanaFacturacionServicio.h"

namespace {

using PasoCuota = basServicios::PasoCuota;
using PasoRenglon = clsRenglonServicio::Paso;

class PagoCuotas : public PruebaCuotas {
 protected:
  QString concepto(const char* inicio) const {
    return QString::fromUtf8(inicio) + QString::number(idOrden_) + QStringLiteral(" (REPARA)");
  }
  void pagar(VentanaCuotas& v, qint32 pestana = 4, bool cobertura = false) {
    auto ops = operaciones(db_);
    ops.PagarCuotaServicio(v.renglones, pestana, v, cobertura);
  }
};

TEST(ConceptoReciboCuota, SegunLaCuotaYElMonto) {
  const QString largo(300, u'x');
  const struct {
    qint32 cuota;
    bool distinto;
    QString descripcion;
    QString esperado;
  } casos[] = {
      {0, false, QStringLiteral("REPARA"), QStringLiteral("ABONO INICIAL SERVICIO 12 (REPARA)")},
      {0, true, QStringLiteral("REPARA"), QStringLiteral("ABONO INICIAL SERVICIO 12 (REPARA)")},
      {2, true, QStringLiteral("REPARA"), QStringLiteral("ABONO A SERVICIO 12 (REPARA)")},
      {2, false, QStringLiteral("REPARA"), QStringLiteral("ABONO CUOTA 2 SERVICIO 12 (REPARA)")},
      {3, false, largo, (QStringLiteral("ABONO CUOTA 3 SERVICIO 12 (") + largo).left(255)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado.left(40).toStdString());
    const QString t = basServicios::ConceptoReciboCuota(c.cuota, c.distinto, 12, c.descripcion);
    EXPECT_EQ(t, c.esperado);
    EXPECT_LE(t.size(), 255);
  }
}

// The initial payment is paid whole without asking the amount; the
// advance, the instalment's link, the paid amounts, the order's flags and
// its event are one change, under a new stamp.
TEST_P(PagoCuotas, LaCuotaInicialSePagaEnteraSinPreguntarElMonto) {
  auto v = ventanaEn(db_);
  v->cuota = 0;
  cuotasEntorno_->opcionElegida = basServicios::kPagoRecibo;
  const qint64 antes = sello();
  pagar(*v);
  EXPECT_EQ(cuotasEntorno_->montosPedidos, 0);
  EXPECT_EQ(cuotasEntorno_->opcionPropuesta, basServicios::kPagoFactura);
  ASSERT_EQ(cuentas_->llamadas.size(), 1u);
  EXPECT_EQ(cuentas_->llamadas[0].cliente, QStringLiteral("CLI1"));
  EXPECT_EQ(cuentas_->llamadas[0].monto, Monto(100));
  EXPECT_EQ(cuentas_->llamadas[0].concepto, concepto("ABONO INICIAL SERVICIO "));
  const qint32 m = valor("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt();
  ASSERT_GT(m, 0);
  EXPECT_EQ(cuotas(), (QStringList{QStringLiteral("0|100|NULL|%1").arg(m), QStringLiteral("1|100|NULL|NULL"),
                                   QStringLiteral("2|100|NULL|NULL")}));
  EXPECT_EQ(valor(QStringLiteral("SELECT MontoPagadoAdelanto FROM OrdenServiciosDetalle WHERE idOrdenServicioDetalle "
                                 "= %1")
                      .arg(detalle_))
                .toDouble(),
            100.0);
  EXPECT_EQ(columna("TieneCuotasAbonadas").toInt(), 1);
  EXPECT_GT(sello(), antes);
  EXPECT_EQ(columna("ModificadoPor").toString(), QStringLiteral("ana"));
  EXPECT_EQ(filas(QStringLiteral("SELECT Tipo, Descripcion FROM OrdenServiciosEventos WHERE idOrden = %1").arg(idOrden_)),
            QStringList{QStringLiteral("0|") + concepto("ABONO INICIAL SERVICIO ")});
  EXPECT_EQ(cuantas(QStringLiteral("MovimientoCaja WHERE idMovimientoCuenta = %1").arg(m)), 1);
  // The window shows the order paid, reloaded without a second stamp.
  EXPECT_EQ(v->tocadas, 0);
  EXPECT_EQ(v->DatosServicio().Sello.Sello().toLongLong(), sello());
  EXPECT_EQ(v->renglones.Linea(1)->Financiamiento.Cuotas[0].idMovimientoCuenta, m);
}

// An instalment invoiced where no sale window can be opened: the sentence
// saying what to tick, no window, the plan as it was.
TEST_P(PagoCuotas, SinVentanaDeVentasLaCuotaNoSeFacturaYSeDiceQueMarcar) {
  auto v = ventanaEn(db_);
  v->cuota = 1;
  v->ficha = 0;
  cuotasEntorno_->montoTecleado = Monto(100);
  cuotasEntorno_->opcionElegida = basServicios::kPagoFactura;
  const QStringList antes = cuotas();
  mensajes_.limpiar();
  pagar(*v);
  EXPECT_TRUE(dicho(VentanaFacturacionServicio::TextoSinVentana()));
  EXPECT_TRUE(v->fichas.empty());
  EXPECT_EQ(cuotas(), antes);
}

// The amount asked for an instalment: cancelled or not above zero ends
// with nothing written; the same amount pays it as it is; a different one
// re-splits what is owed, in the payment's own transaction; more than is
// owed is refused.
TEST_P(PagoCuotas, ElMontoDeUnaCuota) {
  const struct {
    const char* nombre;
    std::optional<Monto> tecleado;
    bool cancelaElPago;
    std::vector<const char*> cuotas;  // with M for the new movement
    const char* concepto;
    const char* aviso;
  } casos[] = {
      {"cancelado", std::nullopt, false, {"0|100|NULL|NULL", "1|100|NULL|NULL", "2|100|NULL|NULL"}, nullptr, nullptr},
      {"cero", Monto(), false, {"0|100|NULL|NULL", "1|100|NULL|NULL", "2|100|NULL|NULL"}, nullptr,
       "Favor teclee un monto mayor a cero"},
      {"negativo", Monto(-5), false, {"0|100|NULL|NULL", "1|100|NULL|NULL", "2|100|NULL|NULL"}, nullptr,
       "Favor teclee un monto mayor a cero"},
      {"mayor que lo que resta", Monto(350), false, {"0|100|NULL|NULL", "1|100|NULL|NULL", "2|100|NULL|NULL"},
       nullptr, nullptr},
      {"igual", Monto(100), false, {"0|100|NULL|NULL", "1|100|NULL|M", "2|100|NULL|NULL"}, "ABONO CUOTA 1 SERVICIO ",
       nullptr},
      {"distinto", Monto(40), false, {"0|100|NULL|NULL", "1|40|NULL|M", "2|160|NULL|NULL"}, "ABONO A SERVICIO ",
       nullptr},
      {"distinto y el pago se cancela", Monto(40), true, {"0|100|NULL|NULL", "1|100|NULL|NULL", "2|100|NULL|NULL"},
       nullptr, nullptr},
      {"otro monto en la ventana de pago", Monto(100), false, {"0|100|NULL|NULL", "1|100|NULL|NULL", "2|100|NULL|NULL"},
       nullptr, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM OrdenServiciosEventos"));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idMovimientoCuenta = NULL"));
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = %1").arg(detalle_));
    financiarCuotas();
    mensajes_.limpiar();
    cuentas_->llamadas.clear();
    cuentas_->cancelar = c.cancelaElPago;
    const bool otro = std::string(c.nombre) == "otro monto en la ventana de pago";
    cuentas_->otroMonto = otro ? std::optional<Monto>(Monto(90)) : std::nullopt;
    cuotasEntorno_->montoTecleado = c.tecleado;
    cuotasEntorno_->opcionElegida = basServicios::kPagoRecibo;
    auto v = ventanaEn(db_);
    v->cuota = 1;
    const qint32 movimientos = cuantas(QStringLiteral("MovimientoCuenta"));
    pagar(*v);
    const qint32 m = valor("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt();
    QStringList esperadas;
    for (const char* f : c.cuotas) esperadas << QString::fromLatin1(f).replace(u'M', QString::number(m));
    EXPECT_EQ(cuotas(), esperadas);
    EXPECT_EQ(cuantas(QStringLiteral("MovimientoCuenta")), movimientos + (c.concepto ? 1 : 0));
    if (c.concepto) {
      ASSERT_EQ(cuentas_->llamadas.size(), 1u);
      EXPECT_EQ(cuentas_->llamadas[0].concepto, concepto(c.concepto));
      EXPECT_EQ(cuentas_->llamadas[0].monto, *c.tecleado);
      EXPECT_EQ(eventos(), 1);
    } else {
      EXPECT_EQ(eventos(), 0);
      EXPECT_EQ(cuentas_->llamadas.size(), c.cancelaElPago || otro ? 1u : 0u);
      if (otro) {
        bool dichoMonto = false;
        for (const auto& p : mensajes_.preguntas()) dichoMonto = dichoMonto || p.texto.startsWith(QStringLiteral("El monto del abono ("));
        EXPECT_TRUE(dichoMonto);
      }
    }
    if (c.aviso) {
      EXPECT_TRUE(dicho(QString::fromUtf8(c.aviso)));
    }
    cuentas_->cancelar = false;
    cuentas_->otroMonto.reset();
  }
}

// Paying less than an instalment with the initial payment still owed
// re-splits what is owed from there; the row of the paid part is selected
// again.
TEST_P(PagoCuotas, UnMontoDistintoReorganizaLoQueRestaYSeleccionaLaFila) {
  const qint32 inicial = abonar(0);
  auto v = ventanaEn(db_);
  v->cuota = 2;
  cuotasEntorno_->montoTecleado = Monto(30);
  pagar(*v);
  EXPECT_EQ(cuotasEntorno_->opcionesPedidas, 0);  // a receipt, as the plan has one
  const qint32 m = valor("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt();
  EXPECT_EQ(cuotas(), (QStringList{QStringLiteral("0|100|NULL|%1").arg(inicial), QStringLiteral("1|30|NULL|%1").arg(m),
                                   QStringLiteral("2|170|NULL|NULL")}));
  EXPECT_EQ(v->seleccionada, QStringLiteral("_1_1"));
  EXPECT_NE(std::find(v->repintadas.begin(), v->repintadas.end(), 4), v->repintadas.end());
  EXPECT_EQ(valor(QStringLiteral("SELECT MontoPagadoAdelanto FROM OrdenServiciosDetalle WHERE idOrdenServicioDetalle "
                                 "= %1")
                      .arg(detalle_))
                .toDouble(),
            130.0);
}

// The re-split of what is owed: the instalment paid now falls on the
// latest due date still owed and what is left one month after it (the
// plan's instalments fall on the 4th of May, June and July).
TEST_P(PagoCuotas, LaReorganizacionVenceEnLaUltimaFechaPendienteYLuegoUnMesDespues) {
  const struct {
    const char* nombre;
    std::vector<qint32> pagadas;
    const char* pago;
    qint32 puntero;
    QStringList plan;  // index|amount|due date
  } casos[] = {
      {"two owed, part of them paid", {0}, "150", 1,
       {"0|100|2026-05-04", "1|150|2026-07-04", "2|50|2026-08-04"}},
      {"two owed, all of it paid", {0}, "200", 1, {"0|100|2026-05-04", "1|200|2026-07-04"}},
      {"the last one owed, part of it", {0, 1}, "40", 2,
       {"0|100|2026-05-04", "1|100|2026-06-04", "2|40|2026-07-04", "3|60|2026-08-04"}},
      {"everything owed: the initial payment is left as it is", {}, "30", 1,
       {"0|100|2026-05-04", "1|30|2026-07-04", "2|170|2026-08-04"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = %1").arg(detalle_));
    financiarCuotas();
    for (qint32 k : c.pagadas) abonar(k);
    auto v = ventanaEn(db_);
    qint32 puntero = -1;
    ASSERT_TRUE(v->renglones.ReorganizarRestante(1, *Monto::leerInvariante(QString::fromLatin1(c.pago)), puntero))
        << v->renglones.Motivo().toStdString();
    EXPECT_EQ(puntero, c.puntero);
    const typeFinanciamientoServicio& f = v->renglones.Linea(1)->Financiamiento;
    QStringList plan;
    for (size_t k = 0; k < f.Cuotas.size(); ++k)
      plan << QStringLiteral("%1|%2|%3")
                  .arg(k)
                  .arg(f.Cuotas[k].MontoCuotaMasImpuesto.toString())
                  .arg(f.Cuotas[k].FechaVencimiento.date().toString(Qt::ISODate));
    EXPECT_EQ(plan, c.plan);
    EXPECT_EQ(f.MontoInicial, Monto(100));
    EXPECT_EQ(f.FechaInicial.date(), QDate(2026, 5, 4));
  }
}

// The way of paying: asked on a plan with nothing paid; a plan with an
// invoiced instalment is invoiced without asking, one with a receipt gets
// a receipt.
TEST_P(PagoCuotas, LaFormaDePagoSigueALoYaPagado) {
  // An invoiced instalment: the person is told why the next one is
  // invoiced too, before the sale window opens on it.
  facturar(0);
  auto v = ventanaEn(db_);
  v->cuota = 1;
  cuotasEntorno_->montoTecleado = Monto(100);
  std::vector<MensajesGuionados::Pregunta> alAbrir;
  v->alAbrirFicha = [&](const ArgumentosAbrirFicha&) { alAbrir = mensajes_.preguntas(); };
  mensajes_.limpiar();
  pagar(*v);
  EXPECT_EQ(cuotasEntorno_->opcionesPedidas, 0);
  EXPECT_TRUE(cuentas_->llamadas.empty());
  ASSERT_EQ(alAbrir.size(), 1u);
  EXPECT_EQ(alAbrir[0].texto, basServicios::TextoSigueConFactura());
  EXPECT_EQ(alAbrir[0].titulo, QStringLiteral("Pagar Cuota"));
  ASSERT_EQ(v->fichas.size(), 1u);
  EXPECT_EQ(v->fichas[0].Ficha, 32);
  const QVariantMap info = v->fichas[0].InfoAdic03.toMap();
  EXPECT_EQ(info.value(QStringLiteral("idOrden")).toInt(), idOrden_);
  EXPECT_FALSE(info.value(QStringLiteral("TodaLaOrden")).toBool());
  EXPECT_EQ(info.value(QStringLiteral("NumeroLinea")).toInt(), 1);
  EXPECT_EQ(info.value(QStringLiteral("NumeroCuota")).toInt(), 1);

  // Nothing paid: the question, with the invoice proposed; no choice, nothing.
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = NULL"));
  auto w = ventanaEn(db_);
  w->cuota = 1;
  const QStringList antes = todo();
  cuotasEntorno_->opcionElegida = 0;
  mensajes_.limpiar();
  pagar(*w);
  EXPECT_EQ(cuotasEntorno_->opcionesPedidas, 1);
  EXPECT_EQ(cuotasEntorno_->opcionPropuesta, basServicios::kPagoFactura);
  EXPECT_TRUE(w->fichas.empty());
  EXPECT_EQ(todo(), antes);
  for (const auto& p : mensajes_.preguntas()) {
    EXPECT_NE(p.texto, basServicios::TextoSigueConFactura());
    EXPECT_NE(p.texto, basServicios::TextoSigueConRecibo());
  }

  // A receipted instalment: the next one takes a receipt, and the person
  // is told so before it is asked for.
  abonar(0);
  auto r = ventanaEn(db_);
  r->cuota = 1;
  mensajes_.limpiar();
  pagar(*r);
  EXPECT_EQ(cuotasEntorno_->opcionesPedidas, 1);
  EXPECT_TRUE(r->fichas.empty());
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.preguntas()[0].texto, basServicios::TextoSigueConRecibo());
  EXPECT_EQ(mensajes_.preguntas()[0].titulo, QStringLiteral("Pagar Cuota"));
  ASSERT_EQ(cuentas_->llamadas.size(), 1u);
  EXPECT_EQ(cuentas_->llamadas[0].concepto, concepto("ABONO CUOTA 1 SERVICIO "));
}

// Invoicing a different amount: the sale window loads the instalment from
// the stored plan, so the re-split is stored before it opens; when no sale
// took it, the plan goes back to what it was. A sale kept to be realised
// later took it too: the plan keeps what that sale bills.
TEST_P(PagoCuotas, LaFacturaDeOtroMontoGuardaLaReorganizacionSoloSiSeVende) {
  enum class Venta { Ninguna, Realizada, Guardada };
  for (const Venta venta : {Venta::Ninguna, Venta::Guardada, Venta::Realizada}) {
    SCOPED_TRACE(static_cast<int>(venta));
    auto v = ventanaEn(db_);
    v->cuota = 1;
    cuotasEntorno_->montoTecleado = Monto(40);
    cuotasEntorno_->opcionElegida = basServicios::kPagoFactura;
    QStringList durante;
    v->alAbrirFicha = [&](const ArgumentosAbrirFicha& a) {
      durante = cuotas();
      const QVariantMap info = a.InfoAdic03.toMap();
      const qint32 n = info.value(QStringLiteral("NumeroCuota")).toInt();
      EXPECT_EQ(n, 1);
      // The sale's posting marks the instalment it invoiced; a kept sale
      // only names it on its line.
      if (venta == Venta::Realizada) facturar(n, 88);
      if (venta == Venta::Guardada) {
        sql("INSERT INTO Ventas (idVenta, idCliente, Borrador, Anulado, VentaRealizada) VALUES (89, 'CLI1', 1, 0, 0)");
        sql("INSERT INTO Items (idItem, Descripcion, TipoItem) VALUES ('REPARA', 'REPARACION', 2)");
        sql("INSERT INTO MovimientoInventario_A (idMovimientoInventario, idItem, idVenta, Cant) VALUES "
            "(901, 'REPARA', 89, 1)");
        sql(QStringLiteral("INSERT INTO MovimientoInventario_A_ServicioCuota (idMovimientoInventario, idOrden, "
                           "idOrdenServicioDetalle, idCuota) VALUES (901, %1, %2, %3)")
                .arg(idOrden_)
                .arg(detalle_)
                .arg(n));
      }
    };
    pagar(*v);
    // The initial payment still owed is left as it is: only the
    // instalments after it are re-split.
    const QStringList repartidas{QStringLiteral("0|100|NULL|NULL"), QStringLiteral("1|40|NULL|NULL"),
                                 QStringLiteral("2|160|NULL|NULL")};
    EXPECT_EQ(durante, repartidas);
    const QStringList esperadas =
        venta == Venta::Realizada ? QStringList{QStringLiteral("0|100|NULL|NULL"), QStringLiteral("1|40|88|NULL"),
                                                QStringLiteral("2|160|NULL|NULL")}
        : venta == Venta::Guardada
            ? repartidas
            : QStringList{QStringLiteral("0|100|NULL|NULL"), QStringLiteral("1|100|NULL|NULL"),
                          QStringLiteral("2|100|NULL|NULL")};
    EXPECT_EQ(cuotas(), esperadas);
    EXPECT_TRUE(cuentas_->llamadas.empty());
  }
}

// A plan an older version stored in ten-thousandths: the instalment
// invoiced is the one in cents the prompt proposed, stored with the rest
// of the plan in cents before the sale, and put back as it was when no
// sale took it.
TEST_P(PagoCuotas, UnPlanEnDiezmilesimasSeFacturaEnCentimos) {
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET MontoCuota = 100.3333, MontoCuotaMasImpuesto = 100.3333 "
                     "WHERE idOrdenServicioDetalle = %1 AND idCuota = 1")
          .arg(detalle_));
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET MontoCuota = 99.6667, MontoCuotaMasImpuesto = 99.6667 "
                     "WHERE idOrdenServicioDetalle = %1 AND idCuota = 2")
          .arg(detalle_));
  const auto plan = [&] {
    QStringList r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs,
                                 QStringLiteral("SELECT idCuota, MontoCuota, MontoCuotaMasImpuesto, idVenta FROM "
                                                "OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = ? ORDER "
                                                "BY idCuota"),
                                 {detalle_}));
    for (; !rs.Eof(); rs.MoveNext())
      r << QString::number(rs.Entero(QStringLiteral("idCuota"))) + u'|' +
               rs.MontoCampo(QStringLiteral("MontoCuota")).toString() + u'|' +
               rs.MontoCampo(QStringLiteral("MontoCuotaMasImpuesto")).toString() + u'|' +
               QString::number(rs.Entero(QStringLiteral("idVenta")));
    return r;
  };
  const QStringList guardado = plan();
  for (const bool vende : {false, true}) {
    SCOPED_TRACE(vende);
    auto v = ventanaEn(db_);
    v->cuota = 1;
    cuotasEntorno_->montoTecleado = *Monto::leerInvariante(u"100.33");
    cuotasEntorno_->opcionElegida = basServicios::kPagoFactura;
    QStringList durante;
    v->alAbrirFicha = [&](const ArgumentosAbrirFicha& a) {
      durante = plan();
      EXPECT_EQ(a.InfoAdic03.toMap().value(QStringLiteral("NumeroCuota")).toInt(), 1);
      if (vende) facturar(1, 88);
    };
    pagar(*v);
    const QStringList enCentimos{QStringLiteral("0|100|100|0"), QStringLiteral("1|100.33|100.33|0"),
                                 QStringLiteral("2|99.67|99.67|0")};
    EXPECT_EQ(durante, enCentimos);
    if (vende) {
      EXPECT_EQ(plan(), (QStringList{enCentimos[0], QStringLiteral("1|100.33|100.33|88"), enCentimos[2]}));
    } else {
      EXPECT_EQ(plan(), guardado);
    }
  }
}

TEST(CuotasEnMinimos, LasCuotasPendientesQuedanEnCentimosYDebenLoMismo) {
  // A plan of 116 with 30 down and the rest in three, as an older version
  // stored it: each instalment the remainder over three in ten-thousandths
  // and its amount before tax that with the tax taken out. The rates of the
  // five countries.
  const Monto centimo = *Monto::leerInvariante(u"0.01");
  for (const char* tasa : {"0.16", "0.18", "0.16", "0.19", "0.07", "0"}) {
    SCOPED_TRACE(tasa);
    const TasaImpuesto r = *TasaImpuesto::leerInvariante(QString::fromLatin1(tasa));
    typeFinanciamientoServicio f;
    const char* montos[] = {"30", "28.6667", "28.6667", "28.6666"};
    for (const char* m : montos) {
      typeCuotaServicio c;
      c.MontoCuotaMasImpuesto = *Monto::leerInvariante(QString::fromLatin1(m));
      c.MontoCuota = r.sinImpuesto(c.MontoCuotaMasImpuesto).value_or(c.MontoCuotaMasImpuesto);
      f.Cuotas.push_back(c);
    }
    f.Cuotas[0].idVenta = 5;  // the down payment, invoiced: left alone
    const typeFinanciamientoServicio antes = f;
    ASSERT_TRUE(clsRenglonServicio::CuotasEnMinimos(f, centimo));
    ASSERT_EQ(f.Cuotas.size(), 4u);
    EXPECT_EQ(f.Cuotas[0].MontoCuotaMasImpuesto, antes.Cuotas[0].MontoCuotaMasImpuesto);
    EXPECT_EQ(f.Cuotas[0].MontoCuota, antes.Cuotas[0].MontoCuota);
    Monto bruto, neto, brutoAntes, netoAntes;
    for (size_t k = 1; k < 4; ++k) {
      bruto += f.Cuotas[k].MontoCuotaMasImpuesto;
      neto += f.Cuotas[k].MontoCuota;
      brutoAntes += antes.Cuotas[k].MontoCuotaMasImpuesto;
      netoAntes += antes.Cuotas[k].MontoCuota;
      // Each is the tax-included amount of its own amount before tax.
      const Monto sin = r.sinImpuesto(f.Cuotas[k].MontoCuotaMasImpuesto).value_or(Monto());
      const Monto holgura = *Monto::leerInvariante(u"0.0002");
      EXPECT_LE(sin, f.Cuotas[k].MontoCuota + holgura) << k;
      EXPECT_GE(sin + holgura, f.Cuotas[k].MontoCuota) << k;
    }
    EXPECT_EQ((std::vector<Monto>{f.Cuotas[1].MontoCuotaMasImpuesto, f.Cuotas[2].MontoCuotaMasImpuesto,
                                  f.Cuotas[3].MontoCuotaMasImpuesto}),
              (std::vector<Monto>{*Monto::leerInvariante(u"28.67"), *Monto::leerInvariante(u"28.67"),
                                  *Monto::leerInvariante(u"28.66")}));
    EXPECT_EQ(bruto, brutoAntes);
    EXPECT_EQ(neto, netoAntes);
    // In cents already: nothing to do.
    EXPECT_FALSE(clsRenglonServicio::CuotasEnMinimos(f, centimo));
  }
  // Paid instalments keep their amounts; the pending ones owe the rest.
  typeFinanciamientoServicio f;
  for (const char* m : {"0", "33.3333", "33.3333", "33.3334"}) {
    typeCuotaServicio c;
    c.MontoCuotaMasImpuesto = c.MontoCuota = *Monto::leerInvariante(QString::fromLatin1(m));
    f.Cuotas.push_back(c);
  }
  f.Cuotas[1].idMovimientoCuenta = 9;
  ASSERT_TRUE(clsRenglonServicio::CuotasEnMinimos(f, centimo));
  EXPECT_EQ(f.Cuotas[1].MontoCuotaMasImpuesto, *Monto::leerInvariante(u"33.3333"));
  EXPECT_EQ(f.Cuotas[2].MontoCuotaMasImpuesto, *Monto::leerInvariante(u"33.33"));
  EXPECT_EQ(f.Cuotas[3].MontoCuotaMasImpuesto, *Monto::leerInvariante(u"33.3367"));
}

// The collection on its own: an advance stored on an instalment moves the
// order's stamp, so a collection loaded before refuses; a plan whose paid
// instalment lies after pending ones is re-split around it.
TEST_P(PagoCuotas, LaColeccionGuardaElAbonoBajoElSelloYReorganizaIntercaladas) {
  auto a = ventanaEn(db_);
  auto b = ventanaEn(estacion_);
  sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, Monto, Valido) VALUES ('CXCOBRAR', 'CLI1', "
                     "100, 1)"));
  const qint32 m = valor("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt();
  const qint64 antes = sello();
  ASSERT_TRUE(a->renglones.ActualizarPagoCuotas(1, 2, m, false)) << a->renglones.Motivo().toStdString();
  EXPECT_GT(sello(), antes);
  EXPECT_EQ(columna("TieneCuotasAbonadas").toInt(), 1);
  EXPECT_EQ(a->renglones.Linea(1)->Financiamiento.Cuotas[2].idMovimientoCuenta, m);
  const QStringList tras = cuotas();
  EXPECT_EQ(tras.value(2), QStringLiteral("2|100|NULL|%1").arg(m));
  EXPECT_FALSE(b->renglones.ActualizarPagoCuotas(1, 1, m, false));
  EXPECT_EQ(cuotas(), tras);

  // Instalment 2 paid, 0 and 1 pending: the initial payment and the paid
  // one are kept, the pending instalment gives way to the 30 paid now (due
  // on its date) and the rest a month later, after the paid one.
  // A server on every instalment, whose commissions go by its number.
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre) VALUES ('SRV1', 'SERVIDOR')"));
  for (int k = 0; k < 3; ++k)
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, "
                       "EsPrimerPersonal) VALUES (%1, %2, 'SRV1', %3)")
            .arg(detalle_)
            .arg(k)
            .arg(k == 0 ? 1 : 0));
  auto c = ventanaEn(db_);
  qint32 puntero = 1;
  mensajes_.limpiar();
  ASSERT_TRUE(c->renglones.ReorganizarRestante(1, Monto(30), puntero)) << c->renglones.Motivo().toStdString();
  EXPECT_EQ(puntero, 2);
  EXPECT_EQ(c->renglones.Linea(1)->Financiamiento.NumeroCuotas(), 3);
  EXPECT_EQ(cuotas(), tras) << "memory only until stored";
  // Stored, the paid row moves with its advance, its key and its servers.
  const QString clavePagada = valor(QStringLiteral("SELECT OrdenServiciosDetalleCuotas FROM OrdenServiciosDetalleCuotas "
                                                   "WHERE idOrdenServicioDetalle = %1 AND idCuota = 2")
                                        .arg(detalle_))
                                  .toString();
  const QStringList servidores = filas(QStringLiteral("SELECT idOrdenServicioDetallePersonal FROM "
                                                      "OrdenServiciosDetallePersonal WHERE idOrdenServicioDetalle = %1 "
                                                      "AND idCuota = 2 ORDER BY idOrdenServicioDetallePersonal")
                                           .arg(detalle_));
  ASSERT_EQ(servidores.size(), 1);
  ASSERT_TRUE(c->renglones.GuardarPlanRenglon(1)) << c->renglones.Motivo().toStdString();
  EXPECT_EQ(cuotas(), (QStringList{QStringLiteral("0|100|NULL|NULL"), QStringLiteral("1|100|NULL|%1").arg(m),
                                   QStringLiteral("2|30|NULL|NULL"), QStringLiteral("3|70|NULL|NULL")}));
  EXPECT_EQ(valor(QStringLiteral("SELECT idCuota FROM OrdenServiciosDetalleCuotas WHERE OrdenServiciosDetalleCuotas = "
                                 "%1")
                      .arg(clavePagada))
                .toInt(),
            1);
  EXPECT_EQ(filas(QStringLiteral("SELECT idOrdenServicioDetallePersonal FROM OrdenServiciosDetallePersonal WHERE "
                                 "idOrdenServicioDetalle = %1 AND idCuota = 1 ORDER BY idOrdenServicioDetallePersonal")
                      .arg(detalle_)),
            servidores);
  const QStringList fechas = filas(QStringLiteral("SELECT idCuota, FechaVencimiento FROM OrdenServiciosDetalleCuotas "
                                                  "WHERE idOrdenServicioDetalle = %1 ORDER BY idCuota")
                                       .arg(detalle_));
  ASSERT_EQ(fechas.size(), 4);
  EXPECT_TRUE(fechas[0].contains(QStringLiteral("2026-05-04"))) << fechas[0].toStdString();
  EXPECT_TRUE(fechas[2].contains(QStringLiteral("2026-06-04"))) << fechas[2].toStdString();
  EXPECT_TRUE(fechas[3].contains(QStringLiteral("2026-07-04"))) << fechas[3].toStdString();
  // Read again, the plan is the one stored.
  auto d = ventanaEn(db_);
  EXPECT_EQ(d->renglones.Linea(1)->Financiamiento.Cuotas[1].idMovimientoCuenta, m);
  EXPECT_EQ(d->renglones.Linea(1)->Financiamiento.MontoInicial, Monto(100));
}

// Before anything is asked: an instalment already settled, another tab,
// no row, no plan, supplies without a final cost, a plan paid the other
// way; none writes anything or asks for money.
TEST_P(PagoCuotas, LasNegativasNoPreguntanNiEscriben) {
  enum class Caso { Facturada, Abonada, Cubierta, OtraPestana, SinFila, SinPlan, InsumoSinCosto, MezclaFactura,
                    MezclaRecibo };
  for (const Caso caso : {Caso::Facturada, Caso::Abonada, Caso::Cubierta, Caso::OtraPestana, Caso::SinFila,
                          Caso::SinPlan, Caso::InsumoSinCosto, Caso::MezclaFactura, Caso::MezclaRecibo}) {
    SCOPED_TRACE(static_cast<int>(caso));
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas"));
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetalleInsumos"));
    sql(QStringLiteral("DELETE FROM MovimientoCaja"));
    sql(QStringLiteral("DELETE FROM MovimientoCuenta"));
    if (caso != Caso::SinPlan) financiarCuotas();
    if (caso == Caso::Facturada || caso == Caso::MezclaRecibo) facturar(1);
    if (caso == Caso::Abonada || caso == Caso::MezclaFactura) abonar(caso == Caso::Abonada ? 1 : 0);
    mensajes_.limpiar();
    cuentas_->llamadas.clear();
    cuotasEntorno_->montosPedidos = cuotasEntorno_->opcionesPedidas = 0;
    cuotasEntorno_->montoTecleado = Monto(100);
    cuotasEntorno_->opcionElegida = basServicios::kPagoFactura;
    auto v = ventanaEn(db_);
    v->cuota = caso == Caso::MezclaFactura || caso == Caso::MezclaRecibo ? 2 : 1;
    if (caso == Caso::Cubierta || caso == Caso::InsumoSinCosto) {
      // What the window holds: a cover of the insurers, a supply still to
      // be costed.
      typeLineaServicio l = v->renglones.DevolverLineaServicioT(1);
      if (caso == Caso::Cubierta) l.Financiamiento.Cuotas[1].idClave = 5;
      if (caso == Caso::InsumoSinCosto) {
        typeInsumoServicio i;
        i.idItem = QStringLiteral("X");
        i.Cant = Monto(1);
        i.EsInsumo = true;
        l.Insumos.push_back(i);
      }
      v->renglones.EstablecerLineaServicioT(1, l);
    }
    v->fila = caso != Caso::SinFila;
    const QStringList antes = todo();
    auto ops = operaciones(db_);
    if (caso == Caso::MezclaFactura || caso == Caso::MezclaRecibo) {
      typeFinanciamientoServicio plan = v->renglones.Linea(1)->Financiamiento;
      const auto r = caso == Caso::MezclaFactura ? ops.FacturarCuotaServicio(1, 2, v->renglones, plan, *v)
                                                 : ops.ReciboCuotaServicio(1, 2, v->renglones, plan, *v);
      EXPECT_EQ(r, basServicios::Resultado::Cancelado);
      EXPECT_TRUE(dicho(basServicios::TextoMezclaCuotas()));
    } else {
      ops.PagarCuotaServicio(v->renglones, caso == Caso::OtraPestana ? 3 : 4, *v, false);
    }
    EXPECT_EQ(todo(), antes);
    EXPECT_EQ(cuotasEntorno_->montosPedidos, 0);
    EXPECT_TRUE(cuentas_->llamadas.empty());
    switch (caso) {
      case Caso::Facturada:
        EXPECT_TRUE(dicho(basServicios::TextoCuotaFacturada()));
        ASSERT_EQ(v->fichas.size(), 1u);
        EXPECT_EQ(v->fichas[0].Ficha, 32);
        EXPECT_EQ(v->fichas[0].Clave, QStringLiteral(" 77"));
        EXPECT_GE(v->tocadas, 1);
        break;
      case Caso::Abonada:
        EXPECT_TRUE(dicho(basServicios::TextoCuotaAbonada()));
        break;
      case Caso::Cubierta:
        EXPECT_TRUE(dicho(basServicios::TextoCuotaCubierta()));
        break;
      case Caso::SinPlan:
        EXPECT_TRUE(dicho(basServicios::TextoNoFinanciado()));
        break;
      case Caso::InsumoSinCosto:
        EXPECT_TRUE(dicho(basServicios::TextoCostosSinDefinir()));
        EXPECT_TRUE(v->fichas.empty());
        break;
      case Caso::SinFila:
        // The button pressed with no instalment chosen says what is missing.
        ASSERT_EQ(mensajes_.preguntas().size(), 1u);
        EXPECT_TRUE(dicho(basServicios::TextoSinCuotaElegida()));
        break;
      default:
        if (caso == Caso::OtraPestana) {
          EXPECT_TRUE(mensajes_.preguntas().empty());
        }
        break;
    }
  }
}

// An order of the final consumer: an instalment is never paid with a
// receipt on account, which nobody could ever spend; the reason says to
// name the order's real customer (or, with receipts an older database
// left, to invoice the whole order, which applies them). Refused before the
// amount is asked, whichever way the receipt is reached; nothing written.
// Invoicing the instalment still opens the sale window.
TEST_P(PagoCuotas, UnaOrdenDelConsumidorFinalNoSePagaConRecibo) {
  sql(QStringLiteral("UPDATE OrdenServicios SET idCliente = 'DEF' WHERE idOrden = %1").arg(idOrden_));
  enum class Via { Boton, Directo };
  const struct {
    const char* nombre;
    bool reciboAnterior;  // instalment 0 paid by a receipt, as an older database allowed
    Via via;
    qint32 elegida;  // the way chosen when asked
  } casos[] = {
      {"the way asked, a receipt chosen", false, Via::Boton, basServicios::kPagoRecibo},
      {"a receipt asked for directly", false, Via::Directo, 0},
      {"the plan already has a receipt", true, Via::Boton, 0},
      {"the plan already has a receipt, asked for directly", true, Via::Directo, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas"));
    sql(QStringLiteral("DELETE FROM MovimientoCaja"));
    sql(QStringLiteral("DELETE FROM MovimientoCuenta"));
    sql(QStringLiteral("UPDATE OrdenServicios SET TieneCuotasAbonadas = 0 WHERE idOrden = %1").arg(idOrden_));
    financiarCuotas();
    if (c.reciboAnterior) {
      abonar(0);
      sql(QStringLiteral("UPDATE MovimientoCuenta SET idCliente = 'DEF'"));
    }
    mensajes_.limpiar();
    cuentas_->llamadas.clear();
    cuotasEntorno_->montosPedidos = cuotasEntorno_->opcionesPedidas = 0;
    cuotasEntorno_->montoTecleado = Monto(100);
    cuotasEntorno_->opcionElegida = c.elegida;
    auto v = ventanaEn(db_);
    v->cuota = 1;
    const QStringList antes = todo();
    auto ops = operaciones(db_);
    if (c.via == Via::Boton) {
      ops.PagarCuotaServicio(v->renglones, 4, *v, false);
    } else {
      typeFinanciamientoServicio plan = v->renglones.Linea(1)->Financiamiento;
      EXPECT_EQ(ops.ReciboCuotaServicio(1, 1, v->renglones, plan, *v), basServicios::Resultado::Cancelado);
    }
    EXPECT_EQ(todo(), antes);
    EXPECT_EQ(cuotasEntorno_->montosPedidos, 0) << "the amount was asked before the refusal";
    EXPECT_TRUE(cuentas_->llamadas.empty());
    EXPECT_TRUE(v->fichas.empty());
    EXPECT_TRUE(dicho(basServicios::TextoReciboConsumidorFinal(c.reciboAnterior)));
    EXPECT_FALSE(dicho(basServicios::TextoSigueConRecibo()));
    EXPECT_TRUE(basServicios::TextoReciboConsumidorFinal(c.reciboAnterior)
                    .contains(QStringLiteral("Indique en la orden el cliente real que la paga")));
    EXPECT_EQ(basServicios::TextoReciboConsumidorFinal(true).contains(QStringLiteral("\"Facturar\"")), true);
    EXPECT_EQ(v->renglones.Linea(1)->Financiamiento.Cuotas[1].idMovimientoCuenta, 0);
  }
  // Invoiced, the instalment goes to the sale window as for anyone.
  sql(QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas"));
  sql(QStringLiteral("DELETE FROM MovimientoCuenta"));
  sql(QStringLiteral("UPDATE OrdenServicios SET TieneCuotasAbonadas = 0 WHERE idOrden = %1").arg(idOrden_));
  financiarCuotas();
  cuotasEntorno_->opcionElegida = basServicios::kPagoFactura;
  auto v = ventanaEn(db_);
  v->cuota = 1;
  pagar(*v);
  ASSERT_EQ(v->fichas.size(), 1u);
  EXPECT_EQ(v->fichas[0].Ficha, 32);
  EXPECT_TRUE(cuentas_->llamadas.empty());
}

// The sale of an invoiced instalment, asked for by the pay or reverse
// button or by invoicing an instalment of an order invoiced whole: an
// office sale is announced and opens in the sales card; the sales card
// does not open a till's sale, so none is announced: the person is told
// where it was invoiced and its invoice, and nothing is written.
TEST_P(PagoCuotas, LaVentaDeUnaCuotaHechaEnElPuntoDeVentaSeNombraEnVezDeAnunciarla) {
  enum class Accion { Pagar, Revertir, FacturarOrdenFacturada };
  const struct {
    const char* nombre;
    bool puntoDeVenta;
    qint32 documento;  // its invoice's number; 0: none
  } ventas[] = {{"office sale", false, 41}, {"till sale with its invoice", true, 123},
                {"till sale without a document", true, 0}};
  for (const auto& venta : ventas) {
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, Borrador, "
                       "VentaRealizada, PuntoDeVenta, FechaCreacion) VALUES ('CLI1', 'DEF', 'DEF', 'DEF', 0, 1, %1, "
                       "'2026-01-01 10:00:00')")
            .arg(venta.puntoDeVenta ? 1 : 0));
    const qint32 idVenta = valor("SELECT MAX(idVenta) FROM Ventas").toInt();
    if (venta.documento)
      sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Fecha) VALUES (%1, 0, %2, "
                         "'2026-01-01 10:00:00')")
              .arg(idVenta)
              .arg(venta.documento));
    for (const Accion accion : {Accion::Pagar, Accion::Revertir, Accion::FacturarOrdenFacturada}) {
      SCOPED_TRACE(std::string(venta.nombre) + " / " + std::to_string(static_cast<int>(accion)));
      sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = NULL"));
      sql(QStringLiteral("UPDATE OrdenServicios SET idVenta = NULL WHERE idOrden = %1").arg(idOrden_));
      if (accion == Accion::FacturarOrdenFacturada)
        sql(QStringLiteral("UPDATE OrdenServicios SET idVenta = %1 WHERE idOrden = %2").arg(idVenta).arg(idOrden_));
      else
        facturar(1, idVenta);
      cuotasEntorno_->montoTecleado = Monto(100);
      auto v = ventanaEn(db_);
      v->cuota = 1;
      const QStringList antes = todo();
      mensajes_.limpiar();
      auto ops = operaciones(db_);
      if (accion == Accion::Pagar) {
        ops.PagarCuotaServicio(v->renglones, 4, *v, false);
      } else if (accion == Accion::Revertir) {
        ops.RevertirPagoCuota(v->renglones, 4, *v);
      } else {
        typeFinanciamientoServicio plan = v->renglones.Linea(1)->Financiamiento;
        EXPECT_EQ(ops.FacturarCuotaServicio(1, 1, v->renglones, plan, *v), basServicios::Resultado::Cancelado);
      }
      EXPECT_EQ(todo(), antes);
      if (!venta.puntoDeVenta) {
        ASSERT_EQ(v->fichas.size(), 1u);
        EXPECT_EQ(v->fichas[0].Ficha, 32);
        EXPECT_EQ(v->fichas[0].Clave, QStringLiteral(" %1").arg(idVenta));
        if (accion == Accion::Pagar) {
          EXPECT_TRUE(dicho(basServicios::TextoCuotaFacturada()));
        }
        if (accion == Accion::Revertir) {
          EXPECT_TRUE(dicho(basServicios::TextoVentaDeCuota()));
        }
        continue;
      }
      EXPECT_TRUE(v->fichas.empty());
      const QString donde = venta.documento ? QString::fromUtf8(" (documento N° 123).") : QStringLiteral(".");
      const QString texto =
          accion == Accion::Pagar
              ? QStringLiteral("Esta cuota ya fue facturada en el punto de venta") + donde
          : accion == Accion::Revertir
              ? QStringLiteral("Actualmente no se puede anular una venta originada desde esta cuota. Esta cuota ya "
                               "fue facturada en el punto de venta") +
                    donde
              : QStringLiteral("Este servicio ya fue facturado en el punto de venta") + donde;
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, texto);
      for (const auto& p : mensajes_.preguntas())
        EXPECT_FALSE(p.texto.contains(QStringLiteral("se mostrará la venta"), Qt::CaseInsensitive)) << p.texto.toStdString();
    }
  }
}

// A plan composed without an initial payment keeps an initial instalment
// of nothing: it is never billed nor receipted. Chosen, the line's first
// instalment that owes something is paid instead (and selected); with none
// left, the person is told and nothing is asked; the instalment picker of
// the sales side does not offer it. The plan stays stored as it was, its
// initial row included.
TEST_P(PagoCuotas, UnaCuotaInicialDeCeroNoSeCobra) {
  enum class Caso { Factura, Recibo, NadaMas };
  for (const Caso caso : {Caso::Factura, Caso::Recibo, Caso::NadaMas}) {
    SCOPED_TRACE(static_cast<int>(caso));
    sql(QStringLiteral("DELETE FROM OrdenServiciosEventos"));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idMovimientoCuenta = NULL"));
    sql(QStringLiteral("DELETE FROM MovimientoCaja"));
    sql(QStringLiteral("DELETE FROM MovimientoCuenta"));
    sql(QStringLiteral("UPDATE OrdenServicios SET TieneCuotasAbonadas = 0 WHERE idOrden = %1").arg(idOrden_));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalle SET MontoPagadoAdelanto = 0"));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET MontoCuota = 0, MontoCuotaMasImpuesto = 0 WHERE "
                       "idOrdenServicioDetalle = %1 AND idCuota = 0")
            .arg(detalle_));
    qint32 recibos[2] = {0, 0};
    if (caso == Caso::NadaMas) {
      recibos[0] = abonar(1);
      recibos[1] = abonar(2);
    }
    mensajes_.limpiar();
    cuentas_->llamadas.clear();
    cuotasEntorno_->montosPedidos = cuotasEntorno_->opcionesPedidas = 0;
    cuotasEntorno_->montoTecleado = Monto(100);
    cuotasEntorno_->opcionElegida = caso == Caso::Factura ? basServicios::kPagoFactura : basServicios::kPagoRecibo;
    auto v = ventanaEn(db_);
    ASSERT_EQ(v->renglones.Linea(1)->Financiamiento.MontoInicial, Monto());
    std::vector<qint32> ofrecidas;
    for (const auto& c : SelectorCuotasServicio::CuotasPendientes(v->renglones)) ofrecidas.push_back(c.Cuota);
    EXPECT_EQ(ofrecidas, caso == Caso::NadaMas ? std::vector<qint32>{} : (std::vector<qint32>{1, 2}));
    v->cuota = 0;
    const QStringList antes = todo();
    pagar(*v);
    const qint32 m = valor("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt();
    switch (caso) {
      case Caso::Factura: {
        ASSERT_EQ(v->fichas.size(), 1u);
        EXPECT_EQ(v->fichas[0].InfoAdic03.toMap().value(QStringLiteral("NumeroCuota")).toInt(), 1);
        EXPECT_EQ(cuotasEntorno_->montosPedidos, 1);
        EXPECT_EQ(v->seleccionada, QStringLiteral("_1_1"));
        EXPECT_EQ(cuotas(), (QStringList{QStringLiteral("0|0|NULL|NULL"), QStringLiteral("1|100|NULL|NULL"),
                                         QStringLiteral("2|100|NULL|NULL")}));
        break;
      }
      case Caso::Recibo:
        ASSERT_EQ(cuentas_->llamadas.size(), 1u);
        EXPECT_EQ(cuentas_->llamadas[0].monto, Monto(100));
        EXPECT_EQ(cuentas_->llamadas[0].concepto, concepto("ABONO CUOTA 1 SERVICIO "));
        EXPECT_EQ(v->seleccionada, QStringLiteral("_1_1"));
        EXPECT_EQ(cuotas(), (QStringList{QStringLiteral("0|0|NULL|NULL"), QStringLiteral("1|100|NULL|%1").arg(m),
                                         QStringLiteral("2|100|NULL|NULL")}));
        break;
      case Caso::NadaMas:
        EXPECT_EQ(todo(), antes);
        EXPECT_TRUE(v->fichas.empty());
        EXPECT_TRUE(cuentas_->llamadas.empty());
        EXPECT_EQ(cuotasEntorno_->opcionesPedidas, 0);
        EXPECT_EQ(cuotasEntorno_->montosPedidos, 0);
        EXPECT_TRUE(dicho(basServicios::TextoCuotaSinMonto()));
        EXPECT_EQ(cuotas(), (QStringList{QStringLiteral("0|0|NULL|NULL"),
                                         QStringLiteral("1|100|NULL|%1").arg(recibos[0]),
                                         QStringLiteral("2|100|NULL|%1").arg(recibos[1])}));
        break;
    }
    // Read again, the plan keeps its initial instalment of nothing.
    auto d = ventanaEn(db_);
    EXPECT_EQ(d->renglones.Linea(1)->Financiamiento.NumeroCuotas(), 2);
    EXPECT_EQ(d->renglones.Linea(1)->Financiamiento.MontoInicial, Monto());
  }
}

// The cover button hands the instalment to the insurers' window; a window
// opened for one payment hands back the line and instalment and hides.
TEST_P(PagoCuotas, CoberturaYVentanaDeUnSoloPago) {
  auto v = ventanaEn(db_);
  v->cuota = 2;
  v->cerrarAlGuardar = true;
  pagar(*v, 4, true);
  EXPECT_EQ(v->coberturas, std::vector<QString>{QStringLiteral("CLI1|PAC1|1|2")});
  EXPECT_EQ(v->ocultada, 1);
  EXPECT_EQ(v->ultimoIndice, 2);
  ASSERT_TRUE(v->ultimoRenglon);
  EXPECT_EQ(v->ultimoRenglon->idItem, QStringLiteral("REPARA"));
}

// A failure at any step of a receipt, the advance's own included, leaves
// every row as it was; the window shows the plan as stored.
TEST_P(PagoCuotas, UnaFallaEnCadaPasoDelReciboNoDejaNada) {
  enum class Donde { Cuentas, Operacion, Renglones };
  const struct {
    Donde donde;
    int paso;
  } casos[] = {{Donde::Cuentas, static_cast<int>(CuentasPrueba::Paso::Movimiento)},
               {Donde::Cuentas, static_cast<int>(CuentasPrueba::Paso::Caja)},
               {Donde::Operacion, static_cast<int>(PasoCuota::Sello)},
               {Donde::Operacion, static_cast<int>(PasoCuota::Pago)},
               {Donde::Renglones, static_cast<int>(PasoRenglon::Renglon)},
               {Donde::Renglones, static_cast<int>(PasoRenglon::Cuotas)},
               {Donde::Renglones, static_cast<int>(PasoRenglon::Personal)},
               {Donde::Renglones, static_cast<int>(PasoRenglon::Orden)},
               {Donde::Operacion, static_cast<int>(PasoCuota::Montos)},
               {Donde::Operacion, static_cast<int>(PasoCuota::Evento)},
               {Donde::Operacion, static_cast<int>(PasoCuota::Confirmar)},
               {Donde::Cuentas, static_cast<int>(CuentasPrueba::Paso::Confirmar)}};
  for (const bool distinto : {false, true}) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.donde)) + "/" + std::to_string(c.paso) +
                   (distinto ? " distinto" : ""));
      auto v = ventanaEn(db_);
      v->cuota = 1;
      cuotasEntorno_->montoTecleado = distinto ? Monto(40) : Monto(100);
      cuotasEntorno_->opcionElegida = basServicios::kPagoRecibo;
      const QStringList antes = todo();
      cuentas_->alPaso = [&](CuentasPrueba::Paso p) {
        return c.donde != Donde::Cuentas || static_cast<int>(p) != c.paso;
      };
      v->renglones.fallar = [&](PasoRenglon p) { return c.donde != Donde::Renglones || static_cast<int>(p) != c.paso; };
      auto ops = operaciones(db_);
      ops.fallarCuota = [&](PasoCuota p) { return c.donde != Donde::Operacion || static_cast<int>(p) != c.paso; };
      ops.PagarCuotaServicio(v->renglones, 4, *v, false);
      cuentas_->alPaso = nullptr;
      v->renglones.fallar = nullptr;
      EXPECT_EQ(todo(), antes);
      // The window holds the plan as stored.
      EXPECT_EQ(v->renglones.Linea(1)->Financiamiento.NumeroCuotas(), 2);
      EXPECT_EQ(v->renglones.Linea(1)->Financiamiento.Cuotas[1].idMovimientoCuenta, 0);
    }
  }
  // And a live try pays it.
  auto v = ventanaEn(db_);
  v->cuota = 1;
  cuotasEntorno_->montoTecleado = Monto(100);
  pagar(*v);
  EXPECT_EQ(cuantas(QStringLiteral("OrdenServiciosDetalleCuotas WHERE idMovimientoCuenta IS NOT NULL")), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PagoCuotas);
