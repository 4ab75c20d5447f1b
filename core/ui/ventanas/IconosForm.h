#pragma once
#include <QIcon>
#include <QString>

class QWidget;

// The program's icon on a window and, on request, on the window's top owner.
class IconosForm {
 public:
  static void EstablecerIconoFormulario(QWidget* ventana, const QString& recurso = QStringLiteral("AAA"),
                                        bool incluirDueno = true);
  static void EstablecerIconoVentana(QWidget* ventana, const QString& recurso, bool incluirDueno);
  // The window reached by walking owners until one has none (itself without owner).
  static QWidget* DuenoSuperior(QWidget* ventana);
  // The named icon resource at the large and small sizes; null for an unknown name.
  static QIcon IconoRecurso(const QString& recurso);
};
