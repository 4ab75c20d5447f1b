#pragma once
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

// The background of a dedicated station: a frameless window over the whole
// screen, below every other window, with the picture stretched to fill it
// (black, or the colour set, where there is no picture). The background program shows one of
// these; the main program shows its own when that program is missing.
class frmFondoPantalla : public QWidget {
  Q_OBJECT

 public:
  explicit frmFondoPantalla(QWidget* parent = nullptr);

  // Loads the picture; false (and a black background) when it cannot be read.
  bool CargarImagen(const QString& ruta);
  const QPixmap& Imagen() const { return imagen_; }
  const QString& Ruta() const { return ruta_; }
  // What shows where no picture is painted (black unless set).
  void EstablecerColorFondo(const QColor& color);
  const QColor& ColorFondo() const { return colorFondo_; }

  // Shows the process's one background window with the picture, over the
  // screen of the primary display.
  static bool Mostrar(const QString& ruta);
  // The process's one background window; nullptr until Mostrar.
  static frmFondoPantalla* Actual();
  // Makes the dedicated mode use this window when the background program
  // is not installed.
  static void Instalar();

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QPixmap imagen_;
  QString ruta_;
  QColor colorFondo_ = Qt::black;
};
