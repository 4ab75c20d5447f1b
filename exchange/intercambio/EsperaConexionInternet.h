#pragma once
#include <QString>
#include <QUrl>

#include <functional>

// Waits until the exchange server can be reached: tests a connection to the
// server's address (its scheme's port unless another is given), and after
// each failed test but the last pauses, letting the program's events run,
// then tests again; at most retries + 1 tests. The test, the pause and a
// cancellation may be given (the defaults: a TCP connection to the server
// within 10 s, a pause in a local event loop, never cancelled).
class EsperaConexionInternet {
 public:
  std::function<bool(const QUrl&)> probar;
  std::function<void(qint32 ms)> pausar;
  std::function<bool()> cancelada;

  EsperaConexionInternet();

  // True as soon as a test succeeds; False after the last failed test, when
  // cancelled, or at once when the server names no reachable address.
  bool Esperar(const QString& servidor, qint32 puerto, qint32 pausaMs, qint32 reintentos);

  // The tests the last wait made.
  qint32 Pruebas() const { return pruebas_; }

  // The same with the default test and pause.
  static bool EsperarConexionInternet(const QString& servidor, qint32 puerto, qint32 pausaMs, qint32 reintentos);
  // A TCP connection to the address's host and port within the time given.
  static bool ProbarConexion(const QUrl& direccion, qint32 esperaMs = 10000);

 private:
  qint32 pruebas_ = 0;
};
