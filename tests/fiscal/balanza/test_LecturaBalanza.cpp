// Reading the scale on a pseudo-terminal line, with the injected clock.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <chrono>
#include <thread>

#include "SimuladorBalanza.h"
#include "balanza/LecturaBalanza.h"
#include "drivers/IRelojMonotono.h"
#include "perifericos/PuertoSerieQt.h"

namespace {

class RelojDePrueba : public IRelojMonotono {
 public:
  qint64 AhoraMs() override { return ms; }
  qint64 ms = 1000;
};

class PruebaLectura : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(balanza.valido());
    ASSERT_TRUE(lectura.Abrir(balanza.Ruta())) << lectura.Error().toStdString();
  }
  // Looks at the port until a weight comes (at most ~2 s of real time; the
  // injected clock does not move).
  std::optional<qint32> esperarPeso() {
    for (int i = 0; i < 400; ++i) {
      if (const auto g = lectura.Atender().gramos) return g;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
  }

  SimuladorBalanza balanza;
  PuertoSerieQt puerto;
  RelojDePrueba reloj;
  LecturaBalanza lectura{puerto, reloj};
};

}  // namespace

TEST(LecturaBalanzaPuerto, NombreDelPuertoConfigurado) {
  const struct {
    qint32 configurado;
    const char* nombre;
  } casos[] = {{0, ""}, {-1, ""}, {1, "COM1"}, {16, "COM16"}, {20, "COM16"}};
  for (const auto& c : casos)
    EXPECT_EQ(LecturaBalanza::NombrePuerto(c.configurado), QString::fromLatin1(c.nombre)) << c.configurado;
}

TEST(LecturaBalanzaPuerto, UnPuertoQueNoExisteSeNiegaConSuRazon) {
  PuertoSerieQt puerto;
  RelojDePrueba reloj;
  LecturaBalanza l(puerto, reloj);
  EXPECT_FALSE(l.Abrir(QStringLiteral("/dev/velmora-no-existe")));
  EXPECT_FALSE(l.Error().isEmpty());
  EXPECT_FALSE(l.Atender().enLinea);
  EXPECT_FALSE(l.SeLeyo());
}

TEST_F(PruebaLectura, PesoEstableEnUnaEscritura) {
  balanza.Estable("0.750kg");
  EXPECT_EQ(esperarPeso(), 750);
  EXPECT_TRUE(lectura.SeLeyo());
  EXPECT_EQ(lectura.UltimoPeso(), 750);
  // Reading never writes to the scale.
  EXPECT_TRUE(balanza.Recibido().isEmpty());
}

TEST_F(PruebaLectura, PesoByteAByte) {
  std::thread t([&] { balanza.Goteo(SimuladorBalanza::Trama("0.750kg")); });
  const auto g = esperarPeso();
  t.join();
  EXPECT_EQ(g, 750);
}

TEST_F(PruebaLectura, PesoInestableQuedaElUltimo) {
  balanza.Inestable({"0.700kg", "0.740kg", "0.750kg"});
  std::optional<qint32> ultimo;
  for (int i = 0; i < 400 && ultimo != 750; ++i) {
    if (const auto g = lectura.Atender().gramos) ultimo = g;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(ultimo, 750);
  // A frame in another unit afterwards leaves the weight as it was.
  balanza.Estable("1.5lb");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  lectura.Atender();
  EXPECT_EQ(lectura.UltimoPeso(), 750);
}

TEST_F(PruebaLectura, BalanzaCalladaNoDetieneNadaYSeVuelveSilenciosaEnElReloj) {
  // Nothing ever arrives: each look returns at once, never waiting for the
  // line, and the scale is not on line.
  QElapsedTimer real;
  real.start();
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(lectura.Atender().enLinea);
  EXPECT_LT(real.elapsed(), 500);
  EXPECT_FALSE(lectura.SeLeyo());
  EXPECT_EQ(lectura.UltimoPeso(), 0);

  // Bytes put it on line; it stays so until the silence time of the
  // injected clock has passed without a byte.
  balanza.Estable("0.250kg");
  ASSERT_EQ(esperarPeso(), 250);
  reloj.ms += LecturaBalanza::kSilencioMs - 1;
  EXPECT_TRUE(lectura.Atender().enLinea);
  reloj.ms += 1;
  EXPECT_FALSE(lectura.Atender().enLinea);
  // The weight read is kept for the window.
  EXPECT_EQ(lectura.UltimoPeso(), 250);
}
