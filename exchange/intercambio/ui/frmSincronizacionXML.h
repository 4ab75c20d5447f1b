#pragma once
#include <QDialog>
#include <QList>
#include <QMetaObject>
#include <QPointer>

#include "intercambio/EstadoProgreso.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class SincronizacionXML;

// The window of an answer being applied: the caption "Procesamiento de
// archivo de transporte", the activity box, the progress bar in its panel
// and the close button, which is enabled once the processing has finished.
// It only presents one processor (SincronizacionXML): its activity lines,
// its progress and its end arrive as signals, queued when the processor
// lives on another thread.
//
// The first show starts the processing when the processor lives on the
// window's thread (its first activation; the processor ignores later ones).
// A processor on another thread is started there by whoever runs it: the
// window never calls into it from its own thread.
//
// Closing: the close box hides the window instead of closing it; any other
// close (the owner's, the program's) is refused while the window is
// visible, and a close while the desktop session or the program ends hides
// the window, so the next one goes through and the session is never held
// up. A hidden window always closes.
class frmSincronizacionXML : public QDialog {
  Q_OBJECT

 public:
  // Presents `respuesta` when given (see Presentar).
  explicit frmSincronizacionXML(SincronizacionXML* respuesta = nullptr, QWidget* propietario = nullptr);
  ~frmSincronizacionXML() override;

  // Presents `respuesta` from now on (none: nothing), in place of the one
  // presented before. A processor on the window's thread has its activity
  // text and progress so far shown at once; one on another thread only
  // through its signals from now on. The processor outlives its
  // presentation (or is replaced first by Presentar(nullptr)).
  void Presentar(SincronizacionXML* respuesta);
  SincronizacionXML* Respuesta() const;

  // Shows a window over `propietario` for `respuesta`, modal, until it is
  // hidden (by the end of the processing, the close button or the close
  // box). True when the processing finished meanwhile.
  static bool Mostrar(SincronizacionXML& respuesta, QWidget* propietario);
  // The opening of an offline answer package: the user chooses it, and
  // when it unpacks into a well-formed answer it is applied in a window
  // shown as Mostrar does; false, with nothing shown, otherwise. The caller
  // has set the processor's point (company, branch, inventory) to the
  // current ones.
  static bool AbrirArchivoFueraDeLinea(SincronizacionXML& respuesta, QWidget* propietario);

  // Whether the processor has told that its processing finished.
  bool Finalizada() const { return finalizada_; }

  QPlainTextEdit* txtProceso() const { return txtProceso_; }
  QLabel* lblProceso() const { return lblProceso_; }
  QFrame* Picture1() const { return Picture1_; }
  QProgressBar* pBar01() const { return pBar01_; }
  QLabel* Label1() const { return Label1_; }
  QPushButton* bCerrar() const { return bCerrar_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void agregarLinea(const QString& texto, bool nuevaLinea);
  void mostrarProgreso(const EstadoProgreso& estado);
  void finalizar(bool mantenerVisible);
  // Starts the processing of a processor on this thread.
  void activar();
  bool respuestaEnEsteHilo() const;
  // With a processor on this thread the window repaints between its lines
  // (input waits until the processing ends).
  void refrescarPantalla();
  void desconectar();

  QPointer<SincronizacionXML> respuesta_;
  QList<QMetaObject::Connection> conexiones_;
  bool activacionPedida_ = false;
  bool finalizada_ = false;

  QLabel* lblProceso_ = nullptr;
  QPlainTextEdit* txtProceso_ = nullptr;
  QFrame* Picture1_ = nullptr;
  QLabel* Label1_ = nullptr;
  QProgressBar* pBar01_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
};
