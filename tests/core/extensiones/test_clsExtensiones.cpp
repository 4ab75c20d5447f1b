// The extension loader: which rows it reads, how a module is found and
// created by name from the extension folder, what a broken one does to the
// start-up, and the life of module objects through menu passes and
// commands. The modules are the test plugins built beside this program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "EjecutorGrabado.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "errores/ErrorVB.h"
#include "eventos/RegistroEventosEnMemoria.h"
#include "extensiones/CargadorExtensiones.h"
#include "extensiones/clsExtensiones.h"

namespace {

// The macro must expand to a string literal, since QStringLiteral accepts nothing else. The build
// supplies it.
const QString kCarpeta = QStringLiteral(VELMORA_MODULOS_PRUEBA);

// The root object of a test plugin: its dynamic properties steer the module
// and record what happened to it.
QObject* raiz(const QString& nombre) {
  // The loader's own lookup gives the path, so the tests reach the very file the loader would
  // open. An empty path means there is no such file.
  const QString ruta = CargadorExtensiones(kCarpeta).RutaArchivo(nombre);
  if (ruta.isEmpty()) return nullptr;
  // Destroying a QPluginLoader does not unload the library, and loaders on the same file share one
  // root object. So the returned pointer stays valid after this function, and the properties set
  // here are the ones the module sees.
  QPluginLoader cargador(ruta);
  return cargador.instance();
}

QStringList bitacora(const QString& nombre) {
  QObject* r = raiz(nombre);
  // The marker keeps a plugin that is not there apart from one that has recorded nothing, which
  // gives an empty list.
  return r ? r->property("bitacora").toStringList() : QStringList{QStringLiteral("sin plugin")};
}

void reiniciar(const QString& nombre) {
  QObject* r = raiz(nombre);
  ASSERT_NE(r, nullptr) << nombre.toStdString() << " is not built in " << kCarpeta.toStdString();
  // Setting a dynamic property to an invalid QVariant removes it, so the record and the switches
  // both go. dynamicPropertyNames returns a list of its own, so removing properties while walking
  // it does no harm.
  for (const QByteArray& p : r->dynamicPropertyNames()) r->setProperty(p.constData(), QVariant());
}

// One row of the Extensiones table. activo comes last and defaults to true, so most rows can be
// written with three values.
struct Fila {
  QString codigo;
  QString objeto;
  QString descripcion;
  bool activo = true;
};

// The complete expected message, compared for equality. Any change of wording or line breaks in
// the loader has to be repeated here.
QString textoNoCargado(const QString& descripcion) {
  return QStringLiteral("No se puede cargar el siguiente módulo:\n") + descripcion +
         QStringLiteral("\n\nVelmora se iniciará sin este módulo.\n"
                        "Favor consulte al personal técnico para más detalles.");
}

class PruebaExtensiones : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from the base, so it has to be
    // checked before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    // The root objects outlive a test because the libraries stay loaded. Without this, the
    // switches and the record of one test would leak into the next.
    for (const char* n : {"ModuloPrueba", "ModuloResidente"}) {
      reiniciar(QLatin1String(n));
      if (HasFatalFailure()) return;
    }
  }

  // The statement is prepared once and run for each row. Values are bound by position, so their
  // order must follow the column list.
  void filas(const std::vector<Fila>& filas) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(QStringLiteral(
        "INSERT INTO Extensiones (idExtension, NombreObjeto, Descripcion, Activo) VALUES (?, ?, ?, ?)")));
    for (const Fila& f : filas) {
      q.addBindValue(f.codigo);
      q.addBindValue(f.objeto);
      q.addBindValue(f.descripcion);
      q.addBindValue(f.activo ? 1 : 0);
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
  }

  // Construction does the start-up work: it reads the active rows and tries to create each module.
  // Rows and plugin properties therefore have to be in place before this call.
  std::unique_ptr<clsExtensiones> cargar(const QString& carpeta = kCarpeta) {
    return std::make_unique<clsExtensiones>(db_, QStringLiteral("Velmora"), carpeta);
  }

  // Does not check for a missing plugin; it relies on SetUp having found both test modules.
  static void poner(const char* modulo, const char* propiedad, const QVariant& valor) {
    raiz(QLatin1String(modulo))->setProperty(propiedad, valor);
  }

  MensajesGuionados mensajes_;
  RegistroEventosEnMemoria eventos_;
  EjecutorGrabado ejecutor_;  // a database error never opens its file for real
};

// The query and the reading of the rows, on each engine.
class LecturaExtensiones : public PruebaExtensiones {};
VELMORA_EN_CADA_MOTOR(LecturaExtensiones);

TEST_P(LecturaExtensiones, SinFilasActivasTodoEstaListoYLosPasesNoHacenNada) {
  // The inactive row names a module that does not exist. If the loader tried it, a warning and a
  // log entry would appear and the last two checks would fail.
  filas({{QStringLiteral("INACT"), QStringLiteral("NoExiste"), QStringLiteral("Inactivo"), false}});
  auto ext = cargar();
  EXPECT_TRUE(ext->ModulosOK());
  EXPECT_FALSE(ext->HayModulos());
  EXPECT_TRUE(ext->DefinicionesModulos().empty());
  ext->CargarMenu();
  ext->CargarToolBar();
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_TRUE(eventos_.entradas().empty());
}

TEST_P(LecturaExtensiones, SoloLasFilasActivasSeCreanEnElOrdenLeido) {
  // The middle row is inactive and could not be loaded either. The two definitions left must keep
  // their order, with C3 moving up to position 1.
  filas({{QStringLiteral("A1"), QStringLiteral("ModuloPrueba"), QStringLiteral("Módulo de prueba")},
         {QStringLiteral("B2"), QStringLiteral("NoExiste"), QStringLiteral("Apagado"), false},
         {QStringLiteral("C3"), QStringLiteral("ModuloResidente"), QStringLiteral("Residente")}});
  auto ext = cargar();
  EXPECT_TRUE(ext->ModulosOK());
  EXPECT_TRUE(ext->HayModulos());
  ASSERT_EQ(ext->DefinicionesModulos().size(), 2U);
  EXPECT_EQ(ext->DefinicionesModulos()[0].CodigoObjeto, QStringLiteral("A1"));
  EXPECT_EQ(ext->DefinicionesModulos()[0].Descripcion, QStringLiteral("Módulo de prueba"));
  EXPECT_EQ(ext->DefinicionesModulos()[1].NombreObjeto, QStringLiteral("ModuloResidente"));
  // The probe creates without activating; only the module that asks to
  // stay is still alive.
  EXPECT_EQ(bitacora(QStringLiteral("ModuloPrueba")), (QStringList{"crear", "liberar"}));
  EXPECT_EQ(bitacora(QStringLiteral("ModuloResidente")), (QStringList{"crear"}));
  // EnColeccion tells whether the loader is holding a live object: false for the module already
  // released, true for the resident one.
  EXPECT_FALSE(ext->DefinicionesModulos()[0].EnColeccion);
  EXPECT_TRUE(ext->DefinicionesModulos()[1].EnColeccion);
  // Destroying the loader must release what it still holds, which shows up as the resident's
  // "liberar".
  ext.reset();
  EXPECT_EQ(bitacora(QStringLiteral("ModuloResidente")), (QStringList{"crear", "liberar"}));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(LecturaExtensiones, SinLaTablaNadaEstaListoYElLectorNoAvisaPorSuCuenta) {
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE Extensiones")));
  auto ext = cargar();
  // A failed query makes ModulosOK false, whereas a single broken module leaves it true.
  EXPECT_FALSE(ext->ModulosOK());
  // The database layer may show a message of its own about the failed query, so the list need not
  // be empty. What is ruled out is a second warning about modules.
  for (const auto& p : mensajes_.preguntas())
    EXPECT_FALSE(p.texto.contains(QStringLiteral("módulo"))) << p.texto.toStdString();
}

// Everything else does not depend on the engine.
class CargaExtensiones : public PruebaExtensiones {};
// These tests exercise loading and object lifetime rather than SQL, so one engine is enough.
INSTANTIATE_TEST_SUITE_P(SoloSQLite, CargaExtensiones, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());

TEST_P(CargaExtensiones, CadaModuloDefectuosoSeAvisaSeRegistraYSeDejaFueraSinDetenerElInicio) {
  // One row of the table and what becomes of it. listo says whether it should count as ready; when
  // it is false, razon must appear in the event log.
  struct Caso {
    const char* nombre;
    QString codigo;
    QString objeto;
    const char* control;  // property of ModuloPrueba's root to switch on, or nullptr
    bool listo;
    QString razon;  // part of the event-log entry
  };
  // A path that leads back into the same folder. The expected reason is an invalid name, not a
  // missing file, which shows that the name is refused before any file is looked for.
  const QString conRuta = QStringLiteral("../") + QDir(kCarpeta).dirName() + QStringLiteral("/libModuloPrueba");
  // The code VELMORA stands for the program itself, so its row counts as ready even though
  // NoExiste has no file. The match is exact: "velmora" is treated as an ordinary module and
  // fails.
  const std::vector<Caso> casos = {
      {"good plugin", "M", "ModuloPrueba", nullptr, true, {}},
      {"the program itself", "VELMORA", "NoExiste", nullptr, true, {}},
      {"the program's code in other letter case is a module", "velmora", "NoExiste", nullptr, false,
       "no se encuentra libNoExiste.so"},
      {"missing file", "M", "NoExiste", nullptr, false, "no se encuentra libNoExiste.so"},
      {"not a plugin", "M", "NoEsPlugin", nullptr, false, "no es una extensión válida"},
      {"another interface", "M", "OtraInterfaz", nullptr, false, "no ofrece la interfaz de módulos"},
      {"class unknown to the plugin", "M", "ModuloPrueba", "devolverNulo", false,
       "no tiene la clase ModuloPrueba.Modulo"},
      {"creation fails", "M", "ModuloPrueba", "fallarCreacion", false, "falta la base de datos del módulo"},
      {"relative path", "M", "../x", nullptr, false, "no es válido"},
      {"path to a real plugin", "M", conRuta, nullptr, false, "no es válido"},
      {"sub-folder", "M", "a/b", nullptr, false, "no es válido"},
      {"absolute path", "M", "/tmp/ModuloPrueba", nullptr, false, "no es válido"},
      {"file name with suffix", "M", "ModuloPrueba.so", nullptr, false, "no es válido"},
      {"empty name", "M", "", nullptr, false, "no es válido"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QSqlQuery(db()).exec(QStringLiteral("DELETE FROM Extensiones"));
    // Has to come before the switch is set, because it removes all dynamic properties, switches
    // included.
    reiniciar(QStringLiteral("ModuloPrueba"));
    if (c.control) poner("ModuloPrueba", c.control, true);
    mensajes_.limpiar();
    eventos_.limpiar();
    filas({{c.codigo, c.objeto, QStringLiteral("Facturación electrónica")}});
    auto ext = cargar();
    // True in every case, even when the module is broken: a bad module is left out but does not
    // count as a failed start. HayModulos is what changes.
    EXPECT_TRUE(ext->ModulosOK());
    EXPECT_EQ(ext->HayModulos(), c.listo);
    if (c.listo) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
      EXPECT_TRUE(eventos_.entradas().empty());
      continue;
    }
    ASSERT_EQ(mensajes_.preguntas().size(), 1U);
    EXPECT_EQ(mensajes_.ultima().texto, textoNoCargado(QStringLiteral("Facturación electrónica")));
    EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Velmora"));
    // The mask keeps the icon part of the message style, so the check does not depend on which
    // buttons are shown.
    EXPECT_EQ(mensajes_.ultima().estilo & 0x70, vb::Exclamation);
    ASSERT_EQ(eventos_.entradas().size(), 1U);
    EXPECT_EQ(eventos_.entradas()[0].tipo, EntradaEvento::Error);
    ASSERT_EQ(eventos_.entradas()[0].textos.size(), 1);
    // The technical reason goes to the event log, while the message on screen stays general. Only
    // part of the entry is compared, so the text around it may vary.
    EXPECT_TRUE(eventos_.entradas()[0].textos[0].contains(c.razon)) << eventos_.entradas()[0].textos[0].toStdString();
    EXPECT_TRUE(ext->DefinicionesModulos().empty()) << "a module that did not load is not offered later";
  }
}

TEST_P(CargaExtensiones, UnArchivoQueNoEsBibliotecaSeRechazaAlCargar) {
  QTemporaryDir carpeta;
  // The name follows the lib<name>.so pattern, so the row passes the name check and the file is
  // found. Only the attempt to load it can fail.
  QFile basura(carpeta.filePath(QStringLiteral("libBasura.so")));
  ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
  basura.write("esto no es una biblioteca");
  // Closing flushes the text to disk before the loader opens the file.
  basura.close();
  filas({{QStringLiteral("B"), QStringLiteral("Basura"), QStringLiteral("Basura")}});
  auto ext = cargar(carpeta.path());
  EXPECT_TRUE(ext->ModulosOK());
  EXPECT_FALSE(ext->HayModulos());
  ASSERT_EQ(eventos_.entradas().size(), 1U);
  EXPECT_TRUE(eventos_.entradas()[0].textos[0].contains(QStringLiteral("no es una extensión válida")));
}

TEST_P(CargaExtensiones, UnModuloQueNoCargaSeDejaFueraYLosSiguientesSeRevisan) {
  // The broken row sits between two good ones, so the test shows both that the earlier module is
  // kept and that the later one is still tried.
  filas({{QStringLiteral("A1"), QStringLiteral("ModuloResidente"), QStringLiteral("Residente")},
         {QStringLiteral("B2"), QStringLiteral("NoExiste"), QStringLiteral("Fidelidad de clientes")},
         {QStringLiteral("C3"), QStringLiteral("ModuloPrueba"), QStringLiteral("Prueba")}});
  auto ext = cargar();
  EXPECT_TRUE(ext->ModulosOK());
  ASSERT_EQ(mensajes_.preguntas().size(), 1U);
  EXPECT_EQ(mensajes_.ultima().texto, textoNoCargado(QStringLiteral("Fidelidad de clientes")));
  EXPECT_EQ(bitacora(QStringLiteral("ModuloResidente")), (QStringList{"crear"})) << "kept: it asks to stay";
  EXPECT_EQ(bitacora(QStringLiteral("ModuloPrueba")), (QStringList{"crear", "liberar"}))
      << "rows after the broken one are still tried";
  // The failed row leaves no gap: C3, third in the table, is now at position 1.
  ASSERT_EQ(ext->DefinicionesModulos().size(), 2U);
  EXPECT_EQ(ext->DefinicionesModulos()[0].CodigoObjeto, QStringLiteral("A1"));
  EXPECT_EQ(ext->DefinicionesModulos()[1].CodigoObjeto, QStringLiteral("C3"));
  ext.reset();
  EXPECT_EQ(bitacora(QStringLiteral("ModuloResidente")), (QStringList{"crear", "liberar"}));
}

TEST_P(CargaExtensiones, UnModuloQueNoSeQuedaSeLiberaTrasElMenuYSeCreaDeNuevoParaElComando) {
  filas({{QStringLiteral("P"), QStringLiteral("ModuloPrueba"), QStringLiteral("Prueba")}});
  // Set before loading, which is harmless: the start-up probe creates and releases the object
  // without asking for its menu.
  poner("ModuloPrueba", "tieneMenu", true);
  poner("ModuloPrueba", "resultado", 42);
  auto ext = cargar();
  ASSERT_TRUE(ext->ModulosOK());
  // The first two entries come from the probe at start-up. The menu pass adds the other four,
  // since the module was released and must be created and activated again. That makes six, which
  // is why the next check starts at 6.
  ext->CargarMenu();
  EXPECT_EQ(bitacora(QStringLiteral("ModuloPrueba")),
            (QStringList{"crear", "liberar", "crear", "activar", "menu", "liberar"}));
  // The lower-case "p" finds the module stored as "P". The second call leaves out the last
  // argument and must give the same result.
  EXPECT_EQ(ext->ComandoModulo(QStringLiteral("p"), QStringLiteral("mnu"), QStringLiteral("7"), 4), QVariant(42));
  EXPECT_EQ(ext->ComandoModulo(QStringLiteral("P"), QStringLiteral("mnu"), QStringLiteral("8")), QVariant(42));
  EXPECT_EQ(bitacora(QStringLiteral("ModuloPrueba")).mid(6),
            (QStringList{"crear", "activar", "comando mnu/7", "activar", "comando mnu/8"}))
      << "alive after a command, activated again for the next";
  ext->CargarToolBar();  // no buttons: activated, not asked, released
  // Six entries from before plus the five from the two commands give 11, so this sees what the
  // toolbar pass added. There is no "crear", because the object was still alive from the last
  // command.
  EXPECT_EQ(bitacora(QStringLiteral("ModuloPrueba")).mid(11), (QStringList{"activar", "liberar"}));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(CargaExtensiones, UnModuloQueSeQuedaViveHastaQueSeLiberaElCargador) {
  filas({{QStringLiteral("R"), QStringLiteral("ModuloResidente"), QStringLiteral("Residente")},
         {QStringLiteral("VELMORA"), QStringLiteral("Velmora"), QStringLiteral("El programa")}});
  // Only the toolbar is switched on. The menu pass therefore leaves just "activar", the toolbar
  // pass "activar" and "barra", and the command a third "activar". The single "crear" shows that
  // one object served them all.
  poner("ModuloResidente", "tieneBarra", true);
  auto ext = cargar();
  ASSERT_TRUE(ext->ModulosOK());
  ext->CargarMenu();
  ext->CargarToolBar();
  ext->ComandoModulo(QStringLiteral("R"), QStringLiteral("tb"), QStringLiteral("1"));
  EXPECT_EQ(bitacora(QStringLiteral("ModuloResidente")),
            (QStringList{"crear", "activar", "activar", "barra", "activar", "comando tb/1"}));
  EXPECT_TRUE(ext->DefinicionesModulos()[0].EnColeccion);
  ext.reset();
  EXPECT_EQ(bitacora(QStringLiteral("ModuloResidente")).last(), QStringLiteral("liberar"));
}

TEST_P(CargaExtensiones, UnComandoDeUnModuloQueNoSePuedeCargarAvisaYNoDevuelveNada) {
  filas({{QStringLiteral("P"), QStringLiteral("ModuloPrueba"), QStringLiteral("Prueba")}});
  auto ext = cargar();
  ASSERT_TRUE(ext->ModulosOK());
  struct Caso {
    const char* nombre;
    QString modulo;
    const char* control;
  };
  // The module loads properly at start-up, and the switch is set afterwards, so creation fails
  // only when the command needs the object.
  for (const Caso& c : std::vector<Caso>{{"unknown code", "NOHAY", nullptr},
                                         {"plugin fails to create it now", "P", "fallarCreacion"}}) {
    SCOPED_TRACE(c.nombre);
    mensajes_.limpiar();
    if (c.control) poner("ModuloPrueba", c.control, true);
    // An invalid QVariant is how a caller sees that no command was run.
    EXPECT_FALSE(ext->ComandoModulo(c.modulo, QStringLiteral("x"), QStringLiteral("y")).isValid());
    ASSERT_EQ(mensajes_.preguntas().size(), 1U);
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se puede ejecutar el comando del módulo ") + c.modulo +
                                            QStringLiteral("\nFavor verifique la correcta instalación del mismo"));
    EXPECT_EQ(mensajes_.ultima().estilo & 0x70, vb::Critical);
  }
  mensajes_.limpiar();
  // The table has no row for VELMORA in this test. The code alone is enough to be passed over,
  // while the unknown code above gives a message.
  EXPECT_FALSE(ext->ComandoModulo(QStringLiteral("VELMORA"), QStringLiteral("x"), QStringLiteral("y")).isValid());
  EXPECT_TRUE(mensajes_.preguntas().empty()) << "the program itself is passed over quietly";
}

TEST_P(CargaExtensiones, ElErrorDeUnModuloTerminaLaOperacionYLlegaAlLlamador) {
  filas({{QStringLiteral("P"), QStringLiteral("ModuloPrueba"), QStringLiteral("Prueba")},
         {QStringLiteral("R"), QStringLiteral("ModuloResidente"), QStringLiteral("Residente")}});
  auto ext = cargar();
  ASSERT_TRUE(ext->ModulosOK());
  // Wiped after the start-up probe, so the records below show the menu pass alone. The resident
  // object stays alive; only its properties are cleared.
  reiniciar(QStringLiteral("ModuloPrueba"));
  reiniciar(QStringLiteral("ModuloResidente"));
  poner("ModuloPrueba", "tieneMenu", true);
  poner("ModuloPrueba", "fallarMenu", true);
  poner("ModuloResidente", "tieneMenu", true);
  try {
    ext->CargarMenu();
    // Reaching this line means that no exception came out. Without it the test would pass even if
    // the loader hid the error.
    ADD_FAILURE() << "the module's error was swallowed";
  } catch (const ErrorVB& e) {
    // The module throws a std::runtime_error and the caller receives an ErrorVB. It keeps the
    // module's text and names the module by its code in fuente.
    EXPECT_TRUE(e.descripcion().contains(QStringLiteral("menú dañado"))) << e.descripcion().toStdString();
    EXPECT_EQ(e.fuente(), QStringLiteral("Extensión P"));
  }
  // Empty, so the resident was not even activated: the error ended the pass at the first module.
  EXPECT_TRUE(bitacora(QStringLiteral("ModuloResidente")).isEmpty()) << "the pass does not go on";

  // An object whose activation fails is not kept.
  ext.reset();  // releases the object the failed pass left alive
  // Must follow the reset above, because destroying the leftover object adds "liberar" to the
  // record and would spoil the exact list checked below.
  reiniciar(QStringLiteral("ModuloPrueba"));
  poner("ModuloPrueba", "fallarActivar", true);
  ext = cargar();
  ASSERT_TRUE(ext->ModulosOK()) << "the start-up probe does not activate";
  EXPECT_THROW(ext->ComandoModulo(QStringLiteral("P"), QStringLiteral("a"), QStringLiteral("b")), ErrorVB);
  // The first pair is the probe. The command then creates the object, its activation throws, and
  // the object is released at once, so EnColeccion stays false.
  EXPECT_EQ(bitacora(QStringLiteral("ModuloPrueba")),
            (QStringList{"crear", "liberar", "crear", "activar", "liberar"}));
  EXPECT_FALSE(ext->DefinicionesModulos()[0].EnColeccion);
}

TEST(NombresExtensiones, SoloUnIdentificadorSimpleNombraUnModulo) {
  struct Caso {
    const char* nombre;
    bool valido;
  };
  // One character over the limit: the first 64 are accepted and all 65 are refused.
  const QString largo(65, QLatin1Char('a'));
  // The accepted names begin with a letter or an underscore and go on with plain letters, digits
  // or underscores. "2Modulo" fails for its leading digit and "Añadido" for a letter outside
  // ASCII. Dots, hyphens, spaces and backslashes are refused too, which keeps paths out of the
  // file name.
  for (const Caso& c : std::vector<Caso>{{"Ventas", true},
                                         {"Zel_Ext2", true},
                                         {"_interno", true},
                                         {"2Modulo", false},
                                         {"a.b", false},
                                         {"a b", false},
                                         {"a-b", false},
                                         {"Añadido", false},
                                         {"..", false},
                                         {"a\\b", false},
                                         {"", false}}) {
    EXPECT_EQ(CargadorExtensiones::NombreValido(QString::fromUtf8(c.nombre)), c.valido) << c.nombre;
  }
  EXPECT_TRUE(CargadorExtensiones::NombreValido(largo.left(64)));
  EXPECT_FALSE(CargadorExtensiones::NombreValido(largo));
}

}  // namespace
