// What a service line settles before it is accepted, on each engine: its
// price against its costs, the single payment, the price list's financing
// terms, the plan proposed for the plan window and what comes back from
// it, and the service settings of an item.
#include "PruebaEditor.h"

#include "comisiones/clsComisionServicio.h"
#include "renglones/CostosPlanServicio.h"

namespace {

// Every case gets a database seeded by the inherited SetUp, so a case may change rows with sql()
// without putting them back. Within one case, though, the rows last from one loop pass to the
// next.
class CostosPlan : public PruebaEditor {
 protected:
  // Builds a new object on each call, so no state passes from one check to the next. The clock is
  // pinned to ahora(), which lets the cases compare dates for exact equality, and the inventory
  // must be DEF because that is the Inv of the seeded price row.
  CostosPlanServicio costos() {
    CostosPlanServicio c(estacion_);
    c.EstablecerReloj([] { return ahora(); });
    c.EstablecerInventario(QStringLiteral("DEF"));
    return c;
  }
  // Formats an amount with the production formatter and drops the first character of the result,
  // since the message carries the amount without it.
  static QString dinero(const char* t) { return clsRenglonServicio::FormatoMonedaLV(m(t)).mid(1); }
};

// The net price of the line must reach unit cost by quantity plus supplies plus labour, the last
// two being amounts for the whole line. With 100 against 50, 60 and 40, both sides give 200 and
// equality passes; a discount of 0.005 leaves 99.995 by 2 = 199.99, which fails. At 90 the net 180
// would cover the 160 shown in the message, and only the 40 of labour makes it fail.
TEST_P(CostosPlan, ElPrecioDebeCubrirLosCostosConLaManoDeObra) {
  struct Caso {
    const char* nombre;
    const char* precio;
    const char* descuento;
    const char* costoUnitario;
    const char* insumos;
    const char* lab;
    bool pasa;
    // What the message shows: the net amount, and the base cost with the
    // supplies (never the labour).
    const char* netoMostrado;
    const char* costoMostrado;
  };
  // Two units of each line.
  const Caso casos[] = {
      {"igual pasa", "100", "0", "50", "60", "40", true, nullptr, nullptr},
      {"un centimo menos", "100", "0.005", "50", "60", "40", false, "199.99", "160"},
      {"la mano de obra cuenta", "90", "0", "50", "60", "40", false, "180", "160"},
      {"sin costos", "50", "0", "0", "0", "0", true, nullptr, nullptr},
      {"descuento total", "100", "100", "1", "0", "0", false, "0", "2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    typeLineaServicio l = servicio(c.precio);
    l.CostoUnitario = m(c.costoUnitario);
    l.DescuentoUnitario = m(c.descuento);
    l.CostoInsumos = m(c.insumos);
    l.CostoLab = m(c.lab);
    QString texto;
    EXPECT_EQ(CostosPlanServicio::CubreCostos(l, texto), c.pasa);
    if (c.pasa) {
      EXPECT_TRUE(texto.isEmpty());
      continue;
    }
    const QStringList partes = texto.split(QStringLiteral("\n\n"));
    // Must be an ASSERT: the lines below index three paragraphs, and a message with fewer would be
    // read out of range.
    ASSERT_EQ(partes.size(), 3) << texto.toStdString();
    EXPECT_EQ(partes[0], QStringLiteral("Precio total sin impuesto del servicio: ") + dinero(c.netoMostrado));
    EXPECT_EQ(partes[1], QStringLiteral("Costo base mas insumos: ") + dinero(c.costoMostrado));
    EXPECT_EQ(partes[2], QStringLiteral("El precio total del servicio debe ser mayor a los costos"));
  }
}

// Two units at 500 give 1000 net and 1160 with 16 % tax; an exempt line stays at 1000. The whole
// taxed amount becomes the initial payment, so nothing remains to finance.
TEST_P(CostosPlan, ElPagoUnicoVenceAhoraPorElMontoConImpuesto) {
  struct Caso {
    bool exento;
    const char* conImpuesto;
  };
  for (const Caso& c : {Caso{false, "1160"}, Caso{true, "1000"}}) {
    SCOPED_TRACE(c.exento);
    typeLineaServicio l = servicio();
    l.Exento = c.exento;
    // The first payment is covered by an insurer on its stored row.
    l.Financiamiento.Cuotas = {cuota("1", "1", fecha(1, 1))};
    // These three marks must pass to the newly built payment, although its amounts and date are
    // replaced; otherwise the cover and the link to the stored row would be lost.
    l.Financiamiento.Cuotas[0].idClave = 7;
    l.Financiamiento.Cuotas[0].Clave = QStringLiteral("AUT-7");
    l.Financiamiento.Cuotas[0].idFila = 41;
    const typeFinanciamientoServicio f = costos().PlanPagoUnico(l);
    EXPECT_EQ(f.Exento, c.exento);
    EXPECT_EQ(f.MontoTotal, m(c.conImpuesto));
    EXPECT_EQ(f.MontoInicial, m(c.conImpuesto));
    EXPECT_EQ(f.CostoTotal, Monto());
    EXPECT_EQ(f.MontoRestante, Monto());
    // The count leaves out the initial payment, which is why it is 0 while Cuotas holds one entry.
    EXPECT_EQ(f.NumeroCuotas(), 0);
    EXPECT_EQ(f.FechaInicial, ahora());
    ASSERT_EQ(f.Cuotas.size(), 1u);
    // MontoCuota is the amount before tax, so it is 1000 in both cases; only the taxed amount
    // depends on Exento.
    EXPECT_EQ(f.Cuotas[0].MontoCuota, Monto(1000));
    EXPECT_EQ(f.Cuotas[0].MontoCuotaMasImpuesto, m(c.conImpuesto));
    EXPECT_EQ(f.Cuotas[0].FechaVencimiento, ahora());
    EXPECT_EQ(f.Cuotas[0].idClave, 7);
    EXPECT_EQ(f.Cuotas[0].Clave, QStringLiteral("AUT-7"));
    EXPECT_EQ(f.Cuotas[0].idFila, 41);
  }
}

TEST_P(CostosPlan, LaListaFinanciaSoloASuPrecioYPorCuotas) {
  struct Caso {
    const char* nombre;
    const char* precioDado;
    const char* lista;
    int tipo;
    bool aplica;
  };
  const Caso casos[] = {
      {"precio de lista", "500", "DEF", 1, true},
      {"dentro del centimo", "500.0099", "DEF", 1, true},
      {"un centimo menos", "499.99", "DEF", 1, false},
      {"no financia", "500", "DEF", 0, false},
      {"otra lista", "500", "OTRA", 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Set again on each pass because the previous case may have left the other type in the table.
    sql(QStringLiteral("UPDATE Precios SET TipoFinanciamiento = %1").arg(c.tipo));
    // Starting values that no list term produces: when the terms do not apply, 77 and 9 must come
    // back untouched.
    Monto inicial = Monto(77);
    qint32 cuotas = 9;
    EXPECT_EQ(costos().ParametrosFinanciamientoLista(m(c.precioDado), m("2.5"), inicial, cuotas,
                                                     QStringLiteral("REPARA"), QString::fromLatin1(c.lista),
                                                     QStringLiteral("DEF"), QStringLiteral("DEF")),
              c.aplica);
    EXPECT_EQ(inicial, c.aplica ? Monto(300) : Monto(77));
    EXPECT_EQ(cuotas, c.aplica ? 6 : 9);
  }
}

// An edited line whose taxed total still equals its own plan's gets that plan back whole.
// Otherwise the plan is proposed anew, with the list's terms if the price is the list's: 120 by 2
// units = 240 initial in 6 instalments. At 450 the total is 900 + 144 = 1044, so neither the
// list's terms nor the stored 1160 match.
TEST_P(CostosPlan, LaPropuestaDelPlanParaLaVentana) {
  struct Caso {
    const char* nombre;
    const char* item;
    const char* precio;
    bool editando;
    // The line's own plan totals this amount.
    const char* totalPropio;
    bool propone;
    bool planPropio;
    qint32 cuotas;
    const char* inicial;
  };
  const Caso casos[] = {
      {"precio de lista", "REPARA", "500", false, "0", true, false, 6, "240"},
      {"precio tecleado", "REPARA", "450", false, "0", true, false, 2, "77"},
      {"editado sin cambiar el monto", "REPARA", "500", true, "1160", true, true, 2, "400"},
      {"editado con otro monto", "REPARA", "450", true, "1160", true, false, 2, "77"},
      {"el mismo monto en una linea nueva", "REPARA", "500", false, "1160", true, false, 6, "240"},
      {"parametros del articulo", "PULIDO", "500", false, "0", true, false, 2, "77"},
      {"sin parametros", "GRASA", "500", false, "0", false, false, 0, "77"},
      {"departamento que no es servicio", "CABLE", "500", false, "0", false, false, 0, "77"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    typeLineaServicio l = servicio(c.precio);
    // PULIDO and CABLE share a department that is not a service one. PULIDO gets a proposal
    // through its own settings row; CABLE has none and is refused.
    l.idItem = QString::fromLatin1(c.item);
    l.CostoInsumos = Monto(50);
    l.CostoLab = Monto(50);
    l.Financiamiento.MontoTotal = m(c.totalPropio);
    l.Financiamiento.MontoInicial = Monto(400);
    l.Financiamiento.Cuotas = {cuota("0", "400", fecha(1, 2)), cuota("300", "348", fecha(1, 3)),
                               cuota("354.31", "411", fecha(1, 4))};
    // The plan the caller passes in. Its initial 77 survives unless the list or the line's own
    // plan replaces it, and its fixed instalment of 5 must be reset to zero in a new proposal. On
    // refusal the whole plan stays as it was.
    typeFinanciamientoServicio trabajo;
    trabajo.MontoInicial = Monto(77);
    trabajo.MontoCuotaFija = Monto(5);
    typeFinanciamientoServicio plan = trabajo;
    qint32 cuotas = 0;
    QString motivo;
    EXPECT_EQ(costos().PropuestaFinanciamiento(l, c.editando, plan, cuotas, motivo), c.propone);
    EXPECT_EQ(plan.MontoInicial, m(c.inicial));
    if (!c.propone) {
      EXPECT_EQ(motivo, CostosPlanServicio::TextoSinParametros(l.idItem));
      EXPECT_TRUE(motivo.contains(QStringLiteral("no tiene parámetros de servicio")));
      EXPECT_EQ(plan, trabajo);
      continue;
    }
    EXPECT_TRUE(motivo.isEmpty());
    EXPECT_EQ(cuotas, c.cuotas);
    if (c.planPropio) {
      EXPECT_EQ(plan, l.Financiamiento);
      continue;
    }
    const Monto neto = m(c.precio) * Monto(2);
    EXPECT_EQ(plan.MontoTotal, neto + neto * m("0.16"));
    // The costs (200 base, 50 supplies, 50 labour) with tax.
    EXPECT_EQ(plan.CostoTotal, m("348"));
    EXPECT_EQ(plan.MontoCuotaFija, Monto());
  }
}

// Keeping the stored plan takes both an edited line and a sign of payment: a sale or an account
// movement on an instalment, or the mark set on loading. A new line gets the single payment even
// when an instalment carries a sale.
TEST_P(CostosPlan, SinFinanciamientoSoloSeGuardaUnPlanYaPagado) {
  struct Caso {
    const char* nombre;
    bool editando;
    qint32 idVenta;
    qint32 idMovimiento;
    bool marcaCargada;
    bool propio;
  };
  const Caso casos[] = {
      {"editada con cuota facturada", true, 12, 0, false, true},
      {"editada con cuota abonada", true, 0, 31, false, true},
      {"editada marcada al cargar", true, 0, 0, true, true},
      {"editada sin pagos", true, 0, 0, false, false},
      {"nueva", false, 12, 0, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    typeLineaServicio l = servicio();
    // Differs from the 1160 of a single payment, so the result shows which of the two plans came
    // back.
    l.Financiamiento.MontoTotal = Monto(999);
    l.Financiamiento.Cuotas = {cuota("0", "400", fecha(1, 2)), cuota("300", "348", fecha(1, 3))};
    // The payment goes on the second entry, so looking only at the initial payment would not find
    // it.
    l.Financiamiento.Cuotas[1].idVenta = c.idVenta;
    l.Financiamiento.Cuotas[1].idMovimientoCuenta = c.idMovimiento;
    l.Financiamiento.TieneCuotasPagadas = c.marcaCargada;
    const typeFinanciamientoServicio f = costos().PlanSinFinanciamiento(l, c.editando);
    if (c.propio) {
      EXPECT_EQ(f, l.Financiamiento);
    } else {
      EXPECT_EQ(f.NumeroCuotas(), 0);
      EXPECT_EQ(f.MontoTotal, Monto(1160));
    }
  }
}

TEST_P(CostosPlan, LaVentanaDelPlanDevuelveElPlanConSusMarcas) {
  typeFinanciamientoServicio f;
  f.ClaseI = 0;
  f.MontoTotal = Monto(1160);
  f.CostoTotal = Monto(348);
  f.MontoInicial = Monto(400);
  f.MontoRestante = Monto(760);
  f.MontoCuotaFija = Monto(380);
  f.FechaInicial = QDateTime(QDate(2026, 2, 1), QTime(0, 0));
  f.Cuotas = {cuota("344.8276", "400", QDateTime(QDate(2026, 2, 1), QTime(0, 0))),
              cuota("327.5862", "380", QDateTime(QDate(2026, 3, 1), QTime(0, 0))),
              cuota("327.5862", "380", QDateTime(QDate(2026, 4, 1), QTime(0, 0)))};
  f.Cuotas[1].idClave = 5;
  f.Cuotas[1].Clave = QStringLiteral("AUT-5");
  f.Cuotas[1].idFila = 90;
  const typeGiros g = CostosPlanServicio::AGiros(f, 2);
  // 1160 less the initial 400 leaves 760, and 760 in 2 is the regular 380, so the mode is deduced
  // as a split by number.
  EXPECT_EQ(g.ModoGiros, typeGiros::kPorNumeroDeCuotas);
  // The minimum initial payment comes from the plan's total cost, not from its initial payment.
  EXPECT_EQ(g.CuotaInicialMinima, Monto(348));
  EXPECT_EQ(g.CuotaInicial, Monto(400));
  EXPECT_EQ(g.NumeroCuotas, 2);
  EXPECT_EQ(g.FechaPrimeraCuota, QDate(2026, 2, 1));
  ASSERT_EQ(g.Cuotas.size(), 3u);
  EXPECT_EQ(g.Cuotas[1].ClaveAutorizacion, QStringLiteral("AUT-5"));
  // The window never carries the cover's key or the row's: they come from
  // the stored plan.
  typeGiros vuelta = g;
  vuelta.Cuotas[1].ClaveAutorizacion.clear();
  const typeFinanciamientoServicio r = CostosPlanServicio::DesdeGiros(vuelta, f);
  EXPECT_EQ(r, f);

  // A regular amount the count does not give: fixed instalments.
  f.MontoCuotaFija = Monto(500);
  EXPECT_EQ(CostosPlanServicio::AGiros(f, 2).ModoGiros, typeGiros::kGirosFijos);

  // 86 in 3 by number: split in cents now, to four decimals in plans stored
  // before; both are a split by number, a cent off either is not.
  f.MontoTotal = Monto(486);
  for (const auto& [giro, modo] : {std::pair{"28.67", typeGiros::kPorNumeroDeCuotas},
                                   std::pair{"28.6667", typeGiros::kPorNumeroDeCuotas},
                                   std::pair{"28.66", typeGiros::kGirosFijos}}) {
    f.MontoCuotaFija = *Monto::leerInvariante(QString::fromLatin1(giro));
    EXPECT_EQ(CostosPlanServicio::AGiros(f, 3).ModoGiros, modo) << giro;
  }
}

// The item's own row wins over its department, and is not completed from it: SOLOSRV names a
// server only, and the JEFE of VITRINA is not borrowed.
TEST_P(CostosPlan, LosParametrosDeServicioDelArticuloOSuDepartamento) {
  sql("INSERT INTO Items (idItem, Descripcion, TipoItem, idDepartamento) VALUES ('SOLOSRV', 'SOLO SERVIDOR', 2, "
      "'VITRINA')");
  sql("INSERT INTO ItemServicios (idItem, ServicioModo, ServicioMonto, ServicioServidorPredeterminado) "
      "VALUES ('SOLOSRV', 1, 12.5, 'TEC1')");
  struct Caso {
    const char* item;
    bool encontrado;
    qint16 modo;
    const char* monto;
    const char* servidor;
    const char* rol;
  };
  const Caso casos[] = {
      {"REPARA", true, 1, "30", "TEC1", "JEFE"},          // its service department's
      {"PULIDO", true, 0, "0.25", "TEC2", "AYUDANTE"},    // its own row
      {"SOLOSRV", true, 1, "12.5", "", ""},               // a server without a role proposes nobody
      {"CABLE", false, 9, "99", "", ""},                  // its department is not a service one
      {"GRASA", false, 9, "99", "", ""},                  // nothing anywhere
      {"NOEXISTE", false, 9, "99", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    // Marker values: when no settings are found, mode and amount keep 9 and 99, but server and
    // role are emptied all the same.
    qint16 modo = 9;
    Monto monto = Monto(99);
    Monto tdc = Monto(3);
    QString servidor = QStringLiteral("X");
    QString rol = QStringLiteral("Y");
    bool exito = false;
    EXPECT_EQ(clsComisionServicio(estacion_).InfoDepartamento(QString::fromLatin1(c.item), modo, monto, tdc,
                                                              servidor, rol, exito),
              c.encontrado);
    // Finding nothing is not a failure: the return value tells whether there are settings, and
    // exito stays true even for an item that does not exist.
    EXPECT_TRUE(exito);
    EXPECT_EQ(modo, c.modo);
    EXPECT_EQ(monto, m(c.monto));
    if (c.encontrado) {
      EXPECT_EQ(tdc, Monto());
    }
    EXPECT_EQ(servidor, QString::fromLatin1(c.servidor));
    EXPECT_EQ(rol, QString::fromLatin1(c.rol));
  }
}

// The TEST_P cases above run only through this instantiation, once for each engine.
VELMORA_EN_CADA_MOTOR(CostosPlan);

}  // namespace
