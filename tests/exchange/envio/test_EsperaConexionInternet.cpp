// The wait for the exchange server: as many tests as allowed, a pause after
// each failed one but the last, a stop as soon as one succeeds or the wait
// is cancelled; and the real test against a server that listens and one
// that does not.
#include <gtest/gtest.h>

#include <QTcpServer>

#include "ServicioNubeDePrueba.h"
#include "intercambio/EsperaConexionInternet.h"

namespace {

TEST(EsperaConexionInternet, PruebasYPausasSegunLosReintentosYElExito) {
  const struct {
    // Retries come on top of the first test: 3 without success gives 4 tests and 3 pauses, while
    // success at the 3rd of 8640 ends after 3 tests and 2 pauses.
    qint32 reintentos;
    qint32 exitoEn;  // the test that succeeds (1-based), 0: none
    bool resultado;
    qint32 pruebas;
    qint32 pausas;
  } casos[] = {
      {0, 0, false, 1, 0}, {0, 1, true, 1, 0},  {3, 0, false, 4, 3},
      {3, 1, true, 1, 0},  {3, 4, true, 4, 3},  {8640, 3, true, 3, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.reintentos << " retries, success at " << c.exitoEn);
    EsperaConexionInternet e;
    qint32 pruebas = 0;
    QList<qint32> pausas;
    QUrl probada;
    e.probar = [&](const QUrl& u) {
      probada = u;
      // The count is raised before comparing and so starts at 1; an exitoEn of 0 therefore matches
      // no test.
      return ++pruebas == c.exitoEn;
    };
    e.pausar = [&](qint32 ms) { pausas << ms; };
    EXPECT_EQ(e.Esperar(QStringLiteral("servicio.ejemplo.com"), 8080, 5000, c.reintentos), c.resultado);
    EXPECT_EQ(e.Pruebas(), c.pruebas);
    EXPECT_EQ(pruebas, c.pruebas);
    EXPECT_EQ(pausas.size(), c.pausas);
    for (qint32 p : pausas) EXPECT_EQ(p, 5000);
    // A server typed without a scheme is tested as https, with the port and the path of the
    // service added.
    EXPECT_EQ(probada.toString(), QStringLiteral("https://servicio.ejemplo.com:8080/reportar/velmora.aspx"));
  }
}

TEST(EsperaConexionInternet, CancelarDetieneLaEsperaYUnServidorSinDireccionNoSeEspera) {
  EsperaConexionInternet e;
  qint32 pruebas = 0;
  e.probar = [&](const QUrl&) {
    ++pruebas;
    return false;
  };
  e.pausar = [](qint32) {};
  // Turns true once the second test has failed, so the wait ends there although 100 retries would
  // allow 101 tests.
  e.cancelada = [&]() { return pruebas >= 2; };
  EXPECT_FALSE(e.Esperar(QStringLiteral("servicio.ejemplo.com"), 80, 10, 100));
  EXPECT_EQ(pruebas, 2);

  e.cancelada = []() { return false; };
  // None of these gives a usable address, so the wait fails before its first test and spends no
  // retries.
  for (const char* s : {"", "   ", "ftp://servicio.ejemplo.com", "servicio ejemplo"}) {
    pruebas = 0;
    EXPECT_FALSE(e.Esperar(QString::fromLatin1(s), 8080, 10, 100)) << s;
    EXPECT_EQ(pruebas, 0) << s;
  }
}

TEST(EsperaConexionInternet, UnServidorQueEscuchaSeAlcanzaYUnoCerradoNo) {
  QTcpServer abierto;
  ASSERT_TRUE(abierto.listen(QHostAddress::LocalHost, 0));
  // This server accepts connections but sends nothing back, so being able to connect is enough,
  // for http and for the default scheme alike.
  EXPECT_TRUE(EsperaConexionInternet::EsperarConexionInternet(QStringLiteral("http://127.0.0.1"), abierto.serverPort(),
                                                              10, 0));
  EXPECT_TRUE(EsperaConexionInternet::EsperarConexionInternet(QStringLiteral("127.0.0.1"), abierto.serverPort(), 10, 0));
  EsperaConexionInternet e;
  qint32 pausas = 0;
  e.pausar = [&](qint32) { ++pausas; };
  // Only the pause is replaced here; the test is the real one. One retry makes two tests with one
  // pause between them.
  EXPECT_FALSE(e.Esperar(QStringLiteral("127.0.0.1"), ServicioNubeDePrueba::PuertoCerrado(), 10, 1));
  EXPECT_EQ(e.Pruebas(), 2);
  EXPECT_EQ(pausas, 1);
  EXPECT_FALSE(EsperaConexionInternet::ProbarConexion(QUrl(ServicioNubeDePrueba::ServidorInexistente()), 2000));
}

}  // namespace
