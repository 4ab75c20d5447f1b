// The connections of the web-shop server on each engine, on the station's
// own connection: assigning a point as the user saw it (one row each or
// nothing), two stations assigning at once in two processes, a station
// killed inside the assignment, clearing the unassigned connections,
// closing a session, the sessions a point keeps and the call history.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "PruebaServidorWeb.h"
#include "servidorweb/ConexionesVWEB.h"

namespace {

using Clave = ConexionesVWEB::ClaveCandidato;
using R = ConexionesVWEB::Resultado;

// Combines direct writes to the connections table, which play the other stations, with the code
// under test on the station's connection or in child processes, and compares the whole table
// afterwards.
class ConexionesServidor : public PruebaServidorWeb {
 protected:
  void SetUp() override {
    PruebaServidorWeb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // P1 is the point being fought over; P2 and P3 are there so that a connection can hold or move
    // to another one.
    for (const char* p : {"P1", "P2", "P3"}) punto(p, "C1", "S1");
  }
  // A null pointer becomes a typed Null in the table. Verificado, Aprobado and the modification
  // columns are left to their defaults, which estado() shows as 0, 0, "<null>" and 0.
  void candidato(const char* instancia, const char* punto = nullptr, const char* ultima = nullptr) {
    sql(QStringLiteral("INSERT INTO CandidatosPuntos (InstanciaDB, CodigoCompania, CodigoSede, DescripcionCompania, "
                       "NumeroConexiones, FechaUltimaConexion, PuntoAsignado) VALUES (?, 'C1', 'S1', 'Tienda', 3, ?, "
                       "?)"),
        {instancia, ultima ? QVariant(QString::fromUtf8(ultima)) : QVariant(QMetaType(QMetaType::QString)),
         punto ? QVariant(QString::fromUtf8(punto)) : QVariant(QMetaType(QMetaType::QString))});
  }
  // Company and branch match the ones candidato() writes; a key with others would find no row.
  static Clave clave(const char* instancia) { return {QString::fromUtf8(instancia), "C1", "S1"}; }
  // Each connection as "instance|point|verified|approved|user|dated".
  QStringList estado() {
    // The time of the change is reduced to present or not, since its value differs on each run.
    return filas(QStringLiteral("SELECT InstanciaDB, PuntoAsignado, Verificado, Aprobado, ModificadoPor, CASE WHEN "
                                "ModificadoFecha IS NULL THEN 0 ELSE 1 END FROM CandidatosPuntos ORDER BY "
                                "InstanciaDB"));
  }
  // Asks and answers without a pause. Preparar() fills the assignment with what the user saw and
  // Asignar() acts on it, so the two have to be called in this order with the same object.
  R asignar(clsDB& db, const char* instancia, const char* punto) {
    ConexionesVWEB c(db);
    ConexionesVWEB::Asignacion a;
    bool encontrado = false;
    EXPECT_TRUE(c.Preparar(clave(instancia), QString::fromUtf8(punto), a, encontrado));
    return c.Asignar(a, QStringLiteral("ANA"));
  }

  // A station in a child process on a connection of its own under the
  // station's login; its exit code is what the body returns.
  pid_t hijo(const std::function<int(clsDB&)>& cuerpo) {
    // The child gets a copy of the parent's memory, including its open connections. It must not
    // use those, as both processes would talk over the same link, so it opens its own.
    const pid_t h = fork();
    if (h == 0) {
      QSqlDatabase q;
      QString nombre, error;
      // Returned when the child cannot connect. It stays clear of the small numbers of Resultado
      // and of the 101 and 102 the test bodies use.
      int r = 100;
      if (estacion_.Conectar(q, nombre, error)) {
        clsDB d;
        d.Conexion(q);
        r = cuerpo(d);
      }
      // Ends the child without running exit handlers or the destructors of the copied fixture,
      // which would otherwise act on the parent's connections and on the test run.
      _exit(r);
    }
    return h;
  }
  // Also collects the child, so no finished process is left behind.
  static int esperar(pid_t h, bool* senal = nullptr) {
    int estado = 0;
    waitpid(h, &estado, 0);
    if (senal) *senal = WIFSIGNALED(estado);
    // An exit code exists only if the child ended by itself; one ended by a signal gives -1.
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  }
};

TEST_P(ConexionesServidor, AsignarComoLoVioElUsuario) {
  // Each case builds the table, prepares the assignment, optionally lets another station change
  // the table, and then assigns. Cases with a change in between expect Cambiado and only that
  // other change in the table.
  const struct {
    const char* caso;
    // The connections before: instance and point ("" none).
    std::vector<std::pair<const char*, const char*>> antes;
    const char* instancia;
    const char* punto;
    // What another station does between the question and the answer.
    const char* mientras;
    R resultado;
    QStringList despues;
  } casos[] = {
      {"a free point", {{"A", ""}, {"B", ""}}, "A", "P1", nullptr, R::Asignado, {"A|P1|1|1|ANA|1", "B|<null>|0|0|<null>|0"}},
      {"the point is taken from its holder",
       {{"A", ""}, {"B", "P1"}},
       "A",
       "P1",
       nullptr,
       R::Asignado,
       {"A|P1|1|1|ANA|1", "B|<null>|0|0|<null>|0"}},
      {"another point replaces the connection's", {{"A", "P2"}}, "A", "P1", nullptr, R::Asignado, {"A|P1|1|1|ANA|1"}},
      {"the point it holds already", {{"A", "P1"}}, "A", "P1", nullptr, R::Asignado, {"A|P1|1|1|ANA|1"}},
      {"another connection took the point meanwhile",
       {{"A", ""}, {"B", ""}},
       "A",
       "P1",
       "UPDATE CandidatosPuntos SET PuntoAsignado = 'P1' WHERE InstanciaDB = 'B'",
       R::Cambiado,
       {"A|<null>|0|0|<null>|0", "B|P1|0|0|<null>|0"}},
      {"the holder let the point go meanwhile",
       {{"A", ""}, {"B", "P1"}},
       "A",
       "P1",
       "UPDATE CandidatosPuntos SET PuntoAsignado = 'P3' WHERE InstanciaDB = 'B'",
       R::Cambiado,
       {"A|<null>|0|0|<null>|0", "B|P3|0|0|<null>|0"}},
      {"the connection got another point meanwhile",
       {{"A", ""}},
       "A",
       "P1",
       "UPDATE CandidatosPuntos SET PuntoAsignado = 'P2' WHERE InstanciaDB = 'A'",
       R::Cambiado,
       {"A|P2|0|0|<null>|0"}},
      {"the connection was removed meanwhile",
       {{"A", ""}, {"B", "P1"}},
       "A",
       "P1",
       "DELETE FROM CandidatosPuntos WHERE InstanciaDB = 'A'",
       R::Cambiado,
       {"B|P1|0|0|<null>|0"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM CandidatosPuntos"));
    // An empty point in the case becomes a null pointer, and so a Null in the table.
    for (const auto& [i, p] : c.antes) candidato(i, *p ? p : nullptr);
    ConexionesVWEB conexiones(punto_);
    ConexionesVWEB::Asignacion a;
    bool encontrado = false;
    // What the user sees is fixed here; the statement on the next line makes it out of date.
    ASSERT_TRUE(conexiones.Preparar(clave(c.instancia), QString::fromUtf8(c.punto), a, encontrado));
    if (c.mientras) sql(QString::fromUtf8(c.mientras));
    EXPECT_EQ(conexiones.Asignar(a, QStringLiteral("ANA")), c.resultado);
    EXPECT_EQ(estado(), c.despues);
    // Whatever the outcome, the transaction has to be closed. One left open would take in the
    // statements of the next case.
    EXPECT_EQ(punto_.NivelTransaccion(), 0);
  }
}

TEST_P(ConexionesServidor, UnaConexionQueYaNoExisteNoSePrepara) {
  candidato("A");
  ConexionesVWEB conexiones(punto_);
  ConexionesVWEB::Asignacion a;
  // Starts as true, so the false below is set by the call and not left over.
  bool encontrado = true;
  EXPECT_FALSE(conexiones.Preparar(clave("Z"), QStringLiteral("P1"), a, encontrado));
  EXPECT_FALSE(encontrado);
}

// The second statement refused by the database: the point stays with its
// holder, nothing of the first statement is kept.
TEST_P(ConexionesServidor, UnaSegundaSentenciaFallidaNoDejaNada) {
  candidato("A");
  candidato("B", "P1");
  // Both triggers refuse only an update that leaves Verificado at 1. Taking P1 from B leaves it at
  // 0 and passes; giving P1 to A sets it to 1 and fails, so the failure falls on the second
  // statement.
  if (motor() == MotorPrueba::MariaDB)
    sql(QStringLiteral("CREATE TRIGGER trg_rechazo BEFORE UPDATE ON CandidatosPuntos FOR EACH ROW BEGIN IF "
                       "NEW.Verificado = 1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'rechazada'; END IF; END"));
  else
    sql(QStringLiteral("CREATE TRIGGER trg_rechazo BEFORE UPDATE ON CandidatosPuntos WHEN NEW.Verificado = 1 BEGIN "
                       "SELECT RAISE(ABORT, 'rechazada'); END"));
  // A refusal by the database is reported as Fallido and not as Cambiado, which means that the
  // connections were different from what the user saw.
  EXPECT_EQ(asignar(punto_, "A", "P1"), R::Fallido);
  EXPECT_EQ(estado(), QStringList({"A|<null>|0|0|<null>|0", "B|P1|0|0|<null>|0"}));
  EXPECT_FALSE(ConexionesVWEB::TextoNoAsignado(R::Fallido).isEmpty());
}

// Two stations assign at once, each as it saw the connections; each keeps
// its transaction open a while after its first statement so that they
// overlap. One wins; the other writes nothing and is told.
TEST_P(ConexionesServidor, DosEstacionesAlMismoTiempoGanaUna) {
  const struct {
    const char* caso;
    const char* instancia[2];
    const char* punto[2];
  } casos[] = {
      {"one point to two connections", {"A", "B"}, {"P1", "P1"}},
      {"two points to one connection", {"A", "A"}, {"P1", "P2"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM CandidatosPuntos"));
    candidato("A");
    candidato("B");
    // The children report on listos that they are prepared and wait on salida for the start. Both
    // pipes have to exist before the fork for the children to share them.
    int listos[2], salida[2];
    ASSERT_EQ(pipe(listos), 0);
    ASSERT_EQ(pipe(salida), 0);
    pid_t h[2];
    for (int k = 0; k < 2; ++k) {
      h[k] = hijo([&, k](clsDB& d) {
        ConexionesVWEB conexiones(d);
        ConexionesVWEB::Asignacion a;
        bool encontrado = false;
        // A child that could not prepare ends with 101, so the parent does not mistake it for a
        // lost race.
        if (!conexiones.Preparar(clave(c.instancia[k]), QString::fromUtf8(c.punto[k]), a, encontrado)) return 101;
        // Sent only after Preparar(), so both stations have seen the free connections before
        // either one assigns. Without this the second could prepare after the first had finished
        // and there would be no race.
        char x = 'r';
        (void)!write(listos[1], &x, 1);
        (void)!read(salida[0], &x, 1);
        // The hook is called from inside Asignar(). Sleeping 150 ms once the point is released
        // keeps the transaction open long enough for the other station to run into it.
        conexiones.AlPaso = [](ConexionesVWEB::Paso p) {
          if (p == ConexionesVWEB::Paso::PuntoLiberado) std::this_thread::sleep_for(std::chrono::milliseconds(150));
        };
        // The result travels as the exit code, which the parent compares with the values of the
        // enumeration. The user name, EST0 or EST1, later shows who wrote the row.
        return static_cast<int>(conexiones.Asignar(a, QStringLiteral("EST") + QString::number(k)));
      });
      ASSERT_GT(h[k], 0);
    }
    char x = 0;
    // One byte from each child, so after this loop both are prepared.
    for (int k = 0; k < 2; ++k) ASSERT_EQ(read(listos[0], &x, 1), 1);
    const char go[2] = {'g', 'g'};
    // Two bytes, one for each child, written together so that they start as close to each other as
    // possible.
    ASSERT_EQ(write(salida[1], go, 2), 2);
    int r[2];
    // Both have to be finished before the table is read, or the loser could still be at work.
    for (int k = 0; k < 2; ++k) r[k] = esperar(h[k]);
    for (int fd : {listos[0], listos[1], salida[0], salida[1]}) close(fd);
    ASSERT_NE(r[0], 101);
    ASSERT_NE(r[1], 101);
    const int ganadas = (r[0] == int(R::Asignado)) + (r[1] == int(R::Asignado));
    // Two winners would mean that one assignment overwrote the other; none would mean that the
    // stations blocked each other.
    ASSERT_EQ(ganadas, 1) << r[0] << " " << r[1];
    const int g = r[0] == int(R::Asignado) ? 0 : 1;
    // The loser has to learn that the connections changed; a lock error reported as Fallido is not
    // accepted.
    EXPECT_EQ(r[1 - g], int(R::Cambiado));
    // Only the winner's assignment is there, under its user.
    QStringList esperado;
    // If station 1 wins the second case, A reads "A|P2|1|1|EST1|1" and B stays
    // "B|<null>|0|0|<null>|0".
    for (const char* i : {"A", "B"})
      esperado << (QString::fromUtf8(i) == QString::fromUtf8(c.instancia[g])
                       ? QStringLiteral("%1|%2|1|1|EST%3|1").arg(QString::fromUtf8(i), QString::fromUtf8(c.punto[g]))
                             .arg(g)
                       : QString::fromUtf8(i) + QStringLiteral("|<null>|0|0|<null>|0"));
    EXPECT_EQ(estado(), esperado);
  }
}

// A station killed inside the assignment, after each of its statements:
// the point stays with its holder and the connection as it was; the next
// assignment goes ahead.
TEST_P(ConexionesServidor, UnaEstacionMuertaEnLaAsignacionNoDejaNada) {
  // The two places differ in what is pending: after the first only the release of the point, after
  // the second the assignment as well.
  for (ConexionesVWEB::Paso donde : {ConexionesVWEB::Paso::PuntoLiberado, ConexionesVWEB::Paso::CandidatoAsignado}) {
    SCOPED_TRACE(static_cast<int>(donde));
    sql(QStringLiteral("DELETE FROM CandidatosPuntos"));
    // A already has P2, so the test also sees whether A loses its old point when the assignment is
    // cut off.
    candidato("A", "P2");
    candidato("B", "P1");
    const QStringList antes = estado();
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t h = hijo([&](clsDB& d) {
      ConexionesVWEB conexiones(d);
      ConexionesVWEB::Asignacion a;
      bool encontrado = false;
      if (!conexiones.Preparar(clave("A"), QStringLiteral("P1"), a, encontrado)) return 101;
      // Stops at the chosen step only; for CandidatoAsignado the earlier call returns at once and
      // the assignment goes on.
      conexiones.AlPaso = [&](ConexionesVWEB::Paso p) {
        if (p != donde) return;
        char x = 'y';
        (void)!write(tubo[1], &x, 1);
        // Stays here with the transaction open. pause() returns after a handled signal, hence the
        // loop.
        for (;;) pause();
      };
      conexiones.Asignar(a, QStringLiteral("MUERTA"));
      // Reached only if the hook did not stop the assignment; the check for a signal below would
      // then fail.
      return 102;
    });
    ASSERT_GT(h, 0);
    char x = 0;
    // The byte is written from inside the step, so once it arrives the child is known to be in the
    // middle of the transaction.
    ASSERT_EQ(read(tubo[0], &x, 1), 1);
    EXPECT_EQ(x, 'y');
    // SIGKILL cannot be caught, so the child runs no rollback of its own; undoing the open
    // transaction is left to the database.
    kill(h, SIGKILL);
    bool senal = false;
    esperar(h, &senal);
    EXPECT_TRUE(senal);
    close(tubo[0]);
    close(tubo[1]);
    // Read from the parent's connection after the child is gone, so it shows what was really kept.
    EXPECT_EQ(estado(), antes);
    // Would fail or wait if the dead station's locks were still in place.
    EXPECT_EQ(asignar(punto_, "A", "P1"), R::Asignado);
    EXPECT_EQ(estado(), QStringList({"A|P1|1|1|ANA|1", "B|<null>|0|0|<null>|0"}));
  }
}

TEST_P(ConexionesServidor, LimpiarQuitaSoloLasConexionesSinPunto) {
  candidato("A");
  candidato("B", "P1");
  candidato("C");
  ConexionesVWEB conexiones(punto_);
  qint32 quitadas = 0;
  ASSERT_TRUE(conexiones.LimpiarSinPunto(&quitadas));
  // A and C have no point and are counted; B holds P1 and has to stay.
  EXPECT_EQ(quitadas, 2);
  EXPECT_EQ(estado(), QStringList({"B|P1|0|0|<null>|0"}));
}

TEST_P(ConexionesServidor, CandidatosDelMasRecienteAlMasAntiguo) {
  // Inserted from older to newer, the reverse of the order expected, so the order of insertion
  // cannot pass the test.
  candidato("A", nullptr, "2026-05-01 10:00:00");
  candidato("B", "P1", "2026-06-01 10:00:00");
  candidato("C");
  ConexionesVWEB conexiones(punto_);
  QList<ConexionesVWEB::Candidato> lista;
  ASSERT_TRUE(conexiones.Candidatos(lista));
  QStringList leidos;
  for (const auto& c : lista)
    leidos << c.clave.instancia + u'|' + c.punto + u'|' + c.ultimaConexion.toString(QStringLiteral("yyyy-MM-dd")) +
                  u'|' + QString::number(c.conexiones);
  // A connection never made sorts last on MariaDB and first on SQLite's
  // ordering of Nulls; the dated ones are newest first either way.
  leidos.removeAll(QStringLiteral("C|||3"));
  EXPECT_EQ(leidos, QStringList({"B|P1|2026-06-01|3", "A||2026-05-01|3"}));
  // Counts the list as read, so C has to be in it although it was taken out of the comparison.
  EXPECT_EQ(lista.size(), 3);
}

TEST_P(ConexionesServidor, SesionesUnaPorPuntoYCierreForzado) {
  const QString s = QStringLiteral("INSERT INTO PuntosSesiones (idSesion, idPunto, FechaCreacion, UltimoToque, "
                                   "Expira, Conexiones) VALUES (?, ?, ?, ?, ?, ?)");
  // A typed Null for sessions that do not expire.
  const QVariant nula(QMetaType(QMetaType::QString));
  sql(s, {"s1", "P1", "2026-06-01 08:00:00", "2026-06-01 09:00:00", nula, 4});
  sql(s, {"s2", "P1", "2026-06-01 08:30:00", "2026-06-01 09:30:00", "2026-06-02 09:30:00", 2});
  sql(s, {"s3", "P2", "2026-06-01 07:00:00", "2026-06-01 07:10:00", nula, 1});
  ConexionesVWEB conexiones(punto_);
  QList<ConexionesVWEB::Sesion> lista;
  ASSERT_TRUE(conexiones.Sesiones(lista));
  // A session without expiry is written as "-", any other with the day on which it expires.
  QStringList leidas;
  for (const auto& x : lista)
    leidas << x.idPunto + u'|' + x.ultimoToque.toString(QStringLiteral("HH:mm")) + u'|' +
                  (x.expira.isValid() ? x.expira.toString(QStringLiteral("dd")) : QStringLiteral("-")) + u'|' +
                  QString::number(x.conexiones);
  // The session touched last stands for its point, with every call.
  EXPECT_EQ(leidas, QStringList({"P1|09:30|02|6", "P2|07:10|-|1"}));
  qint32 quitadas = 0;
  ASSERT_TRUE(conexiones.CerrarSesion(QStringLiteral("P1"), &quitadas));
  // The screen shows one line for P1, but closing it removes both of its sessions; s3 belongs to
  // P2 and stays.
  EXPECT_EQ(quitadas, 2);
  EXPECT_EQ(filas(QStringLiteral("SELECT idSesion FROM PuntosSesiones")), QStringList({"s3"}));
}

TEST_P(ConexionesServidor, HistorialDelPuntoMasNuevoPrimero) {
  const QString s = QStringLiteral("INSERT INTO vwebConexionesDesdePunto (idPunto, TipoFuncion, Lote, Resultado, "
                                   "TodoOK, VersionVelmora, MilisegundosC, TamanoPeticionC, TamanoRespuestaC, IP) "
                                   "VALUES (?, ?, ?, 'r', ?, '9.1', 12, 100, 200, '10.0.0.1')");
  // The four rows are numbered 1 to 4 in this order. Number 3 belongs to P2, so the history of P1
  // is 4, 2, 1.
  sql(s, {"P1", "Subir", 7, 1});
  sql(s, {"P1", "Bajar", -1, 0});
  sql(s, {"P2", "Subir", 3, 1});
  sql(s, {"P1", "Otra", -5, 1});
  ConexionesVWEB conexiones(punto_);
  const QStringList h = filas(conexiones.ConsultaHistorial(QStringLiteral("P1")));
  ASSERT_EQ(h.size(), 3);
  QStringList sinFecha;
  for (const QString& f : h) {
    QStringList c = f.split(u'|');
    ASSERT_EQ(c.size(), 12);
    // The first column repeats the second, so only one of them is kept for the comparison.
    EXPECT_EQ(c[0], c[1]);
    // The date goes first and column 0 after it; the other way round, the date would have moved to
    // position 1.
    c.removeAt(2);
    c.removeAt(0);
    sinFecha << c.join(u'|');
  }
  // Negative lots, both -1 and -5, come out as Null, and lot 7 as it is. A successful call shows
  // "Si" and an unsuccessful one Null, not "No".
  EXPECT_EQ(sinFecha, QStringList({"4|Otra|<null>|r|Si|9.1|12|100|200|10.0.0.1",
                                   "2|Bajar|<null>|r|<null>|9.1|12|100|200|10.0.0.1",
                                   "1|Subir|7|r|Si|9.1|12|100|200|10.0.0.1"}));
  // The names the search window shows.
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(conexiones.ConsultaHistorial(QStringLiteral("P1"))));
  QStringList nombres;
  for (int i = 0; i < q.record().count(); ++i) nombres << q.record().fieldName(i);
  // The order counts as well as the names, since the checks above pick columns by position.
  EXPECT_EQ(nombres, QStringList({"idConexion", "Codigo", "Fecha", "Funcion", "Lote", "Resultado", "OK", "Version",
                                  "Duracion", "Tamaño Pet", "Tamaño Resp", "IP"}));
  // A point's text never changes what the query does.
  EXPECT_TRUE(filas(conexiones.ConsultaHistorial(QStringLiteral("P1' OR '1'='1"))).isEmpty());
}

// Needs no database, so it is a plain TEST that runs once and not once for each engine.
TEST(TextosConexiones, PreguntaDeAsignacion) {
  EXPECT_EQ(ConexionesVWEB::PreguntaAsignar(QStringLiteral("C1"), QStringLiteral("S1"), QStringLiteral("P1")),
            QStringLiteral("¿Seguro desea asignar la base de datos seleccionada \"C1\\S1\" al punto \"P1\"?"));
  // Both results that leave the point unassigned have to tell the user so in their text.
  for (R r : {R::Cambiado, R::Fallido})
    EXPECT_TRUE(ConexionesVWEB::TextoNoAsignado(r).contains(QStringLiteral("no se asignó")));
}

VELMORA_EN_CADA_MOTOR(ConexionesServidor);

}  // namespace
