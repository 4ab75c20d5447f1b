// The window for sending a register's cash movements to bank accounts,
// offscreen: its texts and columns, nothing it could act on, Cancelar and
// the title bar only hiding it, its columns remembered, and the register
// window opening it modally.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "../../caja/DialogosGrabados.h"
#include "../../ventana/FixtureVentanaCaja.h"
#include "AyudaModal.h"
#include "EntornoTemporal.h"
#include "bancos/ui/frmPosteoBancos.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "ui/frmCaja.h"

namespace {

// The plain cases need no database: they build the window directly and check its fixed texts, its
// disabled controls and how it hides and keeps column widths.
class PosteoBancos : public PruebaConEntorno {};

TEST_F(PosteoBancos, MuestraSusTextosYNadaSobreLoQueActuar) {
  frmPosteoBancos f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Enviar movimientos de caja a cuentas bancarias"));
  EXPECT_EQ(f.Label1()->text(), QStringLiteral("Seleccione los movimientos de esta lista:"));
  EXPECT_EQ(f.Label2()->text(), QStringLiteral("Establecer Cuenta Destino:"));
  EXPECT_EQ(f.Command1()->text(), QStringLiteral("Seleccionar &Todo"));
  EXPECT_EQ(f.cbmEstablecer()->text(), QStringLiteral("&Establecer"));
  EXPECT_EQ(f.bGuardar()->text(), QStringLiteral("&Guardar"));
  EXPECT_EQ(f.bCancelar()->text(), QStringLiteral("&Cancelar"));
  QTreeWidget* l = f.lvMovimientos();
  const QStringList columnas{QString::fromUtf8("Código"), "Tipo", QString::fromUtf8("Número"), "Banco", "Importe:", "Cuenta Destino"};
  // Stops here on a wrong count, so the loop below never reads headers that do not match the
  // expected list.
  ASSERT_EQ(l->columnCount(), columnas.size());
  for (int i = 0; i < columnas.size(); ++i) EXPECT_EQ(l->headerItem()->text(i), columnas[i]);
  EXPECT_EQ(l->topLevelItemCount(), 0);
  EXPECT_FALSE(l->isEnabled());
  // The casts give the braced list a single element type, as the controls belong to different
  // widget classes; the object name tells which one failed.
  for (QWidget* w : {static_cast<QWidget*>(f.Command1()), static_cast<QWidget*>(f.cbmEstablecer()),
                     static_cast<QWidget*>(f.bGuardar()), static_cast<QWidget*>(f.cmbCuentaDestino())})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(f.bCancelar()->isEnabled());
  EXPECT_FALSE(f.windowIcon().isNull());
}

TEST_F(PosteoBancos, CancelarEscapeYLaBarraDeTituloSoloLaOcultan) {
  frmPosteoBancos f;
  // One window goes through all three ways out, so each pass also proves that the previous one
  // left it fit to be shown again.
  for (int como = 0; como < 3; ++como) {
    SCOPED_TRACE(como);
    f.show();
    if (como == 0) f.bCancelar()->click();
    if (como == 1) QTest::keyClick(&f, Qt::Key_Escape);
    if (como == 2) f.close();
    EXPECT_FALSE(f.isVisible());
  }
  // Still there, to be shown again.
  f.show();
  EXPECT_TRUE(f.isVisible());
  f.hide();
}

TEST_F(PosteoBancos, LasColumnasSeRecuerdanConElNombreDeLaLista) {
  {
    // The inner block destroys this window before the next is built, so the width of 211 can only
    // come back from stored settings.
    frmPosteoBancos f;
    f.show();
    f.lvMovimientos()->setColumnWidth(3, 211);
    f.bCancelar()->click();
  }
  frmPosteoBancos f;
  f.show();
  EXPECT_EQ(f.lvMovimientos()->columnWidth(3), 211);
  QTreeWidget otra;
  otra.setColumnCount(6);
  // An unrelated tree given the same tag loads the same width, which shows that the tag is the
  // key. Renaming it would lose the widths users have saved.
  otra.setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("lvPosteoBancos01"));
  EXPECT_TRUE(ZelC_ConfiguracionesVentana::CargarListView(&otra));
  EXPECT_EQ(otra.columnWidth(3), 211);
}

class PosteoDesdeLaCaja : public PruebaVentanaCaja {};

TEST_P(PosteoDesdeLaCaja, LaVentanaDeCajaLaAbreModalSobreSi) {
  EntornoTemporal entorno;
  frmCaja caja(&db_, sesion_, std::make_shared<DialogosGrabados>(db_));
  QWidget* dueno = nullptr;
  bool modal = false;
  // Registered before the call below, which blocks while the modal window is up; the click on
  // Cancelar is what lets it return. Owner and modality are copied out because the window is gone
  // afterwards.
  auto ayuda = alAbrir<frmPosteoBancos>([&](frmPosteoBancos* f) {
    dueno = f->parentWidget();
    modal = f->isModal();
    f->bCancelar()->click();
  });
  // True is expected even though the window was left through Cancelar.
  EXPECT_TRUE(caja.PosteoBancosOK());
  EXPECT_EQ(dueno, &caja);
  EXPECT_TRUE(modal);
  // Cancelar only hides the window, so the opener has to destroy it; otherwise each opening would
  // leave another hidden child under the register window.
  EXPECT_EQ(caja.findChild<frmPosteoBancos*>(), nullptr) << "the window outlived its showing";
}

VELMORA_EN_CADA_MOTOR(PosteoDesdeLaCaja);

}  // namespace
