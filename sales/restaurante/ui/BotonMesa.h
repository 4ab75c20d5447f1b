#pragma once
#include <QAbstractButton>
#include <QString>

#include "restaurante/MapaMesas.h"

// One table of the map: a disc in the colour of its state with the table's
// code over it, painted by the button itself.
class BotonMesa : public QAbstractButton {
  Q_OBJECT
 public:
  BotonMesa(const QString& idMesa, QWidget* parent = nullptr);

  const QString& idMesa() const { return idMesa_; }
  void EstablecerMesa(const QString& idMesa);
  MapaMesas::Estado Estado() const { return estado_; }
  void EstablecerEstado(MapaMesas::Estado e);
  // The disc's colour of a state.
  static QColor ColorEstado(MapaMesas::Estado e);

  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString idMesa_;
  MapaMesas::Estado estado_ = MapaMesas::Libre;
};
