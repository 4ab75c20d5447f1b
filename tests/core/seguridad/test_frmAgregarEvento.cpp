// Manual events: the window driven offscreen on both engines, what it
// writes into the event log and what it offers again; and the main window's
// command that opens it.
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "ServicioPrestado.h"
#include "AyudaModal.h"
#include "PruebaSeguridad.h"
#include "seguridad/EventoManual.h"
#include "seguridad/ui/VentanasModulosSeguridadQt.h"
#include "seguridad/ui/frmAgregarEvento.h"

namespace {

// The text rules are checked first without a window or a database; the window tests below meet the
// same rules again in the stored rows. The code is cut to five characters before it is trimmed, so
// blanks in front use up room: " abcdef" is cut to " abcd" and becomes "ABCD". Trimming first
// would give "ABCDE". Blanks inside a text are kept, and text made of blanks alone becomes empty.
TEST(EventoManualTexto, ElCodigoGuardaCincoCaracteresYLaDescripcionVaEnMayusculas) {
  struct Caso {
    const char* texto;
    const char* codigo;
    const char* descripcion;
  };
  const Caso casos[] = {
      {"visita", "VISIT", "VISITA"},
      {" abcdef", "ABCD", "ABCDEF"},  // the leading blank is one of the five
      {"ab  cd", "AB  C", "AB  CD"},
      {"  ", "", ""},
      {"cañón ", "CAÑÓN", "CAÑÓN"},
  };
  for (const Caso& k : casos) {
    EXPECT_EQ(EventoManual::NormalizarCodigo(QString::fromUtf8(k.texto)), QString::fromUtf8(k.codigo)) << k.texto;
    EXPECT_EQ(EventoManual::NormalizarDescripcion(QString::fromUtf8(k.texto)), QString::fromUtf8(k.descripcion))
        << k.texto;
  }
  // The description has its own limit: 300 characters come back as 255.
  EXPECT_EQ(EventoManual::NormalizarDescripcion(QString(300, u'x')).size(), 255);
}

// Each test opens the real window over the fixture's database, drives it with simulated keys and
// clicks, and then looks at three places: the Eventos table, the messages caught in mensajes_ and
// the balloon beside a box. The user ANA is set before each test, because the event written
// carries the current user's name. Messages and balloons are separate channels: a rejected field
// shows a balloon and leaves mensajes_ empty, while a saved event shows a message.
class VentanaEvento : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // asked for here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    UsuarioActual::establecer(QStringLiteral("ANA"));
  }
  void TearDown() override {
    // This runs after each test, including those that lend no service. The balloon belongs to the
    // whole application, so one left up would be read by balon() in the next test.
    RegistroServicios::Retirar<ServiciosVentanasModulos>();
    QToolTip::hideText();
    PruebaSeguridad::TearDown();
  }
  // The focus checks need an active window, hence the wait. It uses EXPECT because ASSERT cannot
  // be used in a function that returns a value.
  std::unique_ptr<frmAgregarEvento> ventana() {
    auto w = std::make_unique<frmAgregarEvento>(*seguridad_);
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
  }
  // Real key presses are sent so that the window's own handling of typing runs. The code goes
  // first: moving the focus on to the description makes the code box normalise its text, as it
  // would for a user.
  void escribir(frmAgregarEvento& w, const QString& codigo, const QString& descripcion) {
    w.cmbCodigoEvento()->setFocus();
    w.cmbCodigoEvento()->setEditText(QString());
    QTest::keyClicks(w.cmbCodigoEvento(), codigo);
    w.txtDescripcion()->setFocus();
    w.txtDescripcion()->clear();
    QTest::keyClicks(w.txtDescripcion(), descripcion);
  }
  // A failed ASSERT here ends this helper, not the test that called it.
  void evento(int tipo, const QString& codigo) {
    ASSERT_TRUE(seguridad_->RegistrarEvento(tipo, codigo, QStringLiteral("PREVIO")));
  }
  int eventos() { return entero(QStringLiteral("SELECT COUNT(*) FROM Eventos")); }
  static QString balon() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }
};

// Three events of type 18 hold two different codes, and the window offers those two. OTRO was
// written with type 5 and stays out of the list. The list is sorted before comparing, so the order
// inside the combo box is left open.
TEST_P(VentanaEvento, LosCodigosUsadosAntesSeOfrecenUnaVezCadaUno) {
  evento(18, QStringLiteral("VISIT"));
  evento(18, QStringLiteral("CIERR"));
  evento(18, QStringLiteral("VISIT"));
  evento(5, QStringLiteral("OTRO"));
  auto w = ventana();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Registrar Eventos"));
  QStringList lista;
  for (int i = 0; i < w->cmbCodigoEvento()->count(); ++i) lista << w->cmbCodigoEvento()->itemText(i);
  lista.sort();
  EXPECT_EQ(lista, (QStringList{QStringLiteral("CIERR"), QStringLiteral("VISIT")}));
  EXPECT_TRUE(w->cmbCodigoEvento()->currentText().isEmpty());
}

// Each case goes through the whole path: typed text, Aceptar, the message and the newest row. An
// empty code is stored as DEF.
TEST_P(VentanaEvento, AceptarEscribeUnEventoDeTipoDieciochoConLaHoraDelServidor) {
  struct Caso {
    const char* codigo;
    QString descripcion;
    const char* codigoGuardado;
    QString descripcionGuardada;
  };
  const Caso casos[] = {
      {"visita", QStringLiteral("  Visita del supervisor "), "VISIT", QStringLiteral("VISITA DEL SUPERVISOR")},
      {" abcdef", QStringLiteral("x"), "ABCD", QStringLiteral("X")},
      {"", QStringLiteral("sin codigo"), "DEF", QStringLiteral("SIN CODIGO")},
      {"larga", QString(300, u'a'), "LARGA", QString(255, u'A')},
  };
  for (const Caso& k : casos) {
    // Emptied for each case, so that exactly one message can be expected below.
    mensajes_.limpiar();
    auto w = ventana();
    escribir(*w, QString::fromUtf8(k.codigo), k.descripcion);
    // The time is taken from the server, not from this machine, on both sides of the click. The
    // two seconds of slack at each end allow for rounding in the stored date.
    const QDateTime antes = seguridad_->FechaHoraServidor(false).addSecs(-2);
    QTest::mouseClick(w->bAceptar(), Qt::LeftButton);
    const QDateTime despues = seguridad_->FechaHoraServidor(false).addSecs(2);
    EXPECT_FALSE(w->isVisible()) << k.codigo;
    ASSERT_EQ(mensajes_.preguntas().size(), 1U) << k.codigo;
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
    EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Registrar Eventos"));
    EXPECT_EQ(mensajes_.ultima().estilo, vb::Information);

    QSqlQuery q(db());
    // Rows from earlier cases stay in the table, so the highest idEvento picks the one just
    // written.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Tipo, NombreCorto, Descripcion, CodigoRegistroNumerico, "
                                      "CodigoRegistroCadena, PeligrosidadEvento, AutorizadoPor, RealizadoPor, Fecha "
                                      "FROM Eventos ORDER BY idEvento DESC")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 18);
    EXPECT_EQ(q.value(1).toString(), QString::fromUtf8(k.codigoGuardado));
    EXPECT_EQ(q.value(2).toString(), k.descripcionGuardada) << k.codigo;
    EXPECT_EQ(q.value(3).toInt(), 0);
    EXPECT_TRUE(q.value(4).isNull());
    EXPECT_EQ(q.value(5).toInt(), 0);
    EXPECT_TRUE(q.value(6).isNull());
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("ANA"));
    const QDateTime fecha = q.value(8).toDateTime();
    EXPECT_GE(fecha, antes) << fecha.toString(Qt::ISODate).toStdString();
    EXPECT_LE(fecha, despues) << fecha.toString(Qt::ISODate).toStdString();
  }
  // The codes written are offered the next time.
  auto w = ventana();
  EXPECT_GE(w->cmbCodigoEvento()->findText(QStringLiteral("ABCD")), 0);
  EXPECT_GE(w->cmbCodigoEvento()->findText(QStringLiteral("DEF")), 0);
}

// An empty description and one of four blanks are refused alike: the window stays open, keeps the
// code and writes nothing.
TEST_P(VentanaEvento, UnaDescripcionVaciaOEnBlancoNoSeEscribe) {
  for (const QString& descripcion : {QString(), QStringLiteral("    ")}) {
    // Without this, the balloon of the first round could satisfy the check of the second.
    QToolTip::hideText();
    auto w = ventana();
    escribir(*w, QStringLiteral("VISIT"), descripcion);
    // The focus is put on the code box so that finding it on the description afterwards proves the
    // window moved it there.
    w->cmbCodigoEvento()->setFocus();
    QTest::mouseClick(w->bAceptar(), Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->txtDescripcion()->hasFocus());
    EXPECT_TRUE(balon().contains(QStringLiteral("Debe ingresar un valor en el campo Descripción")))
        << balon().toStdString();
    EXPECT_EQ(w->cmbCodigoEvento()->currentText(), QStringLiteral("VISIT"));
  }
  EXPECT_EQ(eventos(), 0);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// A plain text box would take Return as a line break. Here it moves the focus on, the description
// stays on one line, and nothing is accepted or written.
TEST_P(VentanaEvento, EnterPasaAlSiguienteControlSinPartirLaDescripcion) {
  auto w = ventana();
  w->cmbCodigoEvento()->setFocus();
  QTest::keyClicks(w->cmbCodigoEvento(), QStringLiteral(" visitas"));
  QTest::keyClick(w->cmbCodigoEvento(), Qt::Key_Return);
  EXPECT_TRUE(w->txtDescripcion()->hasFocus());
  // Leaving the code box kept its first five characters, trimmed.
  EXPECT_EQ(w->cmbCodigoEvento()->currentText(), QStringLiteral("VISI"));
  QTest::keyClicks(w->txtDescripcion(), QStringLiteral("una linea"));
  QTest::keyClick(w->txtDescripcion(), Qt::Key_Return);
  EXPECT_FALSE(w->txtDescripcion()->hasFocus());
  EXPECT_EQ(w->txtDescripcion()->toPlainText(), QStringLiteral("UNA LINEA"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(eventos(), 0);
}

// Escape discards what was typed. A failed write must not close the window or report success.
TEST_P(VentanaEvento, CancelarYUnaEscrituraFallidaNoGuardanNada) {
  auto w = ventana();
  escribir(*w, QStringLiteral("VISIT"), QStringLiteral("algo"));
  QTest::keyClick(w.get(), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(eventos(), 0);

  // Without the event log the window stays open with what was typed.
  auto otra = ventana();
  escribir(*otra, QStringLiteral("VISIT"), QStringLiteral("algo"));
  // Dropped after the window is open, since the codes it offers come from this table; this way it
  // is the write that fails.
  sql(QStringLiteral("DROP TABLE Eventos"));
  QTest::mouseClick(otra->bAceptar(), Qt::LeftButton);
  EXPECT_TRUE(otra->isVisible());
  EXPECT_EQ(otra->txtDescripcion()->toPlainText(), QStringLiteral("ALGO"));
  // Other messages may appear; the one that reports success may not.
  for (const auto& p : mensajes_.preguntas()) EXPECT_NE(p.texto, QStringLiteral("Cambios guardados con éxito"));
}

// Forwarded entries of the main window's modules.
class OtrosModulos : public ServiciosVentanasModulos {
 public:
  void MostrarCFDI(QWidget*) override { ++cfdi; }
  void AgregarEvento(QWidget*) override { ++eventos; }
  int cfdi = 0;
  int eventos = 0;
};

// The service handles AgregarEvento itself and passes MostrarCFDI on to the next service, when it
// was given one. The counters in otros show which calls reached it.
TEST_P(VentanaEvento, ElComandoDeLaVentanaPrincipalAbreLaVentanaYLoDemasSigueDeLargo) {
  OtrosModulos otros;
  VentanasModulosSeguridadQt modulos(*seguridad_, &otros);
  PrestarServicio<ServiciosVentanasModulos>(&modulos);
  bool abierta = false;
  // The guide is set before the command runs. It closes the window with Escape, and abierta is
  // checked as soon as the command returns.
  auto guia = alAbrir<frmAgregarEvento>([&](frmAgregarEvento* w) {
    abierta = true;
    QTest::keyClick(w, Qt::Key_Escape);
  });
  Servicio<ServiciosVentanasModulos>()->AgregarEvento(nullptr);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(otros.eventos, 0);
  Servicio<ServiciosVentanasModulos>()->MostrarCFDI(nullptr);
  EXPECT_EQ(otros.cfdi, 1);
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // Installed first, the other entries tell that they are not available.
  VentanasModulosSeguridadQt solo(*seguridad_);
  solo.MostrarCFDI(nullptr);
  ASSERT_EQ(mensajes_.preguntas().size(), 1U);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("La revisión de CFDIs no está disponible en esta instalación."));
}

VELMORA_EN_CADA_MOTOR(VentanaEvento);

}  // namespace
