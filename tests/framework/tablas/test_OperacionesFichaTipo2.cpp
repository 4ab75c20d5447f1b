// The code-table card's load, save and delete on each engine, over a
// stand-in table whose records have side rows: a side row that fails takes
// the record's own row back with it, an update that finds no row stores
// nothing, the table's own delete is undone whole or kept as far as the
// user agreed, and every question comes before the transaction and every
// message after it.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <deque>
#include <vector>

#include "PruebaConMotor.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "tablas/ITablaFichaTipo2.h"
#include "tablas/OperacionesFichaTipo2.h"

namespace {

using R = OperacionesFichaTipo2::Resultado;

// Every message with the transaction depth it was shown at; answers in
// the order scripted, then the unattended default.
class MensajesConNivel : public IServicioMensajes {
 public:
  // The constructor registers this object with ServicioMensajes and the destructor registers
  // nullptr, so no pointer to it is left there once the fixture is gone.
  explicit MensajesConNivel(const clsDB& db) : db_(db) { ServicioMensajes::establecer(this); }
  ~MensajesConNivel() override { ServicioMensajes::establecer(nullptr); }

  // The text and the depth are pushed together, before an answer is chosen, so vistos[i] and
  // niveles[i] describe the same message. Each call uses up one scripted answer; with the queue
  // empty the answer comes from respuestaSegura for that style of box, so a question nobody
  // scripted does not stall the run.
  int MsgBox(const QString& texto, int estilo, const QString&) override {
    vistos.push_back(texto);
    niveles.push_back(db_.NivelTransaccion());
    if (respuestas.empty()) return ServicioMensajes::respuestaSegura(estilo);
    const int r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  // A prompt is answered as cancelled and leaves no entry in vistos, so the message checks cannot
  // notice one.
  bool InputBox(const QString&, const QString&, QString&) override { return false; }

  std::deque<int> respuestas;
  QStringList vistos;
  std::vector<int> niveles;

 private:
  const clsDB& db_;
};

// A record in Cabeceras and its lines in Lineas, whose key (id, linea)
// refuses a line number twice.
class TablaDePrueba : public ITablaFichaTipo2 {
 public:
  // Picks the path Eliminar takes. DeLaFicha leaves the delete to the card; the other three delete
  // the lines themselves and then go on to the record, stop there without an error, or stop there
  // with one.
  enum class Borrado { DeLaFicha, Propio, PropioDetenido, PropioFallido };

  explicit TablaDePrueba(clsDB& db) : db_(db) {}

  bool Validar(bool) override {
    paso("Validar");
    return valido;
  }
  QString TextoGuardar(const QString& codigo, bool nuevo) override {
    paso("TextoGuardar");
    // An empty statement is how the table refuses a save at this step: the operation is expected
    // to return Rehusado without opening a transaction or showing a message.
    if (sinTexto) return {};
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    // An UPDATE for a code that is not in the table is no SQL error, it just changes no row. The
    // operation has to notice that itself, which the case with code TRES checks.
    return nuevo ? QStringLiteral("INSERT INTO Cabeceras (id, Descripcion) VALUES (") + s.Strg(codigo) +
                       QStringLiteral(", ") + s.Strg(descripcion) + u')'
                 : QStringLiteral("UPDATE Cabeceras SET Descripcion = ") + s.Strg(descripcion) +
                       QStringLiteral(" WHERE id = ") + s.Strg(codigo);
  }
  // Replaces the lines whole, old ones out and then the new ones in, so the same code serves a new
  // record and a changed one. With lines {5, 1, 1} the old lines are gone and 5 and 1 are written
  // before the second 1 breaks the key, so only a rollback of the whole transaction brings the old
  // lines back.
  bool DespuesDeGuardar(const QString& codigo, bool, QString& error) override {
    paso("DespuesDeGuardar");
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    // avisarError is off because this runs at depth 1: a message from the database here would be
    // recorded with that depth and fail mensajesFueraDeLaTransaccion.
    if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM Lineas WHERE id = ") + s.Strg(codigo), nullptr, {.avisarError = false}))
      return false;
    for (const int l : lineas) {
      if (!db_.EjecutarSQL(QStringLiteral("INSERT INTO Lineas (id, linea) VALUES (") + s.Strg(codigo) +
                               QStringLiteral(", ") + QString::number(l) + u')',
                           nullptr, {.avisarError = false})) {
        // This text is expected twice: from Error(), and as the second line of the card's message
        // after the general text.
        error = QStringLiteral("La línea ") + QString::number(l) + QStringLiteral(" no se pudo escribir");
        return false;
      }
    }
    return true;
  }
  void DespuesDeConfirmar(const QString&, bool) override { paso("DespuesDeConfirmar"); }
  bool PrepararEliminar(const QString&) override {
    paso("PrepararEliminar");
    return prepararOk;
  }
  // Answers through three values. With manejado false the card runs its own DELETE. With manejado
  // true, eliminado says whether the record went, and a false return asks for everything to be
  // undone, with error as the reason to show.
  bool Eliminar(const QString& codigo, bool& manejado, bool& eliminado, QString& error) override {
    paso("Eliminar");
    manejado = borrado != Borrado::DeLaFicha;
    eliminado = false;
    if (!manejado) return true;
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM Lineas WHERE id = ") + s.Strg(codigo), nullptr, {.avisarError = false}))
      return false;
    // Returning true with eliminado still false is the half-way stop: the operation must report
    // Detenido and commit the deletion of the lines.
    if (borrado == Borrado::PropioDetenido) return true;
    // The lines are already deleted at this point, so the failing case proves that they come back
    // with the rollback.
    if (borrado == Borrado::PropioFallido) {
      error = QStringLiteral("La cabecera no se pudo borrar");
      return false;
    }
    eliminado = db_.EjecutarSQL(QStringLiteral("DELETE FROM Cabeceras WHERE id = ") + s.Strg(codigo), nullptr, {.avisarError = false});
    return eliminado;
  }

  bool valido = true;
  bool sinTexto = false;
  QString descripcion = QStringLiteral("NUEVA");
  std::vector<int> lineas;
  bool prepararOk = true;
  Borrado borrado = Borrado::DeLaFicha;
  // Each step the operation took, with the transaction depth it ran at.
  QStringList pasos;

 private:
  // Writes entries such as "DespuesDeGuardar@1", so a single list comparison checks both the order
  // of the steps and which of them ran inside the transaction.
  void paso(const char* nombre) {
    pasos << QString::fromLatin1(nombre) + u'@' + QString::number(db_.NivelTransaccion());
  }
  clsDB& db_;
};

// Holds one database wrapper, one card configuration, one scripted table and one message recorder,
// shared by the cases of a test. A case sets the table's switches, runs an operation from
// operaciones() and compares the stored rows, the steps and the messages.
class OperacionesFichaTipo2Prueba : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    ejecutar({"CREATE TABLE Cabeceras (id VARCHAR(12) NOT NULL PRIMARY KEY, Descripcion VARCHAR(40) NULL)",
              "CREATE TABLE Lineas (id VARCHAR(12) NOT NULL, linea INT NOT NULL, PRIMARY KEY (id, linea))"});
    config_.Tabla = QStringLiteral("Cabeceras");
    config_.CampoClave = QStringLiteral("id");
  }
  void TearDown() override {
    // db_ is given an empty connection first, so it no longer holds the test's connection when the
    // base class tears down.
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }

  // Runs on the raw connection and not through db_, so preparing rows involves neither its
  // transactions nor its messages. ASSERT_TRUE only leaves this function; callers that must stop
  // wrap the call in ASSERT_NO_FATAL_FAILURE.
  void ejecutar(std::initializer_list<const char*> sentencias) {
    for (const char* sql : sentencias) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql << ": " << q.lastError().text().toStdString();
    }
  }
  // The first rows, before each case: a record with two lines and one
  // without.
  void sembrar() {
    // Both tables are emptied first, so a case starts from kInicial whatever the one before it
    // committed.
    ejecutar({"DELETE FROM Lineas", "DELETE FROM Cabeceras",
              "INSERT INTO Cabeceras (id, Descripcion) VALUES ('UNO', 'PRIMERA')",
              "INSERT INTO Cabeceras (id, Descripcion) VALUES ('SOLO', 'SIN LINEAS')",
              "INSERT INTO Lineas (id, linea) VALUES ('UNO', 1)", "INSERT INTO Lineas (id, linea) VALUES ('UNO', 2)"});
    // The steps and messages of earlier cases go too. vistos and niveles are cleared together
    // because they are matched by index.
    tabla_.pasos.clear();
    mensajes_.vistos.clear();
    mensajes_.niveles.clear();
  }

  // Gives a new operation on each call. A test that reads Error() or EliminacionPropia()
  // afterwards must keep the returned object, since those belong to the run it made.
  OperacionesFichaTipo2 operaciones() { return OperacionesFichaTipo2(db_, config_, tabla_, QStringLiteral("Prueba")); }

  // "id:Descripcion ..." of the records, then "| id:linea ..." of the lines.
  QString estado() {
    // Both queries are ordered, so the text does not depend on the order an engine returns rows
    // in. The bar is added even when there are no lines, which is why an expected state can end in
    // "|".
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT id, Descripcion FROM Cabeceras ORDER BY id")));
    while (q.next()) r << q.value(0).toString() + u':' + q.value(1).toString();
    r << QStringLiteral("|");
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT id, linea FROM Lineas ORDER BY id, linea")));
    while (q.next()) r << q.value(0).toString() + u':' + q.value(1).toString();
    return r.join(u' ');
  }

  // No message was shown while a transaction was open.
  void mensajesFueraDeLaTransaccion() {
    for (std::size_t i = 0; i < mensajes_.niveles.size(); ++i)
      EXPECT_EQ(mensajes_.niveles[i], 0) << mensajes_.vistos.value(static_cast<int>(i)).toStdString();
  }

  static QString texto(int cadena) { return TextosFichas::texto(cadena); }

  // Declared before tabla_ and mensajes_, which keep references to it, so it is built before them
  // and destroyed after them.
  clsDB db_;
  ConfiguracionFichaTipo2 config_;
  TablaDePrueba tabla_{db_};
  MensajesConNivel mensajes_{db_};
};

// What estado() gives right after sembrar(). SOLO comes before UNO because the records are sorted
// by id, not by the order they were inserted in.
const char* const kInicial = "SOLO:SIN LINEAS UNO:PRIMERA | UNO:1 UNO:2";

// Each case checks the result, the closed transaction, the stored rows, the steps with their depth
// and the messages. The steps show where a save stopped: a failure in the record's own row never
// reaches DespuesDeGuardar, and only a committed save reaches DespuesDeConfirmar.
TEST_P(OperacionesFichaTipo2Prueba, GuardarEsUnaTransaccionYAvisaDespues) {
  const QString lineaRepetida = QStringLiteral("La línea 1 no se pudo escribir");
  const struct Caso {
    const char* nombre;
    const char* codigo;
    bool nuevo;
    bool valido;
    bool sinTexto;
    std::vector<int> lineas;
    bool avisar;
    bool avisarGuardado;
    R esperado;
    const char* estado;
    QStringList pasos;
    QStringList mensajes;  // the card's, in order
    int mensajesDeLaBase = 0;  // the database's own errors, shown first
  } casos[] = {
      {"NuevoConSusLineas", "DOS", true, true, false, {1, 2, 3}, true, true, R::Hecho,
       "DOS:NUEVA SOLO:SIN LINEAS UNO:PRIMERA | DOS:1 DOS:2 DOS:3 UNO:1 UNO:2",
       {"Validar@0", "TextoGuardar@0", "DespuesDeGuardar@1", "DespuesDeConfirmar@0"},
       {texto(TextosFichas::kCambiosGuardados)}},
      {"CambioSinAvisarQueSeGuardo", "UNO", false, true, false, {7}, true, false, R::Hecho,
       "SOLO:SIN LINEAS UNO:NUEVA | UNO:7",
       {"Validar@0", "TextoGuardar@0", "DespuesDeGuardar@1", "DespuesDeConfirmar@0"}, {}},
      // The record's own row goes back with the side row that failed.
      {"NuevoCuyaLineaFallaNoDejaNada", "DOS", true, true, false, {1, 1}, true, true, R::Fallido, kInicial,
       {"Validar@0", "TextoGuardar@0", "DespuesDeGuardar@1"},
       {texto(OperacionesFichaTipo2::kErrorAgregar) + u'\n' + lineaRepetida}},
      {"CambioCuyaLineaFallaDejaLoQueHabia", "UNO", false, true, false, {5, 1, 1}, true, true, R::Fallido, kInicial,
       {"Validar@0", "TextoGuardar@0", "DespuesDeGuardar@1"},
       {texto(OperacionesFichaTipo2::kErrorActualizar) + u'\n' + lineaRepetida}},
      {"FallaSinAvisar", "DOS", true, true, false, {1, 1}, false, true, R::Fallido, kInicial,
       {"Validar@0", "TextoGuardar@0", "DespuesDeGuardar@1"}, {}},
      // Another station deleted it meanwhile: no side rows for a record
      // that is not there.
      {"CambioDeUnRegistroQueYaNoEsta", "TRES", false, true, false, {1}, true, true, R::Fallido, kInicial,
       {"Validar@0", "TextoGuardar@0"}, {texto(OperacionesFichaTipo2::kErrorActualizar)}},
      // The database's own error, then the card's, once it is rolled back.
      {"NuevoConUnCodigoQueYaExiste", "UNO", true, true, false, {9}, true, true, R::Fallido, kInicial,
       {"Validar@0", "TextoGuardar@0"}, {texto(OperacionesFichaTipo2::kErrorAgregar)}, 1},
      {"NoValidoNoEmpiezaNada", "DOS", true, false, false, {1}, true, true, R::Rehusado, kInicial, {"Validar@0"}, {}},
      {"SinSentenciaNoEmpiezaNada", "DOS", true, true, true, {1}, true, true, R::Rehusado, kInicial,
       {"Validar@0", "TextoGuardar@0"}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(sembrar());
    tabla_.valido = c.valido;
    tabla_.sinTexto = c.sinTexto;
    tabla_.lineas = c.lineas;
    OperacionesFichaTipo2 o = operaciones();
    // Silences the outcome of a failure here, while the third argument of Guardar silences only
    // the notice of success. The two are varied apart: one case fails silently, another succeeds
    // silently.
    o.AvisarResultado(c.avisar);
    EXPECT_EQ(o.Guardar(QString::fromLatin1(c.codigo), c.nuevo, c.avisarGuardado), c.esperado);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(estado(), QString::fromUtf8(c.estado));
    EXPECT_EQ(tabla_.pasos, c.pasos);
    // Among the failing cases only those with a repeated line number have more than one line, so
    // this picks the ones whose reason comes from DespuesDeGuardar.
    if (c.esperado == R::Fallido && c.lineas.size() > 1) {
      EXPECT_EQ(o.Error(), lineaRepetida);
    }
    // A duplicate code gives two messages, the database's and then the card's. The database's is
    // only counted, since its wording depends on the engine; mid(1) then leaves the card's text to
    // compare.
    ASSERT_EQ(mensajes_.vistos.size(), c.mensajes.size() + c.mensajesDeLaBase)
        << mensajes_.vistos.join(u'/').toStdString();
    EXPECT_EQ(mensajes_.vistos.mid(c.mensajesDeLaBase), c.mensajes);
    mensajesFueraDeLaTransaccion();
  }
}

// The cases differ in who deletes and how far it gets. UNO has lines and SOLO has none, so the
// card's plain DELETE is tried on SOLO, and the table's own delete on UNO, where lost or restored
// lines can be seen.
TEST_P(OperacionesFichaTipo2Prueba, EliminarPreguntaAntesYDeshaceOConservaLoAceptado) {
  using B = TablaDePrueba::Borrado;
  const struct Caso {
    const char* nombre;
    const char* codigo;
    B borrado;
    bool prepararOk;
    R esperado;
    bool propia;
    const char* estado;
    QStringList pasos;
    QStringList mensajes;
  } casos[] = {
      {"ConElDeleteDeLaFicha", "SOLO", B::DeLaFicha, true, R::Hecho, false, "UNO:PRIMERA | UNO:1 UNO:2",
       {"PrepararEliminar@0", "Eliminar@1"}, {texto(TextosFichas::kElementoEliminado)}},
      {"LaTablaLoDejaEnSusPreguntas", "UNO", B::Propio, false, R::Rehusado, false, kInicial, {"PrepararEliminar@0"}, {}},
      {"PropioConSusLineas", "UNO", B::Propio, true, R::Hecho, true, "SOLO:SIN LINEAS |",
       {"PrepararEliminar@0", "Eliminar@1"}, {texto(TextosFichas::kElementoEliminado)}},
      // The lines it had already deleted come back with the record.
      {"PropioQueFallaDevuelveLasLineas", "UNO", B::PropioFallido, true, R::Fallido, true, kInicial,
       {"PrepararEliminar@0", "Eliminar@1"},
       {texto(OperacionesFichaTipo2::kErrorEliminar) + QStringLiteral("\nLa cabecera no se pudo borrar")}},
      // The user stopped it half-way: what he agreed to stays done.
      {"PropioDetenidoConservaLoAceptado", "UNO", B::PropioDetenido, true, R::Detenido, true,
       "SOLO:SIN LINEAS UNO:PRIMERA |", {"PrepararEliminar@0", "Eliminar@1"}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(sembrar());
    tabla_.borrado = c.borrado;
    tabla_.prepararOk = c.prepararOk;
    OperacionesFichaTipo2 o = operaciones();
    EXPECT_EQ(o.Eliminar(QString::fromLatin1(c.codigo)), c.esperado);
    // False both when the card did the delete and when the table refused in PrepararEliminar,
    // because then its Eliminar was never called.
    EXPECT_EQ(o.EliminacionPropia(), c.propia);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(estado(), QString::fromUtf8(c.estado));
    EXPECT_EQ(tabla_.pasos, c.pasos);
    EXPECT_EQ(mensajes_.vistos, c.mensajes);
    mensajesFueraDeLaTransaccion();
  }
}

// The default record is recognised with blanks around it and in other letter case: " def " matches
// "DEF". It is refused even though Yes is scripted, so the message shown for it cannot be a
// question that lets the delete go on.
TEST_P(OperacionesFichaTipo2Prueba, LaPreguntaDeLaFichaYElRegistroPredeterminado) {
  const QString predeterminado = texto(TextosFichas::kNoEliminarPredeterminado) + u'\r' +
                                 texto(TextosFichas::kCambiarDatosPredeterminado);
  const QString seguro = texto(TextosFichas::kSeguroEliminar);
  const struct Caso {
    const char* codigo;
    std::vector<int> respuestas;
    bool confirmado;
    QString mensaje;
  } casos[] = {
      {"UNO", {vb::Yes}, true, seguro},
      {"UNO", {vb::No}, false, seguro},
      // Nobody there to answer: the safe default keeps the record.
      {"UNO", {}, false, seguro},
      {" def ", {vb::Yes}, false, predeterminado},
      {"DEF", {vb::Yes}, false, predeterminado},
  };
  // Rows are prepared once for all cases, because the question alone must change nothing; the
  // state is compared after each one.
  ASSERT_NO_FATAL_FAILURE(sembrar());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    mensajes_.vistos.clear();
    // assign replaces the whole queue, so an answer left over from one case cannot serve the next.
    // An empty list leads MsgBox to the unattended default.
    mensajes_.respuestas.assign(c.respuestas.begin(), c.respuestas.end());
    EXPECT_EQ(operaciones().ConfirmarEliminar(QString::fromLatin1(c.codigo), QStringLiteral("DEF")), c.confirmado);
    EXPECT_EQ(mensajes_.vistos, QStringList{c.mensaje});
    EXPECT_EQ(estado(), QString::fromUtf8(kInicial));
  }
  // Nothing of the table runs before the card's question is answered.
  EXPECT_TRUE(tabla_.pasos.isEmpty());
}

// A missing record and a failed query both leave the record set unopened, and only errorAlAbrir
// tells them apart. The code with quotes must be compared as plain text: unescaped, its OR '1'='1'
// would match rows and open a record.
TEST_P(OperacionesFichaTipo2Prueba, AbrirElRegistroOLasColumnasDeUnoNuevo) {
  const struct Caso {
    const char* nombre;
    const char* tabla;
    const char* codigo;
    bool nuevo;
    bool abierto;
    bool errorAlAbrir;
    const char* clave;  // the key the record set stands on; nullptr for none
  } casos[] = {
      {"Existente", "Cabeceras", "UNO", false, true, false, "UNO"},
      {"Inexistente", "Cabeceras", "TRES", false, false, false, nullptr},
      {"ComillaEnElCodigo", "Cabeceras", "UNO' OR '1'='1", false, false, false, nullptr},
      {"Nuevo", "Cabeceras", "TRES", true, true, false, nullptr},
      {"TablaQueNoEsta", "NoExiste", "UNO", false, false, true, nullptr},
  };
  ASSERT_NO_FATAL_FAILURE(sembrar());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    config_.Tabla = QString::fromLatin1(c.tabla);
    for (const bool avisar : {false, true}) {
      mensajes_.vistos.clear();
      clsRecordset rs;
      // Starts as the opposite of what is expected, so a call that never writes the flag fails the
      // check.
      bool errorAlAbrir = !c.errorAlAbrir;
      EXPECT_EQ(operaciones().AbrirRegistro(rs, QString::fromLatin1(c.codigo), c.nuevo, avisar, &errorAlAbrir),
                c.abierto);
      EXPECT_EQ(errorAlAbrir, c.errorAlAbrir);
      if (c.clave) {
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Texto(QStringLiteral("id")), QString::fromLatin1(c.clave));
      }
      // Also holds for a new record, which has no row to stand on but still needs the table's
      // columns.
      if (c.abierto) {
        EXPECT_TRUE(rs.ExisteCampo(QStringLiteral("Descripcion")));
      }
      EXPECT_EQ(mensajes_.vistos,
                avisar && !c.abierto ? QStringList{texto(TextosFichas::kErrorMostrarRegistro)} : QStringList{});
    }
  }
}

VELMORA_EN_CADA_MOTOR(OperacionesFichaTipo2Prueba);

}  // namespace
