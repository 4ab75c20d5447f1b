// The service parameters window driven as a user does: an item without its
// own row opens on its department with the department's values ready, its
// own row opens on the panel with percentages shown as typed, a save stores
// fractions and tells so, a mask no longer kept stays named and saved, a
// user without the edit right cannot save, and a save that fails keeps the
// window open with the row as it was.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../PruebaParametros.h"
#include "campos/ReglasCampos.h"
#include "catalogo/ui/frmDLGParametrosServicioItem.h"
#include "ui/CamposFormulario.h"

namespace {

// Drives the window without showing it, except in the keyboard test. Each test opens a window
// through abrir(), changes its controls, calls Guardar() and compares the stored row; reopening
// the same item shows that what was written can be read back.
class VentanaParametros : public PruebaParametros {
 protected:
  std::unique_ptr<frmDLGParametrosServicioItem> abrir(const char* item, const char* departamento,
                                                      bool edicion = true) {
    // The item, the edit right and the department are all in place before CargarFicha() runs,
    // since loading fills the controls from them.
    auto f = std::make_unique<frmDLGParametrosServicioItem>(estacion_);
    f->setIdItem(QString::fromLatin1(item));
    f->PermitirEdicion = edicion;
    f->setIdDepartamento(QString::fromLatin1(departamento));
    f->CargarFicha();
    return f;
  }
  // Text that is not an amount becomes -999, a value no test here expects, so the comparison fails
  // with a readable message.
  static Monto monto(QLineEdit* c) { return ReglasCampos::leerMonto(c->text()).value_or(Monto(-999)); }
};

TEST_P(VentanaParametros, SinFilaPropiaAbreEnElDepartamentoConSusValores) {
  // The department goes in as lower case "taller" and is expected as "TALLER" in the text of the
  // first option.
  auto f = abrir("REPARA", "taller");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Parámetros de Servicio"));
  EXPECT_EQ(f->lbTitulo()->text(), QStringLiteral("¿Cuáles parámetros de servicio desea asignar a este Item (REPARA)?"));
  EXPECT_EQ(f->Op(0)->text(), QStringLiteral("Asignar los parámetros de servicio que están establecidos en el actual "
                                             "departamento (TALLER)."));
  EXPECT_TRUE(f->Op(0)->isChecked());
  // The window has not been shown, so isVisible() would be false for every control; isVisibleTo()
  // tells whether the panel would appear along with the window.
  EXPECT_FALSE(f->pbOpcionesServicio()->isVisibleTo(f.get()));
  EXPECT_EQ(f->cmbModoServicio()->currentIndex(), 1);
  // The item has no row, so these amounts, the servers and the mask below are the department's,
  // loaded although the panel that holds them is hidden.
  EXPECT_EQ(monto(f->txtMonto(0)), Monto(30));
  EXPECT_EQ(monto(f->txtMonto(1)), Monto(3));
  EXPECT_EQ(f->txtServidores()->text(), QStringLiteral("2"));
  EXPECT_TRUE(f->chk(14)->isChecked());
  EXPECT_EQ(f->cmbServicioServidor(0)->currentText(), QStringLiteral("TEC1"));
  EXPECT_EQ(f->cmbServicioServidor(1)->currentText(), QStringLiteral("JEFE"));
  EXPECT_EQ(f->cmbPlantillaServicio()->currentText(), QStringLiteral("EQUIPO"));
  f->Op(1)->setChecked(true);
  EXPECT_TRUE(f->pbOpcionesServicio()->isVisibleTo(f.get()));
  // Saving the department's own choice keeps no row of the item.
  f->Op(0)->setChecked(true);
  // The own parameters were chosen for a moment above and then given up; only the option checked
  // at the time of saving counts, so no row may appear.
  ASSERT_TRUE(f->Guardar());
  EXPECT_TRUE(filaItem("REPARA").isEmpty());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Parámetros de Servicio"));
}

TEST_P(VentanaParametros, LosPorcentajesSeMuestranComoSeEscribieronYSeGuardanEnFracciones) {
  auto f = abrir("PULIDO", "VITRINA");
  EXPECT_TRUE(f->Op(1)->isChecked());
  EXPECT_EQ(f->cmbModoServicio()->currentIndex(), 0);
  EXPECT_EQ(monto(f->txtMonto(0)), Monto(25));
  // Only the ending is checked, which shows two decimals without depending on the decimal
  // separator in use: 25 ends in "00" and, further down, 12.5 ends in "50".
  EXPECT_TRUE(f->txtMonto(0)->text().endsWith(QStringLiteral("00")));
  CamposFormulario::Valor_CampoMoneda(f->txtMonto(0), m("12.5"));
  CamposFormulario::Valor_CampoMoneda(f->txtMonto(1), Monto(3));
  f->chk(4)->setChecked(true);
  f->chk(16)->setChecked(true);
  ASSERT_TRUE(f->Guardar());
  // Typed percentages are divided by 100 on saving: 12.5 becomes 0.125 and the deduction of 3
  // becomes 0.03. The comparison has no tolerance.
  EXPECT_EQ(valor("SELECT ServicioMonto FROM ItemServicios WHERE idItem = 'PULIDO'").toDouble(), 0.125);
  EXPECT_EQ(valor("SELECT ServicioDeducirTDC FROM ItemServicios WHERE idItem = 'PULIDO'").toDouble(), 0.03);
  EXPECT_EQ(valor("SELECT ServicioRequiereFechaInicio FROM ItemServicios WHERE idItem = 'PULIDO'").toInt(), 1);
  EXPECT_EQ(valor("SELECT ServicioEsCambioDeItems FROM ItemServicios WHERE idItem = 'PULIDO'").toInt(), 1);
  // A second window reads the row just saved, so the fraction 0.125 has to come back as 12.5 and
  // not as 0.125 or 1250.
  auto g = abrir("PULIDO", "VITRINA");
  EXPECT_EQ(monto(g->txtMonto(0)), *Monto::leerInvariante(u"12.5"));
  EXPECT_TRUE(g->txtMonto(0)->text().endsWith(QStringLiteral("50")));
  EXPECT_TRUE(g->chk(16)->isChecked());

  // Company and one server: one server, not to be changed; the amount hidden.
  g->cmbModoServicio()->setCurrentIndex(2);
  EXPECT_EQ(g->txtServidores()->text(), QStringLiteral("1"));
  EXPECT_FALSE(g->txtServidores()->isEnabled());
  EXPECT_FALSE(g->txtMonto(0)->isVisibleTo(g.get()));
  g->cmbModoServicio()->setCurrentIndex(0);
  EXPECT_TRUE(g->txtServidores()->isEnabled());
}

TEST_P(VentanaParametros, UnaMascaraQueYaNoExisteSigueNombradaYSeGuarda) {
  // Written straight into the row, because the window's list does not offer this mask.
  sql("UPDATE ItemServicios SET ServicioMascara = 'VIEJA' WHERE idItem = 'PULIDO'");
  auto f = abrir("PULIDO", "VITRINA");
  EXPECT_TRUE(f->chk(8)->isChecked());
  EXPECT_EQ(f->cmbPlantillaServicio()->currentText(), QStringLiteral("VIEJA (no encontrado)"));
  // Nothing was touched, yet the combo shows a longer text than the code. The row must get "VIEJA"
  // back, without the "(no encontrado)" that is there for display only.
  ASSERT_TRUE(f->Guardar());
  EXPECT_EQ(valor("SELECT ServicioMascara FROM ItemServicios WHERE idItem = 'PULIDO'").toString(),
            QStringLiteral("VIEJA"));
  // Another mask chosen replaces it.
  auto g = abrir("PULIDO", "VITRINA");
  // findText() gives -1 when "AUTO" is not listed, which would leave the combo with no selection;
  // the stored value checked below would then differ.
  g->cmbPlantillaServicio()->setCurrentIndex(g->cmbPlantillaServicio()->findText(QStringLiteral("AUTO")));
  ASSERT_TRUE(g->Guardar());
  EXPECT_EQ(valor("SELECT ServicioMascara FROM ItemServicios WHERE idItem = 'PULIDO'").toString(),
            QStringLiteral("AUTO"));
}

TEST_P(VentanaParametros, UnServidorOcultoGuardadoSigueEnLaLista) {
  sql("UPDATE ItemServicios SET ServicioServidorPredeterminado = 'TEC3' WHERE idItem = 'PULIDO'");
  auto f = abrir("PULIDO", "VITRINA");
  EXPECT_TRUE(f->chk(14)->isChecked());
  // Unlike a mask that no longer exists, a hidden server is shown by its plain code, with no note
  // after it.
  EXPECT_EQ(f->cmbServicioServidor(0)->currentText(), QStringLiteral("TEC3"));
  ASSERT_TRUE(f->Guardar());
  EXPECT_EQ(valor("SELECT ServicioServidorPredeterminado FROM ItemServicios WHERE idItem = 'PULIDO'").toString(),
            QStringLiteral("TEC3"));
}

TEST_P(VentanaParametros, SinDerechoDeEdicionNoSeGuarda) {
  const QStringList antes = filaItem("PULIDO");
  auto f = abrir("PULIDO", "VITRINA", false);
  EXPECT_FALSE(f->bGuardar()->isEnabled());
  // With the edit right this choice would remove the item's row. Calling Guardar() directly goes
  // past the disabled button, so the unchanged row shows that the method itself refuses too.
  f->Op(0)->setChecked(true);
  EXPECT_FALSE(f->Guardar());
  EXPECT_EQ(filaItem("PULIDO"), antes);
}

TEST_P(VentanaParametros, UnDeducibleNegativoSeRechazaSinEscribir) {
  const QStringList antes = filaItem("PULIDO");
  auto f = abrir("PULIDO", "VITRINA");
  CamposFormulario::Valor_CampoMoneda(f->txtMonto(1), Monto(-2));
  EXPECT_FALSE(f->Guardar());
  EXPECT_EQ(filaItem("PULIDO"), antes);
  // The dialog must not end as accepted, or its caller would take the rejected values as saved.
  EXPECT_NE(f->result(), QDialog::Accepted);
}

TEST_P(VentanaParametros, UnGuardadoQueFallaLoDiceYDejaLaFilaComoEstaba) {
  const QStringList antes = filaItem("PULIDO");
  // The two choices write differently: the item's own values update its row, while the
  // department's choice removes it. Each must be undone when the save fails.
  for (const bool departamento : {false, true}) {
    SCOPED_TRACE(departamento ? "al departamento" : "propios");
    auto f = abrir("PULIDO", "VITRINA");
    // The hook belongs to this window's store and makes the save fail by returning false; each
    // pass builds a new window, so it is set again.
    f->Almacen().AntesDeConfirmar = [] { return false; };
    // Only messages from this pass may count, since the check below looks at the last one.
    mensajes_.limpiar();
    if (departamento) f->Op(0)->setChecked(true);
    CamposFormulario::Valor_CampoMoneda(f->txtMonto(0), Monto(40));
    EXPECT_FALSE(f->Guardar());
    EXPECT_EQ(filaItem("PULIDO"), antes);
    EXPECT_NE(f->result(), QDialog::Accepted);
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_NE(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
  }
}

// Enter moves on from a valid field; a share above 100 is brought down to
// 100 when the mode list is left in mode 0; a share of 0 keeps the focus.
TEST_P(VentanaParametros, EnterAvanzaYLosLimitesDelModoSeAplican) {
  auto f = abrir("PULIDO", "VITRINA");
  f->show();
  // hasFocus() is true only in the active window, so the focus checks need the window really on
  // screen and activated.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  f->activateWindow();
  f->cmbModoServicio()->setFocus();
  // The amount is set while the focus is on the mode list, so 150 stands until Enter leaves the
  // list; that is the moment it is cut to 100.
  CamposFormulario::Valor_CampoMoneda(f->txtMonto(0), Monto(150));
  QTest::keyClick(f->cmbModoServicio(), Qt::Key_Return);
  EXPECT_EQ(monto(f->txtMonto(0)), Monto(100));
  EXPECT_FALSE(f->cmbModoServicio()->hasFocus());

  f->txtMonto(0)->setFocus();
  // A share of 0 is refused on Enter, so the focus stays; the 20 that follows is within the limits
  // and lets the focus go on to the number of servers.
  f->txtMonto(0)->setText(QStringLiteral("0"));
  QTest::keyClick(f->txtMonto(0), Qt::Key_Return);
  EXPECT_TRUE(f->txtMonto(0)->hasFocus());
  f->txtMonto(0)->setText(QStringLiteral("20"));
  QTest::keyClick(f->txtMonto(0), Qt::Key_Return);
  EXPECT_TRUE(f->txtServidores()->hasFocus());
  // No servers is one server.
  f->txtServidores()->setText(QStringLiteral("0"));
  QTest::keyClick(f->txtServidores(), Qt::Key_Return);
  EXPECT_EQ(f->txtServidores()->text(), QStringLiteral("1"));
  f->bCancelar()->click();
  EXPECT_FALSE(f->isVisible());
}

VELMORA_EN_CADA_MOTOR(VentanaParametros);

}  // namespace
