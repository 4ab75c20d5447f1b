#pragma once
#include <QDialog>
#include <QString>
#include <QtGlobal>

class QLabel;
class QLineEdit;
class QPushButton;

// "Ingresar Serie": asks for a range of numeric serials, from and to, so
// that the serial entry window adds every serial in between at once. The
// opener says how many check characters end the item's serials
// (tVerificacion), shows it modally and, when Aceptar, reads the range in
// ascending order. Cancel, Esc and the title bar leave Aceptar false.
class frmRangoSeriales : public QDialog {
  Q_OBJECT
 public:
  explicit frmRangoSeriales(QWidget* padre = nullptr);

  bool Aceptar() const { return aceptar_; }
  qint16 tVerificacion() const { return verificacion_; }
  void tVerificacion(qint16 v) { verificacion_ = v; }
  const QString& tSerialDesde() const { return desde_; }
  const QString& tSerialHasta() const { return hasta_; }
  qint16 tLongitud() const { return longitud_; }

  QLineEdit* txtDesde() const { return txtDesde_; }
  QLineEdit* txtHasta() const { return txtHasta_; }
  QPushButton* bGuardar() const { return bGuardar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  static const QString kLongitudesDistintas;

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void validarDesde();
  void guardar();

  QLineEdit* txtDesde_ = nullptr;
  QLineEdit* txtHasta_ = nullptr;
  QLabel* lblDesde_ = nullptr;
  QLabel* lblHasta_ = nullptr;
  QPushButton* bGuardar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  bool aceptar_ = false;
  qint16 verificacion_ = 0;
  QString desde_;
  QString hasta_;
  qint16 longitud_ = 0;
};
