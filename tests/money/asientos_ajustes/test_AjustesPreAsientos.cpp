// Balancing a period's entries and numbering them by date, on each engine:
// only rounding reaches the first inexact line, the rest stays and is
// listed; renumbering moves lines with their entries, is whole or nothing
// when it fails or its station is killed, and leaves other periods alone.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <atomic>

#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "asientos/GeneradorPreAsientos.h"

namespace {

// Runs GeneradorPreAsientos over small periods written straight into the tables, then reads them
// back as short texts to compare. AjustarDecimales is tested for what it moves into an inexact
// line and what it lists as out of balance, ReordenarAsientos for the numbers it gives by date.
// Each line's concept keeps the entry and line number it was created with, which is how a line is
// followed through a renumbering. A second period beside the tested one shows whether a step
// reaches too far. The last tests stop, kill or double the station that renumbers.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class AjustesPreAsientos : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base only ends the base's own SetUp, so it must be looked
    // for here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    periodo(periodo_);
    periodo(otro_);
  }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // The five key values in the column order shared by the three INSERTs below, quoted where they
  // are text, so they can be put in as one piece.
  QString clave(const typePreAsiento& p) const {
    return QStringLiteral("'%1', '%2', %3, %4, %5")
        .arg(p.idCompania, p.InstanciaDB)
        .arg(p.Anno)
        .arg(p.Mes)
        .arg(p.Quincena);
  }
  void periodo(const typePreAsiento& p) {
    sql(QStringLiteral("INSERT INTO PreAsientosContables (idCompania, "
                       "InstanciaDB, Anno, Mes, Quincena) VALUES (") +
        clave(p) + QLatin1Char(')'));
  }
  void asiento(qint32 n, int dia, const typePreAsiento* p = nullptr) {
    // The day is padded to two digits for the date literal: 3 becomes 2026-03-03. An entry must be
    // written before its lines, and its period before it.
    sql(QStringLiteral("INSERT INTO PreAsientosContablesDetalle (idCompania, "
                       "InstanciaDB, Anno, Mes, Quincena, "
                       "NumeroAsiento, FechaAsiento) VALUES (%1, %2, "
                       "'2026-03-%3 00:00:00')")
            .arg(clave(p ? *p : periodo_), QString::number(n), QStringLiteral("%1").arg(dia, 2, 10, QLatin1Char('0'))));
  }
  void linea(qint32 n, qint32 sub, int direccion, bool exacto, const char* monto, const typePreAsiento* p = nullptr) {
    sql(QStringLiteral("INSERT INTO PreAsientosContablesDetalleAsientos "
                       "(idCompania, InstanciaDB, Anno, Mes, "
                       "Quincena, NumeroAsiento, NumeroSubAsiento, "
                       "DireccionFlujo, Exacto, TotalMonto, Concepto) "
                       "VALUES (%1, %2, %3, %4, %5, %6, 'L%2.%3')")
            .arg(clave(p ? *p : periodo_), QString::number(n), QString::number(sub), QString::number(direccion),
                 exacto ? QStringLiteral("1") : QStringLiteral("0"), QLatin1String(monto)));
  }
  // Every line of the period: entry/line concept amount rounding.
  QString lineas(const typePreAsiento* p = nullptr) {
    const typePreAsiento& x = p ? *p : periodo_;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT NumeroAsiento, NumeroSubAsiento, "
                                      "Concepto, TotalMonto, Redondeo FROM "
                                      "PreAsientosContablesDetalleAsientos "
                                      "WHERE idCompania = '%1' AND Anno = %2 "
                                      "AND Mes = %3 AND Quincena = %4 ORDER BY "
                                      "NumeroAsiento, NumeroSubAsiento")
                           .arg(x.idCompania)
                           .arg(x.Anno)
                           .arg(x.Mes)
                           .arg(x.Quincena)));
    QStringList r;
    while (q.next()) {
      const auto red = Monto::desdeVariant(q.value(4));
      // A Null Redondeo adds nothing to the text, while a stored one adds its amount, as in "1/2
      // L1.2 60.01 r0.01". An untouched line can thus be told from an adjusted one, and red is
      // only dereferenced when there is a value.
      r << QStringLiteral("%1/%2 %3 %4%5")
               .arg(q.value(0).toInt())
               .arg(q.value(1).toInt())
               .arg(q.value(2).toString(), Monto::desdeVariant(q.value(3))->toString(),
                    q.value(4).isNull() ? QString() : QStringLiteral(" r") + red->toString());
    }
    return r.join(QStringLiteral("; "));
  }
  QString asientos(const typePreAsiento* p = nullptr) {
    const typePreAsiento& x = p ? *p : periodo_;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT NumeroAsiento, FechaAsiento FROM "
                                      "PreAsientosContablesDetalle WHERE "
                                      "idCompania = '%1' AND Anno = %2 AND Mes "
                                      "= %3 AND Quincena = %4 ORDER BY "
                                      "NumeroAsiento")
                           .arg(x.idCompania)
                           .arg(x.Anno)
                           .arg(x.Mes)
                           .arg(x.Quincena)));
    QStringList r;
    while (q.next()) r << QStringLiteral("%1@%2").arg(q.value(0).toInt()).arg(q.value(1).toDateTime().date().day());
    // Number and day of the month, in number order: "1@1 2@3" is entry 1 on the 1st and entry 2 on
    // the 3rd.
    return r.join(QLatin1Char(' '));
  }
  // The example entries and their lines: 5 of the 3rd, 7 of the 1st, 2 of the
  // 3rd, generated in that order of numbers 2, 5, 7.
  void ejemploDeOrden() {
    asiento(5, 3);
    asiento(7, 1);
    asiento(2, 3);
    linea(5, 1, 0, true, "10");
    linea(5, 2, 1, true, "10");
    // Entry 7 has a single line and does not balance, so the example also shows that renumbering
    // does not ask for balanced entries.
    linea(7, 1, 0, true, "70");
    linea(2, 1, 0, true, "20");
    linea(2, 2, 1, true, "20");
  }

  typePreAsiento periodo_{QStringLiteral("C1"), QStringLiteral("PRINCIPAL"), 2026, 3, 1};
  // Same company and InstanciaDB as periodo_, so only the month and the fortnight keep the two
  // apart.
  typePreAsiento otro_{QStringLiteral("C1"), QStringLiteral("PRINCIPAL"), 2026, 2, 2};
};

// The difference is side 0 less side 1, and the inexact line takes it whole or not at all. In
// "falta un céntimo" 100 less 99.99 leaves 0.01, so 60 becomes 60.01. In "mayor que el redondeo"
// 0.04 is over the 0.03 that three lines allow, so nothing moves. In "quedaría negativa" the
// difference of -0.02 is within the limit, but 0.01 would drop to -0.01, so the entry is listed
// instead.
TEST_P(AjustesPreAsientos, CuadraSoloElRedondeoEnLaPrimeraLineaInexacta) {
  // Entry number, its lines (side, exact, amount), what the lines hold
  // afterwards and whether the entry is left listed out of balance.
  struct Linea {
    int direccion;
    bool exacto;
    const char* monto;
  };
  const struct {
    const char* nombre;
    std::vector<Linea> lineas;
    // Written without the "1/1 " that starts each line in lineas(), which the expression in the
    // check strips off.
    const char* despues;
    bool descuadrado;
  } casos[] = {
      {"exacto", {{0, true, "100"}, {1, true, "100"}}, "L1.1 100; L1.2 100", false},
      {"cuadrado con inexacta",
       {{0, true, "100"}, {1, false, "60"}, {1, true, "40"}},
       "L1.1 100; L1.2 60; L1.3 40",
       false},
      {"falta un céntimo",
       {{0, true, "100"}, {1, false, "60"}, {1, true, "39.99"}},
       "L1.1 100; L1.2 60.01 r0.01; L1.3 39.99",
       false},
      {"sobra un céntimo",
       {{0, true, "100"}, {1, false, "60"}, {1, true, "40.01"}},
       "L1.1 100; L1.2 59.99 r-0.01; L1.3 40.01",
       false},
      // The first inexact line by number takes it, not the larger one.
      {"dos inexactas",
       {{0, true, "100"}, {1, true, "10"}, {1, false, "30"}, {1, false, "59.98"}},
       "L1.1 100; L1.2 10; L1.3 30.02 r0.02; L1.4 59.98",
       false},
      // Up to one unit of the last decimal per line: 3 lines, 0.03.
      {"tope",
       {{0, true, "100"}, {1, false, "60"}, {1, true, "39.97"}},
       "L1.1 100; L1.2 60.03 r0.03; L1.3 39.97",
       false},
      {"mayor que el redondeo",
       {{0, true, "100"}, {1, false, "60"}, {1, true, "39.96"}},
       "L1.1 100; L1.2 60; L1.3 39.96",
       true},
      {"cobro con billetes", {{0, true, "150"}, {1, false, "100"}}, "L1.1 150; L1.2 100", true},
      {"quedaría negativa",
       {{0, true, "0.01"}, {1, false, "0.01"}, {1, true, "0.02"}},
       "L1.1 0.01; L1.2 0.01; L1.3 0.02",
       true},
      {"sólo exactas", {{0, true, "100"}, {1, true, "99.99"}}, "L1.1 100; L1.2 99.99", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case uses entry 1 and numbers its lines from 1 again, so the entry of the case before
    // must be gone, and its lines with it.
    sql(QStringLiteral("DELETE FROM PreAsientosContablesDetalle"));
    asiento(1, 2);
    qint32 sub = 0;
    for (const auto& l : c.lineas) linea(1, ++sub, l.direccion, l.exacto, l.monto);
    GeneradorPreAsientos g(db_, periodo_);
    ASSERT_TRUE(g.AjustarDecimales()) << g.Motivo().toStdString();
    // The lines by concept and amount.
    EXPECT_EQ(lineas().remove(QRegularExpression(QStringLiteral("\\b1/\\d+ "))), QString::fromUtf8(c.despues));
    // An ASSERT, because front() is read next and needs a list that is not empty.
    ASSERT_EQ(g.AsientosDescuadrados().size(), c.descuadrado ? 1 : 0);
    if (c.descuadrado) {
      EXPECT_EQ(g.AsientosDescuadrados().front().NumeroAsiento, 1);
    }
  }
}

// Entry 2 cannot be balanced and stands between two that can, so entry 3 shows that the work goes
// on after it. The other period holds an entry 1 short by the same 0.01, which would be adjusted
// too if the step looked at the entry number alone.
TEST_P(AjustesPreAsientos, CuadraCadaAsientoDelPeriodoYNingunoDeOtro) {
  asiento(1, 2);
  linea(1, 1, 0, true, "100");
  linea(1, 2, 1, false, "99.99");
  asiento(2, 4);
  linea(2, 1, 0, true, "50");
  linea(2, 2, 1, true, "10");
  asiento(3, 5);
  linea(3, 1, 0, true, "10");
  linea(3, 2, 1, false, "9.99");
  asiento(1, 20, &otro_);
  linea(1, 1, 0, true, "100", &otro_);
  linea(1, 2, 1, false, "99.99", &otro_);
  GeneradorPreAsientos g(db_, periodo_);
  ASSERT_TRUE(g.AjustarDecimales());
  EXPECT_EQ(lineas(), QStringLiteral("1/1 L1.1 100; 1/2 L1.2 100 r0.01; 2/1 "
                                     "L2.1 50; 2/2 L2.2 10; 3/1 L3.1 10; "
                                     "3/2 L3.2 10 r0.01"));
  ASSERT_EQ(g.AsientosDescuadrados().size(), 1);
  EXPECT_EQ(g.AsientosDescuadrados().front().NumeroAsiento, 2);
  // Side 0 less side 1: 50 - 10 = 40, far over the rounding and with no inexact line to take it.
  EXPECT_EQ(g.AsientosDescuadrados().front().Diferencia, M("40"));
  EXPECT_EQ(lineas(&otro_), QStringLiteral("1/1 L1.1 100; 1/2 L1.2 99.99"));
}

TEST_P(AjustesPreAsientos, UnPeriodoVacioSeCuadraYSeReordena) {
  GeneradorPreAsientos g(db_, periodo_);
  EXPECT_TRUE(g.AjustarDecimales());
  EXPECT_TRUE(g.AsientosDescuadrados().isEmpty());
  EXPECT_TRUE(g.ReordenarAsientos()) << g.Motivo().toStdString();
}

TEST_P(AjustesPreAsientos, SinLaTablaElCuadreFallaConSuMotivo) {
  // An empty period is a success in the test above, so a query that fails must not be taken for
  // one that finds no lines.
  sql(QStringLiteral("DROP TABLE PreAsientosContablesDetalleAsientos"));
  GeneradorPreAsientos g(db_, periodo_);
  EXPECT_FALSE(g.AjustarDecimales());
  EXPECT_FALSE(g.Motivo().isEmpty());
}

TEST_P(AjustesPreAsientos, ReordenaPorFechaYLasLineasSiguenASuAsiento) {
  ejemploDeOrden();
  asiento(1, 1, &otro_);
  // The gap between 1 and 4 is deliberate: a renumbering that reached this period would turn the 4
  // into a 2.
  asiento(4, 16, &otro_);
  GeneradorPreAsientos g(db_, periodo_);
  ASSERT_TRUE(g.ReordenarAsientos()) << g.Motivo().toStdString();
  // The entry of the 1st first, then those of the 3rd in their old order:
  // 7 -> 1, 2 -> 2, 5 -> 3.
  EXPECT_EQ(asientos(), QStringLiteral("1@1 2@3 3@3"));
  EXPECT_EQ(lineas(), QStringLiteral("1/1 L7.1 70; 2/1 L2.1 20; 2/2 L2.2 20; 3/1 L5.1 10; 3/2 L5.2 10"));
  EXPECT_EQ(asientos(&otro_), QStringLiteral("1@1 4@16"));
  // Again: the order stands.
  ASSERT_TRUE(g.ReordenarAsientos());
  EXPECT_EQ(asientos(), QStringLiteral("1@1 2@3 3@3"));
}

TEST_P(AjustesPreAsientos, ReordenaMuchosAsientosSinChocar) {
  // 60 entries generated with numbers 1..60 on scattered days; each one's
  // line names it, so its place can be checked against the rule.
  QList<std::pair<int, int>> esperado;  // (day, old number)
  for (int n = 1; n <= 60; ++n) {
    // 7 and 15 share no factor, so the 60 entries fall four to each day from 1 to 15. Day 1 gets
    // 15, 30, 45 and 60, which become 1 to 4 while the old 1 to 4 are still in use, so new numbers
    // collide with old ones unless the change allows for it.
    const int dia = (n * 7) % 15 + 1;
    asiento(n, dia);
    linea(n, 1, 0, true, "1");
    esperado.append({dia, n});
  }
  // Pairs sort by day and then by old number, the same rule the generator must follow for entries
  // of one day.
  std::sort(esperado.begin(), esperado.end());
  GeneradorPreAsientos g(db_, periodo_);
  ASSERT_TRUE(g.ReordenarAsientos()) << g.Motivo().toStdString();
  QStringList r;
  for (int i = 0; i < esperado.size(); ++i) r << QStringLiteral("%1/1 L%2.1 1").arg(i + 1).arg(esperado[i].second);
  EXPECT_EQ(lineas(), r.join(QStringLiteral("; ")));
}

TEST_P(AjustesPreAsientos, UnFalloAlReordenarConservaLosNumerosGenerados) {
  ejemploDeOrden();
  const QString antes = lineas();
  GeneradorPreAsientos g(db_, periodo_);
  // A false from this hook makes the renumbering fail at that point, without needing a database
  // error.
  g.AntesDeRenumerar = [] { return false; };
  EXPECT_FALSE(g.ReordenarAsientos());
  EXPECT_TRUE(g.Motivo().contains(QString::fromUtf8("conservan la numeración"))) << g.Motivo().toStdString();
  EXPECT_EQ(lineas(), antes);
  EXPECT_EQ(asientos(), QStringLiteral("2@3 5@3 7@1"));
}

TEST_P(AjustesPreAsientos, UnaEstacionMuertaAlReordenarDejaElPeriodoComoEstabaOEntero) {
  ejemploDeOrden();
  const QString antes = lineas();
  {
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      GeneradorPreAsientos g(db, periodo_);
      // The station stops inside ReordenarAsientos, before anything is committed, and is killed
      // there; the period must then read as it was generated.
      g.AntesDeRenumerar = [&] {
        detenerse();
        return true;
      };
      g.ReordenarAsientos();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
  }
  EXPECT_EQ(lineas(), antes);
  EXPECT_EQ(asientos(), QStringLiteral("2@3 5@3 7@1"));
  // Killed once it has committed: the period is wholly renumbered.
  {
    // This station works on the same period the dead one was changing, so it also shows that
    // nothing left behind blocks a later renumbering.
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      GeneradorPreAsientos g(db, periodo_);
      // Stops only after a successful return, so the kill comes when the new numbers are already
      // stored and must not undo them.
      if (g.ReordenarAsientos()) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
  }
  EXPECT_EQ(lineas(), QStringLiteral("1/1 L7.1 70; 2/1 L2.1 20; 2/2 L2.2 20; 3/1 L5.1 10; 3/2 L5.2 10"));
}

TEST_P(AjustesPreAsientos, DosEstacionesReordenanElMismoPeriodoALaVez) {
  QList<std::pair<int, int>> esperado;  // (day, old number)
  for (int n = 1; n <= 40; ++n) {
    asiento(n, (n * 7) % 15 + 1);
    linea(n, 1, 0, true, "1");
    esperado.append({(n * 7) % 15 + 1, n});
  }
  std::sort(esperado.begin(), esperado.end());
  QStringList r;
  for (int i = 0; i < esperado.size(); ++i) r << QStringLiteral("%1/1 L%2.1 1").arg(i + 1).arg(esperado[i].second);
  // Both stations count from their own thread, hence the atomic.
  std::atomic<int> hechas{0};
  EstacionesALaVez(base(), 2, [&](int, clsDB& db) {
    // A generator for each station on the connection it is handed, so the two meet only in the
    // database.
    GeneradorPreAsientos g(db, periodo_);
    if (g.ReordenarAsientos()) ++hechas;
  });
  // Both renumber in turn, and the second finds the order made: the
  // result is one whole numbering by date.
  EXPECT_EQ(hechas.load(), 2);
  EXPECT_EQ(lineas(), r.join(QStringLiteral("; ")));
}

// TEST_P bodies run only once their suite is instantiated, so without this line none of the tests
// above would be executed.
VELMORA_EN_CADA_MOTOR(AjustesPreAsientos);

}  // namespace
