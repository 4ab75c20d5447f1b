// The history store: a new number opened for a patient closes the
// patient's other open ones; a number held open elsewhere moves only as a
// transfer, which closes the holder's row; a closed number is given again
// freely; a creation whose insert fails leaves every history as it was;
// the table itself never holds one number open twice, not even for two
// stations opening it at the same moment.
#include <gtest/gtest.h>

#include <atomic>

#include "PruebaPaciente.h"
#include "clinica/AlmacenHistorias.h"

namespace {

using R = AlmacenHistorias::Resultado;

// Rows are seeded and read back through db(), while the store works on estacion_, the station's
// own connection; a check therefore sees what the store left in the database, not what its object
// remembers.
class AlmacenHistoriasPrueba : public PruebaPaciente {
 protected:
  // A fresh store is built for each call, so nothing carries over between calls but the tables.
  // The code lands in a local first because Crear needs a reference even when the caller passes no
  // pointer; it is copied out whatever the result, so it means something only after Hecho.
  R crear(const char* numero, const char* cliente, const char* paciente, bool traspaso, qint32* codigo = nullptr) {
    qint32 c = 0;
    const R r = AlmacenHistorias(estacion_).Crear(QString::fromLatin1(numero), QString::fromLatin1(cliente),
                                                  QString::fromLatin1(paciente), traspaso, QStringLiteral("ana"),
                                                  ahora_, c);
    if (codigo) *codigo = c;
    return r;
  }
  QDateTime ahora_ = QDateTime(QDate(2026, 12, 31), QTime(11, 0));
};

TEST_P(AlmacenHistoriasPrueba, CrearCierraLasOtrasDelPaciente) {
  // The three rows separate the conditions: one to be closed, one already closed, and one open for
  // another patient of the same customer, which a closing by customer alone would wrongly take.
  historia("000100", "C1", "ANA", true, "2026-01-01 08:00:00");
  historia("000050", "C1", "ANA", false, "2025-01-01 08:00:00");
  historia("000200", "C1", "LUIS", true, "2026-01-01 08:00:00");
  qint32 codigo = 0;
  ASSERT_EQ(crear("000300", "C1", "ANA", false, &codigo), R::Hecho);
  // Looking the row up by the returned code proves that the code belongs to the row just inserted,
  // not to one just closed.
  EXPECT_EQ(valor(QStringLiteral("SELECT idHistoria FROM ServiciosHistorias WHERE CodigoHistoria = %1").arg(codigo))
                .toString(),
            QStringLiteral("000300"));
  EXPECT_EQ(abiertas(), (QStringList{QStringLiteral("000200|C1|LUIS"), QStringLiteral("000300|C1|ANA")}));
  // The user goes in as "ana" and is stored in capitals.
  EXPECT_EQ(valor("SELECT ModificadoPor FROM ServiciosHistorias WHERE idHistoria = '000100'").toString(),
            QStringLiteral("ANA"));
  EXPECT_FALSE(valor("SELECT FechaCierre FROM ServiciosHistorias WHERE idHistoria = '000100'").isNull());
  std::vector<FilaHistoria> f;
  ASSERT_TRUE(AlmacenHistorias(estacion_).Abiertas(QStringLiteral("C1"), QStringLiteral("ANA"), f));
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].CodigoHistoria, codigo);
  EXPECT_TRUE(f[0].Activa && f[0].Habilitada);
}

TEST_P(AlmacenHistoriasPrueba, UnNumeroAbiertoSoloPasaPorTraspaso) {
  historia("000100", "C2", "TALLER", true, "2026-01-01 08:00:00");
  // Without the transfer flag the holder's row must stay open and no row is added.
  EXPECT_EQ(crear("000100", "C1", "ANA", false), R::EnUso);
  EXPECT_EQ(abiertas(), QStringList{QStringLiteral("000100|C2|TALLER")});
  EXPECT_EQ(crear("000100", "C1", "ANA", true), R::Hecho);
  EXPECT_EQ(abiertas(), QStringList{QStringLiteral("000100|C1|ANA")});
  // The holder's row is not handed over: it stays under C2, closed and dated, and the new holder
  // gets a row of its own.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ServiciosHistorias WHERE idCliente = 'C2' AND Activa = 0 AND FechaCierre IS "
                  "NOT NULL")
                .toInt(),
            1);
  // A closed number is given again without any question.
  historia("000900", "C2", "TALLER", false, "2020-01-01 08:00:00");
  EXPECT_EQ(crear("000900", "C1", "LUIS", false), R::Hecho);
}

TEST_P(AlmacenHistoriasPrueba, UnaInsercionFallidaDejaTodoComoEstaba) {
  historia("000100", "C1", "ANA", true, "2026-01-01 08:00:00");
  historia("000200", "C2", "TALLER", true, "2026-01-01 08:00:00");
  const QStringList antes = abiertas();
  // The trigger comes after the seeding, since inserting the holder's own 000200 would meet its
  // condition too. It watches inserts only, so the closing updates still go through.
  hacerFallar("ServiciosHistorias", "INSERT", "NEW.idHistoria = '000200'");
  // Both closings ran before the insert failed: neither is kept.
  EXPECT_EQ(crear("000200", "C1", "ANA", true), R::Fallido);
  EXPECT_EQ(abiertas(), antes);
}

TEST_P(AlmacenHistoriasPrueba, LaTablaNoAdmiteUnNumeroAbiertoDosVeces) {
  historia("000100", "C1", "ANA", true, "2026-01-01 08:00:00");
  // Written straight to the table, so the refusal comes from the schema and not from the store's
  // own check.
  EXPECT_FALSE(intentar(QStringLiteral("INSERT INTO ServiciosHistorias (idHistoria, idCliente, idPaciente, Habilitada, "
                                       "Activa) VALUES ('000100', 'C2', 'TALLER', 1, 1)")));
  // Codes compare without case.
  historia("A_12", "C1", "LUIS", true, "2026-01-01 08:00:00");
  EXPECT_FALSE(intentar(QStringLiteral("INSERT INTO ServiciosHistorias (idHistoria, idCliente, idPaciente, Habilitada, "
                                       "Activa) VALUES ('a_12', 'C2', 'TALLER', 1, 1)")));
  // Closed rows repeat freely.
  historia("000100", "C2", "TALLER", false, "2025-01-01 08:00:00");
  historia("000100", "C2", "OTRO", false, "2025-01-01 08:00:00");
  // One open row plus two closed ones.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ServiciosHistorias WHERE idHistoria = '000100'").toInt(), 3);
}

TEST_P(AlmacenHistoriasPrueba, UltimaHistoriaComparaComoTexto) {
  AlmacenHistorias a(estacion_);
  bool ok = false;
  // An empty table gives no value yet sets ok to true, which tells "no history yet" from a failed
  // read.
  EXPECT_FALSE(a.UltimaHistoria(&ok).has_value());
  EXPECT_TRUE(ok);
  historia("000999", "C1", "ANA", false, "2026-01-01 08:00:00");
  historia("001000", "C1", "ANA", true, "2026-01-02 08:00:00");
  // Zero padding makes text order follow numeric order here: "001000" beats "000999" at the third
  // character.
  EXPECT_EQ(a.UltimaHistoria().value_or(QString()), QStringLiteral("001000"));
  historia("A_12", "C1", "LUIS", false, "2020-01-01 08:00:00");
  // A letter sorts after the digits, so A_12 wins though its row is closed and the oldest; neither
  // state nor date counts.
  EXPECT_EQ(a.UltimaHistoria().value_or(QString()), QStringLiteral("A_12"));
}

TEST_P(AlmacenHistoriasPrueba, CerrarAbiertasCuentaLasCerradas) {
  historia("000100", "C1", "ANA", true, "2026-01-01 08:00:00");
  historia("000101", "C1", "LUIS", true, "2026-01-01 08:00:00");
  // Starts at -1, a count no closing can give, so the 1 below must come from the store.
  qint32 n = -1;
  ASSERT_TRUE(AlmacenHistorias(estacion_).CerrarAbiertas(QStringLiteral("C1"), QStringLiteral("ANA"),
                                                         QStringLiteral("ana"), ahora_, n));
  EXPECT_EQ(n, 1);
  // With nothing left to close the call still succeeds, and n is overwritten with 0.
  ASSERT_TRUE(AlmacenHistorias(estacion_).CerrarAbiertas(QStringLiteral("C1"), QStringLiteral("ANA"),
                                                         QStringLiteral("ana"), ahora_, n));
  EXPECT_EQ(n, 0);
  EXPECT_EQ(abiertas(), QStringList{QStringLiteral("000101|C1|LUIS")});
}

// Two stations open one new number at the same moment, each for its own
// patient, with and without a transfer: one open row, never two, never
// none.
TEST_P(AlmacenHistoriasPrueba, DosEstacionesAbrenElMismoNumero) {
  for (const bool traspaso : {false, true}) {
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
      SCOPED_TRACE(testing::Message() << traspaso << " " << vuelta);
      // A row left open by the previous round would make both stations get EnUso in the rounds
      // without transfer.
      sql("DELETE FROM ServiciosHistorias");
      if (traspaso) historia("000777", "C2", "TALLER", true, "2026-01-01 08:00:00");
      // Atomic because both station threads add to them.
      std::atomic<int> hechos{0}, enUso{0}, fallidos{0};
      estacionesALaVez(2, [&](int i, clsDB& db) {
        qint32 c = 0;
        const R r = AlmacenHistorias(db).Crear(QStringLiteral("000777"), QStringLiteral("C1"),
                                               i == 0 ? QStringLiteral("ANA") : QStringLiteral("LUIS"), traspaso,
                                               QStringLiteral("ana"), ahora_, c);
        (r == R::Hecho ? hechos : r == R::EnUso ? enUso : fallidos)++;
      });
      EXPECT_EQ(valor("SELECT COUNT(*) FROM ServiciosHistorias WHERE idHistoria = '000777' AND Activa = 1").toInt(), 1);
      // Without transfer one station gets Hecho and the other EnUso. With it both may get Hecho,
      // the later one closing the earlier one's row, so only a minimum is fixed here.
      EXPECT_GE(hechos.load(), 1);
      // Losing the race must show as EnUso; a clash between the two stations may not surface as
      // Fallido.
      EXPECT_EQ(fallidos.load(), 0);
      EXPECT_EQ(hechos.load() + enUso.load(), 2);
    }
  }
}

VELMORA_EN_CADA_MOTOR(AlmacenHistoriasPrueba);

}  // namespace
