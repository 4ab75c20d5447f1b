#pragma once
#include <QHeaderView>
#include <QList>
#include <QSize>
#include <QVariant>

class QStyle;

// The column header of the point of sale's line list. A table asks its
// header for its size whenever it lays out its rows, and a header with a
// stretched column measures every caption again with the style after any
// layout of its own, which a new row brings: at a till with many lines that
// was the dearest part of adding a row, for a size no row can change. This
// header keeps its measure while what the measure is made of stands (the
// captions, their font, alignment, picture and size, the hidden columns,
// the sort mark, the font and the style) and measures again as the header
// does once any of it changes.
class CabeceraLineasPos : public QHeaderView {
  Q_OBJECT
 public:
  explicit CabeceraLineasPos(QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  bool event(QEvent* e) override;

 private:
  struct Medida {
    QList<QVariant> secciones;
    QString fuente;
    const QStyle* estilo = nullptr;
    bool operator==(const Medida& o) const;
  };
  Medida MedidaActual() const;

  mutable Medida medida_;
  mutable QSize tamano_;
};
