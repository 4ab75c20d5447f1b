#pragma once
#include <QObject>

class QWidget;

// The context-help hook of one window: watches the window and every field
// inside it (fields added later too) and turns F1 into the field's help
// topic and a What's This click into its popup; Shift+F1 enters What's This
// mode. F1 never reaches the field or the window. A right click that comes
// up to the window itself is told to the window (OnContextMenu) and then
// goes on as usual.
class FiltroAyudaContextual : public QObject {
  Q_OBJECT

 public:
  // Owned by the window.
  explicit FiltroAyudaContextual(QWidget* ventana);
  ~FiltroAyudaContextual() override;

  QWidget* Ventana() const { return ventana_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void vigilar(QObject* objeto);

  QWidget* ventana_;
};
