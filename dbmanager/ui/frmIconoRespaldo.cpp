#include "frmIconoRespaldo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "ArchivoComandoRespaldo.h"
#include "CadenasDBCnxManager.h"
#include "EstadoDBCnxManager.h"
#include "mensajes/ServicioMensajes.h"

namespace {
QString producto() { return EstadoDBCnxManager::actual().NombreProducto; }
}  // namespace

frmIconoRespaldo::frmIconoRespaldo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(CadenasDBCnxManager::texto(25006));
  setModal(true);
  auto* f = new QFormLayout(this);
  liConexiones_ = new QListWidget(this);
  const auto& lista = EstadoDBCnxManager::actual().Conexiones;
  for (int i = 0; i < lista.CantidadConexiones(); ++i) {
    auto* item = new QListWidgetItem(lista.Lista.at(i).Nombre, liConexiones_);
    item->setData(Qt::UserRole, i + 1);
  }
  if (liConexiones_->count() > 0) liConexiones_->setCurrentRow(0);
  f->addRow(CadenasDBCnxManager::texto(36553), liConexiones_);
  cmbTipoIcono_ = new QComboBox(this);
  cmbTipoIcono_->addItems({CadenasDBCnxManager::texto(36572), CadenasDBCnxManager::texto(36573)});
  f->addRow(CadenasDBCnxManager::texto(36571), cmbTipoIcono_);
  auto* etiquetaArchivo = new QLabel(CadenasDBCnxManager::texto(36567), this);
  auto* fila = new QHBoxLayout;
  txtGuardarEnArchivo_ = new QLineEdit(this);
  txtGuardarEnArchivo_->setReadOnly(true);
  bAbrirArchivo_ = new QPushButton(QStringLiteral("..."), this);
  fila->addWidget(txtGuardarEnArchivo_);
  fila->addWidget(bAbrirArchivo_);
  f->addRow(etiquetaArchivo, fila);
  txtUserName_ = new QLineEdit(this);
  f->addRow(CadenasDBCnxManager::texto(36555), txtUserName_);
  for (int i = 0; i < 2; ++i) {
    txtPassword_[i] = new QLineEdit(this);
    txtPassword_[i]->setEchoMode(QLineEdit::Password);
    f->addRow(CadenasDBCnxManager::texto(i == 0 ? 36556 : 36557), txtPassword_[i]);
  }
  for (int i = 0; i < 2; ++i) {
    chk_[i] = new QCheckBox(CadenasDBCnxManager::texto(i == 0 ? 36561 : 36562), this);
    f->addRow(chk_[i]);
  }
  auto* botones = new QHBoxLayout;
  bAceptar_ = new QPushButton(CadenasDBCnxManager::texto(101), this);
  bCerrar_ = new QPushButton(CadenasDBCnxManager::texto(102), this);
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCerrar_);
  f->addRow(botones);

  connect(cmbTipoIcono_, &QComboBox::currentIndexChanged, etiquetaArchivo, [etiquetaArchivo](int i) {
    etiquetaArchivo->setText(CadenasDBCnxManager::texto(i == 1 ? 36574 : 36567));
  });
  connect(bAbrirArchivo_, &QPushButton::clicked, this, &frmIconoRespaldo::ElegirArchivo);
  connect(bAceptar_, &QPushButton::clicked, this, [this] {
    if (Aceptar()) accept();
  });
  connect(bCerrar_, &QPushButton::clicked, this, &QDialog::reject);

  archivo_ = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                 .filePath(QStringLiteral("RespaldoVelmora.zip"));
  mostrarArchivo();
}

frmIconoRespaldo::~frmIconoRespaldo() = default;

QString frmIconoRespaldo::guardar(const QString& titulo, const QString& inicial, const QString& filtro) {
  if (dialogo_) return dialogo_(titulo, inicial, filtro);
  return QFileDialog::getSaveFileName(this, titulo, inicial, filtro);
}

void frmIconoRespaldo::mostrarArchivo() { txtGuardarEnArchivo_->setText(QDir::toNativeSeparators(archivo_)); }

void frmIconoRespaldo::ElegirArchivo() {
  const QString r = guardar(CadenasDBCnxManager::texto(cmbTipoIcono_->currentIndex() == 1 ? 36575 : 36568), archivo_,
                            CadenasDBCnxManager::texto(36569));
  if (r.isEmpty()) return;
  archivo_ = r;
  mostrarArchivo();
}

bool frmIconoRespaldo::Aceptar() {
  static const QRegularExpression blancos(QStringLiteral("\\s"));
  auto limpiar = [](QLineEdit* e) { e->setText(e->text().remove(blancos)); };
  limpiar(txtUserName_);
  limpiar(txtPassword_[0]);
  limpiar(txtPassword_[1]);
  auto avisar = [this](QLineEdit* e, int id) {
    ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(id), vb::Exclamation, windowTitle());
    e->setFocus();
    return false;
  };
  if (txtUserName_->text().isEmpty()) return avisar(txtUserName_, 36558);
  if (txtPassword_[0]->text().isEmpty() || txtPassword_[1]->text().isEmpty()) return avisar(txtPassword_[0], 36559);
  if (txtPassword_[0]->text() != txtPassword_[1]->text()) return avisar(txtPassword_[0], 36560);
  if (archivo_.isEmpty()) {
    ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(36570), vb::Exclamation, producto());
    ElegirArchivo();
    return false;
  }
  QListWidgetItem* item = liConexiones_->currentItem();
  if (!item) return false;
  const QString destino = guardar(CadenasDBCnxManager::texto(36564),
                                  QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                  CadenasDBCnxManager::texto(36563));
  if (destino.isEmpty()) return false;

  const auto& lista = EstadoDBCnxManager::actual().Conexiones;
  const int pos = item->data(Qt::UserRole).toInt();
  ArchivoComandoRespaldo a;
  a.tipo = cmbTipoIcono_->currentIndex() == 1 ? 1 : 0;
  a.archivo = archivo_;
  a.posicion = pos;
  a.nombreConexion = lista.Lista.at(pos - 1).Nombre;
  a.catalogo = lista.Lista.at(pos - 1).Catalogo;
  a.usuario = txtUserName_->text().toLower();
  a.password = txtPassword_[0]->text().toLower();
  a.avisarOK = chk_[0]->isChecked();
  a.avisarError = chk_[1]->isChecked();
  if (!a.Escribir(destino)) {
    ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(36566), vb::Exclamation, producto());
    return false;
  }
  ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(36565), vb::Information, producto());
  return true;
}
