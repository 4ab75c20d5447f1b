// The goods exit of a service's supplies carries their value, on each
// engine: a part that cost 40 leaves the stock at 40 a unit, its row worth
// quantity x cost (negative, as exits keep their costs) and its document's
// totals the sum of its rows, whether the part leaves with a sale that
// makes its own service line (any till), with the sale that bills the saved
// order whole (the touch till, the office) or on its own once an
// instalment was billed; the same with two units.
#include <QSqlQuery>
#include <QSqlRecord>

#include "DocumentoEntradaSalida.h"
#include "PruebaFacturacion.h"

namespace {

class ValorSalidaInsumos : public PruebaFacturacion {
 protected:
  enum class Camino { VentaPropia, OrdenEntera, TrasCuota };

  // A saved order of DEF whose service line SV of 100 consumed `cant` of
  // X at 40 each, costed.
  qint32 ordenConRepuesto(const char* cant) {
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido) VALUES ('DEF', 1)"));
    const qint32 o = valor(QStringLiteral("SELECT MAX(idOrden) FROM OrdenServicios")).toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, PrecioUnitario, idLista, "
                       "idDeposito) VALUES (%1, 0, 'SV', 1, 100, 'DEF', 'PRINCIPAL')")
            .arg(o));
    const qint32 d = valor(QStringLiteral("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle")).toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                       "MontoCuotaMasImpuesto, EsInicial) VALUES (%1, 0, 100, 116, 1)")
            .arg(d));
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleInsumos (idOrdenServicioDetalle, idItem, idUnidad, Cant, "
                       "CostoUnitario, idDeposito, CostoFinal, EsInsumo) VALUES (%1, 'X', 'UND', %2, 40, 'PRINCIPAL', "
                       "1, 1)")
            .arg(d)
            .arg(QLatin1String(cant)));
    return o;
  }

  // Posts the exit of `cant` parts X by that path; the order it belongs to.
  qint32 darSalida(Camino camino, const char* cant) {
    if (camino == Camino::VentaPropia) {
      auto s = servicios(estacion_, {servicio("P1", {PruebaVentaServicios::insumo("X", cant, "40")})});
      const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCon(s), nullptr);
      EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
      const auto& h = s->Coleccion().EncabezadosServicio();
      return h.empty() ? 0 : h.front().idOrden;
    }
    const qint32 o = ordenConRepuesto(cant);
    if (camino == Camino::OrdenEntera) {
      ServicioCuotaSolicitud s;
      s.Orden.idOrden = o;
      s.Orden.idCliente = QStringLiteral("DEF");
      s.TodaLaOrden = true;
      const ResultadoPosteoVenta r = venderOrden(estacion_, s.AMapa());
      EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
      return o;
    }
    // An instalment was billed: the order window issues the supplies in a
    // transaction of their own.
    typeDatosServicio d;
    EXPECT_TRUE(CargarServicio(estacion_, o, d));
    clsRenglonServicio renglones(estacion_, entornoOrdenes_);
    EXPECT_TRUE(renglones.CargarRenglones(d));
    EXPECT_TRUE(renglones.SalidaInsumos(true)) << renglones.Motivo().toStdString();
    return o;
  }

  // The money columns of a query, each in its stored shortest form, so
  // that both engines' spellings of a decimal compare alike.
  QStringList montos(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i)
        f << (q.value(i).isNull() ? QStringLiteral("NULL")
                                  : Monto::desdeVariant(q.value(i)).value_or(Monto(-999)).toString());
      r << f.join(u'|');
    }
    return r;
  }
};

TEST_P(ValorSalidaInsumos, ElRepuestoSaleAlCostoPorSuCantidad) {
  const struct {
    const char* caso;
    Camino camino;
    const char* cant;
    const char* fila;        // Cant|PrecioUnitario|PrecioTotalNeto|CostoUnitario|CostoTotalNeto
    const char* documento;   // SubTotal|Impuestos|GranTotal
    const char* listado;     // what the exits listing prints as the line's amount
  } casos[] = {
      {"sale's own line, one unit", Camino::VentaPropia, "1", "1|40|40|-40|-40", "40|0|40", "40"},
      {"sale's own line, two units", Camino::VentaPropia, "2", "2|40|80|-40|-80", "80|0|80", "80"},
      {"order billed whole, one unit", Camino::OrdenEntera, "1", "1|40|40|-40|-40", "40|0|40", "40"},
      {"order billed whole, two units", Camino::OrdenEntera, "2", "2|40|80|-40|-80", "80|0|80", "80"},
      {"after an instalment, one unit", Camino::TrasCuota, "1", "1|40|40|-40|-40", "40|0|40", "40"},
      {"after an instalment, two units", Camino::TrasCuota, "2", "2|40|80|-40|-80", "80|0|80", "80"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const double x = stock("X");
    const qint32 o = darSalida(c.camino, c.cant);
    ASSERT_GT(o, 0);
    const QString documento = QStringLiteral("'SRV%1'").arg(o);
    EXPECT_EQ(stock("X"), x - QByteArray(c.cant).toDouble());
    // The exit's row: what the stock value, the kardex and the cost
    // reports add up.
    EXPECT_EQ(montos(QStringLiteral("SELECT M.Cant, M.PrecioUnitario, M.PrecioTotalNeto, M.CostoUnitario, "
                                    "M.CostoTotalNeto FROM MovimientoInventario_A M INNER JOIN EgresoMercancia E ON "
                                    "E.idEgreso = M.idEgreso WHERE M.Tipo = 1 AND E.Documento = ") +
                     documento),
              QStringList{QString::fromLatin1(c.fila)});
    EXPECT_EQ(montos(QStringLiteral("SELECT SubTotal, Impuestos, GranTotal FROM EgresoMercancia WHERE Documento = ") +
                     documento),
              QStringList{QString::fromLatin1(c.documento)});
    // The goods exits listing prints an exit's line at its cost turned
    // positive, as the documents' header adds it.
    EXPECT_EQ(montos(QStringLiteral("SELECT MI.CostoTotalNeto * -1 FROM EgresoMercancia E INNER JOIN "
                                    "MovimientoInventario_A MI ON MI.idEgreso = E.idEgreso WHERE E.Documento = ") +
                     documento),
              QStringList{QString::fromLatin1(c.listado)});
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// A station killed (kill -9) in the middle of the exit of the parts, or
// right after the sale committed, leaves no exit or the whole exit at its
// value; a live station then bills the order and the parts leave at 80.
TEST_P(ValorSalidaInsumos, UnaEstacionMuertaDejaLaSalidaEnteraConSuValorONada) {
  const struct {
    PosteoVenta::Paso venta;
    const char* mercancia;  // a step of the goods exit instead
    bool vendida;
  } casos[] = {{PosteoVenta::Paso::Relacionadas, "renglones", false},
               {PosteoVenta::Paso::Relacionadas, "existencia", false},
               {PosteoVenta::Paso::Confirmado, "", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.mercancia) + (c.vendida ? "committed" : ""));
    const qint32 o = ordenConRepuesto("2");
    ServicioCuotaSolicitud s;
    s.Orden.idOrden = o;
    s.Orden.idCliente = QStringLiteral("DEF");
    s.TodaLaOrden = true;
    const QVariant info = s.AMapa();
    ASSERT_TRUE(muertaEnElPaso(c.venta, c.mercancia, [&](clsDB& db, PosteoVenta& p) { venderOrden(db, info, &p); }));
    const QString filas = QStringLiteral("SELECT M.Cant, M.PrecioTotalNeto, M.CostoTotalNeto FROM "
                                         "MovimientoInventario_A M INNER JOIN EgresoMercancia E ON E.idEgreso = "
                                         "M.idEgreso WHERE E.Documento = 'SRV%1'")
                              .arg(o);
    EXPECT_EQ(montos(filas), c.vendida ? QStringList{QStringLiteral("2|80|-80")} : QStringList{});
    if (c.vendida) continue;
    const ResultadoPosteoVenta r = venderOrden(estacion_, info);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_EQ(montos(filas), QStringList{QStringLiteral("2|80|-80")});
  }
}

// A goods exit handed to the posting with a unit price and no total of
// its own (as the service lines and other builders of goods documents
// hand theirs) is valued by the posting; a total the caller gave is kept.
TEST_P(ValorSalidaInsumos, LaSalidaSinTotalTomaPrecioPorCantidadYUnTotalDadoSeRespeta) {
  const struct {
    const char* caso;
    const char* cant;
    const char* precio;
    const char* total;  // "" none given
    const char* fila;   // PrecioTotalNeto|CostoTotalNeto
  } casos[] = {
      {"no total", "3", "12.5", "", "37.5|-37.5"},
      {"a fraction of a unit", "0.5", "0.0003", "", "0.0002|-0.0002"},
      {"a total given", "2", "10", "19.99", "19.99|-19.99"},
      {"no price", "1", "0", "", "0|0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    DocumentoEntradaSalida d;
    d.EsEntrada = false;
    d.TipoEntrada = 0;
    d.FechaDoc = QDateTime(QDate(2026, 5, 4), QTime(10, 15));
    d.Vence = d.FechaDoc.addDays(30);
    d.Documento = QStringLiteral("PRUEBA-%1").arg(QString::fromLatin1(c.caso));
    RenglonEntradaSalida r;
    r.idItem = QStringLiteral("X");
    r.idUnidad = QStringLiteral("UND");
    r.idLista = QStringLiteral("DEF");
    r.idDeposito = QStringLiteral("PRINCIPAL");
    r.ItemCapaCodigo = QStringLiteral("DEF");
    r.EsEntrada = false;
    r.ClaseI = -1;
    r.Cantidad = *Monto::leerInvariante(QString::fromLatin1(c.cant));
    r.PrecioUnitario = *Monto::leerInvariante(QString::fromLatin1(c.precio));
    if (*c.total) r.Total = *Monto::leerInvariante(QString::fromLatin1(c.total));
    d.Renglones << r;
    QString numero, error;
    ASSERT_TRUE(mercancia_.ValidarEntradaSalidaInventario(d, nullptr, estacion_, numero, error)) << error.toStdString();
    EXPECT_EQ(montos(QStringLiteral("SELECT PrecioTotalNeto, CostoTotalNeto FROM MovimientoInventario_A WHERE Tipo = 1 "
                                    "AND idEgreso = %1")
                         .arg(d.idDocumento)),
              QStringList{QString::fromLatin1(c.fila)});
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ValorSalidaInsumos);
