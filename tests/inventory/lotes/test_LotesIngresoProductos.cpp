// The batch store on each engine: a batch opened, read into and closed
// with its count, the guarded changes that keep a closed batch closed, the
// inventory a batch belongs to, the per-item products a goods entry takes,
// and two stations on one batch.
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>

#include "EstacionEnHilo.h"
#include "PruebaLotes.h"
#include "IdentificadoresReales.h"

namespace {

// Adds nothing to the base fixture; it gives these tests a suite of their own to be run per
// engine. The helpers lote, estado and lecturas come from PruebaLotes.
class LotesIngreso : public PruebaLotes {};

using Estado = LotesIngresoProductos::Estado;
using Cierre = LotesIngresoProductos::Cierre;

TEST_P(LotesIngreso, UnLoteSeAbreRecibeLecturasYSeCierraConSuCuenta) {
  LotesIngresoProductos l(db_, QStringLiteral("DEF"), reales::Estacion(1));
  const qint32 id = l.CrearLote();
  ASSERT_GT(id, 0);
  // The first digit drops from 1 to 0 when the batch closes, and the number after the slash is the
  // stored count: 0 while open, the number of detail rows once closed.
  EXPECT_EQ(estado(id), QStringLiteral("101/0"));
  EXPECT_EQ(l.EstadoLote(id), Estado::EnConteo);
  EXPECT_EQ(valor(QStringLiteral("SELECT idEstacion FROM IngresoProductos WHERE idIngresoProductos = %1").arg(id)),
            reales::Estacion(1));
  // A is read twice on purpose: a repeated item adds another row instead of raising a quantity,
  // which is why the closing reports 3 and not 2.
  for (const char* i : {"A", "A", "K"}) EXPECT_TRUE(l.AgregarLectura(id, QString::fromLatin1(i)));
  EXPECT_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM IngresoProductos_Detalle WHERE idIngresoProductos = %1")
                      .arg(id))
                .toDouble(),
            3.0);
  qint32 renglones = 0;
  EXPECT_EQ(l.CerrarLote(id, &renglones), Cierre::Cerrado);
  EXPECT_EQ(renglones, 3);
  EXPECT_EQ(estado(id), QStringLiteral("001/3"));
  EXPECT_FALSE(valor(QStringLiteral("SELECT FechaFin FROM IngresoProductos WHERE idIngresoProductos = %1").arg(id))
                   .isNull());
  EXPECT_EQ(l.EstadoLote(id), Estado::EnEspera);
  // The list must have its one entry before the next lines index it.
  ASSERT_EQ(l.LotesEnEspera().size(), 1);
  EXPECT_EQ(l.LotesEnEspera()[0].Estacion, QStringLiteral("Recepción"));
  EXPECT_EQ(l.LotesEnEspera()[0].Renglones, 3);
}

TEST_P(LotesIngreso, UnLoteCerradoNoRecibeMasLecturasNiSeCierraDosVeces) {
  LotesIngresoProductos l(db_, QStringLiteral("DEF"), reales::Estacion(1));
  // By default the helper leaves the batch closed and in DEF; passing true keeps it open, and the
  // further arguments choose inventory and station.
  const qint32 id = lote({QStringLiteral("A")});
  EXPECT_FALSE(l.AgregarLectura(id, QStringLiteral("B")));
  // The refused read must leave no row behind, not merely return false.
  EXPECT_EQ(lecturas(id), 1);
  EXPECT_EQ(l.CerrarLote(id), Cierre::NoAbierto);
  EXPECT_EQ(estado(id), QStringLiteral("001/1"));
  // Taken by an entry: neither reads nor a closing touch it.
  sql(QStringLiteral("UPDATE IngresoProductos SET Entregado = 1, EnConteo = 1 WHERE idIngresoProductos = %1").arg(id));
  // The update above sets EnConteo again together with Entregado, so the refusal has to look at
  // Entregado as well and cannot rest on the counting flag alone.
  EXPECT_FALSE(l.AgregarLectura(id, QStringLiteral("B")));
  EXPECT_EQ(l.CerrarLote(id), Cierre::NoAbierto);
  EXPECT_EQ(l.EstadoLote(id), Estado::Entregado);
  EXPECT_FALSE(l.AgregarLectura(9999, QStringLiteral("A")));
  EXPECT_EQ(l.EstadoLote(9999), Estado::NoExiste);
}

TEST_P(LotesIngreso, SoloSeVenLosLotesDelInventarioActual) {
  const qint32 propio = lote({QStringLiteral("A")});
  const qint32 ajeno = lote({QStringLiteral("A")}, false, QStringLiteral("INV2"));
  const qint32 abiertoAjeno = lote({QStringLiteral("B")}, true, QStringLiteral("INV2"));
  LotesIngresoProductos l(db_, QStringLiteral("DEF"), reales::Estacion(1));
  ASSERT_EQ(l.LotesEnEspera().size(), 1);
  EXPECT_EQ(l.LotesEnEspera()[0].id, propio);
  // A batch of another inventory gives the same answer as an id that does not exist.
  EXPECT_EQ(l.EstadoLote(ajeno), Estado::NoExiste);
  EXPECT_FALSE(l.AgregarLectura(abiertoAjeno, QStringLiteral("A")));
  EXPECT_EQ(l.CerrarLote(abiertoAjeno), Cierre::NoAbierto);
  // The foreign batch is still open with its count unwritten: the refused closing changed nothing.
  EXPECT_EQ(estado(abiertoAjeno), QStringLiteral("101/0"));
  bool ok = false;
  EXPECT_TRUE(l.TotalesLote(ajeno, ok).isEmpty());
  EXPECT_TRUE(l.LotesAbiertos(false).isEmpty());
  const QString sql = l.SQLSeleccionLotes();
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, sql));
  ASSERT_FALSE(rs.Eof());
  // The selection query returns the batch id under the name Codigo; the own batch is its first row
  // and there is no second.
  EXPECT_EQ(rs.Entero(QStringLiteral("Codigo")), propio);
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
}

TEST_P(LotesIngreso, LosLotesAbiertosDeEstaEstacion) {
  const qint32 mio = lote({QStringLiteral("A")}, true);
  lote({QStringLiteral("A")}, true, QStringLiteral("DEF"), reales::Estacion(2));
  lote({QStringLiteral("A")});
  LotesIngresoProductos l(db_, QStringLiteral("DEF"), reales::Estacion(1));
  // With true the list is limited to the station the object was built with, leaving one batch.
  // With false it also takes the open one of station 2, giving two; the closed batch appears in
  // neither.
  ASSERT_EQ(l.LotesAbiertos(true).size(), 1);
  EXPECT_EQ(l.LotesAbiertos(true)[0].id, mio);
  EXPECT_EQ(l.LotesAbiertos(false).size(), 2);
}

struct CasoTotales {
  const char* nombre;
  QStringList lecturas;
  // Reads whose quantity is not 1: their position and quantity.
  QList<QPair<int, const char*>> cantidades;
  // "item=quantity[*]" in order, * marking a line that asks for serials.
  QStringList esperado;
};

TEST_P(LotesIngreso, TotalesPorItem) {
  // K is replaced by its components, 2 of A and 0.5 of B per unit. In the first case three K and
  // one A give A = 3 x 2 + 1 = 7 and B = 3 x 0.5 = 1.5. The serialised S stays as its own line,
  // and services drop out.
  const CasoTotales casos[] = {
      {"compuesto y simple", {"K", "A", "K", "K"}, {}, {"A=7", "B=1.5"}},
      {"serializado se conserva", {"S", "A", "S"}, {}, {"S=2*", "A=1"}},
      {"solo serializados", {"S"}, {}, {"S=1*"}},
      {"servicio fuera", {"SRV", "A"}, {}, {"A=1"}},
      {"minusculas suman al mismo", {"A", "a"}, {}, {"A=2"}},
      // 3 x (0.5 x 0.3333) = 0.49995: rounded once, not per read (0.4998).
      {"producto exacto", {"K", "K", "K"}, {{0, "0.3333"}, {1, "0.3333"}, {2, "0.3333"}}, {"A=1.9998", "B=0.5"}},
      {"vacio", {}, {}, {}},
  };
  for (const CasoTotales& c : casos) {
    SCOPED_TRACE(c.nombre);
    const qint32 id = lote(c.lecturas);
    // The position is added to the lowest detail id of the batch, so this relies on the rows of
    // one batch having consecutive ids. The quantity goes into the SQL as text and keeps its exact
    // decimals.
    for (const auto& [pos, cant] : c.cantidades)
      sql(QStringLiteral("UPDATE IngresoProductos_Detalle SET Cantidad = %1 WHERE idIngresoProductosDetalle = (SELECT "
                         "MIN(idIngresoProductosDetalle) FROM IngresoProductos_Detalle WHERE idIngresoProductos = %2) "
                         "+ %3")
              .arg(QString::fromLatin1(cant))
              .arg(id)
              .arg(pos));
    LotesIngresoProductos l(db_, QStringLiteral("DEF"), reales::Estacion(1));
    // Starts false so that success has to be reported by TotalesLote, also for the empty batch,
    // where an empty list alone could not be told from a failure.
    bool ok = false;
    QStringList r;
    for (const auto& t : l.TotalesLote(id, ok))
      r << t.idItem + QLatin1Char('=') + t.Cantidad.toString() + (t.RequiereSeriales ? QStringLiteral("*") : QString());
    EXPECT_TRUE(ok);
    EXPECT_EQ(r, c.esperado);
  }
}

TEST_P(LotesIngreso, DosEstacionesCierranElMismoLoteYSoloUnaLoLogra) {
  // Repeated because which station wins, and how closely the two closings overlap, can differ from
  // one round to the next.
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const qint32 id = lote({QStringLiteral("A"), QStringLiteral("B")}, true);
    std::barrier juntos(2);
    // Both start as Fallo, so a station that did not get to store its result would break the
    // counts below.
    Cierre r[2] = {Cierre::Fallo, Cierre::Fallo};
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      LotesIngresoProductos l(otra, QStringLiteral("DEF"), i == 0 ? reales::Estacion(1) : reales::Estacion(2));
      // Each station has its own connection and builds its store first; the barrier then releases
      // both at once, so the closings compete.
      juntos.arrive_and_wait();
      r[i] = l.CerrarLote(id);
    });
    EXPECT_EQ(int(r[0] == Cierre::Cerrado) + int(r[1] == Cierre::Cerrado), 1);
    // The loser must learn that the batch was no longer open; a Fallo from the collision would not
    // do.
    EXPECT_EQ(int(r[0] == Cierre::NoAbierto) + int(r[1] == Cierre::NoAbierto), 1);
    EXPECT_EQ(estado(id), QStringLiteral("001/2"));
  }
}

// One station scans while another closes the batch: every read it was told
// was stored is in the batch, the count written is the rows stored, and no
// read lands after the closing.
TEST_P(LotesIngreso, UnaEstacionLeeMientrasOtraCierra) {
  const qint32 id = lote({}, true);
  // Atomic because the scanning thread raises the counters while the closing thread reads them.
  std::atomic<int> guardadas{0};
  std::atomic<int> rechazadas{0};
  std::barrier juntos(2);
  EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
    LotesIngresoProductos l(otra, QStringLiteral("DEF"), reales::Estacion(1));
    juntos.arrive_and_wait();
    if (i == 0) {
      // The conditional picks the counter itself, and the ++ outside the parentheses raises the
      // one picked. Scanning goes on after the closing, so the later reads are counted as refused.
      for (int n = 0; n < 40; ++n) (l.AgregarLectura(id, QStringLiteral("A")) ? guardadas : rechazadas)++;
    } else {
      while (guardadas.load() < 5 && guardadas.load() + rechazadas.load() < 40) std::this_thread::yield();
      // The wait above lets at least five reads in before closing. Its second condition ends it
      // once all 40 attempts are over, so it cannot spin for ever if too few are accepted.
      EXPECT_EQ(l.CerrarLote(id), Cierre::Cerrado);
    }
  });
  EXPECT_EQ(lecturas(id), guardadas.load());
  // The count written by the closing must match the reads reported as stored. A read slipping in
  // after the count was taken would make the two differ.
  EXPECT_EQ(estado(id), QStringLiteral("001/%1").arg(guardadas.load()));
  EXPECT_EQ(guardadas.load() + rechazadas.load(), 40);
}

// A TEST_P body does not run until its suite is instantiated, so the tests above depend on this
// line.
VELMORA_EN_CADA_MOTOR(LotesIngreso);

}  // namespace
