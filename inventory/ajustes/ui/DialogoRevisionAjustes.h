#pragma once
#include <QDialog>

#include "ajustes/AjustesGuardados.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// The review list of posted adjustments: the newest first, a page at a
// time (the next page is read when the list is scrolled to its end); Enter
// or a double click chooses the adjustment shown.
class DialogoRevisionAjustes : public QDialog {
  Q_OBJECT
 public:
  DialogoRevisionAjustes(AjustesGuardados& guardados, int filasPagina, QWidget* padre = nullptr);

  // Reads the next page onto the list; false when there was none or it
  // could not be read (the reason shown in the window).
  bool MasFilas();
  qint32 Elegido() const { return elegido_; }
  bool Completa() const { return completa_; }
  QTreeWidget* Lista() const { return lista_; }
  QLabel* Estado() const { return estado_; }
  const QString& Error() const { return error_; }

  // The columns of the list.
  static QStringList Columnas();

  // Shows the list modally over padre; the adjustment chosen, 0 when
  // cancelled or nothing was found.
  static qint32 Elegir(AjustesGuardados& guardados, int filasPagina, QWidget* padre);

 private:
  void elegir();
  void mostrarEstado();

  AjustesGuardados& guardados_;
  int filasPagina_;
  qint32 ultimo_ = 0;
  int filas_ = 0;
  bool completa_ = false;
  qint32 elegido_ = 0;
  QString error_;
  QTreeWidget* lista_ = nullptr;
  QLabel* estado_ = nullptr;
  QPushButton* seleccionar_ = nullptr;
};
