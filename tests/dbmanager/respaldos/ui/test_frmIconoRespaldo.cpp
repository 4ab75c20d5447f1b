// The window that writes a backup command file: what the user types is
// stored without blanks and in lower case, the connection by its name and
// catalogue, and nothing is written until the entries are valid.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ArchivoComandoRespaldo.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "MensajesGuionados.h"
#include "ui/frmIconoRespaldo.h"

class VentanaIcono : public PruebaConEntorno {
 protected:
  void SetUp() override {
    auto& lista = EstadoDBCnxManager::actual().Conexiones.Lista;
    for (const char* cat : {"tienda_a", "tienda_b"}) {
      typeConexion c;
      c.Nombre = QStringLiteral("Tienda");
      c.Catalogo = QString::fromLatin1(cat);
      lista << c;
    }
  }
  void TearDown() override { EstadoDBCnxManager::actual().Conexiones.Lista.clear(); }
  MensajesGuionados mensajes;
};

TEST_F(VentanaIcono, WritesWhatWasTypedOnceItIsValid) {
  const QString comando = entorno.ruta(QStringLiteral("Respaldo tienda"));
  const QString zip = entorno.ruta(QStringLiteral("r.zip"));
  QStringList titulos;
  frmIconoRespaldo f;
  f.EstablecerDialogoGuardar([&](const QString& titulo, const QString&, const QString&) {
    titulos << titulo;
    return titulos.size() == 1 ? zip : comando;
  });
  f.cmbTipoIcono()->setCurrentIndex(1);
  QTest::mouseClick(f.bAbrirArchivo(), Qt::LeftButton);
  EXPECT_EQ(f.ArchivoRespaldo(), zip);
  f.liConexiones()->setCurrentRow(1);
  f.txtUserName()->setText(QStringLiteral(" Ana Maria "));
  f.txtPassword(0)->setText(QStringLiteral("Cla ve"));
  f.txtPassword(1)->setText(QStringLiteral("cla ve"));
  f.chk(1)->setChecked(true);

  // The passwords compare before lower-casing: these differ.
  mensajes.responder(vb::OK);
  EXPECT_FALSE(f.Aceptar());
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_FALSE(QFileInfo::exists(comando));
  EXPECT_EQ(f.txtUserName()->text(), QStringLiteral("AnaMaria"));

  f.txtPassword(1)->setText(QStringLiteral("Cla ve"));
  mensajes.limpiar();
  mensajes.responder(vb::OK);
  ASSERT_TRUE(f.Aceptar());
  EXPECT_EQ(titulos.last(), QStringLiteral("Guardar Acceso Directo"));
  // Written under the name given, no extension added.
  const auto a = ArchivoComandoRespaldo::Leer(comando);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->tipo, 1);
  EXPECT_EQ(a->archivo, zip);
  EXPECT_EQ(a->usuario, QStringLiteral("anamaria"));
  EXPECT_EQ(a->password, QStringLiteral("clave"));
  EXPECT_EQ(a->nombreConexion, QStringLiteral("Tienda"));
  EXPECT_EQ(a->catalogo, QStringLiteral("tienda_b"));
  EXPECT_EQ(a->posicion, 2);
  EXPECT_FALSE(a->avisarOK);
  EXPECT_TRUE(a->avisarError);
}
