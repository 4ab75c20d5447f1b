/*
 * Holds the person back until a search function finds no more running programs. ActualizarLista
 * runs the search, refills the list and, once it is empty, takes the same path as the continue
 * button, the one place that sets listo_ and accepts. EsperarACerrar looks once before showing
 * anything; after that the timer repeats the look from inside the event loop of exec().
 */
#include "ui/frmCerrarAplicaciones.h"

#include "sistema/BloqueoSistema.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

frmCerrarAplicaciones::frmCerrarAplicaciones(QWidget* parent, Buscador buscador)
    : QDialog(parent), buscador_(std::move(buscador)) {
  // Calling an empty std::function throws, so the live locks stand in when no search is given.
  if (!buscador_) buscador_ = [] { return BloqueoSistema::vivos(); };
  setObjectName(QStringLiteral("frmCerrarAplicaciones"));
  setWindowTitle(QStringLiteral("Actualización de Productos"));
  setModal(true);
  QFont fuente(QStringLiteral("Calibri"));
  setFont(fuente);

  Label1 = new QLabel(QStringLiteral("Se requiere que cierre primero los siguientes programas o ventanas:"), this);
  Label1->setWordWrap(true);
  List1 = new QListWidget(this);
  Label2 = new QLabel(this);
  Label2->setWordWrap(true);
  bContinuar = new QPushButton(QStringLiteral("&Continuar"), this);
  bContinuar->setDefault(true);
  bContinuar->setAutoDefault(true);
  // Asks the listed programs to close on their own; they may still ask the
  // person about unsaved work, so the list only empties as they do.
  bPedirCierre = new QPushButton(QStringLiteral("&Pedir que cierren"), this);
  bPedirCierre->setAutoDefault(false);
  Command1 = new QPushButton(QStringLiteral("&Cancelar"), this);
  Command1->setAutoDefault(false);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bContinuar);
  botones->addWidget(bPedirCierre);
  botones->addWidget(Command1);
  auto* v = new QVBoxLayout(this);
  v->addWidget(Label1);
  v->addWidget(List1);
  v->addWidget(Label2);
  v->addLayout(botones);

  connect(bContinuar, &QPushButton::clicked, this, &frmCerrarAplicaciones::bContinuar_Click);
  connect(bPedirCierre, &QPushButton::clicked, this, &frmCerrarAplicaciones::bPedirCierre_Click);
  // Esc and the title bar's close box reject the dialog as this button does.
  connect(Command1, &QPushButton::clicked, this, &QDialog::reject);

  Timer1 = new QTimer(this);
  Timer1->setInterval(kIntervaloMs);
  connect(Timer1, &QTimer::timeout, this, &frmCerrarAplicaciones::ActualizarLista);
  Timer1->start();
}

bool frmCerrarAplicaciones::EsperarACerrar(int intervaloMs) {
  frmCerrarAplicaciones f;
  f.Timer1->setInterval(intervaloMs);
  f.ActualizarLista();
  // With nothing running, the look above has already accepted the dialog and stopped the timer;
  // exec() would now show an empty list that no tick closes.
  if (f.TodoListo()) return true;
  f.exec();
  return f.Listo();
}

void frmCerrarAplicaciones::ActualizarLista() {
  encontrados_ = buscador_();
  List1->clear();
  for (const InfoBloqueo& b : std::as_const(encontrados_))
    List1->addItem(QStringLiteral("%1 (%2, proceso %3)").arg(b.nombre, b.programa).arg(b.pid));
  if (TodoListo()) bContinuar_Click();
}

// Judges by the rows of the last look, so a program that has closed since then still counts until
// the next tick.
bool frmCerrarAplicaciones::TodoListo() const { return List1->count() == 0; }

void frmCerrarAplicaciones::bContinuar_Click() {
  listo_ = TodoListo();
  if (listo_) {
    Timer1->stop();
    accept();
    return;
  }
  // Only a click gets this far, because ActualizarLista calls this method with an empty list; the
  // ticks therefore never beep.
  QApplication::beep();
  Label2->setText(QStringLiteral("Favor cierre primero las ventanas que aparecen en la lista"));
}

void frmCerrarAplicaciones::bPedirCierre_Click() {
  // Asks the programs of the last look; their rows stay until a later look no longer finds them.
  for (const InfoBloqueo& b : std::as_const(encontrados_)) BloqueoSistema::pedirCierre(b);
  Label2->setText(QStringLiteral("Se pidió a los programas de la lista que se cierren."));
}
