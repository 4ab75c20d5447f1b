#pragma once
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;
class clsSQLSyntaxEngine;

// The month period dialog: one calendar month of one year. Same answers as
// the period dialog, on the first and last day of the month accepted. The
// close box and Escape cancel.
class frmQryIntervaloMes : public QDialog {
  Q_OBJECT

 public:
  explicit frmQryIntervaloMes(QWidget* parent = nullptr, const QDate& hoy = QDate::currentDate());

  bool Aceptar() const { return aceptar_; }
  void Aceptar(bool valor) { aceptar_ = valor; }
  QDateTime dDesde() const { return QDateTime(desde_, QTime(0, 0)); }
  QDateTime dHasta() const { return QDateTime(hasta_, QTime(0, 0)); }

  // Current month selected, current year in the box; run by the constructor.
  bool Local_PrepararForm();
  QString DescriptorPeriodo() const;
  QString CondicionSQL(const clsSQLSyntaxEngine& sintaxis, const QString& Campo, bool ConHora);
  qint32 CantidadDias() const;

  // The warning sound of a replaced year (the system beep unless a test
  // listens).
  std::function<void()> pitido;

  QListWidget* liMes = nullptr;
  QLineEdit* txtAnno = nullptr;
  QPushButton* bAceptar = nullptr;
  QPushButton* bCancelar = nullptr;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // False when the year had to be corrected.
  bool ValidarAnno();
  void CalcularFechas();
  void bAceptar_Click();

  QDate hoy_;
  QDate desde_;
  QDate hasta_;
  bool aceptar_ = false;
  bool conHora_ = false;
};
