// The payment window's lists: which staff rows and bonuses each shows, in
// what order and with what; the search of saved payments; the removal of a
// bonus, which never deletes a paid one.
#include "PruebaPagos.h"

namespace {

class ListasPagoComisiones : public PruebaPagos {};

// Reduces a list to its row ids in the order received, so one comparison checks both the content
// and the order.
QList<qint32> codigos(const QList<LineaPagoComision>& l) {
  QList<qint32> r;
  for (const LineaPagoComision& x : l) r << x.idOrdenServicioDetallePersonal;
  return r;
}
QList<qint32> codigos(const QList<BonificacionPagoComision>& l) {
  QList<qint32> r;
  for (const BonificacionPagoComision& x : l) r << x.id;
  return r;
}

TEST_P(ListasPagoComisiones, CadaListaMuestraLoSuyo) {
  // A paid row of P is in no unpaid list.
  sql(QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET idPagoComision = 7 WHERE idOrdenServicioDetallePersonal = "
                     "%1")
          .arg(fila("P", 1)));
  auto a = almacen();
  // The ids come from fila, since the database numbers the rows. P's instalment 1 was linked to
  // payment 7 above, so of P's two generated rows only instalment 0 is expected. F's bonus in OTRA
  // is left out because the session's company is DEF.
  const struct {
    const char* persona;
    QList<qint32> comision, pendientes, bonos;
  } casos[] = {
      // Generated on valid orders, by order, line and instalment; the
      // order that is not valid never shows.
      {"F", {fila("F", 0), fila("F", 1)}, {fila("F", 2)}, {bonoF_}},
      {"P", {fila("P", 0)}, {fila("P", 2)}, {bonoP_}},
      {"X", {}, {}, {}},
      {"NADIE", {}, {}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.persona);
    QList<LineaPagoComision> l;
    // Payment 0 asks for what is still unpaid; another number asks for what that payment holds, as
    // with 7 below.
    ASSERT_TRUE(a.LineasComision(QString::fromLatin1(c.persona), 0, l));
    EXPECT_EQ(codigos(l), c.comision);
    // The same list is passed to both calls, so a row left over from the first would show up as a
    // difference here.
    ASSERT_TRUE(a.LineasPendientes(QString::fromLatin1(c.persona), l));
    EXPECT_EQ(codigos(l), c.pendientes);
    QList<BonificacionPagoComision> b;
    ASSERT_TRUE(a.Bonificaciones(QString::fromLatin1(c.persona), 0, b));
    EXPECT_EQ(codigos(b), c.bonos);
  }
  // Payment 7 holds P's row, whoever looks.
  QList<LineaPagoComision> l;
  // F is asked for and P's row comes back: once a payment number is given, the link decides and
  // the person does not filter.
  ASSERT_TRUE(a.LineasComision(QStringLiteral("F"), 7, l));
  EXPECT_EQ(codigos(l), QList<qint32>{fila("P", 1)});
  // The other company's bonus is listed there.
  auto otra = AlmacenPagosComisiones(estacion_, [] {
    // Only the company changes; the station, the user and the clock stay those of the shared
    // session.
    SesionCaja s = sesion();
    s.idCompania = QStringLiteral("OTRA");
    return s;
  }());
  QList<BonificacionPagoComision> b;
  ASSERT_TRUE(otra.Bonificaciones(QStringLiteral("F"), 0, b));
  EXPECT_EQ(codigos(b), QList<qint32>{bonoOtra_});
}

TEST_P(ListasPagoComisiones, UnRenglonTraeSuCuotaYSusCostos) {
  sql(QStringLiteral("UPDATE OrdenServicios SET idPaciente = 'PAC-1', FechaCreacion = '2026-05-02 09:30:00' WHERE "
                     "idOrden = %1")
          .arg(cuota_.idOrden));
  // Two different card costs on instalment 1, so that the sum checked below can't come from just
  // one of them.
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET CostoDeducibleTDC = 1.5, CostoDeducibleTDCPersonal = 2 "
                     "WHERE idOrdenServicioDetalle = %1 AND idCuota = 1")
          .arg(d_));
  auto a = almacen();
  QList<LineaPagoComision> l;
  ASSERT_TRUE(a.LineasComision(QStringLiteral("F"), 0, l));
  // Fatal, since l[1] is read next. Rows come by instalment, so index 1 is instalment 1, the one
  // given the costs above.
  ASSERT_EQ(l.size(), 2);
  const LineaPagoComision& x = l[1];
  EXPECT_EQ(x.idCuota, 1);
  EXPECT_EQ(x.idPersonal, QStringLiteral("F"));
  EXPECT_EQ(x.idRol, QStringLiteral("FIJO"));
  EXPECT_EQ(x.Nombre, QStringLiteral("SERVIDOR F"));
  EXPECT_EQ(x.idItem, QStringLiteral("SV"));
  EXPECT_FALSE(x.DescripcionItem.isEmpty());
  EXPECT_EQ(x.idOrden, cuota_.idOrden);
  EXPECT_EQ(x.idOrdenServicioDetalle, d_);
  EXPECT_EQ(x.Calculado, Monto::leerInvariante(u"7.5"));
  EXPECT_EQ(x.Precio, Monto(100));
  // The two card costs of the instalment added up: 1.5 + 2 = 3.5.
  EXPECT_EQ(x.CostoTDC, Monto::leerInvariante(u"3.5"));
  EXPECT_EQ(x.CostoItem, Monto(10));
  EXPECT_EQ(x.CostoInsumos, Monto(5));
  EXPECT_EQ(x.CostoBaseInsumos, Monto(15));
  EXPECT_EQ(x.CostoLab, Monto(5));
  EXPECT_EQ(x.Paciente, QStringLiteral("PAC-1"));
  EXPECT_EQ(x.Fecha, QDateTime(QDate(2026, 5, 2), QTime(9, 30)));
  // The pending instalment carries its estimate.
  sql(QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET Est_MontoCalculado = 4.25 WHERE "
                     "idOrdenServicioDetallePersonal = %1")
          .arg(fila("F", 2)));
  // l still holds the two rows of the earlier call. A size of 1 afterwards shows that the call
  // replaces the list and doesn't append to it.
  ASSERT_TRUE(a.LineasPendientes(QStringLiteral("F"), l));
  ASSERT_EQ(l.size(), 1);
  EXPECT_EQ(l[0].Calculado_Est, Monto::leerInvariante(u"4.25"));
  QList<BonificacionPagoComision> b;
  ASSERT_TRUE(a.Bonificaciones(QStringLiteral("F"), 0, b));
  ASSERT_EQ(b.size(), 1);
  EXPECT_EQ(b[0].Concepto, QStringLiteral("PROD"));
  EXPECT_EQ(b[0].Descripcion, QStringLiteral("PRODUCTIVIDAD"));
  EXPECT_EQ(b[0].MontoUnitario, Monto(5));
  EXPECT_EQ(b[0].Cant, 2);
  // Quantity times unit amount: 2 x 5 = 10.
  EXPECT_EQ(b[0].Total, Monto(10));
  EXPECT_EQ(b[0].Fecha, QDateTime(QDate(2026, 5, 1), QTime(0, 0)));
  QString nombre;
  ASSERT_TRUE(a.NombrePersonal(QStringLiteral("T"), nombre));
  EXPECT_EQ(nombre, QStringLiteral("SERVIDOR T"));
  // An unknown code is not an error: the call succeeds and clears the name, which held SERVIDOR T
  // from the call before.
  ASSERT_TRUE(a.NombrePersonal(QStringLiteral("NADIE"), nombre));
  EXPECT_TRUE(nombre.isEmpty());
  EXPECT_EQ(a.OrdenDeRenglon(fila("T", 2)), cuota_.idOrden);
  // A row that doesn't exist gives order 0.
  EXPECT_EQ(a.OrdenDeRenglon(999999), 0);
}

// The search lists the session company's payments, newest first; by
// order, those that hold a line of it. A company code with a quote stays
// a value.
TEST_P(ListasPagoComisiones, LaBusquedaEsDeLaCompaniaYDeLaOrden) {
  auto a = almacen();
  qint32 p1 = 0, p2 = 0;
  Monto m;
  QString motivo;
  // The first payment holds a line of the fixture's order and the second only a bonus. That
  // difference is what the search by order relies on.
  ASSERT_EQ(a.Validar(QStringLiteral("F"), {fila("F", 0)}, {}, p1, m, motivo), AlmacenPagosComisiones::Resultado::Hecho)
      << motivo.toStdString();
  ASSERT_EQ(a.Validar(QStringLiteral("F"), {}, {bonoF_}, p2, m, motivo), AlmacenPagosComisiones::Resultado::Hecho)
      << motivo.toStdString();
  // This is the newest payment of the three, so it would head the list if the company were not
  // filtered.
  sql(QStringLiteral("INSERT INTO PagosComisiones (idCompania, idPersonal) VALUES ('OTRA', 'F')"));
  const auto ids = [&](const QString& consulta) {
    QStringList r;
    // leer joins the columns of a row with bars; the first one is the payment's number.
    for (const QString& f : leer(consulta)) r << f.section(u'|', 0, 0);
    return r;
  };
  // Without an order both payments of DEF are listed, p2 before p1 because it was made later. The
  // expected numbers go through norma to have the same form as those read.
  EXPECT_EQ(ids(a.ConsultaBusquedaPagos(std::nullopt)), (QStringList{norma(QString::number(p2)), norma(QString::number(p1))}));
  // p2 holds no line of any order, so only p1 is left.
  EXPECT_EQ(ids(a.ConsultaBusquedaPagos(cuota_.idOrden)), QStringList{norma(QString::number(p1))});
  EXPECT_TRUE(ids(a.ConsultaBusquedaPagos(cuota_.idOrden + 100)).isEmpty());
  const QStringList fila1 = leer(a.ConsultaBusquedaPagos(cuota_.idOrden));
  ASSERT_EQ(fila1.size(), 1);
  // Sections count from 0, so 2 to 3 are the third and fourth columns: the staff code and the
  // name.
  EXPECT_EQ(fila1[0].section(u'|', 2, 3), QStringLiteral("F|SERVIDOR F"));
  auto comilla = AlmacenPagosComisiones(estacion_, [] {
    SesionCaja s = sesion();
    s.idCompania = QStringLiteral("O' OR 1=1 --");
    return s;
  }());
  EXPECT_TRUE(ids(comilla.ConsultaBusquedaPagos(std::nullopt)).isEmpty());
}

TEST_P(ListasPagoComisiones, UnaBonificacionPagadaNoSeQuita) {
  using Q = AlmacenPagosComisiones::Quitado;
  auto a = almacen();
  // The link alone marks a bonus as paid; this test stores no payment numbered 5.
  sql(QStringLiteral("UPDATE BonificacionesPersonal SET idPagoComision = 5 WHERE id = %1").arg(bonoP_));
  EXPECT_EQ(a.QuitarBonificacion(bonoP_), Q::YaPagada);
  EXPECT_EQ(cuantos(QStringLiteral("BonificacionesPersonal WHERE id = %1").arg(bonoP_)), 1);
  EXPECT_EQ(a.QuitarBonificacion(bonoF_), Q::Hecho);
  EXPECT_EQ(cuantos(QStringLiteral("BonificacionesPersonal WHERE id = %1").arg(bonoF_)), 0);
  // Gone meanwhile: nothing to remove.
  EXPECT_EQ(a.QuitarBonificacion(bonoF_), Q::YaPagada);
  // The fixture made three bonuses and one was removed, so P's paid one and the one in OTRA
  // remain.
  EXPECT_EQ(cuantos(QStringLiteral("BonificacionesPersonal")), 2);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ListasPagoComisiones);
