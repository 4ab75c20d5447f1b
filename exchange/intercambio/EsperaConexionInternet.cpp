#include "intercambio/EsperaConexionInternet.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include "intercambio/DireccionIntercambio.h"

EsperaConexionInternet::EsperaConexionInternet()
    : probar([](const QUrl& u) { return ProbarConexion(u); }),
      pausar([](qint32 ms) {
        QEventLoop bucle;
        QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
        bucle.exec();
      }),
      cancelada([]() { return false; }) {}

bool EsperaConexionInternet::ProbarConexion(const QUrl& direccion, qint32 esperaMs) {
  QTcpSocket s;
  const bool tls = !DireccionIntercambio::EsInsegura(direccion);
  s.connectToHost(direccion.host(), static_cast<quint16>(direccion.port(tls ? 443 : 80)));
  const bool ok = s.waitForConnected(esperaMs);
  s.abort();
  return ok;
}

bool EsperaConexionInternet::Esperar(const QString& servidor, qint32 puerto, qint32 pausaMs, qint32 reintentos) {
  pruebas_ = 0;
  const QUrl direccion = DireccionIntercambio::Publicacion(servidor, puerto);
  if (!direccion.isValid()) return false;
  for (qint32 fallas = 0;; ++fallas) {
    if (cancelada()) return false;
    ++pruebas_;
    if (probar(direccion)) return true;
    // No pause after the last test: nothing follows it.
    if (fallas >= reintentos || cancelada()) return false;
    pausar(pausaMs);
  }
}

bool EsperaConexionInternet::EsperarConexionInternet(const QString& servidor, qint32 puerto, qint32 pausaMs,
                                                     qint32 reintentos) {
  return EsperaConexionInternet().Esperar(servidor, puerto, pausaMs, reintentos);
}
