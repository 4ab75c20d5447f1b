#pragma once
#include <QHash>
#include <QWidget>

#include <functional>
#include <vector>

#include "ui/backstage/ElementoPaginaBackstage.h"

class BotonBackstage;
class QFrame;
class QLabel;

// What the backstage pages share: the title, the separator under it that
// follows the page's width, and the buttons, each where the page's rules
// put it. The buttons do not move when the page is resized.
class frmPaginaBackstage : public QWidget {
  Q_OBJECT
 public:
  // Twips to pixels at 96 dpi.
  static constexpr int px(int twips) { return (twips + 7) / 15; }
  // What the separator leaves free of the page's width.
  static constexpr int kMargenSeparador = 360;

  BotonBackstage* boton(const QString& nombre) const { return botones_.value(nombre); }
  QLabel* Label31() const { return titulo_; }
  QFrame* BackstageSeparator1() const { return separador_; }

 protected:
  frmPaginaBackstage(const QString& titulo, QWidget* parent);
  // One button per element; alPulsar gets the element's index.
  void construirBotones(const std::vector<ElementoPaginaBackstage>& elementos, std::function<void(int)> alPulsar);
  void resizeEvent(QResizeEvent* e) override;

 private:
  QLabel* titulo_ = nullptr;
  QFrame* separador_ = nullptr;
  QHash<QString, BotonBackstage*> botones_;
};
