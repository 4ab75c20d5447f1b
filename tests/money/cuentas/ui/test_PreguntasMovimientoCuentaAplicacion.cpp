// The program's dialogs behind the movement changes: the date dialog shows
// the prompt and the proposed day and answers the chosen day at midnight,
// or nothing when cancelled; the withholding editor is not shown for a
// movement whose document has no tax rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "cuentas/ui/EditorRetencionesCuentaAplicacion.h"
#include "cuentas/ui/PreguntasMovimientoCuentaAplicacion.h"
#include "dialogos/ui/frmPedirFecha.h"

namespace {

// Drives dialogs that block their caller: AlAbrirse queues the steps on a zero timer, and the
// dialog's own event loop runs them while the tested call is still waiting. The date test hands
// its readings out through captured references and uses one QDateTime as both proposal and answer.
// The withholding test queues a timer for the opposite purpose, to record whether a modal window
// ever came up.
void AlAbrirse(std::function<void(QWidget*)> pasos) {
  QTimer::singleShot(0, [pasos] {
    QWidget* w = QApplication::activeModalWidget();
    // A fatal assertion leaves only this lambda, so pasos never receives a null widget, but the
    // test itself goes on.
    ASSERT_NE(w, nullptr);
    pasos(w);
  });
}

TEST(PreguntasMovimientoCuentaAplicacion, LaFechaElegidaVuelveSinHora) {
  PreguntasMovimientoCuentaAplicacion p;
  QDateTime fecha(QDate(2026, 3, 5), QTime(10, 30));
  QString prompt;
  QDate propuesta;
  AlAbrirse([&](QWidget* w) {
    auto* f = qobject_cast<frmPedirFecha*>(w);
    ASSERT_NE(f, nullptr);
    prompt = f->lblPrompt()->text();
    propuesta = f->DTPicker1()->date();
    f->DTPicker1()->setDate(QDate(2026, 6, 15));
    f->bAceptar()->click();
  });
  ASSERT_TRUE(p.PedirFecha(fecha, QStringLiteral("Favor establezca la nueva fecha de vencimiento para este movimiento")));
  EXPECT_EQ(prompt, "Favor establezca la nueva fecha de vencimiento para este movimiento");
  EXPECT_EQ(propuesta, QDate(2026, 3, 5));
  // The proposal's 10:30 is dropped and not carried over to the chosen day.
  EXPECT_EQ(fecha, QDateTime(QDate(2026, 6, 15), QTime(0, 0)));

  AlAbrirse([](QWidget* w) { qobject_cast<frmPedirFecha*>(w)->bCancelar()->click(); });
  EXPECT_FALSE(p.PedirFecha(fecha, QStringLiteral("x")));
  EXPECT_EQ(fecha, QDateTime(QDate(2026, 6, 15), QTime(0, 0))) << "a cancel changed the date";
}

class EditorRetenciones : public PruebaConEsquema {};

TEST_P(EditorRetenciones, SinImpuestosDelDocumentoNoSeMuestra) {
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, Monto, Haber, "
                     "Valido) VALUES ('CXCOBRAR', 'DEF', 'ADELANTO', 50, 50, 1)"));
  ASSERT_TRUE(q.exec("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta") && q.next());
  const qint32 id = q.value(0).toInt();
  bool mostrado = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      mostrado = true;
      w->close();
    }
  });
  EditorRetencionesCuentaAplicacion e;
  // Starts non-empty so that the check below proves Editar cleared it.
  QString motivo = QStringLiteral("x");
  EXPECT_FALSE(e.Editar(db_, id, motivo));
  EXPECT_TRUE(motivo.isEmpty());
  // Without a dialog nothing has run the event loop yet, so the timer fires here, while the locals
  // it captured by reference still exist.
  QApplication::processEvents();
  EXPECT_FALSE(mostrado);
}

VELMORA_EN_CADA_MOTOR(EditorRetenciones);

}  // namespace
