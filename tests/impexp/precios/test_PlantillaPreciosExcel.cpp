// The price-list workbook the template button writes, on each engine: with
// and without the current items, codes as texts, prices with their tax, a
// desktop without a program for it; and the template shipped with the
// program, which is the same workbook without rows.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "LectorXlsx.h"
#include "PruebaPreciosExcel.h"
#include "importar/PlantillaPreciosExcel.h"
#include "importar/clsIE_PreciosExcel.h"

namespace {

class PlantillaPreciosExcelPrueba : public PruebaPreciosExcel {
 protected:
  void SetUp() override {
    PruebaPreciosExcel::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    clsIE_PreciosExcel::EstablecerAbrirDocumento([this](const QString& ruta) {
      abiertos_ << ruta;
      return abrir_;
    });
  }
  void TearDown() override {
    clsIE_PreciosExcel::EstablecerAbrirDocumento([](const QString&) { return false; });
    PruebaPreciosExcel::TearDown();
  }
  QStringList abiertos_;
  bool abrir_ = true;
  QTemporaryDir datos_;
};

TEST_P(PlantillaPreciosExcelPrueba, ConLosDatosActuales) {
  existente(QStringLiteral("E1"), "10", "100");
  existente(QStringLiteral("E2"), "7.5", "50", 0, true);
  existente(QStringLiteral("E3"), "1", "10", 1);
  sql("DELETE FROM Precios WHERE idItem = 'E3'");
  existente(QStringLiteral("0012"), "3", "10");
  mensajes_.responder(vb::Yes);
  clsIE_PreciosExcel importador(cdb_, entorno());
  ASSERT_TRUE(importador.AbrirPlantilla(QString(), datos_.path()));
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("¿Desea incluir los datos?"));
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Question | vb::YesNo | vb::DefaultButton2);
  ASSERT_EQ(abiertos_.size(), 1);
  EXPECT_TRUE(abiertos_[0].startsWith(QDir(datos_.path()).filePath(QStringLiteral("Exportar/FormatoMigracion001 "))));
  LectorXlsx libro(abiertos_[0]);
  ASSERT_TRUE(libro.ok());
  EXPECT_EQ(libro.celda(QStringLiteral("A4")).valor, QStringLiteral("Código"));
  // By department, brand and code: a code of digits stays a text.
  EXPECT_TRUE(libro.celda(QStringLiteral("A5")).esTexto());
  EXPECT_EQ(libro.celda(QStringLiteral("A5")).valor, QStringLiteral("0012"));
  EXPECT_EQ(libro.celda(QStringLiteral("F5")).valor.toDouble(), 11.2);
  EXPECT_EQ(libro.celda(QStringLiteral("A6")).valor, QStringLiteral("E1"));
  EXPECT_EQ(libro.celda(QStringLiteral("B6")).valor, QStringLiteral("ITEM E1"));
  EXPECT_EQ(libro.celda(QStringLiteral("D6")).valor, QStringLiteral("DEF"));
  EXPECT_EQ(libro.celda(QStringLiteral("E6")).valor.toDouble(), 10);
  EXPECT_EQ(libro.celda(QStringLiteral("F6")).valor.toDouble(), 112);
  EXPECT_EQ(libro.celda(QStringLiteral("E7")).valor.toDouble(), 7.5);
  EXPECT_EQ(libro.celda(QStringLiteral("F7")).valor.toDouble(), 50);  // exempt: as stored
  EXPECT_EQ(libro.celda(QStringLiteral("A8")).valor, QStringLiteral("E3"));
  EXPECT_FALSE(libro.celda(QStringLiteral("F8")).existe);             // no price
  EXPECT_FALSE(libro.celda(QStringLiteral("A9")).existe);
}

TEST_P(PlantillaPreciosExcelPrueba, SinDatosYSinProgramaParaAbrirlo) {
  existente(QStringLiteral("E1"), "10", "100");
  mensajes_.responder(vb::No);
  clsIE_PreciosExcel importador(cdb_, entorno());
  ASSERT_TRUE(importador.AbrirPlantilla(QString(), datos_.path()));
  ASSERT_EQ(abiertos_.size(), 1);
  LectorXlsx libro(abiertos_[0]);
  ASSERT_TRUE(libro.ok());
  EXPECT_FALSE(libro.celda(QStringLiteral("A5")).existe);
  // Nothing to open it with: the user is told where the file is.
  abrir_ = false;
  mensajes_.responder(vb::No);
  EXPECT_FALSE(importador.AbrirPlantilla(QString(), datos_.path()));
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("no hay un programa para abrirlo")));
}

TEST(PlantillaDistribuida, EsElLibroSinFilas) {
  QTemporaryDir dir;
  const QString nueva = dir.filePath(QStringLiteral("nueva.xlsx"));
  ASSERT_TRUE(PlantillaPreciosExcel::Escribir(nueva, {}));
  LectorXlsx escrita(nueva);
  LectorXlsx distribuida(QStringLiteral(PLANTILLA_PRECIOS_EXCEL));
  ASSERT_TRUE(escrita.ok());
  ASSERT_TRUE(distribuida.ok());
  for (int fila = 1; fila <= 5; ++fila)
    for (char col = 'A'; col <= 'M'; ++col) {
      const QString ref = QString(QLatin1Char(col)) + QString::number(fila);
      SCOPED_TRACE(ref.toStdString());
      EXPECT_EQ(distribuida.celda(ref).valor, escrita.celda(ref).valor);
      EXPECT_EQ(distribuida.celda(ref).existe, escrita.celda(ref).existe);
    }
  EXPECT_EQ(distribuida.celda(QStringLiteral("F4")).valor, QStringLiteral("Precio (con impuesto)"));
  // A path that cannot be written reports why and leaves nothing.
  QString error;
  EXPECT_FALSE(PlantillaPreciosExcel::Escribir(dir.filePath(QStringLiteral("no/existe/x.xlsx")), {}, &error));
  EXPECT_FALSE(error.isEmpty());
}

VELMORA_EN_CADA_MOTOR(PlantillaPreciosExcelPrueba);
}  // namespace
