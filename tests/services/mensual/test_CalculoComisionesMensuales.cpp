// The monthly commission run on each engine: which sales of the month
// count, one row per customer and rule text with exact sums, a month
// replaced only when asked and then all at once, two stations generating
// the same month storing one set of rows, and the stored runs listed,
// deleted and handed to the detailed listing as they were listed.
#include <barrier>
#include <mutex>
#include <thread>

#include "ValoresReporte.h"
#include "EstacionEnHilo.h"
#include "PruebaMensual.h"

namespace {

using R = CalculoComisionesMensuales::Resultado;

// Writes sales as plain rows, runs CalculoComisionesMensuales over them and compares the stored
// commissions as text. Data goes in through venta on the administrator's connection, is worked on
// through estacion_ and is read back with calculos, filas or cuantos, so the checks see only what
// was really stored. The test with two stations opens its own connections in threads instead of
// using estacion_. The last test needs no database and checks the static rules alone.
class CalculoMensual : public PruebaMensual {
 protected:
  // Each call uses a new calculator, so nothing but the database carries over between runs. The
  // count starts at -1 to show when Generar leaves it untouched, and motivo_ changes only on
  // Fallido, keeping an older text otherwise.
  R generar(const ParametrosCalculoMensual& p, bool sobrescribir, qint32* filas = nullptr) {
    CalculoComisionesMensuales c(estacion_);
    qint32 n = -1;
    const R r = c.Generar(p, sobrescribir, n);
    if (filas) *filas = n;
    if (r == R::Fallido) motivo_ = c.UltimoError();
    return r;
  }
  QString motivo_;
};

// The amounts double from 50 to 12800, so each combination of sales has its own total. The three
// that count give 50 + 100 + 200 = 350 and a commission of 350 x 0.02 = 7; if the sale of 1
// November also slipped in, the base would read 750.
TEST_P(CalculoMensual, CuentanLasVentasValidadasDelMesDeLaCompania) {
  // IT2 carries only TC, "COMISION A" at 0.02: each sale's amount tells
  // whether it counted.
  struct Caso {
    const char* que;
    const char* cuando;
    const char* compania;
    bool realizada, anulada;
    const char* linea;
    bool cuenta;
  };
  const Caso casos[] = {
      {"first day at midnight", "2026-10-01 00:00:00", "C1", true, false, "IT2:200:0", true},
      {"last day at 23:59", "2026-10-31 23:59:00", "C1", true, false, "IT2:100:0", true},
      {"last day at 23:59:59", "2026-10-31 23:59:59", "C1", true, false, "IT2:50:0", true},
      {"first day of the next month", "2026-11-01 00:00:00", "C1", true, false, "IT2:400:0", false},
      {"last second of the month before", "2026-09-30 23:59:59", "C1", true, false, "IT2:800:0", false},
      {"annulled", "2026-10-15 10:00:00", "C1", true, true, "IT2:1600:0", false},
      {"not completed", "2026-10-15 10:00:00", "C1", false, false, "IT2:3200:0", false},
      {"another company", "2026-10-15 10:00:00", "C2", true, false, "IT2:6400:0", false},
      {"an item without tags", "2026-10-15 10:00:00", "C1", true, false, "IT3:12800:0", false},
  };
  int id = 1;
  // The base is added up as an int, so the prices in the table must be whole numbers.
  int base = 0;
  for (const Caso& c : casos) {
    venta(id++, c.compania, "CLI-A", c.cuando, {c.linea}, c.realizada, c.anulada);
    if (c.cuenta) base += QString::fromLatin1(c.linea).split(u':')[1].toInt();
  }
  qint32 n = 0;
  ASSERT_EQ(generar(mes("C1", 2026, 10), false, &n), R::Hecho) << motivo_.toStdString();
  EXPECT_EQ(n, 1);
  EXPECT_EQ(calculos(), QStringList{QStringLiteral("C1|2026|10|CLI-A|COMISION A|%1|%2")
                                        .arg(base)
                                        .arg(QString::number(base * 0.02, 'g', 15))});
  // Each case on its own, to name the one that went wrong.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    sql("DELETE FROM MovimientoInventario_A");
    sql("DELETE FROM Ventas");
    venta(100, c.compania, "CLI-A", c.cuando, {c.linea}, c.realizada, c.anulada);
    // Overwriting is needed because the run before may have left the month stored. It also makes
    // the cases that do not count stricter: they must end with 0 rows even when the previous case
    // stored one.
    const R r = generar(mes("C1", 2026, 10), true);
    EXPECT_EQ(r, c.cuenta ? R::Hecho : R::SinMovimientos);
    EXPECT_EQ(cuantos(), c.cuenta ? 1 : 0);
  }
}

// For CLI-A, "COMISION A" joins 200 x 0.05 and 100 x 0.02 into base 300 and commission 12, while
// TB gives 200 x 0.1 = 20. IT3 adds nothing, and the seller's rule of 0.5 on TA would show as 100
// more.
TEST_P(CalculoMensual, UnaFilaPorClienteYTextoDeReglaConSumasExactas) {
  // IT1 has two tags with rules: two rows. IT2's rule shares TA's text:
  // one row. 0.05 x (250 - 50) = 10.
  venta(1, "C1", "CLI-A", "2026-10-05 12:00:00", {"IT1:200:0", "IT2:100:0", "IT3:999:0"});
  venta(2, "C1", "CLI-B", "2026-10-06 12:00:00", {"IT1:250:50"});
  // These two lines show that rounding comes after adding. Their commissions are 0.006664 and
  // 0.006666; rounded to four decimals one by one they would add 0.0134 and end in 10.0134, not
  // 10.0133.
  venta(3, "C1", "CLI-B", "2026-10-07 12:00:00", {"IT2:0.3333:0.0001", "IT2:0.3333:0"});
  qint32 n = 0;
  ASSERT_EQ(generar(mes("C1", 2026, 10), false, &n), R::Hecho) << motivo_.toStdString();
  EXPECT_EQ(n, 4);
  EXPECT_EQ(calculos(), (QStringList{
                            QStringLiteral("C1|2026|10|CLI-A|COMISION A|300|12"),
                            QStringLiteral("C1|2026|10|CLI-A|COMISION B|200|20"),
                            // 200 x 0.05 + 0.6665 x 0.02 = 10.01333 -> 10.0133
                            QStringLiteral("C1|2026|10|CLI-B|COMISION A|200.6665|10.0133"),
                            QStringLiteral("C1|2026|10|CLI-B|COMISION B|200|20"),
                        }));
  // What every row of the run holds besides its amounts.
  const QStringList resto = filas(QStringLiteral(
      "SELECT DISTINCT TipoBeneficiario, Sobre, GeneradoPor, FechaGeneracion, Unidades, TienePorcentaje, Porcentaje, "
      "SignoCompania, Fecha FROM CalculosDeComisionesMensuales"));
  // DISTINCT leaves a single row only if all four stored rows agree in these columns.
  ASSERT_EQ(resto.size(), 1) << resto.join(u'\n').toStdString();
  const QStringList c = resto.front().split(u'|');
  ASSERT_EQ(c.size(), 9);
  EXPECT_EQ(c.mid(0, 3), (QStringList{QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("ANA")}));
  // Date and time are checked apart, so the text between them may differ from engine to engine.
  EXPECT_TRUE(c[3].startsWith(QStringLiteral("2026-12-02")) && c[3].contains(QStringLiteral("09:30:15")))
      << c[3].toStdString();
  // Unidades and Porcentaje stay NULL in every row, even for "COMISION B", which comes from a
  // single rate; TienePorcentaje is 1 all the same.
  EXPECT_EQ(c.mid(4, 4), (QStringList{QStringLiteral("NULL"), QStringLiteral("1"), QStringLiteral("NULL"),
                                      QStringLiteral("-1")}));
  EXPECT_TRUE(c[8].startsWith(QStringLiteral("2026-10-01"))) << c[8].toStdString();
}

TEST_P(CalculoMensual, UnMesGuardadoSoloSeReemplazaSiSePidio) {
  venta(1, "C1", "CLI-A", "2026-10-05 12:00:00", {"IT1:200:0"});
  venta(2, "C2", "CLI-A", "2026-10-05 12:00:00", {"IT1:100:0"});
  venta(3, "C1", "CLI-A", "2026-09-05 12:00:00", {"IT1:100:0"});
  ASSERT_EQ(generar(mes("C1", 2026, 10), false), R::Hecho);
  ASSERT_EQ(generar(mes("C2", 2026, 10), false), R::Hecho);
  ASSERT_EQ(generar(mes("C1", 2026, 9), false), R::Hecho);
  CalculoComisionesMensuales c(estacion_);
  bool hay = false;
  ASSERT_TRUE(c.HayCalculos(mes("C1", 2026, 10), hay));
  EXPECT_TRUE(hay);
  // hay is still true from the call before, so this also proves that HayCalculos sets it back to
  // false for a month without rows.
  ASSERT_TRUE(c.HayCalculos(mes("C1", 2026, 8), hay));
  EXPECT_FALSE(hay);
  // The four rows are two concepts for C2's October and two for C1's September. They are compared
  // again at the end, after a refusal, a replacement and an emptying of C1's October.
  const QStringList otros = calculos(QStringLiteral("NOT (idCompania = 'C1' AND Mes = 10)"));
  ASSERT_EQ(otros.size(), 4);

  // Unasked, the stored month stays as it was.
  sql("UPDATE MovimientoInventario_A SET PrecioTotalNeto = 400 WHERE idVenta = 1");
  // The result is GeneradoPorOtraEstacion although this same station stored the month: it stands
  // for any month already stored when overwriting was not asked. The price is now 400, so a
  // recalculation would show.
  EXPECT_EQ(generar(mes("C1", 2026, 10, QDateTime(QDate(2026, 12, 3), QTime(8, 0))), false),
            R::GeneradoPorOtraEstacion);
  EXPECT_EQ(calculos(QStringLiteral("idCompania = 'C1' AND Mes = 10")),
            (QStringList{QStringLiteral("C1|2026|10|CLI-A|COMISION A|200|10"),
                         QStringLiteral("C1|2026|10|CLI-A|COMISION B|200|20")}));
  // Asked, it is replaced by the new run.
  EXPECT_EQ(generar(mes("C1", 2026, 10, QDateTime(QDate(2026, 12, 3), QTime(8, 0))), true), R::Hecho);
  EXPECT_EQ(calculos(QStringLiteral("idCompania = 'C1' AND Mes = 10")),
            (QStringList{QStringLiteral("C1|2026|10|CLI-A|COMISION A|400|20"),
                         QStringLiteral("C1|2026|10|CLI-A|COMISION B|400|40")}));
  // The first run was stamped 2026-12-02, so any row of it left behind would be counted here.
  EXPECT_EQ(cuantos(QStringLiteral("idCompania = 'C1' AND Mes = 10 AND FechaGeneracion < '2026-12-03'")), 0);
  // With no sale left the month is emptied, and says so.
  sql("UPDATE Ventas SET Anulado = 1 WHERE idVenta = 1");
  // SinMovimientos does not mean that nothing changed: when overwriting, the stored rows are
  // deleted even though no new ones follow.
  EXPECT_EQ(generar(mes("C1", 2026, 10), true), R::SinMovimientos);
  EXPECT_EQ(cuantos(QStringLiteral("idCompania = 'C1' AND Mes = 10")), 0);
  EXPECT_EQ(calculos(QStringLiteral("NOT (idCompania = 'C1' AND Mes = 10)")), otros);
}

TEST_P(CalculoMensual, UnReemplazoQueFallaDejaElMesComoEstaba) {
  venta(1, "C1", "CLI-A", "2026-10-05 12:00:00", {"IT1:200:0"});
  ASSERT_EQ(generar(mes("C1", 2026, 10), false), R::Hecho);
  // SELECT * takes in the id as well, so deleting the rows and writing equal ones again would not
  // pass; the old rows themselves must survive.
  const QStringList antes = filas(QStringLiteral("SELECT * FROM CalculosDeComisionesMensuales ORDER BY id"));
  sql("UPDATE MovimientoInventario_A SET PrecioTotalNeto = 400 WHERE idVenta = 1");
  // The old rows are deleted first; the new ones cannot be written.
  fallarEn("INSERT", "CalculosDeComisionesMensuales");
  EXPECT_EQ(generar(mes("C1", 2026, 10, QDateTime(QDate(2026, 12, 9), QTime(8, 0))), true), R::Fallido);
  EXPECT_FALSE(motivo_.isEmpty());
  EXPECT_EQ(filas(QStringLiteral("SELECT * FROM CalculosDeComisionesMensuales ORDER BY id")), antes);
  // A level above 0 would leave the station inside an open transaction, and its later work would
  // hang on it.
  EXPECT_EQ(estacion_.NivelTransaccion(), 0);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(CalculoMensual, DosEstacionesGenerandoElMismoMesGuardanUnSoloJuego) {
  venta(1, "C1", "CLI-A", "2026-10-05 12:00:00", {"IT1:200:0", "IT2:100:0"});
  venta(2, "C1", "CLI-B", "2026-10-06 12:00:00", {"IT1:100:0"});
  // The order matters: without overwriting, the table is emptied before each round, and the last
  // of those rounds leaves the month stored for the overwriting rounds to replace.
  for (const bool sobrescribir : {false, true}) {
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
      SCOPED_TRACE(testing::Message() << "overwrite " << sobrescribir << ", round " << vuelta);
      if (!sobrescribir) sql("DELETE FROM CalculosDeComisionesMensuales");
      std::barrier juntos(2);
      // Both results start as Fallido, so a station that never connects cannot pass for one that
      // generated the month.
      R r[2] = {R::Fallido, R::Fallido};
      QString motivos[2];
      std::thread hilos[2];
      for (int i = 0; i < 2; ++i)
        hilos[i] = std::thread([&, i] {
          QSqlDatabase q;
          QString nombre, error;
          bool abierta;
          {
            // The lock covers only the opening. Held until the barrier, it would keep the other
            // thread from connecting, and both would wait forever.
            const std::lock_guard<std::mutex> turno(estacion_en_hilo::turnoConexiones());
            abierta = diaria_.Conectar(q, nombre, error);
          }
          if (!abierta) {
            motivos[i] = error;
            // A station that could not open leaves the barrier for good, so the other one is not
            // left waiting for it.
            juntos.arrive_and_drop();
          } else {
            clsDB db;
            db.Conexion(q);
            // Both stations wait here with their connections open, so that neither finishes its
            // run before the other has started.
            juntos.arrive_and_wait();
            CalculoComisionesMensuales c(db);
            qint32 n = 0;
            // Each station stamps its own day, the 10th or the 11th, which is how the count of
            // distinct dates below tells a mixture from a single run.
            r[i] = c.Generar(mes("C1", 2026, 10, QDateTime(QDate(2026, 12, 10 + i), QTime(10, vuelta))), sobrescribir,
                             n);
            motivos[i] = c.UltimoError();
            db.Conexion(QSqlDatabase());
            q.close();
          }
          // Qt wants no handle left on a connection when it is removed: clsDB has let go of its
          // own above, and this drops the last one.
          q = QSqlDatabase();
          const std::lock_guard<std::mutex> turno(estacion_en_hilo::turnoConexiones());
          QSqlDatabase::removeDatabase(nombre);
        });
      for (std::thread& h : hilos) h.join();
      // Read only after both joins, since the threads write these results without a lock.
      const int hechos = int(r[0] == R::Hecho) + int(r[1] == R::Hecho);
      if (sobrescribir) {
        // Both replace the month, one after the other.
        EXPECT_GE(hechos, 1) << motivos[0].toStdString() << " / " << motivos[1].toStdString();
      } else {
        // The second one finds the first one's rows and leaves them.
        EXPECT_EQ(hechos, 1) << motivos[0].toStdString() << " / " << motivos[1].toStdString();
        // The station that did not store the month must have been turned away by the rows it
        // found; a Fallido, as from a lock error, does not pass.
        for (const R x : r) EXPECT_TRUE(x == R::Hecho || x == R::GeneradoPorOtraEstacion);
      }
      // CLI-A has 200 x 0.05 + 100 x 0.02 = 12, and CLI-B 100 x 0.05 = 5. Two runs stored side by
      // side would repeat these lines.
      EXPECT_EQ(calculos(), (QStringList{QStringLiteral("C1|2026|10|CLI-A|COMISION A|300|12"),
                                         QStringLiteral("C1|2026|10|CLI-A|COMISION B|200|20"),
                                         QStringLiteral("C1|2026|10|CLI-B|COMISION A|100|5"),
                                         QStringLiteral("C1|2026|10|CLI-B|COMISION B|100|10")}));
      // One run's rows, never a mixture.
      EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(DISTINCT FechaGeneracion) FROM CalculosDeComisionesMensuales")),
                QStringList{QStringLiteral("1")});
    }
  }
}

TEST_P(CalculoMensual, LaListaMuestraTodasLasCompaniasYSeEliminaLoListado) {
  venta(1, "C1", "CLI-A", "2026-10-05 12:00:00", {"IT1:200:0"});
  venta(2, "C2", "CLI-A", "2026-10-05 12:00:00", {"IT1:100:0"});
  venta(3, "C1", "CLI-B", "2025-12-05 12:00:00", {"IT2:100:0"});
  venta(4, "C2", "CLI-B", "2026-02-05 12:00:00", {"IT2:100:0"});
  ASSERT_EQ(generar(mes("C1", 2025, 12, QDateTime(QDate(2026, 1, 2), QTime(8, 0))), false), R::Hecho);
  ASSERT_EQ(generar(mes("C2", 2026, 2, QDateTime(QDate(2026, 3, 2), QTime(8, 0))), false), R::Hecho);
  ASSERT_EQ(generar(mes("C1", 2026, 10, QDateTime(QDate(2026, 11, 2), QTime(8, 0))), false), R::Hecho);
  ASSERT_EQ(generar(mes("C2", 2026, 10, QDateTime(QDate(2026, 11, 3), QTime(8, 0))), false), R::Hecho);
  // Rows of another kind are not listed for customers.
  sql("INSERT INTO CalculosDeComisionesMensuales (idCompania, TipoBeneficiario, Sobre, CodigoBeneficiario, Anno, Mes, "
      "Concepto, FechaGeneracion, Fecha) VALUES ('C1', 0, 0, 'DEF', 2027, 1, 'VENDEDOR A', '2027-02-01 00:00:00', "
      "'2027-01-01 00:00:00')");

  CalculoComisionesMensuales c(estacion_);
  QList<CalculoMensualListado> lista;
  // The seller's row is dated after all the others, so it would stand out in the list if the kind
  // were not filtered.
  ASSERT_TRUE(c.ListarCalculos(2, 0, lista));
  QStringList vistos;
  for (const CalculoMensualListado& l : lista)
    vistos << QStringLiteral("%1|%2|%3|%4|%5").arg(l.idCompania).arg(l.Anno).arg(l.Mes).arg(l.Concepto, l.GeneradoPor);
  // The entries go from the newest FechaGeneracion to the oldest, and by concept within a run. The
  // later steps pick entries by position, so a change of order here also changes what they delete.
  EXPECT_EQ(vistos, (QStringList{
                        QStringLiteral("C2|2026|10|COMISION A|ANA"), QStringLiteral("C2|2026|10|COMISION B|ANA"),
                        QStringLiteral("C1|2026|10|COMISION A|ANA"), QStringLiteral("C1|2026|10|COMISION B|ANA"),
                        QStringLiteral("C2|2026|2|COMISION A|ANA"), QStringLiteral("C1|2025|12|COMISION A|ANA"),
                    }));

  // C1's October "COMISION A" goes; the same month of C2 and C1's other
  // concept stay.
  const CalculoMensualListado elegido = lista[2];
  bool existe = false;
  ASSERT_TRUE(c.ExisteCalculo(elegido, existe));
  EXPECT_TRUE(existe);
  qint32 n = 0;
  ASSERT_TRUE(c.EliminarCalculo(elegido, n));
  EXPECT_EQ(n, 1);
  ASSERT_TRUE(c.ExisteCalculo(elegido, existe));
  EXPECT_FALSE(existe);
  EXPECT_EQ(calculos(QStringLiteral("Anno = 2026 AND Mes = 10")),
            (QStringList{QStringLiteral("C1|2026|10|CLI-A|COMISION B|200|20"),
                         QStringLiteral("C2|2026|10|CLI-A|COMISION A|100|5"),
                         QStringLiteral("C2|2026|10|CLI-A|COMISION B|100|10")}));
  // Listed before another station replaced the month: nothing of the new
  // run goes.
  const CalculoMensualListado viejo = lista[0];
  ASSERT_EQ(generar(mes("C2", 2026, 10, QDateTime(QDate(2026, 11, 20), QTime(8, 0))), true), R::Hecho);
  // The entry still carries 3 November while the stored rows now carry 20 November, so nothing
  // matches. The call succeeds all the same: true means that the deletion ran, and only n tells
  // whether rows went.
  ASSERT_TRUE(c.EliminarCalculo(viejo, n));
  EXPECT_EQ(n, 0);
  EXPECT_EQ(cuantos(QStringLiteral("idCompania = 'C2' AND Mes = 10")), 2);
}

TEST(CalculoMensualReglas, MesAnteriorCombinacionYListado) {
  struct Caso {
    QDate hoy;
    int anno, mes;
  };
  // January must step back to December of the year before, and 31 March must give February, which
  // has no day 31.
  for (const Caso& c : {Caso{QDate(2027, 1, 15), 2026, 12}, Caso{QDate(2026, 1, 1), 2025, 12},
                        Caso{QDate(2026, 3, 31), 2026, 2}, Caso{QDate(2026, 12, 1), 2026, 11}}) {
    qint32 anno = 0, mes = 0;
    CalculoComisionesMensuales::MesAnterior(c.hoy, anno, mes);
    EXPECT_EQ(anno, c.anno) << c.hoy.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(mes, c.mes) << c.hoy.toString(Qt::ISODate).toStdString();
  }
  // Of the four kinds of beneficiary tried with Sobre 0, only 2, the customers, is calculated.
  for (int b = 0; b < 4; ++b)
    EXPECT_EQ(CalculoComisionesMensuales::CombinacionCalculada(b, 0), b == 2) << b;
  EXPECT_EQ(CalculoComisionesMensuales::CombinacionParametros(2, 0), QStringLiteral("20"));

  CalculoMensualListado l;
  l.idCompania = QStringLiteral("C1");
  l.TipoBeneficiario = 2;
  l.Sobre = 0;
  l.Anno = 2026;
  l.Mes = 10;
  l.Concepto = QStringLiteral("COMISION A");
  l.GeneradoPor = QStringLiteral("ANA");
  // The 450 milliseconds are there on purpose, for the last check of this test.
  l.FechaGeneracion = QDateTime(QDate(2026, 11, 2), QTime(8, 5, 9, 450));
  const IServicioReportes::Solicitud s =
      CalculoComisionesMensuales::SolicitudListado(l, QStringLiteral("EMP-1"), QStringLiteral("Listado"));
  EXPECT_EQ(s.Numero, 27);
  EXPECT_EQ(s.Titulo, QStringLiteral("Listado"));
  // The parameters are compared as name, type and value, in order of name whatever the case. EMP-1
  // arrives as idPersonal, apart from GeneradoPor, which names who made the run.
  EXPECT_EQ(ValoresReporte(s.Parametros),
            (QStringList{"Anno:Entero=2026", "Concepto:Codigo=COMISION A", "FechaGeneracion:Fecha=2026-11-02 08:05:09",
                         "GeneradoPor:Codigo=ANA", "idCompania:Codigo=C1", "idPersonal:Codigo=EMP-1", "Mes:Entero=10",
                         "Sobre:Entero=0", "TipoBeneficiario:Entero=2"}));
  // The text compared above stops at the seconds and would hide a leftover .450, so the
  // milliseconds are checked on the date itself.
  EXPECT_EQ(s.Parametros.LeerFecha(QStringLiteral("FechaGeneracion")).time().msec(), 0) << "to the second, as stored";
}

VELMORA_EN_CADA_MOTOR(CalculoMensual);

}  // namespace
