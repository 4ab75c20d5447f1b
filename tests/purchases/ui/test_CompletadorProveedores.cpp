// The supplier box's completion on each engine: a page of the suppliers
// whose code starts with the text, with their names, read once and narrowed
// in memory while the whole answer is held; a typed quote is only text.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "ui/CompletadorProveedores.h"

namespace {

class Completador : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (int i = 0; i < 60; ++i) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES (?, ?)")));
      q.addBindValue(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')));
      q.addBindValue(QStringLiteral("PROVEEDOR %1").arg(i));
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('B01', 'ÑANDÚ')")));
  }
};

}  // namespace

TEST_P(Completador, UnaPaginaConNombresYLuegoEnMemoria) {
  QComboBox caja;
  caja.setEditable(true);
  CompletadorProveedores c(db_, &caja);
  c.Actualizar(QStringLiteral("A"));
  EXPECT_EQ(c.Cantidad(), 50);  // a page, not every supplier
  EXPECT_EQ(c.Ofrecidos().first(), QStringLiteral("A000"));
  EXPECT_EQ(c.Lecturas(), 1);
  c.Actualizar(QStringLiteral("A05"));
  EXPECT_EQ(c.Ofrecidos(), (QStringList{"A050", "A051", "A052", "A053", "A054", "A055", "A056", "A057", "A058", "A059"}));
  EXPECT_EQ(c.Lecturas(), 2);  // the first page was not the whole answer
  c.Actualizar(QStringLiteral("a055"));
  EXPECT_EQ(c.Ofrecidos(), QStringList{QStringLiteral("A055")});
  EXPECT_EQ(c.Mostrados(), QStringList{QStringLiteral("A055 — PROVEEDOR 55")});
  EXPECT_EQ(c.Lecturas(), 2);  // narrowed from the whole answer held
  c.Actualizar(QStringLiteral("B"));
  EXPECT_EQ(c.Mostrados(), QStringList{QStringLiteral("B01 — ÑANDÚ")});
  c.Actualizar(QStringLiteral("B' OR '1'='1"));
  EXPECT_EQ(c.Cantidad(), 0);
  c.Actualizar(QString());
  EXPECT_EQ(c.Cantidad(), 0);
}

VELMORA_EN_CADA_MOTOR(Completador);
