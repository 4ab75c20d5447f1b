#pragma once
#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

#include "balanza/LecturaBalanza.h"

class IRelojMonotono;
class ISerialPort;
class QLabel;
class QPushButton;
class QTimer;

// "Lectura de Balanza Electrónica": shows the weight the scale sends while
// it is on the counter and hands it back when the user accepts. The port is
// looked at on a timer without waiting, so a scale that is silent or
// unplugged leaves the window as responsive as any other; cancelling or
// closing the window is no weight at all.
class frmLeerBalanza : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kIntervaloMs = 50;

  // The line and the clock default to the workstation's serial port and
  // steady clock.
  frmLeerBalanza(const QString& puerto, QWidget* parent = nullptr, std::unique_ptr<ISerialPort> linea = nullptr,
                 std::shared_ptr<IRelojMonotono> reloj = nullptr);
  ~frmLeerBalanza() override;

  // Shows the window modally: the grams accepted, or nothing.
  static std::optional<qint32> Leer(const QString& puerto, QWidget* parent = nullptr);

  bool SeLeyo() const { return lectura_->SeLeyo(); }
  qint32 UltimoPeso() const { return lectura_->UltimoPeso(); }
  // Grams accepted by the user; nothing unless the window was accepted.
  std::optional<qint32> PesoAceptado() const;
  // Grams as the weight label shows them: "0.750 Kg".
  static QString TextoPeso(qint32 gramos);
  // One look at the port (the timer's tick).
  void Atender();

  QLabel* lblPeso() const { return peso_; }
  QLabel* Label2() const { return estado_; }
  QPushButton* cmdAceptar() const { return aceptar_; }
  QPushButton* cmdCancelar() const { return cancelar_; }
  QTimer* Temporizador() const { return timer_; }

 protected:
  void done(int r) override;

 private:
  void mostrarPeso(qint32 gramos);
  void aceptar();

  std::unique_ptr<ISerialPort> linea_;
  std::shared_ptr<IRelojMonotono> reloj_;
  std::unique_ptr<LecturaBalanza> lectura_;
  QLabel* peso_ = nullptr;
  QLabel* estado_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QTimer* timer_ = nullptr;
  bool abierto_ = false;
};
