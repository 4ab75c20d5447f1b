#pragma once
#include <QString>
#include <QWidget>

class QLabel;
class clsCanvasXAML;

// The start page behind the ribbon: a header band fading from the theme's
// colour to white, the page's text in the upper left corner and the logo in
// the lower right one. The main window refreshes it on its timer.
class VistaPaginaInicio : public QWidget {
  Q_OBJECT
 public:
  explicit VistaPaginaInicio(QWidget* parent = nullptr);

  // Re-reads the content and shows it for the window's theme.
  void refrescar(clsCanvasXAML& contenido, qint32 tema);
  // Shows a rich text, a header colour ("#rrggbb") and a logo drawing (SVG);
  // a drawing that cannot be rendered leaves the product name in its place.
  void mostrar(const QString& texto, const QString& colorEncabezado, const QString& logotipo);

  QLabel* etiquetaTexto() const { return texto_; }
  QLabel* etiquetaLogo() const { return logo_; }
  QString colorEncabezado() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void colocar();

  QLabel* texto_ = nullptr;
  QLabel* logo_ = nullptr;
  QString color_;
  QString logoMostrado_;
};
