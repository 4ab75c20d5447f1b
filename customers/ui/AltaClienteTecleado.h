#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class QComboBox;
class QWidget;
class clsDB;

// A customer code typed in a document's customer box (a service order, an
// office sale) that no customer has yet. When the code is a tax id of the
// company's country and the user may add customers, the program asks
// "¿Desea agregar este nuevo elemento: <code>?"; on Sí the customer card
// opens on a new customer with that code, and once it is saved the
// document goes on with it. A code that is no tax id, or a user without the
// right, is not offered: the box then tells "No se encontró el registro".
class AltaClienteTecleado {
 public:
  // The customer card opens with this right; the next one adds and edits.
  static constexpr qint32 kPermisoFicha = 20001;
  static constexpr qint32 kPermisoEditar = 20002;

  enum class Resultado {
    NoOfrecido,  // known code, no tax id, or no right: the box's own path
    Rechazado,   // the user said No, or left the card without saving
    Agregado,    // the customer was saved in the card: its code comes back
  };

  struct Peticion {
    QString codigo;          // the typed code, normalised as the box does
    QWidget* dueno = nullptr;  // titles the question
    // The user's right to add customers (both rights above), asked only
    // for a code that is offered.
    std::function<bool()> puedeAgregar;
    // Opens the customer card on a new customer with the code; returns the
    // code of the customer saved there (empty when none was).
    std::function<QString(const QString& codigo)> abrirFicha;
  };

  static Resultado Ofrecer(clsDB& db, const Peticion& p, QString& agregado);
  // The offer made from a document's customer box, its answer put in the
  // box: declined, the typed code stays selected and Cancel is set, and the
  // answer is true (the box is settled); saved, the new customer's code is
  // in the box and, as when nothing was offered, the answer is false: the
  // box's own validation goes on.
  static bool OfrecerEnCaja(clsDB& db, QComboBox* caja, const Peticion& p, bool& Cancel);

  // The customer card (card 0; the short one with fichaCorta) opened on a
  // new customer with the code, closing once it is saved; the code of the
  // customer saved comes back, empty when none was.
  static QString FichaNueva(const QString& codigo, QWidget* dueno, bool fichaCorta);

  // A customer with this code is stored. A failed query counts as stored,
  // so that nothing is offered on a doubt.
  static bool Existe(clsDB& db, const QString& codigo);
  // The code is a tax id the company country's rules take.
  static bool EsIdentificacionFiscal(const QString& codigo);
};
