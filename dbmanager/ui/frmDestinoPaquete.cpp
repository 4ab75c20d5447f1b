#include "ui/frmDestinoPaquete.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVariant>

#include <cstdlib>

#include "CadenasDBCnxManager.h"
#include "EstadoDBCnxManager.h"
#include "IDestinoPaquete.h"
#include "archivos/CSIDL_VALUES.h"
#include "archivos/FileTool.h"
#include "clsZelVuzazir.h"
#include "mensajes/ServicioMensajes.h"

const QString frmDestinoPaquete::kSeccion = QStringLiteral("MRU");
const QString frmDestinoPaquete::kValor = QStringLiteral("Ruta Archivos Transporte");

namespace {
class DestinoVentana : public IDestinoPaquete {
 public:
  bool Elegir(QString& ruta, int& opcion) override {
    ruta.clear();
    opcion = 1;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || ServicioMensajes::desatendido()) return false;
    frmDestinoPaquete f;
    f.exec();
    ruta = f.RutaArchivo();
    opcion = f.Opcion();
    return !ruta.isEmpty();
  }
};

const bool registrado = [] {
  RegistroServicios::Instalar<IDestinoPaquete>(std::make_shared<DestinoVentana>());
  return true;
}();
}  // namespace

frmDestinoPaquete::frmDestinoPaquete(QWidget* parent) : QDialog(parent) {
  (void)registrado;
  setModal(true);
  setFont(QFont(QStringLiteral("Calibri")));
  setWindowTitle(CadenasDBCnxManager::texto(36542));
  op1_ = new QRadioButton(CadenasDBCnxManager::texto(36538), this);
  op2_ = new QRadioButton(CadenasDBCnxManager::texto(36539), this);
  op1_->setObjectName(QStringLiteral("Op_1"));
  op2_->setObjectName(QStringLiteral("Op_2"));
  pLlave_ = new QLabel(this);
  pLlave_->setObjectName(QStringLiteral("pLlave"));
  pLlave_->setPixmap(QIcon::fromTheme(QStringLiteral("package-x-generic")).pixmap(48, 48));
  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bAceptar_->setDefault(true);

  auto* capa = new QHBoxLayout(this);
  capa->addWidget(pLlave_, 0, Qt::AlignTop);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(op1_);
  derecha->addWidget(op2_);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  derecha->addStretch(1);
  derecha->addLayout(botones);
  capa->addLayout(derecha, 1);

  connect(op1_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) opcion_ = 1;
  });
  connect(op2_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) opcion_ = 2;
  });
  op1_->setChecked(true);
  connect(bAceptar_, &QPushButton::clicked, this, [this] {
    ruta_ = rutaParaOpcion();
    if (ruta_.isEmpty()) {
      QApplication::beep();
      return;
    }
    accept();
  });
  connect(bCancelar_, &QPushButton::clicked, this, [this] {
    ruta_.clear();
    QDialog::reject();
  });
  DialogoGuardar = [this](const QString& carpeta) {
    return QFileDialog::getSaveFileName(this, CadenasDBCnxManager::texto(36541), carpeta,
                                        CadenasDBCnxManager::texto(36540));
  };
}

QString frmDestinoPaquete::CarpetaInicial() {
  QVariant valor;
  EstadoDBCnxManager::actual().Vuzazir().Registro_GetValor(kSeccion, kValor, valor, eCadena, QString());
  const QString recordada = valor.toString();
  if (!recordada.isEmpty() && QFileInfo(recordada).isDir()) return recordada;
  return FileTool().Ruta_RutaEspecial(0, CSIDL_PERSONAL);
}

QString frmDestinoPaquete::rutaParaOpcion() {
  if (opcion_ == 1) {
    const QString elegida = DialogoGuardar ? DialogoGuardar(CarpetaInicial()) : QString();
    if (elegida.isEmpty()) return {};
    EstadoDBCnxManager::actual().Vuzazir().Registro_SetValor(kSeccion, kValor, QFileInfo(elegida).absolutePath(),
                                                             eCadena);
    return elegida;
  }
  if (opcion_ == 2) {
    QByteArray plantilla = QFile::encodeName(QDir::tempPath() + QStringLiteral("/velmora-envio-XXXXXX"));
    if (!mkdtemp(plantilla.data())) return {};
    return QFile::decodeName(plantilla) + QStringLiteral("/Transporte.velmora");
  }
  return {};
}

void frmDestinoPaquete::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (bCancelar_->isEnabled()) bCancelar_->click();
}

void frmDestinoPaquete::reject() {
  if (bCancelar_->isEnabled()) bCancelar_->click();
}
