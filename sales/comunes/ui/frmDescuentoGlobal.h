#pragma once
#include <QDialog>
#include <QtGlobal>
#include <optional>

#include "numeros/Monto.h"

class QLineEdit;
class QPushButton;
class TecladoNumericoPos;

// The global discount of a sale: a percentage from 0 to 100 with up to two
// decimals ("7,5"), for the lines already entered, typed or pressed on the
// numeric pad at its right. Digits and one decimal separator are typed (the
// locale's, or a point, which is shown as the locale's); anything else beeps
// and says on the field what the box takes. Up and Down step the value by
// one within its limits, beeping at them; a value above 100 becomes 100 when
// the field is left or accepted, and an empty field or a lone separator is
// refused there with a note on the field.
class frmDescuentoGlobal : public QDialog {
  Q_OBJECT
 public:
  static constexpr qint32 kMaximo = 100;
  static constexpr int kDecimales = 2;

  explicit frmDescuentoGlobal(const Monto& valor, QWidget* padre = nullptr);

  QLineEdit* txtDescuento() const { return txtDescuento_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  // The on-screen numeric pad beside the field; its keys type through the
  // field's own filter.
  TecladoNumericoPos* Teclado() const { return teclado_; }
  // The percentage typed, once accepted.
  Monto Valor() const;
  // Accepted with a valid percentage.
  bool vAceptar() const { return aceptado_; }

  static QString MensajeNumeroInvalido() {
    return QString::fromUtf8("Debe introducir un número válido, sin dejar la casilla en blanco.");
  }
  // Said on the field when a key would not leave a percentage.
  QString MensajeTeclaRehusada() const;

 public slots:
  void accept() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The field's check on leaving it: false (with the note shown) when it
  // holds no number; a number above the limit is corrected with a beep.
  bool ValidarCampo();
  void Paso(int delta);
  // The percentage the text holds; none for a blank or a lone separator.
  std::optional<Monto> Leer() const;
  QString Texto(const Monto& m) const;
  // Whether the field would still hold a percentage of the accepted shape
  // with `insertado` typed at the cursor (over the selection).
  bool Admite(const QString& insertado) const;
  void Rehusar();

  QLineEdit* txtDescuento_;
  QPushButton* bAceptar_ = nullptr;
  TecladoNumericoPos* teclado_ = nullptr;
  bool aceptado_ = false;
  QString separador_;
};
