#pragma once
#include <QDialog>
#include <QList>

#include "mercancia/BusquedaMercancia.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class clsDB;

// The search list of stored goods documents: the documents of one search
// kind, newest first, narrowed by what the user types (taken literally);
// Enter or a double click chooses the document shown.
class DialogoBusquedaMercancia : public QDialog {
  Q_OBJECT
 public:
  DialogoBusquedaMercancia(clsDB& db, BusquedaMercancia::Criterio criterio, QWidget* padre = nullptr);

  // Runs the search again with the filter typed; false with the error
  // shown in the window when it could not run.
  bool Refrescar();
  // The chosen document's id; 0 while none was chosen.
  qint32 Elegido() const { return elegido_; }
  qint32 Filas() const { return static_cast<qint32>(filas_.size()); }
  QLineEdit* Filtro() const { return filtro_; }
  QTreeWidget* Lista() const { return lista_; }
  QLabel* Estado() const { return estado_; }

  // Shows the search modally over padre; the id chosen, 0 when cancelled
  // or nothing was found (error tells a search that could not run).
  static qint32 Elegir(clsDB& db, const BusquedaMercancia::Criterio& criterio, QWidget* padre, QString* error = nullptr);

 private:
  void elegir();

  clsDB& db_;
  BusquedaMercancia::Criterio criterio_;
  QList<BusquedaMercancia::Fila> filas_;
  qint32 elegido_ = 0;
  QString error_;
  QLineEdit* filtro_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QLabel* estado_ = nullptr;
  QPushButton* seleccionar_ = nullptr;
};
