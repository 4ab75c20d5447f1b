// A caller's condition on a look-up becomes SQL only through literals: each
// operator's text per dialect, and what is refused.
#include <gtest/gtest.h>

#include <QDate>

#include "clsSQLSyntaxEngine.h"
#include "FiltroBusqueda.h"

using Op = FiltroBusqueda::Operador;

TEST(FiltroBusqueda, CadaOperadorYLoQueSeRechaza) {
  // Text is quoted and each quote inside it doubled. MySQL also reads a backslash as an escape, so
  // it is doubled there. Numbers stay unquoted, true becomes 1 and a date gets midnight as its
  // time.
  const struct Caso {
    enumSintaxisSQL dialecto;
    // Column, operator and value. The two null tests take no value, but their column name is still
    // checked.
    FiltroBusqueda filtro;
    const char* esperado;  // empty: refused
  } casos[] = {
      {esSQL_SQLite, {QStringLiteral("I.idDepartamento"), Op::Igual, QStringLiteral("O'Neil")},
       "I.idDepartamento = 'O''Neil'"},
      {esSQL_MySQL, {QStringLiteral("idMarca"), Op::Distinto, QStringLiteral("a\\b")}, "idMarca <> 'a\\\\b'"},
      {esSQL_SQLite, {QStringLiteral("DiasCredito"), Op::MayorIgual, 30}, "DiasCredito >= 30"},
      {esSQL_SQLite, {QStringLiteral("DiasCredito"), Op::Menor, qlonglong(-2)}, "DiasCredito < -2"},
      {esSQL_SQLite, {QStringLiteral("I.Activo"), Op::Igual, true}, "I.Activo = 1"},
      {esSQL_SQLite, {QStringLiteral("I.Color"), Op::EsNulo, {}}, "I.Color IS NULL"},
      {esSQL_SQLite, {QStringLiteral("I.Color"), Op::NoEsNulo, {}}, "I.Color IS NOT NULL"},
      {esSQL_SQLite, {QStringLiteral("Fecha"), Op::Mayor, QDate(2024, 3, 5)}, "Fecha > '2024-03-05 00:00:00'"},
      {esSQL_SQLite, {QStringLiteral("Descripcion"), Op::Contiene, QStringLiteral("50%")},
       "Descripcion LIKE '%50!%%' ESCAPE '!'"},
      {esSQL_SQLite, {QStringLiteral("Descripcion"), Op::EmpiezaPor, QStringLiteral("a_")},
       "Descripcion LIKE 'a!_%' ESCAPE '!'"},
      // Anything but a plain column name, fractions, a LIKE on a number and
      // a value of no usable type are refused.
      {esSQL_SQLite, {QStringLiteral("1=1 OR x"), Op::Igual, 1}, ""},
      {esSQL_SQLite, {QStringLiteral("I.idItem; DROP TABLE Items"), Op::EsNulo, {}}, ""},
      {esSQL_SQLite, {QStringLiteral("a.b.c"), Op::Igual, 1}, ""},
      {esSQL_SQLite, {QString(), Op::Igual, 1}, ""},
      {esSQL_SQLite, {QStringLiteral("Precio"), Op::Igual, 1.5}, ""},
      {esSQL_SQLite, {QStringLiteral("Precio"), Op::Contiene, 15}, ""},
      {esSQL_SQLite, {QStringLiteral("Precio"), Op::Igual, QVariant()}, ""},
      {esSQL_SQLite, {QStringLiteral("Fecha"), Op::Igual, QDate()}, ""},
  };
  for (const Caso& c : casos) {
    const clsSQLSyntaxEngine s(c.dialecto);
    // A refused filter gives empty text. In a LIKE, wildcards in the value are escaped with !, so
    // 50% becomes 50!% and only the outer % signs added by the operator match freely.
    EXPECT_EQ(c.filtro.Condicion(s), QString::fromUtf8(c.esperado)) << c.esperado;
  }
}

TEST(FiltroBusqueda, VariosSeUnenYUnoMaloInvalidaTodo) {
  const clsSQLSyntaxEngine s(esSQL_SQLite);
  // Starts as false so that the first check proves the call sets it.
  bool valido = false;
  EXPECT_EQ(FiltroBusqueda::Condiciones({{QStringLiteral("a"), Op::Igual, 1}, {QStringLiteral("b"), Op::EsNulo, {}}}, s,
                                        valido),
            QStringLiteral("a = 1 AND b IS NULL"));
  EXPECT_TRUE(valido);
  // No conditions also give empty text, yet they are valid. A caller has to look at the flag to
  // tell this from a refusal.
  EXPECT_TRUE(FiltroBusqueda::Condiciones({}, s, valido).isEmpty());
  EXPECT_TRUE(valido);
  // The good first condition is not returned alone, since dropping just the bad one would make the
  // search wider than was asked.
  EXPECT_TRUE(FiltroBusqueda::Condiciones({{QStringLiteral("a"), Op::Igual, 1}, {QStringLiteral("b)"), Op::EsNulo, {}}},
                                          s, valido)
                  .isEmpty());
  EXPECT_FALSE(valido);
}
