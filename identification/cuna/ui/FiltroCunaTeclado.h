#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

class LectorOPOS;
class QKeyEvent;
class QWidget;

// The application-wide filter of the keyboard-wedge readers. A card reader
// or scanner that types into the till sends its reading as a fast burst of
// keys; while a wedge reader of the right class is claimed and enabled, a
// burst of keys each within IntervaloTeclasMs of the last
// - starting with "%" or ";" and ending with "?" (a card swipe, its tracks
//   one after the other) goes to the card reader, or
// - ended by Enter goes to the scanner (or to the card reader when it is
//   a card swipe followed by Enter),
// through LectorOPOS::EntradaTeclado and never reaches the focused widget.
// A burst that breaks off before its end (the keys came too slowly, a key
// that no reading has, a reader that stopped taking keys) is replayed to
// the focused widget as it was typed. While no reader takes keys every key
// passes at once.
//
// Keys are held for at most the interval while a burst may be starting, so
// the typing of a person is replayed a moment later. Installed on the
// application by its owner (qApp->installEventFilter); the readers belong
// to their owners, which remove them before dropping them.
class FiltroCunaTeclado : public QObject {
  Q_OBJECT
 public:
  // The default gap between two keys of one burst; the program's setting
  // "IntervaloTeclasMs" may change it.
  static constexpr int kIntervaloTeclasMs = 50;
  // The machine's "IntervaloTeclasMs" (1 to 1000 ms); the default when it
  // is missing or out of range.
  static const QString kValorIntervalo;
  static int IntervaloConfigurado();
  // The time in milliseconds, of a steady clock.
  using Reloj = std::function<qint64()>;

  // Without a clock: QElapsedTimer's.
  explicit FiltroCunaTeclado(Reloj reloj = nullptr, QObject* padre = nullptr);
  ~FiltroCunaTeclado() override;

  void AgregarLector(LectorOPOS* lector);
  void QuitarLector(LectorOPOS* lector);

  int IntervaloTeclasMs() const { return intervaloMs_; }
  // Values below 1 keep the default.
  void setIntervaloTeclasMs(int ms);

  // Ends a burst whose keys stopped coming: a whole card swipe goes to the
  // card reader, anything else is replayed. The filter's timer calls it;
  // with a clock of their own, tests call it after moving the clock.
  void Revisar();

  // Whether keys are being held now.
  bool Reteniendo() const { return !retenidas_.empty(); }

  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  struct Tecla {
    int tecla;
    Qt::KeyboardModifiers modificadores;
    QString texto;
  };
  enum class Tipo { Ninguna, Tarjeta, Codigo };

  LectorOPOS* lectorDe(int clase) const;
  bool tomarTecla(QWidget* destino, const QKeyEvent& tecla);
  void comenzar(QWidget* destino, const QKeyEvent& tecla, const QString& texto, Tipo tipo);
  bool entregar(int clase, const QString& lectura);
  void reenviar();
  void descartar();
  bool tarjetaCompleta() const;

  Reloj reloj_;
  int intervaloMs_ = kIntervaloTeclasMs;
  std::vector<LectorOPOS*> lectores_;
  std::vector<Tecla> retenidas_;
  QString lectura_;
  // The widget the burst's first key went to: the replay's target when no
  // widget has the focus.
  QPointer<QWidget> destino_;
  Tipo tipo_ = Tipo::Ninguna;
  qint64 ultima_ = 0;
  QTimer temporizador_;
  bool reenviando_ = false;
  // The last key press let through and the widget it went to: when that
  // widget ignores it, the same event reaches its parents and is not a
  // new key.
  const QEvent* pasada_ = nullptr;
  QPointer<QObject> pasadaA_;
};
