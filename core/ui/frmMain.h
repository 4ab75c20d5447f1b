#pragma once
#include <QMainWindow>

class BarraCinta;

// The program's main window: the ribbon on top of the content area.
class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(QWidget* parent = nullptr);

  BarraCinta* cinta() const { return cinta_; }

 private:
  BarraCinta* cinta_ = nullptr;
  QWidget* contenido_ = nullptr;
};
