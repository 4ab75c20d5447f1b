// The business event log and the server clock on both engines.
#include "ServicioPrestado.h"
#include "PruebaSeguridad.h"

#include "ServiciosCompania.h"
#include "ServiciosNube.h"

namespace {

// Fixed company and branch for the event's company columns and the batch request. The anonymous
// namespace gives it internal linkage, so another test source can define its own CompaniaFija with
// other data.
class CompaniaFija : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("EMP01");
    d.idCompaniaSede = QStringLiteral("S1");
    return d;
  }
};

// Which batch was asked for, and on which connection.
class LotesContados : public ServiciosNube {
 public:
  // 42 is a marker: the tests look for it in idLoteTransporte to prove that the batch answered
  // here reached the stored row. The pair is kept as "EMP01/S1", so one comparison covers both
  // arguments.
  qint32 ObtenerLoteAbierto(clsDB& db, const QString& compania, const QString& sede) override {
    pedidos.push_back(compania + u'/' + sede);
    conexiones.push_back(&db);
    return 42;
  }
  std::vector<QString> pedidos;
  // Addresses are kept for comparison and never dereferenced, so the fake owns no connection.
  std::vector<const clsDB*> conexiones;
};

class Eventos : public PruebaSeguridad {
 protected:
  // The fakes are locals of the test body and are already destroyed when this runs, so their
  // registrations are withdrawn before the base fixture tears down.
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosCompania>();
    RegistroServicios::Retirar<ServiciosNube>();
    PruebaSeguridad::TearDown();
  }
  // Newest event first, so a test that writes two events reads the later one. The column order
  // fixes the indexes used below, from 0 for Fecha to 12 for idLoteTransporte; a new column
  // belongs at the end. The checks are EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  QSqlQuery fila() {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Fecha, RealizadoPor, Tipo, PeligrosidadEvento, NombreCorto, "
                                      "Descripcion, Sistema, DetallesUsuario, CodigoRegistroNumerico, "
                                      "CodigoRegistroCadena, idCompania, AutorizadoPor, idLoteTransporte FROM Eventos "
                                      "ORDER BY idEvento DESC")));
    EXPECT_TRUE(q.next());
    return q;
  }
};

TEST_P(Eventos, UnEventoLlevaLaHoraDelServidorElUsuarioLaCompaniaYElLote) {
  CompaniaFija compania;
  LotesContados lotes;
  PrestarServicio<ServiciosCompania>(&compania);
  PrestarServicio<ServiciosNube>(&lotes);
  UsuarioActual::establecer(QStringLiteral("juan"));
  // Two minutes of slack on both sides let the server's clock differ a little from this machine's.
  const QDateTime antes = QDateTime::currentDateTime().addSecs(-120);
  ASSERT_TRUE(seguridad_->RegistrarEvento(48, QStringLiteral("MRED"), QStringLiteral("Reducción de precio"), 7,
                                          QStringLiteral("ITEM1"), 0, nullptr, QStringLiteral("SUPER")));
  QSqlQuery q = fila();
  const QDateTime fecha = q.value(0).toDateTime();
  EXPECT_TRUE(fecha.isValid());
  EXPECT_GE(fecha, antes);
  EXPECT_LE(fecha, QDateTime::currentDateTime().addSecs(120));
  // The user was set as "juan", and the row carries the upper-case form.
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("JUAN"));
  EXPECT_EQ(q.value(2).toInt(), 48);
  EXPECT_EQ(q.value(3).toInt(), 0);
  EXPECT_EQ(q.value(4).toString(), QStringLiteral("MRED"));
  EXPECT_EQ(q.value(5).toString(), QStringLiteral("Reducción de precio"));
  EXPECT_EQ(q.value(6).toInt(), 0);
  EXPECT_TRUE(q.value(7).isNull());
  EXPECT_EQ(q.value(8).toInt(), 7);
  EXPECT_EQ(q.value(9).toString(), QStringLiteral("ITEM1"));
  EXPECT_EQ(q.value(10).toString(), QStringLiteral("EMP01"));
  EXPECT_EQ(q.value(11).toString(), QStringLiteral("SUPER"));
  EXPECT_EQ(q.value(12).toInt(), 42);
  EXPECT_EQ(lotes.pedidos, std::vector<QString>{QStringLiteral("EMP01/S1")});
  // With nullptr as the connection, the event and its batch request go through the fixture's own
  // db_, and the batch is asked for once.
  EXPECT_EQ(lotes.conexiones, std::vector<const clsDB*>{&db_});
}

TEST_P(Eventos, LoVacioSeGuardaNuloYLaDescripcionSeCorta) {
  // 300 characters go in and the first 255 are expected back: a long description is shortened, and
  // the event is still recorded.
  const QString larga = QString(300, u'x');
  ASSERT_TRUE(seguridad_->RegistrarEvento(-1, QStringLiteral("  "), larga, 0, QString(), 1, nullptr, QStringLiteral(" ")));
  QSqlQuery q = fila();
  EXPECT_TRUE(q.value(1).isNull()) << "nobody logged in";
  EXPECT_EQ(q.value(2).toInt(), -1);
  EXPECT_EQ(q.value(3).toInt(), 1);
  EXPECT_TRUE(q.value(4).isNull());
  EXPECT_EQ(q.value(5).toString(), QString(255, u'x'));
  EXPECT_TRUE(q.value(9).isNull());
  // No ServiciosCompania is lent in this test, and recording succeeds without it.
  EXPECT_TRUE(q.value(10).isNull()) << "no company chosen";
  EXPECT_TRUE(q.value(11).isNull());
  // Spaces alone count as empty for the description too. fila() then picks this second event,
  // which has the higher idEvento.
  ASSERT_TRUE(seguridad_->RegistrarEvento(18, QString(), QStringLiteral("   ")));
  EXPECT_TRUE(fila().value(5).isNull());
}

TEST_P(Eventos, UnEventoEnLaTransaccionDelLlamadorSeDeshaceConElla) {
  ASSERT_TRUE(db_.vBeginTrans());
  // Handing over &db_ makes the insert part of the transaction opened above, so the rollback must
  // leave the table with no rows.
  ASSERT_TRUE(seguridad_->RegistrarEvento(1, QStringLiteral("ENTIV"), QStringLiteral("entrada"), 0, QString(), 0, &db_));
  db_.vRollBackTrans();
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Eventos")), 0);
}

TEST_P(Eventos, SinRelojDelServidorElEventoLlevaLaHoraLocalIgual) {
  // The primary object has lost its database; the caller's object works.
  clsDB primaria;
  // Built on a connection that was never opened, so the server's time cannot be read through it
  // and the local clock has to answer.
  Seguridad sinServidor(primaria);
  // The batch is read on the connection the event is written on, never on
  // the primary one.
  CompaniaFija compania;
  LotesContados lotes;
  PrestarServicio<ServiciosCompania>(&compania);
  PrestarServicio<ServiciosNube>(&lotes);
  const QDateTime antes = QDateTime::currentDateTime().addSecs(-2);
  EXPECT_GE(sinServidor.FechaHoraServidor(false), antes);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  ASSERT_TRUE(sinServidor.RegistrarEvento(2, QStringLiteral("SALIV"), QStringLiteral("salida"), 0, QString(), 0, &db_));
  QSqlQuery q = fila();
  // antes already lies two seconds back; one more gives the stored date three seconds of slack in
  // all.
  EXPECT_GE(q.value(0).toDateTime(), antes.addSecs(-1));
  EXPECT_EQ(q.value(12).toInt(), 42);
  EXPECT_EQ(lotes.conexiones, std::vector<const clsDB*>{&db_});
}

TEST_P(Eventos, ElRelojDelServidorSeLeeEnCadaMotor) {
  const QDateTime t = seguridad_->FechaHoraServidor(true);
  ASSERT_TRUE(t.isValid());
  // Two readings taken moments apart may fall on either side of a minute boundary and then differ
  // by 1, so 0 cannot be demanded.
  EXPECT_LE(RelojServidor::MinutosDeDiferencia(t, QDateTime::currentDateTime()), 1);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(Eventos, ElUltimoAccesoQuedaConLaHoraDelServidor) {
  UsuarioActual::establecer(QStringLiteral("def"));
  seguridad_->RegistrarUltimoAcceso();
  // The test inserts no user, so the DEF row must already be there; the name was set in lower
  // case.
  const QDateTime t = valor(QStringLiteral("SELECT UltimoAcceso FROM Usuarios WHERE idUsuario = 'DEF'")).toDateTime();
  ASSERT_TRUE(t.isValid());
  EXPECT_LE(RelojServidor::MinutosDeDiferencia(t, QDateTime::currentDateTime()), 1);
}

// TEST_P bodies run only once their suite is instantiated, so a new parameterised fixture needs a
// line like this.
VELMORA_EN_CADA_MOTOR(Eventos);

TEST(RelojServidor, SoloMasDeCincoMinutosDeDiferenciaEsUnRelojDesviado) {
  // Second 59 is chosen so that one second more reaches 10:01:00 and counts as a minute. Five
  // minutes and one second reach 10:06:00, which crosses six boundaries and passes the limit of
  // five, while exactly five minutes stay within it.
  const QDateTime servidor(QDate(2026, 3, 1), QTime(10, 0, 59));
  struct Caso {
    const char* nombre;
    QDateTime local;
    qint64 minutos;
    bool desviado;
  };
  const Caso casos[] = {
      {"igual", servidor, 0, false},
      {"cinco minutos atras", servidor.addSecs(-5 * 60), 5, false},
      {"seis minutos atras", servidor.addSecs(-6 * 60), 6, true},
      {"seis adelante", servidor.addSecs(6 * 60), 6, true},
      // Minute boundaries crossed count, not elapsed time.
      {"un segundo que cruza un minuto", servidor.addSecs(1), 1, false},
      {"cinco minutos y un segundo que cruzan seis limites", servidor.addSecs(5 * 60 + 1), 6, true},
  };
  for (const Caso& k : casos) {
    EXPECT_EQ(RelojServidor::MinutosDeDiferencia(servidor, k.local), k.minutos) << k.nombre;
    EXPECT_EQ(RelojServidor::RelojDesviado(servidor, k.local), k.desviado) << k.nombre;
  }
}

}  // namespace
