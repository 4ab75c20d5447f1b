// The lines of an order on each engine: saved and loaded back equal,
// saved again in place (keys, payments, covers and commissions kept),
// refused where a change would lose a payment, and all or nothing when a
// step of a save fails.
#include "ClaveAseguradoraDePrueba.h"
#include "PruebaRenglones.h"
#include "cuentas/CalculoGiros.h"
#include "renglones/CostosPlanServicio.h"
#include "ServicioPrestado.h"
#include "ordenes/IEstimacionComisionServicio.h"
#include "ordenes/OrdenesServicio.h"

namespace {

// Saves the lines of an order through the collection and checks both the stored rows and the lines
// in memory. There are two ways in: an unbound collection is written whole by guardarNueva(),
// while one bound by CargarRenglones() writes a change at once through CambiarRenglonGuardado()
// and relies on the order's stamp it loaded. Plain SQL between the steps plays the other parts of
// the program that invoice, pay or authorise. Tests of refusals and failures take huella() of the
// database and lineas() of the memory beforehand and expect both unchanged. Positions in the
// collection start at 1, those in the vectors at 0.
class GuardadoRenglones : public PruebaRenglones {};

TEST_P(GuardadoRenglones, LaOrdenGuardadaSeCargaIgual) {
  auto c = ordenDePrueba();
  QString razon;
  ASSERT_TRUE(guardarNueva(*c, &razon)) << razon.toStdString();
  // Copied after the save, so the lines already carry the keys the database gave them and can be
  // compared whole with the loaded ones.
  const std::vector<typeLineaServicio> guardadas = lineas(*c);
  for (const typeLineaServicio& l : guardadas) EXPECT_GT(l.idOrdenServicioDetalle, 0) << l.idItem.toStdString();

  // Read between the save and the load, stamp included, so that the comparison at the end shows
  // whether loading wrote to the order.
  const QStringList indicadores = filas(QStringLiteral("SELECT TieneVariasCuotas, TieneInsumosCostoCero, "
                                                       "TieneCuotasFacturadas, TieneCuotasAbonadas, RWVS FROM "
                                                       "OrdenServicios WHERE idOrden = %1")
                                            .arg(idOrden_));
  auto leida = coleccion();
  clsRenglonServicio::IndicadoresOrden f;
  ASSERT_TRUE(leida->CargarRenglones(encabezado(), &f)) << leida->Motivo().toStdString();
  ASSERT_EQ(leida->Renglones(), 5);
  for (qint32 i = 1; i <= 5; ++i)
    EXPECT_TRUE(leida->DevolverLineaServicioT(i) == guardadas[static_cast<size_t>(i - 1)]) << "line " << i;
  // Loading is what binds the collection to the stored order; from then on its changes go straight
  // to the rows.
  EXPECT_TRUE(leida->VinculoRegistro());

  // What only the rows say: the pieces apart from the line's own text, the
  // measures' text, the first server, one row per server and instalment.
  const qint32 k = guardadas[0].idOrdenServicioDetalle;
  // Neto and MasImpuesto are read too, but mid(0, 4) cuts them off, so just the four texts are
  // compared. The line break inside the description survives because the columns are split at the
  // bar.
  EXPECT_EQ(filas(QStringLiteral("SELECT Descripcion, TextoPiezas, DimensionTexto, PrimerPersonal, Neto, MasImpuesto "
                                 "FROM OrdenServiciosDetalle WHERE idOrdenServicioDetalle = %1")
                      .arg(k))
                .value(0)
                .split(u'|')
                .mid(0, 4),
            (QStringList{QStringLiteral("Reparación de portátil\nsin cargador"),
                         QStringLiteral("VIDRIO 6MM, MARCO ALUMINIO"), QStringLiteral("1200 x 800 mm"),
                         QStringLiteral("TEC1")}));
  EXPECT_EQ(valor(QStringLiteral("SELECT ModoCantTexto FROM OrdenServiciosDetalle WHERE idItem = 'SILLA'")).toString(),
            QStringLiteral("1200x800 mm"));
  // Two servers over the instalments 0, 1 and 2 give six rows. The mark of first server falls on
  // one of them, the first person of the line at instalment 0, so counting marks counts lines and
  // not instalments.
  EXPECT_EQ(filas(QStringLiteral("SELECT idCuota, idPersonal, EsPrimerPersonal FROM OrdenServiciosDetallePersonal "
                                 "WHERE idOrdenServicioDetalle = %1 ORDER BY idCuota, idPersonal")
                      .arg(k)),
            (QStringList{"0|TEC1|1", "0|TEC2|0", "1|TEC1|0", "1|TEC2|0", "2|TEC1|0", "2|TEC2|0"}));
  // The plan-less service keeps its server on the initial payment's number.
  EXPECT_EQ(filas(QStringLiteral("SELECT P.idCuota, P.idPersonal, P.EsPrimerPersonal FROM OrdenServiciosDetallePersonal "
                                 "P WHERE P.idOrdenServicioDetalle = %1")
                      .arg(guardadas[1].idOrdenServicioDetalle)),
            QStringList{"0|TEC3|1"});
  EXPECT_TRUE(f.TieneVariasCuotas);
  EXPECT_TRUE(f.TieneInsumosCostoCero);
  EXPECT_FALSE(f.TieneCuotasFacturadas);
  // The save wrote the order's flags; the load neither writes nor moves
  // the order's stamp.
  ASSERT_EQ(indicadores.size(), 1);
  // The prefix stops before the stamp, whose value depends on how many writes the order has had.
  EXPECT_TRUE(indicadores[0].startsWith(QStringLiteral("1|1|0|0|"))) << indicadores[0].toStdString();
  EXPECT_EQ(filas(QStringLiteral("SELECT TieneVariasCuotas, TieneInsumosCostoCero, TieneCuotasFacturadas, "
                                 "TieneCuotasAbonadas, RWVS FROM OrdenServicios WHERE idOrden = %1")
                      .arg(idOrden_)),
            indicadores);
}

TEST_P(GuardadoRenglones, UnaLineaSinTextoPropioNiCambioGuardaNulos) {
  auto c = coleccion();
  typeLineaServicio l = otra(typeLineaServicio::kSuministrosVenta, "CABLE", "CABLE HDMI");
  // With no price list given, the line ends up with DEF both in memory and in its row.
  l.idLista.clear();
  c->AgregarT(l);
  ASSERT_TRUE(guardarNueva(*c));
  EXPECT_EQ(c->DevolverLineaServicioT(1).idLista, QStringLiteral("DEF"));
  // Texts the line does not have are stored as NULL and not as empty strings, which filas() would
  // show differently.
  EXPECT_EQ(filas(QStringLiteral("SELECT idLista, Descripcion, CambioItemEntra, CambioUnidadEntra, CambioItemSale, "
                                 "CambioUnidadSale, Aux01String, PrimerPersonal FROM OrdenServiciosDetalle")),
            QStringList{"DEF|NULL|NULL|NULL|NULL|NULL|NULL|NULL"});
}

TEST_P(GuardadoRenglones, GuardarOtraVezConservaClavesPagosYComisiones) {
  auto c = ordenDePrueba();
  ASSERT_TRUE(guardarNueva(*c));
  // This copy predates the outside writes below. It supplies the keys that have to survive, not
  // the payment values.
  const typeLineaServicio antes = c->DevolverLineaServicioT(1);
  const qint32 k = antes.idOrdenServicioDetalle;
  // Meanwhile a sale invoices instalment 1, the provider of the screws is
  // paid, the screws leave the stock, and the commission engine writes.
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = 71, UtilidadEmpresa = 3, ComisionGenerada = 1 "
                     "WHERE idOrdenServicioDetalle = %1 AND idCuota = 1")
          .arg(k));
  // The supply is addressed by its own row key, so a save that deleted and inserted the supplies
  // again would lose both the key and these two values.
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleInsumos SET idPagoInsumo = 77, idSalida = 5 WHERE id = %1")
          .arg(antes.Insumos[0].id));
  // Reaches the three rows of TEC1, one for each instalment of the plan. The count of 3 further
  // down comes from here.
  sql(QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET MontoCalculado = 9 WHERE idOrdenServicioDetalle = %1 "
                     "AND idPersonal = 'TEC1'")
          .arg(k));
  // The row keys of instalments 0 to 2, since an insurer's authorisation refers to an instalment
  // by that key.
  const QStringList filasCuotas = filas(
      QStringLiteral("SELECT OrdenServiciosDetalleCuotas, idCuota FROM OrdenServiciosDetalleCuotas WHERE "
                     "idOrdenServicioDetalle = %1 ORDER BY idCuota")
          .arg(k));

  // Saved again, unbound and then bound, with a new price, the labour gone,
  // a new supply, a fourth instalment and the second server gone.
  for (const bool vinculado : {false, true}) {
    SCOPED_TRACE(vinculado ? "bound" : "unbound");
    std::unique_ptr<clsRenglonServicio> d;
    if (vinculado) {
      d = coleccion();
      // This collection reads the payments written above. The unbound one was filled before them,
      // so its save has to take them from the rows instead of overwriting them with what it
      // remembers.
      ASSERT_TRUE(d->CargarRenglones(encabezado()));
    }
    clsRenglonServicio& col = vinculado ? *d : *c;
    typeLineaServicio l = col.DevolverLineaServicioT(1);
    // A different price in each pass makes the second save a real change too.
    l.PrecioUnitario = Monto(vinculado ? 520 : 510);
    l.Insumos.erase(l.Insumos.begin() + 1);
    l.Insumos.push_back(insumo("GRASA", "GRASA TERMICA", "1", "7", true, true));
    // The plan had three instalments, so it has four after the first pass and five after the
    // second. The new one goes at the end and the numbers of the earlier ones do not move.
    l.Financiamiento.Cuotas.push_back(cuota("100", "116", fecha(4, 8)));
    // Servers and roles are parallel lists, paired by position, so both have to be shortened
    // together.
    l.Servidores = {QStringLiteral("TEC1")};
    l.Roles = {QStringLiteral("JEFE")};
    if (vinculado) {
      // The bound way takes the line and stores it in one call. The unbound way changes memory
      // first and then saves the whole order again.
      ASSERT_TRUE(col.CambiarRenglonGuardado(1, l)) << col.Motivo().toStdString();
    } else {
      ASSERT_TRUE(col.EstablecerLineaServicioT(1, l));
      ASSERT_TRUE(guardarNueva(col));
    }
    const typeLineaServicio despues = col.DevolverLineaServicioT(1);
    EXPECT_EQ(despues.idOrdenServicioDetalle, k);
    EXPECT_EQ(despues.Insumos[0].id, antes.Insumos[0].id);
    // The memory has to learn of the payment as well. In the unbound pass the collection had not
    // seen the 77 before this save.
    EXPECT_EQ(despues.Insumos[0].idPagoInsumo, 77);
    EXPECT_EQ(despues.Financiamiento.Cuotas[1].idVenta, 71);
    EXPECT_EQ(filas(QStringLiteral("SELECT OrdenServiciosDetalleCuotas, idCuota FROM OrdenServiciosDetalleCuotas "
                                   "WHERE idOrdenServicioDetalle = %1 AND idCuota < 3 ORDER BY idCuota")
                        .arg(k)),
              filasCuotas);
    // Three columns are read, but section() keeps just the first, the sale. The commission flag is
    // checked by the count that follows.
    EXPECT_EQ(filas(QStringLiteral("SELECT idVenta, UtilidadEmpresa, ComisionGenerada FROM "
                                   "OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = %1 AND idCuota = 1")
                        .arg(k))
                  .value(0)
                  .section(u'|', 0, 0),
              QStringLiteral("71"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = "
                                   "%1 AND ComisionGenerada = 1")
                        .arg(k))
                  .toInt(),
              1);
    EXPECT_EQ(filas(QStringLiteral("SELECT idPagoInsumo, idSalida FROM OrdenServiciosDetalleInsumos WHERE id = %1")
                        .arg(antes.Insumos[0].id)),
              QStringList{"77|5"});
    // The supply taken out of the line loses its row, while the line whose own item is PULIDO is
    // in another table and stays.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServiciosDetalleInsumos WHERE idItem = 'PULIDO'")).toInt(),
              0);
    // The remaining server keeps the commission written on its rows, one
    // per instalment, the new one included.
    EXPECT_EQ(filas(QStringLiteral("SELECT idCuota, idPersonal, MontoCalculado FROM OrdenServiciosDetallePersonal "
                                   "WHERE idOrdenServicioDetalle = %1 ORDER BY idCuota")
                        .arg(k))
                  .size(),
              static_cast<qsizetype>(despues.Financiamiento.Cuotas.size()));
    // Stays at 3 in both passes: the rows of instalments 0 to 2 keep the 9, those added for new
    // instalments start without it, and the rows of the second server are gone.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServiciosDetallePersonal WHERE idOrdenServicioDetalle = "
                                   "%1 AND MontoCalculado = 9")
                        .arg(k))
                  .toInt(),
              3);
    EXPECT_EQ(cuantas("OrdenServiciosDetalle"), 5);
  }
}

// What the user cleared is stored cleared: the line's own text, its
// auxiliary text, the exchange, the servers and a removed installation
// with its position and size.
TEST_P(GuardadoRenglones, LoBorradoSeGuardaBorrado) {
  auto c = ordenDePrueba();
  ASSERT_TRUE(guardarNueva(*c));
  const qint32 k = c->DevolverLineaServicioT(1).idOrdenServicioDetalle;
  // VIDRIO has a size of its own and MARCO has none. The missing size is stored as NULL, not as
  // zero.
  EXPECT_EQ(filas(QStringLiteral("SELECT idItem, DimensionXTeorica, DimensionYTeorica FROM "
                                 "OrdenServiciosDetalleInstalaciones ORDER BY idInstalacion")),
            (QStringList{"VIDRIO|1150|750", "MARCO|NULL|NULL"}));
  auto d = coleccion();
  ASSERT_TRUE(d->CargarRenglones(encabezado()));
  typeLineaServicio l = d->DevolverLineaServicioT(1);
  l.TieneDescripcionAlterna = false;
  l.DescripcionAlterna.clear();
  l.Aux01String.clear();
  // A default value stands for no exchange, so assigning one clears both the item that comes in
  // and the one that goes out.
  l.CambioItems = typeCambioItemsServicio();
  l.Servidores.clear();
  l.Roles.clear();
  l.Instalacion = typeInstalacionServicio();
  l.PrecioModificadoManual = false;
  ASSERT_TRUE(d->CambiarRenglonGuardado(1, l)) << d->Motivo().toStdString();
  // Two kinds of cleared value are expected: texts and codes become NULL, while flags and the
  // line's measures go to 0. A save that skipped empty fields would leave the old values here.
  EXPECT_EQ(filas(QStringLiteral("SELECT TieneDescripcion, Descripcion, Aux01String, CambioItemEntra, CambioItemSale, "
                                 "PrimerPersonal, AplicaDimension, DimensionX, DimensionY, DimensionTexto, Ubicacion, "
                                 "TextoPiezas, PrecioModificadoManual FROM OrdenServiciosDetalle WHERE "
                                 "idOrdenServicioDetalle = %1")
                      .arg(k)),
            QStringList{"0|NULL|NULL|NULL|NULL|NULL|0|0|0|NULL|NULL|NULL|0"});
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServiciosDetalleInstalaciones WHERE "
                                 "idOrdenServicioDetalle = %1")
                      .arg(k))
                .toInt(),
            0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServiciosDetallePersonal WHERE idOrdenServicioDetalle = %1")
                      .arg(k))
                .toInt(),
            0);
  // A third collection reads the rows again, which shows that the memory left by the bound save
  // matches what was stored.
  auto e = coleccion();
  ASSERT_TRUE(e->CargarRenglones(encabezado()));
  EXPECT_TRUE(e->DevolverLineaServicioT(1) == d->DevolverLineaServicioT(1));
}

// What would lose a payment or a cover is refused, and neither the rows
// nor the lines in memory change.
// An invoiced initial payment keeps what it was billed for when the line
// is saved again after the tax rate changed.
TEST_P(GuardadoRenglones, LaCuotaInicialFacturadaConservaSuMonto) {
  auto c = ordenDePrueba();
  ASSERT_TRUE(guardarNueva(*c));
  const qint32 k = c->DevolverLineaServicioT(1).idOrdenServicioDetalle;
  // Marks the initial payment as invoiced from outside, as a sale would do.
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = 31 WHERE idOrdenServicioDetalle = %1 AND "
                     "idCuota = 0")
          .arg(k));
  const QString consulta = QStringLiteral(
      "SELECT MontoCuota, MontoCuotaMasImpuesto, idVenta FROM OrdenServiciosDetalleCuotas WHERE "
      "idOrdenServicioDetalle = %1 AND idCuota = 0").arg(k);
  const QStringList antes = filas(consulta);
  // The rate changes after the invoice. An amount of 116 with tax is 100 before tax at 0.16 but
  // 103.57 at 0.12, so working the instalment out again would alter what was billed.
  sql("UPDATE Impuestos SET Alicuota = 0.12");
  auto d = coleccion();
  ASSERT_TRUE(d->CargarRenglones(encabezado()));
  typeLineaServicio l = d->DevolverLineaServicioT(1);
  // An unrelated change, enough to make the line be saved with its instalments.
  l.DescripcionAlterna = QStringLiteral("OTRA");
  ASSERT_TRUE(d->CambiarRenglonGuardado(1, l)) << d->Motivo().toStdString();
  EXPECT_EQ(filas(consulta), antes);
}

TEST_P(GuardadoRenglones, LoPagadoNoSeQuita) {
  auto c = ordenDePrueba();
  ASSERT_TRUE(guardarNueva(*c));
  const qint32 k = c->DevolverLineaServicioT(1).idOrdenServicioDetalle;
  // Here the instalment counts as paid through an account movement, with no sale. Either mark has
  // to protect it.
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idMovimientoCuenta = 12 WHERE idOrdenServicioDetalle = %1 "
                     "AND idCuota = 2")
          .arg(k));
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleInsumos SET idPagoInsumo = 4 WHERE idItem = 'PULIDO'"));
  auto d = coleccion();
  ASSERT_TRUE(d->CargarRenglones(encabezado()));

  struct Caso {
    const char* nombre;
    std::function<void(typeLineaServicio&)> cambio;
  };
  // Each case drops something different: resize(2) leaves instalments 0 and 1 and loses the paid
  // number 2, resize(1) loses the supply PULIDO, and the change of kind leaves a line that would
  // carry no plan at all.
  const std::vector<Caso> casos = {
      {"plan without the paid instalment", [](typeLineaServicio& l) { l.Financiamiento.Cuotas.resize(2); }},
      {"supply paid to its provider", [](typeLineaServicio& l) { l.Insumos.resize(1); }},
      {"line no longer a service", [](typeLineaServicio& l) { l.Tipo = typeLineaServicio::kSuministrosVenta; }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const QStringList antes = huella();
    const std::vector<typeLineaServicio> memoria = lineas(*d);
    // Every case starts from a fresh copy of the line. As the refusals leave the collection as it
    // was, the cases do not affect one another.
    typeLineaServicio l = d->DevolverLineaServicioT(1);
    caso.cambio(l);
    EXPECT_FALSE(d->CambiarRenglonGuardado(1, l));
    EXPECT_FALSE(d->Motivo().isEmpty());
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(lineas(*d) == memoria);
  }
  // Nor does a line with a paid instalment go, asked or not.
  const QStringList antes = huella();
  // The last message is the refusal itself, so the payment is checked even though the call was
  // told to ask the user.
  EXPECT_FALSE(d->EliminarItem33(1, true));
  EXPECT_EQ(mensajes_.ultima().texto, clsRenglonServicio::TextoPagosRealizados());
  EXPECT_EQ(d->Renglones(), 5);
  // The unbound save of the order without it is refused too.
  c->EliminarItem33(1, false);
  QString razon;
  // This collection was saved before the payment was written and removed the line in memory
  // without objection. The refusal therefore has to come from the stored rows at the time of the
  // save.
  EXPECT_FALSE(guardarNueva(*c, &razon));
  EXPECT_EQ(razon, clsRenglonServicio::TextoPagosRealizados());
  EXPECT_EQ(huella(), antes);
}

// An instalment an insurer's authorisation names is covered: it loads
// with its authorisation, its line cannot be edited nor removed, and no
// new plan drops it.
TEST_P(GuardadoRenglones, LoCubiertoNoSeQuita) {
  auto c = ordenDePrueba();
  ASSERT_TRUE(guardarNueva(*c));
  // The saved line is needed for idFila, the key of the instalment's row, which the authorisation
  // has to name.
  const typeLineaServicio l0 = c->DevolverLineaServicioT(1);
  for (const QString& s :
       SentenciasClaveDePrueba(31, QString::number(l0.Financiamiento.Cuotas[2].idFila), QStringLiteral("AUT-31")))
    sql(s);
  auto d = coleccion();
  ASSERT_TRUE(d->CargarRenglones(encabezado()));
  const typeCuotaServicio cubierta = d->DevolverLineaServicioT(1).Financiamiento.Cuotas[2];
  EXPECT_EQ(cubierta.idClave, 31);
  EXPECT_EQ(cubierta.Clave, QStringLiteral("AUT-31"));
  EXPECT_TRUE(d->RenglonesTieneCobertura());
  // One instalment is covered, so the whole covered total comes from it.
  EXPECT_EQ(d->TotalesFinanciamiento().Cubierto, Monto(348));
  EXPECT_FALSE(d->VerificarCuotasCubiertas(1));
  EXPECT_TRUE(mensajes_.ultima().texto.endsWith(clsRenglonServicio::TextoCuotasCubiertas()));
  EXPECT_TRUE(d->VerificarCuotasCubiertas(2));
  EXPECT_FALSE(d->PromptEditar(1, false, false));
  const QStringList antes = huella();
  typeLineaServicio l = d->DevolverLineaServicioT(1);
  // Leaves instalments 0 and 1 and so drops the covered one. The line is changed directly, past
  // the check for editing, to show that the save refuses it as well.
  l.Financiamiento.Cuotas.resize(2);
  EXPECT_FALSE(d->CambiarRenglonGuardado(1, l));
  EXPECT_FALSE(d->EliminarItem33(1, true));
  // Removing has a text of its own, different from the one given when editing is refused.
  EXPECT_EQ(mensajes_.ultima().texto, clsRenglonServicio::TextoCuotasCubiertasEliminar());
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(d->Renglones(), 5);
  sql("DROP TABLE AseguradorasClaves");
}

TEST_P(GuardadoRenglones, UnRenglonSinPagosSeEliminaConSusFilas) {
  auto c = ordenDePrueba();
  ASSERT_TRUE(guardarNueva(*c));
  auto d = coleccion();
  ASSERT_TRUE(d->CargarRenglones(encabezado()));
  const qint32 k = d->DevolverLineaServicioT(1).idOrdenServicioDetalle;
  // The test order has no notes, so one is added for the removal to take away along with the other
  // rows.
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleAnotaciones (idOrdenServicioDetalle, Anotacion) VALUES (%1, 'x')")
          .arg(k));
  mensajes_.responder(vb::No);
  EXPECT_FALSE(d->EliminarItem33(1, true));
  EXPECT_EQ(d->Renglones(), 5);
  // Read after the answer No, so the later comparison counts the write of the removal alone.
  const int sello = valor(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_)).toInt();
  mensajes_.responder(vb::Yes);
  ASSERT_TRUE(d->EliminarItem33(1, true)) << d->Motivo().toStdString();
  EXPECT_EQ(d->Renglones(), 4);
  EXPECT_EQ(d->DevolverLineaServicioT(1).idItem, QStringLiteral("PULIDO"));
  for (const char* t : {"OrdenServiciosDetalleInsumos", "OrdenServiciosDetalleCuotas", "OrdenServiciosDetallePersonal",
                        "OrdenServiciosDetalleInstalaciones", "OrdenServiciosDetalleAnotaciones"})
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE idOrdenServicioDetalle = %2").arg(QLatin1String(t)).arg(k))
                  .toInt(),
              0)
        << t;
  // The removal moved the order's stamp once, and the collection holds it.
  EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_)).toInt(),
            sello + 1);
  // Holding the new stamp matters because a bound collection with an old one would have its next
  // change refused.
  EXPECT_EQ(d->SelloOrden().Sello().toInt(), sello + 1);
}

// A failure at any step of a save leaves the rows and the lines in memory
// as they were, in both ways of saving.
TEST_P(GuardadoRenglones, UnaFallaEnCadaPasoNoDejaNada) {
  auto c = ordenDePrueba();
  ASSERT_TRUE(guardarNueva(*c));
  using P = clsRenglonServicio::Paso;
  for (const P paso : {P::Orden, P::Eliminar, P::Renglon, P::Insumos, P::Cuotas, P::Personal, P::Costos, P::Instalacion}) {
    for (const bool vinculado : {false, true}) {
      // The bound change of one line does not pass through the removal step, nor the unbound save
      // through the order's step. Without these two skips the hook would not fire and the check on
      // fallo would fail.
      if (vinculado && paso == P::Eliminar) continue;
      if (!vinculado && paso == P::Orden) continue;
      SCOPED_TRACE(::testing::Message() << "step " << static_cast<int>(paso) << (vinculado ? " bound" : " unbound"));
      auto d = coleccion();
      ASSERT_TRUE(d->CargarRenglones(encabezado()));
      if (!vinculado) d->QuitarVinculoRegistro();
      // Reloaded copies carry the keys of the stored rows.
      clsRenglonServicio& col = vinculado ? *d : *c;
      const QStringList antes = huella();
      const std::vector<typeLineaServicio> memoria = lineas(col);
      typeLineaServicio l = col.DevolverLineaServicioT(1);
      l.PrecioUnitario = Monto(600);
      // The new supply, instalment and place give the steps something to write, so that a failure
      // in a late step has earlier writes to undo.
      l.Insumos.push_back(insumo("GRASA", "GRASA TERMICA", "1", "7", true, true));
      l.Financiamiento.Cuotas.push_back(cuota("100", "116", fecha(4, 8)));
      l.Instalacion.Ubicacion = QStringLiteral("PASILLO");
      bool fallo = false;
      // The hook is asked at each step: true lets the save go on, false makes that step fail. It
      // also notes that the step was reached, since a save that failed for another reason would
      // prove nothing.
      col.fallar = [&](P p) {
        if (p != paso) return true;
        fallo = true;
        return false;
      };
      if (vinculado) {
        EXPECT_FALSE(col.CambiarRenglonGuardado(1, l));
      } else {
        const std::vector<typeLineaServicio> sinCambio = lineas(col);
        ASSERT_TRUE(col.EstablecerLineaServicioT(1, l));
        // The line of the supply used goes, so its row is removed.
        ASSERT_TRUE(col.EliminarItem33(5, false));
        EXPECT_FALSE(guardarNueva(col));
        // The caller puts back what it changed; the save changed nothing.
        for (qint32 i = 1; i <= col.Renglones(); ++i) {
          const typeLineaServicio x = col.DevolverLineaServicioT(i);
          EXPECT_EQ(x.idOrdenServicioDetalle, sinCambio[static_cast<size_t>(i - 1)].idOrdenServicioDetalle);
        }
        col.fallar = nullptr;
        // The collection is rebuilt from the copies with their keys, so the next step starts from
        // the stored state. Here col refers to the object being replaced and must not be used
        // after this.
        c = coleccion();
        for (const typeLineaServicio& x : sinCambio) c->AgregarT(x);
      }
      EXPECT_TRUE(fallo);
      EXPECT_EQ(huella(), antes);
      // In the bound way the save itself puts the memory back. In the unbound way that is left to
      // the caller, as done above.
      if (vinculado) {
        EXPECT_TRUE(lineas(col) == memoria);
      }
    }
  }
}

// Two stations change one order: the second's change finds the order's
// stamp moved and is refused.
TEST_P(GuardadoRenglones, DosEstacionesUnaOrden) {
  auto c = ordenDePrueba();
  ASSERT_TRUE(guardarNueva(*c));
  auto a = coleccion();
  auto b = coleccion();
  ASSERT_TRUE(a->CargarRenglones(encabezado()));
  // Both collections now hold the same stamp. The first change stored makes the other's out of
  // date.
  ASSERT_TRUE(b->CargarRenglones(encabezado()));
  typeLineaServicio la = a->DevolverLineaServicioT(4);
  la.Cant = Monto(3);
  ASSERT_TRUE(a->CambiarRenglonGuardado(4, la)) << a->Motivo().toStdString();
  typeLineaServicio lb = b->DevolverLineaServicioT(4);
  lb.Cant = Monto(9);
  const QStringList antes = huella();
  // Refused although the line still exists and could be written: accepting it would silently
  // replace the 3 of the first station with 9.
  EXPECT_FALSE(b->CambiarRenglonGuardado(4, lb));
  EXPECT_EQ(huella(), antes);
  // The refused quantity does not stay in memory either; the line goes back to the 1 it was loaded
  // with.
  EXPECT_EQ(b->DevolverLineaServicioT(4).Cant, Monto(1));
  EXPECT_EQ(valor("SELECT Cant FROM OrdenServiciosDetalle WHERE idItem = 'CABLE'").toDouble(), 3.0);
  // The first goes on with the stamp it wrote.
  la.Cant = Monto(4);
  EXPECT_TRUE(a->CambiarRenglonGuardado(4, la)) << a->Motivo().toStdString();
  // On a bound collection adding a line stores it at once, which is why the table already has six
  // rows without a separate save. The value returned is the position of the new line.
  EXPECT_EQ(a->AgregarT(otra(typeLineaServicio::kSuministrosVenta, "CABLE", "CABLE HDMI")), 6);
  EXPECT_EQ(cuantas("OrdenServiciosDetalle"), 6);
}

// Under an order for one patient go the lines of that patient, its code
// compared without regard to case; the others stay unstored.
TEST_P(GuardadoRenglones, CadaPacienteSuOrden) {
  auto c = coleccion();
  for (const char* p : {"PAC-A", "pac-a", "PAC-B"}) {
    typeLineaServicio l = otra(typeLineaServicio::kSuministrosVenta, "CABLE", "CABLE HDMI");
    l.idPaciente = QString::fromLatin1(p);
    c->AgregarT(l);
  }
  // The second turn saves the same lines again, now with keys, and has to update their rows
  // instead of adding more.
  for (int vez = 0; vez < 2; ++vez) {
    QString razon;
    // The lines are written inside a transaction that the caller owns. AgregarRenglones() reports
    // failure through its result and razon, and the outcome is known when EjecutarTransaccion()
    // returns.
    const clsDB::FinTransaccion fin = estacion_.EjecutarTransaccion(
        [&] { return c->AgregarRenglones(estacion_, idOrden_, 0, QStringLiteral("PAC-A"), razon); });
    ASSERT_EQ(fin, clsDB::FinTransaccion::Confirmada) << razon.toStdString();
    // Has to follow the commit: this call is where the lines take the keys of their rows. Called
    // earlier, a rollback would leave keys in memory for rows that do not exist.
    c->RenglonesConfirmados();
  }
  EXPECT_EQ(cuantas("OrdenServiciosDetalle"), 2);
  EXPECT_GT(c->DevolverLineaServicioT(2).idOrdenServicioDetalle, 0);
  // The line of PAC-B is skipped without error and keeps zeros, so it can still be saved under
  // another order.
  EXPECT_EQ(c->DevolverLineaServicioT(3).idOrdenServicioDetalle, 0);
  EXPECT_EQ(c->DevolverLineaServicioT(3).idOrden, 0);
  // Saved twice, the rows are the same rows.
  EXPECT_EQ(valor("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle").toInt(),
            c->DevolverLineaServicioT(2).idOrdenServicioDetalle);
}

// A person may serve a line in two roles, but not twice in one role
// (codes compared without case).
TEST_P(GuardadoRenglones, UnServidorDosVecesEnUnRolSeRechaza) {
  {
    auto c = coleccion();
    typeLineaServicio l = limpieza();
    l.Servidores = {QStringLiteral("TEC3"), QStringLiteral("tec3")};
    // Both the person and the role differ in case alone, so the pair counts as repeated.
    l.Roles = {QStringLiteral("A"), QStringLiteral("a")};
    c->AgregarT(l);
    QString razon;
    EXPECT_FALSE(guardarNueva(*c, &razon));
    EXPECT_TRUE(razon.contains(QStringLiteral("dos veces con el rol"))) << razon.toStdString();
    EXPECT_EQ(cuantas("OrdenServiciosDetalle"), 0);
    // The refused line keeps key 0 and is still a new line for the next save.
    EXPECT_EQ(c->DevolverLineaServicioT(1).idOrdenServicioDetalle, 0);
  }
  auto c = coleccion();
  typeLineaServicio l = limpieza();
  l.Servidores = {QStringLiteral("TEC3"), QStringLiteral("TEC3")};
  l.Roles = {QStringLiteral("A"), QStringLiteral("B")};
  c->AgregarT(l);
  ASSERT_TRUE(guardarNueva(*c));
  auto leida = coleccion();
  ASSERT_TRUE(leida->CargarRenglones(encabezado()));
  // The lists are compared in order, so each person has to come back paired with the role it was
  // saved with, in the same position.
  EXPECT_EQ(leida->DevolverLineaServicioT(1).Servidores, l.Servidores);
  EXPECT_EQ(leida->DevolverLineaServicioT(1).Roles, l.Roles);
}

// The line's base cost, supplies and labour over instalments of 50, 50 and
// 100 before tax: each takes the base while it can carry it, the last one
// what is left.
TEST_P(GuardadoRenglones, ElCostoSeRepartePorCuotas) {
  auto c = coleccion();
  typeLineaServicio l = limpieza();
  // With the line exempt, the amounts with and without tax are equal, which keeps the expected
  // figures easy to follow.
  l.Exento = true;
  l.Servidores.clear();
  l.Roles.clear();
  l.CostoUnitario = Monto(100);
  l.CostoInsumos = Monto(30);
  l.CostoLab = Monto(20);
  l.PrecioUnitario = Monto(200);
  l.Financiamiento.MontoInicial = Monto(50);
  // Instalment 0 comes with zeros and takes its amount from MontoInicial when saved, hence the
  // three instalments of 50, 50 and 100 against a price of 200.
  l.Financiamiento.Cuotas = {cuota("0", "0", QDateTime()), cuota("50", "50", fecha(1, 6)),
                             cuota("100", "100", fecha(1, 7))};
  c->AgregarT(l);
  ASSERT_TRUE(guardarNueva(*c));
  QStringList r;
  for (const QString& f : filas(QStringLiteral("SELECT CostoBase, CostoInsumos, CostoLab, TotalCosto, "
                                               "PorcentajeCostoCuota, PorcentajeNetoCuota FROM "
                                               "OrdenServiciosDetalleCuotas ORDER BY idCuota"))) {
    // The engines may write the same number with different decimals, so each value is brought to
    // four places before comparing.
    QStringList v;
    for (const QString& x : f.split(u'|')) v << QString::number(x.toDouble(), 'f', 4);
    r << v.join(u'|');
  }
  // The base of 100 goes 50 and 50 to the first two instalments. The last gets what is left,
  // supplies of 30 and labour of 20. Each carries 50 of a total of 150, a share of 0.3333, while
  // the shares of the net are 50, 50 and 100 over 200.
  EXPECT_EQ(r, (QStringList{"50.0000|0.0000|0.0000|50.0000|0.3333|0.2500", "50.0000|0.0000|0.0000|50.0000|0.3333|0.2500",
                            "0.0000|30.0000|20.0000|50.0000|0.3333|0.5000"}));
}

// A plan made in the plan window from totals that do not divide evenly:
// the amounts before tax of its instalments add up to the line's net, as
// those with tax add up to its total, in the rows and in memory.
TEST_P(GuardadoRenglones, LasCuotasSumanElNetoDelRenglon) {
  struct Caso {
    const char* neto;
    bool exento;
    const char* inicial;
    qint32 cuotas;
  };
  // In the first case at 0.16 the total is 348, and 232 remain after the initial 116. A third is
  // 77.33, or 66.66 before tax, and three of those give 199.98 instead of 200. The cents lost by
  // rounding have to land in some instalment.
  const Caso casos[] = {{"300", false, "116", 3}, {"1000", false, "0", 3},  {"299.99", false, "50", 6},
                        {"100", false, "0", 7},   {"100", true, "10", 3},   {"0.07", false, "0", 3}};
  // The general rate of each country's company: VE and MX, DO, CO, PA.
  for (const char* tasa : {"0.16", "0.18", "0.19", "0.07"})
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(tasa) + ": " + caso.neto + " / " + std::to_string(caso.cuotas));
    // The rate goes both to the table and to the value used here to make the plan, since the two
    // have to agree for the totals to match.
    sql(QStringLiteral("UPDATE Impuestos SET Alicuota = %1").arg(QLatin1String(tasa)));
    const TasaImpuesto iva = *TasaImpuesto::leerInvariante(QString::fromLatin1(tasa));
    // The sums below run over the whole table, so the rows of the case before have to go.
    sql("DELETE FROM OrdenServiciosDetallePersonal");
    sql("DELETE FROM OrdenServiciosDetalleCuotas");
    sql("DELETE FROM OrdenServiciosDetalle");
    typeLineaServicio l = limpieza();
    // The line and its plan each have their own exempt mark, and both have to say the same.
    l.Exento = l.Financiamiento.Exento = caso.exento;
    l.PrecioUnitario = m(caso.neto);
    const Monto total = caso.exento ? l.Neto() : *iva.conImpuesto(l.Neto());
    l.CAL_Importe = total;
    typeGiros g;
    g.Exento = caso.exento;
    g.MontoTotal = total;
    g.CuotaInicial = m(caso.inicial);
    g.NumeroCuotas = caso.cuotas;
    g.FechaPrimeraCuota = QDate(2026, 5, 4);
    ASSERT_TRUE(CalculoGiros::Calcular(g, iva, m("0.01")).ok());
    // Turns the computed plan into the line's own, keeping the rest of the financing data the line
    // already had.
    l.Financiamiento = CostosPlanServicio::DesdeGiros(g, l.Financiamiento);
    ASSERT_EQ(l.Financiamiento.NumeroCuotas(), caso.cuotas);
    auto c = coleccion();
    c->AgregarT(l);
    ASSERT_TRUE(guardarNueva(*c));
    const QString sumas = QStringLiteral("SELECT SUM(MontoCuota), SUM(MontoCuotaMasImpuesto) FROM "
                                         "OrdenServiciosDetalleCuotas");
    const QStringList r = filas(sumas).value(0).split(u'|');
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(Monto::leerInvariante(r[0]), l.Neto());
    EXPECT_EQ(Monto::leerInvariante(r[1]), total);
    Monto enMemoria;
    // The sum includes instalment 0, so the initial payment counts towards the net: 100 and 200 in
    // the first case.
    for (const typeCuotaServicio& k : c->DevolverLineaServicioT(1).Financiamiento.Cuotas) enMemoria += k.MontoCuota;
    EXPECT_EQ(enMemoria, l.Neto());
  }
}

TEST_P(GuardadoRenglones, UnaCuotaPagadaConTarjetaSinParametrosSeRechaza) {
  auto c = coleccion();
  typeLineaServicio l = limpieza();
  l.Financiamiento.MontoInicial = Monto(80);
  l.Financiamiento.Cuotas = {cuota("0", "0", QDateTime())};
  // The card mark on the initial payment is what makes the save need the service parameters, which
  // this database does not have.
  l.Financiamiento.Cuotas[0].AdelantoPagadoConTDC = true;
  c->AgregarT(l);
  QString razon;
  EXPECT_FALSE(guardarNueva(*c, &razon));
  EXPECT_TRUE(razon.contains(QStringLiteral("parámetros de servicio"))) << razon.toStdString();
  // The refusal leaves no instalment stored.
  EXPECT_EQ(cuantas("OrdenServiciosDetalleCuotas"), 0);
}

TEST_P(GuardadoRenglones, LasAnotacionesLasFechaElServidor) {
  auto c = ordenDePrueba();
  AnotacionesRenglon n;
  // A note belongs to a stored line. Before the save the line has no key, so both adding and
  // loading are refused.
  EXPECT_FALSE(c->AgregarAnotacionTexto(1, QStringLiteral("sin guardar")));
  EXPECT_FALSE(c->CargarAnotacion(1, n));
  ASSERT_TRUE(guardarNueva(*c));
  ASSERT_TRUE(c->CargarAnotacion(1, n));
  // With no notes the label carries no count; further down, with four, it does.
  EXPECT_EQ(n.Etiqueta, QStringLiteral("Anotaciones renglón seleccionado:"));
  EXPECT_TRUE(n.Texto.isEmpty());
  for (const char* t : {"primera", "segunda\nde dos líneas", "tercera"})
    ASSERT_TRUE(c->AgregarAnotacionTexto(1, QString::fromUtf8(t))) << c->Motivo().toStdString();
  // 150 characters is the longest note accepted, and 151 is refused whole instead of being cut. A
  // note of blanks is refused too, so four of the six attempts are stored.
  EXPECT_TRUE(c->AgregarAnotacionTexto(1, QString(150, u'x')));
  EXPECT_FALSE(c->AgregarAnotacionTexto(1, QString(151, u'x')));
  EXPECT_FALSE(c->AgregarAnotacionTexto(1, QStringLiteral("   ")));
  ASSERT_TRUE(c->CargarAnotacion(1, n));
  EXPECT_EQ(n.Cuantas, 4);
  EXPECT_EQ(n.Etiqueta, QStringLiteral("Anotaciones renglón seleccionado (4):"));
  // Notes are separated by a blank line. The one with two lines has a single break inside, so the
  // split does not part it.
  const QStringList notas = n.Texto.split(QStringLiteral("\n\n"));
  ASSERT_EQ(notas.size(), 4);
  // The newest note comes first: the long one, added last, is at 0 and the first one at 3.
  EXPECT_TRUE(notas[0].endsWith(QString(150, u'x')));
  EXPECT_TRUE(notas[1].endsWith(QStringLiteral(", por ANA\ntercera"))) << notas[1].toStdString();
  EXPECT_TRUE(notas[3].endsWith(QStringLiteral("\nprimera")));
  const QVariant v = valor("SELECT MAX(Fecha) FROM OrdenServiciosDetalleAnotaciones");
  QDateTime f = v.toDateTime();
  // An engine may return the date as text that does not convert by itself, so it is then read with
  // the stored format.
  if (!f.isValid()) f = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  // The margin of five minutes allows for a slow run or a small difference between the clocks.
  EXPECT_LT(qAbs(f.secsTo(QDateTime::currentDateTime())), 300);
}

// Saving an order writes its lines in the order's transaction; the lines
// take their keys only once it has committed.
TEST_P(GuardadoRenglones, LaOrdenGuardadaDaSusClavesAlConfirmar) {
  class Estimacion : public IEstimacionComisionServicio {
   public:
    bool EstimarRenglon(clsDB&, const DatosOrdenServicio&, const IRenglonesOrdenServicio&, qint32, bool,
                        QString&) override {
      return true;
    }
  } estimacion;
  PrestarServicio<IEstimacionComisionServicio>(&estimacion);
  auto c = ordenDePrueba();
  DatosOrdenServicio o;
  o.idCliente = QStringLiteral("DEF");
  OrdenesServicio s(estacion_, *entorno_);
  // Fails at the commission step. The lines have been written by then, so the rollback has
  // something to undo.
  s.fallar = [](OrdenesServicio::Paso p) { return p != OrdenesServicio::Paso::Comisiones; };
  EXPECT_FALSE(s.GuardarOrdenServicio(o, *c, true, false));
  // The order's number goes back to 0 as well, so the same data can be saved again as a new order.
  EXPECT_EQ(o.idOrden, 0);
  EXPECT_EQ(cuantas("OrdenServiciosDetalle"), 0);
  for (const typeLineaServicio& l : lineas(*c)) EXPECT_EQ(l.idOrdenServicioDetalle, 0);
  s.fallar = nullptr;
  // The same order and lines are saved again with no repair in between, which works because the
  // failed attempt left no keys in them.
  ASSERT_TRUE(s.GuardarOrdenServicio(o, *c, true, false)) << s.Motivo().toStdString();
  EXPECT_GT(o.idOrden, 0);
  EXPECT_EQ(cuantas("OrdenServiciosDetalle"), 5);
  for (const typeLineaServicio& l : lineas(*c)) {
    EXPECT_GT(l.idOrdenServicioDetalle, 0);
    EXPECT_EQ(l.idOrden, o.idOrden);
  }
  // The registry holds a pointer to a local object, so it has to be withdrawn before that object
  // goes out of scope.
  RegistroServicios::Retirar<IEstimacionComisionServicio>();
}

VELMORA_EN_CADA_MOTOR(GuardadoRenglones);

}  // namespace
