/*
 * Gathers a raw document in memory between the start and the end of a job and hands it to
 * BibliotecaCups in one piece. One job is open at a time, and its number must match on each write
 * and on finishing.
 */
#include "crudo/SpoolerCups.h"

#include "crudo/BibliotecaCups.h"
#include <utility>

bool SpoolerCups::ListarImpresoras(QStringList& nombres, QString& predeterminada, QString& error) {
  return BibliotecaCups::Destinos(nombres, predeterminada, error);
}

int SpoolerCups::IniciarTrabajo(const QString& cola, const QString& documento, QString& error) {
  const QByteArray d = documento.toUtf8();
  const int trabajo = BibliotecaCups::CrearTrabajo(cola.toUtf8(), d, {}, error);
  // A refused job leaves the stored state as it was.
  if (trabajo > 0) {
    trabajo_ = trabajo;
    documento_ = d;
    datos_.clear();
  }
  return trabajo;
}

bool SpoolerCups::Escribir(const QString&, int trabajo, const QByteArray& bytes, QString& error) {
  if (trabajo <= 0 || trabajo != trabajo_) {
    error = QStringLiteral("el trabajo no está abierto");
    return false;
  }
  datos_.append(bytes);
  return true;
}

bool SpoolerCups::TerminarTrabajo(const QString& cola, int trabajo, QString& error) {
  if (trabajo <= 0 || trabajo != trabajo_) {
    error = QStringLiteral("el trabajo no está abierto");
    return false;
  }
  // The job is closed before sending, so whatever the result, a second finish is refused and the
  // buffer is empty.
  const QByteArray datos = std::exchange(datos_, {});
  trabajo_ = 0;
  return BibliotecaCups::EnviarDocumento(cola.toUtf8(), trabajo, documento_, BibliotecaCups::FormatoCrudo(), datos,
                                         error);
}

void SpoolerCups::CancelarTrabajo(const QString& cola, int trabajo) {
  // Cancelling some other job leaves the open one and its bytes alone.
  if (trabajo == trabajo_) {
    trabajo_ = 0;
    datos_.clear();
  }
  // The job holds no document yet: nothing of it can print.
  BibliotecaCups::CancelarTrabajo(cola.toUtf8(), trabajo);
}
