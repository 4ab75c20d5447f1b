/*
 * Checks how a period becomes an SQL condition and a readable title, how its days are counted, and
 * how the item choices become a subquery. The text tests compare exact strings and need no
 * database. The engine tests then run the period condition on stored dates, to confirm that its
 * limits pick the right rows. An inclusive last day or second is turned into an exclusive upper
 * limit, and most of the edge cases turn on that.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "PruebaConMotor.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/CondicionPeriodo.h"
#include "dialogs/RestriccionItems.h"

namespace {

// Months and days count from 1, and a time left out is midnight, so dt(2026, 3, 15) is the first
// moment of that day.
QDateTime dt(int a, int m, int d, int h = 0, int n = 0, int s = 0) { return QDateTime(QDate(a, m, d), QTime(h, n, s)); }

TEST(CondicionPeriodoTexto, LimitesSemiabiertosEnCadaDialecto) {
  for (const auto sintaxis : {esSQL_SQLite, esSQL_MySQL}) {
    const clsSQLSyntaxEngine s(sintaxis);
    struct Caso {
      QDateTime desde, hasta;
      bool conHora;
      QDateTime inicio, fin;
    } casos[] = {
        // One day, date only: from the day to the next day.
        {dt(2026, 3, 15), dt(2026, 3, 15), false, dt(2026, 3, 15), dt(2026, 3, 16)},
        // A time on the dates is dropped without hours.
        {dt(2026, 3, 15, 10, 30), dt(2026, 3, 31, 23, 59), false, dt(2026, 3, 15), dt(2026, 4, 1)},
        // Year end rolls over.
        {dt(2025, 12, 1), dt(2025, 12, 31), false, dt(2025, 12, 1), dt(2026, 1, 1)},
        // With hours: up to one second after the last moment.
        {dt(2026, 3, 15, 8, 0), dt(2026, 3, 15, 17, 30, 59), true, dt(2026, 3, 15, 8, 0), dt(2026, 3, 15, 17, 31)},
        {dt(2026, 3, 15), dt(2026, 3, 15), true, dt(2026, 3, 15), dt(2026, 3, 15, 0, 0, 1)},
    };
    for (const Caso& c : casos) {
      // Only the date literals depend on the dialect, so they come from the same engine object.
      // The parentheses and the trailing space are part of what callers get: elegidas appends
      // ORDER BY right after it.
      const QString esperado = QStringLiteral("(V.Fecha>=") + s.Fecha(c.inicio, c.conHora) + QStringLiteral(" AND V.Fecha<") +
                               s.Fecha(c.fin, c.conHora) + QStringLiteral(") ");
      EXPECT_EQ(CondicionPeriodo::CondicionSQL(s, QStringLiteral("V.Fecha"), c.desde, c.hasta, c.conHora), esperado)
          << sintaxis << " " << c.desde.toString(Qt::ISODate).toStdString();
    }
  }
}

// A column name goes into the SQL text as it is, so only one identifier, or two joined by a dot,
// are accepted. Each starts with a letter or underscore. A refused name gives an empty condition
// rather than an error, and a caller has to tell that apart from a real one.
TEST(CondicionPeriodoTexto, SoloNombresDeColumna) {
  const clsSQLSyntaxEngine s(esSQL_SQLite);
  struct Caso {
    const char* campo;
    bool valido;
  } casos[] = {
      {"Fecha", true},        {"V.Fecha", true},         {"_x1.F_2", true},         {"", false},
      {"1Fecha", false},      {"V.Fecha OR 1=1", false}, {"Fecha;DROP", false},     {"a.b.c", false},
      {"Fecha)--", false},    {"V. Fecha", false},       {"(SELECT 1)", false},     {"Fecha'", false},
  };
  for (const Caso& c : casos) {
    const QString campo = QString::fromLatin1(c.campo);
    EXPECT_EQ(CondicionPeriodo::CampoValido(campo), c.valido) << c.campo;
    EXPECT_EQ(CondicionPeriodo::CondicionSQL(s, campo, dt(2026, 1, 1), dt(2026, 1, 2), false).isEmpty(), !c.valido)
        << c.campo;
  }
}

// The month's name is used when the period runs from its first day to its last, leap years
// included: 28 February closes the month in 2023 but not in 2024. The time of day does not alter
// that, as the December rows show. Otherwise both dates are written out, followed by hour and
// minute without a colon if hours are asked for, so 8:05 reads 0805.
TEST(DescriptorPeriodo, MesEnteroOFormaLarga) {
  struct Caso {
    QDateTime desde, hasta;
    bool conHora;
    const char* esperado;
  } casos[] = {
      {dt(2026, 1, 1), dt(2026, 1, 31), false, "Enero 2026"},
      {dt(2023, 2, 1), dt(2023, 2, 28), false, "Febrero 2023"},
      {dt(2024, 2, 1), dt(2024, 2, 29), false, "Febrero 2024"},
      {dt(2025, 12, 1), dt(2025, 12, 31), true, "Diciembre 2025"},
      {dt(2025, 12, 1, 0, 0), dt(2025, 12, 31, 23, 59), true, "Diciembre 2025"},
      {dt(2024, 2, 1), dt(2024, 2, 28), false, "Período desde el 01-feb-24 hasta el 28-feb-24"},
      {dt(2026, 1, 1), dt(2026, 2, 28), false, "Período desde el 01-ene-26 hasta el 28-feb-26"},
      {dt(2026, 1, 2), dt(2026, 1, 31), false, "Período desde el 02-ene-26 hasta el 31-ene-26"},
      {dt(2025, 1, 1), dt(2026, 1, 31), false, "Período desde el 01-ene-25 hasta el 31-ene-26"},
      {dt(2026, 3, 15), dt(2026, 3, 15), false, "Período desde el 15-mar-26 hasta el 15-mar-26"},
      {dt(2026, 3, 15, 8, 5), dt(2026, 3, 16, 17, 30), true, "Período desde el 15-mar-26 0805 hasta el 16-mar-26 1730"},
      {dt(2026, 9, 9, 8, 5), dt(2026, 9, 10, 17, 30), false, "Período desde el 09-sep-26 hasta el 10-sep-26"},
  };
  // The expected texts hold an accented letter, which takes two bytes in UTF-8, so fromLatin1
  // would spoil it.
  for (const Caso& c : casos)
    EXPECT_EQ(CondicionPeriodo::DescriptorPeriodo(c.desde, c.hasta, c.conHora), QString::fromUtf8(c.esperado))
        << c.esperado;
}

TEST(DescriptorPeriodo, NombresDeMes) {
  const char* nombres[] = {"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                           "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  // Months go from 1 to 12 while the array starts at 0.
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(CondicionPeriodo::NombreMes(m), QString::fromLatin1(nombres[m - 1]));
}

// Counts the day boundaries crossed, not spans of 24 hours: two minutes around midnight give 1,
// and the whole of January gives 30, not 31. The order of the dates does not matter, so the
// reversed pair gives 30 too.
TEST(CantidadDiasPeriodo, FronterasDeDia) {
  struct Caso {
    QDateTime desde, hasta;
    qint32 dias;
  } casos[] = {
      {dt(2026, 1, 1), dt(2026, 1, 1), 0},          {dt(2026, 1, 1), dt(2026, 1, 31), 30},
      {dt(2023, 2, 1), dt(2023, 2, 28), 27},        {dt(2024, 2, 1), dt(2024, 2, 29), 28},
      {dt(2026, 1, 31), dt(2026, 1, 1), 30},        {dt(2026, 1, 1, 23, 59), dt(2026, 1, 2, 0, 1), 1},
      {dt(2025, 1, 1), dt(2026, 1, 1), 365},
  };
  for (const Caso& c : casos) EXPECT_EQ(CondicionPeriodo::CantidadDias(c.desde, c.hasta), c.dias);
}

// Values are found by position: 1 and 2 are the ends of the range, 4 the brand, 5 the department
// and 8 the class. Position 3 is ignored. A free report, or a list with no value in those
// positions, gives an empty string and not a subquery without conditions. When both are given, the
// class and the department are joined with AND, the class first.
TEST(RestriccionItemsTexto, ClausulasEnSuOrden) {
  const clsSQLSyntaxEngine s(esSQL_SQLite);
  // Builds a list of ten null values and fills only the positions named, so each case shows just
  // what matters to it.
  auto lista = [](std::initializer_list<std::pair<int, QVariant>> v) {
    QVariantList l(10);
    for (const auto& [i, x] : v) l[i] = x;
    return l;
  };
  // Items hold a department but no class, so the class is looked up through the departments that
  // belong to it.
  const QString depClase = QStringLiteral(
      "(idDepartamento IN ( SELECT idDepartamento FROM Departamentos WHERE ClaseDepartamento = 'C1') )");
  struct Caso {
    bool libre;
    QVariantList valores;
    QString esperado;
  } casos[] = {
      {true, lista({{1, QStringLiteral("A")}}), QString()},
      {false, QVariantList(), QString()},
      {false, lista({}), QString()},
      {false, lista({{1, QString()}, {3, QStringLiteral("no se mira")}}), QString()},
      {false, lista({{8, QStringLiteral("C1")}}), QStringLiteral(" (SELECT idItem FROM Items WHERE ") + depClase + QStringLiteral(") ")},
      {false, lista({{1, QStringLiteral("A")}, {2, QStringLiteral("Z")}, {4, QStringLiteral("M")}, {5, QStringLiteral("D")}, {8, QStringLiteral("C1")}}),
       QStringLiteral(" (SELECT idItem FROM Items WHERE (idItem>='A') AND (idItem<='Z') AND (idMarca='M') AND ") + depClase +
           QStringLiteral(" AND (idDepartamento='D')) ")},
      {false, lista({{2, QStringLiteral("O'Brien")}}), QStringLiteral(" (SELECT idItem FROM Items WHERE (idItem<=") + s.Strg(QStringLiteral("O'Brien")) +
                                                           QStringLiteral(")) ")},
      // A short list: only the elements it has.
      {false, QVariantList{QVariant(), QStringLiteral("B")}, QStringLiteral(" (SELECT idItem FROM Items WHERE (idItem>='B')) ")},
  };
  for (const Caso& c : casos) EXPECT_EQ(RestriccionItems::Cadena(s, c.libre, c.valores), c.esperado) << c.esperado.toStdString();
}

// The condition picks the right rows on each engine: dates stored with the
// dialect's literals, with and without time of day.
class CondicionPeriodoEnMotor : public PruebaConMotor {
 protected:
  // The dialect has to match the engine under test, because the date literals are written for it.
  clsSQLSyntaxEngine sintaxis() const {
    return clsSQLSyntaxEngine(motor() == MotorPrueba::SQLite ? esSQL_SQLite : esSQL_MySQL);
  }
  // Returns the names of the rows that meet the condition. The alias V has to stay, since the
  // conditions name V.Fecha. EXPECT_TRUE is used because ASSERT_TRUE cannot leave a function that
  // returns a value; a failed query therefore ends in an empty list.
  QStringList elegidas(const QString& condicion) {
    QSqlQuery q(db());
    const QString sql = QStringLiteral("SELECT Nombre FROM PruebaPeriodo V WHERE ") + condicion + QStringLiteral("ORDER BY Nombre");
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    QStringList r;
    while (q.next()) r << q.value(0).toString();
    return r;
  }
};

TEST_P(CondicionPeriodoEnMotor, PeriodoIncluyeElUltimoDiaYNadaMas) {
  const clsSQLSyntaxEngine s = sintaxis();
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE PruebaPeriodo (Nombre VARCHAR(10), Fecha DATETIME)")))
      << q.lastError().text().toStdString();
  // The rows stand on both sides of each edge of March: one second before it, its first moment,
  // its last second and the first moment of April. The letter prefixes make the order by name the
  // order in time.
  const std::pair<const char*, QDateTime> filas[] = {
      {"a_antes", dt(2026, 2, 28, 23, 59, 59)}, {"b_inicio", dt(2026, 3, 1)},
      {"c_medio", dt(2026, 3, 15, 12, 0)},      {"d_ultimo", dt(2026, 3, 31, 23, 59, 59)},
      {"e_despues", dt(2026, 4, 1)},
  };
  // Stored with their time, or the rows at 23:59:59 would not test the edges.
  for (const auto& [nombre, fecha] : filas)
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO PruebaPeriodo (Nombre, Fecha) VALUES ('%1', %2)")
                           .arg(QString::fromLatin1(nombre), s.Fecha(fecha, true))))
        << q.lastError().text().toStdString();

  // The 31st without hours becomes a limit below 1 April at midnight, so 23:59:59 on the last day
  // is in and e_despues is out.
  EXPECT_EQ(elegidas(CondicionPeriodo::CondicionSQL(s, QStringLiteral("V.Fecha"), dt(2026, 3, 1), dt(2026, 3, 31), false)),
            (QStringList{"b_inicio", "c_medio", "d_ultimo"}));
  EXPECT_EQ(elegidas(CondicionPeriodo::CondicionSQL(s, QStringLiteral("V.Fecha"), dt(2026, 3, 15), dt(2026, 3, 15), false)),
            (QStringList{"c_medio"}));
  // With hours: up to the last picked second.
  EXPECT_EQ(elegidas(CondicionPeriodo::CondicionSQL(s, QStringLiteral("V.Fecha"), dt(2026, 3, 1), dt(2026, 3, 15, 12, 0),
                                                    true)),
            (QStringList{"b_inicio", "c_medio"}));
  // One second less moves the limit to exactly 12:00:00, which is exclusive, so c_medio drops out.
  // The previous check ended at 12:00:00, whose limit is 12:00:01, and kept it.
  EXPECT_EQ(elegidas(CondicionPeriodo::CondicionSQL(s, QStringLiteral("V.Fecha"), dt(2026, 3, 1), dt(2026, 3, 15, 11, 59, 59),
                                                    true)),
            (QStringList{"b_inicio"}));
}

VELMORA_EN_CADA_MOTOR(CondicionPeriodoEnMotor);

}  // namespace
