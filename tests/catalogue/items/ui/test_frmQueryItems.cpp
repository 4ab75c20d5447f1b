// The item selection dialog: its lists and defaults, the selection it hands
// its caller, and the dialog left with only "&Cancelar" when a list cannot
// be read.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSqlQuery>

#include "PruebaItems.h"
#include "items/ui/frmQueryItems.h"

namespace {

class DialogoQueryItems : public PruebaItems {
 protected:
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
  if (!db_.ExisteTabla(QStringLiteral("Depositos")))
    sql(QStringLiteral("CREATE TABLE Depositos (idDeposito VARCHAR(12) NOT NULL PRIMARY KEY)"));
  sql(QStringLiteral("INSERT INTO Depositos (idDeposito) VALUES ('D1')"));
  if (!db_.ExisteTabla(QStringLiteral("Precios")))
    sql(QStringLiteral("CREATE TABLE Precios (idItem VARCHAR(20) NOT NULL, idUnidad VARCHAR(12) NOT NULL, "
                       "idLista VARCHAR(12) NOT NULL, Precio DECIMAL(19,4) NOT NULL DEFAULT 0, "
                       "Exento INT NOT NULL DEFAULT 0)"));
  for (const char* c : {"A", "B", "C"}) {
    item(QString::fromLatin1(c), 0, *c == 'B', *c == 'C');
    unidad(QString::fromLatin1(c), QStringLiteral("DEF"), true);
  }
  frmQueryItems d(db_);
  EXPECT_TRUE(d.bAceptar()->isEnabled());
  EXPECT_EQ(d.cmbCodigoDesde()->currentText(), QStringLiteral("A"));
  // The shipped "DEF" item is the last one read.
  EXPECT_EQ(d.cmbCodigoHasta()->currentIndex(), d.cmbCodigoHasta()->count() - 1);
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

TEST_P(DialogoQueryItems, SinListasSoloQuedaCancelar) {
  if (db_.ExisteTabla(QStringLiteral("Depositos"))) GTEST_SKIP() << "the warehouses table is shipped here";
  frmQueryItems d(db_);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Error al intentar solicitar los datos del reporte"));
  EXPECT_FALSE(d.bAceptar()->isEnabled());
  EXPECT_FALSE(d.bVer()->isEnabled());
  EXPECT_FALSE(d.Picture1()->isVisibleTo(&d));
  EXPECT_TRUE(d.bCancelar()->isEnabled());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DialogoQueryItems);
