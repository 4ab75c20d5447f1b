// Concurrency stamps: what TSOK says about a fresh read, and the conditional
// write that lets exactly one of two stations save over the same stamp.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QSqlQuery>

#include <atomic>
#include <barrier>

#include "DivisorScript.h"
#include "EstacionEnHilo.h"
#include "MensajesGuionados.h"
#include "PruebaServiciosDB.h"
#include "cambios/clsRegTS.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"

namespace {

using R = clsRegTS::ResultadoSello;

class PruebaRegTS : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    crearTabla();
    if (HasFatalFailure()) return;
    ejecutar(QStringLiteral("INSERT INTO OrdenServicios (idOrden, Nota, RWVS) VALUES (1, 'uno', 5)"));
  }
  // A table made by hand: nothing but the conditional write moves the stamp.
  virtual void crearTabla() {
    ejecutar(QStringLiteral(
        "CREATE TABLE OrdenServicios (idOrden INT NOT NULL PRIMARY KEY, Nota VARCHAR(50) NULL, RWVS INT NULL)"));
  }

  // Two stations, each on its own connection, read the same stamp and save
  // at the same moment, round after round; the stamp ends where the winners
  // moved it.
  void carreraDeEstaciones() {
    constexpr int kRondas = 8;
    std::barrier sincronia(2);
    std::atomic<int> ganadas{0}, conflictos{0}, errores{0};
    // Each thread opens its own connection; the test's own belongs to this one.
    const QString cadenaConexion = cadena();
    auto estacion = [&](int n) {
      clsDB d;
      d.CadenaDeConexion(cadenaConexion);
      if (!d.AbrirDB(false, true)) {
        errores += kRondas;
        sincronia.arrive_and_drop();
        return;
      }
      for (int i = 0; i < kRondas; ++i) {
        clsRegTS ts;
        clsRecordset rs;
        if (d.AbrirRs(rs, QStringLiteral("SELECT idOrden, RWVS FROM OrdenServicios WHERE idOrden=1"))) ts.CapturarTS(rs);
        sincronia.arrive_and_wait();  // both hold the same stamp
        switch (ts.ActualizarConSello(d, QStringLiteral("OrdenServicios"), QStringLiteral("Nota = ") +
                                      d.Sintaxis().Strg(QString::number(n)), QStringLiteral("idOrden = 1"))) {
          case R::Guardado: ++ganadas; break;
          case R::Conflicto: ++conflictos; break;
          case R::Error: ++errores; break;
        }
        sincronia.arrive_and_wait();  // both done before the next read
      }
    };
    EnHilosALaVez(2, [&](int i) { estacion(i + 1); });
    EXPECT_EQ(errores.load(), 0);
    EXPECT_EQ(ganadas.load(), kRondas);
    EXPECT_EQ(conflictos.load(), kRondas);
    EXPECT_EQ(contar(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = 1")), 5 + kRondas);
  }

  // A fresh read of order 1 with the given columns.
  void leer(clsDB& d, clsRecordset& rs, const QString& columnas = QStringLiteral("idOrden, RWVS")) {
    ASSERT_TRUE(d.AbrirRs(rs, QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM OrdenServicios WHERE idOrden=1")));
  }
};

TEST_P(PruebaRegTS, NothingCapturedFromAnEmptySetLetsTheSaveThrough) {
  clsRecordset vacio;
  ASSERT_TRUE(dbv.AbrirRs(vacio, QStringLiteral("SELECT idOrden, RWVS FROM OrdenServicios WHERE idOrden=99")));
  clsRegTS ts;
  ts.CapturarTS(vacio);
  EXPECT_FALSE(ts.Capturado());
  clsRecordset rs;
  leer(dbv, rs);
  EXPECT_TRUE(ts.TSOK(rs));
}

TEST_P(PruebaRegTS, FreshReadDecides) {
  clsRegTS ts;
  clsRecordset carga;
  leer(dbv, carga);
  ts.CapturarTS(carga);
  ASSERT_TRUE(ts.Capturado());

  clsRecordset igual;
  leer(dbv, igual);
  EXPECT_TRUE(ts.TSOK(igual));

  ejecutar(QStringLiteral("UPDATE OrdenServicios SET Nota = 'otra', RWVS = RWVS + 1 WHERE idOrden = 1"));
  clsRecordset cambiado;
  leer(dbv, cambiado);
  EXPECT_FALSE(ts.TSOK(cambiado));

  clsRecordset sinColumna;
  leer(dbv, sinColumna, QStringLiteral("idOrden, Nota"));
  EXPECT_FALSE(ts.TSOK(sinColumna)) << "a read that cannot be checked is a conflict";

  ejecutar(QStringLiteral("UPDATE OrdenServicios SET RWVS = NULL WHERE idOrden = 1"));
  clsRecordset nulo;
  leer(dbv, nulo);
  EXPECT_TRUE(ts.TSOK(nulo));

  ejecutar(QStringLiteral("DELETE FROM OrdenServicios WHERE idOrden = 1"));
  clsRecordset borrado;
  leer(dbv, borrado);
  EXPECT_FALSE(ts.TSOK(borrado)) << "a row removed by another station";
}

TEST_P(PruebaRegTS, CaptureFromASetWithoutTheColumnOrANullStampCapturesNothing) {
  clsRegTS ts;
  clsRecordset sinColumna;
  leer(dbv, sinColumna, QStringLiteral("idOrden"));
  ts.CapturarTS(sinColumna);
  EXPECT_FALSE(ts.Capturado());

  ejecutar(QStringLiteral("UPDATE OrdenServicios SET RWVS = NULL WHERE idOrden = 1"));
  clsRecordset nulo;
  leer(dbv, nulo);
  ts.CapturarTS(nulo);
  EXPECT_FALSE(ts.Capturado());
}

TEST_P(PruebaRegTS, BinaryStampsCompareByteForByte) {
  ejecutar(QStringLiteral("CREATE TABLE Sellos (id INT NOT NULL PRIMARY KEY, RWVS BLOB NULL)"));
  struct Caso {
    const char* nombre;
    QByteArray capturado, fresco;
    bool ok;
  };
  const Caso casos[] = {
      {"same bytes", QByteArray::fromHex("0001A2FF"), QByteArray::fromHex("0001A2FF"), true},
      {"one byte differs", QByteArray::fromHex("0001A2FF"), QByteArray::fromHex("0001A3FF"), false},
      {"longer", QByteArray::fromHex("0001A2FF"), QByteArray::fromHex("0001A2FF00"), false},
      {"shorter", QByteArray::fromHex("0001A2FF"), QByteArray::fromHex("0001A2"), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ejecutar(QStringLiteral("DELETE FROM Sellos"));
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO Sellos (id, RWVS) VALUES (?, ?)")));
    q.addBindValue(1);
    q.addBindValue(c.capturado);
    ASSERT_TRUE(q.exec());
    clsRegTS ts;
    clsRecordset carga;
    ASSERT_TRUE(dbv.AbrirRs(carga, QStringLiteral("SELECT id, RWVS FROM Sellos")));
    ts.CapturarTS(carga);
    ASSERT_TRUE(ts.Capturado());

    ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE Sellos SET RWVS = ? WHERE id = 1")));
    q.addBindValue(c.fresco);
    ASSERT_TRUE(q.exec());
    clsRecordset fresco;
    ASSERT_TRUE(dbv.AbrirRs(fresco, QStringLiteral("SELECT id, RWVS FROM Sellos")));
    EXPECT_EQ(ts.TSOK(fresco), c.ok);
  }
}

TEST_P(PruebaRegTS, OfTwoStationsSavingOverTheSameStampExactlyOneWins) {
  clsDB otra;
  ASSERT_TRUE(abrir(otra));
  clsRegTS a, b;
  clsRecordset ra, rb;
  leer(dbv, ra);
  leer(otra, rb);
  a.CapturarTS(ra);
  b.CapturarTS(rb);

  qint64 nuevo = 0;
  // The winner writes the value the row already has: the match still counts.
  EXPECT_EQ(a.ActualizarConSello(dbv, QStringLiteral("OrdenServicios"), QStringLiteral("Nota = 'uno'"),
                                 QStringLiteral("idOrden = 1"), &nuevo),
            R::Guardado);
  EXPECT_EQ(nuevo, 6);
  EXPECT_EQ(b.ActualizarConSello(otra, QStringLiteral("OrdenServicios"), QStringLiteral("Nota = 'de b'"),
                                 QStringLiteral("idOrden = 1")),
            R::Conflicto);
  EXPECT_EQ(valor(QStringLiteral("SELECT Nota FROM OrdenServicios WHERE idOrden = 1")).toString(), QStringLiteral("uno"));
  EXPECT_EQ(contar(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = 1")), 6);

  // The object keeps its stamp until the caller adopts the new one.
  EXPECT_EQ(a.Sello().toLongLong(), 5);
  a.AdoptarSello(nuevo);
  EXPECT_EQ(a.ActualizarConSello(dbv, QStringLiteral("OrdenServicios"), QStringLiteral("Nota = 'dos'"),
                                 QStringLiteral("idOrden = 1")),
            R::Guardado);
}

TEST_P(PruebaRegTS, RacingThreadsNeverBothPass) { carreraDeEstaciones(); }

TEST_P(PruebaRegTS, WithoutAStampTheRowIsWrittenByItsKeyAndGetsOne) {
  ejecutar(QStringLiteral("UPDATE OrdenServicios SET RWVS = NULL WHERE idOrden = 1"));
  clsRegTS ts;
  EXPECT_EQ(ts.ActualizarConSello(dbv, QStringLiteral("OrdenServicios"), QStringLiteral("Nota = 'x'"),
                                  QStringLiteral("idOrden = 1")),
            R::Guardado);
  EXPECT_EQ(contar(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = 1")), 1);
  EXPECT_EQ(ts.ActualizarConSello(dbv, QStringLiteral("OrdenServicios"), QStringLiteral("Nota = 'y'"),
                                  QStringLiteral("idOrden = 1")),
            R::Guardado);
  EXPECT_EQ(contar(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = 1")), 2);
}

TEST_P(PruebaRegTS, AFailedStatementIsAnErrorNotAConflict) {
  clsRegTS ts;
  EXPECT_EQ(ts.ActualizarConSello(dbv, QStringLiteral("NoExiste"), QStringLiteral("Nota = 'x'"),
                                  QStringLiteral("idOrden = 1"), nullptr, false),
            R::Error);
}

VELMORA_EN_CADA_MOTOR(PruebaRegTS);

// The table made from a script, as the program makes its tables: the schema
// then moves the stamp on every other write as well.
class PruebaRegTSDesdeGuion : public PruebaRegTS {
 protected:
  void crearTabla() override {
    const auto guion = DivisorScript::DividirScript(
        QStringLiteral("CREATE TABLE [dbo].[OrdenServicios] ([idOrden] [int] NOT NULL, [Nota] [nvarchar] (50) NULL, "
                       "[RWVS] [int] NULL, CONSTRAINT [PK_OrdenServicios] PRIMARY KEY ([idOrden]))\nGO\n"),
        motor() == MotorPrueba::SQLite ? esSQL_SQLite : esSQL_MySQL);
    ASSERT_TRUE(guion.exito) << guion.error.toStdString();
    for (const QString& sql : guion.sentencias) ejecutar(sql);
  }
  int sello() { return contar(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = 1")); }
};

TEST_P(PruebaRegTSDesdeGuion, TheConditionalWriteMovesTheStampByOneOnly) {
  clsRegTS ts;
  clsRecordset rs;
  leer(dbv, rs);
  ts.CapturarTS(rs);
  qint64 nuevo = 0;
  ASSERT_EQ(ts.ActualizarConSello(dbv, QStringLiteral("OrdenServicios"), QStringLiteral("Nota = 'dos'"),
                                  QStringLiteral("idOrden = 1"), &nuevo),
            R::Guardado);
  EXPECT_EQ(nuevo, 6);
  EXPECT_EQ(sello(), 6) << "the stamp the caller adopts is the row's";
  ts.AdoptarSello(nuevo);
  EXPECT_EQ(ts.ActualizarConSello(dbv, QStringLiteral("OrdenServicios"), QStringLiteral("Nota = 'tres'"),
                                  QStringLiteral("idOrden = 1")),
            R::Guardado);
  EXPECT_EQ(sello(), 7);
}

TEST_P(PruebaRegTSDesdeGuion, AnyOtherWriteOfAnotherStationMakesTheSaveAConflict) {
  clsRegTS ts;
  clsRecordset carga;
  leer(dbv, carga);
  ts.CapturarTS(carga);

  // The other station writes through its record set, never touching RWVS.
  clsDB otra;
  ASSERT_TRUE(abrir(otra));
  clsRecordset rs;
  ASSERT_TRUE(otra.AbrirRs(rs, QStringLiteral("SELECT idOrden, Nota FROM OrdenServicios WHERE idOrden = 1")));
  rs.EstablecerValor(QStringLiteral("Nota"), QStringLiteral("de la otra"));
  ASSERT_TRUE(rs.Update());
  EXPECT_EQ(sello(), 6);

  clsRecordset fresco;
  leer(dbv, fresco);
  EXPECT_FALSE(ts.TSOK(fresco));
  EXPECT_EQ(ts.ActualizarConSello(dbv, QStringLiteral("OrdenServicios"), QStringLiteral("Nota = 'mia'"),
                                  QStringLiteral("idOrden = 1")),
            R::Conflicto);
  EXPECT_EQ(valor(QStringLiteral("SELECT Nota FROM OrdenServicios WHERE idOrden = 1")).toString(),
            QStringLiteral("de la otra"));
}

TEST_P(PruebaRegTSDesdeGuion, RacingThreadsNeverBothPassAndEachWinMovesTheStampOnce) { carreraDeEstaciones(); }

VELMORA_EN_CADA_MOTOR(PruebaRegTSDesdeGuion);

TEST(clsRegTS, ConflictMessageIsAWarningWithTheStandardOrTheGivenHeading) {
  MensajesGuionados m;
  clsRegTS ts;
  ts.MensajeNoSeGuardaranCambios();
  ts.MensajeNoSeGuardaranCambios(QStringLiteral("La orden cambió"));
  ASSERT_EQ(m.preguntas().size(), 2u);
  const auto& p = m.preguntas();
  EXPECT_EQ(p[0].titulo, QStringLiteral("Conflicto de concurrencia"));
  EXPECT_EQ(p[0].estilo, vb::Exclamation);
  EXPECT_EQ(p[0].texto,
            QStringLiteral("Este elemento o ficha ha sido modificado desde otra estación mientras se mostraba aquí en "
                           "pantalla\r\n\r\nPor razones de seguridad no se guardarán los cambios que haya realizado "
                           "aquí."));
  EXPECT_EQ(p[1].texto, QStringLiteral("La orden cambió\r\n\r\nPor razones de seguridad no se guardarán los cambios que "
                                       "haya realizado aquí."));
}

}  // namespace
