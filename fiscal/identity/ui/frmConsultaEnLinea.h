#pragma once
#include <QDialog>

class ConsultaEnLinea;
class QLabel;
class QProgressBar;
class QPushButton;

// The small window of a look-up at a tax authority: a status line, a busy
// bar, Retry (only after a connection error) and Cancel. The look-up runs
// when the window first shows and again on Retry; an answer, good or bad,
// closes the window. Each country's window gives the look-up itself.
class frmConsultaEnLinea : public QDialog {
  Q_OBJECT

 public:
  explicit frmConsultaEnLinea(const QString& titulo, QWidget* parent = nullptr);

  // The step of the look-up shown (ConsultaEnLinea::Paso).
  int Paso() const { return paso_; }
  // Shows a step: its text, the busy bar, Retry; an answer closes.
  void MostrarPaso(int paso);

 protected:
  // The look-up the window runs and shows (the country window's own, set
  // once as it is built).
  void Atender(ConsultaEnLinea& consulta);
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  void Iniciar();

  QLabel* lblEstadoDescarga_;
  QProgressBar* pbDescarga_;
  QPushButton* bReintentar_;
  QPushButton* bCancelar_;
  ConsultaEnLinea* consulta_ = nullptr;
  int paso_ = -1;
  bool iniciado_ = false;
  bool enCurso_ = false;
  bool cancelado_ = false;
};
