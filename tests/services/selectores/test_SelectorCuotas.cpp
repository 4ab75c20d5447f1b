// The instalment picker's decisions: which financed lines it lists for a
// customer and patient and what they owe, which instalments of the chosen
// order it offers (never one invoiced, paid by a receipt or covered by an
// insurer, not even when asked for by its key), and a choice that holds
// only while no other station changed or deleted the order.
#include "PruebaSelectores.h"
#include "ordenes/typeRespuestaCuotaServicio.h"
#include "renglones/clsRenglonServicio.h"

namespace {

class SelectorCuotas : public PruebaSelectores {
 protected:
  // The repair's stored plan: idCuota|with tax|before tax|sale|movement.
  QStringList plan_() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idCuota, MontoCuotaMasImpuesto, MontoCuota, idVenta, "
                                      "idMovimientoCuenta FROM OrdenServiciosDetalleCuotas WHERE "
                                      "idOrdenServicioDetalle = %1 ORDER BY idCuota")
                           .arg(reparacion_)));
    auto texto = [](const QVariant& v) { return v.isNull() ? QStringLiteral("NULL") : v.toString(); };
    while (q.next())
      r << QStringList{q.value(0).toString(), Monto::desdeVariant(q.value(1))->toString(),
                       Monto::desdeVariant(q.value(2))->toString(), texto(q.value(3)), texto(q.value(4))}
               .join(u'|');
    return r;
  }
  SelectorCuotasServicio selector() { return SelectorCuotasServicio(estacion_, entorno_); }
};

TEST_P(SelectorCuotas, LineasFinanciadasDelClienteYPaciente) {
  struct Caso {
    const char* cliente;
    const char* paciente;
    QStringList filas;  // item|personal|cant|total|abono|resta, newest order first
    const char* saldo;
  };
  const Caso casos[] = {
      {"CLI1", "PAC1",
       {"LIMPIEZA|LIMPIEZA DENTAL||1|500|0|500", "CABLE|CABLE HDMI||2|58|0|58",
        "REPARA|REPARACION DE EQUIPO|TEC1|1|1160|580|580"},
       "1138"},
      {"CLI1", "PAC2", {"REPARA|REPARACION DE EQUIPO||1|100|0|100"}, "100"},
      {"CLI1", "", {}, "0"},
      {"", "PAC1", {}, "0"},
      {"CLI2", "PAC1", {}, "0"},
      // A code that tries to widen the query is a code like any other.
      {"CLI1' OR '1'='1", "PAC1", {}, "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cliente) + "/" + c.paciente);
    SelectorCuotasServicio s = selector();
    ASSERT_TRUE(s.CargarServiciosFinanciados(QString::fromUtf8(c.cliente), QString::fromUtf8(c.paciente)));
    QStringList filas;
    for (const auto& l : s.Financiados())
      filas << QStringList{l.CodigoItem,       l.DescripcionItem,   l.Personal,        l.Cantidad.toString(),
                           l.Total.toString(), l.Abono.toString(), l.Resta.toString()}
                   .join(u'|');
    EXPECT_EQ(filas, c.filas);
    EXPECT_EQ(s.Saldo().toString(), QString::fromLatin1(c.saldo));
    EXPECT_EQ(s.HayMovimiento(), !c.filas.isEmpty());
  }
}

TEST_P(SelectorCuotas, CuotasOfrecidasSegunSuEstado) {
  // Instalment 3 of the repair as each case leaves it.
  struct Caso {
    const char* nombre;
    const char* idVenta;
    const char* idMovimiento;
    bool cubierta;
    bool ofrecida;
  };
  const Caso casos[] = {
      {"pendiente", "NULL", "NULL", false, true},
      {"facturada", "12", "NULL", false, false},
      {"pagada por recibo", "NULL", "14", false, false},
      {"cubierta por la aseguradora", "NULL", "NULL", true, false},
      {"facturada y cubierta", "12", "NULL", true, false},
  };
  const QString tercera = QStringLiteral("_1_3|REPARACION DE EQUIPO|CUOTA 3|290|2026-07-01");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = %1, idMovimientoCuenta = %2 WHERE "
                       "idOrdenServicioDetalle = %3 AND idCuota = 3")
            .arg(QLatin1String(c.idVenta), QLatin1String(c.idMovimiento))
            .arg(reparacion_));
    sql("DELETE FROM AseguradorasClaves WHERE idClave = 40");
    if (c.cubierta) cubrir(reparacion_, 3, 40);
    SelectorCuotasServicio s = selector();
    ASSERT_TRUE(s.CargarCuotasServicio(reparacion_));
    EXPECT_EQ(ofrecidas(s), c.ofrecida ? QStringList{tercera} : QStringList{});
    // Asked for by their keys, the invoiced, the paid and the covered one
    // (and this one when hidden) are refused all the same.
    for (qint32 oculta : {0, 1, 2}) EXPECT_FALSE(s.SeleccionarCuota(1, oculta)) << oculta;
    EXPECT_FALSE(s.SeleccionarCuota(1, 4));
    EXPECT_FALSE(s.Respuesta().Elegida());
    EXPECT_EQ(s.SeleccionarCuota(1, 3), c.ofrecida);
    EXPECT_EQ(s.Respuesta().Elegida(), c.ofrecida);
    if (c.ofrecida) EXPECT_EQ(s.Respuesta().IndiceCuota, 3);
  }
}

TEST_P(SelectorCuotas, NombreDeCadaCuota) {
  struct Caso {
    qint32 cuota, numero;
    const char* texto;
  };
  for (const Caso& c : {Caso{0, 0, "CUOTA ÚNICA"}, Caso{0, 3, "INICIAL"}, Caso{1, 3, "CUOTA 1"},
                        Caso{12, 12, "CUOTA 12"}})
    EXPECT_EQ(SelectorCuotasServicio::TextoCuota(c.cuota, c.numero), QString::fromUtf8(c.texto));
  struct Clave {
    const char* texto;
    bool ok;
    qint32 renglon, cuota;
  };
  for (const Clave& k : {Clave{"_2_0", true, 2, 0}, Clave{"_1_12", true, 1, 12}, Clave{"", false, 0, 0},
                         Clave{"_3", false, 0, 0}, Clave{"_a_1", false, 0, 0}, Clave{"x1_1", false, 0, 0}}) {
    SCOPED_TRACE(k.texto);
    qint32 r = 0, q = 0;
    EXPECT_EQ(SelectorCuotasServicio::LeerClaveCuota(QString::fromLatin1(k.texto), r, q), k.ok);
    if (k.ok) {
      EXPECT_EQ(r, k.renglon);
      EXPECT_EQ(q, k.cuota);
    }
  }
}

TEST_P(SelectorCuotas, RespuestaComoLaLlevaLaVenta) {
  SelectorCuotasServicio s = selector();
  ASSERT_TRUE(s.CargarServiciosFinanciados(QStringLiteral("CLI1"), QStringLiteral("PAC1")));
  EXPECT_FALSE(s.Respuesta().Elegida());
  ASSERT_TRUE(s.CargarCuotasServicio(limpieza_));
  EXPECT_EQ(ofrecidas(s), QStringList{QStringLiteral("_1_0|LIMPIEZA DENTAL|CUOTA ÚNICA|500|2026-05-02")});
  // Nothing chosen yet: no answer.
  EXPECT_FALSE(s.RespuestaValida());
  ASSERT_TRUE(s.SeleccionarCuota(1, 0));
  const typeRespuestaCuotaServicio r = s.Respuesta();
  EXPECT_EQ(r.DatosServicio.idOrden, ordenB_);
  EXPECT_EQ(r.IndiceCuota, 0);
  EXPECT_EQ(r.LineaServicio.idOrdenServicioDetalle, limpieza_);
  const InfoCuotaServicio i = SelectorCuotasServicio::InfoCuota(r);
  EXPECT_EQ(i.idOrden, ordenB_);
  EXPECT_EQ(i.idCliente, QStringLiteral("CLI1"));
  EXPECT_EQ(i.idPaciente, QStringLiteral("PAC1"));
  EXPECT_EQ(i.idCuota, 0);
  EXPECT_EQ(i.Linea.idItem, QStringLiteral("LIMPIEZA"));
  EXPECT_EQ(i.Linea.idOrdenServicioDetalle, limpieza_);
  ASSERT_EQ(i.Linea.Cuotas.size(), 1u);
  EXPECT_EQ(i.Linea.Cuotas[0].toString(), QStringLiteral("431.0345"));
  EXPECT_EQ(SelectorCuotasServicio::InfoCuota(typeRespuestaCuotaServicio()).idOrden, 0);
}

TEST_P(SelectorCuotas, OrdenAnuladaONoEncontradaNoSeAbre) {
  const qint32 anulada = valor(QStringLiteral("SELECT MAX(D.idOrdenServicioDetalle) FROM OrdenServiciosDetalle D "
                                              "INNER JOIN OrdenServicios O ON O.idOrden = D.idOrden WHERE O.Valido "
                                              "= 0"))
                             .toInt();
  for (qint32 detalle : {anulada, 999999}) {
    SCOPED_TRACE(detalle);
    mensajes_.limpiar();
    SelectorCuotasServicio s = selector();
    EXPECT_FALSE(s.CargarCuotasServicio(detalle));
    EXPECT_FALSE(s.HayServicioCargado());
    EXPECT_TRUE(s.Cuotas().empty());
    EXPECT_TRUE(dicho(SelectorCuotasServicio::TextoNoAbierto()));
    EXPECT_FALSE(s.SeleccionarCuota(1, 0));
  }
}

TEST_P(SelectorCuotas, OtraEstacionCambiaOEliminaLaOrden) {
  struct Caso {
    const char* nombre;
    QStringList sentencias;
    QString mensaje;
  };
  const Caso casos[] = {
      {"cambiada", {QStringLiteral("UPDATE OrdenServicios SET RWVS = RWVS + 1 WHERE idOrden = %1")},
       basServicios::TextoReintentar()},
      {"eliminada",
       {QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle IN (SELECT "
                       "idOrdenServicioDetalle FROM OrdenServiciosDetalle WHERE idOrden = %1)"),
        QStringLiteral("DELETE FROM OrdenServiciosDetalle WHERE idOrden = %1"),
        QStringLiteral("DELETE FROM OrdenServicios WHERE idOrden = %1")},
       SelectorCuotasServicio::TextoEliminada()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes_.limpiar();
    SelectorCuotasServicio s = selector();
    ASSERT_TRUE(s.CargarServiciosFinanciados(QStringLiteral("CLI1"), QStringLiteral("PAC1")));
    ASSERT_TRUE(s.CargarCuotasServicio(limpieza_));
    EXPECT_EQ(s.ServicioVigente(), SelectorCuotasServicio::Vigencia::Vigente);
    for (const QString& q : c.sentencias) sql(q.arg(ordenB_));
    EXPECT_FALSE(s.SeleccionarCuota(1, 0));
    EXPECT_TRUE(dicho(c.mensaje));
    // Back to the financed lines, nothing loaded and nothing chosen.
    EXPECT_FALSE(s.HayServicioCargado());
    EXPECT_FALSE(s.Respuesta().Elegida());
    EXPECT_EQ(s.HayMovimiento(), true);
  }
  // What is left after the deletion: only the repair's lines.
  SelectorCuotasServicio s = selector();
  ASSERT_TRUE(s.CargarServiciosFinanciados(QStringLiteral("CLI1"), QStringLiteral("PAC1")));
  ASSERT_EQ(s.Financiados().size(), 1u);
  EXPECT_EQ(s.Financiados()[0].idDetalle, reparacion_);
}

TEST_P(SelectorCuotas, ReorganizarLoQueResta) {
  struct Caso {
    const char* nombre;
    const char* antes;  // SQL run on the fresh plan, %1 the line
    qint32 cuota;
    const char* monto;
    bool ok;
    qint32 nueva;       // index of the instalment of monto
    QStringList cuotas;  // idCuota|with tax|before tax|sale|movement afterwards
    QString mensaje;
  };
  const QStringList plan{"0|290|250|7|NULL", "1|290|250|NULL|9", "2|290|250|NULL|NULL", "3|290|250|NULL|NULL"};
  const Caso casos[] = {
      {"una parte", nullptr, 3, "100", true, 3,
       {"0|290|250|7|NULL", "1|290|250|NULL|9", "2|290|250|NULL|NULL", "3|100|86.2069|NULL|NULL",
        "4|190|163.7931|NULL|NULL"},
       {}},
      {"dos pendientes en una y el resto", "DELETE FROM AseguradorasClaves WHERE idClave = 31", 3, "400", true, 2,
       {"0|290|250|7|NULL", "1|290|250|NULL|9", "2|400|344.8276|NULL|NULL", "3|180|155.1724|NULL|NULL"},
       {}},
      {"todo lo que resta", nullptr, 3, "290", true, 3, plan.mid(0, 3) + QStringList{"3|290|250|NULL|NULL"}, {}},
      {"cero", nullptr, 3, "0", false, 3, plan, SelectorCuotasServicio::TextoMontoCero()},
      {"más que lo que resta", nullptr, 3, "290.01", false, 3, plan,
       SelectorCuotasServicio::TextoMontoMayor(*Monto::leerInvariante(u"290.01"), Monto(290))},
      {"una cuota ya pagada", nullptr, 1, "100", false, 1, plan, {}},
      // The covered one is kept ahead of the new ones, its cover with it.
      {"pendiente antes de una cubierta",
       "UPDATE AseguradorasClaves SET idCuota = (SELECT OrdenServiciosDetalleCuotas FROM OrdenServiciosDetalleCuotas "
       "WHERE idOrdenServicioDetalle = %1 AND idCuota = 3) WHERE idClave = 31",
       2, "100", true, 3,
       {"0|290|250|7|NULL", "1|290|250|NULL|9", "2|290|250|NULL|NULL", "3|100|86.2069|NULL|NULL",
        "4|190|163.7931|NULL|NULL"},
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    reponerPlan();
    if (c.antes) sql(QString::fromUtf8(c.antes).replace(QStringLiteral("%1"), QString::number(reparacion_)));
    mensajes_.limpiar();
    const qint64 sello =
        valor(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = %1").arg(ordenA_)).toLongLong();
    SelectorCuotasServicio s = selector();
    ASSERT_TRUE(s.CargarCuotasServicio(reparacion_));
    qint32 cuota = c.cuota;
    EXPECT_EQ(s.ReorganizarRestante(1, cuota, *Monto::leerInvariante(QString::fromLatin1(c.monto))), c.ok);
    EXPECT_EQ(cuota, c.nueva);
    EXPECT_EQ(plan_(), c.cuotas);
    if (!c.mensaje.isEmpty()) EXPECT_TRUE(dicho(c.mensaje));
    // The insurer's cover stays on the instalment it covers.
    if (c.ok && c.antes && QString::fromUtf8(c.antes).startsWith(QStringLiteral("UPDATE AseguradorasClaves")))
      EXPECT_EQ(valor(QStringLiteral("SELECT C.idCuota FROM AseguradorasClaves A INNER JOIN OrdenServiciosDetalleCuotas "
                                     "C ON C.OrdenServiciosDetalleCuotas = A.idCuota WHERE A.idClave = 31"))
                    .toInt(),
                2);
    // A plan stored moves the order's stamp; a refused one writes nothing.
    EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = %1").arg(ordenA_)).toLongLong(),
              sello + (c.ok ? 1 : 0));
    if (c.ok) {
      // The picker holds the order as it stored it: the new instalment
      // can be chosen at once.
      EXPECT_TRUE(s.SeleccionarCuota(1, cuota));
      EXPECT_EQ(s.Respuesta().LineaServicio.Financiamiento.Cuotas[static_cast<size_t>(cuota)].MontoCuotaMasImpuesto,
                *Monto::leerInvariante(QString::fromLatin1(c.monto)));
    }
  }
}

// A plan stored in ten-thousandths (as earlier versions kept it) is put in
// cents when one of its instalments is chosen, and stored so under the
// order's stamp: the sale bills what the plan then owes, and the sale's
// check of the stored instalment finds it as it bills it. A plan already
// in cents is not written.
TEST_P(SelectorCuotas, UnaCuotaEnDiezmilesimasSeEligeEnCentimos) {
  reponerPlan();
  sql("DELETE FROM AseguradorasClaves WHERE idClave = 31");
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET MontoCuotaMasImpuesto = 290.3333, MontoCuota = 250.2874 "
                     "WHERE idOrdenServicioDetalle = %1 AND idCuota = 2")
          .arg(reparacion_));
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET MontoCuotaMasImpuesto = 289.6667, MontoCuota = 249.7126 "
                     "WHERE idOrdenServicioDetalle = %1 AND idCuota = 3")
          .arg(reparacion_));
  const auto sello = [&] {
    return valor(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = %1").arg(ordenA_)).toLongLong();
  };
  const qint64 antes = sello();
  SelectorCuotasServicio s = selector();
  ASSERT_TRUE(s.CargarCuotasServicio(reparacion_));
  ASSERT_TRUE(s.SeleccionarCuota(1, 2));
  const QStringList enCentimos{"0|290|250|7|NULL", "1|290|250|NULL|9", "2|290.33|250.2845|NULL|NULL",
                               "3|289.67|249.7155|NULL|NULL"};
  EXPECT_EQ(plan_(), enCentimos);
  EXPECT_EQ(sello(), antes + 1);
  const InfoCuotaServicio i = SelectorCuotasServicio::InfoCuota(s.Respuesta());
  ASSERT_NE(i.Linea.Cuota(2), nullptr);
  EXPECT_EQ(*i.Linea.Cuota(2), *Monto::leerInvariante(u"250.2845"));
  EXPECT_EQ(s.Respuesta().LineaServicio.Financiamiento.Cuotas[2].MontoCuotaMasImpuesto,
            *Monto::leerInvariante(u"290.33"));
  // Chosen again, or the next one: nothing more to store.
  ASSERT_TRUE(s.SeleccionarCuota(1, 3));
  EXPECT_EQ(plan_(), enCentimos);
  EXPECT_EQ(sello(), antes + 1);
}

// The stored due dates of a re-split from the picker: the instalment paid
// now on the latest date still owed, what is left one month after it (the
// plan falls on the 1st of April to July; 0 invoiced, 1 paid, 2 covered).
TEST_P(SelectorCuotas, ReorganizarVenceEnLaUltimaFechaPendienteYLuegoUnMesDespues) {
  const struct {
    const char* nombre;
    const char* antes;
    const char* monto;
    QStringList fechas;  // idCuota|due date, from the first one re-split
  } casos[] = {
      {"the last one owed, part of it", nullptr, "100", {"3|2026-07-01", "4|2026-08-01"}},
      {"two owed, part of them", "DELETE FROM AseguradorasClaves WHERE idClave = 31", "400",
       {"2|2026-07-01", "3|2026-08-01"}},
      {"two owed, all of them", "DELETE FROM AseguradorasClaves WHERE idClave = 31", "580", {"2|2026-07-01"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    reponerPlan();
    if (c.antes) sql(QString::fromUtf8(c.antes));
    SelectorCuotasServicio s = selector();
    ASSERT_TRUE(s.CargarCuotasServicio(reparacion_));
    qint32 cuota = 3;
    ASSERT_TRUE(s.ReorganizarRestante(1, cuota, *Monto::leerInvariante(QString::fromLatin1(c.monto))));
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT idCuota, FechaVencimiento FROM OrdenServiciosDetalleCuotas WHERE "
                                      "idOrdenServicioDetalle = %1 AND idCuota >= %2 ORDER BY idCuota")
                           .arg(reparacion_)
                           .arg(c.fechas.first().section(u'|', 0, 0))));
    QStringList fechas;
    while (q.next()) fechas << q.value(0).toString() + u'|' + q.value(1).toDateTime().date().toString(Qt::ISODate);
    EXPECT_EQ(fechas, c.fechas);
  }
}

TEST_P(SelectorCuotas, ReorganizarMientrasOtraEstacionCambiaLaOrden) {
  SelectorCuotasServicio s = selector();
  ASSERT_TRUE(s.CargarServiciosFinanciados(QStringLiteral("CLI1"), QStringLiteral("PAC1")));
  ASSERT_TRUE(s.CargarCuotasServicio(reparacion_));
  sql(QStringLiteral("UPDATE OrdenServicios SET RWVS = RWVS + 1 WHERE idOrden = %1").arg(ordenA_));
  const QStringList antes = huella();
  qint32 cuota = 3;
  EXPECT_FALSE(s.ReorganizarRestante(1, cuota, Monto(100)));
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(dicho(basServicios::TextoReintentar()));
  EXPECT_FALSE(s.HayServicioCargado());
}

TEST_P(SelectorCuotas, ReorganizarQueFallaEnCualquierPasoNoEscribeNada) {
  using P = clsRenglonServicio::Paso;
  struct Caso {
    P paso;
    bool dosPendientes;  // instalments 2 and 3 owed, made one: a row goes
    qint32 cuota;
    qint32 monto;
    bool intercalada = false;  // 2 owed before 3 covered: the rows move
  };
  const Caso casos[] = {{P::Orden, false, 3, 100},      {P::Renglon, false, 3, 100},
                        {P::Insumos, false, 3, 100},    {P::Cuotas, false, 3, 100},
                        {P::Personal, false, 3, 100},   {P::Costos, false, 3, 100},
                        {P::Instalacion, false, 3, 100}, {P::Cuotas, true, 2, 580},
                        {P::Cuotas, false, 2, 100, true}, {P::Personal, false, 2, 100, true},
                        {P::Costos, false, 2, 100, true}, {P::Instalacion, false, 2, 100, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.paso));
    SCOPED_TRACE(c.intercalada);
    reponerPlan();
    if (c.dosPendientes) sql("DELETE FROM AseguradorasClaves WHERE idClave = 31");
    if (c.intercalada)
      sql(QStringLiteral("UPDATE AseguradorasClaves SET idCuota = (SELECT OrdenServiciosDetalleCuotas FROM "
                         "OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = %1 AND idCuota = 3) WHERE "
                         "idClave = 31")
              .arg(reparacion_));
    mensajes_.limpiar();
    const QStringList antes = huella();
    SelectorCuotasServicio s = selector();
    s.fallarGuardado = [&c](int p) { return p != static_cast<int>(c.paso); };
    ASSERT_TRUE(s.CargarCuotasServicio(reparacion_));
    const QStringList ofrecidasAntes = ofrecidas(s);
    qint32 cuota = c.cuota;
    EXPECT_FALSE(s.ReorganizarRestante(1, cuota, Monto(c.monto)));
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(cuota, c.cuota);
    EXPECT_EQ(mensajes_.preguntas().size(), 1u);
    // Still the plan as stored, and still as the order is: it can be
    // chosen, or tried again.
    EXPECT_EQ(ofrecidas(s), ofrecidasAntes);
    EXPECT_TRUE(s.SeleccionarCuota(1, c.cuota));
  }
}

TEST_P(SelectorCuotas, PacientesDelCliente) {
  SelectorCuotasServicio s = selector();
  // The patients the clinic keeps for the customer.
  EXPECT_EQ(s.Pacientes(QStringLiteral("CLI1")), (QStringList{QStringLiteral("PAC1"), QStringLiteral("PAC2")}));
  sql("DELETE FROM ClientesPacientes WHERE idPaciente = 'PAC2'");
  EXPECT_EQ(s.Pacientes(QStringLiteral("CLI1")), QStringList{QStringLiteral("PAC1")});
  sql("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('CLI1', 'PAC2')");
  EXPECT_TRUE(s.Pacientes(QString()).isEmpty());
  EXPECT_EQ(s.NombreCliente(QStringLiteral("CLI1")), QStringLiteral("ANA PEREZ"));
  bool ok = false;
  EXPECT_EQ(s.NombreCliente(QStringLiteral("NADIE"), &ok), QString());
  EXPECT_TRUE(ok);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(SelectorCuotas);
