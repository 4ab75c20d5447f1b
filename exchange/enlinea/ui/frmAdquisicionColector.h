#pragma once
#include <QColor>
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

#include "enlinea/ProtocoloColector.h"
#include "perifericos/ISerialPort.h"

class QGroupBox;
class QLabel;
class QPushButton;
class clsAdquisicionColector;

// "Adquisición de datos": reads the items of a portable data collector
// over its serial port. On its first showing it opens the port and sends
// the read command as soon as the collector holds CTS; the lights tell the
// state of the line and of the reception, and each new record goes to the
// class object given. The button cancels until the collector marks the
// end, then accepts; the title bar's close box does the same as the
// button.
class frmAdquisicionColector : public QDialog {
  Q_OBJECT
 public:
  using FabricaPuerto = std::function<std::unique_ptr<ISerialPort>()>;

  // The port defaults to the workstation's serial port.
  explicit frmAdquisicionColector(QWidget* parent = nullptr, std::unique_ptr<ISerialPort> puerto = nullptr);
  ~frmAdquisicionColector() override;

  // One acquisition into `clase` on its port and speed, shown modally over
  // `propietario`; true when the collector's end mark stands. The
  // installed window of clsAdquisicionColector.
  static bool Adquirir(clsAdquisicionColector& clase, QWidget* propietario, const FabricaPuerto& fabrica = {});

  void SetClase(clsAdquisicionColector* Valor) { protocolo_->SetClase(Valor); }
  // The port number and settings text, before the window is shown.
  void PonerPuerto(qint32 numero, const QString& ajustes);
  void HandleInput(const QByteArray& InBuff) { protocolo_->HandleInput(InBuff); }
  bool DatosListos() const { return protocolo_->DatosListos(); }
  const ProtocoloColector& Protocolo() const { return *protocolo_; }

  QGroupBox* frEstado() const { return frEstado_; }
  QLabel* LightCTS() const { return lightCTS_; }
  QLabel* lblCTS() const { return lblCTS_; }
  QGroupBox* frEstadoRecepcion() const { return frEstadoRecepcion_; }
  QLabel* lightEstadoRecepcion() const { return lightRecepcion_; }
  QLabel* lblEstadoRecepcion() const { return lblRecepcion_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  // The lights' colours.
  static QColor Color(ProtocoloColector::Luz luz);

 public slots:
  void bCancelar_Click();
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void IniciarAdquisicion();
  void ActualizarIndicadores();
  static void pintarLuz(QLabel* luz, ProtocoloColector::Luz color);

  std::unique_ptr<ISerialPort> puerto_;
  std::unique_ptr<ProtocoloColector> protocolo_;
  qint32 numeroPuerto_ = 0;
  QString ajustes_;
  bool iniciado_ = false;
  bool cerrando_ = false;
  QGroupBox* frEstado_ = nullptr;
  QLabel* lightCTS_ = nullptr;
  QLabel* lblCTS_ = nullptr;
  QGroupBox* frEstadoRecepcion_ = nullptr;
  QLabel* lightRecepcion_ = nullptr;
  QLabel* lblRecepcion_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QLabel* image1_ = nullptr;
};
