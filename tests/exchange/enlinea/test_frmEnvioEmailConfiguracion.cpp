// The e-mail window's settings: the platform presets, the checks of the
// fields, the seven variables saved in one transaction with the password
// sealed, the old cipher read once, and the test message.
#include <QTest>
#include <QToolTip>

#include "PruebaCorreoVentana.h"
#include "ServidorSMTPDePrueba.h"
#include "cifrado/SecretosInstalacion.h"
#include "cifrado/clsEncriptor.h"
#include "enlinea/CuentaCorreo.h"

namespace {

// The suite adds nothing to its base, but it needs a class of its own because TEST_P and the
// instantiation at the end refer to it by name.
class frmEnvioEmailConfiguracion : public PruebaCorreoVentana {};

// Without a stored account CargarConfiguracion returns false, yet PrepararConfiguracionOK returns
// true, because the window is then opened to enter one. show() has to come before the visibility
// checks: a child of a hidden window is never visible, so they would pass without proving
// anything.
TEST_P(frmEnvioEmailConfiguracion, SinPlataformaTodoOculto) {
  frmEnvioEmail f(estacion_);
  EXPECT_FALSE(f.CargarConfiguracion());
  ASSERT_TRUE(f.PrepararConfiguracionOK());
  f.show();
  EXPECT_TRUE(f.SoloParaConfigurar);
  EXPECT_EQ(f.VistaActual(), frmEnvioEmail::kVistaConfiguracion);
  EXPECT_EQ(hijo<QComboBox>(f, "cmbPlataformaEmail")->currentText(), QStringLiteral("(Seleccionar)"));
  for (const char* n : {"txtsmtp0", "txtsmtp1", "txtsmtp2", "txtsmtp3", "txtsmtp4"})
    EXPECT_FALSE(hijo<QLineEdit>(f, n)->isVisible()) << n;
  EXPECT_FALSE(hijo<QCheckBox>(f, "chkSSL")->isVisible());
  EXPECT_FALSE(hijo<QPushButton>(f, "bGuardarParametros")->isVisible());
  EXPECT_FALSE(hijo<QPushButton>(f, "bProbarEmail")->isVisible());
}

TEST_P(frmEnvioEmailConfiguracion, PresetsDeLasPlataformas) {
  struct Caso {
    // codigo is the platform's number as PlataformaActual returns it. fija marks a platform whose
    // server, port, SSL and user name the user cannot edit.
    int codigo;
    const char* texto;
    const char* servidor;
    const char* puerto;
    bool ssl;
    bool fija;
  };
  // Each platform chosen after "Otra plataforma" with values of the user's.
  const Caso casos[] = {
      {2, "Gmail", "smtp.gmail.com", "465", true, true},
      {3, "Outlook / Hotmail", "smtp-mail.outlook.com", "25", true, true},
      {4, "Otra plataforma", "mail.propio.com", "2525", false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    frmEnvioEmail f(estacion_);
    f.PrepararConfiguracionOK();
    f.show();
    // Starting from platform 4 with values of its own means a preset has to overwrite them to
    // pass, while the case that picks 4 again shows them left alone.
    elegirPlataforma(f, 4);
    f.CampoServidor(QStringLiteral("mail.propio.com"));
    f.CampoPuerto(2525);
    f.CampoSSL(false);
    f.CampoUsuario(QStringLiteral("otro"));
    elegirPlataforma(f, c.codigo);
    EXPECT_EQ(f.PlataformaActual(), c.codigo);
    EXPECT_EQ(hijo<QComboBox>(f, "cmbPlataformaEmail")->currentText(), QString::fromUtf8(c.texto));
    EXPECT_EQ(f.CampoServidor(), QString::fromUtf8(c.servidor));
    EXPECT_EQ(hijo<QLineEdit>(f, "txtsmtp3")->text(), QString::fromUtf8(c.puerto));
    EXPECT_EQ(f.CampoSSL(), c.ssl);
    // The address and the password are not in these checks of locked fields, since the user has to
    // type them on a fixed platform too.
    for (const char* n : {"txtsmtp0", "txtsmtp3"}) EXPECT_EQ(hijo<QLineEdit>(f, n)->isEnabled(), !c.fija) << n;
    EXPECT_EQ(hijo<QCheckBox>(f, "chkSSL")->isEnabled(), !c.fija);
    EXPECT_EQ(hijo<QLineEdit>(f, "txtsmtp1")->isEnabled(), !c.fija);
    for (const char* n : {"txtsmtp0", "txtsmtp1", "txtsmtp2", "txtsmtp3", "txtsmtp4"})
      EXPECT_TRUE(hijo<QLineEdit>(f, n)->isVisible()) << n;
    // A fixed platform's user name is the address, as it is typed.
    QTest::keyClicks(hijo<QLineEdit>(f, "txtsmtp4"), QStringLiteral("ana@x.com"));
    EXPECT_EQ(f.CampoUsuario(), c.fija ? QStringLiteral("ana@x.com") : QStringLiteral("otro"));
    // "Otra plataforma" afterwards frees the fields and keeps their values.
    elegirPlataforma(f, 4);
    // After Gmail, for example, the server box is editable again and still holds smtp.gmail.com,
    // not the mail.propio.com typed before the preset.
    EXPECT_TRUE(hijo<QLineEdit>(f, "txtsmtp0")->isEnabled());
    EXPECT_TRUE(hijo<QLineEdit>(f, "txtsmtp1")->isEnabled());
    EXPECT_EQ(f.CampoServidor(), QString::fromUtf8(c.servidor));
  }
}

TEST_P(frmEnvioEmailConfiguracion, PuertoSoloDigitos) {
  frmEnvioEmail f(estacion_);
  f.PrepararConfiguracionOK();
  f.show();
  elegirPlataforma(f, 4);
  auto* puerto = hijo<QLineEdit>(f, "txtsmtp3");
  puerto->clear();
  // Key events are sent because setText would bypass the filtering of typed input. Of "a2-b5+" the
  // letters and signs are dropped and "25" remains.
  QTest::keyClicks(puerto, QStringLiteral("a2-b5+"));
  EXPECT_EQ(puerto->text(), QStringLiteral("25"));
  EXPECT_EQ(f.CampoPuerto(), 25);
}

// Verificar stops at the first thing it finds wrong. Each refused row satisfies the checks of the
// rows above it and fails the next one: platform, address, server, port, then password.
TEST_P(frmEnvioEmailConfiguracion, VerificarEnOrden) {
  struct Caso {
    const char* nombre;
    int plataforma;
    const char* direccion;
    const char* servidor;
    const char* puerto;
    const char* usuario;
    const char* clave;
    bool esperado;
    const char* aviso;  // balloon text, or the message box for the platform
    const char* caja;
  };
  // Where there is an aviso, a null caja sends the loop to the message box for the text, and a
  // name sends it to the tooltip. A server of two blanks counts as empty, and a user name without
  // a password is refused while leaving out both is accepted.
  const Caso casos[] = {
      {"sin plataforma", 0, "", "", "", "", "", false, "Favor seleccione una plataforma de email", nullptr},
      {"sin direccion", 4, "", "s", "25", "", "", false, "Favor es" "pecifique su dirección email", "txtsmtp4"},
      {"sin servidor", 4, "a@b.com", "  ", "25", "", "", false, "Favor es" "pecifique la dirección del servidor",
       "txtsmtp0"},
      {"puerto cero", 4, "a@b.com", "s", "0", "", "", false, "Favor es" "pecifique un número de puerto (Ejemplo: 25)",
       "txtsmtp3"},
      {"usuario sin clave", 4, "a@b.com", "s", "25", "u", "", false,
       "Si es" "pecifica un nombre de usuario entonces debe es" "pecificar la contraseña", "txtsmtp2"},
      {"sin usuario ni clave", 4, "a@b.com", "s", "25", "", "", true, nullptr, nullptr},
      {"completo", 4, " A@B.com ", " S.Com ", "25", "U", "Clave", true, nullptr, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes_.limpiar();
    // Qt has one tooltip for the whole application, so the balloon of the previous case is
    // dismissed before this one.
    QToolTip::hideText();
    frmEnvioEmail f(estacion_);
    f.PrepararConfiguracionOK();
    f.show();
    f.AplicarPlataforma(c.plataforma);
    f.CampoDireccionEmail(QString::fromUtf8(c.direccion));
    f.CampoServidor(QString::fromUtf8(c.servidor));
    hijo<QLineEdit>(f, "txtsmtp3")->setText(QString::fromUtf8(c.puerto));
    f.CampoUsuario(QString::fromUtf8(c.usuario));
    f.CampoClave(QString::fromUtf8(c.clave));
    // Verificar(false) gives the same answer without a message box. It has to run first, because
    // after Verificar(true) an empty message list would no longer tell the two apart.
    EXPECT_EQ(f.Verificar(false), c.esperado);
    EXPECT_TRUE(mensajes_.preguntas().empty());
    EXPECT_EQ(f.Verificar(true), c.esperado);
    if (c.aviso && !c.caja) {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(c.aviso));
    } else if (c.aviso) {
      EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8(c.aviso))) << QToolTip::text().toStdString();
    }
  }
  // The tidy-up applies when a field is read.
  frmEnvioEmail f(estacion_);
  f.AplicarPlataforma(4);
  f.CampoServidor(QStringLiteral(" SMTP.Ejemplo.COM "));
  EXPECT_EQ(f.CampoServidor(), QStringLiteral("smtp.ejemplo.com"));
  // After the read the box itself shows the tidied text as well, without the outer blanks and in
  // lower case.
  EXPECT_EQ(hijo<QLineEdit>(f, "txtsmtp0")->text(), QStringLiteral("smtp.ejemplo.com"));
  // An empty user name empties the password when checked.
  f.CampoClave(QStringLiteral("x"));
  f.CampoDireccionEmail(QStringLiteral("a@b.com"));
  f.CampoPuerto(25);
  // This window was never given a user name, so the password "x" is not an error: it is discarded
  // and the check passes. The table's opposite case, a user name without a password, is refused.
  EXPECT_TRUE(f.Verificar(false));
  EXPECT_TRUE(f.CampoClave().isEmpty());
}

TEST_P(frmEnvioEmailConfiguracion, GuardarSellaLaClaveYCierraEnModoConfiguracion) {
  frmEnvioEmail f(estacion_);
  f.PrepararConfiguracionOK();
  f.show();
  elegirPlataforma(f, 2);
  f.CampoDireccionEmail(QStringLiteral("Tienda@Gmail.com"));
  f.CampoClave(QStringLiteral("Secreto de 20 letras"));
  pulsar(f, "bGuardarParametros");
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(variable(QStringLiteral("EEMPLAT")), QStringLiteral("|2"));
  EXPECT_EQ(variable(QStringLiteral("EEMLDIR")), QStringLiteral("tienda@gmail.com|0"));
  EXPECT_EQ(variable(QStringLiteral("EEMLSRV")), QStringLiteral("smtp.gmail.com|0"));
  EXPECT_EQ(variable(QStringLiteral("EEMLPRT")), QStringLiteral("|465"));
  // No user name was entered: on this fixed platform it comes from the address, in the same lower
  // case.
  EXPECT_EQ(variable(QStringLiteral("EEMLUSU")), QStringLiteral("tienda@gmail.com|0"));
  EXPECT_EQ(variable(QStringLiteral("EEMLSSL")), QStringLiteral("|1"));
  // The stored text is read directly, to look at the value as it lies in the table and not as the
  // window opens it.
  const QString cl = valor(QStringLiteral("SELECT ValorTexto FROM Valores WHERE idVariable = 'EEMLCL'")).toString();
  EXPECT_TRUE(SecretosInstalacion::esSellado(cl));
  EXPECT_FALSE(cl.contains(QStringLiteral("Secreto")));
  // Decrypt works on the variable it is given, so it gets a copy. exito starts as true so that the
  // false checked below can only have been set by the call.
  QString copia = cl;
  bool exito = true;
  clsEncriptor().Decrypt(copia, exito);
  EXPECT_FALSE(exito);
  // Read back by another window.
  frmEnvioEmail otra(estacion_);
  // A second window has none of the first one's fields, so what it shows must have come from the
  // database.
  EXPECT_TRUE(otra.CargarConfiguracion());
  EXPECT_EQ(otra.CampoClave(), QStringLiteral("Secreto de 20 letras"));
  EXPECT_EQ(otra.PlataformaActual(), 2);
}

// The account is laid down first and the user, the old-cipher password and SSL are then set on top
// of it. Loading yields the plain password, and saving seals it without the user typing it again.
TEST_P(frmEnvioEmailConfiguracion, ClaveDelCifradoAntiguoSeLeeUnaVezYSeSella) {
  cuentaLocal(25);
  variableTexto(QStringLiteral("EEMLUSU"), QStringLiteral("tienda"));
  variableTexto(QStringLiteral("EEMLCL"), clsEncriptor().Encrypt(QStringLiteral("vieja")));
  variableNumero(QStringLiteral("EEMLSSL"), 1);
  frmEnvioEmail f(estacion_);
  ASSERT_TRUE(f.PrepararConfiguracionOK());
  EXPECT_EQ(f.CampoClave(), QStringLiteral("vieja"));
  pulsar(f, "bGuardarParametros");
  const QString cl = valor(QStringLiteral("SELECT ValorTexto FROM Valores WHERE idVariable = 'EEMLCL'")).toString();
  EXPECT_TRUE(SecretosInstalacion::esSellado(cl));
  // abrir returns an optional. If it cannot open the value, the empty string makes the comparison
  // fail instead of reading an optional that holds nothing.
  EXPECT_EQ(SecretosInstalacion::abrir(cl).value_or(QString()), QStringLiteral("vieja"));
}

// A write that fails half-way leaves the old seven as they were.
TEST_P(frmEnvioEmailConfiguracion, GuardadoAtomico) {
  // The order matters: the account must exist before the snapshot is taken, and the snapshot must
  // be taken before the write of EEMLCL is made to fail.
  cuentaLocal(25);
  QStringList antes;
  for (const QString& v : CuentaCorreo::Variables()) antes << variable(v);
  fallarAlEscribir(QStringLiteral("EEMLCL"));
  frmEnvioEmail f(estacion_);
  ASSERT_TRUE(f.PrepararConfiguracionOK());
  f.show();
  // Platform, address and password all differ from the stored account, so a write that survived
  // the failure would show up in the comparison at the end.
  elegirPlataforma(f, 3);
  f.CampoDireccionEmail(QStringLiteral("nuevo@outlook.com"));
  f.CampoClave(QStringLiteral("nueva"));
  pulsar(f, "bGuardarParametros");
  // A failed save must not close the window as a successful one does, so that what was typed is
  // still there.
  EXPECT_TRUE(f.isVisible());
  EXPECT_NE(f.result(), QDialog::Accepted);
  QStringList despues;
  for (const QString& v : CuentaCorreo::Variables()) despues << variable(v);
  EXPECT_EQ(despues, antes);
}

TEST_P(frmEnvioEmailConfiguracion, NadaSeGuardaSinPlataforma) {
  frmEnvioEmail f(estacion_);
  f.PrepararConfiguracionOK();
  f.show();
  pulsar(f, "bGuardarParametros");
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Favor seleccione una plataforma de email"));
  // \"ausente\" is what variable() answers for a variable that has no stored row. Checking the
  // whole list shows that not even one was created.
  for (const QString& v : CuentaCorreo::Variables()) EXPECT_EQ(variable(v), QStringLiteral("ausente")) << v.toStdString();
}

TEST_P(frmEnvioEmailConfiguracion, MensajeDePrueba) {
  // One server serves both cases, and its port is only known once it is running, which is why the
  // table takes it from s.puerto().
  ServidorSMTPDePrueba s(ServidorSMTPDePrueba::Modo::Plano);
  struct Caso {
    const char* nombre;
    qint32 puerto;
    const char* usuario;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"llega", s.puerto(), "", "Prueba realizada con éxito"},
      // A password is never sent over the plain connection.
      {"clave sin TLS", s.puerto(), "tienda",
       "No se pudo enviar mensaje de prueba, favor verifique los parámetros ingresados y la conexión a Internet."
       "\r\n\r\nError enviando mensaje. Envio cancelado.\r\n\r\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes_.limpiar();
    frmEnvioEmail f(estacion_);
    f.PrepararConfiguracionOK();
    f.show();
    elegirPlataforma(f, 4);
    f.CampoDireccionEmail(QStringLiteral("tienda@ejemplo.com"));
    f.CampoServidor(QStringLiteral("127.0.0.1"));
    f.CampoPuerto(c.puerto);
    f.CampoUsuario(QString::fromUtf8(c.usuario));
    // Both cases carry the password. Without a user name the message goes out with no login; with
    // one, the login would have to cross an unencrypted connection, so the send is cancelled.
    f.CampoClave(QStringLiteral("secreta"));
    // The server keeps the letters of earlier cases, so the count is taken before the click. The
    // first case goes from 0 to 1 and the second must stay at 1.
    const auto correos = s.correos().size();
    pulsar(f, "bProbarEmail");
    EXPECT_EQ(f.VistaActual(), frmEnvioEmail::kVistaConfiguracion);
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    // Only the beginning is compared, because the sender's own detail may follow it.
    EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QString::fromUtf8(c.mensaje))) << mensajes_.ultima().texto.toStdString();
    // Whatever detail the message carries, the password must not be shown in it.
    EXPECT_FALSE(mensajes_.ultima().texto.contains(QStringLiteral("secreta")));
    if (*c.usuario) {
      EXPECT_EQ(s.correos().size(), correos);
    } else {
      ASSERT_EQ(s.correos().size(), correos + 1);
      EXPECT_EQ(s.correos().last().destinatarios, QList<QByteArray>{"tienda@ejemplo.com"});
      // The subject travels as an encoded word, UTF-8 in base64, because mail headers are plain
      // ASCII.
      EXPECT_TRUE(s.correos().last().datos.contains("Subject: =?UTF-8?B?"));
    }
    // Nothing is saved by a test.
    EXPECT_EQ(variable(QStringLiteral("EEMPLAT")), QStringLiteral("ausente"));
  }
}

// TEST_P bodies run only for a suite that is instantiated. A new test written with TEST_P for this
// class needs no further registration.
VELMORA_EN_CADA_MOTOR(frmEnvioEmailConfiguracion);

}  // namespace
