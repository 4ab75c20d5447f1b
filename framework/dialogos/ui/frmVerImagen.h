#pragma once
#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QLabel;
class clsDB;

// The picture viewer: one picture at its natural size in a window sized to
// it and centred on the screen. Ctrl+C copies it to the clipboard; dragging
// it offers it to the drop target as a bitmap and, when the item is known,
// as a JPEG file of the item's stored photo. The opener puts the picture in,
// gives the item code, centres the window and shows it; Esc and the close
// box only hide it.
class frmVerImagen : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCadenaTitulo = 35403;
  static constexpr int kCadenaCopiada = 35508;
  static constexpr int kCadenaAyuda1 = 35509;
  static constexpr int kCadenaAyuda2 = 35510;
  static constexpr int kTwipsPorPixel = 15;

  // db: where the item's photo is read for a drag (the application's when null).
  explicit frmVerImagen(QWidget* parent = nullptr, clsDB* db = nullptr);

  void SetIdItem(const QString& idItem) { idItem_ = idItem; }
  QString IdItem() const { return idItem_; }
  // The picture shown; the picture box takes its size.
  void EstablecerImagen(const QPixmap& imagen);
  // Sizes the window to the picture and centres it on the screen.
  void Centrar();

  QLabel* mImagen() const { return imagen_; }

  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void copiar();
  void arrastrar();

  clsDB* db_;
  QLabel* imagen_ = nullptr;
  QString idItem_;
  bool redimensionar_ = true;
  QPoint inicioArrastre_;
  bool pulsado_ = false;
};
