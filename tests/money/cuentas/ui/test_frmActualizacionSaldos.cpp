// The window of the balance refresh: it runs the refresh once it shows,
// tells the caption, each step with its progress and log, refuses to close
// while the refresh runs, and offers "Cerrar" when it is done.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "cuentas/ui/frmActualizacionSaldos.h"

namespace {

// Checks the window by handing it a callback in place of a real refresh. The callback receives the
// progress interface, reports through it, and reads the window's own widgets midway, so
// intermediate states are seen that are gone by the time it returns. Its boolean result decides
// the closing text and Completo(). The tests wait on Ejecutado(), because the callback starts from
// the event loop after show().
QStringList lineas(QListWidget* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
  return r;
}

TEST(frmActualizacionSaldos, CorreAlMostrarseYMuestraCadaPaso) {
  QStringList barra;
  // The callback needs the window's address before the object exists. Setting it after
  // construction is enough because the refresh does not start until the window shows.
  frmActualizacionSaldos* w = nullptr;
  // Starts true so that a callback that never ran would fail the test.
  bool cerradaEnCurso = true;
  frmActualizacionSaldos f(
      [&](IAvanceSaldos* a) {
        a->Titulo(QStringLiteral("Actualizando Saldos"));
        for (const char* paso : {"Actualizar Saldos Clientes...", "Actualizar Saldos Proveedores..."}) {
          a->Paso(QString::fromUtf8(paso));
          a->Progreso(0, 3);
          a->Progreso(3, 3);
          barra << QStringLiteral("%1/%2").arg(w->barra()->value()).arg(w->barra()->maximum());
          a->Registro(QStringLiteral("OK"));
        }
        a->Paso(QStringLiteral("Actualizar Saldos Personal..."));
        // A step with nothing to do has a total of zero and must show a full bar, 1/1.
        a->Progreso(0, 0);
        barra << QStringLiteral("%1/%2").arg(w->barra()->value()).arg(w->barra()->maximum());
        a->Registro(QStringLiteral("OK"));
        // Closing while it runs is refused.
        w->close();
        cerradaEnCurso = !w->isVisible();
        EXPECT_FALSE(w->bCerrar()->isEnabled());
        return true;
      });
  w = &f;
  f.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.Ejecutado(); }, 5000));
  EXPECT_FALSE(cerradaEnCurso);
  EXPECT_TRUE(f.Completo());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Actualizando Saldos"));
  EXPECT_EQ(f.lblTitulo()->text(), QStringLiteral("Actualizando Saldos"));
  EXPECT_EQ(barra, (QStringList{"3/3", "3/3", "1/1"}));
  // Step names and log entries share one list; the entries are told apart by four leading spaces.
  EXPECT_EQ(lineas(f.lstRegistro()),
            (QStringList{"Actualizar Saldos Clientes...", "    OK", "Actualizar Saldos Proveedores...", "    OK",
                         "Actualizar Saldos Personal...", "    OK"}));
  EXPECT_EQ(f.lblPaso()->text(), QStringLiteral("Saldos actualizados"));
  ASSERT_TRUE(f.bCerrar()->isEnabled());
  QTest::mouseClick(f.bCerrar(), Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST(frmActualizacionSaldos, UnRefrescoIncompletoLoDice) {
  frmActualizacionSaldos f([](IAvanceSaldos* a) {
    a->Paso(QStringLiteral("Actualizar Saldos Clientes..."));
    a->Registro(QStringLiteral("ERROR: 2 de 5 saldos no se pudieron actualizar"));
    return false;
  });
  f.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.Ejecutado(); }, 5000));
  EXPECT_FALSE(f.Completo());
  EXPECT_EQ(f.lblPaso()->text(), QStringLiteral("Algunos saldos no se pudieron actualizar"));
  EXPECT_TRUE(f.bCerrar()->isEnabled());
  // It ran once: showing it again runs nothing more.
  f.hide();
  f.show();
  // Leaves time for a run queued by the second showing to start.
  QTest::qWait(20);
  EXPECT_EQ(f.lstRegistro()->count(), 2);
}

}  // namespace
