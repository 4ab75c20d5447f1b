#pragma once
#include <QString>

// What a printing routine running on the printer's worker thread may ask of
// the controller that started it. The log and the progress are delivered
// to the controller's thread; a question waits for the user's answer there
// through the prompt service, so the window keeps painting meanwhile.
class IEntornoImpresionFiscal {
 public:
  virtual ~IEntornoImpresionFiscal() = default;

  // A step's text without a mark.
  virtual void Log(const QString& texto) = 0;
  // Ends the current step with "...OK" / "...ERROR".
  virtual void LogOK() = 0;
  virtual void LogError() = 0;
  // A message box through the prompt service (vb:: styles and answers).
  virtual int Preguntar(const QString& texto, int estilo) = 0;
  // Waits on the worker thread; the window is not held.
  virtual void Esperar(int milisegundos) = 0;
  virtual void Progreso(int hecho, int total) = 0;
};
