// What the charge of a sale to an account decides: another customer only
// with the right to charge one (the caller cannot allow it without the
// right), the days within 1 and 3650, the concept as stored, the customers
// the picker offers, and the invoice-at-payoff default on each engine.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "cuentas/PosteoPagoCredito.h"

namespace {

// Grants exactly one right and denies the others, so a class that asked for a different permission
// would fail the cases that expect success.
PosteoPagoCredito::Permiso con(bool tiene) {
  return [tiene](qint32 p) { return tiene && p == PosteoPagoCredito::kPermisoOtroCliente; };
}

TEST(PosteoPagoCredito, OtroClienteSoloConElPermiso) {
  const struct {
    const char* caso;
    bool permiso;
    bool permitidoPorElLlamador;
    bool permitido;
  } casos[] = {
      {"right held, caller allows", true, true, true},
      {"right held, caller forbids", true, false, false},
      {"no right, caller allows: still forbidden", false, true, false},
      {"no right, caller forbids", false, false, false},
  };
  // The result is the logical AND of the two columns: the caller can narrow the right but never
  // widen it.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PosteoPagoCredito e(con(c.permiso));
    e.ClientePredeterminado(QStringLiteral("DEF"));
    e.PermitirClienteDiferente(c.permitidoPorElLlamador);
    // The getter returns the effective answer, not the value just passed in: without the right,
    // setting true still reads back false.
    EXPECT_EQ(e.PermitirClienteDiferente(), c.permitido);
    EXPECT_EQ(e.ElegirOtroCliente(QStringLiteral("C2")), c.permitido);
    // A refused choice leaves the sale's own customer as the final one, so the charge always has
    // somebody to go to.
    EXPECT_EQ(e.ClienteDefinitivo(), c.permitido ? QStringLiteral("C2") : QStringLiteral("DEF"));
    EXPECT_EQ(e.ClienteDiferente(), c.permitido);
  }
}

TEST(PosteoPagoCredito, ElClienteElegidoYSusTextos) {
  PosteoPagoCredito e(con(true));
  e.ClientePredeterminado(QStringLiteral("DEF"));
  EXPECT_EQ(e.TextoEsteCliente(), QStringLiteral("Este cliente: DEF"));
  EXPECT_EQ(e.TextoOtroCliente(), QStringLiteral("Otro cliente"));
  // Codes are compared without regard to case, so "def" counts as DEF and is refused, as is an
  // empty code.
  EXPECT_FALSE(e.ElegirOtroCliente(QStringLiteral("def"))) << "the sale's own customer is not another one";
  EXPECT_FALSE(e.ElegirOtroCliente(QString()));
  ASSERT_TRUE(e.ElegirOtroCliente(QStringLiteral("C2")));
  EXPECT_EQ(e.TextoOtroCliente(), QStringLiteral("Otro cliente: C2"));
  e.LimpiarOtroCliente();
  EXPECT_EQ(e.ClienteDefinitivo(), QStringLiteral("DEF"));
  EXPECT_FALSE(e.ClienteDiferente());
  // Forbidding another customer afterwards drops the one chosen.
  ASSERT_TRUE(e.ElegirOtroCliente(QStringLiteral("C2")));
  // Withdrawing the permission has to undo the earlier choice as well, or C2 would still be
  // charged.
  e.PermitirClienteDiferente(false);
  EXPECT_EQ(e.ClienteDefinitivo(), QStringLiteral("DEF"));
}

TEST(PosteoPagoCredito, LosDiasEntreUnoYDiezAnos) {
  const struct {
    qint32 propuestos;
    const char* texto;  // empty: the field keeps its text
  } propuestos[] = {{0, ""}, {-5, ""}, {1, "1"}, {30, "30"}, {3650, "3650"}, {3651, "3650"}, {2147483647, "3650"}};
  // Proposals of 0 or less give an empty text, which leaves the field alone; larger ones are
  // capped, so 3651 becomes 3650.
  for (const auto& c : propuestos) {
    SCOPED_TRACE(c.propuestos);
    EXPECT_EQ(PosteoPagoCredito::TextoDiasPropuestos(c.propuestos), QString::fromLatin1(c.texto));
  }
  const struct {
    const char* texto;
    std::optional<qint32> dias;
  } leidos[] = {{"15", 15},          {" 7 ", 7},    {"0", 1},           {"-3", 1},
                {"99999", 3650},     {"", std::nullopt}, {"12a", std::nullopt},
                {"99999999999999", 3650}};
  // Typed text follows other rules than a proposal: 0 and -3 are raised to 1, and blanks around 7
  // are ignored. A number too large for 32 bits is still capped at 3650, while empty text or "12a"
  // gives no value at all.
  for (const auto& c : leidos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(PosteoPagoCredito::LeerDias(QString::fromLatin1(c.texto)), c.dias);
  }
}

TEST(PosteoPagoCredito, ElConceptoSinBlancosYEnMayusculas) {
  // The upper-casing has to cover letters beyond ASCII, as in SEÑAL; a concept made only of blanks
  // ends up empty.
  EXPECT_EQ(PosteoPagoCredito::NormalizarConcepto(QStringLiteral("  abono de señal ")), QStringLiteral("ABONO DE SEÑAL"));
  EXPECT_EQ(PosteoPagoCredito::NormalizarConcepto(QStringLiteral("   ")), QString());
}

class PosteoPagoCreditoMotor : public PruebaConEsquema {
 protected:
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it, so the test goes on
  // after reporting the bad statement.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString();
  }
};

TEST_P(PosteoPagoCreditoMotor, ElSelectorOfreceLosDemasClientes) {
  // The quote is doubled only for this SQL text; the class gets the plain O'HARA and must escape
  // it itself when it builds its query.
  for (const char* c : {"O'HARA", "C2", "C3"})
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('%1', 'X')")
            .arg(QString::fromLatin1(c).replace(u'\'', QStringLiteral("''"))));
  PosteoPagoCredito e(con(true));
  e.ClientePredeterminado(QStringLiteral("O'HARA"));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(e.ConsultaOtrosClientes(db_.Sintaxis())));
  QStringList ofrecidos;
  while (q.next()) ofrecidos << q.value(0).toString();
  ofrecidos.sort();
  // Checking for single codes instead of the whole list keeps the test independent of other
  // customers in the table.
  EXPECT_FALSE(ofrecidos.contains(QStringLiteral("O'HARA")));
  EXPECT_TRUE(ofrecidos.contains(QStringLiteral("C2")));
  EXPECT_TRUE(ofrecidos.contains(QStringLiteral("C3")));
}

TEST_P(PosteoPagoCreditoMotor, LaFacturaAlFiniquitarSegunLaVariable) {
  const struct {
    const char* caso;
    std::optional<qint32> valor;
    bool marcada;
  } casos[] = {{"no variable", std::nullopt, false}, {"1", 1, true}, {"0", 0, false}, {"2", 2, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Removing the variable first gives the "no variable" case a truly absent row and keeps one
    // case's value from reaching the next.
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable = 'CREFACP'"));
    if (c.valor) {
      ASSERT_TRUE(db_.Set_Variable(QStringLiteral("CREFACP"), 1, QString(), *c.valor));
    }
    // Only a stored 1 ticks the default; 2 is not read as true, and a missing variable counts as
    // unticked.
    EXPECT_EQ(PosteoPagoCredito::FacturarAlFinalPredeterminado(db_), c.marcada);
  }
}

VELMORA_EN_CADA_MOTOR(PosteoPagoCreditoMotor);

}  // namespace
