// What a sale of labour and parts costs and earns, on each engine, with the
// commission engine the program installs: a service line costs what the
// engine gives it (its own costs and its servers' pool), a part what it
// cost; the sale's stored lines, its header and the sales summary tell the
// same cost and the same profit, whether the sale bills a saved order, one
// instalment of a financed line or makes its own; a return of it gives back
// the same cost.
#include "PruebaFacturacion.h"
#include "comisiones/CosteoComisionServicio.h"
#include "querybuilder/TotalesResumenVentas.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class CostoVentaServicios : public PruebaFacturacion {
 protected:
  void SetUp() override {
    PruebaFacturacion::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<IComisionesServicio>(&comisiones_);
    sql(QStringLiteral("INSERT INTO RolesServicio (idRol, Descripcion, Activo, ModoParticipacion, Monto, DeducirTDC) "
                       "VALUES ('MEC', 'MECANICO', 1, 1, 1, 0)"));
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre) VALUES ('MEC01', 'MECANICO 01')"));
    sql(QStringLiteral("INSERT INTO ItemServicios (idItem, ServicioModo, ServicioMonto) VALUES ('SV', 0, 0.5)"));
  }

  // A saved order of DEF: labour SV at 28 (10 of it labour cost), served by
  // MEC01, and a spare part X at 14.50 that cost 1.20; both exempt. Half of
  // the labour's profit of 18 is its servers' pool: 9.
  qint32 ordenTaller() {
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido) VALUES ('DEF', 1)"));
    const qint32 o = valor(QStringLiteral("SELECT MAX(idOrden) FROM OrdenServicios")).toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, PrecioUnitario, CostoLab, "
                       "Exento, idLista, idDeposito) VALUES (%1, 0, 'SV', 1, 28, 10, 1, 'DEF', 'PRINCIPAL')")
            .arg(o));
    const qint32 d = valor(QStringLiteral("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle")).toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                       "MontoCuotaMasImpuesto, EsInicial, CostoBase, CostoInsumos, CostoLab) VALUES (%1, 0, 28, 28, 1, "
                       "0, 0, 10)")
            .arg(d));
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, idRol, "
                       "EsPrimerPersonal) VALUES (%1, 0, 'MEC01', 'MEC', 1)")
            .arg(d));
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, PrecioUnitario, CostoUnitario, "
                       "Exento, idLista, idDeposito) VALUES (%1, 2, 'X', 1, 14.5, 1.2, 1, 'DEF', 'PRINCIPAL')")
            .arg(o));
    return o;
  }

  // A saved order of DEF: three visits SV at 28 financed as a down
  // payment of 24 and two instalments of 30, served by MEC01; exempt, no
  // costs of their own, so each instalment's pool is half of it.
  qint32 ordenFinanciada() {
    sql(QStringLiteral("UPDATE ItemServicios SET ServicioMonto = 0.5 WHERE idItem = 'SV'"));
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido) VALUES ('DEF', 1)"));
    const qint32 o = valor(QStringLiteral("SELECT MAX(idOrden) FROM OrdenServicios")).toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, PrecioUnitario, Exento, "
                       "idLista, idDeposito) VALUES (%1, 0, 'SV', 3, 28, 1, 'DEF', 'PRINCIPAL')")
            .arg(o));
    const qint32 d = valor(QStringLiteral("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle")).toInt();
    const char* montos[] = {"24", "30", "30"};
    for (int c = 0; c < 3; ++c) {
      sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                         "MontoCuotaMasImpuesto, EsInicial, CostoBase, CostoInsumos, CostoLab) VALUES (%1, %2, %3, "
                         "%3, %4, 0, 0, 0)")
              .arg(d)
              .arg(c)
              .arg(QLatin1String(montos[c]))
              .arg(c == 0 ? 1 : 0));
      sql(QStringLiteral("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, "
                         "idRol, EsPrimerPersonal) VALUES (%1, %2, 'MEC01', 'MEC', 1)")
              .arg(d)
              .arg(c));
    }
    return o;
  }

  // The cash sale of one instalment of the order's first line, as the
  // touch till and the office bill it.
  SolicitudPosteoVenta ventaCuota(qint32 o, qint32 cuota) {
    ServicioCuotaSolicitud s;
    s.Orden.idOrden = o;
    s.Orden.idCliente = QStringLiteral("DEF");
    s.NumeroLinea = 1;
    s.NumeroCuota = cuota;
    std::optional<SolicitudPosteoVenta> v = cargarVenta(estacion_, s.AMapa());
    EXPECT_TRUE(v.has_value());
    if (!v) return {};
    enEfectivo(*v);
    return *v;
  }

  // The cash sale of the order, loaded whole as the tills and the office
  // load it.
  SolicitudPosteoVenta ventaOrden(qint32 o) {
    ServicioCuotaSolicitud s;
    s.Orden.idOrden = o;
    s.Orden.idCliente = QStringLiteral("DEF");
    s.TodaLaOrden = true;
    std::optional<SolicitudPosteoVenta> v = cargarVenta(estacion_, s.AMapa());
    EXPECT_TRUE(v.has_value());
    if (!v) return {};
    enEfectivo(*v);
    return *v;
  }

  // The sale's own visit of 40 with a filter of 12 among its supplies,
  // served by MEC01; with 30% of the profit to the servers their pool is
  // 8.40.
  SolicitudPosteoVenta ventaPropia() {
    sql(QStringLiteral("UPDATE ItemServicios SET ServicioMonto = 0.3 WHERE idItem = 'SV'"));
    typeLineaServicio l = servicio("P1", {PruebaVentaServicios::insumo("N", "1", "12")});
    l.Servidores << QStringLiteral("MEC01");
    l.Roles << QStringLiteral("MEC");
    // As the line editor leaves it: the supplies' cost totalled.
    clsRenglonServicio::TotalizarInsumos(l);
    return ventaPropiaEnEfectivo(estacion_, l, "ITEM SV", Monto(40));
  }

  // The sales summary's cost and profit of the sales and returns the
  // condition takes, net, as the report composes and shows them.
  std::pair<Monto, Monto> resumen(const QString& condicion, const QVariantList& valores) {
    EntornoTotales e;
    e.db = &estacion_;
    e.sintaxis = &estacion_.Sintaxis();
    e.verCostos = true;
    QString sql;
    EXPECT_TRUE(TotalesResumenVentas(e).Srv_TotalesVenta({condicion, valores}, sql, QString(), false));
    clsRecordset rs;
    EXPECT_TRUE(estacion_.AbrirRs(rs, sql, {.avisarError = false})) << estacion_.UltimoError().text().toStdString();
    if (rs.Eof()) return {};
    return {rs.MontoCampo(QStringLiteral("cpoTOTALCostoActualT")), rs.MontoCampo(QStringLiteral("UtilidadT"))};
  }

  CosteoComisionServicio comisiones_;
};

TEST_P(CostoVentaServicios, LaVentaGuardaElCostoDelMotorEnSusRenglonesYSuEncabezado) {
  const struct {
    const char* caso;
    std::function<SolicitudPosteoVenta()> venta;
    const char* costo;
    const char* utilidad;
    QStringList renglones;  // item | unit cost | line cost
    QStringList comision;   // what MEC01 is owed
  } casos[] = {
      {"a saved order of labour and a part", [this] { return ventaOrden(ordenTaller()); }, "20.2", "22.3",
       {"SV|19|19", "X|1.2|1.2"}, {"SV|9"}},
      {"the sale's own visit with its filter", [this] { return ventaPropia(); }, "20.4", "19.6", {"SV|20.4|20.4"},
       {"SV|8.4"}},
      // The instalment's one sale line bears the whole instalment's cost,
      // not a third of it.
      {"an instalment of three visits", [this] { return ventaCuota(ordenFinanciada(), 1); }, "15", "15",
       {"SV|15|15"}, {"SV|15"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(c.venta(), nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const qint32 v = r.Encabezado.idVenta;
    const auto costoDe = [this](qint32 id) {
      return clsRecordset::MontoDe(valor(QStringLiteral("SELECT CostoActual FROM Ventas WHERE idVenta = %1").arg(id)))
          .toString();
    };
    const auto renglonesDe = [this](qint32 id) {
      QStringList renglones;
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QStringLiteral("SELECT idItem, CostoUnitario, CostoTotalNeto FROM MovimientoInventario_A "
                                        "WHERE idVenta = %1 ORDER BY idMovimientoInventario")
                             .arg(id)));
      while (q.next())
        renglones << q.value(0).toString() + u'|' + clsRecordset::MontoDe(q.value(1)).toString() + u'|' +
                         clsRecordset::MontoDe(q.value(2)).toString();
      return renglones;
    };
    EXPECT_EQ(costoDe(v), M(c.costo).toString());
    EXPECT_EQ(renglonesDe(v), c.renglones);
    const auto [costo, utilidad] = resumen(QStringLiteral("Ventas.idVenta = ?"), {v});
    EXPECT_EQ(costo.toString(), M(c.costo).toString());
    EXPECT_EQ(utilidad.toString(), M(c.utilidad).toString());
    // What was kept in memory is what was stored.
    Monto enMemoria;
    for (const LineaVenta& l : r.Lineas) enMemoria += l.CostoUnitario * l.Cant;
    EXPECT_EQ(enMemoria.toString(), M(c.costo).toString());
    EXPECT_EQ(comisionesPorPagar("MEC01"), c.comision);

    // Given back whole, the return takes back the same cost and owes the
    // servers nothing; sale and return together leave neither cost nor
    // profit in the summary.
    const ResultadoPosteoVenta d = posteo(estacion_)->GuardarVenta(devolucionEntera(estacion_, v), nullptr);
    ASSERT_TRUE(d.Guardado) << d.Motivo.toStdString();
    EXPECT_EQ(costoDe(d.Encabezado.idVenta), (Monto() - M(c.costo)).toString());
    QStringList devueltos;
    for (const QString& l : c.renglones) {
      const QStringList x = l.split(u'|');
      devueltos << x[0] + u'|' + x[1] + u'|' + (Monto() - M(x[2].toLatin1().constData())).toString();
    }
    EXPECT_EQ(renglonesDe(d.Encabezado.idVenta), devueltos);
    const auto [neto, utilidadNeta] =
        resumen(QStringLiteral("Ventas.idVenta IN (?, ?)"), {v, d.Encabezado.idVenta});
    EXPECT_EQ(neto.toString(), QStringLiteral("0"));
    EXPECT_EQ(utilidadNeta.toString(), QStringLiteral("0"));
    EXPECT_TRUE(comisionesPorPagar("MEC01").isEmpty());
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CostoVentaServicios);
