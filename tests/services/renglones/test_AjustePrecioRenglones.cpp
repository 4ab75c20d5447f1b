// The price of a service adjusted on each engine: the new unit price and
// plan in memory for every kind of plan, and for a stored order the line
// written in place under the order's stamp, all or nothing, one station
// of two.
#include "PruebaInsumos.h"
#include "numeros/TasaImpuesto.h"

namespace {

// Builds a service from a short list of plan positions and reads a plan back as text. Due dates
// are counted from entornoInsumos_->ahora and not from the real clock, so the expected days stay
// exact.
class AjustePrecioRenglones : public PruebaInsumos {
 protected:
  // An amount in the default money mask, as messages show it.
  static QString dinero(int n) { return clsRenglonServicio::FormatoMonedaLV(Monto(n)).trimmed(); }
  // Must equal the rate SetUp stores for class 0, because plan amounts are worked back from it:
  // 116 with tax is 100 without.
  static TasaImpuesto iva() { return *TasaImpuesto::leerInvariante(u"0.16"); }
  // One position of a plan: the amount with tax, whether a sale covers it, and the days from now
  // until it falls due, negative when already past.
  struct Posicion {
    const char* monto;
    bool pagada;
    int venceDias;
  };
  // A service of `cant` units whose plan has the given positions, the
  // first one the initial payment; its amount is what the plan adds up to.
  typeLineaServicio servicio(bool exento, const char* cant, const char* costo, std::vector<Posicion> plan) {
    typeLineaServicio l = limpieza();
    // The server of the borrowed line is dropped, so the cases differ only in amounts and plan.
    l.Servidores.clear();
    l.Roles.clear();
    l.Exento = exento;
    l.Financiamiento.Exento = exento;
    l.Cant = m(cant);
    l.CostoUnitario = m(costo);
    Monto total;
    for (size_t k = 0; k < plan.size(); ++k) {
      const Posicion& p = plan[k];
      typeCuotaServicio c;
      c.MontoCuotaMasImpuesto = m(p.monto);
      c.MontoCuota = exento ? c.MontoCuotaMasImpuesto : *iva().sinImpuesto(c.MontoCuotaMasImpuesto);
      c.FechaVencimiento = entornoInsumos_->ahora.addDays(p.venceDias);
      // Each paid position gets its own sale number, 71 for the first and 72 for the second, so
      // the expected text shows which position kept its sale.
      if (p.pagada) c.idVenta = 71 + static_cast<qint32>(k);
      // The first position is written twice, as an entry of Cuotas and as the initial payment,
      // since the latter is where plan() reads its amount and date.
      if (k == 0) {
        l.Financiamiento.MontoInicial = c.MontoCuotaMasImpuesto;
        l.Financiamiento.FechaInicial = c.FechaVencimiento;
      }
      total += c.MontoCuotaMasImpuesto;
      l.Financiamiento.Cuotas.push_back(c);
    }
    // The unit price follows from the plan: 100 and 100 over two units give 100. Zero units give a
    // price of zero, because there is nothing to divide by. A taxed service is then taken back to
    // before tax: 116 over two is 58, and 50 without tax.
    l.PrecioUnitario = m(cant) == Monto() ? Monto() : *total.dividir(m(cant));
    if (!exento) l.PrecioUnitario = *iva().sinImpuesto(l.PrecioUnitario);
    return l;
  }
  // Each position as amount with tax | amount | days from now it falls due
  // | sale.
  QStringList plan(const typeLineaServicio& l) {
    QStringList r;
    const auto& f = l.Financiamiento;
    // For position 0 the amount with tax and the date come from the initial payment fields; the
    // amount before tax and the sale come from Cuotas like the others.
    for (size_t k = 0; k < f.Cuotas.size(); ++k) {
      const typeCuotaServicio& c = f.Cuotas[k];
      r << QStringLiteral("%1|%2|%3|%4")
               .arg((k == 0 ? f.MontoInicial : c.MontoCuotaMasImpuesto).toString(), c.MontoCuota.toString())
               .arg(entornoInsumos_->ahora.daysTo(k == 0 ? f.FechaInicial : c.FechaVencimiento))
               .arg(c.idVenta);
    }
    return r;
  }
};

// The least amount accepted is the higher of cost and payments: two units at 60 cost 120, so 110
// is refused though only 100 was paid. What remains after the paid positions becomes one new
// instalment. It falls due 30 days from now, or 30 days after a paid one that is due later: 60
// gives 90. An unpaid initial payment ahead of a paid instalment stays as a zero position, so the
// numbering holds.
TEST_P(AjustePrecioRenglones, ElPrecioYElPlanSegunLoPagado) {
  struct Caso {
    // For a refused case precio is the old unit price and plan stays empty, since it is not
    // compared.
    const char* nombre;
    typeLineaServicio linea;
    const char* nuevo;
    QString mensaje;  // empty: accepted
    const char* precio;
    QStringList plan;
  };
  // Two payments of 100, the first covered by a sale and five days past due, the second open: with
  // two units, a service of 200 at 100 each.
  const std::vector<Posicion> pagadoCien = {{"100", true, -5}, {"100", false, 25}};
  const Caso casos[] = {
      {"same amount", servicio(true, "2", "40", pagadoCien), "200", clsRenglonServicio::TextoMontosIguales(), "100", {}},
      {"below what was paid", servicio(true, "2", "40", pagadoCien), "90",
       QStringLiteral("Debe establecer un monto que no sea inferior al costo del servicio o al monto pagado (") +
           dinero(100) + u')',
       "100", {}},
      {"below the cost", servicio(true, "2", "60", pagadoCien), "110", clsRenglonServicio::TextoMontoMinimo(Monto(120)),
       "100", {}},
      {"just what was paid", servicio(true, "2", "40", pagadoCien), "100", QString(), "50", {"100|100|-5|71"}},
      {"more than was paid", servicio(true, "2", "40", pagadoCien), "150", QString(), "75",
       {"100|100|-5|71", "50|50|30|0"}},
      {"nothing paid", servicio(true, "2", "0", {{"100", false, 0}, {"100", false, 30}}), "150", QString(), "75",
       {"150|150|30|0"}},
      {"taxed", servicio(false, "2", "0", {{"116", false, 0}}), "232", QString(), "100", {"232|200|30|0"}},
      {"paid instalment due later than today, after an unpaid one",
       servicio(true, "1", "0", {{"50", false, 0}, {"100", true, 60}, {"50", false, 90}}), "300", QString(), "300",
       {"0|0|0|0", "100|100|60|72", "200|200|90|0"}},
      {"no quantity", servicio(true, "0", "0", {{"100", false, 0}}), "100", clsRenglonServicio::TextoCantidadCero(), "0",
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto col = coleccion();
    col->AgregarT(c.linea);
    // Taken from the collection and not from the case, so whatever AgregarT fills in is part of
    // the comparison.
    const typeLineaServicio antes = col->DevolverLineaServicioT(1);
    mensajes_.limpiar();
    bitacora_->eventos.clear();
    const bool ok = col->AjustarMontoServicio(1, m(c.nuevo));
    const typeLineaServicio l = col->DevolverLineaServicioT(1);
    EXPECT_EQ(l.PrecioUnitario, m(c.precio)) << l.PrecioUnitario.toString().toStdString();
    // A refusal must leave the whole line as it was, show exactly one message and record no event.
    if (!c.mensaje.isEmpty()) {
      EXPECT_FALSE(ok);
      EXPECT_TRUE(l == antes);
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, c.mensaje);
      EXPECT_TRUE(bitacora_->eventos.empty());
      continue;
    }
    ASSERT_TRUE(ok) << col->Motivo().toStdString();
    EXPECT_TRUE(mensajes_.preguntas().empty());
    EXPECT_EQ(plan(l), c.plan);
    EXPECT_EQ(l.DescuentoUnitario, Monto());
    // The new amount is the line's total with tax: in the taxed case 100 x 2 x 1.16 = 232.
    EXPECT_EQ(l.CAL_Importe, m(c.nuevo));
    ASSERT_EQ(bitacora_->eventos.size(), 1u);
    EXPECT_EQ(bitacora_->eventos[0].tipo, 33);
    EXPECT_EQ(bitacora_->eventos[0].nombre, QStringLiteral("SCP"));
  }
}

// Stored: the invoiced instalment keeps its row and sale, the unpaid ones
// go, the new one is written, the order's stamp moves and the event says
// what changed, after the commit.
TEST_P(AjustePrecioRenglones, GuardadoEnSuLugar) {
  auto c = coleccion();
  // Three payments of 100 over two units: a price of 150 and an old amount of 300. The cost is 2 x
  // 40 = 80.
  c->AgregarT(servicio(true, "2", "40", {{"100", false, 0}, {"100", false, 25}, {"100", false, 55}}));
  ASSERT_TRUE(guardarNueva(*c));
  const qint32 k = c->DevolverLineaServicioT(1).idOrdenServicioDetalle;
  // Marks the instalment as sold straight in the table, so the collection c knows nothing of it;
  // that is why a second one is loaded before adjusting.
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = 71, ComisionGenerada = 1 WHERE "
                     "idOrdenServicioDetalle = %1 AND idCuota = 1")
          .arg(k));
  // Kept to compare after the adjustment: the paid instalment must still be the same row, not one
  // deleted and written again.
  const QString filaPagada = filas(QStringLiteral("SELECT OrdenServiciosDetalleCuotas FROM OrdenServiciosDetalleCuotas "
                                                  "WHERE idOrdenServicioDetalle = %1 AND idCuota = 1")
                                       .arg(k))
                                 .value(0);
  auto d = coleccion();
  ASSERT_TRUE(d->CargarRenglones(encabezado()));
  const qint64 s0 = sello();
  ASSERT_TRUE(d->AjustarMontoServicio(1, Monto(250))) << d->Motivo().toStdString();
  // The result has four decimals in every number, ids included. Of 250, instalment 1 keeps its
  // paid 100 and the remaining 150 goes to instalment 2, while the initial payment stays as a zero
  // row.
  EXPECT_EQ(filasCuatro(QStringLiteral("SELECT idCuota, MontoCuotaMasImpuesto, idVenta, ComisionGenerada FROM "
                                       "OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = %1 ORDER BY idCuota")
                            .arg(k)),
            (QStringList{"0.0000|0.0000|NULL|0.0000", "1.0000|100.0000|71.0000|1.0000", "2.0000|150.0000|NULL|0.0000"}));
  EXPECT_EQ(filas(QStringLiteral("SELECT OrdenServiciosDetalleCuotas FROM OrdenServiciosDetalleCuotas WHERE "
                                 "idOrdenServicioDetalle = %1 AND idCuota = 1")
                      .arg(k))
                .value(0),
            filaPagada);
  EXPECT_EQ(filasCuatro(QStringLiteral("SELECT PrecioUnitario, MasImpuesto FROM OrdenServiciosDetalle WHERE "
                                       "idOrdenServicioDetalle = %1")
                            .arg(k)),
            QStringList{"125.0000|250.0000"});
  // The stamp moves by exactly one, however many rows the adjustment touches.
  EXPECT_EQ(sello(), s0 + 1);
  auto e = coleccion();
  ASSERT_TRUE(e->CargarRenglones(encabezado()));
  // What the adjustment left in memory must equal what a fresh load reads from the rows.
  EXPECT_TRUE(e->DevolverLineaServicioT(1) == d->DevolverLineaServicioT(1));
  ASSERT_EQ(bitacora_->eventos.size(), 1u);
  const BitacoraPrueba::Evento& ev = bitacora_->eventos[0];
  EXPECT_EQ(ev.codigo, idOrden_);
  EXPECT_FALSE(ev.enTransaccion);
  // The first arg fills the order number, the second call the four amounts in turn: old 300, new
  // 250, paid 100 and cost 80.
  EXPECT_EQ(ev.descripcion, QStringLiteral("Orden: %1, Item: PULIDO, Precio Ant: %2, Nuevo: %3, Monto Pagado: %4, "
                                           "Costo: %5")
                                .arg(idOrden_)
                                .arg(dinero(300), dinero(250), dinero(100), dinero(80)));
}

// A failed step leaves the rows and the old price and plan in memory; of
// two stations only the first adjusts.
TEST_P(AjustePrecioRenglones, FallaYDosEstacionesNoCambianNada) {
  auto d = ordenCargada();
  using P = clsRenglonServicio::Paso;
  const std::vector<typeLineaServicio> memoria = lineas(*d);
  // Each step is made to fail once, with the others let through. Later steps fail after earlier
  // ones have already written, so unchanged rows show that the whole transaction was undone.
  for (const P paso : {P::Orden, P::Renglon, P::Insumos, P::Cuotas, P::Personal, P::Costos, P::Instalacion}) {
    SCOPED_TRACE(static_cast<int>(paso));
    d->fallar = [&](P p) { return p != paso; };
    const QStringList antes = huella();
    EXPECT_FALSE(d->AjustarMontoServicio(1, Monto(2000)));
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(lineas(*d) == memoria);
  }
  d->fallar = nullptr;
  EXPECT_TRUE(bitacora_->eventos.empty());

  // Loaded before d writes, so b holds the stamp that d's adjustment is about to replace.
  auto b = coleccion();
  ASSERT_TRUE(b->CargarRenglones(encabezado()));
  ASSERT_TRUE(d->AjustarMontoServicio(1, Monto(2000))) << d->Motivo().toStdString();
  const QStringList antes = huella();
  const typeLineaServicio deB = b->DevolverLineaServicioT(1);
  EXPECT_FALSE(b->AjustarMontoServicio(1, Monto(1500)));
  // The stale stamp turns b away with the conflict text; its line in memory, the rows and the
  // single event from d stay as they were.
  EXPECT_EQ(b->Motivo(), clsRegTS::TextoConflicto(QString()));
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(b->DevolverLineaServicioT(1) == deB);
  EXPECT_EQ(bitacora_->eventos.size(), 1u);
}

// gtest runs TEST_P tests only for an instantiated suite, so without this line none of the tests
// above would run.
VELMORA_EN_CADA_MOTOR(AjustePrecioRenglones);

}  // namespace
