// The set-up commands on a driver of their own: the port as given, one
// attempt at opening it and nothing sent when it stays shut, the driver's
// answers passed on, a missing driver said, and the Bematech diagnosis.
#include <gtest/gtest.h>

#include <atomic>

#include "../impresora/ImpresoraFiscalGrabadora.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "impresora/HiloImpresoraFiscal.h"
#include "opciones/ComandosConfiguracionImpresora.h"
#include "opciones/IDiagnosticoBematech.h"

using C = ComandosConfiguracionImpresora;

namespace {

// Runs each set-up command against a recording driver that the fixture registers as the factory
// for kBMC. A command asks the factory for a driver, sets the port, tries to open it and sends its
// order; the driver's record is then copied back into the fixture, where the test compares it. The
// hook preparar lets a test make that driver refuse or fail before the command sees it. The
// Bematech diagnosis goes through the same factory, with a driver that also answers the
// installation questions.
class ComandosIF : public ::testing::Test {
 protected:
  void SetUp() override {
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, [this] {
      auto d = std::make_unique<ImpresoraFiscalGrabadora>();
      // The factory runs on the thread that asks for the driver, so this notes whether the command
      // went through the printer thread. The flag is atomic because that thread writes it and the
      // test's thread reads it.
      enHilo = HiloImpresoraFiscal::Instancia().EsEsteHilo();
      if (preparar) preparar(*d);
      // The returned driver belongs to the command, so the test keeps no pointer to it and copies
      // the record here. Each driver replaces the record of the one before.
      d->alLiberar = [this](const ImpresoraFiscalGrabadora& g) {
        llamadas = g.llamadas;
        puerto = g.puerto;
        nombres = g.nombresPreconfigurados;
      };
      ++creados;
      return d;
    });
  }
  // The registered functions capture the fixture, and the factory outlives it, so empty ones must
  // take their place.
  void TearDown() override {
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, {});
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBematech, {});
  }
  std::function<void(ImpresoraFiscalGrabadora&)> preparar;
  QStringList llamadas;
  QString puerto;
  QStringList nombres;
  int creados = 0;
  std::atomic<bool> enHilo{false};
};

TEST_F(ComandosIF, CadaComandoEnSuDriverYElPuertoDado) {
  struct Caso {
    const char* que;
    std::function<C::Resultado(const QString&)> correr;
    const char* orden;
  };
  QString entrada;
  const Caso casos[] = {
      {"inicializar", [](const QString& p) { return C::Preconfigurar(p, QStringLiteral("Fiscal"), QStringLiteral("Com")); },
       "PreconfigurarVelmora"},
      {"entrada", [&](const QString& p) { return C::SeleccionarEntrada(p, &entrada); }, "PreConfigurarEntrada"},
      {"configuracion", [](const QString& p) { return C::ImprimirConfiguracion(p); }, "ImprimirConfiguracion"},
  };
  for (const Caso& k : casos) {
    // Both answers must produce the same calls; only the result differs, so Fallo means the driver
    // said no after its port had opened.
    for (bool responde : {true, false}) {
      preparar = [responde](ImpresoraFiscalGrabadora& d) { d.respuestaConfiguracion = responde; };
      creados = 0;
      EXPECT_EQ(k.correr(QStringLiteral("COM17")), responde ? C::Resultado::OK : C::Resultado::Fallo) << k.que;
      EXPECT_EQ(creados, 1) << k.que;
      EXPECT_TRUE(enHilo) << k.que;
      EXPECT_EQ(puerto, QStringLiteral("COM17")) << k.que;
      // The whole list is compared, which fixes the order and also rules out a second attempt at
      // opening.
      const QStringList esperadas{QStringLiteral("Puerto="), QStringLiteral("LoopAbrirPuerto"),
                                  QString::fromLatin1(k.orden)};
      EXPECT_EQ(llamadas, esperadas) << k.que;
    }
  }
  // Read after the loop, so this is the value left by the run in which the driver answered false,
  // the later of the two for this command.
  EXPECT_EQ(entrada, QStringLiteral("USB"));
}

TEST_F(ComandosIF, InicializarLlevaLosNombresDeLaCompania) {
  ASSERT_EQ(C::Preconfigurar(QStringLiteral("COM1"), QStringLiteral("Comercial Ñandú, C.A."), QStringLiteral("Ñandú")),
            C::Resultado::OK);
  EXPECT_EQ(nombres, (QStringList{QStringLiteral("Comercial Ñandú, C.A."), QStringLiteral("Ñandú")}));
}

TEST_F(ComandosIF, UnPuertoQueNoAbreTerminaSinEnviarNada) {
  preparar = [](ImpresoraFiscalGrabadora& d) { d.FallarEn(QStringLiteral("LoopAbrirPuerto")); };
  // Starts with a text so that the empty check below proves the command clears it even when the
  // port stays shut.
  QString entrada = QStringLiteral("antes");
  EXPECT_EQ(C::SeleccionarEntrada(QStringLiteral("COM2"), &entrada), C::Resultado::SinPuerto);
  EXPECT_EQ(llamadas, (QStringList{QStringLiteral("Puerto="), QStringLiteral("LoopAbrirPuerto")}));
  EXPECT_TRUE(entrada.isEmpty());
  EXPECT_EQ(C::ImprimirConfiguracion(QStringLiteral("COM2")), C::Resultado::SinPuerto);
  EXPECT_EQ(C::Preconfigurar(QStringLiteral("COM2"), {}, {}), C::Resultado::SinPuerto);
  // The record is that of the last command run, Preconfigurar, whose order is the one looked for.
  EXPECT_FALSE(llamadas.contains(QStringLiteral("PreconfigurarVelmora")));
}

TEST_F(ComandosIF, SinDriverInstaladoNoHayComando) {
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, {});
  EXPECT_EQ(C::ImprimirConfiguracion(QStringLiteral("COM1")), C::Resultado::NoDisponible);
  // Without a Bematech driver the diagnosis says the type is not installed.
  EXPECT_EQ(C::DiagnosticoBematech(), FabricaImpresorasFiscales::TextoNoDisponible(TipoImpresoraFiscal::kBematech));
}

// A Bematech driver that answers the installation questions as told.
class BematechDiagnosticable : public ImpresoraFiscalGrabadora, public IDiagnosticoBematech {
 public:
  bool dll = true;
  bool impresora = true;
  bool DLLPresente(QString& version) override {
    version = QStringLiteral("6.2.1");
    return dll;
  }
  // The text is filled in even when the answer is false. In the third case below the diagnosis
  // must therefore leave the model out: an empty line follows the version, not MP-2100 TH FI.
  bool ImpresoraPresente(QString& texto) override {
    texto = QStringLiteral("MP-2100 TH FI");
    return impresora;
  }
};

TEST_F(ComandosIF, DiagnosticoBematech) {
  struct Caso {
    bool dll, impresora;
    const char* empieza;
    const char* contiene;
  };
  const Caso casos[] = {
      {false, false, "No se encuentra el archivo BEMAFI32.DLL en el sistema", nullptr},
      {true, true, "Se encontró BEMAFI32.DLL Versión: 6.2.1\nMP-2100 TH FI", nullptr},
      {true, false, "Se encontró BEMAFI32.DLL Versión: 6.2.1\n\nNo se pudo establecer comunicación",
       "versión igual o superior a 5.4"},
  };
  for (const Caso& k : casos) {
    // The case is captured by value because the function stays registered after this turn of the
    // loop; the next registration replaces it.
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBematech, [k] {
      auto d = std::make_unique<BematechDiagnosticable>();
      d->dll = k.dll;
      d->impresora = k.impresora;
      return d;
    });
    const QString t = C::DiagnosticoBematech();
    EXPECT_TRUE(t.startsWith(QString::fromUtf8(k.empieza))) << t.toStdString();
    if (k.contiene) EXPECT_TRUE(t.contains(QString::fromUtf8(k.contiene))) << t.toStdString();
    // Without the DLL the message is the complete text, with nothing about the printer after it.
    if (!k.dll) EXPECT_EQ(t, QString::fromUtf8(k.empieza));
  }
}

}  // namespace
