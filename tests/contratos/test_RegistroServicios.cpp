// The service registry: the fallback while nothing is installed, installing
// over and removing, who owns an implementation and until when, threads
// reading while another replaces, and one entry per seam whatever shared
// library asks.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "InstalacionTemporal.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServiciosCaja.h"
#include "ServiciosClientes.h"
#include "ServiciosFichas.h"
#include "IFichasOpciones.h"
#include "IServicioReportes.h"
#include "nucleo/Core.h"

namespace {

// A seam of the test's own, so no other test's installs get in the way.
class Saludo {
 public:
  virtual ~Saludo() = default;
  virtual QString Texto() { return QStringLiteral("no disponible"); }
};

class SaludoContado : public Saludo {
 public:
  SaludoContado(QString texto, std::atomic<int>& vivos) : texto_(std::move(texto)), vivos_(vivos) { ++vivos_; }
  ~SaludoContado() override { --vivos_; }
  QString Texto() override { return texto_; }

 private:
  QString texto_;
  std::atomic<int>& vivos_;
};

class Registro : public ::testing::Test {
 protected:
  void TearDown() override { RegistroServicios::Retirar<Saludo>(); }
  std::atomic<int> vivos{0};
};

TEST_F(Registro, SinNadaInstaladoContestaElRespaldoDeLaCostura) {
  EXPECT_FALSE(RegistroServicios::Instalado<Saludo>());
  EXPECT_EQ(RegistroServicios::instalado<Saludo>(), nullptr);
  const std::shared_ptr<Saludo> a = Servicio<Saludo>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Texto(), QStringLiteral("no disponible"));
  // One fallback, made once.
  EXPECT_EQ(Servicio<Saludo>(), a);
  // An interface with no default members names its own.
  ASSERT_NE(Servicio<IServicioReportes>(), nullptr);
  EXPECT_FALSE(Servicio<IServicioReportes>()->Disponible());
}

TEST_F(Registro, InstalarReemplazarYRetirar) {
  auto uno = std::make_shared<SaludoContado>(QStringLiteral("uno"), vivos);
  EXPECT_EQ(RegistroServicios::Instalar<Saludo>(uno), nullptr);
  EXPECT_TRUE(RegistroServicios::Instalado<Saludo>());
  EXPECT_EQ(Servicio<Saludo>()->Texto(), QStringLiteral("uno"));

  const std::shared_ptr<Saludo> anterior =
      RegistroServicios::Instalar<Saludo>(std::make_unique<SaludoContado>(QStringLiteral("dos"), vivos));
  EXPECT_EQ(anterior, uno);
  EXPECT_EQ(Servicio<Saludo>()->Texto(), QStringLiteral("dos"));

  // Removing only what someone else installed leaves it.
  RegistroServicios::RetirarSiEs<Saludo>(uno.get());
  EXPECT_EQ(Servicio<Saludo>()->Texto(), QStringLiteral("dos"));

  RegistroServicios::Retirar<Saludo>();
  EXPECT_FALSE(RegistroServicios::Instalado<Saludo>());
  EXPECT_EQ(Servicio<Saludo>()->Texto(), QStringLiteral("no disponible"));
}

TEST_F(Registro, ElRegistroEsDuenoHastaQueSeReemplazaSalvoQueUnaLlamadaSigaEnCurso) {
  RegistroServicios::Instalar<Saludo>(std::make_unique<SaludoContado>(QStringLiteral("uno"), vivos));
  EXPECT_EQ(vivos, 1);
  RegistroServicios::Instalar<Saludo>(std::make_shared<SaludoContado>(QStringLiteral("dos"), vivos));
  EXPECT_EQ(vivos, 1) << "the replaced implementation goes with its last holder, the registry";

  // A call in progress keeps the implementation it started on.
  const std::shared_ptr<Saludo> enCurso = Servicio<Saludo>();
  RegistroServicios::Retirar<Saludo>();
  EXPECT_EQ(vivos, 1);
  EXPECT_EQ(enCurso->Texto(), QStringLiteral("dos"));
  EXPECT_EQ(Servicio<Saludo>()->Texto(), QStringLiteral("no disponible"));
}

TEST_F(Registro, LaInstalacionTemporalDevuelveLoQueHabia) {
  RegistroServicios::Instalar<Saludo>(std::make_shared<SaludoContado>(QStringLiteral("fijo"), vivos));
  {
    SaludoContado enPila(QStringLiteral("prueba"), vivos);
    InstalacionTemporal<Saludo> temporal(enPila);
    EXPECT_EQ(Servicio<Saludo>()->Texto(), QStringLiteral("prueba"));
    {
      InstalacionTemporal<Saludo> otra(std::make_shared<SaludoContado>(QStringLiteral("otra"), vivos));
      EXPECT_EQ(Servicio<Saludo>()->Texto(), QStringLiteral("otra"));
    }
    EXPECT_EQ(Servicio<Saludo>()->Texto(), QStringLiteral("prueba"));
  }
  EXPECT_EQ(Servicio<Saludo>()->Texto(), QStringLiteral("fijo"));
  EXPECT_EQ(vivos, 1);

  // What someone installed over a temporary one stays when it ends.
  {
    InstalacionTemporal<Saludo> temporal(std::make_shared<SaludoContado>(QStringLiteral("breve"), vivos));
    RegistroServicios::Instalar<Saludo>(std::make_shared<SaludoContado>(QStringLiteral("encima"), vivos));
  }
  EXPECT_EQ(Servicio<Saludo>()->Texto(), QStringLiteral("encima"));
}

TEST_F(Registro, LectoresEnVariosHilosMientrasOtroReemplaza) {
  std::atomic<bool> parar{false};
  std::atomic<int> malas{0};
  std::atomic<long> lecturas{0};
  std::vector<std::thread> lectores;
  for (int i = 0; i < 4; ++i)
    lectores.emplace_back([&] {
      while (!parar) {
        const QString t = Servicio<Saludo>()->Texto();
        if (t != QStringLiteral("no disponible") && t != QStringLiteral("par") && t != QStringLiteral("impar")) ++malas;
        ++lecturas;
      }
    });
  // The replacing starts once every reader is under way, however busy the
  // machine.
  while (lecturas < 100) std::this_thread::yield();
  for (int i = 0; i < 2000; ++i) {
    if (i % 3 == 2)
      RegistroServicios::Retirar<Saludo>();
    else
      RegistroServicios::Instalar<Saludo>(
          std::make_shared<SaludoContado>(i % 2 ? QStringLiteral("impar") : QStringLiteral("par"), vivos));
  }
  parar = true;
  for (std::thread& t : lectores) t.join();
  EXPECT_EQ(malas, 0);
  RegistroServicios::Retirar<Saludo>();
  EXPECT_EQ(vivos, 0) << "every replaced implementation was released once its readers let go";
}

// The core is a shared library of its own: what a test installs is what the
// core's code finds, and what the contracts' own code finds.
class CajaDePrueba : public ServiciosCaja {
 public:
  Monto ContarDinero(QWidget*) override { return Monto(25); }
};

class FichasAnotadas : public ServiciosFichas {
 public:
  int revisadas = 0;
  bool RevisarFicha(qint32, int, QObject*) override {
    ++revisadas;
    return true;
  }
};

TEST(RegistroEntreBibliotecas, LoQueInstalaLaPruebaEsLoQueVeElNucleo) {
  MensajesGuionados mensajes;
  EXPECT_EQ(Core::ContarDinero(nullptr), Monto());
  EXPECT_FALSE(mensajes.preguntas().empty()) << "the fallback says counting money is not available";
  {
    InstalacionTemporal<ServiciosCaja> caja(std::make_shared<CajaDePrueba>());
    EXPECT_EQ(Core::ContarDinero(nullptr), Monto(25));
  }
  EXPECT_EQ(Core::ContarDinero(nullptr), Monto());

  auto fichas = std::make_shared<FichasAnotadas>();
  InstalacionTemporal<ServiciosFichas> instaladas(fichas);
  EXPECT_TRUE(Servicio<IFichasOpciones>()->RevisarFicha(7, 1, nullptr));
  EXPECT_EQ(fichas->revisadas, 1);
}

}  // namespace
