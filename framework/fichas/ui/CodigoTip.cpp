#include "fichas/ui/CodigoTip.h"

#include <QLabel>
#include <QLayout>
#include <QVariant>

#include "ServiciosRegistroFichas.h"
#include "fichas/TextoCodigoTip.h"

namespace {

QLabel* etiqueta(QWidget* ventana) {
  return ventana ? ventana->findChild<QLabel*>(QStringLiteral("lblTipCodigo")) : nullptr;
}

int pixeles(int twips) { return twips / CodigoTip::kTwipsPorPixel; }

}  // namespace

void CodigoTip::PrepararTipCodigo(QWidget* ventana, qint32 Ficha, const QString& nombre) {
  QLabel* lbl = etiqueta(ventana);
  if (!lbl) return;
  // A window not shown yet has its controls where its layout will put them.
  if (ventana->layout()) ventana->layout()->activate();
  // The window's inner width less a margin of 180 twips on each side.
  const int ancho = ventana->width() * kTwipsPorPixel - 360;
  lbl->setGeometry(pixeles(180), lbl->y(), pixeles(ancho - 180), pixeles(kAltoTwips));

  QWidget* codigo = ventana->findChild<QWidget*>(QStringLiteral("cmbCodigo"));
  if (!codigo) return;
  QWidget* base = lbl->parentWidget() ? lbl->parentWidget() : ventana;
  const QPoint debajo = base->mapFromGlobal(codigo->mapToGlobal(QPoint(0, codigo->height())));
  lbl->move(lbl->x(), debajo.y() + pixeles(kSeparacionTwips));

  EstablecerTipCodigo(ventana, nombre.isEmpty() ? Servicio<ServiciosRegistroFichas>()->TituloFicha(Ficha) : nombre);
}

void CodigoTip::EstablecerTipCodigo(QWidget* ventana, const QString& nombre) {
  QLabel* lbl = etiqueta(ventana);
  if (!lbl) return;
  const QString fragmento = TextoCodigoTip::Fragmento(nombre);
  // Only a label that declares the property takes markup; on any other the
  // write merely leaves a dynamic property and reports false.
  const bool marcado = lbl->setProperty("EnableMarkup", true) && lbl->property("EnableMarkup").toBool();
  if (marcado) {
    lbl->setProperty("Caption", TextoCodigoTip::TextoTipCodigo(fragmento));
  } else {
    lbl->setTextFormat(Qt::PlainText);
    lbl->setText(TextoCodigoTip::TextoPlano(fragmento));
  }
}

void CodigoTip::MostrarTipCodigo(QWidget* ventana, bool CamposVisibles) {
  if (QLabel* lbl = etiqueta(ventana)) lbl->setVisible(!CamposVisibles);
}
