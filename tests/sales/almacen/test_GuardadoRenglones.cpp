// The save of a sale's lines and their load back, on each engine: every
// companion comes back as saved, a re-save leaves nothing of the earlier
// one, a failure at any writer leaves neither rows nor a changed
// collection, and a failed load leaves the collection as it was.
#include "EstacionEnHilo.h"
#include "MensajesGuionados.h"
#include "PruebaVentaGuardada.h"

#include "almacen/CargaRenglones.h"
#include "IdentificadoresReales.h"

namespace {

// What the load must give back of a saved line: every stored field.
void esperarIgual(const LineaVenta& g, const LineaVenta& c) {
  EXPECT_EQ(c.idItem, g.idItem);
  EXPECT_EQ(c.Descripcion, g.Descripcion);
  EXPECT_EQ(c.TieneDescripcionPersonal, g.TieneDescripcionPersonal);
  EXPECT_EQ(c.idLista, g.idLista);
  EXPECT_EQ(c.idDeposito, g.idDeposito);
  EXPECT_EQ(c.idUnidad, g.idUnidad);
  EXPECT_EQ(c.idDepartamento, g.idDepartamento);
  EXPECT_EQ(c.ItemCapaCodigo, g.ItemCapaCodigo);
  EXPECT_EQ(c.Cant, g.Cant);
  EXPECT_EQ(c.PrecioUnitario, g.PrecioUnitario);
  EXPECT_EQ(c.PrecioTotalNeto, g.PrecioTotalNeto);
  EXPECT_EQ(c.DescuentoUnitario, g.DescuentoUnitario);
  EXPECT_EQ(c.DescuentoTotalNeto, g.DescuentoTotalNeto);
  EXPECT_EQ(c.Impuesto, g.Impuesto);
  EXPECT_EQ(c.AlicuotaImpuesto, g.AlicuotaImpuesto);
  EXPECT_EQ(c.ClaseI, g.ClaseI);
  EXPECT_EQ(c.Exento, g.Exento);
  EXPECT_EQ(c.Garantia, g.Garantia);
  EXPECT_EQ(c.SoloLectura, g.SoloLectura);
  EXPECT_EQ(c.RenglonProtegido, g.SoloLectura);
  EXPECT_EQ(c.Ext_PrecioModificadoManual, g.Ext_PrecioModificadoManual);
  EXPECT_EQ(c.Ext_Moneda, g.Ext_Moneda);
  EXPECT_EQ(c.Ext_PrecioUnitario, g.Ext_PrecioUnitario);
  EXPECT_EQ(c.Ext_PrecioTotalNeto, g.Ext_PrecioTotalNeto);
  EXPECT_EQ(c.Ext_FactorCambio, g.Ext_FactorCambio);
  EXPECT_EQ(c.CostoUnitario, g.CostoUnitario);
  EXPECT_EQ(c.CostoTotalNeto, g.CostoTotalNeto);
  EXPECT_EQ(c.CostoUnitarioProm, g.CostoUnitarioProm);
  EXPECT_EQ(c.CostoTotalNetoProm, g.CostoTotalNetoProm);
  EXPECT_EQ(c.CategoriaRenglon, g.CategoriaRenglon);
  EXPECT_EQ(c.idComanda, g.idComanda);
  EXPECT_EQ(c.Quitado, g.Quitado);
  EXPECT_EQ(c.QuitadoPor, g.QuitadoPor);
  EXPECT_EQ(c.QuitadoDesde, g.QuitadoDesde);
  EXPECT_EQ(c.QuitadoFecha, g.QuitadoFecha);
  EXPECT_EQ(c.TienePorcentajeTip, g.TienePorcentajeTip);
  EXPECT_EQ(c.PorcentajeTip, g.PorcentajeTip);
  EXPECT_EQ(c.EsTip, g.TienePorcentajeTip);
  EXPECT_EQ(c.InfoBulto.ContieneInfoBulto, g.InfoBulto.ContieneInfoBulto);
  EXPECT_EQ(c.InfoBulto.InfoBultoPzas, g.InfoBulto.InfoBultoPzas);
  EXPECT_EQ(c.InfoBulto.InfoBultoTitulo, g.InfoBulto.InfoBultoTitulo.left(20));
  EXPECT_EQ(c.ContieneInfoPresentacion, g.ContieneInfoPresentacion);
  EXPECT_EQ(c.InfoPresentacionUnidad, g.InfoPresentacionUnidad);
  EXPECT_EQ(c.TieneSaldoExistencia, g.TieneSaldoExistencia);
  EXPECT_EQ(c.SaldoExistencia, g.SaldoExistencia);
  EXPECT_EQ(c.ModoCant.UtilizaBalanzaVenta, g.ModoCant.UtilizaBalanzaVenta);
  EXPECT_EQ(c.ModoCant.ModoCantX1, g.ModoCant.ModoCantX1);
  EXPECT_EQ(c.ModoCant.ModoCantY2, g.ModoCant.ModoCantY2);
  EXPECT_EQ(c.Comandera, g.Comandera);
  EXPECT_EQ(c.Patron.idPatron, g.Patron.idPatron);
  EXPECT_EQ(c.Patron.C, g.Patron.C);
  EXPECT_EQ(c.Patron.Cantidad, g.Patron.Cantidad);
  EXPECT_EQ(c.TieneCapa, 1);
  // A removed line keeps its kitchen areas but no variants or components.
  EXPECT_EQ(c.Variante, g.Quitado ? ListaCodigosLinea{} : g.Variante);
  ASSERT_EQ(c.Componentes.size(), g.Quitado ? 0u : g.Componentes.size());
  for (size_t k = 0; k < c.Componentes.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(c.Componentes[k].idItem, g.Componentes[k].idItem);
    EXPECT_EQ(c.Componentes[k].Cant, g.Componentes[k].Cant);
    EXPECT_EQ(c.Componentes[k].Opcion, g.Componentes[k].Opcion);
    EXPECT_EQ(c.Componentes[k].idUnidad, g.Componentes[k].idUnidad);
    EXPECT_EQ(c.Componentes[k].ItemCapaCodigo, g.Componentes[k].ItemCapaCodigo);
    EXPECT_EQ(c.Componentes[k].TieneSaldoExistencia, g.Componentes[k].TieneSaldoExistencia);
    EXPECT_EQ(c.Componentes[k].SaldoExistencia, g.Componentes[k].SaldoExistencia);
  }
  EXPECT_EQ(c.NumeroComponentes, static_cast<qint32>(c.Componentes.size()));
}

class GuardadoRenglonesPrueba : public PruebaVentaGuardada {
 protected:
  bool cargar(clsRenglonFactura& destino, int idVenta, bool soloLectura = false, qint32 reordenar = -1) {
    CargaRenglones c(db_);
    return c.CargarRenglones(destino, idVenta, false, QString(), reordenar, true, soloLectura);
  }
};

TEST_P(GuardadoRenglonesPrueba, LoadGivesBackEverySavedLineWithItsCompanions) {
  clsRenglonFactura lineas{tasas_};
  llenar(lineas);
  bool pendiente = false;
  GuardadoRenglones g(db_, contexto());
  ASSERT_TRUE(guardar(g, lineas, idVenta_, &pendiente)) << g.Motivo().toStdString();
  // The removed line sent to the kitchen has no annulment ticket yet.
  EXPECT_TRUE(pendiente);
  // Tax rows for the two live lines only; both components of one item.
  EXPECT_EQ(filas(idVenta_), (Filas{3, 2, 2, 3, 3, 1, 1}));
  EXPECT_EQ(valor(QStringLiteral("SELECT SumarioVariantes FROM MovimientoInventario_A WHERE idVenta = %1 AND "
                                 "idItem = 'C1'")
                      .arg(idVenta_))
                .toString(),
            "SIN SAL, , BIEN COCIDO");
  EXPECT_EQ(valor(QStringLiteral("SELECT SumarioOpcionesCompuesto FROM MovimientoInventario_A WHERE idVenta = %1 "
                                 "AND idItem = 'C1'")
                      .arg(idVenta_))
                .toString(),
            "2 DOBLE");
  EXPECT_EQ(valor(QStringLiteral("SELECT ModoCantTexto FROM MovimientoInventario_A WHERE idVenta = %1 AND "
                                 "idItem = 'P1'")
                      .arg(idVenta_))
                .toString(),
            "120x80 mm");
  EXPECT_EQ(valor(QStringLiteral("SELECT EsAnulacion FROM RenglonesQuitadosVenta WHERE idVenta = %1").arg(idVenta_))
                .toInt(),
            1);

  auto cargadasTasas = std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31"));
  clsRenglonFactura cargadas{cargadasTasas};
  ASSERT_TRUE(cargar(cargadas, idVenta_));
  ASSERT_EQ(cargadas.Renglones(), 3);
  for (qint32 i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    esperarIgual(lineas.Linea(i), cargadas.Linea(i));
  }
  EXPECT_TRUE(cargadas.Linea(3).CantidadAutomatica);
  // The collection's tax rows stay in step with the lines, as before; a
  // removed line's row is empty: it is no part of the document's taxes.
  ASSERT_EQ(cargadasTasas->Filas(), tasas_->Filas());
  for (qint32 i = 1; i <= 3; ++i) {
    if (lineas.Linea(i).Quitado) {
      EXPECT_TRUE(cargadasTasas->FilaRenglon(i).base.esCero()) << i;
      EXPECT_TRUE(cargadasTasas->FilaRenglon(i).impuesto.esCero()) << i;
      continue;
    }
    EXPECT_EQ(cargadasTasas->FilaRenglon(i).base, tasas_->FilaRenglon(i).base) << i;
    EXPECT_EQ(cargadasTasas->FilaRenglon(i).impuesto, tasas_->FilaRenglon(i).impuesto) << i;
    EXPECT_EQ(cargadasTasas->FilaRenglon(i).exento, tasas_->FilaRenglon(i).exento) << i;
  }
  EXPECT_EQ(cargadas.Piezas(), lineas.Piezas());
  EXPECT_EQ(cargadas.TotalImpuesto(), lineas.TotalImpuesto());
  EXPECT_EQ(cargadas.TotalImporte(true), lineas.TotalImporte(true));
}

TEST_P(GuardadoRenglonesPrueba, ARowWithNullsLoadsAsZeroAndEmpty) {
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idVenta, idItem, Cant, PrecioUnitario, "
                     "DescuentoUnitario, Quitado) VALUES (2, %1, 'A1', 3, 20, 5, 1)")
          .arg(idVenta_));
  const int id = valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A_Variantes (idMovimientoInventario, Orden, Descripcion) "
                     "VALUES (%1, 2, NULL), (%1, 1, 'PRIMERA')")
          .arg(id));
  sql(QStringLiteral("INSERT INTO MovimientoInventario_CompuestoDetalle_A (idMovimientoInventario, idItem) "
                     "VALUES (%1, 'P1')")
          .arg(id));
  clsRenglonFactura cargadas{tasas_};
  ASSERT_TRUE(cargar(cargadas, idVenta_, true));
  const LineaVenta& l = cargadas.Linea(1);
  EXPECT_TRUE(l.SoloLectura);
  EXPECT_EQ(l.CostoUnitarioProm, Monto());
  EXPECT_FALSE(l.TieneSaldoExistencia);
  EXPECT_FALSE(l.TienePorcentajeTip);
  EXPECT_EQ(l.Ext_Moneda, QString());
  EXPECT_EQ(l.ItemCapaCodigo, QString());
  EXPECT_EQ(l.idComanda, QString());
  EXPECT_EQ(l.Descripcion, "ARROZ");
  EXPECT_EQ(l.PorcentajeDescuento(), M("25"));
  // A removed row without its date gets one.
  EXPECT_TRUE(l.QuitadoFecha.isValid());
  // Variants in their order, whatever the physical order; NULL as empty.
  EXPECT_EQ(l.Variante.Lista, (QStringList{QStringLiteral("PRIMERA"), QString()}));
  ASSERT_EQ(l.Componentes.size(), 1u);
  EXPECT_EQ(l.Componentes[0].SaldoExistencia, Monto());
  EXPECT_FALSE(l.Componentes[0].TieneSaldoExistencia);
}

TEST_P(GuardadoRenglonesPrueba, OrderByQuantityOrAsSaved) {
  clsRenglonFactura lineas{tasas_};
  bool no = false;
  for (const char* c : {"2", "-1", "5"}) lineas.AgregarLinea(linea("A1", "ARROZ", c, "1"), no);
  ASSERT_TRUE(guardar(lineas, idVenta_));
  struct Caso {
    qint32 reordenar;
    std::vector<const char*> orden;
  };
  for (const Caso& caso : {Caso{0, {"5", "2", "-1"}}, Caso{1, {"-1", "2", "5"}}, Caso{-1, {"2", "-1", "5"}}}) {
    SCOPED_TRACE(caso.reordenar);
    clsRenglonFactura cargadas{tasas_};
    ASSERT_TRUE(cargar(cargadas, idVenta_, false, caso.reordenar));
    for (qint32 i = 1; i <= 3; ++i) EXPECT_EQ(cargadas.Linea(i).Cant, M(caso.orden[static_cast<size_t>(i - 1)]));
  }
}

TEST_P(GuardadoRenglonesPrueba, AResaveLeavesNoRowOfTheEarlierOneAndLogsEachRemovalOnce) {
  clsRenglonFactura lineas{tasas_};
  llenar(lineas);
  ASSERT_TRUE(guardar(lineas, idVenta_));
  const Filas primera = filas(idVenta_);
  ASSERT_TRUE(guardar(lineas, idVenta_));
  EXPECT_EQ(filas(idVenta_), primera);
  EXPECT_EQ(huerfanos(), 0);

  // A sale loaded and saved again, with one line fewer and a new removal.
  clsRenglonFactura cargadas{tasas_};
  ASSERT_TRUE(cargar(cargadas, idVenta_));
  LineaVenta& l = cargadas.LineaEditable(1);
  l.Variante = {};
  l.Componentes.clear();
  cargadas.AgregarRenglonQuitado(RenglonQuitadoVenta::DeLinea(cargadas.Linea(3), QStringLiteral("GERENTE"), 1,
                                                              QString(), 0));
  ASSERT_TRUE(guardar(cargadas, idVenta_));
  EXPECT_EQ(filas(idVenta_), (Filas{3, 2, 0, 0, 3, 1, 2}));
  EXPECT_EQ(huerfanos(), 0);
  ASSERT_TRUE(guardar(cargadas, idVenta_));
  EXPECT_EQ(filas(idVenta_).quitados, 2);
}

TEST_P(GuardadoRenglonesPrueba, StateMarksOnlyTheSalesRows) {
  clsRenglonFactura lineas{tasas_};
  llenar(lineas);
  const int otra = nuevaVenta();
  ASSERT_TRUE(guardar(lineas, idVenta_));
  ASSERT_TRUE(guardar(lineas, otra));
  GuardadoRenglones g(db_, contexto());
  ASSERT_TRUE(g.EstablecerEstado(idVenta_, true, false));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1 AND Valido = 1 AND Anulado = 0")
                        .arg(idVenta_)),
            3);
  ASSERT_TRUE(g.EstablecerEstado(idVenta_, false, true));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1 AND Valido = 0 AND Anulado = 1")
                        .arg(idVenta_)),
            3);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1 AND (Valido = 1 OR Anulado = 1)")
                        .arg(otra)),
            0);
}

// Each writer refuses in turn: the save answers false with a reason, the
// rollback leaves no row of the sale, and the lines are as before the call
// (the removed line's signature, the log's written mark, the history flag).
// A writer that reports the engine's refusal itself shows only that.
TEST_P(GuardadoRenglonesPrueba, AFailureAtAnyStepLeavesNoRowsAndTheLinesAsBefore) {
  MensajesGuionados mensajes;
  struct Caso {
    const char* nombre;
    const char* tabla;  // refuses inserts; nullptr for a step of another area
    int paso;           // 1 the instalment check, 2 the kitchen tickets, 3 the descriptions
  };
  const Caso casos[] = {
      {"ledger line", "MovimientoInventario_A", 0},
      {"components", "MovimientoInventario_CompuestoDetalle_A", 0},
      {"variants", "MovimientoInventario_A_Variantes", 0},
      {"kitchen areas", "MovimientoInventario_A_ComanderasDestino", 0},
      {"tax rows", "MovimientoInventario_Impuestos_A", 0},
      {"removal log", "RenglonesQuitadosVenta", 0},
      {"size cells", "MovimientoInventario_Patrones_A", 0},
      {"instalment check", nullptr, 1},
      {"kitchen tickets", nullptr, 2},
      {"descriptions", nullptr, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const int venta = nuevaVenta();
    clsRenglonFactura lineas{tasas_};
    llenar(lineas);
    // Removed without a signature: the save signs it.
    lineas.LineaEditable(2).QuitadoPor.clear();
    const clsRenglonFactura antes = lineas;
    if (c.tabla) rechazar(QString::fromLatin1(c.tabla));
    GuardadoRenglones g(db_, contexto());
    // The descriptions step changes a line before the writing starts.
    g.AcomodarDescripcionesMultilinea = [&c](clsDB&, clsRenglonFactura& l, QString& m) {
      l.LineaEditable(1).Descripcion = QStringLiteral("COMBO\r\nGRANDE");
      l.LineaEditable(1).TieneDescripcionPersonal = true;
      if (c.paso == 3) m = QStringLiteral("Descripción ilegible");
      return c.paso != 3;
    };
    if (c.paso == 1)
      g.VerificarIntegridadInfoCuotaServicios = [](clsDB&, clsRenglonFactura&, QString& m) {
        m = QStringLiteral("La orden de servicio cambió");
        return false;
      };
    if (c.paso == 2)
      g.ComandasPendientes = [](clsDB&, clsRenglonFactura&, qint32, QString& m) {
        m = QStringLiteral("No se pudo crear la comanda");
        return false;
      };
    mensajes.limpiar();
    EXPECT_FALSE(guardar(g, lineas, venta));
    EXPECT_FALSE(g.Motivo().isEmpty());
    for (const auto& m : mensajes.preguntas())
      EXPECT_TRUE(m.texto.contains(QStringLiteral("rechazado en la prueba"))) << m.texto.toStdString();
    EXPECT_EQ(filas(venta), (Filas{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(lineas.Linea(2).QuitadoPor, QString());
    EXPECT_EQ(lineas.RenglonesQuitadosGuardados(), 0);
    ASSERT_EQ(lineas.Renglones(), 3);
    for (qint32 i = 1; i <= 3; ++i) {
      const LineaVenta &a = antes.Linea(i), &d = lineas.Linea(i);
      EXPECT_EQ(d.Descripcion, a.Descripcion);
      EXPECT_EQ(d.TieneDescripcionPersonal, a.TieneDescripcionPersonal);
      EXPECT_EQ(d.QuitadoPor, a.QuitadoPor);
      EXPECT_EQ(d.QuitadoDesde, a.QuitadoDesde);
      EXPECT_EQ(d.QuitadoFecha, a.QuitadoFecha);
      EXPECT_EQ(d.Variante, a.Variante);
      EXPECT_EQ(d.Componentes.size(), a.Componentes.size());
    }
    if (c.tabla)
      sql(QStringLiteral("DROP TRIGGER trg_rechaza_") + QLatin1String(c.tabla));
  }
  // With every writer back, the same lines save.
  clsRenglonFactura lineas{tasas_};
  llenar(lineas);
  EXPECT_TRUE(guardar(lineas, idVenta_));
}

TEST_P(GuardadoRenglonesPrueba, AFailedResaveKeepsTheEarlierRows) {
  clsRenglonFactura lineas{tasas_};
  llenar(lineas);
  ASSERT_TRUE(guardar(lineas, idVenta_));
  const Filas antes = filas(idVenta_);
  rechazar(QStringLiteral("MovimientoInventario_A"), "DELETE");
  EXPECT_FALSE(guardar(lineas, idVenta_));
  EXPECT_EQ(filas(idVenta_), antes);
}

// The load reads every companion before it touches the collection: a table
// that cannot be read, whichever it is, leaves the lines there before.
TEST_P(GuardadoRenglonesPrueba, AFailedLoadLeavesTheCollectionUntouched) {
  clsRenglonFactura lineas{tasas_};
  llenar(lineas);
  ASSERT_TRUE(guardar(lineas, idVenta_));
  auto propias = std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31"));
  clsRenglonFactura enPantalla{propias};
  bool no = false;
  enPantalla.AgregarLinea(linea("A1", "ARROZ", "7", "2"), no);
  for (const char* t : {"MovimientoInventario_A_Variantes", "MovimientoInventario_A_ComanderasDestino",
                        "MovimientoInventario_CompuestoDetalle_A", "MovimientoInventario_Patrones_A"}) {
    SCOPED_TRACE(t);
    sql(QStringLiteral("DROP TABLE ") + QLatin1String(t));
    CargaRenglones c(db_);
    EXPECT_FALSE(c.CargarRenglones(enPantalla, idVenta_, false, QString(), -1, true, false));
    EXPECT_FALSE(c.Motivo().isEmpty());
    ASSERT_EQ(enPantalla.Renglones(), 1);
    EXPECT_EQ(enPantalla.Linea(1).Cant, M("7"));
    EXPECT_EQ(enPantalla.Piezas(), M("7"));
    EXPECT_EQ(propias->Filas(), 1);
  }
}

TEST_P(GuardadoRenglonesPrueba, ASaleWithoutLinesWritesNothingAndLoadsEmpty) {
  clsRenglonFactura vacias{tasas_};
  ASSERT_TRUE(guardar(vacias, idVenta_));
  EXPECT_EQ(filas(idVenta_), (Filas{0, 0, 0, 0, 0, 0, 0}));
  clsRenglonFactura cargadas{tasas_};
  bool no = false;
  cargadas.AgregarLinea(linea("A1", "ARROZ", "1", "1"), no);
  ASSERT_TRUE(cargar(cargadas, idVenta_));
  EXPECT_EQ(cargadas.Renglones(), 0);
}

// A line waits for the kitchen when it goes to a kitchen area and has no
// ticket yet, or is removed and has no annulment ticket; only then are the
// tickets asked for, after the removal log.
TEST_P(GuardadoRenglonesPrueba, KitchenTicketsAreAskedOnlyForLinesStillWaiting) {
  struct Caso {
    const char* nombre;
    bool area, quitado;
    const char* comanda;
    const char* anulacion;
    bool pendiente;
  };
  for (const Caso& c : {Caso{"no kitchen area", false, false, "", "", false},
                        Caso{"ticket given", true, false, "12", "", false},
                        Caso{"no ticket yet", true, false, "", "", true},
                        Caso{"removed, not annulled", true, true, "12", "", true},
                        Caso{"removed and annulled", true, true, "12", "13", false},
                        Caso{"ticket text not a number", true, false, "A7", "", false}}) {
    SCOPED_TRACE(c.nombre);
    const int venta = nuevaVenta();
    clsRenglonFactura lineas{tasas_};
    bool no = false;
    LineaVenta l = linea("A1", "ARROZ", "1", "3");
    if (c.area) l.Comandera.Agregar(QStringLiteral("COCINA"));
    l.idComanda = QString::fromLatin1(c.comanda);
    l.idComandaAnulacion = QString::fromLatin1(c.anulacion);
    lineas.AgregarLinea(l, no);
    if (c.quitado) lineas.MarcarQuitado(1, QStringLiteral("CAJERO1"), reales::Estacion(1), QDateTime());
    GuardadoRenglones g(db_, contexto());
    int llamadas = 0;
    g.ComandasPendientes = [&](clsDB&, clsRenglonFactura&, qint32 v, QString&) {
      EXPECT_EQ(v, venta);
      ++llamadas;
      return true;
    };
    bool pendiente = false;
    ASSERT_TRUE(guardar(g, lineas, venta, &pendiente));
    EXPECT_EQ(pendiente, c.pendiente);
    EXPECT_EQ(llamadas, c.pendiente ? 1 : 0);
    // A ticket number that is not a number stores none.
    const QVariant guardado =
        valor(QStringLiteral("SELECT idComanda FROM MovimientoInventario_A WHERE idVenta = %1").arg(venta));
    EXPECT_EQ(guardado.isNull(), QString::fromLatin1(c.comanda).toInt() == 0);
  }
}

// A customer's layaway: its rows carry the customer and no sale, no
// removal log is written, and they come back by the customer's code.
TEST_P(GuardadoRenglonesPrueba, ALayawayIsKeptUnderItsCustomer) {
  clsRenglonFactura lineas{tasas_};
  llenar(lineas);
  GuardadoRenglones g(db_, contexto());
  ASSERT_TRUE(db_.vBeginTrans());
  bool p = false;
  ASSERT_TRUE(g.AgregarRenglones(lineas, 0, QDateTime::currentDateTime(), QStringLiteral("DEF"), false, false, p));
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idCliente = 'DEF' AND idVenta IS NULL")), 3);
  EXPECT_EQ(cuantos(QStringLiteral("RenglonesQuitadosVenta")), 0);
  clsRenglonFactura cargadas{std::make_shared<ImpuestoLineasPorClase>()};
  CargaRenglones c(db_);
  ASSERT_TRUE(c.CargarRenglones(cargadas, 0, false, QStringLiteral("DEF"), -1, true, false));
  ASSERT_EQ(cargadas.Renglones(), 3);
  for (qint32 i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    esperarIgual(lineas.Linea(i), cargadas.Linea(i));
  }
}

// Serials belong to their own store: a sale line that needs them is saved
// through it, at its place among the companions, and refused while no store
// is installed. A layaway keeps no serials.
TEST_P(GuardadoRenglonesPrueba, ALineNeedingSerialsGoesThroughTheSerialStore) {
  clsRenglonFactura lineas{tasas_};
  llenar(lineas);
  lineas.LineaEditable(3).RequiereSeriales = true;
  {
    GuardadoRenglones g(db_, contexto());
    EXPECT_FALSE(guardar(g, lineas, idVenta_));
    EXPECT_TRUE(g.Motivo().contains(QStringLiteral("seriales")));
    EXPECT_EQ(lineas.ErrorRenglonCantidad, 3);
    EXPECT_EQ(filas(idVenta_).lineas, 0);
  }
  GuardadoRenglones g(db_, contexto());
  std::vector<std::pair<qint32, bool>> llamadas;
  g.GuardarSeriales = [&](clsDB&, const clsRenglonFactura&, qint32 renglon, qint32 idMov, bool cerrar, qint32 venta,
                          QString&) {
    EXPECT_GT(idMov, 0);
    EXPECT_EQ(venta, idVenta_);
    llamadas.emplace_back(renglon, cerrar);
    return true;
  };
  ASSERT_TRUE(db_.vBeginTrans());
  bool p = false;
  ASSERT_TRUE(g.AgregarRenglones(lineas, idVenta_, QDateTime::currentDateTime(), QString(), false, true, p));
  ASSERT_TRUE(g.AgregarRenglones(lineas, 0, QDateTime::currentDateTime(), QStringLiteral("DEF"), false, false, p));
  db_.vRollBackTrans();
  EXPECT_EQ(llamadas, (std::vector<std::pair<qint32, bool>>{{3, true}}));
}

TEST_P(GuardadoRenglonesPrueba, ADummySaveWritesNothing) {
  clsRenglonFactura lineas{tasas_};
  llenar(lineas);
  GuardadoRenglones g(db_, contexto());
  bool p = false;
  EXPECT_TRUE(g.AgregarRenglones(lineas, idVenta_, QDateTime::currentDateTime(), QString(), true, false, p));
  EXPECT_EQ(filas(idVenta_), (Filas{0, 0, 0, 0, 0, 0, 0}));
}

// A station that dies in the middle of the posting, its transaction open,
// leaves no row: the next station's save of the same sale is whole.
TEST_P(GuardadoRenglonesPrueba, AStationKilledMidSaveLeavesNoRow) {
  EnConexionPropia(base(), [&](clsDB& caida) {
    ASSERT_TRUE(caida.vBeginTrans());
    GuardadoRenglones g(caida, contexto());
    clsRenglonFactura lineas{tasas_};
    llenar(lineas);
    bool p = false;
    ASSERT_TRUE(g.AgregarRenglones(lineas, idVenta_, QDateTime::currentDateTime(), QString(), false, false, p));
    // The process ends here: the link goes without a commit.
  });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(filas(idVenta_), (Filas{0, 0, 0, 0, 0, 0, 0}));
  clsRenglonFactura lineas{tasas_};
  llenar(lineas);
  ASSERT_TRUE(guardar(lineas, idVenta_));
  EXPECT_EQ(filas(idVenta_), (Filas{3, 2, 2, 3, 3, 1, 1}));
}

// Two stations hold the same sale and save it one after the other: the
// stored lines are the last save's, never a mix of both.
TEST_P(GuardadoRenglonesPrueba, TwoStationsSavingOneSaleLeaveTheLastSaveWhole) {
  clsRenglonFactura lineas{tasas_};
  llenar(lineas);
  ASSERT_TRUE(guardar(lineas, idVenta_));
  // Set up as every connection of the program: the companions go with their line.
  EnConexionPropia(base(), [&](clsDB& segunda) {
    clsRenglonFactura primera{tasas_}, suya{std::make_shared<ImpuestoLineasPorClase>()};
    CargaRenglones c1(db_), c2(segunda);
    ASSERT_TRUE(c1.CargarRenglones(primera, idVenta_, false, QString(), -1, false, false));
    ASSERT_TRUE(c2.CargarRenglones(suya, idVenta_, false, QString(), -1, false, false));
    bool no = false;
    primera.AgregarLinea(linea("A1", "ARROZ", "4", "1"), no);
    ASSERT_TRUE(guardar(primera, idVenta_));
    suya.LineaEditable(1).Variante = {};
    ASSERT_TRUE(segunda.vBeginTrans());
    GuardadoRenglones g(segunda, contexto());
    bool p = false;
    ASSERT_TRUE(g.AgregarRenglones(suya, idVenta_, QDateTime::currentDateTime(), QString(), false, false, p));
    ASSERT_TRUE(segunda.vCommitTrans());
  });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(filas(idVenta_), (Filas{3, 2, 2, 0, 3, 1, 1}));
  EXPECT_EQ(huerfanos(), 0);
}

VELMORA_EN_CADA_MOTOR(GuardadoRenglonesPrueba);

}  // namespace
