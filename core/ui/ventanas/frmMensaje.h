#pragma once
#include <QDialog>

class QPlainTextEdit;
class PulsacionesVentana;

// A longer text in a multi-line box that fills the window. Escape or Enter
// hides it, which ends its modal display; its creator deletes it.
class frmMensaje : public QDialog {
  Q_OBJECT
 public:
  explicit frmMensaje(QWidget* parent = nullptr);

  // Indents every line by one blank and sizes the window to the text plus a
  // margin; a non-empty title becomes the caption.
  void SetMensaje(const QString& mensaje, const QString& titulo);

  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

  QPlainTextEdit* txtMensaje() const { return txt_; }
  // The margin around the text: 800 twips.
  static int Margen();
  static QSize TamanoDisenado();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool teclaCierra(QEvent* e);
  QPlainTextEdit* txt_ = nullptr;
  PulsacionesVentana* pulsaciones_ = nullptr;
};
