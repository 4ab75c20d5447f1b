#pragma once
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;

// The detail values of one serial, laid out from its department's mask:
// one box per field with its caption, filled with the serial's current
// values. Accepting gives the values typed, one per field.
class frmDetallesSerial : public QDialog {
  Q_OBJECT

 public:
  // Longest value a detail field stores.
  static constexpr int kLargoValor = 50;

  frmDetallesSerial(const QString& serial, const QStringList& titulos, const QStringList& actuales,
                    QWidget* parent = nullptr);

  QStringList Valores() const;
  QLineEdit* Campo(int indice) const { return campos_.value(indice); }

  // Shows the form modally for the serial under the mask; true and the
  // values when the user accepted it.
  static bool Pedir(QWidget* dueno, const QString& mascara, const QString& serial, const QStringList& actuales,
                    QStringList& valores);

 private:
  QList<QLineEdit*> campos_;
};
