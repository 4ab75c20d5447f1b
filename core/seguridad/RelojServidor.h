#pragma once
#include <QDateTime>

#include "IRelojServidor.h"

class clsDB;

// The date and time as the database server sees it, which dates postings
// and events alike on every workstation. It never fails: on a broken link or
// a server without the clock function the workstation's own time comes back,
// and nothing is shown.
//
// The workstation's clock is never set from here (that needs the system
// administrator); a workstation found more than five minutes off is only
// noted in the system log, once per run of the program.
class RelojServidor : public IRelojServidor {
 public:
  static constexpr qint64 kMinutosTolerados = 5;

  QDateTime FechaHoraServidor(clsDB& db, bool Sincronizar) override;

  // The server's time through db; the workstation's when it cannot be read.
  static QDateTime Leer(clsDB& db);
  // Minute boundaries crossed between the two times, whichever comes first.
  static qint64 MinutosDeDiferencia(const QDateTime& a, const QDateTime& b);
  // True when the workstation's clock is off by more than the tolerance.
  static bool RelojDesviado(const QDateTime& servidor, const QDateTime& local);

 private:
  bool avisado_ = false;
};
