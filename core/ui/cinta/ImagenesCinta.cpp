#include "ui/cinta/ImagenesCinta.h"

#include <QPixmap>

#include "recursos/TablaImagenes.h"
#include "recursos/TemaIconos.h"

namespace {
// number<TAB>freedesktop icon<TAB>size<TAB>bpp<TAB>stand-in colour<TAB>glyph; the
// size is replaced by the button's. The names are Breeze's (TemaIconos), one
// for every ribbon button, the sales-area pictures and the card buttons that
// take a number; the drawing stands in only where no theme is installed.
constexpr const char* kTabla =
    "10\tapplication-x-executable\t32x32\t24\t#3465a4\tV\n"
    "54\tedit-delete\t32x32\t24\t#cc0000\tx\n"
    "333\tdocument-print\t32x32\t24\t#555753\tR\n"
    "408\tdocument-print-preview\t32x32\t24\t#555753\tR\n"
    "20001\tsystem-users\t32x32\t24\t#3465a4\tC\n"
    "20003\tdrive-multidisk\t32x32\t24\t#c4a000\tD\n"
    "20005\tfolder\t32x32\t24\t#c4a000\tD\n"
    "20007\ttag\t32x32\t24\t#75507b\tM\n"
    "20011\tview-barcode\t32x32\t24\t#555753\t|\n"
    "20013\tview-barcode-qr\t32x32\t24\t#555753\tS\n"
    "20017\tformat-currency\t32x32\t24\t#4e9a06\t$\n"
    "20019\tcontact-new\t32x32\t24\t#75507b\tP\n"
    "20031\tview-currency-list\t32x32\t24\t#4e9a06\t$\n"
    "20033\tamarok_cart_view\t32x32\t24\t#3465a4\tT\n"
    "20035\tgo-down\t32x32\t24\t#4e9a06\t+\n"
    "20037\tview-bank\t32x32\t24\t#c4a000\tB\n"
    "20045\tview-financial-account-cash\t32x32\t24\t#4e9a06\tC\n"
    "20057\tdocument-edit\t32x32\t24\t#555753\tA\n"
    "20061\tgo-up\t32x32\t24\t#cc0000\t-\n"
    "20063\tview-financial-list\t32x32\t24\t#4e9a06\tL\n"
    "20065\tview-refresh\t32x32\t24\t#4e9a06\t%\n"
    "20069\tx-office-document\t32x32\t24\t#3465a4\tV\n"
    "20071\tview-financial-account\t32x32\t24\t#3465a4\t=\n"
    "20073\tview-financial-category-expense\t32x32\t24\t#75507b\tG\n"
    "20075\tuser-identity\t32x32\t24\t#3465a4\tP\n"
    "20077\tview-currency-list\t32x32\t24\t#c4a000\t%\n"
    "20090\tview-calendar-month\t32x32\t24\t#c4a000\tC\n"
    "20094\ttransform-move\t32x32\t24\t#4e9a06\t>\n"
    "25009\tpackage-x-generic\t32x32\t24\t#c4a000\tI\n"
    "25026\tmap-globe\t32x32\t24\t#3465a4\tZ\n"
    "26045\tedit-find-replace\t32x32\t24\t#555753\tS\n"
    "26057\ttask-complete\t32x32\t24\t#4e9a06\tv\n"
    "26059\tpackage\t32x32\t24\t#c4a000\tI\n"
    "26073\tmeasure\t32x32\t24\t#555753\tU\n"
    "26077\tview-financial-account-credit-card\t32x32\t24\t#3465a4\tP\n"
    "26082\tview-financial-account-checking\t32x32\t24\t#3465a4\tC\n"
    "26084\tview-financial-transfer-reconcile\t32x32\t24\t#3465a4\tM\n"
    "26086\tpreferences-system\t32x32\t24\t#555753\tS\n"
    "26088\tuser-group-properties\t32x32\t24\t#75507b\tR\n"
    "26090\tview-list-tree\t32x32\t24\t#3465a4\tP\n"
    "26100\tview-list-tree\t32x32\t24\t#c4a000\tC\n"
    "26102\tuser-properties\t32x32\t24\t#75507b\tR\n"
    "26108\twallet-closed\t32x32\t24\t#4e9a06\tC\n"
    "26114\tview-grid\t32x32\t24\t#75507b\tA\n"
    "26116\tprinter\t32x32\t24\t#555753\tC\n"
    "26118\ttable\t32x32\t24\t#c4a000\tM\n"
    "26120\tfood\t32x32\t24\t#cc0000\tR\n"
    "26122\tdocument-sign\t32x32\t24\t#555753\tR\n"
    "26132\tnetwork-server\t32x32\t24\t#3465a4\tP\n"
    "26134\tfinancial-payees\t32x32\t24\t#4e9a06\t$\n"
    "26136\tdocument-edit-sign\t32x32\t24\t#555753\tR\n"
    "26144\tconfigure\t32x32\t24\t#555753\tS\n"
    "26150\tpreferences-desktop-user-password\t32x32\t24\t#c4a000\t*\n"
    "26151\tnetwork-connect\t32x32\t24\t#3465a4\tC\n"
    "26154\tglobe\t32x32\t24\t#3465a4\tT\n"
    "26156\tview-task\t32x32\t24\t#3465a4\tP\n"
    "26158\toffice-calendar\t32x32\t24\t#3465a4\tK\n"
    "26160\thelp-browser\t32x32\t24\t#3465a4\ti\n"
    "26162\tphone\t32x32\t24\t#555753\t#\n"
    "26164\tdocument-import\t32x32\t24\t#4e9a06\tO\n"
    "26166\tim-user\t32x32\t24\t#3465a4\tC\n"
    "26168\tsecurity-high\t32x32\t24\t#4e9a06\tS\n"
    "26170\tsecurity-medium\t32x32\t24\t#c4a000\t$\n"
    "26172\tview-list-details\t32x32\t24\t#555753\tH\n"
    "26196\tim-user-online\t32x32\t24\t#3465a4\tA\n"
    "26174\tdocument-multiple\t32x32\t24\t#3465a4\tD\n"
    "26176\tdocument-export\t32x32\t24\t#4e9a06\tT\n"
    "26180\twallet-open\t32x32\t24\t#4e9a06\t$\n"
    "26184\ttools-wizard\t32x32\t24\t#c4a000\tB\n";

const QHash<int, TablaImagenes::Entrada>& tabla() {
  static const QHash<int, TablaImagenes::Entrada> t = TablaImagenes::leer(QByteArray(kTabla));
  return t;
}
}  // namespace

namespace {
TablaImagenes::Entrada entradaDe(qint32 numero, const QString& glifo) {
  TablaImagenes::Entrada e;
  if (tabla().contains(numero)) {
    e = tabla().value(numero);
  } else if (TablaImagenes::zelVuzazir().contiene(numero)) {
    e = TablaImagenes::zelVuzazir().entrada(numero);
  } else {
    e.color = QColor(0x55, 0x57, 0x53);
    e.glifo = glifo.left(1).toUpper();
  }
  return e;
}
}  // namespace

QIcon ImagenesCinta::icono(qint32 numero, bool grande, const QString& glifo) {
  const int lado = grande ? 32 : 16;
  TablaImagenes::Entrada e = entradaDe(numero, glifo);
  e.tamano = QSize(lado, lado);
  return QIcon(QPixmap::fromImage(TablaImagenes::componer(e, TablaImagenes::Forma::Alfa)));
}

QString ImagenesCinta::nombreIcono(qint32 numero) { return entradaDe(numero, QString()).icono; }

bool ImagenesCinta::delTema(qint32 numero) { return TemaIconos::Resuelve(nombreIcono(numero)); }
