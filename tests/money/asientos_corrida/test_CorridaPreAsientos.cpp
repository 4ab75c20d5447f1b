// The generation run of a period, on each engine: the log and the overall
// progress of a whole run, the period replaced by every run and numbered
// from 1 again, a failure at any step (or a doomed statement, or a step
// that throws) leaving the period exactly as it was, a period without
// movements, a failed renumbering that keeps what was committed, a station
// killed (kill -9) in the middle of the run or of the renumbering, and two
// stations generating one period at once.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <atomic>
#include <stdexcept>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaCorrida.h"

namespace {

using namespace pasos_prueba;

// The log a committed run should leave: three preparation lines, one line per step, then the
// commit and the renumbering. ObservadorGrabado starts a new line only for a text with a full
// stop, and the outcome is added to that same line, hence the join with line breaks.
QString logCompleto(const QStringList& pasos, bool reordenada = true) {
  QStringList l{QStringLiteral("Iniciar Transacción. ...OK"), QStringLiteral("Eliminar datos anteriores. ...OK"),
                QStringLiteral("Preparar nuevo encabezado. ...OK")};
  for (const QString& p : pasos) l << p + QStringLiteral(". ...OK");
  // The commit comes before the renumbering, so `reordenada` changes the last line alone: a failed
  // renumbering still follows a confirmed transaction.
  l << QStringLiteral("Finiquitando Transacción. ...OK")
    << QStringLiteral("Reordenando Cronológicamente.") + (reordenada ? QStringLiteral(" ...OK") : QStringLiteral(" ...ERROR"));
  return l.join(u'\n');
}

class Corrida : public PruebaCorrida {
 protected:
  // These texts must match the ones Diez gives its steps, or the expected log will not compare
  // equal.
  QStringList diezPasos() const {
    QStringList r;
    for (int i = 1; i <= 10; ++i) r << QStringLiteral("Paso %1").arg(i);
    return r;
  }
  // A station in a child process that generates the period with `pasos`
  // and stops (to be killed) where the steps call `detenerse`.
  void lanzar(EstacionMatable& e, const std::function<ListaPasosPreAsientos(std::function<void()>)>& pasos,
              const std::function<PasoReordenarPreAsientos(std::function<void()>)>& reordenar) {
    // The assertion returns from this helper only, so the calling test goes on and relies on its
    // own check of MatarAlDetenerse.
    ASSERT_TRUE(e.Lanzar(base(), [&](clsDB& dada, const std::function<void()>& detenerse) {
      auto cuerpo = [&](clsDB& db) {
        ObservadorGrabado o;
        // The result is dropped because the process is meant to die inside Ejecutar; the parent
        // judges the outcome from what the tables hold.
        CorridaPreAsientos(db, periodo_, pasos(detenerse), reordenar(detenerse)).Ejecutar(o);
      };
      // With a connection string the station opens its own connection, which on the server means
      // the daily login. If that fails, it returns without running a step, so `detenerse` is not
      // called.
      if (diaria_.isEmpty()) {
        cuerpo(dada);
        return;
      }
      QSqlDatabase q;
      if (!AperturaConexion::abrir(q, QStringLiteral("estacion_matable"), diaria_)) return;
      clsDB db;
      db.Conexion(q);
      cuerpo(db);
    }));
  }
};

TEST_P(Corrida, UnaCorridaEnteraEscribeElPeriodoYCuentaSusPasos) {
  ObservadorGrabado o;
  QString motivo;
  ASSERT_TRUE(correr(db_, Diez(QStringLiteral("A")), Invertir(), o, &motivo)) << motivo.toStdString();
  EXPECT_EQ(o.log, logCompleto(diezPasos()));
  // Two positions come before any step is done, one follows each of the ten steps and one closes
  // the run, 13 in all; the value stays at 11 once it gets there.
  EXPECT_EQ(o.posiciones, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11}));
  const QStringList h = huella();
  // One count row, ten entries at h[1] to h[10], and their twenty lines at h[11] to h[30].
  ASSERT_EQ(h.size(), 1 + 10 + 20);
  EXPECT_EQ(h[0], QStringLiteral("periodos 1"));
  // Ten entries numbered by the steps, then reversed by the renumbering.
  EXPECT_EQ(h[1], QStringLiteral("asiento 1 2026-02-16"));
  // Entry 10 is dated 16 + 10 % 10 = 16 February and becomes 10 + 1 - 10 = 1. Invertir updates the
  // entry table alone, so this also checks that the lines follow their entry to its new number.
  EXPECT_EQ(h[11], QStringLiteral("linea 1.1 0 100.0000 A 10"));
  EXPECT_EQ(h[12], QStringLiteral("linea 1.2 1 100.0000 A 10"));
  EXPECT_EQ(h[30], QStringLiteral("linea 10.2 1 100.0000 A 1"));
}

TEST_P(Corrida, GenerarDosVecesDejaSoloLaSegundaNumeradaDesdeUno) {
  ASSERT_TRUE(correr({Lineas(QStringLiteral("P"), 3, QStringLiteral("PRIMERA"))}));
  // The second run writes fewer entries than the first, so a leftover of the first would show up
  // as entry 3.
  ASSERT_TRUE(correr({Lineas(QStringLiteral("P"), 2, QStringLiteral("SEGUNDA"))}));
  EXPECT_EQ(huella(), QStringList({"periodos 1", "asiento 1 2026-02-17", "asiento 2 2026-02-18",
                                   "linea 1.1 0 100.0000 SEGUNDA 1", "linea 1.2 1 100.0000 SEGUNDA 1",
                                   "linea 2.1 0 100.0000 SEGUNDA 2", "linea 2.2 1 100.0000 SEGUNDA 2"}));
}

TEST_P(Corrida, UnPeriodoSinMovimientosTieneSuFilaYNingunAsiento) {
  ObservadorGrabado o;
  ListaPasosPreAsientos vacios;
  // A step that writes nothing still returns true, so the run commits and leaves the period's own
  // row; the empty mark is never used.
  for (int i = 0; i < 10; ++i) vacios.push_back(Lineas(QStringLiteral("Paso %1").arg(i + 1), 0, QString()));
  ASSERT_TRUE(correr(db_, vacios, Nada(), o));
  EXPECT_EQ(huella(), QStringList({"periodos 1"}));
}

TEST_P(Corrida, UnPasoQueFallaDejaElPeriodoComoEstaba) {
  ASSERT_TRUE(correr(Diez(QStringLiteral("ANTES"))));
  const QStringList antes = huella();
  // With `falla` at 0 no step has written yet, and the rollback still has to bring back the rows
  // deleted at the start.
  for (int falla = 0; falla < 10; ++falla) {
    SCOPED_TRACE(falla);
    ObservadorGrabado o;
    EXPECT_FALSE(correr(db_, Diez(QStringLiteral("DESPUES"), falla), Nada(), o));
    EXPECT_EQ(huella(), antes);
    // The same connection serves the next pass, whose transaction would be nested in any level
    // left open here.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    QStringList l{QStringLiteral("Iniciar Transacción. ...OK"), QStringLiteral("Eliminar datos anteriores. ...OK"),
                  QStringLiteral("Preparar nuevo encabezado. ...OK")};
    for (int i = 0; i < falla; ++i) l << QStringLiteral("Paso %1. ...OK").arg(i + 1);
    // The log ends at the cancellation: neither the commit nor the renumbering is announced after
    // a failed step.
    l << QStringLiteral("Paso %1. ...ERROR").arg(falla + 1) << QStringLiteral("Cancelando Transacción. ...OK");
    EXPECT_EQ(o.log, l.join(u'\n'));
    // Positions are shown only for the steps that succeeded.
    EXPECT_EQ(o.posiciones.size(), 2 + falla);
  }
}

TEST_P(Corrida, UnPasoQueLanzaOQueDejaLaTransaccionFallidaTambienDeshaceTodo) {
  ASSERT_TRUE(correr(Diez(QStringLiteral("ANTES"))));
  const QStringList antes = huella();
  // The explicit bool is needed because a body that only throws would be deduced as void, which
  // does not convert to a step's function.
  const PasoPreAsientos lanza{QStringLiteral("Lanza"), [](GeneradorPreAsientos&, qint32&) -> bool {
                                throw std::runtime_error("sin memoria");
                              }};
  // The step's own inner transaction was rolled back, which dooms the
  // run's, and the step calls itself done anyway.
  const PasoPreAsientos miente{QStringLiteral("Miente"), [](GeneradorPreAsientos& g, qint32&) {
                                 g.BaseDatos().vBeginTrans();
                                 g.BaseDatos().vRollBackTrans();
                                 return true;
                               }};
  for (const PasoPreAsientos& p : {lanza, miente}) {
    SCOPED_TRACE(p.Texto.toStdString());
    ObservadorGrabado o;
    QString motivo;
    // The first step writes two entries, so there is new work to undo as well as the old period to
    // restore.
    EXPECT_FALSE(correr(db_, {Lineas(QStringLiteral("Uno"), 2, QStringLiteral("DESPUES")), p}, Nada(), o, &motivo));
    EXPECT_FALSE(motivo.isEmpty());
    // The error has to fall on the step itself, even for the one that returned true, and not on a
    // later commit.
    EXPECT_TRUE(o.log.endsWith(p.Texto + QStringLiteral(". ...ERROR\nCancelando Transacción. ...OK")))
        << o.log.toStdString();
    EXPECT_EQ(huella(), antes);
  }
}

TEST_P(Corrida, UnReordenamientoFallidoDejaLoConfirmadoYLoDice) {
  ObservadorGrabado o;
  CorridaPreAsientos c(db_, periodo_, {Lineas(QStringLiteral("Paso 1"), 2, QStringLiteral("X"))},
                       [](GeneradorPreAsientos&) { return false; });
  // Ejecutar answers for the committed entries only, so a caller has to ask Reordenada() to learn
  // that the numbers were not put in order.
  EXPECT_TRUE(c.Ejecutar(o));
  EXPECT_FALSE(c.Reordenada());
  EXPECT_EQ(o.log, logCompleto({QStringLiteral("Paso 1")}, false));
  EXPECT_EQ(huella().size(), 1 + 2 + 4);
  // A renumbering that leaves its transaction open is rolled back.
  ObservadorGrabado o2;
  CorridaPreAsientos abierta(db_, periodo_, {Lineas(QStringLiteral("Paso 1"), 2, QStringLiteral("Y"))},
                             [](GeneradorPreAsientos& g) {
                               g.BaseDatos().vBeginTrans();
                               // The deletion makes the rollback visible: had it been kept, the
                               // final count of 1 + 2 + 4 rows could not hold.
                               g.BaseDatos().EjecutarSQL(QStringLiteral("DELETE FROM PreAsientosContablesDetalle"));
                               return true;
                             });
  EXPECT_TRUE(abierta.Ejecutar(o2));
  EXPECT_FALSE(abierta.Reordenada());
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(huella().size(), 1 + 2 + 4);
}

TEST_P(Corrida, UnaEstacionMatadaEnLaCorridaDejaElPeriodoComoEstaba) {
  for (bool habiaAntes : {false, true}) {
    SCOPED_TRACE(habiaAntes);
    // Clears what the previous pass left, so that the first case starts without the period and the
    // second with a full one.
    sql("DELETE FROM PreAsientosContables");
    if (habiaAntes) {
      ASSERT_TRUE(correr(Diez(QStringLiteral("ANTES"))));
    }
    const QStringList antes = huella();
    EstacionMatable e;
    lanzar(
        e,
        [](std::function<void()> detenerse) {
          ListaPasosPreAsientos p = Diez(QStringLiteral("MUERTA"));
          // Placed after five steps, so the station dies with five entries written but not
          // committed and five steps still to run.
          p.insert(p.begin() + 5, PasoPreAsientos{QStringLiteral("Detenerse"), [detenerse](GeneradorPreAsientos&, qint32&) {
                                                     detenerse();
                                                     return true;
                                                   }});
          return p;
        },
        [](std::function<void()>) { return Nada(); });
    // The kill has to come before the tables are read, since the station's transaction stays open
    // while it is stopped.
    ASSERT_TRUE(e.MatarAlDetenerse());
    EXPECT_EQ(huella(), antes);
    // The next run goes through.
    ASSERT_TRUE(correr(Diez(QStringLiteral("LUEGO"))));
    EXPECT_EQ(huella().size(), 1 + 10 + 20);
  }
}

TEST_P(Corrida, UnaEstacionMatadaAlReordenarDejaElPeriodoEnteroConSusNumeros) {
  EstacionMatable e;
  // Here the ten steps are already committed and the stop falls between Invertir's two updates,
  // when the numbers are negative inside its own open transaction.
  lanzar(
      e, [](std::function<void()>) { return Diez(QStringLiteral("G")); },
      [](std::function<void()> detenerse) { return Invertir(detenerse); });
  ASSERT_TRUE(e.MatarAlDetenerse());
  const QStringList h = huella();
  ASSERT_EQ(h.size(), 1 + 10 + 20);
  // The numbers the steps gave, none left negative.
  EXPECT_EQ(h[1], QStringLiteral("asiento 1 2026-02-17"));
  // Entry 1 still carries concept "G 1"; a completed reversal would show "G 10" here.
  EXPECT_EQ(h[11], QStringLiteral("linea 1.1 0 100.0000 G 1"));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM PreAsientosContablesDetalle WHERE NumeroAsiento <= 0").toInt(), 0);
}

TEST_P(Corrida, DosEstacionesQueGeneranElMismoPeriodoDejanUnResultadoEntero) {
  std::atomic<int> generadas{0};
  std::atomic<int> escribiendo{0};
  std::atomic<bool> ambasAdentro{false};
  // Each thread opens its own connection through enEstacion, because a Qt database connection may
  // be used only from the thread that created it.
  EnHilosALaVez(2, [&](int i) {
    enEstacion([&](clsDB& db) {
      const QString marca = QStringLiteral("ESTACION%1").arg(i);
      // Four entries with a pause of 150 ms after each keep the station inside for about 600 ms,
      // time enough for the other to overlap if nothing held it back.
      ListaPasosPreAsientos pasos{Lineas(QStringLiteral("Lento"), 4, marca, [&](int) {
        if (escribiendo.load() > 1) ambasAdentro = true;
        QThread::msleep(150);
      })};
      // The counter rises in the first step and falls in the last, so a station kept waiting
      // before its steps is not counted as inside.
      pasos.insert(pasos.begin(), PasoPreAsientos{QStringLiteral("Entrar"), [&](GeneradorPreAsientos&, qint32&) {
                                                    ++escribiendo;
                                                    return true;
                                                  }});
      pasos.push_back({QStringLiteral("Salir"), [&](GeneradorPreAsientos&, qint32&) {
                         --escribiendo;
                         return true;
                       }});
      ObservadorGrabado o;
      CorridaPreAsientos c(db, periodo_, pasos, Nada());
      // A run may fail because the other station holds the period; that is accepted as long as one
      // of them finishes.
      if (c.Ejecutar(o)) ++generadas;
    });
  });
  // At least one station generated; never both inside the period at once.
  EXPECT_GE(generadas.load(), 1);
  EXPECT_FALSE(ambasAdentro.load());
  const QStringList h = huella();
  ASSERT_EQ(h.size(), 1 + 4 + 8);
  // h[5] is the first line, after the count row and four entries. Split at spaces, "linea 1.1 0
  // 100.0000 <marca> 1" has the mark as field 4, and a second mark in any line would mean the two
  // runs were mixed.
  const QString marca = h[5].section(u' ', 4, 4);
  for (int i = 5; i < h.size(); ++i) EXPECT_EQ(h[i].section(u' ', 4, 4), marca) << h[i].toStdString();
}

VELMORA_EN_CADA_MOTOR(Corrida);

}  // namespace
