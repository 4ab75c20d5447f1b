// The one reading behind every combo and list fill: which column, how many
// rows, what a limit does, and the page statement of long lists, on both
// engines.
#include <gtest/gtest.h>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "LecturaLista.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// Checks how a list fill reads its rows, against a small table built afresh for each test on each
// engine. Setup lends the base class's connection to a clsDB and inserts 25 zones; the tests pass
// a request to LecturaLista::Leer and inspect the content it fills in, or build page statements
// and open them through the same clsDB. The scripted message collector lives as long as the
// fixture, so its counts cover the whole test. The last test needs no database and compares only
// the SQL text for each dialect.
class PruebaLecturaLista : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base setup returns only from that function, so it must be
    // checked again here before db() is used.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
        "CREATE TABLE Zonas (idZona VARCHAR(10) NOT NULL PRIMARY KEY, Nombre VARCHAR(30) NULL, Orden INT NULL)")));
    // The transaction begins after CREATE TABLE because MariaDB commits implicitly on such a
    // statement, which would end it early.
    ASSERT_TRUE(db_.vBeginTrans());
    // Codes 01..25, names in the opposite order, every fifth order value NULL.
    for (int i = 1; i <= 25; ++i)
      ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Zonas VALUES (?, ?, ?)"), nullptr,
                                       {QStringLiteral("Z%1").arg(i, 2, 10, QLatin1Char('0')),
                                        QStringLiteral("Zona %1").arg(26 - i, 2, 10, QLatin1Char('0')),
                                        i % 5 == 0 ? QVariant() : QVariant(i * 10)}));
    ASSERT_TRUE(db_.vCommitTrans());
  }
  void TearDown() override {
    // db_ is destroyed only after TearDown, so its handle on the connection is dropped here,
    // before the base class finishes with it.
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  clsDB db_;
};

TEST_P(PruebaLecturaLista, ColumnaFilasYLimites) {
  const QString porNombre = QStringLiteral("SELECT idZona, Nombre FROM Zonas ORDER BY Nombre");
  struct Caso {
    const char* nombre;
    QString origen;
    QString clave;
    qint32 limite;
    bool noLlenar;
    bool excedente;
    int filas;
    bool traspasa;
    const char* primera;
  };
  // Names run against the codes, so ordering by name puts Z25 (Zona 01) first. With 25 rows, a
  // limit of 10 is exceeded and gives 10 rows, 11 with the extra one, or 0 when filling is
  // refused; a limit of 25 is reached but not exceeded. A query's own LIMIT 3 still exceeds a
  // limit of 2. The bare table has no ORDER BY, so its first row is not checked.
  const Caso casos[] = {
      {"whole query, query order", porNombre, QStringLiteral("idZona"), 0, false, false, 25, false, "Z25"},
      {"named column", porNombre, QStringLiteral("Nombre"), 0, false, false, 25, false, "Zona 01"},
      {"no column: the first", porNombre, QString(), 0, false, false, 25, false, "Z25"},
      {"unknown column: the first", porNombre, QStringLiteral("NoHay"), 0, false, false, 25, false, "Z25"},
      {"bare table name", QStringLiteral("Zonas"), QStringLiteral("idZona"), 0, false, false, 25, false, nullptr},
      {"limit", porNombre, QStringLiteral("idZona"), 10, false, false, 10, true, "Z25"},
      {"limit, one more shown", porNombre, QStringLiteral("idZona"), 10, false, true, 11, true, "Z25"},
      {"over the limit, not filled", porNombre, QStringLiteral("idZona"), 10, true, false, 0, true, nullptr},
      {"limit not reached", porNombre, QStringLiteral("idZona"), 25, true, false, 25, false, "Z25"},
      {"own limit kept", porNombre + QStringLiteral(" LIMIT 3"), QStringLiteral("idZona"), 2, false, false, 2, true,
       "Z25"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    LecturaLista::Peticion p;
    p.origen = c.origen;
    p.clave = c.clave;
    p.limite = c.limite;
    p.noLlenarSiTraspasaLimite = c.noLlenar;
    p.incluirExcedente = c.excedente;
    LecturaLista::Contenido contenido;
    ASSERT_TRUE(LecturaLista::Leer(db_, p, contenido, false));
    EXPECT_TRUE(contenido.consultado);
    EXPECT_EQ(contenido.textos.size(), c.filas);
    EXPECT_EQ(contenido.traspasaLimite, c.traspasa);
    if (c.primera) {
      ASSERT_FALSE(contenido.textos.isEmpty());
      EXPECT_EQ(contenido.textos.first(), QString::fromLatin1(c.primera));
    }
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(PruebaLecturaLista, DatosDeCadaFilaYNulos) {
  LecturaLista::Peticion p;
  p.origen = QStringLiteral("SELECT idZona, Orden FROM Zonas ORDER BY idZona");
  p.usarItemData = true;
  p.campoItemData = QStringLiteral("Orden");
  LecturaLista::Contenido c;
  ASSERT_TRUE(LecturaLista::Leer(db_, p, c, false));
  ASSERT_EQ(c.datos.size(), c.textos.size());
  EXPECT_EQ(c.datos[0].toInt(), 10);
  // Index 4 is Z05, whose Orden is NULL: it must arrive as null, not as 0.
  EXPECT_TRUE(c.datos[4].isNull());
  EXPECT_EQ(c.columna, QStringLiteral("idZona"));
}

TEST_P(PruebaLecturaLista, EnlaceRemotoYFallos) {
  // The table does not exist, so sending the statement would fail; success with no message shows
  // that it was never sent.
  LecturaLista::Peticion p;
  p.origen = QStringLiteral("SELECT * FROM NoExiste");
  p.limite = 5;
  LecturaLista::Contenido c;
  // A limited list on a remote link is not asked for at all.
  EXPECT_TRUE(LecturaLista::Leer(db_, p, c, true));
  EXPECT_FALSE(c.consultado);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // Without the link rule the failing statement is reported and read as nothing.
  c.textos << QStringLiteral("viejo");
  // The content object is reused with a stale text in it, which a failed read must clear.
  EXPECT_FALSE(LecturaLista::Leer(db_, p, c, false));
  EXPECT_TRUE(c.textos.isEmpty());
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
}

TEST_P(PruebaLecturaLista, PaginasDeUnaListaOrdenada) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The closing semicolon is deliberate: the page clause has to go before it, and the result must
  // still end with it.
  const QString base = QStringLiteral("SELECT idZona FROM Zonas ORDER BY idZona;");
  struct Caso {
    int desde, cuantos;
    int filas;
    // Offsets count from zero: 20 leaves Z21 to Z25, five rows, and 25 lies past the end, giving
    // an empty page rather than an error.
    const char* primera;
  } casos[] = {{0, 10, 10, "Z01"}, {10, 10, 10, "Z11"}, {20, 10, 5, "Z21"}, {25, 10, 0, nullptr}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.desde);
    const QString sql = s.PaginaRegistrosSQL(c.desde, c.cuantos, base);
    EXPECT_TRUE(sql.endsWith(u';'));
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRs(rs, sql));
    EXPECT_EQ(rs.RecordCount(), c.filas);
    if (c.primera) {
      EXPECT_EQ(rs.Texto(QStringLiteral("idZona")), QString::fromLatin1(c.primera));
    }
  }
}

VELMORA_EN_CADA_MOTOR(PruebaLecturaLista);

TEST(PaginaRegistrosSQL, CadaDialecto) {
  const QString sql = QStringLiteral("SELECT a FROM t ORDER BY a");
  EXPECT_EQ(clsSQLSyntaxEngine(esSQL_SQLite).PaginaRegistrosSQL(20, 10, sql), sql + QStringLiteral(" LIMIT 10 OFFSET 20"));
  EXPECT_EQ(clsSQLSyntaxEngine(esSQL_MySQL).PaginaRegistrosSQL(0, 5, sql), sql + QStringLiteral(" LIMIT 5 OFFSET 0"));
  EXPECT_EQ(clsSQLSyntaxEngine(esSQL_MS).PaginaRegistrosSQL(20, 10, sql),
            sql + QStringLiteral(" OFFSET 20 ROWS FETCH NEXT 10 ROWS ONLY"));
  // Jet gets an empty string instead of a statement, so a caller must check for that before
  // running it.
  EXPECT_TRUE(clsSQLSyntaxEngine(esSQL_JetSQL).PaginaRegistrosSQL(20, 10, sql).isEmpty());
}

}  // namespace
