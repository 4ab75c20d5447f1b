#pragma once
#include "ZelVuzazirExport.h"
#include "campos/AjustesCampos.h"
#include "numeros/Monto.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>

class QKeyEvent;
class QWidget;

// Gives a window's boxes their amount, number, e-mail and code behaviour
// from their own focus and key events, so no window re-implements it. Any
// QLineEdit or editable QComboBox can be handed over.
//
// Leaving a box validates it first. When the validation cancels, the focus
// stays in the box: a Tab goes nowhere and a click on another control does
// not reach it. A control whose dynamic property "CausesValidation" is false
// (a Cancel button) takes the focus without validating the box it came from.
// Switching to another window or opening a pop-up validates nothing and
// formats nothing.
//
//   entering an amount box   plain amount (CampoMonedaGotFocus)
//   each key                 key filter of amounts or numbers, with a beep
//                            for a refused key
//   leaving                  type rule, then the window's own rule, then
//                            amount mask (CampoMonedaLostFocus) or code
//                            normalisation (AcomodarCodigo_STD)
class ZEL_VUZAZIR_EXPORT FiltroCampos : public QObject {
  Q_OBJECT
 public:
  // A rule of the window's own for a box; setting cancelar keeps the focus there.
  using Validacion = std::function<void(QWidget* caja, bool& cancelar)>;

  // Separators and amount mask of the program's locale.
  explicit FiltroCampos(QObject* parent = nullptr);
  FiltroCampos(const AjustesCampos& ajustes, QObject* parent = nullptr);
  ~FiltroCampos() override;

  void establecerAjustes(const AjustesCampos& ajustes) { ajustes_ = ajustes; }
  const AjustesCampos& ajustes() const { return ajustes_; }

  // Mask with the decimals, right alignment, the current text formatted.
  void moneda(QWidget* caja, int decimales = 2);
  // Lower limit exclusive, upper inclusive, as CampoMonedaValidate.
  void limitesMoneda(QWidget* caja, bool usarLI, const Monto& li, bool usarLS = false, const Monto& ls = Monto());
  // Limits may be absent (an invalid QVariant).
  void numero(QWidget* caja, const QVariant& li = QVariant(), const QVariant& ls = QVariant(),
              bool permitirNegativo = true);
  void email(QWidget* caja);
  void codigo(QWidget* caja, int longitud = 12);
  void codigoItem(QWidget* caja) { codigo(caja, 20); }
  // Selects the whole text on entering (TextBoxResaltar).
  void resaltarAlEntrar(QWidget* caja, bool resaltar = true);
  // Any box, handled or not: runs on leaving, after the box's own rule.
  void alValidar(QWidget* caja, Validacion validacion);
  void quitar(QWidget* caja);
  bool gestiona(QWidget* caja) const { return campos_.contains(caja); }

  // Validates as leaving would; true when the box may be left.
  bool validar(QWidget* caja);
  // Every handled box inside ventana (all of them when null) that is
  // visible and enabled; the first that fails gets the focus.
  bool validarTodo(QWidget* ventana = nullptr);

 signals:
  // The user edited a handled box (typed, deleted, pasted).
  void modificado(QWidget* caja);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  enum class Tipo { Libre, Moneda, Numero, Email, Codigo };
  struct Campo {
    Tipo tipo = Tipo::Libre;
    bool usarLI = false;
    Monto li;
    bool usarLS = false;
    Monto ls;
    QVariant liNumero;
    QVariant lsNumero;
    bool permitirNegativo = true;
    int longitud = 12;
    bool resaltar = false;
    Validacion validacion;
    bool dentro = false;      // has the focus
    // The box's own class as registered: a box being destroyed is no longer
    // of it.
    const QMetaObject* clase = nullptr;
    bool suspendido = false;  // focus left for another window or a pop-up
  };

  Campo& registrar(QWidget* caja, Tipo tipo);
  void alEntrar(QWidget* caja, Campo& c);
  void alSalir(QWidget* caja, Campo& c, int razon);
  bool alTeclear(QObject* receptor, QWidget* caja, Campo& c, QKeyEvent* e);
  void devolverFoco(QWidget* caja, bool porRaton);
  void salida(QWidget* caja, const Campo& c);
  void olvidar(QObject* objeto);

  AjustesCampos ajustes_;
  QHash<QWidget*, std::shared_ptr<Campo>> campos_;
  QHash<QObject*, QWidget*> receptores_;
  // Set while the focus is taken back into a box that refused to be left.
  bool devolviendo_ = false;
  // Set while validarTodo moves the focus to the box that failed.
  bool saltarValidacion_ = false;
  // Swallows the press and release of a click that tried to leave a
  // refusing box, so the control clicked never acts.
  QObject* tragaClics_ = nullptr;
};
