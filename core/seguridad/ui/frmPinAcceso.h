#pragma once
#include <QDialog>
#include <QString>
#include <array>

class QKeyEvent;
class QLineEdit;
class QPushButton;

// The PIN pad of the login dialog ("Ingresar PIN"): a masked box and a
// phone keypad. It accepts by itself at the fifth digit, so a user logs in
// with five touches. Only the ASCII digits 0-9 enter the box, typed, pressed
// or pasted; the bottom right key cancels while the box is empty and
// deletes the last digit otherwise. The PIN keeps its leading zeros: it is
// the text the login hashes, never a number.
class frmPinAcceso : public QDialog {
  Q_OBJECT
 public:
  explicit frmPinAcceso(QWidget* parent = nullptr);

  // The five digits typed; empty unless the pad accepted.
  QString Numero() const;
  bool SeAcepto() const { return result() == QDialog::Accepted; }

  QLineEdit* txtPin() const { return txtPin_; }
  QPushButton* bNumero(int i) const { return bNumero_[static_cast<size_t>(i)]; }
  QPushButton* bBorrar() const { return bBorrar_; }

 protected:
  // Esc cancels only while the box is empty.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void agregarDigito(int digito);
  void textoCambiado(const QString& texto);
  void bBorrar_Click();
  void actualizarBotonBorrar();

  QLineEdit* txtPin_;
  std::array<QPushButton*, 10> bNumero_{};
  QPushButton* bBorrar_;
  bool limpiando_ = false;
};
