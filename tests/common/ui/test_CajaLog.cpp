/*
 * Logs through CajaLog::AgregarLog into real widgets and compares the resulting text, first in
 * boxes alone, then together with a clsFileLog, then while queued events are waiting. crear hides
 * the differences between a plain-text, a rich-text and a single-line box behind two callbacks, so
 * the parameterised tests run the same steps on all three. The file test destroys the log before
 * reading what it wrote. The last test queues handlers that log in turn and measures how deeply
 * they nest.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>
#include <memory>

#include "EntornoTemporal.h"
#include "log/clsFileLog.h"
#include "ui/CajaLog.h"

namespace {
// The three kinds of box the windows use, read back the same way.
struct Caja {
  // Owns the widget that texto and poner reach through a raw pointer, so both may be called while
  // w holds it. Returning a Caja moves w without moving the widget, which keeps those pointers
  // good.
  std::unique_ptr<QWidget> w;
  std::function<QString()> texto;
  std::function<void(const QString&)> poner;
};

Caja crear(int tipo) {
  Caja c;
  if (tipo == 0) {
    auto* p = new QPlainTextEdit;
    c.texto = [p] { return p->toPlainText(); };
    c.poner = [p](const QString& s) { p->setPlainText(s); };
    c.w.reset(p);
  } else if (tipo == 1) {
    auto* t = new QTextEdit;
    c.texto = [t] { return t->toPlainText(); };
    c.poner = [t](const QString& s) { t->setPlainText(s); };
    c.w.reset(t);
  } else {
    auto* l = new QLineEdit;
    // QLineEdit cuts text at 32767 characters by default; without this the 45000-character fills
    // would never reach the limit under test.
    l->setMaxLength(100000);
    c.texto = [l] { return l->text(); };
    c.poner = [l](const QString& s) { l->setText(s); };
    c.w.reset(l);
  }
  return c;
}
}  // namespace

class CajaLogTipos : public ::testing::TestWithParam<int> {};

TEST_P(CajaLogTipos, NewLinesEndInAPointAndContinuationsDoNot) {
  Caja c = crear(GetParam());
  CajaLog::AgregarLog(c.w.get(), QStringLiteral("hola"));
  EXPECT_EQ(c.texto(), QStringLiteral("hola."));
  CajaLog::AgregarLog(c.w.get(), QStringLiteral("mundo"));
  CajaLog::AgregarLog(c.w.get(), QStringLiteral(" sigue"), false);
  CajaLog::AgregarLog(c.w.get(), QStringLiteral("fin"), true, nullptr, true, false, QStringLiteral("F > "));
  // A false fifth argument leaves the prefix out even though one is passed.
  CajaLog::AgregarLog(c.w.get(), QStringLiteral("sin fecha"), true, nullptr, false, false, QStringLiteral("F > "));
  EXPECT_EQ(c.texto(), QStringLiteral("hola.\nmundo. sigue\nF > fin.\nsin fecha."));
}

TEST_P(CajaLogTipos, AFullBoxIsEmptiedFirst) {
  Caja c = crear(GetParam());
  // 45001 characters are emptied and 45000 are kept, so the box is cleared on exceeding 45000, not
  // on reaching it.
  c.poner(QString(45001, QLatin1Char('x')));
  CajaLog::AgregarLog(c.w.get(), QStringLiteral("nuevo"));
  EXPECT_EQ(c.texto(), QStringLiteral("nuevo."));
  c.poner(QString(45000, QLatin1Char('x')));
  CajaLog::AgregarLog(c.w.get(), QStringLiteral("nuevo"));
  EXPECT_EQ(c.texto(), QString(45000, QLatin1Char('x')) + QStringLiteral("\nnuevo."));
}

INSTANTIATE_TEST_SUITE_P(Cajas, CajaLogTipos, ::testing::Values(0, 1, 2));

TEST_F(PruebaConEntorno, CajaLogPassesOnlyTheTextToTheLogFile) {
  QPlainTextEdit caja;
  QLabel otra;
  const QString ruta = entorno.ruta(QStringLiteral("caja.log"));
  {
    clsFileLog log;
    log.setArchivoDestino(ruta);
    CajaLog::AgregarLog(&caja, QStringLiteral("uno"), true, &log, true, false, QStringLiteral("F > "));
    CajaLog::AgregarLog(&caja, QStringLiteral("+"), false, &log);
    // A box of an unknown kind is left alone; the file still gets the line.
    CajaLog::AgregarLog(&otra, QStringLiteral("dos"), true, &log);
  }
  EXPECT_EQ(caja.toPlainText(), QStringLiteral("F > uno.+"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString c = QString::fromLatin1(f.readAll());
  // The continuation joins the line before it, and the file gets neither the prefix nor the
  // closing point that the box shows.
  EXPECT_TRUE(c.contains(QStringLiteral(" -- uno+\r\n"))) << c.toStdString();
  EXPECT_TRUE(c.endsWith(QStringLiteral(" -- dos") + QChar(0))) << c.toStdString();
  EXPECT_FALSE(c.contains(QStringLiteral("F > ")));
}

TEST(CajaLog, EventsAreNotPumpedFromInsideAnEventThatLogs) {
  QPlainTextEdit caja;
  int profundidad = 0, maxima = 0, veces = 0;
  std::function<void()> paso;
  paso = [&] {
    maxima = std::max(maxima, ++profundidad);
    // Queued before logging, so another event is already waiting if AgregarLog pumps. A pump at
    // each level would take maxima to 5.
    if (++veces < 5) QMetaObject::invokeMethod(&caja, paso, Qt::QueuedConnection);
    CajaLog::AgregarLog(&caja, QStringLiteral("evento"));
    --profundidad;
  };
  QMetaObject::invokeMethod(&caja, paso, Qt::QueuedConnection);
  CajaLog::AgregarLog(&caja, QStringLiteral("inicio"));
  // The bound of 20 rounds lets a lost event fail the count below instead of hanging the test.
  for (int i = 0; i < 20 && veces < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(veces, 5);
  // The first call from an event pumps once; the call nested in that pump
  // must not pump again, or each queued event would run a level deeper.
  EXPECT_LE(maxima, 2);
  EXPECT_EQ(caja.toPlainText().count(QStringLiteral("evento.")), 5);
}
