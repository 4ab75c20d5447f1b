/*
 * Runs clsDBEngine, and the list, text-box and commit-progress helpers that work with it, against
 * a real database, once for each engine the test parameter selects. The fixture builds the schema
 * over the raw connection db() and then opens e_ on the same database. Tests act through e_ and
 * count rows through db(), a separate connection, so a count shows what was really committed.
 * Messages land in mensajes_, which lets a test assert silence as well as a warning. Input lock
 * and commit progress are lent to process-wide slots that TearDown empties. A derived fixture, for
 * MariaDB alone, kills the server session to test reconnection.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "IProgresoCommit.h"
#include "ITransferenciaBLOB.h"
#include "MensajesGuionados.h"
#include "ConexionDePrueba.h"
#include "PruebaConMotor.h"
#include "ServidorMariaDB.h"
#include "clsDBEngine.h"
#include "CadenaConexion.h"
#include "IBloqueoEntrada.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/CamposTextoDBEngine.h"
#include "ui/ListasDBEngine.h"
#include "ServicioPrestado.h"
#include "ui/ProgresoCommitVentana.h"
#include "ui/frmPropiedadesConexion.h"

namespace {

// Keeps two figures: bloqueos never goes down, so it still shows that a lock happened after its
// release, while nivel returns to 0 only when locks and unlocks balance.
class BloqueoContado : public IBloqueoEntrada {
 public:
  void Bloquear() override { ++bloqueos; ++nivel; }
  void Desbloquear() override { --nivel; }
  int bloqueos = 0;
  int nivel = 0;
};

// Records the text of each start and the number of ends, so a test can check both the wording and
// that each start was closed.
class ProgresoContado : public IProgresoCommit {
 public:
  void Iniciar(const QString& d) override { descripciones << d; }
  void Terminar() override { ++terminados; }
  QStringList descripciones;
  int terminados = 0;
};

// Takes the place of the transfer window for large fields. It moves no data: it notes the call and
// answers with resultado, so a field "loaded" through it keeps its old value.
class TransferenciaContada : public ITransferenciaBLOB {
 public:
  bool Descargar(const QByteArray& d, const QString&) override {
    descargado = d.size();
    return resultado;
  }
  bool Cargar(clsRecordset&, const QString&, const QString&, const QString& m) override {
    ++llamadas;
    mensaje = m;
    return resultado;
  }
  int llamadas = 0;
  QString mensaje;
  // -1 means Descargar was not called; an empty field would leave 0.
  qint64 descargado = -1;
  bool resultado = true;
};

// Each test opens its own engine on the engine's fresh database, which holds
// the tables that make it one of this system's.
class PruebaDBEngine : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before db() is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // The rejection message checked in EsquemaQueNoEsDelSistemaSeRechaza ends with this name.
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
    mensajes_ = std::make_unique<MensajesGuionados>();
    const bool sqlite = motor() == MotorPrueba::SQLite;
    // The tables must exist before e_ opens, because opening checks the schema: a missing
    // Companias or an empty Valores is refused. The DBVERSION row therefore serves both the
    // opening and VariablesDeLaBase. Only Articulos varies by engine, in its key, binary and long
    // text types.
    for (const QString& sql :
         {QStringLiteral("CREATE TABLE Usuarios (Codigo VARCHAR(20) NOT NULL PRIMARY KEY)"),
          QStringLiteral("CREATE TABLE Companias (Codigo VARCHAR(20) NOT NULL PRIMARY KEY)"),
          QStringLiteral("CREATE TABLE Valores (idVariable VARCHAR(50) NOT NULL PRIMARY KEY, Tipo INT NOT NULL "
                         "DEFAULT 0, ValorTexto VARCHAR(255) NULL, ValorLargo INT NOT NULL DEFAULT 0)"),
          QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorTexto, ValorLargo) "
                         "VALUES ('DBVERSION', 1, '3.2', 302)"),
          QStringLiteral("CREATE TABLE Articulos (Id %1, Codigo VARCHAR(20) NOT NULL, Nombre VARCHAR(30) NULL, "
                         "Precio DECIMAL(19,4) NULL, Foto %2 NULL, Notas %3 NULL)")
              .arg(sqlite ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                          : QStringLiteral("INT AUTO_INCREMENT PRIMARY KEY"),
                   sqlite ? QStringLiteral("BLOB") : QStringLiteral("LONGBLOB"),
                   sqlite ? QStringLiteral("TEXT") : QStringLiteral("LONGTEXT"))}) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    ASSERT_TRUE(abrir(e_));
  }

  // Tests lend local objects to these static slots, and the locals are gone once the body ends.
  // Clearing here also covers a body cut short by a failed ASSERT, so the next test starts with
  // neither.
  void TearDown() override {
    clsDB::EstablecerBloqueoEntrada(nullptr);
    RegistroServicios::Retirar<IProgresoCommit>();
    PruebaConMotor::TearDown();
  }

  CadenaConexion cadenaBase() const {
    return cadenaConexionDePrueba(motor(), db());
  }

  // The string comes from cadenaBase() on each call, so catalogo is the only way to ask for
  // another database. With sinAsistente true, the default, that name is not applied. The last
  // argument of DatosConexion leaves the remote-link optimisation off.
  bool abrir(clsDBEngine& e, const QString& catalogo = {}, bool sinAsistente = true) {
    e.DatosConexion(cadenaBase().texto(), catalogo, false);
    return e.AbrirDB(true, sinAsistente);
  }

  // Returns -1 when the query fails or gives no row, which no COUNT can produce, so a broken query
  // cannot pass for an empty table.
  int contar(const QString& sql) {
    QSqlQuery q(db());
    if (!q.exec(sql) || !q.next()) return -1;
    return q.value(0).toInt();
  }

  // Pads the number to two digits and uses it in both columns: i = 1 gives 'A01' and 'Art 01'.
  // Ordering by Codigo thus follows insertion order up to 99, and on a fresh table the Id values
  // run from 1 to n.
  void insertarArticulos(int n) {
    for (int i = 1; i <= n; ++i)
      ASSERT_TRUE(e_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo, Nombre) VALUES ('A%1', 'Art %1')")
                                     .arg(i, 2, 10, QLatin1Char('0'))));
  }

  // Has to ask over the engine's own connection, since the server answers with the id of the
  // session that asks. Returns 0 if the query fails. CONNECTION_ID() exists on MariaDB, not on
  // SQLite.
  qint64 idSesion(clsDBEngine& e) {
    QSqlQuery q(e.Conexion());
    return q.exec(QStringLiteral("SELECT CONNECTION_ID()")) && q.next() ? q.value(0).toLongLong() : 0;
  }

  // Ends the engine's server session from another connection, as a dropped
  // network link or a server restart would.
  void matarSesion(clsDBEngine& e) { matarSesionDePrueba(db(), idSesion(e)); }

  // Members are destroyed in reverse order, so e_ goes first, while the scripted messages and the
  // temporary environment still exist.
  EntornoTemporal entorno_;
  std::unique_ptr<MensajesGuionados> mensajes_;
  clsDBEngine e_;
};

// Needs no database: DatosConexion only stores and tidies the string. The cases cover an empty
// setting removed, a final semicolon added once and not doubled, and an empty string that stays
// empty instead of becoming ";".
TEST(DatosConexionDBEngine, QuitaAjustesVaciosYTerminaEnPuntoYComa) {
  struct Caso {
    const char* entrada;
    const char* esperada;
  };
  const Caso casos[] = {
      {"Provider=QSQLITE;;Data Source=/tmp/a.db", "Provider=QSQLITE;Data Source=/tmp/a.db;"},
      {"Provider=QMYSQL;Server=h;", "Provider=QMYSQL;Server=h;"},
      // A password that holds ";;" keeps it: only empty settings go.
      {"Provider=QMYSQL;Password=\"a;;b\"", "Provider=QMYSQL;Password=\"a;;b\";"},
      {"", ""},
  };
  for (const Caso& c : casos) {
    clsDBEngine e;
    e.DatosConexion(QString::fromUtf8(c.entrada), QStringLiteral("cat"), true);
    EXPECT_EQ(e.CadenaDeConexion(), QString::fromUtf8(c.esperada)) << c.entrada;
    EXPECT_EQ(e.RutaMDB(), QStringLiteral("cat"));
    EXPECT_TRUE(e.OptimizarConexionRemota());
    // An empty string has no settings to compare. For the others the password is read back by
    // parsing, so the quoted a;;b must come out the same before and after tidying.
    if (*c.entrada == '\0') continue;
    EXPECT_EQ(CadenaConexion::leer(e.CadenaDeConexion()).valor(QStringLiteral("Password")),
              CadenaConexion::leer(QString::fromUtf8(c.entrada)).valor(QStringLiteral("Password")));
  }
}

TEST_P(PruebaDBEngine, AbreConElDialectoDelDriverYNoTocaLaConexionSinCadena) {
  EXPECT_EQ(e_.SintaxisSQL(), motor() == MotorPrueba::SQLite ? esSQL_SQLite : esSQL_MySQL);
  EXPECT_TRUE(e_.NombreClase().endsWith(QStringLiteral(" - Base de Datos")));
  // Emptying the string makes the next AbrirDB fail, but the connection already open must survive;
  // the query on Valores proves it still works and is not merely reported as open.
  e_.CadenaDeConexion(QString());
  EXPECT_FALSE(e_.AbrirDB());
  EXPECT_TRUE(e_.EstaAbierta());
  EXPECT_TRUE(e_.HayRegistrosSQL(QStringLiteral("SELECT * FROM Valores")));
  EXPECT_TRUE(mensajes_->preguntas().empty());
}

// An unknown provider must fail with exactly one message, titled with the engine's class name, and
// leave the engine closed.
TEST_P(PruebaDBEngine, ProveedorDesconocidoSeAvisaYNoAbre) {
  clsDBEngine e;
  e.DatosConexion(QStringLiteral("Provider=SQLOLEDB.1;Data Source=servidor"), {}, false);
  EXPECT_FALSE(e.AbrirDB(false, true));
  EXPECT_FALSE(e.EstaAbierta());
  ASSERT_EQ(mensajes_->preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_->ultima().texto.startsWith(QStringLiteral("No se reconoce el formato")));
  EXPECT_EQ(mensajes_->ultima().titulo, e.NombreClase());
}

// The damage builds up over db(): first Valores is emptied, then Companias is dropped. The first
// state is refused silently and the second with one message, so the message count stays at 0 and
// then reaches 1.
TEST_P(PruebaDBEngine, EsquemaQueNoEsDelSistemaSeRechaza) {
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM Valores")));
  // Tables present but no variables: refused without a message.
  clsDBEngine sinFilas;
  EXPECT_FALSE(abrir(sinFilas));
  EXPECT_FALSE(sinFilas.EstaAbierta());
  EXPECT_TRUE(mensajes_->preguntas().empty());

  ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE Companias")));
  clsDBEngine sinTabla;
  EXPECT_FALSE(abrir(sinTabla));
  ASSERT_EQ(mensajes_->preguntas().size(), 1u);
  EXPECT_EQ(mensajes_->ultima().texto, QStringLiteral("Error en la estructura o esquema de la Base de Datos Velmora"));

  clsDBEngine sinComprobar;
  // With the check off, the same database opens although Companias is missing and Valores is
  // empty.
  sinComprobar.UsarEsquemaVelmoraSystems(false);
  EXPECT_TRUE(abrir(sinComprobar));
}

TEST_P(PruebaDBEngine, CambiaDeCatalogoSoloConNombreSimpleYSinAsistenteNunca) {
  if (motor() == MotorPrueba::SQLite) {
    // One database per file: a catalogue name changes nothing.
    clsDBEngine e;
    EXPECT_TRUE(abrir(e, QStringLiteral("otra"), false));
    return;
  }
  QString error;
  // The second database is created on the shared server, outside the fixture's own, which is why
  // the test removes it at the end.
  const QString otra = ServidorMariaDB::compartido().crearBaseDeDatos(&error);
  ASSERT_FALSE(otra.isEmpty()) << error.toStdString();
  // Asks the server which database the session is in, rather than trusting what the engine says;
  // an empty result means the query failed.
  auto actual = [this](clsDBEngine& e) {
    QSqlQuery q(e.Conexion());
    return q.exec(QStringLiteral("SELECT DATABASE()")) && q.next() ? q.value(0).toString() : QString();
  };
  clsDBEngine e;
  // The new database has no tables, so the schema check would refuse it.
  e.UsarEsquemaVelmoraSystems(false);
  // The same name is passed twice and only the last argument differs: true stays in the fixture's
  // database, false moves to otra.
  ASSERT_TRUE(abrir(e, otra, true));
  EXPECT_EQ(actual(e), db().databaseName());
  ASSERT_TRUE(abrir(e, otra, false));
  EXPECT_EQ(actual(e), otra);
  // A reconnection stays in the catalogue the object moved to.
  matarSesion(e);
  // The statement first has to reconnect. It also leaves a table in otra that the last part of the
  // test looks for.
  ASSERT_TRUE(e.EjecutarSQL(QStringLiteral("CREATE TABLE EnLaOtra (x INT)")));
  EXPECT_EQ(actual(e), otra);
  EXPECT_TRUE(mensajes_->preguntas().empty());

  // A name that would add to the statement is refused before anything runs.
  const QString malo = db().databaseName() + QStringLiteral("`; DROP DATABASE `") + otra;
  // Placed between backquotes, that name would end the first identifier early and go on to drop
  // otra.
  clsDBEngine m;
  m.UsarEsquemaVelmoraSystems(false);
  EXPECT_FALSE(abrir(m, malo, false));
  EXPECT_FALSE(m.EstaAbierta());
  EXPECT_EQ(mensajes_->preguntas().size(), 1u);
  clsDBEngine sigue;
  sigue.UsarEsquemaVelmoraSystems(false);
  ASSERT_TRUE(abrir(sigue, otra, false));
  bool exito = false;
  // The table is empty, so the return value would be false either way; exito tells a query that
  // ran from one that failed.
  sigue.HayRegistrosSQL(QStringLiteral("SELECT * FROM EnLaOtra"), &exito);
  EXPECT_TRUE(exito) << "the other database must still be there";
  ServidorMariaDB::compartido().eliminarBaseDeDatos(otra);
}

// numeroRegistros goes in and out: only 0 on entry asks for a count. With three rows 0 becomes 3,
// with no match it stays 0, and in forward-only mode it becomes -1. Entries of -1 and 7 come back
// unchanged.
TEST_P(PruebaDBEngine, CuentaFilasSoloCuandoSeLePide) {
  insertarArticulos(3);
  struct Caso {
    const char* sql;
    bool soloAvance;
    // Value of the variable before the call; esperado is its value after it.
    qint32 entrada;
    qint32 esperado;
  };
  const Caso casos[] = {
      {"SELECT * FROM Articulos", false, -1, -1},  // no count asked
      {"SELECT * FROM Articulos", false, 0, 3},   {"SELECT * FROM Articulos WHERE Codigo = 'X'", false, 0, 0},
      {"SELECT * FROM Articulos", true, 0, -1},  // forward only: no count
      {"SELECT * FROM Articulos", false, 7, 7},  // any other value: no count
  };
  for (const Caso& c : casos) {
    clsRecordset rs;
    qint32 n = c.entrada;
    EXPECT_TRUE(e_.AbrirRs(rs, QString::fromLatin1(c.sql), {.soloAvance = c.soloAvance, .numeroRegistros = &n}))
        << c.sql;
    EXPECT_EQ(n, c.esperado) << c.sql << (c.soloAvance ? " forward only" : "");
  }
}

// The 25 rows are tried against limits on both sides of that number, and then without one. The
// same query serves a combo box and a list.
TEST_P(PruebaDBEngine, LlenaListasConLimite) {
  insertarArticulos(25);
  const QString sql = QStringLiteral("SELECT Nombre, Id FROM Articulos ORDER BY Codigo");
  QComboBox combo;
  combo.addItem(QStringLiteral("viejo"));
  // Over the limit and asked not to fill: only cleared.
  EXPECT_TRUE(ListasDBEngine::LlenarComboBox_ListBox(e_, sql, &combo, {}, false, {}, true, false, 10, true));
  EXPECT_EQ(combo.count(), 0);
  // Over the limit but allowed: the limit and one more.
  EXPECT_TRUE(ListasDBEngine::LlenarComboBox_ListBox(e_, sql, &combo, {}, true, QStringLiteral("Id"), true, true,
                                                     10, false));
  // With 25 rows and a limit of 10, eleven items are loaded. The item at index 10 is the extra
  // one, and it must carry its Id as data like the rest.
  ASSERT_EQ(combo.count(), 11);
  EXPECT_EQ(combo.itemText(0), QStringLiteral("Art 01"));
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_GT(combo.itemData(10).toInt(), 0);

  QListWidget lista;
  EXPECT_TRUE(ListasDBEngine::LlenarComboBox_ListBox(e_, sql, &lista));
  EXPECT_EQ(lista.count(), 25);
  // Filling the list with default arguments must leave no row selected.
  EXPECT_EQ(lista.currentRow(), -1);
  // 25 rows are within the limit of 30, so they are loaded even though filling past the limit is
  // refused. This call does not clear first, so the list goes from 25 to 50.
  EXPECT_TRUE(ListasDBEngine::LlenarComboBox_ListBox(e_, sql, &lista, {}, false, {}, false, false, 30, true));
  EXPECT_EQ(lista.count(), 50);

  // A remote link with a limit asks nothing: a query that would fail is not run.
  clsDBEngine remota;
  // The third argument marks the link as remote, which changes how a limit is handled below.
  remota.DatosConexion(cadenaBase().texto(), {}, true);
  ASSERT_TRUE(remota.AbrirDB(true, true));
  EXPECT_TRUE(ListasDBEngine::LlenarComboBox_ListBox(remota, QStringLiteral("SELECT * FROM NoExiste"), &lista, {},
                                                     false, {}, true, false, 10, false));
  // The list had 50 items, so it was cleared although the query was skipped.
  EXPECT_EQ(lista.count(), 0);
  EXPECT_TRUE(mensajes_->preguntas().empty());
  // The control case: without a limit the same query does run, fails and gives one message. This
  // shows that the success above came from not running it.
  EXPECT_FALSE(ListasDBEngine::LlenarComboBox_ListBox(remota, QStringLiteral("SELECT * FROM NoExiste"), &lista));
  EXPECT_EQ(mensajes_->preguntas().size(), 1u);
}

// C1 has values and C2 has nulls, and the ORDER BY fixes that order, so one MoveNext goes from the
// filled case to the null case.
TEST_P(PruebaDBEngine, CamposEnCajasDeTexto) {
  ASSERT_TRUE(e_.EjecutarSQL(QStringLiteral(
      "INSERT INTO Articulos (Codigo, Nombre, Precio) VALUES ('C1', 'Tornillo', 1234.5000), ('C2', NULL, NULL)")));
  clsRecordset rs;
  ASSERT_TRUE(e_.AbrirRs(rs, QStringLiteral("SELECT * FROM Articulos ORDER BY Codigo")));
  QLineEdit t;
  CamposTextoDBEngine::EnlazarCampo_TextBox(&t, rs, QStringLiteral("Nombre"));
  EXPECT_EQ(t.text(), QStringLiteral("Tornillo"));
  // The length limit comes from the column, declared VARCHAR(30).
  EXPECT_EQ(t.maxLength(), 30);
  // The extra argument empties the box even though the current row still holds 'Tornillo'.
  CamposTextoDBEngine::EnlazarCampo_TextBox(&t, rs, QStringLiteral("Nombre"), true);
  EXPECT_EQ(t.text(), QString());
  QLineEdit n;
  // The numeric format is read from this widget property; two decimals turn 1234.5 into a text
  // ending in 50.
  n.setProperty("DataField", QStringLiteral("0.00"));
  CamposTextoDBEngine::EnlazarCampo_TextBox_Numero(&n, rs, QStringLiteral("Precio"));
  // Start and end are checked apart, so the test does not depend on the decimal separator.
  EXPECT_TRUE(n.text().startsWith(QStringLiteral("1234"))) << n.text().toStdString();
  EXPECT_TRUE(n.text().endsWith(QStringLiteral("50"))) << n.text().toStdString();
  rs.MoveNext();
  CamposTextoDBEngine::EnlazarCampo_TextBox(&t, rs, QStringLiteral("Nombre"));
  EXPECT_EQ(t.text(), QString());
  // A null price shows the given default, 7. With the flag set to true, as in the next call, the
  // default is ignored and the text starts with 0.
  CamposTextoDBEngine::EnlazarCampo_TextBox_Numero(&n, rs, QStringLiteral("Precio"), false, 7);
  EXPECT_EQ(n.text().left(1), QStringLiteral("7"));
  CamposTextoDBEngine::EnlazarCampo_TextBox_Numero(&n, rs, QStringLiteral("Precio"), true, 7);
  EXPECT_EQ(n.text().left(1), QStringLiteral("0"));
}

TEST_P(PruebaDBEngine, UltimoIdInsertado) {
  insertarArticulos(2);
  clsRecordset vacio;
  // The recordset was never opened, so in the engine's own dialect the value 2 can only come from
  // the connection's last insert.
  EXPECT_EQ(e_.LastInsertID(vacio, QStringLiteral("Id")), 2);
  // Through the recordset the engine opened, written back by key.
  clsRecordset rs;
  ASSERT_TRUE(e_.AbrirRs(rs, QStringLiteral("SELECT * FROM Articulos")));
  rs.AddNew();
  rs.EstablecerValor(QStringLiteral("Codigo"), QStringLiteral("N1"));
  ASSERT_TRUE(rs.Update());
  EXPECT_EQ(e_.LastInsertID(rs, QStringLiteral("Id")), 3);
  // The dialects that read the key from the recordset.
  const enumSintaxisSQL propio = e_.SintaxisSQL();
  // Only the dialect label changes; the connection stays the same. The last inserted Id is 3 by
  // now, so getting 1, the Id of row A01, proves that the value came from the recordset.
  e_.SintaxisSQL(esSQL_MS);
  ASSERT_TRUE(e_.AbrirRs(rs, QStringLiteral("SELECT * FROM Articulos WHERE Codigo = 'A01'")));
  EXPECT_EQ(e_.LastInsertID(rs, QStringLiteral("Id")), 1);
  e_.SintaxisSQL(propio);
}

TEST_P(PruebaDBEngine, VariablesDeLaBase) {
  // Starting at -1 makes an output that was never written visible in the checks.
  qint32 tipo = -1, largo = -1;
  QString texto;
  ASSERT_TRUE(e_.Get_Variable(QStringLiteral("DBVERSION"), tipo, texto, largo, &e_.Sintaxis()));
  EXPECT_EQ(tipo, 1);
  EXPECT_EQ(texto, QStringLiteral("3.2"));
  EXPECT_EQ(largo, 302);
  // None of these ids exists, so each must be simply not found. Pasted in unescaped, the second
  // would match the DBVERSION row. The third mixes a backslash and a quote, and MariaDB by default
  // treats a backslash as an escape while SQLite does not. The silence checked afterwards shows
  // that the statements stayed valid.
  for (const QString& id : {QStringLiteral("NOHAY"), QStringLiteral("x' OR '1'='1"), QStringLiteral("a\\'b")})
    EXPECT_FALSE(e_.Get_Variable(id, tipo, texto, largo)) << id.toStdString();
  EXPECT_TRUE(mensajes_->preguntas().empty());
}

TEST_P(PruebaDBEngine, CamposLargosDesdeYHaciaArchivos) {
  ASSERT_TRUE(e_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('B1')")));
  TransferenciaContada ventana;
  e_.EstablecerTransferenciaBLOB(&ventana);
  // The pattern repeats every 251 bytes, which does not divide a power-of-two block, so a swapped
  // or repeated block would change the contents. The file closes when the lambda returns, before
  // the engine reads it. EXPECT is used because ASSERT cannot return from a function that yields a
  // value.
  auto escribir = [this](const QString& nombre, qint64 tamano) {
    QByteArray datos(tamano, '\0');
    for (qint64 i = 0; i < tamano; ++i) datos[i] = static_cast<char>(i * 7 % 251);
    QFile f(entorno_.ruta(nombre));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
    return std::make_pair(f.fileName(), datos);
  };
  const auto [justo, datosJusto] = escribir(QStringLiteral("justo.bin"), clsDBEngine::kMaximoCargaDirecta);
  const auto [grande, datosGrande] = escribir(QStringLiteral("grande.bin"), clsDBEngine::kMaximoCargaDirecta + 1);

  clsRecordset rs;
  ASSERT_TRUE(e_.AbrirRs(rs, QStringLiteral("SELECT Id, Codigo, Foto FROM Articulos WHERE Codigo = 'B1'")));
  // Only long fields take files.
  EXPECT_FALSE(e_.Archivo_A_BLOB(rs, QStringLiteral("Codigo"), justo, {}));
  EXPECT_TRUE(e_.Archivo_A_BLOB(rs, QStringLiteral("Foto"), grande, QStringLiteral("Cargando foto")));
  EXPECT_EQ(ventana.llamadas, 1);
  EXPECT_EQ(ventana.mensaje, QStringLiteral("Cargando foto"));
  ASSERT_TRUE(e_.Archivo_A_BLOB(rs, QStringLiteral("Foto"), justo, {}));
  EXPECT_EQ(ventana.llamadas, 1);
  ASSERT_TRUE(rs.Update());

  // A new recordset reads the row again, so the comparison is with what the database stored and
  // not with the first recordset's buffer.
  clsRecordset leido;
  ASSERT_TRUE(e_.AbrirRs(leido, QStringLiteral("SELECT Id, Foto FROM Articulos WHERE Codigo = 'B1'")));
  QString destino;
  // destino goes in empty and comes back with the file the engine wrote, so the test has to delete
  // it.
  ASSERT_TRUE(e_.BLOB_a_Archivo(leido, QStringLiteral("Foto"), destino));
  EXPECT_EQ(ventana.descargado, -1) << "a field of 1 MiB is written directly";
  ASSERT_FALSE(destino.isEmpty());
  QFile f(destino);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), datosJusto);
  f.close();
  QFile::remove(destino);

  // A larger one goes through the window, whose result is the engine's.
  ASSERT_TRUE(e_.Archivo_A_BLOB(leido, QStringLiteral("Foto"), grande, {}));
  EXPECT_EQ(ventana.llamadas, 2);
  leido.EstablecerValor(QStringLiteral("Foto"), datosGrande);
  ventana.resultado = false;
  QString otro;
  EXPECT_FALSE(e_.BLOB_a_Archivo(leido, QStringLiteral("Foto"), otro));
  EXPECT_EQ(ventana.descargado, datosGrande.size());
  QFile::remove(otro);
}

// Only the outermost commit reaches the database, so the lock and the progress must stay untouched
// by the inner one.
TEST_P(PruebaDBEngine, TransaccionesAnidadasBloqueanLaEntradaSoloAlConfirmar) {
  BloqueoContado bloqueo;
  ProgresoContado progreso;
  clsDB::EstablecerBloqueoEntrada(&bloqueo);
  PrestarServicio<IProgresoCommit>(&progreso);

  ASSERT_TRUE(e_.vBeginTrans());
  ASSERT_TRUE(e_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('T1')")));
  ASSERT_TRUE(e_.vBeginTrans());
  ASSERT_TRUE(e_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('T2')")));
  ASSERT_TRUE(e_.vCommitTrans());
  // Two begins and one commit leave level 1, with T1 and T2 still pending.
  EXPECT_EQ(e_.NivelTransaccion(), 1);
  EXPECT_EQ(bloqueo.bloqueos, 0);
  EXPECT_TRUE(progreso.descripciones.isEmpty());
  ASSERT_TRUE(e_.vCommitTrans());
  // One lock in total and a level back at 0 mean that the commit locked once and released it.
  EXPECT_EQ(bloqueo.bloqueos, 1);
  EXPECT_EQ(bloqueo.nivel, 0);
  EXPECT_EQ(progreso.descripciones, QStringList{QStringLiteral("Finalizando Transacción. Espere.")});
  EXPECT_EQ(progreso.terminados, 1);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos")), 2);

  // A rollback at depth undoes it all; the outer commit then fails.
  ASSERT_TRUE(e_.vBeginTrans());
  ASSERT_TRUE(e_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('T3')")));
  ASSERT_TRUE(e_.vBeginTrans());
  // This happens at level 2 and discards T3, which was inserted at level 1. The outer transaction
  // is still open but has failed, so T4 is refused and the commit returns false, bringing the
  // level to 0. The count stays at the 2 rows committed earlier.
  e_.vRollBackTrans();
  EXPECT_FALSE(
      e_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('T4')"), nullptr, {.avisarError = false}));
  EXPECT_FALSE(e_.vCommitTrans(false));
  EXPECT_EQ(e_.NivelTransaccion(), 0);
  EXPECT_EQ(bloqueo.nivel, 0);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos")), 2);
}

// The program's installation of the connection manager's windows gives
// every commit its progress: while the database commits, the caption of
// the active window says so, and it comes back afterwards.
class BloqueoQueLeeElTitulo : public IBloqueoEntrada {
 public:
  // The lock is taken while the commit is in progress, which makes it the one moment when the
  // temporary caption can be seen. Nothing is recorded if no window is active.
  void Bloquear() override {
    if (QWidget* w = QApplication::activeWindow()) titulos << w->windowTitle();
  }
  void Desbloquear() override {}
  QStringList titulos;
};

TEST_P(PruebaDBEngine, ElProgresoDelCommitInstaladoVaEnElTituloDeLaVentana) {
  // Anything installed before is removed first, so the cast below proves that Instalar put the
  // progress window class there.
  RegistroServicios::Retirar<IProgresoCommit>();
  frmPropiedadesConexion::Instalar();
  ASSERT_NE(dynamic_cast<ProgresoCommitVentana*>(RegistroServicios::instalado<IProgresoCommit>().get()), nullptr);

  QWidget ventana;
  ventana.setWindowTitle(QStringLiteral("Entrada de artículos"));
  ventana.show();
  ventana.activateWindow();
  // The caption is changed on the active window and activation is asynchronous, so the commit must
  // wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  BloqueoQueLeeElTitulo bloqueo;
  clsDB::EstablecerBloqueoEntrada(&bloqueo);
  ASSERT_TRUE(e_.vBeginTrans());
  ASSERT_TRUE(e_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('P1')")));
  ASSERT_TRUE(e_.vCommitTrans());
  // bloqueo is local to this test, so it is withdrawn as soon as the commit is over.
  clsDB::EstablecerBloqueoEntrada(nullptr);
  ASSERT_EQ(bloqueo.titulos.size(), 1);
  EXPECT_TRUE(bloqueo.titulos[0].contains(QStringLiteral("Finalizando Transacción. Espere.")))
      << bloqueo.titulos[0].toStdString();
  EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Entrada de artículos"));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos WHERE Codigo = 'P1'")), 1);
}

TEST_P(PruebaDBEngine, ErroresDeLaConexion) {
  // Not a lost link, and not to be told: false, silently, once.
  EXPECT_FALSE(e_.EjecutarSQL(QStringLiteral("INSERT INTO NoHay VALUES (1)"), nullptr, {.avisarError = false}));
  EXPECT_TRUE(mensajes_->preguntas().empty());
  EXPECT_NE(e_.UltimoError().type(), QSqlError::NoError);
  EXPECT_FALSE(e_.EjecutarSQL(QStringLiteral("INSERT INTO NoHay VALUES (1)")));
  EXPECT_EQ(mensajes_->preguntas().size(), 1u);
  // Starts true so that the call has to write false. The return value alone cannot tell an empty
  // result from a failed query.
  bool exito = true;
  EXPECT_FALSE(e_.HayRegistrosSQL(QStringLiteral("SELECT * FROM NoHay"), &exito));
  EXPECT_FALSE(exito);

  // Without errors no listing is written.
  clsDBEngine limpio;
  ASSERT_TRUE(abrir(limpio));
  // A listing left by an earlier run would make the check below fail for the wrong reason.
  QFile::remove(limpio.RutaArchivoErrores());
  limpio.MostrarErroresDB();
  EXPECT_FALSE(QFile::exists(limpio.RutaArchivoErrores()));
}

VELMORA_EN_CADA_MOTOR(PruebaDBEngine);

// A lost link: only MariaDB can lose one.
class PruebaDBEngineEnlacePerdido : public PruebaDBEngine {
 protected:
  void SetUp() override {
    // Skipping before the base SetUp avoids preparing a database that would not be used.
    if (GetParam() != MotorPrueba::MariaDB) GTEST_SKIP() << "an embedded database has no link to lose";
    PruebaDBEngine::SetUp();
  }
};

// The session is killed before each of three first operations: a statement, a recordset and a
// begin. Each must reconnect by itself without a message. The count of 1 for R1 also shows that
// the repetition did not insert twice.
TEST_P(PruebaDBEngineEnlacePerdido, FueraDeTransaccionSeRepiteUnaVezEnSilencio) {
  matarSesion(e_);
  ASSERT_TRUE(e_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('R1')")));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos WHERE Codigo = 'R1'")), 1);
  matarSesion(e_);
  clsRecordset rs;
  ASSERT_TRUE(e_.AbrirRs(rs, QStringLiteral("SELECT * FROM Articulos")));
  EXPECT_EQ(rs.RecordCount(), 1);
  matarSesion(e_);
  ASSERT_TRUE(e_.vBeginTrans());
  e_.vRollBackTrans();
  EXPECT_TRUE(mensajes_->preguntas().empty());
}

// M1 disappears with the session, because the server rolls back what a lost connection left open.
// Running M2 on a new connection would store half a transaction, so M2 and M3 are refused and the
// commit fails, leaving 0 rows. That commit also closes the failed transaction, which is why M4
// then works.
TEST_P(PruebaDBEngineEnlacePerdido, DentroDeTransaccionFallaEnteraYNadaSeRepite) {
  ASSERT_TRUE(e_.vBeginTrans());
  ASSERT_TRUE(e_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('M1')")));
  matarSesion(e_);
  EXPECT_FALSE(
      e_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('M2')"), nullptr, {.avisarError = false}));
  EXPECT_TRUE(e_.TransaccionFallida());
  EXPECT_FALSE(
      e_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('M3')"), nullptr, {.avisarError = false}));
  EXPECT_FALSE(e_.vCommitTrans(false));
  EXPECT_TRUE(mensajes_->preguntas().empty());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos")), 0);
  ASSERT_TRUE(e_.EjecutarSQL(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('M4')")));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Articulos")), 1);
}

TEST_P(PruebaDBEngineEnlacePerdido, SinServidorPreguntaYCancelarFalla) {
  // The reconnection reaches no server: after the silent try the person is
  // asked; Retry tries again, Cancel gives up.
  clsDBEngine e;
  ASSERT_TRUE(abrir(e));
  CadenaConexion c = cadenaBase();
  // Points the string at a socket where nobody listens. The open session is unaffected until it is
  // killed; only the reconnection uses the new value.
  c.establecer(QStringLiteral("Socket"), entorno_.ruta(QStringLiteral("nadie.sock")));
  e.CadenaDeConexion(c.texto());
  matarSesion(e);
  // Two scripted answers give exactly two questions: Retry leads to another failed attempt and a
  // second question, and Cancel ends it.
  mensajes_->responder(vb::Retry).responder(vb::Cancel);
  EXPECT_FALSE(e.EjecutarSQL(QStringLiteral("SELECT 1"), nullptr, {.avisarError = false}));
  ASSERT_EQ(mensajes_->preguntas().size(), 2u);
  // The low four bits of the style hold the button set; the mask drops the icon and other flags.
  EXPECT_EQ(mensajes_->ultima().estilo & 0xF, vb::RetryCancel);
  EXPECT_TRUE(mensajes_->ultima().texto.startsWith(
      QStringLiteral("Ocurrió un error al intentar reconectar a la base de datos.")));
}

TEST_P(PruebaDBEngineEnlacePerdido, UnaSentenciaQuePierdeElEnlaceCadaVezSeRepiteConLimite) {
  // A statement that ends its own session every time it runs: each
  // reconnection succeeds and the repetition fails again. The repetitions
  // stop at the bound, silently, instead of going round for ever.
  QSqlQuery q(db());
  // Works as a run counter: outside a transaction each row is committed before the KILL, so the
  // number of rows is the number of times the procedure ran.
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Intentos (Id INT AUTO_INCREMENT PRIMARY KEY)")));
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE PROCEDURE PerderEnlace() BEGIN INSERT INTO Intentos VALUES (NULL); "
                                    "KILL CONNECTION_ID(); END")));
  EXPECT_FALSE(e_.EjecutarSQL(QStringLiteral("CALL PerderEnlace()"), nullptr, {.avisarError = false}));
  const int veces = contar(QStringLiteral("SELECT COUNT(*) FROM Intentos"));
  // At least 2 proves there was a repetition, and the upper bound proves that it stops.
  EXPECT_GE(veces, 2) << "a lost link outside a transaction is repeated";
  EXPECT_LE(veces, clsDB::kLimiteRepeticionesSentencia);
  EXPECT_TRUE(mensajes_->preguntas().empty());

  // Inside a transaction it is not run again on a new connection (where
  // its row would stay): the transaction fails and the server undid it.
  ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM Intentos")));
  ASSERT_TRUE(e_.vBeginTrans());
  EXPECT_FALSE(e_.EjecutarSQL(QStringLiteral("CALL PerderEnlace()"), nullptr, {.avisarError = false}));
  EXPECT_TRUE(e_.TransaccionFallida());
  e_.vRollBackTrans();
  // A count of 1 or more would mean that the procedure had run again outside the transaction.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Intentos")), 0);
  // After the rollback the engine must be usable again, on a new session.
  EXPECT_TRUE(e_.EjecutarSQL(QStringLiteral("SELECT 1")));
}

VELMORA_EN_CADA_MOTOR(PruebaDBEngineEnlacePerdido);

}  // namespace
