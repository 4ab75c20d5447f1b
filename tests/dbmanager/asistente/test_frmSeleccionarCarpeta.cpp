// The folder picker: modal, opening at the start folder, the chosen folder
// or nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "ISelectorCarpeta.h"
#include "RegistroServicios.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/frmSeleccionarCarpeta.h"

namespace {
// Answers the picker once it is shown.
void alMostrarse(std::function<void(frmSeleccionarCarpeta&)> accion) {
  // A zero delay timer fires only once an event loop runs. The modal call that follows starts that
  // loop, so the action has to be queued before Seleccionar is called.
  QTimer::singleShot(0, [accion] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<frmSeleccionarCarpeta*>(w); f && f->isVisible()) return accion(*f);
    ADD_FAILURE() << "the picker was not shown";
  });
}
}  // namespace

TEST(SelectorCarpeta, GivesTheChosenFolderOrNothingAndOpensWhereAsked) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath(QStringLiteral("respaldos"));
  const QString inicio = dir.filePath(QStringLiteral("respaldos"));
  QString vista;
  alMostrarse([&](frmSeleccionarCarpeta& f) {
    // The start folder is read before anything is selected, since selectFile may move the dialog
    // elsewhere.
    vista = QDir::cleanPath(f.directory().absolutePath());
    EXPECT_TRUE(f.isModal());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Carpeta de respaldos"));
    f.selectFile(inicio);
    // The slot is called by name through the meta-object, so its C++ access level does not matter
    // here.
    QMetaObject::invokeMethod(&f, "accept");
  });
  EXPECT_EQ(Servicio<ISelectorCarpeta>()->Seleccionar(QStringLiteral("Carpeta de respaldos"), nullptr, inicio), inicio);
  EXPECT_EQ(vista, inicio);

  alMostrarse([](frmSeleccionarCarpeta& f) { QMetaObject::invokeMethod(&f, "reject"); });
  EXPECT_TRUE(frmSeleccionarCarpeta::Seleccionar(nullptr, QString(), inicio).isEmpty());

  // An unattended run has nobody to ask.
  ServicioMensajes::establecerDesatendido(true);
  // No answer is queued for this call, so a picker that did open would leave the test waiting.
  EXPECT_TRUE(Servicio<ISelectorCarpeta>()->Seleccionar(QStringLiteral("x"), nullptr, inicio).isEmpty());
  // The flag is set through a static call and outlives this test, so it is put back for the tests
  // that follow.
  ServicioMensajes::establecerDesatendido(false);
}
