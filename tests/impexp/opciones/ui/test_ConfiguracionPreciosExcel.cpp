// The workbook category of the options window once the price-list import is
// installed on it: where the template is looked for, the template button
// without one, and the import without a session.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "AyudaOpciones.h"
#include "MensajesGuionados.h"
#include "clsImpExp.h"
#include "opciones/clsOpcionManager.h"
#include "ui/ConfiguracionPreciosExcel.h"
#include "ui/frmOpciones.h"

using impexp::ConfiguracionPreciosExcel;
using impexp::frmOpciones;

namespace {
class OpcionesPreciosExcel : public PruebaOpciones {
 protected:
  OpcionesPreciosExcel() : opciones(zel), impexp(opciones, QDate(2026, 3, 5), QStringLiteral("/datos")) {}
  clsOpcionManager opciones;
  clsImpExp impexp;
  MensajesGuionados mensajes;
  // The program's shared data holds no template either.
  QTemporaryDir compartidos;
  void SetUp() override {
    PruebaOpciones::SetUp();
    qputenv("XDG_DATA_DIRS", compartidos.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", compartidos.path().toLocal8Bit());
    // Nor does the folder taken for the program's own.
    ConfiguracionPreciosExcel::UsarCarpetaPrograma(QDir(compartidos.path()).filePath(QStringLiteral("bin")));
  }
  void TearDown() override {
    ConfiguracionPreciosExcel::UsarCarpetaPrograma(QString());
    PruebaOpciones::TearDown();
  }
};

TEST_F(OpcionesPreciosExcel, LaPlantillaSeBuscaEnLaCarpetaDeDatos) {
  QTemporaryDir datos;
  EXPECT_TRUE(ConfiguracionPreciosExcel::RutaPlantilla(datos.path()).isEmpty());
  ASSERT_TRUE(QDir(datos.path()).mkpath(QStringLiteral("PlantillasImpresion/Excel")));
  const QString ruta = QDir(datos.path()).filePath(QStringLiteral("PlantillasImpresion/Excel/FormatoMigracion001.xlsx"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(ConfiguracionPreciosExcel::RutaPlantilla(datos.path()), ruta);
}

TEST_F(OpcionesPreciosExcel, SinCopiaEnLosDatosSeUsaLaDeJuntoAlPrograma) {
  QTemporaryDir datos;
  QTemporaryDir instalacion;
  ASSERT_TRUE(QDir(instalacion.path()).mkpath(QStringLiteral("bin")));
  ASSERT_TRUE(QDir(instalacion.path()).mkpath(QStringLiteral("share/velmora/PlantillasImpresion/Excel")));
  const QString ruta = QDir(instalacion.path())
                           .filePath(QStringLiteral("share/velmora/PlantillasImpresion/Excel/FormatoMigracion001.xlsx"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  ConfiguracionPreciosExcel::UsarCarpetaPrograma(QDir(instalacion.path()).filePath(QStringLiteral("bin")));
  EXPECT_EQ(ConfiguracionPreciosExcel::RutaPlantilla(datos.path()), QDir::cleanPath(ruta));
}

TEST_F(OpcionesPreciosExcel, SinSesionNadaSeImportaNiSeEscribe) {
  frmOpciones v(impexp);
  ConfiguracionPreciosExcel::Aplicar(v);
  v.Cargar();
  v.setCategoriaActual(5);
  // Without a template found the button says so; without a session nothing
  // is written either way.
  auto* boton = v.findChild<QPushButton*>(QStringLiteral("cmdAbrirPlantilla"));
  ASSERT_NE(boton, nullptr);
  boton->click();
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("No se encuentra el archivo de plantilla")));
  mensajes.limpiar();
  QTemporaryDir dir;
  const QString libro = dir.filePath(QStringLiteral("lista.xlsx"));
  QFile f(libro);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  f.close();
  v.EstablecerElegirArchivo([&libro](const QString&, const QString&) { return libro; });
  const frmOpciones::Resultado r = v.ImpExp(false);
  EXPECT_FALSE(r.exito);
  EXPECT_EQ(r.error, QStringLiteral("No hay una sesión abierta"));
}
}  // namespace
