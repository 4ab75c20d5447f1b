#pragma once
#include <QDialog>
#include <QList>

#include "traslados/SolicitudesTraslado.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class clsDB;

// The list of transfer requests waiting for approval, of every inventory,
// newest first, narrowed by what the user types (taken literally); Enter
// or a double click chooses the request shown.
class DialogoSolicitudesTraslado : public QDialog {
  Q_OBJECT
 public:
  DialogoSolicitudesTraslado(clsDB& db, SolicitudesTraslado::Criterio criterio, QWidget* padre = nullptr);

  // Reads the list again with the filter typed; false with the error shown
  // in the window when it could not be read.
  bool Refrescar();
  // The chosen request; 0 while none was chosen.
  qint32 Elegido() const { return elegido_; }
  qint32 Filas() const { return static_cast<qint32>(filas_.size()); }
  QLineEdit* Filtro() const { return filtro_; }
  QTreeWidget* Lista() const { return lista_; }
  QLabel* Estado() const { return estado_; }

  // Shows the list modally over padre; the request chosen, 0 when
  // cancelled (error tells a list that could not be read).
  static qint32 Elegir(clsDB& db, const SolicitudesTraslado::Criterio& criterio, QWidget* padre,
                       QString* error = nullptr);

 private:
  void elegir();

  clsDB& db_;
  SolicitudesTraslado::Criterio criterio_;
  QList<SolicitudesTraslado::Fila> filas_;
  qint32 elegido_ = 0;
  QString error_;
  QLineEdit* filtro_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QLabel* estado_ = nullptr;
  QPushButton* seleccionar_ = nullptr;
};
