// Who changed a row and when, written into a record set before its Update,
// on each engine.
#include "ServicioPrestado.h"
#include "MensajesGuionados.h"
#include "PruebaCore.h"
#include "clsRecordset.h"
#include "ServiciosSeguridad.h"

namespace {

// A server clock under the test's control. An invalid ahora plays a server that gives no time.
class RelojFijo : public ServiciosSeguridad {
 public:
  QDateTime ahora;
  QDateTime FechaHoraServidor(bool) override { return ahora; }
};

class Estampa : public PruebaCore {
 protected:
  void SetUp() override {
    PruebaCore::SetUp();
    // A base SetUp that skips or fails returns here normally, so the check is needed to avoid
    // using a database that was not opened.
    if (IsSkipped() || HasFatalFailure()) return;
    // Whole seconds, so the value read back from a DATETIME column can be compared for equality
    // whatever fraction the engine keeps.
    reloj_.ahora = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    PrestarServicio<ServiciosSeguridad>(&reloj_);
    ejecutar({QStringLiteral("CREATE TABLE Marcas (idMarca VARCHAR(10) NOT NULL PRIMARY KEY, Descripcion VARCHAR(40), "
                             "ModificadoPor VARCHAR(20), ModificadoFecha DATETIME)"),
              QStringLiteral("CREATE TABLE Zonas (idZona VARCHAR(10) NOT NULL PRIMARY KEY, Descripcion VARCHAR(40))"),
              QStringLiteral("INSERT INTO Marcas VALUES ('M1', 'Vieja', 'LUIS', '2020-01-02 03:04:05')"),
              QStringLiteral("INSERT INTO Zonas VALUES ('Z1', 'Norte')")});
  }
  void TearDown() override {
    // The lent clock is a member of this fixture and must be withdrawn before the fixture is
    // destroyed. googletest runs TearDown even when SetUp was skipped, so this is also reached
    // when nothing was lent.
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaCore::TearDown();
  }
  // Changes the description of a row, stamps it and writes it.
  bool cambiar(const QString& sql, const QString& descripcion) {
    clsRecordset rs;
    if (!db_.AbrirRs(rs, sql)) return false;
    rs.EstablecerValor(QStringLiteral("Descripcion"), descripcion);
    // The stamp only fills fields of the record set; the Update that follows carries it to the
    // table together with the description.
    Core::EstamparModificacion(rs);
    return rs.Update();
  }
  // Reads through a new record set, so the tests see what reached the table and not what the
  // edited set held in memory.
  QString por() {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Marcas WHERE idMarca = 'M1'")));
    return rs.Texto(QStringLiteral("ModificadoPor"));
  }
  QDateTime fecha() {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Marcas WHERE idMarca = 'M1'")));
    return rs.FechaHora(QStringLiteral("ModificadoFecha"));
  }
  RelojFijo reloj_;
  MensajesGuionados mensajes;
};

TEST_P(Estampa, UsuarioEnMayusculasYHoraDelServidor) {
  UsuarioActual::establecer(QString::fromUtf8("ana maría"));
  ASSERT_TRUE(cambiar(QStringLiteral("SELECT * FROM Marcas WHERE idMarca = 'M1'"), QStringLiteral("Nueva")));
  // Upper case must cover accented letters too: í becomes Í.
  EXPECT_EQ(por(), QString::fromUtf8("ANA MARÍA"));
  EXPECT_EQ(fecha(), reloj_.ahora);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// Missing stamp columns are passed over without a message, and the rest of the edit is still
// saved.
TEST_P(Estampa, UnaTablaSinLasColumnasSeGuardaIgual) {
  UsuarioActual::establecer(QStringLiteral("ana"));
  ASSERT_TRUE(cambiar(QStringLiteral("SELECT * FROM Zonas WHERE idZona = 'Z1'"), QStringLiteral("Sur")));
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Zonas")));
  EXPECT_EQ(rs.Texto(QStringLiteral("Descripcion")), QStringLiteral("Sur"));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// The two columns are stamped independently: with no valid time the user is written, while the
// date keeps its old value instead of becoming null.
TEST_P(Estampa, SinRelojDelServidorLaFechaAnteriorQueda) {
  reloj_.ahora = QDateTime();
  UsuarioActual::establecer(QStringLiteral("ana"));
  ASSERT_TRUE(cambiar(QStringLiteral("SELECT * FROM Marcas WHERE idMarca = 'M1'"), QStringLiteral("Nueva")));
  EXPECT_EQ(por(), QStringLiteral("ANA"));
  EXPECT_EQ(fecha(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
}

TEST_P(Estampa, SinFilaActualNoHaceNada) {
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Marcas WHERE idMarca = 'NADA'")));
  Core::EstamparModificacion(rs);
  // The stamp must not start an edit when there is no row to hold it.
  EXPECT_FALSE(rs.EnEdicion());
  EXPECT_EQ(por(), QStringLiteral("LUIS"));
}

VELMORA_EN_CADA_MOTOR(Estampa);

}  // namespace
