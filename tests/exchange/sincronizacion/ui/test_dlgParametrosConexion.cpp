// The connection dialog of the external databases: the fields of each
// engine, nothing filled in for the login, a typed value the connection
// cannot carry refused with everything kept, and the test button.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "sincronizacion/ConexionDBExterna.h"
#include "sincronizacion/ui/dlgParametrosConexion.h"

namespace {

// Gives each dialog test its own temporary environment and a recorder that takes the message
// boxes, so a click that raises one returns and its text can be read from preguntas(). The tests
// fill the dialog through its controls or through Cadena(text), press its buttons, and read the
// outcome from result() and from Cadena(), which stays empty until a connection has been accepted.
class ParametrosConexion : public PruebaConEntorno {
 protected:
  MensajesGuionados mensajes;
};

TEST_F(ParametrosConexion, CadaMotorMuestraSusCampos) {
  dlgParametrosConexion d;
  d.show();
  // A child widget counts as visible only when its window is shown, so the visibility checks below
  // need this wait.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Definir Parámetros de Conexión"));
  // A new connection: a server, nothing of a login filled in.
  EXPECT_TRUE(d.optServidor()->isChecked());
  EXPECT_EQ(d.txtPuerto()->value(), 3306);
  for (QLineEdit* e : {d.txtServidor(), d.txtBaseDatos(), d.txtUsuario(), d.txtClave()}) {
    EXPECT_TRUE(e->isVisible()) << e->objectName().toStdString();
    EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
  }
  EXPECT_EQ(d.txtClave()->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(d.txtArchivo()->isVisible());
  EXPECT_TRUE(d.bProbar()->isVisible());

  // Choosing the file option swaps the two groups of fields at once, with no need to accept or
  // reopen the dialog.
  d.optArchivo()->setChecked(true);
  EXPECT_TRUE(d.txtArchivo()->isVisible());
  EXPECT_TRUE(d.bExaminar()->isVisible());
  for (QLineEdit* e : {d.txtServidor(), d.txtBaseDatos(), d.txtUsuario(), d.txtClave()})
    EXPECT_FALSE(e->isVisible()) << e->objectName().toStdString();

  struct Caso {
    const char* cadena;
    bool archivo;
  };
  // One connection text for each engine. Port 3307 differs from the 3306 a new dialog starts with,
  // so the check proves that the port was read from the text.
  const Caso casos[] = {{"Provider=QSQLITE;Data Source=/srv/sur.db", true},
                        {"Provider=QMYSQL;Server=sur;Port=3307;Database=v;User ID=caja;Password=p", false}};
  for (const Caso& c : casos) {
    dlgParametrosConexion e;
    e.Cadena(QString::fromUtf8(c.cadena));
    e.show();
    EXPECT_EQ(e.optArchivo()->isChecked(), c.archivo);
    EXPECT_EQ(e.txtArchivo()->isVisible(), c.archivo);
    if (c.archivo) {
      EXPECT_EQ(e.txtArchivo()->text(), QStringLiteral("/srv/sur.db"));
    } else {
      EXPECT_EQ(e.txtServidor()->text(), QStringLiteral("sur"));
      EXPECT_EQ(e.txtPuerto()->value(), 3307);
      EXPECT_EQ(e.txtBaseDatos()->text(), QStringLiteral("v"));
      EXPECT_EQ(e.txtUsuario()->text(), QStringLiteral("caja"));
      EXPECT_EQ(e.txtClave()->text(), QStringLiteral("p"));
    }
    // Accepted unchanged, the same connection comes back.
    QTest::mouseClick(e.bAceptar(), Qt::LeftButton);
    EXPECT_EQ(e.result(), QDialog::Accepted);
    // Compared as whole text, so the order and spelling of the keys must survive the round trip as
    // well as the values.
    EXPECT_EQ(e.Cadena(), QString::fromUtf8(c.cadena));
  }
  // An OLE DB text is not taken as a start.
  dlgParametrosConexion o;
  o.Cadena(QStringLiteral("Provider=sqloledb;User Id=SA;Data Source=x;"));
  EXPECT_TRUE(o.txtUsuario()->text().isEmpty());
  EXPECT_TRUE(o.Cadena().isEmpty());
}

TEST_F(ParametrosConexion, LoQueNoSePuedeConectarSeRechazaSinPerderLoEscrito) {
  dlgParametrosConexion d;
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  d.txtServidor()->setText(QStringLiteral("sucursal1"));
  d.txtBaseDatos()->setText(QStringLiteral("velmora"));
  // The connection text separates its parts with semicolons, so a user name holding one would be
  // read back as the start of another part.
  d.txtUsuario()->setText(QStringLiteral("caja'; DROP"));
  d.txtClave()->setText(QStringLiteral("x"));
  QTest::mouseClick(d.bAceptar(), Qt::LeftButton);
  EXPECT_TRUE(d.isVisible());
  // One message that names the faulty field, and the dialog stays open with the typed values
  // untouched.
  EXPECT_NE(d.result(), QDialog::Accepted);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("usuario")));
  EXPECT_EQ(d.txtUsuario()->text(), QStringLiteral("caja'; DROP"));
  EXPECT_EQ(d.txtServidor()->text(), QStringLiteral("sucursal1"));
  EXPECT_TRUE(d.Cadena().isEmpty());

  // Only the user is corrected. The server, database and password typed before the refusal must
  // still be there for this second attempt to be accepted.
  d.txtUsuario()->setText(QStringLiteral("caja"));
  QTest::mouseClick(d.bAceptar(), Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // Read back with the program's own parser, which shows that the accepted text carries the login
  // and the password to whoever opens it.
  const ParametrosConexionExterna p = ConexionDBExterna::Leer(d.Cadena());
  EXPECT_EQ(p.Servidor.Login, QStringLiteral("caja"));
  EXPECT_EQ(p.Servidor.Clave, QStringLiteral("x"));
}

TEST_F(ParametrosConexion, ProbarAbreLaConexionYDiceComoFue) {
  const QTemporaryDir carpeta;
  const QString archivo = carpeta.filePath(QStringLiteral("sucursal.db"));
  {
    // A database file the test makes.
    QString cadena;
    ParametrosConexionExterna p;
    p.Embebida = true;
    p.Archivo = archivo;
    ASSERT_TRUE(ConexionDBExterna::Construir(p, cadena));
    QFile f(archivo);
    // Opening for writing creates an empty file, and SQLite takes a file of zero bytes as an empty
    // database, so the first case can connect.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  struct Caso {
    QString archivo;
    bool ok;
  };
  // The same folder with and without the file: the only difference between success and failure is
  // whether it exists.
  const Caso casos[] = {{archivo, true}, {carpeta.filePath(QStringLiteral("no-esta.db")), false}};
  for (const Caso& c : casos) {
    dlgParametrosConexion d;
    d.optArchivo()->setChecked(true);
    d.txtArchivo()->setText(c.archivo);
    // Cleared for each case, so the single message counted below comes from this click.
    mensajes.limpiar();
    QTest::mouseClick(d.bProbar(), Qt::LeftButton);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto.startsWith(QStringLiteral("La conexión se estableció")), c.ok)
        << mensajes.ultima().texto.toStdString();
    // Testing never makes the file it looks for.
    EXPECT_EQ(QFile::exists(c.archivo), c.ok);
  }
  // A server that does not answer.
  dlgParametrosConexion s;
  // Port 1 of the local machine, where normally nothing listens: the attempt is refused without
  // needing a network.
  s.txtServidor()->setText(QStringLiteral("127.0.0.1"));
  s.txtPuerto()->setValue(1);
  s.txtBaseDatos()->setText(QStringLiteral("velmora"));
  s.txtUsuario()->setText(QStringLiteral("caja"));
  s.txtClave()->setText(QStringLiteral("x"));
  mensajes.limpiar();
  QTest::mouseClick(s.bProbar(), Qt::LeftButton);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("No se pudo establecer la conexión.")));
}

}  // namespace
