// The two windows: "Establecer nuevo estado" (the colour list drawn with
// swatches, the refusals kept in the open dialog, the success message) and
// "Citas programadas" (the server's today, another day chosen, the entries'
// texts as they are, a double click that opens the clinical history only
// for a known patient and a user with the right), and card 90's button
// that opens the latter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>

#include "PruebaCitasEsp.h"
#include "clinica/NuevoEstadoOdontograma.h"
#include "clinica/ui/DelegadoCitaEsp.h"
#include "clinica/ui/DelegadoMuestraColor.h"
#include "clinica/ui/EntornoAtencionQt.h"
#include "clinica/ui/frmCitasEsp.h"
#include "clinica/ui/frmOdontoDiagramaNuevoConcepto.h"
#include "colores/ui/clsSelectorColores.h"

namespace {

// Opens the dialog on the prepared database and drives it by widget events. Its messages are read
// from mensajes_ and its effect from the stored rows, so both what the user is told and what is
// kept are checked.
class VentanaNuevoEstado : public PruebaCitasEsp {
 protected:
  // The tooltip belongs to the application and not to the dialog. It is hidden here so that its
  // text does not reach a later test that reads QToolTip::text().
  void TearDown() override {
    QToolTip::hideText();
    PruebaCitasEsp::TearDown();
  }
  // The colours go in before the dialog is built, because its list is expected to be complete once
  // it is shown. With conColores false the catalogue keeps just what a new database brings.
  std::unique_ptr<frmOdontoDiagramaNuevoConcepto> abrir(bool conColores = true) {
    if (conColores) colores();
    auto f = std::make_unique<frmOdontoDiagramaNuevoConcepto>(db_, clinica_);
    f->show();
    f->activateWindow();
    // Focus and typed keys depend on the active window, so the test goes on after activation and
    // not merely after show().
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    return f;
  }
  // A code missing from the list makes findData return -1, which clears the selection instead of
  // failing here.
  static void elegir(QComboBox* c, const QString& codigo) { c->setCurrentIndex(c->findData(codigo)); }
  std::shared_ptr<EntornoClinicaPrueba> clinica_ = std::make_shared<EntornoClinicaPrueba>();
};

TEST_P(VentanaNuevoEstado, TheColoursOfTheCatalogueWithoutNoAplicaDrawnBySwatches) {
  auto f = abrir();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Establecer nuevo estado"));
  QComboBox* c = f->cmbColor();
  // The three of the test and the new database's white, then the proposed
  // colours the catalogue lacks; a colour a state may take is selected.
  ASSERT_EQ(c->count(), 4 + NuevoEstadoOdontograma::ColoresPropuestos().size());
  // The codes are sorted before comparing, so the order among the four catalogue colours is not
  // fixed by this test. The proposed colours must still come after them, from index 4.
  QStringList catalogo;
  for (int i = 0; i < 4; ++i) catalogo << c->itemData(i).toString();
  catalogo.sort();
  EXPECT_EQ(catalogo, (QStringList{QStringLiteral("00FF00"), QStringLiteral("C0C0C0"), QStringLiteral("FF0000"),
                                   QStringLiteral("FFFFFF")}));
  EXPECT_EQ(c->itemData(4).toString(), QStringLiteral("FFFF00"));
  EXPECT_EQ(c->itemText(4), QStringLiteral("Amarillo"));
  EXPECT_EQ(c->findText(QStringLiteral("(No Aplica)")), -1);
  // Red and white are in the list but cannot be used for a state, so the dialog must not open with
  // one of them selected.
  EXPECT_FALSE(NuevoEstadoOdontograma::ColorVedado(c->currentData().toString())) << c->currentText().toStdString();
  ASSERT_NE(qobject_cast<DelegadoMuestraColor*>(c->itemDelegate()), nullptr);
  const QModelIndex verde = c->model()->index(c->findData(QStringLiteral("00FF00")), 0);
  EXPECT_EQ(DelegadoMuestraColor::ColorDe(verde), QColor(0, 255, 0));
  // An index without an entry must give an invalid colour, not black, which would look like a real
  // choice.
  EXPECT_FALSE(DelegadoMuestraColor::ColorDe(QModelIndex()).isValid());
}

TEST_P(VentanaNuevoEstado, LeavingTheNameTrimsItIntoProperCase) {
  auto f = abrir();
  f->txtNuevoEstado()->setFocus();
  f->txtNuevoEstado()->setText(QStringLiteral("  ñandú cariado "));
  // Return ends the editing: the field rewrites its own text and passes the focus on to the colour
  // list.
  QTest::keyClick(f->txtNuevoEstado(), Qt::Key_Return);
  EXPECT_EQ(f->txtNuevoEstado()->text(), QStringLiteral("Ñandú Cariado"));
  EXPECT_TRUE(f->cmbColor()->hasFocus());
}

// The refusals reach the user by two ways: those about the colour open a message, the empty name
// shows a tooltip on the field. The counts of messages below tell them apart.
TEST_P(VentanaNuevoEstado, RedThenAnEmptyNameThenNoAplicaAreRefusedAndTheDialogStays) {
  auto f = abrir();
  f->txtNuevoEstado()->setText(QStringLiteral("cariado"));
  elegir(f->cmbColor(), QStringLiteral("FF0000"));
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  // An ASSERT and not an EXPECT, since ultima() is meaningful just when a message was recorded.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Favor elija un color personalizado diferente del rojo, azul o blanco"));
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Exclamation);
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Velmora"));

  f->txtNuevoEstado()->setText(QStringLiteral("   "));
  // A usable colour is chosen so that the name is the one reason left for the refusal.
  elegir(f->cmbColor(), QStringLiteral("00FF00"));
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  // Still the one message from the red colour; the empty name added none.
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Favor tipee un nuevo estado en esta casilla")));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Se requiere un valor")));

  // After the colour editor the list offers "(No Aplica)" first.
  clsSelectorColores(db_).LlenarComboBox(f->cmbColor(), true, true);
  ASSERT_EQ(f->cmbColor()->itemText(0), QStringLiteral("(No Aplica)"));
  f->txtNuevoEstado()->setText(QStringLiteral("cariado"));
  // The name is valid again, so this refusal is due to the entry without a colour.
  f->cmbColor()->setCurrentIndex(0);
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("sin color")));

  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(f->SeAgrego());
  // After three refusals nothing has been stored, and the dialog is still open for another try.
  EXPECT_TRUE(estados().isEmpty());
}

TEST_P(VentanaNuevoEstado, AcceptedStoresTheStateTellsAndCloses) {
  auto f = abrir();
  // The text is set with its leading blanks and in lower case; the row checked at the end shows it
  // normalised.
  f->txtNuevoEstado()->setText(QStringLiteral("  ñandú cariado"));
  elegir(f->cmbColor(), QStringLiteral("C0C0C0"));
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Nuevo estado agregado con éxito, favor vuelva a realizar la selección"));
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Information);
  // SeAgrego() tells the caller that there is a new state to reload. It goes together with the
  // Accepted result and the closed dialog, and it stays false after a refusal.
  EXPECT_TRUE(f->SeAgrego());
  EXPECT_EQ(f->result(), QDialog::Accepted);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(estados(), QStringList{QStringLiteral("Ñandú Cariado|C0C0C0|NULL|0|0")});
}

// A fresh catalogue holds only white, which the chart keeps for itself: the
// dialog still opens on a colour a state may take, and accepting it stores
// the state and adds its colour to the catalogue.
TEST_P(VentanaNuevoEstado, AFreshCatalogueStillOffersAColourThatIsAccepted) {
  // Checks the starting point first: if new databases came with more colours, the rest of this
  // test would prove nothing about a fresh catalogue.
  ASSERT_EQ(filas(QStringLiteral("SELECT idColor FROM Colores")), QStringList{QStringLiteral("FFFFFF")});
  auto f = abrir(false);
  QComboBox* c = f->cmbColor();
  // White alone would give a count of 1; more entries mean that the proposed colours were added to
  // the list.
  ASSERT_GT(c->count(), 1);
  EXPECT_EQ(c->currentData().toString(), QStringLiteral("FFFF00"));
  EXPECT_EQ(c->currentText(), QStringLiteral("Amarillo"));
  // Name and button are worked by mouse and keyboard and the colour is left alone, so the
  // preselected colour itself has to be accepted.
  QTest::mouseClick(f->txtNuevoEstado(), Qt::LeftButton);
  QTest::keyClicks(f->txtNuevoEstado(), QStringLiteral("cariado"));
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Nuevo estado agregado con éxito, favor vuelva a realizar la selección"));
  EXPECT_TRUE(f->SeAgrego());
  EXPECT_EQ(estados(), QStringList{QStringLiteral("Cariado|FFFF00|NULL|0|0")});
  // FFFF00 gives 255, 255 and 0, and Web is 255 * 65536 + 255 * 256 = 16776960.
  EXPECT_EQ(filas(QStringLiteral("SELECT idColor, Descripcion, R, G, B, Web FROM Colores WHERE idColor = 'FFFF00'")),
            QStringList{QStringLiteral("FFFF00|Amarillo|255|255|0|16776960")});

  // The next dialog finds it in the catalogue: it is not offered twice.
  auto g = abrir(false);
  // Counts the entries by code, whatever its letter case. Each comparison adds 1 or 0, so 2 would
  // mean that the colour is listed both from the catalogue and as a proposal.
  int amarillos = 0;
  for (int i = 0; i < g->cmbColor()->count(); ++i)
    amarillos += g->cmbColor()->itemData(i).toString().compare(QStringLiteral("FFFF00"), Qt::CaseInsensitive) == 0;
  EXPECT_EQ(amarillos, 1);
}

TEST_P(VentanaNuevoEstado, ADuplicateNameIsToldAndNothingIsLost) {
  sql("INSERT INTO tlvOdontogramaEstado (idEstado, Color) VALUES ('Cariado', '00FF00')");
  auto f = abrir();
  f->txtNuevoEstado()->setText(QStringLiteral("CARIADO"));
  elegir(f->cmbColor(), QStringLiteral("C0C0C0"));
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("El estado \"Cariado\" ya existe; favor tipee un nombre diferente"));
  EXPECT_TRUE(f->isVisible());
  // The refused name stays in the field, already in proper case, so the user can correct it.
  EXPECT_EQ(f->txtNuevoEstado()->text(), QStringLiteral("Cariado"));
  EXPECT_EQ(estados(), QStringList{QStringLiteral("Cariado|00FF00|NULL|0|0")});
}

// Both name and colour would be accepted, so the empty table is due to Cancel and not to a
// refusal.
TEST_P(VentanaNuevoEstado, CancelStoresNothing) {
  auto f = abrir();
  f->txtNuevoEstado()->setText(QStringLiteral("Cariado"));
  QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
  EXPECT_EQ(f->result(), QDialog::Rejected);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_TRUE(estados().isEmpty());
}

VELMORA_EN_CADA_MOTOR(VentanaNuevoEstado);

// Opens the appointments window with the opening of the history replaced by a recorder. What a
// double click asks for can then be checked without showing the history window.
class VentanaCitas : public PruebaCitasEsp {
 protected:
  std::unique_ptr<frmCitasEsp> abrir() {
    auto f = std::make_unique<frmCitasEsp>(db_, clinica_);
    // The recorder keeps "customer/patient" and the owner widget at the same position in two
    // lists. It captures the fixture, so the window must not outlive it; the tests hold the window
    // in a local variable.
    f->abrirHistorial = [this](const QString& c, const QString& p, QWidget* d) {
      abiertos_ << c + QLatin1Char('/') + p;
      duenos_ << d;
    };
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    return f;
  }
  // Reads the texts through the delegate, part 1 of an entry being the patient. A wrong order of
  // the entries also fails the comparisons made with this list.
  static QStringList nombres(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << DelegadoCitaEsp::Texto(l->model()->index(i, 0), 1);
    return r;
  }
  // The item view accepts a double click just on the entry that was pressed before, so a single
  // click comes first. Both go to the viewport, because visualItemRect gives its coordinates.
  static void dobleClic(QListWidget* l, int fila) {
    const QPoint p = l->visualItemRect(l->item(fila)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
  }
  std::shared_ptr<EntornoClinicaPrueba> clinica_ = std::make_shared<EntornoClinicaPrueba>();
  QStringList abiertos_;
  QList<QWidget*> duenos_;
};

TEST_P(VentanaCitas, TheServersTodayAndAnotherDayChosen) {
  citas();
  auto f = abrir();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Citas programadas"));
  // A fixed date is expected, so a window that took the day from the workstation's clock would
  // fail here.
  EXPECT_EQ(f->Calendario()->selectedDate(), QDate(2026, 12, 31));
  QListWidget* l = f->lCitas();
  ASSERT_NE(qobject_cast<DelegadoCitaEsp*>(l->itemDelegate()), nullptr);
  // The ampersand, the quotes and the line break must arrive as stored, without being escaped or
  // taken for markup.
  EXPECT_EQ(nombres(l), (QStringList{QStringLiteral("Ana O'Hara & \"Hijos\"\nPérez (Primera Vez)"),
                                      QStringLiteral("PAC1"), QStringLiteral("PAC2")}));
  const QModelIndex ultima = l->model()->index(2, 0);
  // The tags are part of the stored text and must come back as plain characters, with the line
  // breaks kept.
  EXPECT_EQ(DelegadoCitaEsp::Texto(ultima, 2), QStringLiteral("Control\nmensual\nde <b>rutina</b>\nfinal"));
  EXPECT_FALSE(DelegadoCitaEsp::Texto(ultima, 0).isEmpty());
  // An entry without notes gives an empty text, not a placeholder.
  EXPECT_EQ(DelegadoCitaEsp::Texto(l->model()->index(0, 0), 2), QString());
  // The entries are tall enough for their wrapped lines.
  EXPECT_GT(l->visualItemRect(l->item(2)).height(), l->visualItemRect(l->item(1)).height());

  // Selecting the day is enough to refill the list; no button is pressed. One entry in place of
  // three shows that the old ones were removed.
  f->Calendario()->setSelectedDate(QDate(2027, 1, 1));
  EXPECT_EQ(nombres(l), QStringList{QStringLiteral("PAC1")});
  QTest::mouseClick(f->bCerrar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
}

TEST_P(VentanaCitas, OnlyTheStaffMembersOwn) {
  citas();
  // Set before the window opens, because the list is already filled by then. Of the day's three
  // entries just the one of this staff member is left.
  seguridad_.vendedor = QStringLiteral("DR2");
  auto f = abrir();
  EXPECT_EQ(nombres(f->lCitas()), QStringList{QStringLiteral("Ana O'Hara & \"Hijos\"\nPérez (Primera Vez)")});
}

TEST_P(VentanaCitas, ADoubleClickOpensTheHistoryOfAKnownPatientOnly) {
  citas();
  auto f = abrir();
  // Entry 0 is the first visit, which has no history to open: the user gets a message and the
  // recorder stays empty.
  dobleClic(f->lCitas(), 0);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Esta cita se refiere a un paciente que viene por primera vez"));
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Question | vb::OKOnly);
  EXPECT_TRUE(abiertos_.isEmpty());

  dobleClic(f->lCitas(), 1);
  EXPECT_EQ(abiertos_, QStringList{QStringLiteral("CLI1/PAC1")});
  // The window passes itself as the owner of the history window.
  EXPECT_EQ(duenos_.value(0), f.get());
  EXPECT_TRUE(seguridad_.pedidos.contains(QStringLiteral("26197")));
}

TEST_P(VentanaCitas, WithoutTheRightTheHistoryIsRefused) {
  citas();
  // The list of rights is replaced by one without 26197, the right that opening the history asks
  // for.
  seguridad_.permisos = {26196};
  auto f = abrir();
  // Entry 2 is a known patient, so the missing right is the one reason for not opening. The
  // request recorded below shows that the right was really asked for.
  dobleClic(f->lCitas(), 2);
  EXPECT_EQ(seguridad_.pedidos, QStringList{QStringLiteral("26197")});
  EXPECT_TRUE(abiertos_.isEmpty());
}

TEST_P(VentanaCitas, CardNinetysButtonOpensTheWindow) {
  citas();
  QString titulo;
  // No list can have -1 entries, so this value tells a window that was never reached from one with
  // an empty list.
  int entradas = -1;
  // The call below blocks while the modal window is open. The timer is set before it and fires
  // inside the window's own event loop, where the window can be read and closed.
  QTimer::singleShot(0, [&] {
    auto* f = qobject_cast<frmCitasEsp*>(QApplication::activeModalWidget());
    if (!f) return;
    titulo = f->windowTitle();
    entradas = f->lCitas()->count();
    // Closing the window ends its loop and lets CitasProgramadas return to the test.
    f->bCerrar()->click();
  });
  QWidget dueno;
  EntornoAtencionQt(&dueno).CitasProgramadas(&dueno);
  EXPECT_EQ(titulo, QStringLiteral("Citas programadas"));
  // The call receives no database from the test, so three entries show that it reaches the
  // prepared one by itself.
  EXPECT_EQ(entradas, 3);
}

VELMORA_EN_CADA_MOTOR(VentanaCitas);

}  // namespace
