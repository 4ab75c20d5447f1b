// The maintenance options window on a database's settings row.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "EjecutorAccionesSQL.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "MensajesGuionados.h"
#include "OpcionesMantenimiento.h"
#include "PruebaConMotor.h"
#include "UbicacionScripts.h"
#include "ui/frmOpcionesMantenimiento.h"

namespace {

// Opens the options window on the settings row of a real database and checks what reaches that
// row. SetUp runs the maintenance script, reads the options and hands them to the window. The
// tests then edit the controls, press a button or close the window, and compare its flags with the
// row read again through leida. Message boxes are answered from a script.
class VentanaOpciones : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check the script would run with no usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
    EjecutorAccionesSQL e(db(), UbicacionScripts::Carpeta());
    int version = -1;
    bool ejecutado = false;
    ASSERT_TRUE(e.EjecutarArchivoScript(UbicacionScripts::Carpeta() + QStringLiteral("schema_50_mantenimiento.cm"), false,
                                        false, version, ejecutado, false, false));
    QSqlDatabase d = db();
    ASSERT_TRUE(opciones_.Leer(d, QStringLiteral("Tienda")));
    f_.SetConexion(db(), opciones_);
    f_.show();
  }

  // Reads into a new object, so the checks see what the database holds and not what the window or
  // opciones_ keeps in memory.
  OpcionesMantenimiento leida() {
    OpcionesMantenimiento o;
    QSqlDatabase d = db();
    o.Leer(d, QStringLiteral("Tienda"));
    return o;
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  OpcionesMantenimiento opciones_;
  frmOpcionesMantenimiento f_;
};

TEST_P(VentanaOpciones, MuestraLoLeidoYSoloGuardarEscribeLaFilaCorregida) {
  EXPECT_EQ(f_.cmbJornada2(0)->currentText(), QStringLiteral("08:00 am"));
  EXPECT_EQ(f_.cmbJornada2(1)->currentText(), QStringLiteral("08:00 pm"));
  EXPECT_EQ(f_.txtDiasPreservar()->text(), QStringLiteral("3"));
  // Both ends of the working day get index 23, an empty span. Saving corrects it by moving the
  // start back, so the row ends up with Desde 22 and Hasta 23.
  f_.cmbJornada2(0)->setCurrentIndex(23);
  f_.cmbJornada2(1)->setCurrentIndex(23);
  f_.txtRuta(2)->setText(QStringLiteral("/respaldos"));
  // Only the third path is filled; compacting moves it to the first box and leaves its old one
  // empty.
  f_.CompactarCarpetas();
  EXPECT_EQ(f_.txtRuta(0)->text(), QStringLiteral("/respaldos"));
  EXPECT_TRUE(f_.txtRuta(2)->text().isEmpty());
  f_.txtDiasPreservar()->setText(QStringLiteral("7"));
  f_.chkApagar()->setChecked(true);
  QTest::mouseClick(f_.bSoloGuardar(), Qt::LeftButton);
  // Cancelado is true even though the row was written, so it does not tell whether anything was
  // saved.
  EXPECT_TRUE(f_.Cancelado);
  EXPECT_FALSE(f_.IniciarMantenimiento);
  EXPECT_FALSE(f_.isVisible());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  const OpcionesMantenimiento o = leida();
  EXPECT_EQ(o.Desde, 22);
  EXPECT_EQ(o.Hasta, 23);
  EXPECT_EQ(o.Dias, 7);
  EXPECT_EQ(o.Carpetas[0], QStringLiteral("/respaldos"));
  EXPECT_TRUE(o.ApagarAlTerminar);
}

TEST_P(VentanaOpciones, IniciarAhoraPreguntaYCancelarNoEscribeNada) {
  f_.txtDiasPreservar()->setText(QStringLiteral("9"));
  // The answer must be queued before the click, which raises the question.
  mensajes_.responder(vb::Cancel);
  QTest::mouseClick(f_.bGuardarEIniciar(), Qt::LeftButton);
  EXPECT_TRUE(f_.isVisible());
  EXPECT_FALSE(f_.IniciarMantenimiento);
  // Still the 3 that SetUp read: refusing the question leaves the row alone as well as the window
  // open.
  EXPECT_EQ(leida().Dias, 3);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  // The mask keeps only the default-button bits of the message style, so the other style flags do
  // not affect the comparison.
  EXPECT_EQ(mensajes_.ultima().estilo & 0xF00, vb::DefaultButton2);

  mensajes_.responder(vb::OK);
  QTest::mouseClick(f_.bGuardarEIniciar(), Qt::LeftButton);
  EXPECT_TRUE(f_.IniciarMantenimiento);
  EXPECT_FALSE(f_.isVisible());
  EXPECT_EQ(leida().Dias, 9);
}

TEST_P(VentanaOpciones, CerrarEsCancelarSinGuardar) {
  f_.txtDiasPreservar()->setText(QStringLiteral("9"));
  f_.close();
  EXPECT_TRUE(f_.Cancelado);
  EXPECT_FALSE(f_.IniciarMantenimiento);
  EXPECT_EQ(leida().Dias, 3);
}

VELMORA_EN_CADA_MOTOR(VentanaOpciones);

}  // namespace
