/*
 * Drives the real Qt dialogs of the reports without a user. Each test first queues an action, then
 * calls the dialog method, which blocks until that action has filled in the fields and accepted or
 * rejected; the out parameters are checked afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <functional>

#include "reportes/ui/DialogosReportesFiscalesQt.h"

namespace {

// Acts on the dialog once it is on screen.
void AlAbrirse(std::function<void(QDialog&)> accion) {
  // A modal dialog blocks its caller in its own event loop, so the action has to be queued before
  // the dialog opens; the zero timer fires when that loop runs.
  QTimer::singleShot(0, [accion] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    accion(*d);
  });
}

TEST(DialogosReportesFiscalesQtTest, ElRangoDeFechasDevuelveLoEscogidoOQuedaIntactoAlCancelar) {
  DialogosReportesFiscalesQt dialogos;
  QDate desde(2026, 12, 1), hasta(2026, 12, 28);
  AlAbrirse([](QDialog& d) {
    const auto fechas = d.findChildren<QDateEdit*>();
    ASSERT_EQ(fechas.size(), 2);
    EXPECT_EQ(fechas[0]->date(), QDate(2026, 12, 1));
    fechas[0]->setDate(QDate(2026, 11, 5));
    fechas[1]->setDate(QDate(2026, 11, 30));
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  EXPECT_TRUE(dialogos.RangoFechas(QStringLiteral("Seleccionar Rango de Fecha"), desde, hasta));
  EXPECT_EQ(desde, QDate(2026, 11, 5));
  EXPECT_EQ(hasta, QDate(2026, 11, 30));

  AlAbrirse([](QDialog& d) {
    // The date is changed before the rejection, so the check below proves that an edited but
    // cancelled dialog does not leak 2020 into desde.
    d.findChildren<QDateEdit*>()[0]->setDate(QDate(2020, 1, 1));
    d.reject();
  });
  EXPECT_FALSE(dialogos.RangoFechas(QStringLiteral("Seleccionar Rango de Fecha"), desde, hasta));
  EXPECT_EQ(desde, QDate(2026, 11, 5));
}

TEST(DialogosReportesFiscalesQtTest, ElNumeroEnteroPartePorElPredeterminado) {
  DialogosReportesFiscalesQt dialogos;
  qint32 n = 6;
  AlAbrirse([](QDialog& d) {
    auto* caja = d.findChild<QSpinBox*>();
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(caja->value(), 6);
    // A negative number has to get through: the box must not clamp -5 to zero, as the range rules
    // belong to the caller.
    caja->setValue(-5);
    d.accept();
  });
  EXPECT_TRUE(dialogos.NumeroEntero(QStringLiteral("Numero Z HASTA:"), n));
  EXPECT_EQ(n, -5);
  AlAbrirse([](QDialog& d) { d.reject(); });
  EXPECT_FALSE(dialogos.NumeroEntero(QStringLiteral("Numero Z HASTA:"), n));
  EXPECT_EQ(n, -5);
}

}  // namespace
