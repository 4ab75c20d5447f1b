// The ticked lines' commission regenerated all or none; an unpaid line
// moved to another server with its commission regenerated and its event,
// all or none; paid instalments left as they were paid.
#include "PruebaPagos.h"

namespace {

// Adds two readers to the payments fixture. Both look at stored rows directly with SQL, so a test
// compares what the database holds and not what the store reports.
class RecalculoComisiones : public PruebaPagos {
 protected:
  // The staff rows of the fixture's line: instalment|server|role|payment.
  QStringList asignaciones() {
    // Ordered by instalment and then by staff code, so a whole list can be compared with a fixed
    // expected one.
    return leer(QStringLiteral("SELECT idCuota, idPersonal, idRol, idPagoComision FROM OrdenServiciosDetallePersonal "
                               "WHERE idOrdenServicioDetalle = %1 ORDER BY idCuota, idPersonal")
                    .arg(d_));
  }
  // Takes the id of a staff row, not of a line. The amount goes through norma, as the expected
  // literals do, so both sides of a comparison have the same form.
  QString calculado(qint32 id) {
    return norma(valor(QStringLiteral("SELECT MontoCalculado FROM OrdenServiciosDetallePersonal WHERE "
                                      "idOrdenServicioDetallePersonal = %1")
                           .arg(id)));
  }
};

using RA = AlmacenPagosComisiones::Reasignacion;

TEST_P(RecalculoComisiones, ElRecalculoEsTodoONada) {
  const qint32 f0 = fila("F", 0), f2 = fila("F", 2);
  const struct {
    const char* nombre;
    // The two lists given to Recalcular. Each numbers its own lines from 1, which is why the first
    // case reports "renglón 1" twice, while 999999, second in its list, is reported as "renglón 2"
    // and f2 is never reached.
    QList<qint32> comisiones, pendientes;
    const char* antes;
    bool ok;
    // The exact messages in order. With nothing ticked there are none: the call is refused before
    // a transaction is announced.
    QStringList progreso;
  } casos[] = {
      {"one line of each list", {f0}, {f2}, "", true,
       {"Iniciando transacción", "Aplicando comisión al renglón 1", "Aplicando comisión al renglón 1",
        "Completando Transacción"}},
      {"a second line that fails", {f0, 999999}, {f2}, "", false,
       {"Iniciando transacción", "Aplicando comisión al renglón 1", "Aplicando comisión al renglón 2",
        "Cancelando Transacción"}},
      {"an instalment a payment holds a row of",
       {f0},
       {},
       "UPDATE OrdenServiciosDetallePersonal SET idPagoComision = 9 WHERE idPersonal = 'P' AND idCuota = 0",
       false,
       {"Iniciando transacción", "Aplicando comisión al renglón 1", "Cancelando Transacción"}},
      {"nothing ticked", {}, {}, "", false, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The cases share one database, so payment marks left by an earlier case are cleared before
    // this case sets its own.
    sql(QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET idPagoComision = NULL"));
    // A starting amount that differs from the 10 the engine computes. Without it a regenerated row
    // could not be told from an untouched one, nor an undone change from one that stayed.
    comision("F", 0, "12.5");
    if (*c.antes) sql(QString::fromLatin1(c.antes));
    bitacora_.eventos.clear();
    // Taken after the preparation, so that a refused call is compared with the state it really
    // started from.
    const QString antes = comisiones();
    auto a = almacen();
    QStringList progreso;
    QString motivo;
    EXPECT_EQ(a.Recalcular(c.comisiones, c.pendientes, [&](const QString& t) { progreso << t; }, motivo), c.ok)
        << motivo.toStdString();
    EXPECT_EQ(progreso, c.progreso);
    if (!c.ok) {
      EXPECT_FALSE(motivo.isEmpty());
      EXPECT_EQ(comisiones(), antes);
      continue;
    }
    // Regenerated from the engine: F's fixed 10 on the first instalment.
    EXPECT_EQ(calculado(f0), norma(QStringLiteral("10")));
    // Checked first because the loop below would pass without testing anything on an empty list.
    ASSERT_FALSE(bitacora_.eventos.isEmpty());
    for (const QString& e : bitacora_.eventos) EXPECT_TRUE(e.endsWith(QStringLiteral("|dentro"))) << e.toStdString();
  }
}

TEST_P(RecalculoComisiones, UnServicioPasaAOtroServidorSinSusCuotasPagadas) {
  const qint32 f0 = fila("F", 0), f1 = fila("F", 1);
  // QString::arg replaces every %1, so the line's id fills both the "Renglón" text and the field
  // after it.
  const QString evento = QStringLiteral("43|0|SCCS|Anterior: F/FIJO, Nuevo: X/PCT, Renglón: %1|%1||dentro").arg(d_);
  // Three instalments of F in one role: the three move.
  {
    auto a = almacen();
    qint32 movidas = 0;
    QString motivo;
    // Called with the second instalment's row: one staff row is enough to name the server and
    // role, and the first and third instalments move too.
    ASSERT_EQ(a.Reasignar(f1, QStringLiteral("X"), QStringLiteral("PCT"), movidas, motivo), RA::Hecho)
        << motivo.toStdString();
    EXPECT_EQ(movidas, 3);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetallePersonal WHERE idPersonal = 'X' AND idRol = 'PCT'")), 3);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetallePersonal WHERE idPersonal = 'F'")), 1);  // the invalid order's
    QList<LineaPagoComision> l;
    ASSERT_TRUE(a.LineasComision(QStringLiteral("F"), 0, l));
    EXPECT_TRUE(l.isEmpty());
    ASSERT_TRUE(a.LineasPendientes(QStringLiteral("F"), l));
    EXPECT_TRUE(l.isEmpty());
    ASSERT_TRUE(a.LineasComision(QStringLiteral("X"), 0, l));
    EXPECT_EQ(l.size(), 2);
    // Regenerated: X earns a share of the role's percentage, not F's
    // fixed amounts.
    EXPECT_EQ(valor(QStringLiteral("SELECT ModoParticipacion FROM OrdenServiciosDetallePersonal WHERE "
                                   "idOrdenServicioDetallePersonal = %1")
                        .arg(f0))
                  .toInt(),
              1);
    // The row is still found by f0, so the move changes the server and role in place and keeps the
    // row's id.
    EXPECT_NE(calculado(f0), norma(QStringLiteral("12.5")));
    EXPECT_TRUE(bitacora_.eventos.contains(evento)) << bitacora_.eventos.join(u'\n').toStdString();
  }
  // Back to F, then with the first instalment paid: it stays with F.
  sql(QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET idPersonal = 'F', idRol = 'FIJO' WHERE idPersonal = 'X'"));
  // F's fixed amount would regenerate to 10, so 12.5 surviving to the end shows that the paid row
  // was not recalculated.
  comision("F", 0, "12.5");
  sql(QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET idPagoComision = 9 WHERE idOrdenServicioDetallePersonal = "
                     "%1")
          .arg(f0));
  {
    auto a = almacen();
    qint32 movidas = 0;
    QString motivo;
    // The row given is the paid one itself. It still identifies what to move; it is only left out
    // of the move, so 3 instalments less 1 paid gives 2.
    ASSERT_EQ(a.Reasignar(f0, QStringLiteral("X"), QStringLiteral("PCT"), movidas, motivo), RA::Hecho)
        << motivo.toStdString();
    EXPECT_EQ(movidas, 2);
    // Three instalments with three servers each. Only F's rows of instalments 1 and 2 have become
    // X's; they sort after T, while the paid row stays first under instalment 0.
    EXPECT_EQ(asignaciones(), normas({"0|F|FIJO|9", "0|P|PCT|NULL", "0|T|PCT|NULL", "1|P|PCT|NULL", "1|T|PCT|NULL",
                                      "1|X|PCT|NULL", "2|P|PCT|NULL", "2|T|PCT|NULL", "2|X|PCT|NULL"}));
    EXPECT_EQ(calculado(f0), norma(QStringLiteral("12.5")));
  }
}

TEST_P(RecalculoComisiones, UnaReasignacionRechazadaNoMueveNada) {
  const qint32 f0 = fila("F", 0);
  const struct {
    const char* nombre;
    qint32 fila;
    const char *servidor, *rol;
    const char* antes;
    bool registrar;
    // A payment has two different outcomes. With all of F's rows paid there is nothing to move,
    // NadaQueMover; with F's rows unpaid but P's row of instalment 1 paid, the move is tried and
    // ends as Fallido.
    RA resultado;
    const char* motivo;  // the start of the reason
  } casos[] = {
      {"the same server and role", f0, "F", "FIJO", "", true, RA::Duplicado,
       "Ya existen registrados movimientos del servidor F bajo el rol FIJO"},
      {"a server who holds the line in that role", f0, "P", "PCT", "", true, RA::Duplicado,
       "Ya existen registrados movimientos del servidor P bajo el rol PCT"},
      {"no role", f0, "X", " ", "", true, RA::SinDatos, ""},
      {"an unknown server", f0, "NADIE", "PCT", "", true, RA::SinDatos, ""},
      {"an unknown role", f0, "X", "NINGUNO", "", true, RA::SinDatos, ""},
      {"a staff row that is gone", 999999, "X", "PCT", "", true, RA::SinDatos, ""},
      {"every instalment paid", f0, "X", "PCT",
       "UPDATE OrdenServiciosDetallePersonal SET idPagoComision = 9 WHERE idPersonal = 'F'", true, RA::NadaQueMover, ""},
      {"an instalment a payment holds another server's row of", f0, "X", "PCT",
       "UPDATE OrdenServiciosDetallePersonal SET idPagoComision = 9 WHERE idPersonal = 'P' AND idCuota = 1", true,
       RA::Fallido, ""},
      {"the event not written", f0, "X", "PCT", "", false, RA::Fallido, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET idPagoComision = NULL"));
    if (*c.antes) sql(QString::fromLatin1(c.antes));
    // Set for each case, because the recorder outlives them. False makes the event fail, and the
    // move must then be undone with it.
    bitacora_.registrar = c.registrar;
    bitacora_.eventos.clear();
    const QString antes = comisiones() + asignaciones().join(u' ');
    auto a = almacen();
    // Starts at -1 so that the 0 expected below proves the call sets the count even when it
    // refuses.
    qint32 movidas = -1;
    QString motivo;
    EXPECT_EQ(a.Reasignar(c.fila, QString::fromLatin1(c.servidor), QString::fromLatin1(c.rol), movidas, motivo),
              c.resultado);
    EXPECT_EQ(movidas, 0);
    EXPECT_TRUE(motivo.startsWith(QString::fromLatin1(c.motivo))) << motivo.toStdString();
    // Needed besides the check above, since any text starts with the empty string that most cases
    // give.
    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_EQ(comisiones() + asignaciones().join(u' '), antes);
    // Only the reassignment's own event is barred; other recorded events are left unjudged.
    for (const QString& e : bitacora_.eventos) EXPECT_FALSE(e.contains(QStringLiteral("SCCS"))) << e.toStdString();
  }
}

// A station killed (kill -9) in the middle of a recalculation or of a
// reassignment (at a line's regeneration, at the move's event) leaves every
// staff row, instalment and line as it was; one killed after the commit
// leaves all of it done.
TEST_P(RecalculoComisiones, UnaEstacionMuertaAMitadDeUnCambioDejaTodoONada) {
  const qint32 f0 = fila("F", 0), f1 = fila("F", 1), f2 = fila("F", 2);
  const struct {
    const char* nombre;
    bool reasignar;
    const char* evento;  // stopped at the n-th event of this name; "" after the commit
    // Counted among events of that name only. With "RCOM" and 2, the first line has already been
    // regenerated inside the open transaction when the station stops, so there is work to undo.
    int vez;
  } casos[] = {
      {"recalculation, at the second line's regeneration", false, "RCOM", 2},
      {"recalculation, after the commit", false, "", 0},
      {"reassignment, at the first moved row's regeneration", true, "RCOM", 1},
      {"reassignment, at its event", true, "SCCS", 1},
      {"reassignment, after the commit", true, "", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Read again for each case, since those stopped after the commit leave their changes for the
    // next one.
    const QString antes = comisiones() + asignaciones().join(u' ');
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
      QSqlDatabase q;
      QString nombre;
      // The station works on a connection of its own, so killing it does not touch the one this
      // test reads with afterwards.
      if (!conectar(q, nombre)) return;
      clsDB db;
      db.Conexion(q);
      int vistas = 0;
      bitacora_.alRegistrar = [&](const QString& e) {
        // The order of the conditions matters: vistas grows only when the name matches, and an
        // empty name never stops here.
        if (*c.evento && e == QLatin1String(c.evento) && ++vistas == c.vez) detenerse();
      };
      auto a = almacen(db);
      QString motivo;
      bool hecho = false;
      if (c.reasignar) {
        qint32 movidas = 0;
        hecho = a.Reasignar(f0, QStringLiteral("X"), QStringLiteral("PCT"), movidas, motivo) == RA::Hecho;
      } else {
        hecho = a.Recalcular({f0, f1}, {f2}, {}, motivo);
      }
      // Reached with the commit done. A call that did not succeed never stops the station here, so
      // a failure cannot pass as a finished change.
      if (hecho && !*c.evento) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (*c.evento) {
      EXPECT_EQ(comisiones() + asignaciones().join(u' '), antes);
      continue;
    }
    if (c.reasignar) {
      EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetallePersonal WHERE idPersonal = 'X'")), 3);
    } else {
      EXPECT_NE(comisiones(), antes);
      EXPECT_EQ(calculado(f0), norma(QStringLiteral("10")));
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(RecalculoComisiones);
