// A backup or restore asked for from the database page, served at the next
// start: which rights the window gets, and when the request is cleared.
#include <gtest/gtest.h>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "aplicacion/AtencionRespaldoPendiente.h"
#include "cifrado/clsEncriptor.h"
#include "clsZelVuzazir.h"
#include "opciones/clsOpcionManager.h"
#include "IManejadorRespaldo.h"
#include "FabricaManejadorRespaldo.h"

namespace {
// Kept outside the manager because the factory hands each manager over as a unique_ptr. The
// manager may be gone when the checks run, while this record stays with the test.
struct Llamadas {
  int creados = 0;
  QString permisos;
  QString cadena;
  int ventanas = 0;
};

class ManejadorGrabado : public IManejadorRespaldo {
 public:
  explicit ManejadorGrabado(Llamadas& l) : l_(l) { ++l_.creados; }
  void DatosCompania(const QString&, const QString&) override {}
  bool SetCadenaConexion(const QString& cadena, const QString&) override {
    // The rights are limited before the connection is handed over.
    EXPECT_FALSE(l_.permisos.isEmpty());
    l_.cadena = cadena;
    return true;
  }
  bool Implementado() override { return true; }
  bool RequiereReiniciarParaBackup() override { return false; }
  void SetPermisos(bool respaldar, bool restaurar) override {
    // Written as two digits, backup first and restore second, the same form as the request:
    // SetPermisos(true, false) gives "10". An empty text means the rights were never set.
    l_.permisos = QStringLiteral("%1%2").arg(int(respaldar)).arg(int(restaurar));
  }
  bool VentanaRespaldoDB(const QString&, bool) override {
    ++l_.ventanas;
    return true;
  }

 private:
  // A reference, so the record must outlive every manager created by the factory.
  Llamadas& l_;
};

// One stored request and its expected outcome. In peticion the first digit asks for backup and the
// second for restore. The expected permisos is empty when the manager must not be reached at all.
struct Caso {
  const char* nombre;
  const char* peticion;  // deciphered form; nullptr: stored as written in `guardado`
  const char* guardado;
  bool conCadena;
  bool instalado;
  bool ventana;
  const char* permisos;
  bool borrada;
  bool aviso;  // the user is told the backup is not available
};
// gtest names the failing case instead of dumping its bytes.
inline void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

}  // namespace

class RespaldoPendiente : public PruebaConEntorno, public ::testing::WithParamInterface<Caso> {
 protected:
  // The factory's lambda holds a reference to a local variable of the test body. It has to leave
  // the registry before another test could call it.
  void TearDown() override { RegistroServicios::Retirar<FabricaManejadorRespaldo>(); }
  MensajesGuionados mensajes;
  clsZelVuzazir zel;
};

TEST_P(RespaldoPendiente, RightsOfTheWindowAndClearingOfTheRequest) {
  const Caso& c = GetParam();
  Llamadas llamadas;
  if (c.instalado)
    RegistroServicios::Instalar<FabricaManejadorRespaldo>(
        std::make_shared<FabricaManejadorRespaldo>([&] { return std::make_unique<ManejadorGrabado>(llamadas); }));
  clsOpcionManager opciones(zel);
  // A request normally goes in enciphered. Cases without peticion store guardado untouched, which
  // is how a plain "11" becomes a request that cannot be deciphered.
  const QString guardado =
      c.peticion ? clsEncriptor().Encrypt(QString::fromLatin1(c.peticion)) : QString::fromLatin1(c.guardado);
  opciones.SetOpcionA(eTareas_RespaldoDB, guardado, true);
  // The author is stored next to the request, and the checks below expect both to be cleared
  // together or both to be kept.
  opciones.SetOpcionA(eTareas_AutorRespaldoDB, QStringLiteral("SUPERVISOR"), true);
  const QString cadena = QStringLiteral("Provider=QSQLITE;Data Source=/srv/velmora.db");
  if (c.conCadena) {
    // If the connection string could not be stored, the case would turn into the one without a
    // connection, so the test stops here.
    ASSERT_TRUE(opciones.GuardarCadenaConexionDatabase(cadena));
  }

  // The result tells whether the window was opened, not whether a request was found: "00" is found
  // and cleared, and still gives false.
  EXPECT_EQ(AtencionRespaldoPendiente::Atender(opciones, zel.NombreCompania(), zel.NombreProducto()), c.ventana);
  EXPECT_EQ(llamadas.ventanas, c.ventana ? 1 : 0);
  EXPECT_EQ(llamadas.permisos, QString::fromLatin1(c.permisos));
  if (c.ventana) {
    EXPECT_EQ(llamadas.cadena, cadena);
  }
  // Cleared in the store itself, not only in memory.
  clsOpcionManager releida(zel);
  EXPECT_EQ(releida.TextoOpcion(eTareas_RespaldoDB), c.borrada ? QString() : guardado);
  // When nothing is cleared, the author stays too, even in NoRequest, where the request itself is
  // empty.
  EXPECT_EQ(releida.TextoOpcion(eTareas_AutorRespaldoDB), c.borrada ? QString() : QStringLiteral("SUPERVISOR"));
  EXPECT_EQ(!mensajes.preguntas().empty(), c.aviso);
}

// A request that was deciphered is cleared even if it cannot be served, so it does not come back
// at each start. One that cannot be deciphered is kept as it was. Only the absent manager is
// reported to the user; a missing connection or a request without rights is dropped silently. The
// case names become part of the test names, so they must be unique and contain no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Casos, RespaldoPendiente,
    ::testing::Values(Caso{"BackupAndRestore", "11", nullptr, true, true, true, "11", true, false},
                      Caso{"BackupOnly", "10", nullptr, true, true, true, "10", true, false},
                      Caso{"RestoreOnly", "01", nullptr, true, true, true, "01", true, false},
                      Caso{"NeitherRightIsClearedWithoutWindow", "00", nullptr, true, true, false, "", true, false},
                      Caso{"NoConnectionStringIsCleared", "11", nullptr, false, true, false, "", true, false},
                      Caso{"ManagerNotInstalledTellsAndClears", "11", nullptr, true, false, false, "", true, true},
                      Caso{"NoRequest", nullptr, "", true, true, false, "", false, false},
                      Caso{"UndecipherableIsLeftAlone", nullptr, "11", true, true, false, "", false, false}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });
