// The provider settings window under QTest, on each engine: a stored
// password never shown, typing and saving, the balloon on different
// passwords, the check marks that only show stored rows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "EmpresasCFDIDePrueba.h"
#include "MensajesGuionados.h"
#include "PACDePrueba.h"
#include "cfdi/MotorTimbrado.h"
#include "cfdi/ui/frmCFDIOpcionesPAC.h"

namespace {

// Drives the real window with key and mouse events and compares its boxes with the rows of MXPAC.
// The window works for company MX1 over the test catalogue, and no request goes out to a provider.
class frmCFDIOpcionesPACPrueba : public EmpresasCFDIDePrueba {
 protected:
  std::unique_ptr<frmCFDIOpcionesPAC> Ventana() {
    // The window takes ownership of the engine and of the store of provider settings, so each call
    // gives a window that has read the rows afresh. Rows a test needs must exist before it.
    auto v = std::make_unique<frmCFDIOpcionesPAC>(
        std::make_unique<MotorTimbrado>(*CatalogoProveedoresTimbrado::Leer(cfdi_prueba::CatalogoDePrueba())),
        std::make_unique<ProveedoresTimbradoCompania>(db_, QStringLiteral("MX1"), QStringLiteral("S1"),
                                                      [] { return true; }));
    // EXPECT and not ASSERT, because googletest allows ASSERT only in functions that return void.
    EXPECT_TRUE(v->Local_PrepararForm());
    v->show();
    return v;
  }
  void Escribir(QLineEdit* caja, const QString& texto) {
    // Selecting first makes the typed text replace the old one. Real key events also emit
    // textEdited, which setText does not.
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, texto);
  }
  QVariant Campo(qint32 idPAC, const QString& columna) {
    // A column name cannot be bound as a parameter, so it is joined into the text; callers pass
    // literals.
    return Valor(QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM MXPAC WHERE idPAC = ?"), {idPAC});
  }
  MensajesGuionados mensajes_;
};

TEST_P(frmCFDIOpcionesPACPrueba, LaClaveGuardadaNoSeMuestraYSeCambiaSoloAlEscribirla) {
  PAC(QStringLiteral("MX1"), 2, true, 12, QStringLiteral("usuario"), SecretosInstalacion::sellar(QStringLiteral("s3creta")));
  auto v = Ventana();
  ASSERT_EQ(v->liPAC->count(), 3);
  // Rows follow the provider numbers from 1: item 0 is provider 1, without a stored row, and item
  // 1 is provider 2.
  EXPECT_EQ(v->liPAC->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(v->liPAC->item(1)->checkState(), Qt::Checked);
  v->MostrarPAC(2);
  EXPECT_TRUE(v->pbDatos->isVisible());
  EXPECT_TRUE(v->lblDescripcion->text().startsWith(QStringLiteral("PAC Seleccionado: Dos")));
  EXPECT_EQ(v->txtDatos[0]->text(), QStringLiteral("usuario"));
  EXPECT_TRUE(v->txtDatos[1]->text().isEmpty());
  EXPECT_TRUE(v->txtDatos[2]->text().isEmpty());
  EXPECT_FALSE(v->txtDatos[1]->placeholderText().isEmpty());
  EXPECT_TRUE(v->txtDatos[3]->isEnabled());   // Dos asks for the subscriber RFC
  EXPECT_FALSE(v->txtDatos[4]->isEnabled());  // not for RFC TI
  // A weight outside 0..9 shows as "5 (Normal)" and stays stored as it was.
  EXPECT_EQ(v->cmbPreferencia->currentIndex(), 4);

  // Only the user changes. The empty password boxes mean "leave it", and the 12 survives because
  // the weight was not touched either.
  Escribir(v->txtDatos[0], QStringLiteral("otro"));
  QTest::mouseClick(v->bGuardar, Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
  EXPECT_EQ(Campo(2, QStringLiteral("Usuario")).toString(), QStringLiteral("otro"));
  EXPECT_EQ(Campo(2, QStringLiteral("Peso")).toInt(), 12);
  // The column holds the sealed text, so it is opened before comparing.
  EXPECT_EQ(ProveedoresTimbradoCompania::AbrirClave(Campo(2, QStringLiteral("Clave")).toString()),
            QStringLiteral("s3creta"));

  Escribir(v->txtDatos[1], QStringLiteral("nueva"));
  Escribir(v->txtDatos[2], QStringLiteral("nueva"));
  QTest::mouseClick(v->bGuardar, Qt::LeftButton);
  EXPECT_EQ(ProveedoresTimbradoCompania::AbrirClave(Campo(2, QStringLiteral("Clave")).toString()),
            QStringLiteral("nueva"));
  // After saving the boxes hold nothing again.
  EXPECT_TRUE(v->txtDatos[1]->text().isEmpty());
}

// Edits to several providers wait in the window until they are saved together. One mismatch, even
// in a provider not on display, holds back the rest.
TEST_P(frmCFDIOpcionesPACPrueba, ClavesDistintasMuestranElBalonYNoGuardan) {
  auto v = Ventana();
  v->MostrarPAC(1);
  QTest::mouseClick(v->chkUsar, Qt::LeftButton);
  v->cmbPreferencia->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
  // test sends it.
  emit v->cmbPreferencia->activated(0);
  v->MostrarPAC(3);
  Escribir(v->txtDatos[2], QStringLiteral("solo aqui"));
  // Going back to provider 1 hides the mismatch of provider 3; saving has to bring 3 back to the
  // front.
  v->MostrarPAC(1);
  QTest::mouseClick(v->bGuardar, Qt::LeftButton);
  EXPECT_EQ(v->PACMostrado(), 3);
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Las contraseñas introducidas no coinciden")))
      << QToolTip::text().toStdString();
  // Not even the valid changes to provider 1 were written.
  EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM MXPAC")), 0);
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // Fixed, everything changed is stored together.
  Escribir(v->txtDatos[1], QStringLiteral("solo aqui"));
  QTest::mouseClick(v->bGuardar, Qt::LeftButton);
  EXPECT_EQ(Campo(1, QStringLiteral("Activo")).toInt(), 1);
  EXPECT_EQ(Campo(1, QStringLiteral("Peso")).toInt(), 0);
  EXPECT_EQ(ProveedoresTimbradoCompania::AbrirClave(Campo(3, QStringLiteral("Clave")).toString()),
            QStringLiteral("solo aqui"));
  // The list now marks the two stored providers.
  EXPECT_EQ(v->liPAC->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(v->liPAC->item(2)->checkState(), Qt::Checked);
}

TEST_P(frmCFDIOpcionesPACPrueba, LasMarcasDeLaListaNoSeCambianAMano) {
  auto v = Ventana();
  // No row is stored, so the right state is unchecked, and the window has to undo the change at
  // once.
  v->liPAC->item(0)->setCheckState(Qt::Checked);
  EXPECT_EQ(v->liPAC->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM MXPAC")), 0);
}

// Without this the TEST_P cases above would have no engine to run on.
VELMORA_EN_CADA_MOTOR(frmCFDIOpcionesPACPrueba);

}  // namespace
