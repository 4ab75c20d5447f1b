#pragma once
#include <QByteArray>
#include <QString>

// Bytes sent as they are, as one raw job, to a printer queue of the
// workstation (a ticket printer whose drawer port opens the drawer).
class IEnvioCrudoImpresora {
 public:
  virtual ~IEnvioCrudoImpresora() = default;
  // False with the reason in *error when the queue refused the job.
  virtual bool EnviarCrudo(const QString& cola, const QString& titulo, const QByteArray& bytes,
                           QString* error = nullptr) = 0;
};
