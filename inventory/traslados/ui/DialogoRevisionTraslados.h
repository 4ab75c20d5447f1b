#pragma once
#include <QDialog>
#include <QList>

#include "traslados/BusquedaTraslados.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class clsDB;

// The review list of stored transfers: the newest first, a page at a time
// (the next page is read when the list is scrolled to its end), narrowed
// by what the user types (taken literally); Enter or a double click
// chooses the transfer shown.
class DialogoRevisionTraslados : public QDialog {
  Q_OBJECT
 public:
  DialogoRevisionTraslados(clsDB& db, BusquedaTraslados::Criterio criterio, QWidget* padre = nullptr);

  // Reads the first page again with the filter typed; false with the error
  // shown in the window when it could not run.
  bool Refrescar();
  // Reads the next page onto the list; false when there was none or it
  // could not be read.
  bool MasFilas();
  qint32 Elegido() const { return elegido_; }
  qint32 Filas() const { return static_cast<qint32>(filas_.size()); }
  bool Completa() const { return completa_; }
  QLineEdit* Filtro() const { return filtro_; }
  QTreeWidget* Lista() const { return lista_; }
  QLabel* Estado() const { return estado_; }

  // Shows the list modally over padre; the transfer chosen, 0 when
  // cancelled or nothing was found.
  static qint32 Elegir(clsDB& db, const BusquedaTraslados::Criterio& criterio, QWidget* padre);

 private:
  void agregar(const QList<BusquedaTraslados::Fila>& filas);
  void elegir();
  void mostrarEstado();

  clsDB& db_;
  BusquedaTraslados::Criterio criterio_;
  QList<BusquedaTraslados::Fila> filas_;
  bool completa_ = false;
  qint32 elegido_ = 0;
  QString error_;
  QLineEdit* filtro_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QLabel* estado_ = nullptr;
  QPushButton* seleccionar_ = nullptr;
};
