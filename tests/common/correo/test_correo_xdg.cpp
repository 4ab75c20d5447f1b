// Handing a file to the desktop's mail program, and what a failure says.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "EjecutorGrabado.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "correo/clsMAPIEnviarEmail.h"
#include "texto/TablaCadenas.h"

namespace {
// Takes the expected text from the same table the program reads, so the tests compare ids rather
// than wording. The last check of FailureTextsInMensajeErrorAndInTheMessageBox spells one text out
// in full.
QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

// ejecutor goes in through the constructor of clsMAPIEnviarEmail and records each command.
// mensajes is never handed over: boxes reach the scripted object that is alive, so it has to exist
// before the call under test.
class CorreoTest : public PruebaConEntorno {
 protected:
  void SetUp() override {
    QDir().mkpath(entorno.ruta(QStringLiteral("salida")));
    // Quotes, a semicolon, $(...) and backticks are all legal in a Linux file name, but a shell
    // would split or run them. The tests expect this path back unchanged, as one argument.
    adjunto = entorno.ruta(QStringLiteral("salida/Ventas \"mayo\"; $(rm -rf ~) `id`.xlsx"));
    // The file must really exist: a missing attachment is reported before the mail program is run,
    // and no call would be recorded.
    QFile f(adjunto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK");
  }
  MensajesGuionados mensajes;
  EjecutorGrabado ejecutor;
  QString adjunto;
};
}  // namespace

TEST_F(CorreoTest, MessageWithRecipientPassesEveryPartAsOneArgument) {
  clsMAPIEnviarEmail correo(ejecutor);
  ASSERT_TRUE(correo.MAPIHabilitado());
  const QString asunto = QStringLiteral("Informe \"Q1\"; $(id) & ñandú");
  // Filled beforehand to show that a successful send leaves the caller's error text untouched.
  QString error = QStringLiteral("sin cambios");
  // The recipient carries outer spaces and an upper-case MAILTO: prefix. Both are gone from the
  // --to argument below, so the prefix is matched without regard to case.
  EXPECT_TRUE(correo.EnviarAttachment_Ext(adjunto, asunto, QStringLiteral(" MAILTO:ana@ejemplo.com?attach=/etc/shadow "),
                                          true, error));
  EXPECT_EQ(error, QStringLiteral("sin cambios"));
  ASSERT_EQ(ejecutor.llamadas().size(), 1u);
  EXPECT_EQ(ejecutor.ultima().programa, QStringLiteral("/usr/bin/xdg-email"));
  EXPECT_EQ(ejecutor.ultima().esperaMs, clsMAPIEnviarEmail::kEsperaCorreo);
  // The whole list is compared, so order counts too. With a recipient the subject is sent a second
  // time as the body; the call without a recipient, tested next, has no --body.
  EXPECT_EQ(ejecutor.ultima().argumentos,
            (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), asunto, QStringLiteral("--body"), asunto,
                         QStringLiteral("--attach"), adjunto, QStringLiteral("--to"),
                         QStringLiteral("ana@ejemplo.com?attach=/etc/shadow")}));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(CorreoTest, MessageWithoutRecipientAttachesTheFileAndNamesIt) {
  clsMAPIEnviarEmail correo(ejecutor);
  // The current directory belongs to the whole process. It is put back before the first ASSERT,
  // which would leave the test at once and let later tests run in the wrong place.
  const QString anterior = QDir::currentPath();
  QDir::setCurrent(entorno.ruta(QStringLiteral("salida")));
  // Only the bare file name is passed, yet the expected argument is the full path, so the name is
  // resolved against the current directory. The subject starts with a dash and must still arrive
  // as the value of --subject.
  const bool ok = correo.EnviarAttachment(QFileInfo(adjunto).fileName(), QStringLiteral("-n Ventas"));
  QDir::setCurrent(anterior);
  EXPECT_TRUE(ok);
  ASSERT_EQ(ejecutor.llamadas().size(), 1u);
  EXPECT_EQ(ejecutor.ultima().argumentos,
            (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("-n Ventas"),
                         QStringLiteral("--attach"), adjunto}));
}

TEST_F(CorreoTest, EmptyPartsAreLeftOut) {
  // A mailto: with nothing behind it counts as no recipient, so no --to appears. Only the fixed
  // --utf8 is left.
  EXPECT_EQ(clsMAPIEnviarEmail::argumentosXdgEmail(QString(), QString(), QString(), QStringLiteral("mailto:")),
            QStringList{QStringLiteral("--utf8")});
}

TEST(CorreoCodigos, EveryCodeHasItsText) {
  struct Caso { int codigo; int cadena; };
  // Codes 11 and 12 share one text. 4, 0 and 9999 all get 45203, which is therefore also the
  // answer for codes that are not recognised.
  const Caso casos[] = {{1, 45208}, {2, 45205}, {3, 45202}, {5, 45204}, {11, 45206}, {12, 45206},
                        {13, 45207}, {4, 45203}, {0, 45203}, {9999, 45203}};
  for (const Caso& c : casos) EXPECT_EQ(clsMAPIEnviarEmail::cadenaDeCodigo(c.codigo), c.cadena) << c.codigo;
}

TEST(CorreoCodigos, XdgEmailOutcomesBecomeCodes) {
  // Exit code 0 together with the failure mark: the mark wins, and the result is kDesconocido
  // instead of kExito.
  ResultadoComando caido = ResultadoComando::terminado(0);
  caido.fallo = true;
  struct Caso { ResultadoComando r; int codigo; };
  // A program still running counts as success, since waiting for it has a limit. One that could
  // not be started gives the same code as exit 3, and exits 1 and 4 share kFallo.
  const Caso casos[] = {
      {ResultadoComando::terminado(0), clsMAPIEnviarEmail::kExito},
      {ResultadoComando::corriendo(), clsMAPIEnviarEmail::kExito},
      {ResultadoComando::terminado(1), clsMAPIEnviarEmail::kFallo},
      {ResultadoComando::terminado(2), clsMAPIEnviarEmail::kAdjuntoNoEncontrado},
      {ResultadoComando::terminado(3), clsMAPIEnviarEmail::kSinCorreo},
      {ResultadoComando::terminado(4), clsMAPIEnviarEmail::kFallo},
      {ResultadoComando::terminado(5), clsMAPIEnviarEmail::kAdjuntoNoAbre},
      {ResultadoComando::terminado(77), clsMAPIEnviarEmail::kDesconocido},
      {caido, clsMAPIEnviarEmail::kDesconocido},
      {ResultadoComando::noIniciado(QStringLiteral("x")), clsMAPIEnviarEmail::kSinCorreo},
  };
  for (const Caso& c : casos) EXPECT_EQ(clsMAPIEnviarEmail::codigoDeResultado(c.r), c.codigo) << c.r.codigoSalida;
}

TEST_F(CorreoTest, FailureTextsInMensajeErrorAndInTheMessageBox) {
  const QString titular = cadena(45201) + QStringLiteral("\r\n");
  struct Caso {
    const char* que;
    ResultadoComando r;
    QString mensajeError;
    QString caja;
    int estilo;
    QString titulo;
  };
  // Exit 5, for example, becomes kAdjuntoNoAbre and then text 45206: the caller gets it below the
  // heading 45201, while the box shows it alone with the heading as its title. Without a mail
  // program there is no heading, and the box is critical and titled with the product.
  const Caso casos[] = {
      {"unreadable", ResultadoComando::terminado(5), titular + cadena(45206), cadena(45206), vb::Exclamation, cadena(45201)},
      {"failed", ResultadoComando::terminado(4), titular + cadena(45205), cadena(45205), vb::Exclamation, cadena(45201)},
      {"undocumented", ResultadoComando::terminado(42), titular + cadena(45203), cadena(45203), vb::Exclamation,
       cadena(45201)},
      {"no mail program", ResultadoComando::terminado(3), cadena(45209), cadena(45209), vb::Critical,
       QStringLiteral("Velmora")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    for (bool interactivo : {true, false}) {
      // New objects for each pass, so the counts start at zero. While guion lives it receives the
      // boxes in place of the fixture's mensajes.
      MensajesGuionados guion;
      EjecutorGrabado propio;
      propio.responder(c.r);
      QString error;
      EXPECT_FALSE(clsMAPIEnviarEmail(propio).EnviarAttachment_Ext(adjunto, QStringLiteral("x"),
                                                                   QStringLiteral("a@b.c"), interactivo, error));
      EXPECT_EQ(error, c.mensajeError);
      ASSERT_EQ(guion.preguntas().size(), interactivo ? 1u : 0u);
      // The error text is returned in both modes; only the interactive one also shows a box.
      if (interactivo) {
        EXPECT_EQ(guion.ultima().texto, c.caja);
        EXPECT_EQ(guion.ultima().estilo, c.estilo);
        EXPECT_EQ(guion.ultima().titulo, c.titulo);
      }
    }
  }
  EXPECT_EQ(cadena(45201) + QStringLiteral("\r\n") + cadena(45206),
            QStringLiteral("Error al intentar enviar email\r\nError general en acceso al archivo a adjuntarse"));
}

TEST_F(CorreoTest, MissingAttachmentIsReportedWithoutAskingTheMailProgram) {
  QString error;
  EXPECT_FALSE(clsMAPIEnviarEmail(ejecutor).EnviarAttachment(entorno.ruta(QStringLiteral("no.pdf")), QStringLiteral("x"),
                                                             false, error));
  // Same text as for an attachment that xdg-email could not read (exit 5).
  EXPECT_EQ(error, cadena(45201) + QStringLiteral("\r\n") + cadena(45206));
  EXPECT_TRUE(ejecutor.llamadas().empty());
}

TEST_F(CorreoTest, WithoutXdgEmailNothingIsSentAndBothOperationsSaySo) {
  ejecutor.instalados.remove(QStringLiteral("xdg-email"));
  clsMAPIEnviarEmail correo(ejecutor);
  EXPECT_FALSE(correo.MAPIHabilitado());
  QString e1, e2;
  EXPECT_FALSE(correo.EnviarAttachment(adjunto, QStringLiteral("x"), false, e1));
  EXPECT_FALSE(correo.EnviarAttachment_Ext(adjunto, QStringLiteral("x"), QStringLiteral("a@b.c"), true, e2));
  EXPECT_EQ(e1, cadena(45209));
  EXPECT_EQ(e2, cadena(45209));
  EXPECT_TRUE(ejecutor.llamadas().empty());
  // The first call was not interactive, so the single box comes from the second one.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().estilo, vb::Critical);
}
