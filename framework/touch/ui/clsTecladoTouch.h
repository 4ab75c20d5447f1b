#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QAbstractButton;
class QPushButton;
class QWidget;

// The on-screen touch keyboard of a touch dialog: large keys inside the
// dialog itself, either a numeric pad at the dialog's right (amounts,
// quantities, prices) or an alphanumeric keyboard under its content (names,
// descriptions, search texts). A key press reaches the dialog's registered
// field as a typed key would: a key press and release are posted to the
// field (to its focused editor) and delivered before the press returns, so
// the field's own key filters see them and Enter reaches the dialog's
// default button. No input is made up at the operating-system level.
//
// The keys never take the focus, so typing on them leaves the field in its
// editing form: a money field is formatted when another served control takes
// the focus, not on a key press.
//
// The decimal key is the separator of the program's locale.
//
// One keyboard belongs to one dialog. The dialog prepares it once, then
// either hands each control over with Servir or calls RegistrarFoco itself
// from the control's focus-in.
class clsTecladoTouch : public QObject {
  Q_OBJECT
 public:
  // What a registered control is.
  enum TiposControl : qint32 { kOtro = 0, kNumero = 1, kMoneda = 2 };

  explicit clsTecladoTouch(QObject* parent = nullptr);
  ~clsTecladoTouch() override;

  // False until Preparar has run; it never goes back.
  bool Habilitado() const { return habilitado_; }

  // For the control that just got the focus. True when the dialog should do
  // its own focus-in work (select the text, unformat an amount): always
  // before Preparar (the text is selected here), and when the control is not
  // the registered one, which it then becomes, with the keys enabled as
  // Activar says. False when the focus came back to the registered control
  // (an editable combo then gets its caret at the end).
  bool RegistrarFoco(QWidget* control, qint32 TipoControl, bool Activar);
  // Builds the keys in the dialog's "pbTeclado" (made here when the dialog
  // has none) and makes room for them. The status bar, if any, stays under
  // an alphanumeric keyboard.
  void Preparar(QWidget* dialogo, bool vNumerico, QWidget* sStatusBar = nullptr);
  // A press of key Index. Nothing happens without a registered control
  // that is visible and enabled.
  void EventoPulsacion(qint16 Index);
  // Whether the dialog should do its own focus-out work: not while keys are
  // being typed into the registered control.
  bool LostFocusOK() const { return !habilitado_ || !teclaPulsada_; }
  // Lets go of the registered control, formatting it when it is money.
  void FiniquitarFocoAnterior();
  // Enables or disables every key.
  void Enabled(bool v);
  // The dialog's own buttons (Cancel first, then Accept, ...) with the key
  // look, right to left from the bottom right corner left of the pad.
  void AlinearBotones(const QList<QAbstractButton*>& Botones);

  // Registers the control on each focus-in; alRecibirFoco gets RegistrarFoco's
  // answer.
  void Servir(QWidget* control, qint32 TipoControl, bool Activar, std::function<void(bool)> alRecibirFoco = {});

  // The sign key also inverts the sign of a number or money field. Off
  // unless a dialog turns it on.
  void InvertirSignoConTecla(bool v) { invertirSigno_ = v; }

  bool Numerico() const { return numerico_; }
  QWidget* pbTeclado() const { return pbTeclado_; }
  // The key of that index; nullptr outside 0 to UltimaTecla.
  QPushButton* bTeclado(int indice) const;
  int UltimaTecla() const { return static_cast<int>(teclas_.size()) - 1; }
  QWidget* CampoActual() const { return campo_; }

 signals:
  // The "+/-" key was pressed over an available control.
  void TeclaSignoPulsada();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  struct Servido {
    qint32 tipo = kOtro;
    bool activar = true;
    std::function<void(bool)> alRecibirFoco;
  };
  void crearTeclas();
  void ubicar();
  void enviarTecla(const QString& tag);

  bool habilitado_ = false;
  bool numerico_ = false;
  QPointer<QWidget> dialogo_;
  QPointer<QWidget> pbTeclado_;
  QPointer<QWidget> barraEstado_;
  QList<QPointer<QPushButton>> teclas_;
  QPointer<QWidget> campo_;
  qint32 tipoCampo_ = kOtro;
  bool reemplazarAlPulsar_ = false;
  bool teclaPulsada_ = false;
  bool invertirSigno_ = false;
  // The room the keys took from the dialog, in pixels: its width for the
  // pad, its height for the alphanumeric keyboard.
  int reserva_ = 0;
  QHash<QObject*, Servido> servidos_;
};
