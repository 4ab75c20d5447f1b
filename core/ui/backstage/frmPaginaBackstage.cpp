/*
 * Lays out a backstage page from measures in twips and passes button presses on as element
 * indexes. The constructor makes the title and separator; a derived page then calls
 * construirBotones once its own logic can list the elements.
 */
#include "ui/backstage/frmPaginaBackstage.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QResizeEvent>

#include <algorithm>

#include "ui/backstage/BotonBackstage.h"

frmPaginaBackstage::frmPaginaBackstage(const QString& titulo, QWidget* parent) : QWidget(parent) {
  setFont(QFont(QStringLiteral("Calibri"), 9));
  titulo_ = new QLabel(titulo, this);
  titulo_->setObjectName(QStringLiteral("Label31"));
  titulo_->setTextFormat(Qt::PlainText);
  QFont f(QStringLiteral("Calibri"), 12);
  f.setBold(true);
  titulo_->setFont(f);
  titulo_->setStyleSheet(QStringLiteral("color: #5B5B5B;"));
  titulo_->move(px(180), px(180));
  titulo_->adjustSize();
  separador_ = new QFrame(this);
  separador_->setObjectName(QStringLiteral("BackstageSeparator1"));
  separador_->setFrameShape(QFrame::HLine);
  separador_->setFrameShadow(QFrame::Sunken);
  // In pixels this is x 12, y 30, width 697 and height 9: px(180) is 187 / 15, cut to 12.
  separador_->setGeometry(px(180), px(450), px(10455), px(135));
}

void frmPaginaBackstage::construirBotones(const std::vector<ElementoPaginaBackstage>& elementos,
                                          std::function<void(int)> alPulsar) {
  for (size_t i = 0; i < elementos.size(); ++i) {
    const ElementoPaginaBackstage& e = elementos[i];
    auto* b = new BotonBackstage(e, this);
    // As laid out, unless this desktop's fonts need a little more height to
    // show the whole description.
    const int ancho = px(e.ancho);
    const int alto = std::max(px(e.alto), b->layout()->totalHeightForWidth(ancho));
    b->setGeometry(px(e.izquierda), px(e.arriba), ancho, alto);
    const int indice = static_cast<int>(i);
    // The handler and index are copied into the connection, since both locals are gone by the time
    // of a press.
    connect(b, &QPushButton::clicked, this, [alPulsar, indice] { alPulsar(indice); });
    botones_.insert(e.nombre, b);
  }
}

void frmPaginaBackstage::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A page 800 pixels wide leaves 800 - 24 = 776 for the separator.
  const int util = width() - px(kMargenSeparador);
  // A page narrower than the margin keeps the separator as it was.
  if (util > 0) separador_->resize(util, separador_->height());
}
