/*
 * Fills combo boxes and lists from queries and binds record fields to text boxes through
 * clsDBControles, on a table of fifty rows that SetUp creates for each engine. The tests share the
 * connection held by db_, which is handed over after the base fixture opens and released before it
 * closes.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "ui/clsDBControles.h"

namespace {

class PruebaControlesDB : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it must be
    // checked before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("CREATE TABLE Colores (id INT NOT NULL PRIMARY KEY, Nombre VARCHAR(30) NULL)")));
    ASSERT_TRUE(db_.vBeginTrans());
    for (int i = 1; i <= 50; ++i)
      ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Colores VALUES (?, ?)"), nullptr,
                                       {i, QStringLiteral("Color %1").arg(i, 2, 10, QLatin1Char('0'))}));
    ASSERT_TRUE(db_.vCommitTrans());
  }
  void TearDown() override {
    // Lets go of the connection first, so db_ no longer holds it when the base fixture tears down.
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  clsDB db_;
};

TEST_P(PruebaControlesDB, LlenaConLimitesYDatos) {
  clsDBControles c(db_);
  QComboBox combo;
  const QString sql = QStringLiteral("SELECT Nombre, id FROM Colores ORDER BY id");
  ASSERT_TRUE(c.LlenarComboBox_ListBox(sql, &combo, {}, true, QStringLiteral("id"), true, true));
  EXPECT_EQ(combo.count(), 50);
  // Rows count from 0, so index 49 carries id 50.
  EXPECT_EQ(combo.itemData(49).toInt(), 50);
  EXPECT_EQ(combo.currentIndex(), 0);

  QListWidget lista;
  ASSERT_TRUE(c.LlenarComboBox_ListBox(sql, &lista, {}, false, {}, true, false, 10));
  EXPECT_EQ(lista.count(), 10);
  ASSERT_TRUE(c.LlenarComboBox_ListBox(sql, &lista, {}, false, {}, true, false, 10, true));
  EXPECT_EQ(lista.count(), 0);

  // A remote connection with a limit is not queried at all.
  db_.OptimizarConexionRemota(true);
  combo.addItem(QStringLiteral("viejo"));
  // The table does not exist: success without a message shows that no query ran, and the stale
  // item must still be cleared.
  ASSERT_TRUE(c.LlenarComboBox_ListBox(QStringLiteral("SELECT * FROM NoHay"), &combo, {}, false, {}, true, false, 5));
  EXPECT_EQ(combo.count(), 0);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(PruebaControlesDB, EnlazaCamposNulos) {
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Colores VALUES (99, NULL)")));
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT Nombre, id FROM Colores WHERE id = 99")));
  clsDBControles c(db_);
  QLineEdit t;
  t.setText(QStringLiteral("x"));
  c.EnlazarCampo_TextBox(&t, rs, QStringLiteral("Nombre"));
  EXPECT_EQ(t.text(), QString());
  // The limit follows the column, VARCHAR(30).
  EXPECT_EQ(t.maxLength(), 30);
  t.setProperty("DataField", QStringLiteral("#,##0.00"));
  c.EnlazarCampo_TextBox_Numero(&t, rs, QStringLiteral("Nombre"), false, 7);
  // The null field takes the default 7; only the start is compared because the decimal separator
  // may vary.
  EXPECT_TRUE(t.text().startsWith(QStringLiteral("7")));
}

VELMORA_EN_CADA_MOTOR(PruebaControlesDB);

}  // namespace
