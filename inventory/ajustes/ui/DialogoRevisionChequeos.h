#pragma once
#include <QDialog>

#include <vector>

#include "ajustes/ChequeosGuardados.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// The review list of the stored stock checks of the current company,
// branch and inventory: the newest first, a page at a time (the next page
// is read when the list is scrolled to its end). Enter or a double click
// chooses the check shown.
class DialogoRevisionChequeos : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kFilasPagina = 50;

  explicit DialogoRevisionChequeos(ChequeosGuardados& guardados, QWidget* padre = nullptr);

  // Reads the next page onto the list; false when there was none or it
  // could not be read (the reason shown in the window).
  bool MasFilas();
  qint32 Elegido() const { return elegido_; }
  int Filas() const { return filas_; }
  bool Completa() const { return completa_; }
  QTreeWidget* Lista() const { return lista_; }
  QLabel* Estado() const { return estado_; }

  // The check number as the list shows it: five digits.
  static QString Numero(qint32 id) { return QStringLiteral("%1").arg(id, 5, 10, QLatin1Char('0')); }

  // Shows the list modally over padre; the check chosen, 0 when cancelled
  // or none is stored.
  static qint32 Elegir(ChequeosGuardados& guardados, QWidget* padre);

 private:
  void elegir();
  void mostrarEstado();

  ChequeosGuardados& guardados_;
  qint32 ultimo_ = 0;
  int filas_ = 0;
  bool completa_ = false;
  bool fallo_ = false;
  qint32 elegido_ = 0;
  QTreeWidget* lista_ = nullptr;
  QLabel* estado_ = nullptr;
  QPushButton* seleccionar_ = nullptr;
};
