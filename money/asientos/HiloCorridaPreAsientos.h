#pragma once
#include <QObject>
#include <QString>

#include "asientos/IObservadorCorridaPreAsientos.h"
#include "asientos/IProgresoPreAsientos.h"
#include "asientos/PasoPreAsientos.h"
#include "asientos/typePreAsiento.h"

class clsDB;

// A generation run away from the user's thread: CorridaPreAsientos on a
// thread of its own, over a connection of its own opened with the settings
// of the given database's, while the calling thread's event loop keeps
// turning (painting and timers; the user's input waits, and the window
// hides what it offers meanwhile). The log and both progress bars reach the
// window by queued signals. A message the worker raises is shown on the
// calling thread while the worker waits for it.
//
// When only the given connection reaches the rows (a transaction is open
// on it, the database lives in this process's memory) or there is no event
// loop, the run is done on the calling thread instead, with the same
// signals.
class HiloCorridaPreAsientos : public QObject, public IObservadorCorridaPreAsientos, public IProgresoPreAsientos {
  Q_OBJECT
 public:
  HiloCorridaPreAsientos(clsDB& db, const typePreAsiento& periodo, ListaPasosPreAsientos pasos,
                         PasoReordenarPreAsientos reordenar, QObject* parent = nullptr);

  // Runs the generation and returns once it ended: true when the period
  // was committed.
  bool Ejecutar();

  bool EnSegundoPlano() const { return enSegundoPlano_; }
  bool Reordenada() const { return reordenada_; }
  const QString& Motivo() const { return motivo_; }

  // --- Called by the run, on its thread.
  void AgregarLineaProceso(const QString& Texto, bool Punto, bool OK, bool Error) override;
  void ProgresoGeneral(qint32 posicion, qint32 maximo) override;
  void NotificarProgreso(bool TieneProgreso, qint32 limite, qint32 progreso, const QString& Mensaje) override;
  void ApagarProgreso() override;

 signals:
  void lineaProceso(const QString& texto, bool punto, bool ok, bool error);
  void progresoGeneral(int posicion, int maximo);
  void progresoActual(bool tieneProgreso, int limite, int progreso, const QString& mensaje);
  void progresoActualApagado();

 private:
  clsDB& db_;
  typePreAsiento periodo_;
  ListaPasosPreAsientos pasos_;
  PasoReordenarPreAsientos reordenar_;
  bool enSegundoPlano_ = false;
  bool reordenada_ = false;
  QString motivo_;
};
