// The item selection dialog: its lists and defaults, the selection it hands
// its caller, the code lists of a large catalogue read a page at a time, and
// the dialog left with only "&Cancelar" when a list cannot be read.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "PruebaItems.h"
#include "clsSentenciaPreparada.h"
#include "items/ui/frmQueryItems.h"
#include "listas/ModeloListaPerezosa.h"
#include "listas/ui/ListasLargas.h"

namespace {

class DialogoQueryItems : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The warehouses and prices belong to other areas; the dialog's own
    // database gets them when this build's scripts do not make them.
    if (!db_.ExisteTabla(QStringLiteral("Depositos")))
      sql(QStringLiteral("CREATE TABLE Depositos (Inv VARCHAR(12) NOT NULL, idDeposito VARCHAR(12) NOT NULL, "
                         "PRIMARY KEY (Inv, idDeposito))"));
    if (!db_.ExisteTabla(QStringLiteral("Precios")))
      sql(QStringLiteral("CREATE TABLE Precios (idItem VARCHAR(20) NOT NULL, idUnidad VARCHAR(12) NOT NULL, "
                         "idLista VARCHAR(12) NOT NULL, Precio DECIMAL(19,4) NOT NULL DEFAULT 0, "
                         "Exento INT NOT NULL DEFAULT 0)"));
  }
  QStringList codigos(const QString& texto) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(texto)) << texto.toStdString();
    QStringList r;
    while (q.next()) r << q.value(QStringLiteral("Codigo")).toString();
    r.sort();
    return r;
  }
};

TEST_P(DialogoQueryItems, ListasPorDefectoYSeleccion) {
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito) VALUES ('DEF', 'D1')"));
  for (const char* c : {"A", "B", "C"}) {
    item(QString::fromLatin1(c), 0, *c == 'B', *c == 'C');
    unidad(QString::fromLatin1(c), QStringLiteral("DEF"), true);
  }
  frmQueryItems d(db_);
  EXPECT_TRUE(d.bAceptar()->isEnabled());
  EXPECT_EQ(d.cmbCodigoDesde()->currentText(), QStringLiteral("A"));
  // The shipped "DEF" item is the last one read.
  EXPECT_EQ(d.cmbCodigoHasta()->currentIndex(), d.cmbCodigoHasta()->count() - 1);
  EXPECT_EQ(d.cmbCodigoHasta()->currentText(), QStringLiteral("DEF"));
  EXPECT_EQ(d.cmbCodigoHasta()->count(), d.cmbCodigoDesde()->count());
  EXPECT_EQ(d.cmbDeposito()->itemText(0), QStringLiteral("(Todos)"));
  EXPECT_EQ(d.cmbMarca()->currentText(), QStringLiteral("(Todas)"));
  EXPECT_EQ(d.cmbDepartamento()->currentText(), QStringLiteral("(Todos)"));
  // Nothing chosen: hidden items too.
  const QStringList todos = codigos(d.CadenaSQL(true, false));
  EXPECT_TRUE(todos.contains(QStringLiteral("C")));
  EXPECT_TRUE(todos.contains(QStringLiteral("A")));
  d.chk(0)->setChecked(true);
  EXPECT_EQ(codigos(d.CadenaSQL(true, false)), QStringList{QStringLiteral("B")});
  d.bAceptar_Click();
  EXPECT_TRUE(d.Aceptado());
  EXPECT_FALSE(d.isVisible());
}

TEST_P(DialogoQueryItems, UnCatalogoGrandeNoSeLeeEnteroYUnCodigoTecleadoSeEncuentra) {
  constexpr int kItems = 5000;
  ASSERT_TRUE(db_.vBeginTrans());
  auto insertar = db_.Preparar(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, ?)"));
  auto unidades =
      db_.Preparar(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES (?, 'DEF', 1)"));
  ASSERT_TRUE(insertar && unidades);
  for (int i = 0; i < kItems; ++i) {
    const QString codigo = QStringLiteral("I%1").arg(i, 5, 10, QLatin1Char('0'));
    ASSERT_TRUE(insertar->Ejecutar({codigo, QStringLiteral("n")}));
    ASSERT_TRUE(unidades->Ejecutar({codigo}));
  }
  insertar.reset();
  unidades.reset();
  ASSERT_TRUE(db_.vCommitTrans());

  frmQueryItems d(db_);
  ASSERT_TRUE(d.bAceptar()->isEnabled());
  for (QComboBox* c : {d.cmbCodigoDesde(), d.cmbCodigoHasta()}) {
    SCOPED_TRACE(c->objectName().toStdString());
    const ModeloListaPerezosa* lista = ListasLargas::ModeloDe(c);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(c->count(), kItems + 1);  // and the shipped "DEF"
    EXPECT_LE(lista->PaginasLeidas(), 2);
  }
  EXPECT_EQ(d.cmbCodigoDesde()->currentText(), QStringLiteral("DEF"));
  EXPECT_EQ(d.cmbCodigoHasta()->currentText(), QStringLiteral("I04999"));

  // Keys typed on the closed boxes find the codes in the table.
  QTest::keyClicks(d.cmbCodigoDesde(), QStringLiteral("I04321"));
  QTest::keyClicks(d.cmbCodigoHasta(), QStringLiteral("i04325"));
  EXPECT_EQ(d.cmbCodigoDesde()->currentText(), QStringLiteral("I04321"));
  EXPECT_EQ(d.cmbCodigoHasta()->currentText(), QStringLiteral("I04325"));
  EXPECT_EQ(d.cmbCodigoDesde()->findText(QStringLiteral("I00007")), 8);
  EXPECT_EQ(codigos(d.CadenaSQL(true, false)),
            QStringList({"I04321", "I04322", "I04323", "I04324", "I04325"}));
  // A handful of the 51 pages each.
  for (QComboBox* c : {d.cmbCodigoDesde(), d.cmbCodigoHasta()})
    EXPECT_LE(ListasLargas::ModeloDe(c)->PaginasLeidas(), 10) << c->objectName().toStdString();
}

// A database of its own with the items and nothing else the dialog reads, so
// the warehouses cannot be listed.
class DialogoQueryItemsSinListas : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Items (idItem VARCHAR(20) NOT NULL PRIMARY KEY)")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Items (idItem) VALUES ('A')")));
    db_.Conexion(db());
  }
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  clsDB db_;
};

TEST_P(DialogoQueryItemsSinListas, SoloQuedaCancelar) {
  frmQueryItems d(db_);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Error al intentar solicitar los datos del reporte"));
  EXPECT_FALSE(d.bAceptar()->isEnabled());
  EXPECT_FALSE(d.bVer()->isEnabled());
  EXPECT_FALSE(d.Picture1()->isVisibleTo(&d));
  EXPECT_TRUE(d.bCancelar()->isEnabled());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DialogoQueryItems);
VELMORA_EN_CADA_MOTOR(DialogoQueryItemsSinListas);
