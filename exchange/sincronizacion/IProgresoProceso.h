#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What a synchronisation process reports to whoever runs it and asks of
// the user: the process window on screen, or the batch run that keeps a
// trace file and answers by itself. Every call lets the screen's pending
// events run. A question is only ever asked before a process body or
// between its items, never while a transaction is open.
class IProgresoProceso {
 public:
  virtual ~IProgresoProceso() = default;

  // A log line, on a new line unless nuevaLinea is false.
  virtual void AgregarLog(const QString& texto, bool nuevaLinea = true) = 0;
  // Closes the current line with " ...OK" or " ...ERROR"; gives back ok.
  virtual bool LogOK(bool ok) = 0;
  // The bar from 0 to limite, at 1; apagar hides it. The running counter
  // stays.
  virtual void IniciarProgreso(qint32 limite, bool apagar = false) = 0;
  // The counter plus cantidad (sumar) or cantidad itself, shown capped at
  // the bar's limit.
  virtual void AvanzarProgreso(qint32 cantidad, bool sumar = true) = 0;
  // The progress label's text (empty: as it was).
  virtual void MensajeProgreso(const QString& /*mensaje*/) {}
  // The title of the operation over the log (the window's process label).
  virtual void TituloProceso(const QString& /*titulo*/) {}
  // The window's own caption (empty: as it was).
  virtual void CaptionVentana(const QString& /*caption*/) {}

  // A message box (vb:: style and answers). The batch run answers No,
  // Cancel or Abort, whichever the buttons offer, and OK to a plain notice.
  virtual int Preguntar(const QString& texto, int estilo, const QString& titulo) = 0;
  // One of up to four options (1-based), preseleccion chosen by Enter; 0
  // or less: none chosen. The batch run answers `enLote` (0: none).
  virtual qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 preseleccion,
                              qint32 enLote) = 0;

  // The whole log so far.
  virtual QString Texto() const = 0;
  // The log is to be saved to the trace file when the run ends.
  virtual void SolicitarTraza() = 0;
  // No one is at the screen (the batch run).
  virtual bool Desatendido() const { return false; }
};
