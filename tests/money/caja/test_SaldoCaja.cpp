// The money of a register's current shift as the database sums it: only
// its unstamped movements above its latest closing, of the session's
// company and branch, annulled ones left out; the cash is "EFECTIVO" with
// the change "VUE", on each engine.
#include <gtest/gtest.h>

#include "../../sales/caja/FixtureCaja.h"
#include "caja/SaldoCaja.h"

namespace {

Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

class Saldo : public PruebaCaja {
 protected:
  qint32 fila(const char* forma, const char* monto, const char* extra = "", const char* sede = "DEF") {
    // A stamped row names its shift.
    asegurarJornada(QString::fromLatin1(extra).section(u',', 1).trimmed().toInt());
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, idCompania, "
                       "idSedeCompania, Monto, Anulado, idJornada) VALUES ('C1', NULL, '%1', 'DEF', '%2', %3, %4)")
            .arg(QLatin1String(forma), QLatin1String(sede), QLatin1String(monto),
                 QLatin1String(*extra ? extra : "0, NULL")));
    return valor("SELECT MAX(idMovimiento) FROM MovimientoCaja").toInt();
  }
};

TEST_P(Saldo, ElSaldoYElEfectivoSonDelTurnoActualSinAnulados) {
  fila("EFECTIVO", "1000");                          // before the latest closing
  fila("EFECTIVO", "700", "0, 3");                    // stamped with an older shift
  const qint32 cierre = fila("N/A", "-1000");
  fila("EFECTIVO", "280");
  fila("VUE", "-20");
  fila("TDEBITO", "150");
  fila("EFECTIVO", "70", "1, NULL");                  // annulled
  fila("EFECTIVO", "55", "0, NULL", "OTRA");          // another branch
  fila("CHQ", "12.3456");
  SaldoCaja s(db_, sesion_);
  const auto saldos = s.Leer(QStringLiteral("C1"), cierre);
  ASSERT_TRUE(saldos);
  EXPECT_EQ(saldos->Total, M("422.3456"));
  EXPECT_EQ(saldos->Efectivo, M("260"));
  struct Caso {
    const char* forma;
    const char* saldo;
  };
  for (const Caso& c : {Caso{"EFECTIVO", "260"}, Caso{"VUE", "-20"}, Caso{"TDEBITO", "150"},
                        Caso{"CHQ", "12.3456"}, Caso{"TCREDITO", "0"}}) {
    SCOPED_TRACE(c.forma);
    EXPECT_EQ(s.SaldoFormaDePago(QStringLiteral("C1"), cierre, QString::fromLatin1(c.forma)),
              std::optional<Monto>(M(c.saldo)));
  }
  // Without a closing every unstamped movement is the shift (the old 1000
  // and its closing cancel out).
  const auto todo = s.Leer(QStringLiteral("C1"), -1);
  ASSERT_TRUE(todo);
  EXPECT_EQ(todo->Total, M("422.3456"));
  // A register without movements has nothing.
  const auto vacia = s.Leer(QStringLiteral("C2"), -1);
  ASSERT_TRUE(vacia);
  EXPECT_EQ(vacia->Total, Monto());
  EXPECT_EQ(vacia->Efectivo, Monto());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Saldo);
