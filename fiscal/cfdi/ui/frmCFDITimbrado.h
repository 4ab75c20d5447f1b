#pragma once
#include <QDialog>

#include <functional>
#include <memory>

class BitacoraTimbrado;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TimbradoCFDI;

// Stamps the pending CFDI records (Action 0) or cancels those of annulled
// sales (Action 1) on its first showing, writing every step to its log box
// and the trace file. It closes itself when it worked on a given document
// (or found one); otherwise "&Cerrar" is enabled. Why a run could not
// start (certificate, providers) is shown in a message.
class frmCFDITimbrado : public QDialog {
  Q_OBJECT

 public:
  using Fabrica = std::function<std::unique_ptr<TimbradoCFDI>(BitacoraTimbrado&)>;

  frmCFDITimbrado(Fabrica fabrica, QWidget* parent = nullptr, const QString& archivoTraza = {});
  ~frmCFDITimbrado() override;

  qint32 NumeroDocumento = 0;
  qint32 Action = 0;

  // Runs the action now (the first showing does it by itself).
  void EjecutarAccion();
  bool UltimoGuardado() const { return ultimoGuardado_; }
  QString Aviso() const { return aviso_; }

  QLabel* lblProceso = nullptr;
  QPlainTextEdit* txtProceso = nullptr;
  QProgressBar* pBar01 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* bCerrar = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void HabilitarSalida();

  Fabrica fabrica_;
  std::unique_ptr<BitacoraTimbrado> log_;
  std::unique_ptr<TimbradoCFDI> servicio_;
  bool activada_ = false;
  bool ultimoGuardado_ = false;
  QString aviso_;
};
