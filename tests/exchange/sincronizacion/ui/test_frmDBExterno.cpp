// Card 50 driven as a user drives it: what each right lets the user do, a
// database added, changed and deleted with its connection sealed, the
// update mark kept on one row, the refusals with their messages, sending
// the permission groups, and the card without the installation key.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <set>

#include "ClaveInstalacion.h"
#include "MensajesGuionados.h"
#include "PruebaDBExterna.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "nucleo/CadenaDBExterna.h"
#include "sincronizacion/AlmacenDBExterna.h"
#include "nucleo/Core.h"
#include "sincronizacion/ConexionDBExterna.h"
#include "sincronizacion/ui/frmDBExterno.h"

namespace {

// A complete server connection used by most tests below. They seal it into rows, hand it out as
// the answer of the connection dialog, and search controls and stored rows for its password, which
// must appear in neither.
const QString kCadena =
    QStringLiteral("Provider=QMYSQL;Server=sucursal1;Port=3306;Database=velmora_sur;User ID=velmora;Password=s3creta");

// Grants exactly the codes in permisos and ignores the other arguments, so a test decides what the
// user may do by changing the set before it creates the card.
class SeguridadDBExterno : public ServiciosSeguridad {
 public:
  std::set<qint32> permisos;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString* = nullptr) override {
    return permisos.count(permiso) > 0;
  }
};

// Supplies what the card looks up outside itself: the permission service, the application database
// in Core and the recorder of message boxes. A test normally stores rows with fila(), opens the
// card with abrir() and brings up a record with escribirCodigo(), then works the controls and
// checks the table.
class FichaDBExterno : public PruebaDBExterna {
 protected:
  void SetUp() override {
    PruebaDBExterna::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Both rights by default: the first opens the card, and the second adds editing to it.
    seguridad_.permisos = {26061, 26062};
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    Core::EstablecerAplicacion(&estacionDB_, nullptr);
  }
  void TearDown() override {
    // This hook is static and outlives the card, while a test may have put in it a lambda with
    // references to its own locals; it is emptied here so no later test can call it.
    frmDBExterno::EnvioGruposPermisos() = nullptr;
    Core::EstablecerAplicacion(nullptr, nullptr);
    // Withdrawn while seguridad_ still exists, since the registry was given its address.
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaDBExterna::TearDown();
  }
  void abrir(frmDBExterno& f) {
    // Takes the place of the connection dialog: counts the calls and answers with nuevaCadena_. An
    // empty text acts as a cancelled dialog, returning false after c has already been overwritten.
    f.EditarConexion = [this](QWidget*, QString& c) {
      ++dialogos_;
      c = nuevaCadena_;
      return !nuevaCadena_.isEmpty();
    };
    // Without rows too: the first database is added here.
    ASSERT_TRUE(f.LlenarCodigo());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  }
  // Return is what makes the card look the code up; setting the text alone only fills the box.
  void escribirCodigo(frmDBExterno& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  // Selects the old text first so the keystrokes replace it, and types key by key as a user would,
  // unlike setText.
  void escribir(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, texto);
  }

  SeguridadDBExterno seguridad_;
  MensajesGuionados mensajes_;
  QString nuevaCadena_ = kCadena;
  int dialogos_ = 0;
};

TEST_P(FichaDBExterno, CadaDerechoDejaHacerLoSuyo) {
  fila("SUR", false, CadenaDBExterna::Sellar(kCadena));
  struct Caso {
    std::set<qint32> permisos;
    bool abre, edita;
  };
  // The editing right alone opens nothing: {26062} gives no card, {26061} a card to read, and only
  // both together allow changes.
  const Caso casos[] = {{{}, false, false}, {{26062}, false, false}, {{26061}, true, false}, {{26061, 26062}, true, true}};
  for (const Caso& c : casos) {
    seguridad_.permisos = c.permisos;
    frmDBExterno f;
    EXPECT_EQ(f.PermisoOK(), c.abre);
    EXPECT_EQ(f.PermitirEdicion(), c.edita);
    EXPECT_EQ(f.PermitirAgregar(), c.edita);
    EXPECT_EQ(f.PermitirEliminar(), c.edita);
    if (!c.abre) continue;
    abrir(f);
    // Typed in lower case on purpose: the card must find the row stored as SUR.
    escribirCodigo(f, QStringLiteral("sur"));
    ASSERT_TRUE(f.CampoMostrar());
    EXPECT_EQ(f.txtDescripcion()->isReadOnly(), !c.edita);
    // Without the editing right the buttons stay visible but disabled, so both properties are
    // checked on each one.
    for (QWidget* w : std::initializer_list<QWidget*>{f.bEstablecerCadena(), f.chkUpdater(), f.bGuardar(),
                                                      f.bEliminar(), f.cmdEnviarItems(), f.cmdEnviarPermisos()}) {
      EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
      EXPECT_EQ(w->isEnabled(), c.edita) << w->objectName().toStdString();
    }
    // The connection is in memory, never in a control.
    EXPECT_EQ(f.CadenaConexion(), kCadena);
    // Goes through every line edit the form contains, not just the known ones, so a box added
    // later that showed the password would fail here.
    for (QLineEdit* e : f.findChildren<QLineEdit*>()) EXPECT_FALSE(e->text().contains(QStringLiteral("s3creta")));
    if (!c.edita) {
      // Read only: nothing is saved even when asked directly.
      f.txtDescripcion()->setText(QStringLiteral("OTRA"));
      // Calling the handlers directly passes by the disabled buttons, so the handlers have to
      // check the right themselves.
      f.bGuardar_Click();
      f.cmdEnviarPermisos_Click();
      EXPECT_EQ(filas(QStringLiteral("SELECT Descripcion FROM DBExterna")), QStringList{"X"});
    }
  }
}

TEST_P(FichaDBExterno, AgregarCambiarYEliminar) {
  {
    // An installation without external databases opens the card to add one.
    frmDBExterno vacia;
    EXPECT_TRUE(vacia.LlenarCodigo());
    EXPECT_EQ(vacia.cmbCodigo()->count(), 0);
  }
  // Starts with the update mark, so that its move to the new row can be seen.
  fila("NORTE", true, CadenaDBExterna::Sellar(kCadena));
  frmDBExterno f;
  abrir(f);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Bases de Datos externas"));
  // The answer is queued before the code is typed, because the question comes up while Return is
  // being handled.
  mensajes_.responder(vb::Yes);  // add this new element
  escribirCodigo(f, QStringLiteral("sur"));
  ASSERT_TRUE(f.CampoMostrar());
  ASSERT_TRUE(f.Agregar());
  // Neither sending button while the record is new.
  EXPECT_FALSE(f.cmdEnviarPermisos()->isVisible());
  EXPECT_FALSE(f.cmdEnviarItems()->isVisible());
  EXPECT_FALSE(f.chkUpdater()->isChecked());
  escribir(f.txtDescripcion(), QStringLiteral("  sucursal sur "));
  QTest::keyClick(f.txtDescripcion(), Qt::Key_Return);
  // Leaving the box with Return trims the text and turns it into capitals.
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("SUCURSAL SUR"));

  // No connection yet: refused, nothing stored.
  mensajes_.limpiar();
  // A refused save gives one message, leaves the record on screen to be completed and writes no
  // row.
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se ha definido la cadena de conexión. Favor haga click en "
                                                     "Establecer Conexión para definirla."));
  EXPECT_TRUE(f.CampoMostrar());
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM DBExterna WHERE idDBExterna = 'SUR'")), QStringList{"0"});

  QTest::mouseClick(f.bEstablecerCadena(), Qt::LeftButton);
  EXPECT_EQ(dialogos_, 1);
  f.chkUpdater()->setChecked(true);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  // A successful save closes the record, which is how the test knows that it went through.
  EXPECT_FALSE(f.CampoMostrar());
  // Stored sealed, and the mark moved from NORTE.
  const QStringList guardada = filas(QStringLiteral("SELECT Descripcion, CadenaConexion FROM DBExterna WHERE "
                                                    "idDBExterna = 'SUR'"));
  ASSERT_EQ(guardada.size(), 1);
  EXPECT_TRUE(guardada[0].startsWith(QStringLiteral("SUCURSAL SUR|vsb1:")));
  EXPECT_FALSE(guardada[0].contains(QStringLiteral("s3creta")));
  // NORTE was not on screen, yet it lost its mark in the same save: marking one row clears the
  // others.
  EXPECT_EQ(activas(), QStringList{"SUR"});
  // The new code is in the list without reopening the card.
  EXPECT_NE(f.cmbCodigo()->findText(QStringLiteral("SUR")), -1);

  // Changed: the mark cleared on this row only, a new connection.
  escribirCodigo(f, QStringLiteral("SUR"));
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_FALSE(f.Agregar());
  EXPECT_TRUE(f.chkUpdater()->isChecked());
  EXPECT_TRUE(f.cmdEnviarPermisos()->isVisible());
  // Clearing the mark does not give it back to NORTE, so after this save no row has one.
  f.chkUpdater()->setChecked(false);
  nuevaCadena_ = QStringLiteral("Provider=QSQLITE;Data Source=/srv/sur.db");
  QTest::mouseClick(f.bEstablecerCadena(), Qt::LeftButton);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_EQ(activas(), QStringList());
  DatosDBExterna d;
  // Read through the store, which opens the seal, so the comparison is with the plain connection
  // text.
  ASSERT_EQ(AlmacenDBExterna(estacionDB_).Leer(QStringLiteral("SUR"), false, d), LecturaFicha::Leido);
  EXPECT_EQ(d.CadenaConexion, nuevaCadena_);

  // The dialog cancelled keeps the connection the card had.
  escribirCodigo(f, QStringLiteral("SUR"));
  // The replacement dialog now empties the text it was given and returns false; the card must
  // ignore that text and keep its own.
  nuevaCadena_.clear();
  QTest::mouseClick(f.bEstablecerCadena(), Qt::LeftButton);
  EXPECT_EQ(f.CadenaConexion(), d.CadenaConexion);

  // Deleted after the question.
  mensajes_.limpiar();
  // Queued after limpiar(), and needed before the click because the deletion asks first.
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  // Only the record on screen is deleted; the other row stays.
  EXPECT_EQ(filas(QStringLiteral("SELECT idDBExterna FROM DBExterna")), QStringList{"NORTE"});
  EXPECT_EQ(f.cmbCodigo()->findText(QStringLiteral("SUR")), -1);
}

TEST_P(FichaDBExterno, ElPredeterminadoYUnaConexionAjenaSeRechazanConSuMensaje) {
  // DEF is the default record: it opens like any other, but its deletion is refused with a message
  // and the row remains.
  fila("DEF", false, CadenaDBExterna::Sellar(kCadena));
  // Its seal opens correctly, but the text inside belongs to another kind of provider. The row can
  // be shown, while its connection is not taken over.
  fila("VIEJA", false, CadenaDBExterna::Sellar(QStringLiteral("Provider=sqloledb;User Id=SA;Data Source=x;")));
  frmDBExterno f;
  abrir(f);
  escribirCodigo(f, QStringLiteral("def"));
  ASSERT_TRUE(f.CampoMostrar());
  mensajes_.limpiar();
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("predeterminado")));
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM DBExterna WHERE idDBExterna = 'DEF'")), QStringList{"1"});
  // Escape leaves the record without saving, so the next code can be typed.
  QTest::keyClick(f.txtDescripcion(), Qt::Key_Escape);
  ASSERT_FALSE(f.CampoMostrar());

  mensajes_.limpiar();
  escribirCodigo(f, QStringLiteral("VIEJA"));
  ASSERT_TRUE(f.CampoMostrar());
  // The message comes when the record is loaded, before the user tries to do anything with it.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, ConexionDBExterna::MensajeCadenaAjena());
  EXPECT_TRUE(f.CadenaConexion().isEmpty());
  // Saving asks for a connection of this program first.
  mensajes_.limpiar();
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("No se ha definido la cadena de conexión")));
  // nuevaCadena_ still holds kCadena here, so one pass through the dialog is enough to make the
  // row usable again.
  QTest::mouseClick(f.bEstablecerCadena(), Qt::LeftButton);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  DatosDBExterna d;
  ASSERT_EQ(AlmacenDBExterna(estacionDB_).Leer(QStringLiteral("VIEJA"), false, d), LecturaFicha::Leido);
  EXPECT_EQ(d.Estado, ConexionDBExterna::Estado::Abierta);
}

TEST_P(FichaDBExterno, EnviarLosGruposPreguntaAntesYDiceElResultado) {
  fila("SUR", false, CadenaDBExterna::Sellar(kCadena));
  QStringList enviados;
  bool resultado = true;
  // Replaces the real sending and notes each code it receives. It refers to locals of this test,
  // so changing resultado later changes what the next click gets.
  frmDBExterno::EnvioGruposPermisos() = [&](const QString& codigo, QWidget*) {
    enviados << codigo;
    return resultado;
  };
  frmDBExterno f;
  abrir(f);
  escribirCodigo(f, QStringLiteral("sur"));
  ASSERT_TRUE(f.CampoMostrar());
  struct Caso {
    int respuesta;
    bool resultado;
    int enviados;
    const char* dice;
  };
  // enviados counts over the whole loop: 0 after the No, 1 after the first Yes and 2 after the
  // second, whose sending fails. A null text means that nothing follows the question.
  const Caso casos[] = {{vb::No, true, 0, nullptr},
                        {vb::Yes, true, 1, "Envío realizado con éxito"},
                        {vb::Yes, false, 2, "Ocurrió un error con el envío. Verifique la conexión a Internet y la "
                                            "disponibilidad de la base de datos externa"}};
  for (const Caso& c : casos) {
    mensajes_.limpiar();
    mensajes_.responder(c.respuesta);
    resultado = c.resultado;
    QTest::mouseClick(f.cmdEnviarPermisos(), Qt::LeftButton);
    ASSERT_GE(mensajes_.preguntas().size(), 1u);
    const auto& pregunta = mensajes_.preguntas().front();
    EXPECT_EQ(pregunta.titulo, QStringLiteral("Advertencia"));
    // The second button must be the default, so the question cannot be accepted by an unthinking
    // Enter.
    EXPECT_TRUE(pregunta.estilo & vb::DefaultButton2);
    EXPECT_TRUE(pregunta.texto.contains(QStringLiteral("Base de Datos Externa SUR")));
    EXPECT_TRUE(pregunta.texto.endsWith(QStringLiteral("¿Seguro desea continuar?")));
    EXPECT_EQ(enviados.size(), c.enviados);
    if (c.dice) EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(c.dice));
    else EXPECT_EQ(mensajes_.preguntas().size(), 1u);
  }
  EXPECT_EQ(enviados, (QStringList{"SUR", "SUR"}));
}

TEST_P(FichaDBExterno, EnviarItemsLlevaLosElegidosALaBaseEnPantalla) {
  fila("SUR", false, CadenaDBExterna::Sellar(kCadena));
  frmDBExterno f;
  QStringList elegidos;
  // Replaces the item picker; like a cancelled picker, it returns false while elegidos is empty.
  f.SeleccionarItems = [&](QStringList& codigos, QWidget*) {
    codigos = elegidos;
    return !elegidos.isEmpty();
  };
  abrir(f);
  escribirCodigo(f, QStringLiteral("sur"));
  ASSERT_TRUE(f.CampoMostrar());
  // Nothing chosen: nothing asked.
  mensajes_.limpiar();
  QTest::mouseClick(f.cmdEnviarItems(), Qt::LeftButton);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // Two chosen: the export asks first, naming them and this database.
  elegidos = {QStringLiteral("A"), QStringLiteral("B")};
  // Answering No stops at the question, whose text is all this test needs, so no export to the
  // server in kCadena is attempted.
  mensajes_.responder(vb::No);
  QTest::mouseClick(f.cmdEnviarItems(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("Exportar 2 Item(s) a Base de Datos Externa SUR")))
      << mensajes_.ultima().texto.toStdString();
}

TEST_P(FichaDBExterno, SinLaClaveDeInstalacionLaFichaLoDiceYNoCambiaNada) {
  fila("SUR", false, CadenaDBExterna::Sellar(kCadena));
  // Removed only after the row was sealed: the table now holds a connection that can no longer be
  // opened.
  ASSERT_TRUE(QFile::remove(SecretosInstalacion::rutaClave()));
  {
    frmDBExterno f;
    // The user has both rights here, so it is the absent key alone that takes editing away.
    EXPECT_FALSE(f.HayClave());
    EXPECT_FALSE(f.PermitirEdicion());
    mensajes_.limpiar();
    abrir(f);
    // The warning appears on opening the card, before any record is chosen.
    ASSERT_GE(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.preguntas().front().texto, ClaveInstalacion::MensajeSinClave());
    EXPECT_TRUE(f.lblSinClave()->isVisible());
    // The record can still be looked at, but with no connection in memory and saving disabled, so
    // the sealed text in the table is not replaced by an empty one.
    escribirCodigo(f, QStringLiteral("sur"));
    ASSERT_TRUE(f.CampoMostrar());
    EXPECT_FALSE(f.bGuardar()->isEnabled());
    EXPECT_TRUE(f.CadenaConexion().isEmpty());
  }
  // Nothing made a key of this station's own meanwhile.
  EXPECT_FALSE(ClaveInstalacion::Existe());
}

// TEST_P bodies run only once their suite is instantiated, so a fixture without this line would
// run none of its tests.
VELMORA_EN_CADA_MOTOR(FichaDBExterno);

}  // namespace
