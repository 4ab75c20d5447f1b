// The background transmission's launcher: the arguments it gives the second
// instance, the folder it starts in, nothing started while a transmission
// holds the computer's mark, the main window's hook that acts only on its
// fourth call with the fiscal printer on and a real server, and the
// after-sale trigger that follows the point's flag. The server and the
// point's row are read on each engine.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

#include "../punto/PruebaPunto.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosNube.h"
#include "intercambio/ServiciosNubeCliente.h"
#include "arranque/MuteX.h"
#include "b2b/basB2B.h"
#include "intercambio/ReservaTransmisionVWEB.h"
#include "intercambio/basConexionAutomaticaVWEB.h"
#include "nucleo/Core.h"

namespace {

struct Arranque {
  QString programa;
  QStringList argumentos;
  QString carpeta;
};

// The launches asked for, instead of real processes.
class ArranquesAnotados {
 public:
  ArranquesAnotados() {
    basConexionAutomaticaVWEB::EstablecerArrancador(
        [this](const QString& programa, const QStringList& argumentos, const QString& carpeta) {
          hechos.push_back({programa, argumentos, carpeta});
          return true;
        });
  }
  ~ArranquesAnotados() { basConexionAutomaticaVWEB::EstablecerArrancador({}); }
  std::vector<Arranque> hechos;
};

TEST(LanzadorSegundoPlano, LosArgumentosSonElInterruptorYLaCompania) {
  const struct {
    bool ventana;
    const char* interruptor;
    const char* compania;
    QStringList esperados;
  } casos[] = {
      {true, "/reportarventas", "", {QStringLiteral("/reportarventas2")}},
      {false, "/reportarventas", "", {QStringLiteral("/reportarventas")}},
      {true, "/reportarventas", "DEF", {QStringLiteral("/reportarventas2"), QStringLiteral("DEF")}},
      {false, "/reportarventas", "  DEF ", {QStringLiteral("/reportarventas"), QStringLiteral("DEF")}},
      {true, "/actualizarmenuboard", "   ", {QStringLiteral("/actualizarmenuboard2")}},
      // A code with a blank stays one argument: no shell splits it.
      {false, "/reportarventas", "MI CIA", {QStringLiteral("/reportarventas"), QStringLiteral("MI CIA")}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.compania);
    ArranquesAnotados arranques;
    EXPECT_TRUE(basConexionAutomaticaVWEB::EjecutarTransmisionSegundoPlano(
        c.ventana, QString::fromLatin1(c.interruptor), QString::fromLatin1(c.compania)));
    ASSERT_EQ(arranques.hechos.size(), 1u);
    EXPECT_EQ(arranques.hechos[0].argumentos, c.esperados);
    EXPECT_EQ(arranques.hechos[0].programa, QCoreApplication::applicationFilePath());
    EXPECT_EQ(arranques.hechos[0].carpeta, QCoreApplication::applicationDirPath());
  }
}

TEST(LanzadorSegundoPlano, ConUnaTransmisionEnCursoNoArrancaNada) {
  ArranquesAnotados arranques;
  {
    ReservaTransmisionVWEB enCurso;
    ASSERT_TRUE(enCurso.Tomar());
    EXPECT_FALSE(basConexionAutomaticaVWEB::EjecutarTransmisionSegundoPlano(true, QStringLiteral("/reportarventas"),
                                                                            QString()));
    EXPECT_FALSE(basConexionAutomaticaVWEB::EjecutarTransmisionSegundoPlano(false, QStringLiteral("/reportarventas"),
                                                                            QStringLiteral("DEF")));
    EXPECT_TRUE(arranques.hechos.empty());
  }
  // Once it has ended the next launch goes.
  EXPECT_TRUE(
      basConexionAutomaticaVWEB::EjecutarTransmisionSegundoPlano(true, QStringLiteral("/reportarventas"), QString()));
  EXPECT_EQ(arranques.hechos.size(), 1u);
}

TEST(LanzadorSegundoPlano, ElPuntoDeVentaLanzaPorElServicioDelCliente) {
  // What the point-of-sale hub calls: the contract's default starts nothing,
  // the exchange client's goes through the launcher and its mark check.
  ArranquesAnotados arranques;
  ServiciosNube sinCliente;
  EXPECT_FALSE(sinCliente.EjecutarTransmisionSegundoPlano(true, QStringLiteral("/actualizarmenuboard"), QString()));
  EXPECT_TRUE(arranques.hechos.empty());
  ServiciosNubeCliente cliente;
  {
    ReservaTransmisionVWEB enCurso;
    ASSERT_TRUE(enCurso.Tomar());
    EXPECT_FALSE(cliente.EjecutarTransmisionSegundoPlano(true, QStringLiteral("/actualizarmenuboard"), QString()));
    EXPECT_TRUE(arranques.hechos.empty());
  }
  EXPECT_TRUE(cliente.EjecutarTransmisionSegundoPlano(true, QStringLiteral("/actualizarmenuboard"), QString()));
  ASSERT_EQ(arranques.hechos.size(), 1u);
  EXPECT_EQ(arranques.hechos[0].argumentos, QStringList{QStringLiteral("/actualizarmenuboard2")});
}

// The company of the session, for the after-sale trigger.
struct CompaniaDePrueba : ServiciosCompania {
  typeDatosCompania datos;
  typeDatosCompania DatosCompania() const override { return datos; }
};

class ConexionAutomatica : public PruebaPunto {
 protected:
  ConexionAutomatica() : PruebaPunto(QStringLiteral("progreso")) {}
  void SetUp() override {
    PruebaPunto::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&punto_, nullptr);
    basConexionAutomaticaVWEB::ReiniciarLlamadas();
    basConexionAutomaticaVWEB::EstablecerLectorOpcion([this] { return opcion70_; });
  }
  void TearDown() override {
    basConexionAutomaticaVWEB::EstablecerLectorOpcion({});
    RegistroServicios::Retirar<ServiciosCompania>();
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaPunto::TearDown();
  }
  qint32 opcion70_ = 1;
};

TEST_P(ConexionAutomatica, SoloLaCuartaLlamadaActuaYUnaSolaVez) {
  ASSERT_TRUE(basB2B::EstablecerServidorB2B(punto_, QStringLiteral("nube.example.com")));
  ArranquesAnotados arranques;
  for (int llamada = 1; llamada <= 10; ++llamada) {
    SCOPED_TRACE(llamada);
    basConexionAutomaticaVWEB::ComprobarTransmisionAutomatica();
    EXPECT_EQ(arranques.hechos.size(), llamada >= 4 ? 1u : 0u);
  }
  ASSERT_EQ(arranques.hechos.size(), 1u);
  EXPECT_EQ(arranques.hechos[0].argumentos, QStringList{QStringLiteral("/reportarventas")});
}

TEST_P(ConexionAutomatica, LaOpcionFiscalYElServidorDecidenLaCuartaLlamada) {
  const struct {
    qint32 opcion;
    const char* servidor;
    bool arranca;
  } casos[] = {
      {1, "nube.example.com", true},  {0, "nube.example.com", false}, {1, "localhost", false},
      {1, "LocalHost", false},        {1, "LOCALHOST", false},        {1, "", false},
      {1, "  nube.example.com ", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.servidor) + " / " + std::to_string(c.opcion));
    ASSERT_TRUE(basB2B::EstablecerServidorB2B(punto_, QString::fromLatin1(c.servidor)));
    opcion70_ = c.opcion;
    basConexionAutomaticaVWEB::ReiniciarLlamadas();
    ArranquesAnotados arranques;
    for (int i = 0; i < 4; ++i) basConexionAutomaticaVWEB::ComprobarTransmisionAutomatica();
    EXPECT_EQ(arranques.hechos.size(), c.arranca ? 1u : 0u);
    if (c.opcion) {
      EXPECT_EQ(basConexionAutomaticaVWEB::Servidor(), QString::fromLatin1(c.servidor).trimmed());
    }
  }
}

TEST_P(ConexionAutomatica, DespuesDeVentaSigueLaMarcaDelPunto) {
  auto compania = std::make_shared<CompaniaDePrueba>();
  RegistroServicios::Instalar<ServiciosCompania>(compania);
  const struct {
    const char* caso;
    bool huboDocumentos;
    const char* sede;
    int marca;
    bool arranca;
  } casos[] = {
      {"flag set", true, "DEF", 1, true},
      {"no documents", false, "DEF", 1, false},
      {"flag off", true, "DEF", 0, false},
      {"branch without a row", true, "NOEXISTE", 1, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("UPDATE CompaniasSede SET PtoConectarDespuesDeEmitirDocumentoDeVenta = ? WHERE idCompania = "
                       "'DEF' AND idCompaniaSede = 'DEF'"),
        {c.marca});
    compania->datos.idCompania = QStringLiteral("DEF");
    compania->datos.idCompaniaSede = QString::fromLatin1(c.sede);
    ArranquesAnotados arranques;
    basConexionAutomaticaVWEB::TransmitirDespuesDeVenta(c.huboDocumentos);
    ASSERT_EQ(arranques.hechos.size(), c.arranca ? 1u : 0u);
    if (c.arranca) {
      EXPECT_EQ(arranques.hechos[0].argumentos, (QStringList{QStringLiteral("/reportarventas"), QStringLiteral("DEF")}));
    }
  }
}

VELMORA_EN_CADA_MOTOR(ConexionAutomatica);

}  // namespace
