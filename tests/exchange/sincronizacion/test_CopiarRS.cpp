// Rows copied between two connections of a station on each engine: keys
// holding Null or quotes, new rows only, delete first, fixed values, the
// identity and row-version columns, the reverse direction, and a failure
// half way that leaves the destination as it was.
#include <gtest/gtest.h>

#include "PruebaTransporteArchivos.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "sincronizacion/CopiarRS.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// Copies run between local_ and otra_, two connections to one database. That is why db() can seed
// and read both tables, whichever connection wrote them.
class CopiaEntreConexiones : public PruebaTransporteArchivos {
 protected:
  // Both tables have the same shape so that a copy can go either way. Nombre must stay NOT NULL,
  // as the failure test relies on a Null name being refused, and RWVS is a plain number here, so
  // that a copy writing to it would show.
  void tablasDePrueba() override {
    const bool maria = motor() == MotorPrueba::MariaDB;
    const QString id = maria ? QStringLiteral("id INT AUTO_INCREMENT PRIMARY KEY")
                             : QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT");
    for (const char* t : {"CopiaA", "CopiaB"})
      sql(QStringLiteral("CREATE TABLE %1 (%2, Codigo VARCHAR(20) NULL, Sub INT NULL, Nombre VARCHAR(40) NOT NULL, "
                         "Precio DECIMAL(19,4) NULL, RWVS INT NULL)")
              .arg(QString::fromLatin1(t), id));
  }
  void SetUp() override {
    PruebaTransporteArchivos::SetUp();
    // An ASSERT or a skip in the base SetUp returns from that function alone, so without this
    // check the code below would run with no database.
    if (IsSkipped() || HasFatalFailure()) return;
    QString error;
    QString nombre;
    ASSERT_TRUE(estacion_.Conectar(otraConexion_, nombre, error)) << error.toStdString();
    otra_.Conexion(otraConexion_);
  }
  void TearDown() override {
    // Qt expects no handle to a connection to remain when the connection is removed. Both copies,
    // the one in otra_ and the member, are let go before the base class takes down the rest.
    otra_.Conexion(QSqlDatabase());
    otraConexion_ = QSqlDatabase();
    PruebaTransporteArchivos::TearDown();
  }
  // The default version 7 is a marker: in the expected rows a 7 means that the destination's own
  // row survived, and "-" that the copy inserted the row.
  void fila(const char* tabla, const QVariant& codigo, const QVariant& sub, const char* nombre, const char* precio,
            int rwvs = 7) {
    sql(QStringLiteral("INSERT INTO %1 (Codigo, Sub, Nombre, Precio, RWVS) VALUES (?, ?, ?, ?, ?)")
            .arg(QString::fromLatin1(tabla)),
        {codigo, sub, nombre, precio, rwvs});
  }
  // The table's rows as "Codigo|Sub|Nombre|Precio|RWVS", Null as "-".
  QStringList filas(const char* tabla) {
    QStringList r;
    QSqlQuery q(db());
    // Ordering by id gives the order of insertion, which the expected lists depend on: a row
    // deleted and copied again moves behind the ones that stayed.
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Codigo, Sub, Nombre, Precio, RWVS FROM %1 ORDER BY id")
                           .arg(QString::fromLatin1(tabla))));
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < 5; ++i) {
        QVariant v = q.value(i);
        // The price goes through a double so that both engines print it alike: a DECIMAL(19,4)
        // read as "10.0000" and a plain 10 both become "10".
        f << (v.isNull() ? QStringLiteral("-") : i == 3 ? QString::number(v.toDouble()) : v.toString());
      }
      r << f.join(u'|');
    }
    return r;
  }
  // CopiarRS takes its lists as a QVariant holding a QVariantList; a bare string does not count as
  // a list, as the checks on LimiteArreglo and EnLista show.
  static QVariant lista(const QStringList& l) {
    QVariantList v;
    for (const QString& s : l) v << s;
    return v;
  }
  // With inverso the tables change places, but the connections are passed in the same positions:
  // rows are then read from CopiaB through otra_ and written to CopiaA through local_. The query
  // selects id and RWVS too, so leaving them out of the writes is up to CopiarRegistros.
  bool copiar(const QStringList& claves, const QVariant& fijos = {}, const QVariant& valores = {},
              bool soloNuevos = false, bool borrarAntes = false, bool inverso = false) {
    qint64 identidad = 0;
    CopiarRS c(&local_);
    return c.CopiarRegistros(QStringLiteral("SELECT * FROM ") + (inverso ? QStringLiteral("CopiaB") : QStringLiteral("CopiaA")),
                             inverso ? QStringLiteral("CopiaA") : QStringLiteral("CopiaB"), lista(claves), {}, otra_,
                             nullptr, QStringLiteral("id"), identidad, inverso, fijos, valores, soloNuevos, borrarAntes);
  }

  QSqlDatabase otraConexion_;
  clsDB otra_;
};

TEST_P(CopiaEntreConexiones, LasClavesYLasFormasDeCopiar) {
  // Without keys nothing can match, so three source rows join the two already there and make five.
  // With keys, X/Null has to find X/Null, which a plain SQL "Sub = NULL" would never do. Deleting
  // first shows in the version: X ends with "-" instead of 7, being a new row. When both flags are
  // set, new-only wins: the existing X and O'Neil are neither deleted nor changed, and Y alone is
  // added.
  const struct {
    const char* nombre;
    QStringList claves;
    bool soloNuevos;
    bool borrarAntes;
    QStringList destino;
  } casos[] = {
      // The destination starts with X/null (Nombre viejo) and O'Neil/1.
      {"sin claves, todo es nuevo", {}, false, false,
       {"X|-|viejo|1|7", "O'Neil|1|viejo|2|7", "X|-|nuevo|10|-", "O'Neil|1|otro|20|-", "Y|2|tercero|30|-"}},
      {"Null con Null y comillas", {"Codigo", "Sub"}, false, false,
       {"X|-|nuevo|10|7", "O'Neil|1|otro|20|7", "Y|2|tercero|30|-"}},
      {"solo nuevos", {"Codigo", "Sub"}, true, false,
       {"X|-|viejo|1|7", "O'Neil|1|viejo|2|7", "Y|2|tercero|30|-"}},
      {"borrar antes", {"Codigo", "Sub"}, false, true,
       {"X|-|nuevo|10|-", "O'Neil|1|otro|20|-", "Y|2|tercero|30|-"}},
      {"solo nuevos y borrar antes", {"Codigo", "Sub"}, true, true,
       {"X|-|viejo|1|7", "O'Neil|1|viejo|2|7", "Y|2|tercero|30|-"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM CopiaA"));
    sql(QStringLiteral("DELETE FROM CopiaB"));
    fila("CopiaA", QStringLiteral("X"), QVariant(), "nuevo", "10", 99);
    fila("CopiaA", QStringLiteral("O'Neil"), 1, "otro", "20", 99);
    fila("CopiaA", QStringLiteral("Y"), 2, "tercero", "30", 99);
    fila("CopiaB", QStringLiteral("X"), QVariant(), "viejo", "1");
    fila("CopiaB", QStringLiteral("O'Neil"), 1, "viejo", "2");
    // With the source versions Null, a version wrongly copied over an existing row would turn its
    // 7 into "-".
    sql(QStringLiteral("UPDATE CopiaA SET RWVS = NULL"));
    EXPECT_TRUE(copiar(c.claves, {}, {}, c.soloNuevos, c.borrarAntes));
    // The row version is never written: new rows leave it as the database
    // gives it, existing ones keep theirs.
    EXPECT_EQ(filas("CopiaB"), c.destino);
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(CopiaEntreConexiones, ValoresFijosIdentidadYSentidoInverso) {
  fila("CopiaA", QStringLiteral("A"), 1, "uno", "5");
  fila("CopiaA", QStringLiteral("B"), 2, "dos", "6");
  fila("CopiaB", QStringLiteral("A"), 1, "viejo", "1");
  // The explicit id 50 pushes the automatic numbering past it, so the row copied next must get a
  // number above 50, unlike its id in CopiaA.
  sql(QStringLiteral("INSERT INTO CopiaB (id, Codigo, Sub, Nombre) VALUES (50, 'Z', 0, 'alto')"));
  qint64 identidad = 0;
  CopiarRS c(&local_);
  // A fixed empty value writes Null on new and existing rows; the fixed
  // names are matched whatever their case.
  ASSERT_TRUE(c.CopiarRegistros(QStringLiteral("SELECT * FROM CopiaA"), QStringLiteral("CopiaB"),
                                lista({QStringLiteral("Codigo")}), {}, otra_, nullptr, QStringLiteral("id"), identidad,
                                false, lista({QStringLiteral("precio")}), QVariantList{QString()}))
      << c.Error().toStdString();
  // A matches on Codigo, so it takes the name "uno", loses its price to the fixed Null and keeps
  // version 7. Z is not in the source and stays as it was. B is inserted last, after id 50, with
  // its price of 6 replaced by Null.
  EXPECT_EQ(filas("CopiaB"), (QStringList{"A|1|uno|-|7", "Z|0|alto|-|-", "B|2|dos|-|-"}));
  // The destination numbered the new row itself.
  EXPECT_GT(identidad, 50);
  {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT id FROM CopiaB WHERE Codigo = 'B'")) && q.next());
    EXPECT_EQ(q.value(0).toLongLong(), identidad);
  }
  // Back from the other database into this one.
  sql(QStringLiteral("DELETE FROM CopiaA"));
  // CopiaA is empty now, so all three rows are inserted. A has version 7 in CopiaB and arrives
  // with "-", which shows that a new row does not take the source's version.
  EXPECT_TRUE(copiar({QStringLiteral("Codigo")}, {}, {}, false, false, true));
  EXPECT_EQ(filas("CopiaA"), (QStringList{"A|1|uno|-|-", "Z|0|alto|-|-", "B|2|dos|-|-"}));
}

TEST_P(CopiaEntreConexiones, UnaFallaEnMedioDejaElDestinoComoEstaba) {
  for (int i = 1; i <= 4; ++i) fila("CopiaA", QStringLiteral("C%1").arg(i), i, "bien", "1");
  fila("CopiaB", QStringLiteral("C1"), 1, "antes", "9");
  const QStringList antes = filas("CopiaB");
  // The third row's name cannot go into the destination.
  CopiarRS c(&local_);
  qint64 identidad = 0;
  // The order by Sub fixes what happens before the failure: C1 is updated and C2 inserted, then C3
  // arrives with a Null name. The rollback therefore has both an update and an insert to undo.
  const QString consulta = QStringLiteral(
      "SELECT Codigo, Sub, CASE WHEN Sub = 3 THEN NULL ELSE Nombre END AS Nombre, Precio FROM CopiaA ORDER BY Sub");
  EXPECT_FALSE(c.CopiarRegistros(consulta, QStringLiteral("CopiaB"), lista({QStringLiteral("Codigo")}), {}, otra_,
                                 nullptr, QStringLiteral("id"), identidad, false));
  EXPECT_FALSE(c.Error().isEmpty());
  EXPECT_EQ(filas("CopiaB"), antes);
  // The transaction that the copy opened must be closed on failure too; a level left at 1 would
  // turn the vBeginTrans below into a nested one.
  EXPECT_EQ(otra_.NivelTransaccion(), 0);
  // Told once, after the rollback, in the shop's words.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, ServicioMensajes::revisar(c.Error()));
  EXPECT_FALSE(mensajes_.ultima().texto.contains(QStringLiteral("QMYSQL")));
  EXPECT_FALSE(mensajes_.ultima().texto.contains(QStringLiteral("Nombre")));

  // Inside the caller's transaction: nothing shown, the caller rolls back.
  mensajes_.limpiar();
  // With a transaction already open, the copy reports the failure through its result alone. The
  // rows it wrote before failing stay pending until the caller's vRollBackTrans, so the table is
  // compared after that call.
  ASSERT_TRUE(otra_.vBeginTrans());
  EXPECT_FALSE(c.CopiarRegistros(consulta, QStringLiteral("CopiaB"), lista({QStringLiteral("Codigo")}), {}, otra_,
                                 nullptr, QString(), identidad, false));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  otra_.vRollBackTrans();
  EXPECT_EQ(filas("CopiaB"), antes);
}

TEST_P(CopiaEntreConexiones, LaCondicionDeLaClave) {
  clsRecordset rs;
  // A query without a table gives one row with a quoted text, a number, a Null and a text to be
  // treated as numeric.
  ASSERT_TRUE(local_.AbrirRs(rs, QStringLiteral("SELECT 'O''Neil' AS Codigo, 5 AS Sub, NULL AS Nulo, 'x1' AS Raro")));
  const clsSQLSyntaxEngine& s = local_.Sintaxis();
  // Type 0 writes the value as quoted text and type 1 as a bare number, falling back to quoted
  // text when it is not one, as with "x1". A fixed value replaces the row's own: Sub is 5 in the
  // row, yet the condition says 7, and "SUB" matches "Sub". The condition ends at the first key
  // the row lacks: with Sub, Falta and Codigo, only Sub is left, though Codigo exists.
  const struct {
    const char* nombre;
    QStringList claves;
    QVariantList tipos;
    QVariant fijos, valores;
    QString condicion;
  } casos[] = {
      {"texto con comilla", {"Codigo"}, {0}, {}, {}, s.nC("Codigo") + " = " + s.Strg("O'Neil", false)},
      {"numero", {"Sub"}, {1}, {}, {}, s.nC("Sub") + " = 5"},
      {"dos claves", {"Codigo", "Sub"}, {0, 1}, {}, {},
       s.nC("Codigo") + " = " + s.Strg("O'Neil", false) + " AND " + s.nC("Sub") + " = 5"},
      {"nulo", {"Nulo"}, {0}, {}, {}, s.nC("Nulo") + " IS NULL"},
      {"numerica que no es numero", {"Raro"}, {1}, {}, {}, s.nC("Raro") + " = " + s.Strg("x1", false)},
      {"valor fijo", {"Sub"}, {1}, lista({"SUB"}), QVariantList{7}, s.nC("Sub") + " = 7"},
      {"columna que no esta", {"Sub", "Falta", "Codigo"}, {1, 0, 0}, {}, {}, s.nC("Sub") + " = 5"},
      {"sin claves", {}, {}, {}, {}, QString()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(CopiarRS::CondicionClave(rs, lista(c.claves), c.tipos, c.fijos, c.valores, s), c.condicion);
  }
  // The limit is the last index, not the count: two elements give 1. An empty list and a value
  // that is no list both give -1, so a loop from 0 up to the limit does not run.
  EXPECT_EQ(CopiarRS::LimiteArreglo(lista({"a", "b"})), 1);
  EXPECT_EQ(CopiarRS::LimiteArreglo(QVariantList{}), -1);
  EXPECT_EQ(CopiarRS::LimiteArreglo(QStringLiteral("a")), -1);
  EXPECT_TRUE(CopiarRS::EnLista(QStringLiteral("b"), lista({"a", "b"})));
  // EnLista compares case exactly, unlike the matching of fixed names in the case "valor fijo"
  // above.
  EXPECT_FALSE(CopiarRS::EnLista(QStringLiteral("B"), lista({"a", "b"})));
  EXPECT_FALSE(CopiarRS::EnLista(QStringLiteral("a"), QStringLiteral("a")));
}

}  // namespace

// TEST_P bodies run only for the parameters that an instantiation supplies; this line supplies the
// engines.
VELMORA_EN_CADA_MOTOR(CopiaEntreConexiones);
