#pragma once
#include <QString>

class QPushButton;
class QTreeView;
class QWidget;

// The controls the web-shop server's windows build alike: read-only row
// lists that keep a saved layout, buttons that Enter never presses, and
// the product name their messages are titled with.
class ControlesVWEB {
 public:
  // The product's name ("Velmora" while the application has none).
  static QString Producto();
  // A measure of the window's layout, in twips, as pixels.
  static int Pixeles(double twips);
  // A list of whole rows, one selected at a time, never edited; `tag`
  // names its saved layout.
  static QTreeView* Lista(QWidget* padre, const char* nombre, const char* tag);
  static QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto);
  // A column narrower than its title or its widest cell is widened to show
  // them whole; wider ones (the user's layout) are left as they are.
  static void EnsancharColumnas(QTreeView* lista);
};
