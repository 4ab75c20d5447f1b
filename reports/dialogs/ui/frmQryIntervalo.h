#pragma once
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QString>

class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class clsSQLSyntaxEngine;

// The period dialog: one of ten preset periods or any pair of dates. The
// owner shows it modally, reads Aceptar and, when accepted, asks for the
// condition first and then the descriptor and the day count. The close box
// and Escape cancel.
class frmQryIntervalo : public QDialog {
  Q_OBJECT

 public:
  // hoy: the day the presets are counted from (the workstation's today).
  explicit frmQryIntervalo(QWidget* parent = nullptr, const QDate& hoy = QDate::currentDate());

  bool Aceptar() const { return aceptar_; }
  void Aceptar(bool valor) { aceptar_ = valor; }

  // Fills the preset list, selects "Hoy"; run by the constructor.
  bool Local_PrepararForm();
  QString DescriptorPeriodo() const;
  QString CondicionSQL(const clsSQLSyntaxEngine& sintaxis, const QString& Campo, bool ConHora);
  qint32 CantidadDias() const;

  QDateTime Desde() const;
  QDateTime Hasta() const;
  void Desde(const QDate& d);
  void Hasta(const QDate& d);

  QListWidget* liDias = nullptr;
  QDateEdit* dDesde = nullptr;
  QDateEdit* dHasta = nullptr;
  QPushButton* bAceptar = nullptr;
  QPushButton* bCancelar = nullptr;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void AsignarFechasPeriodo();
  void ValidarDatos();
  void bAceptar_Click();

  QDate hoy_;
  bool aceptar_ = false;
  bool conHora_ = false;
};
