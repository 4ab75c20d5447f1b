// The count of a register's open movements before its closing, on each
// engine: the rows are the chosen register's (not the workstation's), the
// verdicts come only at acceptance, the surplus and shortage rows go to
// the chosen register, and a failure at any statement leaves nothing.
#include <gtest/gtest.h>

#include "../../sales/caja/FixtureCaja.h"
#include "caja/BloqueoCaja.h"
#include "conciliacion/ConciliacionCaja.h"

namespace {

Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// Tests fill the count from C2 and then declare by row index. The usual shift gives row 0 EFECTIVO
// 500, row 1 TDEBITO P1 100 and row 2 TDEBITO P2 50.25, so changing turno() moves the indexes and
// amounts used throughout.
class Conciliacion : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it is checked
    // here before the database is touched.
    if (IsSkipped() || HasFatalFailure()) return;
    // The registers must be open, because Cuadrar refuses to write differences to a closed one.
    abrirCajas();
  }
  // A movement of the register C2 (the workstation's register is C1).
  void fila(const char* forma, const char* punto, const char* monto, const char* extra = "0, NULL",
            const char* caja = "C2") {
    // A stamped row names its shift.
    asegurarJornada(QString::fromLatin1(extra).section(u',', 1).trimmed().toInt(), caja);
    // The text in extra fills two columns, Anulado and idJornada, so it must hold both values
    // separated by a comma. An empty point is stored as NULL. The operation stays NULL, which lets
    // the tests find difference rows by idOperacionCaja.
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, idPuntoVenta, "
                       "idCompania, idSedeCompania, Monto, Anulado, idJornada) VALUES ('%1', NULL, '%2', %3, "
                       "'DEF', 'DEF', %4, %5)")
            .arg(QLatin1String(caja), QLatin1String(forma),
                 *punto ? QStringLiteral("'%1'").arg(QLatin1String(punto)) : QStringLiteral("NULL"),
                 QLatin1String(monto), QLatin1String(extra)));
  }
  // The usual shift of C2: cash without a payment point, debit at two
  // points.
  void turno() {
    // Two cash movements make the count add them up: 300 + 200 is declared as one row of 500.
    fila("EFECTIVO", "", "300");
    fila("EFECTIVO", "", "200");
    fila("TDEBITO", "P1", "100");
    fila("TDEBITO", "P2", "50.25");
  }
  // Counts over all registers, so a difference written to the wrong one is noticed too.
  qint32 diferencias() {
    return valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja IN ('SOBRANTE', 'FALTANTE')").toInt();
  }
  // Verdicts and acceptance stay with the object, so each case of a table needs a fresh one.
  ConciliacionCaja nueva() { return ConciliacionCaja(db_, sesion_, cache_); }
  int rwvs() { return valor("SELECT RWVS FROM CajasEstado WHERE idCaja = 'C2'").toInt(); }
};

TEST_P(Conciliacion, LasFilasSonDeLaCajaElegidaPorFormaYPunto) {
  turno();
  fila("EFECTIVO", "", "70", "1, NULL");   // annulled
  fila("EFECTIVO", "", "700", "0, 3");     // of a closed shift
  fila("EFECTIVO", "", "40", "0, NULL", "C1");  // the workstation's register
  // Same form but another payment point, so it must become a row of its own instead of joining the
  // 500.
  fila("EFECTIVO", "P9", "5");
  ConciliacionCaja c = nueva();
  ASSERT_TRUE(c.Llenar(QStringLiteral("C2")));
  struct Fila {
    const char* forma;
    const char* punto;
    const char* monto;
  };
  // Rows come ordered by form and then by point, with the blank point first.
  const std::vector<Fila> esperadas{{"EFECTIVO", "", "500"}, {"EFECTIVO", "P9", "5"}, {"TDEBITO", "P1", "100"},
                                    {"TDEBITO", "P2", "50.25"}};
  ASSERT_EQ(c.Renglones().size(), esperadas.size());
  for (size_t i = 0; i < esperadas.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c.Renglones()[i].idFormaDePago, QString::fromLatin1(esperadas[i].forma));
    EXPECT_EQ(c.Renglones()[i].idPuntoVenta, QString::fromLatin1(esperadas[i].punto));
    EXPECT_EQ(c.Renglones()[i].Monto, M(esperadas[i].monto));
  }
  // The later of the two cash rows is the one counted by denomination.
  EXPECT_EQ(c.RenglonEfectivo(), 1);
  // 500 + 5 + 100 + 50.25; the annulled 70, the stamped 700 and the 40 of C1 are left out.
  EXPECT_EQ(c.SaldoGeneral(), M("655.25"));

  ConciliacionCaja vacia = nueva();
  sql("DELETE FROM MovimientoCaja WHERE idCaja = 'C2'");
  ASSERT_TRUE(vacia.Llenar(QStringLiteral("C2")));
  EXPECT_TRUE(vacia.Renglones().empty());
  EXPECT_EQ(vacia.RenglonEfectivo(), -1);
  QString error;
  // With no rows there is nothing left to declare, so even a blind count is accepted at once.
  EXPECT_EQ(vacia.Cuadrar(true, false, error), ConciliacionCaja::Resultado::Aceptada);
  EXPECT_EQ(diferencias(), 0);
}

TEST_P(Conciliacion, LasDiferenciasVanALaCajaElegidaConSuSigno) {
  struct Caso {
    const char* nombre;
    const char* efectivo;  // declared against 500
    const char* operacion;  // nullptr: squares, nothing written
    const char* monto;
    int entrada;
  };
  for (const Caso& k : {Caso{"cuadra", "500", nullptr, "0", 0}, Caso{"sobra", "512.5", "SOBRANTE", "12.5", 1},
                        Caso{"falta", "480", "FALTANTE", "-20", 0}}) {
    SCOPED_TRACE(k.nombre);
    sql("DELETE FROM MovimientoCaja");
    turno();
    ConciliacionCaja c = nueva();
    ASSERT_TRUE(c.Llenar(QStringLiteral("C2")));
    c.Declarar(0, M(k.efectivo));
    c.Declarar(1, M("100"));
    c.Declarar(2, M("50.25"));
    QString error;
    const bool corto = M(k.efectivo) < M("500");
    // A shortage first needs the cashier's consent: with the second argument false, Cuadrar
    // reports the difference and writes nothing. The call after this block repeats it with consent
    // on the same object, using the amounts already declared.
    if (corto) {
      EXPECT_EQ(c.Cuadrar(true, false, error), ConciliacionCaja::Resultado::DiferenciasPorAceptar);
      EXPECT_EQ(diferencias(), 0);
      EXPECT_FALSE(c.Aceptada());
    }
    ASSERT_EQ(c.Cuadrar(true, true, error), ConciliacionCaja::Resultado::Aceptada) << error.toStdString();
    EXPECT_TRUE(c.Aceptada());
    EXPECT_EQ(c.Renglones()[0].Cuadra, k.operacion == nullptr);
    EXPECT_EQ(c.Renglones()[0].Sobrante, k.entrada == 1);
    if (!k.operacion) {
      EXPECT_EQ(diferencias(), 0);
      continue;
    }
    // Exactly one difference row must exist, since the queries below read a single value without
    // naming the row.
    ASSERT_EQ(diferencias(), 1);
    EXPECT_EQ(valor("SELECT idCaja FROM MovimientoCaja WHERE idOperacionCaja IN ('SOBRANTE', 'FALTANTE')").toString(),
              QStringLiteral("C2"));
    EXPECT_EQ(valor("SELECT idOperacionCaja FROM MovimientoCaja WHERE Monto <> 0 AND idOperacionCaja IS NOT NULL")
                  .toString(),
              QString::fromLatin1(k.operacion));
    // The sign is declared less computed: 512.5 - 500 = 12.5 goes in as an entry, 480 - 500 = -20
    // as an exit.
    EXPECT_EQ(Monto::desdeVariant(valor("SELECT Monto FROM MovimientoCaja WHERE idOperacionCaja IS NOT NULL")),
              std::optional<Monto>(M(k.monto)));
    EXPECT_EQ(valor("SELECT Entrada FROM MovimientoCaja WHERE idOperacionCaja IS NOT NULL").toInt(), k.entrada);
    // A cash row without a payment point: the information keeps its blank.
    EXPECT_EQ(valor("SELECT InfoAdic FROM MovimientoCaja WHERE idOperacionCaja IS NOT NULL").toString(),
              QStringLiteral("EFECTIVO "));
    // Accepting again writes nothing more.
    EXPECT_EQ(c.Cuadrar(true, true, error), ConciliacionCaja::Resultado::Aceptada);
    EXPECT_EQ(diferencias(), 1);
  }
}

TEST_P(Conciliacion, NingunVeredictoAntesDeDeclararTodoYNingunCambioDespues) {
  turno();
  ConciliacionCaja c = nueva();
  ASSERT_TRUE(c.Llenar(QStringLiteral("C2")));
  c.Declarar(0, M("500"));
  c.Declarar(7, M("1"));   // no such row
  c.Declarar(-1, M("1"));
  QString error;
  // Rows 1 and 2 are still undeclared, and consenting to differences does not make up for that.
  EXPECT_EQ(c.Cuadrar(true, true, error), ConciliacionCaja::Resultado::FaltanDeclarar);
  EXPECT_FALSE(c.VeredictosConocidos());
  // Row 0 does square, but saying so now would reveal a verdict in the middle of a blind count.
  for (const auto& r : c.Renglones()) EXPECT_FALSE(r.Cuadra || r.Sobrante);
  EXPECT_EQ(diferencias(), 0);

  c.Declarar(1, M("90"));
  c.Declarar(2, M("50.25"));
  EXPECT_EQ(c.Cuadrar(true, false, error), ConciliacionCaja::Resultado::DiferenciasPorAceptar);
  EXPECT_TRUE(c.VeredictosConocidos());
  EXPECT_TRUE(c.Renglones()[0].Cuadra);
  // A short row has both flags false, just like a row not judged yet. VeredictosConocidos() tells
  // the two apart.
  EXPECT_FALSE(c.Renglones()[1].Cuadra || c.Renglones()[1].Sobrante);
  // Trying another amount once the verdicts are known changes nothing.
  c.Declarar(1, M("100"));
  // The 90 stays because a blind count could otherwise be retried until it squared.
  EXPECT_EQ(c.Renglones()[1].MontoDeclarado, M("90"));
  EXPECT_EQ(c.Cuadrar(true, false, error), ConciliacionCaja::Resultado::DiferenciasPorAceptar);
  EXPECT_EQ(diferencias(), 0);
}

TEST_P(Conciliacion, DentroDeLaToleranciaCuadra) {
  turno();
  // The comparison is passed in by the caller. It is strict, so a difference of exactly 0.01 does
  // not square, and a subtraction without a result counts as different. Here the gaps are 0.005
  // and 0.0051.
  ConciliacionCaja c(db_, sesion_, cache_, [](const Monto& a, const Monto& b) {
    const auto d = (a - b).absoluto();
    return d && *d < M("0.01");
  });
  ASSERT_TRUE(c.Llenar(QStringLiteral("C2")));
  c.Declarar(0, M("500.005"));
  c.Declarar(1, M("100"));
  c.Declarar(2, M("50.2449"));
  QString error;
  EXPECT_EQ(c.Cuadrar(true, false, error), ConciliacionCaja::Resultado::Aceptada);
  EXPECT_EQ(diferencias(), 0);
}

TEST_P(Conciliacion, EnModoNormalSeAceptaSinEscribir) {
  turno();
  ConciliacionCaja c = nueva();
  ASSERT_TRUE(c.Llenar(QStringLiteral("C2")));
  QString error;
  // With the first argument false, undeclared rows do not hold up the acceptance; the same state
  // in a blind count gives FaltanDeclarar.
  EXPECT_EQ(c.Cuadrar(false, false, error), ConciliacionCaja::Resultado::Aceptada);
  EXPECT_EQ(diferencias(), 0);
}

TEST_P(Conciliacion, UnFalloEnCadaPasoNoDejaNada) {
  using P = ConciliacionCaja::Paso;
  struct Caso {
    const char* nombre;
    P paso;
    int vez;  // which time the step fails
  };
  // Failing the second row matters most: the surplus has been inserted by then, so only undoing
  // the transaction can remove it.
  for (const Caso& k : {Caso{"bloqueo", P::Bloqueo, 1}, Caso{"primera fila", P::Movimiento, 1},
                        Caso{"segunda fila", P::Movimiento, 2}, Caso{"confirmacion", P::Confirmacion, 1}}) {
    SCOPED_TRACE(k.nombre);
    sql("DELETE FROM MovimientoCaja");
    turno();
    // The register's counter moves together with the differences, so it too must return to its
    // earlier value after a failure.
    const int antes = rwvs();
    ConciliacionCaja c = nueva();
    ASSERT_TRUE(c.Llenar(QStringLiteral("C2")));
    c.Declarar(0, M("510"));   // surplus
    c.Declarar(1, M("90"));    // shortage
    c.Declarar(2, M("50.25"));
    int veces = 0;
    // Returning false makes the step fail. The && advances veces only on the chosen step, so for
    // "segunda fila" the first movement passes with veces at 1 and the next one fails at 2.
    c.AlPaso = [&](P p) { return !(p == k.paso && ++veces == k.vez); };
    QString error;
    EXPECT_EQ(c.Cuadrar(true, true, error), ConciliacionCaja::Resultado::Fallida);
    EXPECT_FALSE(c.Aceptada());
    EXPECT_EQ(diferencias(), 0);
    EXPECT_EQ(rwvs(), antes);
    // A transaction left open would swallow the retry below, whose rows would then depend on a
    // commit that never comes.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    // Once the fault is gone both rows are written together.
    c.AlPaso = {};
    ASSERT_EQ(c.Cuadrar(true, true, error), ConciliacionCaja::Resultado::Aceptada) << error.toStdString();
    EXPECT_EQ(diferencias(), 2);
  }
}

TEST_P(Conciliacion, UnaFilaQueNoSeGrabaDetieneLaAceptacion) {
  turno();
  ConciliacionCaja c = nueva();
  ASSERT_TRUE(c.Llenar(QStringLiteral("C2")));
  c.Declarar(0, M("510"));
  c.Declarar(1, M("90"));
  c.Declarar(2, M("50.25"));
  // The database refuses the rows: the column of their information is gone.
  sql("ALTER TABLE MovimientoCaja RENAME COLUMN InfoAdic TO InfoAdicional");
  QString error;
  const auto r = c.Cuadrar(true, true, error);
  // Here the database itself refuses the insert, not the AlPaso hook. diferencias() does not use
  // the renamed column, so it can still check that no row stayed.
  EXPECT_EQ(r, ConciliacionCaja::Resultado::Fallida);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(c.Aceptada());
  EXPECT_EQ(diferencias(), 0);
}

TEST_P(Conciliacion, UnaCajaCerradaPorOtraEstacionNoRecibeDiferencias) {
  turno();
  ConciliacionCaja c = nueva();
  ASSERT_TRUE(c.Llenar(QStringLiteral("C2")));
  c.Declarar(0, M("510"));
  c.Declarar(1, M("100"));
  c.Declarar(2, M("50.25"));
  // The register is closed after Llenar and the declarations, so Cuadrar has to look at its state
  // again when accepting instead of relying on what it was when the rows were read.
  sql("UPDATE CajasEstado SET Abierta = 0 WHERE idCaja = 'C2'");
  QString error;
  EXPECT_EQ(c.Cuadrar(true, true, error), ConciliacionCaja::Resultado::CajaCerrada);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(diferencias(), 0);
}

TEST_P(Conciliacion, LasDiferenciasMuevenElContadorDeLaCaja) {
  // A closing that read the counter before the differences were written
  // finds the register changed and closes nothing.
  turno();
  BloqueoCaja bloqueo(db_, sesion_, cache_);
  const auto antes = bloqueo.Leer(QStringLiteral("C2"));
  ASSERT_TRUE(antes);
  ConciliacionCaja c = nueva();
  ASSERT_TRUE(c.Llenar(QStringLiteral("C2")));
  c.Declarar(0, M("510"));
  c.Declarar(1, M("100"));
  c.Declarar(2, M("50.25"));
  QString error;
  ASSERT_EQ(c.Cuadrar(true, true, error), ConciliacionCaja::Resultado::Aceptada) << error.toStdString();
  // The surplus of 10 belongs to C2, so the counter of the workstation's register must not move.
  EXPECT_EQ(valor("SELECT RWVS FROM CajasEstado WHERE idCaja = 'C1'").toInt(), 0);
  // The counter read before the count is out of date now, so this closing is refused and C2 stays
  // open. Reading it again gives the value that the last call closes with.
  EXPECT_FALSE(bloqueo.Cerrar(QStringLiteral("C2"), antes->RWVS));
  const auto despues = bloqueo.Leer(QStringLiteral("C2"));
  ASSERT_TRUE(despues);
  EXPECT_TRUE(despues->Abierta);
  EXPECT_TRUE(bloqueo.Cerrar(QStringLiteral("C2"), despues->RWVS));
}

TEST_P(Conciliacion, ElFaltanteDeclaradoAManoEsUnaSalidaDeEfectivoDeLaCajaElegida) {
  turno();
  ConciliacionCaja c = nueva();
  ASSERT_TRUE(c.Llenar(QStringLiteral("C2")));
  QString error;
  // A shortage of zero is refused and leaves no row.
  EXPECT_EQ(c.DeclararFaltante(Monto(), error), ConciliacionCaja::Resultado::Fallida);
  EXPECT_EQ(diferencias(), 0);
  ASSERT_EQ(c.DeclararFaltante(M("35.5"), error), ConciliacionCaja::Resultado::Aceptada) << error.toStdString();
  // A shortage reported by hand is written at once, with no rows declared, but it does not count
  // as accepting the count.
  EXPECT_FALSE(c.Aceptada());
  ASSERT_EQ(diferencias(), 1);
  EXPECT_EQ(valor("SELECT idCaja FROM MovimientoCaja WHERE idOperacionCaja = 'FALTANTE'").toString(),
            QStringLiteral("C2"));
  EXPECT_EQ(valor("SELECT idFormaDePago FROM MovimientoCaja WHERE idOperacionCaja = 'FALTANTE'").toString(),
            QStringLiteral("EFECTIVO"));
  EXPECT_EQ(valor("SELECT InfoAdic FROM MovimientoCaja WHERE idOperacionCaja = 'FALTANTE'").toString(),
            QStringLiteral("FALTANTE REPORTADO POR USUARIO"));
  // The amount is given as a positive 35.5 and stored negative, as money leaving the register.
  EXPECT_EQ(Monto::desdeVariant(valor("SELECT Monto FROM MovimientoCaja WHERE idOperacionCaja = 'FALTANTE'")),
            std::optional<Monto>(M("-35.5")));
}

}  // namespace

// TEST_P only defines the cases; they run for the parameters supplied here, so a new test in this
// suite needs no registration of its own.
VELMORA_EN_CADA_MOTOR(Conciliacion);
