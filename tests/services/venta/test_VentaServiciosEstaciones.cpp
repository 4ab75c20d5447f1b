// What stations do to a sale with services, on each engine: a station
// killed (kill -9) at any step of the posting, its goods exit included,
// leaves the whole sale with its orders and exits or nothing of them; two
// stations selling the same instalment of a stored order at once make one
// sale, and the other is told.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "EstacionMatable.h"
#include "PruebaVentaServicios.h"
#include "almacen/CargaVenta.h"
#include "borrado/DesvinculacionServiciosVenta.h"
#include "servicios/ServiciosRenglones.h"

namespace {

using Paso = PosteoVenta::Paso;

class VentaServiciosEstaciones : public PruebaVentaServicios {
 protected:
  // A stored order of customer DEF with one service line whose initial
  // payment and instalment 1 are of 100 (116 with tax), both open; the
  // instalment as a sale line carries it.
  InfoCuotaServicio cuotaAbierta() {
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido) VALUES ('DEF', 1)"));
    const qint32 o = valor(QStringLiteral("SELECT MAX(idOrden) FROM OrdenServicios")).toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, PrecioUnitario) VALUES "
                       "(%1, 0, 'SV', 1, 100)")
            .arg(o));
    const qint32 d = valor(QStringLiteral("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle")).toInt();
    for (int k = 0; k <= 1; ++k)
      sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                         "MontoCuotaMasImpuesto, EsInicial) VALUES (%1, %2, 100, 116, %3)")
              .arg(d)
              .arg(k)
              .arg(k == 0 ? 1 : 0));
    InfoCuotaServicio i;
    i.idOrden = o;
    i.idCliente = QStringLiteral("DEF");
    i.idCuota = 1;
    i.Linea.Tipo = 0;
    i.Linea.idItem = QStringLiteral("SV");
    i.Linea.Descripcion = QStringLiteral("ITEM SV");
    i.Linea.idLista = QStringLiteral("DEF");
    i.Linea.idDeposito = QStringLiteral("PRINCIPAL");
    i.Linea.Cant = Monto(1);
    i.Linea.PrecioUnitario = Monto(100);
    i.Linea.idOrdenServicioDetalle = d;
    i.Linea.Cuotas = {Monto(100), Monto(100)};
    return i;
  }
  // A cash sale of that instalment alone.
  static SolicitudPosteoVenta ventaCuota(const InfoCuotaServicio& i) {
    SolicitudPosteoVenta s;
    s.EsNueva = true;
    s.Contado = true;
    EncabezadoVenta& e = s.Encabezado;
    e.idCliente = e.idUsuario = QStringLiteral("DEF");
    LineaVenta l;
    QString razon;
    EXPECT_TRUE(ServiciosRenglones::ArmarLineaCuota(i, l, razon)) << razon.toStdString();
    l.idUnidad = QStringLiteral("UND");
    clsRenglonFactura calculo;
    calculo.CalcularTotalesRenglon(l);
    s.Lineas = {l};
    e.SubTotal = Monto(100);
    e.GranTotal = Monto(116);
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = Monto(116);
    s.Pagos.AgregarLinea(p);
    return s;
  }
  // A cash sale of those instalments, one line each.
  static SolicitudPosteoVenta ventaCuotas(const std::vector<InfoCuotaServicio>& cuotas) {
    SolicitudPosteoVenta s = ventaCuota(cuotas.front());
    for (size_t k = 1; k < cuotas.size(); ++k) s.Lineas.push_back(ventaCuota(cuotas[k]).Lineas.front());
    const int n = static_cast<int>(cuotas.size());
    s.Encabezado.SubTotal = Monto(100 * n);
    s.Encabezado.GranTotal = Monto(116 * n);
    s.Pagos = {};
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = Monto(116 * n);
    s.Pagos.AgregarLinea(p);
    return s;
  }
  // A return of lines `cuales` (0-based) of sale idVenta as the sale loads
  // them (each with the order it billed), refunded in cash; its totals are
  // the lines' own.
  SolicitudPosteoVenta devolucionDe(qint32 idVenta, const std::vector<int>& cuales) {
    SolicitudPosteoVenta s = PruebaVentaServicios::devolucionDe(db_, idVenta, cuales);
    // Each line a visit of 100 and 16 of tax.
    const int n = static_cast<int>(cuales.size());
    s.Encabezado.SubTotal = Monto(-100 * n);
    s.Encabezado.Impuestos = Monto(-16 * n);
    s.Encabezado.GranTotal = Monto(-116 * n);
    return s;
  }
  // Each order billed by sale idVenta: whether it still names the sale,
  // its instalments billed by it, its lines' paid amount and its unpaid
  // staff's computed commission; ordered by order.
  QStringList ordenesDe(const std::vector<qint32>& ordenes, qint32 idVenta) {
    QStringList r;
    for (qint32 o : ordenes)
      r << QStringLiteral("%1:%2/%3/%4/%5")
               .arg(o)
               .arg(valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServicios WHERE idOrden = %1 AND idVenta = %2")
                              .arg(o)
                              .arg(idVenta))
                        .toInt())
               .arg(valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServiciosDetalleCuotas C INNER JOIN "
                                         "OrdenServiciosDetalle D ON D.idOrdenServicioDetalle = "
                                         "C.idOrdenServicioDetalle WHERE D.idOrden = %1 AND C.idVenta = %2")
                              .arg(o)
                              .arg(idVenta))
                        .toInt())
               .arg(valor(QStringLiteral("SELECT SUM(MontoPagadoFactura) FROM OrdenServiciosDetalle WHERE idOrden = "
                                         "%1")
                              .arg(o))
                        .toDouble())
               .arg(valor(QStringLiteral("SELECT COALESCE(SUM(P.MontoCalculado), 0) FROM "
                                         "OrdenServiciosDetallePersonal P INNER JOIN OrdenServiciosDetalle D ON "
                                         "D.idOrdenServicioDetalle = P.idOrdenServicioDetalle WHERE D.idOrden = %1")
                              .arg(o))
                        .toDouble());
    return r;
  }
  // A staff member's commission of 40 on each instalment the sale bills.
  void comisiones(qint32 idVenta) {
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, "
                       "MontoCalculado) SELECT idOrdenServicioDetalle, idCuota, 'DENTISTA', 40 FROM "
                       "OrdenServiciosDetalleCuotas WHERE idVenta = %1")
            .arg(idVenta));
  }
  // A sale of two visits, each line its own order's: made by the sale's
  // own service lines (two patients, as the till sells them) or billing
  // two stored orders (as the office does). Its key and its two orders.
  std::pair<qint32, std::vector<qint32>> dosVisitas(bool propias, bool mismoPaciente = false) {
    SolicitudPosteoVenta v;
    InfoCuotaServicio a = cuotaAbierta();
    InfoCuotaServicio b = cuotaAbierta();
    a.idCuota = b.idCuota = 0;
    v = ventaCuotas({a, b});
    if (propias) {
      // The same two lines of 100, each of a service line of the sale's
      // own: they bill no stored order, their posting makes one each.
      v.Servicios = servicios(db_, {servicio("P1"), servicio(mismoPaciente ? "P1" : "P2")});
      for (size_t k = 0; k < v.Lineas.size(); ++k) {
        v.Lineas[k].InfoCuota = {};
        v.Lineas[k].IndiceServicio = static_cast<qint32>(k + 1);
      }
    }
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(v, nullptr);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const qint32 id = r.Encabezado.idVenta;
    if (propias) {
      // What the program's costing writes of an order the sale made (the
      // fixture's accepts without writing): its line's down payment billed
      // by the sale, with its commission generated, and paid.
      const QString deLaVenta = QStringLiteral(
                                    "SELECT D.idOrdenServicioDetalle FROM OrdenServiciosDetalle D INNER JOIN "
                                    "OrdenServicios O ON O.idOrden = D.idOrden WHERE O.idVenta = %1")
                                    .arg(id);
      sql(QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle IN (%1)").arg(deLaVenta));
      sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                         "MontoCuotaMasImpuesto, EsInicial, idVenta, ComisionGenerada) SELECT D.idOrdenServicioDetalle, "
                         "0, 100, 116, 1, %1, 1 FROM OrdenServiciosDetalle D INNER JOIN OrdenServicios O ON O.idOrden "
                         "= D.idOrden WHERE O.idVenta = %1")
              .arg(id));
      sql(QStringLiteral("UPDATE OrdenServiciosDetalle SET MontoPagadoFactura = 116 WHERE idOrdenServicioDetalle IN "
                         "(%1)")
              .arg(deLaVenta));
    }
    std::vector<qint32> ordenes;
    for (const QString& f : filas(QStringLiteral("SELECT S.idOrden FROM MovimientoInventario_A_ServicioCuota S INNER "
                                                 "JOIN MovimientoInventario_A M ON M.idMovimientoInventario = "
                                                 "S.idMovimientoInventario WHERE M.idVenta = %1 ORDER BY "
                                                 "M.idMovimientoInventario")
                                      .arg(id)))
      ordenes.push_back(f.toInt());
    comisiones(id);
    return {id, ordenes};
  }
};

TEST_P(VentaServiciosEstaciones, UnaEstacionMuertaAMitadDeLaVentaDejaTodoONada) {
  const struct {
    Paso venta;
    const char* mercancia;  // a step of the goods exit instead
  } casos[] = {{Paso::Inventario, ""},   {Paso::Servicios, ""}, {Paso::Servicios, "realizado"},
               {Paso::Encabezado, ""},   {Paso::Renglones, ""}, {Paso::Relacionadas, ""},
               {Paso::Impuestos, ""},    {Paso::Sello, ""},     {Paso::Confirmado, ""}};
  int realizadas = 0;
  for (const auto& c : casos) {
    const bool enMercancia = *c.mercancia != 0;
    SCOPED_TRACE(enMercancia ? std::string("goods exit: ") + c.mercancia
                             : PosteoVenta::NombrePaso(c.venta).toStdString());
    const QString antes = todoConOrdenes();
    // The station works under its own login, as the program's stations do.
    ASSERT_TRUE(muertaEnElPaso(c.venta, c.mercancia, [&](clsDB& db, PosteoVenta& p) {
      p.GuardarVenta(ventaCon(dosPacientes(db)), nullptr);
    }));
    if (!enMercancia && c.venta == Paso::Confirmado) {
      ++realizadas;
    } else {
      EXPECT_EQ(todoConOrdenes(), antes);
    }
    // Every realised sale is whole: its two orders stamped, each with its
    // exit, every supply issued; nothing else was left by the dead.
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios")), 2 * realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios O WHERE EXISTS (SELECT 1 FROM Ventas V WHERE V.idVenta = "
                                     "O.idVenta AND V.VentaRealizada = 1)")),
              2 * realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), 2 * realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalleInsumos WHERE idSalida IS NOT NULL")), 3 * realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalleInsumos")), 3 * realizadas);
  }
  // And a live station posts the same sale afterwards.
  const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCon(dosPacientes(estacion_)), nullptr);
  EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
}

TEST_P(VentaServiciosEstaciones, DosEstacionesVendenLaMismaCuotaYSoloUnaLaFactura) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const InfoCuotaServicio cuota = cuotaAbierta();
    const qint32 ventas = cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1"));
    const auto r = dosEstacionesALaVez([&](clsDB&) { return ventaCuota(cuota); });
    ASSERT_EQ(int(r[0].Guardado) + int(r[1].Guardado), 1)
        << r[0].Motivo.toStdString() << " / " << r[1].Motivo.toStdString();
    const ResultadoPosteoVenta& gano = r[0].Guardado ? r[0] : r[1];
    const ResultadoPosteoVenta& perdio = r[0].Guardado ? r[1] : r[0];
    EXPECT_FALSE(perdio.Motivo.isEmpty());
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), ventas + 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT idVenta FROM OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = %1 "
                                   "AND idCuota = 1")
                        .arg(cuota.Linea.idOrdenServicioDetalle))
                  .toInt(),
              gano.Encabezado.idVenta);
    // The initial payment was not sold: it stays open.
    EXPECT_TRUE(valor(QStringLiteral("SELECT idVenta FROM OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = "
                                     "%1 AND idCuota = 0")
                          .arg(cuota.Linea.idOrdenServicioDetalle))
                    .isNull());
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// The order says it has invoiced instalments from the posting of the
// sale that bills one (its initial payment, as "Facturar monto" does), and
// stops saying so only when no sale holds any of them.
TEST_P(VentaServiciosEstaciones, UnaCuotaFacturadaMarcaLaOrdenHastaQueSeLibera) {
  InfoCuotaServicio inicial = cuotaAbierta();
  inicial.idCuota = 0;
  InfoCuotaServicio primera = inicial;
  primera.idCuota = 1;
  const QString marca =
      QStringLiteral("SELECT TieneCuotasFacturadas FROM OrdenServicios WHERE idOrden = %1").arg(inicial.idOrden);
  ASSERT_EQ(valor(marca).toInt(), 0);
  const ResultadoPosteoVenta a = posteo(db_)->GuardarVenta(ventaCuota(inicial), nullptr);
  ASSERT_TRUE(a.Guardado) << a.Motivo.toStdString();
  EXPECT_EQ(valor(marca).toInt(), 1);
  const ResultadoPosteoVenta b = posteo(db_)->GuardarVenta(ventaCuota(primera), nullptr);
  ASSERT_TRUE(b.Guardado) << b.Motivo.toStdString();

  struct Paso {
    qint32 idVenta;
    int marca;
  };
  for (const Paso& p : {Paso{a.Encabezado.idVenta, 1}, Paso{b.Encabezado.idVenta, 0}}) {
    SCOPED_TRACE(p.idVenta);
    DesvinculacionServiciosVenta d(db_);
    ASSERT_TRUE(d.DesvincularServiciosVenta(p.idVenta, 0).Ok);
    EXPECT_EQ(valor(marca).toInt(), p.marca);
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// A return lets go of the services of the sale it returns, in its own
// posting: the refunded instalment is open again and owes no commission.
TEST_P(VentaServiciosEstaciones, UnaDevolucionLiberaLosServiciosDeLaVentaDevuelta) {
  InfoCuotaServicio inicial = cuotaAbierta();
  inicial.idCuota = 0;
  const ResultadoPosteoVenta a = posteo(db_)->GuardarVenta(ventaCuota(inicial), nullptr);
  ASSERT_TRUE(a.Guardado) << a.Motivo.toStdString();
  const QString cuota = QStringLiteral("FROM OrdenServiciosDetalleCuotas WHERE idCuota = 0 AND idOrdenServicioDetalle = %1")
                            .arg(inicial.Linea.idOrdenServicioDetalle);
  ASSERT_EQ(valor(QStringLiteral("SELECT idVenta ") + cuota).toInt(), a.Encabezado.idVenta);

  const ResultadoPosteoVenta d = posteo(db_)->GuardarVenta(devolucionDe(a.Encabezado.idVenta, {0}), nullptr);
  ASSERT_TRUE(d.Guardado) << d.Motivo.toStdString();
  EXPECT_TRUE(valor(QStringLiteral("SELECT idVenta ") + cuota).isNull());
  EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(ComisionGenerada, 0) ") + cuota).toInt(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT TieneCuotasFacturadas FROM OrdenServicios WHERE idOrden = %1")
                      .arg(inicial.idOrden))
                .toInt(),
            0);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// A return of one line of a sale of two visits lets go of that line's
// order alone: the other stays billed by the sale, paid, with its staff's
// commission; returning the other line then lets go of it too, and a
// return of the whole sale at once of both. Whether the sale's own service
// lines made the orders or it billed stored ones. A sale whose lines keep
// no link to their orders (older data) loses none of them to a partial
// return, and all of them to the one that takes the rest.
TEST_P(VentaServiciosEstaciones, UnaDevolucionParcialSoloLiberaLasOrdenesDeSusRenglones) {
  for (const bool propias : {true, false}) {
    SCOPED_TRACE(propias ? "the till's own service lines" : "two stored orders billed");
    const struct {
      const char* caso;
      std::vector<std::vector<int>> devoluciones;
      bool sinEnlaces;
    } casos[] = {
        {"the second line, then the first", {{1}, {0}}, false},
        {"both lines at once", {{0, 1}}, false},
        {"no links kept: the second line, then the first", {{1}, {0}}, true},
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(c.caso);
      const auto [id, ordenes] = dosVisitas(propias);
      ASSERT_EQ(ordenes.size(), 2u);
      ASSERT_NE(ordenes[0], ordenes[1]);
      // Each billed: its instalment the sale's, 40 to its staff; an order
      // the sale made is the sale's too, and paid.
      const QStringList billed = ordenesDe(ordenes, id);
      for (const QString& o : billed)
        EXPECT_TRUE(o.contains(QRegularExpression(propias ? QStringLiteral(":1/1/116/40$") : QStringLiteral(":0/1/0/40$"))))
            << o.toStdString();
      const QStringList libres = {QString::number(ordenes[0]) + QStringLiteral(":0/0/0/0"),
                                  QString::number(ordenes[1]) + QStringLiteral(":0/0/0/0")};
      if (c.sinEnlaces)
        sql(QStringLiteral("DELETE FROM MovimientoInventario_A_ServicioCuota WHERE idMovimientoInventario IN (SELECT "
                           "idMovimientoInventario FROM MovimientoInventario_A WHERE idVenta = %1)")
                .arg(id));
      for (size_t k = 0; k < c.devoluciones.size(); ++k) {
        const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(devolucionDe(id, c.devoluciones[k]), nullptr);
        ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
        // The last return lets go of both; one before it only of the
        // second line's order, or of none when the links are unknown.
        const QStringList esperado = k + 1 == c.devoluciones.size() ? libres
                                     : c.sinEnlaces                 ? billed
                                                                    : QStringList({billed[0], libres[1]});
        EXPECT_EQ(ordenesDe(ordenes, id), esperado) << "after return " << k + 1;
      }
    }
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// Two visits of one patient make one order of two lines: a return of one
// of them lets go of that line's instalment, paid amount and commission,
// and the order stays the sale's with the other; the rest lets go of all.
TEST_P(VentaServiciosEstaciones, UnaDevolucionParcialDeUnaOrdenDeDosRenglonesSoloSueltaElSuyo) {
  const auto [id, ordenes] = dosVisitas(true, true);
  ASSERT_EQ(ordenes.size(), 2u);
  ASSERT_EQ(ordenes[0], ordenes[1]);
  const std::vector<qint32> una = {ordenes[0]};
  const QString o = QString::number(ordenes[0]);
  ASSERT_EQ(ordenesDe(una, id), QStringList(o + QStringLiteral(":1/2/232/80")));
  ASSERT_TRUE(posteo(db_)->GuardarVenta(devolucionDe(id, {1}), nullptr).Guardado);
  EXPECT_EQ(ordenesDe(una, id), QStringList(o + QStringLiteral(":1/1/116/40")));
  EXPECT_EQ(valor(QStringLiteral("SELECT Cerrado FROM OrdenServicios WHERE idOrden = %1").arg(ordenes[0])).toInt(), 1);
  ASSERT_TRUE(posteo(db_)->GuardarVenta(devolucionDe(id, {0}), nullptr).Guardado);
  EXPECT_EQ(ordenesDe(una, id), QStringList(o + QStringLiteral(":0/0/0/0")));
}

// A station killed (kill -9) at any step of a partial return leaves the
// sale's two orders billed as they were, or the returned one let go and
// the other billed, never anything between.
TEST_P(VentaServiciosEstaciones, UnaDevolucionParcialMatadaAMitadDejaLasOrdenesEnterasONada) {
  const auto [id, ordenes] = dosVisitas(true);
  ASSERT_EQ(ordenes.size(), 2u);
  const QStringList antes = ordenesDe(ordenes, id);
  const QString todoAntes = todoConOrdenes();
  const SolicitudPosteoVenta d = devolucionDe(id, {1});
  for (const Paso donde : {Paso::Encabezado, Paso::Pagos, Paso::Renglones, Paso::Impuestos, Paso::Sello,
                           Paso::Confirmado}) {
    SCOPED_TRACE(PosteoVenta::NombrePaso(donde).toStdString());
    ASSERT_TRUE(muertaEnElPaso(donde, [&](clsDB&) { return d; }));
    if (donde != Paso::Confirmado) {
      EXPECT_EQ(ordenesDe(ordenes, id), antes);
      EXPECT_EQ(todoConOrdenes(), todoAntes);
    }
  }
  EXPECT_EQ(ordenesDe(ordenes, id),
            QStringList({antes.front(), QString::number(ordenes[1]) + QStringLiteral(":0/0/0/0")}));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentaServiciosEstaciones);
