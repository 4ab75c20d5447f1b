// The cheque slot through the controller: which abilities each configured
// printer reports, a cheque front printed with the caller's values on the
// configured port, the magnetic-ink line, and every way they fail; always
// on the printer's thread with a driver of its own.
#include <gtest/gtest.h>

#include <atomic>

#include "../impresora/PruebaControladorImpresora.h"
#include "impresora/HiloImpresoraFiscal.h"

namespace {

class ChequesIF : public PruebaControladorImpresora {
 protected:
  void TearDown() override {
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kFacturaElectronica, {});
    PruebaControladorImpresora::TearDown();
  }
  // The electronic invoice's driver: no cheque slot, every cheque call fails.
  void RegistrarFacturaElectronica() {
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kFacturaElectronica, [this] {
      auto d = std::make_unique<ImpresoraFiscalGrabadora>(papel);
      d->puedeEstamparCheque = d->puedeEndosarCheque = d->puedeLeerMICR = false;
      d->respuestaCheque = false;
      ++creados;
      return d;
    });
  }
};

TEST_F(ChequesIF, CapacidadesSegunLaImpresoraConfigurada) {
  struct Caso {
    const char* que;
    bool habilitada;
    qint32 tipo;
    bool ok;
    bool estampar, endosar, leer;
    int drivers;
  };
  const Caso casos[] = {
      {"BMC", true, TipoImpresoraFiscal::kBMC, true, true, false, true, 1},
      {"BMC deshabilitada", false, TipoImpresoraFiscal::kBMC, false, false, false, false, 0},
      {"factura electronica", true, TipoImpresoraFiscal::kFacturaElectronica, true, false, false, false, 1},
      {"Epson", true, TipoImpresoraFiscal::kEpson, false, false, false, false, 0},
      {"Bematech", true, TipoImpresoraFiscal::kBematech, false, false, false, false, 0},
  };
  RegistrarFacturaElectronica();
  for (const Caso& k : casos) {
    cfg.Habilitada = k.habilitada;
    cfg.Tipo = k.tipo;
    creados = 0;
    vistos.clear();
    auto c = Controlador();
    // Stale values in the outputs must not survive a refusal.
    bool estampar = true, endosar = true, leer = true;
    EXPECT_EQ(c->CapacidadesChequeOK(estampar, endosar, leer), k.ok) << k.que;
    EXPECT_EQ(estampar, k.estampar) << k.que;
    EXPECT_EQ(endosar, k.endosar) << k.que;
    EXPECT_EQ(leer, k.leer) << k.que;
    EXPECT_EQ(creados, k.drivers) << k.que;
    // Asking for the abilities never opens the port.
    for (const DriverVisto& v : vistos) EXPECT_FALSE(v.llamadas.contains(QStringLiteral("LoopAbrirPuerto"))) << k.que;
  }
}

TEST_F(ChequesIF, SinDriverInstaladoNoHayCapacidades) {
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, {});
  auto c = Controlador();
  bool estampar = true, endosar = true, leer = true;
  EXPECT_FALSE(c->CapacidadesChequeOK(estampar, endosar, leer));
  EXPECT_FALSE(estampar || endosar || leer);
  EXPECT_FALSE(c->EstamparChequeOK(QStringLiteral("ACME"), M("10"), QDateTime::currentDateTime()));
  QString micr = QStringLiteral("viejo");
  EXPECT_FALSE(c->LeerMICROK(micr));
  EXPECT_TRUE(micr.isEmpty());
}

TEST_F(ChequesIF, EstampaConLosValoresDelLlamadorEnElPuertoConfigurado) {
  std::atomic<bool> enHilo{false};
  preparar = [&](ImpresoraFiscalGrabadora&, int) { enHilo = HiloImpresoraFiscal::Instancia().EsEsteHilo(); };
  // Stamping does not look at the enabled flag: the cheque window asked first.
  cfg.Habilitada = false;
  auto c = Controlador();
  const QDateTime fecha(QDate(2026, 12, 28), QTime(0, 0));
  ASSERT_TRUE(c->EstamparChequeOK(QStringLiteral("Compañía Ñandú, C.A."), M("1234.5678"), fecha));
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_TRUE(enHilo);
  EXPECT_EQ(vistos[0].puerto, QStringLiteral("COM3"));
  ASSERT_EQ(vistos[0].cheques.size(), 1u);
  EXPECT_EQ(vistos[0].cheques[0].beneficiario, QStringLiteral("Compañía Ñandú, C.A."));
  EXPECT_EQ(vistos[0].cheques[0].monto, M("1234.5678"));
  EXPECT_EQ(vistos[0].cheques[0].fecha, fecha);
  const QStringList& l = vistos[0].llamadas;
  EXPECT_LT(l.indexOf(QStringLiteral("LoopAbrirPuerto")), l.indexOf(QStringLiteral("EstamparCheque")));
}

TEST_F(ChequesIF, FallasDelChequeYDelMICR) {
  struct Caso {
    const char* que;
    const char* falla;       // operation of the fake that fails
    bool respuestaCheque;    // what the printer answers the cheque calls
    bool esperadoOK;
    bool llegaAlCheque;
  };
  const Caso casos[] = {
      {"todo bien", nullptr, true, true, true},
      {"puerto no abre", "LoopAbrirPuerto", true, false, false},
      {"impresora rechaza", nullptr, false, false, true},
  };
  for (const Caso& k : casos) {
    for (bool esMICR : {false, true}) {
      vistos.clear();
      preparar = [&](ImpresoraFiscalGrabadora& d, int) {
        if (k.falla) d.FallarEn(QString::fromLatin1(k.falla));
        d.respuestaCheque = k.respuestaCheque;
      };
      auto c = Controlador();
      QString micr = QStringLiteral("viejo");
      const bool ok = esMICR ? c->LeerMICROK(micr)
                             : c->EstamparChequeOK(QStringLiteral("X"), M("1"), QDateTime::currentDateTime());
      EXPECT_EQ(ok, k.esperadoOK) << k.que << (esMICR ? " micr" : " cheque");
      ASSERT_EQ(vistos.size(), 1u);
      const QString op = esMICR ? QStringLiteral("LeerMICROK") : QStringLiteral("EstamparCheque");
      EXPECT_EQ(vistos[0].llamadas.contains(op), k.llegaAlCheque) << k.que;
      if (esMICR) EXPECT_EQ(micr, k.esperadoOK ? QStringLiteral("C00123456A0105B1234567890C") : QString()) << k.que;
    }
  }
}

}  // namespace
