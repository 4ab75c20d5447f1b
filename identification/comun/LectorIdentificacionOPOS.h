#pragma once
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class LectorOPOS;

// What the card reader and the scanner share: their control, opened,
// claimed and enabled under the workstation's logical name of its class
// (index 0, module "Velmora"), the timer that reads a serial device, and
// the trace of the device's answers, appended to a file of the documents
// folder when the reader goes. The trace never holds what was read.
class LectorIdentificacionOPOS : public QObject {
 public:
  ~LectorIdentificacionOPOS() override;

  // The control, for the wedge filter; null when none was created.
  LectorOPOS* Lector() const { return control_.get(); }
  bool Habilitado() const { return habilitado_; }

 protected:
  // A given control (null: the workstation's is created when opening).
  explicit LectorIdentificacionOPOS(std::unique_ptr<LectorOPOS> control);

  // Opens the control under nombre, or, when none was given and no control
  // either, creates the control of programa and takes the logical name
  // configured for clase. Starts the timer.
  void abrir(const QString& programa, int clase, const QString& nombre);
  // Whether the device is open and enabled; traced.
  bool activo();
  // Releases and closes the control and stops the timer; the caller first
  // checks activo().
  void liberar();
  // Appends the trace to archivo in the documents folder.
  void guardarTraza(const QString& archivo) const;

  void trazar(const QString& texto);
  void trazarRC(const QString& mensaje, int codigo);
  static QString Logico(bool valor);

  std::unique_ptr<LectorOPOS> control_;
  bool habilitado_ = false;
  QString traza_;
  QTimer sondeo_;
};
