#pragma once
#include "ZelVuzazirExport.h"

#include <QDialog>

#include <vector>

class QKeyEvent;
class QPushButton;
class PictureBox;

// Choose one of a few alternatives (four unless the window is made for
// more) with one large button each, for touch stations. Filled, shown
// modally and read as frmDLGOpciones; closing it from the title bar counts
// as cancelling.
class ZEL_VUZAZIR_EXPORT frmDLGOpcionesTouch : public QDialog {
  Q_OBJECT

 public:
  explicit frmDLGOpcionesTouch(QWidget* parent = nullptr, int numero = 4);

  bool Cancelado = false;
  qint16 OpcionElegida = 0;
  qint32 TotalOpciones = 0;

  // Lays the window out for that many alternatives: the buttons beyond are
  // hidden, Cancel moves up under the last one and the window shrinks (or
  // grows) by the room saved. Called once, before the window is shown.
  void NumeroOpciones(const qint32& n);

  QPushButton* opt(int indice) const { return opt_.at(static_cast<std::size_t>(indice)); }
  QPushButton* bCancelar() const { return bCancelar_; }
  PictureBox* pb() const { return pb_; }

 public slots:
  void reject() override;

 private:
  bool teclaPrevia(QKeyEvent* e);
  void elegir(int indice);

  std::vector<QPushButton*> opt_;
  QPushButton* bCancelar_ = nullptr;
  PictureBox* pb_ = nullptr;
};
