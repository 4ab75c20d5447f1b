#pragma once
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "catalogo/CampoMascaraServicio.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;
class FiltroCampos;
class clsDB;

// The data form of a descriptor mask: one control per field, laid out at
// the field's place (twips, 15 to a pixel) inside a scroll area, in field
// number order. The caller lays it out with CargarMascara, may preload a
// serial's values, shows it modally, and when SeAcepto reads the result.
class frmDescriptorServicio : public QDialog {
  Q_OBJECT
 public:
  explicit frmDescriptorServicio(clsDB& db, QWidget* padre = nullptr);
  ~frmDescriptorServicio() override;

  // True when the mask's fields could be read (also for a mask without any).
  bool CargarMascara(const QString& idMascara);
  // Writes the stored values of the serial into the text fields of
  // positions 1 to 5.
  void CargarInfoSerial(const QString& serial);
  bool SeAcepto() const { return seAcepto_; }
  // The one-line text; Valores holds an empty element 0 and the values
  // from 1 to NumeroValores. Also sets Aux01String.
  QString CadenaResultanteValor(QStringList& Valores, qint32& NumeroValores);
  QString Aux01String() const { return aux01_; }

  // "&Aceptar": the required text fields are checked; true when accepted.
  bool Aceptar();

  static constexpr int kTwipsPorPixel = 15;
  static constexpr int kMargen = 180;

  // The control of a field (null when the field has none).
  QWidget* Control(qint32 idCampo) const;
  QLabel* Etiqueta(qint32 idCampo) const;
  QPushButton* BotonIMEI(qint32 idCampo) const;
  QWidget* Lienzo() const { return lienzo_; }
  QScrollArea* Desplazamiento() const { return scroll_; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }
  // The warning shown last by the form itself (required field, empty IMEI).
  QString UltimoAviso() const { return ultimoAviso_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  struct Campo {
    CampoMascaraServicio datos;
    QWidget* control = nullptr;  // check box, list or text box
    QLabel* etiqueta = nullptr;
    QPushButton* imei = nullptr;
  };
  void colocar(Campo& c);
  void ConsultarIMEI(QLineEdit* caja);
  void avisar(QWidget* caja, const QString& texto, const QString& titulo);
  void crecer(const QWidget* w);

  clsDB& db_;
  QString idMascara_;
  QList<Campo> campos_;
  QStringList marcas_;
  bool marcasLeidas_ = false;
  int derecha_ = 0, abajo_ = 0;  // pixels
  bool seAcepto_ = false;
  QString aux01_;
  QString ultimoAviso_;
  QScrollArea* scroll_ = nullptr;
  QWidget* lienzo_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  FiltroCampos* filtro_ = nullptr;
};
