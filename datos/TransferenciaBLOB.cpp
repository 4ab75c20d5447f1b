/*
 * Decides whether large data goes through an ITransferenciaBLOB or straight to disk: Para chooses
 * by size and thread, and Descargar writes the file itself when it gets null.
 */
#include "TransferenciaBLOB.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QThread>

#include <atomic>

#include "ITransferenciaBLOB.h"

namespace {
std::atomic<ITransferenciaBLOB*> g_instalada{nullptr};
}  // namespace

void TransferenciaBLOB::Instalar(ITransferenciaBLOB* transferencia) { g_instalada = transferencia; }

ITransferenciaBLOB* TransferenciaBLOB::Instalada() { return g_instalada; }

ITransferenciaBLOB* TransferenciaBLOB::Para(qint64 tamano, ITransferenciaBLOB* propia) {
  // The limit itself goes direct: 1048576 bytes give null, 1048577 reach the thread check.
  if (tamano <= kMaximoDirecto) return nullptr;
  // A progress window lives on the windows' thread; a body on a worker
  // thread moves its fields directly.
  const QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) return nullptr;
  return propia ? propia : Instalada();
}

bool TransferenciaBLOB::Descargar(const QByteArray& datos, const QString& NombreArchivo) {
  if (ITransferenciaBLOB* t = Para(datos.size())) return t->Descargar(datos, NombreArchivo);
  QSaveFile f(NombreArchivo);
  if (!f.open(QIODevice::WriteOnly)) return false;
  // QSaveFile replaces the target only at commit, so after a short write the previous file stays.
  if (f.write(datos) != datos.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}
