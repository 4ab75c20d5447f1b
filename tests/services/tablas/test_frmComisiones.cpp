// The commission schemes card: a new scheme keeps its line tabs disabled
// until it is saved, the range panel chains the segments as they are typed
// and saves them with the name, the lines go in at once with their limits,
// a scheme deleted meanwhile is told on saving, and one whose segments
// cannot be read is not shown.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "PruebaTablasComisiones.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "nucleo/Core.h"
#include "personal/ui/frmComisiones.h"

namespace {

class SeguridadComisiones : public ServiciosSeguridad {
 public:
  // Grants the card's own permission and refuses any other number.
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permiso == frmComisiones::kPermiso;
  }
};

class FichaComisiones : public PruebaTablasComisiones {
 protected:
  void SetUp() override {
    PruebaTablasComisiones::SetUp();
    // A skip or failure in the base only returns from its own SetUp, so it is checked again before
    // the station is handed out.
    if (IsSkipped() || HasFatalFailure()) return;
    // The registry is lent a member of this fixture, so TearDown has to withdraw it before the
    // fixture goes.
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    Core::EstablecerAplicacion(&estacion_, nullptr);
  }
  void TearDown() override {
    // Core lets go of the station before the base class closes its connection.
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaTablasComisiones::TearDown();
  }
  std::unique_ptr<frmComisiones> abrir() {
    auto f = std::make_unique<frmComisiones>();
    f->show();
    f->activateWindow();
    // Focus and typed keys need an active window, so the wait comes before any test types into the
    // card.
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->LlenarCodigo();
    return f;
  }
  // Types the code and Enter; a code that is not there is added.
  void entrar(frmComisiones& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(QString());
    // The answer is queued before Return, because the question about adding an unknown code comes
    // up while that key is being handled.
    mensajes_.responder(vb::Yes);
    QTest::keyClicks(f.cmbCodigo(), codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  // Types into a box and leaves it with Tab.
  void teclear(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    // Selecting everything first makes the typed text replace the old value; leaving with Tab is
    // what hands it to the card.
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Tab);
  }
  bool hubo(const QString& texto) const {
    // Looks through every message since the last limpiar, so the cases clear the list before the
    // action they want to judge.
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }
  SeguridadComisiones seguridad_;
};

TEST_P(FichaComisiones, UnEsquemaNuevoGuardaSusSegmentosYSoloDespuesTomaLineas) {
  auto f = abrir();
  ASSERT_TRUE(f->PermisoOK());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Esquemas de Comisiones Ventas y Cobranzas"));
  entrar(*f, QStringLiteral("nueva"));
  ASSERT_TRUE(f->CampoMostrar());
  ASSERT_TRUE(f->Agregar());
  // The line tabs wait for the scheme to be stored.
  EXPECT_FALSE(f->Tab1()->isTabEnabled(frmComisiones::kTabPrecios - 1));
  // Tab1_Click counts tabs from 1 and QTabBar from 0, hence the minus one.
  EXPECT_FALSE(f->Tab1()->isTabEnabled(frmComisiones::kTabPagos - 1));
  f->Tab1_Click(frmComisiones::kTabPrecios);
  // The click on a disabled tab is ignored: the card stays on the first tab with the range panel
  // showing.
  EXPECT_EQ(f->TabActual(), 1);
  EXPECT_TRUE(f->pb01()->isVisible());
  EXPECT_FALSE(f->pb02()->isVisible());

  // A set not applied shows its template with only the check box.
  EXPECT_FALSE(f->chkAplica()->isChecked());
  EXPECT_FALSE(f->txtHasta(0)->isVisible());
  QTest::mouseClick(f->chkAplica(), Qt::LeftButton);
  ASSERT_TRUE(f->txtHasta(4)->isVisible());
  EXPECT_TRUE(f->chkPorcentaje()->isChecked());
  EXPECT_EQ(f->lbTitulo(2)->text(), QStringLiteral("COMISION (%)"));
  teclear(f->txtHasta(0), QStringLiteral("50000"));
  // A reference into the card's own scheme, so the later checks see each edit without fetching it
  // again.
  const RangosComision& r = f->Tabla().Rangos[0];
  EXPECT_EQ(r.Desde[1], Monto(50001));
  // The first segment is now 50000 wide and the other four follow with the same width, so the
  // fifth ends at 250000.
  EXPECT_EQ(r.Hasta[4], Monto(250000));
  teclear(f->txtValor(0), QStringLiteral("150"));
  EXPECT_EQ(r.Valor[0], Monto(100));
  teclear(f->txtValor(1), QStringLiteral("2"));
  EXPECT_EQ(r.Valor[1], Monto(2));
  f->cmbRenglones()->setCurrentIndex(1);
  // Qt sends activated only when a user picks an item, so after setting the index from code it is
  // emitted by hand. Index 1 means two segments.
  emit f->cmbRenglones()->activated(1);
  EXPECT_FALSE(f->txtHasta(2)->isVisible());

  // The rebate tab counts days.
  f->Tab1_Click(4);
  EXPECT_EQ(f->lbTitulo(0)->text(), QStringLiteral("DESDE (Día)"));
  EXPECT_EQ(f->chkAplica()->text(), QStringLiteral("Aplicar rebaja de comisión por días de mora en cobranza"));
  // Back to the sales tab; the visit to the rebate tab must not disturb what was typed here.
  f->Tab1_Click(1);

  f->txtDescripcion()->setText(QStringLiteral("  mayoristas "));
  mensajes_.limpiar();
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  // The typed 150 was held at 100 percent and is stored as 1.0000, and 2 as 0.0200. Only the two
  // segments in use are written, each lower bound less one.
  EXPECT_EQ(segmentos(QStringLiteral("NUEVA")),
            QStringList({"1:0:1:0.0000-50000.0000=1.0000", "1:1:1:50000.0000-100000.0000=0.0200"}));
  EXPECT_EQ(textos(QStringLiteral("SELECT idTablaComision, Descripcion FROM TablaComisiones WHERE idTablaComision = "
                                  "'NUEVA'")),
            QStringList({"NUEVA|MAYORISTAS"}));
  // A successful save closes the record, so the code has to be entered again to go on.
  EXPECT_FALSE(f->CampoMostrar());

  // Stored, the scheme takes its lines.
  entrar(*f, QStringLiteral("NUEVA"));
  ASSERT_TRUE(f->CampoMostrar());
  // The code exists now, so the card opens it for editing and not as an addition.
  ASSERT_FALSE(f->Agregar());
  EXPECT_TRUE(f->Tab1()->isTabEnabled(frmComisiones::kTabPagos - 1));
  EXPECT_EQ(f->Tabla().Rangos[0].Renglones, 2);
  f->Tab1_Click(frmComisiones::kTabPagos);
  ASSERT_TRUE(f->pb03()->isVisible());
  EXPECT_FALSE(f->pb01()->isVisible());
  f->cmbPago()->setCurrentText(QStringLiteral("TDC"));
  // Past the lower limit of a payment line, so -1 is stored, which is minus 100 percent.
  teclear(f->txtAgregarPorcentajePago(), QStringLiteral("-150"));
  f->bNuevoPago_Click();
  EXPECT_EQ(filas(QStringLiteral("SELECT Porcentaje FROM TablaComisiones_Pagos WHERE idTablaComision = 'NUEVA' AND "
                                 "idFormaDePago = 'TDC'")),
            QStringList({"-1"}));
  ASSERT_EQ(f->lvComisionPago()->topLevelItemCount(), 1);
  EXPECT_EQ(f->lvComisionPago()->topLevelItem(0)->text(1), QStringLiteral("TARJETA"));
  mensajes_.limpiar();
  f->cmbPago()->setCurrentText(QStringLiteral("TDC"));
  // The same form a second time is refused with a message and leaves both the table and the list
  // with one line.
  f->bNuevoPago_Click();
  EXPECT_TRUE(hubo(QStringLiteral("No se puede agregar este instrumento de pago.")));
  EXPECT_EQ(f->lvComisionPago()->topLevelItemCount(), 1);
  // Removing asks nothing.
  f->lvComisionPago()->setCurrentItem(f->lvComisionPago()->topLevelItem(0));
  // Removes the selected line from the table as well as from the list, without waiting for a save.
  f->bQuitarLineaComisionPago_Click();
  EXPECT_EQ(f->lvComisionPago()->topLevelItemCount(), 0);
  EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM TablaComisiones_Pagos")).isEmpty());
}

TEST_P(FichaComisiones, UnEsquemaBorradoEntretantoSeAvisaYSigueEnEdicion) {
  sql("INSERT INTO TablaComisiones (idTablaComision, Descripcion) VALUES ('VEND1', 'VENDEDORES')");
  auto f = abrir();
  entrar(*f, QStringLiteral("VEND1"));
  ASSERT_TRUE(f->CampoMostrar());
  f->txtDescripcion()->setText(QStringLiteral("OTRO"));
  // Deleted behind the card while the edit is open, so only the save can notice it.
  sql("DELETE FROM TablaComisiones WHERE idTablaComision = 'VEND1'");
  mensajes_.limpiar();
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("ya no existe")));
  EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados")));
  // The card stays in edit with the typed name, so the user's work is not lost with the scheme.
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("OTRO"));
  // The save must not bring the deleted scheme back.
  EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM TablaComisiones WHERE idTablaComision = 'VEND1'")).isEmpty());
}

TEST_P(FichaComisiones, SinPoderLeerSusSegmentosElEsquemaNoSeAbre) {
  sql("INSERT INTO TablaComisiones (idTablaComision, Descripcion) VALUES ('VEND1', 'VENDEDORES')");
  // One stored segment, to check at the end that the failed opening did not alter it.
  sql("INSERT INTO TablaComisiones_Rangos (idTablaComision, Tipo, EsPorcentaje, Orden, Desde, Hasta, Valor) VALUES "
      "('VEND1', 1, 1, 0, 0, 100, 0.05)");
  sql("ALTER TABLE TablaComisiones_Rangos RENAME TO TablaComisiones_Rangos_Aparte");
  auto f = abrir();
  mensajes_.limpiar();
  entrar(*f, QStringLiteral("VEND1"));
  EXPECT_TRUE(hubo(QStringLiteral("Error al intentar mostrar registro")));
  // The header could be read, but opening the card without its segments would let a save overwrite
  // them with an empty set.
  EXPECT_FALSE(f->CampoMostrar());
  sql("ALTER TABLE TablaComisiones_Rangos_Aparte RENAME TO TablaComisiones_Rangos");
  EXPECT_EQ(segmentos(QStringLiteral("VEND1")), QStringList({"1:0:1:0.0000-100.0000=0.0500"}));
}

TEST_P(FichaComisiones, SinListasDePreciosLaPestanaPreciosNoMuestraPanel) {
  // Undoes the two lists added by SetUp; the payment forms stay, so the two line tabs can be told
  // apart.
  sql("DELETE FROM ListaDePrecios");
  auto f = abrir();
  entrar(*f, QStringLiteral("def"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("DEF"));
  f->Tab1_Click(frmComisiones::kTabPrecios);
  // The tab is left blank: neither the range panel of the previous tab nor the price panel may
  // show.
  EXPECT_FALSE(f->pb01()->isVisible());
  EXPECT_FALSE(f->pb02()->isVisible());
  f->Tab1_Click(frmComisiones::kTabPagos);
  EXPECT_TRUE(f->pb03()->isVisible());
  EXPECT_GT(f->cmbPago()->count(), 0);
  // The built-in scheme stays.
  mensajes_.limpiar();
  // A Yes is ready for any question, so it is the rule on the built-in scheme that stops the
  // deletion and not a refusal by the user.
  mensajes_.responder(vb::Yes);
  f->bEliminar_Click();
  EXPECT_TRUE(hubo(QStringLiteral("No se puede eliminar el elemento predeterminado del sistema.")));
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM TablaComisiones WHERE idTablaComision = 'DEF'")),
            QStringList({"1"}));
}

VELMORA_EN_CADA_MOTOR(FichaComisiones);

}  // namespace
