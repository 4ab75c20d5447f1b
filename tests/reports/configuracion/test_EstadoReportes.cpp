/*
 * Follows the life of the report state that service objects share. Adquirir returns the living
 * state or makes a new one, and reports which through a flag; PrepararEstado uses that flag to
 * load configurations, permissions and render mode only into a new state. The state ends with its
 * last holder, so the tests drop their pointers to force a fresh one. Registered configurations
 * and the modified mark must survive the creation of further objects meanwhile.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "clsZelVuzazir.h"
#include "opciones/clsOpcionManager.h"
#include "MensajesGuionados.h"
#include "componente/ReporteGrafico.h"
#include "engine/ArchivoConfiguracionReportes.h"
#include "engine/ConfiguracionReportes.h"
#include "engine/ConfiguracionesPredeterminadas.h"
#include "engine/EstadoReportes.h"

namespace {

class EstadoReportesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state is reached through a static function, so one left alive would be reused here and
    // carry its contents into this test.
    ASSERT_FALSE(EstadoReportes::Actual()) << "a state left alive by an earlier test";
    conector = std::make_shared<ConectorReportesDePrueba>(&app);
  }
  // What a service object does as it is made.
  std::shared_ptr<EstadoReportes> crear(ConfiguracionesPredeterminadas& tabla, const QString& ruta) {
    bool nuevo = false;
    auto e = EstadoReportes::Adquirir(conector, &nuevo);
    // The flag has to come from this same acquisition: passing true for a state already in use
    // would load over what its holders changed.
    ConfiguracionReportes::PrepararEstado(*e, nuevo, tabla, ruta);
    return e;
  }
  EntornoTemporal entorno;  // the data folder the built-in templates name
  AplicacionReportesDePrueba app{nullptr};
  // Holds the address of app, so it is declared after it and destroyed before it.
  std::shared_ptr<ConectorReportesDePrueba> conector;
  QTemporaryDir dir;
};

TEST_F(EstadoReportesTest, DosObjetosCompartenElEstadoYElUltimoLoSuelta) {
  bool creado = false;
  auto uno = EstadoReportes::Adquirir(conector, &creado);
  EXPECT_TRUE(creado);
  uno->RenderMode(3);
  uno->Configuraciones().Registrar([] {
    typeConfiguracionReporte t;
    t.Clave = QStringLiteral("X");
    return t;
  }());
  auto dos = EstadoReportes::Adquirir(conector, &creado);
  EXPECT_FALSE(creado);
  EXPECT_EQ(uno.get(), dos.get());
  EXPECT_EQ(dos->RenderMode(), 3);
  EXPECT_EQ(dos->Aplicacion(), &app);

  // Watches the state without holding it; another shared_ptr would keep it alive and the expiry
  // below could not happen.
  std::weak_ptr<EstadoReportes> visto = uno;
  uno.reset();
  EXPECT_FALSE(visto.expired());  // the other object still uses it
  EXPECT_TRUE(dos->Configuraciones().Contiene(QStringLiteral("X")));
  dos.reset();
  EXPECT_TRUE(visto.expired());
  EXPECT_FALSE(EstadoReportes::Actual());

  // Nothing carries over from the released state: the collection is empty and the render mode
  // returns from 3 to 0.
  auto tres = EstadoReportes::Adquirir(conector, &creado);
  EXPECT_TRUE(creado);
  EXPECT_TRUE(tres->Configuraciones().Vacia());
  EXPECT_EQ(tres->RenderMode(), 0);
}

TEST_F(EstadoReportesTest, UnaCreacionNoBorraLoQueLosObjetosVivosRegistraron) {
  const QString ruta = dir.filePath(QStringLiteral("Zel_Reportes.dat"));
  ColeccionConfiguraciones archivo;
  typeConfiguracionReporte delArchivo;
  ConfiguracionReportes::PrepararTipoConfiguracionReportes(QStringLiteral("REPORTES"), QStringLiteral("1"), delArchivo);
  delArchivo.NombreImpresora_DOS = QStringLiteral("Tickera del archivo");
  archivo.Registrar(delArchivo);
  ASSERT_TRUE(ArchivoConfiguracionReportes::Escribir(ruta, archivo));

  // Each service object has its own built-in table, while the state behind both is the same.
  ConfiguracionesPredeterminadas tablaUno, tablaDos;
  auto uno = crear(tablaUno, ruta);
  // The file's entry stands in for the built-in one with the same key: 1 from the file plus 131
  // built-in gives 132, with the file's first.
  EXPECT_EQ(uno->Configuraciones().Cantidad(), 132);
  EXPECT_EQ(uno->Configuraciones().Claves().first(), QStringLiteral("REPORTES_1"));
  EXPECT_EQ(uno->Configuraciones().Buscar(QStringLiteral("REPORTES_1"))->NombreImpresora_DOS,
            QStringLiteral("Tickera del archivo"));

  // A module registers its own report and the user changes report 1.
  typeConfiguracionReporte propio;
  ConfiguracionReportes::PrepararTipoConfiguracionReportes(QStringLiteral("BANCOS"), QStringLiteral("Conc"), propio);
  EXPECT_TRUE(uno->Configuraciones().Registrar(propio));
  auto cambiado = *uno->Configuraciones().Buscar(QStringLiteral("REPORTES_1"));
  cambiado.NombreImpresora_DOS = QStringLiteral("Tickera nueva");
  // Without true the existing key would win and the new printer would be lost.
  uno->Configuraciones().Registrar(cambiado, true);
  uno->ConfiguracionModificada(true);

  // Another window makes its own service object meanwhile.
  auto dos = crear(tablaDos, ruta);
  EXPECT_TRUE(dos->Configuraciones().Contiene(QStringLiteral("BANCOS_Conc")));
  EXPECT_EQ(dos->Configuraciones().Buscar(QStringLiteral("REPORTES_1"))->NombreImpresora_DOS,
            QStringLiteral("Tickera nueva"));
  // The 132 reports plus BANCOS_Conc; replacing report 1 adds none.
  EXPECT_EQ(dos->Configuraciones().Cantidad(), 133);
  EXPECT_TRUE(dos->ConfiguracionModificada());  // still to be saved
  // The second object's table is filled even though the state was not new, since that object reads
  // built-in values from its own.
  EXPECT_TRUE(tablaDos.Llena());
}

TEST_F(EstadoReportesTest, LosPermisosDeCompaniaSeLeenDelModuloReportes) {
  app.ConcederTodos({171, 174});
  ConfiguracionesPredeterminadas tabla;
  auto e = crear(tabla, QString());
  // The four marks follow the order 171 to 174, so granting the first and last gives true, false,
  // false, true.
  EXPECT_EQ(e->Permisos(), (PermisosCompania{true, false, false, true}));
  for (int p : {171, 172, 173, 174}) {
    EXPECT_EQ(app.VecesPreguntado(p), 1) << p;
    EXPECT_EQ(app.ModuloPreguntado(p), QStringLiteral("REPORTES")) << p;
  }
}

TEST_F(EstadoReportesTest, InicializarOtraVezNoCambiaLoGuardadoYRestablecerVuelveALoIncorporado) {
  ConfiguracionesPredeterminadas tabla;
  auto e = crear(tabla, QString());
  auto t = *e->Configuraciones().Buscar(QStringLiteral("REPORTES_95"));
  t.NombreImpresora_DOS = QStringLiteral("Cocina");
  e->Configuraciones().Registrar(t, true);
  // Adds only keys that are not there: report 95 keeps its printer and the first place its
  // substitution gave it, and the count stays at 132.
  ConfiguracionReportes::InicializarConfiguracionReportes(*e, tabla);
  EXPECT_EQ(e->Configuraciones().Cantidad(), 132);
  EXPECT_EQ(e->Configuraciones().Claves().first(), QStringLiteral("REPORTES_95"));
  EXPECT_EQ(e->Configuraciones().Buscar(QStringLiteral("REPORTES_95"))->NombreImpresora_DOS, QStringLiteral("Cocina"));
  // The built-in table answers with its own values whatever is stored.
  EXPECT_TRUE(ConfiguracionReportes::DevolverConfigReportes(tabla, 95).NombreImpresora_DOS.isEmpty());

  // Unlike initialising, this discards the stored changes and returns to numeric order, with
  // REPORTES_0 first.
  ConfiguracionReportes::RestablecerPredeterminadas(*e, tabla);
  EXPECT_EQ(e->Configuraciones().Claves().first(), QStringLiteral("REPORTES_0"));
  EXPECT_TRUE(e->Configuraciones().Buscar(QStringLiteral("REPORTES_95"))->NombreImpresora_DOS.isEmpty());
}

// The permission alone decides whether the window opens; avisar matters only on refusal, where it
// chooses between a message and silence.
TEST_F(EstadoReportesTest, LaVentanaDeOpcionesSoloPideElPermisoDeConfiguracion) {
  struct Caso {
    bool permiso;
    bool avisar;
    bool abre;
    bool mensaje;
  };
  const Caso casos[] = {{true, true, true, false}, {true, false, true, false}, {false, true, false, true},
                        {false, false, false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.permiso) + std::to_string(c.avisar));
    // Made anew for each case, so the count starts at zero.
    MensajesGuionados mensajes;
    EXPECT_EQ(ConfiguracionReportes::PermitirVentanaOpciones(c.permiso, c.avisar, QStringLiteral("Velmora")), c.abre);
    ASSERT_EQ(mensajes.preguntas().size(), c.mensaje ? 1u : 0u);
    if (c.mensaje) {
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No se tiene acceso a esta ventana. Favor consulte al "
                                                        "administrador del sistema."));
      EXPECT_EQ(mensajes.ultima().estilo, int(vb::Exclamation));
      EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
    }
  }
}

TEST_F(EstadoReportesTest, LasCasillasDeSubreportesSonOnceYSeVacianTodas) {
  auto e = EstadoReportes::Adquirir(conector);
  // Valid slots are 0 to 10. Outside them, storing does nothing and reading gives an empty
  // pointer, without an exception.
  for (int i : {-1, 11, 12}) {
    e->SubReporte(i, std::make_shared<ReporteGrafico>(nullptr));
    EXPECT_FALSE(e->SubReporte(i)) << i;
  }
  for (int i = 0; i < EstadoReportes::NumeroSubReportes; ++i) e->SubReporte(i, std::make_shared<ReporteGrafico>(nullptr));
  // SubReporte11 (the daily summary's events) is a slot like the others and
  // is emptied with them.
  EXPECT_TRUE(e->SubReporte(9));
  EXPECT_TRUE(e->SubReporte(10));
  e->VaciarSubReportes();
  for (int i = 0; i < EstadoReportes::NumeroSubReportes; ++i) EXPECT_FALSE(e->SubReporte(i)) << i;
}

TEST_F(EstadoReportesTest, ElModoDeRenderSeLeeAlCrearYUnObjetoVivoConservaElSuyo) {
  clsZelVuzazir zel;
  clsOpcionManager opciones(zel);
  ASSERT_TRUE(opciones.SetOpcionA(eOpcionesReporte_ARPTRenderMode, 2));
  // Has to be in place before the first creation, the moment when the option is read.
  app.OpcionManager(&opciones);
  ConfiguracionesPredeterminadas tabla;
  auto uno = crear(tabla, QString());
  EXPECT_EQ(uno->RenderMode(), 2);
  uno->RenderMode(5);
  auto dos = crear(tabla, QString());
  EXPECT_EQ(dos->RenderMode(), 5);
  uno.reset();
  dos.reset();
  // With both holders gone the state is made again, so the mode comes from the option (2) and not
  // from the 5 set by hand.
  EXPECT_EQ(crear(tabla, QString())->RenderMode(), 2);
}

}  // namespace
