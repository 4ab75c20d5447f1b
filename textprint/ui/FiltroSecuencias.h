#pragma once
#include <QObject>

#include <functional>

class FiltroCampos;
class QEvent;
class QLineEdit;
class QWidget;

// One watcher for every hexadecimal sequence box of a window ("1B 40"):
//   - each typed key is upper-cased; 0-9, A-F, the blank, Backspace and
//     Enter pass, any other character beeps and is dropped (moving keys and
//     shortcuts are not typing and pass);
//   - leaving a box commits it through the window's rule, and a rule that
//     refuses keeps the focus there, except when the focus goes to a control
//     whose "CausesValidation" property is false (the Cancel button) or to
//     another window;
//   - Enter commits the box and, when it may be left, moves the focus on;
//   - a click selects the pair under the cursor and tells its value.
// Name and other free boxes may be watched for the commit alone.
class FiltroSecuencias : public QObject {
  Q_OBJECT
 public:
  // Runs when a box is left; setting cancelar keeps the focus in it.
  using Confirmacion = std::function<void(QLineEdit* caja, bool& cancelar)>;

  explicit FiltroSecuencias(QObject* padre = nullptr);
  ~FiltroSecuencias() override;

  // A sequence box: key filter, click on a pair, and the commit when given.
  void secuencia(QLineEdit* caja, Confirmacion confirmar);
  // A box committed on leaving, with Enter moving the focus on.
  void libre(QLineEdit* caja, Confirmacion confirmar);

  // The box as leaving it would commit it; true when it may be left.
  bool confirmar(QWidget* caja);

  // The key filter: KeyAscii is upper-cased; false (and KeyAscii 0) when
  // the key is refused.
  static bool TeclaSecuencia(int& KeyAscii);
  // The pair under the cursor. Posicion counts from 1 (1 is before the
  // first character). False for an empty text; otherwise inicio and largo
  // are the selection to make (largo may be 0).
  static bool ParBajoCursor(const QString& Texto, int Posicion, int& Inicio, int& Largo);
  // The value of the selected text read as a hexadecimal byte; -1 when it
  // is none.
  static int ValorPar(const QString& Seleccion);

 signals:
  // A click chose a pair: its value, 0 to 255.
  void parElegido(int valor);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void vigilar(QLineEdit* caja, Confirmacion confirmar, bool esSecuencia);
  bool teclear(QLineEdit* caja, QEvent* evento);
  void clic(QLineEdit* caja);

  FiltroCampos* campos_;
};
