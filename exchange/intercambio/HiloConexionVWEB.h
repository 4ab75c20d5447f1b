#pragma once
#include <QDate>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

#include "intercambio/ContextoConexionVWEB.h"

class clsConexionVWEB;
class clsDB;

// One run of the exchange client away from the user's thread: the client
// is made on a thread of its own, over a connection of its own opened with
// the settings of the given database's, does the one operation asked and
// goes; the calling thread's event loop keeps turning meanwhile (painting,
// timers). The client's events reach whoever listens to this object
// queued, on the calling thread, and a message box the client raises is
// shown there while the client waits for the answer.
//
// When only the given connection reaches the rows (a transaction is open on
// it, the database lives in this process's memory) or there is no event
// loop, the client runs on the calling thread instead, with the same
// signals.
class HiloConexionVWEB : public QObject {
  Q_OBJECT
 public:
  // What to do with the client; runs on the client's thread.
  using Operacion = std::function<bool(clsConexionVWEB&)>;

  HiloConexionVWEB(clsDB& db, ContextoConexionVWEB contexto, QObject* parent = nullptr);

  // Runs the operation and returns its result once the client has gone.
  // False, with the reason in Motivo(), when the connection could not be
  // opened.
  bool Ejecutar(const Operacion& operacion);
  // Asks the running client to stop at its next wait (any thread).
  void Cancelar();

  bool EnSegundoPlano() const { return enSegundoPlano_; }
  const QString& Motivo() const { return motivo_; }

 signals:
  void CompaniaCambiada(const QString& NuevaCompania, const QString& NuevaSede);
  void FechaCambiada(const QDate& NuevaFecha);
  void FechaQuitada();
  void NuevoEventoString(const QString& TextoEvento);
  void NuevaConexionIniciada(const QString& Compania);
  void EstadoDescargaCambiado(const QString& NuevoEstado);
  void PorcentajeDescargadoCambiado(qint32 NuevoPorcentaje);
  void LoteCambiado(qint32 NuevoLote);

 private:
  bool ejecutarCon(clsDB& db, const Operacion& operacion);

  clsDB& db_;
  ContextoConexionVWEB contexto_;
  bool enSegundoPlano_ = false;
  QString motivo_;
  std::atomic<bool> cancelado_{false};
  std::atomic<clsConexionVWEB*> cliente_{nullptr};
};
