#pragma once
#include <QDate>
#include <QDialog>

class QDateEdit;

// The date window of the document windows: the prompt and a date picker.
class frmPedirFechaDocumento : public QDialog {
  Q_OBJECT
 public:
  frmPedirFechaDocumento(const QDate& fecha, const QString& prompt, QWidget* padre = nullptr);

  QDateEdit* dtpFecha() const { return fecha_; }
  QDate Fecha() const;

 private:
  QDateEdit* fecha_;
};
