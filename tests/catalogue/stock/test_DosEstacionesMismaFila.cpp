// Two stations making the same stock row at once, each on its own
// connection: the first holds its new row inside its open transaction while
// the second reads "missing", inserts, waits on the first's lock and meets a
// duplicate key once the first commits. A duplicate key on an "insert when
// missing" means the row exists: the second station reads it back and goes
// on, on both engines, for the on-hand row, the unit's row of an inventory
// and the lot row.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "EstacionEnHilo.h"
#include "PruebaCantidades.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "stock/CapasInventario.h"
#include "stock/ExistenciasInventario.h"
#include "stock/UnidadesInventario.h"

namespace {

using Rutina = std::function<bool(clsDB&)>;

struct Caso {
  const char* caso;
  Rutina rutina;
  const char* fila;  // FROM ... WHERE of the row both make
};

class DosEstacionesPrueba : public PruebaCantidades {
 protected:
  // Station A (this connection) makes the row inside a transaction and
  // keeps it open; station B runs the same routine meanwhile, in a
  // transaction of its own when asked, and A commits once B is waiting.
  bool segundaEstacion(const Rutina& rutina, bool enTransaccion, QString* error) {
    EXPECT_TRUE(db_.vBeginTrans());
    EXPECT_TRUE(rutina(db_));
    std::atomic<bool> empezo{false};
    bool ok = false;
    EstacionEnHilo b;
    b.Lanzar(base(), [&](clsDB& otra) {
      bool transaccion = !enTransaccion || otra.vBeginTrans();
      if (enTransaccion && transaccion) {
        // A posting has read its document before it reaches the stock rows:
        // its transaction's view of the data dates from then.
        clsRecordset rs;
        transaccion = otra.AbrirRs(rs, QStringLiteral("SELECT COUNT(*) AS N FROM Items"));
      }
      empezo = true;
      ok = transaccion && rutina(otra);
      if (!ok) *error = otra.UltimoError().text();
      if (enTransaccion && transaccion) ok = (ok ? otra.vCommitTrans(false) : (otra.vRollBackTrans(), false)) && ok;
    });
    while (!empezo.load()) std::this_thread::yield();
    // Long enough for B to read and to block on A's row.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(db_.vCommitTrans(false));
    b.Esperar();
    return ok;
  }

  std::vector<Caso> casos() {
    return {
        {"on-hand row",
         [](clsDB& d) {
           qint32 tipo = -1;
           QString unidad = QStringLiteral("KG");
           Monto cantidad(9);
           // The row is there with nothing on hand.
           return ExistenciasInventario(d).RegistroExistenciaOK(QStringLiteral("A"), QStringLiteral("TIENDA"), tipo,
                                                                unidad, QStringLiteral("DEF"), QStringLiteral("DEF"),
                                                                cantidad) &&
                  cantidad == Monto() && tipo == 0;
         },
         "Cantidades WHERE Inv = 'DEF' AND idDeposito = 'TIENDA' AND idItem = 'A' AND idUnidad = 'KG' AND "
         "ItemCapaCodigo = 'DEF'"},
        {"unit row of an inventory",
         [](clsDB& d) {
           qint32 multiplicador = 6;
           return UnidadesInventario(d).AsegurarUnidadItem(QStringLiteral("A"), QStringLiteral("CAJA"),
                                                           QStringLiteral("INV2"), multiplicador);
         },
         "ItemsUnidadesInv WHERE Inv = 'INV2' AND idItem = 'A' AND idUnidad = 'CAJA'"},
        {"every unit of the item in an inventory",
         [](clsDB& d) {
           QString inv = QStringLiteral("INV2");
           return UnidadesInventario(d).CompletarUnidadesInv(QStringLiteral("B"), inv);
         },
         "ItemsUnidadesInv WHERE Inv = 'INV2' AND idItem = 'B' AND idUnidad = 'UND'"},
        {"lot row",
         [](clsDB& d) {
           QString capa = QStringLiteral("L7");
           return CapasInventario(d).CompletarCapa(QStringLiteral("A"), QStringLiteral("DEF"), QStringLiteral("UND"),
                                                   capa) &&
                  capa == QLatin1String("L7");
         },
         "ItemsUnidadesInvCapas WHERE Inv = 'DEF' AND idItem = 'A' AND idUnidad = 'UND' AND ItemCapaCodigo = 'L7' "
         "AND CapaBarcode IS NOT NULL"},
    };
  }

};

TEST_P(DosEstacionesPrueba, SinTransaccionPropiaLaSegundaLeeLaFilaDeLaPrimera) {
  for (const Caso& c : casos()) {
    SCOPED_TRACE(c.caso);
    QString error;
    EXPECT_TRUE(segundaEstacion(c.rutina, false, &error)) << error.toStdString();
    EXPECT_EQ(cuantos(QString::fromLatin1(c.fila)), 1);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  // The lot's unit rows of the inventory were made once too.
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = 'A'")), 3);
}

TEST_P(DosEstacionesPrueba, DentroDeSuPropiaTransaccionLaSegundaLeeLaFilaDeLaPrimera) {
  // SQLite lets one station write at a time: a transaction that read before
  // another committed cannot write at all and its document starts again, so
  // the duplicate key is met there only outside a transaction (above).
  // MariaDB's transaction keeps the snapshot of its first read: the row the
  // duplicate key stands for must be read past it.
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "one writer at a time";
  for (const Caso& c : casos()) {
    SCOPED_TRACE(c.caso);
    QString error;
    EXPECT_TRUE(segundaEstacion(c.rutina, true, &error)) << error.toStdString();
    EXPECT_EQ(cuantos(QString::fromLatin1(c.fila)), 1);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DosEstacionesPrueba);
