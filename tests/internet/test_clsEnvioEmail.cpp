// The SMTP sender against a loopback stand-in: plain, STARTTLS and SMTPS
// sessions, certificates that must verify, a password that never travels
// or shows outside TLS, the message built whole before connecting, and
// header values that cannot add a header.
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <thread>

#include "CertificadoDePrueba.h"
#include "EnvioSMTP.h"
#include "MensajesGuionados.h"
#include "ServidorSMTPDePrueba.h"
#include "clsEnvioEmail.h"

namespace {

using Modo = ServidorSMTPDePrueba::Modo;

// Sends mail at two levels to a local server that records connections and messages. EnvioSMTP
// works in two steps, Componer to build the message and a blocking Enviar to deliver it, while
// clsEnvioEmail offers SendMessage over plain fields and keeps the failure text in
// UltimoMensajeError. Many tests therefore check what never reached the server as well as what
// did. One certificate, made on first use and kept for the whole run, identifies the TLS servers
// and is also the authority the sender trusts. That trust is a static setting, which the fixture
// installs before each test and clears afterwards.
const CertificadoDePrueba& Certificado() {
  static const CertificadoDePrueba c = CertificadoDePrueba::Crear();
  return c;
}

// The test certificate as the authorities' file, for as long as the run.
QString ArchivoAutoridades() {
  static QTemporaryDir dir;
  // Written once, on the first call. The directory is declared first because the path lies inside
  // it, and the file is closed, and so flushed, when the lambda returns.
  static const QString ruta = [] {
    const QString r = dir.filePath(QStringLiteral("ca.pem"));
    QFile f(r);
    f.open(QIODevice::WriteOnly);
    f.write(Certificado().certificado.toPem());
    return r;
  }();
  return ruta;
}

// The decoded body of the first part of that type in a recorded message.
QString Parte(const QByteArray& datos, const QByteArray& tipo) {
  // The type is matched as a prefix, so a caller can extend it with "; name=" to reach an
  // attachment. A type that is not found gives a null string.
  const qsizetype i = datos.indexOf("Content-Type: " + tipo);
  if (i < 0) return {};
  const qsizetype inicio = datos.indexOf("\r\n\r\n", i);
  // The body runs from the blank line after the part's headers to the next boundary. Base64 has no
  // hyphen, so "\r\n--" cannot occur inside it. Without a later boundary the body runs to the end
  // of the data.
  qsizetype fin = datos.indexOf("\r\n--", inicio);
  if (fin < 0) fin = datos.size();
  return QString::fromUtf8(QByteArray::fromBase64(datos.mid(inicio + 4, fin - inicio - 4)));
}

class EnvioSMTPTest : public ::testing::Test {
 protected:
  void SetUp() override { EnvioSMTP::EstablecerAutoridades(ArchivoAutoridades()); }
  // With an empty path the test certificate is no longer trusted; the untrusted case in the
  // session table relies on this.
  void TearDown() override { EnvioSMTP::EstablecerAutoridades(QString()); }

  // Runs the blocking sender on a thread while this one serves the stand-in.
  static bool EnviarEnHilo(const EnvioSMTP::Cuenta& c, const EnvioSMTP::Mensaje& m, QString& error) {
    // The message is composed before the thread exists, so a message that cannot be built returns
    // here with its error and without a connection.
    const auto mime = EnvioSMTP::Componer(m, error);
    if (!mime) return false;
    bool ok = false;
    QEventLoop bucle;
    // The thread captures locals by reference. The join below keeps them alive long enough and
    // makes ok and error readable without a lock.
    std::thread hilo([&] {
      ok = EnvioSMTP::Enviar(c, m, *mime, error);
      // The quit is queued to the loop's own thread. If the sender finishes before exec starts,
      // the event waits and still ends the loop, whereas a direct quit at that moment would be
      // lost.
      QMetaObject::invokeMethod(&bucle, [&bucle] { bucle.quit(); }, Qt::QueuedConnection);
    });
    // The server's sockets are served by this thread's events, so calling Enviar here directly
    // would block the very side it is waiting for.
    bucle.exec();
    hilo.join();
    return ok;
  }

  // The account is left empty, which lets a plain session go ahead. Tests that need a login set
  // the user and password on the returned object.
  static clsEnvioEmail Emisor(const ServidorSMTPDePrueba& s, bool ssl) {
    clsEnvioEmail e;
    e.smtpRutaServidor = QStringLiteral("127.0.0.1");
    e.smtpPuerto = s.puerto();
    e.smtpUsarSSL = ssl;
    e.smtpTimeOut = 10;
    e.smtpFrom = QStringLiteral("tienda@ejemplo.com");
    return e;
  }
};

// Each way of reaching the server, and the ways it must be refused.
TEST_F(EnvioSMTPTest, SesionesSegunCifradoYCuenta) {
  struct Caso {
    const char* nombre;
    Modo modo;
    bool ssl;
    // Marks the server's port as the one where TLS starts at once. With SSL on and this false, the
    // sender has to upgrade the connection through STARTTLS.
    bool puertoEsSMTPS;
    const char* usuario;
    const char* clave;
    bool confiar;
    bool esperado;
    // Empty where only the outcome matters and the error text is not checked.
    const char* errorContiene;
  };
  const Caso casos[] = {
      {"plano sin cuenta", Modo::Plano, false, false, "", "", true, true, ""},
      {"STARTTLS con cuenta", Modo::STARTTLS, true, false, "tienda", "s3creta", true, true, ""},
      {"SMTPS con cuenta", Modo::SMTPS, true, true, "tienda", "s3creta", true, true, ""},
      {"STARTTLS sin cuenta", Modo::STARTTLS, true, false, "", "", true, true, ""},
      // A user name without SSL never connects: the password stays here.
      {"clave sin TLS", Modo::Plano, false, false, "tienda", "s3creta", true, false, "active la conexión segura SSL"},
      // SSL asked of a server that offers no STARTTLS: nothing in the clear.
      {"STARTTLS no ofrecido", Modo::Plano, true, false, "tienda", "s3creta", true, false, ""},
      {"certificado no confiable", Modo::SMTPS, true, true, "tienda", "s3creta", false, false, ""},
      {"clave equivocada", Modo::STARTTLS, true, false, "tienda", "otra", true, false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ServidorSMTPDePrueba s(c.modo, Certificado().certificado, Certificado().clave);
    s.exigirCuenta("tienda", "s3creta");
    // Cases without a user drop the demand for an account, so the server accepts them without a
    // login.
    if (!*c.usuario) s.exigirCuenta({}, {});
    // Set again in each round because the setting is static: the untrusted case would otherwise
    // carry over to the one after it.
    EnvioSMTP::EstablecerAutoridades(c.confiar ? ArchivoAutoridades() : QString());
    EnvioSMTP::Cuenta cuenta;
    cuenta.servidor = QStringLiteral("127.0.0.1");
    cuenta.puerto = s.puerto();
    cuenta.usarSSL = c.ssl;
    cuenta.segundos = 10;
    cuenta.usuario = QString::fromUtf8(c.usuario);
    cuenta.contrasena = QString::fromUtf8(c.clave);
    // The server's port is not a fixed one, so the sender is told to treat it as the SMTPS port.
    if (c.puertoEsSMTPS) cuenta.puertoSMTPS = s.puerto();
    EnvioSMTP::Mensaje m;
    m.de = QStringLiteral("tienda@ejemplo.com");
    m.para = QStringLiteral("ana@ejemplo.com; luis@ejemplo.com");
    m.asunto = QStringLiteral("Orden de servicio");
    m.html = QStringLiteral("<p>Lista</p>");
    QString error;
    const bool ok = EnviarEnHilo(cuenta, m, error);
    EXPECT_EQ(ok, c.esperado) << error.toStdString();
    // A refused session must leave no message behind, not even a partial one.
    EXPECT_EQ(s.correos().size(), c.esperado ? 1 : 0);
    if (*c.errorContiene) {
      EXPECT_TRUE(error.contains(QString::fromUtf8(c.errorContiene))) << error.toStdString();
    }
    // Every string contains the empty string, so the check makes sense only for cases that have a
    // password.
    if (!QString::fromUtf8(c.clave).isEmpty()) {
      EXPECT_FALSE(error.contains(QString::fromUtf8(c.clave)));
    }
    if (c.esperado) {
      const auto& correo = s.correos().first();
      EXPECT_EQ(correo.cifrado, c.ssl);
      EXPECT_EQ(correo.autenticado, *c.usuario != 0);
      EXPECT_EQ(correo.remitente, "tienda@ejemplo.com");
      // The single "para" text becomes two separate recipients in the SMTP session, in the order
      // written.
      EXPECT_EQ(correo.destinatarios, (QList<QByteArray>{"ana@ejemplo.com", "luis@ejemplo.com"}));
    }
    // No login line ever crossed a connection in the clear.
    if (!c.ssl) {
      // With a user and no SSL the refusal comes before connecting, hence 0 connections. The plain
      // case without an account makes exactly one.
      EXPECT_EQ(s.conexiones(), *c.usuario ? 0 : 1);
    }
  }
}

TEST_F(EnvioSMTPTest, DestinatariosDeLaLista) {
  struct Caso {
    const char* para;
    QStringList esperado;
  };
  const Caso casos[] = {
      {"a@x.com", {"a@x.com"}},
      {"a@x.com; b@y.com", {"a@x.com", "b@y.com"}},
      {" Ana <a@x.com> ;; b@y.com, c@z.com ", {"a@x.com", "b@y.com", "c@z.com"}},
      {"", {}},
      {" ; ", {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(EnvioSMTP::Destinatarios(QString::fromUtf8(c.para)), c.esperado) << c.para;
}

// A line break in a header value would let a caller add headers or
// recipients: refused before anything is built or sent.
TEST_F(EnvioSMTPTest, SaltosDeLineaEnEncabezadosRechazados) {
  struct Caso {
    const char* nombre;
    QString para, asunto, de;
  };
  const QString bien = QStringLiteral("ana@ejemplo.com");
  // CRLF, a lone LF and a lone CR are each tried, across the subject, the recipient and the
  // sender, so a check for only one form or one field would not pass.
  const Caso casos[] = {
      {"asunto", bien, QStringLiteral("Hola\r\nBcc: intruso@malo.com"), bien},
      {"asunto solo LF", bien, QStringLiteral("Hola\nBcc: intruso@malo.com"), bien},
      {"destinatario", QStringLiteral("ana@ejemplo.com\r\nRCPT TO:<intruso@malo.com>"), QStringLiteral("Hola"), bien},
      {"remitente", bien, QStringLiteral("Hola"), QStringLiteral("a@b.com\rX: y")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ServidorSMTPDePrueba s(Modo::Plano);
    clsEnvioEmail e = Emisor(s, false);
    e.smtpFrom = c.de;
    EXPECT_FALSE(e.SendMessage(c.para, c.asunto, QStringLiteral("<p>x</p>"), QString()));
    // The exact text matters: it shows that the line-break rule refused the message, not some
    // other failure on the way.
    EXPECT_EQ(e.UltimoMensajeError,
              clsEnvioEmail::TextoFallaEnvio() + QStringLiteral("\r\n\r\n") + EnvioSMTP::TextoSaltoDeLinea());
    EXPECT_EQ(s.conexiones(), 0);
  }
}

TEST_F(EnvioSMTPTest, AdjuntoInexistenteNoEnviaNada) {
  QTemporaryDir dir;
  const QString bueno = dir.filePath(QStringLiteral("informe.pdf"));
  QFile f(bueno);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("%PDF-1.4 prueba");
  // Closed here so that the content is on disk before the sender reads the attachment.
  f.close();
  ServidorSMTPDePrueba s(Modo::Plano);
  clsEnvioEmail e = Emisor(s, false);
  e.AgregarAdjunto(bueno);
  // The missing file comes after a good one, so a send that merely skipped what it cannot read
  // would be caught.
  e.AgregarAdjunto(dir.filePath(QStringLiteral("no-existe.pdf")));
  EXPECT_FALSE(e.SendMessage(QStringLiteral("ana@ejemplo.com"), QStringLiteral("Informe"), QStringLiteral("<p>x</p>"),
                             QString()));
  EXPECT_TRUE(e.UltimoMensajeError.startsWith(clsEnvioEmail::TextoFallaEnvio() + QStringLiteral("\r\n\r\n")));
  EXPECT_TRUE(e.UltimoMensajeError.contains(QStringLiteral("no-existe.pdf")));
  // Attachments are read while the message is composed, so the failure comes before any
  // connection.
  EXPECT_EQ(s.conexiones(), 0);
  EXPECT_TRUE(s.correos().isEmpty());
}

// The body's forms, the attachments kept for a second send, and a failure
// text that outlives a later success.
TEST_F(EnvioSMTPTest, CuerposAdjuntosYErrorQuePermanece) {
  QTemporaryDir dir;
  // A kind no program knows goes as generic bytes.
  const QString ruta = dir.filePath(QStringLiteral("Año 2026.zzq"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A line with a single dot ends the message in SMTP. The content has one to show that
  // attachments arrive whole.
  f.write("contenido\r\n.\r\nfin");
  f.close();

  ServidorSMTPDePrueba s(Modo::STARTTLS, Certificado().certificado, Certificado().clave);
  // Makes the first send fail at the server, which provides the error text that is compared after
  // a later success.
  s.rechazarDestinatario("nadie@ejemplo.com");
  clsEnvioEmail e = Emisor(s, true);
  EXPECT_FALSE(e.SendMessage(QStringLiteral("nadie@ejemplo.com"), QStringLiteral("x"), QStringLiteral("<p>x</p>"),
                             QString()));
  const QString primerError = e.UltimoMensajeError;
  EXPECT_TRUE(primerError.startsWith(clsEnvioEmail::TextoFallaEnvio()));

  e.AgregarAdjunto(ruta);
  ASSERT_TRUE(e.SendMessage(QStringLiteral("ana@ejemplo.com"), QStringLiteral("Pedido Nº 5 — Peña"),
                            QStringLiteral("<p>Hola <b>Peña</b></p>"), QString()));
  // A success does not clear the earlier text, so callers must judge a send by its return value
  // and not by whether this field is empty.
  EXPECT_EQ(e.UltimoMensajeError, primerError);
  // No attachment is added again: the list survives a send and is emptied only by
  // LimpiarListadoAdjuntos, as the "attachment;" checks on the second and third messages confirm.
  ASSERT_TRUE(e.SendMessage(QStringLiteral("ana@ejemplo.com"), QStringLiteral("Otra"), QStringLiteral("<p>Dos</p>"),
                            QStringLiteral("Dos")));
  e.LimpiarListadoAdjuntos();
  ASSERT_TRUE(e.SendMessage(QStringLiteral("ana@ejemplo.com"), QStringLiteral("Tres"), QStringLiteral("<p>3</p>"),
                            QString()));
  // The rejected first send is not recorded, so index 0 is the message about the order.
  ASSERT_EQ(s.correos().size(), 3);

  const QByteArray uno = s.correos()[0].datos;
  EXPECT_EQ(Parte(uno, "text/html"), QStringLiteral("<p>Hola <b>Peña</b></p>"));
  // An empty plain-text argument leaves that part out altogether; the second message, which was
  // given "Dos", carries both forms.
  EXPECT_TRUE(Parte(uno, "text/plain").isEmpty());
  // The subject has characters outside ASCII, so it must travel as a base64 encoded word.
  EXPECT_TRUE(uno.contains("Subject: =?UTF-8?B?"));
  EXPECT_EQ(Parte(uno, "application/octet-stream").toUtf8(), QByteArray("contenido\r\n.\r\nfin"));
  const QByteArray dos = s.correos()[1].datos;
  EXPECT_EQ(Parte(dos, "text/plain"), QStringLiteral("Dos"));
  EXPECT_EQ(Parte(dos, "text/html"), QStringLiteral("<p>Dos</p>"));
  EXPECT_TRUE(dos.contains("attachment;"));
  EXPECT_FALSE(s.correos()[2].datos.contains("attachment;"));
}

// Each attachment carries the type of its file, so that a report mailed as
// PDF opens as one.
TEST_F(EnvioSMTPTest, CadaAdjuntoLlevaSuTipo) {
  QTemporaryDir dir;
  const struct {
    const char* archivo;
    const char* tipo;
  } casos[] = {{"Ventas del día.pdf", "application/pdf"},
               {"Lista.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
               {"foto.png", "image/png"},
               {"datos.zzq", "application/octet-stream"}};
  EnvioSMTP::Mensaje m;
  m.de = QStringLiteral("tienda@ejemplo.com");
  m.para = QStringLiteral("ana@ejemplo.com");
  m.asunto = QStringLiteral("Adjuntos");
  m.html = QStringLiteral("<p>x</p>");
  for (const auto& c : casos) {
    const QString ruta = dir.filePath(QString::fromUtf8(c.archivo));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each file contains its own name, so the decoded part tells which attachment was found under
    // a type. The file is closed at the end of each round, before Componer reads it.
    f.write(c.archivo);
    m.adjuntos << ruta;
  }
  QString error;
  const auto mime = EnvioSMTP::Componer(m, error);
  ASSERT_TRUE(mime) << error.toStdString();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.archivo);
    // The added "; name=" ties the match to the header of a part that carries a file name directly
    // after its type.
    EXPECT_EQ(Parte(*mime, QByteArray(c.tipo) + "; name=").toUtf8(), QByteArray(c.archivo));
  }
}

TEST_F(EnvioSMTPTest, ClaveNuncaEnElError) {
  ServidorSMTPDePrueba s(Modo::STARTTLS, Certificado().certificado, Certificado().clave);
  s.exigirCuenta("tienda", "buena");
  clsEnvioEmail e = Emisor(s, true);
  e.smtpUsuario = QStringLiteral("tienda");
  e.smtpContrasena = QStringLiteral("Clave-Muy-Secreta");
  EXPECT_FALSE(e.SendMessage(QStringLiteral("ana@ejemplo.com"), QStringLiteral("x"), QStringLiteral("<p>x</p>"),
                             QString()));
  EXPECT_FALSE(e.UltimoMensajeError.contains(QStringLiteral("Clave-Muy-Secreta")));
  // This is the AUTH PLAIN form of the login: a zero byte, the user, another zero byte and the
  // password. The length is given as 1 + 6 + 1 + 17 = 25 because the text would otherwise stop at
  // its first zero. An error quoting the login line would reveal the password in this form.
  EXPECT_FALSE(e.UltimoMensajeError.contains(
      QString::fromLatin1(QByteArray("\0tienda\0Clave-Muy-Secreta", 25).toBase64())));
  EXPECT_TRUE(s.correos().isEmpty());
}

// AvisarError shows the failure itself; without it the caller does.
TEST_F(EnvioSMTPTest, AvisarErrorMuestraElMensaje) {
  for (bool avisar : {false, true}) {
    SCOPED_TRACE(avisar);
    MensajesGuionados mensajes;
    ServidorSMTPDePrueba s(Modo::Plano);
    clsEnvioEmail e = Emisor(s, false);
    e.AvisarError = avisar;
    // A user without SSL is refused before connecting, which gives a dependable failure in both
    // rounds.
    e.smtpUsuario = QStringLiteral("tienda");
    e.smtpContrasena = QStringLiteral("x");
    EXPECT_FALSE(e.SendMessage(QStringLiteral("a@b.com"), QStringLiteral("x"), QStringLiteral("<p>x</p>"), QString()));
    // Asserted, because the checks below read the last message and need one to exist.
    ASSERT_EQ(mensajes.preguntas().size(), avisar ? 1u : 0u);
    if (avisar) {
      EXPECT_EQ(mensajes.ultima().texto, e.UltimoMensajeError);
      // The mask ignores any other bits in the style and asks only for the whole exclamation
      // value.
      EXPECT_EQ(mensajes.ultima().estilo & vb::Exclamation, vb::Exclamation);
    }
  }
}

}  // namespace
