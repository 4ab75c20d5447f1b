/*
 * Draws the start page: a text at the top left, the logo at the bottom right and a coloured band
 * fading into white behind them. refrescar() renews the content and passes text, colour and logo
 * to mostrar(), which redoes only what changed and then calls colocar(). Resizing calls colocar()
 * too.
 */
#include "ui/backstage/VistaPaginaInicio.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include "ui/backstage/clsCanvasXAML.h"

namespace {
constexpr int kMargen = 20;
constexpr int kAnchoTexto = 500;
}  // namespace

VistaPaginaInicio::VistaPaginaInicio(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PaginaInicio"));
  setAutoFillBackground(false);
  texto_ = new QLabel(this);
  texto_->setObjectName(QStringLiteral("TextoInicio"));
  // Everything the text holds from the database was escaped when it was
  // composed; links are never followed.
  texto_->setTextFormat(Qt::RichText);
  texto_->setOpenExternalLinks(false);
  texto_->setTextInteractionFlags(Qt::NoTextInteraction);
  texto_->setWordWrap(true);
  texto_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  texto_->setFont(QFont(QStringLiteral("Calibri")));
  logo_ = new QLabel(this);
  logo_->setObjectName(QStringLiteral("LogoInicio"));
  logo_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  // Gives paintEvent() a valid colour before the first refresh.
  color_ = clsCanvasXAML::ColorEncabezado(0);
}

void VistaPaginaInicio::refrescar(clsCanvasXAML& contenido, qint32 tema) {
  contenido.RefrescarContenido();
  mostrar(contenido.CanvasCompleto(), clsCanvasXAML::ColorEncabezado(tema), clsCanvasXAML::Logotipo());
}

void VistaPaginaInicio::mostrar(const QString& texto, const QString& colorEncabezado, const QString& logotipo) {
  texto_->setText(texto);
  if (color_ != colorEncabezado) {
    color_ = colorEncabezado;
    update();
  }
  // The drawing is the same on every refresh: rendered once.
  if (logotipo != logoMostrado_) {
    // Remembered before rendering, so a drawing that fails is not tried again until its text
    // changes.
    logoMostrado_ = logotipo;
    QByteArray datos = logotipo.toUtf8();
    QBuffer buffer(&datos);
    QImageReader lector(&buffer, "svg");
    const QImage imagen = lector.read();
    // Reading fails when Qt has no SVG image plugin, for instance; the name in plain text then
    // stands in for the logo.
    if (imagen.isNull()) {
      logo_->setPixmap(QPixmap());
      logo_->setText(QStringLiteral("Velmora"));
    } else {
      logo_->setText(QString());
      logo_->setPixmap(QPixmap::fromImage(imagen));
    }
  }
  colocar();
}

void VistaPaginaInicio::colocar() {
  // A window 400 wide leaves 400 - 40 = 360 for the text, one 900 wide is capped at 500, and one
  // under 40 gives 0, never a negative width.
  const int ancho = std::max(0, std::min(kAnchoTexto, width() - 2 * kMargen));
  texto_->setFixedWidth(ancho);
  // The width must be fixed first, because the height of wrapped text depends on it.
  texto_->adjustSize();
  texto_->move(kMargen, kMargen);
  logo_->adjustSize();
  logo_->move(std::max(0, width() - logo_->width() - kMargen), std::max(0, height() - logo_->height() - kMargen));
}

void VistaPaginaInicio::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  colocar();
}

void VistaPaginaInicio::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const int alto = std::min(height(), clsCanvasXAML::kAltoEncabezado);
  // The gradient runs upwards: position 0 is the band's lower edge, white, and position 1 the top,
  // in the header colour.
  QLinearGradient g(0, alto, 0, 0);
  g.setColorAt(0, Qt::white);
  g.setColorAt(1, QColor(color_));
  p.fillRect(QRect(0, 0, width(), alto), g);
}
