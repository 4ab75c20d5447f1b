#pragma once
#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

// "Configurar Texto del Visor": the four welcome lines of the customer
// display (two while the register is open, two while it is closed), in a
// fixed-width font and no longer than the display's width, so they look as
// they will on the display.
class frmOpcionesDisplay : public QDialog {
  Q_OBJECT

 public:
  explicit frmOpcionesDisplay(int columnas, QWidget* parent = nullptr);

  // 0 and 1 register open, 2 and 3 register closed.
  QLineEdit* txtTextoCaja(int i) const { return textos_[static_cast<size_t>(i)]; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }
  bool SeCancelo = false;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  std::array<QLineEdit*, 4> textos_{};
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
