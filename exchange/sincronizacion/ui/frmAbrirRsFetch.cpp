/*
 * Shows a modal wait window while AperturaAsincrona reads a query, then keeps the outcome for its
 * caller. PrepararApertura has to come before exec(), because the first showing starts the
 * reading. Its end signal leads to alTerminar, which copies the results and closes the window.
 */
#include "sincronizacion/ui/frmAbrirRsFetch.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "clsDB.h"
#include "nucleo/Core.h"
#include "sincronizacion/AperturaAsincrona.h"
#include "ui/ventanas/IconosForm.h"

frmAbrirRsFetch::frmAbrirRsFetch(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbrirRsFetch"));
  setWindowTitle(QString());
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* raiz = new QVBoxLayout(this);
  etiqueta_ = new QLabel(QStringLiteral("Leyendo Base de Datos. Favor espere a que se complete la operación:"), this);
  etiqueta_->setObjectName(QStringLiteral("Label1"));
  barra_ = new QProgressBar(this);
  barra_->setObjectName(QStringLiteral("ProgressBar1"));
  // How long the reading takes is not known: a moving bar.
  barra_->setRange(0, 0);
  raiz->addWidget(etiqueta_);
  raiz->addWidget(barra_);
  resize(420, 90);
}

// Defined here, where AperturaAsincrona is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
frmAbrirRsFetch::~frmAbrirRsFetch() = default;

void frmAbrirRsFetch::PrepararApertura(const QString& Origen, clsDB* db) {
  origen_ = Origen;
  db_ = db;
}

void frmAbrirRsFetch::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A window can receive several show events, for instance when it is hidden and shown again. The
  // flag keeps the query from being started twice.
  if (iniciado_) return;
  iniciado_ = true;
  // Once the window is on screen.
  QTimer::singleShot(0, this, [this] { iniciar(); });
}

void frmAbrirRsFetch::iniciar() {
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  if (!db) {
    // No reading exists yet on this path, so alTerminar leaves this text in place instead of
    // replacing it with the reading's own error.
    error_ = QStringLiteral("No hay conexión con la base de datos.");
    alTerminar(false);
    return;
  }
  apertura_ = std::make_unique<AperturaAsincrona>(db->Conexion(), origen_);
  connect(apertura_.get(), &AperturaAsincrona::Terminado, this, [this](bool ok) { alTerminar(ok); });
  apertura_->Iniciar();
}

void frmAbrirRsFetch::alTerminar(bool ok) {
  todoOK_ = ok;
  // Rows, columns and count are taken over only on success. After a failure the count stays at -1
  // and the lists stay empty.
  if (apertura_) {
    error_ = apertura_->Error();
    if (ok) {
      numeroRegistros_ = apertura_->numeroRegistros();
      columnas_ = apertura_->Columnas();
      filas_ = apertura_->Filas();
    }
  }
  hide();
  done(ok ? QDialog::Accepted : QDialog::Rejected);
}

void frmAbrirRsFetch::closeEvent(QCloseEvent* e) {
  // Given up before the end: the worker finishes alone, its rows forgotten.
  todoOK_ = false;
  apertura_.reset();
  QDialog::closeEvent(e);
}

// Escape arrives here without a close event, so the reading is dropped here too. QDialog's close
// handler also calls this for a visible dialog, and a second reset() does nothing.
void frmAbrirRsFetch::reject() {
  todoOK_ = false;
  apertura_.reset();
  QDialog::reject();
}
