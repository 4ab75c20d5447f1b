#pragma once
#include <QDialog>

class QLabel;
class QTimer;

// The start-up window: the logo, the version line and a notice line. It
// closes itself on its timer's first tick, on a click (except on the
// version line) or on the release of any key, so the start-up that shows it
// modally never waits more than about five seconds.
class frmSplash : public QDialog {
  Q_OBJECT
 public:
  explicit frmSplash(QWidget* parent = nullptr);

  // Called by name by the context-help hook; nothing to do here.
  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

  QLabel* Label1() const { return label1_; }
  QLabel* lblVersion() const { return lblVersion_; }
  QLabel* lblAviso() const { return lblAviso_; }
  QTimer* Timer1() const { return timer1_; }

  // The version line from the application's name and version.
  static QString LineaVersionAplicacion();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 public slots:
  void done(int r) override;

 private:
  QLabel* label1_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QLabel* lblAviso_ = nullptr;
  QTimer* timer1_ = nullptr;
  bool cerrando_ = false;
};
