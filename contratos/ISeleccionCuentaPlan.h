#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "TablaAnfitrion.h"

class QLineEdit;
class QWidget;

// The account field a document window holds to let the user choose one
// account of the chart of accounts: it shows the choice in two of the
// window's boxes (code and name) and records it on the document's row.
// The accounting part installs it; until then no field is made and the
// windows keep their own behaviour (no account chosen).
class ISeleccionCuentaPlan {
 public:
  // The document tables whose rows record a chosen account.
  using Anfitrion = TablaAnfitrion;

  class Campo {
   public:
    virtual ~Campo() = default;
    // The link type that restricts the accounts a company is offered; -1
    // offers every account of the plan.
    virtual void tipo(qint32 tipo) = 0;
    // Shows the picker modally over the owner; the choice stays in the
    // field (CodigoPlan, CodigoCuenta).
    virtual void Prompt() = 0;
    // Empties the owner's two boxes and the picker's search.
    virtual void Limpiar() = 0;
    // The chosen account's stored code and its plan; empty when none.
    virtual QString CodigoCuenta() const = 0;
    virtual QString CodigoPlan() const = 0;
    // Records the choice on the row of the key; true when exactly one row
    // was written.
    virtual bool ActualizarCampos(Anfitrion tabla, qint64 clave) = 0;
    // Shows a stored choice (plan and stored account code) in the boxes.
    virtual void MostrarCampos(const QString& idPlan, const QString& idCuenta) = 0;
  };

  virtual ~ISeleccionCuentaPlan() = default;

  virtual bool Disponible() const { return false; }
  // A field bound to its owner window and the owner's code and name boxes;
  // none while the accounting part is not installed.
  virtual std::unique_ptr<Campo> Crear(QWidget* dueno, QLineEdit* codigo, QLineEdit* nombre);
};
