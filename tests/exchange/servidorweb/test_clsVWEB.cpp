// The web-shop server flags from the database variables and the branch row,
// their reload on a change of company or branch, and the start page's
// notices of the last lot received and of a session in progress, on each
// engine.
#include <gtest/gtest.h>

#include "PruebaServidorWeb.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"
#include "servidorweb/clsVWEB.h"

namespace {

// Adds nothing to PruebaServidorWeb; the separate name keeps these cases off the rows that the
// SetUp of TextosVWEB inserts. UnSoloPuntoSeEligeSinPreguntar, for one, needs to start without any
// point.
class FlagsVWEB : public PruebaServidorWeb {};

TEST_P(FlagsVWEB, CadaCombinacionDeVariables) {
  // The first three columns say which variables exist, the last three what clsVWEB must answer.
  // Distribution needs VWEB as well as VWEBS01, while VWEBS02 is enough by itself for the orders.
  const struct {
    bool vweb, s01, s02;
    bool servidor, distribucion, pedidos;
  } casos[] = {
      {false, false, false, false, false, false},
      {true, false, false, true, false, false},
      {false, true, false, false, false, false},  // VWEBS01 alone distributes nothing
      {false, false, true, false, false, true},   // VWEBS02 counts without VWEB
      {true, true, false, true, true, false},
      {true, true, true, true, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.vweb << c.s01 << c.s02);
    // The rows outlive each turn of the loop. Without this delete the VWEB of the second case
    // would still be there in the third, and VWEBS01 would seem to distribute alone.
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable IN ('VWEB', 'VWEBS01', 'VWEBS02')"));
    if (c.vweb) variable("VWEB");
    if (c.s01) variable("VWEBS01");
    if (c.s02) variable("VWEBS02");
    // Built after the rows are written, and anew for each case, because an object keeps the flags
    // it has once read.
    clsVWEB v(punto_);
    EXPECT_EQ(v.EsServidorVWeb(), c.servidor);
    EXPECT_EQ(v.SrvDistribucionEntradaArticulos(), c.distribucion);
    EXPECT_EQ(v.SrvProcesarPedidosTiendaVirtual(), c.pedidos);
    if (!c.servidor) {
      EXPECT_EQ(v.TextoUltimoLoteRecibido(), QString());
      EXPECT_EQ(v.TextoSesionActiva(), QString());
    }
  }
}

TEST_P(FlagsVWEB, LasVariablesSeLeenUnaVez) {
  clsVWEB v(punto_);
  // Asked before the row exists, so the answer is already fixed when VWEB is inserted, whether the
  // read happens on construction or on the first question. Only the new object below sees the row.
  EXPECT_FALSE(v.EsServidorVWeb());
  variable("VWEB");
  EXPECT_FALSE(v.EsServidorVWeb());
  EXPECT_TRUE(clsVWEB(punto_).EsServidorVWeb());
}

TEST_P(FlagsVWEB, SedeRecibeCompraOPedidos) {
  const struct {
    int compra, pedidos;
    bool esperado;
  } casos[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.compra << c.pedidos);
    // Both columns are written in every case, so none inherits a 1 from the one before. Either
    // column is enough: 1,0 and 0,1 both expect true.
    sql(QStringLiteral("UPDATE CompaniasSede SET PtoVelmoraRecibeCompraProductos = ?, "
                       "PtoVelmoraRecibePedidosInventario = ? WHERE idCompania = 'C1'"),
        {c.compra, c.pedidos});
    EXPECT_EQ(clsVWEB(punto_).CliDistribucionEntradaArticulos(), c.esperado);
  }
  // A branch that has no row here receives nothing.
  sesion("C1", "NO");
  // The last case left both columns at 1 for company C1, so false can only come from the branch NO
  // having no row.
  EXPECT_FALSE(clsVWEB(punto_).CliDistribucionEntradaArticulos());
}

TEST_P(FlagsVWEB, CambioDeCompaniaOSedeReleeLaSede) {
  // Runs before S9 is inserted because it updates the whole company. In the other order S9 would
  // also get the 1, and the check after moving to S9 would fail.
  sql(QStringLiteral("UPDATE CompaniasSede SET PtoVelmoraRecibePedidosInventario = 1 WHERE idCompania = 'C1'"));
  sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('C1', 'S9', 'INV1')"));
  clsVWEB v(punto_);
  EXPECT_TRUE(v.CliDistribucionEntradaArticulos());
  // The apostrophes in company and branch also test the quoting: pasted unescaped into a query
  // they would end the literal early.
  sesion("C'2", "S'2");
  EXPECT_FALSE(v.CliDistribucionEntradaArticulos());
  sql(QStringLiteral("UPDATE CompaniasSede SET PtoVelmoraRecibeCompraProductos = 1 WHERE idCompania = 'C''2'"));
  // The same branch again keeps what was read for it.
  EXPECT_FALSE(v.CliDistribucionEntradaArticulos());
  sesion("C1", "S9");
  EXPECT_FALSE(v.CliDistribucionEntradaArticulos());
  // Coming back from S9 forces a new read, which finds the 1 written above. What was read for a
  // branch therefore lasts only while the session stays on it.
  sesion("C'2", "S'2");
  EXPECT_TRUE(v.CliDistribucionEntradaArticulos());
}

TEST_P(FlagsVWEB, UnSoloPuntoSeEligeSinPreguntar) {
  // The same object is asked before and after the point is inserted, so the points have to be
  // looked up at each call and not kept from the first one.
  clsVWEB v(punto_);
  EXPECT_EQ(v.SeleccionarPuntoVWeb(), QString());
  punto("P'1", "C1", "S1");
  EXPECT_EQ(v.SeleccionarPuntoVWeb(QStringLiteral("Elija")), QStringLiteral("P'1"));
}

// Seeds a server with two points on C1/S1 and one on C'2/S'2, each assigned the database named
// after it, such as I-P1 for P1. VWEB must be on, since both texts are empty without it.
class TextosVWEB : public PruebaServidorWeb {
 protected:
  void SetUp() override {
    PruebaServidorWeb::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before any row is written.
    if (IsSkipped() || HasFatalFailure()) return;
    variable("VWEB");
    punto("P1", "C1", "S1");
    punto("P2", "C1", "S1");
    punto("P3", "C'2", "S'2");
    for (const char* p : {"P1", "P2", "P3"})
      sql(QStringLiteral("INSERT INTO CandidatosPuntos (InstanciaDB, CodigoCompania, CodigoSede, PuntoAsignado) "
                         "VALUES (?, 'X', 'Y', ?)"),
          {QStringLiteral("I-") + QLatin1String(p), p});
  }
  void lote(const char* punto, const char* instancia, int numero, const QDateTime& f) {
    sql(QStringLiteral("INSERT INTO vwebLotesRecibidos (idPunto, InstanciaDB, Lote, Fecha) VALUES (?, ?, ?, ?)"),
        {punto, instancia, numero, fecha(f)});
  }
  // Five seconds past midnight makes the age independent of the hour of the run: at 23:00 a lot of
  // hace(1) is almost 47 hours old, one day by the calendar and also in full 24-hour periods.
  static QDateTime hace(int dias) { return QDateTime(QDate::currentDate().addDays(-dias), QTime(0, 0, 5)); }
  // Gives the text only up to the date, through the program's own formatter and default mask; the
  // caller appends the ending, which depends on the age.
  static QString conFecha(int numero, const QDateTime& f) {
    return QStringLiteral("Ultimo Lote Recibido: #%1 de fecha ").arg(numero) +
           FormatoValores::formatear(f, clsZelVuzazir().sDefaultMascaraFecha);
  }
};

TEST_P(TextosVWEB, SinLoteNoHayTexto) {
  EXPECT_EQ(clsVWEB(punto_).TextoUltimoLoteRecibido(), QString());
  // A lot of a point of another branch, or of a database not assigned to the
  // point, says nothing here.
  lote("P3", "I-P3", 7, hace(0));
  lote("P1", "OTRA", 8, hace(0));
  EXPECT_EQ(clsVWEB(punto_).TextoUltimoLoteRecibido(), QString());
}

TEST_P(TextosVWEB, EdadDelLote) {
  // The limit lies between one and two days: up to one day the text ends in a full stop, from two
  // on it carries the age and the old-lot notice.
  const struct {
    int dias;
    QString cola;
  } casos[] = {
      {0, QStringLiteral(".")},
      {1, QStringLiteral(".")},
      {2, QStringLiteral(" (hace 2 días).\r\n") + clsVWEB::TextoAvisoLoteAntiguo()},
      {10, QStringLiteral(" (hace 10 días).\r\n") + clsVWEB::TextoAvisoLoteAntiguo()},
  };
  int numero = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dias);
    // Without this the lot of day 0 would remain the most recent and hide the older ones of the
    // later cases.
    sql(QStringLiteral("DELETE FROM vwebLotesRecibidos"));
    lote("P1", "I-P1", ++numero, hace(c.dias));
    EXPECT_EQ(clsVWEB(punto_).TextoUltimoLoteRecibido(), conFecha(numero, hace(c.dias)) + c.cola);
  }
}

TEST_P(TextosVWEB, DosPuntosDeLaSedeDanElMasReciente) {
  // The date decides, not the number: lot 12 of three days ago beats lot 41 of five days ago. Lot
  // 99 is newer still but belongs to P3, so it shows only after the session moves to C'2.
  lote("P1", "I-P1", 41, hace(5));
  lote("P2", "I-P2", 12, hace(3));
  lote("P1", "I-P1", 40, hace(6));
  lote("P3", "I-P3", 99, hace(0));
  EXPECT_EQ(clsVWEB(punto_).TextoUltimoLoteRecibido(),
            conFecha(12, hace(3)) + QStringLiteral(" (hace 3 días).\r\n") + clsVWEB::TextoAvisoLoteAntiguo());
  sesion("C'2", "S'2");
  EXPECT_EQ(clsVWEB(punto_).TextoUltimoLoteRecibido(), conFecha(99, hace(0)) + u'.');
}

TEST_P(TextosVWEB, SesionesVencidasNoCuentan) {
  const QDateTime ahora = QDateTime::currentDateTime();
  const struct {
    const char* punto;
    QVariant expira;
    bool activa;
  } casos[] = {
      {"P1", fecha(ahora.addSecs(-3600)), false},
      {"P1", fecha(ahora.addDays(-2)), false},
      {"P1", fecha(ahora.addSecs(3600)), true},
      {"P2", QVariant(), true},  // no expiry
      {"P3", QVariant(), false},  // another branch's point
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.punto << " " << c.expira.toString().toStdString());
    sql(QStringLiteral("DELETE FROM PuntosSesiones"));
    // A null expiry is bound as a null string, so that the parameter has a type.
    sql(QStringLiteral("INSERT INTO PuntosSesiones (idSesion, idPunto, Expira) VALUES ('S', ?, ?)"),
        {c.punto, c.expira.isNull() ? QVariant(QMetaType::fromType<QString>()) : c.expira});
    EXPECT_EQ(clsVWEB(punto_).TextoSesionActiva(), c.activa ? clsVWEB::TextoTransmisionEnCurso() : QString());
  }
  // An expired session beside a live one: the live one is told.
  sql(QStringLiteral("INSERT INTO PuntosSesiones (idSesion, idPunto, Expira) VALUES ('T', 'P1', ?)"),
      {fecha(ahora.addSecs(-60))});
  // Live on P2 while the expired one is on P1, both of the session's branch. The row S left by the
  // loop belongs to P3 and cannot produce the text.
  sql(QStringLiteral("INSERT INTO PuntosSesiones (idSesion, idPunto, Expira) VALUES ('U', 'P2', ?)"),
      {fecha(ahora.addSecs(600))});
  EXPECT_EQ(clsVWEB(punto_).TextoSesionActiva(), clsVWEB::TextoTransmisionEnCurso());
}

// The TEST_P bodies run only for fixtures that are instantiated, so each one needs its own line
// here.
VELMORA_EN_CADA_MOTOR(FlagsVWEB);
VELMORA_EN_CADA_MOTOR(TextosVWEB);

}  // namespace
