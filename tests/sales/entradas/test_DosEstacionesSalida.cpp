// What users fear of a goods exit, on each engine: two stations taking the
// last unit at once (one has it, the other is refused and the stock never
// goes below zero), and a station killed in the middle of its posting at
// each step (the others find everything as it was and can post). And of
// two entries of the same rows at once: neither loses what it brought.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>

#include <atomic>
#include <barrier>
#include <chrono>
#include <thread>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaEntradas.h"

namespace {

class DosEstacionesSalida : public PruebaEntradas {
 protected:
  void SetUp() override {
    PruebaEntradas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1 WHERE idItem = 'A'"));
  }

  struct Resultado {
    bool ok = false;
    QString error;
  };

  // One station's exit of the last unit, on the station's connection.
  Resultado salidaEn(clsDB& otra, const std::function<void()>& antes) {
    return documentoEn(otra, documento(false, {renglon("A", "1", false)}), antes);
  }
  Resultado documentoEn(clsDB& otra, DocumentoEntradaSalida d, const std::function<void()>& antes) {
    Resultado r;
    antes();
    r.ok = validarEn(otra, d, r.error, {});
    return r;
  }
};

TEST_P(DosEstacionesSalida, DosALaVezUnaSolaSeLlevaLaUltimaUnidad) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1 WHERE idItem = 'A'"));
    std::barrier juntos(2);
    Resultado r[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) { r[i] = salidaEn(otra, [&] { juntos.arrive_and_wait(); }); });
    EXPECT_EQ(int(r[0].ok) + int(r[1].ok), 1) << r[0].error.toStdString() << " / " << r[1].error.toStdString();
    EXPECT_FALSE((r[0].ok ? r[1] : r[0]).error.isEmpty());
    EXPECT_EQ(stock("A"), 0);
  }
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia WHERE MovimientoRealizado = 1")), 3);
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), 3);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 1")), 3);
}

// Two exits of the same articles with their lines in opposite orders: the
// rows are taken in one order, so neither station is turned away.
TEST_P(DosEstacionesSalida, LineasEnOrdenCruzadoNoSeTrabanEntreSi) {
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 20 WHERE idItem IN ('A', 'T')"));
  for (int vuelta = 0; vuelta < 5; ++vuelta) {
    SCOPED_TRACE(vuelta);
    std::barrier juntos(2);
    Resultado r[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      const DocumentoEntradaSalida d =
          i == 0 ? documento(false, {renglon("A", "1", false), renglon("T", "1", false)})
                 : documento(false, {renglon("T", "1", false), renglon("A", "1", false)});
      r[i] = documentoEn(otra, d, [&] { juntos.arrive_and_wait(); });
    });
    EXPECT_TRUE(r[0].ok) << r[0].error.toStdString();
    EXPECT_TRUE(r[1].ok) << r[1].error.toStdString();
  }
  EXPECT_EQ(stock("A"), 10);
  EXPECT_EQ(stock("T"), 10);
}

// Two entries of the same rows at once, their lines in crossed orders and
// one row met twice by the first: both post, the rows take all of it, and
// no two ledger rows of an article saw the same balance.
TEST_P(DosEstacionesSalida, DosEntradasALaVezNoPierdenLoQueTraen) {
  constexpr int kVueltas = 3;
  for (int vuelta = 0; vuelta < kVueltas; ++vuelta) {
    SCOPED_TRACE(vuelta);
    std::barrier juntos(2);
    Resultado r[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      const DocumentoEntradaSalida d =
          i == 0 ? documento(true, {renglon("A", "1", true), renglon("B", "2", true), renglon("A", "3", true)})
                 : documento(true, {renglon("B", "5", true), renglon("A", "2", true)});
      r[i] = documentoEn(otra, d, [&] { juntos.arrive_and_wait(); });
    });
    EXPECT_TRUE(r[0].ok) << r[0].error.toStdString();
    EXPECT_TRUE(r[1].ok) << r[1].error.toStdString();
  }
  EXPECT_EQ(stock("A"), 1 + kVueltas * 6);
  EXPECT_EQ(stock("B"), kVueltas * 7);
  for (const char* i : {"A", "B"}) {
    SCOPED_TRACE(i);
    const QString donde = QStringLiteral("FROM MovimientoInventario_A WHERE Tipo = 0 AND idItem = '%1'").arg(QLatin1String(i));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(DISTINCT SaldoExistencia) ") + donde).toInt(),
              valor(QStringLiteral("SELECT COUNT(*) ") + donde).toInt());
    EXPECT_EQ(valor(QStringLiteral("SELECT MAX(SaldoExistencia) ") + donde).toDouble(), stock(i));
  }
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia WHERE MovimientoRealizado = 1")), 2 * kVueltas);
}

// The first station has taken the unit and stands before its commit when
// the second one posts: the second waits on the row (or is turned away) and
// never takes a unit that is gone.
TEST_P(DosEstacionesSalida, LaSegundaNoTomaLoQueLaPrimeraYaTomo) {
  std::atomic<bool> empezo{false};
  Resultado b;
  EstacionEnHilo otra;
  DocumentoEntradaSalida d = documento(false, {renglon("A", "1", false)});
  QString error;
  const bool a = validar(d, error, [&](const QString& paso) {
    if (paso == QStringLiteral("commit")) {
      otra.Lanzar(base(), [&](clsDB& db) { b = salidaEn(db, [&] { empezo = true; }); });
      while (!empezo.load()) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return true;
  });
  otra.Esperar();
  EXPECT_TRUE(a) << error.toStdString();
  EXPECT_FALSE(b.ok);
  EXPECT_FALSE(b.error.isEmpty());
  EXPECT_EQ(stock("A"), 0);
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), 1);
}

// A station killed (kill -9) at each step of its transaction, the exit and
// its companion entry written up to there: nothing of it stays, and the
// same document posts afterwards. Killed right after its commit, all of it
// stays, once.
TEST_P(DosEstacionesSalida, EstacionMuertaEnCadaPaso) {
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A'"));
  const QString antes = foto();
  const QString despues = QStringLiteral("tras el commit");
  QStringList pasos = PosteoEntradaSalida::Pasos();
  pasos << despues;
  for (const QString& paso : pasos) {
    SCOPED_TRACE(paso.toStdString());
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      DocumentoEntradaSalida d = documento(false, {renglon("A", "3", false), renglon("B", "2", true)});
      QString error;
      const bool ok = validarEn(db, d, error, [&](const QString& p) {
        if (p == paso) detenerse();
        return true;
      });
      if (ok && paso == despues) detenerse();
    }));
    // The station stood at the step, its transaction open (or committed).
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (paso != despues) {
      EXPECT_EQ(foto(), antes);
    }
  }
  EXPECT_EQ(stock("A"), 2);
  EXPECT_EQ(stock("B"), 2);
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia WHERE MovimientoRealizado = 1")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia WHERE MovimientoRealizado = 1")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Valido = 1")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 2);
  // The stations go on posting on what the dead one left.
  DocumentoEntradaSalida d = documento(false, {renglon("A", "2", false), renglon("B", "2", true)});
  QString error;
  ASSERT_TRUE(validar(d, error)) << error.toStdString();
  EXPECT_EQ(stock("A"), 0);
  EXPECT_EQ(stock("B"), 4);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DosEstacionesSalida);
