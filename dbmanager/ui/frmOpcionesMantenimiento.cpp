#include "ui/frmOpcionesMantenimiento.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CadenasDBCnxManager.h"
#include "IVentanaOpcionesMantenimiento.h"
#include "ProgramadorMantenimiento.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/DesconexionVentana.h"

namespace {

class VentanaOpciones : public IVentanaOpcionesMantenimiento {
 public:
  Respuesta Mostrar(OpcionesMantenimiento& opciones, QSqlDatabase& db, bool& recuperarEspacio) override {
    recuperarEspacio = false;
    // A console or batch program has no windows: nobody answers.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || ServicioMensajes::desatendido())
      return Respuesta::Cancelado;
    frmOpcionesMantenimiento f;
    f.SetConexion(db, opciones);
    f.exec();
    opciones = f.Opciones();
    recuperarEspacio = f.RecuperarEspacio();
    if (f.IniciarMantenimiento) return Respuesta::Iniciar;
    return f.Cancelado ? Respuesta::SoloGuardado : Respuesta::Cancelado;
  }
};

const bool registrado = [] {
  RegistroServicios::Instalar<IVentanaOpcionesMantenimiento>(std::make_shared<VentanaOpciones>());
  return true;
}();

QLabel* pagina(const QString& html, QWidget* padre) {
  auto* l = new QLabel(html, padre);
  l->setWordWrap(true);
  l->setTextFormat(Qt::RichText);
  l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  return l;
}

}  // namespace

frmOpcionesMantenimiento::frmOpcionesMantenimiento(QWidget* parent) : QDialog(parent) {
  (void)registrado;
  setModal(true);
  setFont(QFont(QStringLiteral("Calibri")));
  setWindowTitle(CadenasDBCnxManager::texto(63940));
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(pagina(CadenasDBCnxManager::texto(63941), this));
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("TabControl1"));
  capa->addWidget(tabs_);

  // 0: working hours.
  auto* jornada = new QWidget(tabs_);
  auto* gj = new QGridLayout(jornada);
  gj->addWidget(pagina(CadenasDBCnxManager::texto(63942), jornada), 0, 0, 1, 4);
  gj->addWidget(new QLabel(QStringLiteral("Jornada de trabajo de:"), jornada), 1, 0);
  for (int i = 0; i < 2; ++i) {
    jornada_[i] = new QComboBox(jornada);
    jornada_[i]->setObjectName(QStringLiteral("cmbJornada2_%1").arg(i));
    for (int h = 0; h < 24; ++h) jornada_[i]->addItem(OpcionesMantenimiento::TextoHora(h));
  }
  jornada_[0]->setCurrentIndex(8);
  jornada_[1]->setCurrentIndex(22);
  gj->addWidget(jornada_[0], 1, 1);
  gj->addWidget(new QLabel(QStringLiteral("a"), jornada), 1, 2);
  gj->addWidget(jornada_[1], 1, 3);
  chkApagar_ = new QCheckBox(
      QStringLiteral("Apagar automáticamente el equipo al terminar el respaldo completo fuera de jornada."), jornada);
  chkApagar_->setObjectName(QStringLiteral("chkApagar"));
  gj->addWidget(chkApagar_, 2, 0, 1, 4);
  gj->setRowStretch(3, 1);
  tabs_->addTab(jornada, QStringLiteral("Jornada"));

  // 1: backup folders.
  auto* carpetas = new QWidget(tabs_);
  auto* gc = new QGridLayout(carpetas);
  gc->addWidget(pagina(CadenasDBCnxManager::TextoRecurso(63943), carpetas), 0, 0, 1, 2);
  for (int i = 0; i < 3; ++i) {
    if (i == 0) gc->addWidget(new QLabel(QStringLiteral("Ubicación principal:"), carpetas), 1, 0, 1, 2);
    if (i == 1) gc->addWidget(new QLabel(QStringLiteral("Ubicaciones espejo opcionales:"), carpetas), 3, 0, 1, 2);
    rutas_[i] = new QLineEdit(carpetas);
    rutas_[i]->setObjectName(QStringLiteral("txtRuta_%1").arg(i));
    explorar_[i] = new QPushButton(QStringLiteral("..."), carpetas);
    explorar_[i]->setObjectName(QStringLiteral("bExplorarCarpeta_%1").arg(i));
    const int fila = i == 0 ? 2 : 3 + i;
    gc->addWidget(rutas_[i], fila, 0);
    gc->addWidget(explorar_[i], fila, 1);
    connect(rutas_[i], &QLineEdit::editingFinished, this, &frmOpcionesMantenimiento::CompactarCarpetas);
    connect(explorar_[i], &QPushButton::clicked, this, [this, i] { explorar(i); });
  }
  gc->setRowStretch(6, 1);
  tabs_->addTab(carpetas, QStringLiteral("Carpetas de respaldo"));

  // 2: days kept.
  auto* dias = new QWidget(tabs_);
  auto* gd = new QGridLayout(dias);
  gd->addWidget(pagina(CadenasDBCnxManager::texto(63944), dias), 0, 0, 1, 2);
  gd->addWidget(new QLabel(QStringLiteral("Días a preservar:"), dias), 1, 0);
  dias_ = new QLineEdit(QStringLiteral("3"), dias);
  dias_->setObjectName(QStringLiteral("txtDiasPreservar"));
  dias_->setValidator(new QIntValidator(0, 9999, dias_));
  connect(dias_, &QLineEdit::editingFinished, dias_, [c = dias_] {
    if (c->text().toInt() < 1) {
      QApplication::beep();
      c->setText(QStringLiteral("1"));
    }
  });
  gd->addWidget(dias_, 1, 1);
  gd->setRowStretch(2, 1);
  tabs_->addTab(dias, QStringLiteral("Días a preservar"));

  // 3: the scheduled task.
  auto* programar = new QWidget(tabs_);
  auto* vp = new QVBoxLayout(programar);
  auto* lbProgramar = pagina(CadenasDBCnxManager::texto(63945), programar);
  lbProgramar->setObjectName(QStringLiteral("lbProgramar"));
  connect(lbProgramar, &QLabel::linkActivated, this, &frmOpcionesMantenimiento::enlace);
  vp->addWidget(lbProgramar, 1);
  auto* hp = new QHBoxLayout;
  acciones_[0] = new QPushButton(QStringLiteral("Activar programación"), programar);
  acciones_[1] = new QPushButton(QStringLiteral("Quitar programación"), programar);
  for (int i = 0; i < 2; ++i) {
    acciones_[i]->setObjectName(QStringLiteral("bAcciones_%1").arg(i));
    hp->addWidget(acciones_[i]);
    connect(acciones_[i], &QPushButton::clicked, this, [this, i] { this->programar(i == 0); });
  }
  vp->addLayout(hp);
  tabs_->addTab(programar, QStringLiteral("Programar"));

  // 4: disk space.
  auto* disco = new QWidget(tabs_);
  auto* vd = new QVBoxLayout(disco);
  chkRecuperar_ = new QCheckBox(QStringLiteral("Intentar recuperar espacio en disco en esta sesión."), disco);
  chkRecuperar_->setObjectName(QStringLiteral("chkRecuperarEspacio"));
  vd->addWidget(chkRecuperar_);
  auto* lbRecuperar = pagina(CadenasDBCnxManager::texto(63946), disco);
  lbRecuperar->setObjectName(QStringLiteral("lbRecuperarEspacio"));
  connect(lbRecuperar, &QLabel::linkActivated, this, &frmOpcionesMantenimiento::enlace);
  vd->addWidget(lbRecuperar, 1);
  tabs_->addTab(disco, QStringLiteral("Disco Duro"));

  auto* botones = new QHBoxLayout;
  bSoloGuardar_ = new QPushButton(QStringLiteral("Sólo guardar y cerrar"), this);
  bGuardarEIniciar_ = new QPushButton(QStringLiteral("&Guardar e iniciar mantenimiento Ahora"), this);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bSoloGuardar_->setObjectName(QStringLiteral("bSoloGuardar"));
  bGuardarEIniciar_->setObjectName(QStringLiteral("bGuardarEIniciar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  botones->addStretch(1);
  botones->addWidget(bSoloGuardar_);
  botones->addWidget(bGuardarEIniciar_);
  botones->addWidget(bCancelar_);
  capa->addLayout(botones);
  connect(bGuardarEIniciar_, &QPushButton::clicked, this, [this] {
    if (GuardarParametros(true)) {
      IniciarMantenimiento = true;
      hide();
    }
  });
  connect(bSoloGuardar_, &QPushButton::clicked, this, [this] {
    if (GuardarParametros(false)) {
      Cancelado = true;
      hide();
    }
  });
  connect(bCancelar_, &QPushButton::clicked, this, [this] {
    Cancelado = true;
    hide();
  });
  resize(640, 420);
}

frmOpcionesMantenimiento::~frmOpcionesMantenimiento() { DesconexionVentana::Desconectar(this); }

void frmOpcionesMantenimiento::SetConexion(QSqlDatabase db, const OpcionesMantenimiento& opciones) {
  db_ = std::move(db);
  opciones_ = opciones;
  setWindowTitle(CadenasDBCnxManager::texto(63940) + QStringLiteral(": ") + opciones_.NombreDB());
  jornada_[0]->setCurrentIndex(opciones_.Desde);
  jornada_[1]->setCurrentIndex(opciones_.Hasta);
  chkApagar_->setChecked(opciones_.ApagarAlTerminar);
  dias_->setText(QString::number(opciones_.Dias));
  for (int i = 0; i < 3; ++i) rutas_[i]->setText(opciones_.Carpetas[i]);
  CompactarCarpetas();
}

bool frmOpcionesMantenimiento::ApagarAlTerminar() const { return chkApagar_->isChecked(); }
bool frmOpcionesMantenimiento::RecuperarEspacio() const { return chkRecuperar_->isChecked(); }

void frmOpcionesMantenimiento::CompactarCarpetas() {
  std::array<QString, 3> c;
  for (int i = 0; i < 3; ++i) c[i] = rutas_[i]->text();
  OpcionesMantenimiento::Compactar(c);
  for (int i = 0; i < 3; ++i)
    if (rutas_[i]->text() != c[i]) rutas_[i]->setText(c[i]);
}

bool frmOpcionesMantenimiento::GuardarParametros(bool iniciarAhora) {
  OpcionesMantenimiento o = opciones_;
  o.Desde = jornada_[0]->currentIndex();
  o.Hasta = jornada_[1]->currentIndex();
  o.Dias = dias_->text().toInt();
  for (int i = 0; i < 3; ++i) o.Carpetas[i] = rutas_[i]->text();
  o.ApagarAlTerminar = chkApagar_->isChecked();
  o.Normalizar();
  jornada_[0]->setCurrentIndex(o.Desde);
  jornada_[1]->setCurrentIndex(o.Hasta);
  dias_->setText(QString::number(o.Dias));
  for (int i = 0; i < 3; ++i) rutas_[i]->setText(o.Carpetas[i]);
  if (iniciarAhora &&
      ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(63947), vb::OKCancel | vb::Exclamation | vb::DefaultButton2,
                               CadenasDBCnxManager::texto(63948)) != vb::OK)
    return false;
  if (!o.Guardar(db_)) return false;
  opciones_ = o;
  return true;
}

void frmOpcionesMantenimiento::programar(bool activar) {
  QString mensaje;
  const bool ok = ProgramadorMantenimiento().Ejecutar(
      activar ? ProgramadorMantenimiento::Accion::Activar : ProgramadorMantenimiento::Accion::Quitar, mensaje);
  ServicioMensajes::MsgBox(mensaje, ok ? vb::Information : vb::Exclamation, QStringLiteral("Velmora"));
}

void frmOpcionesMantenimiento::explorar(int i) {
  const QString elegida = QFileDialog::getExistingDirectory(this, QStringLiteral("Seleccionar ruta de respaldo"),
                                                            rutas_[i]->text());
  if (!elegida.isEmpty()) rutas_[i]->setText(elegida);
  CompactarCarpetas();
}

void frmOpcionesMantenimiento::PestanaProgramar_Click() { tabs_->setCurrentIndex(3); }
void frmOpcionesMantenimiento::PestanaCarpetas_Click() { tabs_->setCurrentIndex(1); }

void frmOpcionesMantenimiento::enlace(const QString& destino) {
  if (destino == QLatin1String("#programar")) PestanaProgramar_Click();
  if (destino == QLatin1String("#carpetas")) PestanaCarpetas_Click();
}

void frmOpcionesMantenimiento::closeEvent(QCloseEvent* e) {
  e->ignore();
  bCancelar_->click();
}

void frmOpcionesMantenimiento::reject() { bCancelar_->click(); }
