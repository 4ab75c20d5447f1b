// The price options of a transfer sent to another database, on each
// engine: the boxes start as the database remembers them, deleting the
// other point's prices is offered only with the prices, Aceptar stores both
// and Cancelar nothing; a window's send shows the dialog only for a
// transfer that waits for it, and a cancelled dialog sends nothing.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "AyudaModal.h"
#include "PruebaExportacion.h"
#include "traslados/ui/EnvioTrasladoDBExterna.h"
#include "traslados/ui/frmDlgOpcionesTraslado.h"

namespace {

// Adds to the shared export fixture a direct reader of the Valores table, so each test can compare
// what the dialog shows or reports with what the database really holds. The tests that expect -1
// after a cancelled or unopened dialog count on neither option being stored when they start.
class OpcionesTraslado : public PruebaExportacion {
 protected:
  // Gives -1 when no value is found, which keeps "not stored" apart from a stored 0. The case
  // table below uses the same -1, so its columns can be compared with this result directly.
  int variable(const char* id) {
    const QVariant v =
        valor(QStringLiteral("SELECT ValorLargo FROM Valores WHERE idVariable = '%1'").arg(QString::fromLatin1(id)));
    return v.isNull() ? -1 : v.toInt();
  }
};

TEST_P(OpcionesTraslado, LasCasillasEmpiezanComoSeGuardaronYAceptarLasGuarda) {
  // The defaults differ: with nothing stored the prices box starts checked and the deletion box
  // unchecked. A stored 1 checks a box; 0 and 2 both leave it off, so the value is not read as
  // "anything but zero".
  const struct {
    const char* caso;
    int prec, prec2;  // stored before; -1: missing
    bool chk0, chk1;
  } casos[] = {
      {"nothing stored yet", -1, -1, true, false},
      {"both stored on", 1, 1, true, true},
      {"prices off, deleting on", 0, 1, false, true},
      {"another value reads as off", 2, 2, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The cases share one database, and -1 must mean that the row is missing, so both rows go
    // before the case stores its own.
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable IN ('OPTE_PREC', 'OPTE_PREC2')"));
    if (c.prec >= 0) ASSERT_TRUE(db_.Set_Variable(QStringLiteral("OPTE_PREC"), 1, {}, c.prec));
    if (c.prec2 >= 0) ASSERT_TRUE(db_.Set_Variable(QStringLiteral("OPTE_PREC2"), 1, {}, c.prec2));
    frmDlgOpcionesTraslado d(db_);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Opciones de traslado electrónico"));
    EXPECT_EQ(d.chk(0)->text(), "Incluir precios de Venta");
    EXPECT_EQ(d.chk(1)->text(), QString::fromUtf8("Eliminar precios del otro punto que no aparezcan aquí"));
    EXPECT_EQ(d.bAceptar()->text(), "&Aceptar");
    EXPECT_EQ(d.bCancelar()->text(), "&Cancelar");
    EXPECT_EQ(d.chk(0)->isChecked(), c.chk0);
    EXPECT_EQ(d.chk(1)->isChecked(), c.chk1);
    // Whether the deletion box is enabled follows the prices box, not its own check: with 0 and 1
    // stored it is shown checked but disabled.
    EXPECT_EQ(d.chk(1)->isEnabled(), c.chk0);
    EXPECT_FALSE(d.SeAcepto());
    // Nothing is stored by opening it.
    EXPECT_EQ(variable("OPTE_PREC"), c.prec);
    EXPECT_EQ(variable("OPTE_PREC2"), c.prec2);
  }
}

TEST_P(OpcionesTraslado, SinPreciosNoSeBorraNadaPeroSeRecuerdaLaCasilla) {
  frmDlgOpcionesTraslado d(db_);
  d.show();
  // The deletion box has to be checked first: once the prices box is off it is disabled, and a
  // disabled widget ignores the key.
  QTest::keyClick(d.chk(1), Qt::Key_Space);
  EXPECT_TRUE(d.chk(1)->isChecked());
  QTest::keyClick(d.chk(0), Qt::Key_Space);
  EXPECT_FALSE(d.chk(0)->isChecked());
  EXPECT_FALSE(d.chk(1)->isEnabled());
  EXPECT_FALSE(d.Precios().IncluirPrecios);
  // Precios() gives the choice in effect, so deletion is false here although its box is still
  // checked.
  EXPECT_FALSE(d.Precios().EliminarPrecios);
  QTest::mouseClick(d.bAceptar(), Qt::LeftButton);
  EXPECT_TRUE(d.SeAcepto());
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(variable("OPTE_PREC"), 0);
  // What is stored is the box itself, 1, and not the false that Precios() gave; this is how the
  // choice is remembered for the next time.
  EXPECT_EQ(variable("OPTE_PREC2"), 1);
  // Checking the prices again offers the deletion again.
  QTest::keyClick(d.chk(0), Qt::Key_Space);
  EXPECT_TRUE(d.chk(1)->isEnabled());
  // The check survived while the box was disabled, so deletion is in effect again without touching
  // that box.
  EXPECT_TRUE(d.Precios().EliminarPrecios);
}

TEST_P(OpcionesTraslado, CancelarNoGuardaNada) {
  frmDlgOpcionesTraslado d(db_);
  d.show();
  // Changes a box before cancelling, so a dialog that stored on Cancelar would leave a 0 here
  // instead of the missing -1.
  QTest::keyClick(d.chk(0), Qt::Key_Space);
  QTest::mouseClick(d.bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(d.SeAcepto());
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(variable("OPTE_PREC"), -1);
  EXPECT_EQ(variable("OPTE_PREC2"), -1);
  // Esc is Cancelar too.
  frmDlgOpcionesTraslado e(db_);
  e.show();
  QTest::keyClick(e.chk(0), Qt::Key_Escape);
  EXPECT_FALSE(e.SeAcepto());
  EXPECT_FALSE(e.isVisible());
}

TEST_P(OpcionesTraslado, EnterPasaDeUnaCasillaALaSiguiente) {
  frmDlgOpcionesTraslado d(db_);
  d.show();
  // A widget has keyboard focus only in the active window; without this wait the hasFocus() checks
  // would fail whatever the dialog does.
  QApplication::setActiveWindow(&d);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  d.chk(0)->setFocus();
  ASSERT_TRUE(d.chk(0)->hasFocus());
  // Return in a dialog usually presses the default button. Here it must only move the focus, so
  // the dialog stays open and unaccepted.
  QTest::keyClick(d.chk(0), Qt::Key_Return);
  EXPECT_TRUE(d.chk(1)->hasFocus());
  EXPECT_FALSE(d.SeAcepto());
  EXPECT_TRUE(d.isVisible());
}

TEST_P(OpcionesTraslado, LaVentanaPreguntaSoloSiHayQueEnviarYCancelarNoEnvia) {
  const qint32 local = traslado({{"TIENDA", "1"}}, nullptr);
  const qint32 externo = traslado({{"EXTERNO", "2"}});
  // Counts across all the stages and is not reset: 0 after the local transfer, 1 after the
  // cancelled send, 2 after the accepted one, and still 2 once the transfer is delivered. The
  // stages depend on this order, since the same external transfer is first left pending and then
  // sent.
  int dialogos = 0;
  {
    // Nothing to send: true, no dialog.
    auto buscar = alAbrir<frmDlgOpcionesTraslado>([&](frmDlgOpcionesTraslado* d) {
      ++dialogos;
      d->bCancelar_Click();
    });
    EXPECT_TRUE(EnvioTrasladoDBExterna::ExportarTrasladoDBExterna(db_, local, nullptr));
  }
  EXPECT_EQ(dialogos, 0);
  {
    // Cancelled: false, nothing written, no event.
    auto buscar = alAbrir<frmDlgOpcionesTraslado>([&](frmDlgOpcionesTraslado* d) {
      ++dialogos;
      d->bCancelar_Click();
    });
    EXPECT_FALSE(EnvioTrasladoDBExterna::ExportarTrasladoDBExterna(db_, externo, nullptr));
  }
  EXPECT_EQ(dialogos, 1);
  EXPECT_TRUE(eventos_.lista().isEmpty());
  EXPECT_EQ(cuantosRemotos(QStringLiteral("IngresoMercancia")), 0);
  EXPECT_EQ(entregado(externo), 0);
  {
    // Accepted: sent with the boxes as shown.
    auto buscar = alAbrir<frmDlgOpcionesTraslado>([&](frmDlgOpcionesTraslado* d) {
      ++dialogos;
      // Turning the prices off makes the box matter: the entry arrives at the other database, but
      // its Precios table stays empty.
      d->chk(0)->setChecked(false);
      d->bAceptar_Click();
    });
    EXPECT_TRUE(EnvioTrasladoDBExterna::ExportarTrasladoDBExterna(db_, externo, nullptr));
  }
  EXPECT_EQ(dialogos, 2);
  EXPECT_EQ(entradas(externo), 1);
  EXPECT_EQ(entregado(externo), 1);
  EXPECT_EQ(cuantosRemotos(QStringLiteral("Precios")), 0);
  EXPECT_EQ(eventos_.lista(), QStringList{ok(externo)});
  // Delivered: no dialog again.
  EXPECT_TRUE(EnvioTrasladoDBExterna::ExportarTrasladoDBExterna(db_, externo, nullptr));
  EXPECT_EQ(dialogos, 2);
}

TEST_P(OpcionesTraslado, UnaFallaSeDiceYDejaElTrasladoPendiente) {
  const qint32 externo = traslado({{"EXTERNO", "2"}});
  // Without its DBExterna row the destination SUR can't be reached, so the send fails only after
  // the options were accepted.
  sql(QStringLiteral("DELETE FROM DBExterna"));
  auto buscar = alAbrir<frmDlgOpcionesTraslado>([&](frmDlgOpcionesTraslado* d) { d->bAceptar_Click(); });
  mensajes_.responder(vb::OK);
  EXPECT_FALSE(EnvioTrasladoDBExterna::ExportarTrasladoDBExterna(db_, externo, nullptr));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("No se pudo conectar con la base de datos externa SUR")));
  EXPECT_EQ(eventos_.lista(), QStringList{error(externo)});
  EXPECT_TRUE(ExportacionTraslado::PendienteDeExportar(db_, externo));
  // The choice was stored when accepted, whatever came of the export.
  EXPECT_EQ(variable("OPTE_PREC"), 1);
  // 1 and 0 are the starting values of the boxes, accepted here untouched.
  EXPECT_EQ(variable("OPTE_PREC2"), 0);
}

TEST_P(OpcionesTraslado, RenglonesQueNoVanJuntosSeDicenSinPreguntar) {
  const qint32 mezclado = traslado({{"EXTERNO", "1"}, {"TIENDA", "1"}});
  int dialogos = 0;
  auto buscar = alAbrir<frmDlgOpcionesTraslado>([&](frmDlgOpcionesTraslado* d) {
    ++dialogos;
    d->bAceptar_Click();
  });
  mensajes_.responder(vb::OK);
  EXPECT_FALSE(EnvioTrasladoDBExterna::ExportarTrasladoDBExterna(db_, mezclado, nullptr));
  EXPECT_EQ(dialogos, 0);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("a la vez"))) << mensajes_.ultima().texto.toStdString();
  // Still missing, because the lines are refused before the options dialog could store anything.
  EXPECT_EQ(variable("OPTE_PREC"), -1);
  // A refusal is noted as an error event, unlike a cancelled dialog, which leaves the event list
  // empty.
  EXPECT_EQ(eventos_.lista(), QStringList{error(mezclado)});
  EXPECT_EQ(cuantosRemotos(QStringLiteral("IngresoMercancia")), 0);
}

VELMORA_EN_CADA_MOTOR(OpcionesTraslado);

}  // namespace
