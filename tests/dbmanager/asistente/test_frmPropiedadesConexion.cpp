// The connection wizard driven as a person would, on the test run's private
// MariaDB server with the root helper's stand-ins: this computer set up as
// the server from an empty database, a second workstation (another home
// folder) joining it, both selling into the same database, and the daily
// login kept away from the schema. The embedded choice runs on SQLite.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QVariant>

#include <functional>
#include <vector>

#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "CadenasDBCnxManager.h"
#include "ClaveInstalacion.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "IDialogosDBCnxManager.h"
#include "IValidadorConexion.h"
#include "InstalacionTemporal.h"
#include "MensajesGuionados.h"
#include "RespuestasAsistente.h"
#include "ServidorLocalDePrueba.h"
#include "ServidorMariaDB.h"
#include "UbicacionScripts.h"
#include "cifrado/SecretosInstalacion.h"
#include "RequisitosServidor.h"
#include "clsSchemaCheck.h"
#include "clsZelDBCnxManager.h"
#include "ui/frmPropiedadesConexion.h"

namespace {

// Each manager in these tests gets this same pair, also those that play a second workstation or a
// later start of the program.
const QString kCompania = QStringLiteral("Velmora Systems");
const QString kProducto = QStringLiteral("Velmora");
using F = frmPropiedadesConexion;

// The real checks, with every restore the wizard asks for recorded.
class ValidadorQueAnota : public IValidadorConexion {
 public:
  // Reports success without touching a database, so the wizard would go on as after a real restore
  // and the list is the only trace that one was asked for.
  bool RestaurarRespaldo(const QString& archivo, const QString&) override {
    restaurados << archivo;
    return true;
  }
  QStringList restaurados;

 private:
  // Installs the object as the validator for as long as it lives. Being the last member, it is
  // built after restaurados and destroyed before it, so the list exists whenever the wizard can
  // call in.
  InstalacionTemporal<IValidadorConexion> instalado_{*this};
};

// A failed ASSERT_TRUE returns from here only, without clicking, and the caller continues; tests
// confirm the page afterwards. The window must have been shown first, because Qt reports no child
// of a hidden window as visible.
void clic(F& f, F::Boton b) {
  ASSERT_TRUE(f.boton(b)->isVisible() && f.boton(b)->isEnabled()) << "button " << b << " on page " << f.PaginaActual();
  QTest::mouseClick(f.boton(b), Qt::LeftButton);
}

// The connection the list holds after the wizard, opened as the program
// would open it.
struct Estacion {
  // The name identifies the connection inside Qt, so two stations open at the same time need
  // different names; that gives each its own session and its own transaction.
  explicit Estacion(const QString& nombre) : nombreQt(nombre) {}
  // The order matters: close, let go of the handle, then remove the name. Qt warns that the
  // connection is still in use if a handle remains when the name is removed.
  ~Estacion() {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombreQt);
  }
  // On failure the reason stays in error for the test's message. A later success does not clear
  // it, so error means something only after a false result.
  bool abrir(const QString& cadena) {
    QSqlError e;
    if (AperturaConexion::abrir(db, nombreQt, cadena, &e)) return true;
    error = AperturaConexion::textoError(e);
    return false;
  }
  // Turns exec round for statements that should be refused: a statement that works gives a default
  // QSqlError, whose isValid() is false, and a refused one gives the server's error. The error
  // member is left alone.
  QSqlError falla(const QString& sql) {
    QSqlQuery q(db);
    return q.exec(sql) ? QSqlError() : q.lastError();
  }
  bool exec(const QString& sql) {
    QSqlQuery q(db);
    if (q.exec(sql)) return true;
    error = q.lastError().text();
    return false;
  }
  // A failed query and one without rows both give an invalid QVariant, which toInt() turns into 0.
  // A test that expects 0 could not tell an empty table from a broken query, so use this for
  // counts above zero.
  QVariant valor(const QString& sql) {
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0) : QVariant();
  }
  // One sale with one line, committed as one.
  bool vender(const QString& item) {
    if (!db.transaction()) return false;
    // The second insert runs only if the first one worked. It finds its sale through MAX(idVenta),
    // which is the row just inserted as long as no other station sells in between; the tests call
    // this for one station at a time.
    const bool ok = exec(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania) "
                                        "VALUES ('DEF', 'DEF', 'DEF', 'DEF')")) &&
                    exec(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant) SELECT 2, '") +
                         item + QStringLiteral("', MAX(idVenta), 1 FROM Ventas"));
    // A commit that fails is reported as false too. After a failed insert the comma expression
    // rolls back first and then yields false, so no sale without its line remains.
    return ok ? db.commit() : (db.rollback(), false);
  }
  QString nombreQt;
  QSqlDatabase db;
  QString error;
};

// Reads the list in memory, not the file, and takes the first entry. With no connection it gives a
// null string.
QString conexionGuardada() {
  const auto& lista = EstadoDBCnxManager::actual().Conexiones;
  return lista.Lista.isEmpty() ? QString() : lista.Lista.first().CadenaConexion;
}

// The raw bytes on disk, as nothing may appear there in clear and a refused wizard must not change
// them. A file that cannot be opened reads as empty, so a before-and-after comparison also holds
// when no file exists at either moment.
QByteArray archivoConexiones() {
  QFile f(EstadoDBCnxManager::actual().Conexiones.ArchivoConexiones);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Gives each test a home of its own through PruebaConEntorno, fresh wizard answers, a manager with
// the product's identity, an installation key and scripted message boxes. It needs no database
// server; AsistenteEnServidor adds that.
class Asistente : public PruebaConEntorno {
 protected:
  void SetUp() override {
    // The answers live in one object shared by the whole process, so choices left by an earlier
    // wizard would otherwise appear in the next one.
    RespuestasAsistente::actual() = RespuestasAsistente();
    manejador.DatosCompania(kCompania, kProducto);
    // This computer holds the installation's key, as the first station or
    // a workstation the administrator gave it to.
    ASSERT_TRUE(ClaveInstalacion::Crear());
  }
  void TearDown() override { RespuestasAsistente::actual() = RespuestasAsistente(); }

  clsZelDBCnxManager manejador;
  MensajesGuionados mensajes;
};

// ------------------------------------------------------------ the pages

TEST_F(Asistente, PagesFollowTheAnswersAndBackReturnsWhereItShould) {
  struct Caso {
    const char* nombre;
    // The whole walk from the cover, run on a wizard of its own, so no case depends on the one
    // before.
    std::function<void(F&)> pasos;
    int pagina;
    bool atrasVisible;
  };
  auto adelante = [](F& f) { clic(f, F::bSiguiente); };
  auto atras = [](F& f) { clic(f, F::bAtras); };
  auto opcion = [](int i) { return [i](F& f) { f.opcion(i)->setChecked(true); }; };
  using P = std::function<void(F&)>;
  // The steps are captured by value: the vector passed in is a temporary, while the function
  // returned is kept in the table and called later.
  auto serie = [](std::vector<P> v) {
    return [v](F& f) {
      for (const P& p : v) p(f);
    };
  };
  // Choosing the server role looks for an installed server before it leaves page 2; these scripts
  // make that check succeed, so the walks reach page 6.
  ServidorLocalDePrueba ayudante;
  // One case traced: cover, 1, 2, option 2 chosen, 9, 11, and back to 9. The same walk with option
  // 1 passes through 6 instead and returns there, so the way back from page 11 depends on the
  // role. Page 1 has no back button when reached forwards, but keeps it when reached by going
  // back.
  const Caso casos[] = {
      {"the cover leads to how to use the wizard, with no way back", adelante, 1, false},
      {"the expert types the connection string", serie({adelante, opcion(1), adelante}), 5, true},
      {"back from the connection string", serie({adelante, opcion(1), adelante, atras}), 1, true},
      {"back on the first page reached by going back does nothing",
       serie({adelante, adelante, atras, atras}), 1, true},
      {"a workstation goes straight to the server", serie({adelante, adelante, opcion(2), adelante}), 9, true},
      {"back from the server returns to the computer's role",
       serie({adelante, adelante, opcion(2), adelante, atras}), 2, true},
      {"this computer as the server asks what to do with the database",
       serie({adelante, adelante, opcion(1), adelante}), 6, true},
      {"a workstation's login page goes back to the server",
       serie({adelante, adelante, opcion(2), adelante, adelante, atras}), 9, true},
      {"the server's login page goes back to the database question",
       serie({adelante, adelante, opcion(1), adelante, adelante, atras}), 6, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    F f;
    f.show();
    c.pasos(f);
    EXPECT_EQ(f.PaginaActual(), c.pagina);
    EXPECT_EQ(f.boton(F::bAtras)->isVisible(), c.atrasVisible);
  }
  // Moving between pages, in all the cases together, shows no message box.
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(Asistente, AServerThatIsNotInstalledIsToldWithItsPackagesAndTheWizardStays) {
  ServidorLocalDePrueba ayudante;
  // Has to follow the constructor, which points the helper at a server program that exists.
  ayudante.sinServidorInstalado();
  F f;
  f.show();
  clic(f, F::bSiguiente);
  clic(f, F::bSiguiente);
  f.opcion(1)->setChecked(true);
  clic(f, F::bSiguiente);
  EXPECT_EQ(f.PaginaActual(), 2);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("apt install mariadb-server mariadb-client")));
  // The missing server is found out without asking for elevation: the check never went through
  // pkexec.
  EXPECT_TRUE(ayudante.argumentosPkexec().isEmpty());
}

TEST_F(Asistente, WhatTheServerSetUpLacksIsNamedWithWhatToDo) {
  struct Caso {
    const char* nombre;
    std::function<void(ServidorLocalDePrueba&)> computador;
    // Where the wizard has to stop. A missing helper is noticed on leaving the role page, so it
    // stays on 2; the other faults show only when the preparation is launched from the login page,
    // so it stays on 11. The value also decides below whether the login page gets filled in.
    int pagina;
    QStringList dice;
  };
  const QString sinPkexec = QStringLiteral("Este equipo no tiene pkexec (PolicyKit)");
  const QString instalarPolicyKit = QStringLiteral("sudo apt install policykit-1");
  const QString sinAyudante = QStringLiteral("No se encontró el programa auxiliar velmora-servidor-local");
  const QString noAutorizado = QStringLiteral("El sistema operativo (PolicyKit) no autorizó la preparación");
  // Exit code 127 appears with two meanings, and the text on standard error tells them apart: "No
  // such file or directory" is reported as a missing helper, "Not authorized" as a refusal by the
  // system. Code 126 has no explanation of its own here and is shown as a number.
  const Caso casos[] = {
      {"no pkexec on the search path", [](ServidorLocalDePrueba& a) { a.sinPkexec(); }, 11,
       {sinPkexec, instalarPolicyKit}},
      {"no helper where the program looks", [](ServidorLocalDePrueba& a) { a.sinAyudante(); }, 2,
       {sinAyudante, QStringLiteral("Vuelva a instalar el programa")}},
      {"pkexec cannot run the helper",
       [](ServidorLocalDePrueba& a) { a.pkexecTermina(127, "Cannot run program /x: No such file or directory"); }, 11,
       {sinAyudante}},
      {"the system does not authorise",
       [](ServidorLocalDePrueba& a) { a.pkexecTermina(127, "Error executing command as another user: Not authorized"); },
       11, {noAutorizado, QStringLiteral("policykit-1"), QStringLiteral("pkexec: Error executing command as another user")}},
      {"another code keeps its message",
       [](ServidorLocalDePrueba& a) { a.pkexecTermina(126, "Error executing command as another user: Request dismissed"); },
       11, {QStringLiteral("El programa auxiliar terminó con el código 126")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes.limpiar();
    // New for each case, because a case may change PATH, a setting or the pkexec script. The
    // destructor gives PATH back and the next constructor writes the settings and the scripts
    // again.
    ServidorLocalDePrueba ayudante;
    c.computador(ayudante);
    F f;
    f.show();
    clic(f, F::bSiguiente);
    clic(f, F::bSiguiente);
    f.opcion(RespuestasAsistente::kServidor)->setChecked(true);
    clic(f, F::bSiguiente);
    if (c.pagina == 11) {
      // Leaves the database question with whatever answer the page proposes; these cases are about
      // the launch, not about that choice.
      clic(f, F::bSiguiente);
      ASSERT_EQ(f.PaginaActual(), 11);
      f.txtBaseDatos()->setText(QStringLiteral("VelmoraSQL"));
      f.txtSQLLogin()->setText(QStringLiteral("caja"));
      f.txtSQLPassword()->setText(QStringLiteral("x"));
      f.txtSQLPassword2()->setText(QStringLiteral("x"));
      clic(f, F::bSiguiente);
    }
    EXPECT_EQ(f.PaginaActual(), c.pagina);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    const QString texto = mensajes.ultima().texto;
    for (const QString& parte : c.dice) EXPECT_TRUE(texto.contains(parte)) << texto.toStdString();
    // The bare number would tell the person nothing, so it must be replaced by the explanation in
    // both 127 cases. The 126 case passes here because its number is another.
    EXPECT_FALSE(texto.contains(QStringLiteral("código 127"))) << texto.toStdString();
    EXPECT_FALSE(f.Guardada());
    EXPECT_TRUE(ayudante.dropIn().isEmpty());
  }
}

TEST_F(Asistente, TheLoginPageRefusesWhatCannotBeTheDailyLogin) {
  ServidorLocalDePrueba ayudante;
  struct Caso {
    const char* nombre;
    const char* base;
    const char* login;
    const char* clave;
    const char* repetida;
    // The identifier of the expected text. Comparing through TextoRecurso keeps the test valid
    // when the wording changes.
    int aviso;
  };
  // Each row spoils one thing and leaves the other fields valid, so the notice can only come from
  // that field. "clave" against "clave " shows that the passwords are compared without trimming.
  const Caso casos[] = {
      {"no login", "VelmoraSQL", "", "x", "x", 36601},
      {"no password", "VelmoraSQL", "caja", "", "", 36601},
      {"a repetition that differs in blanks", "VelmoraSQL", "caja", "clave", "clave ", 36588},
      {"a database name that could carry SQL", "Velmora`; DROP", "caja", "x", "x", 63712},
      {"a login that could carry SQL", "VelmoraSQL", "caja'@'%", "x", "x", 63712},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    F f;
    f.show();
    clic(f, F::bSiguiente);
    clic(f, F::bSiguiente);
    f.opcion(1)->setChecked(true);
    clic(f, F::bSiguiente);
    clic(f, F::bSiguiente);
    ASSERT_EQ(f.PaginaActual(), 11);
    f.txtBaseDatos()->setText(QString::fromUtf8(c.base));
    f.txtSQLLogin()->setText(QString::fromUtf8(c.login));
    f.txtSQLPassword()->setText(QString::fromUtf8(c.clave));
    f.txtSQLPassword2()->setText(QString::fromUtf8(c.repetida));
    clic(f, F::bSiguiente);
    EXPECT_EQ(f.PaginaActual(), 11);
    // These refusals appear in the page's own label rather than in a message box, and the wizard
    // stays where the field can be corrected.
    EXPECT_EQ(f.lblAviso()->text(), CadenasDBCnxManager::TextoRecurso(c.aviso));
    EXPECT_FALSE(f.Guardada());
  }
  // One set of scripts serves all the rows, so an empty record here means that none of them got as
  // far as asking for elevation.
  EXPECT_TRUE(ayudante.argumentosPkexec().isEmpty());
}

TEST_F(Asistente, ThisComputerAloneGetsTheEmbeddedDatabaseAsItsOnlyConnection) {
  // Whatever the file held before, one connection is left.
  auto& lista = EstadoDBCnxManager::actual().Conexiones;
  // An older server connection is saved to the file first, so that the single connection found at
  // the end shows a replacement and not just a first entry.
  typeConexion otra;
  otra.Nombre = QStringLiteral("Otra");
  otra.CadenaConexion = QStringLiteral("Provider=QMYSQL;Server=viejo;Database=x;User ID=a;Password=b");
  lista.Lista << otra;
  lista.ConexionesModificadas = true;
  ASSERT_TRUE(lista.GuardarConexiones());
  // Without the embedded file the wizard has to create the database itself; an existing one could
  // pass the schema check below without any work done.
  QFile::remove(lista.RutaBaseEmbebida);

  F f;
  f.show();
  clic(f, F::bSiguiente);
  clic(f, F::bSiguiente);
  ASSERT_TRUE(f.opcion(0)->isChecked());
  clic(f, F::bSiguiente);
  ASSERT_EQ(f.PaginaActual(), F::kFinal);
  EXPECT_TRUE(f.Guardada());
  EXPECT_TRUE(f.boton(F::bFinalizar)->isVisible());
  EXPECT_FALSE(f.boton(F::bSiguiente)->isVisible());

  // A second manager with the same identity, as at the next start of the program, must find one
  // connection, and it must be the SQLite one.
  clsZelDBCnxManager otraVez;
  otraVez.DatosCompania(kCompania, kProducto);
  ASSERT_EQ(EstadoDBCnxManager::actual().Conexiones.CantidadConexiones(), 1);
  const CadenaConexion c = CadenaConexion::leer(conexionGuardada());
  EXPECT_EQ(c.proveedor(), QStringLiteral("QSQLITE"));
  Estacion e(QStringLiteral("asistente_embebida"));
  ASSERT_TRUE(e.abrir(conexionGuardada())) << e.error.toStdString();
  EXPECT_TRUE(clsSchemaCheck::EsquemaOK(e.db, false));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// Adds the private MariaDB server to the wizard's fixture: an empty database, a login name without
// an account, an administrator's connection to look and clean up with, and the scripts that take
// the place of pkexec and ufw.
class AsistenteEnServidor : public Asistente {
 protected:
  void SetUp() override {
    VELMORA_REQUIERE_MARIADB();
    Asistente::SetUp();
    QString error;
    base = ServidorMariaDB::compartido().crearBaseDeDatos(&error);
    ASSERT_FALSE(base.isEmpty()) << error.toStdString();
    login = ServidorLocalDePrueba::loginNuevo(QStringLiteral("caja_"));
    administracion = std::make_unique<AdministracionDePrueba>();
    // Noted before any account exists, so the login is dropped however the test ends.
    admin().olvidarAlFinal(login);
    ayudante = std::make_unique<ServidorLocalDePrueba>();
  }
  // The environment is given back first. Destroying the administrator's object then drops the
  // login, and only after that does the database go. An early end of SetUp is covered: resetting
  // an empty pointer does nothing and an empty base is skipped.
  void TearDown() override {
    ayudante.reset();
    administracion.reset();
    if (!base.isEmpty()) ServidorMariaDB::compartido().eliminarBaseDeDatos(base);
    Asistente::TearDown();
  }

  // Cover, use, role: up to the page after the role.
  void hastaElRol(F& f, int rol) {
    f.show();
    clic(f, F::bSiguiente);
    clic(f, F::bSiguiente);
    f.opcion(rol)->setChecked(true);
    // Leads to page 6 for the server role and to page 9 for a workstation, provided the role page
    // accepts the choice.
    clic(f, F::bSiguiente);
  }
  // Only fills the page in; the caller presses "Siguiente". The repeated password is for the
  // server role, which defines the login. A workstation types a password that exists already and
  // goes on with the second field empty.
  void llenarLogin(F& f, const QString& clave, bool repetir) {
    ASSERT_EQ(f.PaginaActual(), 11);
    f.txtBaseDatos()->setText(base);
    f.txtSQLLogin()->setText(login);
    f.txtSQLPassword()->setText(clave);
    if (repetir) f.txtSQLPassword2()->setText(clave);
  }
  // A workstation's wizard, up to its last page.
  void unirEstacion(F& f, const QString& clave) {
    hastaElRol(f, RespuestasAsistente::kEstacion);
    ASSERT_EQ(f.PaginaActual(), 9);
    f.cmbServidorSQL()->setCurrentText(QStringLiteral("127.0.0.1:%1").arg(ServidorMariaDB::compartido().puerto()));
    clic(f, F::bSiguiente);
    llenarLogin(f, clave, false);
    // This click may end on the last page or leave the wizard on page 11, so each caller checks
    // the outcome itself.
    clic(f, F::bSiguiente);
  }

  QString base;
  QString login;
  AdministracionDePrueba& admin() { return *administracion; }
  std::unique_ptr<AdministracionDePrueba> administracion;
  std::unique_ptr<ServidorLocalDePrueba> ayudante;
};

TEST_F(AsistenteEnServidor, FromAnEmptyServerToTwoWorkstationsSellingIntoOneDatabase) {
  ValidadorQueAnota validador;
  ayudante->conCortafuegos();
  // The quote, the backslash, the semicolon and the blank each mean something in SQL text or in a
  // connection string. A place that quotes badly would cut or change the password, and the logins
  // below would fail.
  const QString clave = QStringLiteral("Cl'a\\ve; x");

  // The empty database becomes this system's only after a question.
  mensajes.responder(vb::Yes);
  F f;
  // The file need not exist: the chooser only supplies a name, and the recording validator would
  // note it if the wizard tried to restore it.
  f.ElegirArchivoRespaldo = [](QWidget*) { return QStringLiteral("/tmp/Respaldo_viejo.zip"); };
  hastaElRol(f, RespuestasAsistente::kServidor);
  ASSERT_EQ(f.PaginaActual(), 6);
  // A backup chosen, then "create" after all: the backup is not restored.
  f.opcion(RespuestasAsistente::kRestaurar)->setChecked(true);
  clic(f, F::bSiguiente);
  ASSERT_EQ(f.PaginaActual(), 11);
  clic(f, F::bAtras);
  ASSERT_EQ(f.PaginaActual(), 6);
  EXPECT_TRUE(f.opcion(RespuestasAsistente::kRestaurar)->isChecked());
  f.opcion(RespuestasAsistente::kCrear)->setChecked(true);
  clic(f, F::bSiguiente);
  llenarLogin(f, clave, true);
  clic(f, F::bSiguiente);
  ASSERT_EQ(f.PaginaActual(), F::kFinal) << f.lblAviso()->text().toStdString()
                                         << (mensajes.preguntas().empty() ? std::string()
                                                                          : mensajes.ultima().texto.toStdString());
  // Both ends are checked: no restore was requested, and the name chosen earlier is gone from the
  // answers, so a later wizard cannot pick it up.
  EXPECT_TRUE(validador.restaurados.isEmpty());
  EXPECT_TRUE(RespuestasAsistente::actual().ArchivoRespaldo.isEmpty());

  // One root helper run with fixed arguments; the password never among them.
  EXPECT_EQ(ayudante->argumentosPkexec(),
            (QStringList{ServidorLocalDePrueba::ayudante(), QStringLiteral("--preparar"), QStringLiteral("--base"), base,
                         QStringLiteral("--usuario"), login}));
  for (const QString& linea : {QStringLiteral("bind-address = 0.0.0.0"), QStringLiteral("lower_case_table_names = 1"),
                               QStringLiteral("character-set-server = utf8mb4"),
                               QStringLiteral("collation-server = utf8mb4_unicode_ci"),
                               QStringLiteral("max_allowed_packet = 256M")})
    EXPECT_TRUE(ayudante->dropIn().contains(linea)) << linea.toStdString();
  // Starts false so that a file without any sql_mode line fails as well. It becomes true only when
  // the line is there and does not contain NO_BACKSLASH_ESCAPES.
  bool modo = false;
  for (const QString& linea : ayudante->dropIn())
    if (linea.startsWith(QStringLiteral("sql_mode"))) modo = !linea.contains(QStringLiteral("NO_BACKSLASH_ESCAPES"));
  EXPECT_TRUE(modo);
  EXPECT_EQ(ayudante->reinicios().size(), 1);
  // The firewall is asked, never changed; the person is told the rule.
  EXPECT_EQ(ayudante->argumentosUfw(), QStringList{QStringLiteral("status")});
  // The first message is the question about the empty database and the last the firewall rule.
  // Only the first uses up the queued Yes as a decision about data.
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_TRUE(mensajes.preguntas()[0].estilo & vb::YesNo);
  EXPECT_TRUE(mensajes.preguntas()[0].texto.contains(base));
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("ufw allow")));

  // One connection, the daily login's, its password sealed in the file.
  ASSERT_EQ(EstadoDBCnxManager::actual().Conexiones.CantidadConexiones(), 1);
  const CadenaConexion guardada = CadenaConexion::leer(conexionGuardada());
  EXPECT_EQ(guardada.valor(QStringLiteral("User ID")), login);
  EXPECT_EQ(guardada.valor(QStringLiteral("Password")), clave);
  EXPECT_FALSE(archivoConexiones().contains(clave.toUtf8()));
  // The beginning is looked for as well, because the whole password would not be found if its
  // backslash had been written in an escaped form.
  EXPECT_FALSE(archivoConexiones().contains("Cl'a"));

  Estacion servidor(QStringLiteral("asistente_estacion1"));
  ASSERT_TRUE(servidor.abrir(conexionGuardada())) << servidor.error.toStdString();
  EXPECT_TRUE(clsSchemaCheck::EsquemaOK(servidor.db, false));
  // The article both stations sell later. The daily login adds it, which also shows that it may
  // write data.
  ASSERT_TRUE(servidor.exec(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('T1', 'TORNILLO')")))
      << servidor.error.toStdString();

  // The server's last page says where its installation key is.
  EXPECT_TRUE(f.lblDescripcionPresentacion()->text().contains(SecretosInstalacion::rutaClave()));
  QByteArray claveServidor;
  {
    QFile k(SecretosInstalacion::rutaClave());
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    // Read while this home folder is the current one: inside the block below, rutaClave() gives
    // the second station's file.
    claveServidor = k.readAll();
  }

  // A second workstation: its own home folder, the server typed as
  // host:port, the daily login only, and the server's key brought to it.
  QString cadenaSegunda;
  {
    // Comes first in the block, so that everything built after it uses the new home, and it is
    // destroyed last. cadenaSegunda is declared outside because the string is needed after this
    // home is gone.
    EntornoTemporal otraCasa;
    RespuestasAsistente::actual() = RespuestasAsistente();
    clsZelDBCnxManager segunda;
    segunda.DatosCompania(kCompania, kProducto);
    mensajes.limpiar();
    F g;
    // Without the key nothing is saved and the wizard says why.
    g.ImportarClaveInstalacion = [](QWidget*) { return false; };
    // The database already has its tables by now, so the only thing that holds this station back
    // is the missing key.
    unirEstacion(g, clave);
    ASSERT_EQ(g.PaginaActual(), 11);
    EXPECT_FALSE(g.Guardada());
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, ClaveInstalacion::MensajeSinClave());
    mensajes.limpiar();
    // The key file's text pasted.
    g.ImportarClaveInstalacion = [&](QWidget*) {
      // Importar takes text, so the file's raw bytes are handed over as Base64. Only the result
      // Importada counts as success; with any other the wizard is told that it still has no key.
      return ClaveInstalacion::Importar(claveServidor.toBase64()) == ClaveInstalacion::Importacion::Importada;
    };
    // The page kept its fields after the refusal, so pressing the button again is enough to go on.
    clic(g, F::bSiguiente);
    ASSERT_EQ(g.PaginaActual(), F::kFinal) << (mensajes.preguntas().empty() ? std::string()
                                                                            : mensajes.ultima().texto.toStdString());
    EXPECT_TRUE(mensajes.preguntas().empty());
    QString nombre, catalogo;
    bool remota = false;
    int puntero = 0;
    // Reads the connection as the program would at its next start, so the second station below
    // works with what was saved and not with what this wizard still holds in memory.
    clsZelDBCnxManager alIniciar;
    alIniciar.DatosCompania(kCompania, kProducto);
    ASSERT_TRUE(alIniciar.ConexionActual(nombre, cadenaSegunda, catalogo, remota, false, -1, puntero));
    QFile k(SecretosInstalacion::rutaClave());
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_EQ(k.readAll(), claveServidor) << "the workstation seals with the installation's key";
  }
  // The pkexec script adds one line per argument: the helper's path, --preparar, --base, the
  // database, --usuario and the login make 6. Another run would have added to the same record.
  EXPECT_EQ(ayudante->argumentosPkexec().size(), 6) << "a workstation never runs the root helper";

  Estacion segunda(QStringLiteral("asistente_estacion2"));
  ASSERT_TRUE(segunda.abrir(cadenaSegunda)) << segunda.error.toStdString();
  ASSERT_TRUE(servidor.vender(QStringLiteral("T1"))) << servidor.error.toStdString();
  ASSERT_TRUE(segunda.vender(QStringLiteral("T1"))) << segunda.error.toStdString();
  EXPECT_EQ(servidor.valor(QStringLiteral("SELECT COUNT(*) FROM Ventas")).toInt(), 2);
  // Both at once: each sale waits for nobody and neither is lost.
  ASSERT_TRUE(servidor.db.transaction());
  // Both transactions are open before either one writes, so a lock held by the first insert would
  // stop the second.
  ASSERT_TRUE(segunda.db.transaction());
  const QString venta = QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania) VALUES "
                                       "('DEF', 'DEF', 'DEF', 'DEF')");
  ASSERT_TRUE(servidor.exec(venta)) << servidor.error.toStdString();
  ASSERT_TRUE(segunda.exec(venta)) << segunda.error.toStdString();
  // Two committed sales and this station's own make 3; the other station's row stays hidden until
  // it commits. Once both have committed, the next count gives 4.
  EXPECT_EQ(servidor.valor(QStringLiteral("SELECT COUNT(*) FROM Ventas")).toInt(), 3) << "the other's is not seen yet";
  // The station that began second commits first, which works only if it is not waiting for the
  // other one.
  ASSERT_TRUE(segunda.db.commit());
  ASSERT_TRUE(servidor.db.commit());
  EXPECT_EQ(servidor.valor(QStringLiteral("SELECT COUNT(*) FROM Ventas")).toInt(), 4);
  // Still 2: the simultaneous sales wrote only to Ventas, without a line in this table.
  EXPECT_EQ(segunda.valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A WHERE idItem = 'T1'")).toInt(),
            2);

  // The daily login works with the data and never with the schema, nor
  // writes the published program updates.
  struct Caso {
    const char* nombre;
    const char* sql;
  };
  // All of these run as the second station's daily login. They go in order on one database, so a
  // statement that got through, such as the dropped table, could also upset the rows after it.
  const Caso prohibidos[] = {
      {"a new table", "CREATE TABLE Intrusa (id INT)"},
      {"a changed table", "ALTER TABLE Items ADD COLUMN Intrusa INT"},
      {"a dropped table", "DROP TABLE Ventas"},
      {"an index", "CREATE INDEX ix_intruso ON Items (Descripcion)"},
      {"a published update", "INSERT INTO BinariosAct (Producto) VALUES ('Velmora')"},
      {"a changed update", "UPDATE BinariosAct SET Producto = 'X'"},
      {"a removed update", "DELETE FROM BinariosAct"},
      {"rights for itself", "GRANT ALL ON *.* TO CURRENT_USER"},
  };
  for (const Caso& c : prohibidos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_TRUE(segunda.falla(QString::fromUtf8(c.sql)).isValid());
  }
  // The counterpart of the refusals: the same login can read BinariosAct, so the errors above come
  // from missing rights and not from a missing table. The delete that follows matches no row,
  // which tests the right without losing data.
  EXPECT_FALSE(segunda.falla(QStringLiteral("SELECT COUNT(*) FROM BinariosAct")).isValid());
  EXPECT_FALSE(segunda.falla(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idItem = 'NADA'")).isValid());
}

// An administrator prepared the server by hand: one empty database and one
// login with every right on it, nothing else. The wizard fills it through
// that login, from a workstation or from the expert's connection string,
// only after the person agrees; a No saves nothing and leaves it empty.
TEST_F(AsistenteEnServidor, AnEmptyDatabaseAnAdministratorPreparedIsFilledThroughItsLogin) {
  const QString clave = QStringLiteral("Cl'ave");
  // MariaDB chooses an account by login and by the host the client comes from. Making it for both
  // % and localhost keeps the test independent of how the server names this connection.
  for (const char* h : {"%", "localhost"}) {
    // Inside SQL quotes two apostrophes stand for one, so this is the same password as the
    // variable clave.
    ASSERT_TRUE(admin().exec(QStringLiteral("CREATE USER '%1'@'%2' IDENTIFIED BY 'Cl''ave'").arg(login, QLatin1String(h))));
    ASSERT_TRUE(admin().exec(QStringLiteral("GRANT ALL ON `%1`.* TO '%2'@'%3'").arg(base, login, QLatin1String(h))));
  }
  // Counts through the administrator, who sees the tables whatever the login may do. A query
  // without a result gives -1, so a failure cannot pass for an empty database.
  auto tablas = [this] {
    QSqlQuery q(admin().db());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = '") + base + u'\'');
    return q.next() ? q.value(0).toInt() : -1;
  };
  const QString servidor = QStringLiteral("127.0.0.1:%1").arg(ServidorMariaDB::compartido().puerto());
  // The last three values go into one arg call, which replaces them in a single pass; a percent
  // sign inside one of them would not be taken for a further placeholder.
  const QString cadena = QStringLiteral("Provider=QMYSQL;Server=127.0.0.1;Port=%1;Database=%2;User ID=%3;Password=%4")
                             .arg(ServidorMariaDB::compartido().puerto())
                             .arg(base, login, clave);
  struct Caso {
    const char* nombre;
    bool experto;
    int respuesta;
  };
  // The order is part of the test: the two refusals need a database that is still empty, and the
  // acceptance, which fills it, has to come last.
  const Caso casos[] = {
      {"a workstation answering no", false, vb::No},
      {"an expert answering no", true, vb::No},
      {"a workstation answering yes", false, vb::Yes},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes.limpiar();
    mensajes.responder(c.respuesta);
    const QByteArray antes = archivoConexiones();
    F f;
    if (c.experto) {
      f.show();
      clic(f, F::bSiguiente);
      f.opcion(1)->setChecked(true);
      clic(f, F::bSiguiente);
      f.txtCadenaConexion()->setPlainText(cadena);
      clic(f, F::bSiguiente);
    } else {
      hastaElRol(f, RespuestasAsistente::kEstacion);
      f.cmbServidorSQL()->setCurrentText(servidor);
      clic(f, F::bSiguiente);
      llenarLogin(f, clave, false);
      clic(f, F::bSiguiente);
    }
    ASSERT_GE(mensajes.preguntas().size(), 1u);
    const auto& pregunta = mensajes.preguntas().front();
    EXPECT_TRUE(pregunta.estilo & vb::YesNo);
    EXPECT_TRUE(pregunta.texto.contains(base));
    EXPECT_TRUE(pregunta.texto.contains(CadenasDBCnxManager::TextoRecurso(63601)));
    const bool creada = c.respuesta == vb::Yes;
    EXPECT_EQ(f.Guardada(), creada);
    // After a No the wizard stays where the connection was given: page 5 for the expert, page 11
    // for the workstation.
    EXPECT_EQ(f.PaginaActual(), creada ? F::kFinal : (c.experto ? 5 : 11));
    if (!creada) {
      EXPECT_EQ(archivoConexiones(), antes);
      EXPECT_EQ(tablas(), 0);
      // Nothing was saved after a No, so there is no connection to open and the remaining checks
      // do not apply.
      continue;
    }
    EXPECT_GT(tablas(), 0);
    EXPECT_TRUE(ayudante->argumentosPkexec().isEmpty()) << "no root helper on a workstation";
    const CadenaConexion guardada = CadenaConexion::leer(conexionGuardada());
    EXPECT_EQ(guardada.valor(QStringLiteral("User ID")), login);
    Estacion e(QStringLiteral("asistente_preparada"));
    ASSERT_TRUE(e.abrir(conexionGuardada())) << e.error.toStdString();
    EXPECT_TRUE(clsSchemaCheck::EsquemaOK(e.db, false));
  }
}

// A hosting technician prepared the server: one empty database and one
// login with every right on it, nothing else. The first station that fills
// it makes the installation's key and says where it is; the next one saves
// nothing until it holds that key; then both sell into the one database.
TEST_F(AsistenteEnServidor, AHostedDatabaseIsFilledByTheFirstStationWhichKeepsTheKeyForTheNext) {
  const QString clave = QStringLiteral("Cl'ave");
  for (const char* h : {"%", "localhost"}) {
    ASSERT_TRUE(admin().exec(QStringLiteral("CREATE USER '%1'@'%2' IDENTIFIED BY 'Cl''ave'").arg(login, QLatin1String(h))));
    ASSERT_TRUE(admin().exec(QStringLiteral("GRANT ALL ON `%1`.* TO '%2'@'%3'").arg(base, login, QLatin1String(h))));
  }
  // A station that never held a key.
  ASSERT_TRUE(QFile::remove(SecretosInstalacion::rutaClave()));
  // SetUp made a key, which had to go first: otherwise the key found at the end would prove
  // nothing about the wizard.
  ASSERT_FALSE(ClaveInstalacion::Existe());
  {
    // Declining the filling makes neither tables nor a key.
    mensajes.responder(vb::No);
    F f;
    unirEstacion(f, clave);
    // The database is still empty after this No, so the next wizard meets it in the same state and
    // asks again.
    EXPECT_FALSE(f.Guardada());
    EXPECT_FALSE(ClaveInstalacion::Existe());
  }
  mensajes.limpiar();
  mensajes.responder(vb::Yes);
  F f;
  // Counts the requests for a key. Its false answer would also hold the wizard back, so a needless
  // request shows in the page as well as in the number.
  int pedidas = 0;
  f.ImportarClaveInstalacion = [&](QWidget*) {
    ++pedidas;
    return false;
  };
  unirEstacion(f, clave);
  ASSERT_EQ(f.PaginaActual(), F::kFinal) << f.lblAviso()->text().toStdString()
                                         << (mensajes.preguntas().empty() ? std::string()
                                                                          : mensajes.ultima().texto.toStdString());
  EXPECT_EQ(pedidas, 0) << "the station that fills the database is asked for no key";
  ASSERT_TRUE(ClaveInstalacion::Existe());
  EXPECT_TRUE(f.lblDescripcionPresentacion()->text().contains(SecretosInstalacion::rutaClave()));
  QByteArray claveInstalacion;
  {
    QFile k(SecretosInstalacion::rutaClave());
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    claveInstalacion = k.readAll();
  }
  {
    // Its views read with the rights of whoever queries them, as the ones a
    // restore makes.
    QSqlQuery v(admin().db());
    // The comparison is 1 or 0 for each view, so the sum counts the INVOKER ones and must equal
    // the total. The total is checked to be above zero first, because with no views the sum is
    // NULL, reads as 0 and would match.
    ASSERT_TRUE(v.exec(QStringLiteral("SELECT COUNT(*), SUM(SECURITY_TYPE = 'INVOKER') FROM information_schema.VIEWS "
                                      "WHERE TABLE_SCHEMA = '") + base + u'\''));
    ASSERT_TRUE(v.next());
    EXPECT_GT(v.value(0).toInt(), 0);
    EXPECT_EQ(v.value(1).toInt(), v.value(0).toInt());
  }
  Estacion primera(QStringLiteral("alojada_estacion1"));
  ASSERT_TRUE(primera.abrir(conexionGuardada())) << primera.error.toStdString();
  EXPECT_TRUE(clsSchemaCheck::EsquemaOK(primera.db, false));
  ASSERT_TRUE(primera.exec(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('T1', 'TORNILLO')")))
      << primera.error.toStdString();

  QString cadenaSegunda;
  {
    // Another home folder again, and so a station without a key. The first station's string and
    // key stay in its own home, which becomes current once this block ends.
    EntornoTemporal otraCasa;
    RespuestasAsistente::actual() = RespuestasAsistente();
    clsZelDBCnxManager segunda;
    segunda.DatosCompania(kCompania, kProducto);
    mensajes.limpiar();
    F g;
    g.ImportarClaveInstalacion = [](QWidget*) { return false; };
    unirEstacion(g, clave);
    EXPECT_EQ(g.PaginaActual(), 11);
    EXPECT_FALSE(g.Guardada());
    ASSERT_FALSE(mensajes.preguntas().empty());
    EXPECT_EQ(mensajes.ultima().texto, ClaveInstalacion::MensajeSinClave());
    // The tables are there already, so the only message this station may get is the one about the
    // key; a yes-or-no question would mean that the filling was offered twice.
    for (const auto& p : mensajes.preguntas()) EXPECT_FALSE(p.estilo & vb::YesNo) << "filled once, never asked again";
    mensajes.limpiar();
    g.ImportarClaveInstalacion = [&](QWidget*) {
      return ClaveInstalacion::Importar(claveInstalacion.toBase64()) == ClaveInstalacion::Importacion::Importada;
    };
    clic(g, F::bSiguiente);
    ASSERT_EQ(g.PaginaActual(), F::kFinal);
    EXPECT_FALSE(g.lblDescripcionPresentacion()->text().contains(SecretosInstalacion::rutaClave()))
        << "only the first station tells of a key of its own";
    QString nombre, catalogo;
    bool remota = false;
    int puntero = 0;
    clsZelDBCnxManager alIniciar;
    alIniciar.DatosCompania(kCompania, kProducto);
    ASSERT_TRUE(alIniciar.ConexionActual(nombre, cadenaSegunda, catalogo, remota, false, -1, puntero));
  }
  Estacion segunda(QStringLiteral("alojada_estacion2"));
  ASSERT_TRUE(segunda.abrir(cadenaSegunda)) << segunda.error.toStdString();
  ASSERT_TRUE(primera.vender(QStringLiteral("T1"))) << primera.error.toStdString();
  ASSERT_TRUE(segunda.vender(QStringLiteral("T1"))) << segunda.error.toStdString();
  // Each station counts what the other one wrote as well, so both really work in the same
  // database.
  EXPECT_EQ(segunda.valor(QStringLiteral("SELECT COUNT(*) FROM Ventas")).toInt(), 2);
  EXPECT_EQ(primera.valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A WHERE idItem = 'T1'")).toInt(),
            2);
  EXPECT_TRUE(ayudante->argumentosPkexec().isEmpty()) << "no root helper on a hosted server";
}

// A login that may only work with the rows cannot fill the empty database:
// nothing is offered, the person is told why, nothing is saved.
TEST_F(AsistenteEnServidor, AnEmptyDatabaseItsLoginCannotFillIsToldAndNothingIsSaved) {
  const QString clave = QStringLiteral("lectura");
  for (const char* h : {"%", "localhost"}) {
    ASSERT_TRUE(admin().exec(QStringLiteral("CREATE USER '%1'@'%2' IDENTIFIED BY 'lectura'").arg(login, QLatin1String(h))));
    // Enough for daily work but without CREATE, so the wizard can connect and see that the
    // database is empty, yet could not make the tables.
    ASSERT_TRUE(admin().exec(
        QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON `%1`.* TO '%2'@'%3'").arg(base, login, QLatin1String(h))));
  }
  const QByteArray antes = archivoConexiones();
  F f;
  unirEstacion(f, clave);
  EXPECT_EQ(f.PaginaActual(), 11);
  EXPECT_FALSE(f.Guardada());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  // The message only informs. With a question the person could answer Yes to something the server
  // would then refuse halfway.
  EXPECT_FALSE(mensajes.ultima().estilo & vb::YesNo) << "nothing it could not do is offered";
  EXPECT_TRUE(mensajes.ultima().texto.contains(CadenasDBCnxManager::TextoRecurso(63719)));
  EXPECT_EQ(archivoConexiones(), antes);
  QSqlQuery q(admin().db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = '") + base +
                     u'\''));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
}

// A server whose table names keep their case (lower_case_table_names = 0,
// fixed when it made its data folder; the values are such a server's, the
// rest is the run's): a hosted database joined by its first station, and
// the database this computer's own server set-up links to, are refused
// before the filling is offered, each "Siguiente" again, with the reason
// and what to ask for; no table, no key, no connection saved.
TEST_F(AsistenteEnServidor, AServerNoFillingCanMendIsRefusedBeforeAnythingIsWritten) {
  // Its destructor puts the real reading back even when an ASSERT leaves the test early; otherwise
  // the replaced values would reach the tests that run afterwards in this process.
  struct Restaurar {
    ~Restaurar() { RequisitosServidor::SustituirLectura({}); }
  } restaurar;
  // Every reading answers as a server with lower_case_table_names = 0.
  RequisitosServidor::SustituirLectura([](QSqlDatabase) {
    // The version is above the 10.5 the program asks for, so the second value alone must cause the
    // refusal.
    return RequisitosServidor::Variables{QStringLiteral("10.11.6-MariaDB-0+deb12u1"), QStringLiteral("0")};
  });
  const QString clave = QStringLiteral("Cl'ave");
  for (const char* h : {"%", "localhost"}) {
    ASSERT_TRUE(admin().exec(QStringLiteral("CREATE USER '%1'@'%2' IDENTIFIED BY 'Cl''ave'").arg(login, QLatin1String(h))));
    ASSERT_TRUE(admin().exec(QStringLiteral("GRANT ALL ON `%1`.* TO '%2'@'%3'").arg(base, login, QLatin1String(h))));
  }
  // Without this the key made by SetUp would still be there, and rehusado could not tell that the
  // wizard made none.
  ASSERT_TRUE(QFile::remove(SecretosInstalacion::rutaClave()));
  const QByteArray antes = archivoConexiones();
  auto tablas = [&] {
    QSqlQuery q(admin().db());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = '") + base +
                  u'\'') && q.next()
               ? q.value(0).toInt()
               : -1;
  };
  // Checks one refusal in full: the wizard's page, a single message that is not a question, its
  // advice, and that the database, the key and the connections file are as before. Because it
  // counts exactly one message, the record has to be cleared between two calls.
  auto rehusado = [&](F& f) {
    EXPECT_EQ(f.PaginaActual(), 11);
    EXPECT_FALSE(f.Guardada());
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    const auto& m = mensajes.ultima();
    EXPECT_FALSE(m.estilo & vb::YesNo) << "no filling is offered: " << m.texto.toStdString();
    for (const char* dice : {"lower_case_table_names = 0", "lower_case_table_names = 1",
                             "antes de que el servidor cree sus bases de datos", "No se escribió nada", "proveedor"})
      EXPECT_TRUE(m.texto.contains(QString::fromUtf8(dice))) << dice << ": " << m.texto.toStdString();
    EXPECT_EQ(tablas(), 0);
    EXPECT_FALSE(ClaveInstalacion::Existe());
    EXPECT_EQ(archivoConexiones(), antes);
  };
  {
    SCOPED_TRACE("a station joining a hosted database");
    // A Yes is waiting although no question is expected: if the wizard did offer the filling, it
    // would be accepted and the checks for tables and key would show it.
    mensajes.responder(vb::Yes);
    F f;
    unirEstacion(f, clave);
    rehusado(f);
    mensajes.limpiar();
    mensajes.responder(vb::Yes);
    // The same wizard tries again with the same data, so the requirement is checked at each
    // attempt and not only at the first.
    clic(f, F::bSiguiente);
    rehusado(f);
  }
  {
    SCOPED_TRACE("this computer as the server");
    mensajes.limpiar();
    mensajes.responder(vb::Yes);
    F f;
    hastaElRol(f, RespuestasAsistente::kServidor);
    f.opcion(RespuestasAsistente::kEnlazar)->setChecked(true);
    clic(f, F::bSiguiente);
    // As the server role, this run goes through the root helper before linking, and the refusal
    // still has to come with the database empty.
    llenarLogin(f, QStringLiteral("clave"), true);
    clic(f, F::bSiguiente);
    rehusado(f);
  }
}

TEST_F(AsistenteEnServidor, LinkingToAnEmptyServerDatabaseAsksBeforeMakingItThisSystems) {
  struct Caso {
    const char* nombre;
    int respuesta;
    bool creada;
  };
  // No comes first because both cases share one database: it must still be empty when the second
  // wizard opens it.
  const Caso casos[] = {{"no keeps it empty", vb::No, false}, {"yes creates it", vb::Yes, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes.limpiar();
    mensajes.responder(c.respuesta);
    F f;
    hastaElRol(f, RespuestasAsistente::kServidor);
    f.opcion(RespuestasAsistente::kEnlazar)->setChecked(true);
    clic(f, F::bSiguiente);
    llenarLogin(f, QStringLiteral("clave"), true);
    clic(f, F::bSiguiente);
    ASSERT_GE(mensajes.preguntas().size(), 1u);
    EXPECT_TRUE(mensajes.preguntas().front().estilo & vb::YesNo);
    EXPECT_TRUE(mensajes.preguntas().front().texto.contains(base));
    EXPECT_EQ(f.PaginaActual(), c.creada ? F::kFinal : 11);
    QSqlQuery q(admin().db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = '") +
                       base + u'\''));
    ASSERT_TRUE(q.next());
    // One comparison serves both cases: there are tables exactly when the answer was Yes.
    EXPECT_EQ(q.value(0).toInt() > 0, c.creada);
  }
}

// Running the wizard again on a till that works with the shop's server
// proposes that server's database, not the name of a new one.
TEST_F(Asistente, RunningTheWizardAgainProposesTheDatabaseInUse) {
  auto& lista = EstadoDBCnxManager::actual().Conexiones;
  typeConexion c;
  c.Nombre = QStringLiteral("Tienda");
  c.CadenaConexion = QStringLiteral("Provider=QMYSQL;Server=caja1;Port=3306;Database=tienda_centro;User ID=caja;Password=x");
  // Replaces the list in memory only, which is where the wizard looks for the connection in use.
  lista.Lista = {c};
  F f;
  f.show();
  clic(f, F::bSiguiente);
  clic(f, F::bSiguiente);
  f.opcion(RespuestasAsistente::kEstacion)->setChecked(true);
  clic(f, F::bSiguiente);
  // The same server name as in the stored connection, and that match brings tienda_centro into the
  // field. No such server is needed, as the walk ends before anything connects.
  f.cmbServidorSQL()->setCurrentText(QStringLiteral("caja1"));
  clic(f, F::bSiguiente);
  ASSERT_EQ(f.PaginaActual(), 11);
  EXPECT_EQ(f.txtBaseDatos()->text(), QStringLiteral("tienda_centro"));
  // With no connection left, the same steps on a new wizard must fall back to the proposed name,
  // so the first result came from the list.
  lista.Lista.clear();
  F g;
  g.show();
  clic(g, F::bSiguiente);
  clic(g, F::bSiguiente);
  g.opcion(RespuestasAsistente::kEstacion)->setChecked(true);
  clic(g, F::bSiguiente);
  g.cmbServidorSQL()->setCurrentText(QStringLiteral("caja1"));
  clic(g, F::bSiguiente);
  EXPECT_EQ(g.txtBaseDatos()->text(), QStringLiteral("VelmoraSystemsSQL"))
      << "a first set-up proposes the name of a new database, the library's own";
}

// A person who answered that this computer joins a server finds that
// choice made on the page of the computer's role; otherwise the wizard
// proposes the embedded database as always.
TEST_F(Asistente, TheRolePageStartsWhereTheFirstStartsAnswerPointed) {
  struct Caso {
    const char* nombre;
    int propuesto;
  };
  for (const Caso& c : {Caso{"joining a server", RespuestasAsistente::kEstacion},
                        Caso{"no answer given", RespuestasAsistente::kEmbebida}}) {
    SCOPED_TRACE(c.nombre);
    // Set before the wizard is built, so it is there whenever the form reads it. The loop puts the
    // embedded choice back afterwards, which keeps the cases apart.
    RespuestasAsistente::actual().EntornoPropuesto = c.propuesto;
    F f;
    f.show();
    clic(f, F::bSiguiente);
    clic(f, F::bSiguiente);
    ASSERT_EQ(f.PaginaActual(), 2);
    EXPECT_TRUE(f.opcion(c.propuesto)->isChecked());
    RespuestasAsistente::actual().EntornoPropuesto = RespuestasAsistente::kEmbebida;
  }
}

TEST_F(Asistente, AnExpertsConnectionStringIsShownOnePropertyALineAndSavedAsOne) {
  const QString archivo = entorno.ruta(QStringLiteral("experta.db"));
  // A real embedded database with its schema, so that the string typed below opens and the wizard
  // can reach its last page.
  ASSERT_TRUE(clsZelDBCnxManager::CrearBaseEmbebida(archivo, UbicacionScripts::Carpeta()));
  F f;
  f.show();
  clic(f, F::bSiguiente);
  f.opcion(1)->setChecked(true);
  clic(f, F::bSiguiente);
  ASSERT_EQ(f.PaginaActual(), 5);
  f.txtCadenaConexion()->setPlainText(QStringLiteral("Provider=QSQLITE;Data Source=\"") + archivo +
                                      QStringLiteral("\""));
  QTest::mouseClick(f.cmdConexion(), Qt::LeftButton);
  // Two properties on two lines give one line break.
  EXPECT_EQ(f.txtCadenaConexion()->toPlainText().count(u'\n'), 1);
  // Text that already holds line breaks is left as it is.
  const QString dosLineas = f.txtCadenaConexion()->toPlainText();
  QTest::mouseClick(f.cmdConexion(), Qt::LeftButton);
  EXPECT_EQ(f.txtCadenaConexion()->toPlainText(), dosLineas);
  clic(f, F::bSiguiente);
  ASSERT_EQ(f.PaginaActual(), F::kFinal);
  EXPECT_EQ(CadenaConexion::leer(conexionGuardada()).valor(QStringLiteral("Data Source")), archivo);

  // A string that opens nothing is told and nothing is saved.
  F g;
  g.show();
  clic(g, F::bSiguiente);
  g.opcion(1)->setChecked(true);
  clic(g, F::bSiguiente);
  // Well formed but pointing at port 1, where no database server is expected to listen, so it
  // fails on connecting and not on reading the text.
  g.txtCadenaConexion()->setPlainText(
      QStringLiteral("Provider=QMYSQL;Server=127.0.0.1;Port=1;Database=x;User ID=caja;Password=y"));
  clic(g, F::bSiguiente);
  EXPECT_EQ(g.PaginaActual(), 5);
  EXPECT_FALSE(g.Guardada());
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  // The failed attempt did not displace the connection saved by the first wizard.
  EXPECT_EQ(CadenaConexion::leer(conexionGuardada()).valor(QStringLiteral("Data Source")), archivo);
}

TEST_F(AsistenteEnServidor, AWorkstationChoosesAmongTheDatabasesItsLoginReaches) {
  // Keeps the list and the proposal the wizard passes in and answers with respuesta; an empty
  // answer counts as cancelling. The other two dialogs decline whatever they are asked.
  struct DialogosGuionados : IDialogosDBCnxManager {
    bool PedirCredenciales(QString&, QString&) override { return false; }
    QString PedirNombreBaseDeDatos(const QStringList& bases, const QString& propuesto) override {
      vistas = bases;
      propuestoVisto = propuesto;
      return respuesta;
    }
    bool MostrarDiagnostico(const QString&) override { return false; }
    QStringList vistas;
    QString propuestoVisto, respuesta;
  } dialogos;
  // Declared after dialogos, so it is undone before the object it refers to is destroyed.
  InstalacionTemporal<IDialogosDBCnxManager> instalado(dialogos);
  for (const char* h : {"%", "localhost"}) {
    ASSERT_TRUE(admin().exec(QStringLiteral("CREATE USER '%1'@'%2' IDENTIFIED BY 'clave'").arg(login, QLatin1String(h))));
    // Any right on a database is enough for MariaDB to list it to the login, so SELECT alone makes
    // base appear.
    ASSERT_TRUE(admin().exec(QStringLiteral("GRANT SELECT ON `%1`.* TO '%2'@'%3'").arg(base, login, QLatin1String(h))));
  }
  // The server's own databases and its "test" are never offered.
  ASSERT_TRUE(admin().exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS test")));
  for (const char* h : {"%", "localhost"})
    ASSERT_TRUE(admin().exec(QStringLiteral("GRANT SELECT ON test.* TO '%1'@'%2'").arg(login, QLatin1String(h))));
  F f;
  hastaElRol(f, RespuestasAsistente::kEstacion);
  f.cmbServidorSQL()->setCurrentText(QStringLiteral("127.0.0.1:%1").arg(ServidorMariaDB::compartido().puerto()));
  clic(f, F::bSiguiente);
  ASSERT_EQ(f.PaginaActual(), 11);
  ASSERT_TRUE(f.cmdBasesDatos()->isVisible());
  f.txtSQLLogin()->setText(login);
  f.txtSQLPassword()->setText(QStringLiteral("clave"));
  dialogos.respuesta = base;
  // The name of a new database, which the server does not have, gives way
  // to the one it offers.
  f.txtBaseDatos()->setText(QStringLiteral("NoEstaEnElServidor"));
  QTest::mouseClick(f.cmdBasesDatos(), Qt::LeftButton);
  // The typed name is not on the server, so the proposal becomes base, the one database left for
  // this login once the server's own and "test" are taken out.
  EXPECT_EQ(dialogos.propuestoVisto, base);
  f.txtBaseDatos()->clear();
  QTest::mouseClick(f.cmdBasesDatos(), Qt::LeftButton);
  // Only what the login reaches, never the server's own databases.
  EXPECT_TRUE(dialogos.vistas.contains(base, Qt::CaseInsensitive));
  // Names are compared in lower case, so a reserved database is caught however the server spells
  // it.
  for (const QString& b : dialogos.vistas)
    for (const char* servidor : {"mysql", "information_schema", "performance_schema", "sys", "test"})
      EXPECT_NE(b.toLower(), QLatin1String(servidor));
  EXPECT_EQ(f.txtBaseDatos()->text(), base);
  // Cancelling leaves the name as it was.
  dialogos.respuesta.clear();
  QTest::mouseClick(f.cmdBasesDatos(), Qt::LeftButton);
  // This time the proposal is the name already in the field, since the server does have it; the
  // empty answer then leaves that field alone.
  EXPECT_EQ(dialogos.propuestoVisto, base);
  EXPECT_EQ(f.txtBaseDatos()->text(), base);
  EXPECT_TRUE(mensajes.preguntas().empty());
}
