#pragma once
#include <QHash>
#include <QString>

#include <functional>

#include "arranque/LineaComandos.h"
#include "arranque/ResultadoModoLote.h"

// Runs the batch job a command line asks for. Each part of the program that
// owns a job registers it under its switch; a job whose part is not in this
// build ends the program with a plain message and a failure status, never
// with a question, since nobody is there to answer.
class EjecutorModosLote {
 public:
  using Trabajo = std::function<ResultadoModoLote(const LineaComandos&)>;

  // The exit status of a job this build cannot run (EX_UNAVAILABLE).
  static constexpr int kSalidaNoDisponible = 69;

  // `interruptor` as LineaComandos::interruptor gives it.
  void registrar(const QString& interruptor, Trabajo trabajo);
  bool disponible(const QString& interruptor) const { return trabajos_.contains(interruptor); }

  // A line that is no batch job gives status 0 and no message.
  ResultadoModoLote ejecutar(const LineaComandos& linea) const;

  static ResultadoModoLote noDisponible(const LineaComandos& linea);

 private:
  QHash<QString, Trabajo> trabajos_;
};
