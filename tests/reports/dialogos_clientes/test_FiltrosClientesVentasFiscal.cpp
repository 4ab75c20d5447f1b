/*
 * Checks the values behind three report dialogs: the client filter, the options of the sales
 * listing and the filter by fiscal printer. The TEST cases use no database: they build each value
 * by hand and compare the SQL text and the answers exactly, in SQLite's syntax. The FiltrosEnMotor
 * cases append the same conditions to real queries on each engine and compare the rows that come
 * back, so quoting and day limits are proved by their effect. Their SetUp gives db_ the test's
 * connection first and then takes the SQL syntax from db_.
 */
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/FiltroClientes.h"
#include "dialogs/FiltroImpresorasFiscales.h"
#include "dialogs/OpcionesListadoVentas.h"

namespace {

using FI = FiltroImpresorasFiscales;

// An index is a position in the dialog's list, and 0 is the entry that restricts nothing whatever
// its text says: 0 with "(Todas)" and 0 with "" both give no zone condition. From 1 up, the text
// is the code to compare with.
FiltroClientes filtro(qint32 iz, const QString& z, qint32 iv, const QString& v, qint32 credito) {
  FiltroClientes f;
  f.indiceZona = iz;
  f.zona = z;
  f.indiceVendedor = iv;
  f.vendedor = v;
  f.credito = credito;
  return f;
}

TEST(FiltroClientes, LaCondicionYElDescriptorSalenDeLasListas) {
  const clsSQLSyntaxEngine sql(esSQL_SQLite);
  struct Caso {
    const char* nombre;
    FiltroClientes f;
    QString condicion;
    QString descriptor;
  };
  // The parts come out in a set order (zone, salesperson, credit), joined by AND in the condition
  // and by a CR LF pair in the descriptor. A quote is doubled in the SQL alone: O'NEIL becomes
  // 'O''NEIL' in the condition and stays O'NEIL in the text the user reads.
  const Caso casos[] = {
      {"todo en su primera entrada", filtro(0, "(Todas)", 0, "(Todos)", 0), "", ""},
      {"zona y en mora", filtro(2, "ESTE", 0, "(Todos)", FiltroClientes::ConSaldosEnMora),
       "C.idZona = 'ESTE' AND S.SaldoVencido <> 0", "Zona de venta: ESTE\r\nSituación de Credito: Con saldos en mora"},
      {"vendedor", filtro(0, "", 1, "V01", 0), "C.VendedorPredeterminado = 'V01'", "Vendedor predeterminado: V01"},
      {"corrientes", filtro(0, "", 0, "", FiltroClientes::ConSaldosCorrientes),
       "S.SaldoPendiente <> 0 AND S.SaldoVencido = 0", "Situación de Credito: Con saldos corrientes"},
      {"solventes con todo", filtro(1, "N", 3, "V9", FiltroClientes::Solventes),
       "C.idZona = 'N' AND C.VendedorPredeterminado = 'V9' AND S.SaldoPendiente = 0 AND S.SaldoVencido = 0",
       "Zona de venta: N\r\nVendedor predeterminado: V9\r\nSituación de Credito: Solventes"},
      {"código con comilla", filtro(1, "O'NEIL", 0, "", 0), "C.idZona = 'O''NEIL'", "Zona de venta: O'NEIL"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Both outputs start with text, so the first case, which expects two empty strings, proves
    // that they are overwritten and not added to.
    QString condicion = QStringLiteral("previa"), descriptor = QStringLiteral("previo");
    EXPECT_TRUE(c.f.Condicion(QStringLiteral("C"), QStringLiteral("S"), sql, condicion, descriptor));
    EXPECT_EQ(condicion, c.condicion);
    EXPECT_EQ(descriptor, c.descriptor);
  }
}

// An alias goes into the SQL without quotes, so it has to be a plain name. Empty text, a leading
// digit, a dot, dashes, spaces and a letter outside ASCII are all refused, and a refusal leaves
// the outputs empty; Clientes_2 passes, as digits and underscores are allowed after the first
// letter.
TEST(FiltroClientes, UnAliasQueNoEsUnNombreNoDaCondicion) {
  const clsSQLSyntaxEngine sql(esSQL_SQLite);
  const FiltroClientes f = filtro(1, "Z", 0, "", FiltroClientes::ConSaldosEnMora);
  for (const char* alias : {"", "C; DROP TABLE Clientes", "1C", "C.x", "C--", "Ñ"}) {
    SCOPED_TRACE(alias);
    QString condicion, descriptor;
    EXPECT_FALSE(f.Condicion(QString::fromUtf8(alias), QStringLiteral("S"), sql, condicion, descriptor));
    EXPECT_TRUE(condicion.isEmpty());
    // The balances' alias is held to the same rule. The other alias is valid here, so this one
    // alone decides the result.
    EXPECT_FALSE(f.Condicion(QStringLiteral("C"), QString::fromUtf8(alias), sql, condicion, descriptor));
    EXPECT_TRUE(descriptor.isEmpty());
  }
  QString condicion, descriptor;
  EXPECT_TRUE(f.Condicion(QStringLiteral("Clientes_2"), QStringLiteral("S"), sql, condicion, descriptor));
  EXPECT_EQ(condicion, "Clientes_2.idZona = 'Z' AND S.SaldoVencido <> 0");
}

TEST(OpcionesListadoVentas, LasRespuestasSalenDeLasListasYLosBloqueos) {
  using O = OpcionesListadoVentas;
  struct Caso {
    const char* nombre;
    qint32 ia, io;
    bool cat, res;
    qint32 iamb;
    QString amb;
    O::Bloqueos b;
    qint32 agrupar, ordenar;
    bool categoria, resumen;
    QString ambiente;
  };
  // Answers count from 1 and rows from 0, so row 2 of the order list gives 3. A locked grouping
  // gives 4 whatever row is chosen, and a locked category gives false though ticked, while the
  // summary tick keeps its value even with the third lock set. Rows out of range (-1 and 7) fall
  // back to answer 1, and an area index of -1 gives no area although its text is "X".
  const Caso casos[] = {
      {"iniciales", 0, 0, false, false, 0, "(Todos)", {}, 1, 1, false, false, ""},
      {"marca, sin ordenar, área", 1, 2, true, true, 2, "TERRAZA", {}, 2, 3, true, true, "TERRAZA"},
      {"patrón, menor venta", 2, 1, false, false, 0, "(Todos)", {}, 3, 2, false, false, ""},
      {"agrupar bloqueado", 1, 0, false, false, 0, "", {true, false, false}, 4, 1, false, false, ""},
      {"categoría bloqueada", 0, 0, true, true, 1, "A", {false, true, true}, 1, 1, false, true, "A"},
      {"índices fuera de rango", -1, 7, false, false, -1, "X", {}, 1, 1, false, false, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const O o = O::DesdeIndices(c.ia, c.io, c.cat, c.res, c.iamb, c.amb, c.b);
    EXPECT_EQ(o.agrupar, c.agrupar);
    EXPECT_EQ(o.ordenar, c.ordenar);
    EXPECT_EQ(o.categoria, c.categoria);
    EXPECT_EQ(o.soloResumen, c.resumen);
    EXPECT_EQ(o.ambiente, c.ambiente);
  }
  EXPECT_EQ(O::Predeterminadas({}).agrupar, 1);
  EXPECT_EQ(O::Predeterminadas({true, true, true}).agrupar, 4);
  // Answer 4 is the entry at index 3, so a locked grouping means grouping by "Vendedor".
  EXPECT_EQ(O::EntradasAgrupar().at(3), "Vendedor");
  EXPECT_EQ(O::EntradasOrdenar().size(), 3);
}

// Each pair is a printer's serial and whether it is ticked; the condition lists the ticked ones in
// this same order.
FI fiscal(bool sin, bool con, std::initializer_list<std::pair<const char*, bool>> impresoras) {
  FI f;
  f.sinImpresora = sin;
  f.conImpresora = con;
  for (const auto& [s, m] : impresoras) f.impresoras.append({QString::fromUtf8(s), m});
  return f;
}

// Validar returns true when the boxes selected nothing and it had to tick the first one again; it
// never touches the list of printers. A true result therefore goes with the condition for
// documents without a printer.
TEST(FiltroImpresorasFiscales, LaCondicionYLaValidacionAlAceptar) {
  const clsSQLSyntaxEngine sql(esSQL_SQLite);
  struct Caso {
    const char* nombre;
    FI f;
    bool cambia;
    QString condicion;
  };
  // Ticked printers count only while the second box is ticked: with the boxes at true and false, a
  // ticked A1 is left out. The OR terms stay inside parentheses because the text is appended to an
  // existing WHERE, where AND would otherwise bind before OR.
  const Caso casos[] = {
      {"sin impresoras, como se prepara", fiscal(true, true, {}), false, " AND (D.SerialImpresoraFiscal IS NULL) "},
      {"ambas casillas vacías", fiscal(false, false, {{"A1", true}}), true,
       " AND (D.SerialImpresoraFiscal IS NULL) "},
      {"solo la segunda y ninguna marcada", fiscal(false, true, {{"A1", false}, {"B2", false}}), true,
       " AND (D.SerialImpresoraFiscal IS NULL) "},
      {"solo la segunda sin impresoras", fiscal(false, true, {}), true, " AND (D.SerialImpresoraFiscal IS NULL) "},
      {"dos marcadas y ambas casillas", fiscal(true, true, {{"A1", true}, {"X", false}, {"B2", true}}), false,
       " AND (D.SerialImpresoraFiscal IS NULL OR D.SerialImpresoraFiscal = 'A1' OR D.SerialImpresoraFiscal = 'B2') "},
      {"solo la segunda con una marcada", fiscal(false, true, {{"A1", false}, {"B2", true}}), false,
       " AND (D.SerialImpresoraFiscal = 'B2') "},
      {"marcadas pero la segunda vacía", fiscal(true, false, {{"A1", true}}), false,
       " AND (D.SerialImpresoraFiscal IS NULL) "},
      {"serial con comilla", fiscal(false, true, {{"Z'9", true}}), false, " AND (D.SerialImpresoraFiscal = 'Z''9') "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Validar changes the object it is called on, so it works on a copy and the case's own
    // printers remain for the comparison below.
    FI f = c.f;
    EXPECT_EQ(f.Validar(), c.cambia);
    EXPECT_EQ(f.CondicionSQL(sql), c.condicion);
    EXPECT_EQ(f.impresoras, c.f.impresoras);
  }
  // Before accepting, the raw state can still restrict nothing.
  EXPECT_EQ(fiscal(false, true, {{"A1", false}}).CondicionSQL(sql), QString());
}

// The period is half open: from the start of the first day to before the start of the day after
// the last. With 28 February 2026 as the last day the limit is 1 March, so a document of 23:30 on
// the 28th is still inside.
TEST(FiltroImpresorasFiscales, LaConsultaVaDeUnDiaAlSiguienteDelUltimo) {
  const clsSQLSyntaxEngine sql(esSQL_SQLite);
  const QString q = FI::ConsultaSeriales(QDate(2026, 1, 31), QDate(2026, 2, 28), sql);
  EXPECT_TRUE(q.startsWith("SELECT DISTINCT SerialImpresoraFiscal FROM Documentos WHERE SerialImpresoraFiscal IS NOT "
                           "NULL AND Fecha >= "));
  EXPECT_TRUE(q.endsWith(" AND Fecha < " + sql.Fecha(QDate(2026, 3, 1).startOfDay(), false))) << q.toStdString();
  EXPECT_TRUE(q.contains(sql.Fecha(QDate(2026, 1, 31).startOfDay(), false)));
  // A prepared filter starts with both boxes and every printer ticked, even one whose serial is
  // empty, and with the notes not set apart at the end.
  const FI p = FI::Preparado({"A", ""});
  EXPECT_TRUE(p.sinImpresora && p.conImpresora && !p.notasAlFinal);
  EXPECT_EQ(p.impresoras, (QList<FI::Impresora>{{"A", true}, {"", true}}));
}

// --- On each engine: the conditions select the rows they describe.
class FiltrosEnMotor : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or a fatal failure inside the base SetUp only returns from that function, so it has
    // to be asked about here before its connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    sql_ = clsSQLSyntaxEngine(db_.SintaxisSQL());
  }
  void TearDown() override {
    // The reverse of SetUp: db_ is given an empty connection first, so it no longer holds the
    // test's one while the base class tears down.
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  void ejecutar(const QString& s, const QVariantList& valores = {}) {
    QSqlQuery q(db());
    // A failed ASSERT leaves this helper only; the calling test records the failure and goes on
    // with its next line.
    ASSERT_TRUE(q.prepare(s)) << q.lastError().text().toStdString();
    for (const auto& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QStringList columna(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    QStringList r;
    while (q.next()) r << q.value(0).toString();
    // Sorted because the queries have no ORDER BY; the expected lists must therefore be written in
    // sorted order too. The check above is an EXPECT, since an ASSERT cannot be used in a function
    // that returns a value.
    r.sort();
    return r;
  }
  clsDB db_;
  clsSQLSyntaxEngine sql_;
};

TEST_P(FiltrosEnMotor, LaCondicionDeClientesEscogeLosQueDescribe) {
  ejecutar("CREATE TABLE PruebaClientes (idCliente VARCHAR(10), idZona VARCHAR(20), VendedorPredeterminado "
           "VARCHAR(20))");
  ejecutar("CREATE TABLE PruebaSaldos (idCliente VARCHAR(10), SaldoPendiente DECIMAL(19,4), SaldoVencido "
           "DECIMAL(19,4))");
  struct Fila {
    const char* id;
    const char* zona;
    const char* vendedor;
    int pendiente, vencido;
  };
  // Each row fits one credit state: c1 and c5 owe nothing, c2 and c4 owe without being overdue, c3
  // is overdue by 30 of its 80. The zones of c4 and c5 hold quotes and a backslash, which some
  // engines read as an escape inside a literal.
  const Fila filas[] = {{"c1", "ESTE", "V1", 0, 0},    {"c2", "ESTE", "V2", 50, 0},
                        {"c3", "OESTE", "V1", 80, 30}, {"c4", "O'NE\\IL", "V1", 10, 0},
                        {"c5", "X' OR '1'='1", "V2", 0, 0}};
  for (const auto& f : filas) {
    ejecutar("INSERT INTO PruebaClientes VALUES (?, ?, ?)", {f.id, QString::fromUtf8(f.zona), f.vendedor});
    ejecutar("INSERT INTO PruebaSaldos VALUES (?, ?, ?)", {f.id, f.pendiente, f.vencido});
  }
  struct Caso {
    const char* nombre;
    FiltroClientes f;
    QStringList esperado;
  };
  // The zones that look like SQL must be compared as plain text. Were the quote in Y' OR '1'='1 to
  // end the literal, the OR would select all five clients instead of none.
  const Caso casos[] = {
      {"todos", filtro(0, "", 0, "", 0), {"c1", "c2", "c3", "c4", "c5"}},
      {"zona", filtro(1, "ESTE", 0, "", 0), {"c1", "c2"}},
      {"zona y mora", filtro(1, "OESTE", 0, "", FiltroClientes::ConSaldosEnMora), {"c3"}},
      {"vendedor y corrientes", filtro(0, "", 1, "V1", FiltroClientes::ConSaldosCorrientes), {"c4"}},
      {"solventes", filtro(0, "", 0, "", FiltroClientes::Solventes), {"c1", "c5"}},
      {"zona con comilla y barra", filtro(1, "O'NE\\IL", 0, "", 0), {"c4"}},
      {"zona hostil, tal cual existe", filtro(1, "X' OR '1'='1", 0, "", 0), {"c5"}},
      {"zona hostil que no existe", filtro(1, "Y' OR '1'='1", 0, "", 0), {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString condicion, descriptor;
    ASSERT_TRUE(c.f.Condicion(QStringLiteral("C"), QStringLiteral("S"), sql_, condicion, descriptor));
    QString s = QStringLiteral("SELECT C.idCliente FROM PruebaClientes C INNER JOIN PruebaSaldos S ON S.idCliente = "
                               "C.idCliente");
    // This condition has no leading AND and is empty when nothing is restricted, so the WHERE is
    // added only when there is something to put after it.
    if (!condicion.isEmpty()) s += QStringLiteral(" WHERE ") + condicion;
    EXPECT_EQ(columna(s), c.esperado);
  }
}

TEST_P(FiltrosEnMotor, ElFiltroFiscalListaLosSerialesDelPeriodoYLosFiltra) {
  ejecutar("CREATE TABLE Documentos (idDocumento VARCHAR(20), Fecha DATETIME, SerialImpresoraFiscal VARCHAR(20))");
  struct Fila {
    const char* id;
    QDateTime fecha;
    const char* serial;  // null for none
  };
  const QDate d(2026, 3, 1), h(2026, 3, 31);
  // The rows sit on both sides of each limit: 28 February at 23:59 and 1 April at 00:00 are
  // outside, while 1 March at 00:00 and 31 March at 23:30 are inside. A1 appears twice and must be
  // listed once.
  const Fila filas[] = {{"antes", QDateTime(QDate(2026, 2, 28), QTime(23, 59)), "VIEJA"},
                        {"primero", d.startOfDay(), "A1"},
                        {"otro A1", QDateTime(QDate(2026, 3, 15), QTime(10, 0)), "A1"},
                        {"ultimo", QDateTime(h, QTime(23, 30)), "B'2"},
                        {"despues", QDate(2026, 4, 1).startOfDay(), "NUEVA"},
                        {"sin maquina", QDateTime(QDate(2026, 3, 10), QTime(9, 0)), nullptr}};
  // The date is written as the engine's own literal, with its time. A row without a serial binds a
  // typed null and not an empty string, because the condition looks for it with IS NULL.
  for (const auto& f : filas)
    ejecutar(QStringLiteral("INSERT INTO Documentos VALUES (?, %1, ?)").arg(sql_.Fecha(f.fecha, true)),
             {f.id, f.serial ? QVariant(QString::fromUtf8(f.serial)) : QVariant(QMetaType(QMetaType::QString))});
  FI f;
  ASSERT_TRUE(FI::Preparar(db_, d, h, f));
  QStringList seriales;
  for (const auto& i : f.impresoras) {
    seriales << i.serial;
    EXPECT_TRUE(i.marcada);
  }
  seriales.sort();
  EXPECT_EQ(seriales, (QStringList{"A1", "B'2"}));
  EXPECT_TRUE(f.sinImpresora && f.conImpresora && !f.notasAlFinal);

  // The fiscal condition begins with AND, so the query needs a WHERE already in place; this one
  // holds for every row of the table.
  const QString base = QStringLiteral("SELECT D.idDocumento FROM Documentos D WHERE D.idDocumento <> ''");
  // The four are the two of A1, the one of B'2 and the one without a serial. VIEJA and NUEVA drop
  // out because their serials were not listed, as the condition itself has no dates.
  EXPECT_EQ(columna(base + f.CondicionSQL(sql_)).size(), 4);
  for (auto& i : f.impresoras) i.marcada = i.serial == "B'2";
  EXPECT_EQ(columna(base + f.CondicionSQL(sql_)), (QStringList{"sin maquina", "ultimo"}));
  f.sinImpresora = false;
  EXPECT_EQ(columna(base + f.CondicionSQL(sql_)), (QStringList{"ultimo"}));
  // With the first box already cleared and no printer ticked, nothing is selected; Validar ticks
  // the first box again and the document without a serial comes back.
  for (auto& i : f.impresoras) i.marcada = false;
  EXPECT_TRUE(f.Validar());
  EXPECT_EQ(columna(base + f.CondicionSQL(sql_)), (QStringList{"sin maquina"}));

  // A period with no fiscal printer lists none.
  ASSERT_TRUE(FI::Preparar(db_, QDate(2025, 1, 1), QDate(2025, 1, 31), f));
  EXPECT_TRUE(f.impresoras.isEmpty());
}

TEST_P(FiltrosEnMotor, UnaConsultaQueFallaNoListaImpresoras) {
  // No documents table: the database layer reports it and nothing is listed.
  FI f = fiscal(false, false, {{"VIEJA", true}});
  f.notasAlFinal = true;
  MensajesGuionados mensajes;
  EXPECT_FALSE(FI::Preparar(db_, QDate(2026, 3, 1), QDate(2026, 3, 31), f));
  EXPECT_FALSE(mensajes.preguntas().empty());
  EXPECT_TRUE(f.impresoras.isEmpty());
  EXPECT_TRUE(f.sinImpresora && f.conImpresora && !f.notasAlFinal);
}

VELMORA_EN_CADA_MOTOR(FiltrosEnMotor);

}  // namespace
