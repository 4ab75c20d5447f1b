// The authorisation entry, the new fee-schedule code and the key of an
// assignment, driven as the user drives them: the placeholders of the
// lists, the boxes each code shows, the key a code needs, the amount asked
// only once the key is there, a save of several that fails keeping nothing
// and the window open, a new code listed and chosen, and the key taken
// normalised however "&Asignar" is pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "AyudaModal.h"
#include "PruebaClaves.h"
#include "clinica/ui/basAseguradoras.h"
#include "clinica/ui/frmAseguradorasAsignar.h"
#include "clinica/ui/frmAseguradorasNuevoCodigoServicio.h"
#include "clinica/ui/frmNuevaClave.h"
#include "RegistroServicios.h"
#include "nucleo/Core.h"
#include "preguntas/IDialogosVenta.h"
#include "preguntas/PeticionMonto.h"

namespace {

// One call to a window's avisoCampo hook. The widget is kept as its objectName, so a test can
// compare which box was pointed out by plain text.
struct Aviso {
  QString campo, titulo, texto;
};

// Fixture for the key windows. Every window made by abrir reports to the members below instead of
// opening prompts, and those hooks capture this fixture, so the window must be gone before the
// fixture is.
class VentanasClaves : public PruebaClaves {
 protected:
  // Sets both hooks before PrepararForm and show, so nothing the window does on opening escapes
  // them. The caller owns the window, and a successful save only hides it, which is why
  // ultimaClave can still be read afterwards.
  std::unique_ptr<frmNuevaClave> abrir(bool asignada) {
    auto f = std::make_unique<frmNuevaClave>(db_, clinica_);
    f->pedirMonto = [this](const QString& prompt, const Monto& predeterminado, Monto& monto) {
      // Recorded before the answer is decided, so a cancelled prompt counts too. A default of 80
      // is noted as "prompt [80.0000]".
      montosPedidos << QStringLiteral("%1 [%2]").arg(prompt, predeterminado.toStringFijo());
      // A cancel returns false and leaves monto untouched.
      if (!montoAceptado) return false;
      monto = montoRespuesta;
      return true;
    };
    f->avisoCampo = [this](QWidget* campo, const QString& titulo, const QString& texto) {
      avisos.push_back({campo->objectName(), titulo, texto});
    };
    f->PrepararForm(QStringLiteral("CLI1"), QStringLiteral("PAC1"), asignada);
    f->show();
    return f;
  }
  // The placeholder is an entry like the others, so the size of this list is the number of codes
  // or plans plus one whenever a placeholder is present.
  static QStringList entradas(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
  }
  // Must return void, because ASSERT_GE leaves the function with a plain return. It leaves only
  // this helper: after a missing text the test goes on with the old selection.
  static void elegir(QComboBox* c, const QString& texto) {
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
  }
  // Holds the texts of all messages recorded so far, in order, so a test expecting a single
  // message after an earlier one has to call limpiar first.
  QStringList textosMensajes() {
    QStringList r;
    for (const auto& p : mensajes_.preguntas()) r << p.texto;
    return r;
  }

  QStringList montosPedidos;
  // These two script the answer of pedirMonto. They are read at each prompt, so a test may change
  // them between two clicks on the same window.
  bool montoAceptado = true;
  Monto montoRespuesta = Monto(150);
  std::vector<Aviso> avisos;
};

TEST_P(VentanasClaves, ConVariosPlanesSeEligePrimeroUnoYSusCodigos) {
  auto f = abrir(false);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Nueva clave"));
  EXPECT_EQ(f->txtNombreCliente()->text(), QStringLiteral("PAC1"));
  EXPECT_EQ(entradas(f->cbPlan()),
            (QStringList{QStringLiteral("(Seleccionar Plan)"), QStringLiteral("ASEG1 A"), QStringLiteral("ASEG1 B")}));
  EXPECT_EQ(f->cbPlan()->currentIndex(), 0);
  EXPECT_EQ(entradas(f->cbServicio()), QStringList{QStringLiteral("(Seleccione primero un plan)")});
  // Neither box is shown until a code is chosen, since it is the code that decides on the
  // quantity.
  EXPECT_FALSE(f->txtCant()->isVisible());
  EXPECT_FALSE(f->txtClave()->isVisible());
  f->bGuardar()->click();
  EXPECT_EQ(textosMensajes(), QStringList{QStringLiteral("Favor seleccione primero un plan de cobertura")});
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Exclamation);
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Velmora"));

  elegir(f->cbPlan(), QStringLiteral("ASEG1 A"));
  EXPECT_EQ(entradas(f->cbServicio()),
            (QStringList{QStringLiteral("(Seleccione un código de servicio)"), QStringLiteral("C1 CONSULTA"),
                         QStringLiteral("C2 CIRUGIA")}));
  EXPECT_EQ(f->cbServicio()->currentIndex(), 0);
  // Without this the plan message from the first click would still be in the list compared below.
  mensajes_.limpiar();
  f->bGuardar()->click();
  EXPECT_EQ(textosMensajes(), QStringList{QStringLiteral("Favor seleccione primero un código de servicio")});
  // A plan without codes offers only the placeholder.
  elegir(f->cbPlan(), QStringLiteral("ASEG1 B"));
  EXPECT_EQ(entradas(f->cbServicio()), QStringList{QStringLiteral("(Seleccione un código de servicio)")});
  // Both refusals came before the amount was asked for, so nothing was prompted or written.
  EXPECT_TRUE(montosPedidos.isEmpty());
  EXPECT_EQ(claves(), 0);
}

TEST_P(VentanasClaves, ConUnSoloPlanYUnSoloCodigoNoHayMarcadores) {
  // The rows are removed before abrir, so the window opens on one plan with one code. Index 0 is
  // then a real entry, and the boxes of C1 show at once without anything being picked.
  sql("DELETE FROM AseguradorasPlanes WHERE idPlan = 'B'");
  sql("DELETE FROM AseguradorasBaremos WHERE CodigoBaremo = 'C2'");
  auto f = abrir(true);
  EXPECT_EQ(entradas(f->cbPlan()), QStringList{QStringLiteral("ASEG1 A")});
  EXPECT_EQ(entradas(f->cbServicio()), QStringList{QStringLiteral("C1 CONSULTA")});
  EXPECT_EQ(f->cbServicio()->currentIndex(), 0);
  EXPECT_TRUE(f->txtCant()->isVisible());
  EXPECT_TRUE(f->txtClave()->isVisible());
}

TEST_P(VentanasClaves, LasCasillasQueMuestraCadaCodigo) {
  // The two boxes depend on different things: the key box follows asignada whatever the code,
  // while the quantity follows the code alone, shown for C1 and hidden for C2, which needs a key.
  const struct {
    bool asignada;
    const char* codigo;
    bool cantidad, clave;
  } casos[] = {
      {false, "C1 CONSULTA", true, false},
      {false, "C2 CIRUGIA", false, false},
      {true, "C1 CONSULTA", true, true},
      {true, "C2 CIRUGIA", false, true},
  };
  for (const auto& c : casos) {
    auto f = abrir(c.asignada);
    elegir(f->cbPlan(), QStringLiteral("ASEG1 A"));
    // Typed before the code is chosen, so that the "1" expected below proves that choosing a code
    // resets the quantity, even for C2, where the box is hidden.
    f->txtCant()->setText(QStringLiteral("7"));
    elegir(f->cbServicio(), QString::fromLatin1(c.codigo));
    EXPECT_EQ(f->txtCant()->text(), QStringLiteral("1")) << c.codigo;
    // isVisible is true only when the window itself is shown, so these checks rely on the show
    // call in abrir.
    EXPECT_EQ(f->txtCant()->isVisible(), c.cantidad) << c.asignada << c.codigo;
    EXPECT_EQ(f->lblCant()->isVisible(), c.cantidad) << c.asignada << c.codigo;
    EXPECT_EQ(f->txtClave()->isVisible(), c.clave) << c.asignada << c.codigo;
    EXPECT_EQ(f->lblClave()->isVisible(), c.clave) << c.asignada << c.codigo;
  }
}

TEST_P(VentanasClaves, SinLaClaveQueElCodigoExigeNoSePideElMontoNiSeGrabaNada) {
  auto f = abrir(true);
  elegir(f->cbPlan(), QStringLiteral("ASEG1 A"));
  elegir(f->cbServicio(), QStringLiteral("C2 CIRUGIA"));
  // Spaces and a tab alone must count as no key at all.
  f->txtClave()->setText(QStringLiteral("  \t "));
  f->bGuardar()->click();
  // Has to be an ASSERT: the lines after it index avisos[0].
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].campo, QStringLiteral("txtClave"));
  EXPECT_EQ(avisos[0].titulo, QStringLiteral("Nueva clave"));
  EXPECT_EQ(avisos[0].texto, QStringLiteral("Este código de servicio requiere una clave"));
  EXPECT_TRUE(montosPedidos.isEmpty());
  EXPECT_EQ(montoActual("C2"), QStringLiteral("80"));
  EXPECT_EQ(claves(), 0);
  EXPECT_TRUE(f->isVisible());

  // With the key it is one authorisation, the key as the insurer's code.
  f->txtClave()->setText(QStringLiteral(" ab 77 "));
  // The second attempt is made on the same window, which shows that the refusal left it usable.
  f->bGuardar()->click();
  // One entry for two clicks: the refused one never reached the prompt. The default offered is the
  // amount the code has at that moment, 80.
  EXPECT_EQ(montosPedidos,
            QStringList{QStringLiteral("Favor introduzca el monto que cubre el baremo seleccionado [80.0000]")});
  // " ab 77 " is stored as AB77, with inner spaces dropped too and letters in upper case. The 150
  // is montoRespuesta.
  EXPECT_EQ(filas("SELECT CodigoBaremo, Asignado, AsignadoPor, Clave, Monto FROM AseguradorasClaves"),
            QStringList{QStringLiteral("C2|1|ANA|AB77|150")});
  // The amount accepted is also written back to the code, so C2 goes from 80 to 150 and not only
  // the new authorisation.
  EXPECT_EQ(montoActual("C2"), QStringLiteral("150"));
  EXPECT_EQ(f->ultimaClave(), valor("SELECT idClave FROM AseguradorasClaves").toInt());
  EXPECT_EQ(textosMensajes(), QStringList{QStringLiteral("Cambios guardados con éxito")});
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Information);
  EXPECT_FALSE(f->isVisible());
}

TEST_P(VentanasClaves, UnCodigoConClaveSePideSinAsignarYEsperaSuClave) {
  auto f = abrir(false);
  elegir(f->cbPlan(), QStringLiteral("ASEG1 A"));
  elegir(f->cbServicio(), QStringLiteral("C2 CIRUGIA"));
  f->bGuardar()->click();
  // The same code that is refused without a key when asignada is true goes through here. The row
  // is left pending, with Asignado 0 and no assigner, date or key.
  EXPECT_TRUE(avisos.empty());
  EXPECT_EQ(filas("SELECT CodigoBaremo, CreadoPor, Asignado, AsignadoPor, AsignadoFecha, Clave FROM "
                  "AseguradorasClaves"),
            QStringList{QStringLiteral("C2|ANA|0|NULL|NULL|NULL")});
  EXPECT_GT(f->ultimaClave(), 0);
}

TEST_P(VentanasClaves, CincoSinClaveDanElNumeroDeLaQuinta) {
  // The quantity is the number of rows written, but "0" and an empty box still write one.
  const struct {
    const char* cantidad;
    int filas;
  } casos[] = {{"5", 5}, {"0", 1}, {"", 1}};
  for (const auto& c : casos) {
    // Empties the table for each case, so the count belongs to that case alone.
    sql("DELETE FROM AseguradorasClaves");
    auto f = abrir(true);
    elegir(f->cbPlan(), QStringLiteral("ASEG1 A"));
    elegir(f->cbServicio(), QStringLiteral("C1 CONSULTA"));
    f->txtCant()->setText(QString::fromLatin1(c.cantidad));
    f->bGuardar()->click();
    EXPECT_EQ(claves(), c.filas) << c.cantidad;
    // With several rows saved, ultimaClave is the highest number, that of the last row, and not
    // the first.
    EXPECT_EQ(f->ultimaClave(), valor("SELECT MAX(idClave) FROM AseguradorasClaves").toInt()) << c.cantidad;
  }
  // A key typed makes it one, whatever the quantity.
  sql("DELETE FROM AseguradorasClaves");
  auto f = abrir(true);
  elegir(f->cbPlan(), QStringLiteral("ASEG1 A"));
  elegir(f->cbServicio(), QStringLiteral("C1 CONSULTA"));
  f->txtCant()->setText(QStringLiteral("5"));
  // With a key the 5 in the quantity is ignored, since one key belongs to one authorisation: a
  // single row with X1.
  f->txtClave()->setText(QStringLiteral("x1"));
  f->bGuardar()->click();
  EXPECT_EQ(filas("SELECT Clave FROM AseguradorasClaves"), QStringList{QStringLiteral("X1")});
}

TEST_P(VentanasClaves, EnterPasaAlSiguienteYLaClaveSeNormalizaAlSalir) {
  auto f = abrir(true);
  elegir(f->cbPlan(), QStringLiteral("ASEG1 A"));
  elegir(f->cbServicio(), QStringLiteral("C1 CONSULTA"));
  // Focus is only given within an active window, so the checks on focusWidget would be meaningless
  // without waiting for this.
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  f->cbPlan()->setFocus();
  QTest::keyClick(f->cbPlan(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f->cbServicio());
  f->txtClave()->setFocus();
  QTest::keyClicks(f->txtClave(), QStringLiteral("q 9 z"));
  // The keypad's Enter is a different key code from the Return used above, and both have to move
  // on.
  QTest::keyClick(f->txtClave(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_NE(QApplication::focusWidget(), f->txtClave());
  // Leaving the box is what rewrites "q 9 z" as Q9Z; no save has happened, as the count of 0 below
  // confirms.
  EXPECT_EQ(f->txtClave()->text(), QStringLiteral("Q9Z"));
  EXPECT_EQ(claves(), 0);
}

TEST_P(VentanasClaves, LaCantidadSoloTomaDigitos) {
  auto f = abrir(false);
  elegir(f->cbPlan(), QStringLiteral("ASEG1 A"));
  elegir(f->cbServicio(), QStringLiteral("C1 CONSULTA"));
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  f->txtCant()->setFocus();
  // Selects the preset "1", so the first accepted digit replaces it instead of being added to it.
  f->txtCant()->selectAll();
  QTest::keyClicks(f->txtCant(), QStringLiteral("a-4x2.9"));
  // The letters, the sign and the point are dropped. The 9 is a digit but is not kept either, as
  // the box already holds two.
  EXPECT_EQ(f->txtCant()->text(), QStringLiteral("42"));
}

TEST_P(VentanasClaves, ElMontoCanceladoONuloNoGrabaYLaVentanaSigue) {
  auto f = abrir(false);
  elegir(f->cbPlan(), QStringLiteral("ASEG1 A"));
  elegir(f->cbServicio(), QStringLiteral("C1 CONSULTA"));
  montoAceptado = false;
  f->bGuardar()->click();
  montoAceptado = true;
  // The second way to give no amount: the prompt is accepted, but with a default-constructed
  // Monto.
  montoRespuesta = Monto();
  f->bGuardar()->click();
  // Both clicks reached the prompt, so it was the answer and not an earlier check that stopped the
  // save. It stops silently: no message is recorded.
  EXPECT_EQ(montosPedidos.size(), 2);
  EXPECT_EQ(claves(), 0);
  EXPECT_EQ(montoActual("C1"), QStringLiteral("NULL"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->ultimaClave(), 0);
}

TEST_P(VentanasClaves, UnaGrabacionQueFallaALaTerceraNoDejaNadaYSeAvisa) {
  fallarTrasClaves(2);
  auto f = abrir(false);
  elegir(f->cbPlan(), QStringLiteral("ASEG1 A"));
  elegir(f->cbServicio(), QStringLiteral("C1 CONSULTA"));
  // Five are asked for, so the failure arrives with part of the batch already written, and the
  // count of 0 shows that part undone.
  f->txtCant()->setText(QStringLiteral("5"));
  f->bGuardar()->click();
  EXPECT_EQ(claves(), 0);
  // The code's amount belongs to the same all-or-nothing save: it stays NULL although 150 was
  // accepted.
  EXPECT_EQ(montoActual("C1"), QStringLiteral("NULL"));
  EXPECT_EQ(f->ultimaClave(), 0);
  EXPECT_TRUE(f->isVisible());
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  // Only the beginning is compared, as the message may go on after it; the whole text is printed
  // if this fails.
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(
      QStringLiteral("No se pudieron guardar las autorizaciones; no se guardó ninguna.")))
      << mensajes_.ultima().texto.toStdString();
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Critical);
}

TEST_P(VentanasClaves, UnCodigoNuevoQuedaListadoYElegido) {
  auto f = abrir(false);
  elegir(f->cbPlan(), QStringLiteral("ASEG1 A"));
  {
    // The handler has to be in place before the click that opens the dialog, and espera lives to
    // the end of the block so that it covers that click.
    auto espera = alAbrir<frmAseguradorasNuevoCodigoServicio>([](frmAseguradorasNuevoCodigoServicio* d) {
      EXPECT_EQ(d->lbPlan()->text(), QStringLiteral("ASEG1 A"));
      d->txtCodigo()->setText(QStringLiteral(" b 5 "));
      d->txtDescripcion()->setPlainText(QStringLiteral("limpieza\nprofunda"));
      // This box marks the code as needing a key, which is why the quantity is hidden afterwards.
      d->Check1()->setChecked(true);
      d->bGuardar()->click();
    });
    f->bBuscar()->click();
  }
  // " b 5 " becomes B5, and the line break in the description is removed without leaving a space,
  // joining the two words.
  EXPECT_EQ(f->cbServicio()->currentText(), QStringLiteral("B5 LIMPIEZAPROFUNDA"));
  // The placeholder, C1, C2 and the new B5.
  EXPECT_EQ(entradas(f->cbServicio()).size(), 4);
  // It needs a key: no quantity.
  EXPECT_FALSE(f->txtCant()->isVisible());
  // Cancelled, the first entry is chosen.
  elegir(f->cbServicio(), QStringLiteral("C2 CIRUGIA"));
  {
    auto espera = alAbrir<frmAseguradorasNuevoCodigoServicio>(
        [](frmAseguradorasNuevoCodigoServicio* d) { d->bCancelar()->click(); });
    f->bBuscar()->click();
  }
  EXPECT_EQ(f->cbServicio()->currentIndex(), 0);
  // C1, C2 and B5: the cancelled dialog added nothing.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM AseguradorasBaremos").toInt(), 3);
}

TEST_P(VentanasClaves, ElCodigoNuevoPideSusDosCamposYRechazaUnRepetido) {
  // Used on its own, without frmNuevaClave, so its warnings go to a local list and not to the
  // fixture's avisos.
  frmAseguradorasNuevoCodigoServicio d(db_, clinica_);
  std::vector<Aviso> vistos;
  d.avisoCampo = [&](QWidget* campo, const QString& titulo, const QString& texto) {
    vistos.push_back({campo->objectName(), titulo, texto});
  };
  d.PrepararForm(QStringLiteral("ASEG1"), QStringLiteral("A"));
  d.show();
  EXPECT_EQ(d.txtCodigo()->maxLength(), 50);
  // Both boxes are empty here, yet only txtCodigo is warned about: the check stops at the first
  // box that fails, which is why two clicks give two warnings.
  d.bGuardar()->click();
  d.txtCodigo()->setText(QStringLiteral("c 1"));
  // A space and a line end count as an empty description.
  d.txtDescripcion()->setPlainText(QStringLiteral(" \r\n"));
  d.bGuardar()->click();
  ASSERT_EQ(vistos.size(), 2u);
  EXPECT_EQ(vistos[0].campo, QStringLiteral("txtCodigo"));
  EXPECT_EQ(vistos[1].campo, QStringLiteral("txtDescripcion"));
  EXPECT_EQ(vistos[0].texto, QStringLiteral("Se requiere un valor en este campo"));
  EXPECT_EQ(vistos[0].titulo, QStringLiteral("Nuevo código de servicio"));
  // The boxes show what would be stored.
  EXPECT_EQ(d.txtCodigo()->text(), QStringLiteral("C1"));
  d.txtDescripcion()->setPlainText(QStringLiteral("otra consulta"));
  // The repeat is found on the normalised code: "c 1" was typed, and it clashes with the stored
  // C1.
  d.bGuardar()->click();
  EXPECT_EQ(textosMensajes(),
            QStringList{QStringLiteral("Este código de servicio ya existe en el baremo del plan seleccionado")});
  // BaremoAgregado stays empty unless a code was really added, so an opener cannot take the
  // refused C1 for a new one.
  EXPECT_TRUE(d.BaremoAgregado().isEmpty());
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(filas("SELECT Descripcion FROM AseguradorasBaremos WHERE CodigoBaremo = 'C1'"),
            QStringList{QStringLiteral("CONSULTA")});
}

TEST_P(VentanasClaves, AsignarTomaLaClaveNormalizadaComoSeaQueSePulse) {
  {
    frmAseguradorasAsignar a;
    a.show();
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    a.txtClave()->setFocus();
    QTest::keyClicks(a.txtClave(), QStringLiteral(" ab 12 c "));
    // Pressed by its access key, the focus never leaves the box.
    EXPECT_EQ(a.bAsignar()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
    EXPECT_EQ(QApplication::focusWidget(), a.txtClave());
    // click() does not move the focus, so the key cannot have been normalised by leaving the box;
    // pressing the button has to do it itself.
    a.bAsignar()->click();
    EXPECT_TRUE(a.SeAcepto());
    EXPECT_EQ(a.Clave(), QStringLiteral("AB12C"));
    EXPECT_EQ(a.txtClave()->text(), QStringLiteral("AB12C"));
    EXPECT_FALSE(a.isVisible());
  }
  {
    frmAseguradorasAsignar a;
    a.show();
    a.txtClave()->setText(QStringLiteral("x y"));
    a.bCancelar()->click();
    EXPECT_FALSE(a.SeAcepto());
  }
  // Through the opener's helper; an empty key is accepted.
  QString clave = QStringLiteral("sin tocar");
  {
    auto espera = alAbrir<frmAseguradorasAsignar>([](frmAseguradorasAsignar* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("Asignar Cobertura"));
      d->bAsignar()->click();
    });
    EXPECT_TRUE(frmAseguradorasAsignar::PedirClave(nullptr, clave));
  }
  EXPECT_TRUE(clave.isEmpty());
}

TEST_P(VentanasClaves, UnCodigoConClaveNoSeAsignaSinElla) {
  frmAseguradorasAsignar a;
  std::vector<Aviso> vistos;
  a.avisoCampo = [&](QWidget* campo, const QString& titulo, const QString& texto) {
    vistos.push_back({campo->objectName(), titulo, texto});
  };
  // A key is optional until ClaveRequerida is called, and the label says so; requiring it takes
  // "(Opcional)" away.
  EXPECT_EQ(a.lblTexto()->text(),
            QStringLiteral("Introduzca la clave asignada por la empresa aseguradora. (Opcional)"));
  a.ClaveRequerida(true);
  EXPECT_EQ(a.lblTexto()->text(), QStringLiteral("Introduzca la clave asignada por la empresa aseguradora."));
  a.show();
  a.txtClave()->setText(QStringLiteral(" \t "));
  a.bAsignar()->click();
  EXPECT_FALSE(a.SeAcepto());
  EXPECT_TRUE(a.isVisible());
  // A blank key keeps the dialog open with one warning, whereas without ClaveRequerida an empty
  // one is accepted.
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].campo, QStringLiteral("txtClave"));
  EXPECT_EQ(vistos[0].titulo, QStringLiteral("Asignar Cobertura"));
  EXPECT_EQ(vistos[0].texto, QStringLiteral("Este código de servicio requiere una clave"));
  a.txtClave()->setText(QStringLiteral("z 1"));
  a.bAsignar()->click();
  EXPECT_TRUE(a.SeAcepto());
  EXPECT_EQ(a.Clave(), QStringLiteral("Z1"));
}

// The sale's amount prompt, scripted: it records what it was asked.
class DialogosMonto : public IDialogosVenta {
 public:
  PeticionMonto pedida;
  int veces = 0;
  Monto respuesta = Monto(95);
  bool PedirMontoDocumento(PeticionMonto& p) override {
    // Copied before Valor is filled in, so pedida holds the request as the window made it.
    pedida = p;
    ++veces;
    p.Valor = respuesta;
    return true;
  }
};

TEST_P(VentanasClaves, ElMontoSePideConElPromptDeLasVentas) {
  auto dialogos = std::make_shared<DialogosMonto>();
  // Must be installed before the save, which is when the amount is asked for.
  RegistroServicios::Instalar<IDialogosVenta>(dialogos);
  auto f = abrir(false);
  // With the hook empty the window falls back on the registered IDialogosVenta, the path the other
  // tests replace.
  f->pedirMonto = nullptr;
  elegir(f->cbPlan(), QStringLiteral("ASEG1 A"));
  elegir(f->cbServicio(), QStringLiteral("C2 CIRUGIA"));
  f->bGuardar()->click();
  // Withdrawn before the checks, because a failed ASSERT_EQ leaves the test at once and would keep
  // this double registered for later ones. The test's own shared_ptr keeps it readable.
  RegistroServicios::Retirar<IDialogosVenta>();
  ASSERT_EQ(dialogos->veces, 1);
  EXPECT_EQ(dialogos->pedida.Prompt, QStringLiteral("Favor introduzca el monto que cubre el baremo seleccionado"));
  EXPECT_EQ(dialogos->pedida.MontoPredeterminado, Monto(80));
  EXPECT_FALSE(dialogos->pedida.PermitirPorcentaje);
  EXPECT_FALSE(dialogos->pedida.PermitirTotal);
  EXPECT_TRUE(dialogos->pedida.PermitirContarDinero);
  EXPECT_FALSE(dialogos->pedida.AbrirContarDinero);
  EXPECT_FALSE(dialogos->pedida.ForzarTouch);
  // The 95 scripted in DialogosMonto reaches both the authorisation and the code, whose 80 was
  // only the default offered.
  EXPECT_EQ(filas("SELECT Monto FROM AseguradorasClaves"), QStringList{QStringLiteral("95")});
  EXPECT_EQ(montoActual("C2"), QStringLiteral("95"));
}

TEST_P(VentanasClaves, LaEntradaDelProgramaDaCeroAlCancelar) {
  // NuevaClaveAseguradora is given no connection, so the application's one is set here and cleared
  // again below, since db_ belongs to the fixture.
  Core::EstablecerAplicacion(&db_, nullptr);
  // Neither a valid number nor the 0 of a cancel, so the check below cannot pass on an untouched
  // value.
  qint32 r = -1;
  {
    auto espera = alAbrir<frmNuevaClave>([](frmNuevaClave* f) {
      EXPECT_EQ(f->txtNombreCliente()->text(), QStringLiteral("PAC1"));
      f->bCancelar()->click();
    });
    r = basAseguradoras::NuevaClaveAseguradora(QStringLiteral("CLI1"), QStringLiteral("PAC1"), nullptr, true);
  }
  Core::EstablecerAplicacion(nullptr, nullptr);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(claves(), 0);
}

// Instantiates the tests above for the engines; a TEST_P without an instantiation has no parameter
// to run with.
VELMORA_EN_CADA_MOTOR(VentanasClaves);

}  // namespace
