// The lock of a register that every writer of its money takes first: made
// from the register's movements the first time it is asked, raised only
// while the register is open, refused (and nothing written) on a closed
// one, and bound to the session's company and branch, on each engine.
#include <gtest/gtest.h>

#include <vector>

#include "FixtureCaja.h"
#include "caja/BloqueoCaja.h"
#include "caja/MovimientosCaja.h"
#include "pagos/clsRenglonFormaDePago.h"

namespace {

class Bloqueo : public PruebaCaja {
 protected:
  BloqueoCaja bloqueo() { return BloqueoCaja(db_, sesion_, cache_); }
  QString fila(const char* caja = "C1") {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT Abierta, RWVS FROM CajasEstado WHERE idCaja = '%1'").arg(QLatin1String(caja)));
    if (!q.next()) return QStringLiteral("none");
    return q.value(0).toString() + QLatin1Char('/') + q.value(1).toString();
  }
};

TEST_P(Bloqueo, SinFilaLaCajaSeLeeDeSusMovimientosYSoloAbiertaSeReserva) {
  struct Caso {
    std::vector<const char*> operaciones;
    bool abierta;
  };
  const Caso casos[] = {{{}, false},
                        {{"APERTURA"}, true},
                        {{"APERTURA", "", "CIERRE"}, false},
                        {{"APERTURA", "CIERRE", "APERTURA"}, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.operaciones.size());
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM CajasEstado");
    for (const char* op : c.operaciones) movimiento("C1", op);
    // Another branch's opening of the same register says nothing of it.
    movimiento("C1", "APERTURA", "DEF", "OTRA");
    const QString motivo = bloqueo().Tomar(QStringLiteral("C1"));
    if (c.abierta) {
      // Made closed, marked open (every change of the row moves its
      // counter), then raised by the writer.
      EXPECT_EQ(motivo, QString());
      EXPECT_EQ(fila(), QStringLiteral("1/2"));
      EXPECT_EQ(bloqueo().Tomar(QStringLiteral("C1")), QString());
      EXPECT_EQ(fila(), QStringLiteral("1/3"));
    } else {
      EXPECT_TRUE(motivo.startsWith(QStringLiteral("Caja Cerrada (C1)"))) << motivo.toStdString();
      EXPECT_EQ(fila(), QStringLiteral("0/0"));
    }
  }
}

TEST_P(Bloqueo, LaFilaMandaUnaVezHechaYAbrirOCerrarPideElContadorLeido) {
  movimiento("C1", "APERTURA");
  // Once made, the row is what every writer goes by.
  sql("INSERT INTO CajasEstado (idCompania, idSedeCompania, idCaja, Abierta, RWVS) VALUES ('DEF', 'DEF', 'C1', 0, 4)");
  EXPECT_FALSE(bloqueo().Tomar(QStringLiteral("C1")).isEmpty());
  EXPECT_FALSE(bloqueo().Abrir(QStringLiteral("C1"), 3)) << "opened on a stale counter";
  EXPECT_FALSE(bloqueo().Cerrar(QStringLiteral("C1"), 4)) << "a closed register closed";
  EXPECT_TRUE(bloqueo().Abrir(QStringLiteral("C1"), 4));
  EXPECT_EQ(fila(), QStringLiteral("1/5"));
  EXPECT_FALSE(bloqueo().Abrir(QStringLiteral("C1"), 5)) << "an open register opened";
  EXPECT_EQ(bloqueo().Tomar(QStringLiteral("C1")), QString());
  EXPECT_FALSE(bloqueo().Cerrar(QStringLiteral("C1"), 5)) << "closed past a movement";
  EXPECT_TRUE(bloqueo().Cerrar(QStringLiteral("C1"), 6));
  EXPECT_EQ(fila(), QStringLiteral("0/7"));
  // Another company's lock of the same code is another lock.
  SesionCaja otra = sesion_;
  otra.idCompania = QStringLiteral("OTRA");
  EXPECT_FALSE(BloqueoCaja(db_, otra, cache_).Tomar(QStringLiteral("C1")).isEmpty());
  EXPECT_EQ(fila(), QStringLiteral("0/7"));
}

TEST_P(Bloqueo, LosEscritoresNoMetenDineroEnUnaCajaCerrada) {
  movimiento("C1", "APERTURA");
  movimiento("C1", "CIERRE");
  const qint32 antes = cuenta(QStringLiteral("MovimientoCaja"));
  guion_.responder(vb::OK);
  EXPECT_FALSE(MovimientosCaja(db_, sesion_, cache_)
                   .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true, QStringLiteral("SOBRANTE"),
                                          Monto(5), QString(), 0, QStringLiteral("C1")));
  clsRenglonFormaDePago p;
  p.SetSesion(sesion_);
  p.SetCacheCaja(&cache_);
  p.SetMontoAPagar(Monto(30));
  ValoresLineaFormaDePago v;
  v.idFormaDePago = QStringLiteral("EFECTIVO");
  v.Monto = Monto(30);
  p.Agregar(v);
  QString caja = QStringLiteral("C1");
  EXPECT_FALSE(p.AgregarRenglonesPagoCuenta(db_, 5, reloj_, caja, true, false, QStringLiteral("abono"), QString()));
  EXPECT_TRUE(p.UltimoMotivo().contains(QStringLiteral("Caja Cerrada"))) << p.UltimoMotivo().toStdString();
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), antes);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Bloqueo);
