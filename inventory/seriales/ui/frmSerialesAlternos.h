#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include "seriales/ReglasSeriales.h"

class QLabel;
class QLineEdit;
class QPushButton;
class ModeloSerialesRenglones;

// "Introducir seriales adicionales de este Item": on a goods entry whose
// item's department asks for complementary serials, asks for the alternate
// serials that belong with the main serial just entered, one box for each,
// checks each by the item's format rule and by the entry window's own
// duplicate and stock checks, and hands them back. Cancel drops the main
// serial (the opener does).
class frmSerialesAlternos : public QDialog {
  Q_OBJECT
 public:
  frmSerialesAlternos(ModeloSerialesRenglones& ventana, QWidget* padre = nullptr);

  // The main serial, the item's rule type and how many alternates it has
  // (at least one box).
  void PrepararForm(const QString& serialOriginal, qint32 tipoReglaSerial, qint32 numeroAlternos);
  bool SeAcepto() const { return seAcepto_; }
  // The alternates in box order, as checked.
  QStringList Alternos() const;

  QLabel* txtSerialOriginal() const { return txtSerialOriginal_; }
  QLineEdit* txtSerialSecundario(int i) const { return cajas_.value(i); }
  int NumeroCajas() const { return static_cast<int>(cajas_.size()); }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  static const QString kIgualOriginal;
  static const QString kFaltaAlterno;
  static const QString kTituloGlobo;

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  bool validar(QLineEdit* caja);
  void aceptar();

  ModeloSerialesRenglones& ventana_;
  ReglasSeriales reglas_;
  QString original_;
  QLabel* txtSerialOriginal_ = nullptr;
  QVector<QLineEdit*> cajas_;
  QWidget* zonaCajas_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  bool seAcepto_ = false;
  bool validando_ = false;
};
