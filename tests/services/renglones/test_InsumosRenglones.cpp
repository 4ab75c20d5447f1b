// The supplies of a stored service line edited on each engine: the cost
// split over the instalments, supplies kept in their rows with what
// others marked on them, refusals that change nothing, all or nothing at
// each step, and two stations editing one line.
#include "PruebaInsumos.h"

namespace {

class InsumosRenglones : public PruebaInsumos {
 protected:
  // A stored exempt service of 200 with base cost 20 and instalments of
  // 50, 50 and 100, loaded back bound.
  std::unique_ptr<clsRenglonServicio> servicioConPlan() {
    auto c = coleccion();
    typeLineaServicio l = limpieza();
    l.Servidores.clear();
    l.Roles.clear();
    l.CostoUnitario = Monto(20);
    l.PrecioUnitario = Monto(200);
    l.Financiamiento.MontoInicial = Monto(50);
    l.Financiamiento.Cuotas = {cuota("0", "0", QDateTime()), cuota("50", "50", fecha(1, 6)),
                               cuota("100", "100", fecha(1, 7))};
    c->AgregarT(l);
    EXPECT_TRUE(guardarNueva(*c));
    auto d = coleccion();
    EXPECT_TRUE(d->CargarRenglones(encabezado()));
    return d;
  }
};

// Each edit spreads base, supplies and labour over the instalments; the
// line's columns, the order's flag and memory follow the supplies.
TEST_P(InsumosRenglones, ElCostoDeLosInsumosSeReparte) {
  struct Caso {
    const char* nombre;
    std::vector<typeInsumoServicio> insumos;
    const char *costoInsumos, *costoLab;
    bool pendiente;
    QStringList cuotas;  // CostoBase|CostoInsumos|CostoLab per instalment
  };
  const Caso casos[] = {
      {"stock supply, all in the first",
       {insumo("GRASA", "GRASA TERMICA", "2", "15", true, true)},
       "30",
       "0",
       false,
       {"20.0000|30.0000|0.0000", "0.0000|0.0000|0.0000", "0.0000|0.0000|0.0000"}},
      {"supply and labour, labour still to be costed",
       {insumo("GRASA", "GRASA TERMICA", "1", "10", true, true), insumo("PULIDO", "MANO DE OBRA PULIDO", "1", "20", false, false)},
       "10",
       "20",
       true,
       {"20.0000|10.0000|20.0000", "0.0000|0.0000|0.0000", "0.0000|0.0000|0.0000"}},
      {"more than the first can carry",
       {insumo("GRASA", "GRASA TERMICA", "4", "15", true, true)},
       "60",
       "0",
       false,
       {"20.0000|30.0000|0.0000", "0.0000|30.0000|0.0000", "0.0000|0.0000|0.0000"}},
      {"no supplies left", {}, "0", "0", false, {"20.0000|0.0000|0.0000", "0.0000|0.0000|0.0000", "0.0000|0.0000|0.0000"}},
  };
  auto d = servicioConPlan();
  const qint32 k = d->DevolverLineaServicioT(1).idOrdenServicioDetalle;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    editor_->respuesta = c.insumos;
    ASSERT_TRUE(d->EditarInsumos(1)) << d->Motivo().toStdString();
    EXPECT_EQ(filasCuatro(QStringLiteral("SELECT CostoBase, CostoInsumos, CostoLab FROM OrdenServiciosDetalleCuotas "
                                         "WHERE idOrdenServicioDetalle = %1 ORDER BY idCuota")
                              .arg(k)),
              c.cuotas);
    EXPECT_EQ(filasCuatro(QStringLiteral("SELECT CostoInsumos, CostoLab FROM OrdenServiciosDetalle WHERE "
                                         "idOrdenServicioDetalle = %1")
                              .arg(k)),
              QStringList{cuatro(QString::fromLatin1(c.costoInsumos)) + u'|' + cuatro(QString::fromLatin1(c.costoLab))});
    EXPECT_EQ(valor(QStringLiteral("SELECT TieneInsumosCostoCero FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_))
                  .toInt(),
              c.pendiente ? 1 : 0);
    const typeLineaServicio l = d->DevolverLineaServicioT(1);
    EXPECT_EQ(l.CostoInsumos, m(c.costoInsumos));
    EXPECT_EQ(l.CostoLab, m(c.costoLab));
    EXPECT_EQ(l.NumeroInsumos(), static_cast<qint32>(c.insumos.size()));
    for (const typeInsumoServicio& s : l.Insumos) EXPECT_GT(s.id, 0);
    // Reloaded, the line is what memory holds.
    auto e = coleccion();
    ASSERT_TRUE(e->CargarRenglones(encabezado()));
    EXPECT_TRUE(e->DevolverLineaServicioT(1) == l);
    // The commission was worked out on the new costs, inside the
    // transaction.
    ASSERT_FALSE(comision_->llamadas.empty());
    const ComisionPrueba::Llamada& x = comision_->llamadas.back();
    EXPECT_EQ(x.idOrden, idOrden_);
    EXPECT_EQ(x.renglon, 1);
    EXPECT_EQ(x.costoInsumos, m(c.costoInsumos));
    EXPECT_EQ(x.costoLab, m(c.costoLab));
    EXPECT_TRUE(x.enTransaccion);
  }
  EXPECT_EQ(comision_->llamadas.size(), std::size(casos));
  EXPECT_EQ(bitacora_->eventos.size(), std::size(casos));
}

// A supply paid to its provider keeps its row and payment through an edit
// that changes it, also when the window gives it back without its key;
// the event follows the commit.
TEST_P(InsumosRenglones, UnInsumoPagadoConservaSuPago) {
  auto d = ordenCargada();
  const typeLineaServicio antes = d->DevolverLineaServicioT(1);
  const qint32 tornillo = antes.Insumos[0].id;
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleInsumos SET idPagoInsumo = 77 WHERE id = %1").arg(tornillo));
  ASSERT_TRUE(d->CargarRenglones(encabezado()));
  const qint64 s0 = sello();
  for (const bool conClave : {true, false}) {
    SCOPED_TRACE(conClave ? "key given back" : "key lost by the window");
    typeInsumoServicio t = d->DevolverLineaServicioT(1).Insumos[0];
    t.Cant = Monto(conClave ? 5 : 6);
    t.CostoUnitario = Monto(3);
    t.CostoFinal = true;
    if (!conClave) {
      t.id = 0;
      t.idPagoInsumo = 0;
    }
    editor_->respuesta = std::vector<typeInsumoServicio>{t, insumo("GRASA", "GRASA TERMICA", "1", "7", true, true)};
    ASSERT_TRUE(d->EditarInsumos(1)) << d->Motivo().toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT id, idPagoInsumo, Cant FROM OrdenServiciosDetalleInsumos WHERE idItem = "
                                   "'TORNILLO'"))
                  .value(0)
                  .section(u'|', 0, 1),
              QStringLiteral("%1|77").arg(tornillo));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM OrdenServiciosDetalleInsumos WHERE idItem = 'PULIDO'").toInt(), 0);
    const typeLineaServicio l = d->DevolverLineaServicioT(1);
    EXPECT_EQ(l.Insumos[0].id, tornillo);
    EXPECT_EQ(l.Insumos[0].idPagoInsumo, 77);
    EXPECT_EQ(l.CostoInsumos, Monto(conClave ? 15 : 18) + Monto(7));
    EXPECT_EQ(l.CostoLab, Monto());
  }
  EXPECT_EQ(valor("SELECT COUNT(*) FROM OrdenServiciosDetalleInsumos WHERE idItem = 'GRASA'").toInt(), 1);
  // Every supply now has its final cost.
  EXPECT_EQ(valor(QStringLiteral("SELECT TieneInsumosCostoCero FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_))
                .toInt(),
            0);
  EXPECT_EQ(sello(), s0 + 2);
  EXPECT_EQ(d->SelloOrden().Sello().toLongLong(), s0 + 2);
  ASSERT_EQ(bitacora_->eventos.size(), 2u);
  const BitacoraPrueba::Evento& e = bitacora_->eventos.back();
  EXPECT_EQ(e.tipo, 42);
  EXPECT_EQ(e.nombre, QStringLiteral("SEICF"));
  EXPECT_EQ(e.descripcion, QStringLiteral("Orden: %1").arg(idOrden_));
  EXPECT_EQ(e.codigo, idOrden_);
  EXPECT_TRUE(e.autorizadoPor.isEmpty());
  EXPECT_FALSE(e.enTransaccion);
}

// What the edit refuses leaves rows, stamp and memory as they were, tells
// why and writes no event: a paid supply removed, an issued one changed or
// removed, the window or the commission engine missing, the user
// cancelling.
TEST_P(InsumosRenglones, LoRechazadoNoCambiaNada) {
  auto d = ordenCargada();
  const typeLineaServicio antes = d->DevolverLineaServicioT(1);
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleInsumos SET idPagoInsumo = 77 WHERE id = %1").arg(antes.Insumos[0].id));
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleInsumos SET idSalida = 5 WHERE id = %1").arg(antes.Insumos[1].id));
  ASSERT_TRUE(d->CargarRenglones(encabezado()));
  const typeLineaServicio cargada = d->DevolverLineaServicioT(1);
  ASSERT_TRUE(cargada.Insumos[1].TieneSalida);
  typeInsumoServicio pulidoMas = cargada.Insumos[1];
  pulidoMas.Cant = Monto(2);
  struct Caso {
    const char* nombre;
    std::optional<std::vector<typeInsumoServicio>> respuesta;
    bool sinEditor, sinComision;
    QString mensaje;
  };
  const Caso casos[] = {
      {"paid supply removed", std::vector<typeInsumoServicio>{cargada.Insumos[1]}, false, false,
       QStringLiteral("pagado a su proveedor")},
      {"issued supply changed", std::vector<typeInsumoServicio>{cargada.Insumos[0], pulidoMas}, false, false,
       clsRenglonServicio::TextoInsumoConSalida(QStringLiteral("PULIDO"))},
      {"issued supply removed", std::vector<typeInsumoServicio>{cargada.Insumos[0]}, false, false,
       clsRenglonServicio::TextoInsumoConSalida(QStringLiteral("PULIDO"))},
      {"no supplies window", std::vector<typeInsumoServicio>{}, true, false, IEditorInsumosServicio::TextoNoDisponible()},
      {"no commission engine", cargada.Insumos, false, true, IEstimacionComisionServicio::NoDisponible()},
      {"cancelled", std::nullopt, false, false, QString()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes_.limpiar();
    editor_->respuesta = c.respuesta;
    if (c.sinEditor) RegistroServicios::Retirar<IEditorInsumosServicio>();
    if (c.sinComision) RegistroServicios::Retirar<IEstimacionComisionServicio>();
    const QStringList huellaAntes = huella();
    EXPECT_FALSE(d->EditarInsumos(1));
    EXPECT_EQ(huella(), huellaAntes);
    EXPECT_TRUE(d->DevolverLineaServicioT(1) == cargada);
    if (c.mensaje.isEmpty()) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_TRUE(mensajes_.ultima().texto.contains(c.mensaje)) << mensajes_.ultima().texto.toStdString();
    }
    RegistroServicios::Instalar<IEditorInsumosServicio>(editor_);
    RegistroServicios::Instalar<IEstimacionComisionServicio>(comision_);
  }
  EXPECT_TRUE(bitacora_->eventos.empty());
  // Nothing stands in the way of a right edit afterwards.
  editor_->respuesta = cargada.Insumos;
  EXPECT_TRUE(d->EditarInsumos(1)) << d->Motivo().toStdString();
}

// An invoiced instalment lets the supplies change only with right 542,
// whose granter goes to the event; refused, the window is not opened.
TEST_P(InsumosRenglones, ConCuotasFacturadasHaceFaltaElPermiso) {
  auto d = ordenCargada();
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = 71 WHERE idOrdenServicioDetalle = %1 AND "
                     "idCuota = 1")
          .arg(d->DevolverLineaServicioT(1).idOrdenServicioDetalle));
  editor_->respuesta = std::vector<typeInsumoServicio>{};
  entornoInsumos_->autorizar = false;
  const QStringList huellaAntes = huella();
  EXPECT_FALSE(d->EditarInsumos(1));
  EXPECT_EQ(editor_->abierto, 0);
  EXPECT_EQ(huella(), huellaAntes);
  entornoInsumos_->autorizar = true;
  ASSERT_TRUE(d->EditarInsumos(1)) << d->Motivo().toStdString();
  EXPECT_EQ(entornoInsumos_->pedidos, (std::vector<qint32>{542, 542}));
  EXPECT_EQ(editor_->abierto, 1);
  ASSERT_EQ(bitacora_->eventos.size(), 1u);
  EXPECT_EQ(bitacora_->eventos[0].autorizadoPor, QStringLiteral("SUPERVISOR"));
  // The line without invoiced instalments asks nothing.
  editor_->respuesta = std::vector<typeInsumoServicio>{insumo("GRASA", "GRASA TERMICA", "1", "7", true, true)};
  ASSERT_TRUE(d->EditarInsumos(2)) << d->Motivo().toStdString();
  EXPECT_EQ(entornoInsumos_->pedidos.size(), 2u);
}

// A failure at any step of the edit's transaction leaves the rows, the
// order's stamp and the line in memory as they were, and writes no event.
TEST_P(InsumosRenglones, UnaFallaEnCadaPasoNoDejaNada) {
  auto d = ordenCargada();
  using P = clsRenglonServicio::Paso;
  const std::vector<typeLineaServicio> memoria = lineas(*d);
  std::vector<typeInsumoServicio> nuevos = memoria[0].Insumos;
  nuevos[0].Cant = Monto(9);
  nuevos.erase(nuevos.begin() + 1);
  nuevos.push_back(insumo("GRASA", "GRASA TERMICA", "1", "7", true, true));
  editor_->respuesta = nuevos;
  struct Caso {
    const char* nombre;
    std::optional<P> paso;
  };
  const Caso casos[] = {{"stamp", P::Orden},       {"line", P::Renglon},        {"supplies", P::Insumos},
                        {"instalments", P::Cuotas}, {"servers", P::Personal},    {"cost split", P::Costos},
                        {"installation", P::Instalacion}, {"commission", std::nullopt}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    bool llego = false;
    d->fallar = [&](P p) {
      if (!c.paso || p != *c.paso) return true;
      llego = true;
      return false;
    };
    comision_->fallar = !c.paso;
    const QStringList antes = huella();
    EXPECT_FALSE(d->EditarInsumos(1));
    EXPECT_TRUE(llego || !c.paso);
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(lineas(*d) == memoria);
    EXPECT_FALSE(d->Motivo().isEmpty());
  }
  EXPECT_TRUE(bitacora_->eventos.empty());
  d->fallar = nullptr;
  comision_->fallar = false;
  ASSERT_TRUE(d->EditarInsumos(1)) << d->Motivo().toStdString();
  EXPECT_EQ(d->DevolverLineaServicioT(1).Insumos.size(), 2u);
}

// Two stations edit the supplies of one line: the first is stored, the
// second finds the order's stamp moved, is told and changes nothing.
TEST_P(InsumosRenglones, DosEstacionesUnRenglon) {
  ordenCargada();
  auto a = coleccion();
  auto b = coleccion();
  ASSERT_TRUE(a->CargarRenglones(encabezado()));
  ASSERT_TRUE(b->CargarRenglones(encabezado()));
  const typeLineaServicio deB = b->DevolverLineaServicioT(1);
  editor_->respuesta = std::vector<typeInsumoServicio>{insumo("GRASA", "GRASA TERMICA", "1", "7", true, true)};
  ASSERT_TRUE(a->EditarInsumos(1)) << a->Motivo().toStdString();
  editor_->respuesta = std::vector<typeInsumoServicio>{insumo("CABLE", "CABLE HDMI", "2", "9", true, true)};
  mensajes_.limpiar();
  const QStringList antes = huella();
  EXPECT_FALSE(b->EditarInsumos(1));
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(b->DevolverLineaServicioT(1) == deB);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, b->Motivo());
  EXPECT_EQ(b->Motivo(), clsRegTS::TextoConflicto(QString()));
  EXPECT_EQ(filas(QStringLiteral("SELECT idItem FROM OrdenServiciosDetalleInsumos ORDER BY id")), QStringList{"GRASA"});
  EXPECT_EQ(bitacora_->eventos.size(), 1u);
}

// Unbound lines change in memory only; they are stored with the order.
TEST_P(InsumosRenglones, SinOrdenGuardadaSoloCambiaLaMemoria) {
  auto c = ordenDePrueba();
  editor_->respuesta = std::vector<typeInsumoServicio>{insumo("GRASA", "GRASA TERMICA", "3", "7", true, false)};
  ASSERT_TRUE(c->EditarInsumos(1));
  const typeLineaServicio l = c->DevolverLineaServicioT(1);
  EXPECT_EQ(l.CostoInsumos, Monto(21));
  EXPECT_EQ(l.CostoLab, Monto());
  EXPECT_EQ(cuantas("OrdenServiciosDetalleInsumos"), 0);
  EXPECT_TRUE(comision_->llamadas.empty());
  EXPECT_TRUE(bitacora_->eventos.empty());
  // Not a service line: nothing to edit.
  EXPECT_FALSE(c->EditarInsumos(4));
  EXPECT_EQ(editor_->abierto, 1);
}

VELMORA_EN_CADA_MOTOR(InsumosRenglones);

}  // namespace
