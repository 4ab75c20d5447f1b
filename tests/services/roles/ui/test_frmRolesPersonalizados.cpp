// The personal role terms card: rows always go to the person loaded, even
// with another code typed in the box meanwhile; percentages listed times
// 100 with the fixed column blank; an amount of zero refused with nothing
// written; without the edit right the list is only shown.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "../PruebaRoles.h"
#include "EntornoTemporal.h"
#include "ServiciosFichas.h"
#include "nucleo/Core.h"
#include "personal/AlmacenRolesPersonal.h"
#include "personal/ui/frmRolesPersonalizados.h"

namespace {

using C = frmRolesPersonalizados::Columna;

class FichaRolesPersonalizados : public PruebaRoles {
 protected:
  void SetUp() override {
    PruebaRoles::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&estacion_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaRoles::TearDown();
  }
  std::unique_ptr<frmRolesPersonalizados> abrir(const char* persona = "P1") {
    auto f = std::make_unique<frmRolesPersonalizados>();
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->LlenarCodigo();
    f->cmbCodigo()->setFocus();
    QTest::keyClicks(f->cmbCodigo(), QString::fromLatin1(persona));
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    return f;
  }
  bool hubo(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }
  EntornoTemporal entorno_;
};

TEST_P(FichaRolesPersonalizados, LosRenglonesVanALaPersonaCargada) {
  auto f = abrir();
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->txtDescripcion()->text(), "ANA PEREZ");
  EXPECT_EQ(f->PersonaCargada(), "P1");
  ASSERT_TRUE(f->pbNuevo()->isVisible());
  // Another code stands in the box, not loaded.
  f->cmbCodigo()->setEditText(QStringLiteral("P3"));
  f->cmbRol()->setCurrentText(QStringLiteral("JEFE"));
  f->cmbParticipacion()->setCurrentIndex(AlmacenRolesPersonal::kPorcentaje);
  f->txtMonto()->setText(QStringLiteral("15"));
  f->txtDeducirTDC()->setText(QStringLiteral("5"));
  QTest::mouseClick(f->bNuevo(), Qt::LeftButton);
  EXPECT_EQ(rolesGuardados(), QStringList{"JEFE|P1|1|0.1500|0.0500"});
  ASSERT_EQ(f->lvRoles()->topLevelItemCount(), 1);
  const QTreeWidgetItem* it = f->lvRoles()->topLevelItem(0);
  EXPECT_EQ(it->data(0, Qt::UserRole).toString(), "_JEFE");
  EXPECT_EQ(it->text(C::cMontoFijo).trimmed(), QString());
  EXPECT_TRUE(it->text(C::cPorcentaje).trimmed().startsWith(QLatin1String("15"))) << it->text(C::cPorcentaje).toStdString();
  EXPECT_EQ(f->lblTotal()->text(), "Total Items: 1");
  // The role given is no longer offered; the boxes are back to 0.
  EXPECT_EQ(f->cmbRol()->findText(QStringLiteral("JEFE")), -1);
  EXPECT_EQ(f->txtMonto()->text(), "0");

  // Deleting also goes to the person loaded.
  f->lvRoles()->setCurrentItem(f->lvRoles()->topLevelItem(0));
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bElim(), Qt::LeftButton);
  EXPECT_TRUE(rolesGuardados().isEmpty());
  EXPECT_EQ(f->lvRoles()->topLevelItemCount(), 0);
  EXPECT_EQ(f->lblTotal()->text(), "Total Items: 0");
}

TEST_P(FichaRolesPersonalizados, UnMontoEnCeroOSinRolNoGuardaNada) {
  auto f = abrir();
  f->cmbRol()->setCurrentText(QStringLiteral("AYUD"));
  f->txtMonto()->setText(QStringLiteral("0"));
  QTest::mouseClick(f->bNuevo(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Favor especifique un monto mayor que cero")));
  f->cmbRol()->setCurrentIndex(-1);
  f->txtMonto()->setText(QStringLiteral("20"));
  QTest::mouseClick(f->bNuevo(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Favor seleccione un rol disponible")));
  EXPECT_TRUE(rolesGuardados().isEmpty());
}

TEST_P(FichaRolesPersonalizados, SinElDerechoDeCambioSoloSeMuestra) {
  sql("INSERT INTO RolesServicioPersonal (idRol, idPersonal, ModoParticipacion, Monto, DeducirTDC) VALUES "
      "('JEFE', 'P1', 0, 20, 0)");
  seguridad_->negados.insert(frmRolesPersonalizados::kPermiso + 1);
  auto f = abrir();
  ASSERT_TRUE(f->PermisoOK());
  EXPECT_FALSE(f->PermitirEdicion());
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(f->lvRoles()->isVisible());
  EXPECT_EQ(f->lvRoles()->topLevelItemCount(), 1);
  EXPECT_FALSE(f->pbNuevo()->isVisible());
  EXPECT_FALSE(f->bNuevo()->isEnabled());
  EXPECT_FALSE(f->bElim()->isEnabled());
  EXPECT_FALSE(f->bAbrirRol()->isEnabled());
  // Even when called, nothing changes.
  f->cmbRol()->setCurrentText(QStringLiteral("AYUD"));
  f->txtMonto()->setText(QStringLiteral("5"));
  f->bNuevo_Click();
  f->lvRoles()->setCurrentItem(f->lvRoles()->topLevelItem(0));
  mensajes_.responder(vb::Yes);
  f->bElim_Click();
  EXPECT_TRUE(hubo(QStringLiteral("No se permite eliminar")));
  EXPECT_EQ(rolesGuardados(), QStringList{"JEFE|P1|0|20.0000|0.0000"});
}

TEST_P(FichaRolesPersonalizados, UnaPersonaOcultaSeCargaPorSuCodigo) {
  auto f = abrir("P2");
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->txtDescripcion()->text(), "LUIS OCULTO");
  EXPECT_EQ(f->cmbCodigo()->findText(QStringLiteral("P2")), -1);
}

// The cards the window opens, recorded; `alAbrir` plays what the user does
// in the card opened.
class FichasAnotadas : public ServiciosFichas {
 public:
  QList<PeticionFicha> peticiones;
  std::function<void()> alAbrir;
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
    peticiones << p;
    if (alAbrir) alAbrir();
    return true;
  }
};

TEST_P(FichaRolesPersonalizados, LaFichaDeRolesOfreceLosNuevosYLaSeleccionSeConserva) {
  auto fichas = std::make_shared<FichasAnotadas>();
  RegistroServicios::Instalar<ServiciosFichas>(fichas);
  sql("INSERT INTO RolesServicioPersonal (idRol, idPersonal, ModoParticipacion, Monto, DeducirTDC) VALUES "
      "('JEFE', 'P1', 0, 20, 0)");
  auto f = abrir();
  ASSERT_EQ(f->lvRoles()->topLevelItemCount(), 1);
  f->lvRoles()->setCurrentItem(f->lvRoles()->topLevelItem(0));
  f->cmbRol()->setCurrentText(QStringLiteral("AYUD"));
  // In the role card the user adds a role.
  fichas->alAbrir = [this] { sql("INSERT INTO RolesServicio (idRol, Descripcion) VALUES ('TEC', 'TECNICO')"); };
  QTest::mouseClick(f->bAbrirRol(), Qt::LeftButton);
  ASSERT_EQ(fichas->peticiones.size(), 1);
  EXPECT_EQ(fichas->peticiones[0].numero, frmRolesPersonalizados::kFichaRoles);
  EXPECT_EQ(fichas->peticiones[0].clave, "AYUD");
  EXPECT_NE(f->cmbRol()->findText(QStringLiteral("TEC")), -1);
  // A row added keeps the selected one selected.
  f->cmbRol()->setCurrentText(QStringLiteral("TEC"));
  f->txtMonto()->setText(QStringLiteral("3"));
  QTest::mouseClick(f->bNuevo(), Qt::LeftButton);
  ASSERT_EQ(f->lvRoles()->topLevelItemCount(), 2);
  ASSERT_NE(f->lvRoles()->currentItem(), nullptr);
  EXPECT_EQ(f->lvRoles()->currentItem()->text(C::cCodigo), "JEFE");
  // Escape in the list goes back to the code box, no person loaded any
  // more; the Cancel button itself hides the window.
  f->lvRoles()->setFocus();
  QTest::keyClick(f->lvRoles(), Qt::Key_Escape);
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_TRUE(f->PersonaCargada().isEmpty());
  EXPECT_TRUE(f->isVisible());
  QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  RegistroServicios::Retirar<ServiciosFichas>();
}

}  // namespace

VELMORA_EN_CADA_MOTOR(FichaRolesPersonalizados);
