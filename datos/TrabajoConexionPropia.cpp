/*
 * Runs a callback on a worker thread over a second database connection while the calling thread
 * turns a local event loop. CadenaPara supplies the settings, or an empty text when no second
 * connection can serve. Ejecutar opens, lends and removes that connection, and joins the thread
 * before the locals it captured go away.
 */
#include "TrabajoConexionPropia.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlError>
#include <QThread>

#include <atomic>
#include <memory>

#include "AperturaConexion.h"
#include "clsDB.h"

namespace {
std::atomic<int> g_conexiones{0};
}  // namespace

QString TrabajoConexionPropia::CadenaPara(clsDB& db) {
  const QSqlDatabase principal = db.Conexion();
  if (!QCoreApplication::instance() || db.NivelTransaccion() > 0 || !principal.isValid() || !principal.isOpen() ||
      AperturaConexion::soloEstaConexion(principal))
    return {};
  return AperturaConexion::cadenaOtraConexion(principal);
}

bool TrabajoConexionPropia::Ejecutar(const QString& cadena, const QString& nombre,
                                     const std::function<void(clsDB&)>& trabajo, bool excluirEntrada,
                                     QString* motivo) {
  // Made here, as every database object of the program; the worker only
  // attaches its connection to it.
  auto trabajador = std::make_unique<clsDB>();
  bool abierta = false;
  QString error;
  QEventLoop espera;
  QObject receptor;
  std::atomic<bool> terminado{false};
  std::unique_ptr<QThread> hilo(QThread::create([&] {
    // The counter keeps names apart between runs: two in a row for "x" give velmora_x_1 and
    // velmora_x_2.
    const QString conexion = QStringLiteral("velmora_%1_%2").arg(nombre).arg(++g_conexiones);
    {
      QSqlDatabase c;
      QSqlError e;
      if (!AperturaConexion::abrir(c, conexion, cadena, &e)) {
        error = AperturaConexion::textoError(e).trimmed();
      } else {
        abierta = true;
        trabajador->CadenaDeConexion(cadena);
        trabajador->ReconexionSinPreguntar(true);
        trabajador->Conexion(c);
        trabajo(*trabajador);
        // Lets go of the object's handle; c goes at the end of this block, so removeDatabase finds
        // no copy in use.
        trabajador->Conexion(QSqlDatabase());
        c.close();
      }
    }
    QSqlDatabase::removeDatabase(conexion);
    terminado = true;
    QMetaObject::invokeMethod(&receptor, [&espera] { espera.quit(); }, Qt::QueuedConnection);
  }));
  hilo->setObjectName(nombre);
  hilo->start();
  while (!terminado) espera.exec(excluirEntrada ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
  hilo->wait();
  // The flag can end the loop before the queued quit arrives, so a leftover one is dropped here.
  QCoreApplication::removePostedEvents(&receptor);
  if (motivo) *motivo = error;
  return abierta;
}
