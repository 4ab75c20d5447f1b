#pragma once
#include <QDialog>
#include <QList>
#include <QString>

#include "DispositivoEscaner.h"

class QPushButton;
class QTreeWidget;

// The choice of the scanner or camera to take a picture from: the devices
// the scanner layer lists (maker, model and name), the first one marked.
class frmSeleccionarEscaner : public QDialog {
  Q_OBJECT

 public:
  explicit frmSeleccionarEscaner(const QList<DispositivoEscaner>& dispositivos, QWidget* parent = nullptr);
  ~frmSeleccionarEscaner() override;

  // The name of the device marked; empty when none is.
  QString Elegido() const;
  QTreeWidget* Lista() const { return lista_; }

 private:
  QTreeWidget* lista_ = nullptr;
  QPushButton* aceptar_ = nullptr;
};
