// The groups card opens on its own table and rights and stores a group.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "ServicioPrestado.h"
#include "PruebaSeguridad.h"
#include "nucleo/Core.h"
#include "seguridad/ui/frmGrupos.h"

namespace {

class FichaGruposPrueba : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_->Instalar();
    UsuarioActual::establecer(QStringLiteral("DEF"));
    Core::EstablecerAplicacion(&db_, nullptr);
    grupo(QStringLiteral("CAJA"));
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaSeguridad::TearDown();
  }
};

TEST_P(FichaGruposPrueba, SeAbreSobreSuTablaYGuardaElGrupo) {
  frmGrupos f;
  EXPECT_EQ(f.definicion().Tabla, QStringLiteral("Grupos"));
  EXPECT_EQ(f.vNombreCC().value_or(QString()), QStringLiteral("idGrupo"));
  ASSERT_TRUE(f.LlenarCodigo());
  EXPECT_NE(f.cmbCodigo()->findText(QStringLiteral("CAJA")), -1);
  f.cmbCodigo()->setEditText(QStringLiteral("CAJA"));
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("CAJA");
  ASSERT_TRUE(f.Local_LlenarForm(a));
  f.txtDescripcion()->setText(QStringLiteral("cajeros"));
  f.bGuardar_Click();
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Grupos WHERE idGrupo='CAJA'")).toString(),
            QStringLiteral("CAJEROS"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(FichaGruposPrueba);
