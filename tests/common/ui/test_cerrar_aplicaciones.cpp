// Waiting for the system's other running programs to close before an update.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "EntornoTemporal.h"
#include "TenedorBloqueo.h"
#include "sistema/BloqueoSistema.h"
#include "ui/frmCerrarAplicaciones.h"

VELMORA_TENEDOR_BLOQUEO()

namespace {
// Counts the times the window is shown.
class ContadorVentanas : public QObject {
 public:
  ContadorVentanas() { qApp->installEventFilter(this); }
  ~ContadorVentanas() override { qApp->removeEventFilter(this); }
  int mostradas = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && qobject_cast<frmCerrarAplicaciones*>(o)) ++mostradas;
    return false;
  }
};

// Runs `accion` on the window once it is up; a window still open after a
// few seconds is rejected so that a failing test never hangs.
void buscarVentana(std::function<void(frmCerrarAplicaciones*)> accion, int intentos) {
  if (auto* f = qobject_cast<frmCerrarAplicaciones*>(QApplication::activeModalWidget())) {
    accion(f);
    return;
  }
  if (intentos < 200) QTimer::singleShot(10, [accion, intentos] { buscarVentana(accion, intentos + 1); });
}

void alAbrir(std::function<void(frmCerrarAplicaciones*)> accion) {
  QTimer::singleShot(0, [accion] { buscarVentana(accion, 0); });
  QTimer::singleShot(8000, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
}

InfoBloqueo programa(const QString& nombre, qint64 pid) {
  return {nombre, pid, QStringLiteral("velmora"), QString()};
}

class EsperarACerrarTest : public PruebaConEntorno {
 protected:
  ContadorVentanas ventanas;
};
}  // namespace

TEST_F(EsperarACerrarTest, NothingRunningGoesOnWithoutAWindow) {
  EXPECT_TRUE(frmCerrarAplicaciones::EsperarACerrar(50));
  EXPECT_EQ(ventanas.mostradas, 0);
}

TEST_F(EsperarACerrarTest, TheCallersOwnLockDoesNotCount) {
  BloqueoSistema propio(QStringLiteral("Velmora"));
  ASSERT_TRUE(propio.tomar());
  EXPECT_TRUE(frmCerrarAplicaciones::EsperarACerrar(50));
  EXPECT_EQ(ventanas.mostradas, 0);
}

TEST_F(EsperarACerrarTest, WindowListsTheRunningProgramAndClosesByItselfOnceItHasGone) {
  auto hijo = tenedor_bloqueo::iniciar(entorno.ruta(), QStringLiteral("VelmoraShell"));
  ASSERT_TRUE(hijo);
  const qint64 pid = hijo->processId();
  QStringList lista;
  alAbrir([&](frmCerrarAplicaciones* f) {
    for (int i = 0; i < f->List1->count(); ++i) lista << f->List1->item(i)->text();
    // The holder closes when asked; the list empties on a later tick.
    QTest::mouseClick(f->bPedirCierre, Qt::LeftButton);
  });
  EXPECT_TRUE(frmCerrarAplicaciones::EsperarACerrar(50));
  EXPECT_EQ(ventanas.mostradas, 1);
  ASSERT_EQ(lista.size(), 1);
  EXPECT_TRUE(lista[0].startsWith(QStringLiteral("VelmoraShell (")));
  EXPECT_TRUE(lista[0].contains(QString::number(pid)));
  EXPECT_TRUE(hijo->state() == QProcess::NotRunning || hijo->waitForFinished(10000));
}

TEST_F(EsperarACerrarTest, CancelOrEscapeMeansDoNotGoOn) {
  auto hijo = tenedor_bloqueo::iniciar(entorno.ruta(), QStringLiteral("VelmoraShell"));
  ASSERT_TRUE(hijo);
  for (bool conEscape : {false, true}) {
    alAbrir([&](frmCerrarAplicaciones* f) {
      if (conEscape)
        QTest::keyClick(f, Qt::Key_Escape);
      else
        QTest::mouseClick(f->Command1, Qt::LeftButton);
    });
    EXPECT_FALSE(frmCerrarAplicaciones::EsperarACerrar(50)) << conEscape;
  }
  EXPECT_EQ(ventanas.mostradas, 2);
  for (const auto& b : BloqueoSistema::vivos()) BloqueoSistema::pedirCierre(b);
  EXPECT_TRUE(hijo->state() == QProcess::NotRunning || hijo->waitForFinished(10000));
}

TEST(frmCerrarAplicaciones, ContinueWhileSomethingIsListedBeepsAndKeepsTheWindow) {
  QList<InfoBloqueo> abiertos{programa(QStringLiteral("Velmora"), 4242), programa(QStringLiteral("Halvex"), 4343)};
  frmCerrarAplicaciones f(nullptr, [&] { return abiertos; });
  f.Timer1->setInterval(20);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Actualización de Productos"));
  EXPECT_EQ(f.Label1->text(), QStringLiteral("Se requiere que cierre primero los siguientes programas o ventanas:"));
  EXPECT_EQ(f.bContinuar->text(), QStringLiteral("&Continuar"));
  EXPECT_TRUE(f.bContinuar->isDefault());
  EXPECT_EQ(f.Command1->text(), QStringLiteral("&Cancelar"));
  EXPECT_TRUE(f.Label2->text().isEmpty());

  bool visibleTrasContinuar = false;
  QString mensaje;
  int listados = 0;
  alAbrir([&](frmCerrarAplicaciones* v) {
    listados = v->List1->count();
    // Enter presses the default button.
    QTest::keyClick(v, Qt::Key_Return);
    visibleTrasContinuar = v->isVisible();
    mensaje = v->Label2->text();
    EXPECT_FALSE(v->Listo());
    abiertos.clear();
  });
  f.ActualizarLista();
  EXPECT_FALSE(f.TodoListo());
  EXPECT_EQ(f.exec(), QDialog::Accepted);
  EXPECT_EQ(listados, 2);
  EXPECT_TRUE(visibleTrasContinuar);
  EXPECT_EQ(mensaje, QStringLiteral("Favor cierre primero las ventanas que aparecen en la lista"));
  EXPECT_TRUE(f.Listo());
  EXPECT_TRUE(f.TodoListo());
}
