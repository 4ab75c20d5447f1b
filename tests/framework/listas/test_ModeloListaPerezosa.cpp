// A long list read page by page: counted once, pages read only where the
// list is looked at, and searches answered by the database with positions
// that agree with the pages, on both engines.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListView>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "listas/ModeloListaPerezosa.h"
#include "listas/ui/ListasLargas.h"

namespace {

// Fills a table with 1234 articles and checks a list model built over it, alone or inside a combo.
// Each test loads the model first and then reads rows or searches, while the model's page counter
// shows how little was fetched. Row positions are mostly not written down: a search gives a row,
// and reading that row must give back the same key, whatever order the engine uses.
constexpr int kFilas = 1234;

// The prefix follows the remainder by 3 and the number is padded to five digits: 1 gives "A00001",
// 2 gives "B00002" and 3 gives "A_00003".
QString codigo(int i) {
  // Digits, letters and "_" mixed, so the engine's order is what the list follows.
  return QStringLiteral("%1%2").arg(i % 3 == 0 ? QStringLiteral("A_") : i % 3 == 1 ? QStringLiteral("A") : QStringLiteral("B"))
      .arg(i, 5, 10, QLatin1Char('0'));
}

class PruebaListaLarga : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    const bool sqlite = motor() == MotorPrueba::SQLite;
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("CREATE TABLE Articulos (idArticulo VARCHAR(20) %1 NOT NULL PRIMARY KEY, "
                                               "Numero INT NOT NULL, Activo INT NOT NULL)")
                                    .arg(sqlite ? QStringLiteral("COLLATE NOCASE") : QString())));
    // One transaction around all the inserts spares a commit per row.
    ASSERT_TRUE(db_.vBeginTrans());
    auto insertar = db_.Preparar(QStringLiteral("INSERT INTO Articulos VALUES (?, ?, ?)"));
    // Activo is 1 for odd numbers, which makes half of the rows, 617.
    for (int i = 1; i <= kFilas; ++i) ASSERT_TRUE(insertar->Ejecutar({codigo(i), i, i % 2}));
    // The prepared statement is released before the commit, so none is left open on the
    // connection.
    insertar.reset();
    ASSERT_TRUE(db_.vCommitTrans());
  }
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  clsDB db_;
};

TEST_P(PruebaListaLarga, CuentaUnaVezYLeeSoloLasPaginasVistas) {
  ModeloListaPerezosa m(db_, QStringLiteral("Articulos"), QStringLiteral("idArticulo"), QStringLiteral("Numero"));
  ASSERT_TRUE(m.Cargar());
  EXPECT_EQ(m.rowCount(), kFilas);
  // Loading only counts; no row has been fetched yet.
  EXPECT_EQ(m.PaginasLeidas(), 0);
  const QString ultima = m.Texto(kFilas - 1);
  EXPECT_FALSE(ultima.isEmpty());
  // The last row costs one page, not all those before it.
  EXPECT_EQ(m.PaginasLeidas(), 1);
  // Rows are in the engine's key order, page after page.
  EXPECT_EQ(m.Ubicar(m.Texto(ModeloListaPerezosa::kFilasPorPagina)), ModeloListaPerezosa::kFilasPorPagina);
  EXPECT_EQ(m.PaginasLeidas(), 2);
  // Roles that carry no entry read nothing.
  EXPECT_FALSE(m.data(m.index(600), Qt::DecorationRole).isValid());
  EXPECT_EQ(m.PaginasLeidas(), 2);
}

TEST_P(PruebaListaLarga, LasBusquedasCoincidenConLasPaginas) {
  ModeloListaPerezosa m(db_, QStringLiteral("Articulos"), QStringLiteral("idArticulo"), QStringLiteral("Numero"));
  ASSERT_TRUE(m.Cargar());
  // The first three cover the three prefixes; the last is the final number inserted.
  for (int i : {1, 3, 2, 299, 300, 301, 777, kFilas}) {
    SCOPED_TRACE(i);
    // Searched in lower case, yet the row holds the key as it was stored.
    const int fila = m.Ubicar(codigo(i).toLower());
    ASSERT_GE(fila, 0);
    EXPECT_EQ(m.Texto(fila), codigo(i));
    EXPECT_EQ(m.Dato(fila).toInt(), i);
    EXPECT_EQ(m.UbicarDato(i), fila);
  }
  EXPECT_EQ(m.Ubicar(QStringLiteral("ZZZ")), -1);
  // With true the case must match too, so "b00005" does not find "B00005".
  EXPECT_EQ(m.Ubicar(codigo(5).toLower(), true), -1);
  EXPECT_EQ(m.UbicarDato(kFilas + 1), -1);

  // Prefixes: the first in key order, from a row on, and round again.
  const int primeraB = m.UbicarPrefijo(QStringLiteral("b"));
  ASSERT_GE(primeraB, 0);
  EXPECT_TRUE(m.Texto(primeraB).startsWith(u'B'));
  // The row before has another prefix, so this is the first B and not just one of them.
  EXPECT_FALSE(m.Texto(primeraB - 1).startsWith(u'B'));
  // The A_ keys come before the B ones, so none is left from here on; only the call with true goes
  // round to the start.
  EXPECT_EQ(m.UbicarPrefijo(QStringLiteral("A_"), primeraB), -1);
  const int primeraA_ = m.UbicarPrefijo(QStringLiteral("A_"));
  ASSERT_GE(primeraA_, 0);
  // As a wildcard the "_" would also accept "A00001".
  EXPECT_TRUE(m.Texto(primeraA_).startsWith(QStringLiteral("A_")));
  EXPECT_EQ(m.UbicarPrefijo(QStringLiteral("A_"), primeraB, true), primeraA_);
  // A typed "%" or "_" is a character, not a wildcard.
  EXPECT_EQ(m.UbicarPrefijo(QStringLiteral("%")), -1);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(PruebaListaLarga, UnaConsultaComoOrigen) {
  // The source may be a whole query, with its own ORDER BY and closing semicolon, and the key may
  // carry a table prefix.
  ModeloListaPerezosa m(db_, QStringLiteral("SELECT idArticulo, Numero FROM Articulos WHERE Activo = 1 ORDER BY Numero DESC;"),
                        QStringLiteral("a.idArticulo"));
  ASSERT_TRUE(m.Cargar());
  EXPECT_EQ(m.rowCount(), kFilas / 2);
  const int fila = m.Ubicar(codigo(1));
  ASSERT_GE(fila, 0);
  EXPECT_EQ(m.Texto(fila), codigo(1));
  // Number 2 is even, so the query's own condition leaves it out.
  EXPECT_EQ(m.Ubicar(codigo(2)), -1);

  ModeloListaPerezosa malo(db_, QStringLiteral("SELECT * FROM NoExiste"), QStringLiteral("x"));
  EXPECT_FALSE(malo.Cargar());
  EXPECT_EQ(malo.rowCount(), 0);
  // The failed load is reported once, and asking for the row count adds no second message.
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
}

TEST_P(PruebaListaLarga, UnComboConLaListaNoLaLeeEntera) {
  QComboBox combo;
  auto* m = new ModeloListaPerezosa(db_, QStringLiteral("Articulos"), QStringLiteral("idArticulo"));
  ASSERT_TRUE(m->Cargar());
  ListasLargas::Instalar(&combo, m);
  EXPECT_EQ(ListasLargas::ModeloDe(&combo), m);
  EXPECT_EQ(combo.count(), kFilas);
  EXPECT_EQ(combo.currentIndex(), -1);
  combo.show();
  // Opening the list makes its view ask for rows, which counts towards the limit below.
  combo.showPopup();
  combo.hidePopup();
  // MatchFixedString ignores case, so the lower-case key must find its row; the default search
  // further down is exact and must agree.
  const int i = combo.findText(codigo(900).toLower(), Qt::MatchFixedString);
  ASSERT_GE(i, 0);
  combo.setCurrentIndex(i);
  EXPECT_EQ(combo.currentText(), codigo(900));
  EXPECT_EQ(combo.findText(codigo(900)), i);
  // The limit covers the popup, both searches and the current text together. It is read before
  // Quitar, and m is not used after that.
  EXPECT_LE(m->PaginasLeidas(), 4);

  // Back to a plain list that takes entries again.
  ListasLargas::Quitar(&combo);
  EXPECT_EQ(ListasLargas::ModeloDe(&combo), nullptr);
  combo.addItem(QStringLiteral("X"));
  EXPECT_EQ(combo.count(), 1);
}

VELMORA_EN_CADA_MOTOR(PruebaListaLarga);

}  // namespace
