// The price list card driven as a user drives it, on each engine: a new
// list's first values and what its save mends, a virtual list refused with
// one line per condition, amounts shown with tax, the deletions and their
// refusals, the department rows through their dialog, and a user who may
// only look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "PruebaPrecios.h"
#include "UnidadesDePrueba.h"
#include "nucleo/Core.h"
#include "precios/AlmacenListasPrecios.h"
#include "precios/ui/frmDLGAgregarDepartamentoLista.h"
#include "precios/ui/frmListaDePrecios.h"

namespace {

// Every test starts with two lists, BASE and VIR, where VIR is virtual and based on BASE. That one
// link is enough to cause the refusals of a virtual save and of a deletion. The card finds its
// database through Core, so the fixture sets it there and takes it away again, while mensajes_
// answers and records the messages.
class FichaListaDePreciosPrueba : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function. Without this
    // check the inserts below would still run on a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // With 20063 alone the card opens for viewing, as SinElDerechoDeCambiarSoloSeMira shows; the
    // tests that save or delete need 20064 as well.
    seguridadPrecios_.permisos = {20063, 20064};
    Core::EstablecerAplicacion(&db_, nullptr);
    lista({.id = "BASE"});
    lista({.id = "VIR", .virtual_ = true, .basadoEn = "BASE"});
  }
  void TearDown() override {
    // Core was given the address of db_, so it has to let go of it before the base class tears the
    // database down.
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaPrecios::TearDown();
  }
  // Permission comes first, then the codes, then the window. The wait matters because the tests go
  // on to send clicks and ask isVisible(). A failed ASSERT leaves only this helper, not the test
  // that called it.
  void abrir(frmListaDePrecios& f) {
    ASSERT_TRUE(f.PermisoOK());
    ASSERT_TRUE(f.LlenarCodigo());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  }
  // Setting the text does not load anything by itself; the Return key makes the card look the code
  // up, or offer to add it when it is unknown.
  void escribirCodigo(frmListaDePrecios& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  // Selecting all first makes the typed keys replace the old value. Real key events also pass
  // through the box's validator and edit signals, which setText would bypass.
  void teclear(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, texto);
  }
  // A click on the option's mark, which a wide page leaves far from its
  // middle.
  void marcar(QAbstractButton* opcion) {
    // The click lands 6 pixels from the left edge at half height. On an option 300 pixels wide the
    // default click would land at x = 150, possibly beyond its text, where a radio button does not
    // react.
    QTest::mouseClick(opcion, Qt::LeftButton, {}, QPoint(6, opcion->height() / 2));
  }
  // A value that cannot be read as an amount becomes the minimum, which no test expects, so a NULL
  // fails the comparison instead of passing for 0.
  Monto monto(const QString& consulta) { return Monto::desdeVariant(valor(consulta)).value_or(Monto::minimo()); }
  // Searches all the messages recorded since the last limpiar(), not just the latest one, so it
  // can prove that a text was not shown at all.
  bool algunaPregunta(const QString& parte) {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(parte)) return true;
    return false;
  }
};

// Follows one list from an unknown code to its stored row: the first values are checked, then
// deliberately untidy input is entered, and the row is read back column by column to see what the
// save made of it.
TEST_P(FichaListaDePreciosPrueba, UnaListaNuevaYLoQueSuGuardadoEnmienda) {
  frmListaDePrecios f;
  abrir(f);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Listas de Precios"));
  mensajes_.responder(vb::Yes);  // add the unknown code
  escribirCodigo(f, QStringLiteral("nueva"));
  ASSERT_TRUE(f.CampoMostrar());
  ASSERT_TRUE(f.Agregar());
  EXPECT_TRUE(f.OpVigencia(0)->isChecked());
  // A position in the combo is not the stored value: this entry is left untouched and ends up as
  // PrecisionDec 4. In the same way "Detal" is stored as level 2.
  EXPECT_EQ(f.cmbPrecisionDecimal()->currentIndex(), 1);
  EXPECT_EQ(f.cmbNivelLista()->currentText(), QStringLiteral("Detal"));
  EXPECT_EQ(f.lbMostrarHablador()->currentText(), QStringLiteral("Prioridad 1"));
  EXPECT_TRUE(f.chkComoDescuento()->isChecked());
  EXPECT_TRUE(f.chkDisponibleHuerfano()->isChecked());
  EXPECT_FALSE(f.chkRedondear()->isChecked());
  EXPECT_FALSE(f.txtRedondear()->isEnabled());
  EXPECT_EQ(f.dDesde()->date(), QDate(2024, 1, 15));
  EXPECT_EQ(f.dHasta()->date(), QDate(2024, 1, 15));
  EXPECT_FALSE(f.bEliminarPF()->isVisible()) << "a new list keeps no prices";
  mensajes_.limpiar();
  // The department rows belong to a stored list, so adding one is refused while the list exists
  // only on screen.
  f.bAgregarQuitarD_Click(0);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Debe guardar primero esta nueva lista"));

  // An automatic list valid on weekdays with none checked, rounding to 0,
  // and dates the wrong way round.
  teclear(f.txtDescripcion(), QStringLiteral("  al mayor "));
  // The type decides which pages can be seen: an automatic list gets the departments page and
  // loses the virtual one.
  f.cmbTipoLista()->setCurrentIndex(DatosListaPrecios::Automatica);
  EXPECT_TRUE(f.TabControl1()->isTabVisible(frmListaDePrecios::kDepartamentos));
  EXPECT_FALSE(f.TabControl1()->isTabVisible(frmListaDePrecios::kVirtual));
  EXPECT_FALSE(f.TabControl1()->isTabVisible(frmListaDePrecios::kWeb));
  // Validity by weekday enables the day boxes and disables the dates. No day is checked
  // afterwards, so the choice reaches the save incomplete.
  marcar(f.OpVigencia(3));
  EXPECT_TRUE(f.chkDiaSemana(1)->isEnabled());
  EXPECT_FALSE(f.dDesde()->isEnabled());
  // A disabled date box still accepts setDate, which is how a range from 1 March back to 1
  // February gets into the card.
  f.dDesde()->setDate(QDate(2024, 3, 1));
  f.dHasta()->setDate(QDate(2024, 2, 1));
  f.chkRedondear()->setChecked(true);
  EXPECT_TRUE(f.txtRedondear()->isEnabled());
  // The page has to be in front before typing, because a box on a hidden page cannot take the
  // focus.
  f.TabControl1()->setCurrentIndex(frmListaDePrecios::kNuevosPrecios);
  teclear(f.txtUtilidad(), QStringLiteral("30"));
  teclear(f.txtSugerirDescuento(), QStringLiteral("2,5"));
  mensajes_.limpiar();
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
  // A successful save also clears the record from the card and refreshes the codes. findText
  // compares case by default, so finding NUEVA proves that the typed "nueva" was put in capitals.
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_NE(f.cmbCodigo()->findText(QStringLiteral("NUEVA")), -1);
  EXPECT_EQ(texto("SELECT Descripcion FROM ListaDePrecios WHERE idLista = 'NUEVA'"), "AL MAYOR");
  // Two flags are read as one number: Automatico counts 1 and Virtual 10, so 1 means automatic and
  // not virtual, while 11 would mean both.
  EXPECT_EQ(entero("SELECT Automatico + 10 * Virtual FROM ListaDePrecios WHERE idLista = 'NUEVA'"), 1);
  // Weekday validity with no day checked is not kept, and neither of the other two modes takes its
  // place, so the three flags add up to 0.
  EXPECT_EQ(entero("SELECT VigenteSiempre + VigentePorFecha + VigentePorDiaSemana FROM ListaDePrecios WHERE "
                   "idLista = 'NUEVA'"),
            0);
  EXPECT_EQ(entero("SELECT Redondear FROM ListaDePrecios WHERE idLista = 'NUEVA'"), 0);
  // The save puts the dates in order, so the earlier one, 1 February, becomes the start. left(10)
  // keeps just the date, whatever time an engine adds after it.
  EXPECT_EQ(texto("SELECT FechaDesde FROM ListaDePrecios WHERE idLista = 'NUEVA'").left(10), "2024-02-01");
  // Percentages are typed as people read them and stored as fractions: 30 / 100 = 0.3, and 2,5 /
  // 100 = 0.025.
  EXPECT_EQ(monto("SELECT PorcentajeUtilidad FROM ListaDePrecios WHERE idLista = 'NUEVA'"), M("0.3"));
  EXPECT_EQ(monto("SELECT SugerirDescuento FROM ListaDePrecios WHERE idLista = 'NUEVA'"), M("0.025"));
  EXPECT_EQ(entero("SELECT Orden FROM ListaDePrecios WHERE idLista = 'NUEVA'"), 1);
  EXPECT_EQ(entero("SELECT PrecisionDec FROM ListaDePrecios WHERE idLista = 'NUEVA'"), 4);
  EXPECT_EQ(entero("SELECT NivelComercializacion FROM ListaDePrecios WHERE idLista = 'NUEVA'"), 2);
  EXPECT_EQ(entero("SELECT MostrarEnHablador FROM ListaDePrecios WHERE idLista = 'NUEVA'"), 1);
  // The short name was not filled in, and it is stored as NULL rather than as an empty text.
  EXPECT_TRUE(valor("SELECT NombreCorto FROM ListaDePrecios WHERE idLista = 'NUEVA'").isNull());
}

// Making BASE virtual on top of VIR breaks two conditions at once: its base is itself virtual, and
// VIR already depends on BASE. Both must be named in the one message.
TEST_P(FichaListaDePreciosPrueba, UnaListaVirtualQueNoCumpleNoSeGuarda) {
  frmListaDePrecios f;
  abrir(f);
  escribirCodigo(f, QStringLiteral("BASE"));
  ASSERT_TRUE(f.CampoMostrar());
  f.cmbTipoLista()->setCurrentIndex(DatosListaPrecios::Virtual);
  EXPECT_TRUE(f.TabControl1()->isTabVisible(frmListaDePrecios::kVirtual));
  EXPECT_FALSE(f.TabControl1()->isTabVisible(frmListaDePrecios::kNuevosPrecios));
  f.cmbListaBase()->setCurrentText(QStringLiteral("VIR"));
  // Weekday validity without a checked day is set on purpose, to see whether the window is
  // corrected even though the save is refused.
  marcar(f.OpVigencia(3));
  ASSERT_TRUE(f.OpVigencia(3)->isChecked());
  mensajes_.limpiar();
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  // Stops the test when no message was given, because the next line reads the last one.
  ASSERT_FALSE(mensajes_.preguntas().empty());
  const QString texto_ = mensajes_.ultima().texto;
  EXPECT_TRUE(texto_.startsWith(QStringLiteral("Para que esta lista se almacene como virtual")));
  EXPECT_TRUE(texto_.contains(QStringLiteral("La lista base no debe ser virtual")));
  EXPECT_TRUE(texto_.contains(QStringLiteral("Esta lista no debe ser lista base de otras listas virtuales")));
  // The chosen base is VIR and not BASE itself, so this condition holds and its line must be
  // absent: the message names only what is broken.
  EXPECT_FALSE(texto_.contains(QStringLiteral("diferente a esta")));
  EXPECT_FALSE(algunaPregunta(QStringLiteral("Cambios guardados")));
  // A refused save leaves the record on screen for the user to correct, and the stored row stays
  // as it was.
  EXPECT_TRUE(f.CampoMostrar());
  EXPECT_TRUE(f.OpVigencia(0)->isChecked()) << "the window is mended also when the list is refused";
  EXPECT_EQ(entero("SELECT Virtual FROM ListaDePrecios WHERE idLista = 'BASE'"), 0);
}

TEST_P(FichaListaDePreciosPrueba, LosImportesDeUnaListaVirtualSeMuestranConImpuesto) {
  impuestos({{0, "0.16"}});
  {
    // This card lives in its own block, so it is gone before the rate changes and the later cards
    // read the tables afresh.
    frmListaDePrecios f;
    abrir(f);
    escribirCodigo(f, QStringLiteral("VIR"));
    ASSERT_TRUE(f.CampoMostrar());
    EXPECT_EQ(f.cmbTipoLista()->currentIndex(), DatosListaPrecios::Virtual);
    EXPECT_EQ(f.cmbListaBase()->currentText(), QStringLiteral("BASE"));
    f.TabControl1()->setCurrentIndex(frmListaDePrecios::kVirtual);
    teclear(f.txtValorVirtual(), QStringLiteral("116"));
    teclear(f.txtValorCero(), QStringLiteral("11,6"));
    QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
    // The boxes take amounts with tax and the table keeps them without it: 116 / 1.16 = 100 and
    // 11,6 / 1.16 = 10.
    EXPECT_EQ(monto("SELECT vFactor FROM ListaDePrecios WHERE idLista = 'VIR'"), M("100"));
    EXPECT_EQ(monto("SELECT valorCero FROM ListaDePrecios WHERE idLista = 'VIR'"), M("10"));
    EXPECT_EQ(texto("SELECT vBasadoEn FROM ListaDePrecios WHERE idLista = 'VIR'"), "BASE");
  }
  // A new rate shows the same stored amount anew; a percentage is shown as one.
  sql("UPDATE Impuestos SET Alicuota = 0.12");
  // With vTipo 1 the factor is a percentage, which must not have tax added when it is shown.
  sql("UPDATE ListaDePrecios SET vTipo = 1, vFactor = 0.05 WHERE idLista = 'BASE'");
  struct Caso {
    const char* lista;
    const char* valorVirtual;
  };
  // VIR keeps 100 in the table, so at 12 % it shows 100 x 1.12 = 112,00. BASE shows 0.05 x 100 =
  // 5,00; with tax it would wrongly be 5,60.
  for (const Caso& c : {Caso{"VIR", "112,00"}, Caso{"BASE", "5,00"}}) {
    frmListaDePrecios f;
    abrir(f);
    escribirCodigo(f, QString::fromLatin1(c.lista));
    ASSERT_TRUE(f.CampoMostrar());
    EXPECT_EQ(f.txtValorVirtual()->text(), QString::fromLatin1(c.valorVirtual)) << c.lista;
  }
}

// Goes through three outcomes in a fixed order: BASE is refused while VIR still depends on it,
// then VIR itself is deleted, and finally the default list is refused.
TEST_P(FichaListaDePreciosPrueba, EliminarUnaListaYSusRechazos) {
  frmListaDePrecios f;
  abrir(f);
  escribirCodigo(f, QStringLiteral("BASE"));
  ASSERT_TRUE(f.CampoMostrar());
  mensajes_.limpiar();
  // The answer is Yes, so the list survives because of the refusal and not because the user
  // changed his mind.
  mensajes_.responder(vb::Yes);
  f.bEliminar_Click();
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("VIR"))) << mensajes_.ultima().texto.toStdString();
  EXPECT_FALSE(algunaPregunta(QStringLiteral("Elemento eliminado")));
  EXPECT_EQ(entero("SELECT COUNT(*) FROM ListaDePrecios WHERE idLista = 'BASE'"), 1);
  // A refused deletion must leave no trace in the event log.
  EXPECT_TRUE(seguridadPrecios_.eventos.empty());

  mensajes_.responder(vb::No);  // drop the record on screen
  f.bCancelar_Click(false);
  escribirCodigo(f, QStringLiteral("VIR"));
  ASSERT_TRUE(f.CampoMostrar());
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  f.bEliminar_Click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Elemento eliminado con éxito"));
  EXPECT_EQ(entero("SELECT COUNT(*) FROM ListaDePrecios WHERE idLista = 'VIR'"), 0);
  // Exactly one event in total: the refusal above added none and the real deletion added its own.
  ASSERT_EQ(seguridadPrecios_.eventos.size(), 1u);
  EXPECT_EQ(seguridadPrecios_.eventos[0].nombreCorto, AlmacenListasPrecios::kEventoLista);
  EXPECT_EQ(f.cmbCodigo()->findText(QStringLiteral("VIR")), -1);

  // The code is typed in small letters and still finds DEF, the default list, which cannot be
  // deleted even though the user has the rights.
  escribirCodigo(f, QStringLiteral("def"));
  ASSERT_TRUE(f.CampoMostrar());
  mensajes_.limpiar();
  f.bEliminar_Click();
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("No se puede eliminar el elemento predeterminado")));
  EXPECT_EQ(entero("SELECT COUNT(*) FROM ListaDePrecios WHERE idLista = 'DEF'"), 1);
}

// The same list has a price for the same item in two inventories, DEF and SUC2. The button may
// clear only those of the current one, DEF.
TEST_P(FichaListaDePreciosPrueba, EliminarLosPreciosFisicosDelInventarioActual) {
  // The unit goes in first because the item and price rows below refer to it.
  ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
  articulo("X");
  precio("BASE", "X", "10");
  sql("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('SUC2', 'SUCURSAL')");
  sql("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('SUC2', 'X', 'UND')");
  sql("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, Precio) VALUES ('SUC2', 'BASE', 'X', 'UND', 5)");
  frmListaDePrecios f;
  abrir(f);
  escribirCodigo(f, QStringLiteral("BASE"));
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_TRUE(f.bEliminarPF()->isVisible());
  // Answering No must leave both rows, one per inventory, so the count covers the whole table.
  mensajes_.responder(vb::No);
  QTest::mouseClick(f.bEliminarPF(), Qt::LeftButton);
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Precios"), 2);
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f.bEliminarPF(), Qt::LeftButton);
  // The messages were cleared before the click, so the first one is the confirmation and the last
  // one is the outcome.
  EXPECT_EQ(mensajes_.preguntas().front().titulo, QStringLiteral("Eliminar precios físicos"));
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Todos los precios físicos de esta lista fueron eliminados"));
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Precios WHERE Inv = 'DEF'"), 0);
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Precios WHERE Inv = 'SUC2'"), 1);
  // One event for the accepted deletion; the attempt answered with No logged nothing.
  ASSERT_EQ(seguridadPrecios_.eventos.size(), 1u);
  EXPECT_EQ(seguridadPrecios_.eventos[0].nombreCorto, AlmacenListasPrecios::kEventoPrecios);
}

// A department row is added through the modal dialog and removed again on the card, with the two
// cases in which the buttons can only warn.
TEST_P(FichaListaDePreciosPrueba, LasFilasDeDepartamentosPorSuDialogo) {
  lista({.id = "AUTO", .automatico = true, .margen = "0.25"});
  frmListaDePrecios f;
  abrir(f);
  escribirCodigo(f, QStringLiteral("AUTO"));
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_EQ(f.lvLPDep()->topLevelItemCount(), 0);
  bool visto = false;
  // The click further down does not return while the modal dialog is open. The timer is therefore
  // set beforehand and fires inside the dialog's own event loop, where it fills in and accepts it.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<frmDLGAgregarDepartamentoLista*>(QApplication::activeModalWidget());
    // If some other window is in front, visto stays false and the check after the click reports
    // it.
    if (!d) return;
    visto = true;
    // The list's own parameters are the dialog's.
    EXPECT_EQ(d->txtUtilidad()->text(), QStringLiteral("25,00"));
    EXPECT_TRUE(d->chkCalcularSiNoExiste()->isChecked());
    d->lbDepartamentos()->item(0)->setSelected(true);
    d->bAceptar_Click();
  });
  QTest::mouseClick(f.bAgregarQuitarD(0), Qt::LeftButton);
  EXPECT_TRUE(visto);
  ASSERT_EQ(f.lvLPDep()->topLevelItemCount(), 1);
  EXPECT_EQ(f.lvLPDep()->topLevelItem(0)->text(0), QStringLiteral("DEF"));
  // The margin 0.25 reads "25,00" in the dialog but "25 " in the grid, which formats percentages
  // its own way.
  EXPECT_EQ(f.lvLPDep()->topLevelItem(0)->text(1), QStringLiteral("25 "));
  EXPECT_EQ(f.lvLPDep()->topLevelItem(0)->text(6), QStringLiteral("Si"));

  // Every department has its row now: the dialog only warns.
  mensajes_.limpiar();
  // No timer this time: if the dialog did stay open, nothing would close it and the click would
  // not return.
  QTest::mouseClick(f.bAgregarQuitarD(0), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se encontraron departamentos para agregar"));

  mensajes_.limpiar();
  // Removing works on the selected row, so the selection is cleared to get the warning first.
  f.lvLPDep()->clearSelection();
  QTest::mouseClick(f.bAgregarQuitarD(1), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Seleccione Primero un Elemento de la Lista"));
  f.lvLPDep()->setCurrentItem(f.lvLPDep()->topLevelItem(0));
  QTest::mouseClick(f.bAgregarQuitarD(1), Qt::LeftButton);
  EXPECT_EQ(f.lvLPDep()->topLevelItemCount(), 0);
  // The row is gone from the table although the card was not saved: removing a department takes
  // effect at once.
  EXPECT_EQ(entero("SELECT COUNT(*) FROM ListaDePreciosDepartamentos"), 0);
}

// Two departments are accepted together and one of them collides with a row stored in the
// meantime. The dialog must report the failure and store neither.
TEST_P(FichaListaDePreciosPrueba, ElDialogoDeDepartamentosNoDaPorBuenoUnFallo) {
  sql("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('ROPA', 'ROPA')");
  frmDLGAgregarDepartamentoLista d;
  d.idLista(QStringLiteral("BASE"));
  ASSERT_TRUE(d.TodoOK());
  // DEF and ROPA: neither has a row in BASE yet, so both are offered.
  ASSERT_EQ(d.lbDepartamentos()->count(), 2);
  EXPECT_EQ(d.txtUtilidad()->text(), QStringLiteral("30,00"));
  EXPECT_FALSE(d.txtRedondear()->isEnabled());
  for (int i = 0; i < 2; ++i) d.lbDepartamentos()->item(i)->setSelected(true);
  // Another station gives ROPA its row meanwhile.
  sql("INSERT INTO ListaDePreciosDepartamentos (idLista, idDepartamento) VALUES ('BASE', 'ROPA')");
  mensajes_.limpiar();
  d.bAceptar_Click();
  EXPECT_FALSE(d.SeAcepto());
  EXPECT_FALSE(mensajes_.preguntas().empty());
  // DEF could have been added on its own, but it must not remain when ROPA fails: the rows go in
  // together or not at all.
  EXPECT_EQ(entero("SELECT COUNT(*) FROM ListaDePreciosDepartamentos WHERE idDepartamento = 'DEF'"), 0);
}

TEST_P(FichaListaDePreciosPrueba, SinElDerechoDeCambiarSoloSeMira) {
  // Replaces the rights given by SetUp, and does so before the card exists, because the card asks
  // for them while it opens.
  seguridadPrecios_.permisos = {20063};
  frmListaDePrecios f;
  abrir(f);
  EXPECT_FALSE(f.PermitirEdicion());
  f.cmbCodigo()->setEditText(QStringLiteral("BASE"));
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("BASE");
  ASSERT_TRUE(f.Local_LlenarForm(a));
  EXPECT_FALSE(f.TabControl1()->isEnabled());
  EXPECT_FALSE(f.bGuardar()->isEnabled());
  EXPECT_FALSE(f.bEliminarPF()->isVisible());
  EXPECT_FALSE(f.cmbTipoLista()->isEnabled());
  EXPECT_FALSE(f.chkProtegida()->isEnabled());
  f.txtDescripcion()->setText(QStringLiteral("OTRA"));
  // The button is disabled, but calling its handler directly passes that by. The description must
  // still be unchanged, so the save itself has to check the right.
  f.bGuardar_Click();
  EXPECT_EQ(texto("SELECT Descripcion FROM ListaDePrecios WHERE idLista = 'BASE'"), "LISTA BASE");
}

TEST_P(FichaListaDePreciosPrueba, LaInformacionAdicionalEligeLaPestana) {
  frmListaDePrecios f;
  abrir(f);
  struct Caso {
    QVariant valor;
    int pestana;
  };
  // Numbers count the pages from 1, also when given as text: "2" selects index 1 and 6 selects
  // index 5. Anything else, such as 0, -1, 7, "x" or an empty value, selects the first page.
  const Caso casos[] = {{QStringLiteral("2"), 1}, {6, 5},  {0, 0}, {-1, 0},
                        {QStringLiteral("x"), 0}, {7, 0}, {QVariant(), 0}};
  for (const Caso& c : casos) {
    // Starts from page 3, which no case expects, so a call that did nothing would be noticed.
    f.TabControl1()->setCurrentIndex(3);
    f.local_InfoAdicional(c.valor);
    EXPECT_EQ(f.TabControl1()->currentIndex(), c.pestana) << c.valor.toString().toStdString();
  }
}

// A TEST_P body runs only once its suite is instantiated; this line does that for the database
// engines.
VELMORA_EN_CADA_MOTOR(FichaListaDePreciosPrueba);

}  // namespace
