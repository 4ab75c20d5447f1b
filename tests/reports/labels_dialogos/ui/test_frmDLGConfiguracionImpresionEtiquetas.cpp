// The print-mode configuration: only a user with right 25025 ("REPORTES")
// reaches it (through the engine and through the menu command), the boxes
// show and store the two mode options, both off is turned into graphic on
// with its message, Cancelar and the close box store nothing, and the two
// Configurar buttons reach each mode's own window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "AyudaModal.h"
#include "MensajesGuionados.h"
#include "PruebaDialogosEtiquetas.h"
#include "dialogos/DialogosInstalados.h"
#include "engine/ComandosMenuReportes.h"
#include "engine/EtiquetasReportes.h"
#include "engine/clsZelReportes.h"
#include "engine/ui/frmQryModoImpresion.h"
#include "labels/ui/frmDLGConfiguracionImpresionEtiquetas.h"

namespace {

// The menu test passes the same number as the text "25025", so the two have to change together.
constexpr qint32 kDerecho = 25025;
using Dialogo = frmDLGConfiguracionImpresionEtiquetas;

// Members are destroyed in reverse order of declaration: motor goes before app, whose address it
// was given, and app goes before o, whose options it was handed. Keep that order when adding
// members.
class ConfiguracionModos : public ::testing::Test {
 protected:
  // The installer is run by hand on this motor. The menu test registers the same function with
  // EtiquetasReportes instead and works on another engine.
  void SetUp() override {
    app.OpcionManager(&o.opciones);
    motor = std::make_unique<clsEtiquetas>(&app, QString());
    InstaladorEtiquetas::Instalar(*motor);
  }
  MensajesGuionados mensajes;
  OpcionesDePrueba o;
  AplicacionDialogosEtiquetas app{nullptr};
  std::unique_ptr<clsEtiquetas> motor;
};

TEST_F(ConfiguracionModos, WithoutTheRightNothingOpensAndNothingIsSaid) {
  o.poner("ACTIVARMODONATIVO", 1);
  bool abierto = false;
  // The hook has to be in place before FormConfigurar, because the checks after that call read
  // what it recorded. It still clicks Cancelar, so a dialog opened by mistake is closed and shows
  // up as a failed check.
  auto guia = alAbrir<Dialogo>([&](Dialogo* d) {
    abierto = true;
    d->bCancelar->click();
  });
  motor->FormConfigurar();
  EXPECT_FALSE(abierto);
  EXPECT_TRUE(mensajes.preguntas().empty());
  // Exactly one question about the right ties the refusal to that right and rules out a repeated
  // check.
  EXPECT_EQ(app.VecesPreguntado(kDerecho), 1);
  EXPECT_EQ(app.ModuloPreguntado(kDerecho), QStringLiteral("REPORTES"));
  EXPECT_EQ(o.numero("ACTIVARMODONATIVO"), 1);
}

TEST_F(ConfiguracionModos, TheBoxesShowAndStoreTheModes) {
  app.Conceder(kDerecho);
  enum Boton { Aceptar, Cancelar, Cierre, Escape };
  const struct Caso {
    const char* nombre;
    qint64 grafico, nativo;      // stored before
    // These are clicks, so each one toggles the stored state: "graphic turned off" starts at 1 and
    // 1, clicks only the graphic box and ends at 0 and 1.
    bool marcaGrafico, marcaNativo;  // clicked by the user
    Boton boton;
    qint64 quedaGrafico, quedaNativo;
    bool mensaje;
  } casos[] = {
      {"native turned on", 1, 0, false, true, Aceptar, 1, 1, false},
      {"graphic turned off", 1, 1, true, false, Aceptar, 0, 1, false},
      {"both turned off", 1, 0, true, false, Aceptar, 1, 0, true},
      {"cancelled after changes", 1, 0, true, true, Cancelar, 1, 0, false},
      {"closed after changes", 0, 1, true, true, Cierre, 0, 1, false},
      {"escape after changes", 1, 1, true, true, Escape, 1, 1, false},
      {"values other than 1 shown as on", 3, 2, false, false, Aceptar, 1, 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The fixture's mensajes serves all the rows, so it is emptied here to let the count below
    // belong to one row.
    mensajes.limpiar();
    // Both options are stored afresh because an accepted row changes them: the first row leaves
    // native at 1, while the third needs it at 0.
    o.poner("ACTIVARMODOGRAFICO", c.grafico);
    o.poner("ACTIVARMODONATIVO", c.nativo);
    bool vistoGrafico = false, vistoNativo = false, vistoHabilitado = false, graficoTrasAceptar = false;
    auto guia = alAbrir<Dialogo>([&](Dialogo* d) {
      vistoGrafico = d->chkActivarModo(0)->isChecked();
      vistoNativo = d->chkActivarModo(1)->isChecked();
      // Read before any click, so this checks the state on opening: each label and button is
      // enabled exactly when its box is ticked.
      vistoHabilitado = d->bConfigurarNativo->isEnabled() == vistoNativo && d->Label2->isEnabled() == vistoNativo &&
                        d->bConfigurarGrafico->isEnabled() == vistoGrafico && d->Label1->isEnabled() == vistoGrafico;
      if (c.marcaGrafico) d->chkActivarModo(0)->click();
      if (c.marcaNativo) d->chkActivarModo(1)->click();
      switch (c.boton) {
        case Aceptar:
          d->bAceptar->click();
          // Read after Aceptar. In "both turned off" the click has just cleared the graphic box,
          // so finding it ticked again proves the dialog restored it. Only rows with a message use
          // this value.
          graficoTrasAceptar = d->chkActivarModo(0)->isChecked() && d->bConfigurarGrafico->isEnabled();
          break;
        case Cancelar:
          d->bCancelar->click();
          break;
        case Cierre:
          // Closing and Escape do not go through bCancelar, so each has its own row. With 0 and 1
          // stored, both boxes are toggled to on and off, and 0 and 1 must remain.
          d->close();
          break;
        case Escape:
          QTest::keyClick(d, Qt::Key_Escape);
          break;
      }
    });
    motor->FormConfigurar();
    // Nonzero counts as on: the last row's 3 and 2 show two ticked boxes, and Aceptar without a
    // click then stores both as 1.
    EXPECT_EQ(vistoGrafico, c.grafico != 0);
    EXPECT_EQ(vistoNativo, c.nativo != 0);
    EXPECT_TRUE(vistoHabilitado);
    EXPECT_EQ(o.numero("ACTIVARMODOGRAFICO"), c.quedaGrafico);
    EXPECT_EQ(o.numero("ACTIVARMODONATIVO"), c.quedaNativo);
    // An assertion rather than an expectation, since ultima() below needs a message to exist.
    ASSERT_EQ(mensajes.preguntas().size(), c.mensaje ? 1u : 0u);
    if (c.mensaje) {
      EXPECT_TRUE(graficoTrasAceptar);
      EXPECT_EQ(mensajes.ultima().texto,
                QStringLiteral("No se puede deseleccionar ambos modos. El modo gráfico ha sido habilitado."));
      // The mask keeps the icon bits of the style, so any button flags in it do not affect the
      // comparison.
      EXPECT_EQ(mensajes.ultima().estilo & 0x70, vb::Information);
      EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Configurar Impresión de Etiquetas"));
    }
  }
}

// The dialog is built directly, without engine or right, to check its fixed texts and how the
// boxes drive the controls.
TEST_F(ConfiguracionModos, TheWindowsCaptionsAndTheEnablingRule) {
  Dialogo d;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Configurar Impresión de Etiquetas"));
  EXPECT_EQ(d.chkActivarModo(0)->text(), QStringLiteral("Activar modo gráfico estándar de impresión"));
  EXPECT_EQ(d.chkActivarModo(1)->text(), QStringLiteral("Activar modo nativos de impresión"));
  EXPECT_EQ(d.bConfigurarGrafico->text(), QStringLiteral("Configurar"));
  EXPECT_EQ(d.bAceptar->text(), QStringLiteral("&Aceptar"));
  EXPECT_EQ(d.bCancelar->text(), QStringLiteral("&Cancelar"));
  EXPECT_TRUE(d.Label2->text().startsWith(QStringLiteral("Este modo permite imprimir mediante comandos")));
  EXPECT_FALSE(d.Aceptado());
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  const bool estados[][2] = {{true, false}, {true, true}, {false, true}, {false, false}};
  for (const auto& e : estados) {
    // Each box is first set to the opposite state, so the click lands on the wanted one whatever
    // the previous row left. For true and false, box 0 goes off and is clicked on, and box 1 goes
    // on and is clicked off. A real click also emits clicked, which setChecked alone does not.
    d.chkActivarModo(0)->setChecked(!e[0]);
    d.chkActivarModo(0)->click();
    d.chkActivarModo(1)->setChecked(!e[1]);
    d.chkActivarModo(1)->click();
    EXPECT_EQ(d.Label1->isEnabled(), e[0]);
    EXPECT_EQ(d.bConfigurarGrafico->isEnabled(), e[0]);
    EXPECT_EQ(d.Label2->isEnabled(), e[1]);
    EXPECT_EQ(d.bConfigurarNativo->isEnabled(), e[1]);
  }
  // Enter in a box moves on as Tab, without ticking it.
  QApplication::setActiveWindow(&d);
  // The last row left this box unticked, so finding it unticked after Return shows that the key
  // did not toggle it.
  d.chkActivarModo(0)->setFocus();
  QTest::keyClick(d.chkActivarModo(0), Qt::Key_Return);
  EXPECT_FALSE(d.chkActivarModo(0)->hasFocus());
  EXPECT_FALSE(d.chkActivarModo(0)->isChecked());
}

// The answering function below captures nothing, so the test sets its answer and reads its record
// through these two globals.
qint32 g_respuestaNaturaleza = 0;
QStringList g_preguntasNaturaleza;
// Records title, both option texts, n and the default joined by bars, then returns the prepared
// answer. The flag and the last two texts are ignored.
qint32 responderNaturaleza(bool, qint32 n, qint32 predeterminada, const QString& titulo, const QString& a,
                           const QString& b, const QString&, const QString&) {
  g_preguntasNaturaleza << QStringLiteral("%1|%2|%3|%4|%5").arg(titulo, a, b).arg(n).arg(predeterminada);
  return g_respuestaNaturaleza;
}

TEST_F(ConfiguracionModos, TheConfigureButtonsOpenEachModesWindow) {
  app.Conceder(kDerecho);
  // A click on a disabled button does nothing, and bConfigurarNativo is enabled only while its
  // mode is on.
  o.poner("ACTIVARMODONATIVO", 1);
  int paginas = 0;
  QList<clsEtiquetas::eNaturalezaEtiqueta> plantillas;
  motor->EstablecerVentanaConfiguracion([&](clsEtiquetas&) { return ++paginas, true; });
  // Reads the label nature from the engine when the list opens, so it shows that the answer was
  // applied beforehand.
  motor->EstablecerVentanaConfiguracionNativo([&](clsEtiquetas& m) {
    plantillas << m.NaturalezaEtiqueta();
    return true;
  });
  DialogosInstalados::InstalarOpciones(&responderNaturaleza);
  g_preguntasNaturaleza.clear();
  auto guia = alAbrir<Dialogo>([&](Dialogo* d) {
    d->bConfigurarGrafico->click();
    // The answers run 2, 0, 1: 2 opens the list for eNumeroSimple, 0 opens none and 1 opens it for
    // eItem. That makes three questions but two entries in plantillas.
    g_respuestaNaturaleza = 2;
    d->bConfigurarNativo->click();
    g_respuestaNaturaleza = 0;
    d->bConfigurarNativo->click();
    g_respuestaNaturaleza = 1;
    d->bConfigurarNativo->click();
    d->bCancelar->click();
  });
  motor->FormConfigurar();
  // The function was not installed on motor, so it would not go away with the fixture.
  DialogosInstalados::InstalarOpciones(nullptr);
  EXPECT_EQ(paginas, 1);
  // The cancelled question opens no list.
  EXPECT_EQ(plantillas, (QList<clsEtiquetas::eNaturalezaEtiqueta>{clsEtiquetas::eNumeroSimple, clsEtiquetas::eItem}));
  ASSERT_EQ(g_preguntasNaturaleza.size(), 3);
  EXPECT_EQ(g_preguntasNaturaleza.front(),
            QStringLiteral("Tipo de etiquetas a configurar|Etiquetas de articulos|Etiquetas de servicio|2|1"));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// With both modes on, the installed question asks with the labels' own
// option texts; each answer gives its mode, a cancel prints nothing.
TEST_F(ConfiguracionModos, BothModesOnAskWithTheLabelsTexts) {
  o.poner("ACTIVARMODONATIVO", 1);
  const struct Caso {
    const char* nombre;
    int opcion;  // -1: cancelled
    bool resultado;
    const char* dialogo;
    qint32 modo;
  } casos[] = {
      {"first option", 0, true, "grafico", 1},
      {"second option", 1, true, "nativo", 0},
      {"cancelled", -1, false, "", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString abierto;
    // Both dialogs are set again on every pass because they hold a reference to that pass's
    // abierto.
    motor->EstablecerDialogoGrafico([&](qint32&, QString&, qint32&, qint32&, bool&) {
      abierto = QStringLiteral("grafico");
      return true;
    });
    motor->EstablecerDialogoNativo([&](qint32&, QString&, qint32&, qint32&, bool&) {
      abierto = QStringLiteral("nativo");
      return true;
    });
    QString texto0, texto1;
    auto guia = alAbrir<frmQryModoImpresion>([&](frmQryModoImpresion* d) {
      texto0 = d->Opt(0)->text();
      texto1 = d->Opt(1)->text();
      // Leaves before Opt is reached, since -1 is no option index.
      if (c.opcion < 0) {
        d->bCancelar()->click();
        return;
      }
      d->Opt(c.opcion)->setChecked(true);
      d->bAceptar()->click();
    });
    // Starts every row at 1, so the 0 expected for the native and cancelled rows must have been
    // written by the call below.
    motor->ModoImpresion(1);
    qint32 copias = 0, pred = 1, formato = 0;
    QString precio;
    bool tallas = false;
    EXPECT_EQ(motor->VentanaImprimirEtiquetas(copias, precio, pred, formato, tallas), c.resultado);
    EXPECT_EQ(texto0, QStringLiteral("Modo Gráfico Windows Estándar"));
    EXPECT_EQ(texto1, QStringLiteral("Modo Nativo o Lenguaje de Impresora"));
    // After a cancel abierto is still null, which QString treats as equal to the empty text.
    EXPECT_EQ(abierto, QString::fromLatin1(c.dialogo));
    EXPECT_EQ(motor->ModoImpresion(), c.modo);
  }
}

// The menu command of the report service: refused without the right (and
// nothing opened), otherwise the configuration of the shared engine.
TEST_F(ConfiguracionModos, TheMenuCommandNeedsTheRightAndOpensTheSharedEngines) {
  EtiquetasReportes::EstablecerInstalador(&InstaladorEtiquetas::Instalar);
  auto conector = std::make_shared<ConectorReportesDePrueba>(&app);
  // Each pass sets the right explicitly and builds a new service, so the refused pass leaves no
  // engine behind for the granted one.
  for (bool concedido : {false, true}) {
    SCOPED_TRACE(concedido);
    app.Conceder(kDerecho, concedido);
    clsZelReportes reportes(conector);
    clsEtiquetas* compartido = reportes.Etiqueta().MotorCreado();
    ASSERT_NE(compartido, nullptr);
    int abiertos = 0;
    auto guia = alAbrir<Dialogo>([&](Dialogo* d) {
      ++abiertos;
      d->bCancelar->click();
    });
    const auto r = ComandosMenuReportes(reportes).Ejecutar(QStringLiteral("25025"));
    EXPECT_EQ(r, concedido ? ComandosMenuReportes::Resultado::Hecho : ComandosMenuReportes::Resultado::Denegado);
    EXPECT_EQ(abiertos, concedido ? 1 : 0);
  }
  // Takes the installer out again, as it was registered outside the fixture.
  EtiquetasReportes::EstablecerInstalador({});
}

}  // namespace
