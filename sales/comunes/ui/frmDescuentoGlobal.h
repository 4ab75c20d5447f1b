#pragma once
#include <QDialog>
#include <QtGlobal>

class QLineEdit;
class QPushButton;
class TecladoNumericoPos;

// The global discount of a sale: a whole percentage from 0 to 100, for the
// lines already entered, typed or pressed on the numeric pad at its right. Only digits are typed (anything else beeps); Up
// and Down step the value within its limits, beeping at them; a value above
// 100 becomes 100 when the field is left or accepted, and an empty field is
// refused there with a note on the field.
class frmDescuentoGlobal : public QDialog {
  Q_OBJECT
 public:
  static constexpr qint32 kMaximo = 100;

  explicit frmDescuentoGlobal(qint32 valor, QWidget* padre = nullptr);

  QLineEdit* txtDescuento() const { return txtDescuento_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  // The on-screen numeric pad beside the field; its keys type through the
  // field's own filter.
  TecladoNumericoPos* Teclado() const { return teclado_; }
  // The percentage typed, once accepted.
  qint32 Valor() const;
  // Accepted with a valid percentage.
  bool vAceptar() const { return aceptado_; }

  static QString MensajeNumeroInvalido() {
    return QString::fromUtf8("Debe introducir un número válido, sin dejar la casilla en blanco.");
  }

 public slots:
  void accept() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The field's check on leaving it: false (with the note shown) when it
  // holds no number; a number above the limit is corrected with a beep.
  bool ValidarCampo();
  void Paso(int delta);

  QLineEdit* txtDescuento_;
  QPushButton* bAceptar_ = nullptr;
  TecladoNumericoPos* teclado_ = nullptr;
  bool aceptado_ = false;
};
