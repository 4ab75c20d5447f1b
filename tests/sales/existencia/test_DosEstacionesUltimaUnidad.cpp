// What users fear of a posting's stock, on each engine: two stations
// selling the last unit at the same time (one wins, the other is refused
// with the reason and the stock never goes below zero), two selling short
// an article that has no stock row yet (one row, both taken), and a station
// killed in the middle of its posting (the others find the stock as it was
// and can post).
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
#include "PruebaExistenciaVenta.h"
#include "existencia/DescuentoInventarioVenta.h"

namespace {

class DosEstaciones : public PruebaExistenciaVenta {
 protected:
  void SetUp() override {
    PruebaExistenciaVenta::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1 WHERE idItem IN ('A', 'X') AND idUnidad = 'UND' AND "
                       "ItemCapaCodigo = 'DEF'"));
    // No box to break: the last unit is the last.
    sql(QStringLiteral("DELETE FROM Cantidades WHERE idUnidad = 'CAJA'"));
  }

  struct Resultado {
    bool ok = false;
    QString motivo;
    qint32 renglon = 0;
  };

  // One station's whole posting on its own connection: begin, discount,
  // commit or roll back. `listo` is called once the discount is done and
  // before the commit.
  Resultado estacion(clsDB& db, const LineaVenta& l, const std::function<void()>& listo = {}) {
    Resultado r;
    clsRenglonFactura renglones;
    agregar(renglones, l);
    if (!db.vBeginTrans()) {
      r.motivo = QStringLiteral("sin transacción");
      return r;
    }
    DescuentoInventarioVenta d(renglones, db, contexto_);
    r.ok = d.DescontarInventario(true, false, false);
    r.motivo = d.Motivo();
    r.renglon = renglones.ErrorRenglonCantidad;
    if (listo) listo();
    if (r.ok)
      r.ok = db.vCommitTrans(false);
    else
      db.vRollBackTrans();
    return r;
  }
};

TEST_P(DosEstaciones, LaUltimaUnidadLaVendeUnaSola) {
  const struct {
    const char* caso;
    LineaVenta linea;
    const char* item;  // whose last unit it is
  } casos[] = {{"article", linea("A", "1"), "A"}, {"component of a composite", compuesto("1", {{"X", "1"}}), "X"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // This station has taken the unit and not yet committed when the other
    // one posts; it commits while the other waits on the row (or, on
    // SQLite, has already been turned away).
    std::atomic<bool> empezo{false};
    Resultado b;
    EstacionEnHilo otra;
    const Resultado a = estacion(db_, c.linea, [&] {
      otra.Lanzar(base(), [&](clsDB& db) {
        empezo = true;
        b = estacion(db, c.linea);
      });
      while (!empezo.load()) std::this_thread::yield();
      // Long enough for the other to reach the row and wait on it.
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    });
    otra.Esperar();
    EXPECT_TRUE(a.ok) << a.motivo.toStdString();
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.renglon, 1);
    EXPECT_FALSE(b.motivo.isEmpty());
    EXPECT_EQ(stock(c.item), 0);
    EXPECT_TRUE(mensajes_.preguntas().empty());
  }
}

TEST_P(DosEstaciones, DosALaVezUnaGana) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1 WHERE idItem = 'A' AND ItemCapaCodigo = 'DEF'"));
    std::barrier juntos(2);
    Resultado r[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      juntos.arrive_and_wait();
      r[i] = estacion(otra, linea("A", "1"));
    });
    EXPECT_EQ(int(r[0].ok) + int(r[1].ok), 1) << r[0].motivo.toStdString() << " / " << r[1].motivo.toStdString();
    EXPECT_EQ(stock("A"), 0);
  }
}

// An article never entered into the warehouse, sold at two stations at once
// by cashiers who may sell it short unasked: its one row is made by
// whichever comes first and both sales take from it (a posting the server
// undid for the other runs again, as the sale's posting runs it).
TEST_P(DosEstaciones, UnArticuloSinFilaDosALaVez) {
  item(QStringLiteral("V"));
  unidad(QStringLiteral("V"), QStringLiteral("UND"), true);
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    sql(QStringLiteral("DELETE FROM Cantidades WHERE idItem = 'V'"));
    std::barrier juntos(2);
    bool ok[2] = {false, false};
    QString motivo[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      juntos.arrive_and_wait();
      ok[i] = otra.EjecutarTransaccion(
                  [&] {
                    clsRenglonFactura renglones(nullptr, {true, true});
                    agregar(renglones, linea("V", "1"));
                    DescuentoInventarioVenta d(renglones, otra, contexto_);
                    const bool hecho = d.DescontarInventario(true, false, false);
                    motivo[i] = d.Motivo();
                    return hecho;
                  },
                  4) == clsDB::FinTransaccion::Confirmada;
    });
    EXPECT_TRUE(ok[0]) << motivo[0].toStdString();
    EXPECT_TRUE(ok[1]) << motivo[1].toStdString();
    EXPECT_EQ(stock("V"), -2);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Cantidades WHERE idItem = 'V'")).toInt(), 1);
  }
}

// A station that dies (kill -9) with the stock taken and not committed:
// the stock stays as it was and another station posts the same sale.
TEST_P(DosEstaciones, EstacionMuertaAMitadDelAsiento) {
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem IN ('A', 'X') AND ItemCapaCodigo = 'DEF'"));
  // V was never stocked: the row its line makes goes with the station.
  item(QStringLiteral("V"));
  unidad(QStringLiteral("V"), QStringLiteral("UND"), true);
  const QString antes = foto();
  EstacionMatable muerta;
  ASSERT_TRUE(muerta.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
    clsRenglonFactura renglones(nullptr, {true, true});
    agregar(renglones, linea("A", "3"));
    agregar(renglones, linea("V", "1"));
    agregar(renglones, compuesto("2"));
    agregar(renglones, tallas("2", {1, 1}));
    if (db.vBeginTrans() &&
        DescuentoInventarioVenta(renglones, db, contexto_).DescontarInventario(true, false, false))
      detenerse();
  }));
  // The station had taken all of it and stood before its commit.
  ASSERT_TRUE(muerta.MatarAlDetenerse());

  EXPECT_EQ(foto(), antes);
  const Resultado otra = estacion(db_, linea("A", "3"));
  EXPECT_TRUE(otra.ok) << otra.motivo.toStdString();
  EXPECT_EQ(stock("A"), 2);
  EXPECT_EQ(stock("X"), 5);
  EXPECT_EQ(stock("V"), -1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DosEstaciones);
