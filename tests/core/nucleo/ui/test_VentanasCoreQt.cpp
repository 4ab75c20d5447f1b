// The shared prompts on real windows: each window shown modally, answered,
// and an unattended instance that never shows one.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "AyudaModal.h"
#include "ListaDePrueba.h"
#include "MensajesGuionados.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "nucleo/ui/VentanasCoreQt.h"
#include "nucleo/ui/frmPedirLista.h"
#include "ui/ventanas/frmMensaje.h"
#include "ServicioPrestado.h"

namespace {

// Lends the real windows to Core through the service registry and gives Core the test database.
// The scripted messages stand beside them, so a test can tell a shown window from a recorded
// message.
class VentanasQt : public ListaDePrueba {
 protected:
  void SetUp() override {
    ListaDePrueba::SetUp();
    PrestarServicio<IVentanasCore>(&ventanas);
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    // Core drops its pointer to db_ and the registry drops the windows before the base closes the
    // connection; both would otherwise outlive the fixture they point into.
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<IVentanasCore>();
    // The unattended switch is shared by the whole process, so a test that sets it must not leave
    // it on for the next one.
    ServicioMensajes::establecerDesatendido(false);
    ListaDePrueba::TearDown();
  }
  VentanasCoreQt ventanas;
  MensajesGuionados mensajes;
};

TEST_F(VentanasQt, LaListaSeMuestraYDevuelveLaFilaElegida) {
  QString caption, prompt;
  // Starts as true so that the check below fails if the window never opened.
  bool cancelable = true;
  // The answer has to be prepared beforehand, because the call that opens the window returns once
  // the window has closed. The guard is kept in a variable so that it lives through that call.
  auto guardia = alAbrir<frmPedirLista>([&](frmPedirLista* v) {
    caption = v->windowTitle();
    prompt = v->lblPrompt()->text();
    cancelable = v->bCancelar()->isEnabled();
    v->liValores()->setCurrentRow(2);
    v->bAceptar()->click();
  });
  QString clave;
  // The true argument makes an answer compulsory, which is why the cancel button is found
  // disabled. "DEF" is the preselected key, so getting "SUR" back shows that the choice in the
  // window counted.
  ASSERT_TRUE(Core::PedirElementoLista(ListaDePrueba::sql(), clave, QStringLiteral("Seleccionar sede"),
                                       QStringLiteral("DEF"), true, QStringLiteral("Seleccionar Sede")));
  EXPECT_EQ(clave, QStringLiteral("SUR"));
  EXPECT_EQ(caption, QStringLiteral("Seleccionar Sede"));
  EXPECT_EQ(prompt, QStringLiteral("Seleccionar sede"));
  EXPECT_FALSE(cancelable);
}

TEST_F(VentanasQt, CancelarLaListaDaFalso) {
  auto guardia = alAbrir<frmPedirLista>([](frmPedirLista* v) { v->bCancelar()->click(); });
  QString clave;
  EXPECT_FALSE(Core::PedirElementoLista(ListaDePrueba::sql(), clave));
  EXPECT_TRUE(clave.isEmpty());
}

// The free-text window itself is the framework's (its own tests drive it);
// here the prompt must reach whatever window is registered, with every
// argument, and without one answer unattended.
struct VentanaDescripcionGrabada {
  // Static, since a plain function is registered and has nowhere to carry state. The values
  // outlast a test, hence the reset of llamadas before use.
  static inline QString texto, titulo;
  static inline qint32 maximo = -1;
  static inline bool touch = false;
  static inline int llamadas = 0;
  static QString ventana(const QString& t, const QString& ti, qint32 m, QWidget*, bool to) {
    texto = t;
    titulo = ti;
    maximo = m;
    touch = to;
    ++llamadas;
    return QStringLiteral("Cambio de pantalla");
  }
};

TEST_F(VentanasQt, ElTextoVaALaVentanaRegistrada) {
  VentanaDescripcionGrabada::llamadas = 0;
  // With no window registered, the prompt gives back the text it was handed and calls nothing.
  EXPECT_EQ(Core::PedirDescripcion(QStringLiteral("Pantalla"), QStringLiteral("Falla"), 0, nullptr, true),
            QStringLiteral("Pantalla"));
  EXPECT_EQ(VentanaDescripcionGrabada::llamadas, 0);

  VentanasCoreQt::registrarVentanaDescripcion(&VentanaDescripcionGrabada::ventana);
  EXPECT_EQ(Core::PedirDescripcion(QStringLiteral("Pantalla"), QStringLiteral("Falla"), 40, nullptr, true),
            QStringLiteral("Cambio de pantalla"));
  // The registration is static as well, so it is undone before the checks and doesn't reach later
  // tests.
  VentanasCoreQt::registrarVentanaDescripcion(nullptr);
  EXPECT_EQ(VentanaDescripcionGrabada::llamadas, 1);
  EXPECT_EQ(VentanaDescripcionGrabada::texto, QStringLiteral("Pantalla"));
  EXPECT_EQ(VentanaDescripcionGrabada::titulo, QStringLiteral("Falla"));
  EXPECT_EQ(VentanaDescripcionGrabada::maximo, 40);
  EXPECT_TRUE(VentanaDescripcionGrabada::touch);
}

TEST_F(VentanasQt, ElMensajeVaEnSuVentana) {
  QString titulo, texto;
  auto guardia = alAbrir<frmMensaje>([&](frmMensaje* v) {
    titulo = v->windowTitle();
    texto = v->txtMensaje()->toPlainText();
    // Hiding the window is enough to end the message; no button is pressed.
    v->hide();
  });
  Core::MostrarMensaje(QStringLiteral("Todo listo"), QStringLiteral("Resultado"));
  EXPECT_EQ(titulo, QStringLiteral("Resultado"));
  EXPECT_TRUE(texto.contains(QStringLiteral("Todo listo")));
  // The message was shown in its window, so the scripted recorder must have received nothing.
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(VentanasQt, LasOpcionesSinElDerechoNoSeAbren) {
  // Security refuses every right until it is installed.
  EXPECT_FALSE(Core::AbrirOpcionesSistema(nullptr));
  // The refusal comes as one recorded message in place of the options window.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("No se tiene acceso a esta ventana. Favor consulte al administrador del sistema."));
}

TEST_F(VentanasQt, DesatendidoNoMuestraNingunaVentana) {
  ServicioMensajes::establecerDesatendido(true);
  QString clave;
  // Unattended and without a preselected key there is nothing to answer with, so the call fails as
  // if cancelled.
  EXPECT_FALSE(Core::PedirElementoLista(ListaDePrueba::sql(), clave));
  // With an answer compulsory and "NTE" preselected, that key is taken as the answer without a
  // window.
  EXPECT_TRUE(Core::PedirElementoLista(ListaDePrueba::sql(), clave, QString(), QStringLiteral("NTE"), true));
  EXPECT_EQ(clave, QStringLiteral("NTE"));
  EXPECT_EQ(Core::PedirDescripcion(QStringLiteral("igual")), QStringLiteral("igual"));
  Core::MostrarMensaje(QStringLiteral("aviso"), QStringLiteral("t"));
  // The single entry comes from MostrarMensaje; the list and description prompts above leave no
  // message behind.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("aviso"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(VentanasQt, BloquearComboLoSacaDelTabuladorSinTocarSuTexto) {
  for (bool editable : {true, false}) {
    SCOPED_TRACE(editable);
    QComboBox combo;
    combo.setEditable(editable);
    combo.addItems({QStringLiteral("A"), QStringLiteral("B")});
    combo.setCurrentIndex(1);
    // "Escrito" is not among the items, so it would be lost if locking restored the text from the
    // current index.
    if (editable) combo.setEditText(QStringLiteral("Escrito"));
    const QString texto = combo.currentText();
    Core::BloquearCombo(&combo, true);
    // Locking is checked through the focus policy: the Tab bit goes when locked and returns when
    // unlocked, with the text unchanged both times.
    EXPECT_FALSE(combo.focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(combo.currentText(), texto);
    Core::BloquearCombo(&combo, false);
    EXPECT_TRUE(combo.focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(combo.currentText(), texto);
  }
  // A null combo must be accepted quietly; the test passes by getting past this call.
  Core::BloquearCombo(nullptr, true);
}

}  // namespace
