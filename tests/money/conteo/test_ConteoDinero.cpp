// Counting a till by denomination: the rows a currency gives, the totals
// to the cent, what a typed quantity is, and the texts of the remittance.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "campos/AjustesCampos.h"
#include "conteo/ConteoDinero.h"
#include "formato/FormatoValores.h"
#include "reportestemp/clsTextoPlanoLongitudFija.h"

namespace {

// The text must parse as an amount with a decimal point, since the result is used unchecked.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// Starts each test from an empty denomination table, which the test then fills through
// denominacion() before Cargar() reads it back for one currency.
class ConteoEnBase : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // Stops when the base could not prepare a database; its own early return does not reach this
    // function.
    if (IsSkipped() || HasFatalFailure()) return;
    // Each case lays out its own notes and coins, not the shipped ones.
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM MonedasDenominaciones"))) << q.lastError().text().toStdString();
  }
  // The assertion inside returns from this helper alone, so a failed insert marks the test as
  // failed but the caller carries on.
  void denominacion(const char* moneda, const char* monto, const QString& nombre) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO MonedasDenominaciones (idMoneda, Monto, Descripcion) VALUES (?, ?, ?)"));
    q.addBindValue(QString::fromLatin1(moneda));
    q.addBindValue(QString::fromLatin1(monto));
    // A null QString is stored as SQL NULL, while an empty but non-null one is stored as empty
    // text. The test about unnamed denominations depends on that difference.
    q.addBindValue(nombre.isNull() ? QVariant() : QVariant(nombre));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
};

TEST_P(ConteoEnBase, LasTreceMayoresPrimero) {
  // Fifteen denominations inserted out of order; another currency apart.
  const char* valores[] = {"0.01", "100", "0.05", "2", "50", "0.10", "5", "20", "0.25", "10", "1",
                           "0.50", "200", "500", "1000"};
  for (const char* v : valores) denominacion("VES", v, QStringLiteral("D ") + QString::fromLatin1(v));
  // At 5000 this would head the list if the load did not filter by currency.
  denominacion("USD", "5000", QStringLiteral("OTRA"));
  ConteoDinero c;
  ASSERT_TRUE(c.Cargar(db_, QStringLiteral("VES")));
  // Ordered by value and not as text, where "5" would come before "1000". Of the fifteen rows
  // inserted, 0.05 and 0.01 fall beyond the thirteenth.
  const char* esperados[] = {"1000", "500", "200", "100", "50", "20", "10", "5", "2", "1", "0.50", "0.25", "0.10"};
  for (int i = 0; i < ConteoDinero::kFilas; ++i) {
    EXPECT_EQ(c.Fila(i).Denominacion, M(esperados[i])) << i;
    EXPECT_EQ(c.Fila(i).Descripcion, QStringLiteral("D ") + QString::fromLatin1(esperados[i])) << i;
  }
}

TEST_P(ConteoEnBase, SinDenominacionesTreceFilasVacias) {
  denominacion("VES", "10", QString());  // a name left empty reads as empty text
  ConteoDinero c;
  // The table is not empty, but it has nothing for this currency. The load still succeeds and
  // leaves each row at zero.
  ASSERT_TRUE(c.Cargar(db_, QStringLiteral("COP")));
  for (int i = 0; i < ConteoDinero::kFilas; ++i) EXPECT_EQ(c.Fila(i).Denominacion, Monto());
  // A quantity on a row without a denomination multiplies by zero, so 7 adds nothing to the total.
  c.FijarCantidad(0, 7);
  EXPECT_EQ(c.TotalGeneral(), Monto());
  // Loading again on the same object replaces the rows of the previous currency.
  ASSERT_TRUE(c.Cargar(db_, QStringLiteral("VES")));
  EXPECT_EQ(c.Fila(0).Descripcion, QString());
  EXPECT_EQ(c.Fila(0).Denominacion, M("10"));
}

// A currency whose smallest note or coin is above the cent gets one more
// row, after its own, where the coins below it are counted in cents: the
// drawer's exact amount can be counted. A list that reaches the cent, or
// fills the thirteen rows, or a currency without a list, gets none.
TEST_P(ConteoEnBase, LoQueQuedaBajoLaMenorSeCuentaEnCentimos) {
  struct Caso {
    const char* nombre;
    std::vector<const char*> valores;
    std::vector<const char*> filas;  // the face values shown, in order
    const char* menores;             // the smallest, named on the extra row; nullptr: none
  };
  // The extra row depends on the smallest denomination and on free space. A list ending in 50 gets
  // a 0.01 row just as one ending in 0.50 does. One ending in 0.10 would qualify too, but its
  // thirteen values leave no room.
  const std::vector<Caso> casos = {
      {"above the cent", {"0.50", "100", "20"}, {"100", "20", "0.50", "0.01"}, "0.50"},
      {"its smallest a note", {"1000", "50"}, {"1000", "50", "0.01"}, "50"},
      {"down to the cent", {"1", "0.25", "0.01"}, {"1", "0.25", "0.01"}, nullptr},
      {"thirteen rows",
       {"1000", "500", "200", "100", "50", "20", "10", "5", "2", "1", "0.50", "0.25", "0.10"},
       {"1000", "500", "200", "100", "50", "20", "10", "5", "2", "1", "0.50", "0.25", "0.10"},
       nullptr},
      {"no list", {}, {}, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The cases reuse one currency code, so denominations of the previous case would otherwise mix
    // with these.
    QSqlQuery(db()).exec(QStringLiteral("DELETE FROM MonedasDenominaciones"));
    for (const char* v : c.valores) denominacion("XYZ", v, QStringLiteral("D ") + QString::fromLatin1(v));
    ConteoDinero conteo;
    ASSERT_TRUE(conteo.Cargar(db_, QStringLiteral("XYZ")));
    for (int i = 0; i < ConteoDinero::kFilas; ++i)
      EXPECT_EQ(conteo.Fila(i).Denominacion, i < static_cast<int>(c.filas.size()) ? M(c.filas[i]) : Monto()) << i;
    // The extra row comes right after the currency's own, so its index equals their number: 3 in
    // the first case, 2 in the second. With thirteen values it is 13, past the last row, which is
    // why the branch below checks the bound before reading.
    const int extra = static_cast<int>(c.valores.size());
    if (c.menores) {
      EXPECT_EQ(conteo.Fila(extra).Descripcion,
                QStringLiteral("Menores de %1 (en céntimos)")
                    .arg(FormatoValores::formatear(M(c.menores), AjustesCampos().sDefaultMascaraMoneda)));
      // 3 of the first and 57 cents.
      conteo.FijarCantidad(0, 3);
      conteo.FijarCantidad(extra, 57);
      // The extra row has a face value of 0.01, so 57 pieces are 0.57. In the first case that
      // gives 3 x 100 + 0.57 = 300.57, in the second 3000.57.
      EXPECT_EQ(conteo.TotalGeneral(), M(c.filas[0]) * qint64{3} + M("0.57"));
    } else if (extra < ConteoDinero::kFilas) {
      // Reached with a list that goes down to the cent and with no list at all. The row after the
      // last denomination must carry no label.
      EXPECT_EQ(conteo.Fila(extra).Descripcion, QString());
    }
  }
}

// Runs the database cases above once per parameter; the plain TEST cases that follow need no
// database.
VELMORA_EN_CADA_MOTOR(ConteoEnBase);

// Llenar() sets the rows directly, so the arithmetic is checked without a database. 3 x 100 = 300,
// 7 x 20 = 140, 13 x 0.25 = 3.25 and 99 x 0.01 = 0.99 add up to 444.24 exactly.
TEST(ConteoDinero, TotalesAlCentimo) {
  ConteoDinero c;
  c.Llenar({{QStringLiteral("BILLETE 100"), M("100")},
            {QStringLiteral("BILLETE 20"), M("20")},
            {QStringLiteral("MONEDA 0,25"), M("0.25")},
            {QStringLiteral("MONEDA 0,01"), M("0.01")}});
  c.FijarCantidad(0, 3);
  c.FijarCantidad(1, 7);
  c.FijarCantidad(2, 13);
  c.FijarCantidad(3, 99);
  c.FijarCantidad(9, 50);  // an empty row counts nothing
  EXPECT_EQ(c.Fila(0).Total, M("300"));
  EXPECT_EQ(c.Fila(1).Total, M("140"));
  EXPECT_EQ(c.Fila(2).Total, M("3.25"));
  EXPECT_EQ(c.Fila(3).Total, M("0.99"));
  EXPECT_EQ(c.Fila(9).Total, Monto());
  EXPECT_EQ(c.TotalGeneral(), M("444.24"));
  // A new quantity replaces the earlier one and the total follows: 444.24 - 300 = 144.24.
  c.FijarCantidad(0, 0);
  EXPECT_EQ(c.TotalGeneral(), M("144.24"));
}

// Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4; 2.6 rounds to 3. Empty text
// counts as zero, but negative or non-numeric text yields no value. Neither does 99999999999,
// which exceeds the 2147483647 a qint32 can hold.
TEST(ConteoDinero, CantidadTecleada) {
  struct {
    const char* texto;
    std::optional<qint32> cantidad;
  } casos[] = {{"", 0}, {"12", 12}, {"2.5", 2}, {"3.5", 4}, {"2.6", 3}, {"-1", std::nullopt}, {"x", std::nullopt},
               {"99999999999", std::nullopt}};
  for (const auto& c : casos)
    EXPECT_EQ(ConteoDinero::LeerCantidad(QString::fromLatin1(c.texto)), c.cantidad) << c.texto;
}

TEST(ConteoDinero, TextosDeLaRemesa) {
  // Blanks and line breaks go from both ends, while the break between the two lines of text stays.
  EXPECT_EQ(ConteoDinero::RecortarEspacios(QStringLiteral(" \r\nREMESA\r\nCAJA 1 \n\n ")),
            QStringLiteral("REMESA\r\nCAJA 1"));
  EXPECT_EQ(ConteoDinero::RecortarEspacios(QStringLiteral(" \n ")), QString());
  // The number is padded to two digits, so 7 becomes 07.
  EXPECT_EQ(ConteoDinero::VariableEncabezado(7), QStringLiteral("TPC07"));
  EXPECT_EQ(ConteoDinero::VariableEncabezado(12), QStringLiteral("TPC12"));
  // The titles need 26 characters. A width of 20 does not shorten them, and the 3 spare characters
  // of a width of 29 become dashes before MONTO, making five there instead of two.
  EXPECT_EQ(ConteoDinero::LineaTitulos(26), QStringLiteral("-CANT-DENOMINACION--MONTO-"));
  EXPECT_EQ(ConteoDinero::LineaTitulos(20), QStringLiteral("-CANT-DENOMINACION--MONTO-"));
  EXPECT_EQ(ConteoDinero::LineaTitulos(29), QStringLiteral("-CANT-DENOMINACION-----MONTO-"));
  DenominacionConteo f;
  f.Cantidad = 12;
  f.Descripcion = QStringLiteral("BILLETE 50");
  // The quantity fills a field of six characters, here 12 and four blanks, so descriptions line
  // up.
  EXPECT_EQ(ConteoDinero::TextoFila(f), QStringLiteral("12    BILLETE 50"));
  // The result is the position and length of the next [] at or after the given start. The brackets
  // open at 5 and 14, so starting at 6 finds the second pair and starting at 15 finds none.
  EXPECT_EQ(ConteoDinero::Marcador(QStringLiteral("CAJA [] FECHA []"), 0), std::make_pair(5, 2));
  EXPECT_EQ(ConteoDinero::Marcador(QStringLiteral("CAJA [] FECHA []"), 6), std::make_pair(14, 2));
  EXPECT_FALSE(ConteoDinero::Marcador(QStringLiteral("CAJA [] FECHA []"), 15));
  EXPECT_FALSE(ConteoDinero::Marcador(QString(), 0));
}

}  // namespace

namespace {

// Uses the mask of the fixed-width text and not the default one of the earlier cases, because
// these amounts are read from the printed remittance.
QString enMoneda(const char* t) { return FormatoValores::formatear(M(t), clsTextoPlanoLongitudFija::kMascaraMoneda); }

// Checks the printed layout line by line: heading, blank line, titles, one line per counted row
// and the sum last. The 50 note has no quantity and must be absent.
TEST(ConteoDinero, RemesaSoloFilasContadas) {
  ConteoDinero c;
  c.Llenar({{QStringLiteral("BILLETE 100"), M("100")}, {QStringLiteral("BILLETE 50"), M("50")},
            {QStringLiteral("MONEDA 1"), M("1")}});
  c.FijarCantidad(0, 2);
  c.FijarCantidad(2, 3);
  c.FijarCantidad(7, 4);  // an empty row is not printed
  clsTextoPlanoLongitudFija t;
  t.AnchoMaximo(40);
  c.Remesa(t, QStringLiteral("  REMESA CAJA 1 \r\n"));
  const QStringList l = t.Lineas();
  // Heading, blank, titles, two rows and the sum need at least six lines. This is fatal because
  // the checks below index into the list.
  ASSERT_GE(l.size(), 6);
  EXPECT_EQ(l[0].trimmed(), QStringLiteral("REMESA CAJA 1"));
  EXPECT_EQ(l[1].trimmed(), QString());
  EXPECT_EQ(l[2].trimmed(), ConteoDinero::LineaTitulos(40));
  EXPECT_TRUE(l[3].startsWith(QStringLiteral("2     BILLETE 100"))) << l[3].toStdString();
  EXPECT_TRUE(l[3].contains(enMoneda("200"))) << l[3].toStdString();
  EXPECT_TRUE(l[4].startsWith(QStringLiteral("3     MONEDA 1"))) << l[4].toStdString();
  EXPECT_FALSE(t.salida().contains(QStringLiteral("BILLETE 50")));
  EXPECT_TRUE(l.last().contains(QStringLiteral("SUMA MONTO")));
  // 2 x 100 + 3 x 1 = 203; the 4 typed on the empty row adds nothing.
  EXPECT_TRUE(l.last().contains(enMoneda("203"))) << l.last().toStdString();

  clsTextoPlanoLongitudFija sin;
  sin.AnchoMaximo(40);
  c.Remesa(sin, QStringLiteral(" \n "));
  // A heading made of blanks is trimmed to nothing, and then the blank line after it goes too, so
  // the titles come first.
  EXPECT_EQ(sin.Lineas().value(0).trimmed(), ConteoDinero::LineaTitulos(40));
}

}  // namespace
