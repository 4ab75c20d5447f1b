// One run of a generation-window builder: its question on the caller's
// thread, then its rows on a worker with a connection of its own (the
// station's login), committed when it gives the run's id back and rolled
// back when it gives none or is cancelled; its progress, result and errors
// back on the caller's thread; a run whose object goes carries on and ends
// by itself.
#include <QSignalSpy>

#include "PruebaVentanaTemporal.h"
#include "busqueda/TrabajosEnSegundoPlano.h"
#include "computed/clsReporteTemporal.h"
#include "computed/EjecucionReporteTemporal.h"

namespace {

class EjecucionReporte : public PruebaVentanaTemporal {
 protected:
  EjecucionReporteTemporal::Peticion peticion(const QString& accion) {
    EjecucionReporteTemporal::Peticion p;
    p.Accion = accion;
    p.IdInstancia = clsReporteTemporal::NuevoGUID();
    p.TablaTemporal = QStringLiteral("rptTemporal_TablaPrecios");
    p.opciones.Mes = 4;
    p.opciones.Anno = 2026;
    p.Inventario = QStringLiteral("DEF");
    p.Compania = QStringLiteral("CIA");
    p.Ahora = QDateTime(QDate(2026, 5, 4), QTime(9, 0));
    return p;
  }
  // Runs it to the end; false when it did not end in time.
  bool correr(EjecucionReporteTemporal& e) {
    QSignalSpy fin(&e, &EjecucionReporteTemporal::Terminada);
    e.Iniciar();
    return fin.wait(20000) || fin.count() > 0;
  }
};

TEST_P(EjecucionReporte, CommitsOnAnIdAndRollsBackOtherwise) {
  const struct {
    const char* caso;
    bool devolverId;
    bool propia;
    bool guarda;
    int nivel;  // the transaction level the builder ran at
  } casos[] = {
      {"an id: committed", true, false, true, 1},
      {"no id: rolled back", false, false, false, 1},
      {"its own transaction: left to it", false, true, true, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto g = registrarDePrueba(QStringLiteral("prueba_commit"));
    g->devolverId = c.devolverId;
    g->propia = c.propia;
    g->errores = c.devolverId ? QStringList() : QStringList{QStringLiteral("falló")};
    EjecucionReporteTemporal e(estacion_);
    const auto p = peticion(QStringLiteral("prueba_commit"));
    ASSERT_TRUE(e.Preparar(*app_, p));
    ASSERT_TRUE(correr(e));
    EXPECT_EQ(g->nivelTransaccion, c.nivel);
    EXPECT_EQ(e.IdResultado(), c.devolverId ? p.IdInstancia : QString());
    EXPECT_EQ(filasDe(p.IdInstancia), c.guarda ? 1 : 0);
    EXPECT_EQ(e.Errores(), g->errores);
    EXPECT_EQ(e.Descriptor(), g->descriptor);
    EXPECT_FALSE(e.EnCurso());
  }
}

TEST_P(EjecucionReporte, RunsOnTheWorkersOwnConnectionWithTheAnswersOfItsQuestion) {
  auto g = registrarDePrueba(QStringLiteral("prueba_hilo"));
  EjecucionReporteTemporal e(estacion_);
  const auto p = peticion(QStringLiteral("prueba_hilo"));
  ASSERT_TRUE(e.Preparar(*app_, p));
  EXPECT_EQ(g->preparados.load(), 1);  // asked on this thread, before anything runs
  EXPECT_EQ(g->ejecutados.load(), 0);
  QStringList titulos;
  QList<QList<int>> barras;
  QObject::connect(&e, &EjecucionReporteTemporal::Titulo, [&](const QString& t) {
    EXPECT_EQ(QThread::currentThread(), qApp->thread());
    titulos << t;
  });
  QObject::connect(&e, &EjecucionReporteTemporal::PrenderProgreso, [&](int a, int b, int c) { barras << QList<int>{a, b, c}; });
  ASSERT_TRUE(correr(e));
  EXPECT_NE(g->hilo, qApp->thread());
  EXPECT_NE(g->db, &estacion_);
  EXPECT_EQ(g->eleccion, QStringLiteral("ELEGIDA"));
  EXPECT_EQ(g->idInstancia, p.IdInstancia);
  EXPECT_EQ(g->tabla, p.TablaTemporal);
  EXPECT_EQ(g->inventario, QStringLiteral("DEF"));
  EXPECT_EQ(g->compania, QStringLiteral("CIA"));
  EXPECT_EQ(g->opciones.Mes, 4);
  EXPECT_EQ(g->opciones.Anno, 2026);
  EXPECT_EQ(titulos, QStringList{QStringLiteral("Paso de prueba")});
  EXPECT_EQ(barras, (QList<QList<int>>{{0, 10, 0}}));
  if (motor() == MotorPrueba::MariaDB) {
    // The station's daily login, on a session of its own.
    EXPECT_TRUE(g->usuario.startsWith(QStringLiteral("ventana_"))) << g->usuario.toStdString();
    EXPECT_NE(g->sesion, estacion_.IdSesionServidor());
  }
  EXPECT_EQ(e.IdResultado(), p.IdInstancia);
}

TEST_P(EjecucionReporte, ADeclinedQuestionOrAnUnknownActionRunsNothing) {
  auto g = registrarDePrueba(QStringLiteral("prueba_pregunta"));
  g->preparar = false;
  EjecucionReporteTemporal e(estacion_);
  EXPECT_FALSE(e.Preparar(*app_, peticion(QStringLiteral("prueba_pregunta"))));
  EXPECT_FALSE(e.Preparada());
  e.Iniciar();
  QTest::qWait(50);
  EXPECT_EQ(g->ejecutados.load(), 0);
  EjecucionReporteTemporal otra(estacion_);
  EXPECT_FALSE(otra.Preparar(*app_, peticion(QStringLiteral("ninguna_registrada"))));
}

TEST_P(EjecucionReporte, ACancelledRunRollsBackEvenWhenTheBuilderGivesItsId) {
  for (const bool esperaCancelar : {true, false}) {
    SCOPED_TRACE(esperaCancelar ? "stops at Cancelar" : "ignores it and gives its id");
    auto g = registrarDePrueba(QStringLiteral("prueba_cancelar"));
    g->esperar = true;
    EjecucionReporteTemporal e(estacion_);
    const auto p = peticion(QStringLiteral("prueba_cancelar"));
    ASSERT_TRUE(e.Preparar(*app_, p));
    QSignalSpy fin(&e, &EjecucionReporteTemporal::Terminada);
    e.Iniciar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->escrito.load(); }, 20000));
    EXPECT_TRUE(e.EnCurso());
    if (esperaCancelar) {
      e.Cancelar();
    } else {
      // Cancelled as the builder finishes: its rows go all the same.
      g->esperar = false;
      e.Cancelar();
      g->soltar = true;
    }
    ASSERT_TRUE(fin.wait(20000) || fin.count() > 0);
    EXPECT_TRUE(e.Cancelada());
    EXPECT_TRUE(e.IdResultado().isEmpty());
    EXPECT_EQ(filasDe(p.IdInstancia), 0);
  }
}

TEST_P(EjecucionReporte, ARunWhoseObjectGoesEndsByItselfAndKeepsNothingHalfDone) {
  auto g = registrarDePrueba(QStringLiteral("prueba_fin"));
  g->esperar = true;
  const auto p = peticion(QStringLiteral("prueba_fin"));
  {
    auto e = std::make_unique<EjecucionReporteTemporal>(estacion_);
    ASSERT_TRUE(e->Preparar(*app_, p));
    e->Iniciar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->escrito.load(); }, 20000));
    e.reset();
  }
  // The builder still runs; let it finish and the process's end waits for it.
  g->soltar = true;
  TrabajosEnSegundoPlano::Esperar();
  QTest::qWait(20);  // its word to the gone object is dropped
  EXPECT_EQ(filasDe(p.IdInstancia), 1) << "it gave its id: the run was committed by itself";
}

VELMORA_EN_CADA_MOTOR(EjecucionReporte);

}  // namespace
