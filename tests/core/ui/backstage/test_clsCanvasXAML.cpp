/*
 * Checks the text of the start page: the greeting line built from the server's clock and the
 * user's description, and the status texts that come from the web server. RefrescarContenido
 * gathers the data, after which LineaSaludo gives the plain greeting and CanvasCompleto the HTML,
 * where those texts must appear escaped. The fixture runs its tests once per database engine,
 * while the last two tests need no database. A missing user, a failed query or a null database
 * must leave the greeting empty without raising a message.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTextDocument>

#include "EntornoTemporal.h"
#include "FalsosBackstage.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "ui/backstage/clsCanvasXAML.h"

namespace {

// Holds tags, an ampersand and both kinds of quote, so that a missed escape shows up whichever
// character it concerns.
const QString kDescripcionConMarcado = QStringLiteral("<b>Ana</b> & 'Co' \"x\" <img src=x>");

// The start page on every engine, over a users table with one user whose
// description holds markup and one whose id holds a quote.
class PruebaPaginaInicio : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // Returning from the parent's SetUp does not stop this one, so a skipped or failed engine has
    // to be noticed here before db() is used.
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Usuarios (idUsuario VARCHAR(20) NOT NULL PRIMARY KEY, "
                                      "Descripcion VARCHAR(100) NULL, UltimoAcceso DATETIME NULL)")));
    // Values are bound instead of being written into the SQL, which lets O'HARA and the marked-up
    // description reach the table unchanged.
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES (?, ?)")));
    for (const auto& [id, desc] : {std::pair{QStringLiteral("ANA"), kDescripcionConMarcado},
                                   std::pair{QStringLiteral("O'HARA"), QStringLiteral("Pat")}}) {
      q.addBindValue(id);
      q.addBindValue(desc);
      ASSERT_TRUE(q.exec());
    }
    base.Conexion(db());
    // A fixed server time keeps the greeting independent of the moment the tests run.
    seguridad.reloj = QDateTime(QDate(2024, 5, 2), QTime(9, 30));
  }
  void TearDown() override {
    // base lets go of the engine's connection before the parent fixture takes it down.
    base.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }

  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  falsos::Sesion sesion{QStringLiteral("ANA")};
  falsos::Seguridad seguridad;
  falsos::ServidorWeb web;
  clsDB base;
};

// The cases sit on both sides of each limit: 5:59 is still night and 6:00 is morning, 11:59 is
// morning and 12:00 afternoon, 18:59 is afternoon and 19:00 night, which lasts across midnight.
TEST_P(PruebaPaginaInicio, ElSaludoSigueLaHoraDelServidor) {
  const std::pair<QTime, const char*> casos[] = {
      {{19, 0}, "Buenas noches "}, {{11, 59}, "Buenos días "},   {{12, 0}, "Buenas tardes "},
      {{18, 59}, "Buenas tardes "}, {{0, 0}, "Buenas noches "}, {{23, 59}, "Buenas noches "},
      {{0, 16}, "Buenas noches "}, {{5, 59}, "Buenas noches "}, {{6, 0}, "Buenos días "},
  };
  // The quote in this id also tests the user lookup: if it broke the query, the line would come
  // out empty instead of ending in Pat.
  UsuarioActual::establecer(QStringLiteral("O'HARA"));
  for (const auto& [hora, saludo] : casos) {
    SCOPED_TRACE(saludo);
    seguridad.reloj = QDateTime(QDate(2024, 5, 2), hora);
    clsCanvasXAML c(&base);
    c.RefrescarContenido();
    // The greeting's own blank and the joining one.
    EXPECT_EQ(c.LineaSaludo(), QString::fromUtf8(saludo) + QStringLiteral(" Pat"));
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(PruebaPaginaInicio, LaDescripcionDelUsuarioSeMuestraComoTextoNoComoMarcado) {
  seguridad.reloj = QDateTime(QDate(2024, 5, 2), QTime(10, 0));
  clsCanvasXAML c(&base);
  c.RefrescarContenido();
  const QString html = c.CanvasCompleto();
  EXPECT_FALSE(html.contains(QStringLiteral("<b>Ana</b>")));
  EXPECT_FALSE(html.contains(QStringLiteral("<img")));
  EXPECT_TRUE(html.contains(kDescripcionConMarcado.toHtmlEscaped()));
  QTextDocument doc;
  doc.setHtml(html);
  // Rendering the HTML must give back the original characters. This catches escaping done twice,
  // which the checks above would not all notice: the reader would then see &lt; instead of a
  // bracket.
  EXPECT_TRUE(doc.toPlainText().contains(kDescripcionConMarcado)) << doc.toPlainText().toStdString();
  EXPECT_EQ(c.LineaSaludo(), QStringLiteral("Buenos días  ") + kDescripcionConMarcado);
}

TEST_P(PruebaPaginaInicio, SinFilaDelUsuarioLaLineaEnNegritaQuedaVacia) {
  for (const char* usuario : {"NADIE", ""}) {
    SCOPED_TRACE(usuario);
    UsuarioActual::establecer(QString::fromLatin1(usuario));
    clsCanvasXAML c(&base);
    c.RefrescarContenido();
    EXPECT_TRUE(c.LineaSaludo().isEmpty());
    const QString html = c.CanvasCompleto();
    // The greeting's paragraph stays in the page even when it has no text, so the count is one and
    // not zero.
    EXPECT_EQ(html.count(QStringLiteral("<p ")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:bold;\"></p>")));
  }
  // A query that fails (no users table) says nothing: the page is refreshed
  // every half minute.
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE Usuarios")));
  UsuarioActual::establecer(QStringLiteral("ANA"));
  clsCanvasXAML c(&base);
  c.RefrescarContenido();
  EXPECT_TRUE(c.LineaSaludo().isEmpty());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// Escaping has to come before line breaks are turned into <br/>; the other way round, the breaks
// themselves would be escaped and shown as text.
TEST_P(PruebaPaginaInicio, LosTextosDeEstadoVanEnSuOrdenEscapadosYConSusSaltos) {
  web.lote = QStringLiteral("Lote <7>\nrecibido");
  web.sesion = QStringLiteral("En curso & más");
  clsCanvasXAML c(&base);
  c.RefrescarContenido();
  const QString html = c.CanvasCompleto();
  // One paragraph for the greeting and one for each of the two status texts.
  EXPECT_EQ(html.count(QStringLiteral("<p ")), 3);
  const qsizetype lote = html.indexOf(QStringLiteral("Lote &lt;7&gt;<br/>recibido"));
  const qsizetype enCurso = html.indexOf(QStringLiteral("En curso &amp; más"));
  EXPECT_GE(lote, 0);
  // indexOf gives -1 for a missing text, so being greater than lote proves both that this one is
  // present and that it comes second.
  EXPECT_GT(enCurso, lote);
  // Once they no longer apply they are gone.
  web.lote.clear();
  web.sesion.clear();
  c.RefrescarContenido();
  EXPECT_EQ(c.CanvasCompleto().count(QStringLiteral("<p ")), 1);
}

VELMORA_EN_CADA_MOTOR(PruebaPaginaInicio);

TEST(clsCanvasXAML, ColorDelEncabezadoPorTema) {
  EXPECT_EQ(clsCanvasXAML::ColorEncabezado(0), QStringLiteral("#c9d9ef"));
  for (int tema : {1, 2, 5}) EXPECT_EQ(clsCanvasXAML::ColorEncabezado(tema), QStringLiteral("#e5e9ee")) << tema;
}

// A null database is a valid state: the greeting and the backup text stay empty, yet the web
// server's text is still shown.
TEST(clsCanvasXAML, SinBaseDeDatosSoloLosTextosDelServidorWeb) {
  MensajesGuionados mensajes;
  falsos::ServidorWeb web;
  web.sesion = QStringLiteral("Actualmente hay una transmisión");
  clsCanvasXAML c(nullptr);
  c.RefrescarContenido();
  EXPECT_TRUE(c.LineaSaludo().isEmpty());
  EXPECT_TRUE(c.TextoRespaldo().isEmpty());
  EXPECT_TRUE(c.CanvasCompleto().contains(web.sesion));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

}  // namespace
