/*
 * Checks the database object, its record sets and its kept statements against a real database on
 * each engine. What an object writes is mostly read back either through its own sets or by a raw
 * query on the harness's separate connection, so a value that was never stored cannot pass. The
 * main fixture starts every test with two tables and a scripted message service, which lets a test
 * state how many boxes a failure showed and with what text. Value readings that need no database
 * are tested on their own. The last fixture repeats the set-up on MariaDB alone and ends the
 * object's server session from outside, to see what is run again, what fails and what is asked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <QThread>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ConexionDePrueba.h"
#include "PruebaConMotor.h"
#include "ServidorMariaDB.h"
#include "CadenaConexion.h"
#include "IDestinoOpcionesConexion.h"
#include "IFuenteConexion.h"
#include "ErroresBaseDatos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "numeros/Monto.h"
#include "cifrado/SecretosInstalacion.h"
#include "entorno/EntornoVelmora.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// A connection source with one fixed string. It fills its outputs on every call and answers false
// when the string is empty, so the same class serves both the refused opening and the good one.
class FuenteFija : public IFuenteConexion {
 public:
  explicit FuenteFija(QString cadena) : cadena_(std::move(cadena)) {}
  void DatosCompania(const QString&, const QString&, bool, const QString&) override {}
  bool ConexionActual(QString& Nombre, QString& Cadena, QString& Catalogo, bool& Remota, bool, int,
                      int& Puntero) override {
    Nombre = QStringLiteral("prueba");
    Cadena = cadena_;
    Catalogo.clear();
    Remota = false;
    Puntero = 0;
    return !cadena_.isEmpty();
  }

 private:
  QString cadena_;
};

// Keeps what the database object stores, by option number; a second value for a number replaces
// the first. An empty map therefore proves that nothing was stored, and count() tells an option
// never stored from one stored with an empty text.
class DestinoGrabado : public IDestinoOpcionesConexion {
 public:
  void GuardarOpcionConexion(int numero, const QString& valor) override { valores[numero] = valor; }
  std::map<int, QString> valores;
};

// Each test opens its own database object on the engine's fresh database,
// through a connection string as the connection manager hands it over.
class PruebaClsDB : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or a fatal failure inside the base set-up returns only from that function, so it has
    // to be asked for here before anything uses the database.
    if (IsSkipped() || HasFatalFailure()) return;
    // The scripted messages are in place before the first opening, so a box shown while opening is
    // recorded instead of waiting for a person.
    mensajes_ = std::make_unique<MensajesGuionados>();
    ASSERT_TRUE(abrir(db_)) << "could not open the database object";
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
        "CREATE TABLE Valores (idVariable VARCHAR(50) NOT NULL PRIMARY KEY, Tipo INT NOT NULL DEFAULT 0, "
        "ValorTexto VARCHAR(255) NULL, ValorLargo INT NOT NULL DEFAULT 0)")));
    // Every column but the key and RWVS takes a Null, so an insert that gives only Codigo yields a
    // row of Nulls. Precio keeps four decimals, and RWVS is the stamp that the conditional update
    // test compares and raises.
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
        "CREATE TABLE Articulos (Codigo VARCHAR(20) NOT NULL PRIMARY KEY, Nombre VARCHAR(60) NULL, "
        "Precio DECIMAL(19,4) NULL, Alta DATETIME NULL, Existencia INT NULL, Foto BLOB NULL, RWVS INT NOT NULL DEFAULT 0)")));
  }

  // Describes the harness's own connection as a string, so an object opened with it works on the
  // same database through a session of its own.
  QString cadena() const {
    return cadenaConexionDePrueba(motor(), db()).texto();
  }

  // Also used on an object that is already open, where it opens the connection anew, and on second
  // objects that must act as another station.
  bool abrir(clsDB& d) {
    d.CadenaDeConexion(cadena());
    return d.AbrirDB(true, true);
  }

  // Runs on the harness's connection, not on db_, so it sees what db_ has committed and does not
  // add to the count of statements db_ has sent. A query that fails or gives no row returns -1,
  // which no COUNT can give, so a failure is never taken for an empty table.
  int contar(const QString& sql) {
    QSqlQuery q(db());
    if (!q.exec(sql) || !q.next()) return -1;
    return q.value(0).toInt();
  }

  // Fills n rows with one prepared statement in one transaction. Row 120, for example, is code
  // A120, name "Art 120", price 120.2500 and stock 120, so a test can work out any row from its
  // number. The code is padded to three digits so that text order is number order; above 999 that
  // would stop holding, since A1000 sorts before A999.
  void insertarArticulos(int n) {
    ASSERT_TRUE(db_.vBeginTrans());
    auto s = db_.Preparar(QStringLiteral("INSERT INTO Articulos (Codigo, Nombre, Precio, Existencia) VALUES (?, ?, ?, ?)"));
    for (int i = 1; i <= n; ++i)
      ASSERT_TRUE(s->Ejecutar({QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Art %1").arg(i),
                               QStringLiteral("%1.2500").arg(i), i}));
    ASSERT_TRUE(db_.vCommitTrans());
  }

  // Ends this object's server session from another connection, as a dropped
  // network link or a server restart would.
  void matarSesion() { matarSesionDePrueba(db(), db_.IdSesionServidor()); }

  // Members are destroyed in reverse order, so db_ goes first, while the message service and the
  // temporary environment still exist. Keep db_ last.
  EntornoTemporal entorno_;
  std::unique_ptr<MensajesGuionados> mensajes_;
  clsDB db_;
};

// The dialect follows from the driver of the open connection. A driver name that is not
// recognised, here QODBC, gives false and the syntax still reads esSQL_Ansi, so a caller has to
// look at the result and not only at the outputs.
TEST_P(PruebaClsDB, DetectaElDialectoPorElDriver) {
  EXPECT_EQ(db_.SintaxisSQL(), motor() == MotorPrueba::SQLite ? esSQL_SQLite : esSQL_MySQL);
  enumFormatoConexionOLEDB f{};
  enumSintaxisSQL s = esSQL_Ansi;
  EXPECT_FALSE(clsDB::DetectarSintaxisSQL(QStringLiteral("QODBC"), f, s));
  EXPECT_EQ(s, esSQL_Ansi);
}

// Walks the edges of a set of 250 rows, then searches it, then compares how rows are counted for
// scrollable, empty and forward-only sets. The same record set object is opened again each time,
// so every opening must replace the rows, position and abilities of the one before.
TEST_P(PruebaClsDB, RecorreBuscaYCuenta) {
  insertarArticulos(250);
  clsRecordset rs;
  qint32 n = 0;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Articulos ORDER BY Codigo"), {.numeroRegistros = &n}));
  EXPECT_EQ(n, 250);
  EXPECT_EQ(rs.Texto(QStringLiteral("codigo")), QStringLiteral("A001"));  // names without regard to case
  rs.MoveLast();
  EXPECT_EQ(rs.Texto(QStringLiteral("Codigo")), QStringLiteral("A250"));
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
  rs.MovePrevious();
  // Eof is a place after the last row, so one step back from it lands on row 250 and not on 249.
  // Positions count from 1.
  EXPECT_EQ(rs.AbsolutePosition(), 250);
  rs.MoveFirst();
  rs.MovePrevious();
  EXPECT_TRUE(rs.Bof());
  rs.MoveFirst();
  // The search finds the stored "A120" from "a120", as it ignores case. Row 120 then gives stock
  // 120 and price 120.25, which shows that the position moved to the row found.
  EXPECT_TRUE(rs.Find(QStringLiteral("Codigo"), QStringLiteral("a120")));
  EXPECT_EQ(rs.Entero(QStringLiteral("Existencia")), 120);
  EXPECT_EQ(rs.MontoCampo(QStringLiteral("Precio")), Monto::leerInvariante(u"120.25").value());
  // A search without a match leaves the set at Eof, not on the row where it stood, so a caller
  // must check the result before reading fields.
  EXPECT_FALSE(rs.Find(QStringLiteral("Codigo"), QStringLiteral("ZZZ")));
  EXPECT_TRUE(rs.Eof());

  // An empty result counts 0; a set that only moves forward cannot count.
  qint32 vacio = 0;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Articulos WHERE 1 = 0"), {.numeroRegistros = &vacio}));
  EXPECT_EQ(vacio, 0);
  EXPECT_TRUE(rs.Eof() && rs.Bof());
  qint32 adelante = 0;
  ASSERT_TRUE(
      db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Articulos"), {.soloAvance = true, .numeroRegistros = &adelante}));
  // The -1 keeps "not known" apart from the 0 of an empty result; code that tests for zero rows
  // must not read it as a count.
  EXPECT_EQ(adelante, -1);
  EXPECT_FALSE(rs.Supports(clsRecordset::adMovePrevious));
  // A query with bound values takes the same options.
  qint32 ligados = 0;
  ASSERT_TRUE(db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM Articulos WHERE Existencia <= ?"), {10},
                               {.numeroRegistros = &ligados}));
  EXPECT_EQ(ligados, 10);
  EXPECT_TRUE(rs.Supports(clsRecordset::adMovePrevious));
  ASSERT_TRUE(db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM Articulos WHERE Existencia <= ?"), {10},
                               {.soloAvance = true}));
  EXPECT_FALSE(rs.Supports(clsRecordset::adMovePrevious));
}

// Only the key is given, so every other column is Null. The typed readings turn a Null into an
// empty text, 0, an empty amount, an invalid date or no bytes; EsNulo is what tells a stored 0 or
// empty text from a Null.
TEST_P(PruebaClsDB, NulosDanElValorVacioDelTipo) {
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('N1')")));
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Articulos")));
  EXPECT_TRUE(rs.EsNulo(QStringLiteral("Nombre")));
  EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), QString());
  EXPECT_EQ(rs.Entero(QStringLiteral("Existencia")), 0);
  EXPECT_EQ(rs.MontoCampo(QStringLiteral("Precio")), Monto());
  EXPECT_FALSE(rs.FechaHora(QStringLiteral("Alta")).isValid());
  EXPECT_TRUE(rs.Bytes(QStringLiteral("Foto")).isEmpty());
  // A column the query does not bring reads as false as well, so this reading does not report a
  // misspelt name.
  EXPECT_FALSE(rs.Logico(QStringLiteral("NoExiste")));
}

// Dates kept as text (as SQLite keeps them) are read in each stored form;
// a day or an hour that does not exist reads as no date.
TEST_P(PruebaClsDB, LeeLasFechasGuardadasComoTexto) {
  // The texts go into Nombre, a text column, so both engines hand them back as text and the same
  // reading is tried on each. Blanks around the text are dropped, a missing time reads as midnight
  // and ".250" as 250 milliseconds. February 30, hour 24, the minute "6a" and the day-first form
  // all give an invalid date, not a neighbouring one.
  const struct {
    const char* texto;
    QDateTime esperada;
  } casos[] = {
      {"2026-03-05 10:30:07", QDateTime(QDate(2026, 3, 5), QTime(10, 30, 7))},
      {"2026-03-05T10:30:07", QDateTime(QDate(2026, 3, 5), QTime(10, 30, 7))},
      {"2026-03-05 10:30:07.250", QDateTime(QDate(2026, 3, 5), QTime(10, 30, 7, 250))},
      {"2026-03-05", QDateTime(QDate(2026, 3, 5), QTime(0, 0))},
      {" 2024-02-29 23:59:59 ", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59))},
      {"2026-02-30 10:00:00", QDateTime()},
      {"2026-03-05 24:00:00", QDateTime()},
      {"2026-03-05 10:6a:00", QDateTime()},
      {"05/03/2026", QDateTime()},
  };
  int n = 0;
  for (const auto& c : casos) {
    const QString codigo = QStringLiteral("F%1").arg(++n);
    ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Articulos (Codigo, Nombre) VALUES (?, ?)"), nullptr,
                                     {codigo, QString::fromLatin1(c.texto)}));
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRsParam(rs, QStringLiteral("SELECT Nombre FROM Articulos WHERE Codigo = ?"), {codigo}));
    EXPECT_EQ(rs.FechaHora(QStringLiteral("Nombre")), c.esperada) << c.texto;
  }
}

TEST_P(PruebaClsDB, AgregaModificaYBorraPorClave) {
  clsRecordset rs;
  // The false condition brings the columns without any row, which is all that AddNew needs.
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Articulos WHERE 1 = 0")));
  rs.AddNew();
  rs.EstablecerValor(QStringLiteral("Codigo"), QStringLiteral("X1"));
  rs.EstablecerValor(QStringLiteral("Precio"), QVariant::fromValue(Monto::leerInvariante(u"1234.5678").value()));
  rs.EstablecerValor(QStringLiteral("Alta"), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)));
  ASSERT_TRUE(rs.Update());
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo, Nombre) VALUES ('X2', 'otro')")));

  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Articulos WHERE Codigo = 'X1'")));
  EXPECT_EQ(rs.MontoCampo(QStringLiteral("Precio")), Monto::leerInvariante(u"1234.5678").value());
  EXPECT_EQ(rs.FechaHora(QStringLiteral("Alta")), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)));
  rs.EstablecerValor(QStringLiteral("Nombre"), QStringLiteral("cambiado"));
  ASSERT_TRUE(rs.Update());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos WHERE Nombre = 'cambiado'")), 1);
  // The change to X1 must leave X2 alone: the write is aimed at the row by its key, not at the
  // whole table.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos WHERE Nombre = 'otro'")), 1);

  // A row someone else deleted meanwhile is not "updated".
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DELETE FROM Articulos WHERE Codigo = 'X1'")));
  rs.EstablecerValor(QStringLiteral("Nombre"), QStringLiteral("tarde"));
  // The set still holds its copy of X1, but the write matches no row in the table, and that is
  // reported as a failure instead of being lost in silence.
  EXPECT_FALSE(rs.Update());

  // Only X2 is left and the new set stands on it, so deleting the current row empties the table.
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT Codigo, Nombre FROM Articulos")));
  ASSERT_TRUE(rs.Delete());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos")), 0);
}

TEST_P(PruebaClsDB, CamposPorNombreSeaCualSeaElTextoQueLoNombre) {
  insertarArticulos(3);
  clsRecordset rs;
  // The last of two columns of the same name is the one its name finds.
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT Codigo, Nombre, Existencia, Nombre AS Otro, Codigo AS OTRO "
                                             "FROM Articulos ORDER BY Codigo")));
  // The second row is used because its values, A002 and "Art 2", differ from those of the first
  // row, where a set stands after opening.
  rs.MoveNext();
  // Names made at run time and freed between reads: two of the same length
  // may come back in the same memory, and must still find their own column.
  const struct {
    const char* nombre;
    const char* valor;
  } casos[] = {{"Codigo", "A002"}, {"Nombre", "Art 2"}, {"codigo", "A002"}, {"NOMBRE", "Art 2"},
               {"Existencia", "2"}, {"otro", "A002"},   {"Nada", ""}};
  for (int vuelta = 0; vuelta < 3; ++vuelta)
    for (const auto& c : casos)
      EXPECT_EQ(rs.Texto(QString::fromLatin1(c.nombre)), QString::fromLatin1(c.valor)) << c.nombre << " " << vuelta;
  // Columns are numbered from 0: Codigo, Nombre, Existencia, Otro, OTRO. Number 3 therefore still
  // reaches the column Otro, which its name no longer finds because OTRO comes later.
  EXPECT_EQ(rs.Valor(3).toString(), QStringLiteral("Art 2"));
  EXPECT_FALSE(rs.ExisteCampo(QStringLiteral("Nada")));
  // The same text object changed after a read names the other column.
  QString nombre = QString::fromLatin1("Codigo");
  EXPECT_EQ(rs.Texto(nombre), QStringLiteral("A002"));
  // Both names have six letters, so the text may keep its address and its length. A lookup that
  // remembered only those would still give Codigo; the content has to be compared.
  nombre.replace(0, nombre.size(), QStringLiteral("Nombre"));
  EXPECT_EQ(rs.Texto(nombre), QStringLiteral("Art 2"));
}

// Follows five rows through a delete, a change and an addition: A003 goes, A002 becomes "dos" and
// A009 is added at the end. After each step the position and the neighbouring rows must agree with
// what is left, with no gap where the deleted row was.
TEST_P(PruebaClsDB, LasFilasSiguenEnSuSitioTrasBorrarModificarYAgregar) {
  insertarArticulos(5);
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT Codigo, Nombre FROM Articulos ORDER BY Codigo")));
  // Two rows on from the first, A001, is A003, the row that is deleted.
  rs.Move(2);
  ASSERT_TRUE(rs.Delete());
  EXPECT_EQ(rs.Texto(QStringLiteral("Codigo")), QStringLiteral("A004"));  // on the next row
  EXPECT_EQ(rs.RecordCount(), 4);
  rs.MovePrevious();
  rs.EstablecerValor(QStringLiteral("Nombre"), QStringLiteral("dos"));
  ASSERT_TRUE(rs.Update());
  rs.MoveNext();
  EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), QStringLiteral("Art 4"));
  rs.AddNew();
  rs.EstablecerValor(QStringLiteral("Codigo"), QStringLiteral("A009"));
  rs.EstablecerValor(QStringLiteral("Nombre"), QStringLiteral("nueve"));
  ASSERT_TRUE(rs.Update());
  EXPECT_EQ(rs.AbsolutePosition(), 5);

  rs.MoveFirst();
  rs.MoveNext();
  QStringList filas;
  // GetRows starts at the current row, here A002, so A001 is not in the result. The outer index is
  // the field, in the order asked for (0 Nombre, 1 Codigo), and the inner one is the row.
  const auto columnas = rs.GetRows({QStringLiteral("Nombre"), QStringLiteral("Codigo")});
  ASSERT_EQ(columnas.size(), 2);
  for (int f = 0; f < columnas[0].size(); ++f)
    filas << columnas[1][f].toString() + QLatin1Char('|') + columnas[0][f].toString();
  EXPECT_EQ(filas, (QStringList{"A002|dos", "A004|Art 4", "A005|Art 5", "A009|nueve"}));
  rs.MoveFirst();
  EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), QStringLiteral("Art 1"));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos")), 5);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos WHERE Codigo = 'A002' AND Nombre = 'dos'")), 1);
}

// A kept statement belongs to the database object and is found by its text: asking again gives the
// same object, and the reference stays good even after the connection is opened anew. The sets it
// fills are independent, so opening one for A002 does not disturb the one already holding A001.
TEST_P(PruebaClsDB, SentenciaGuardadaLeeCadaVezSinDejarNadaAbierto) {
  insertarArticulos(3);
  const QString sql = QStringLiteral("SELECT Codigo, Nombre FROM Articulos WHERE Codigo = ?");
  clsSentenciaPreparada& s = db_.SentenciaReutilizable(sql);
  EXPECT_EQ(&db_.SentenciaReutilizable(sql), &s);
  clsRecordset a, b;
  ASSERT_TRUE(s.Abrir(a, {QStringLiteral("A001")}));
  ASSERT_TRUE(s.Abrir(b, {QStringLiteral("A002")}));
  // Each set keeps its own rows, and writes back to its table every time.
  EXPECT_EQ(a.Texto(QStringLiteral("Nombre")), QStringLiteral("Art 1"));
  EXPECT_EQ(b.Texto(QStringLiteral("codigo")), QStringLiteral("A002"));
  b.EstablecerValor(QStringLiteral("Nombre"), QStringLiteral("dos"));
  ASSERT_TRUE(b.Update());
  ASSERT_TRUE(s.Abrir(b, {QStringLiteral("A002")}));
  EXPECT_EQ(b.Texto(QStringLiteral("Nombre")), QStringLiteral("dos"));
  b.EstablecerValor(QStringLiteral("Nombre"), QStringLiteral("otra vez"));
  ASSERT_TRUE(b.Update());
  ASSERT_TRUE(s.Abrir(b, {QStringLiteral("ZZZ")}));
  EXPECT_TRUE(b.Eof() && b.Bof());

  // A reopened connection prepares it again.
  ASSERT_TRUE(abrir(db_));
  ASSERT_TRUE(s.Abrir(b, {QStringLiteral("A002")}));
  EXPECT_EQ(b.Texto(QStringLiteral("Nombre")), QStringLiteral("otra vez"));

  // Nothing stays open between runs: another connection writes, and the
  // table itself can go.
  clsDB otro;
  ASSERT_TRUE(abrir(otro));
  // A read left unfinished would keep a lock in SQLite that stops both this insert from another
  // connection and the DROP TABLE after it.
  EXPECT_TRUE(otro.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('B1')")));
  EXPECT_TRUE(db_.EjecutarSQL(QStringLiteral("DROP TABLE Articulos")));
  EXPECT_TRUE(mensajes_->preguntas().empty());
}

// A kept statement run line after line stores each run's own values: a
// value left as the last run bound it is the very same value, never one
// that only compares equal (a Null beside an empty text, a whole number
// beside its text, one instant in two time zones).
TEST_P(PruebaClsDB, SentenciaGuardadaGuardaLosValoresDeCadaCorrida) {
  const QDateTime utc(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);
  // The offset is -14400 seconds, so 10:00 UTC becomes 06:00. Both objects are the same instant
  // and compare equal, yet the hour written to the table differs: 10 for one and 6 for the other.
  const QDateTime otraZona = utc.toOffsetFromUtc(-4 * 3600);  // 06:00 there
  const QVariant nulo(QMetaType::fromType<QString>());
  struct Corrida {
    QVariant nombre, existencia;
    QDateTime alta;
    bool nombreNulo;
    QString nombreGuardado;
    int existenciaGuardada, horaGuardada;
  };
  // Each run is chosen against the one before it. The second repeats the first exactly; the third
  // puts a Null after "a"; the fourth an empty text after that Null, which must be stored as not
  // Null; the fifth a Null after the empty text. The last gives the number 7 after the text "7"
  // and the text "8" after a number. An equality test between variants could take several of these
  // for unchanged and store the earlier value.
  const Corrida corridas[] = {
      {QStringLiteral("a"), 1, utc, false, QStringLiteral("a"), 1, 10},
      {QStringLiteral("a"), 1, utc, false, QStringLiteral("a"), 1, 10},
      {nulo, 1, otraZona, true, {}, 1, 6},
      {QString(QLatin1String("")), qlonglong(1), utc, false, {}, 1, 10},
      {nulo, 2, utc, true, {}, 2, 10},
      {QStringLiteral("7"), 7, utc, false, QStringLiteral("7"), 7, 10},
      {7, QStringLiteral("8"), otraZona, false, QStringLiteral("7"), 8, 6},
  };
  clsSentenciaPreparada& s = db_.SentenciaReutilizable(
      QStringLiteral("INSERT INTO Articulos (Codigo, Nombre, Existencia, Alta) VALUES (?, ?, ?, ?)"));
  int n = 0;
  for (const Corrida& c : corridas)
    ASSERT_TRUE(s.Ejecutar({QStringLiteral("K%1").arg(++n), c.nombre, c.existencia, c.alta})) << n;
  n = 0;
  // Reads back rows K1 to K7 only after all the runs are done, so a value carried over from one
  // run to the next shows in the row of the later run.
  for (const Corrida& c : corridas) {
    SCOPED_TRACE(++n);
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRsParam(rs, QStringLiteral("SELECT Nombre, Existencia, Alta FROM Articulos WHERE Codigo = ?"),
                                 {QStringLiteral("K%1").arg(n)}));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.EsNulo(QStringLiteral("Nombre")), c.nombreNulo);
    EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), c.nombreGuardado);
    EXPECT_EQ(rs.Entero(QStringLiteral("Existencia")), c.existenciaGuardada);
    EXPECT_EQ(rs.FechaHora(QStringLiteral("Alta")).time().hour(), c.horaGuardada);
  }
}

TEST_P(PruebaClsDB, CuentaCadaSentenciaEnviadaYNoLaTransaccion) {
  insertarArticulos(2);
  // The set-up and the two inserted rows were sent through this object too, so the count has to
  // start again here.
  db_.ReiniciarSentenciasEnviadas();
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("UPDATE Articulos SET Existencia = 1")));
  ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("UPDATE Articulos SET Existencia = ? WHERE Codigo = ?"), nullptr,
                                   {2, QStringLiteral("A001")}));
  // Preparing does not count by itself: this one statement adds two, one for each time it runs
  // below.
  auto s = db_.Preparar(QStringLiteral("UPDATE Articulos SET Nombre = ? WHERE Codigo = ?"));
  ASSERT_TRUE(s->Ejecutar({QStringLiteral("x"), QStringLiteral("A001")}));
  ASSERT_TRUE(s->Ejecutar({QStringLiteral("y"), QStringLiteral("A002")}));
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT Codigo, Nombre FROM Articulos WHERE Codigo = 'A001'")));
  rs.EstablecerValor(QStringLiteral("Nombre"), QStringLiteral("z"));
  ASSERT_TRUE(rs.Update());
  ASSERT_TRUE(db_.vCommitTrans());
  // Two text statements, two prepared runs, the query and the row's write.
  EXPECT_EQ(db_.SentenciasEnviadas(), 6);
  // A statement the engine refuses was sent all the same.
  EXPECT_FALSE(db_.EjecutarSQL(QStringLiteral("UPDATE NoHay SET a = 1"), nullptr, {.avisarError = false}));
  EXPECT_EQ(db_.SentenciasEnviadas(), 7);
}

TEST_P(PruebaClsDB, SentenciaGuardadaQueNoSePreparaAvisaUnaVezYLuegoSirve) {
  // Asking for a kept statement gives a reference even though its table does not exist; the
  // failure comes when it is run. Each of the two then shows one message, so the count goes to 1
  // and to 2.
  clsSentenciaPreparada& consulta = db_.SentenciaReutilizable(QStringLiteral("SELECT a FROM NoHay WHERE a = ?"));
  clsSentenciaPreparada& insercion = db_.SentenciaReutilizable(QStringLiteral("INSERT INTO NoHay (a) VALUES (?)"));
  clsRecordset rs;
  EXPECT_FALSE(consulta.Abrir(rs, {1}));
  EXPECT_EQ(mensajes_->preguntas().size(), 1u);
  EXPECT_FALSE(insercion.Ejecutar({1}));
  EXPECT_EQ(mensajes_->preguntas().size(), 2u);
  // Once the table is there the same statements work.
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("CREATE TABLE NoHay (a INT)")));
  qint32 filas = 0;
  // The earlier failure is not remembered: the statement is prepared again on this run. The insert
  // goes before the query because the query looks for the row it writes.
  EXPECT_TRUE(insercion.Ejecutar({1}, &filas));
  EXPECT_EQ(filas, 1);
  ASSERT_TRUE(consulta.Abrir(rs, {1}));
  EXPECT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(mensajes_->preguntas().size(), 2u);
}

// Rows read straight from a kept statement, forward only: in order, with
// the same readings a set gives, nothing left open, and a statement that
// fails silent only when asked to be.
TEST_P(PruebaClsDB, SentenciaGuardadaRecorreFilasSinConjunto) {
  insertarArticulos(3);
  clsSentenciaPreparada& s =
      db_.SentenciaReutilizable(QStringLiteral("SELECT Codigo, Nombre FROM Articulos WHERE Codigo <> ? ORDER BY Codigo"));
  QStringList vistas;
  // The function is called once for each row while the statement is being read, and gets the query
  // standing on that row. With A002 left out, the calls are for A001 and A003.
  ASSERT_TRUE(s.Recorrer({QStringLiteral("A002")}, [&](const QSqlQuery& q) {
    vistas << clsRecordset::TextoDe(q.value(0)) + u'=' + clsRecordset::TextoDe(q.value(1));
  }));
  EXPECT_EQ(vistas, (QStringList{QStringLiteral("A001=Art 1"), QStringLiteral("A003=Art 3")}));
  int llamadas = 0;
  ASSERT_TRUE(s.Recorrer({QStringLiteral("A002")}, [&](const QSqlQuery&) { ++llamadas; }));
  EXPECT_EQ(llamadas, 2) << "the same statement runs again from the first row";
  // Nothing stays open: another connection writes meanwhile.
  clsDB otro;
  ASSERT_TRUE(abrir(otro));
  EXPECT_TRUE(otro.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('B1')")));

  const size_t antes = mensajes_->preguntas().size();
  // The silent statement and the ordinary one are kept apart even when their text is the same. If
  // they were one object, whichever was asked for first would decide whether the other shows its
  // errors.
  EXPECT_FALSE(db_.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT a FROM NoHay WHERE a = ?"))
                   .Recorrer({1}, [](const QSqlQuery&) {}));
  EXPECT_EQ(mensajes_->preguntas().size(), antes) << "the silent statement shows nothing";
  EXPECT_FALSE(db_.SentenciaReutilizable(QStringLiteral("SELECT a FROM NoHay WHERE a = ?")).Recorrer({1}, [](const QSqlQuery&) {}));
  EXPECT_EQ(mensajes_->preguntas().size(), antes + 1) << "the same text kept apart still shows its error";
}

// A kept statement binds the values of each run and only those: a run
// given fewer values than its marks fails, instead of running with what an
// earlier run left bound.
TEST_P(PruebaClsDB, SentenciaGuardadaNoReusaValoresDeLaCorridaAnterior) {
  // The second run gives one value for two marks. Had the first run's "uno" stayed bound, a row
  // C2=uno would appear; instead the run fails and only C1 and C3 are stored. The explicit empty
  // QVariant of the third run does count as a value and is stored as a Null.
  clsSentenciaPreparada& s =
      db_.SentenciaReutilizableSilenciosa(QStringLiteral("INSERT INTO Articulos (Codigo, Nombre) VALUES (?, ?)"));
  ASSERT_TRUE(s.Ejecutar({QStringLiteral("C1"), QStringLiteral("uno")}));
  EXPECT_FALSE(s.Ejecutar({QStringLiteral("C2")}));
  ASSERT_TRUE(s.Ejecutar({QStringLiteral("C3"), QVariant()}));
  QStringList filas;
  ASSERT_TRUE(db_.SentenciaReutilizable(QStringLiteral("SELECT Codigo, Nombre FROM Articulos ORDER BY Codigo"))
                  .Recorrer({}, [&](const QSqlQuery& q) {
                    filas << clsRecordset::TextoDe(q.value(0)) + u'=' +
                                 (q.value(1).isNull() ? QStringLiteral("(nulo)") : q.value(1).toString());
                  }));
  EXPECT_EQ(filas, (QStringList{QStringLiteral("C1=uno"), QStringLiteral("C3=(nulo)")}));
}

// A statement binds a run's values only when they are as many as its
// marks: a run given fewer or more fails and changes nothing, whatever an
// earlier run left bound (the last run's values, the last run's code), and
// the next run with the right count works. The reading runs as well.
TEST_P(PruebaClsDB, CorridaConOtraCantidadDeValoresQueMarcasFallaSinTocarNada) {
  insertarArticulos(2);
  const QString a1 = QStringLiteral("A001"), a2 = QStringLiteral("A002");
  struct Corrida {
    QVariantList valores;
    bool ok;
  };
  // The wrong runs are placed where leftovers would do harm. After {5, A001}, {7} alone would set
  // 7 on A001, and {} would repeat an earlier run. After {9, A002}, {6} alone would set 6 on A002.
  // The last run sets 6 on A001, so the table must end with A001 at 6 and A002 at 9.
  const Corrida corridas[] = {
      {{5, a1}, true}, {{7}, false}, {{8, a2, 1}, false}, {{}, false},
      {{9, a2}, true}, {{6}, false}, {{6, a1}, true},
  };
  clsSentenciaPreparada& s =
      db_.SentenciaReutilizableSilenciosa(QStringLiteral("UPDATE Articulos SET Existencia = ? WHERE Codigo = ?"));
  int n = 0;
  for (const Corrida& c : corridas) EXPECT_EQ(s.Ejecutar(c.valores), c.ok) << "run " << ++n;
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos WHERE Codigo = 'A001' AND Existencia = 6")), 1);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos WHERE Codigo = 'A002' AND Existencia = 9")), 1);

  clsSentenciaPreparada& q = db_.SentenciaReutilizableSilenciosa(
      QStringLiteral("SELECT Codigo FROM Articulos WHERE Codigo = ? AND Existencia = ?"));
  clsRecordset rs;
  ASSERT_TRUE(q.Abrir(rs, {a2, 9}));
  EXPECT_EQ(rs.RecordCount(), 1);
  EXPECT_FALSE(q.Abrir(rs, {a2}));
  int filas = 0;
  // Fails before any row is handed over, so filas is still 0 when the correct run adds its single
  // row.
  EXPECT_FALSE(q.Recorrer({a1}, [&](const QSqlQuery&) { ++filas; }));
  ASSERT_TRUE(q.Recorrer({a1, 6}, [&](const QSqlQuery&) { ++filas; }));
  EXPECT_EQ(filas, 1);

  // A statement run once, given more values than its marks, fails the same
  // way; the error says what is wrong.
  EXPECT_FALSE(db_.EjecutarSQLParam(QStringLiteral("UPDATE Articulos SET Existencia = ? WHERE Codigo = ?"), nullptr,
                                    {1, a1, 2}));
  // One message in all: the wrong runs before this used silent statements and showed nothing.
  ASSERT_EQ(mensajes_->preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_->preguntas()[0].texto.contains(QStringLiteral("La sentencia espera 2 valores y recibió 3.")))
      << mensajes_->preguntas()[0].texto.toStdString();
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos WHERE Codigo = 'A001' AND Existencia = 6")), 1);
}

// A "?" in a quoted text or in a comment is no marker, on either engine:
// the statement takes one value for each of the others.
TEST_P(PruebaClsDB, UnaMarcaEnUnTextoOUnComentarioNoPideValor) {
  insertarArticulos(2);
  ASSERT_TRUE(db_.EjecutarSQLParam(
      QStringLiteral("UPDATE Articulos SET Nombre = '¿Qué? /* no */' WHERE Codigo = ? /* ¿y? */ -- ¿o no?"), nullptr,
      {QStringLiteral("A001")}));
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRsParam(
      rs, QStringLiteral("SELECT Codigo FROM Articulos WHERE Nombre = '¿Qué? /* no */' AND Existencia = ?"), {1}));
  EXPECT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.Texto(QStringLiteral("Codigo")), QStringLiteral("A001"));
  EXPECT_TRUE(mensajes_->preguntas().empty());
}

// The readings of one value match the set's, for the forms each engine
// hands a column in.
TEST(LecturaDeValores, ComoLasDelConjunto) {
  struct Caso {
    const char* nombre;
    QVariant v;
    qint64 largo;
    bool logico;
    const char* monto;
  };
  // Whole numbers are cut toward zero, so 12.5 gives 12 and -12.3456 gives -12. Amounts keep four
  // decimals: 3.02512345 becomes 3.0251, and 2.00005 becomes 2.0000, not 2.0001. The word "True"
  // is true as a logical value but 0 as a number and as an amount, while the text "0" is false, so
  // a text is not true merely because it is not empty.
  const QList<Caso> casos = {
      {"null", QVariant(), 0, false, "0"},
      {"integer", QVariant(qlonglong(7)), 7, true, "7"},
      {"DECIMAL as text", QVariant(QStringLiteral("12.5000")), 12, true, "12.5"},
      {"zero as text", QVariant(QStringLiteral("0")), 0, false, "0"},
      {"word true", QVariant(QStringLiteral("True")), 0, true, "0"},
      // SQLite's DECIMAL columns come back as doubles.
      {"double", QVariant(150.25), 150, true, "150.25"},
      {"negative double", QVariant(-12.3456), -12, true, "-12.3456"},
      {"double of a tenth", QVariant(7.1), 7, true, "7.1"},
      {"double of more decimals", QVariant(3.02512345), 3, true, "3.0251"},
      {"double half beyond the fourth decimal", QVariant(2.00005), 2, true, "2.0000"},
      {"large double", QVariant(123456789.1234), 123456789, true, "123456789.1234"},
      {"double beyond the exact range", QVariant(1e12 + 0.25), 1000000000000, true, "1000000000000.25"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    EXPECT_EQ(clsRecordset::LargoDe(k.v), k.largo);
    EXPECT_EQ(clsRecordset::LogicoDe(k.v), k.logico);
    EXPECT_EQ(clsRecordset::MontoDe(k.v), *Monto::leerInvariante(QString::fromLatin1(k.monto)));
  }
  EXPECT_EQ(clsRecordset::TextoDe(QVariant(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)))),
            QStringLiteral("2024-01-02 03:04:05"));
  const struct {
    const char* nombre;
    QVariant v;
    QDateTime fecha;
  } fechas[] = {
      {"null", QVariant(), QDateTime()},
      {"date", QVariant(QDate(2026, 3, 5)), QDateTime(QDate(2026, 3, 5), QTime(0, 0))},
      {"date and time", QVariant(QDateTime(QDate(2026, 3, 5), QTime(10, 30))),
       QDateTime(QDate(2026, 3, 5), QTime(10, 30))},
      {"stored text", QVariant(QStringLiteral("2026-03-05 10:30:07")), QDateTime(QDate(2026, 3, 5), QTime(10, 30, 7))},
      {"stored day", QVariant(QStringLiteral("2026-03-05")), QDateTime(QDate(2026, 3, 5), QTime(0, 0))},
      {"no such day", QVariant(QStringLiteral("2026-02-30")), QDateTime()},
      {"another form", QVariant(QStringLiteral("05/03/2026")), QDateTime()},
  };
  for (const auto& f : fechas) {
    EXPECT_EQ(clsRecordset::FechaHoraDe(f.v), f.fecha) << f.nombre;
    // Without the time zone: the same fields, or the same null date.
    const QDateTime sinZona = clsRecordset::FechaHoraSinZonaDe(f.v);
    // Compared field by field and not with ==, because equality of two QDateTime values goes by
    // the instant, which depends on the time zone that this reading leaves out.
    EXPECT_EQ(sinZona.isValid(), f.fecha.isValid()) << f.nombre;
    EXPECT_EQ(sinZona.date(), f.fecha.date()) << f.nombre;
    EXPECT_EQ(sinZona.time(), f.fecha.time()) << f.nombre;
  }
}

TEST_P(PruebaClsDB, CamposBinariosPorPartes) {
  QByteArray datos;
  // The values repeat every 251 bytes, which does not line up with pieces of 8192 or 7000, so a
  // piece that is lost, repeated or out of place changes the result. Zero bytes are among them, so
  // a reading that stopped at a zero would come out short.
  for (int i = 0; i < 20000; ++i) datos.append(static_cast<char>(i % 251));
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT Codigo, Foto FROM Articulos")));
  rs.AddNew();
  rs.EstablecerValor(QStringLiteral("Codigo"), QStringLiteral("B1"));
  // Each call adds to what the field already holds: the 20000 bytes go in as 8192, 8192 and 3616.
  for (int i = 0; i < datos.size(); i += 8192) rs.AppendChunk(QStringLiteral("Foto"), datos.mid(i, 8192));
  ASSERT_TRUE(rs.Update());

  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT Codigo, Foto FROM Articulos")));
  EXPECT_EQ(rs.ActualSize(QStringLiteral("Foto")), datos.size());
  QByteArray leido;
  // Each call goes on from where the last one stopped, giving 7000, 7000 and 6000 bytes; the empty
  // piece after them ends the loop.
  for (QByteArray p; !(p = rs.GetChunk(QStringLiteral("Foto"), 7000)).isEmpty();) leido += p;
  EXPECT_EQ(leido, datos);

  QString archivo;
  // The name of the file written comes back in the last argument. The file must hold the whole
  // field even though the pieces were just read to the end.
  ASSERT_TRUE(db_.BLOB_a_Archivo(rs, QStringLiteral("Foto"), archivo));
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), datos);
  // A short text column is not a long field.
  EXPECT_FALSE(db_.Archivo_A_BLOB(rs, QStringLiteral("Codigo"), archivo));
}

// Both calls return false, so the result alone cannot tell an empty table from a query that
// failed. The second argument does: true for the empty table and false for the table that does not
// exist.
TEST_P(PruebaClsDB, HayRegistrosDistingueVacioDeFallo) {
  bool exito = false;
  EXPECT_FALSE(db_.HayRegistrosSQL(QStringLiteral("SELECT * FROM Articulos"), &exito));
  EXPECT_TRUE(exito);
  EXPECT_FALSE(db_.HayRegistrosSQL(QStringLiteral("SELECT * FROM NoHay"), &exito));
  EXPECT_FALSE(exito);
  EXPECT_EQ(mensajes_->preguntas().size(), 1u);  // the error, shown once
}

TEST_P(PruebaClsDB, VariablesEscritasDosVecesYLeidas) {
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("LONGITEM"), 1, QStringLiteral("uno"), 5));
  // Writing the same name again changes its row instead of adding one, so the table still has one
  // row. The apostrophe and the final backslash would break a statement that pasted the text
  // between quotes, and the two engines treat a backslash differently; the text must come back
  // exactly as given.
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("LONGITEM"), 2, QStringLiteral("o'dos\\"), 7));
  qint32 tipo = -1, largo = -1;
  QString texto;
  ASSERT_TRUE(db_.Get_Variable(QStringLiteral("LONGITEM"), tipo, texto, largo));
  EXPECT_EQ(tipo, 2);
  EXPECT_EQ(texto, QStringLiteral("o'dos\\"));
  EXPECT_EQ(largo, 7);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), 1);

  // The text and the number left out are written as empty values, not kept from before, so the
  // earlier text is gone.
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("LONGITEM"), 2));
  ASSERT_TRUE(db_.Get_Variable(QStringLiteral("LONGITEM"), tipo, texto, largo));
  EXPECT_EQ(texto, QString());

  // A missing variable leaves the outputs as they were.
  tipo = 99;
  EXPECT_FALSE(db_.Get_Variable(QStringLiteral("NOHAY"), tipo, texto, largo));
  EXPECT_EQ(tipo, 99);
}

TEST_P(PruebaClsDB, ActualizacionEnCursoRechazaLaApertura) {
  // A row with this name marks the database as being updated, and its number, 3, is the one that
  // appears in the title as "(#3)". The object already open can write it; the refusal meets
  // whoever opens afterwards.
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("DBINTERM"), 1, {}, 3));
  clsDB otro;
  mensajes_->limpiar();
  EXPECT_FALSE(abrir(otro));
  ASSERT_EQ(mensajes_->preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_->ultima().titulo.endsWith(QStringLiteral(" no disponible temporalmente (#3)")));
  EXPECT_TRUE(mensajes_->ultima().texto.contains(QStringLiteral("en medio de una actualización")));
}

TEST_P(PruebaClsDB, CadenaVaciaNoAbreNiGuardaOpciones) {
  FuenteFija fuente{QString()};
  DestinoGrabado destino;
  clsDB d;
  d.EstablecerFuenteConexion(&fuente);
  d.EstablecerDestinoOpciones(&destino);
  // Without arguments the opening takes its string from the source. The source answers false, so
  // the opening fails without a message and before any option is stored.
  EXPECT_FALSE(d.AbrirDB());
  EXPECT_TRUE(destino.valores.empty());
  EXPECT_TRUE(mensajes_->preguntas().empty());

  FuenteFija buena{cadena()};
  d.EstablecerFuenteConexion(&buena);
  ASSERT_TRUE(d.AbrirDB());
  // The count is checked first because reading a map with [] adds the entry when it is not there.
  ASSERT_EQ(destino.valores.count(0), 1u);
  EXPECT_EQ(destino.valores[0], cadena());
}

TEST_P(PruebaClsDB, TransaccionesAnidadas) {
  // Only the outermost commit commits.
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('T1')")));
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('T2')")));
  ASSERT_TRUE(db_.vCommitTrans());
  // The inner commit only goes down one level, from 2 to 1; T1 and T2 are still pending until the
  // next one.
  EXPECT_EQ(db_.NivelTransaccion(), 1);
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos")), 2);

  // A rollback at depth undoes everything, and the outer levels then fail.
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('T3')")));
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('T4')")));
  db_.vRollBackTrans();
  EXPECT_TRUE(db_.TransaccionFallida());
  EXPECT_FALSE(
      db_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('T5')"), nullptr, {.avisarError = false}));
  // The outer code does not know of the inner rollback and still ends its transaction. That commit
  // returns false and leaves the level at 0, so nothing of T3, T4 or T5 is stored and the object
  // can be used again.
  EXPECT_FALSE(db_.vCommitTrans(false));
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos")), 2);
  // The object works normally afterwards.
  EXPECT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('T6')")));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos")), 3);
}

// Two statements fail inside the transaction, yet nothing is shown until it ends, and then there
// is a single message for both.
TEST_P(PruebaClsDB, ErrorDentroDeTransaccionSeMuestraAlTerminarla) {
  // A box that waited for a person would hold the transaction's locks.
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(db_.EjecutarSQL(QStringLiteral("INSERT INTO TablaQueNoExiste (x) VALUES (1)")));
  EXPECT_FALSE(db_.EjecutarSQL(QStringLiteral("INSERT INTO OtraQueNoExiste (x) VALUES (1)")));
  EXPECT_TRUE(mensajes_->preguntas().empty());
  db_.vRollBackTrans();
  // One message, in the shop's words: never the engine's (the table's name).
  ASSERT_EQ(mensajes_->preguntas().size(), 1u);
  EXPECT_EQ(mensajes_->ultima().texto, ErroresBaseDatos::kTextoOtra);
  EXPECT_FALSE(mensajes_->ultima().texto.contains(QStringLiteral("TablaQueNoExiste"), Qt::CaseInsensitive));
}

TEST_P(PruebaClsDB, ActualizacionCondicionalCuentaFilasCoincidentes) {
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo, Nombre, RWVS) VALUES ('C1', 'igual', 4)")));
  // Starts at -1 so that an output left untouched cannot be taken for a count of rows.
  qint32 filas = -1;
  // Same values as stored: still one matched row (CLIENT_FOUND_ROWS).
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("UPDATE Articulos SET Nombre = 'igual' WHERE Codigo = 'C1' AND RWVS = 4"),
                              &filas));
  EXPECT_EQ(filas, 1);
  ASSERT_TRUE(db_.EjecutarSQL(
      QStringLiteral("UPDATE Articulos SET RWVS = RWVS + 1 WHERE Codigo = 'C1' AND RWVS = 4"), &filas));
  EXPECT_EQ(filas, 1);
  // The second station, holding the old stamp, loses.
  ASSERT_TRUE(db_.EjecutarSQL(
      QStringLiteral("UPDATE Articulos SET RWVS = RWVS + 1 WHERE Codigo = 'C1' AND RWVS = 4"), &filas));
  // The statement itself succeeds: the stamp is now 5, so the condition RWVS = 4 matches nothing.
  // Only the count of 0 tells the caller that another station changed the row first, so it has to
  // be checked after every such update.
  EXPECT_EQ(filas, 0);
}

// The single message also shows that the statement was not tried again: running it once more is
// kept for a lost link. With avisarError off the result is still false, so the caller has to deal
// with the failure itself.
TEST_P(PruebaClsDB, ErrorQueNoEsDeEnlaceSeMuestraUnaVezSinRepetir) {
  EXPECT_FALSE(db_.EjecutarSQL(QStringLiteral("INSERT INTO NoHay VALUES (1)")));
  EXPECT_EQ(mensajes_->preguntas().size(), 1u);
  mensajes_->limpiar();
  EXPECT_FALSE(db_.EjecutarSQL(QStringLiteral("INSERT INTO NoHay VALUES (1)"), nullptr, {.avisarError = false}));
  EXPECT_TRUE(mensajes_->preguntas().empty());
}

TEST_P(PruebaClsDB, ParametrosNoPasanALaTraza) {
  clsDB d;
  d.ActivarTraza(true);
  ASSERT_TRUE(abrir(d));
  ASSERT_TRUE(d.EjecutarSQLParam(QStringLiteral("INSERT INTO Valores (idVariable, ValorTexto) VALUES (?, ?)"),
                                 nullptr, {QStringLiteral("CLAVE"), QStringLiteral("s3cr3t0")}));
  // The trace has to be written out before the file is read. Finding the method's name in it comes
  // first, since an empty file would also lack the value.
  d.EscribirTraza();
  QFile f(EntornoVelmora::carpetaDocumentos() + QStringLiteral("/Velmora_DB_Log.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray traza = f.readAll();
  EXPECT_TRUE(traza.contains("EjecutarSQLParam"));
  EXPECT_FALSE(traza.contains("s3cr3t0"));
}

VELMORA_EN_CADA_MOTOR(PruebaClsDB);

// A lost link: only MariaDB can lose one.
class PruebaEnlacePerdido : public PruebaClsDB {
 protected:
  void SetUp() override {
    // Skips before the base set-up runs, so on SQLite no database object is opened and no table is
    // created.
    if (GetParam() != MotorPrueba::MariaDB) GTEST_SKIP() << "an embedded database has no link to lose";
    PruebaClsDB::SetUp();
  }
};

// The link is found to be lost only when the statement runs; the object then reconnects and runs
// it again without asking. Exactly one R1 row shows that it took effect once.
TEST_P(PruebaEnlacePerdido, FueraDeTransaccionSeRepiteUnaVezEnSilencio) {
  matarSesion();
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('R1')")));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos WHERE Codigo = 'R1'")), 1);
  EXPECT_TRUE(mensajes_->preguntas().empty());
  // The object now has another session on the server. matarSesion asks for its number at each
  // call, so this ends the new one.
  matarSesion();
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Articulos")));
  EXPECT_EQ(rs.RecordCount(), 1);
}

TEST_P(PruebaEnlacePerdido, SentenciaGuardadaSePreparaDeNuevoEnElEnlaceNuevo) {
  insertarArticulos(1);
  clsSentenciaPreparada& s = db_.SentenciaReutilizable(QStringLiteral("SELECT Nombre FROM Articulos WHERE Codigo = ?"));
  clsRecordset rs;
  ASSERT_TRUE(s.Abrir(rs, {QStringLiteral("A001")}));
  matarSesion();
  // What was prepared ended with the server's session, but the caller's reference is the same as
  // before; the statement is prepared again behind it.
  ASSERT_TRUE(s.Abrir(rs, {QStringLiteral("A001")}));
  EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), QStringLiteral("Art 1"));
  EXPECT_TRUE(mensajes_->preguntas().empty());
  // Inside a transaction the lost link fails it, and nothing runs again.
  ASSERT_TRUE(db_.vBeginTrans());
  matarSesion();
  EXPECT_FALSE(s.Abrir(rs, {QStringLiteral("A001")}));
  EXPECT_TRUE(db_.TransaccionFallida());
  EXPECT_FALSE(s.Abrir(rs, {QStringLiteral("A001")}));
  // Ending the failed transaction is what lets the object connect again. Until then each run
  // fails, even one that only reads.
  db_.vRollBackTrans();
  ASSERT_TRUE(s.Abrir(rs, {QStringLiteral("A001")}));
  EXPECT_EQ(rs.RecordCount(), 1);
}

// The server undoes M1 when its session ends. If M2 or M3 ran on a new link they would be stored
// without M1, leaving half a transaction, so everything is refused until the transaction ends. The
// count is 0 before M4 and 1 after it.
TEST_P(PruebaEnlacePerdido, DentroDeTransaccionFallaEnteraYNadaSeRepite) {
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('M1')")));
  matarSesion();
  EXPECT_FALSE(
      db_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('M2')"), nullptr, {.avisarError = false}));
  EXPECT_TRUE(db_.TransaccionFallida());
  // Later statements of the same transaction must not run on a new link.
  EXPECT_FALSE(
      db_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('M3')"), nullptr, {.avisarError = false}));
  EXPECT_FALSE(db_.vCommitTrans(false));
  EXPECT_TRUE(mensajes_->preguntas().empty());  // no prompt inside a transaction
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos")), 0);
  // And the object is usable again afterwards.
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('M4')")));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos")), 1);
}

TEST_P(PruebaEnlacePerdido, SinServidorPreguntaYCancelarFalla) {
  // A connection string to a socket where no server listens: the silent
  // retry fails too, so the person is asked; Cancel gives up.
  clsDB d;
  CadenaConexion c = CadenaConexion::leer(cadena());
  ASSERT_TRUE(abrir(d));
  QSqlQuery q(db());
  const qint64 id = d.IdSesionServidor();
  c.establecer(QStringLiteral("Socket"), entorno_.ruta(QStringLiteral("nadie.sock")));
  // The order matters: the object opens with the good string, and only then gets the one that
  // leads nowhere. The open session goes on working until the KILL, and the reconnection that
  // follows uses the new string.
  d.CadenaDeConexion(c.texto());
  ASSERT_TRUE(q.exec(QStringLiteral("KILL %1").arg(id)));
  mensajes_->responder(vb::Retry).responder(vb::Cancel);
  // Turning avisarError off silences the message about a failed statement, not the question about
  // the lost server. The scripted Retry fails and asks again, and Cancel ends it: two questions.
  EXPECT_FALSE(d.EjecutarSQL(QStringLiteral("SELECT 1"), nullptr, {.avisarError = false}));
  ASSERT_EQ(mensajes_->preguntas().size(), 2u);
  // The low four bits of a message box style choose its buttons; the bits above them, such as the
  // icon's, are left out of the comparison.
  EXPECT_EQ(mensajes_->ultima().estilo & 0xF, vb::RetryCancel);
}

// Two windows' database objects lose the same server: while the first
// one's question is on the screen (its event loop runs the other's timer),
// the second asks nothing and its statement fails; the one question names
// the server it could not reach.
TEST_P(PruebaEnlacePerdido, UnaSolaPreguntaDeReconexionALaVezYNombraElServidor) {
  struct MensajesAnidados : IServicioMensajes {
    std::function<void()> mientrasPregunta;
    QStringList textos;
    int MsgBox(const QString& texto, int, const QString&) override {
      textos << texto;
      // The function is taken out of its member before it is called, so it runs for the first
      // question only. A second question asked from inside it would just be noted and cancelled,
      // not start the whole thing again.
      if (auto f = std::exchange(mientrasPregunta, nullptr)) f();
      return vb::Cancel;
    }
    bool InputBox(const QString&, const QString&, QString&) override { return false; }
  } anidados;
  CadenaConexion c = CadenaConexion::leer(cadena());
  const QString socket = entorno_.ruta(QStringLiteral("nadie.sock"));
  clsDB primera, segunda;
  for (clsDB* d : {&primera, &segunda}) ASSERT_TRUE(abrir(*d));
  const qint64 ids[] = {primera.IdSesionServidor(), segunda.IdSesionServidor()};
  c.establecer(QStringLiteral("Socket"), socket);
  // Both objects must have the dead socket in their string before their sessions are ended, or one
  // of them could quietly reconnect.
  for (clsDB* d : {&primera, &segunda}) d->CadenaDeConexion(c.texto());
  QSqlQuery q(db());
  for (qint64 id : ids) ASSERT_TRUE(q.exec(QStringLiteral("KILL %1").arg(id)));
  bool segundaFallo = false;
  anidados.mientrasPregunta = [&] {
    segundaFallo = !segunda.EjecutarSQL(QStringLiteral("SELECT 1"), nullptr, {.avisarError = false});
  };
  ServicioMensajes::establecer(&anidados);
  const bool primeraOK = primera.EjecutarSQL(QStringLiteral("SELECT 1"), nullptr, {.avisarError = false});
  // The usual service is put back before the checks, because a failed ASSERT returns at once and
  // the local service would be destroyed while still in use.
  ServicioMensajes::establecer(mensajes_.get());
  EXPECT_FALSE(primeraOK);
  EXPECT_TRUE(segundaFallo);
  ASSERT_EQ(anidados.textos.size(), 1) << anidados.textos.join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(anidados.textos.front().contains(socket)) << anidados.textos.front().toStdString();
  EXPECT_TRUE(anidados.textos.front().contains(db().databaseName()));
  EXPECT_FALSE(anidados.textos.front().contains(QStringLiteral("Password")));
  // Once it is answered, the next lost link may ask again.
  mensajes_->responder(vb::Cancel);
  // This time the second object does ask, since no other question is open. Its refusal while the
  // first was on the screen did not last beyond that question.
  EXPECT_FALSE(segunda.EjecutarSQL(QStringLiteral("SELECT 1"), nullptr, {.avisarError = false}));
  EXPECT_EQ(mensajes_->preguntas().size(), 1u);
}

VELMORA_EN_CADA_MOTOR(PruebaEnlacePerdido);

}  // namespace
