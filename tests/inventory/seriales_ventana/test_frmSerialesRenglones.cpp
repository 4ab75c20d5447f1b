// The serial entry window as a user works it, on each engine: typing and
// removing serials, the counters and check marks, OK, Cancel and the title
// bar's close, read-only mode, the range dialog and the alternates dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "../seriales_modelo/PruebaModeloSeriales.h"
#include "AyudaModal.h"
#include "seriales/SerialesGuardados.h"
#include "seriales/ui/frmRangoSeriales.h"
#include "seriales/ui/frmSerialesAlternos.h"
#include "seriales/ui/frmSerialesRenglones.h"
#include "ui/CamposFormulario.h"

namespace {

using M = ModeloSerialesRenglones;

// Works one entry window at a time as a user would, with mouse clicks and keys sent to its real
// widgets. abrir builds the window over a test's lines and leaves it prepared but hidden. mostrar
// then runs it modally with the test's steps inside and returns its Acepto. Balloons and beeps are
// caught in this fixture through static hooks, while questions and notices are read from the base
// fixture's avisos_. The range dialog's own tests at the end of the table stand apart and need no
// engine.
class VentanaSeriales : public PruebaModeloSeriales {
 protected:
  // The hooks hold a pointer to this fixture, so they are installed per test and have to be
  // dropped again in TearDown.
  void SetUp() override {
    PruebaModeloSeriales::SetUp();
    // A skip or a fatal failure inside the base SetUp returns from that function alone, so it has
    // to be looked for here.
    if (IsSkipped() || HasFatalFailure()) return;
    CamposFormulario::establecerGlobo([this](QWidget*, const QString& t, const QString&, int) { globos_ << t; });
    CamposFormulario::establecerPitido([this] { ++pitidos_; });
  }
  void TearDown() override {
    // The window was built on the base's e_, so it is destroyed before the base's TearDown runs.
    ventana_.reset();
    // Empty functions replace the lambdas that captured this; left in place, they would call into
    // a destroyed fixture from a later test.
    CamposFormulario::establecerGlobo({});
    CamposFormulario::establecerPitido({});
    PruebaModeloSeriales::TearDown();
  }
  // The window over the lines, prepared as the collection prepares it.
  frmSerialesRenglones& abrir(qint32 origen, const QVector<typeRenglonSeriales>& lineas, bool soloLectura = false) {
    // A second call destroys the earlier window, so the returned reference holds until the next
    // abrir or TearDown.
    ventana_ = std::make_unique<frmSerialesRenglones>(e_);
    frmSerialesRenglones& f = *ventana_;
    f.Limpiar();
    f.OrigenFormulario(origen);
    for (const auto& l : lineas) f.AgregarItem(l);
    f.SoloLectura(soloLectura);
    // Comes last, when the origin, the lines and the read-only flag are all in place for it to
    // read.
    f.PrepararForm();
    return f;
  }
  // Shows the window modally and runs `accion` inside; Acepto afterwards.
  bool mostrar(frmSerialesRenglones& f, std::function<void(frmSerialesRenglones*)> accion) {
    // The action has to be registered before Mostrar is called, because Mostrar does not return
    // until the window closes; the steps run from inside its event loop.
    auto modal = alAbrir<frmSerialesRenglones>([accion](frmSerialesRenglones* d) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
      accion(d);
      // An action that ends with the window still open would hang the test in the modal loop. It
      // is dismissed as a cancel, so such a test sees Acepto as false.
      if (d->isVisible()) d->reject();
    });
    f.Mostrar();
    return f.Acepto();
  }
  // Types a serial and ends it with Return. The box is not cleared first, so a second call relies
  // on the window having emptied it after the previous serial.
  static void teclear(frmSerialesRenglones* f, const QString& serial) {
    QLineEdit* e = f->cmbNuevoSerial()->lineEdit();
    e->setFocus();
    QTest::keyClicks(e, serial);
    QTest::keyClick(e, Qt::Key_Return);
  }
  static QStringList columna(QTreeWidget* lista, int c) {
    QStringList t;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) t << lista->topLevelItem(i)->text(c);
    return t;
  }
  // Joins the three counters so one comparison covers them. For a line of 2 units with one serial
  // typed the text is "2|1 de 1|1": two wanted, the first of one shown, one still missing.
  static QString contadores(frmSerialesRenglones* f) {
    return f->txtDatosSeriales1(0)->text() + QLatin1Char('|') + f->txtDatosSeriales1(1)->text() + QLatin1Char('|') +
           f->txtDatosSeriales1(2)->text();
  }

  std::unique_ptr<frmSerialesRenglones> ventana_;
  // Texts in the order they were raised, without titles; tests read them by position or clear the
  // list before the step they check.
  QStringList globos_;
  int pitidos_ = 0;
};

// Line A needs two serials and B one, so filling A passes through empty, partial and full before
// the window moves on.
TEST_P(VentanaSeriales, TeclearYQuitarSeriales) {
  frmSerialesRenglones& f = abrir(DocumentoSerial::kEntrada,
                                  {linea(QStringLiteral("A"), 2, QStringLiteral("DEF"), 1),
                                   linea(QStringLiteral("B"), 1, QStringLiteral("DEF"), 2)});
  EXPECT_EQ(columna(f.lvItems(), 0), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
  // The quantities carry a leading space, which is part of the text compared.
  EXPECT_EQ(columna(f.lvItems(), 2), (QStringList{QStringLiteral(" 2"), QStringLiteral(" 1")}));
  // isHidden is asked rather than isVisible, since before the window is shown isVisible is false
  // for its children whether or not they were hidden on purpose.
  EXPECT_TRUE(f.bAbrir()->isHidden());
  EXPECT_FALSE(f.bInfo()->isEnabled());
  mostrar(f, [&](frmSerialesRenglones* d) {
    EXPECT_EQ(contadores(d), QStringLiteral("2|0 de 0|2"));
    // Blanks around the serial and its lower case are typed on purpose; the list must show it
    // trimmed and in capitals.
    teclear(d, QStringLiteral("  e-1 "));
    EXPECT_EQ(columna(d->lvSerialesRenglones(), 0), QStringList{QStringLiteral("E-1")});
    EXPECT_EQ(columna(d->lvSerialesRenglones(), 1), QStringList{QStringLiteral("OK")});
    EXPECT_EQ(contadores(d), QStringLiteral("2|1 de 1|1"));
    EXPECT_TRUE(d->cmbNuevoSerial()->currentText().isEmpty());
    // One accepted serial gives one beep.
    EXPECT_EQ(pitidos_, 1);
    EXPECT_EQ(d->lvItems()->topLevelItem(0)->checkState(0), Qt::Unchecked);
    // A click on a check mark does not change it.
    d->lvItems()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // The mark follows the serials held, here one of two, so the window puts it back.
    EXPECT_EQ(d->lvItems()->topLevelItem(0)->checkState(0), Qt::Unchecked);
    teclear(d, QStringLiteral("E-2"));
    // Full: checked, and on to the next line.
    EXPECT_EQ(d->lvItems()->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(d->renglonActual(), 2);
    EXPECT_TRUE(d->lblTituloItem()->text().endsWith(QStringLiteral("ITEM B")));
    // Back to the first line: remove its last serial.
    QTest::mouseClick(d->lvItems()->viewport(), Qt::LeftButton, {},
                      d->lvItems()->visualItemRect(d->lvItems()->topLevelItem(0)).center());
    EXPECT_EQ(d->renglonActual(), 1);
    // Returning to a line selects its last serial, which is what the remove button then acts on:
    // E-2 goes and E-1 stays.
    EXPECT_EQ(d->lvSerialesRenglones()->currentItem()->text(0), QStringLiteral("E-2"));
    QTest::mouseClick(d->bEliminarSerial(), Qt::LeftButton);
    EXPECT_EQ(columna(d->lvSerialesRenglones(), 0), QStringList{QStringLiteral("E-1")});
    // Two of two has become one of two, so the mark is taken off again.
    EXPECT_EQ(d->lvItems()->topLevelItem(0)->checkState(0), Qt::Unchecked);
    QTest::mouseClick(d->bCancelar(), Qt::LeftButton);
  });
  EXPECT_FALSE(f.Acepto());
}

// The same window is shown four times, with OK and a dismissal in turn, so an acceptance left over
// from the previous showing would be noticed.
TEST_P(VentanaSeriales, CerrarDesdeLaBarraEsCancelar) {
  typeRenglonSeriales completa = linea(QStringLiteral("A"), 1);
  typeSerial s;
  s.Serial = QStringLiteral("C-1");
  // The one unit already has its serial, so OK can close at once without asking about missing
  // ones.
  completa.Seriales.push_back(s);
  frmSerialesRenglones& f = abrir(DocumentoSerial::kEntrada, {completa});
  EXPECT_TRUE(mostrar(f, [](frmSerialesRenglones* d) { QTest::mouseClick(d->bAceptar(), Qt::LeftButton); }));
  // The last OK is not kept by a close from the title bar...
  EXPECT_FALSE(mostrar(f, [](frmSerialesRenglones* d) { d->close(); }));
  EXPECT_TRUE(mostrar(f, [](frmSerialesRenglones* d) { QTest::mouseClick(d->bAceptar(), Qt::LeftButton); }));
  // ...nor by Esc; and the window stays for the owner.
  EXPECT_FALSE(mostrar(f, [](frmSerialesRenglones* d) { QTest::keyClick(d, Qt::Key_Escape); }));
  // Closing hides the window but keeps its model, so the line can still be read.
  EXPECT_EQ(f.Modelo().NumeroRenglones(), 1);
}

TEST_P(VentanaSeriales, UltimoSerialAceptaLaVentana) {
  frmSerialesRenglones& f = abrir(DocumentoSerial::kEntrada, {linea(QStringLiteral("A"), 1)});
  // Starts as true so that the check below fails if the action never ran.
  bool visible = true;
  EXPECT_TRUE(mostrar(f, [&](frmSerialesRenglones* d) {
    teclear(d, QStringLiteral("U-1"));
    visible = d->isVisible();
  }));
  EXPECT_FALSE(visible);
  typeRenglonSeriales r;
  // Lines and serial slots are both counted from 1.
  f.DevolverItem(1, r);
  EXPECT_TRUE(r.Completo);
  EXPECT_EQ(r.Slot(1).Serial, QStringLiteral("U-1"));
}

// The last line filled while an earlier one still lacks serials: back to
// that one, the window stays open.
TEST_P(VentanaSeriales, UltimaLineaLlenaVuelveALaIncompleta) {
  frmSerialesRenglones& f = abrir(DocumentoSerial::kEntrada,
                                  {linea(QStringLiteral("A"), 1, QStringLiteral("DEF"), 1),
                                   linea(QStringLiteral("B"), 1, QStringLiteral("DEF"), 2)});
  mostrar(f, [&](frmSerialesRenglones* d) {
    QTest::mouseClick(d->lvItems()->viewport(), Qt::LeftButton, {},
                      d->lvItems()->visualItemRect(d->lvItems()->topLevelItem(1)).center());
    // A failed ASSERT leaves just this lambda; mostrar then rejects the window, so the test still
    // ends.
    ASSERT_EQ(d->renglonActual(), 2);
    teclear(d, QStringLiteral("B-1"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->renglonActual(), 1);
    // Not the last line: on to the next one; OK is the user's.
    teclear(d, QStringLiteral("A-1"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->renglonActual(), 2);
    QTest::mouseClick(d->bAceptar(), Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
  });
  EXPECT_TRUE(f.Acepto());
}

// The serials' data form is not in this installation: the user is told
// once and the serials go on without data.
TEST_P(VentanaSeriales, SinFormularioDeDatos) {
  // Three units for two serials: the line stays short, so the window does not accept itself before
  // Cancel is pressed.
  frmSerialesRenglones& f = abrir(DocumentoSerial::kEntrada, {linea(QStringLiteral("M"), 3)});
  f.ExigirMascara(true);
  mostrar(f, [&](frmSerialesRenglones* d) {
    teclear(d, QStringLiteral("M-1"));
    teclear(d, QStringLiteral("M-2"));
    EXPECT_EQ(columna(d->lvSerialesRenglones(), 0), (QStringList{QStringLiteral("M-1"), QStringLiteral("M-2")}));
    QTest::mouseClick(d->bCancelar(), Qt::LeftButton);
  });
  // Two serials were typed, so a notice repeated per serial would count 2.
  EXPECT_EQ(avisos_->cuantas(QStringLiteral("no está disponible en esta instalación")), 1);
  EXPECT_EQ(f.Modelo().Renglon(1).NumeroValores, 0);
}

TEST_P(VentanaSeriales, IncompletaConExencionPreguntaAntesDeCerrar) {
  exentos_ = true;
  negados_ = {M::kRequerirEntrada};
  frmSerialesRenglones& f = abrir(DocumentoSerial::kEntrada,
                                  {linea(QStringLiteral("A"), 1, QStringLiteral("DEF"), 1),
                                   linea(QStringLiteral("B"), 1, QStringLiteral("DEF"), 2)});
  // The answer is set beforehand because the question comes up while the OK click is still being
  // handled.
  avisos_->responder(vb::No);
  mostrar(f, [&](frmSerialesRenglones* d) {
    d->Modelo().renglonActual(2);
    QTest::mouseClick(d->bAceptar(), Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(avisos_->cuantas(M::kFaltanSeriales), 1);
    // The first incomplete line is shown again.
    EXPECT_EQ(d->renglonActual(), 1);
  });
  // The window was still open when the action ended, so it was mostrar that rejected it.
  EXPECT_FALSE(f.Acepto());
}

TEST_P(VentanaSeriales, SoloLectura) {
  frmSerialesRenglones& f = abrir(DocumentoSerial::kVenta, {linea(QStringLiteral("A"), 1)}, true);
  // Checked before the window is shown, as PrepararForm has already applied read-only mode. The
  // object name in the message tells which control failed.
  for (QWidget* w : std::initializer_list<QWidget*>{f.cmbNuevoSerial(), f.bEliminarSerial(), f.bAceptar(), f.bSerie()})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // Cancel stays usable, since a read-only window still needs a way out.
  EXPECT_TRUE(f.bCancelar()->isEnabled());
  EXPECT_FALSE(mostrar(f, [](frmSerialesRenglones* d) { d->close(); }));
}

TEST_P(VentanaSeriales, ListaDeDisponiblesEnLaCaja) {
  entrada(QStringLiteral("DISP-1"));
  entrada(QStringLiteral("DISP-2"));
  frmSerialesRenglones& f = abrir(DocumentoSerial::kVenta, {linea(QStringLiteral("A"), 1)});
  // Enabled here for a sale, while the entry in TeclearYQuitarSeriales has it disabled.
  EXPECT_TRUE(f.bInfo()->isEnabled());
  mostrar(f, [&](frmSerialesRenglones* d) {
    QTest::mouseClick(d->bInfo(), Qt::LeftButton);
    QStringList t;
    for (int i = 0; i < d->cmbNuevoSerial()->count(); ++i) t << d->cmbNuevoSerial()->itemText(i);
    EXPECT_EQ(t, (QStringList{QStringLiteral("DISP-1"), QStringLiteral("DISP-2")}));
    // An open list is a popup that holds mouse and keyboard, so it is closed before the window is.
    d->cmbNuevoSerial()->hidePopup();
  });
}

TEST_P(VentanaSeriales, RangoDesdeLaVentana) {
  // Five units leave room after three serials, so the line does not fill and close the window
  // before the second range dialog.
  frmSerialesRenglones& f = abrir(DocumentoSerial::kEntrada, {linea(QStringLiteral("A"), 5)});
  mostrar(f, [&](frmSerialesRenglones* d) {
    // (How the boxes are typed is the dialog's own test.)
    auto rango = alAbrir<frmRangoSeriales>([](frmRangoSeriales* r) {
      // The ends are given in reverse; the dialog puts them in order and the serials are added
      // from 5001 up to 5003.
      r->txtDesde()->setText(QStringLiteral("5003"));
      r->txtHasta()->setText(QStringLiteral("5001"));
      r->bGuardar()->click();
    });
    // The click returns once the range dialog has closed, so the list can be checked on the next
    // line.
    QTest::mouseClick(d->bSerie(), Qt::LeftButton);
    EXPECT_EQ(columna(d->lvSerialesRenglones(), 0),
              (QStringList{QStringLiteral("5001"), QStringLiteral("5002"), QStringLiteral("5003")}));
    // Cancelled: nothing added.
    auto cancelado = alAbrir<frmRangoSeriales>([](frmRangoSeriales* r) {
      r->txtDesde()->setText(QStringLiteral("6000"));
      r->bCancelar()->click();
    });
    QTest::mouseClick(d->bSerie(), Qt::LeftButton);
    EXPECT_EQ(d->lvSerialesRenglones()->topLevelItemCount(), 3);
  });
}

TEST(DialogoRangoSeriales, Rangos) {
  // Refused rows leave both final values empty because they are not compared; accepted rows leave
  // the balloon empty for the same reason.
  const struct {
    const char* caso;
    const char* desde;
    const char* hasta;
    qint16 verificacion;
    bool acepta;
    const char* desdeFinal;
    const char* hastaFinal;
    const char* globo;
  } casos[] = {
      {"in order", "1000", "1050", 0, true, "1000", "1050", ""},
      {"swapped", "1050", "1000", 0, true, "1000", "1050", ""},
      {"different lengths", "100", "1000", 0, false, "", "", "Las longitudes de los campos no coinciden"},
      {"empty to: a range of one", "1234", "", 0, true, "1234", "1234", ""},
      {"empty from", "", "1000", 0, false, "", "", "Debe ingresar un valor en el campo Desde"},
      // With a check digit only the leading digits order the range.
      {"check digit", "12349", "12340", 1, true, "12349", "12340", ""},
      {"check digit, swapped", "12359", "12340", 1, true, "12340", "12359", ""},
  };
  QStringList globos;
  // These are plain tests without the fixture, so the hook is set here and captures a local list.
  CamposFormulario::establecerGlobo([&](QWidget*, const QString& t, const QString&, int) { globos << t; });
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A refusal must raise exactly one balloon, so those of the previous row are dropped.
    globos.clear();
    frmRangoSeriales d;
    // With 1, the last digit is left out when ordering: 12349 and 12340 both give 1234 and stay as
    // typed, while 12359 gives 1235, above 1234, and the ends are swapped.
    d.tVerificacion(c.verificacion);
    d.txtDesde()->setText(QString::fromLatin1(c.desde));
    d.txtHasta()->setText(QString::fromLatin1(c.hasta));
    d.bGuardar()->click();
    EXPECT_EQ(d.Aceptar(), c.acepta);
    if (c.acepta) {
      EXPECT_EQ(d.tSerialDesde(), QString::fromLatin1(c.desdeFinal));
      EXPECT_EQ(d.tSerialHasta(), QString::fromLatin1(c.hastaFinal));
      // The length counts the check digit too: 12349 gives 5.
      EXPECT_EQ(d.tLongitud(), static_cast<qint16>(d.tSerialDesde().size()));
    } else {
      EXPECT_EQ(globos, QStringList{QString::fromUtf8(c.globo)});
    }
  }
  // The hook refers to a local of this function, so it must be gone before returning. The checks
  // above are EXPECTs, which do not leave early and skip this.
  CamposFormulario::establecerGlobo({});
}

TEST(DialogoRangoSeriales, SoloDigitosYCopiaDelDesde) {
  frmRangoSeriales d;
  d.show();
  d.activateWindow();
  // Focus and key events need an active window, and show does not wait for that.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  d.txtDesde()->setFocus();
  // Sent key by key, as setText would pass no key events through the box; a and b are dropped.
  QTest::keyClicks(d.txtDesde(), QStringLiteral("12a3b"));
  EXPECT_EQ(d.txtDesde()->text(), QStringLiteral("123"));
  // Leaving "from" copies it to "to", so only the last digits need typing.
  QTest::keyClick(d.txtDesde(), Qt::Key_Return);
  EXPECT_EQ(d.txtHasta()->text(), QStringLiteral("123"));
  // With a check digit, "to" is emptied instead.
  d.tVerificacion(1);
  d.txtDesde()->setFocus();
  // The "to" box still holds 123 from the step before, so finding it empty proves it was cleared.
  QTest::keyClick(d.txtDesde(), Qt::Key_Return);
  EXPECT_TRUE(d.txtHasta()->text().isEmpty());
  d.close();
  EXPECT_FALSE(d.Aceptar());
}

TEST_P(VentanaSeriales, AlternosUnaCajaPorAlterno) {
  entrada(QStringLiteral("EN-STOCK"), QStringLiteral("C"));
  frmSerialesRenglones& f = abrir(DocumentoSerial::kEntrada, {linea(QStringLiteral("C"), 1)});
  // The window is not shown here, so the line that the dialog's checks work on is chosen by hand.
  f.Modelo().renglonActual(1);
  frmSerialesAlternos d(f.Modelo());
  // Two alternates are asked for, hence two boxes.
  d.PrepararForm(QStringLiteral("MAIN"), ReglasSeriales::kNinguna, 2);
  ASSERT_EQ(d.NumeroCajas(), 2);
  EXPECT_EQ(d.txtSerialOriginal()->text(), QStringLiteral("MAIN"));
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  const auto escribir = [](QLineEdit* c, const QString& t) {
    c->setFocus();
    // A refused text stays in its box, so the next one would be appended to it without this.
    c->clear();
    QTest::keyClicks(c, t);
    QTest::keyClick(c, Qt::Key_Return);
  };
  // The main serial in another case.
  escribir(d.txtSerialSecundario(0), QStringLiteral("main"));
  // value gives an empty text when no balloon was raised, so the check fails instead of reading
  // past the list.
  EXPECT_EQ(globos_.value(0), frmSerialesAlternos::kIgualOriginal);
  // In stock already: refused by the entry window's check, the box kept.
  escribir(d.txtSerialSecundario(0), QStringLiteral("en-stock"));
  EXPECT_FALSE(d.SeAcepto());
  EXPECT_EQ(d.txtSerialSecundario(0)->text(), QStringLiteral("EN-STOCK"));
  escribir(d.txtSerialSecundario(0), QStringLiteral(" alt-1 "));
  EXPECT_EQ(d.txtSerialSecundario(0)->text(), QStringLiteral("ALT-1"));
  EXPECT_TRUE(d.txtSerialSecundario(1)->hasFocus());
  EXPECT_FALSE(d.SeAcepto());
  // The second box cannot repeat the first.
  escribir(d.txtSerialSecundario(1), QStringLiteral("ALT-1"));
  EXPECT_FALSE(d.SeAcepto());
  // An empty box cannot be accepted.
  d.txtSerialSecundario(1)->clear();
  globos_.clear();
  d.bAceptar()->click();
  EXPECT_EQ(globos_, QStringList{frmSerialesAlternos::kFaltaAlterno});
  // Return in the last box, with both now filled, accepts the dialog without pressing OK.
  escribir(d.txtSerialSecundario(1), QStringLiteral("ALT-2"));
  EXPECT_TRUE(d.SeAcepto());
  EXPECT_EQ(d.Alternos(), (QStringList{QStringLiteral("ALT-1"), QStringLiteral("ALT-2")}));
}

TEST_P(VentanaSeriales, AlternosCanceladosQuitanElSerial) {
  frmSerialesRenglones& f = abrir(DocumentoSerial::kEntrada, {linea(QStringLiteral("C"), 1)});
  mostrar(f, [&](frmSerialesRenglones* d) {
    // Closing the alternates dialog withdraws the main serial, so the list ends empty.
    auto alternos = alAbrir<frmSerialesAlternos>([](frmSerialesAlternos* a) { a->close(); });
    teclear(d, QStringLiteral("P-1"));
    EXPECT_EQ(d->lvSerialesRenglones()->topLevelItemCount(), 0);
    auto aceptados = alAbrir<frmSerialesAlternos>([](frmSerialesAlternos* a) {
      for (int i = 0; i < a->NumeroCajas(); ++i) {
        a->txtSerialSecundario(i)->setFocus();
        QTest::keyClicks(a->txtSerialSecundario(i), QStringLiteral("X%1").arg(i));
        QTest::keyClick(a->txtSerialSecundario(i), Qt::Key_Return);
      }
    });
    // The same serial goes in again, which shows that the cancelled try left nothing behind in the
    // model.
    teclear(d, QStringLiteral("P-1"));
  });
  // No OK was pressed: with its alternates accepted, the serial fills the only line and the window
  // accepts itself.
  EXPECT_TRUE(f.Acepto());
  typeRenglonSeriales r;
  f.DevolverItem(1, r);
  EXPECT_EQ(r.Slot(1).Alternos, (QStringList{QStringLiteral("X0"), QStringLiteral("X1")}));
}

// A stock check brings back this workstation's saved serials when it is
// first shown, and offers the transport button.
TEST_P(VentanaSeriales, ChequeoRestauraAlMostrarse) {
  for (const char* s : {"R-A", "R-B"}) {
    // Each serial is put in stock and also saved for station CAJA1 and warehouse DEF.
    entrada(QString::fromLatin1(s));
    sql(QStringLiteral("INSERT INTO SerialesGuardados (idEstacion, idDeposito, Serial) VALUES ('CAJA1', 'DEF', '%1')")
            .arg(QLatin1String(s)));
  }
  frmSerialesRenglones& f = abrir(DocumentoSerial::kChequeo, {linea(QStringLiteral("A"), 2)});
  EXPECT_FALSE(f.bAbrir()->isHidden());
  EXPECT_TRUE(f.bInfo()->isEnabled());
  mostrar(f, [&](frmSerialesRenglones* d) {
    // The serials come back some time after the window appears, so this waits in steps of 10 ms,
    // up to about 2 seconds, while events keep running.
    for (int i = 0; i < 200 && d->lvSerialesRenglones()->topLevelItemCount() < 2; ++i) QTest::qWait(10);
    QStringList restaurados = columna(d->lvSerialesRenglones(), 0);
    // Sorted because the order in which they come back is not under test.
    restaurados.sort();
    EXPECT_EQ(restaurados, (QStringList{QStringLiteral("R-A"), QStringLiteral("R-B")}));
    EXPECT_EQ(avisos_->cuantas(SerialesGuardados::MensajeCargando()), 1);
    EXPECT_EQ(avisos_->cuantas(QStringLiteral("Seriales recuperados: 2 de 2")), 1);
    // The line is full, yet the window waits for the user.
    EXPECT_TRUE(d->isVisible());
    // Drops what the restoring raised, so the single question expected next comes from the button.
    avisos_->limpiar();
    QTest::mouseClick(d->bAbrir(), Qt::LeftButton);
    // Must stop here when there is none, since front on an empty list is undefined.
    ASSERT_EQ(avisos_->preguntas().size(), 1u);
    EXPECT_EQ(avisos_->preguntas().front().texto, SerialesGuardados::ImportacionNoDisponible());
  });
}

// Runs the TEST_P cases once per engine; without this line they would not run at all. The
// DialogoRangoSeriales cases are plain TESTs and run once.
VELMORA_EN_CADA_MOTOR(VentanaSeriales);

}  // namespace
