// The checklist for a database server that cannot be reached, with its
// connection test, and the notice for disabled functions.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>

#include <deque>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "actualizacion/IPruebaConexion.h"
#include "actualizacion/PruebaConexionQt.h"
#include "actualizacion/UpdateEngine.h"
#include "actualizacion/UpdateEngineConnectionManager.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"

namespace {
class PruebaGuionada : public IPruebaConexion {
 public:
  bool Probar(const QString& cadena, QString& motivo) override {
    cadenas.push_back(cadena);
    const bool ok = !resultados.empty() && resultados.front();
    if (!resultados.empty()) resultados.pop_front();
    if (!ok) motivo = QStringLiteral("servidor apagado");
    return ok;
  }
  std::deque<bool> resultados;
  QStringList cadenas;
};
}  // namespace

TEST(ProblemaAccesoServidor, ChecklistThenTestUntilItConnectsOrTheUserGivesUp) {
  struct Caso {
    const char* nombre;
    std::vector<int> respuestas;  // checklist first, then one per failed test
    std::deque<bool> pruebas;
    bool conecto;
    int probadas;
    const char* ultimoMensaje;
    int diagnosticos;  // the diagnostics open at the first failed test only
  };
  const QString exito = UpdateEngineConnectionManager::TextoConexionExitosa();
  const Caso casos[] = {
      {"cancelada", {vb::Cancel}, {}, false, 0, "Haga clic en ACEPTAR", 0},
      {"desatendida", {}, {}, false, 0, "Haga clic en ACEPTAR", 0},
      {"conecta", {vb::OK}, {true}, true, 1, "fue exitosa", 0},
      {"reintenta y conecta", {vb::OK, vb::Retry}, {false, true}, true, 2, "fue exitosa", 1},
      {"falla y se rinde", {vb::OK, vb::Cancel}, {false}, false, 1, "servidor apagado", 1},
      {"falla dos veces", {vb::OK, vb::Retry, vb::Cancel}, {false, false}, false, 2, "servidor apagado", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MensajesGuionados mensajes;
    for (int r : c.respuestas) mensajes.responder(r);
    PruebaGuionada prueba;
    prueba.resultados = c.pruebas;
    UpdateEngineConnectionManager gestor(QStringLiteral("Velmora"), prueba);
    QStringList diagnosticadas;
    gestor.EstablecerDiagnostico([&](const QString& cadena) { diagnosticadas << cadena; });
    EXPECT_EQ(gestor.ProblemaAccesoServidor(UpdateEngine::TextoSinAccesoServidor(),
                                            QStringLiteral("Provider=QMYSQL;Server=srv;Password=x")),
              c.conecto);
    EXPECT_EQ(prueba.cadenas.size(), c.probadas);
    EXPECT_EQ(diagnosticadas.size(), c.diagnosticos);
    for (const QString& cadena : diagnosticadas)
      EXPECT_EQ(cadena, QStringLiteral("Provider=QMYSQL;Server=srv;Password=x"));
    for (const QString& cadena : prueba.cadenas) EXPECT_EQ(cadena, QStringLiteral("Provider=QMYSQL;Server=srv;Password=x"));
    ASSERT_FALSE(mensajes.preguntas().empty());
    const auto& lista = mensajes.preguntas().front();
    EXPECT_EQ(lista.titulo, QStringLiteral("Problema de acceso al servidor"));
    EXPECT_EQ(lista.estilo, vb::Information | vb::OKCancel | vb::DefaultButton2);
    EXPECT_TRUE(lista.texto.startsWith(QStringLiteral("No se pudo iniciar Velmora porque no hay acceso")));
    EXPECT_TRUE(lista.texto.contains(QStringLiteral("2. Que Velmora pueda abrirse desde el servidor normalmente.")));
    EXPECT_FALSE(lista.texto.contains(QStringLiteral("%1")));
    EXPECT_TRUE(mensajes.ultima().texto.contains(QString::fromUtf8(c.ultimoMensaje)));
  }
}

TEST(ProblemaAccesoServidor, StartUpChecklistTestsTheMainConnection) {
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  mensajes.responder(vb::OK);
  clsZelVuzazir zel;
  clsDB db;
  db.CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=/srv/velmora.db"));
  PruebaGuionada prueba;
  prueba.resultados = {true};
  UpdateEngine motor(zel, db, {1, 0, 0});
  motor.EstablecerPruebaConexion(&prueba);
  EXPECT_TRUE(motor.AvisarSinAccesoServidor());
  EXPECT_EQ(prueba.cadenas, QStringList{db.CadenaDeConexion()});
}

TEST(PruebaConexionQt, OpensWhatExistsAndCreatesNothing) {
  EntornoTemporal entorno;
  PruebaConexionQt prueba;
  QString motivo;
  const QString ausente = entorno.ruta(QStringLiteral("no-existe.db"));
  EXPECT_FALSE(prueba.Probar(QStringLiteral("Provider=QSQLITE;Data Source=") + ausente, motivo));
  EXPECT_TRUE(motivo.contains(ausente));
  EXPECT_FALSE(QFile::exists(ausente));

  EXPECT_FALSE(prueba.Probar(QString(), motivo));
  EXPECT_FALSE(motivo.isEmpty());
  EXPECT_FALSE(prueba.Probar(QStringLiteral("Provider=QNOHAY;Server=x"), motivo));
  EXPECT_TRUE(motivo.contains(QStringLiteral("QNOHAY")));

  const QString archivo = entorno.ruta(QStringLiteral("velmora.db"));
  {
    QSqlDatabase crear = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crear"));
    crear.setDatabaseName(archivo);
    ASSERT_TRUE(crear.open());
    crear.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("crear"));
  const int conexiones = QSqlDatabase::connectionNames().size();
  EXPECT_TRUE(prueba.Probar(QStringLiteral("Provider=QSQLITE;Data Source=") + archivo, motivo)) << motivo.toStdString();
  // The test leaves no connection of its own behind.
  EXPECT_EQ(QSqlDatabase::connectionNames().size(), conexiones);
}

TEST(PruebaConexionQt, ReasonsNeverCarryThePassword) {
  EXPECT_EQ(PruebaConexionQt::SinSecretos(QStringLiteral("Access denied for caja using Clave"),
                                          QStringLiteral("Provider=QMYSQL;User ID=caja;Password=Clave")),
            QStringLiteral("Access denied for caja using ****"));
  EXPECT_EQ(PruebaConexionQt::SinSecretos(QStringLiteral("sin nada"), QStringLiteral("Provider=QSQLITE")),
            QStringLiteral("sin nada"));
}

TEST(FuncionDeshabilitada, WarnsWithTheProductName) {
  MensajesGuionados mensajes;
  UpdateEngineConnectionManager(QStringLiteral("Velmora")).AvisarFuncionDeshabilitada();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("Esta función está temporalmente deshabilitada en esta versión de Velmora. La misma se "
                           "reactivará en una próxima actualización."));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::Exclamation);
}
