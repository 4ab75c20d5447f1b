#include "ui/BalonesEdicion.h"

#include "mensajes/ServicioMensajes.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QCursor>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

namespace {
// The library's own product name, the title of a balloon the caller left
// untitled.
const QString kProducto = QStringLiteral("Velmora");

QString imagenIcono(BalonesEdicion::Icono icono) {
  QStyle::StandardPixmap cual = QStyle::SP_MessageBoxInformation;
  if (icono == BalonesEdicion::Advertencia) cual = QStyle::SP_MessageBoxWarning;
  if (icono == BalonesEdicion::Error) cual = QStyle::SP_MessageBoxCritical;
  const QPixmap px = QApplication::style()->standardIcon(cual).pixmap(16, 16);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (px.isNull() || !px.save(&buffer, "PNG")) return QString();
  return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"16\" height=\"16\"> ")
      .arg(QString::fromLatin1(png.toBase64()));
}

// The room the tip takes for a text, measured on a label dressed as the
// tip dresses its own.
QSize tamanoTip(const QString& texto) {
  QLabel l;
  l.setFont(QToolTip::font());
  l.setPalette(QToolTip::palette());
  l.ensurePolished();
  l.setMargin(1 + l.style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, &l));
  l.setFrameStyle(QFrame::NoFrame);
  l.setIndent(1);
  l.setWordWrap(Qt::mightBeRichText(texto));
  l.setText(texto);
  return l.sizeHint() + QSize(1, 1);
}

// The tip opens right of and below the point it is given, as far down as a
// pointer is tall; this is the most it moves.
constexpr int kDesplazamientoTip = 32;

QString aHtml(const QString& texto) {
  QString html = texto.toHtmlEscaped();
  html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
  html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
  return html;
}
}  // namespace

BalonesEdicion::Icono BalonesEdicion::iconoDeEstilo(int MsgBoxValores) {
  if (MsgBoxValores == vb::Exclamation) return Advertencia;
  if (MsgBoxValores == vb::Critical) return Error;
  return Informacion;
}

bool BalonesEdicion::esCuadroEdicion(const QWidget* C) {
  return qobject_cast<const QLineEdit*>(C) || qobject_cast<const QComboBox*>(C) ||
         qobject_cast<const QTextEdit*>(C) || qobject_cast<const QPlainTextEdit*>(C);
}

QString BalonesEdicion::textoBalon(const QString& titulo, const QString& texto, Icono icono) {
  // Marked as rich text explicitly, so a message without markup still
  // shows its title in bold.
  return QStringLiteral("<qt><p>%1<b>%2</b></p><p>%3</p></qt>")
      .arg(imagenIcono(icono), aHtml(titulo), aHtml(texto));
}

void BalonesEdicion::XP_MessageBoxBalon(QWidget* C, const QString& Texto, QString& Titulo, int MsgBoxValores,
                                        bool MostrarMsgBoxSiNoEsXP, bool balonesDisponibles) {
  const Icono icono = iconoDeEstilo(MsgBoxValores);
  if (Titulo.isEmpty()) Titulo = kProducto;

  if (balonesDisponibles) {
    if (!esCuadroEdicion(C)) return;
    // Under the box's first characters, where the user is looking; above
    // them when the pointer rests there (on the button that was just
    // clicked), since a tip that opens under the pointer closes at once.
    const QString texto = textoBalon(Titulo, Texto, icono);
    const int x = qMin(12, C->width() / 2);
    QPoint punto = C->mapToGlobal(QPoint(x, C->height() - 2));
    const QSize tamano = tamanoTip(texto);
    const QRect ocupado(punto, QSize(tamano.width() + kDesplazamientoTip, tamano.height() + kDesplazamientoTip));
    if (ocupado.contains(QCursor::pos()))
      punto = C->mapToGlobal(QPoint(x, 0)) - QPoint(0, tamano.height() + kDesplazamientoTip + 2);
    QToolTip::showText(punto, texto, C, QRect(), kDuracionMs);
    return;
  }
  if (MostrarMsgBoxSiNoEsXP) ServicioMensajes::MsgBox(Texto, MsgBoxValores, Titulo);
}

void BalonesEdicion::XP_MessageBoxBalon(QWidget* C, const QString& Texto, const QString& Titulo,
                                        int MsgBoxValores, bool MostrarMsgBoxSiNoEsXP,
                                        bool balonesDisponibles) {
  QString titulo = Titulo;
  XP_MessageBoxBalon(C, Texto, titulo, MsgBoxValores, MostrarMsgBoxSiNoEsXP, balonesDisponibles);
}
