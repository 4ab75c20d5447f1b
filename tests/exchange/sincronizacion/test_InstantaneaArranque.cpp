// The start-up's daily snapshot taken by the synchronisation frame's
// process on each engine, on workstations' own connections: the process
// tells a snapshot it took from one another station had taken first, and
// the start-up then opens no upload lot, as when it takes the snapshot
// directly.
#include <gtest/gtest.h>

#include <functional>

#include "EstacionEnHilo.h"
#include "PruebaReparacion.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "ServiciosSincronizacion.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "sincronizacion/ProcesoSincronizacion.h"
#include "sincronizacion/ui/ServiciosSincronizacionVentana.h"
#include "stock/InstantaneaInventario.h"
#include "stock/ServiciosInventarioCatalogo.h"

namespace {

using Desenlace = ServiciosSincronizacion::Desenlace;
using Resultado = InstantaneaInventario::Resultado;

constexpr qint32 codigoDe(Resultado r) { return static_cast<qint32>(r); }

// The server's clock, read from the station's database.
class RelojDeLaBase : public ServiciosSeguridad {
 public:
  explicit RelojDeLaBase(clsDB& db) : db_(db) {}
  QDateTime FechaHoraServidor(bool) override {
    clsRecordset rs;
    if (!db_.AbrirRs(rs, QStringLiteral("SELECT ") + db_.Sintaxis().AhoraServidor() + QStringLiteral(" AS Ahora")) ||
        rs.Eof())
      return {};
    return rs.FechaHora(QStringLiteral("Ahora"));
  }

 private:
  clsDB& db_;
};

class LotesAnotados : public ServiciosNube {
 public:
  void AbrirNuevoLote(clsDB&, const QString& compania, const QString& sede) override {
    abiertos << compania + u'/' + sede;
  }
  QStringList abiertos;
};

// The synchronisation window as installed (or, with `instalada` false, as
// missing), with a hook that runs first: another station at work between
// the start-up's look and its process.
class MarcoConAntes : public ServiciosSincronizacionVentana {
 public:
  MarcoConAntes() : ServiciosSincronizacionVentana(nullptr) {}
  bool EjecutarProceso(const Proceso& proceso, bool* disponible) override {
    if (antes) antes();
    if (!instalada) return ServiciosSincronizacion::EjecutarProceso(proceso, disponible);
    return ServiciosSincronizacionVentana::EjecutarProceso(proceso, disponible);
  }
  std::function<void()> antes;
  bool instalada = true;
};

class InstantaneaArranque : public PruebaReparacion {
 protected:
  // The start-up's snapshot process on station `db`, run as the batch run
  // runs it; its outcome and whether it succeeded.
  static Desenlace tomar(clsDB& db, bool& hecho) {
    ServiciosSincronizacion::Proceso p;
    p.codigo = ServiciosSincronizacion::kInstantaneaInventario;
    p.origen = InstantaneaInventario::kOrigenArranque;
    Desenlace d;
    p.desenlace = &d;
    ProcesoSincronizacion proceso(db);
    ProgresoReparacion progreso;
    hecho = proceso.Preparar(p) && proceso.Ejecutar(progreso);
    return d;
  }
  Desenlace tomarDesdeOtra(bool& hecho) {
    Desenlace d;
    hecho = false;
    EnConexionPropia(
        [this](QSqlDatabase& c) {
          QString nombre, error;
          const bool ok = estacion_.Conectar(c, nombre, error);
          EXPECT_TRUE(ok) << error.toStdString();
          return ok;
        },
        [&](clsDB& db) { d = tomar(db, hecho); });
    return d;
  }
  int cabecerasDeArranque() { return cuantos(QStringLiteral("InstantaneasInventario WHERE Origen = 1")); }
};

TEST_P(InstantaneaArranque, ElProcesoDiceSiOtraEstacionLaTomoPrimero) {
  bool hecho = false;
  const Desenlace primera = tomar(local_, hecho);
  EXPECT_TRUE(hecho);
  EXPECT_TRUE(primera.ejecutado);
  EXPECT_EQ(primera.codigo, codigoDe(Resultado::Tomada));
  const Desenlace segunda = tomarDesdeOtra(hecho);
  EXPECT_TRUE(hecho);
  EXPECT_EQ(segunda.codigo, codigoDe(Resultado::YaExistia));
  EXPECT_EQ(cabecerasDeArranque(), 1);
  // A run that fails says so.
  sql(QStringLiteral("DELETE FROM InstantaneasInventario"));
  sql(QStringLiteral("DROP TABLE InstantaneasInventario_Detalle"));
  local_.ErroresSinMostrar(true);
  const Desenlace fallida = tomar(local_, hecho);
  EXPECT_FALSE(hecho);
  EXPECT_EQ(fallida.codigo, codigoDe(Resultado::Error));
  EXPECT_EQ(cabecerasDeArranque(), 0);
}

TEST_P(InstantaneaArranque, SinLoteCuandoOtraEstacionTomoLaInstantaneaEnMedio) {
  const struct {
    const char* caso;
    bool instalada;    // the synchronisation window takes it
    bool otraPrimero;  // another station takes it after the start-up's look
    bool lote;
  } casos[] = {
      {"in the window", true, false, true},
      {"in the window, another station first", true, true, false},
      {"directly", false, false, true},
      {"directly, another station first", false, true, false},
  };
  RelojDeLaBase reloj(local_);
  LotesAnotados lotes;
  MarcoConAntes marco;
  PrestarServicio<ServiciosSeguridad>(&reloj);
  PrestarServicio<ServiciosNube>(&lotes);
  PrestarServicio<ServiciosSincronizacion>(&marco);
  Core::EstablecerAplicacion(&local_, nullptr);
  // Nobody at the screen: the process runs without a window.
  ServicioMensajes::establecerDesatendido(true);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM InstantaneasInventario_Detalle"));
    sql(QStringLiteral("DELETE FROM InstantaneasInventario"));
    lotes.abiertos.clear();
    marco.instalada = c.instalada;
    bool otraHecha = false;
    marco.antes = [&] {
      if (!c.otraPrimero) return;
      EXPECT_EQ(tomarDesdeOtra(otraHecha).codigo, codigoDe(Resultado::Tomada));
    };
    ServiciosInventarioCatalogo().VerificarInstantaneaDiaria(90);
    EXPECT_EQ(otraHecha, c.otraPrimero);
    EXPECT_EQ(cabecerasDeArranque(), 1);
    EXPECT_EQ(lotes.abiertos, c.lote ? QStringList{QStringLiteral("DEF/DEF")} : QStringList{});
  }
  ServicioMensajes::establecerDesatendido(false);
  Core::EstablecerAplicacion(nullptr, nullptr);
  PrestarServicio<ServiciosSincronizacion>(nullptr);
  PrestarServicio<ServiciosNube>(nullptr);
  PrestarServicio<ServiciosSeguridad>(nullptr);
}

VELMORA_EN_CADA_MOTOR(InstantaneaArranque);

}  // namespace
