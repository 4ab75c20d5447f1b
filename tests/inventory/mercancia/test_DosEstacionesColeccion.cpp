// Goods collections posted from two stations at once and from a station
// killed in the middle of its posting, on each engine: the merged line
// leaves as one quantity, one station has the stock and the other writes
// nothing, and a killed station leaves nothing behind.
#include <gtest/gtest.h>

#include <barrier>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaMercanciaDB.h"

namespace {

class DosEstacionesColeccion : public PruebaMercanciaDB {
 protected:
  // An exit of 4 of A typed as 3 and 1, merged into one line.
  static void salidaDeCuatro(clsRenglonESInventario& c) {
    for (const char* cant : {"3", "1"}) {
      DatosLineaMercancia d = linea("A", cant, "10", "0", false);
      bool condensar = true;
      c.Agregar(d, condensar);
    }
  }
  QString foto() {
    QString t;
    for (const char* consulta :
         {"SELECT idItem, ItemCapaCodigo, Cantidad FROM Cantidades ORDER BY idItem, ItemCapaCodigo",
          "SELECT idEgreso, MovimientoRealizado FROM EgresoMercancia ORDER BY idEgreso",
          "SELECT idIngreso, MovimientoRealizado FROM IngresoMercancia ORDER BY idIngreso",
          "SELECT Tipo, idItem, Cant FROM MovimientoInventario_A ORDER BY idMovimientoInventario"}) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QString::fromLatin1(consulta))) << consulta;
      while (q.next())
        for (int i = 0; i < 3; ++i) t += q.value(i).toString() + QLatin1Char('|');
      t += QStringLiteral("; ");
    }
    return t;
  }
};

TEST_P(DosEstacionesColeccion, DosSalidasDeLoQueSoloAlcanzaParaUna) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A'"));
    std::barrier juntos(2);
    bool ok[2] = {false, false};
    QString error[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      clsRenglonESInventario c(impuestoGeneral(), std::make_shared<ConsultasMercanciaDB>(otra, QStringLiteral("DEF")),
                               QStringLiteral("DEF"));
      salidaDeCuatro(c);
      juntos.arrive_and_wait();
      ok[i] = postear(otra, c, false, error[i]);
    });
    EXPECT_EQ(int(ok[0]) + int(ok[1]), 1) << error[0].toStdString() << " / " << error[1].toStdString();
    EXPECT_EQ(stock("A"), 1.0);
  }
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), 3);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 1 AND Cant = 4")), 3);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 3);
}

// Killed at each step of the posting of an exit with an entry line of
// another lot: nothing stays; killed after its commit, all of it stays.
TEST_P(DosEstacionesColeccion, EstacionMuertaEnCadaPasoDelPosteo) {
  const QString antes = foto();
  const QString despues = QStringLiteral("tras el commit");
  QStringList pasos = PosteoEntradaSalida::Pasos();
  pasos << despues;
  for (const QString& paso : pasos) {
    SCOPED_TRACE(paso.toStdString());
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      clsRenglonESInventario c(impuestoGeneral(), std::make_shared<ConsultasMercanciaDB>(db, QStringLiteral("DEF")),
                               QStringLiteral("DEF"));
      salidaDeCuatro(c);
      DatosLineaMercancia b = linea("B", "2", "7.5", "0", true, "L9");
      bool condensar = true;
      c.Agregar(b, condensar);
      QString error;
      const bool ok = postear(db, c, false, error, [&](const QString& p) {
        if (p == paso) detenerse();
        return true;
      });
      if (ok && paso == despues) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (paso != despues) {
      EXPECT_EQ(foto(), antes);
    }
  }
  EXPECT_EQ(stock("A"), 1.0);
  EXPECT_EQ(stock("B", "L9"), 2.0);
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia WHERE MovimientoRealizado = 1")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia WHERE MovimientoRealizado = 1")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 2);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DosEstacionesColeccion);
