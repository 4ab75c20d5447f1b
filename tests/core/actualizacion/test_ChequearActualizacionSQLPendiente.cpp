// The start-up check for a pending database update script, against the
// program's registry in a temporary environment.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QVariant>
#include <string>

#include "EntornoTemporal.h"
#include "actualizacion/ChequearActualizacionSQLPendiente.h"
#include "actualizacion/IActualizadorBaseDeDatos.h"
#include "clsZelVuzazir.h"

namespace {
// Stands in for the connection manager: records its runs and empties the
// pending value when told the run reached every database.
class ActualizadorGrabado : public IActualizadorBaseDeDatos {
 public:
  explicit ActualizadorGrabado(const clsZelVuzazir& zel) : zel_(zel) {}
  bool ActualizarDB(const QString& archivo, const VersionPrograma& version) override {
    ++corridas;
    ultimoArchivo = archivo;
    ultimaVersion = version;
    if (vaciaPendiente)
      zel_.Registro_SetValor(QString(), ChequearActualizacionSQLPendiente::kValorRegistro, QString(), eCadena);
    return vaciaPendiente;
  }
  bool vaciaPendiente = true;
  int corridas = 0;
  QString ultimoArchivo;
  VersionPrograma ultimaVersion;

 private:
  const clsZelVuzazir& zel_;
};
}  // namespace

class PendienteSQL : public PruebaConEntorno {
 protected:
  void pendiente(const QString& ruta) {
    ASSERT_TRUE(zel.Registro_SetValor(QString(), ChequearActualizacionSQLPendiente::kValorRegistro, ruta, eCadena));
  }
  clsZelVuzazir zel;
  ActualizadorGrabado actualizador{zel};
  QString archivoActualizacion = QStringLiteral("/anterior.sql");
  ChequearActualizacionSQLPendiente chequeo{zel, actualizador, {4, 2, 7}, archivoActualizacion};
};

TEST_F(PendienteSQL, NothingPendingOrUnreadableLetsStartUpGoOn) {
  QString ruta;
  EXPECT_FALSE(chequeo.LeerActualizacionSQLPendiente(ruta));
  EXPECT_TRUE(chequeo.AplicarActualizacionSQLPendiente(QString()));
  pendiente(QStringLiteral("   "));
  EXPECT_FALSE(chequeo.LeerActualizacionSQLPendiente(ruta));
  EXPECT_TRUE(chequeo.AplicarActualizacionSQLPendiente(QStringLiteral("/actualizarlan")));
  EXPECT_EQ(actualizador.corridas, 0);
}

TEST_F(PendienteSQL, PendingScriptRunsAndStartUpGoesOnOnlyWhenCleared) {
  const QString script = entorno.ruta(QStringLiteral("act.sql"));
  {
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  struct Caso {
    bool vacia;
    const char* linea;
    bool sigue;
  };
  const Caso casos[] = {{true, "", true}, {false, "", false}, {true, "/actualizarlan", false}};
  for (const auto& c : casos) {
    pendiente(QStringLiteral("  ") + script + QStringLiteral(" "));
    actualizador.vaciaPendiente = c.vacia;
    actualizador.corridas = 0;
    EXPECT_EQ(chequeo.AplicarActualizacionSQLPendiente(QString::fromUtf8(c.linea)), c.sigue) << c.linea << c.vacia;
    EXPECT_EQ(actualizador.corridas, 1);
    EXPECT_EQ(archivoActualizacion, script);
    EXPECT_EQ(actualizador.ultimoArchivo, script);
    EXPECT_EQ(actualizador.ultimaVersion.Major, 4);
    EXPECT_EQ(actualizador.ultimaVersion.Revision, 7);
  }
}

TEST_F(PendienteSQL, MissingFileStillRunsWithTheCurrentPath) {
  pendiente(entorno.ruta(QStringLiteral("no-existe.sql")));
  actualizador.vaciaPendiente = false;
  EXPECT_FALSE(chequeo.AplicarActualizacionSQLPendiente(QString()));
  EXPECT_EQ(actualizador.corridas, 1);
  EXPECT_EQ(actualizador.ultimoArchivo, QStringLiteral("/anterior.sql"));
}

TEST_F(PendienteSQL, WithoutAConnectionManagerAPendingUpdateStopsStartUp) {
  auto ninguno = IActualizadorBaseDeDatos::NoDisponible();
  QString archivo;
  ChequearActualizacionSQLPendiente sin(zel, *ninguno, {1, 0, 0}, archivo);
  pendiente(QStringLiteral("/x.sql"));
  EXPECT_FALSE(sin.AplicarActualizacionSQLPendiente(QString()));
}

// A program installed over an older one: its scripts end past the block the
// installation last ran everywhere, so their update is left pending once.
TEST_F(PendienteSQL, NewerScriptsAreLeftPendingUntilARunReachesEveryDatabase) {
  const QString carpeta = entorno.ruta(QStringLiteral("db"));
  ASSERT_TRUE(QDir().mkpath(carpeta));
  auto escribir = [&](const char* texto) {
    QFile f(carpeta + QStringLiteral("/updates.cm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
  };
  EXPECT_EQ(ChequearActualizacionSQLPendiente::VersionScripts(carpeta), 0);
  EXPECT_FALSE(chequeo.MarcarScriptsNuevos(carpeta));

  // A large script: its last mark is found in its tail, or, when a long
  // trailing text hides it there, in the whole file.
  const std::string relleno(10000, '-');
  escribir(("/*_____075*/\nGO\n--" + relleno + "\n/*_____076*/\nGO\n").c_str());
  EXPECT_EQ(ChequearActualizacionSQLPendiente::VersionScripts(carpeta), 76);
  escribir(("/*_____075*/\nGO\n/*_____076*/\nGO\n--" + relleno + "\n").c_str());
  EXPECT_EQ(ChequearActualizacionSQLPendiente::VersionScripts(carpeta), 76);

  escribir("SELECT 1\nGO\n/*_____076*/\nGO\n-- /*_____099*/ in a comment is no mark\nSELECT 2\nGO\n/*_____077*/\nGO\n");
  EXPECT_EQ(ChequearActualizacionSQLPendiente::VersionScripts(carpeta), 77);

  // The run fails: still pending, nothing recorded, start-up stops.
  actualizador.vaciaPendiente = false;
  ASSERT_TRUE(chequeo.MarcarScriptsNuevos(carpeta));
  QString ruta;
  ASSERT_TRUE(chequeo.LeerActualizacionSQLPendiente(ruta));
  EXPECT_EQ(ruta, carpeta + QStringLiteral("/updates.cm"));
  EXPECT_FALSE(chequeo.AplicarActualizacionSQLPendiente(QString()));
  QVariant hecha;
  EXPECT_FALSE(zel.Registro_GetValor(QString(), ChequearActualizacionSQLPendiente::kValorVersionScripts, hecha,
                                     eCadena, QString()) &&
               !hecha.toString().isEmpty());

  // The next start, with the update still pending, marks nothing new; the
  // run now reaches every database and the block is recorded.
  actualizador.vaciaPendiente = true;
  EXPECT_FALSE(chequeo.MarcarScriptsNuevos(carpeta));
  EXPECT_TRUE(chequeo.AplicarActualizacionSQLPendiente(QString()));
  ASSERT_TRUE(zel.Registro_GetValor(QString(), ChequearActualizacionSQLPendiente::kValorVersionScripts, hecha,
                                    eCadena, QString()));
  EXPECT_EQ(hecha.toString(), QStringLiteral("77"));

  // Later starts of the same program run nothing; a newer one marks again.
  actualizador.corridas = 0;
  ChequearActualizacionSQLPendiente otra{zel, actualizador, {4, 2, 7}, archivoActualizacion};
  EXPECT_FALSE(otra.MarcarScriptsNuevos(carpeta));
  EXPECT_TRUE(otra.AplicarActualizacionSQLPendiente(QString()));
  EXPECT_EQ(actualizador.corridas, 0);
  escribir("/*_____077*/\nGO\n/*_____078*/\nGO\n");
  EXPECT_TRUE(otra.MarcarScriptsNuevos(carpeta));
  EXPECT_TRUE(otra.AplicarActualizacionSQLPendiente(QString()));
  EXPECT_EQ(actualizador.corridas, 1);
}
