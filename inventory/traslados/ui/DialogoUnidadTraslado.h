#pragma once
#include <QDialog>
#include <QList>
#include <QString>

#include "stock/PresentacionDisponible.h"

class QDialogButtonBox;
class QListWidget;

// The unit of an item that has several units allowed for transfers, picked
// from a list: "Seleccione la presentación del Artículo", titled
// "Múltiples presentaciones del Item " and the code. The first unit (the
// principal one) is preselected; Enter or a double click takes the
// selected one, Esc gives none.
class DialogoUnidadTraslado : public QDialog {
  Q_OBJECT
 public:
  DialogoUnidadTraslado(const QString& idItem, const QList<PresentacionDisponible>& unidades,
                        QWidget* padre = nullptr);

  // The chosen unit; empty when cancelled.
  QString Unidad() const;
  QListWidget* Lista() const { return lista_; }

  // No unit allowed gives empty, a single one is taken without asking,
  // between several the dialog asks (empty when cancelled).
  static QString Elegir(QWidget* padre, const QString& idItem, const QList<PresentacionDisponible>& unidades);

  static QString Titulo(const QString& idItem);

 private:
  QList<PresentacionDisponible> unidades_;
  QListWidget* lista_ = nullptr;
  QDialogButtonBox* botones_ = nullptr;
};
