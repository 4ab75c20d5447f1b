// The synchronisation frame: which body a code runs and what the window
// does after it, a process that never runs twice, the destination kept
// when an empty one is given, the destination's inventory asked once, and
// destinations that open or do not, read from DBExterna on each engine.
#include <gtest/gtest.h>

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

#include "ConstructorCadenaConexion.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "PruebaSincronizacion.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "nucleo/CadenaDBExterna.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/ProcesoSincronizacion.h"

namespace {

// Each code with a body that gives `devuelve` (or none): the process's
// result and whether the window stays open afterwards.
TEST(ProcesoSincronizacion, CadaCodigoDaSuResultadoYDiceSiLaVentanaSeQueda) {
  struct Caso {
    qint32 codigo;
    bool conCuerpo;
    bool devuelve;
    bool resultado;
    bool quedarse;
  } casos[] = {
      {7, false, false, false, true},
      {9, false, false, false, true},
      {12345, false, false, false, true},
      {CodigoProceso::SincronizarCantidad, true, true, true, true},
      {CodigoProceso::SincronizarCantidad2, true, true, true, false},
      {CodigoProceso::SincronizarCantidad3, true, false, false, false},
      {CodigoProceso::HomologarVCloud, true, true, true, false},
      // The balance refresh gives what its body gave, a failure too.
      {CodigoProceso::RefrescarSaldosCuentas, true, false, false, false},
      {CodigoProceso::RefrescarSaldosCuentas, true, true, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    int llamadas = 0;
    qint32 codigoVisto = 0;
    std::unique_ptr<CuerpoPrestado> cuerpo;
    if (c.conCuerpo)
      cuerpo = std::make_unique<CuerpoPrestado>(
          c.codigo, [&](ContextoProceso& ctx, const ArgumentosProceso& a) {
            ++llamadas;
            codigoVisto = a.Codigo;
            // A local process has no destination.
            EXPECT_EQ(ctx.Destino, nullptr);
            return c.devuelve;
          });
    else
      CuerposSincronizacion::Registrar(c.codigo, nullptr);
    clsDB local;
    ProcesoSincronizacion p(local);
    p.ProcesarCodigo(c.codigo);
    ProgresoGrabado progreso;
    EXPECT_EQ(p.Ejecutar(progreso), c.resultado);
    EXPECT_EQ(p.ResultadoTransaccion(), c.resultado);
    EXPECT_EQ(p.Quedarse(), c.quedarse);
    EXPECT_EQ(llamadas, c.conCuerpo ? 1 : 0);
    if (c.conCuerpo) EXPECT_EQ(codigoVisto, c.codigo);
    // A second activation (after a message box of the body) runs nothing.
    EXPECT_EQ(p.Ejecutar(progreso), c.resultado);
    EXPECT_EQ(llamadas, c.conCuerpo ? 1 : 0);
  }
}

// Each entry point stores its own arguments and its code.
TEST(ProcesoSincronizacion, CadaEntradaGuardaSusArgumentosYSuCodigo) {
  clsDB local;
  QObject padre;
  {
    ProcesoSincronizacion p(local);
    p.ProcesarInstantaneaInventario(1, true);
    EXPECT_EQ(p.Argumentos().Codigo, CodigoProceso::InstantaneaInventario);
    EXPECT_EQ(p.Argumentos().Origen, 1);
    EXPECT_TRUE(p.Argumentos().Mensual);
  }
  {
    ProcesoSincronizacion p(local);
    p.ProcesarTrasferir_Traslado_IngresoMercancia(42, &padre, true, false);
    EXPECT_EQ(p.Argumentos().Codigo, CodigoProceso::TrasladoIngreso);
    EXPECT_EQ(p.Argumentos().idDocumento, 42);
    EXPECT_EQ(p.Argumentos().FormPadre, &padre);
    EXPECT_TRUE(p.Argumentos().TransferirPrecios);
    EXPECT_FALSE(p.Argumentos().TransferirPreciosBorrarExistente);
  }
  {
    ProcesoSincronizacion p(local);
    p.ProcesarExportar_TablaSimple(QStringLiteral("item"), QStringList{QStringLiteral("A"), QStringLiteral("B")}, &padre);
    EXPECT_EQ(p.Argumentos().Codigo, CodigoProceso::ExportarTablaSimple);
    EXPECT_EQ(p.Argumentos().Tabla, QStringLiteral("item"));
    EXPECT_EQ(p.Argumentos().Claves.toStringList(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
  }
  struct Caso {
    void (ProcesoSincronizacion::*entrada)(QObject*);
    qint32 codigo;
  } casos[] = {
      {&ProcesoSincronizacion::ProcesarTrasferir_GruposPermisos, CodigoProceso::GruposPermisos},
      {&ProcesoSincronizacion::ProcesarVCloud_Homologar, CodigoProceso::HomologarVCloud},
      {&ProcesoSincronizacion::ProcesarVCloud_MontarHistorico, CodigoProceso::MontarHistoricoVCloud},
      {&ProcesoSincronizacion::ProcesarMantenimiento_SincronizarCantidad, CodigoProceso::SincronizarCantidad},
      {&ProcesoSincronizacion::ProcesarMantenimiento_SincronizarCantidad2, CodigoProceso::SincronizarCantidad2},
      {&ProcesoSincronizacion::ProcesarMantenimiento_SincronizarCantidad3, CodigoProceso::SincronizarCantidad3},
  };
  for (const Caso& c : casos) {
    ProcesoSincronizacion p(local);
    (p.*c.entrada)(&padre);
    EXPECT_EQ(p.Argumentos().Codigo, c.codigo);
    EXPECT_EQ(p.Argumentos().FormPadre, &padre);
  }
}

// A destination opened by the stand-in: every opening counted.
class DestinoSimulado : public ::testing::Test {
 protected:
  void SetUp() override {
    proceso_.EstablecerApertura([this](const QString& id, std::unique_ptr<clsDB>& db,
                                       std::unique_ptr<clsSQLSyntaxEngine>& s) {
      aperturas_ << id;
      if (id == u"MALA") return false;
      db = std::make_unique<clsDB>();
      s = std::make_unique<clsSQLSyntaxEngine>(db->SintaxisSQL());
      return true;
    });
    proceso_.EstablecerElector([this](const QString& sql, QString& clave, const QString& prompt, const QString& caption,
                                      bool obligatoria, clsDB& db) {
      preguntas_ << prompt;
      EXPECT_TRUE(sql.contains(QStringLiteral("FROM Inventarios")) || sql.contains(QStringLiteral("FROM DBExterna")));
      ultimaBase_ = &db;
      ultimoCaption_ = caption;
      ultimaObligatoria_ = obligatoria;
      if (respuestas_.isEmpty()) return false;
      clave = respuestas_.takeFirst();
      return true;
    });
  }
  clsDB local_;
  ProcesoSincronizacion proceso_{local_};
  QStringList aperturas_;
  QStringList preguntas_;
  QStringList respuestas_;
  clsDB* ultimaBase_ = nullptr;
  QString ultimoCaption_;
  bool ultimaObligatoria_ = false;
};

TEST_F(DestinoSimulado, UnDestinoVacioConservaElAnteriorSinReabrirlo) {
  EXPECT_FALSE(proceso_.ConexionOK());
  EXPECT_EQ(proceso_.TDB(), nullptr);
  proceso_.DestinoDB(QStringLiteral("SUC1"));
  ASSERT_TRUE(proceso_.ConexionOK());
  clsDB* abierta = proceso_.TDB();
  ASSERT_NE(abierta, nullptr);
  proceso_.DestinoDB(QString());
  EXPECT_EQ(proceso_.DestinoDB(), QStringLiteral("SUC1"));
  EXPECT_EQ(proceso_.TDB(), abierta);
  EXPECT_EQ(aperturas_, QStringList{QStringLiteral("SUC1")});
  // EstablecerDestino only stores; a destination that does not open
  // leaves no connection behind.
  proceso_.EstablecerDestino(QStringLiteral("MALA"));
  EXPECT_EQ(aperturas_.size(), 1);
  EXPECT_FALSE(proceso_.AbrirConexion());
  EXPECT_FALSE(proceso_.ConexionOK());
  EXPECT_EQ(proceso_.TDB(), nullptr);
}

TEST_F(DestinoSimulado, ElInventarioDestinoSePreguntaUnaVezMientrasHayaRespuesta) {
  // Without a destination there is nothing to ask.
  EXPECT_EQ(proceso_.InvExterna(), QString());
  EXPECT_TRUE(preguntas_.isEmpty());
  proceso_.DestinoDB(QStringLiteral("SUC1"));
  // A destination without inventories: an empty answer is asked again.
  respuestas_ << QString() << QStringLiteral("INV2");
  EXPECT_EQ(proceso_.InvExterna(), QString());
  EXPECT_EQ(proceso_.InvExterna(), QStringLiteral("INV2"));
  EXPECT_EQ(proceso_.InvExterna(), QStringLiteral("INV2"));
  EXPECT_EQ(preguntas_.size(), 2);
  EXPECT_EQ(preguntas_.last(), QStringLiteral("Favor seleccione el inventario de la base de datos destino"));
  EXPECT_EQ(ultimoCaption_, QStringLiteral("Seleccionar Inventario"));
  EXPECT_TRUE(ultimaObligatoria_);
  // Read on the destination, not here.
  EXPECT_EQ(ultimaBase_, proceso_.TDB());

  // The body reaches the same answer, without a new question.
  int leidas = 0;
  CuerpoPrestado cuerpo(CodigoProceso::SincronizarCantidad2, [&](ContextoProceso& ctx, const ArgumentosProceso&) {
    EXPECT_EQ(ctx.Destino, proceso_.TDB());
    for (int i = 0; i < 3; ++i) leidas += ctx.InvExterna() == u"INV2";
    return true;
  });
  proceso_.ProcesarMantenimiento_SincronizarCantidad2(nullptr);
  ProgresoGrabado progreso;
  EXPECT_TRUE(proceso_.Ejecutar(progreso));
  EXPECT_EQ(leidas, 3);
  EXPECT_EQ(preguntas_.size(), 2);
}

TEST_F(DestinoSimulado, ElegirLaBaseExternaLaAbreYCancelarNo) {
  // Cancelled: nothing opened.
  EXPECT_FALSE(proceso_.SolicitarDBExterna());
  EXPECT_TRUE(aperturas_.isEmpty());
  EXPECT_EQ(preguntas_.last(), QStringLiteral("Favor seleccione la base de datos externa"));
  EXPECT_EQ(ultimoCaption_, QStringLiteral("Seleccionar destino"));
  EXPECT_FALSE(ultimaObligatoria_);
  EXPECT_EQ(ultimaBase_, &local_);
  // No row: no id, nothing opened.
  respuestas_ << QString();
  EXPECT_FALSE(proceso_.SolicitarDBExterna());
  EXPECT_TRUE(aperturas_.isEmpty());
  respuestas_ << QStringLiteral("SUC2");
  EXPECT_TRUE(proceso_.SolicitarDBExterna());
  EXPECT_EQ(aperturas_, QStringList{QStringLiteral("SUC2")});
  EXPECT_TRUE(proceso_.ConexionOK());
}

// A body that throws has failed: its process gives false and says so.
TEST(ProcesoSincronizacion, UnCuerpoQueLanzaFalla) {
  CuerpoPrestado cuerpo(CodigoProceso::SincronizarCantidad2, [](ContextoProceso&, const ArgumentosProceso&) -> bool {
    throw std::runtime_error("sin memoria");
  });
  clsDB local;
  ProcesoSincronizacion p(local);
  p.ProcesarMantenimiento_SincronizarCantidad2(nullptr);
  ProgresoGrabado progreso;
  EXPECT_FALSE(p.Ejecutar(progreso));
  EXPECT_FALSE(p.Quedarse());
  ASSERT_FALSE(progreso.lineas.isEmpty());
  EXPECT_EQ(progreso.lineas.last(), QStringLiteral("ERROR: sin memoria"));
}

// The destinations of DBExterna through the program's own opening, on
// each engine: a row that is missing, a stored text that does not
// decipher and a file that cannot be opened leave no connection; an
// embedded database of the same version opens.
class DestinosDBExterna : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The table as the external database card keeps it, where this
    // database does not have it yet.
    QSqlQuery q(db());
    q.exec(QStringLiteral("CREATE TABLE DBExterna (idDBExterna VARCHAR(12) NOT NULL PRIMARY KEY, "
                          "Descripcion VARCHAR(100) NULL, CadenaConexion VARCHAR(4000) NULL, Act INT NOT NULL DEFAULT 0)"));
  }
  void fila(const QString& id, const QString& cadena) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO DBExterna (idDBExterna, Descripcion, CadenaConexion, Act) "
                                         "VALUES (?, ?, ?, 0)")));
    q.addBindValue(id);
    q.addBindValue(QStringLiteral("Sucursal ") + id);
    q.addBindValue(cadena);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  MensajesGuionados mensajes_;
  QTemporaryDir dir_;
};

TEST_P(DestinosDBExterna, SoloAbreLaFilaPedidaCuandoSuBaseAbre) {
  fila(QStringLiteral("CIFRA"), QStringLiteral("no es una cadena sellada"));
  fila(QStringLiteral("NOHAY"), CadenaDBExterna::Sellar(ConstructorCadenaConexion::Embebida(
                                   dir_.filePath(QStringLiteral("no/existe/otra.db")))));
  struct Caso {
    const char* id;
  } casos[] = {{"FALTA"}, {"CIFRA"}, {"NOHAY"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.id);
    ProcesoSincronizacion p(db_);
    p.DestinoDB(QString::fromLatin1(c.id));
    EXPECT_FALSE(p.ConexionOK());
    EXPECT_EQ(p.TDB(), nullptr);
  }

  // An embedded database made from the same scripts opens.
  const QString archivo = dir_.filePath(QStringLiteral("sucursal.db"));
  {
    QSqlDatabase otra = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prueba_sucursal"));
    otra.setDatabaseName(archivo);
    ASSERT_TRUE(otra.open());
    ASSERT_TRUE(crearEsquemaDePrueba(otra, MotorPrueba::SQLite));
    QSqlQuery q(otra);
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('SUC', 'x')")));
    otra.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("prueba_sucursal"));
  fila(QStringLiteral("BUENA"), CadenaDBExterna::Sellar(ConstructorCadenaConexion::Embebida(archivo)));
  ProcesoSincronizacion p(db_);
  p.EstablecerElector([](const QString& sql, QString& clave, const QString&, const QString&, bool, clsDB& base) {
    // The one this database lacks, when the list offers it.
    QSqlQuery q(base.Conexion());
    if (!q.exec(sql)) return false;
    while (q.next())
      if (q.value(0).toString() == u"SUC") clave = q.value(0).toString();
    return true;
  });
  p.DestinoDB(QStringLiteral("BUENA"));
  ASSERT_TRUE(p.ConexionOK());
  ASSERT_NE(p.TDB(), nullptr);
  ASSERT_NE(p.SintaxisDestino(), nullptr);
  // The inventory is read there: this database has none by that code.
  EXPECT_EQ(p.InvExterna(), QStringLiteral("SUC"));
}

VELMORA_EN_CADA_MOTOR(DestinosDBExterna);

}  // namespace

namespace {

// The transfer's goods entry needs the destination: without one it posts
// nothing and says why.
TEST(ProcesoSincronizacion, ElIngresoDelTrasladoSinDestinoNoSeHace) {
  clsDB local;
  ProcesoSincronizacion p(local);
  p.ProcesarTrasferir_Traslado_IngresoMercancia(7, nullptr, true, true);
  ProgresoGrabado progreso;
  EXPECT_FALSE(p.Ejecutar(progreso));
  EXPECT_FALSE(p.Quedarse());
  EXPECT_EQ(progreso.lineas,
            QStringList{QStringLiteral("No hay una base de datos destino abierta para el traslado. ...ERROR")});
}

}  // namespace
