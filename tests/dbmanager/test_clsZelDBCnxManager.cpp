// The connections file and the choice of the connection at a start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QListWidget>
#include <QTimer>

#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "CadenasDBCnxManager.h"
#include "IAsistenteConexion.h"
#include "RespuestasAsistente.h"
#include "IPresentacionAcciones.h"
#include "IVentanaProgresoCreacion.h"
#include "ISelectorConexion.h"
#include "MensajesGuionados.h"
#include "UbicacionScripts.h"
#include "archivos/FileTool.h"
#include "clsZelDBCnxManager.h"
#include "CadenaConexion.h"
#include "ui/frmSeleccionarConexion.h"
#include "InstalacionTemporal.h"

namespace {

const QString kCompania = QStringLiteral("Velmora Systems");
const QString kProducto = QStringLiteral("Velmora");

// The answer is a position counted from 1, as the tests use it: a scripted 2 picks the second
// name. Each call also records the names offered and the preselected position, so a test can check
// both the question and how often it was asked.
class SelectorGuionado : public ISelectorConexion {
 public:
  explicit SelectorGuionado(int respuesta) : respuesta_(respuesta) {}
  int Seleccionar(const QStringList& nombres, int preseleccion) override {
    ++llamadas;
    vistos = nombres;
    preseleccionada = preseleccion;
    return respuesta_;
  }
  int llamadas = 0;
  int preseleccionada = 0;
  QStringList vistos;

 private:
  // Declared before the installation, so the answer is already set when this object takes the
  // window's place, and the installation is undone first on destruction.
  int respuesta_;
  // In the window's place while the test lasts; the window comes back after.
  InstalacionTemporal<ISelectorConexion> instalado_{*this};
};

// The creation's window, counted instead of shown.
struct VentanaProgresoGuionada : IVentanaProgresoCreacion {
  // The constructor and destructor keep the owner's count of live presentations, so zero at the
  // end means that each one handed out was destroyed. It holds a reference to its owner and must
  // not outlive it.
  struct Presentacion : IPresentacionAcciones {
    explicit Presentacion(VentanaProgresoGuionada& v) : v_(v) { ++v_.vivas; }
    ~Presentacion() override { --v_.vivas; }
    void MostrarLog(const QString&) override { ++v_.pasos; }
    void MostrarComando(const QString&) override { ++v_.pasos; }
    // Progress calls are deliberately left out of the step count: a count above zero therefore
    // proves that a log line or a command was shown, not just that a bar moved.
    void PrepararProgreso(int, int, bool) override {}
    void AvanzarProgreso(int) override {}
    VentanaProgresoGuionada& v_;
  };
  std::unique_ptr<IPresentacionAcciones> Crear(const QString& texto) override {
    ++creadas;
    // Checked inside the double, so a creation that opens its window without a text fails
    // whichever test is running.
    EXPECT_FALSE(texto.isEmpty());
    return std::make_unique<Presentacion>(*this);
  }
  int creadas = 0, pasos = 0, vivas = 0;
  InstalacionTemporal<IVentanaProgresoCreacion> instalado_{*this};
};

// Starts with a failed result and position -1, which is no valid position, so a position the call
// never filled in cannot pass for a real one.
struct Resultado {
  bool ok = false;
  QString nombre, cadena, catalogo;
  bool remota = false;
  int puntero = -1;
};

}  // namespace

class Conexiones : public PruebaConEntorno {
 protected:
  // The scripts folder is set through a static call and outlives a single test. It is reset on
  // both sides so that a test pointing it at its own scripts cannot affect the next one.
  void SetUp() override { UbicacionScripts::EstablecerCarpeta(QString()); }
  void TearDown() override { UbicacionScripts::EstablecerCarpeta(QString()); }

  // Used as a prefix: file names are appended to it directly, so the returned path has to end in a
  // separator.
  QString rutaDatos() const { return FileTool().Ruta_ArchivoDeDatos(0, true, kCompania, kProducto); }
  QString archivo() const { return rutaDatos() + QStringLiteral("Conexiones.dat"); }

  // The folder is made first because QFile creates files but not directories. A failed assertion
  // here leaves only this helper, not the calling test.
  void escribirArchivo(const QByteArray& contenido) {
    QDir().mkpath(rutaDatos());
    QFile f(archivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
  }
  // A file of connections with the given ids, each named "C<id>".
  void escribirIds(const QList<int>& ids) {
    // The declared quantity is 9 whatever ids follow, so the tests that read these files also show
    // that the number loaded comes from the elements and not from this attribute.
    QByteArray x = "<?xml version=\"1.0\"?>\n<Conexiones version=\"1.1\" cantidad=\"9\">\n";
    // Elements are written in the order given, not sorted. Id 2 gives Nombre "C2", Server "s2",
    // Catalogo "cat2" and the flag "1"; the other ids get the flag "true", which lets a test tell
    // the two spellings apart.
    for (int id : ids)
      x += QStringLiteral("<conexion id=\"%1\" Nombre=\"C%1\" CadenaConexion=\"Provider=QMYSQL;Server=s%1\" "
                          "Catalogo=\"cat%1\" OptimizarConexionRemota=\"%2\"/>\n")
               .arg(id)
               .arg(id == 2 ? QStringLiteral("1") : QStringLiteral("true"))
               .toUtf8();
    x += "</Conexiones>\n";
    escribirArchivo(x);
  }
  // A file that cannot be opened reads as empty, so a missing file and an empty one look the same
  // to the caller.
  QByteArray contenido() const {
    QFile f(archivo());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The defaults ask as an ordinary start does: attended and with no forced position. The call
  // fills the fields by reference and its return value becomes ok.
  Resultado pedir(clsZelDBCnxManager& m, bool web = false, int obligar = -1) {
    Resultado r;
    r.ok = m.ConexionActual(r.nombre, r.cadena, r.catalogo, r.remota, web, obligar, r.puntero);
    return r;
  }

  MensajesGuionados mensajes;
};

TEST_F(Conexiones, FirstStartOffersTheServerAndNoGivesTheEmbeddedDatabaseWithItsProgress) {
  VentanaProgresoGuionada progreso;
  clsZelDBCnxManager m;
  m.DatosCompania(kCompania, kProducto);
  // Naming the company and product is enough to write the connections file; the database itself
  // waits until a connection is asked for.
  ASSERT_TRUE(QFileInfo::exists(archivo()));
  mensajes.responder(vb::No);
  const Resultado r = pedir(m);
  ASSERT_TRUE(r.ok);
  // One question, before anything is made: join a server or work alone.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().estilo & vb::YesNo);
  EXPECT_TRUE(mensajes.ultima().texto.contains(CadenasDBCnxManager::TextoRecurso(63721)));
  // The person sees the creation from its first step to its end.
  EXPECT_EQ(progreso.creadas, 1);
  EXPECT_GT(progreso.pasos, 0);
  EXPECT_EQ(progreso.vivas, 0) << "the window goes with the creation";
  EXPECT_EQ(r.puntero, 1);
  EXPECT_EQ(r.nombre, QStringLiteral("(Predeterminado)"));
  const CadenaConexion c = CadenaConexion::leer(r.cadena);
  EXPECT_EQ(c.proveedor(), QStringLiteral("QSQLITE"));
  const QString base = c.valor(QStringLiteral("Data Source"));
  EXPECT_EQ(base, rutaDatos() + QStringLiteral("Velmora.db"));

  // The database is there, built from the scripts, ready to open.
  ASSERT_TRUE(QFileInfo::exists(base));
  EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral(".nuevo")));
  {
    // The inner block destroys the query and the handle before removeDatabase, since Qt complains
    // when a connection is removed while still in use. The explicit name keeps it apart from the
    // default connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prueba_inicio"));
    db.setDatabaseName(base);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ValorLargo FROM Valores WHERE idVariable = 'DBVERSION'")));
    EXPECT_TRUE(q.next());
  }
  QSqlDatabase::removeDatabase(QStringLiteral("prueba_inicio"));

  // The next start reads the same connection from the file, asking nothing.
  clsZelDBCnxManager otra;
  otra.DatosCompania(kCompania, kProducto);
  EXPECT_FALSE(EstadoDBCnxManager::actual().Conexiones.PrimerInicio);
  // The message and creation counts below are running totals for the whole test, so values still
  // at 1 mean that this second start added nothing.
  EXPECT_EQ(pedir(otra).cadena, r.cadena);
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(progreso.creadas, 1);
}

// "Yes" opens the wizard before this computer gets a database (or a
// company) of its own; a wizard closed without a connection asks again.
TEST_F(Conexiones, FirstStartJoiningAServerUsesTheWizardsConnectionAndMakesNothing) {
  // The first showing ends without a connection and the second one saves one, which drives both
  // the repeated question and the successful way out.
  struct AsistenteQueUne : IAsistenteConexion {
    int veces = 0;
    QList<int> entornos;  // where each showing of the wizard starts
    bool Mostrar() override {
      entornos << RespuestasAsistente::actual().EntornoPropuesto;
      if (++veces == 1) return false;
      auto& lista = EstadoDBCnxManager::actual().Conexiones;
      typeConexion c;
      c.Nombre = QStringLiteral("Tienda");
      c.CadenaConexion = QStringLiteral("Provider=QMYSQL;Server=caja1;Database=tienda;User ID=caja;Password=x");
      c.Catalogo = QStringLiteral("tienda");
      // Replaces the whole list, so the joined server becomes the first and only connection.
      lista.Lista = {c};
      lista.ConexionesModificadas = true;
      return lista.GuardarConexiones();
    }
  } asistente;
  InstalacionTemporal<IAsistenteConexion> instalado(asistente);
  clsZelDBCnxManager m;
  m.DatosCompania(kCompania, kProducto);
  // One answer for each time the question comes up: Yes, the wizard returns false, the question is
  // asked again, Yes, and the wizard saves its connection.
  mensajes.responder(vb::Yes).responder(vb::Yes);
  const Resultado r = pedir(m);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(asistente.veces, 2);
  // The wizard starts where the answer pointed, an additional workstation;
  // later showings of it start as usual again.
  EXPECT_EQ(asistente.entornos, (QList<int>{RespuestasAsistente::kEstacion, RespuestasAsistente::kEstacion}));
  EXPECT_EQ(RespuestasAsistente::actual().EntornoPropuesto, RespuestasAsistente::kEmbebida);
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(CadenaConexion::leer(r.cadena).valor(QStringLiteral("Server")), QStringLiteral("caja1"));
  EXPECT_FALSE(QFileInfo::exists(rutaDatos() + QStringLiteral("Velmora.db")));
  // Unattended runs are never asked.
  ServicioMensajes::establecerDesatendido(true);
  // Without the file this is a first start again, so the unchanged message and wizard counts are
  // due to the unattended mode and not to a connection already saved.
  QFile::remove(archivo());
  clsZelDBCnxManager lote;
  lote.DatosCompania(kCompania, kProducto);
  EXPECT_TRUE(pedir(lote).ok);
  // The mode is set through a static call and would carry over to later tests. The check before it
  // is an EXPECT, which does not leave the test, so this line is still reached when that check
  // fails.
  ServicioMensajes::establecerDesatendido(false);
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(asistente.veces, 2);
}

TEST_F(Conexiones, AFailedFirstCreationIsReportedAndLeavesNoDatabaseBehind) {
  QTemporaryDir scripts;
  QFile f(scripts.filePath(QStringLiteral("schema.cm")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The first batch succeeds and the second fails because the table already exists, so the
  // creation breaks off halfway, with something already built to clean up.
  f.write("CREATE TABLE Valores (idVariable NVARCHAR(50))\nGO\nCREATE TABLE Valores (x INT)\nGO\n");
  f.close();
  UbicacionScripts::EstablecerCarpeta(scripts.path());
  clsZelDBCnxManager m;
  m.DatosCompania(kCompania, kProducto);
  mensajes.responder(vb::No);
  EXPECT_FALSE(pedir(m).ok);
  // The list holds reports as well as questions: first the choice between server and working
  // alone, then the error.
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("No se pudo crear la base de datos inicial")));
  EXPECT_FALSE(QFileInfo::exists(rutaDatos() + QStringLiteral("Velmora.db")));
  EXPECT_FALSE(QFileInfo::exists(rutaDatos() + QStringLiteral("Velmora.db.nuevo")));

  // Once the scripts are right, the next start creates it.
  UbicacionScripts::EstablecerCarpeta(QString());
  // The same manager is asked again without reloading, so the earlier failure must not leave it in
  // a state that blocks a new attempt.
  EXPECT_TRUE(pedir(m).ok);
  EXPECT_TRUE(QFileInfo::exists(rutaDatos() + QStringLiteral("Velmora.db")));
}

TEST_F(Conexiones, ATemplateThatPreparesAServerLeavesTheFirstConnectionToTheWizard) {
  const QString rutaDB = FileTool().Ruta_ArchivoDeDatos(0, true, kCompania, QStringLiteral("DB")) +
                         QStringLiteral("VelmoraSystems/");
  QDir().mkpath(rutaDB);
  QFile f(rutaDB + QStringLiteral("PlantillaConexiones.xml"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The template has to be in place before DatosCompania runs, because that call would otherwise
  // write the connections file, as an ordinary first start does.
  f.write("<P><Opciones><EstacionDeTrabajo><Activo>1</Activo></EstacionDeTrabajo></Opciones></P>");
  f.close();
  clsZelDBCnxManager m;
  m.DatosCompania(kCompania, kProducto);
  EXPECT_FALSE(pedir(m).ok);
  EXPECT_FALSE(QFileInfo::exists(archivo()));
}

TEST_F(Conexiones, ReadsIdsInTurnUpToTheFirstGapAndAtMostFive) {
  struct Caso {
    QList<int> ids;
    int esperadas;
  };
  // With 1, 2, 4 reading stops at the missing 3 and gives two; six ids are cut to five; 2, 1 gives
  // both in id order, whatever their order in the file; 2, 3 gives none because there is no 1.
  const Caso casos[] = {{{1, 2, 4}, 2}, {{1, 2, 3, 4, 5, 6}, 5}, {{2, 1}, 2}, {{2, 3}, 0}};
  for (const auto& c : casos) {
    escribirIds(c.ids);
    clsZelDBCnxManager m;
    m.DatosCompania(kCompania, kProducto);
    const auto& lista = EstadoDBCnxManager::actual().Conexiones;
    // Fatal on purpose: the checks below index the list and would run past its end if the count
    // were lower.
    ASSERT_EQ(lista.CantidadConexiones(), c.esperadas);
    for (int i = 0; i < c.esperadas; ++i) EXPECT_EQ(lista.Lista[i].Nombre, QStringLiteral("C%1").arg(i + 1));
    if (c.esperadas >= 2) {
      EXPECT_FALSE(lista.Lista[0].OptimizarConexionRemota);  // "true" is not "1"
      EXPECT_TRUE(lista.Lista[1].OptimizarConexionRemota);
    }
  }
}

TEST_F(Conexiones, AmongSeveralTheForcedPositionOrTheChooserDecides) {
  escribirIds({1, 2});
  clsZelDBCnxManager m;
  m.DatosCompania(kCompania, kProducto);
  {
    SelectorGuionado selector(2);
    // The unattended transmission modes take the first, whatever is forced.
    Resultado r = pedir(m, true, 2);
    EXPECT_EQ(r.puntero, 1);
    EXPECT_EQ(r.catalogo, QStringLiteral("cat1"));
    r = pedir(m, false, 2);
    EXPECT_EQ(r.puntero, 2);
    EXPECT_TRUE(r.remota);
    EXPECT_EQ(selector.llamadas, 0);
    // A position that does not exist opens the chooser.
    r = pedir(m, false, 7);
    EXPECT_EQ(selector.llamadas, 1);
    EXPECT_EQ(selector.vistos, (QStringList{QStringLiteral("C1"), QStringLiteral("C2")}));
    EXPECT_EQ(selector.preseleccionada, 1);
    EXPECT_EQ(r.puntero, 2);
    EXPECT_EQ(CadenaConexion::leer(r.cadena).valor(QStringLiteral("Server")), QStringLiteral("s2"));
  }
  // Reloading after the file went away leaves nothing to hand out.
  QFile::remove(archivo());
  QFile::remove(rutaDatos() + QStringLiteral("Velmora.db"));
  EstadoDBCnxManager::actual().Conexiones.Lista.clear();
  // A well-formed file with no connection elements, so the reload succeeds in reading it but ends
  // with an empty list.
  escribirArchivo("<?xml version=\"1.0\"?><Conexiones version=\"1.1\" cantidad=\"0\"/>");
  m.vCargarConfiguracionConexion();
  Resultado vacio;
  // An arbitrary mark that shows a failed call leaves the caller's position untouched. The helper
  // is bypassed here because it starts from its own fresh result.
  vacio.puntero = 42;
  vacio.ok = m.ConexionActual(vacio.nombre, vacio.cadena, vacio.catalogo, vacio.remota, false, -1, vacio.puntero);
  EXPECT_FALSE(vacio.ok);
  EXPECT_EQ(vacio.puntero, 42);
}

TEST_F(Conexiones, TheChooserWindowAnswersTheSelectionEvenWhenClosed) {
  frmSeleccionarConexion f;
  f.LlenarListaConexiones({QStringLiteral("Tienda"), QStringLiteral("Almacén")});
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Bienvenido a Velmora Systems"));
  EXPECT_EQ(f.Seleccion(), 1);
  // exec() blocks in its own event loop, so the action is queued beforehand and runs once that
  // loop starts. Rows count from 0 and the selection from 1, so row 1 is read back as 2, although
  // the window is closed rather than accepted.
  QTimer::singleShot(0, &f, [&f] {
    f.liConexiones()->setCurrentRow(1);
    f.close();
  });
  f.exec();
  EXPECT_EQ(f.Seleccion(), 2);
  EXPECT_FALSE(f.isVisible());
}

TEST_F(Conexiones, PasswordsAreSealedInTheFileAndOpenAgainOnReading) {
  clsZelDBCnxManager m;
  m.DatosCompania(kCompania, kProducto);
  auto& lista = EstadoDBCnxManager::actual().Conexiones;
  CadenaConexion c;
  c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
  c.establecer(QStringLiteral("Server"), QStringLiteral("db1"));
  c.establecer(QStringLiteral("User ID"), QStringLiteral("caja"));
  // The semicolon and the quote have a meaning in a connection string, so getting this value back
  // intact checks the quoting as well as the sealing.
  c.establecer(QStringLiteral("Password"), QStringLiteral("Cl4ve;Secreta\""));
  typeConexion t;
  t.Nombre = QStringLiteral("Servidor");
  t.CadenaConexion = c.texto();
  t.Catalogo = QStringLiteral("velmora");
  // Added after the default connection that the first start put in the list, hence two in the file
  // and position 2 when it is asked for.
  lista.Lista.append(t);
  lista.ConexionesModificadas = true;
  ASSERT_TRUE(lista.GuardarConexiones());
  const QByteArray texto = contenido();
  // Searches only for the part before the semicolon, so escaping of the later characters cannot
  // hide a password written in clear.
  EXPECT_FALSE(texto.contains("Cl4ve")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("db1"));
  EXPECT_TRUE(texto.contains("cantidad=\"2\""));

  // Loads the list again from the file. The reference stays usable because the shared state is the
  // same object, so the password checked next has been through the file.
  m.DatosCompania(kCompania, kProducto);
  ASSERT_EQ(lista.CantidadConexiones(), 2);
  const Resultado r = pedir(m, false, 2);
  EXPECT_EQ(CadenaConexion::leer(r.cadena).valor(QStringLiteral("Password")), QStringLiteral("Cl4ve;Secreta\""));
}

TEST_F(Conexiones, ADamagedOrEntityBearingFileIsReportedAndKeptAsItIs) {
  // In turn: a file cut off inside an element, an entity that refers to an external file, and an
  // internal entity that is declared but never used. The last shows that the declaration alone is
  // enough for the file to be refused.
  const QByteArray casos[] = {
      "<?xml version=\"1.0\"?><Conexiones><conexion id=\"1\" Nombre=\"x\"",
      "<?xml version=\"1.0\"?>\n<!DOCTYPE Conexiones [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n"
      "<Conexiones><conexion id=\"1\" Nombre=\"&x;\" CadenaConexion=\"Provider=QSQLITE;Data Source=/tmp/a\"/>"
      "</Conexiones>",
      "<?xml version=\"1.0\"?>\n<!DOCTYPE Conexiones [<!ENTITY x \"y\">]>\n<Conexiones/>",
  };
  for (const QByteArray& c : casos) {
    escribirArchivo(c);
    // The messages object lives through the whole loop, so it is emptied to count one report per
    // case.
    mensajes.limpiar();
    clsZelDBCnxManager m;
    m.DatosCompania(kCompania, kProducto);
    EXPECT_TRUE(EstadoDBCnxManager::actual().Conexiones.ArchivoDanado) << c.toStdString();
    ASSERT_EQ(mensajes.preguntas().size(), 1u) << c.toStdString();
    EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("Conexiones.dat")));
    EXPECT_FALSE(pedir(m).ok);
    // Compared byte for byte after a connection was asked for as well, so neither loading nor
    // asking may rewrite the file.
    EXPECT_EQ(contenido(), c);
    EXPECT_FALSE(QFileInfo::exists(rutaDatos() + QStringLiteral("Velmora.db")));
  }
}

TEST_F(Conexiones, WithoutNamesNothingIsLoadedAndMissingFeaturesSaySo) {
  struct AsistenteGuionado : IAsistenteConexion {
    // The comma operator counts the showing and then returns true.
    bool Mostrar() override { return ++veces, true; }
    int veces = 0;
  } asistente;
  InstalacionTemporal<IAsistenteConexion> instalado(asistente);
  clsZelDBCnxManager m;
  // An empty product name stops the loading without any message, and the wizard is not shown even
  // though one is installed.
  m.DatosCompania(kCompania, QString());
  EXPECT_FALSE(pedir(m).ok);
  EXPECT_FALSE(m.FormMostrarAsistente());
  EXPECT_EQ(asistente.veces, 0);
  EXPECT_TRUE(mensajes.preguntas().empty());
  m.DatosCompania(kCompania, kProducto);
  EXPECT_FALSE(m.vCargarConfiguracionConexion());
  EXPECT_TRUE(m.FormMostrarAsistente());
  EXPECT_EQ(asistente.veces, 1);
  EXPECT_TRUE(mensajes.preguntas().empty());
  // The first start's embedded database is not made yet: the upgrade has
  // nothing to do there, says nothing and makes no empty file.
  EXPECT_TRUE(m.ActualizarDB());
  EXPECT_TRUE(mensajes.preguntas().empty());
  const auto& lista = EstadoDBCnxManager::actual().Conexiones;
  // The path is known before the file exists. An empty path would make the next check pass without
  // proving anything, so it is ruled out first.
  ASSERT_FALSE(lista.RutaBaseEmbebida.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(lista.RutaBaseEmbebida));
  EXPECT_FALSE(m.RespaldoAutomatico(QString()));
}

TEST_F(Conexiones, ASaveThatCannotBeWrittenIsReportedAndStaysPending) {
  clsZelDBCnxManager m;
  m.DatosCompania(kCompania, kProducto);
  auto& lista = EstadoDBCnxManager::actual().Conexiones;
  // The folders in this path do not exist, so the file cannot be opened for writing.
  lista.ArchivoConexiones = entorno.ruta(QStringLiteral("no/existe/Conexiones.dat"));
  lista.ConexionesModificadas = true;
  EXPECT_FALSE(lista.GuardarConexiones());
  // The mark stays up after the failure, so the list still counts as unsaved and the change is not
  // taken for written.
  EXPECT_TRUE(lista.ConexionesModificadas);
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("Error al intentar guardar archivo de conexiones")));
}
