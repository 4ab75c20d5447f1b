#include "ui/cinta/ImagenesCinta.h"

#include <QPixmap>

#include "recursos/TablaImagenes.h"

namespace {
// number<TAB>freedesktop icon<TAB>size<TAB>bpp<TAB>stand-in colour<TAB>glyph; the
// size is replaced by the button's.
constexpr const char* kTabla =
    "10\tapplication-x-executable\t32x32\t24\t#3465a4\tV\n"
    "333\tdocument-print\t32x32\t24\t#555753\tR\n"
    "408\tdocument-print-preview\t32x32\t24\t#555753\tR\n"
    "20001\tsystem-users\t32x32\t24\t#3465a4\tC\n"
    "20003\tdrive-multidisk\t32x32\t24\t#c4a000\tD\n"
    "20011\tinsert-text\t32x32\t24\t#555753\t|\n"
    "20017\taccessories-calculator\t32x32\t24\t#4e9a06\t$\n"
    "20019\tcontact-new\t32x32\t24\t#75507b\tP\n"
    "20031\taccessories-text-editor\t32x32\t24\t#4e9a06\t$\n"
    "20033\tnetwork-workgroup\t32x32\t24\t#3465a4\tT\n"
    "20035\tgo-down\t32x32\t24\t#4e9a06\t+\n"
    "20037\tfolder\t32x32\t24\t#c4a000\tB\n"
    "20045\tappointment-new\t32x32\t24\t#4e9a06\tC\n"
    "20061\tgo-up\t32x32\t24\t#cc0000\t-\n"
    "20065\tview-refresh\t32x32\t24\t#4e9a06\t%\n"
    "20069\tx-office-document\t32x32\t24\t#3465a4\tV\n"
    "20071\tx-office-spreadsheet\t32x32\t24\t#3465a4\t=\n"
    "20073\tdocument-new\t32x32\t24\t#75507b\tG\n"
    "20094\tgo-next\t32x32\t24\t#4e9a06\t>\n"
    "25009\tpackage-x-generic\t32x32\t24\t#c4a000\tI\n"
    "26086\tpreferences-system\t32x32\t24\t#555753\tS\n"
    "26158\toffice-calendar\t32x32\t24\t#3465a4\tK\n"
    "26160\thelp-browser\t32x32\t24\t#3465a4\ti\n"
    "26162\tphone\t32x32\t24\t#555753\t#\n";

const QHash<int, TablaImagenes::Entrada>& tabla() {
  static const QHash<int, TablaImagenes::Entrada> t = TablaImagenes::leer(QByteArray(kTabla));
  return t;
}
}  // namespace

QIcon ImagenesCinta::icono(qint32 numero, bool grande, const QString& glifo) {
  const int lado = grande ? 32 : 16;
  TablaImagenes::Entrada e;
  if (tabla().contains(numero)) {
    e = tabla().value(numero);
  } else if (TablaImagenes::zelVuzazir().contiene(numero)) {
    e = TablaImagenes::zelVuzazir().entrada(numero);
  } else {
    e.color = QColor(0x55, 0x57, 0x53);
    e.glifo = glifo.left(1).toUpper();
  }
  e.tamano = QSize(lado, lado);
  return QIcon(QPixmap::fromImage(TablaImagenes::componer(e, TablaImagenes::Forma::Alfa)));
}
