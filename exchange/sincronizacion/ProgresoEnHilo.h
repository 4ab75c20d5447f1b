#pragma once
#include <QObject>
#include <QString>
#include <functional>

#include "sincronizacion/IProgresoProceso.h"

class clsDB;
struct ContextoProceso;

// The progress of a process whose body runs on a thread of its own: every
// report made on that thread is handed to the progress it stands for, on
// the thread that made this object, which waits for it (the process window
// keeps turning its events meanwhile). Such a body asks nothing: a question
// gets no answer (0).
class ProgresoEnHilo : public IProgresoProceso {
 public:
  // The work of a question-free body: the connection and the progress it
  // reports to. Its result is the process's.
  using Trabajo = std::function<bool(clsDB& db, IProgresoProceso& progreso)>;

  explicit ProgresoEnHilo(IProgresoProceso& destino);

  // Runs trabajo over a connection of its own to the context's database,
  // opened with its settings, on a thread named nombre; on the calling
  // thread over the context's own connection when no other connection can
  // see what it sees (a database in this process's memory, a transaction
  // open). The worker's statements show no message: a failure is reported
  // through the log. False, with a log line, when the connection could not
  // be opened.
  static bool Ejecutar(ContextoProceso& contexto, const QString& nombre, const Trabajo& trabajo);

  void AgregarLog(const QString& texto, bool nuevaLinea = true) override;
  bool LogOK(bool ok) override;
  void IniciarProgreso(qint32 limite, bool apagar = false) override;
  void AvanzarProgreso(qint32 cantidad, bool sumar = true) override;
  void MensajeProgreso(const QString& mensaje) override;
  int Preguntar(const QString& texto, int estilo, const QString& titulo) override;
  qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 preseleccion, qint32 enLote) override;
  QString Texto() const override;
  void SolicitarTraza() override;
  bool Desatendido() const override;

 private:
  // Runs llamada on the destination's thread and waits for it.
  void enDestino(const std::function<void()>& llamada) const;

  IProgresoProceso& destino_;
  mutable QObject receptor_;
};
