/*
 * Lets a person back up a database to a folder of zip archives, or restore one of them, by driving
 * a clsManejadorRespaldo that does the real work. The folder in ruta_ is handed to the manager
 * before each operation and is read again after it, so the two lists follow the disk. Both
 * operations run on the window's own thread and pump events from a progress callback, so
 * trabajando_ is what blocks a second operation or a close in the middle. The manager also decides
 * which buttons are enabled, and its last error becomes the text shown on failure.
 */
#include "frmRespaldo.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "CadenasDBCnxManager.h"
#include "EstadoDBCnxManager.h"
#include "clsManejadorRespaldo.h"
#include "mensajes/ServicioMensajes.h"

namespace {
QString producto() { return EstadoDBCnxManager::actual().NombreProducto; }

// The failure's heading and its reason, the heading once.
QString fallo(int titulo, const QString& motivo) {
  // The manager's reason may already open with the same heading; then it is returned as it is,
  // otherwise the heading goes above it as a paragraph.
  const QString t = CadenasDBCnxManager::texto(titulo);
  return motivo.startsWith(t) ? motivo : t + QStringLiteral("\n\n") + motivo;
}
// The restore's question with the other stations' notice before its last
// paragraph, the question itself.
QString conEstaciones(QString pregunta, const QString& aviso) {
  // With "A", blank line, "B?" and the notice "N", the cut falls after "A" and the result reads A,
  // N, B?, so the question stays last. The larger index wins because either style of line break
  // may be present and a missing one gives -1. A text with no paragraph break gets the notice at
  // its end.
  if (aviso.isEmpty()) return pregunta;
  const qsizetype corte = qMax(pregunta.lastIndexOf(QLatin1String("\n\n")), pregunta.lastIndexOf(QLatin1String("\r\n\r\n")));
  if (corte <= 0) return pregunta + QStringLiteral("\n\n") + aviso;
  return pregunta.insert(corte, QStringLiteral("\n\n") + aviso);
}
}  // namespace

frmRespaldo::frmRespaldo(clsManejadorRespaldo& manejador, QWidget* parent) : QDialog(parent), m_(manejador) {
  setWindowTitle(CadenasDBCnxManager::texto(m_.MotorConexion() == clsManejadorRespaldo::Motor::MariaDB ? 63831 : 63830));
  setModal(true);
  auto* l = new QVBoxLayout(this);

  auto* f1 = new QGroupBox(CadenasDBCnxManager::texto(36529), this);
  auto* l1 = new QVBoxLayout(f1);
  l1->addWidget(new QLabel(CadenasDBCnxManager::texto(36530), f1));
  auto* fila = new QHBoxLayout;
  txtCarpetaRespaldo_ = new QLineEdit(f1);
  txtCarpetaRespaldo_->setReadOnly(true);
  bAbrirCarpeta_ = new QPushButton(QStringLiteral("..."), f1);
  fila->addWidget(txtCarpetaRespaldo_);
  fila->addWidget(bAbrirCarpeta_);
  l1->addLayout(fila);
  l->addWidget(f1);

  auto* f2 = new QGroupBox(CadenasDBCnxManager::texto(36531), this);
  auto* l2 = new QVBoxLayout(f2);
  l2->addWidget(new QLabel(CadenasDBCnxManager::texto(35070), f2));
  lista_ = new QListWidget(f2);
  lblNoInsertado_ = new QLabel(CadenasDBCnxManager::texto(35091), f2);
  lblNoInsertado_->setWordWrap(true);
  lblNoInsertado_->hide();
  bActualizar_ = new QPushButton(CadenasDBCnxManager::texto(35092), f2);
  l2->addWidget(lista_, 3);
  lblCopias_ = new QLabel(f2);
  lblCopias_->setWordWrap(true);
  copias_ = new QListWidget(f2);
  l2->addWidget(lblCopias_);
  l2->addWidget(copias_, 1);
  l2->addWidget(lblNoInsertado_);
  l2->addWidget(bActualizar_, 0, Qt::AlignRight);
  l->addWidget(f2);

  auto* f3 = new QGroupBox(CadenasDBCnxManager::texto(36532), this);
  auto* l3 = new QHBoxLayout(f3);
  bNuevo_ = new QPushButton(CadenasDBCnxManager::texto(35071), f3);
  bRestaurar_ = new QPushButton(CadenasDBCnxManager::texto(35072), f3);
  bCerrar_ = new QPushButton(CadenasDBCnxManager::texto(103), f3);
  l3->addWidget(bNuevo_);
  l3->addWidget(bRestaurar_);
  l3->addStretch();
  l3->addWidget(bCerrar_);
  l->addWidget(f3);
  lblProgreso_ = new QLabel(this);
  lblProgreso_->setObjectName(QStringLiteral("lblProgresoConexion"));
  lblProgreso_->setWordWrap(true);
  l->addWidget(lblProgreso_);

  // The rights come from the manager; ocupado asks for them again when an operation ends.
  bNuevo_->setEnabled(m_.PuedeRespaldar());
  bRestaurar_->setEnabled(m_.PuedeRestaurar());

  connect(bAbrirCarpeta_, &QPushButton::clicked, this, [this] {
    // Cancelling gives an empty path: the folder stays, and the lists are still read again.
    const QString c = QFileDialog::getExistingDirectory(this, CadenasDBCnxManager::texto(36530), ruta_);
    if (!c.isEmpty()) RutaRespaldo(c);
    RefrescarLista(ruta_);
  });
  connect(bActualizar_, &QPushButton::clicked, this, [this] { RefrescarLista(ruta_); });
  connect(bNuevo_, &QPushButton::clicked, this, [this] { Respaldar(); });
  connect(bRestaurar_, &QPushButton::clicked, this, [this] { Restaurar(); });
  connect(bCerrar_, &QPushButton::clicked, this, [this] {
    if (!trabajando_) accept();
  });
  // One archive is chosen at a time, in one list or the other.
  connect(lista_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* actual) {
    // Clearing the other list fires its own handler with a null item, which the test ignores, so
    // the two handlers do not keep calling each other.
    if (actual) copias_->setCurrentItem(nullptr);
  });
  connect(copias_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* actual) {
    if (actual) lista_->setCurrentItem(nullptr);
  });
  // Passes the signal on, so a double click on a safety copy runs the same handler as one on a
  // backup; the handler reads the choice from elegido, not from the signal.
  connect(copias_, &QListWidget::itemDoubleClicked, lista_, &QListWidget::itemDoubleClicked);
  connect(lista_, &QListWidget::itemDoubleClicked, this, [this] {
    if (!bRestaurar_->isEnabled() || !elegido()) return;
    // The person answers here, so Restaurar is called as confirmed and does not ask a second time.
    const QString pregunta = conEstaciones(CadenasDBCnxManager::texto(36533), m_.AvisoEstacionesConectadas());
    if (ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::Question | vb::DefaultButton2, windowTitle()) == vb::Yes)
      Restaurar(true);
  });

  RutaRespaldo(m_.RutaRespaldo());
  RefrescarLista(ruta_);
  resize(560, 520);
}

frmRespaldo::~frmRespaldo() = default;

void frmRespaldo::reject() {
  // The progress callbacks deliver pending events, so a close request can arrive while the manager
  // is still working; it is dropped.
  if (!trabajando_) QDialog::reject();
}

// Changes only the folder and its label; callers follow it with RefrescarLista to read the
// archives.
void frmRespaldo::RutaRespaldo(const QString& carpeta) {
  ruta_ = carpeta;
  txtCarpetaRespaldo_->setText(QDir::toNativeSeparators(carpeta));
}

void frmRespaldo::RefrescarLista(const QString& carpeta) {
  // The archive chosen stays chosen: the safety copy a restore adds must
  // never become the one a second click restores.
  QListWidget* const listaElegida = copias_->currentItem() ? copias_ : lista_;
  // The name is copied before the lists are cleared, because clear deletes the items.
  const QString nombreElegido = elegido() ? elegido()->text() : QString();
  lista_->clear();
  copias_->clear();
  const QDir d(carpeta);
  // A missing or unreadable folder leaves both lists empty and hidden, with the notice in their
  // place.
  if (!d.exists() || !QFileInfo(carpeta).isReadable()) {
    lista_->hide();
    lblCopias_->hide();
    copias_->hide();
    lblNoInsertado_->show();
    return;
  }
  lblNoInsertado_->hide();
  lista_->show();
  QStringList previas;
  // Reduced to bare names so they can be compared with entryList below. If the folder holds a.zip,
  // b.zip and p.zip, and p.zip is a safety copy, the upper list shows b.zip, a.zip and the lower
  // one p.zip.
  for (const QString& c : clsManejadorRespaldo::CopiasPrevias(carpeta)) previas << QFileInfo(c).fileName();
  QStringList archivos = d.entryList({QStringLiteral("*.zip")}, QDir::Files, QDir::Name | QDir::Reversed);
  archivos.removeIf([&previas](const QString& a) { return previas.contains(a); });
  lista_->addItems(archivos);
  // Newest first, as the backups above.
  copias_->addItems(previas);
  lblCopias_->setText(
      QStringLiteral("Copias de seguridad tomadas antes de cada restauración (se conservan las %1 más recientes; "
                     "elija una para deshacer una restauración):")
          .arg(clsManejadorRespaldo::CopiasPreviasAConservar()));
  lblCopias_->setVisible(!previas.isEmpty());
  copias_->setVisible(!previas.isEmpty());
  const QList<QListWidgetItem*> mismo = nombreElegido.isEmpty()
                                            ? QList<QListWidgetItem*>()
                                            : listaElegida->findItems(nombreElegido, Qt::MatchExactly);
  if (!mismo.isEmpty()) {
    listaElegida->setCurrentItem(mismo.first());
  } else {
    // Nothing was chosen before, or its archive is gone: no row is left current, so a restore
    // needs a fresh choice.
    lista_->setCurrentItem(nullptr);
    copias_->setCurrentItem(nullptr);
  }
}

QListWidgetItem* frmRespaldo::elegido() const {
  if (QListWidgetItem* c = copias_->currentItem()) return c;
  return lista_->currentItem();
}

// Calls go in pairs, true then false, because the override cursor is a stack and each set needs
// its restore. The flag changes before events are processed, so a click delivered there already
// finds the window busy. Processing them also paints the new label before the long work starts.
void frmRespaldo::ocupado(bool si, int texto) {
  trabajando_ = si;
  bNuevo_->setEnabled(!si && m_.PuedeRespaldar());
  bRestaurar_->setEnabled(!si && m_.PuedeRestaurar());
  bCerrar_->setEnabled(!si);
  bAbrirCarpeta_->setEnabled(!si);
  lblProgreso_->setText(si ? CadenasDBCnxManager::texto(texto) : QString());
  if (si) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
  QCoreApplication::processEvents();
}

bool frmRespaldo::Respaldar() {
  if (trabajando_ || !m_.PuedeRespaldar()) return false;
  m_.RutaRespaldo(ruta_);
  ocupado(true, 63832);
  m_.EstablecerAvance([this](double f, int) {
    // The fraction is truncated to a whole percentage: 0.5 shows 50% and 0.999 shows 99%.
    lblProgreso_->setText(CadenasDBCnxManager::texto(63832) + QStringLiteral(" %1%").arg(int(f * 100)));
    QCoreApplication::processEvents();
    return true;
  });
  const bool bien = m_.Respaldar();
  // The callback captures this window, while the manager is only referenced and belongs to the
  // caller, so it is removed once the work ends.
  m_.EstablecerAvance({});
  ocupado(false, 0);
  // Once true it stays true: a later failure does not hide an earlier success.
  hubo_ = hubo_ || bien;
  if (bien)
    ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(35082), vb::Information, producto());
  else
    ServicioMensajes::MsgBox(fallo(35083, m_.UltimoError()), vb::Exclamation, producto());
  RefrescarLista(ruta_);
  return bien;
}

bool frmRespaldo::Restaurar(bool confirmado) {
  if (trabajando_ || !m_.PuedeRestaurar()) return false;
  QListWidgetItem* item = elegido();
  if (!item || !item->listWidget()->isVisible()) {
    ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(35104), vb::Exclamation, producto());
    // The first backup is selected as a suggestion only; the call still returns false, and the
    // person has to ask for the restore again.
    if (lista_->count() > 0) {
      lista_->setFocus();
      lista_->setCurrentRow(0);
    }
    return false;
  }
  // The lists hold file names without a path, so the folder is added back here.
  const QString archivo = QDir(ruta_).filePath(item->text());
  // Refused archives are told before anything is asked.
  QString motivo;
  if (!m_.ComprobarArchivo(archivo, nullptr, &motivo)) {
    // A reason that begins with text 63800 is the one answered by asking for a password; it is
    // recognised by its wording, so the manager must build it from the same text. One attempt is
    // allowed, and cancelling ends quietly. The password stays set in the manager for the restore
    // below.
    if (motivo.startsWith(CadenasDBCnxManager::texto(63800))) {
      QString clave;
      if (!ServicioMensajes::actual().InputBox(CadenasDBCnxManager::texto(63833), windowTitle(), clave)) return false;
      m_.Password(clave);
      motivo.clear();
      if (!m_.ComprobarArchivo(archivo, nullptr, &motivo)) {
        ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(35106) + QStringLiteral("\n\n") + motivo, vb::Exclamation,
                                 producto());
        return false;
      }
    } else {
      ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(35106) + QStringLiteral("\n\n") + motivo, vb::Exclamation,
                               producto());
      return false;
    }
  }
  if (!confirmado) {
    // The question names the other stations working on the database now:
    // the restore takes them off it until it ends.
    const QString pregunta = conEstaciones(
        CadenasDBCnxManager::TextoRecurso(63834).replace(QLatin1String("%2"), item->text()), m_.AvisoEstacionesConectadas());
    if (ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::Exclamation | vb::DefaultButton2, windowTitle()) != vb::Yes)
      return false;
  }
  m_.RutaRespaldo(ruta_);
  // What the window says while it works is the restore's, from the start.
  ocupado(true, 63835);
  m_.EstablecerAvance([this](double f, int) {
    lblProgreso_->setText(CadenasDBCnxManager::texto(63835) + QStringLiteral(" %1%").arg(int(f * 100)));
    QCoreApplication::processEvents();
    return true;
  });
  const bool bien = m_.Restaurar(archivo);
  m_.EstablecerAvance({});
  ocupado(false, 0);
  hubo_ = hubo_ || bien;
  // Three endings: done, declined by the person, which is told as information, or failed, with the
  // reason as a warning.
  if (bien)
    ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(35105) + QStringLiteral("\n\n") +
                                 CadenasDBCnxManager::TextoRecurso(63836),
                             vb::Information, producto());
  else if (m_.RestauracionDeclinada())
    // What the person chose is no failure.
    ServicioMensajes::MsgBox(m_.UltimoError(), vb::Information, producto());
  else
    ServicioMensajes::MsgBox(fallo(35106, m_.UltimoError()), vb::Exclamation, producto());
  RefrescarLista(ruta_);
  return bien;
}
