#pragma once
// Watches the windows the program opens while a test drives it: every
// top-level window that shows up is noted in the order it appeared, with
// what it holds, and a modal one is closed once it has settled, so that
// nothing waits for a person. A window the test wants to answer (the login,
// an option prompt) is handed to `atender` first.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

struct VentanaVista {
  QString clase;   // the C++ class
  QString nombre;  // objectName, which the program's windows set to their class
  QString titulo;
  bool modal = false;
  // Nothing to read or fill: only buttons, empty labels and bare frames.
  bool vacia = false;
  // A message box's text.
  QString texto;

  bool es(const QString& ventana) const { return !ventana.isEmpty() && (nombre == ventana || clase == ventana); }
  QString describir() const {
    QString d = nombre.isEmpty() ? clase : nombre;
    if (!titulo.isEmpty()) d += QStringLiteral(" «") + titulo + QStringLiteral("»");
    if (!texto.isEmpty()) d += QStringLiteral(" [") + texto + QStringLiteral("]");
    if (vacia) d += QStringLiteral(" (vacía)");
    return d;
  }
};

namespace vigia {

// Containers and decoration: what a window made only of these shows nothing.
inline bool esEnvoltorio(const QWidget* w) {
  static const QSet<QString> clases{
      QStringLiteral("QWidget"),        QStringLiteral("QFrame"),         QStringLiteral("QDialogButtonBox"),
      QStringLiteral("QSplitter"),      QStringLiteral("QSplitterHandle"), QStringLiteral("QStackedWidget"),
      QStringLiteral("QStatusBar"),     QStringLiteral("QSizeGrip"),      QStringLiteral("QToolBar"),
      QStringLiteral("QMenuBar"),       QStringLiteral("QScrollBar"),     QStringLiteral("QRubberBand"),
      QStringLiteral("QFocusFrame"),    QStringLiteral("QToolBarExtension"), QStringLiteral("QToolBarSeparator"),
      QStringLiteral("QTabBar"),        QStringLiteral("QStackedLayout")};
  return clases.contains(QString::fromLatin1(w->metaObject()->className()));
}

inline bool tieneContenido(const QWidget* ventana) {
  if (auto* caja = qobject_cast<const QMessageBox*>(ventana)) return !caja->text().trimmed().isEmpty();
  const QList<QWidget*> hijos = ventana->findChildren<QWidget*>();
  for (const QWidget* w : hijos) {
    if (!w->isVisibleTo(ventana) || esEnvoltorio(w)) continue;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
      if (!l->text().trimmed().isEmpty() || !l->pixmap().isNull()) return true;
      continue;
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) return true;
    // A push or tool button alone is a way out, not content.
    if (qobject_cast<const QAbstractButton*>(w)) continue;
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
      if (!g->title().trimmed().isEmpty()) return true;
      continue;
    }
    return true;
  }
  return false;
}

inline VentanaVista ver(const QWidget* w) {
  VentanaVista v;
  v.clase = QString::fromLatin1(w->metaObject()->className());
  v.nombre = w->objectName();
  v.titulo = w->windowTitle();
  v.modal = w->isModal();
  v.vacia = !tieneContenido(w);
  if (auto* caja = qobject_cast<const QMessageBox*>(w)) v.texto = caja->text();
  return v;
}

}  // namespace vigia

class VigiaVentanas : public QObject {
 public:
  // Answers a window the test wants to drive; true when it did (the window
  // is then left alone: it closes itself or is looked at again later).
  using Atender = std::function<bool(QWidget*)>;

  VigiaVentanas() {
    timer_.setInterval(15);
    connect(&timer_, &QTimer::timeout, this, [this] { tic(); });
  }

  // Starts a new watch: the windows already on screen (the main window) are
  // not noted.
  void empezar(Atender atender = {}) {
    atender_ = std::move(atender);
    vistas_.clear();
    conocidas_.clear();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) conocer(w);
    ventanasDelComando_ = 0;
    timer_.start();
  }

  // Ends the watch: the windows left open without a modal loop are noted
  // and closed. What was seen, in the order it appeared.
  std::vector<VentanaVista> terminar() {
    tic();
    timer_.stop();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || conocidas_.contains(w)) continue;
      notar(w);
      w->close();
      if (w->isVisible()) w->hide();
    }
    return vistas_;
  }

  // How many windows one command may bring up, or have closed, before the
  // run is given up: a window that opens another every time it is closed, or
  // shows itself again, would hold the test for ever. Counted, not timed: a
  // window that is only slow to load (a loaded machine, a busy server) is
  // waited for however long it takes.
  static constexpr int kLimiteVentanas = 100;

 private:
  // A window that goes is forgotten: another may be made where it was.
  void conocer(QWidget* w) {
    conocidas_.insert(w);
    connect(w, &QObject::destroyed, this, [this, w] {
      conocidas_.remove(w);
      indice_.remove(w);
    });
  }

  void notar(QWidget* w) {
    if (conocidas_.contains(w)) return;
    contarVentana();
    conocer(w);
    indice_.insert(w, static_cast<int>(vistas_.size()));
    vistas_.push_back(vigia::ver(w));
  }

  void contarVentana() {
    if (++ventanasDelComando_ <= kLimiteVentanas) return;
    std::fprintf(stderr, "Las ventanas no dejan de abrirse; la última: %s\n",
                 qPrintable(vistas_.empty() ? QString() : vistas_.back().describir()));
    std::fflush(stderr);
    std::abort();
  }

  void tic() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !conocidas_.contains(w)) notar(w);
    QWidget* activa = QApplication::activeModalWidget();
    if (!activa || !activa->isVisible()) {
      asentandose_ = nullptr;
      return;
    }
    // A window is looked at after it has had a few turns of its loop to
    // load what it shows.
    if (activa != asentandose_) {
      asentandose_ = activa;
      vueltas_ = 0;
      return;
    }
    if (++vueltas_ < 3) return;
    if (atender_ && atender_(activa)) {
      vueltas_ = 0;
      return;
    }
    // What it held once settled.
    const auto it = indice_.constFind(activa);
    if (it != indice_.constEnd()) vistas_[static_cast<std::size_t>(*it)] = vigia::ver(activa);
    asentandose_ = nullptr;
    contarVentana();
    if (auto* d = qobject_cast<QDialog*>(activa))
      d->hide();
    else
      activa->close();
    if (activa->isVisible()) activa->hide();
  }

  QTimer timer_;
  Atender atender_;
  std::vector<VentanaVista> vistas_;
  QSet<QWidget*> conocidas_;
  QHash<QWidget*, int> indice_;
  QPointer<QWidget> asentandose_;
  int vueltas_ = 0;
  int ventanasDelComando_ = 0;
};
