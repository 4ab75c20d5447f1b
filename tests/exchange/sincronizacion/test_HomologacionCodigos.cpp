// Homologation of company, branch and inventory codes, on both engines:
// every row moves or none does, the foreign-key switch leaves no orphan
// and no session without its checks, only DEF may run it, and its table
// lists cover every table of the shipped schema with such a column.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>

#include "EstacionMatable.h"
#include "PruebaTransferencias.h"
#include "UbicacionScripts.h"
#include "UnidadesDePrueba.h"
#include "sincronizacion/HomologacionCodigos.h"
#include "sincronizacion/InterruptorClavesForaneas.h"

namespace {

// Column names that huella() looks for in each table. The branch goes by two of them: Puntos has
// idSedeCompania and CompaniasSede has idCompaniaSede. A code column with a name not listed here
// would escape the before and after comparisons of these tests.
const QStringList kColumnasCodigo = {QStringLiteral("Inv"), QStringLiteral("idCompania"),
                                     QStringLiteral("idSedeCompania"), QStringLiteral("idCompaniaSede"),
                                     QStringLiteral("idInventario")};

// Fixture that gives each test a database whose rows carry the code DEF, a way to build a run with
// chosen codes, and two ways of checking it: huella() and conCodigo() read the codes back, and
// sinHuerfanosYConChequeos() looks at the foreign keys.
class Homologacion : public PruebaTransferencias {
 protected:
  void SetUp() override {
    PruebaTransferencias::SetUp();
    // A skip or fatal failure in the base only returns from the base's own SetUp, so without this
    // check the inserts below would go on over a setup that did not finish.
    if (IsSkipped() || HasFatalFailure()) return;
    // Rows of the new database's company DEF, branch DEF, inventory DEF in
    // tables of each list, some of them under a foreign key.
    ASSERT_TRUE(asegurarUnidad());
    // Parents go in before the rows that name them: the item, then its unit, then the inventory
    // rows that use both.
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('A1', 'a')"));
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('A1', 'UND', 1)"));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('DEF', 'A1', 'UND')"));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) "
                       "VALUES ('DEF', 'A1', 'UND', 'DEF')"));
    sql(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion, idCompania, idSedeCompania) "
                       "VALUES ('P1', 'p', 'DEF', 'DEF')"));
    sql(QStringLiteral("INSERT INTO Eventos (Fecha, idCompania) VALUES ('2026-01-02 10:00:00', 'DEF')"));
    sql(QStringLiteral("INSERT INTO JornadaCaja (idCaja, idCompania, idSedeCompania) VALUES ('C1', 'DEF', 'DEF')"));
    // Rows of another company stay where they are.
    sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('OTRA', 'x')"));
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('OTRA', 'S', 'DEF')"));
    // With this row gone, CompaniasSede holds only the DEF branch, which lets the tests compare
    // the whole table with a single row. OTRA itself stays in Companias.
    sql(QStringLiteral("DELETE FROM CompaniasSede WHERE idCompania = 'OTRA'"));
  }
  ::testing::AssertionResult asegurarUnidad();

  // Builds a run from DEF/DEF/DEF to the given codes, without starting it. The caller sets any
  // further hook and then calls HomologarCodigos(). The codes are captured by value because the
  // lambda is used after this function has returned.
  HomologacionCodigos homologacion(ProgresoDePrueba& p, HomologacionCodigos::Codigos asignados,
                                   bool homologado = false) {
    HomologacionCodigos h(local_, p);
    h.Actuales = {QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("DEF")};
    h.LeerAsignados = [asignados, homologado](HomologacionCodigos::Codigos& n, bool& ya) {
      n = asignados;
      ya = homologado;
      return true;
    };
    return h;
  }

  // Every code column of every table the process may touch: its values
  // with their counts.
  QStringList huella() {
    QStringList tablas = HomologacionCodigos::TablasInventario() + HomologacionCodigos::TablasCompaniaSede() +
                         HomologacionCodigos::TablasCompania() + HomologacionCodigos::TablasCopiadasInventario();
    tablas << QStringLiteral("Companias") << QStringLiteral("Inventarios");
    // A table with both an inventory and a company column can be in two lists; it is read once.
    tablas.removeDuplicates();
    QStringList r;
    // Only the columns a table really has are read. After SetUp, Companias gives
    // "Companias.idCompania=DEF|1,OTRA|1": the code and its count joined by a bar, the groups by
    // commas. Since these are counts, two rows that swapped codes would look unchanged.
    for (const QString& t : tablas) {
      const QSqlRecord rec = db().record(t);
      for (const QString& c : kColumnasCodigo)
        if (rec.contains(c))
          r << t + u'.' + c + u'=' +
                   filas(QStringLiteral("SELECT %1, COUNT(*) FROM %2 GROUP BY %1 ORDER BY %1").arg(c, t)).join(u',');
    }
    return r;
  }
  // The columns still holding the old code.
  QStringList conCodigo(const QString& codigo) {
    QStringList r;
    // Takes huella()'s lines apart again: from "Companias.idCompania=DEF|1,OTRA|1" the part after
    // the equals sign splits into "DEF|1" and "OTRA|1", and the text before the bar is compared
    // whole. Asked for DEF, it returns "Companias.idCompania".
    for (const QString& linea : huella()) {
      const QString valores = linea.section(u'=', 1);
      for (const QString& v : valores.split(u',', Qt::SkipEmptyParts))
        if (v.section(u'|', 0, 0) == codigo) r << linea.section(u'=', 0, 0);
    }
    return r;
  }
  // The variable belongs to a session, so it has to be read on the connection under test; a new
  // connection would show its own value. A failed query gives -1, which cannot be taken for on (1)
  // or off (0).
  int chequeosSesion() {
    QSqlQuery q(conexion_);
    if (!q.exec(QStringLiteral("SELECT @@FOREIGN_KEY_CHECKS")) || !q.next()) return -1;
    return q.value(0).toInt();
  }
  // The ASSERT in here ends only this helper, not the test that called it, so the tests call it as
  // their last step.
  void sinHuerfanosYConChequeos() {
    // This session variable exists on MariaDB only; the search for orphans below runs on every
    // engine.
    if (motor() == MotorPrueba::MariaDB) {
      EXPECT_EQ(chequeosSesion(), 1);
    }
    InterruptorClavesForaneas i(local_);
    QStringList huerfanos;
    ASSERT_TRUE(i.BuscarHuerfanos(huerfanos));
    EXPECT_TRUE(huerfanos.isEmpty()) << huerfanos.join(u',').toStdString();
  }
};

::testing::AssertionResult Homologacion::asegurarUnidad() { return asegurarUnidadDePrueba(db(), QStringLiteral("UND")); }

TEST_P(Homologacion, MueveCadaFilaALosCodigosAsignadosEnMayusculas) {
  struct Caso {
    const char* nombre;
    bool notificada;
    const char* mensaje;
  };
  // Both cases share one database and the order counts: the first leaves VC1/VS1/VI1 behind, and
  // the second has to undo that before it starts. A new case would need the same return to DEF.
  for (const Caso& c : {Caso{"notificada", true, "La homologación se realizó con éxito y fue notificada"},
                        Caso{"sin aviso", false, "La homologación se realizó con éxito, pero no se pudo notificar"}}) {
    SCOPED_TRACE(c.nombre);
    // Each case starts from DEF again.
    if (!c.notificada) {
      ProgresoDePrueba vuelta;
      HomologacionCodigos h(local_, vuelta);
      // The way back starts from the upper-case codes, since that is how the first case stored
      // them although it was given vc1, vs1 and vi1.
      h.Actuales = {QStringLiteral("VC1"), QStringLiteral("VS1"), QStringLiteral("VI1")};
      h.LeerAsignados = [](HomologacionCodigos::Codigos& n, bool&) {
        n = {QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("DEF")};
        return true;
      };
      ASSERT_TRUE(h.HomologarCodigos()) << vuelta.Texto().toStdString();
    }
    ProgresoDePrueba p;
    // The closing message waits for the user, so the transaction must be over by then; level 0
    // shows that no locks are held while the message is open.
    p.alPreguntar = [this] { EXPECT_EQ(local_.NivelTransaccion(), 0); };
    HomologacionCodigos h = homologacion(p, {QStringLiteral("vc1"), QStringLiteral("vs1"), QStringLiteral("vi1")});
    const bool notificada = c.notificada;
    h.NotificarHomologacion = [notificada] { return notificada; };
    ASSERT_TRUE(h.HomologarCodigos()) << p.Texto().toStdString();
    EXPECT_EQ(p.titulo, QStringLiteral("Este proceso puede durar varios minutos, FAVOR ESPERE:"));
    // Looks through every listed table, not just those seeded in SetUp; the checks after it pin
    // the exact values of the seeded rows.
    EXPECT_TRUE(conCodigo(QStringLiteral("DEF")).isEmpty()) << conCodigo(QStringLiteral("DEF")).join(u' ').toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT idCompania, idCompaniaSede, Inv FROM CompaniasSede")),
              (QStringList{"VC1|VS1|VI1"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT Inv, idItem FROM ItemsUnidadesInv")), (QStringList{"VI1|A1"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT idCompania, idSedeCompania FROM Puntos")), (QStringList{"VC1|VS1"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT idCompania FROM Eventos")), (QStringList{"VC1"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT idCompania FROM Companias ORDER BY idCompania")),
              (QStringList{"OTRA", "VC1"}));
    EXPECT_TRUE(p.lineas.contains(QStringLiteral("Restablecer la integridad referencial ...OK ...OK")))
        << p.Texto().toStdString();
    // The commit is the last step logged, so a notification that fails changes the message to the
    // user but not the outcome: HomologarCodigos() returned true in both cases.
    EXPECT_EQ(p.lineas.last(), QStringLiteral("Guardar transacción ...OK"));
    ASSERT_EQ(p.preguntas.size(), 1);
    EXPECT_TRUE(p.preguntas[0].startsWith(QString::fromUtf8(c.mensaje))) << p.preguntas[0].toStdString();
    sinHuerfanosYConChequeos();
  }
}

// Going from DEF/DEF/DEF to DEF/DEF/VI1, the inventory tables move, while the company and branch
// step is checked, logged as OK and leaves Companias unprocessed.
TEST_P(Homologacion, SoloElInventarioCambiaYLaCompaniaSeQueda) {
  ProgresoDePrueba p;
  HomologacionCodigos h = homologacion(p, {QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("VI1")});
  ASSERT_TRUE(h.HomologarCodigos()) << p.Texto().toStdString();
  EXPECT_EQ(filas(QStringLiteral("SELECT idCompania, idCompaniaSede, Inv FROM CompaniasSede")),
            (QStringList{"DEF|DEF|VI1"}));
  EXPECT_EQ(filas(QStringLiteral("SELECT idCompania, idSedeCompania FROM Puntos")), (QStringList{"DEF|DEF"}));
  EXPECT_TRUE(p.lineas.contains(QStringLiteral("Verificar si hay cambio de compañía o sede ...OK")))
      << p.Texto().toStdString();
  EXPECT_FALSE(p.lineas.contains(QStringLiteral("Procesar Tabla: Companias ...OK")));
  sinHuerfanosYConChequeos();
}

TEST_P(Homologacion, NadaQueHacerNoAbreTransaccion) {
  struct Caso {
    const char* nombre;
    HomologacionCodigos::Codigos asignados;
    bool homologado;
  };
  // Each case has a single reason to stop: the first has new codes but is marked as done, the
  // second lacks only the inventory, and in the third "def" equals DEF once letter case is set
  // aside.
  for (const Caso& c : {Caso{"ya homologada", {"VC1", "VS1", "VI1"}, true},
                        Caso{"sin inventario asignado", {"VC1", "VS1", ""}, false},
                        Caso{"los mismos en minúsculas", {"def", "def", "def"}, false}}) {
    SCOPED_TRACE(c.nombre);
    const QStringList antes = huella();
    ProgresoDePrueba p;
    HomologacionCodigos h = homologacion(p, c.asignados, c.homologado);
    EXPECT_FALSE(h.HomologarCodigos());
    // With validation as the last line of the log, no later step ran, so there was nothing to roll
    // back.
    EXPECT_EQ(p.lineas.last(), QStringLiteral("Validar información ...ERROR"));
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(p.preguntas.isEmpty());
  }
}

TEST_P(Homologacion, SoloElUsuarioDEF) {
  UsuarioActual::establecer(QStringLiteral("ANA"));
  const QStringList antes = huella();
  ProgresoDePrueba p;
  // These codes do move the rows when DEF runs the process, so the user is the only thing left
  // that can refuse it here.
  HomologacionCodigos h = homologacion(p, {QStringLiteral("VC1"), QStringLiteral("VS1"), QStringLiteral("VI1")});
  EXPECT_FALSE(h.HomologarCodigos());
  EXPECT_EQ(huella(), antes);
  EXPECT_FALSE(p.Texto().contains(QStringLiteral("Iniciar Transaccion")));
}

TEST_P(Homologacion, UnFalloEnLaTabla15DejaCodigosYClavesComoEstaban) {
  const QStringList antes = huella();
  ProgresoDePrueba p;
  HomologacionCodigos h = homologacion(p, {QStringLiteral("VC1"), QStringLiteral("VS1"), QStringLiteral("VI1")});
  // Index 14 is the fifteenth table, which places the failure after other tables have already
  // changed. The list must keep at least 15 entries, or at() fails.
  const QString decimoquinta = HomologacionCodigos::TablasInventario().at(14);
  // Returning false from the hook makes that table's step fail; every other table goes on as
  // usual.
  h.AlCambiarTabla = [decimoquinta](clsDB&, const QString& t) { return t != decimoquinta; };
  EXPECT_FALSE(h.HomologarCodigos());
  EXPECT_EQ(local_.NivelTransaccion(), 0);
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(p.lineas.contains(QStringLiteral("Procesar Tabla: ") + decimoquinta + QStringLiteral(" ...ERROR ...ERROR")))
      << p.Texto().toStdString();
  EXPECT_EQ(p.lineas.last(), QStringLiteral("Deshacer transacción ...OK"));
  EXPECT_TRUE(p.preguntas.isEmpty());
  // A rollback restores rows but not session variables, so the foreign-key checks need their own
  // proof after a failure.
  sinHuerfanosYConChequeos();
}

// A row the lists do not know about, under a foreign key, would be left
// pointing nowhere: the COMMIT never happens then.
TEST_P(Homologacion, UnaReferenciaQueQuedariaHuerfanaDeshaceTodo) {
  const QStringList antes = huella();
  ProgresoDePrueba p;
  HomologacionCodigos h = homologacion(p, {QStringLiteral("VC1"), QStringLiteral("VS1"), QStringLiteral("VI1")});
  // By the last company table, Puntos has had its turn, so P2 keeps DEF/DEF while the company and
  // branch it points to have moved. It is inserted through the run's own connection, inside its
  // transaction, so the rollback removes it too.
  h.AlCambiarTabla = [](clsDB& db, const QString& t) {
    // Just before the last table, a point of the old company and branch
    // appears, as if a table had been forgotten.
    if (t == HomologacionCodigos::TablasCompania().last())
      return db.EjecutarSQL(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion, idCompania, idSedeCompania) "
                                               "VALUES ('P2', 'p', 'DEF', 'DEF')"));
    return true;
  };
  EXPECT_FALSE(h.HomologarCodigos());
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(p.Texto().contains(QStringLiteral("Referencia sin registro: Puntos"), Qt::CaseInsensitive))
      << p.Texto().toStdString();
  sinHuerfanosYConChequeos();
}

TEST_P(Homologacion, UnaEstacionMatadaDentroDeLaTransaccionNoDejaNadaAMedias) {
  enum class Donde { Tabla15, AntesDelCommit };
  // The two points are halfway through the inventory tables and after every change but before the
  // commit. In both, nothing is committed when the station dies, so the server has to discard it
  // all. The second pass relies on the first having left DEF in place.
  for (Donde d : {Donde::Tabla15, Donde::AntesDelCommit}) {
    SCOPED_TRACE(static_cast<int>(d));
    const QStringList antes = huella();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [d](clsDB& db, const std::function<void()>& detenerse) {
      db.ErroresSinMostrar(true);
      ProgresoDePrueba p;
      HomologacionCodigos h(db, p);
      h.Actuales = {QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("DEF")};
      h.LeerAsignados = [](HomologacionCodigos::Codigos& n, bool&) {
        n = {QStringLiteral("VC1"), QStringLiteral("VS1"), QStringLiteral("VI1")};
        return true;
      };
      const QString decimoquinta = HomologacionCodigos::TablasInventario().at(14);
      h.AlCambiarTabla = [&](clsDB&, const QString& t) {
        if (d == Donde::Tabla15 && t == decimoquinta) detenerse();
        return true;
      };
      h.AntesDeConfirmar = [&] {
        if (d == Donde::AntesDelCommit) detenerse();
        return true;
      };
      // The result is not looked at: the station is killed while it is stopped inside this call.
      h.HomologarCodigos();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(huella(), antes);
  }
}

// The tables of the shipped scripts as they stand after every script ran:
// created, given columns, renamed and dropped, in the order they come.
QMap<QString, QStringList> tablasDeLosScripts() {
  // Replays the scripts as text, without a database: finds the statements that shape tables, puts
  // them in the order they are written, and applies each to a map from table name to columns.
  QDir carpeta(UbicacionScripts::Carpeta());
  QStringList archivos = carpeta.entryList({QStringLiteral("schema*.cm")}, QDir::Files, QDir::Name);
  // Added after the sorted schema files because it changes tables they create.
  archivos << QStringLiteral("updates.cm");
  // Accepts Ventas, dbo.Ventas and [dbo].[Ventas], and captures Ventas from each. It adds one
  // capture group, so the table name is group 1 in all four patterns and whatever follows is group
  // 2.
  const QString nombre = QStringLiteral(R"((?:\[?dbo\]?\.)?\[?(\w+)\]?)");
  // The body ends at the first line that starts with a closing parenthesis, so one inside a type
  // such as varchar(10) does not cut it short. This relies on the scripts closing each CREATE
  // TABLE on a line of its own.
  const QRegularExpression crear(QStringLiteral(R"(CREATE\s+TABLE\s+)") + nombre + QStringLiteral(R"(\s*\((.*?)\n\s*\))"),
                                 QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpression agregar(QStringLiteral(R"(ALTER\s+TABLE\s+)") + nombre +
                                       QStringLiteral(R"(\s+ADD\s+(?:COLUMN\s+)?\[?(\w+)\]?)"),
                                   QRegularExpression::CaseInsensitiveOption);
  const QRegularExpression renombrar(QStringLiteral(R"(ALTER\s+TABLE\s+)") + nombre +
                                         QStringLiteral(R"(\s+RENAME\s+TO\s+\[?(\w+)\]?)"),
                                     QRegularExpression::CaseInsensitiveOption);
  const QRegularExpression borrar(QStringLiteral(R"(DROP\s+TABLE\s+(?:IF\s+EXISTS\s+)?)") + nombre,
                                  QRegularExpression::CaseInsensitiveOption);
  const QRegularExpression columna(QStringLiteral(R"(^\s*\[?(\w+)\]?\s+\[?\w)"),
                                   QRegularExpression::MultilineOption);
  // First words of lines that declare a constraint or index instead of a column. They also reject
  // ALTER TABLE ... ADD CONSTRAINT, where the pattern captures CONSTRAINT as if it were a column.
  const QStringList palabras = {QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"), QStringLiteral("FOREIGN"),
                                QStringLiteral("UNIQUE"), QStringLiteral("CHECK"), QStringLiteral("REFERENCES"),
                                QStringLiteral("ON"), QStringLiteral("INDEX"), QStringLiteral("KEY")};
  QMap<QString, QStringList> tablas;
  for (const QString& a : archivos) {
    QFile f(carpeta.filePath(a));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString texto = QString::fromUtf8(f.readAll());
    struct Suceso {
      qsizetype posicion;
      int clase;
      QRegularExpressionMatch m;
    };
    std::vector<Suceso> sucesos;
    int clase = 0;
    // The position in this list becomes the class number that the switch below tests, so the two
    // must keep the same order.
    for (const QRegularExpression* e : {&crear, &agregar, &renombrar, &borrar}) {
      for (auto it = e->globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sucesos.push_back({m.capturedStart(), clase, m});
      }
      ++clase;
    }
    // Each pattern swept the whole text by itself, so the events are grouped by kind. Unsorted, a
    // table dropped and then created again would have its DROP applied last and vanish from the
    // map.
    std::sort(sucesos.begin(), sucesos.end(), [](const Suceso& x, const Suceso& y) { return x.posicion < y.posicion; });
    for (const Suceso& s : sucesos) {
      const QString t = s.m.captured(1);
      switch (s.clase) {
        case 0:
          for (auto it = columna.globalMatch(s.m.captured(2)); it.hasNext();) {
            const QString c = it.next().captured(1);
            if (!palabras.contains(c, Qt::CaseInsensitive) && !tablas[t].contains(c)) tablas[t] << c;
          }
          // Indexing creates the entry, so a table counts as existing even if no column was
          // recognised in it.
          tablas[t];
          break;
        case 1:
          if (!palabras.contains(s.m.captured(2), Qt::CaseInsensitive) && !tablas[t].contains(s.m.captured(2)))
            tablas[t] << s.m.captured(2);
          break;
        case 2:
          // take() removes the old name and hands its columns to the new one. A table rebuilt as a
          // copy, dropped and replaced by renaming the copy thus ends with the copy's columns.
          tablas[s.m.captured(2)] = tablas.take(t);
          break;
        case 3:
          tablas.remove(t);
          break;
      }
    }
  }
  return tablas;
}

TEST(ListasHomologacion, CadaTablaConCompaniaSedeOInventarioEstaEnSuLista) {
  const QMap<QString, QStringList> tablas = tablasDeLosScripts();
  // Without scripts the map would be empty, the loop below would check nothing and the test would
  // pass.
  ASSERT_GT(tablas.size(), 50) << "the scripts were not found in " << UbicacionScripts::Carpeta().toStdString();
  ASSERT_TRUE(tablas.contains(QStringLiteral("Ventas")));
  const QStringList inventario = HomologacionCodigos::TablasInventario() + HomologacionCodigos::TablasCopiadasInventario();
  const QStringList companiaSede = HomologacionCodigos::TablasCompaniaSede();
  // Companias is in none of the lists, so it is added here, as huella() does.
  const QStringList compania = HomologacionCodigos::TablasCompania() + QStringList{QStringLiteral("Companias")};
  QStringList faltan;
  for (auto it = tablas.cbegin(); it != tablas.cend(); ++it) {
    const QStringList& c = it.value();
    const bool conCompania = c.contains(QStringLiteral("idCompania"), Qt::CaseInsensitive);
    const bool conSede = c.contains(QStringLiteral("idSedeCompania"), Qt::CaseInsensitive);
    if (c.contains(QStringLiteral("Inv"), Qt::CaseInsensitive) && !inventario.contains(it.key()))
      faltan << it.key() + QStringLiteral(".Inv");
    // A table with both columns, as Puntos has, belongs in the company and branch list; one with
    // the company alone belongs in the company list. An Inv column is judged separately, so a
    // table may need two lists. Table names must match the scripts' letter case; column names need
    // not.
    if (conCompania && conSede && !companiaSede.contains(it.key()))
      faltan << it.key() + QStringLiteral(".idCompania, idSedeCompania");
    if (conCompania && !conSede && !compania.contains(it.key())) faltan << it.key() + QStringLiteral(".idCompania");
    // No list handles a branch without its company, so such a table is reported whatever list it
    // is in.
    if (conSede && !conCompania) faltan << it.key() + QStringLiteral(".idSedeCompania without its company");
  }
  EXPECT_TRUE(faltan.isEmpty()) << faltan.join(QStringLiteral("; ")).toStdString();
}

// Parameterised tests run only once instantiated, here for each engine. The list test above is a
// plain TEST, since it reads only the scripts.
VELMORA_EN_CADA_MOTOR(Homologacion);

}  // namespace
