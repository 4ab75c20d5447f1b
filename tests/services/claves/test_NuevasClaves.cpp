// The authorisations of one save on each engine: requested or assigned,
// the amount they carry and the code's amount confirmed with them, the
// creation time from the server's clock, and a save that fails half-way
// leaving nothing at all. Also the plans, the codes of a plan and a new
// code.
#include <gtest/gtest.h>

#include <QDateTime>

#include <ctime>

#include <vector>

#include "PruebaClaves.h"
#include "clinica/BaremosAseguradora.h"
#include "clinica/NuevasClavesAseguradora.h"
#include "clsRecordset.h"

namespace {

// Builds the requests and reads the stored times through the same connection as the code under
// test. The rows themselves are checked through the administrator's connection, which sees just
// what was really committed.
class NuevasClaves : public PruebaClaves {
 protected:
  // A complete request for plan "A" of "ASEG1". The amount defaults to 120, unlike the 80 stored
  // for "C2", so a change of the code's amount can be noticed.
  SolicitudClaves solicitud(const char* codigo, bool asignada, qint32 cantidad, const char* clave = "",
                            int monto = 120) {
    SolicitudClaves s;
    s.idCliente = QStringLiteral("CLI1");
    s.idPaciente = QStringLiteral("PAC1");
    s.plan = {QStringLiteral("ASEG1"), QStringLiteral("A")};
    s.codigo = QString::fromLatin1(codigo);
    s.asignada = asignada;
    s.usuario = QStringLiteral("ANA");
    s.monto = Monto(monto);
    s.clave = QString::fromUtf8(clave);
    s.cantidad = cantidad;
    return s;
  }
  // The server's clock as the program reads it.
  QDateTime ahoraServidor() {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT ") + db_.Sintaxis().AhoraServidor() + QStringLiteral(" AS A")));
    return rs.FechaHora(QStringLiteral("A"));
  }
  // The column's name is put into the text because a parameter can stand for a value alone; the id
  // is bound. A missing row gives an invalid time.
  QDateTime fecha(const QString& columna, qint32 id) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs, QStringLiteral("SELECT %1 AS F FROM AseguradorasClaves WHERE idClave = ?")
                                         .arg(columna),
                                 {id}));
    return rs.Eof() ? QDateTime() : rs.FechaHora(QStringLiteral("F"));
  }
};

TEST_P(NuevasClaves, CincoSolicitadasSinClaveConElMontoConfirmado) {
  std::vector<qint32> creadas;
  // Taken before the save, as the reference for the creation time checked at the end.
  const QDateTime antes = ahoraServidor();
  ASSERT_EQ(NuevasClavesAseguradora(db_).Crear(solicitud("C1", false, 5), false, creadas),
            NuevasClavesAseguradora::Resultado::Hecho);
  ASSERT_EQ(creadas.size(), 5u);
  // The ids come back in the order of creation, so back() is the highest one stored.
  for (size_t i = 1; i < creadas.size(); ++i) EXPECT_GT(creadas[i], creadas[i - 1]);
  EXPECT_EQ(filas("SELECT idAseguradora, idPlan, CodigoBaremo, idCliente, idPaciente, CreadoPor, Asignado, "
                  "AsignadoPor, AsignadoFecha, Monto, Clave, idCuota FROM AseguradorasClaves ORDER BY idClave"),
            QStringList(5, QStringLiteral("ASEG1|A|C1|CLI1|PAC1|ANA|0|NULL|NULL|120|NULL|NULL")))
      << filas("SELECT Monto FROM AseguradorasClaves").join(u',').toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT MAX(idClave) FROM AseguradorasClaves")).toInt(), creadas.back());
  // The amount confirmed is the code's amount from now on.
  EXPECT_EQ(montoActual("C1"), QStringLiteral("120"));
  // Created at the server's time, not at a time of the workstation's zone.
  const QDateTime creada = fecha(QStringLiteral("FechaCreacion"), creadas.front());
  // Must come before the comparison: secsTo returns 0 when either time is invalid, and a missing
  // time would then pass as exact.
  ASSERT_TRUE(creada.isValid());
  EXPECT_LE(qAbs(antes.secsTo(creada)), 60) << creada.toString(Qt::ISODate).toStdString() << " / "
                                            << antes.toString(Qt::ISODate).toStdString();
}

TEST_P(NuevasClaves, SeCreanALaHoraLocalDelServidorNuncaEnUTC) {
  // A zone far from UTC, so that a time kept in UTC shows.
  const QByteArray zona = qgetenv("TZ");
  // Kept apart from the value, because an unset TZ and an empty one must be restored differently.
  const bool habiaZona = qEnvironmentVariableIsSet("TZ");
  qputenv("TZ", "America/Caracas");
  // The C library reads TZ again here; without it the new zone might not take effect in this
  // process.
  tzset();
  std::vector<qint32> creadas;
  // The result is kept and not asserted yet: a failing ASSERT leaves the function at once, and the
  // changed zone would stay for the tests that follow.
  const bool hecho = NuevasClavesAseguradora(db_).Crear(solicitud("C1", true, 1), false, creadas) ==
                     NuevasClavesAseguradora::Resultado::Hecho;
  // SQLite runs in this process: its clock is this process's local time;
  // the MariaDB server's is its own.
  const QDateTime referencia = motor() == MotorPrueba::SQLite ? QDateTime::currentDateTime()
                                                               : valor("SELECT NOW()").toDateTime();
  // creadas.front() is valid just after a successful save, so a failed one gives an invalid time
  // instead.
  const QDateTime creada = hecho ? fecha(QStringLiteral("FechaCreacion"), creadas.front()) : QDateTime();
  const QDateTime asignada = hecho ? fecha(QStringLiteral("AsignadoFecha"), creadas.front()) : QDateTime();
  if (habiaZona)
    qputenv("TZ", zona);
  else
    qunsetenv("TZ");
  // The old zone is back in force from here on, so the assertions below may leave the test.
  tzset();
  ASSERT_TRUE(hecho);
  ASSERT_TRUE(creada.isValid());
  // Caracas is four hours behind UTC, so a time kept in UTC would be 14400 seconds off, far beyond
  // the 60 allowed for a slow run.
  EXPECT_LE(qAbs(referencia.secsTo(creada)), 60) << creada.toString(Qt::ISODate).toStdString() << " / "
                                                 << referencia.toString(Qt::ISODate).toStdString();
  // Compared exactly, without a margin: both columns must carry the same moment.
  EXPECT_EQ(asignada, creada);
}

TEST_P(NuevasClaves, UnaAsignadaConClaveEsUnaSolaYLlevaAlMismoUsuarioEnAmbos) {
  std::vector<qint32> creadas;
  // Five are asked for, but the key reduces them to one. The key itself is stored normalised, " k
  // 1\t" as "K1".
  ASSERT_EQ(NuevasClavesAseguradora(db_).Crear(solicitud("C2", true, 5, " k 1\t"), true, creadas),
            NuevasClavesAseguradora::Resultado::Hecho);
  ASSERT_EQ(creadas.size(), 1u);
  EXPECT_EQ(filas("SELECT CreadoPor, Asignado, AsignadoPor, Clave FROM AseguradorasClaves"),
            QStringList{QStringLiteral("ANA|1|ANA|K1")});
  EXPECT_TRUE(fecha(QStringLiteral("AsignadoFecha"), creadas.front()).isValid());
  EXPECT_EQ(fecha(QStringLiteral("AsignadoFecha"), creadas.front()),
            fecha(QStringLiteral("FechaCreacion"), creadas.front()));
}

TEST_P(NuevasClaves, LaClaveSoloSeExigeAlCrearlaAsignada) {
  std::vector<qint32> creadas;
  // Assigned, with a code that needs a key and none given: the save is refused before anything is
  // written, and the code keeps its 80 although the request carries 120.
  EXPECT_EQ(NuevasClavesAseguradora(db_).Crear(solicitud("C2", true, 1), true, creadas),
            NuevasClavesAseguradora::Resultado::FaltaClave);
  EXPECT_EQ(claves(), 0);
  EXPECT_EQ(montoActual("C2"), QStringLiteral("80"));
  // Requested, it waits for its key until it is assigned.
  ASSERT_EQ(NuevasClavesAseguradora(db_).Crear(solicitud("C2", false, 1), true, creadas),
            NuevasClavesAseguradora::Resultado::Hecho);
  EXPECT_EQ(filas("SELECT CodigoBaremo, Asignado, AsignadoPor, Clave FROM AseguradorasClaves"),
            QStringList{QStringLiteral("C2|0|NULL|NULL")});
}

// An amount of 0 means that none was confirmed. The authorisations store NULL, and the code's 80
// is neither overwritten nor copied to them.
TEST_P(NuevasClaves, SinMontoPositivoNiElCodigoNiLaAutorizacionLlevanMonto) {
  std::vector<qint32> creadas;
  ASSERT_EQ(NuevasClavesAseguradora(db_).Crear(solicitud("C2", false, 2, "", 0), true, creadas),
            NuevasClavesAseguradora::Resultado::Hecho);
  EXPECT_EQ(filas("SELECT Monto FROM AseguradorasClaves"), QStringList(2, QStringLiteral("NULL")));
  EXPECT_EQ(montoActual("C2"), QStringLiteral("80"));
}

TEST_P(NuevasClaves, UnaGrabacionQueFallaEnLaTerceraNoDejaNada) {
  // The trigger lets an insert pass while fewer than two rows are stored, so of the five the third
  // fails, after two have gone in.
  fallarTrasClaves(2);
  // Starts with a foreign id, to show that a failed save empties the list and does not leave ids
  // of rows that do not exist.
  std::vector<qint32> creadas{7};
  EXPECT_EQ(NuevasClavesAseguradora(db_).Crear(solicitud("C1", false, 5), false, creadas),
            NuevasClavesAseguradora::Resultado::Fallido);
  EXPECT_TRUE(creadas.empty());
  EXPECT_EQ(claves(), 0);
  // Nor is the amount confirmed with them.
  EXPECT_EQ(montoActual("C1"), QStringLiteral("NULL"));
  // No transaction may stay open after the failure, or the next save on this connection would run
  // inside it.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  // Two of them do not reach the failing third.
  ASSERT_EQ(NuevasClavesAseguradora(db_).Crear(solicitud("C1", false, 2), false, creadas),
            NuevasClavesAseguradora::Resultado::Hecho);
  EXPECT_EQ(claves(), 2);
}

TEST_P(NuevasClaves, UnCodigoQueYaNoEstaNoGrabaNada) {
  std::vector<qint32> creadas;
  EXPECT_EQ(NuevasClavesAseguradora(db_).Crear(solicitud("C9", false, 1), false, creadas),
            NuevasClavesAseguradora::Resultado::SinCodigo);
  // Without an amount there is nothing to update in the fee schedule, and the missing code must be
  // noticed all the same.
  EXPECT_EQ(NuevasClavesAseguradora(db_).Crear(solicitud("C9", false, 1, "", 0), false, creadas),
            NuevasClavesAseguradora::Resultado::SinCodigo);
  EXPECT_EQ(claves(), 0);
}

TEST_P(NuevasClaves, LosPlanesLosCodigosYElMontoActual) {
  BaremosAseguradora b(db_);
  std::vector<PlanCobertura> planes;
  ASSERT_TRUE(b.Planes(planes));
  QStringList t;
  for (const auto& p : planes) t << p.Texto();
  EXPECT_EQ(t, (QStringList{QStringLiteral("ASEG1 A"), QStringLiteral("ASEG1 B")}));
  std::vector<CodigoBaremoPlan> codigos;
  ASSERT_TRUE(b.Codigos(planes[0], codigos));
  t.clear();
  for (const auto& c : codigos) t << c.Texto() + (c.RequiereClave ? QStringLiteral(" *") : QString());
  EXPECT_EQ(t, (QStringList{QStringLiteral("C1 CONSULTA"), QStringLiteral("C2 CIRUGIA *")}));
  // The vector still holds the two codes of plan "A". It must come back empty, so the call
  // replaces the contents and does not add to them.
  ASSERT_TRUE(b.Codigos(planes[1], codigos));
  EXPECT_TRUE(codigos.empty());
  // Two cases that must not be confused: a code whose amount is NULL gives a zero amount, while a
  // code that the plan lacks gives no value at all.
  EXPECT_EQ(b.MontoActual(planes[0], QStringLiteral("C1")), Monto());
  EXPECT_EQ(b.MontoActual(planes[0], QStringLiteral("C2")), Monto(80));
  EXPECT_FALSE(b.MontoActual(planes[1], QStringLiteral("C2")).has_value());
}

TEST_P(NuevasClaves, UnCodigoNuevoNormalizadoYUnoRepetidoRechazado) {
  BaremosAseguradora b(db_);
  const PlanCobertura plan{QStringLiteral("ASEG1"), QStringLiteral("B")};
  QString guardado;
  // The last argument returns the code as stored, which the caller needs to find it again, since
  // it differs from what was typed: " rx 01 " becomes "RX01".
  ASSERT_EQ(b.Agregar(plan, QStringLiteral(" rx 01 "), QStringLiteral("radiografía\r\npanorámica"), true, &guardado),
            BaremosAseguradora::Resultado::Hecho);
  EXPECT_EQ(guardado, QStringLiteral("RX01"));
  EXPECT_EQ(filas("SELECT idPlan, CodigoBaremo, Descripcion, RequiereClave, MontoActual FROM AseguradorasBaremos "
                  "WHERE idPlan = 'B'"),
            QStringList{QStringLiteral("B|RX01|RADIOGRAFÍAPANORÁMICA|1|NULL")});
  // The same code again, as typed another way.
  EXPECT_EQ(b.Agregar(plan, QStringLiteral("Rx01"), QStringLiteral("otra"), false),
            BaremosAseguradora::Resultado::Duplicado);
  EXPECT_EQ(BaremosAseguradora::Mensaje(BaremosAseguradora::Resultado::Duplicado),
            QStringLiteral("Este código de servicio ya existe en el baremo del plan seleccionado"));
  // The refused repeat has neither added a row nor taken the place of the first.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM AseguradorasBaremos WHERE idPlan = 'B'").toInt(), 1);
  // The same code in another plan is another code.
  EXPECT_EQ(b.Agregar({QStringLiteral("ASEG1"), QStringLiteral("A")}, QStringLiteral("RX01"), QStringLiteral("X"),
                      false),
            BaremosAseguradora::Resultado::Hecho);
}

TEST_P(NuevasClaves, UnCodigoNuevoIncompletoOLargoNoSeGraba) {
  BaremosAseguradora b(db_);
  const PlanCobertura plan{QStringLiteral("ASEG1"), QStringLiteral("B")};
  using R = BaremosAseguradora::Resultado;
  // Lengths are measured after normalising. The 25 letters "ß" and one "A" are 26 characters as
  // typed, but each "ß" becomes "SS" in upper case, which makes 51 and passes the limit of 50. For
  // the description, 256 characters are already too many.
  const struct {
    QString codigo, descripcion;
    R esperado;
  } casos[] = {
      {QStringLiteral("  "), QStringLiteral("X"), R::CodigoVacio},
      {QStringLiteral("K"), QStringLiteral("\r\n "), R::DescripcionVacia},
      {QString(51, u'A'), QStringLiteral("X"), R::CodigoLargo},
      // Upper case can make a code longer than it was typed.
      {QString(25, QChar(0x00DF)) + QStringLiteral("A"), QStringLiteral("X"), R::CodigoLargo},
      {QStringLiteral("K"), QString(256, u'D'), R::DescripcionLarga},
  };
  for (const auto& c : casos) EXPECT_EQ(b.Agregar(plan, c.codigo, c.descripcion, false), c.esperado);
  // None of the refused cases has left a row in plan "B", which starts without codes.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM AseguradorasBaremos WHERE idPlan = 'B'").toInt(), 0);
  // Fifty characters fit.
  EXPECT_EQ(b.Agregar(plan, QString(50, u'A'), QStringLiteral("X"), false), R::Hecho);
}

VELMORA_EN_CADA_MOTOR(NuevasClaves);

}  // namespace
