#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class clsFileLog;

// The progress a window hands to a long task: a message in its label, a bar
// in its container, and log lines in its text box (and its log file). The
// label is touched only when the message changes and the bar only when the
// progress changes, so a task can report on every record; after each change
// the window's pending events are processed, so it stays responsive.
class clsCallBackProgreso {
 public:
  static constexpr int kCadenaOK = 36831;
  static constexpr int kCadenaError = 36832;

  clsCallBackProgreso() = default;
  // A bar still shown is hidden.
  ~clsCallBackProgreso();
  clsCallBackProgreso(const clsCallBackProgreso&) = delete;
  clsCallBackProgreso& operator=(const clsCallBackProgreso&) = delete;

  // Keeps the five objects (FileLog may be null; none is owned) and hides
  // the container.
  void EstablecerControles(QWidget* Canvas, QProgressBar* Barra, QLabel* Label, QWidget* TextBox,
                           clsFileLog* FileLog);
  // A message and the state of the bar: turned on with the limit as its
  // maximum, moved, or turned off.
  void NotificarProgreso(bool TieneProgreso, qint32 limite, qint32 Progreso, const QString& Mensaje);
  // No message and no bar.
  void ApagarProgreso();
  // A log line in the text box (and the file), without a date; nothing at
  // all without a text box.
  void AgregarLog(const QString& Texto, bool NuevaLinea = true);
  // Closes the line with " ...OK" or " ...ERROR"; gives back TodoBien.
  bool LogOK(bool TodoBien);

  bool BarraActiva() const { return activa_; }

 private:
  void mostrarProgreso(qint32 valor);
  static void atenderEventos();

  QPointer<QWidget> canvas_;
  QPointer<QProgressBar> barra_;
  QPointer<QLabel> label_;
  QPointer<QWidget> texto_;
  clsFileLog* fileLog_ = nullptr;
  bool activa_ = false;
  qint32 limite_ = 0;
  qint32 progreso_ = 0;
  QString ultimoMensaje_;
};
