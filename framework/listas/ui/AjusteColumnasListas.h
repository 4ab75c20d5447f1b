#pragma once
#include <QObject>

class QAbstractItemView;

// Every list of the application shows its texts: a column whose content is
// cut ("HARINA D…") while the list still has room to the right is widened
// into that room, and the last column takes what is left, so no list shows
// a cut text beside empty space. A column the window sized itself (fixed,
// stretched or fitted by Qt) and a layout the user set wider are left
// alone; columns never shrink here.
//
// Installed once on the application: each list is taken the first time it
// is shown, and fitted again when its rows change or the list is resized.
class AjusteColumnasListas : public QObject {
  Q_OBJECT

 public:
  // Installs the rule on the application once; later calls do nothing.
  static void Instalar();
  static bool Instalado();

  // Fits one list now (the rule does it by itself once installed).
  static void Ajustar(QAbstractItemView* lista);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  using QObject::QObject;
};
