#pragma once
#include "ZelVuzazirExport.h"

#include <QDialog>

#include <vector>

class QEvent;
class QKeyEvent;
class QPushButton;
class QRadioButton;
class PictureBox;
class QSpacerItem;

// Choose one of a few alternatives (four unless the window is made for
// more) with option buttons, for keyboard and mouse stations. The caller
// fills it, shows it modally and reads Cancelado and OpcionElegida after it
// has closed. Closing it from the title bar counts as cancelling.
class ZEL_VUZAZIR_EXPORT frmDLGOpciones : public QDialog {
  Q_OBJECT

 public:
  explicit frmDLGOpciones(QWidget* parent = nullptr, int numero = 4);

  // Outcome, read after the window closes.
  bool Cancelado = false;
  qint16 OpcionElegida = 0;
  // Number of alternatives shown; bounds the digit keys.
  qint32 TotalOpciones = 0;

  QRadioButton* opt(int indice) const { return opt_.at(static_cast<std::size_t>(indice)); }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  PictureBox* pb() const { return pb_; }

 public slots:
  void reject() override;

 protected:
  // The window is as wide as its caption needs, so the title bar never
  // cuts the question.
  void changeEvent(QEvent* e) override;

 private:
  bool teclaPrevia(QKeyEvent* e);

  std::vector<QRadioButton*> opt_;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  PictureBox* pb_ = nullptr;
  QSpacerItem* anchoTitulo_ = nullptr;
};
