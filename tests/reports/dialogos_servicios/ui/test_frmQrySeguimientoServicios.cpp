/*
 * Drives the follow-up dialog frmQrySeguimientoServicios as a user would, by setting its combos
 * and day box and clicking its buttons. Some tests build the form directly to inspect it; others
 * go through the static Pedir, which blocks in a modal loop until the window closes and fills the
 * answer only on acceptance. Warnings are captured by the scripted message object instead of being
 * shown. The date handed to the form is fixed, which makes the cut-off predictable.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "MensajesGuionados.h"
#include "dialogs/ui/frmQrySeguimientoServicios.h"
#include "mensajes/ServicioMensajes.h"

namespace {

const QDate kHoy(2026, 12, 31);

class QrySeguimiento : public ::testing::Test {
 protected:
  // The timer is queued before Pedir blocks and fires inside its modal loop, where the dialog is
  // the active modal widget. The action has to close the window, or Pedir does not return.
  bool pedir(const QStringList& departamentos, std::function<void(frmQrySeguimientoServicios&)> accion) {
    QTimer::singleShot(0, [accion] {
      auto* f = qobject_cast<frmQrySeguimientoServicios*>(QApplication::activeModalWidget());
      ASSERT_NE(f, nullptr);
      accion(*f);
    });
    return frmQrySeguimientoServicios::Pedir(departamentos, kHoy, respuesta);
  }
  MensajesGuionados mensajes;
  frmQrySeguimientoServicios::Respuesta respuesta;
  const QStringList deps{QStringLiteral("CONS"), QStringLiteral("CTRL")};
};

TEST_F(QrySeguimiento, AbreConElPrimerDepartamentoY90Dias) {
  frmQrySeguimientoServicios f(deps, kHoy);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Seguimiento de Servicios"));
  EXPECT_EQ(f.CmbDepartamento(0)->currentText(), QStringLiteral("CONS"));
  EXPECT_EQ(f.CmbDepartamento(1)->currentText(), QStringLiteral("CONS"));
  EXPECT_EQ(f.CmbDepartamento(2)->currentIndex(), 0);
  EXPECT_EQ(f.TxtDias()->text(), QStringLiteral("90"));
  // With no departments the combos have nothing to select, so the index is -1, the state that
  // validation reports as a missing department.
  frmQrySeguimientoServicios vacio({}, kHoy);
  EXPECT_EQ(vacio.CmbDepartamento(1)->count(), 0);
  EXPECT_EQ(vacio.CmbDepartamento(2)->currentIndex(), -1);
}

TEST_F(QrySeguimiento, LaValidacionAvisaYDejaLaVentanaAbierta) {
  struct Caso {
    const char* nombre;
    QStringList departamentos;
    // Index to select in the follow-up combo; -1 leaves it without a selection. The initial combo
    // stays on its first entry, so 0 means the same department twice.
    int seguimiento;
    const char* dias;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"sin departamentos", {}, -1, "90", "Debe seleccionar un valor en ambas casillas de Departamento"},
      {"el mismo dos veces", deps, 0, "90", "Favor seleccione departamentos diferentes"},
      {"días vacíos", deps, 1, "", "Debe colocar un número de dias en esta casilla"},
      {"corte imposible", deps, 1, "999999999", "Debe colocar un número de dias en esta casilla"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The recorder is shared by all cases, so it is emptied to let the count below refer to this
    // click alone.
    mensajes.limpiar();
    frmQrySeguimientoServicios f(c.departamentos, kHoy);
    f.show();
    f.CmbDepartamento(1)->setCurrentIndex(c.seguimiento);
    f.TxtDias()->setText(QString::fromUtf8(c.dias));
    f.bAceptar()->click();
    // Fatal on purpose, because ultima() is read next and needs a recorded message.
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QString::fromUtf8(c.mensaje));
    // The mask keeps only the bits that tell the kind of message, so the other bits of the style
    // do not affect the comparison.
    EXPECT_EQ(mensajes.ultima().estilo & 0x70, vb::Exclamation);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.Aceptado());
  }
}

TEST_F(QrySeguimiento, AceptarDaElCorteYElDescriptor) {
  EXPECT_TRUE(pedir(deps, [](frmQrySeguimientoServicios& f) {
    f.CmbDepartamento(1)->setCurrentIndex(1);
    // The second entry of this combo lifts the restriction to open histories, hence the false flag
    // and the "Con o sin" line below.
    f.CmbDepartamento(2)->setCurrentIndex(1);
    f.bAceptar()->click();
  }));
  EXPECT_EQ(respuesta.departamentoInicial, QStringLiteral("CONS"));
  EXPECT_EQ(respuesta.departamentoSeguimiento, QStringLiteral("CTRL"));
  EXPECT_EQ(respuesta.fechaCorte, QDate(2026, 10, 2));
  EXPECT_FALSE(respuesta.soloHistoriaActiva);
  EXPECT_TRUE(respuesta.descriptor.startsWith(QStringLiteral("Con o sin historias abiertas\r\n")));
  EXPECT_TRUE(respuesta.descriptor.endsWith(QStringLiteral("\r\nDias: 90")));
}

TEST_F(QrySeguimiento, CancelarYCerrarNoDanRespuesta) {
  const std::function<void(frmQrySeguimientoServicios&)> salidas[] = {
      [](frmQrySeguimientoServicios& f) { f.Command1()->click(); },
      [](frmQrySeguimientoServicios& f) { f.close(); },
  };
  for (const auto& salida : salidas) {
    respuesta = {};
    // A marker value shows that a refused dialog leaves the caller's answer as it was, which a
    // default-constructed one could not prove.
    respuesta.departamentoInicial = QStringLiteral("sin tocar");
    EXPECT_FALSE(pedir(deps, salida));
    EXPECT_EQ(respuesta.departamentoInicial, QStringLiteral("sin tocar"));
  }
}

TEST_F(QrySeguimiento, DesatendidoNoCreaVentana) {
  ServicioMensajes::establecerDesatendido(true);
  bool huboVentana = false;
  QTimer::singleShot(0, [&] { huboVentana = QApplication::activeModalWidget() != nullptr; });
  const bool r = frmQrySeguimientoServicios::Pedir(deps, kHoy, respuesta);
  ServicioMensajes::establecerDesatendido(false);
  // Pedir returns without running an event loop, so the timer is still pending. It must fire here,
  // while huboVentana, captured by reference, is alive. Unattended mode is switched off first so
  // that it does not reach later tests.
  QCoreApplication::processEvents();
  EXPECT_FALSE(r);
  EXPECT_FALSE(huboVentana);
}

TEST_F(QrySeguimiento, LosDiasSoloTomanCifrasYEnterAvanza) {
  frmQrySeguimientoServicios f(deps, kHoy);
  f.show();
  QApplication::setActiveWindow(&f);
  f.TxtDias()->setFocus();
  f.TxtDias()->clear();
  // Typed keys pass through the box's input filter one by one, so the letter, the sign and the
  // comma are dropped and 123 remains. Backspace must still get through.
  QTest::keyClicks(f.TxtDias(), QStringLiteral("1a-2,3"));
  EXPECT_EQ(f.TxtDias()->text(), QStringLiteral("123"));
  QTest::keyClick(f.TxtDias(), Qt::Key_Backspace);
  EXPECT_EQ(f.TxtDias()->text(), QStringLiteral("12"));
  f.CmbDepartamento(0)->setFocus();
  QTest::keyClick(f.CmbDepartamento(0), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.CmbDepartamento(1));
  QTest::keyClick(f.CmbDepartamento(1), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.TxtDias());
  QTest::keyClick(f.TxtDias(), Qt::Key_Return);
  // Enter follows the order initial department, follow-up department, days, history, and at no
  // point accepts the dialog.
  EXPECT_EQ(QApplication::focusWidget(), f.CmbDepartamento(2));
  EXPECT_FALSE(f.Aceptado());
}

}  // namespace
