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
#include "nucleo/ui/frmPromptDescripcion.h"
#include "ui/ventanas/frmMensaje.h"

namespace {

class VentanasQt : public ListaDePrueba {
 protected:
  void SetUp() override {
    ListaDePrueba::SetUp();
    IVentanasCore::establecer(&ventanas);
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    IVentanasCore::establecer(nullptr);
    ServicioMensajes::establecerDesatendido(false);
    ListaDePrueba::TearDown();
  }
  VentanasCoreQt ventanas;
  MensajesGuionados mensajes;
};

TEST_F(VentanasQt, LaListaSeMuestraYDevuelveLaFilaElegida) {
  QString caption, prompt;
  bool cancelable = true;
  auto guardia = alAbrir<frmPedirLista>([&](frmPedirLista* v) {
    caption = v->windowTitle();
    prompt = v->lblPrompt()->text();
    cancelable = v->bCancelar()->isEnabled();
    v->liValores()->setCurrentRow(2);
    v->bAceptar()->click();
  });
  QString clave;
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

TEST_F(VentanasQt, ElTextoSeEditaYVuelveRecortado) {
  QString titulo;
  int letra = 0;
  auto guardia = alAbrir<frmPromptDescripcion>([&](frmPromptDescripcion* v) {
    titulo = v->windowTitle();
    letra = v->txtDescripcionAlternativa()->font().pointSize();
    v->txtDescripcionAlternativa()->setPlainText(QStringLiteral(" Cambio de pantalla \n"));
    v->Command1()->click();
  });
  EXPECT_EQ(Core::PedirDescripcion(QStringLiteral("Pantalla"), QStringLiteral("Falla"), 0, nullptr, true),
            QStringLiteral("Cambio de pantalla"));
  EXPECT_EQ(titulo, QStringLiteral("Falla"));
  EXPECT_EQ(letra, 14);
}

TEST_F(VentanasQt, ElMensajeVaEnSuVentana) {
  QString titulo, texto;
  auto guardia = alAbrir<frmMensaje>([&](frmMensaje* v) {
    titulo = v->windowTitle();
    texto = v->txtMensaje()->toPlainText();
    v->hide();
  });
  Core::MostrarMensaje(QStringLiteral("Todo listo"), QStringLiteral("Resultado"));
  EXPECT_EQ(titulo, QStringLiteral("Resultado"));
  EXPECT_TRUE(texto.contains(QStringLiteral("Todo listo")));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(VentanasQt, LasOpcionesSinElDerechoNoSeAbren) {
  // Security refuses every right until it is installed.
  EXPECT_FALSE(Core::AbrirOpcionesSistema(nullptr));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("No se tiene acceso a esta ventana. Favor consulte al administrador del sistema."));
}

TEST_F(VentanasQt, DesatendidoNoMuestraNingunaVentana) {
  ServicioMensajes::establecerDesatendido(true);
  QString clave;
  EXPECT_FALSE(Core::PedirElementoLista(ListaDePrueba::sql(), clave));
  EXPECT_TRUE(Core::PedirElementoLista(ListaDePrueba::sql(), clave, QString(), QStringLiteral("NTE"), true));
  EXPECT_EQ(clave, QStringLiteral("NTE"));
  EXPECT_EQ(Core::PedirDescripcion(QStringLiteral("igual")), QStringLiteral("igual"));
  Core::MostrarMensaje(QStringLiteral("aviso"), QStringLiteral("t"));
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
    if (editable) combo.setEditText(QStringLiteral("Escrito"));
    const QString texto = combo.currentText();
    Core::BloquearCombo(&combo, true);
    EXPECT_FALSE(combo.focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(combo.currentText(), texto);
    Core::BloquearCombo(&combo, false);
    EXPECT_TRUE(combo.focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(combo.currentText(), texto);
  }
  Core::BloquearCombo(nullptr, true);
}

}  // namespace
